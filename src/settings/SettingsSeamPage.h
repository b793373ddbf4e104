#pragma once

#include <QString>

class QLabel;
class QWidget;

/// The common look of the settings pages whose settings are not part of this version: the page's
/// title in the top-left corner over an empty page, so that the settings stack shows which page
/// is current.
namespace SettingsSeamPage {
QLabel *build(QWidget *page, const QString &title);
}
