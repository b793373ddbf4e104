#pragma once

#include "ZeRoadFaultSteps.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

// The toasts of a road: the one shown now, and a recorder of those shown while the road waits.
// GUI thread only.
namespace ZeRoadCompleteSteps {

inline QString toastText()
{
    ZeToastDialog *toast = ZeToast::instance()->currentToast();
    return toast && toast->isVisible() && toast->textLabel() ? ZeRoadFaultSteps::readText(toast->textLabel())
                                                              : QString();
}

// Records, from its making on, each toast text shown, so that a road sees a toast that came and
// went while it waited for something else. The texts are kept without their spaces: a toast's
// lines are read with a space where they wrap. The toast that shows `hold` stays up until
// release() (or the recorder's end): the toast manager's timer is stopped when it shows, so that a
// screenshot still finds it however slow the machine.
class ToastRecorder
{
public:
    explicit ToastRecorder(const QString &hold = QString()) : _hold(spaceless(hold))
    {
        QObject::connect(&_watch, &QTimer::timeout, [this] { _look(); });
        _watch.start(20);
        _look();
    }
    ~ToastRecorder() { release(); }
    ToastRecorder(const ToastRecorder &) = delete;
    ToastRecorder &operator=(const ToastRecorder &) = delete;

    bool seen(const QString &text) const { return _texts.contains(spaceless(text)); }
    // Whether the toast of `hold` is up and held.
    bool holding() const { return _held; }
    QString texts() const { return _texts.join(QLatin1Char('|')); }
    // Gives the held toast its full time again from now.
    void release()
    {
        if (!_held)
            return;
        _held = false;
        _hold.clear();
        if (QTimer *timer = _toastTimer())
            timer->start();
    }

private:
    static QString spaceless(QString text) { return text.remove(QLatin1Char(' ')); }
    static QTimer *_toastTimer() { return ZeToast::instance()->findChild<QTimer *>(QStringLiteral("toastTimer")); }
    void _look()
    {
        const QString text = spaceless(toastText());
        if (text.isEmpty())
            return;
        if (!_texts.contains(text))
            _texts << text;
        if (!_held && !_hold.isEmpty() && text == _hold) {
            if (QTimer *timer = _toastTimer()) {
                timer->stop();
                _held = true;
            }
        }
    }

    QTimer _watch;
    QStringList _texts;
    QString _hold;
    bool _held = false;
};

} // namespace ZeRoadCompleteSteps
