#pragma once

#include "UILine.h"

#include <QPoint>

class QPainter;

namespace ZEUI {

/// Draws stroke chunks. A stroke may arrive as several chunks with the same key; each chunk
/// continues from the point the previous one ended at, so the joints show no gap.
class PaintUtil
{
public:
    /// Draws one chunk with the painter's current pen, starting at `start`, or at the chunk's own
    /// first point when `start.x()` is -1. Returns the point the next chunk of the same stroke
    /// continues from, or (-1, -1) when the chunk is finished or drew nothing (type 0, no points).
    static QPoint paint(QPainter &painter, const UILine &line, const QPoint &start);
};

} // namespace ZEUI
