#include "VideoCell.h"

#include "Annotation.h"
#include "AudioNameView.h"
#include "CellState.h"
#include "ConfigurationManager.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeContainerWidget.h"
#include "ZeEngineText.h"
#include "ZeAvatarCache.h"
#include "ZeBlueRectWidget.h"
#include "ZeVideoCoverProxyWidget.h"
#include "ZeVideoRenderWidget.h"
#include "ZeWatermark.h"

#include <QCoreApplication>
#include <QResizeEvent>
#include <QTimer>
#include <QVariant>

#include <cstring>

namespace {

const char kCellLocalPreviewId[] = "LocalPreviewID";

constexpr int kVideoRequested = 2;
constexpr int kVideoMuted = 1;
constexpr int kAudioOnly = 7;

// A requested picture that has not come after three seconds: stop saying it is on its way.
constexpr int kRequestTextTimeoutMs = 3000;
// The local camera needs a moment after unmuting before its first frame reaches the renderer.
constexpr int kLocalResumeDelayMs = 500;
// In local preview mode the render widget appears after its first frame.
constexpr int kPreviewShowDelayMs = 200;

const QString kRequestContentAvatar = QStringLiteral(":/res/meeting/meeting_avatar_request_content.png");
const QString kShareAudioAvatar = QStringLiteral(":/res/meeting/meeting_avatar_share_audio.png");
const QString kContactAvatar = QStringLiteral(":/res/meeting/contact_big.png");

using ZeEngineText::toQString;

bool isLocal(const OrvaSDK::ZeVideoStreamInfo &info)
{
    return std::strcmp(info.dataSourceId.c_str(), kCellLocalPreviewId) == 0;
}

QString deviceTypeOf(const QString &callUri)
{
    const int at = callUri.lastIndexOf(QLatin1Char('@'));
    return at < 0 ? callUri : callUri.mid(at + 1);
}

QByteArray nameOf(const QObject *object)
{
    return object ? object->objectName().toUtf8() : QByteArray();
}

} // namespace

VideoCell::VideoCell(QWidget *parent, bool flag)
    : ZeVideoCell(parent)
{
    _renderWidget = new ZeVideoRenderWidget(this);
    _renderWidget->initRender(!flag);
    _renderWidget->lower();
    _coverProxyWidget = new ZeVideoCoverProxyWidget(this);
    _cellState = new CellState(_coverProxyWidget);
    _coverProxyWidget->addWidget(_cellState, Qt::AlignCenter);
    _cellState->setAvatarSize(size());
    _waterMark = new ZeWatermark(_coverProxyWidget);
    _coverProxyWidget->addWidget(_waterMark, Qt::AlignCenter);
    _waterMark->hide();
    _audioNameView = new AudioNameView(_coverProxyWidget);
    _coverProxyWidget->addWidget(_audioNameView, Qt::AlignLeft | Qt::AlignBottom);
    _audioNameView->hide();
    _blueRectWidget = new ZeBlueRectWidget(_coverProxyWidget);
    _coverProxyWidget->addWidget(_blueRectWidget, Qt::AlignCenter);
    _blueRectWidget->hide();
    updateVideoRenderVisible(false);
    connect(ZeAvatarCache::instance(), &ZeAvatarCache::sigAvatarCacheFinished, this,
            &VideoCell::onAvatarCacheFinished);
}

VideoCell::~VideoCell()
{
    UILogImpl("UI", 2, "%s", "~VideoCell");
    if (_filteredWindow)
        _filteredWindow->removeEventFilter(this);
    _renderWidget->deleteLater();
    // The cover layer may sit in a host outside the cell, so it is not deleted with the cell.
    if (_coverProxyWidget && _coverProxyWidget->parent() != this)
        _coverProxyWidget->deleteLater();
}

void VideoCell::requestRender(const SDKVideoFrameWrapper &frame, bool mirror)
{
    ++_framesHanded;
    _renderWidget->requestRender(frame, mirror);
}

quint64 VideoCell::videoRenderId()
{
    return _renderWidget->renderId();
}

QString VideoCell::dataSourceId() const
{
    return toQString(_videoInfo.dataSourceId);
}

OrvaSDK::ZeVideoStreamInfo VideoCell::getVideoInfo() const
{
    return _videoInfoApplied ? _videoInfo : _pendingVideoInfo;
}

void VideoCell::prepare()
{
    _videoInfoApplied = false;
}

