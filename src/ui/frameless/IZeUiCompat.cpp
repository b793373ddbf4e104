#include "IZeUiCompat.h"

#include "XUtils.h"
#include "ZeFramelessLog.h"
#include "ZeFramelessProbe.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QThreadPool>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

namespace {
QWindow *windowById(unsigned long long windowId)
{
    const QWindowList windows = QGuiApplication::allWindows();
    for (QWindow *window : windows) {
        if (window->handle() && window->winId() == WId(windowId))
            return window;
    }
    return nullptr;
}
} // namespace

bool IZeUiCompat::useX11()
{
    return ZeFramelessProbe::current().isPlatformX11() && XUtils::hasDisplay();
}

QScreen *IZeUiCompat::screenAt(const QPoint &pos)
{
    return QGuiApplication::screenAt(pos);
}

QScreen *IZeUiCompat::screen(const QWidget *widget)
{
    if (!widget)
        return QGuiApplication::primaryScreen();
    if (const QWindow *window = widget->window()->windowHandle()) {
        if (QScreen *screen = window->screen())
            return screen;
    }
    if (QScreen *screen = screenAt(widget->pos()))
        return screen;
    return QGuiApplication::primaryScreen();
}

bool IZeUiCompat::gloabThreadTryTake(QRunnable *runnable)
{
    return QThreadPool::globalInstance()->tryTake(runnable);
}

void IZeUiCompat::setWindowFlag(QWidget *widget, Qt::WindowType flag, bool on)
{
    if (widget)
        widget->setWindowFlag(flag, on);
}

void IZeUiCompat::transparentInputEvent(unsigned long long windowId, const QList<QRect> &rects)
{
    if (useX11()) {
        XUtils::setInputShape(windowId, rects, qApp->devicePixelRatio());
        return;
    }
    // Without X11 only the whole window can be made click-through.
    QWindow *window = windowById(windowId);
    if (!window)
        return;
    window->setFlag(Qt::WindowTransparentForInput, rects.isEmpty());
    if (!rects.isEmpty())
        ZeFramelessLog::print(
            QStringLiteral("transparentInputEvent: input regions need X11, whole window takes input"));
}

bool IZeUiCompat::grabPointer(unsigned long long windowId)
{
    return useX11() && XUtils::grabPointer(windowId);
}

void IZeUiCompat::ungrabPointer()
{
    if (useX11())
        XUtils::ungrabPointer();
}

bool IZeUiCompat::stackUnder(QWidget *window, QWidget *above)
{
    if (!window || !above)
        return false;
    if (useX11())
        return XUtils::stackBelow(window, above);
    // Elsewhere the window system keeps every window's place; raising the other one is all there is.
    above->window()->raise();
    return false;
}

void IZeUiCompat::center(QWidget *widget, QWidget *parent)
{
    if (!widget)
        return;
    if (parent) {
        widget->move((parent->width() - widget->width()) / 2, (parent->height() - widget->height()) / 2);
        return;
    }
    QScreen *screen = screenAt(widget->pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    widget->setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, widget->size(), screen->availableGeometry()));
}

bool IZeUiCompat::isSizeFixed(QWidget *widget)
{
    return widget && widget->minimumSize() == widget->maximumSize();
}

void IZeUiCompat::showMaximized(QWidget *widget)
{
    if (!widget)
        return;
    if (useX11())
        XUtils::showMaximized(widget, true);
    else
        widget->showMaximized();
}

void IZeUiCompat::showMinimized(QWidget *widget)
{
    if (!widget)
        return;
    if (useX11())
        XUtils::showMinimized(widget, true);
    else
        widget->showMinimized();
}

void IZeUiCompat::showFullScreen(QWidget *widget)
{
    if (!widget)
        return;
    if (useX11())
        XUtils::showFullscreen(widget, true);
    else
        widget->showFullScreen();
}

void IZeUiCompat::showNormal(QWidget *widget)
{
    if (!widget)
        return;
    if (useX11()) {
        if (widget->isFullScreen())
            XUtils::showFullscreen(widget, false);
        if (widget->isMaximized())
            XUtils::showMaximized(widget, false);
    }
    widget->showNormal();
}

void IZeUiCompat::disableResize(QWidget *widget)
{
    if (widget)
        widget->setFixedSize(widget->size());
}

bool IZeUiCompat::isSupportSystemMove(QWidget *widget)
{
    return widget && !widget->windowFlags().testFlag(Qt::X11BypassWindowManagerHint);
}

void IZeUiCompat::sendButtonReleaseEvent(QWidget *widget)
{
    if (widget && useX11())
        XUtils::sendButtonReleaseEvent(widget, screen(widget), QCursor::pos());
}

bool IZeUiCompat::sendMoveEvent(QWidget *widget)
{
    if (!widget)
        return false;
    if (useX11()) {
        // The release ends Qt's implicit mouse grab before the window manager takes the pointer.
        sendButtonReleaseEvent(widget);
        return XUtils::sendMoveEvent(widget, screen(widget), QCursor::pos());
    }
    QWindow *window = widget->window()->windowHandle();
    return window && window->startSystemMove();
}

bool IZeUiCompat::startSystemMove(QWidget *widget)
{
    return widget && sendMoveEvent(widget);
}

void IZeUiCompat::combineWindowStartMove(const QList<ZeCombineMoveWindowEvent::WindowInfo> &infos)
{
    Q_UNUSED(infos)
}

QPoint IZeUiCompat::mapToScreenPos(const QWidget *widget, const QPoint &pos)
{
    if (!widget)
        return pos;
    const QScreen *s = screen(widget);
    return XUtils::toDevicePixels(pos, s ? s->geometry().topLeft() : QPoint(), widget->devicePixelRatioF());
}

QPoint IZeUiCompat::mapFromScreenPos(const QWidget *widget, const QPoint &pos)
{
    if (!widget)
        return pos;
    const QScreen *s = screen(widget);
    return XUtils::fromDevicePixels(pos, s ? s->geometry().topLeft() : QPoint(), widget->devicePixelRatioF());
}

QRect IZeUiCompat::screenGeometry(const QScreen *screen)
{
    return screen ? screen->geometry() : QRect();
}

bool IZeUiCompat::isScreenGeometryChanged(const QScreen *screen)
{
    if (!screen)
        return false;
    return isScreenGeometryChanged(screenGeometry(screen), screen->devicePixelRatio(), screen->geometry());
}

bool IZeUiCompat::isScreenGeometryChanged(const QRect &recorded, qreal ratio, const QRect &current)
{
    if (ratio <= 0)
        return false;
    const int width = qRound(recorded.width() / ratio);
    const int height = qRound(recorded.height() / ratio);
    return current.topLeft() != recorded.topLeft() || std::abs(width - current.width()) > 4
           || std::abs(height - current.height()) > 4;
}
