#pragma once

#include "ZeMeetingDefines.h"

#include <QObject>
#include <QVector>

class ZeVideoCell;

/// The program's one pool of video cells. Tiles are never made per stream: the pool builds every
/// cell once, tells the engine the render id (the render host's address) of each, and windows
/// borrow cells by render id or, for the local and content pictures, by render origin. The pool
/// owns every cell. GUI thread only; `instance` may be called from any thread.
class ZeRenderManager : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeRenderManager)
public:
    static ZeRenderManager *instance();
    ~ZeRenderManager() override;

    quint64 localRenderId(ZeRenderGetOrigin origin) const;
    ZeVideoCell *getZeVideoCell(quint64 renderId, ZeRenderGetOrigin origin);
    ZeVideoCell *videoCell(quint64 renderId) const;
    ZeVideoCell *localContentCell() const { return _contentCell; }
    void resetVideoRenderResources();
    void setRemoteRenderCount(int count);

    int remoteRenderCount() const { return _remoteRenderCount; }
    QVector<ZeVideoCell *> remoteCells() const;

private:
    ZeRenderManager();
    void initLocalD3d11Widgets();
    void initRemoteD3d11Widgets();
    ZeVideoCell *_localCellFor(ZeRenderGetOrigin origin) const;

    QVector<ZeVideoCell *> _remoteCells;
    QVector<ZeVideoCell *> _localCells;
    ZeVideoCell *_contentCell = nullptr;
    int _remoteRenderCount = 0;
};
