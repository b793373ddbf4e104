#include "PaintUtil.h"

#include <QPainter>

namespace ZEUI {

namespace {

// A stroke that never moves is a dot: the raster painter draws a zero-length line as nothing, even
// with a round cap, but a point with the pen's width and cap.
bool paintDot(QPainter &painter, const QPoint &from, const QVector<QPoint> &points)
{
    for (const QPoint &point : points) {
        if (point != from)
            return false;
    }
    painter.drawPoint(from);
    return true;
}

} // namespace

QPoint PaintUtil::paint(QPainter &painter, const UILine &line, const QPoint &start)
{
    const QPoint none(-1, -1);
    if (line.type == 0 || line.points.isEmpty())
        return none;
    const QVector<QPoint> &points = line.points;
    const QPoint from = start.x() == -1 ? points.first() : start;
    if (paintDot(painter, from, points))
        return line.finished ? none : points.last();
    if (points.size() == 1) {
        painter.drawLine(from, points.first());
    } else {
        // With a start point the chunk's first point is where the previous chunk already ended.
        painter.drawLine(from, points.at(1));
        // Drawn as one polyline so a chunk of many points costs one call, not one per segment.
        painter.drawPolyline(points.constData() + 1, points.size() - 1);
    }
    return line.finished ? none : points.last();
}

} // namespace ZEUI
