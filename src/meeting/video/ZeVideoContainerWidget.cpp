#include "ZeVideoContainerWidget.h"

#include "MeetingLayout.h"
#include "UILogImpl.h"
#include "ZeContainerWidget.h"
#include "VideoCell.h"
#include "ZeEngineText.h"
#include "ZeRenderManager.h"

#include <QVariant>

using ZeEngineText::toQString;

namespace {

const char kAreaTag[] = "[ZeVCW]";

enum Mode : int {
    kFirstView = 0,
    kGallery = 1,
    kChairman = 2,
    kContent3 = 3,
    kContent4 = 4,
    kContent5 = 5,
    kContent6 = 6,
    kLocked = 8,
    kGalleryPaged = 12,
    kFullScreenCell = 14,
    kNoVideo = 16,
};

bool isLocalStream(const OrvaSDK::ZeVideoStreamInfo &info)
{
    return (info.streamFlags & quint64(OrvaSDK::ZeStreamFlag_LocalPreview)) != 0;
}

// The pool lends a cell for each render id it knows; a lent cell is in use again.
VideoCell *borrowCell(quint64 renderId)
{
    auto *cell = qobject_cast<VideoCell *>(ZeRenderManager::instance()->videoCell(renderId));
    if (cell && cell->isRecycled())
        cell->setRecycle(false);
    return cell;
}

} // namespace

ZeVideoContainerWidget::ZeVideoContainerWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ZeVideoContainerWidget"));
    _layout = new MeetingLayout(this, 0);
    setLayout(_layout);
    connect(_layout, &MeetingLayout::sigPrepareLayoutFinish, this, &ZeVideoContainerWidget::sigPrepareLayoutFinish);
    connect(_layout, &MeetingLayout::sigDoLayoutFinished, this, &ZeVideoContainerWidget::sigVideoLayoutFinished);
}

ZeVideoContainerWidget::~ZeVideoContainerWidget()
{
    // The cells belong to the pool: hand them back before this widget deletes its children.
    _layout->clearItems();
    _layout->deleteLater();
}

// ---- Mode and page ----

void ZeVideoContainerWidget::setLayoutMode(int mode, bool pageLayout)
{
    int page = _layout->layoutPageNum();
    if (_layout->currentLayoutMode() != kLocked) {
        _lastLayoutMode = _layout->currentLayoutMode();
        _lastPage = page;
    }
    // A lock keeps the mode, page and paging from before it, for the unlock.
    if (mode != kLocked) {
        _pageLayout = pageLayout;
        switch (mode) {
        case kFirstView:
        case kChairman:
        case kContent3:
        case kContent4:
        case kContent5:
            page = 1;
            break;
        case kGalleryPaged:
            mode = kGallery;
            _pageLayout = true;
            break;
        case kNoVideo:
            page = 1;
            clearVideos();
            break;
        default:
            break;
        }
    }
    _layout->setLayoutMode(mode);
    _layout->setLayoutPageNum(page);
}

int ZeVideoContainerWidget::layoutMode() const
{
    return _layout->currentLayoutMode();
}

void ZeVideoContainerWidget::setLayoutPageNum(int pageNum)
{
    _layout->setLayoutPageNum(pageNum);
}

int ZeVideoContainerWidget::layoutPageNum() const
{
    return _layout->layoutPageNum();
}

void ZeVideoContainerWidget::setLayoutMaxPageNum(int max)
{
    _layout->setLayoutMaxPageNum(max);
}

int ZeVideoContainerWidget::layoutMaxPageNum() const
{
    return _layout->layoutMaxPageNum();
}

bool ZeVideoContainerWidget::isPageLayoutMode() const
{
    return _pageLayout && layoutMode() != kLocked;
}

bool ZeVideoContainerWidget::updateNextPage()
{
    const int mode = layoutMode();
    const int page = layoutPageNum();
    UILogImpl(kAreaTag, 2, "update next page, last num:%d, layout mode:%d", page, mode);
    int next = page;
    if (mode == kFirstView || mode == kGallery || mode == kLocked)
        next = page + 1;
    else if (mode >= kContent3 && mode <= kContent6)
        next = 2;
    setLayoutMode(kGallery, true);
    _layout->setLayoutPageNum(next);
    return true;
}

bool ZeVideoContainerWidget::updatePrePage()
{
    const int mode = layoutMode();
    const int page = layoutPageNum();
    UILogImpl(kAreaTag, 2, "update pre page, last num:%d, layout mode:%d", page, mode);
    if (!((mode == kGallery && page >= 2) || mode == kLocked))
        return false;
    // A lock taken on the first view has no page before it: go back to the first view.
    const int previous = qMax(1, page - 1);
    setLayoutMode(previous == 1 ? kFirstView : kGallery, true);
    _layout->setLayoutPageNum(previous);
    return true;
}

void ZeVideoContainerWidget::updateHomePage()
{
    unLockLayout(kFirstView, false);
    setLayoutMode(kFirstView, true);
}

