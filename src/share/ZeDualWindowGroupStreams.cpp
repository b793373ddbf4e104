// The second-display group's video side: the layout requests for its windows, the placement of the
// engine's streams into its records, and the frames, local stream and microphone energy it hands
// to the windows' cells.
#include "DualWindow.h"
#include "IMeetingController.h"
#include "UILogImpl.h"
#include "VideoCell.h"
#include "ZeDualWindowGroup.h"
#include "ZeEngineText.h"
#include "ZeMeetingDataProvider.h"
#include "ZeRenderManager.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>

using ZeEngineText::toQString;

namespace {

const char kDualStreamTag[] = "[UIDual]";
constexpr int kDualStreamSecond = 1;
constexpr int kDualStreamContent = 2;
constexpr int kDualStreamNone = 4;
constexpr int32_t kDualLayoutSecond = 11;
constexpr int32_t kDualLayoutContent = 7;
constexpr int kDualShareScreen = 2;
constexpr int kDualStreamShownState = 5;
// The window shows its new cell once the cell has taken its place and its first picture.
constexpr int kDualShowDelayMs = 100;
const QString kDualLocalContentId = QStringLiteral("LocalContentID");
const QString kDualLocalPreviewId = QStringLiteral("LocalPreviewID");

bool dualHasFlag(const OrvaSDK::ZeVideoStreamInfo &stream, OrvaSDK::ZeStreamFlag flag)
{
    return (stream.streamFlags & uint64_t(flag)) != 0;
}

} // namespace

// ---- Finding records

DualWindowInfo *ZeDualWindowGroup::_findDualWindowInfo(const QString &key) const
{
    const bool byCall = key.contains(QLatin1Char('@'));
    for (const auto &record : _dualWindowInfos) {
        if ((byCall ? record->callUri : record->dataSourceId) == key)
            return record.get();
    }
    return nullptr;
}

DualWindowInfo *ZeDualWindowGroup::_findDualWindowInfo(const QScreen *screen) const
{
    for (const auto &record : _dualWindowInfos) {
        if (record->screen == screen)
            return record.get();
    }
    return nullptr;
}

DualWindowInfo *ZeDualWindowGroup::_findByWindowId(const QString &windowId) const
{
    for (const auto &record : _dualWindowInfos) {
        if (record->windowId == windowId)
            return record.get();
    }
    return nullptr;
}

DualWindowInfo *ZeDualWindowGroup::_findLastDualWindowInfo(const QString &callUri) const
{
    for (const auto &record : _dualWindowInfos) {
        if (record->lastCallUri == callUri)
            return record.get();
    }
    return nullptr;
}

bool ZeDualWindowGroup::_owns(const DualWindowInfo *record) const
{
    for (const auto &each : _dualWindowInfos) {
        if (each.get() == record)
            return true;
    }
    return false;
}

DualWindowInfo *ZeDualWindowGroup::_availableDualWindowInfo()
{
    for (const auto &record : _dualWindowInfos) {
        if (record->callUri.isEmpty())
            return record.get();
    }
    const int mode = displayMode();
    if (mode == kDualStreamContent) {
        if (int(_dualWindowInfos.size()) >= _multiShareWindowCount && !_dualWindowInfos.empty()) {
            DualWindowInfo *first = _dualWindowInfos.front().get();
            _recycleDualWindowInfo(first);
            return first;
        }
        DualWindowInfo *record = _createDualInfo();
        _dualWindowInfos.push_back(std::unique_ptr<DualWindowInfo>(record));
        return record;
    }
    if (mode == kDualStreamSecond) {
        DualWindowInfo *last = nullptr;
        const QScreen *primary = QGuiApplication::primaryScreen();
        for (QScreen *screen : QGuiApplication::screens()) {
            if (screen == primary)
                continue;
            last = _findDualWindowInfo(screen);
            if (last)
                continue;
            DualWindowInfo *record = _createDualInfo();
            record->screen = screen;
            record->window->setScreen(screen);
            _dualWindowInfos.push_back(std::unique_ptr<DualWindowInfo>(record));
            return record;
        }
        return last;
    }
    return nullptr;
}

// ---- Requests and responses

