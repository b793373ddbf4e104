#pragma once

#include <QMap>
#include <QString>

#include <functional>

class HomeTestSession;
class HomeWidget;
class QAbstractButton;
class QObject;
class QTimer;
class QWidget;
class ZeDialog;

// What the settings pages' tests share: answering a modal dialog, reading the toast and switching
// the interface language.
namespace SettingsTestSupport {
/// Answers the next visible ZeDialog with `sign` once it is up, after `before` looked at it.
void answerDialog(QObject *context, int sign, const std::function<void(ZeDialog *)> &before = {});
/// The text of the toast shown now, or empty.
QString toastText();
/// The toast's parent and position in it, when one is shown.
QWidget *toastWidget();
/// Hands the cloud configuration these values, as a cloud configuration answer does.
void setCloudValues(const QMap<QString, QString> &values);
/// Runs the timer's timeout now, as its expiry would (a single-shot timer stops).
void fire(QTimer *timer);
/// Shows a new home window in Chinese, lets the session settle and clicks the settings button,
/// then `tab` of it when given; null when the window never came up.
HomeWidget *showSettings(HomeTestSession &session, QAbstractButton *(*tab)(HomeWidget *) = nullptr);
/// Switches the translators and sends every widget its language change.
void switchLanguage(const QString &language);
} // namespace SettingsTestSupport
