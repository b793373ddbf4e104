#include "ZeBlueRectWidget.h"

#include <QPainter>

ZeBlueRectWidget::ZeBlueRectWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ZeBlueRectWidget"));
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
}

void ZeBlueRectWidget::setPaintFlag(bool paint)
{
    _paintFlag = paint;
    update();
}

void ZeBlueRectWidget::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (!_paintFlag)
        return;
    QPainter painter(this);
    painter.setPen(QPen(QColor(35, 148, 220, 255), 5));
    const int w = width();
    const int h = height();
    painter.drawLine(0, 0, w, 0);
    painter.drawLine(w, 0, w, h);
    painter.drawLine(w, h, 0, h);
    painter.drawLine(0, h, 0, 0);
}

#include "moc_ZeBlueRectWidget.cpp"
