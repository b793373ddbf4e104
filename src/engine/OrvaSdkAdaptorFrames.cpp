// The engine's pushed video frames: copied out of the engine's callback only for the sources that
// a window draws from pushed frames, and handed to the GUI thread as the newest frame per source.
// Cells that pull their frames (`getVideoFrame`) need none of this.
#include "OrvaSdkAdaptor.h"

#include "OrvaSdkAdaptorSupport.h"

#include <QMutexLocker>

#include <cstring>
#include <new>
#include <utility>

using namespace OrvaSdkAdaptorSupport;

namespace {

// The engine's bytes are valid only during its callback: the frame is copied into a buffer that
// the wrapper's copies share.
bool copyPushedFrame(const OrvaSDK::ZeVideoFrame &frame, SDKVideoFrameWrapper &wrapper)
{
    uint8_t *buffer = new (std::nothrow) uint8_t[frame.size ? frame.size : 1];
    if (!buffer)
        return false;
    wrapper.data = QSharedPointer<uint8_t>(buffer, [](uint8_t *p) { delete[] p; });
    if (frame.data && frame.size)
        std::memcpy(buffer, frame.data, frame.size);
    wrapper.size = frame.size;
    wrapper.width = frame.width;
    wrapper.height = frame.height;
    wrapper.aspectNumerator = frame.aspectNumerator;
    wrapper.aspectDenominator = frame.aspectDenominator;
    wrapper.rotation = frame.rotation;
    wrapper.flag = frame.flag;
    return true;
}

} // namespace

void OrvaSdkAdaptor::watchVideoFrames(const QString &sourceId)
{
    if (sourceId.isEmpty())
        return;
    QMutexLocker locker(&_frameLock);
    ++_pushedFrames[sourceId.toUtf8()].watches;
}

void OrvaSdkAdaptor::unwatchVideoFrames(const QString &sourceId)
{
    SDKVideoFrameWrapper dropped; // freed after the lock
    QMutexLocker locker(&_frameLock);
    const auto it = _pushedFrames.find(sourceId.toUtf8());
    if (it == _pushedFrames.end())
        return;
    if (--it->watches > 0)
        return;
    // A delivery still posted finds no entry and does nothing.
    dropped = std::move(it->frame);
    _pushedFrames.erase(it);
}

void OrvaSdkAdaptor::onVideoFrameReady(const char *dataSourceId, const OrvaSDK::ZeVideoFrame &frame)
{
    if (!dataSourceId || frame.size > kMaxFrameBytes)
        return;
    // Looked up without a copy of the id: most frames are of sources nobody watches.
    const QByteArray id = QByteArray::fromRawData(dataSourceId, int(qstrlen(dataSourceId)));
    {
        QMutexLocker locker(&_frameLock);
        if (!_pushedFrames.contains(id))
            return;
    }
    SDKVideoFrameWrapper copy;
    if (!copyPushedFrame(frame, copy))
        return;
    _videoFramesCopied.fetch_add(1, std::memory_order_relaxed);
    bool post = false;
    {
        QMutexLocker locker(&_frameLock);
        const auto it = _pushedFrames.find(id);
        if (it == _pushedFrames.end())
            return; // the watch closed meanwhile
        // The older waiting frame, if any, is replaced; its buffer goes with the copy's scope.
        std::swap(it->frame, copy);
        post = !std::exchange(it->queued, true);
    }
    if (post) {
        QMetaObject::invokeMethod(
            this, [this, owned = QByteArray(dataSourceId)] { _deliverPendingVideoFrame(owned); },
            Qt::QueuedConnection);
    }
}

void OrvaSdkAdaptor::_deliverPendingVideoFrame(const QByteArray &sourceId)
{
    SDKVideoFrameWrapper frame;
    {
        QMutexLocker locker(&_frameLock);
        const auto it = _pushedFrames.find(sourceId);
        if (it == _pushedFrames.end())
            return;
        frame = std::exchange(it->frame, SDKVideoFrameWrapper());
        it->queued = false;
    }
    if (frame.data)
        Q_EMIT sigVideoFrameReady(QString::fromUtf8(sourceId), frame);
}
