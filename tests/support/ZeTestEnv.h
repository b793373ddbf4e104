#pragma once

#include <QString>

// Gives a test process a private home: HOME and the XDG folders point into a temporary folder made
// before any Qt object exists, so no test reads or writes the real user's settings, stores or caches.
// The folder is removed when the process ends normally.
class ZeTestEnv
{
public:
    // Called by ZE_TEST_MAIN before QApplication is made; safe to call more than once.
    static void setUp();
    // The private home folder of this test process.
    static QString home();
    // The build folder and the source folder of the project, for tests that need built files
    // (the stand-in engine, resource bundles) or checked-in fixtures.
    static QString buildDir();
    static QString sourceDir();
};
