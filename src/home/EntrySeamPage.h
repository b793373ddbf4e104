#pragma once

#include <QString>

class QBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

/// The common look of the entry pages of this version: a title over a column with one action
/// button, so that the meetings stack shows which page is current.
namespace EntrySeamPage {
QBoxLayout *build(QWidget *page, const QString &title, QLabel **titleLabel);
QPushButton *addActionButton(QWidget *page, QBoxLayout *column, const QString &text, const char *objectName);
} // namespace EntrySeamPage