void ZeDualWindowGroup::layoutRequest(QVector<OrvaSDK::ZeUnityLayoutRequest> &requests)
{
    ZeMeetingDataProvider *data = _data();
    const int mode = displayMode();
    if (_inert || !data || mode == kDualStreamNone || _dualWindowInfos.empty())
        return;
    const ZeShareInfo *share = data->shareInfo();
    const bool echo = share->shareState == kDualShareScreen && share->flag && mode == kDualStreamContent
                      && data->dualWindowInfo()->echoLocalShareWindow;
    const int first = requests.size();
    for (const auto &record : _dualWindowInfos) {
        OrvaSDK::ZeUnityLayoutRequest request;
        request.viewId = record->windowIdText.constData();
        request.layoutMode = mode == kDualStreamSecond ? kDualLayoutSecond : kDualLayoutContent;
        request.echoContent = false;
        if (echo) {
            if (_echoWindowId.isEmpty() && record->callUri.isEmpty())
                _echoWindowId = record->windowId;
            request.echoContent = record->windowId == _echoWindowId;
        }
        requests.append(request);
    }
    if (echo && _echoWindowId.isEmpty() && requests.size() > first) {
        // Every window is busy: the first one shows the user's own content.
        requests[first].echoContent = true;
        _echoWindowId = _dualWindowInfos.front()->windowId;
    }
}

void ZeDualWindowGroup::onLayoutResponse(const ZEMK::ZeLayoutResponse &response)
{
    if (_inert || displayMode() == kDualStreamNone)
        return;
    _streams = response.streamList;
    _mergeDualWindowInfo();
    _handleDualWindowInfo();
    _refreshLocalContentWatch();
}

void ZeDualWindowGroup::_refreshLocalContentWatch()
{
    ZeMeetingDataProvider *data = _data();
    const bool claimable = !_inert && data && displayMode() == kDualStreamContent && !_dualWindowInfos.empty()
                           && data->dualWindowInfo()->echoLocalShareWindow
                           && !_findDualWindowInfo(kDualLocalContentId);
    _localContentWatch.watch(claimable ? kDualLocalContentId : QString());
}

void ZeDualWindowGroup::_mergeDualWindowInfo()
{
    for (const auto &record : _dualWindowInfos) {
        if (record->callUri.isEmpty() && record->dataSourceId.isEmpty())
            continue;
        bool kept = false;
        for (const OrvaSDK::ZeVideoStreamInfo &stream : qAsConst(_streams)) {
            if (toQString(stream.windowId) == record->windowId) {
                kept = true;
                break;
            }
        }
        if (!kept)
            _recycleDualWindowInfo(record.get());
    }
}

void ZeDualWindowGroup::_handleDualWindowInfo()
{
    const int mode = displayMode();
    if (mode == kDualStreamContent) {
        for (const OrvaSDK::ZeVideoStreamInfo &stream : qAsConst(_streams)) {
            const QString callUri = toQString(stream.callUri);
            DualWindowInfo *record = _findByWindowId(toQString(stream.windowId));
            const bool byWindow = record != nullptr;
            if (!record)
                record = _findLastDualWindowInfo(callUri);
            if (!record)
                record = _availableDualWindowInfo();
            if (!record)
                continue;
            const bool newStream = !byWindow || record->callUri != callUri;
            record->isContent = stream.isContent;
            record->callUri = callUri;
            record->lastCallUri = callUri;
            record->dataSourceId = toQString(stream.dataSourceId);
            _updateVideoStream(record, stream, newStream);
        }
    } else if (mode == kDualStreamSecond && !_streams.isEmpty()) {
        const OrvaSDK::ZeVideoStreamInfo &stream = _streams.first();
        DualWindowInfo *record = _findByWindowId(toQString(stream.windowId));
        if (!record)
            record = _availableDualWindowInfo();
        if (!record)
            return;
        record->isContent = stream.isContent;
        record->callUri = toQString(stream.callUri);
        record->dataSourceId = toQString(stream.dataSourceId);
        _updateVideoStream(record, stream, false);
    }
}

void ZeDualWindowGroup::_recycleDualWindowInfo(DualWindowInfo *record)
{
    if (DualWindow *window = record->window) {
        window->hide();
        if (VideoCell *cell = window->videoCell()) {
            OrvaSDK::ZeVideoStreamInfo empty;
            empty.isContent = displayMode() == kDualStreamContent;
            cell->setVideoInfo(empty);
            cell->setDualContentRecyle(true);
            // The window hands the cell back to the pool as it lets it go.
            window->setVideoCell(nullptr);
        }
    }
    record->callUri.clear();
    record->dataSourceId.clear();
    record->isContent = false;
}

// ---- Showing a stream

