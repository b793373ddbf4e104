#pragma once

#include "ZeTestEnv.h"
#include "ZeTestRegistry.h"

#include <QApplication>
#include <QTest>

// A wait on a condition ends as soon as the condition holds; only its ceiling is raised from the
// toolkit's five seconds, which a loaded or small runner overshoots when the engine's clock or the
// X server lags. A test that waits for something to stay absent says so with its own timeout.
constexpr int kZeTestWaitMs = 20000;
#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT((expr), kZeTestWaitMs)
#undef QTRY_VERIFY2
#define QTRY_VERIFY2(expr, messageExpression) QTRY_VERIFY2_WITH_TIMEOUT((expr), (messageExpression), kZeTestWaitMs)
#undef QTRY_COMPARE
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT((expr), (expected), kZeTestWaitMs)

// Replaces QTEST_MAIN. The tests of one folder share one program (`ze_tests_<folder>`, see
// ze_add_test), so this registers the test object under its class name instead of defining main;
// the program's main (ZeTestProgramMain.cpp) runs the one named on its command line. The runner
// points HOME and the XDG folders at a private temporary folder before the application object
// exists, then runs the test object as QTEST_MAIN would.
#define ZE_TEST_MAIN(TestObject)                                                                                      \
    [[maybe_unused]] static const bool ze_registered_##TestObject = ZeTestRegistry::add(#TestObject, [](int argc, char *argv[]) {        \
        ZeTestEnv::setUp();                                                                                            \
        QApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    });
