#pragma once

#include <QMetaType>
#include <QPoint>
#include <QString>
#include <QVector>

namespace ZEUI {

/// One whiteboard or annotation stroke chunk: received from the engine (converted by the bridge)
/// or drawn locally. Points are in the engine's normalised 1000 x 1000 space until mapped.
struct UILine
{
    qint32 seq = 0;                              ///< the engine's number of a received line; 0 for local lines
    QString color = QStringLiteral("#00000000"); ///< "#rrggbb" locally, "#rrggbbaa" on the wire
    QString lineKey;                             ///< chunks with the same key continue each other
    QString targetUri;                           ///< whose shared content the line belongs to
    qint32 width = 0;
    qint32 type = 0; ///< 0 none, 1 pencil, 2 highlighter (every received drawn line), 3 eraser
    bool finished = false;
    QVector<QPoint> points;

    /// Scales every point by (sx, sy), in single-precision float, truncated toward zero.
    void mapping(float sx, float sy)
    {
        for (QPoint &p : points)
            p = QPoint(static_cast<int>(static_cast<float>(p.x()) * sx),
                       static_cast<int>(static_cast<float>(p.y()) * sy));
    }
};

} // namespace ZEUI

Q_DECLARE_METATYPE(ZEUI::UILine)
