#include "XUtils.h"

#include "ZeFramelessLog.h"

#include <QScreen>
#include <QVariant>
#include <QWidget>
#include <QX11Info>

#include <algorithm>
#include <cmath>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

namespace {
const char *const kSystemOperate = "system_operate";

// EWMH values.
constexpr long kStateRemove = 0;
constexpr long kStateAdd = 1;
constexpr long kSourceApplication = 1;
constexpr long kMoveResizeMove = 8;
constexpr long kButton1 = 1;

// Motif hint bits.
constexpr long kMwmFlagFunctions = 1;
constexpr long kMwmFlagDecorations = 2;
constexpr long kMwmFuncAll = 1;
constexpr long kMwmFuncResize = 2;
constexpr long kMwmFuncMove = 4;
constexpr long kMwmFuncMinimize = 8;
constexpr long kMwmFuncClose = 32;
constexpr long kMwmDecorAll = 1;
constexpr long kMwmDecorBorder = 2;
constexpr long kMwmDecorResizeHandle = 4;
constexpr long kMwmDecorTitle = 8;
constexpr long kMwmDecorMenu = 16;

Display *display()
{
    return QX11Info::isPlatformX11() ? QX11Info::display() : nullptr;
}

unsigned long rootWindow()
{
    return display() ? QX11Info::appRootWindow(QX11Info::appScreen()) : 0;
}

int roundAway(qreal value)
{
    return int(std::lround(value));
}

int clampTo(qreal value, int low, int high)
{
    // Truncation towards zero, as X rectangles are made from the scaled values.
    const qreal truncated = std::trunc(value);
    return int(std::clamp<qreal>(truncated, low, high));
}
} // namespace

bool XUtils::hasDisplay()
{
    return display() != nullptr;
}

unsigned long XUtils::atom(const char *name)
{
    Display *d = display();
    return d ? XInternAtom(d, name, False) : 0;
}

unsigned long XUtils::windowOf(const QWidget *widget)
{
    return widget ? widget->window()->winId() : 0;
}

XUtils::WmMessage XUtils::wmStateMessage(const QWidget *widget, bool add, unsigned long firstState,
                                         unsigned long secondState)
{
    WmMessage message;
    message.destination = rootWindow();
    message.propagate = false;
    message.eventMask = SubstructureRedirectMask | SubstructureNotifyMask;
    message.window = windowOf(widget);
    message.messageType = atom("_NET_WM_STATE");
    message.format = 32;
    message.data[0] = add ? kStateAdd : kStateRemove;
    message.data[1] = long(firstState);
    message.data[2] = long(secondState);
    message.data[3] = kSourceApplication;
    message.data[4] = 0;
    return message;
}

XUtils::WmMessage XUtils::maximizeMessage(const QWidget *widget, bool on)
{
    return wmStateMessage(widget, on, atom("_NET_WM_STATE_MAXIMIZED_VERT"), atom("_NET_WM_STATE_MAXIMIZED_HORZ"));
}

XUtils::WmMessage XUtils::fullscreenMessage(const QWidget *widget, bool on)
{
    return wmStateMessage(widget, on, atom("_NET_WM_STATE_FULLSCREEN"), 0);
}

XUtils::WmMessage XUtils::minimizeMessage(const QWidget *widget, bool on)
{
    return wmStateMessage(widget, on, atom("_NET_WM_STATE_HIDDEN"), 0);
}

XUtils::WmMessage XUtils::moveMessage(const QWidget *widget, const QScreen *screen, QPoint globalPos)
{
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    const qreal ratio = widget ? widget->devicePixelRatioF() : 1.0;
    const QPoint device = toDevicePixels(globalPos, origin, ratio);

    WmMessage message;
    message.destination = rootWindow();
    message.propagate = false;
    message.eventMask = SubstructureRedirectMask | SubstructureNotifyMask;
    message.sendEvent = true;
    message.window = windowOf(widget);
    message.messageType = atom("_NET_WM_MOVERESIZE");
    message.format = 32;
    message.data[0] = device.x();
    message.data[1] = device.y();
    message.data[2] = kMoveResizeMove;
    message.data[3] = kButton1;
    message.data[4] = 0;
    return message;
}

XUtils::ReleaseMessage XUtils::buttonReleaseMessage(const QWidget *widget, const QScreen *screen, QPoint globalPos)
{
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    const qreal ratio = widget ? widget->devicePixelRatioF() : 1.0;
    const QPoint device = toDevicePixels(globalPos, origin, ratio);
    // The window-relative position only scales: it has no screen origin to keep.
    const QPoint local = widget ? widget->mapFromGlobal(globalPos) : globalPos;

    ReleaseMessage message;
    message.destination = windowOf(widget);
    message.propagate = true;
    message.eventMask = ButtonReleaseMask;
    message.serial = 0;
    message.sendEvent = true;
    message.window = windowOf(widget);
    message.root = rootWindow();
    message.subwindow = 0;
    message.time = hasDisplay() ? QX11Info::appTime() : 0;
    message.x = roundAway(local.x() * ratio);
    message.y = roundAway(local.y() * ratio);
    message.xRoot = device.x();
    message.yRoot = device.y();
    message.state = 0;
    message.button = 0;
    message.sameScreen = true;
    return message;
}

