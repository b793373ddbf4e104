#include "ZeContentZoomManager.h"

#include <QMutex>
#include <QScopedPointer>

#include <cstring>

ZeContentZoomManager *ZeContentZoomManager::instance()
{
    static QMutex mutex;
    static QScopedPointer<ZeContentZoomManager> self;
    if (!self) {
        QMutexLocker locker(&mutex);
        if (!self)
            self.reset(new ZeContentZoomManager());
    }
    return self.data();
}

ZeContentZoomManager::ZeContentZoomManager()
    : QObject(nullptr)
{
}

void ZeContentZoomManager::setHasContent(bool has)
{
    _hasContent = has;
    if (!has)
        reset();
}

void ZeContentZoomManager::setContentInfo(OrvaSDK::ZeVideoStreamInfo info)
{
    if (_hasContent && std::strcmp(info.callUri.c_str(), _contentInfo.callUri.c_str()) != 0)
        reset();
    _contentInfo = info;
}

void ZeContentZoomManager::setZoom(float scale, float x, float y, int value)
{
    _zoomScale = scale;
    _zoomX = x;
    _zoomY = y;
    _zoomValue = value;
}

void ZeContentZoomManager::reset()
{
    _zoomScale = 1.0f;
    _zoomX = -2.0f;
    _zoomY = -2.0f;
    _zoomValue = 0;
    _hasContent = false;
    _contentInfo = OrvaSDK::ZeVideoStreamInfo();
}

#include "moc_ZeContentZoomManager.cpp"
