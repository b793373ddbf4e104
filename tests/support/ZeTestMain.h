#pragma once

#include "ZeTestEnv.h"
#include "ZeTestRegistry.h"
#include "ZeTestRun.h"
#include "ZeTestWaits.h"

#include <QApplication>
#include <QTest>

// Replaces QTEST_MAIN. The tests of one folder share one program (`ze_tests_<folder>`, see
// ze_add_test), so this registers the test object under its class name instead of defining main;
// the program's main (ZeTestProgramMain.cpp) runs the one named on its command line. The runner
// points HOME and the XDG folders at a private temporary folder before the application object
// exists, then runs the test object as QTEST_MAIN would (through ZeTestRun,
// which fails a test on a style sheet that Qt cannot read).
#define ZE_TEST_MAIN(TestObject)                                                                                      \
    [[maybe_unused]] static const bool ze_registered_##TestObject = ZeTestRegistry::add(#TestObject, [](int argc, char *argv[]) {        \
        ZeTestEnv::setUp();                                                                                            \
        QApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return ZeTestRun::exec(&tc, argc, argv);                                                                       \
    });
