#include "ZeCacheKey.h"

#include "ZeCache.h"

#include <QHash>
#include <QStringList>

namespace {

// Every accessor builds its key anew, with a single allocation.
QString keyOf(const QString &host, const char *path)
{
    const QLatin1String tail(path);
    QString key;
    key.reserve(int(sizeof("vemora://")) + host.size() + tail.size());
    key += QLatin1String("vemora://");
    key += host;
    key += QLatin1Char('/');
    key += tail;
    return key;
}

QString appKey(const char *path)
{
    return keyOf(ZeCache::App_Host, path);
}

QString userKey(const char *path)
{
    return keyOf(ZeCache::User_Host, path);
}

} // namespace

QString ZeCacheKey::errorCodePath()
{
    return appKey("errorCode/cachePath");
}

QString ZeCacheKey::privacyDisplayed()
{
    return appKey("privacyDisplayed");
}

QString ZeCacheKey::syncDBToMMKV()
{
    return appKey("synchronized/dataBaseToMMKV");
}

QString ZeCacheKey::autoLoginStatus()
{
    return appKey("login/autoLoginStatus");
}

QString ZeCacheKey::ssoLoginDomain()
{
    return appKey("login/sso_Domain");
}

QString ZeCacheKey::ssoRememberDomain()
{
    return appKey("login/sso_RememberDomain");
}

QString ZeCacheKey::logoUrl()
{
    return appKey("logoUrl");
}

QString ZeCacheKey::serverName()
{
    return appKey("serverConfig/serverName");
}

QString ZeCacheKey::serverHttpPort()
{
    return appKey("serverConfig/httpPort");
}

QString ZeCacheKey::serverHttpsPort()
{
    return appKey("serverConfig/httpsPort");
}

QString ZeCacheKey::globalinfoAppname()
{
    return appKey("globalInfo/appName");
}

QString ZeCacheKey::globalinfoFirmName()
{
    return appKey("globalInfo/firmName");
}

QString ZeCacheKey::currentAppLanguage()
{
    return appKey("setting/lang");
}

QString ZeCacheKey::audioPlayName()
{
    return appKey("deviceConfig/audioPlayName");
}

QString ZeCacheKey::audioCaptureName()
{
    return appKey("deviceConfig/audioCaptureName");
}

QString ZeCacheKey::videoDeviceName()
{
    return appKey("deviceConfig/videoDeviceName");
}

QString ZeCacheKey::captureVideo()
{
    return appKey("capture/video");
}

QString ZeCacheKey::proxy()
{
    return appKey("setting/proxy");
}

QString ZeCacheKey::enterSound()
{
    return appKey("setting/enterSound");
}

QString ZeCacheKey::meetingResumeNum()
{
    return appKey("meetingResume/num");
}

QString ZeCacheKey::meetingResumeAccount()
{
    return appKey("meetingResume/account");
}

QString ZeCacheKey::meetingResumeEndReason()
{
    return appKey("meetingResume/endReason");
}

QString ZeCacheKey::meetingResumeLastTime()
{
    return appKey("meetingResume/lastTime");
}

QString ZeCacheKey::encodeSpeed()
{
    return appKey("setting/encodeSpeed");
}

QString ZeCacheKey::encodeSpeedData()
{
    return appKey("setting/encodeSpeedData");
}

QString ZeCacheKey::decodeSpeed()
{
    return appKey("setting/decodeSpeed");
}

QString ZeCacheKey::decodeSpeedData()
{
    return appKey("setting/decodeSpeedData");
}

QString ZeCacheKey::cpature()
{
    return appKey("setting/cpature");
}

QString ZeCacheKey::cpatureData()
{
    return appKey("setting/cpatureData");
}

QString ZeCacheKey::render()
{
    return appKey("setting/render");
}

QString ZeCacheKey::renderData()
{
    return appKey("setting/renderData");
}

QString ZeCacheKey::cameraMuteDefault()
{
    return userKey("setting/cameraMuteDefault");
}

QString ZeCacheKey::micMuteDefault()
{
    return userKey("setting/micMuteDefault");
}

QString ZeCacheKey::useMicCameraMuteDefault()
{
    return userKey("setting/useMicCameraMuteDefault");
}

QString ZeCacheKey::cameraMicGuideDisplayed()
{
    return userKey("setting/cameraMicGuideDisplayed");
}

QString ZeCacheKey::cameraMicSettingDisplayed()
{
    return userKey("setting/cameraMicSettingDisplayed");
}

QString ZeCacheKey::requestUnmute()
{
    return userKey("setting/requestUnmute");
}

QString ZeCacheKey::videoMuteForWaitingRoom()
{
    return userKey("setting/videoMuteOfWaitingRoom");
}

QString ZeCacheKey::audioMuteForWaitingRoom()
{
    return userKey("setting/audioMuteOfWaitingRoom");
}

QString ZeCacheKey::videoMirror()
{
    return userKey("setting/videoMirror");
}

