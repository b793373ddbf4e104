#pragma once

#include "ZeCombineMoveWindowEvent.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <Qt>

class QRunnable;
class QScreen;
class QWidget;

// The window operations the frameless kit needs, on X11 through XUtils and elsewhere through Qt's own
// calls. Each X11 path first checks that the platform is X11 with an open display (the kit's probe), so
// the kit works, with Qt's behaviour, on Wayland and other platforms. Static; GUI thread only.
class IZeUiCompat
{
public:
    // True when window-manager requests go out as X11 messages.
    static bool useX11();

    static QScreen *screenAt(const QPoint &pos);
    // The screen of the widget's native window, else the screen at its position, else the primary one.
    static QScreen *screen(const QWidget *widget);
    static bool gloabThreadTryTake(QRunnable *runnable);
    static void setWindowFlag(QWidget *widget, Qt::WindowType flag, bool on);
    // The window takes mouse input only inside the rectangles (logical pixels); an empty list makes it
    // let every mouse event through.
    static void transparentInputEvent(unsigned long long windowId, const QList<QRect> &rects);
    // Where a window cannot be see-through (no compositing manager), it takes the pointer instead
    // of an input shape: the program's own windows keep theirs, every other press and move comes to
    // the window. False where that cannot be done.
    static bool grabPointer(unsigned long long windowId);
    static void ungrabPointer();
    // Stacks a window kept from the window manager (an overlay) right under another top-level window,
    // so that a question the other one asks is not covered; false where that cannot be done.
    static bool stackUnder(QWidget *window, QWidget *above);
    static void center(QWidget *widget, QWidget *parent);
    static bool isSizeFixed(QWidget *widget);

    static void showMaximized(QWidget *widget);
    static void showMinimized(QWidget *widget);
    static void showFullScreen(QWidget *widget);
    // Removes full-screen and maximised states that Qt reports, then QWidget::showNormal().
    static void showNormal(QWidget *widget);
    static void disableResize(QWidget *widget);

    static bool isSupportSystemMove(QWidget *widget);
    static void sendButtonReleaseEvent(QWidget *widget);
    // Hands the pointer to the window manager to move the window; false when that was not possible.
    static bool sendMoveEvent(QWidget *widget);
    static bool startSystemMove(QWidget *widget);
    static void combineWindowStartMove(const QList<ZeCombineMoveWindowEvent::WindowInfo> &infos);

    static QPoint mapToScreenPos(const QWidget *widget, const QPoint &pos);
    static QPoint mapFromScreenPos(const QWidget *widget, const QPoint &pos);

    static QRect screenGeometry(const QScreen *screen);
    static bool isScreenGeometryChanged(const QScreen *screen);
    // The check behind isScreenGeometryChanged: the recorded geometry scaled down by the ratio against
    // the geometry read now.
    static bool isScreenGeometryChanged(const QRect &recorded, qreal ratio, const QRect &current);
};