void VideoCell::updateVideoInfo()
{
    if (_videoInfoApplied)
        return;
    _videoInfoApplied = true;
    setVideoInfo(_pendingVideoInfo);
    _pendingVideoInfo = OrvaSDK::ZeVideoStreamInfo();
}

bool VideoCell::videoGeometryRatioChanged() const
{
    const auto changed = [](float a, float b) {
        // Qt's relative double comparison, which also tells 0 from any other value.
        const double x = a;
        const double y = b;
        return !(qAbs(x - y) * 1000000000000. <= qMin(qAbs(x), qAbs(y)));
    };
    return changed(_videoInfo.xRatio, _pendingVideoInfo.xRatio) || changed(_videoInfo.yRatio, _pendingVideoInfo.yRatio)
        || changed(_videoInfo.widthRatio, _pendingVideoInfo.widthRatio)
        || changed(_videoInfo.heightRatio, _pendingVideoInfo.heightRatio);
}

bool VideoCell::asChanged() const
{
    return _videoInfo.isActiveSpeaker != _pendingVideoInfo.isActiveSpeaker;
}

bool VideoCell::contentChanged() const
{
    return _videoInfo.isContent != _pendingVideoInfo.isContent;
}

void VideoCell::_showState(const QString &stateText, bool topAligned, bool icon)
{
    _cellState->setVideoStateVisible(true, icon);
    _cellState->setVideoState(stateText, topAligned);
}

void VideoCell::_hideState()
{
    _cellState->setVideoStateVisible(false, false);
}

void VideoCell::setVideoInfo(OrvaSDK::ZeVideoStreamInfo info, bool /*flag*/)
{
    _renderWidget->setVideoInfo(toQString(info.dataSourceId), info.isContent, info.videoWidth, info.videoHeight);
    _isLocalVideoSource = isLocal(info);
    if (!_videoInfoApplied) {
        _pendingVideoInfo = info;
        return;
    }

    if (info.isContent && _annotationFlag && _annotation) {
        const QString uri = toQString(info.callUri);
        _annotation->setVideoCellContentInfo(uri, _annotationMatchContent, false);
    }
    if ((info.contentWidth != _videoInfo.contentWidth || info.contentHeight != _videoInfo.contentHeight)
        && _annotation) {
        _videoInfo.videoWidth = info.videoWidth;
        _videoInfo.videoHeight = info.videoHeight;
        _videoInfo.contentWidth = info.contentWidth;
        _videoInfo.contentHeight = info.contentHeight;
        updateAnnotationGeometry();
    }

    bool stillRequesting = info.videoState == kVideoRequested && _videoInfo.videoState == kVideoRequested;
    const QString displayName = toQString(info.displayName);
    _audioNameView->setMute(info.isAudioMute);
    _audioNameView->setName(displayName);
    _cellState->setDisplayName(displayName);
    _audioNameView->setAudioIconVisible(!info.isContent);
    if (isLocal(info) && !_audioNameViewVisibleSet)
        _audioNameView->hide();

    const QString oldCallUri = toQString(_videoInfo.callUri);
    const bool oldContent = _videoInfo.isContent;
    const bool localResume = isLocal(_videoInfo) && isLocal(info) && info.videoState == kVideoShown
        && _videoInfo.videoState == kVideoMuted;
    _videoInfo = info;

    const QString callUri = toQString(info.callUri);
    const bool identityChanged = callUri != oldCallUri || info.isContent != oldContent;
    if (identityChanged) {
        if (oldContent && info.isContent) {
            _showState(tr("共享内容请求中..."), true, false);
            _cellState->queryAndSetAvatar(kRequestContentAvatar, QString());
        } else {
            _hideState();
            _queryAndSetAvatar();
        }
        if (!isLocal(info))
            UILogImpl("UI", 2, "(layoutLog) videoCell show background ,callUri=%s,isContent=%d",
                      callUri.toUtf8().constData(), info.isContent ? 1 : 0);
        stillRequesting = false;
    }

    _faceHookOnStream(oldCallUri, oldContent);

    switch (info.videoState) {
    case 0:
    case 3:
    case 4:
    case 6:
    case 8:
        _hideState();
        updateVideoRenderVisible(false);
        break;
    case kVideoMuted:
        _hideState();
        setMuteReason(static_cast<OrvaSDK::ZeMuteReason>(info.muteReason));
        updateVideoRenderVisible(false);
        break;
    case kVideoRequested:
        if (stillRequesting)
            break;
        _showState(tr("视频请求中..."), true, false);
        updateVideoRenderVisible(false);
        if (!info.isContent) {
            QTimer::singleShot(kRequestTextTimeoutMs, this, [this] {
                if (_videoInfo.videoState == kVideoRequested && !_videoInfo.isContent) {
                    _hideState();
                    updateVideoRenderVisible(false);
                }
            });
        }
        break;
    case kVideoShown:
        if (localResume)
            QTimer::singleShot(kLocalResumeDelayMs, this, [this] { updateVideoRenderVisible(true); });
        else if (!_showBackGroundFlag)
            updateVideoRenderVisible(true);
        break;
    case kAudioOnly:
        if (info.isContent) {
            _showState(tr("正在共享音频文件"), true, false);
            _cellState->queryAndSetAvatar(kShareAudioAvatar, QString());
        } else {
            _hideState();
        }
        updateVideoRenderVisible(false);
        break;
    default:
        break;
    }

    if (info.muteReason == OrvaSDK::ZeMuteReason_MobileCall) {
        if (info.isAudioMute)
            _showState(tr("正在接听手机电话"), false, true);
        else
            _hideState();
    }

    if (info.videoState != kVideoShown) {
        if (isLocal(info)) {
            if (ConfigurationManager::getInstance()->getLoginType() == QLatin1String("ovik")) {
                QString avatar = OrvaSdkAdaptor::getInstance()->userInfoCopy().profile;
                if (avatar.isEmpty())
                    avatar = kContactAvatar;
                setAvatarVisible(true);
                _cellState->queryAndSetAvatar(avatar, QString());
            } else {
                _queryAndSetAvatar();
            }
        } else if (identityChanged) {
            _queryAndSetAvatar();
        }
    }

    refreshActiveSpeakerFocusState();
    updateVisible();
}