void ZeDualWindowGroup::_updateVideoStream(DualWindowInfo *record, const OrvaSDK::ZeVideoStreamInfo &stream,
                                           bool newStream)
{
    ZeMeetingDataProvider *data = _data();
    DualWindow *window = record->window;
    if (!data || !window || record->dataSourceId != toQString(stream.dataSourceId))
        return;
    const int mode = displayMode();
    if (mode == kDualStreamSecond)
        window->setScreen(record->screen);
    ZeRenderManager *pool = ZeRenderManager::instance();
    const bool ownContent = dualHasFlag(stream, OrvaSDK::ZeStreamFlag_LocalPreview)
                            && dualHasFlag(stream, OrvaSDK::ZeStreamFlag_LocalContent);
    auto *cell = qobject_cast<VideoCell *>(ownContent ? pool->localContentCell() : pool->videoCell(stream.renderId));
    if (!cell) {
        UILogImpl(kDualStreamTag, 1, "%s, not find videoCell, %s,%s,%s", "updateVideoStream", stream.windowId.c_str(),
                  stream.callUri.c_str(), stream.displayName.c_str());
        return;
    }
    if (window->videoCell() && window->videoCell() != cell)
        cell->hide();
    const OrvaSDK::ZeWatermarkInfo watermark = data->watermarkInfo();
    cell->setWaterMarkString(toQString(watermark.text), watermark.kind != 0);
    cell->setVideoInfo(stream);
    const QString name = toQString(stream.displayName);
    if (mode == kDualStreamSecond)
        cell->setAudioNameViewVisible(!name.isEmpty());
    else if (mode == kDualStreamContent)
        window->setTitle(name);
    window->setFaceMode(_faceMode);
    window->setVideoCell(cell);

    QPointer<DualWindow> shown(window);
    QTimer::singleShot(kDualShowDelayMs, this, [this, record, shown, newStream] {
        // The record may have been released or recycled meanwhile.
        if (!_owns(record) || !shown || record->window != shown)
            return;
        _afterStreamShown(record, newStream);
    });
}

void ZeDualWindowGroup::_afterStreamShown(DualWindowInfo *record, bool newStream)
{
    const int mode = displayMode();
    DualWindow *window = record->window;
    if (mode == kDualStreamNone || record->callUri.isEmpty() || !window)
        return;
    if (window->isHidden() && window->videoCell()) {
        window->videoCell()->setDualContentRecyle(false);
        window->show();
    }
    _updateContentAnnotationState(record);
    if (mode == kDualStreamContent && newStream)
        window->activateWindow();
}

void ZeDualWindowGroup::setVideoInfo(OrvaSDK::ZeVideoStreamInfo info)
{
    const QString callUri = toQString(info.callUri);
    if (_inert || callUri.isEmpty() || displayMode() == kDualStreamNone)
        return;
    if (DualWindowInfo *record = _findDualWindowInfo(callUri))
        _updateVideoStream(record, info, false);
    if (displayMode() == kDualStreamContent) {
        DualWindowInfo *own = _findDualWindowInfo(kDualLocalContentId);
        if (own && own->window)
            own->window->setTitle(toQString(info.displayName));
    }
}

void ZeDualWindowGroup::_updateVolume()
{
    const ZEMK::ZeVideoInfo local = _data()->localVideoInfo();
    DualWindowInfo *record = _findDualWindowInfo(toQString(local.callUri));
    VideoCell *cell = record && record->window ? record->window->videoCell() : nullptr;
    if (cell)
        cell->updateVolume(local.micVolume);
}

// ---- Frames

void ZeDualWindowGroup::onVideoFrameReady(const QString &dataSourceId, const SDKVideoFrameWrapper &frame)
{
    if (_inert || _dualWindowInfos.empty())
        return;
    ZeMeetingDataProvider *data = _data();
    const int mode = data->dualWindowInfo()->displayMode;
    if (mode == kDualStreamNone)
        return;
    DualWindowInfo *record = _findDualWindowInfo(dataSourceId);
    if (!record) {
        if (mode != kDualStreamContent || !data->dualWindowInfo()->echoLocalShareWindow
            || dataSourceId != kDualLocalContentId)
            return;
        // The user's own content arrives before any layout answer names it: it claims a window.
        record = _availableDualWindowInfo();
        if (!record)
            return;
        record->callUri = kDualLocalContentId;
        record->dataSourceId = kDualLocalContentId;
        record->isContent = true;
        OrvaSDK::ZeVideoStreamInfo stream = data->localVideoInfo();
        stream.dataSourceId = "LocalContentID";
        stream.callUri = "LocalContentID";
        stream.isContent = true;
        stream.videoState = kDualStreamShownState;
        stream.streamFlags |= uint64_t(OrvaSDK::ZeStreamFlag_LocalPreview) | uint64_t(OrvaSDK::ZeStreamFlag_LocalContent);
        stream.videoWidth = frame.width;
        stream.videoHeight = frame.height;
        stream.contentWidth = frame.width;
        stream.contentHeight = frame.height;
        _updateVideoStream(record, stream, true);
        _refreshLocalContentWatch();
    }
    VideoCell *cell = record->window ? record->window->videoCell() : nullptr;
    if (!cell)
        return;
    if (cell->showBackGroundFlag())
        cell->setShowBackGroundFlag(false);
    const bool mirror = dataSourceId == kDualLocalPreviewId ? data->localVideoInfo().flipping : frame.flag;
    cell->requestRender(frame, mirror);
}
