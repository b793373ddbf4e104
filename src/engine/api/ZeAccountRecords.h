#pragma once

#include "ZeArray.h"
#include "ZeEngineEnums.h"
#include "ZeString.h"

#include <cstdint>

// Records of the engine's account, configuration and server requests. These records cross the
// library boundary, so field order and widths are part of the interface.

namespace OrvaSDK {

/// The common result of simple requests.
struct ZeBaseResult
{
    int32_t code = 0; ///< 0 for success
    ZeString text{""}; ///< an error text or a JSON text, depending on the request
};

/// The signed-in account.
struct ZeAccountInfo
{
    ZeString callUri{""};
    ZeString displayName{""}; ///< UTF-8
    ZeString profile{""};
    ZeString text4{""};
    int64_t userId = 0;
    uint64_t deviceId = 0;
    ZeString text7{""};
    ZeString text8{""};
    bool flag9 = false;
    ZeString securityKey{""};
    bool flag11 = false;
    bool clearLoginCacheOnExit = false;
    bool flag13 = false;
    bool flag14 = false;
    ZeString text15{""};
    ZeString text16{""};
    ZeString text17{""};
    ZeString text18{""};
    uint64_t number19 = 0;
    ZeString text20{""};
    bool flag21 = false;

    // The account's e-mail address (UTF-8, empty when none is set).
    ZeString &email() { return text4; }
    const ZeString &email() const { return text4; }
};

/// A remembered login handed to the engine: the fields of ZeAccountInfo with plain texts. Plain
/// data: a copy shares the texts, which the caller keeps alive until the request returns.
struct ZeSynchronousAccountInfo
{
    const char *callUri = "";
    const char *displayName = "";
    const char *profile = "";
    const char *text4 = "";
    int64_t userId = 0;
    uint64_t deviceId = 0;
    const char *text7 = "";
    const char *text8 = "";
    bool flag9 = false;
    const char *securityKey = "";
    bool flag11 = false;
    bool clearLoginCacheOnExit = false;
    bool flag13 = false;
    bool flag14 = false;
    const char *text15 = "";
    const char *text16 = "";
    const char *text17 = "";
    const char *text18 = "";
    uint64_t number19 = 0;
    const char *text20 = "";
    bool flag21 = false;
};

/// The server configuration: fourteen texts.
struct ZeServerConfig
{
    ZeString text1{""};
    ZeString text2{""};
    ZeString text3{""};
    ZeString text4{""};
    ZeString text5{""};
    ZeString text6{""};
    ZeString text7{""};
    ZeString imPageUrl{""};      ///< the chat page address
    ZeString imWebSocketUrl{""}; ///< the chat service's websocket address
    ZeString text10{""};
    ZeString text11{""};
    ZeString serviceHost{""}; ///< the service host for page parameters
    ZeString text13{""};
    ZeString text14{""};
};

/// The device configuration.
struct ZeDeviceConfigResult
{
    int32_t code = 0;
    ZeString text{""};
    int32_t number3 = 0;
    bool noDisturbInCall = false;
    bool callRecovery = false;
    bool noDisturbInHosting = false;
};

/// The user's own cloud meeting room.
///
/// The service answers more fields than the engine names. The project names the fields its
/// settings pages read once, here, on the numbered fields in record order: first the room page's
/// settings, then the recording page's own, each kind (number, flag, text) taking its next free
/// field; the flags continue into the tail's bytes. The JSON key under which a setting travels in
/// an update is the field's name unless `ZeCloudMeetingRoomFields` says otherwise.
struct ZeCloudMeetingRoomResult
{
    int32_t code = 0; ///< only 0 is taken over
    ZeString roomId{""};       ///< the room argument of an update
    ZeString mediaEncrypt{""}; ///< "AUTO", "AES256" or "SM4" (field 3)
    ZeString roomNumber{""};
    ZeString roomName{""};        ///< key "displayName"
    ZeString roomPassword{""};    ///< key "password"
    ZeString controlPassword{""}; ///< key "meetingControlPassword"
    int32_t autoMute = 0; ///< 0 intelligent, 1 all, 2 none
    int32_t onlyMainImage = 0;  ///< field 9
    int32_t allowCallScope = 0; ///< field 10: 1 all users, 2 address-book users, 3 all but anonymous
    int32_t multipleRecord = 0; ///< field 11
    int32_t watermark = 0;      ///< field 12: 0 none, 1 visible, 2 invisible, 3 both
    bool hrRecord = false;      ///< field 13: record at 1080P
    int32_t recordMode = 0;     ///< field 14: 1 audio only
    ZeString resolutionLimit{""}; ///< field 15: the highest resolution offered ("720P" ... "8K")
    bool addDeviceName = false;       ///< field 16
    bool separateRecordAudio = false; ///< field 17
    int32_t number18 = 0;
    bool allowSeparateRecord = false; ///< field 19
    int32_t number20 = 0;
    int32_t number21 = 0;
    bool forceRecord = false;   ///< field 22
    bool inoutReminder = false; ///< field 23
    bool translate = false;     ///< field 24
    bool displayConfNo = false; ///< field 25
    bool enableWaitingRoom = false; ///< field 26
    int32_t number27 = 0;
    int32_t number28 = 0;
    int32_t number29 = 0;
    ZeString resolutionCeiling{""};   ///< field 30: the upper bound of the chosen resolution
    ZeString recordingResolution{""}; ///< field 31: the chosen resolution, empty when none
    ZeString text32{""};
    ZeString text33{""};
    bool allowEnterBeforePresenter = false; ///< field 34
    bool enableContentLive = false;         ///< field 35
    bool enableContentLiveOnHold = false;   ///< field 36
    bool forceVideoOn = false;              ///< field 37
    bool onlyScheduledCall = false;         ///< field 38
    bool subtitle = false;                  ///< field 39
    int32_t number40 = 0;
    bool transcription = false;   ///< field 41
    bool onlyOwnerInvite = false; ///< field 42
    int32_t number43 = 0;
    // Display switches: whether the pages offer an option at all.
    bool showForceVideoOn = false;   ///< field 44
    bool showSubtitle = false;       ///< field 45
    bool showTranslate = false;      ///< field 46: the interpretation section
    bool showMultipleRecord = false; ///< field 47
    // The first bytes of the 13-byte tail, which is copied bit for bit.
    bool showSeparateRecordAudio = false;
    bool showAllowSeparateRecord = false;
    bool showForceRecord = false;
    bool showTranscription = false;
    bool showOnlyAudioRecord = false;
    uint8_t tail[8] = {};
};
static_assert(sizeof(bool) == 1, "the meeting room's tail holds one flag per byte");

/// An external login platform.
struct ZeThirdPlatformInfo
{
    ZeString name{""};
    ZeString url{""};
    ZeString text3{""};
    ZeString text4{""};
};

/// The external login platforms.
struct ZeThirdPlatformsResult
{
    int32_t code = 0;
    ZeString text{""};
    ZeString status{""}; ///< "10200" means success
    ZeArray<ZeThirdPlatformInfo> platforms;
};

/// One path of a route site: 1 marks an internet path, any other value an intranet path.
struct ZeRouteSitePath
{
    ZeString text{""};
    int32_t type = 0;
};

struct ZeRouteSite
{
    ZeArray<ZeRouteSitePath> paths;
    ZeString name{""};
    ZeString kind{""}; ///< "default" marks the public route
};

struct ZeRouteListResult
{
    int32_t code = 0;
    ZeString text{""};
    ZeArray<ZeRouteSite> sites;
};

/// A device list of the client configuration.
struct ZeBlackListItem
{
    ZeArray<ZeString> gpuNames;
    ZeArray<ZeString> cpuModels;
    ZeArray<ZeString> osVersions;
    ZeArray<ZeString> hostNames;
};

/// The interface switches and device lists of the client configuration.
struct ZeUICustomizationInfo
{
    int32_t number1 = 0;
    int32_t number2 = 0;
    ZeString text3{""};
    ZeString text4{""};
    ZeString text5{""};
    ZeString text6{""};
    bool firstSwitches[13] = {};
    ZeString text8{""};
    bool secondSwitches[21] = {};
    ZeBlackListItem translucentWindowBlackList;
    ZeBlackListItem lowPerformanceList;
    ZeArray<ZeString> texts12;

