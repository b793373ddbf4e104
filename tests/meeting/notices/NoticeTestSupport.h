#pragma once

#include "UILogImpl.h"
#include "ZeDialog.h"
#include "ZeDialogButton.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QResource>
#include <QStringList>
#include <QTimer>
#include <QTimerEvent>

#include <functional>

// Helpers shared by the notice tests: answering modal dialogs, reading their texts and capturing
// the log entry's lines.
namespace NoticeTestSupport {

inline QStringList &logLines()
{
    static QStringList lines;
    return lines;
}

// Every line written through the log entry, in order, from now on.
inline void captureLog()
{
    ZeLogSink::install([](const char *line) { logLines() << QString::fromUtf8(line); });
}

// The meeting window registers its resource bundle before it makes the panel; the tests load the
// one the build made.
inline bool registerMeetingKit()
{
    return QResource::registerResource(qEnvironmentVariable("ZE_TEST_BUILD_DIR") +
                                       QStringLiteral("/bin/ZeMeetingkit.rcc"));
}

inline ZeDialogButton *buttonWithSign(const QWidget *dialog, int sign)
{
    for (ZeDialogButton *button : dialog->findChildren<ZeDialogButton *>()) {
        if (button->sign() == sign)
            return button;
    }
    return nullptr;
}

inline QStringList buttonTexts(const QWidget *dialog)
{
    QStringList texts;
    for (int sign = 0;; ++sign) {
        ZeDialogButton *button = buttonWithSign(dialog, sign);
        if (!button)
            return texts;
        texts << button->text();
    }
}

inline QList<int> buttonStyles(const QWidget *dialog)
{
    QList<int> styles;
    for (int sign = 0; ZeDialogButton *button = buttonWithSign(dialog, sign); ++sign)
        styles << int(button->style());
    return styles;
}

// The texts of the visible labels, in widget order.
inline QStringList visibleLabelTexts(const QWidget *dialog)
{
    QStringList texts;
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        if (label->isVisibleTo(dialog) && !label->text().isEmpty())
            texts << label->text();
    }
    return texts;
}

// Runs `action` once the modal run that the caller is about to start is under way.
inline void whenModal(const std::function<void()> &action)
{
    // The run starts inside the caller's next call: act once a modal window is up.
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [poll, action] {
        if (!QApplication::activeModalWidget())
            return;
        poll->stop();
        poll->deleteLater();
        action();
    });
    poll->start(0);
}

inline void press(QAbstractButton *button)
{
    Q_ASSERT(button);
    if (button)
        button->click();
}

inline void pressClose(QWidget *dialog)
{
    press(dialog->findChild<QAbstractButton *>(QStringLiteral("closeBtn")));
}

// Delivers `ticks` of the object's running Qt timers, as the event loop would when they expire.
inline void fireTimers(QObject *object, int ticks = 1)
{
    for (int i = 0; i < ticks; ++i) {
        const QList<QAbstractEventDispatcher::TimerInfo> timers =
            QAbstractEventDispatcher::instance()->registeredTimers(object);
        for (const QAbstractEventDispatcher::TimerInfo &timer : timers) {
            QTimerEvent event(timer.timerId);
            QCoreApplication::sendEvent(object, &event);
        }
    }
}

} // namespace NoticeTestSupport
