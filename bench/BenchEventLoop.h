#pragma once

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <QWindow>

// How the benchmarks wait: in an event loop that blocks in the event dispatcher until something
// comes, as the program's own loop does. The toolkit's test waits process what is queued and then
// sleep 10 ms, so that nothing is answered for up to 10 ms (a latency gains that much) and a loop
// that calls processEvents with a time limit never sleeps at all (the CPU figure of a meeting
// becomes a core). GUI thread only.
namespace BenchEventLoop {

// What the program's own loop does once the code that called deleteLater has returned: an event
// loop started from that code (as these waits are) leaves its deletions for later.
inline void deleteWhatWasLeft()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Runs the event loop for `ms` milliseconds.
inline void run(int ms)
{
    deleteWhatWasLeft();
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until `condition` holds, looking at it each time the loop has handled what
// came and is about to block; false when it still does not hold after `timeoutMs`.
template <typename Condition>
bool waitFor(Condition condition, int timeoutMs = 5000)
{
    deleteWhatWasLeft();
    if (condition())
        return true;
    QEventLoop loop;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop,
                     [&loop, &condition] {
                         if (condition())
                             loop.quit();
                     });
    loop.exec();
    return condition();
}

// For a condition that no event announces (a frame the engine holds, asked for): runs the event
// loop and looks at `condition` every `intervalMs`; false when it still does not hold after
// `timeoutMs`.
template <typename Condition>
bool waitAsking(Condition condition, int intervalMs, int timeoutMs)
{
    deleteWhatWasLeft();
    if (condition())
        return true;
    QEventLoop loop;
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    QTimer ask;
    QObject::connect(&ask, &QTimer::timeout, &loop, [&loop, &condition] {
        if (condition())
            loop.quit();
    });
    ask.start(intervalMs);
    loop.exec();
    return condition();
}

// The window is mapped and the window system has told it so.
inline bool waitForExposed(QWidget *widget, int timeoutMs = 20000)
{
    return waitFor(
        [widget] {
            const QWindow *window = widget->window()->windowHandle();
            return window && window->isExposed();
        },
        timeoutMs);
}

} // namespace BenchEventLoop
