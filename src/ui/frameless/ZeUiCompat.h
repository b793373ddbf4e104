#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <Qt>

class QScreen;
class QWidget;

// The screen, window-flag and input-shape helpers that windows use; each forwards to IZeUiCompat.
// Static; GUI thread only.
class ZeUiCompat
{
public:
    static QScreen *screenAt(const QPoint &pos);
    static QScreen *screen(const QWidget *widget);
    static void setWindowFlag(QWidget *widget, Qt::WindowType flag, bool on);
    static void transparentInputEvent(unsigned long long windowId, const QList<QRect> &rects);
    static bool grabPointer(unsigned long long windowId);
    static void ungrabPointer();
    static bool stackUnder(QWidget *window, QWidget *above);
    static QRect screenGeometry(const QScreen *screen);
    static bool isScreenGeometryChanged(const QScreen *screen);
};
