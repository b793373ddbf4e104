#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTimer>

class ZeDialog;
class ZeDialogButton;

// Small helpers of the home window's notice, alert and strip tests.
namespace HomeNoticeHelpers {
/// Delivers cloud values as the engine's cloud configuration does (missing keys take defaults).
void setCloud(const QMap<QString, QString> &values);
/// The pending single shots of `owner` with that object name, oldest first.
QList<QTimer *> timers(QObject *owner, const char *name);
/// Fires a pending single shot now: the test drives the timer instead of waiting for it.
void fire(QTimer *timer);
/// The dialog's button with that sign, or null.
ZeDialogButton *button(ZeDialog *dialog, int sign);
/// The text of the dialog's message label of the given content page (e.g. "lb_msg_p1").
QString labelText(QObject *dialog, const char *name);
} // namespace HomeNoticeHelpers
