#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QWidget>

/// The pointer both meeting bubbles paint below their card: a white triangle from x 15 to 30 at
/// the card's bottom edge `cardBottom`, its tip 22 px from the left at the widget's bottom edge.
inline void paintMeetingBubblePointer(QWidget *bubble, int cardBottom)
{
    QPainter painter(bubble);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    QPainterPath pointer;
    pointer.moveTo(15, cardBottom);
    pointer.lineTo(22, bubble->height());
    pointer.lineTo(30, cardBottom);
    pointer.closeSubpath();
    painter.drawPath(pointer);
}
