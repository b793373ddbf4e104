#include "ZeCacheKey.h"

#include "ZeCache.h"

#include <QHash>
#include <QStringList>

// Keys are compile-time literals: handing one out allocates nothing, so a setting read or written
// in a loop costs no more than the store's own work. The scopes are those of ZeCache::App_Host and
// ZeCache::User_Host (a test compares every key of the catalogue with them).
#define ZE_APP_KEY(path) QStringLiteral("vemora://qt.app.service/" path)
#define ZE_USER_KEY(path) QStringLiteral("vemora://qt.user.service/" path)

QString ZeCacheKey::errorCodePath()
{
    return ZE_APP_KEY("errorCode/cachePath");
}

QString ZeCacheKey::privacyDisplayed()
{
    return ZE_APP_KEY("privacyDisplayed");
}

QString ZeCacheKey::syncDBToMMKV()
{
    return ZE_APP_KEY("synchronized/dataBaseToMMKV");
}

QString ZeCacheKey::autoLoginStatus()
{
    return ZE_APP_KEY("login/autoLoginStatus");
}

QString ZeCacheKey::ssoLoginDomain()
{
    return ZE_APP_KEY("login/sso_Domain");
}

QString ZeCacheKey::ssoRememberDomain()
{
    return ZE_APP_KEY("login/sso_RememberDomain");
}

QString ZeCacheKey::logoUrl()
{
    return ZE_APP_KEY("logoUrl");
}

QString ZeCacheKey::serverName()
{
    return ZE_APP_KEY("serverConfig/serverName");
}

QString ZeCacheKey::serverHttpPort()
{
    return ZE_APP_KEY("serverConfig/httpPort");
}

QString ZeCacheKey::serverHttpsPort()
{
    return ZE_APP_KEY("serverConfig/httpsPort");
}

QString ZeCacheKey::globalinfoAppname()
{
    return ZE_APP_KEY("globalInfo/appName");
}

QString ZeCacheKey::globalinfoFirmName()
{
    return ZE_APP_KEY("globalInfo/firmName");
}

QString ZeCacheKey::currentAppLanguage()
{
    return ZE_APP_KEY("setting/lang");
}

QString ZeCacheKey::audioPlayName()
{
    return ZE_APP_KEY("deviceConfig/audioPlayName");
}

QString ZeCacheKey::audioCaptureName()
{
    return ZE_APP_KEY("deviceConfig/audioCaptureName");
}

QString ZeCacheKey::videoDeviceName()
{
    return ZE_APP_KEY("deviceConfig/videoDeviceName");
}

QString ZeCacheKey::captureVideo()
{
    return ZE_APP_KEY("capture/video");
}

QString ZeCacheKey::proxy()
{
    return ZE_APP_KEY("setting/proxy");
}

QString ZeCacheKey::enterSound()
{
    return ZE_APP_KEY("setting/enterSound");
}

QString ZeCacheKey::meetingResumeNum()
{
    return ZE_APP_KEY("meetingResume/num");
}

QString ZeCacheKey::meetingResumeAccount()
{
    return ZE_APP_KEY("meetingResume/account");
}

QString ZeCacheKey::meetingResumeEndReason()
{
    return ZE_APP_KEY("meetingResume/endReason");
}

QString ZeCacheKey::meetingResumeLastTime()
{
    return ZE_APP_KEY("meetingResume/lastTime");
}

QString ZeCacheKey::encodeSpeed()
{
    return ZE_APP_KEY("setting/encodeSpeed");
}

QString ZeCacheKey::encodeSpeedData()
{
    return ZE_APP_KEY("setting/encodeSpeedData");
}

QString ZeCacheKey::decodeSpeed()
{
    return ZE_APP_KEY("setting/decodeSpeed");
}

QString ZeCacheKey::decodeSpeedData()
{
    return ZE_APP_KEY("setting/decodeSpeedData");
}

QString ZeCacheKey::cpature()
{
    return ZE_APP_KEY("setting/cpature");
}

QString ZeCacheKey::cpatureData()
{
    return ZE_APP_KEY("setting/cpatureData");
}

QString ZeCacheKey::render()
{
    return ZE_APP_KEY("setting/render");
}

