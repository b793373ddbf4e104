#pragma once

#include <QString>
#include <QVector>

class VideoCell;

/// One cell's place in the video area, each value a fraction of the area's size.
struct RectProportion
{
    float left = 0.0F;
    float top = 0.0F;
    float width = 0.0F;
    float height = 0.0F;
};

/// How local recording sees the meeting's current video layout. The video container implements
/// it; the recording control and the record manager read it. No virtual destructor: the manager
/// never owns its provider.
class IZeMeetingRecordLayout
{
public:
    /// The place of the cell that shows callUri (its content stream when isContent); all zero
    /// when no such cell is shown.
    virtual RectProportion recordVideoCellRectProportion(const QString &callUri, bool isContent) = 0;
    /// The cell shown over the whole area, or null.
    virtual VideoCell *recordFullScreenVideoCell() = 0;
    /// Every cell of the area, local ones included, in layout order.
    virtual QVector<VideoCell *> recordVideoCells() = 0;

protected:
    ~IZeMeetingRecordLayout() = default;
};
