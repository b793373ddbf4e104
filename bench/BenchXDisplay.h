#pragma once

// Last among a file's includes: the X headers define names (Bool, None, Status) that the Qt
// headers use.
#include "ZeX11Windows.h"

// The connection the start-up benchmarks watch the client's windows through (with
// `ZeX11Windows::waitForWindows`).
namespace BenchXDisplay {

// One connection for the whole run, never closed between repetitions: an X server left without
// clients resets (Xvfb does unless started with -noreset), and a connection made while it resets
// fails, which ended a repetition with "no X display" before it started the client. The root's
// children are watched (SubstructureNotifyMask) and the server's errors ignored: windows come and
// go while the tree is read. Null without a display.
inline Display *display()
{
    static Display *const connection = [] {
        Display *opened = XOpenDisplay(nullptr);
        if (opened) {
            XSetErrorHandler(ZeX11Windows::ignoreErrors);
            XSelectInput(opened, DefaultRootWindow(opened), SubstructureNotifyMask);
        }
        return opened;
    }();
    return connection;
}

// The property that names a window's process.
inline Atom pidAtom()
{
    return XInternAtom(display(), "_NET_WM_PID", False);
}

} // namespace BenchXDisplay