QPoint XUtils::toDevicePixels(QPoint logical, QPoint screenOrigin, qreal ratio)
{
    return QPoint(screenOrigin.x() + roundAway((logical.x() - screenOrigin.x()) * ratio),
                  screenOrigin.y() + roundAway((logical.y() - screenOrigin.y()) * ratio));
}

QPoint XUtils::fromDevicePixels(QPoint device, QPoint screenOrigin, qreal ratio)
{
    if (ratio <= 0)
        return device;
    return QPoint(screenOrigin.x() + roundAway((device.x() - screenOrigin.x()) / ratio),
                  screenOrigin.y() + roundAway((device.y() - screenOrigin.y()) / ratio));
}

QVector<QRect> XUtils::inputShapeRects(const QList<QRect> &rects, qreal ratio)
{
    QVector<QRect> scaled;
    scaled.reserve(rects.size());
    for (const QRect &rect : rects) {
        scaled.append(QRect(clampTo(rect.x() * ratio, -32768, 32767), clampTo(rect.y() * ratio, -32768, 32767),
                            clampTo(rect.width() * ratio, 0, 65535), clampTo(rect.height() * ratio, 0, 65535)));
    }
    return scaled;
}

XUtils::MotifHints XUtils::hintsWithoutResize(const MotifHints &hints)
{
    MotifHints result = hints;
    long &flags = result[0];
    long &functions = result[1];
    long &decorations = result[2];
    flags |= kMwmFlagFunctions;
    if (functions == kMwmFuncAll) {
        functions = kMwmFuncMove | kMwmFuncMinimize | kMwmFuncClose;
    } else {
        functions &= ~kMwmFuncResize;
        functions |= kMwmFuncClose;
    }
    if (decorations == kMwmDecorAll) {
        flags |= kMwmFlagDecorations;
        decorations = kMwmDecorBorder | kMwmDecorTitle | kMwmDecorMenu;
    } else {
        decorations &= ~kMwmDecorResizeHandle;
    }
    return result;
}

bool XUtils::send(const WmMessage &message, bool flush)
{
    Display *d = display();
    if (!d || !message.window || !message.destination)
        return false;
    XEvent event;
    std::fill_n(reinterpret_cast<char *>(&event), sizeof(event), 0);
    event.xclient.type = ClientMessage;
    event.xclient.send_event = message.sendEvent ? True : False;
    event.xclient.display = d;
    event.xclient.window = message.window;
    event.xclient.message_type = message.messageType;
    event.xclient.format = message.format;
    for (int i = 0; i < 5; ++i)
        event.xclient.data.l[i] = message.data[i];
    const bool sent =
        XSendEvent(d, message.destination, message.propagate ? True : False, message.eventMask, &event) != 0;
    if (flush)
        XFlush(d);
    return sent;
}

bool XUtils::send(const ReleaseMessage &message)
{
    Display *d = display();
    if (!d || !message.window || !message.destination)
        return false;
    XEvent event;
    std::fill_n(reinterpret_cast<char *>(&event), sizeof(event), 0);
    event.xbutton.type = ButtonRelease;
    event.xbutton.serial = message.serial;
    event.xbutton.send_event = message.sendEvent ? True : False;
    event.xbutton.display = d;
    event.xbutton.window = message.window;
    event.xbutton.root = message.root;
    event.xbutton.subwindow = message.subwindow;
    event.xbutton.time = message.time;
    event.xbutton.x = message.x;
    event.xbutton.y = message.y;
    event.xbutton.x_root = message.xRoot;
    event.xbutton.y_root = message.yRoot;
    event.xbutton.state = message.state;
    event.xbutton.button = message.button;
    event.xbutton.same_screen = message.sameScreen ? True : False;
    const bool sent =
        XSendEvent(d, message.destination, message.propagate ? True : False, message.eventMask, &event) != 0;
    XFlush(d);
    return sent;
}

// The window-state messages are flushed too: Qt flushes only its own xcb requests, so an Xlib request
// left in Xlib's buffer would wait for the next unrelated Xlib round trip.
bool XUtils::showMaximized(const QWidget *widget, bool on)
{
    return widget && hasDisplay() && send(maximizeMessage(widget, on), true);
}

bool XUtils::showFullscreen(const QWidget *widget, bool on)
{
    return widget && hasDisplay() && send(fullscreenMessage(widget, on), true);
}

bool XUtils::showMinimized(const QWidget *widget, bool on)
{
    Display *d = display();
    if (!widget || !d)
        return false;
    const bool sent = send(minimizeMessage(widget, on), false);
    const bool iconified = XIconifyWindow(d, windowOf(widget), QX11Info::appScreen()) != 0;
    XFlush(d);
    return sent && iconified;
}

