#include "ZeUiCompat.h"

#include "IZeUiCompat.h"

QScreen *ZeUiCompat::screenAt(const QPoint &pos)
{
    return IZeUiCompat::screenAt(pos);
}

QScreen *ZeUiCompat::screen(const QWidget *widget)
{
    return IZeUiCompat::screen(widget);
}

void ZeUiCompat::setWindowFlag(QWidget *widget, Qt::WindowType flag, bool on)
{
    IZeUiCompat::setWindowFlag(widget, flag, on);
}

void ZeUiCompat::transparentInputEvent(unsigned long long windowId, const QList<QRect> &rects)
{
    IZeUiCompat::transparentInputEvent(windowId, rects);
}

bool ZeUiCompat::grabPointer(unsigned long long windowId)
{
    return IZeUiCompat::grabPointer(windowId);
}

void ZeUiCompat::ungrabPointer()
{
    IZeUiCompat::ungrabPointer();
}

bool ZeUiCompat::stackUnder(QWidget *window, QWidget *above)
{
    return IZeUiCompat::stackUnder(window, above);
}

QRect ZeUiCompat::screenGeometry(const QScreen *screen)
{
    return IZeUiCompat::screenGeometry(screen);
}

bool ZeUiCompat::isScreenGeometryChanged(const QScreen *screen)
{
    return IZeUiCompat::isScreenGeometryChanged(screen);
}
