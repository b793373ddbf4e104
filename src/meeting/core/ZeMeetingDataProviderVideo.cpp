// The data provider's video side: sorting the engine's streams into one response per window,
// completing the local stream, applying the local video to camera and microphone, and the small
// video rules the windows ask about.
#include "ZeMeetingDataProvider.h"

#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeAvatarCache.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeRenderManager.h"
#include "ZeStatisticsManager.h"

#include <QGuiApplication>
#include <QHash>
#include <QScreen>

#include <algorithm>

using ZEMK::toQString;

namespace {

// A remote speaker this loud counts as someone the user should hear.
constexpr int kAudibleSpeakerLevel = 59;
constexpr int kRenderDataNoTranslucency1 = 14;
constexpr int kRenderDataNoTranslucency2 = 15;
constexpr int kDualModeSecondDisplay = 1;
constexpr int kDualModeSharing = 3;
constexpr int kShareStateScreen = 2;

OrvaSdkAdaptor *videoBridge()
{
    return OrvaSdkAdaptor::getInstance();
}

bool sendsCamera(ZEMK::ZeVideoInfoUpdateType type)
{
    return type == ZEMK::VIUT_Default || type == ZEMK::VIUT_Video || type == ZEMK::VIUT_AudioVideo;
}

} // namespace

bool ZeMeetingDataProvider::_isOnlyUpdateUi(ZEMK::ZeVideoInfoUpdateType type)
{
    return type == ZEMK::VIUT_SyncUi || type == ZEMK::VIUT_Connected || type == ZEMK::VIUT_Camera;
}

void ZeMeetingDataProvider::onVideoStreamChanged(const std::vector<OrvaSDK::ZeVideoStreamInfo> &streams,
                                                 QMap<ZeRenderGetOrigin, ZEMK::ZeLayoutResponse> &responses,
                                                 const OriginOf &originOf)
{
    QString summary = _meetingInfo.displayTitle + QLatin1Char('-') + videoBridge()->userInfo.displayName;
    QString cccCallUri;
    QHash<QString, ZeRenderGetOrigin> originByWindowId; // one lookup per window id and list

    for (const OrvaSDK::ZeVideoStreamInfo &engineStream : streams) {
        OrvaSDK::ZeVideoStreamInfo stream = engineStream;
        summary += QLatin1Char('-') + toQString(stream.displayName).simplified().remove(QLatin1Char(' '));

        const QString windowId = toQString(stream.windowId);
        auto known = originByWindowId.constFind(windowId);
        ZeRenderGetOrigin origin = ZeRenderGetOrigin_None;
        if (known != originByWindowId.constEnd()) {
            origin = known.value();
        } else {
            origin = originOf ? originOf(windowId) : ZeRenderGetOrigin_None;
            originByWindowId.insert(windowId, origin);
        }

        ZEMK::ZeLayoutResponse response;
        auto existing = responses.find(origin);
        if (existing != responses.end()) {
            response = existing.value();
        } else {
            response.renderOrigin = origin;
            response.layoutMode = stream.layoutMode;
        }

        if (stream.streamFlags & OrvaSDK::ZeStreamFlag_LocalPreview) {
            fillLocalStreamInfo(stream, origin);
            UILogImpl("UI", 2, "%s, local callUri: %s, displayname:%s", __FUNCTION__, stream.callUri.c_str(),
                      stream.displayName.c_str());
        }
        const QString callUri = toQString(stream.callUri);
        if (callUri.contains(QLatin1String("@IVR"))) {
            cccCallUri = callUri;
            UILogImpl("UI", 2, "%s, cccCallUri:%s", __FUNCTION__, callUri.toUtf8().constData());
        }
        if (stream.videoState != 5)
            ZeAvatarCache::instance()->cache(callUri);

        response.streamList.append(stream);
        responses.insert(origin, response);
    }

    if (!_meetingConfig.schemeTopic.isEmpty())
        summary += QLatin1Char('-') + _meetingConfig.schemeTopic;
    _meetingInfo.memberInfo.cccCallUri = cccCallUri;
    _meetingInfo.participantsText = summary;
}

void ZeMeetingDataProvider::fillLocalStreamInfo(OrvaSDK::ZeVideoStreamInfo &stream, ZeRenderGetOrigin origin) const
{
    stream.renderId = ZeRenderManager::instance()->localRenderId(origin);
    stream.callUri = _localVideo.callUri;
    stream.displayName = _localVideo.displayName;
    stream.dataSourceId = _localVideo.dataSourceId;
    stream.text8 = _localVideo.text8;
    stream.isAudioMute = _localVideo.isAudioMute;
    stream.isActiveSpeaker = _localVideo.isActiveSpeaker;
    stream.isContent = _localVideo.isContent;
    stream.videoState = _localVideo.videoState;
    stream.number13 = _localVideo.number13;
    if (stream.streamFlags & OrvaSDK::ZeStreamFlag_LocalContent) {
        stream.isContent = true;
        stream.videoState = 5;
        stream.dataSourceId = "LocalContentID";
    }
}

void ZeMeetingDataProvider::_initLocalVideoInfo()
{
    _localVideo.dataSourceId = "LocalPreviewID";
    _localVideo.isContent = false;
    _localVideo.isActiveSpeaker = false;
    _localVideo.xRatio = 0;
    _localVideo.yRatio = 0;
    _localVideo.widthRatio = 1.0f;
    _localVideo.heightRatio = 1.0f;
    _localVideo.videoMute = true;
    _localVideo.videoState = 1;
    _localVideo.streamFlags |= OrvaSDK::ZeStreamFlag_LocalPreview;
    const QByteArray name = videoBridge()->userInfo.displayName.toUtf8();
    _localVideo.displayName = name.constData();
    _localVideo.flipping = ZeCache::instance()->getBool(ZeCacheKey::videoMirror(), false);
    _localVideo.callUri = videoBridge()->getCallUri().toLocal8Bit().constData();
    UILogImpl("UI", 2, "Scheme: %s %s", "_initLocalVideoInfo", name.constData());
}

