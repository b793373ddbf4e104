#pragma once

#include <QString>

/// What a point of the video area hits. The caller fills the point; the hit test fills the rest,
/// and leaves it as given when no cell is under the point.
struct VideoLayoutRegion
{
    int x = 0;
    int y = 0;
    QString id;             ///< the call URI of the cell hit, or "LocalPreviewID" for the local preview
    bool isContent = false; ///< the cell hit shows content
    int index = -1;         ///< the stream's position in the layout
};