QString ZeCacheKey::videoDenoising()
{
    return userKey("setting/videoDenoising");
}

QString ZeCacheKey::videoLightAdjustSwitch()
{
    return userKey("setting/videoLightAdjustSwitch");
}

QString ZeCacheKey::videoLightAdjust()
{
    return userKey("setting/videoLightAdjust");
}

QString ZeCacheKey::videoLightAdjustLevel()
{
    return userKey("setting/videoLightAdjustLevel");
}

QString ZeCacheKey::faceDetectEnable()
{
    return userKey("settings/faceDetect/enable");
}

QString ZeCacheKey::videoVirtualBg()
{
    return userKey("setting/videovirtualbg");
}

QString ZeCacheKey::videoBeauty()
{
    return userKey("setting/videobeauty");
}

QString ZeCacheKey::videoFilter()
{
    return userKey("setting/videofilter");
}

QString ZeCacheKey::videoVirtualBgList()
{
    return userKey("setting/videovirtualbglist");
}

QString ZeCacheKey::selectedRemoteVirtualBgUrl()
{
    return userKey("setting/selectedRemoteVirtualBgUrl");
}

QString ZeCacheKey::remoteVirtualBgUrls()
{
    return userKey("setting/remoteVirtualBgUrls");
}

QString ZeCacheKey::useOsHandle()
{
    return userKey("setting/useOsHandle");
}

QString ZeCacheKey::useOsHandleData()
{
    return userKey("setting/useOsHandleData");
}

QString ZeCacheKey::cleanReplyVoice()
{
    return userKey("setting/cleanReplyVoice");
}

QString ZeCacheKey::cleanReplyVoiceData()
{
    return userKey("setting/cleanReplyVoiceData");
}

QString ZeCacheKey::backNoise()
{
    return userKey("setting/backNoise");
}

QString ZeCacheKey::backNoiseData()
{
    return userKey("setting/backNoiseData");
}

QString ZeCacheKey::enhanceVoice()
{
    return userKey("setting/enhanceVoice");
}

QString ZeCacheKey::enhanceVoicePermission()
{
    return userKey("setting/enhanceVoicePermission");
}

QString ZeCacheKey::autoAdjustMicEnergy()
{
    return userKey("setting/autoAdjustMicEnergy");
}

QString ZeCacheKey::echoAutoMute()
{
    return userKey("setting/echoAutoMute");
}

QString ZeCacheKey::alwaysShowToolbar()
{
    return userKey("setting/alwaysShowToolbar");
}

QString ZeCacheKey::dualWindow()
{
    return userKey("setting/dualWindow");
}

QString ZeCacheKey::multiShareWindow()
{
    return userKey("setting/multiShareWindow");
}

QString ZeCacheKey::echoLocalShareWindow()
{
    return userKey("setting/echoLocalShareWindow");
}

QString ZeCacheKey::shareContentOptions()
{
    return userKey("shareContent/options");
}

QString ZeCacheKey::perModeState()
{
    return userKey("setting/perModeState");
}

QString ZeCacheKey::perModeUserHaveBeenChecked()
{
    return userKey("setting/perModeUserHaveBeenChecked");
}

QString ZeCacheKey::localRecordingFilePath()
{
    return userKey("setting/localRecordingFilePath");
}

QString ZeCacheKey::notShowPwdWillExpired()
{
    return userKey("setting/notShowPwdWillExpired");
}

QString ZeCacheKey::scheduleMeetingRedPoint()
{
    return userKey("scheduleMeetingRedPoint");
}

QString ZeCacheKey::liveRedPoint()
{
    return userKey("setting/liveRedPoint");
}

QString ZeCacheKey::uiconfigPreSaleEntry()
{
    return userKey("uiConfig/188");
}

QString ZeCacheKey::uiconfigProfileGuidance()
{
    return userKey("uiConfig/profileGuidance");
}

QString ZeCacheKey::uiconfigProfileEnterprise()
{
    return userKey("uiConfig/profileEnterprise");
}

QString ZeCacheKey::uiconfigFeedbackService()
{
    return userKey("uiConfig/feedbackService");
}

QString ZeCacheKey::uiconfigVideoServiceEntry()
{
    return userKey("uiConfig/feedback288");
}

QString ZeCacheKey::uiconfigStartMeetingInvite()
{
    return userKey("uiConfig/startMeeting_Invite");
}

QString ZeCacheKey::uiconfigStartMeetingWx()
{
    return userKey("uiConfig/startMeeting_Wx");
}

QString ZeCacheKey::uiconfigMeetingInvite()
{
    return userKey("uiConfig/meeting_Invite");
}

QString ZeCacheKey::wsTimestamp()
{
    return userKey("setting/wsTimeStamp");
}

QString ZeCacheKey::nameSupportCharacters()
{
    return userKey("nameSupportCharacters");
}

QString ZeCacheKey::nameDefaultSupportCharacters()
{
    return userKey("nameDefaultSupportCharacters");
}