    // The switches that the service can change one by one, by key.
    bool &enableChangeName() { return firstSwitches[1]; }
    // Switches the service sets only with the whole record. Their places in the switch blocks
    // were chosen once and are fixed: the stand-in and every reader use these accessors.
    bool &displayNameLocked() { return firstSwitches[2]; } ///< the administrator locks the display name
    bool &showJoinMeeting() { return secondSwitches[6]; }
    bool &showScheduleMeeting() { return secondSwitches[7]; }
    bool &showLive() { return secondSwitches[9]; }
    bool displayNameLocked() const { return firstSwitches[2]; }
    bool showJoinMeeting() const { return secondSwitches[6]; }
    bool showScheduleMeeting() const { return secondSwitches[7]; }
    bool showLive() const { return secondSwitches[9]; }
    bool &showAttendee() { return secondSwitches[1]; }
    bool &showHostMeeting() { return secondSwitches[5]; }
    bool &showInviteMeeting() { return secondSwitches[8]; }
    bool &showRecording() { return secondSwitches[14]; }
    bool enableChangeName() const { return firstSwitches[1]; }
    bool showAttendee() const { return secondSwitches[1]; }
    bool showHostMeeting() const { return secondSwitches[5]; }
    bool showInviteMeeting() const { return secondSwitches[8]; }
    bool showRecording() const { return secondSwitches[14]; }
};

/// One entry of the client configuration's entry list.
struct ZeClientConfigEntry
{
    ZeString name{""};
    bool enabled = false;
    ZeString value{""};
};

/// 32 bytes of plain numeric data, copied bit for bit.
struct alignas(16) ZeClientConfigBlock
{
    uint8_t bytes[32] = {};
};

/// The downloadable virtual-background pictures.
struct ZeVirtualBgImageList
{
    ZeArray<ZeString> urls; ///< UTF-8
    bool initValue = false; ///< use the client's built-in pictures instead
};

/// The signed-in user's client configuration.
struct ZeClientConfigResult
{
    int32_t code = 0;
    ZeString text{""};
    ZeUICustomizationInfo customization;
    bool flag4 = false;
    bool flag5 = false;
    bool flag6 = false;
    bool flag7 = false;
    bool flag8 = false;
    bool flag9 = false;
    bool flag10 = false;
    bool flag11 = false;
    bool flag12 = false;
    ZeString text13{""};
    bool flag14 = false;
    int32_t number15 = 0;
    int32_t avatarMode = 0; ///< 0 makes image views draw text avatars
    bool flag17 = false;
    bool flag18 = false;
    bool showPreSalesService = false;
    bool showProfileGuidance = false;
    bool showFeedbackService = false;
    bool showFeedbackServiceNumber = false;
    bool showProfileEnterprise = false;
    bool showStartMeetingInvite = false;
    bool showInMeetingInvite = false;
    ZeArray<ZeString> hiddenInviteChannels;
    ZeString text27{""};
    bool flag28 = false;
    int32_t number29 = 0;
    ZeString text30{""};
    ZeClientConfigBlock block31;
    ZeArray<ZeClientConfigEntry> entries;