bool XUtils::disableResize(const QWidget *widget)
{
    Display *d = display();
    if (!widget || !d)
        return false;
    const unsigned long window = windowOf(widget);
    const Atom hintsAtom = atom("_MOTIF_WM_HINTS");
    // A window without the property has the window manager's defaults: every function and decoration.
    MotifHints hints = {0, kMwmFuncAll, kMwmDecorAll, 0, 0};
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(d, window, hintsAtom, 0, 5, False, AnyPropertyType, &type, &format, &count, &remaining,
                           &data)
            == Success
        && data) {
        if (format == 32) {
            const long *values = reinterpret_cast<const long *>(data);
            for (unsigned long i = 0; i < count && i < hints.size(); ++i)
                hints[i] = values[i];
        }
        XFree(data);
    }
    hints = hintsWithoutResize(hints);
    XChangeProperty(d, window, hintsAtom, hintsAtom, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(hints.data()), int(hints.size()));
    XFlush(d);
    return true;
}

bool XUtils::sendButtonReleaseEvent(QWidget *widget, const QScreen *screen, QPoint globalPos)
{
    if (!widget || !hasDisplay())
        return false;
    // Stays set only when the release could not be sent; the helper then takes the next real release
    // as the end of the window manager's move.
    widget->setProperty(kSystemOperate, true);
    const bool sent = send(buttonReleaseMessage(widget, screen, globalPos));
    if (sent)
        widget->setProperty(kSystemOperate, QVariant());
    else
        ZeFramelessLog::print(QStringLiteral("sendButtonReleaseEvent failed for ") + widget->objectName());
    return sent;
}

bool XUtils::sendMoveEvent(const QWidget *widget, const QScreen *screen, QPoint globalPos)
{
    Display *d = display();
    if (!widget || !d)
        return false;
    const WmMessage message = moveMessage(widget, screen, globalPos);
    // The window manager can only grab the pointer once our own grab is gone.
    XUngrabPointer(d, QX11Info::appTime());
    return send(message, true);
}

bool XUtils::setInputShape(unsigned long long window, const QList<QRect> &rects, qreal ratio)
{
    Display *d = display();
    if (!d || !window)
        return false;
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    // Input shapes came with version 1.1 of the extension.
    if (!XShapeQueryExtension(d, &eventBase, &errorBase) || !XShapeQueryVersion(d, &major, &minor)
        || (major == 1 && minor < 1) || major < 1) {
        ZeFramelessLog::print(QStringLiteral("transparentInputEvent: no input shapes on this X server"));
        return false;
    }
    if (rects.isEmpty()) {
        XShapeCombineRectangles(d, Window(window), ShapeInput, 0, 0, nullptr, 0, ShapeSet, YXBanded);
    } else {
        const QVector<QRect> scaled = inputShapeRects(rects, ratio);
        std::vector<XRectangle> xrects;
        xrects.reserve(size_t(scaled.size()));
        for (const QRect &rect : scaled)
            xrects.push_back(XRectangle{short(rect.x()), short(rect.y()), static_cast<unsigned short>(rect.width()),
                                        static_cast<unsigned short>(rect.height())});
        XShapeCombineRectangles(d, Window(window), ShapeInput, 0, 0, xrects.data(), int(xrects.size()), ShapeSet,
                                Unsorted);
    }
    XFlush(d);
    return true;
}

bool XUtils::grabPointer(unsigned long long window)
{
    Display *d = display();
    if (!d || !window)
        return false;
    const unsigned int events = ButtonPressMask | ButtonReleaseMask | PointerMotionMask | EnterWindowMask | LeaveWindowMask;
    const int result =
        XGrabPointer(d, Window(window), True, events, GrabModeAsync, GrabModeAsync, None, None, CurrentTime);
    XFlush(d);
    return result == GrabSuccess;
}

void XUtils::ungrabPointer()
{
    if (Display *d = display()) {
        XUngrabPointer(d, CurrentTime);
        XFlush(d);
    }
}

unsigned long XUtils::rootChildOf(unsigned long window)
{
    Display *d = display();
    if (!d || !window)
        return 0;
    for (;;) {
        Window root = 0;
        Window parent = 0;
        Window *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(d, window, &root, &parent, &children, &count))
            return 0;
        if (children)
            XFree(children);
        if (parent == root || parent == 0)
            return window;
        window = parent;
    }
}

bool XUtils::stackBelow(const QWidget *window, const QWidget *sibling)
{
    Display *d = display();
    const Window lower = windowOf(window);
    const Window upper = windowOf(sibling);
    if (!d || !lower || !upper || lower == upper)
        return false;
    XWindowAttributes attributes;
    // A window the window manager keeps is stacked by it, through its frame.
    if (!XGetWindowAttributes(d, lower, &attributes) || !attributes.override_redirect)
        return false;
    const Window above = rootChildOf(upper);
    if (!above || rootChildOf(lower) != lower)
        return false;
    XWindowChanges changes;
    changes.sibling = above;
    changes.stack_mode = Below;
    XConfigureWindow(d, lower, CWSibling | CWStackMode, &changes);
    XFlush(d);
    return true;
}