QString ZeCacheKey::renderData()
{
    return ZE_APP_KEY("setting/renderData");
}

QString ZeCacheKey::cameraMuteDefault()
{
    return ZE_USER_KEY("setting/cameraMuteDefault");
}

QString ZeCacheKey::micMuteDefault()
{
    return ZE_USER_KEY("setting/micMuteDefault");
}

QString ZeCacheKey::useMicCameraMuteDefault()
{
    return ZE_USER_KEY("setting/useMicCameraMuteDefault");
}

QString ZeCacheKey::cameraMicGuideDisplayed()
{
    return ZE_USER_KEY("setting/cameraMicGuideDisplayed");
}

QString ZeCacheKey::usedFirstVideo()
{
    return ZE_USER_KEY("setting/usedFristVideo");
}

QString ZeCacheKey::firstVideoUserIds()
{
    return ZE_APP_KEY("firstVideoUserIds");
}

QString ZeCacheKey::cameraMicSettingDisplayed()
{
    return ZE_USER_KEY("setting/cameraMicSettingDisplayed");
}

QString ZeCacheKey::requestUnmute()
{
    return ZE_USER_KEY("setting/requestUnmute");
}

QString ZeCacheKey::videoMuteForWaitingRoom()
{
    return ZE_USER_KEY("setting/videoMuteOfWaitingRoom");
}

QString ZeCacheKey::audioMuteForWaitingRoom()
{
    return ZE_USER_KEY("setting/audioMuteOfWaitingRoom");
}

QString ZeCacheKey::videoMirror()
{
    return ZE_USER_KEY("setting/videoMirror");
}

QString ZeCacheKey::videoDenoising()
{
    return ZE_USER_KEY("setting/videoDenoising");
}

QString ZeCacheKey::videoLightAdjustSwitch()
{
    return ZE_USER_KEY("setting/videoLightAdjustSwitch");
}

QString ZeCacheKey::videoLightAdjust()
{
    return ZE_USER_KEY("setting/videoLightAdjust");
}

QString ZeCacheKey::videoLightAdjustLevel()
{
    return ZE_USER_KEY("setting/videoLightAdjustLevel");
}

QString ZeCacheKey::faceDetectEnable()
{
    return ZE_USER_KEY("settings/faceDetect/enable");
}

QString ZeCacheKey::videoVirtualBg()
{
    return ZE_USER_KEY("setting/videovirtualbg");
}

QString ZeCacheKey::videoBeauty()
{
    return ZE_USER_KEY("setting/videobeauty");
}

QString ZeCacheKey::videoFilter()
{
    return ZE_USER_KEY("setting/videofilter");
}

QString ZeCacheKey::videoVirtualBgList()
{
    return ZE_USER_KEY("setting/videovirtualbglist");
}

QString ZeCacheKey::selectedRemoteVirtualBgUrl()
{
    return ZE_USER_KEY("setting/selectedRemoteVirtualBgUrl");
}

QString ZeCacheKey::remoteVirtualBgUrls()
{
    return ZE_USER_KEY("setting/remoteVirtualBgUrls");
}

QString ZeCacheKey::useOsHandle()
{
    return ZE_USER_KEY("setting/useOsHandle");
}

QString ZeCacheKey::useOsHandleData()
{
    return ZE_USER_KEY("setting/useOsHandleData");
}

QString ZeCacheKey::cleanReplyVoice()
{
    return ZE_USER_KEY("setting/cleanReplyVoice");
}

QString ZeCacheKey::cleanReplyVoiceData()
{
    return ZE_USER_KEY("setting/cleanReplyVoiceData");
}

QString ZeCacheKey::backNoise()
{
    return ZE_USER_KEY("setting/backNoise");
}

QString ZeCacheKey::backNoiseData()
{
    return ZE_USER_KEY("setting/backNoiseData");
}

QString ZeCacheKey::enhanceVoice()
{
    return ZE_USER_KEY("setting/enhanceVoice");
}

QString ZeCacheKey::enhanceVoicePermission()
{
    return ZE_USER_KEY("setting/enhanceVoicePermission");
}