void ZeVideoContainerWidget::unLockLayout(int mode, bool requestLayout)
{
    if (mode != kNoVideo)
        _lastLayoutMode = mode;
    _unLockLayout(false, requestLayout);
}

void ZeVideoContainerWidget::_unLockLayout(bool stepping, bool requestLayout)
{
    if (layoutMode() != kLocked)
        return;
    int mode = _lastLayoutMode;
    int page = _lastPage;
    if (stepping) {
        if (mode == kFirstView) {
            const bool content = _layout->contentVideoCell() != nullptr;
            mode = content ? kContent3 : kGallery;
            page = content ? 1 : 2;
        } else if (mode == kGallery) {
            mode = kFirstView;
            page = 1;
        }
    }
    setLayoutMode(mode, _pageLayout);
    _layout->setLayoutPageNum(page);
    Q_EMIT sigUnlockedCell(requestLayout);
}

bool ZeVideoContainerWidget::autoLayoutMode()
{
    const int mode = layoutMode();
    UILogImpl(kAreaTag, 2, "autoLayoutMode last mode:%d, videoCount:%d", mode, videoCount());
    if (mode == kLocked) {
        _unLockLayout(true, true);
        return false;
    }
    int next = kFirstView;
    int page = 1;
    bool pageLayout = _pageLayout;
    if (!_layout->contentVideoCell()) {
        if (mode == kFirstView) {
            next = kGallery;
            page = 2;
            pageLayout = true;
        } else if (mode == kChairman) {
            next = kGallery;
            page = 2;
        }
    } else {
        switch (mode) {
        case kFirstView:
        case kChairman:
            next = kContent3;
            break;
        case kContent3:
            next = kContent4;
            break;
        case kContent4:
            next = kContent5;
            break;
        case kContent5:
            next = kContent6;
            break;
        default:
            next = kFirstView;
            break;
        }
        pageLayout = false;
    }
    _layout->setLayoutPageNum(page);
    setLayoutMode(next, pageLayout);
    return true;
}

bool ZeVideoContainerWidget::_isFocusActiveSpeaker(bool hasContent) const
{
    const int mode = layoutMode();
    const int page = layoutPageNum();
    if (mode == kChairman)
        return hasContent;
    if (page >= 3 || mode == kContent3 || mode == kContent4 || mode == kLocked)
        return false;
    if (page == 2)
        return true;
    return hasContent || mode == kGallery;
}

// ---- Streams, cells and frames ----

void ZeVideoContainerWidget::setVideoStreamList(const QVector<OrvaSDK::ZeVideoStreamInfo> &streams)
{
    QVector<VideoCell *> cells;
    for (const OrvaSDK::ZeVideoStreamInfo &stream : streams) {
        VideoCell *cell = borrowCell(stream.renderId);
        if (!cell)
            continue;
        // A cell shown again and again still forwards each action once.
        connect(cell, &VideoCell::sigAnnotationCellAction, this, &ZeVideoContainerWidget::sigAnnotationCellAction,
                Qt::UniqueConnection);
        if (isLocalStream(stream)) {
            cell->setEnableAvatar(true);
            UILogImpl("[UILayout]", 2, "%s, local callUri: %s, displayname:%s", "setVideoStreamList",
                      stream.callUri.c_str(), stream.displayName.c_str());
        }
        cell->prepare();
        cell->setVideoInfo(stream, false);
        cells.append(cell);
    }
    _layout->setVideoCells(cells);
    const bool hasContent = _layout->contentVideoCell() != nullptr;
    if (VideoCell *speaker = _layout->asVideoCell())
        speaker->setFocusActiveSpeaker(_isFocusActiveSpeaker(hasContent));
    if (VideoCell *content = _layout->contentVideoCell())
        content->setWaterMarkString(_watermarkText(), false);
}

void ZeVideoContainerWidget::setLocalVideoPreview(const ZEMK::ZeVideoInfo &info)
{
    _localVideoInfo = info;
    const OrvaSDK::ZeVideoStreamInfo stream = _localVideoInfo;
    if (VideoCell *local = _layout->localVideoCell()) {
        local->setVideoInfo(stream, false);
        return;
    }
    VideoCell *cell = borrowCell(info.renderId);
    if (!cell)
        return;
    cell->setVideoInfo(stream, false);
    cell->setEnableAvatar(false);
    QVector<VideoCell *> cells{cell};
    _layout->setVideoCells(cells);
    cell->setAudioNameViewVisible(false);
}