    // The downloadable virtual-background pictures are the customization part's text array and
    // the flag right after it (the record's only array-then-flag pair, which the bridge
    // republishes after a display change).
    ZeArray<ZeString> &remoteBgUrls() { return customization.texts12; }
    bool &remoteBgInitValue() { return flag4; }
    const ZeArray<ZeString> &remoteBgUrls() const { return customization.texts12; }
    bool remoteBgInitValue() const { return flag4; }
    // The service forbids English AI captions for this user.
    bool &forbidEnglishCaptions() { return flag18; }
    bool forbidEnglishCaptions() const { return flag18; }
    // Shared contents may open in windows of their own (the dual-display window group).
    bool &multiContentAllowed() { return flag14; }
    bool multiContentAllowed() const { return flag14; }
    // Recording at 1080P is offered when the meeting room names no resolution limit.
    bool &hrRecordAllowed() { return flag8; }
    bool hrRecordAllowed() const { return flag8; }
    // The address of the enterprise's own logo for the about page (UTF-8, may carry a query).
    ZeString &customLogoUrl() { return text13; }
    const ZeString &customLogoUrl() const { return text13; }
    ZeVirtualBgImageList virtualBgImageList() const
    {
        ZeVirtualBgImageList list;
        list.urls = customization.texts12;
        list.initValue = flag4;
        return list;
    }
};

/// One display switch pushed by the service.
struct ZeUIDisplayChanged
{
    const char *key = "";
    bool value = false;
};


/// The result of a network test.
struct ZeNetTestResult
{
    int32_t code = 0;
    ZeString message{""};
    int32_t rxLevel = 0;
    int32_t txLevel = 0;
    double values[8] = {};
};

/// The answer to a profile update.
struct ZeUpdateProfileResult
{
    int32_t code = 0; ///< 3069 name refused, 600001 e-mail address exists
    ZeString text{""};
    int32_t profileType = 0; ///< a ZeUserProfileType
    ZeString avatarUrl{""};
};

/// A failed registration.
struct ZeNewRegisterResult
{
    int32_t code = 0;
    ZeString text{""};
    ZeString message{""}; ///< the server's message for the user, may be empty
    bool showMessage = false;
};

/// An enterprise's single-sign-on settings.
struct ZeSSOInfo
{
    ZeString domain{""};
    ZeString url{""};
    ZeString text3{""};
    ZeString text4{""};
    ZeString text5{""};
    int32_t openType = 0; ///< 1: open in the in-app web dialog
};

struct ZeEnterpriseDomainNameResult
{
    int32_t code = 0;
    ZeString text{""};
    ZeString status{""}; ///< "10200" means success
    ZeSSOInfo ssoInfo;
};

struct ZeEnterpriseInfoResult
{
    int32_t number = 0;
    ZeString text1{""};
    ZeString displayName{""}; ///< empty when the user has no enterprise
};

/// The API gateway's credentials. Secrets: never logged.
struct ZeApiGatewayInfo
{
    ZeString accessToken{""};
    ZeString signSecret{""};
};

struct ZeLiveDomainUrlResult
{
    int32_t code = 0;
    ZeString url{""};
};

/// The characters allowed in display names.
struct ZeExclusiveNameCharactersResult
{
    int32_t code = 0;
    ZeString text{""};
};

struct ZeDefaultNameCharactersResult
{
    int32_t code = 0;
    ZeString text{""};
};

struct ZeAuthSyncResult
{
    int32_t error = 0;
    int32_t authType = 0; ///< 1 account and password, 2 SMS code only
    ZeString authThirdUrl{""};
};

/// The service's answer to the capability report.
struct ZeCapabilityResult
{
    int32_t code = 0;
    ZeString text{""};
    ZeArray<ZeAbilityType> abilities;
};

/// The cloud configuration: UTF-8 JSON, an object of groups, each an object of keys.
struct ZeCloudConfigResult
{
    int32_t code = 0;
    ZeString text{""};
};

struct ZeLogUploadResult
{
    int32_t code = 0;
    ZeString text{""};
    int32_t uploadType = 0; ///< a ZeLogUploadType
};

/// The answer to a version check.
struct ZeUpgradeCheckResult
{
    int32_t code = 0;
    ZeString text2{""};
    ZeString packageName{""};
    ZeString text4{""};
    ZeString version{""};
    ZeString releaseNote{""};
    ZeString text7{""};
    ZeString sha256{""};
    ZeString downloadPath{""};
    int32_t number10 = 0;
    int32_t number11 = 0;
    int32_t minVersionNumber = 0;
};

/// Scheduled-call configuration of a meeting room; the switches are texts ("0"/"false" are false).
struct ZeOnlySchemeMeetingInfo
{
    int32_t code = 0;
    ZeString text2{""};
    ZeString onlyScheduledCall{""};
    ZeString approval{""};
};

/// The capacity of a meeting room.
struct ZeMeetingCapacityInfo
{
    int32_t code = 0;
    ZeString text2{""};
    int32_t upgradeAllowed = 0;
    ZeString upgradeUrl{""};
    ZeString capacityZhCN{""};
    ZeString capacityZhTW{""};
    ZeString capacityEn{""};
};

struct ZeMeetingControlConfigInfo
{
    int32_t code = 0;
    ZeString text{""};
    bool flag1 = false; ///< the user may run the meeting control
    bool flag2 = false;
    bool flag3 = false;
};

struct ZeSensitiveWordsInfo
{
    int32_t code = 0;
    ZeString text{""};
    ZeArray<ZeString> words;
};

struct ZeTranslationLanguageConfigResult
{
    int32_t code = 0;
    ZeString text{""};
};

} // namespace OrvaSDK
