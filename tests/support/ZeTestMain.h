#pragma once

#include "ZeTestEnv.h"

#include <QApplication>
#include <QTest>

// Replaces QTEST_MAIN: points HOME and the XDG folders at a private temporary folder before the
// application object exists, then runs the test object as QTEST_MAIN would.
#define ZE_TEST_MAIN(TestObject)                                                                                      \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        ZeTestEnv::setUp();                                                                                            \
        QApplication app(argc, argv);                                                                                  \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                                       \
        TestObject tc;                                                                                                 \
        QTEST_SET_MAIN_SOURCE_PATH                                                                                     \
        return QTest::qExec(&tc, argc, argv);                                                                          \
    }
