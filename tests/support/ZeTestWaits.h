#pragma once

#include <QTest>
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
