#include "PaintUtil.h"

#include <QPainter>

namespace ZEUI {

QPoint PaintUtil::paint(QPainter &painter, const UILine &line, const QPoint &start)
{
    const QPoint none(-1, -1);
    if (line.type == 0 || line.points.isEmpty())
        return none;
    const QVector<QPoint> &points = line.points;
    const QPoint from = start.x() == -1 ? points.first() : start;
    if (points.size() == 1) {
        painter.drawLine(from, points.first()); // a dot when both coincide
    } else {
        // With a start point the chunk's first point is where the previous chunk already ended.
        painter.drawLine(from, points.at(1));
        // Drawn as one polyline so a chunk of many points costs one call, not one per segment.
        painter.drawPolyline(points.constData() + 1, points.size() - 1);
    }
    return line.finished ? none : points.last();
}

} // namespace ZEUI
