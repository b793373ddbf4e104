#pragma once

#include "ZeTestChildProcess.h"

#include <QProcess>

// Gives a test a compositing manager on its X display, for the translucent windows that need one
// (the share's region frame, the picker's region tile): uses one that already runs, else starts
// xcompmgr and waits until it owns the compositing selection (_NET_WM_CM_S0) as the application
// sees it. A compositing manager started here is stopped when the object goes away. GUI thread.
class ZeTestCompositor
{
public:
    ZeTestCompositor() = default;
    ~ZeTestCompositor();
    ZeTestCompositor(const ZeTestCompositor &) = delete;
    ZeTestCompositor &operator=(const ZeTestCompositor &) = delete;

    static bool isInstalled();
    // Whether the application sees a compositing manager.
    static bool isRunning();
    // True once a compositing manager runs, ours or another.
    bool ensureRunning(int timeoutMs = 15000);
    // Stops the one started here; true once the application sees none of ours.
    bool stop(int timeoutMs = 15000);

private:
    ZeTestChildProcess _process; // ends with the test
};
