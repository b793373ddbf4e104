#pragma once

#include <QProcess>

// Gives a test a window manager on its X display: uses one that already runs, else starts openbox and
// waits until it has announced itself on the root window (_NET_SUPPORTING_WM_CHECK). A window manager
// started here is stopped when the object goes away.
class ZeTestWindowManager
{
public:
    ZeTestWindowManager() = default;
    ~ZeTestWindowManager();
    ZeTestWindowManager(const ZeTestWindowManager &) = delete;
    ZeTestWindowManager &operator=(const ZeTestWindowManager &) = delete;

    static bool isOpenboxInstalled();
    // Whether a window manager has announced itself on the root window.
    static bool isRunning();
    // True once a window manager runs, ours or another.
    bool ensureRunning(int timeoutMs = 15000);
    void stop();

private:
    QProcess _process;
};
