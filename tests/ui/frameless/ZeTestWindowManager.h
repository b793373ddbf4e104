#pragma once

#include "ZeTestChildProcess.h"

#include <QProcess>
#include <QTest>

// A tool the dependency step installs (the X display, XTEST, openbox) is missing: a skip on a
// developer's machine, a failure under CI, where a skip would pass without testing anything.
#define ZE_SKIP_OR_FAIL_UNDER_CI(reason)                                                                              \
    do {                                                                                                               \
        if (ZeTestWindowManager::isCi())                                                                               \
            QFAIL(reason " (required under CI)");                                                                      \
        QSKIP(reason);                                                                                                 \
    } while (false)

// Gives a test a window manager on its X display: uses one that already runs, else starts openbox and
// waits until it has announced itself on the root window (_NET_SUPPORTING_WM_CHECK) and a probe
// window it maps is shown. A window manager started here is stopped when the object goes away.
class ZeTestWindowManager
{
public:
    ZeTestWindowManager() = default;
    ~ZeTestWindowManager();
    ZeTestWindowManager(const ZeTestWindowManager &) = delete;
    ZeTestWindowManager &operator=(const ZeTestWindowManager &) = delete;

    static bool isOpenboxInstalled();
    // Whether the tests run under CI (the environment variable CI is "true" or "1").
    static bool isCi();
    // Whether a window manager has announced itself on the root window.
    static bool isRunning();
    // True once a window manager runs, ours or another.
    bool ensureRunning(int timeoutMs = 15000);
    void stop();

private:
    ZeTestChildProcess _process; // ends with the test
};
