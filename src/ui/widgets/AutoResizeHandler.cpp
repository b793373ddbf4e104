#include "AutoResizeHandler.h"

#include "ZeUiCompat.h"

#include <QCoreApplication>
#include <QFile>
#include <QScreen>
#include <QWidget>

AutoResizeHandler::AutoResizeHandler(QWidget *widget)
    : QObject(nullptr)
{
    Q_UNUSED(widget)
}

QString AutoResizeHandler::readStyleSheet(const QString &path)
{
    QString result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    const QByteArray bytes = file.readAll();
    result = QCoreApplication::translate("AutoResizeHandler", bytes.constData());
    file.close();
    return result;
}

void AutoResizeHandler::doAutoResize(QWidget *widget, bool on)
{
    if (!widget || !on || widget->isMaximized() || widget->isFullScreen())
        return;
    const QScreen *screen = ZeUiCompat::screenAt(widget->pos());
    if (!screen)
        return;
    const QRect geometry = screen->geometry();
    widget->move(geometry.left() + (geometry.width() - widget->width()) / 2,
                 geometry.top() + (geometry.height() - widget->height()) / 2);
}

bool AutoResizeHandler::isOutScreen(const QWidget *widget)
{
    if (!widget)
        return false;
    const QScreen *screen = ZeUiCompat::screen(widget);
    if (!screen)
        return false;
    const QRect available = screen->availableGeometry();
    return widget->width() > available.width() || widget->height() > available.height();
}

#include "moc_AutoResizeHandler.cpp"