void ZeMeetingDataProvider::_updateLocalVideoState()
{
    if (!_localVideo.videoMute)
        _localVideo.videoState = 5;
    else
        _localVideo.videoState = _localVideo.audioOnly ? 7 : 1;
}

void ZeMeetingDataProvider::setLocalVideoInfo(const ZEMK::ZeVideoInfo &info, ZEMK::ZeVideoInfoUpdateType type)
{
    bool videoChanged = info.videoMute != _localVideo.videoMute || info.audioOnly != _localVideo.audioOnly;
    bool audioChanged = false;
    bool sendVideo = false;
    if (_firstLocalApply) {
        videoChanged = true;
        audioChanged = true;
        _firstLocalApply = false;
        sendVideo = sendsCamera(type);
    } else {
        audioChanged = info.isAudioMute != _localVideo.isAudioMute;
        sendVideo = info.videoMute != _localVideo.videoMute && sendsCamera(type);
    }
    const bool sendAudio = audioChanged
        && (type == ZEMK::VIUT_Default || type == ZEMK::VIUT_Audio || type == ZEMK::VIUT_AudioVideo);

    _localVideo = info;
    _videoInfoUpdateType = type;
    // The buttons' kinds are the user's own choices; syncs, connections and names are not.
    if (type == ZEMK::VIUT_Audio || type == ZEMK::VIUT_AudioVideo)
        _ownAudioMute = info.isAudioMute;
    if ((type == ZEMK::VIUT_Video || type == ZEMK::VIUT_AudioVideo || type == ZEMK::VIUT_Camera) && !info.audioOnly)
        _ownVideoMute = info.videoMute;
    if (videoChanged)
        _updateLocalVideoState();

    OrvaSdkAdaptor *engine = videoBridge();
    if (isOnHold()) {
        // In the waiting room the camera stays off; the choices are kept for admission.
        if (!engine->isCameraClosed() || !engine->isVideoMuted()) {
            engine->clearLocalPreview();
            engine->stopCamera(1);
        }
        syncOnHoldMuteStatus(true);
        return;
    }
    if (sendsCamera(type) || type == ZEMK::VIUT_Connected || type == ZEMK::VIUT_Camera) {
        if (info.videoMute) {
            engine->clearLocalPreview();
            engine->stopCamera(1);
        } else {
            engine->startCamera(false, 1);
        }
        if (sendVideo) {
            engine->setVideoMute(info.videoMute);
            ZeStatisticsManager::instance()->report(ZESTATSCAT_OperConfOperation,
                                                    info.videoMute ? QStringLiteral("videoMute")
                                                                   : QStringLiteral("videoUnmute"));
        }
    }
    engine->setMicMute(info.isAudioMute, sendAudio);
    // Opened again, the microphone is no longer the one the host's mute closed.
    if (!engine->isMicMuted())
        _meetingInfo.confMgmt.micClosedByHost = false;
}

bool ZeMeetingDataProvider::needPoppedUpDetectSpeaker(const QVector<OrvaSDK::ZeSpeakersInfoPut> &speakers)
{
    OrvaSdkAdaptor *engine = videoBridge();
    const auto settle = [this, engine] {
        _speakerHintPending = false;
        UILogImpl("UI", 2, "%s,isMute:%d,volume:%d,popped:%d", "needPoppedUpDetectSpeaker",
                  engine->isAudioDeviceMuted() ? 1 : 0, engine->getLocalSpeakerVolume(), _speakerHintShown ? 1 : 0);
        return false;
    };
    if (_speakerHintShown)
        return settle();
    if (!engine->isAudioDeviceMuted() && engine->getLocalSpeakerVolume() > 0)
        return settle();

    const QString ownUri = toQString(_localVideo.callUri);
    const bool someoneLoud = std::any_of(speakers.cbegin(), speakers.cend(), [&ownUri](const auto &speaker) {
        return speaker.level > kAudibleSpeakerLevel && toQString(speaker.callUri) != ownUri;
    });
    if (!someoneLoud)
        return false;
    if (!_speakerHintPending) {
        _speakerHintPending = true; // one loud report may be a glitch; the second one counts
        return false;
    }
    engine->needSpeakerChanged(false);
    _speakerHintShown = true;
    return true;
}

bool ZeMeetingDataProvider::enableWindowTransparent() const
{
    const int renderData = ZeCache::instance()->getInt32(ZeCacheKey::renderData(), 0);
    return videoBridge()->enableTranslucenceVideoWindow() && renderData != kRenderDataNoTranslucency1
        && renderData != kRenderDataNoTranslucency2;
}

bool ZeMeetingDataProvider::isEnableSuspendWindow() const
{
    if (_meetingMode != ZEMK::ZeMeetingMode_Normal || _callState.callState != OrvaSDK::ZeCallState_Connected)
        return false;
    if (_dualWindowInfo.displayMode == kDualModeSharing)
        return false;
    if (_dualWindowInfo.displayMode == kDualModeSecondDisplay && !_dualWindowInfo.allMinimized)
        return false;
    return !(_shareInfo.shareState == kShareStateScreen
             && (_shareInfo.shareOptions & OrvaSDK::ZeShareOption_HideVideoWindow));
}

QScreen *ZeMeetingDataProvider::availableViceScreen() const
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen != primary)
            return screen;
    }
    return nullptr;
}
