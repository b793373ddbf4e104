#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>

#include <functional>

// Whether a process has a window mapped on the X server, seen from outside the process: a viewable
// window carrying the process's _NET_WM_PID on the root window or one level below it (where a
// window manager puts its frames). For tests and benchmarks that start the built program.
namespace ZeX11Windows {

// Windows come and go while the tree is read; a window that vanished is simply not the one.
inline int ignoreErrors(Display *, XErrorEvent *)
{
    return 0;
}

inline long windowPid(Display *display, Window window, Atom pidAtom)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    long pid = 0;
    if (XGetWindowProperty(display, window, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after, &data)
            == Success
        && data && count == 1 && format == 32)
        pid = static_cast<long>(*reinterpret_cast<unsigned long *>(data));
    if (data)
        XFree(data);
    return pid;
}

// `accept`, when given, picks among the process's windows (by size, say).
inline bool hasMappedWindowBelow(Display *display, Window parent, long pid, Atom pidAtom, int depth,
                                 const std::function<bool(const XWindowAttributes &)> &accept = nullptr)
{
    Window root = 0;
    Window parentOut = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &parentOut, &children, &count))
        return false;
    bool found = false;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable)
            continue;
        if (windowPid(display, children[i], pidAtom) == pid && (!accept || accept(attributes)))
            found = true;
        else if (depth > 0)
            found = hasMappedWindowBelow(display, children[i], pid, pidAtom, depth - 1, accept);
    }
    if (children)
        XFree(children);
    return found;
}

// Waits on the connection (root selected for SubstructureNotifyMask by the caller) for the X server
// to report windows made, mapped or changed, and calls `look` after each batch of reports, until it
// returns true or `goOn` returns false; in between the caller sleeps in poll(), off the cores a
// started program runs on, waking every 100 ms to ask `goOn`. A window manager maps the program's
// windows into frames of its own: each new child of the root is watched as well.
inline bool waitForWindows(Display *display, const std::function<bool()> &look, const std::function<bool()> &goOn)
{
    bool done = look();
    while (!done && goOn()) {
        if (XPending(display) == 0) {
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            (void)::poll(&connection, 1, 100);
        }
        bool reported = false;
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            reported = true;
            if (event.type == CreateNotify && event.xcreatewindow.parent == DefaultRootWindow(display))
                XSelectInput(display, event.xcreatewindow.window, SubstructureNotifyMask);
        }
        if (reported)
            done = look();
    }
    return done;
}

// Opens its own connection to the display; false when there is none.
inline bool hasMappedWindow(long pid)
{
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    XSetErrorHandler(ignoreErrors);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    const bool found = hasMappedWindowBelow(display, DefaultRootWindow(display), pid, pidAtom, 1);
    XCloseDisplay(display);
    return found;
}

} // namespace ZeX11Windows