QString ZeCacheKey::autoAdjustMicEnergy()
{
    return ZE_USER_KEY("setting/autoAdjustMicEnergy");
}

QString ZeCacheKey::echoAutoMute()
{
    return ZE_USER_KEY("setting/echoAutoMute");
}

QString ZeCacheKey::alwaysShowToolbar()
{
    return ZE_USER_KEY("setting/alwaysShowToolbar");
}

QString ZeCacheKey::dualWindow()
{
    return ZE_USER_KEY("setting/dualWindow");
}

QString ZeCacheKey::multiShareWindow()
{
    return ZE_USER_KEY("setting/multiShareWindow");
}

QString ZeCacheKey::echoLocalShareWindow()
{
    return ZE_USER_KEY("setting/echoLocalShareWindow");
}

QString ZeCacheKey::shareContentOptions()
{
    return ZE_USER_KEY("shareContent/options");
}

QString ZeCacheKey::perModeState()
{
    return ZE_USER_KEY("setting/perModeState");
}

QString ZeCacheKey::perModeUserHaveBeenChecked()
{
    return ZE_USER_KEY("setting/perModeUserHaveBeenChecked");
}

QString ZeCacheKey::localRecordingFilePath()
{
    return ZE_USER_KEY("setting/localRecordingFilePath");
}

QString ZeCacheKey::annotationSaveDir()
{
    return ZE_USER_KEY("setting/annotationSaveDir");
}

QString ZeCacheKey::notShowPwdWillExpired()
{
    return ZE_USER_KEY("setting/notShowPwdWillExpired");
}

QString ZeCacheKey::scheduleMeetingRedPoint()
{
    return ZE_USER_KEY("scheduleMeetingRedPoint");
}

QString ZeCacheKey::liveRedPoint()
{
    return ZE_USER_KEY("setting/liveRedPoint");
}

QString ZeCacheKey::uiconfigPreSaleEntry()
{
    return ZE_USER_KEY("uiConfig/188");
}

QString ZeCacheKey::uiconfigProfileGuidance()
{
    return ZE_USER_KEY("uiConfig/profileGuidance");
}

QString ZeCacheKey::uiconfigProfileEnterprise()
{
    return ZE_USER_KEY("uiConfig/profileEnterprise");
}

QString ZeCacheKey::uiconfigFeedbackService()
{
    return ZE_USER_KEY("uiConfig/feedbackService");
}

QString ZeCacheKey::uiconfigVideoServiceEntry()
{
    return ZE_USER_KEY("uiConfig/feedback288");
}

QString ZeCacheKey::uiconfigStartMeetingInvite()
{
    return ZE_USER_KEY("uiConfig/startMeeting_Invite");
}

QString ZeCacheKey::uiconfigStartMeetingWx()
{
    return ZE_USER_KEY("uiConfig/startMeeting_Wx");
}

QString ZeCacheKey::uiconfigMeetingInvite()
{
    return ZE_USER_KEY("uiConfig/meeting_Invite");
}

QString ZeCacheKey::wsTimestamp()
{
    return ZE_USER_KEY("setting/wsTimeStamp");
}

QString ZeCacheKey::nameSupportCharacters()
{
    return ZE_USER_KEY("nameSupportCharacters");
}

QString ZeCacheKey::nameDefaultSupportCharacters()
{
    return ZE_USER_KEY("nameDefaultSupportCharacters");
}

QString ZeCacheKey::currentConfNumber()
{
    return ZE_USER_KEY("compatibility/conference/number");
}

QString ZeCacheKey::currentConfTimestamp()
{
    return ZE_USER_KEY("compatibility/conference/timestamp");
}

QString ZeCacheKey::h5ConfigInfo()
{
    return ZE_USER_KEY("h5ConfigInfo");
}

QString ZeCacheKey::routeCode()
{
    return ZE_USER_KEY("setting/routeCode");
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
        {usedFirstVideo(), QVariant(false)},
        {firstVideoUserIds(), QVariant(QString())},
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
        {routeCode(), QVariant(QString())},
        {nameSupportCharacters(), QVariant(QString())},
        {nameDefaultSupportCharacters(), QVariant(QString())},
    };
    return defaults.value(key);
}
