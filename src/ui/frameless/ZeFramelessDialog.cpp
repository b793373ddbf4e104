#include "ZeFramelessDialog.h"

#include "ZeFramelessHelper.h"

ZeFramelessDialog::ZeFramelessDialog(QWidget *parent)
    : QDialog(parent)
    , ZeFramelessHosterWrapper(this)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ZEFL::FramelessAttributes attributes = framelessAttributes();
    attributes &= ~(ZEFL::Resizable | ZEFL::DblClkToMax | ZEFL::WMMaximizedFullScreen);
    setFramelessAttributes(attributes);
}

ZeFramelessDialog::~ZeFramelessDialog() = default;

void ZeFramelessDialog::setTitleBar(QWidget *titleBar)
{
    framelessHelper()->setHoster(this);
    framelessHelper()->setTitleBar(titleBar);
}

void ZeFramelessDialog::setFramelessStyleSheet(const QString &path)
{
    ZeFramelessHosterWrapper::setFramelessStyleSheet(path);
    setStyleSheet(readStyleSheet(path));
}

void ZeFramelessDialog::showMinimized()
{
    ZeFramelessHosterWrapper::showMinimized();
}

void ZeFramelessDialog::showMaximized()
{
    ZeFramelessHosterWrapper::showMaximized();
}

void ZeFramelessDialog::showNormal()
{
    ZeFramelessHosterWrapper::showNormal();
}

void ZeFramelessDialog::showFullScreen()
{
    ZeFramelessHosterWrapper::showFullScreen();
}

void ZeFramelessDialog::moveToCenter(const QWidget *over)
{
    if (!over)
        over = parentWidget();
    if (!over) {
        moveToScreenCenter(nullptr);
        return;
    }
    const QPoint origin = over->mapToGlobal(QPoint(0, 0));
    move(origin.x() + qRound((over->width() - width()) / 2.0), origin.y() + qRound((over->height() - height()) / 2.0));
}

int ZeFramelessDialog::exec()
{
    return QDialog::exec();
}

bool ZeFramelessDialog::event(QEvent *event)
{
    if (framelessHelper()->handleHosterEvent(event))
        return true;
    return QDialog::event(event);
}

void ZeFramelessDialog::paintEvent(QPaintEvent *event)
{
    framelessHelper()->drawEffect();
    QDialog::paintEvent(event);
}

bool ZeFramelessDialog::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
    framelessHelper()->nativeEvent(eventType, message, result);
    return QDialog::nativeEvent(eventType, message, result);
}