void VideoCell::_queryAndSetAvatar()
{
    setAvatarVisible(!_videoRenderVisible);
    if (_videoInfo.isContent) {
        if (_videoInfo.videoState == kAudioOnly) {
            _showState(tr("正在共享音频文件"), true, false);
            _cellState->queryAndSetAvatar(kShareAudioAvatar, QString());
            return;
        }
        if (_videoInfo.videoState != kVideoShown) {
            UILogImpl("UI", 2, "%s _videoInfo.videoState=%d", "_queryAndSetAvatar", _videoInfo.videoState);
            _showState(tr("共享内容请求中..."), true, false);
            _cellState->queryAndSetAvatar(kRequestContentAvatar, QString());
            return;
        }
    }
    ZeAvatarCache *cache = ZeAvatarCache::instance();
    const QString callUri = toQString(_videoInfo.callUri);
    const QString displayName = toQString(_videoInfo.displayName);
    const QString retrieved = cache->retrieve(callUri);
    UILogImpl("UI", 3, "%s callUri=%s, displayName=%s, retrieved avatarUrl=%s", "_queryAndSetAvatar",
              callUri.toUtf8().constData(), displayName.toUtf8().constData(), retrieved.toUtf8().constData());
    _cellState->setDisplayName(displayName);
    if (isLocalVideoSource()) {
        const UserInfo self = OrvaSdkAdaptor::getInstance()->userInfoCopy();
        _cellState->queryAndSetAvatar(self.profile, cache->getMeetingDefaultAvatar(deviceTypeOf(self.callUri)));
    } else {
        _cellState->queryAndSetAvatar(retrieved, cache->getMeetingDefaultAvatar(deviceTypeOf(callUri)));
    }
}

void VideoCell::onAvatarCacheFinished(QString callUri)
{
    if (_videoInfo.videoState != kVideoShown && callUri == toQString(_videoInfo.callUri))
        _queryAndSetAvatar();
}

void VideoCell::setRecycle(bool recycled)
{
    _isRecycled = recycled;
    _raisedTop = false;
    _prepareRecycle = false;
    if (!recycled)
        return;
    _localPreview = false;
    _waterMarkAlways = false;
    _videoInfoApplied = true;
    _nameStripLift = 0;
    resetView();
    setDualWindowState(false);
    _videoInfo = OrvaSDK::ZeVideoStreamInfo();
    _coverProxyWidget->hide();
    detachProxyWidget();
    _renderWidget->clearDraw();
    hide();
    if (parent())
        setParent(nullptr);
    _renderWidget->setLocalPreviewMode(false);
    _annotationFlag = false;
    if (_annotation) {
        _closeAnnotation();
        _coverProxyWidget->lower();
    }
    UILogImpl("[UILayout]", 2, "%s,%p", "setRecycle", static_cast<void *>(this));
}

