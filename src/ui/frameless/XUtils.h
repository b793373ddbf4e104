#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QVector>

#include <array>

class QScreen;
class QWidget;

// The X11 messages of frameless windows: EWMH window-state changes, the window-manager move, a
// synthetic button release, Motif hints and input shapes. Every message is built by one function and
// sent by another, so its fields can be checked without a window manager. Senders do nothing and
// return false without an X11 display connection. GUI thread only (Qt's X11 connection is used).
class XUtils
{
public:
    // A client message for the root window (EWMH), with how XSendEvent is to send it.
    struct WmMessage
    {
        unsigned long destination = 0; // the root window
        bool propagate = false;
        long eventMask = 0;
        bool sendEvent = true;
        unsigned long window = 0; // the window the message is about
        unsigned long messageType = 0;
        int format = 32;
        long data[5] = {0, 0, 0, 0, 0};
    };

    // A synthetic ButtonRelease event, with how XSendEvent is to send it.
    struct ReleaseMessage
    {
        unsigned long destination = 0; // the widget's own window
        bool propagate = true;
        long eventMask = 0;
        unsigned long serial = 0;
        bool sendEvent = true;
        unsigned long window = 0;
        unsigned long root = 0;
        unsigned long subwindow = 0;
        unsigned long time = 0;
        int x = 0;
        int y = 0;
        int xRoot = 0;
        int yRoot = 0;
        unsigned int state = 0;
        unsigned int button = 0;
        bool sameScreen = true;
    };

    using MotifHints = std::array<long, 5>; // flags, functions, decorations, input mode, status

    static bool hasDisplay();
    // The atom of that name, created when missing; 0 without a display.
    static unsigned long atom(const char *name);
    // The top-level X window of a widget; 0 for null.
    static unsigned long windowOf(const QWidget *widget);
    // The child of the root window that holds `window`: the window manager's frame, or the window
    // itself; 0 when the server has no such window.
    static unsigned long rootChildOf(unsigned long window);

    // Builders.
    static WmMessage wmStateMessage(const QWidget *widget, bool add, unsigned long firstState,
                                    unsigned long secondState);
    static WmMessage maximizeMessage(const QWidget *widget, bool on);
    static WmMessage fullscreenMessage(const QWidget *widget, bool on);
    static WmMessage minimizeMessage(const QWidget *widget, bool on);
    static WmMessage moveMessage(const QWidget *widget, const QScreen *screen, QPoint globalPos);
    static ReleaseMessage buttonReleaseMessage(const QWidget *widget, const QScreen *screen, QPoint globalPos);
    // A logical screen point in device pixels: (sx + round((x - sx) * f), sy + round((y - sy) * f)) with
    // (sx, sy) the screen's top-left corner, halves rounded away from zero.
    static QPoint toDevicePixels(QPoint logical, QPoint screenOrigin, qreal ratio);
    static QPoint fromDevicePixels(QPoint device, QPoint screenOrigin, qreal ratio);
    // Input-shape rectangles in device pixels (all four values scaled and truncated), clamped to the
    // 16-bit fields of X rectangles.
    static QVector<QRect> inputShapeRects(const QList<QRect> &rects, qreal ratio);
    // The Motif hints with resizing taken away (move, minimise and close kept).
    static MotifHints hintsWithoutResize(const MotifHints &hints);

    // Senders.
    static bool send(const WmMessage &message, bool flush);
    static bool send(const ReleaseMessage &message);

    // Builds and sends.
    static bool showMaximized(const QWidget *widget, bool on);
    static bool showFullscreen(const QWidget *widget, bool on);
    // Also iconifies the window, whatever the flag.
    static bool showMinimized(const QWidget *widget, bool on);
    static bool disableResize(const QWidget *widget);
    // Marks the widget with the property "system_operate" until the release has been sent.
    static bool sendButtonReleaseEvent(QWidget *widget, const QScreen *screen, QPoint globalPos);
    // Releases the pointer grab, then asks the window manager to move the window.
    static bool sendMoveEvent(const QWidget *widget, const QScreen *screen, QPoint globalPos);
    // An empty list lets every mouse event through the window.
    static bool setInputShape(unsigned long long window, const QList<QRect> &rects, qreal ratio);
    // Takes the pointer for `window`: what the program's own windows are under the pointer still
    // gets it, everything else comes to `window`. False when another client holds the pointer.
    static bool grabPointer(unsigned long long window);
    static void ungrabPointer();
    // Puts `window` (a window kept from the window manager) right under `sibling` among the
    // screen's windows, below the window manager's frame where `sibling` has one. False for a
    // window the window manager keeps, or without both windows on the server.
    static bool stackBelow(const QWidget *window, const QWidget *sibling);
};
