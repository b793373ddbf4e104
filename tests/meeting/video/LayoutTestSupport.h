#pragma once

#include "VideoCell.h"
#include "VideoTestSupport.h"
#include "ZeRenderManager.h"

#include <QVector>

// Stream records placed on the canvas for pooled cells, for the layout and container tests.
namespace LayoutTestSupport {

enum Flag : quint64 { Speaker = 1, Local = 8, Content = 16 };

/// The pool's remote cell `i` (the pool has at least four).
inline VideoCell *remoteCell(int i)
{
    return qobject_cast<VideoCell *>(ZeRenderManager::instance()->remoteCells().value(i));
}

/// The pool's local camera cell of the main window.
inline VideoCell *localCell()
{
    ZeRenderManager *pool = ZeRenderManager::instance();
    return qobject_cast<VideoCell *>(pool->videoCell(pool->localRenderId(ZeRenderGetOrigin_MeetingWindow)));
}

/// A stream for `cell` at `position` on the rectangle (x, y, w, h) of the canvas.
inline OrvaSDK::ZeVideoStreamInfo placed(VideoCell *cell, const QString &callUri, int position, float x, float y,
                                         float w, float h, quint64 flags = 0, int layoutMode = 0)
{
    const bool content = (flags & Content) != 0;
    const bool local = (flags & Local) != 0;
    OrvaSDK::ZeVideoStreamInfo s = VideoTestSupport::stream(
        callUri, 5, content, callUri.section(QLatin1Char('@'), 0, 0),
        local ? QStringLiteral("LocalPreviewID") : (content ? callUri + QStringLiteral("#content") : callUri));
    s.renderId = cell ? cell->videoRenderId() : 0;
    s.layoutPosition = position;
    s.layoutMode = layoutMode;
    s.xRatio = x;
    s.yRatio = y;
    s.widthRatio = w;
    s.heightRatio = h;
    s.streamFlags = flags;
    s.isActiveSpeaker = (flags & Speaker) != 0;
    return s;
}

} // namespace LayoutTestSupport
