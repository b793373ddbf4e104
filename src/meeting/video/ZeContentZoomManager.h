#pragma once

#include "ZeCallRecords.h"

#include <QObject>

/// The zoom state of shared content: a factor, a point and the content stream it belongs to.
/// The state goes back to neutral when content disappears or another content stream takes over.
class ZeContentZoomManager : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeContentZoomManager)
public:
    static ZeContentZoomManager *instance();

    void setHasContent(bool has);
    void setContentInfo(OrvaSDK::ZeVideoStreamInfo info);
    void reset();

    float zoomScale() const { return _zoomScale; }
    float zoomX() const { return _zoomX; }
    float zoomY() const { return _zoomY; }
    int zoomValue() const { return _zoomValue; }
    bool hasContent() const { return _hasContent; }
    OrvaSDK::ZeVideoStreamInfo contentInfo() const { return _contentInfo; }
    void setZoom(float scale, float x, float y, int value);

private:
    ZeContentZoomManager();

    float _zoomScale = 1.0f;
    float _zoomX = -2.0f; // -2 marks that no point is set
    float _zoomY = -2.0f;
    int _zoomValue = 0;
    bool _hasContent = false;
    OrvaSDK::ZeVideoStreamInfo _contentInfo;
};