void ZeVideoContainerWidget::updateLocalInfo(const ZEMK::ZeVideoInfo &info)
{
    VideoCell *local = _layout->localVideoCell();
    if (!local) {
        _localVideoInfo = info;
        return;
    }
    if (info.isAudioMute != _localVideoInfo.isAudioMute)
        local->setLocalAudioMute(info.isAudioMute);
    if (info.micVolume != _localVideoInfo.micVolume)
        local->updateVolume(info.micVolume);
    if (toQString(info.displayName) != toQString(_localVideoInfo.displayName))
        local->setCellName(toQString(info.displayName));
    if (info.enableAvatar != _localVideoInfo.enableAvatar)
        local->setAvatarVisible(info.enableAvatar);
    const bool becameMuted = info.videoMute && !_localVideoInfo.videoMute;
    static_cast<OrvaSDK::ZeVideoStreamInfo &>(_localVideoInfo) = info;
    if (becameMuted) {
        // The muted picture stays where the camera was.
        const OrvaSDK::ZeVideoStreamInfo shown = local->getVideoInfo();
        _localVideoInfo.xRatio = shown.xRatio;
        _localVideoInfo.yRatio = shown.yRatio;
        _localVideoInfo.widthRatio = shown.widthRatio;
        _localVideoInfo.heightRatio = shown.heightRatio;
        local->setVideoInfo(_localVideoInfo, false);
    }
    _localVideoInfo.micVolume = info.micVolume;
    _localVideoInfo.enableAvatar = info.enableAvatar;
    _localVideoInfo.flipping = info.flipping;
    _localVideoInfo.videoMute = info.videoMute;
    _localVideoInfo.audioOnly = info.audioOnly;
}

void ZeVideoContainerWidget::updateVideoFrame(const QString &sourceId, const SDKVideoFrameWrapper &frame) const
{
    for (VideoCell *cell : _layout->videoCells(true)) {
        if (cell->dataSourceId() != sourceId)
            continue;
        cell->requestRender(frame, cell->isLocalVideoSource() ? _localVideoInfo.flipping : frame.flag);
    }
}

OrvaSDK::ZeVideoStreamInfo ZeVideoContainerWidget::mainVideoInfo() const
{
    VideoCell *first = _layout->firstVideoCell();
    return first ? first->getVideoInfo() : OrvaSDK::ZeVideoStreamInfo();
}

OrvaSDK::ZeVideoStreamInfo ZeVideoContainerWidget::contentVideoInfo() const
{
    VideoCell *content = _layout->contentVideoCell();
    return content ? content->getVideoInfo() : OrvaSDK::ZeVideoStreamInfo();
}

int ZeVideoContainerWidget::videoCount() const
{
    return _layout->count();
}

void ZeVideoContainerWidget::findVideoLayoutRegion(VideoLayoutRegion &region) const
{
    _layout->findRegionParam(QPoint(region.x, region.y), region.id, region.isContent, region.index);
}

void ZeVideoContainerWidget::clearVideos()
{
    _layout->clearItems();
}

// ---- Forwarded to the layout ----

void ZeVideoContainerWidget::setDelayUpdateGeometry(bool delay)
{
    _layout->setDelayUpdateGeometry(delay);
}

void ZeVideoContainerWidget::setTopLevelWindowMinimized(bool minimized)
{
    _layout->setMeetingwindowMin(minimized);
}

void ZeVideoContainerWidget::setHasContent(bool hasContent)
{
    _layout->setHasContent(hasContent);
}

void ZeVideoContainerWidget::clearFaceUI()
{
    _layout->clearFaceUI();
}

void ZeVideoContainerWidget::setAnnotationState(Annotation_ToolBar *toolBar, bool on, bool matchContent)
{
    _layout->setAnnotationState(toolBar, on, matchContent);
}

void ZeVideoContainerWidget::resumeAnnotationsState()
{
    for (VideoCell *cell : _layout->videoCells(true))
        cell->resumeAnnotationState();
}

void ZeVideoContainerWidget::setDualContentAnnotationSavePath(QString &path)
{
    for (VideoCell *cell : _layout->videoCells(true))
        cell->setDualcontentAnnotationSavePath(path);
}

// ---- Watermark and cover ----

QString ZeVideoContainerWidget::_watermarkText() const
{
    return toQString(_watermark.text);
}

void ZeVideoContainerWidget::setWatermarkInfo(const OrvaSDK::ZeWatermarkInfo &info)
{
    _watermark = info;
    // Kind 1 is drawn over the whole window by the notice strip, not on the content.
    if (_watermark.kind == 1)
        _watermark.text = "";
    if (VideoCell *content = _layout->contentVideoCell())
        content->setWaterMarkString(_watermarkText(), false);
}

void ZeVideoContainerWidget::setVideoCoverProxyWidget(QWidget *widget)
{
    setProperty(ZeContainerWidget::kProxyProperty, QVariant::fromValue<QObject *>(widget));
}

// ---- Local recording ----

RectProportion ZeVideoContainerWidget::recordVideoCellRectProportion(const QString &callUri, bool isContent)
{
    return _layout->getVideoCellRectProportion(callUri, isContent);
}

VideoCell *ZeVideoContainerWidget::recordFullScreenVideoCell()
{
    const int mode = layoutMode();
    if (mode == kLocked || mode == kFullScreenCell)
        return _layout->firstVideoCell();
    UILogImpl(kAreaTag, 2, "%s currentLayoutMode is %d, don't have fullscreen videoCell", "recordFullScreenVideoCell",
              mode);
    return nullptr;
}

QVector<VideoCell *> ZeVideoContainerWidget::recordVideoCells()
{
    return _layout->videoCells(true);
}

#include "moc_ZeVideoContainerWidget.cpp"
