#pragma once

#include <QString>
#include <QVariant>

/// The catalogue of the key-value store's fixed keys (see ZeCache). Every key is
/// "vemora://<host>/<path>", the host "qt.app.service" for the application store or
/// "qt.user.service" for the signed-in account's store. Settings persist under these texts across
/// versions, so they never change. Readers and writers name a key through its accessor, never
/// through a literal of their own.
///
/// Each accessor's comment gives the value type and the default readers use when the entry is
/// absent; defaultValue() answers the same for a key text.
///
/// Derived keys: the live-broadcast dot is stored under liveRedPoint() followed directly by the
/// signed-in user id in decimal; the effect level of an AI item under videoVirtualBg(),
/// videoBeauty() or videoFilter() (sections 0, 1, 2), then "_", then the item id (an int).
class ZeCacheKey
{
public:
    /// The catalogued default of a fixed key as its value type (QString, QStringList, bool, int or
    /// qint64); an invalid QVariant for keys that nobody reads and for texts outside the catalogue.
    static QVariant defaultValue(const QString &key);

    // Application store
    static QString errorCodePath(); // text, default empty
    static QString privacyDisplayed(); // bool, default false
    static QString syncDBToMMKV(); // bool, default false
    static QString autoLoginStatus(); // text, default empty
    static QString ssoLoginDomain(); // text, default empty
    static QString ssoRememberDomain(); // bool, default false
    static QString logoUrl(); // text, default empty
    static QString serverName(); // text, default empty
    static QString serverHttpPort(); // text, default empty
    static QString serverHttpsPort(); // text, default empty
    static QString globalinfoAppname(); // text, default empty
    static QString globalinfoFirmName(); // text, never read
    static QString currentAppLanguage(); // text, default empty
    static QString audioPlayName(); // text, default empty
    static QString audioCaptureName(); // text, default empty
    static QString videoDeviceName(); // text, default empty
    static QString captureVideo(); // text, never read
    static QString proxy(); // text, default empty
    static QString enterSound(); // bool, default true
    static QString meetingResumeNum(); // text, default empty
    static QString meetingResumeAccount(); // text, default empty
    static QString meetingResumeEndReason(); // text, default empty
    static QString meetingResumeLastTime(); // written as uint32, read as int64, default 0
    static QString encodeSpeed(); // int, default 0
    static QString encodeSpeedData(); // int, default 0
    static QString decodeSpeed(); // int, default 0
    static QString decodeSpeedData(); // int, default 0
    static QString cpature(); // int, default 0
    static QString cpatureData(); // int, default 0
    static QString render(); // int, default 0
    static QString renderData(); // int, default 0

    // Per-user store
    static QString cameraMuteDefault(); // bool, default false
    static QString micMuteDefault(); // bool, default false
    static QString useMicCameraMuteDefault(); // bool, default false
    static QString cameraMicGuideDisplayed(); // bool, default false
    static QString usedFirstVideo(); // bool, default false
    static QString firstVideoUserIds(); // app, text, default empty
    static QString cameraMicSettingDisplayed(); // bool, default false
    static QString requestUnmute(); // bool, default false
    static QString videoMuteForWaitingRoom(); // bool, default false
    static QString audioMuteForWaitingRoom(); // bool, default false
    static QString videoMirror(); // bool, default false
    static QString videoDenoising(); // bool, never read
    static QString videoLightAdjustSwitch(); // bool, default false
    static QString videoLightAdjust(); // int, default 0
    static QString videoLightAdjustLevel(); // int, default 50
    static QString faceDetectEnable(); // bool, default false
    static QString videoVirtualBg(); // text, default empty
    static QString videoBeauty(); // text, default empty
    static QString videoFilter(); // text, default empty
    static QString videoVirtualBgList(); // text list, default empty
    static QString selectedRemoteVirtualBgUrl(); // text, default empty
    static QString remoteVirtualBgUrls(); // text list, default empty
    static QString useOsHandle(); // int, default 0
    static QString useOsHandleData(); // int, default 2
    static QString cleanReplyVoice(); // int, default 0
    static QString cleanReplyVoiceData(); // int, default 0
    static QString backNoise(); // int, default 0
    static QString backNoiseData(); // int, default 0
    static QString enhanceVoice(); // bool, default false
    static QString enhanceVoicePermission(); // bool, default false
    static QString autoAdjustMicEnergy(); // bool, default false
    static QString echoAutoMute(); // bool, default true
    static QString alwaysShowToolbar(); // bool, default true (the on-hold bubble placement reads it with false)
    static QString dualWindow(); // bool, default false
    static QString multiShareWindow(); // bool, default false
    static QString echoLocalShareWindow(); // bool, default false
    static QString shareContentOptions(); // int, bit set, default 0
    static QString perModeState(); // bool, default false
    static QString perModeUserHaveBeenChecked(); // bool, default false
    static QString localRecordingFilePath(); // text, default empty
    static QString annotationSaveDir(); // text, default empty: the pictures folder
    static QString notShowPwdWillExpired(); // bool, default false
    static QString scheduleMeetingRedPoint(); // bool, default false
    static QString liveRedPoint(); // text, default empty
    static QString uiconfigPreSaleEntry(); // bool, default true
    static QString uiconfigProfileGuidance(); // bool, never read
    static QString uiconfigProfileEnterprise(); // bool, never read
    static QString uiconfigFeedbackService(); // bool, default true
    static QString uiconfigVideoServiceEntry(); // bool, default true
    static QString uiconfigStartMeetingInvite(); // bool, default true
    static QString uiconfigStartMeetingWx(); // bool, default true
    static QString uiconfigMeetingInvite(); // bool, default true
    static QString wsTimestamp(); // text, default empty
    static QString nameSupportCharacters(); // text, default empty
    static QString nameDefaultSupportCharacters(); // text, default empty
    static QString currentConfNumber(); // text, never read
    static QString currentConfTimestamp(); // int64, never read
    static QString h5ConfigInfo(); // text, never read
    static QString routeCode();    // text, default empty: the route the user chose, empty for the system default

private:
    ZeCacheKey() = delete;
};