void VideoCell::setLocalPreview(bool on)
{
    _localPreview = on;
    if (on)
        _renderWidget->setVideoInfo(QString::fromLatin1(kCellLocalPreviewId), showsLocalContent(), width(), height());
    _renderWidget->setLocalPreviewMode(on);
    updateVideoRenderVisible(on);
}

void VideoCell::setCellName(const QString &name)
{
    _cellState->setDisplayName(name);
    _audioNameView->setName(name);
}

void VideoCell::setLocalAudioMute(bool muted)
{
    _audioNameView->setMute(muted);
}

void VideoCell::updateVolume(int level)
{
    _audioNameView->setVolume(level);
}

void VideoCell::setAudioNameViewVisible(bool visible)
{
    _audioNameView->setVisible(visible);
    _audioNameViewVisibleSet = true;
}

void VideoCell::setAvatarVisible(bool visible)
{
    _cellState->setAvatarVisible(_enableAvatar && visible);
}

void VideoCell::setEnableAvatar(bool enable)
{
    _enableAvatar = enable;
    if (!enable)
        _cellState->setAvatarVisible(false);
}

void VideoCell::refreshActiveSpeakerFocusState() const
{
    const bool focus = _videoInfo.isActiveSpeaker && _focusActiveSpeaker;
    _blueRectWidget->setPaintFlag(focus);
    _blueRectWidget->setVisible(focus);
}

void VideoCell::setFocusActiveSpeaker(bool focus)
{
    _focusActiveSpeaker = focus;
    refreshActiveSpeakerFocusState();
    UILogImpl("[UILayout]", 3, "%s,name:%s, focus as:%d", "setFocusActiveSpeaker",
              toQString(_videoInfo.displayName).toUtf8().constData(), focus ? 1 : 0);
}

void VideoCell::setShowBackGroundFlag(bool on)
{
    _showBackGroundFlag = on;
    if (on) {
        _hideState();
        updateVideoRenderVisible(false);
    } else if (_videoInfo.videoState == kVideoShown) {
        updateVideoRenderVisible(true);
        UILogImpl("UI", 2, "(layoutLog) videoCell hide background ,callUri=%s,isContent=%d",
                  _videoInfo.callUri.c_str(), _videoInfo.isContent ? 1 : 0);
    }
}

void VideoCell::resetView()
{
    setFixWaterMarkOffset(false);
    updateVideoRenderVisible(false);
    setAudioNameViewVisible(false);
    setFocusActiveSpeaker(false);
    setWaterMaskVisible(false);
}

void VideoCell::updateVideoRenderVisible(bool visible)
{
    _videoRenderVisible = visible;
    if (_videoInfoApplied)
        updateVisible();
}

void VideoCell::updateVisible()
{
    if (!isVisible()) {
        _renderWidget->hide();
        _cellState->hide();
        setAvatarVisible(false);
        return;
    }
    if (_localPreview) {
        _cellState->hide();
        setAvatarVisible(false);
        if (_renderWidget->isHidden())
            QTimer::singleShot(kPreviewShowDelayMs, this, [this] { _renderWidget->setVisible(_videoRenderVisible); });
    } else {
        _renderWidget->setVisible(_videoRenderVisible);
        _cellState->setVisible(!_videoRenderVisible);
        setAvatarVisible(!_videoRenderVisible);
        if (!_videoRenderVisible && !_raisedTop)
            detachProxyWidget();
        else
            attachProxyWidget();
    }
    _coverProxyWidget->show();
    if (QWidget *holder = _coverProxyWidget->parentWidget())
        holder->update();
}

void VideoCell::raiseTop()
{
    if (!_videoRenderVisible && !_raisedTop)
        attachProxyWidget();
    _raisedTop = true;
    raise();
}

