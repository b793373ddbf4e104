#include "ZeFramelessWidget.h"

#include "ZeFramelessHelper.h"

ZeFramelessWidget::ZeFramelessWidget(QWidget *parent)
    : QWidget(parent)
    , ZeFramelessHosterWrapper(this)
{}

ZeFramelessWidget::~ZeFramelessWidget() = default;

void ZeFramelessWidget::setTitleBar(QWidget *titleBar)
{
    framelessHelper()->setHoster(this);
    framelessHelper()->setTitleBar(titleBar);
}

void ZeFramelessWidget::setFramelessStyleSheet(const QString &path)
{
    ZeFramelessHosterWrapper::setFramelessStyleSheet(path);
    setStyleSheet(readStyleSheet(path));
}

int ZeFramelessWidget::contentWidth() const
{
    const QMargins margins = contentsMargins();
    return width() - margins.left() - margins.right();
}

int ZeFramelessWidget::contentHeight() const
{
    const QMargins margins = contentsMargins();
    return height() - margins.top() - margins.bottom();
}

void ZeFramelessWidget::activateWindow()
{
    raise();
    QWidget::activateWindow();
}

bool ZeFramelessWidget::isTestResizing() const
{
    return framelessHelper()->isTestResizing();
}

bool ZeFramelessWidget::isMoving() const
{
    return framelessHelper()->isMoving();
}

void ZeFramelessWidget::showMinimized()
{
    ZeFramelessHosterWrapper::showMinimized();
}

void ZeFramelessWidget::showMaximized()
{
    ZeFramelessHosterWrapper::showMaximized();
}

void ZeFramelessWidget::showNormal()
{
    ZeFramelessHosterWrapper::showNormal();
}

void ZeFramelessWidget::showFullScreen()
{
    ZeFramelessHosterWrapper::showFullScreen();
}

bool ZeFramelessWidget::event(QEvent *event)
{
    if (framelessHelper()->handleHosterEvent(event))
        return true;
    return QWidget::event(event);
}

void ZeFramelessWidget::paintEvent(QPaintEvent *event)
{
    framelessHelper()->drawEffect();
    QWidget::paintEvent(event);
}

bool ZeFramelessWidget::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
    framelessHelper()->nativeEvent(eventType, message, result);
    return QWidget::nativeEvent(eventType, message, result);
}

#include "moc_ZeFramelessWidget.cpp"
