#pragma once

// The build includes this header first in every test source (ze_use_test_waits), so that every
// wait of a test, its fixtures and the toolkit's QTRY_* macros goes through it. The meta-object
// code a test target's headers get (its mocs_compilation.cpp) holds no wait: it is compiled with
// ZE_TEST_WAITS_SKIP, which saves each such file the parse of the toolkit's test headers (some
// three processor seconds, for nearly a hundred targets).
#ifndef ZE_TEST_WAITS_SKIP

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>


// A wait on a condition ends as soon as the condition holds; only its ceiling is raised from the
// toolkit's five seconds, which a loaded or small runner overshoots when the engine's clock or the
// X server lags (the tests run side by side, several on one core). A test that waits for something
// to stay absent says so with its own timeout.
constexpr int kZeTestWaitMs = 20000;
#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT((expr), kZeTestWaitMs)
#undef QTRY_VERIFY2
#define QTRY_VERIFY2(expr, messageExpression) QTRY_VERIFY2_WITH_TIMEOUT((expr), (messageExpression), kZeTestWaitMs)
#undef QTRY_COMPARE
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT((expr), (expected), kZeTestWaitMs)

// The toolkit's waits (qWait, qWaitFor, and the QTRY_* loops built on qWait) handle what is pending
// and then sleep for 10 ms, blind to what arrives meanwhile. The web engine's browser side runs on
// this thread as a chain of posted tasks, dozens for one page load, and each link of the chain then
// waits out a nap: a local page that is ready in a tenth of a second took five. These waits do the
// same passes and end at the same time, but spend the 10 ms in the event loop, so that what arrives
// is handled at once. Nothing is checked sooner or later than before.
namespace QTest {

// Handles events as they arrive for `ms`. After QCoreApplication::exit() a nested event loop returns
// at once until the outer one has ended: then it sleeps, as the toolkit's wait does.
inline void zeRunEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    if (loop.exec() != 0)
        qSleep(ms);
}

inline void zeWait(int ms)
{
    QDeadlineTimer deadline(ms, Qt::PreciseTimer);
    int remaining = ms;
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, remaining);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        remaining = int(deadline.remainingTime());
        if (remaining <= 0)
            break;
        zeRunEventLoop(qMin(10, remaining));
        remaining = int(deadline.remainingTime());
    } while (remaining > 0);
}

template <typename Functor> Q_REQUIRED_RESULT bool zeWaitFor(Functor predicate, int timeout = 5000)
{
    // No pass of the event loop when the condition already holds: it could undo it.
    if (predicate())
        return true;
    QDeadlineTimer deadline(timeout, Qt::PreciseTimer);
    int remaining = timeout;
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        remaining = int(deadline.remainingTime());
        if (remaining > 0)
            zeRunEventLoop(qMin(10, remaining));
        if (predicate())
            return true;
        remaining = int(deadline.remainingTime());
    } while (remaining > 0);
    return predicate();
}

} // namespace QTest
#define qWait zeWait
#define qWaitFor zeWaitFor

// The same ceiling for a window to be mapped and painted or to take the focus: the toolkit's
// functions, with the raised default timeout.
namespace QTest {
inline bool zeWaitForWindowExposed(QWindow *window, int timeout = kZeTestWaitMs)
{
    return qWaitForWindowExposed(window, timeout);
}
inline bool zeWaitForWindowExposed(QWidget *widget, int timeout = kZeTestWaitMs)
{
    return qWaitForWindowExposed(widget, timeout);
}
inline bool zeWaitForWindowActive(QWindow *window, int timeout = kZeTestWaitMs)
{
    return qWaitForWindowActive(window, timeout);
}
inline bool zeWaitForWindowActive(QWidget *widget, int timeout = kZeTestWaitMs)
{
    return qWaitForWindowActive(widget, timeout);
}
} // namespace QTest
#define qWaitForWindowExposed zeWaitForWindowExposed
#define qWaitForWindowActive zeWaitForWindowActive

#endif // ZE_TEST_WAITS_SKIP