void VideoCell::attachProxyWidget()
{
    const auto hostOf = [](const QWidget *widget) -> QWidget * {
        if (!widget)
            return nullptr;
        return qobject_cast<QWidget *>(widget->property(ZeContainerWidget::kProxyProperty).value<QObject *>());
    };
    QWidget *host = hostOf(parentWidget());
    if (!host)
        host = hostOf(window() != this ? window() : nullptr);
    if (!host) {
        UILogImpl("[UILayout]", 3, "%s, not find proxy, cell:%p,window:%s,parent:%s", "attachProxyWidget",
                  static_cast<void *>(this), window() != this ? nameOf(window()).constData() : "",
                  nameOf(parentWidget()).constData());
        return;
    }
    if (_coverProxyWidget->parentWidget() != host) {
        _coverProxyWidget->setUpdatesEnabled(false);
        _coverProxyWidget->setParent(host);
        _coverProxyWidget->setUpdatesEnabled(true);
        updateContainerGeometry();
        if (!_annotation) {
            _coverProxyWidget->lower();
        } else {
            _annotation->raise();
            Q_EMIT sigAnnotationCellAction(AnnotationActionMouse, true);
            _coverProxyWidget->raise();
        }
    }
    QWidget *cellWindow = window() != this ? window() : nullptr;
    if (cellWindow && cellWindow != _filteredWindow) {
        if (_filteredWindow)
            _filteredWindow->removeEventFilter(this);
        cellWindow->installEventFilter(this);
        _filteredWindow = cellWindow;
    }
    if (_coverProxyWidget->isHidden())
        _coverProxyWidget->show();
}

void VideoCell::detachProxyWidget()
{
    if (_coverProxyWidget->parent() == this)
        return;
    if (_filteredWindow) {
        _filteredWindow->removeEventFilter(this);
        _filteredWindow = nullptr;
    }
    _coverProxyWidget->setUpdatesEnabled(false);
    _coverProxyWidget->setParent(this);
    _coverProxyWidget->setUpdatesEnabled(true);
    updateContainerGeometry();
}

bool VideoCell::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _filteredWindow && event->type() == QEvent::ScreenChangeInternal)
        QCoreApplication::postEvent(this, new QResizeEvent(size(), QSize(-1, -1)), Qt::NormalEventPriority);
    return ZeVideoCell::eventFilter(watched, event);
}

void VideoCell::setNameStripLift(int pixels)
{
    pixels = qMax(0, pixels);
    if (pixels == _nameStripLift)
        return;
    _nameStripLift = pixels;
    updateContainerGeometry();
}

void VideoCell::setVideoGeometry(const QRect &area)
{
    if (area.width() == 0 || area.height() == 0)
        return;
    const OrvaSDK::ZeVideoStreamInfo r = getVideoInfo();
    const int x = area.x() + qRound(float(area.width()) * r.xRatio);
    const int y = area.y() + qRound(float(area.height()) * r.yRatio);
    const int w = qRound(float(area.width()) * r.widthRatio);
    const int h = qRound(float(area.height()) * r.heightRatio);
    setGeometry(x, y, w, h);
    updateContainerGeometry();
}

void VideoCell::updateContainerGeometry()
{
    _renderWidget->setGeometry(0, 0, width(), height());
    if (_coverProxyWidget->parent() == this)
        _coverProxyWidget->setGeometry(0, 0, width(), height());
    else
        _coverProxyWidget->setGeometry(geometry());
    const QSize proxy = _coverProxyWidget->size();
    _cellState->setFixedSize(proxy);
    _cellState->move(0, 0);
    _audioNameView->updateElideName();
    _audioNameView->move(0, qMax(0, proxy.height() - _audioNameView->height() - _nameStripLift));
    _waterMark->setFixedSize(proxy);
    if (_waterMark->isFilterMask())
        _waterMark->setFilterMask(_waterMarkCorner());
    _blueRectWidget->setFixedSize(proxy);
    updateAnnotationGeometry();
    _faceHookOnGeometry();
}

void VideoCell::moveEvent(QMoveEvent *event)
{
    ZeVideoCell::moveEvent(event);
    updateContainerGeometry();
}

void VideoCell::resizeEvent(QResizeEvent *event)
{
    ZeVideoCell::resizeEvent(event);
    // The overlays take the new size first, so the avatar is centred in the new area.
    updateContainerGeometry();
    _cellState->setAvatarSize(event->size());
}

void VideoCell::showEvent(QShowEvent *event)
{
    ZeVideoCell::showEvent(event);
    updateVisible();
}

void VideoCell::hideEvent(QHideEvent *event)
{
    ZeVideoCell::hideEvent(event);
    _coverProxyWidget->hide();
}

#include "moc_VideoCell.cpp"