QString ZeCacheKey::currentConfNumber()
{
    return userKey("compatibility/conference/number");
}

QString ZeCacheKey::currentConfTimestamp()
{
    return userKey("compatibility/conference/timestamp");
}

QString ZeCacheKey::h5ConfigInfo()
{
    return userKey("h5ConfigInfo");
}

QVariant ZeCacheKey::defaultValue(const QString &key)
{
    static const QHash<QString, QVariant> defaults = {
        {errorCodePath(), QVariant(QString())},
        {privacyDisplayed(), QVariant(false)},
        {syncDBToMMKV(), QVariant(false)},
        {autoLoginStatus(), QVariant(QString())},
        {ssoLoginDomain(), QVariant(QString())},
        {ssoRememberDomain(), QVariant(false)},
        {logoUrl(), QVariant(QString())},
        {serverName(), QVariant(QString())},
        {serverHttpPort(), QVariant(QString())},
        {serverHttpsPort(), QVariant(QString())},
        {globalinfoAppname(), QVariant(QString())},
        {currentAppLanguage(), QVariant(QString())},
        {audioPlayName(), QVariant(QString())},
        {audioCaptureName(), QVariant(QString())},
        {videoDeviceName(), QVariant(QString())},
        {proxy(), QVariant(QString())},
        {enterSound(), QVariant(true)},
        {meetingResumeNum(), QVariant(QString())},
        {meetingResumeAccount(), QVariant(QString())},
        {meetingResumeEndReason(), QVariant(QString())},
        {meetingResumeLastTime(), QVariant(qint64(0))},
        {encodeSpeed(), QVariant(int(0))},
        {encodeSpeedData(), QVariant(int(0))},
        {decodeSpeed(), QVariant(int(0))},
        {decodeSpeedData(), QVariant(int(0))},
        {cpature(), QVariant(int(0))},
        {cpatureData(), QVariant(int(0))},
        {render(), QVariant(int(0))},
        {renderData(), QVariant(int(0))},
        {cameraMuteDefault(), QVariant(false)},
        {micMuteDefault(), QVariant(false)},
        {useMicCameraMuteDefault(), QVariant(false)},
        {cameraMicGuideDisplayed(), QVariant(false)},
        {cameraMicSettingDisplayed(), QVariant(false)},
        {requestUnmute(), QVariant(false)},
        {videoMuteForWaitingRoom(), QVariant(false)},
        {audioMuteForWaitingRoom(), QVariant(false)},
        {videoMirror(), QVariant(false)},
        {videoLightAdjustSwitch(), QVariant(false)},
        {videoLightAdjust(), QVariant(int(0))},
        {videoLightAdjustLevel(), QVariant(int(50))},
        {faceDetectEnable(), QVariant(false)},
        {videoVirtualBg(), QVariant(QString())},
        {videoBeauty(), QVariant(QString())},
        {videoFilter(), QVariant(QString())},
        {videoVirtualBgList(), QVariant(QStringList())},
        {selectedRemoteVirtualBgUrl(), QVariant(QString())},
        {remoteVirtualBgUrls(), QVariant(QStringList())},
        {useOsHandle(), QVariant(int(0))},
        {useOsHandleData(), QVariant(int(2))},
        {cleanReplyVoice(), QVariant(int(0))},
        {cleanReplyVoiceData(), QVariant(int(0))},
        {backNoise(), QVariant(int(0))},
        {backNoiseData(), QVariant(int(0))},
        {enhanceVoice(), QVariant(false)},
        {enhanceVoicePermission(), QVariant(false)},
        {autoAdjustMicEnergy(), QVariant(false)},
        {echoAutoMute(), QVariant(true)},
        {alwaysShowToolbar(), QVariant(true)},
        {dualWindow(), QVariant(false)},
        {multiShareWindow(), QVariant(false)},
        {echoLocalShareWindow(), QVariant(false)},
        {shareContentOptions(), QVariant(int(0))},
        {perModeState(), QVariant(false)},
        {perModeUserHaveBeenChecked(), QVariant(false)},
        {localRecordingFilePath(), QVariant(QString())},
        {notShowPwdWillExpired(), QVariant(false)},
        {scheduleMeetingRedPoint(), QVariant(false)},
        {liveRedPoint(), QVariant(QString())},
        {uiconfigPreSaleEntry(), QVariant(true)},
        {uiconfigFeedbackService(), QVariant(true)},
        {uiconfigVideoServiceEntry(), QVariant(true)},
        {uiconfigStartMeetingInvite(), QVariant(true)},
        {uiconfigStartMeetingWx(), QVariant(true)},
        {uiconfigMeetingInvite(), QVariant(true)},
        {wsTimestamp(), QVariant(QString())},
        {nameSupportCharacters(), QVariant(QString())},
        {nameDefaultSupportCharacters(), QVariant(QString())},
    };
    return defaults.value(key);
}
