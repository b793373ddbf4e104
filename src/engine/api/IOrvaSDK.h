#pragma once

#include "ZeAccountRecords.h"
#include "ZeArray.h"
#include "ZeCallRecords.h"
#include "ZeEngineEnums.h"
#include "ZeInitSettings.h"
#include "ZeMediaRecords.h"
#include "ZeRequestRecords.h"
#include "ZeString.h"

#include <cstdint>

namespace OrvaSDK {

class IOrvaSDKCallbacks;

/// The engine's request interface. The engine library calls nothing here; the client calls the
/// operations through the object that the library's entry point returns. The library expects every
/// operation at a fixed position of the virtual table, so the order below is the interface and
/// placeholders keep the positions of operations the client never calls. There is no virtual
/// destructor: the engine owns the object.
///
/// Threads: every operation may be called from any thread, also from inside a callback, and none
/// waits for an answer; results arrive later through IOrvaSDKCallbacks. Texts are UTF-8 unless an
/// operation says otherwise and only need to live until the call returns; records and arrays are
/// passed by address with the same lifetime. Pointer results belong to the engine.
class IOrvaSDK
{
public:
    virtual int32_t init(IOrvaSDKCallbacks *callbacks, const ZeInitSettings *settings) = 0; // 0
    virtual void shutdown() = 0; // 1
    virtual void reboot() = 0; // 2
    virtual void updateRestServer(const char *server) = 0; // 3
    virtual void setUserAgent(const char *userAgent) = 0; // 4
    virtual void setProxy(ZeProxyType type, const ZeNetProxy *proxy) = 0; // 5
    virtual void validateSocksProxy(const ZeNetProxy *proxy) = 0; // 6
    virtual void netTest() = 0; // 7
    virtual void getRouteList() = 0; // 8
    virtual void saveRouteCode(const char *routeCode) = 0; // 9
    virtual void deleteRouteCode() = 0; // 10
    virtual void loginZeAccount(const char *text1, const char *text2, const char *text3, const char *text4) = 0; // 11
    virtual void loginExtToken(const char *text1, const char *text2) = 0; // 12
    virtual void loginExtUserId(const char *text1, const char *text2, const char *text3, const char *text4) = 0; // 13
    virtual void login(const char *account, const char *password, const char *strongPassword) = 0; // 14
    virtual void loginVemoraByVerifyCode(const char *account, const char *code, const char *text3, bool flag) = 0; // 15
    virtual void loginWithExtId(const char *text1, const char *text2, const char *text3, bool flag) = 0; // 16
    virtual void placeholder17() = 0; // 17
    virtual void anomousLogin(const char *displayName, bool flag) = 0; // 18
    virtual void login(const char *userName, const ZeTokenLoginParam *param) = 0; // 19
    virtual void oauthCodeLogin(const char *text1, const char *text2, const char *text3, const char *text4) = 0; // 20
    virtual void newUserRegistration(const char *text1, const char *phone, const char *displayName, const char *password, const char *code, const char *strongPassword) = 0; // 21
    virtual void SSOLogin(const char *text1, const char *text2) = 0; // 22
    virtual void thirdPartyLogin(const char *text1, const char *text2, const char *text3) = 0; // 23
    virtual void autoLogin(const char *account, const char *password, bool strongPassword) = 0; // 24
    virtual void logout() = 0; // 25
    virtual void loginExtToken(const char *token) = 0; // 26
    virtual void sendVerifyCode(const char *phone, const char *extra, const ZeVerificationCodeType *type, const ZeVerificationCodeDevice *channel) = 0; // 27
    virtual void checkVerifyCode(const char *account, const char *code) = 0; // 28
    virtual void forgetCodeChangeCode(const char *account, const char *newPassword, const char *code, const ZeVerificationCodeDevice *channel) = 0; // 29
    virtual void changePassword(const char *text1, const char *text2, const char *text3, const char *text4) = 0; // 30
    virtual void updateProfile(ZeUserProfileType type, const char *value) = 0; // 31
    virtual void getSSOInfoWithEmail(const char *domain) = 0; // 32
    virtual void getEnterpriseConfig(const char *account) = 0; // 33
    virtual void getUnreadNotificationMsgsCount() = 0; // 34
    virtual void getThirdLoginCompanyInfo() = 0; // 35
    virtual void getClientConfig(const char *text) = 0; // 36
    virtual void getServerConfig() = 0; // 37
    virtual void getUserServerConfig() = 0; // 38
    virtual void getDefaultServerConfig() = 0; // 39
    virtual void getLiveDomainUrl() = 0; // 40
    virtual void getMeetingRoomConfig() = 0; // 41
    virtual void updateConfConfig(const char *configs, const char *id) = 0; // 42
    virtual void getConfigForChargeMeeting(const char *number) = 0; // 43
    virtual void updateConfigForChargeMeeting(const char *text1, const char *text2) = 0; // 44
    virtual void getMeetingCapacity(const char *number) = 0; // 45
    virtual void setEnableCallRecovery(bool enable) = 0; // 46
    virtual void setNoDisturbInCall(bool enable) = 0; // 47
    virtual void setNoDisturbInHosting(bool enable) = 0; // 48
    virtual void callHistory() = 0; // 49
    virtual void makeCall(const char *number, const char *password, ZeCallMode callMode, const char *displayName, const char *liveId, const char *scheduleId, bool cameraOff, bool micMuted) = 0; // 50
    virtual void dropCall() = 0; // 51
    virtual void endMeeting(const char *text1, const char *text2) = 0; // 52
    virtual void acceptCall(bool flag1, bool flag2) = 0; // 53
    virtual void rejectCall() = 0; // 54
    virtual void queryParticipantInfo(const char *callUri) = 0; // 55
    virtual void requestingTheLatestMeetingInterFace() = 0; // 56
    virtual void queryMeetingConlictInfo() = 0; // 57
    virtual void endConlictMeeting(const char *meetingId) = 0; // 58
    virtual void setVideoProfile(const ZeVideoProfile *profile) = 0; // 59
    virtual void setRenderResources(const ZeArray<uint64_t> *handles) = 0; // 60
    virtual void setVideoRenderConfig(bool flag, const ZeArray<uint64_t> *handles, uint64_t contentHandle) = 0; // 61
    virtual void setLocalPreviewFlip(bool flip) = 0; // 62
    virtual void openOtherLocalPreview(uint64_t handle) = 0; // 63
    virtual void closeOtherLocalPreview(uint64_t handle) = 0; // 64
    virtual void startCamera() = 0; // 65
    virtual void stopCamera() = 0; // 66
    virtual void clearLocalPreview() = 0; // 67
    virtual void clearOtherLocalPreview(const uint64_t *handle) = 0; // 68
    virtual int32_t getVideoFrame(const char *sourceId, bool isContent, ZeVideoFrame *frame, ZeVideoFormat format) = 0; // 69
    virtual int32_t getSpeakerPeakMeter() = 0; // 70
    virtual int32_t getSpeakerVolume() = 0; // 71
    virtual void setSpeakerVolume(int32_t volume) = 0; // 72
    virtual int32_t getMicPeakMeter() = 0; // 73
    virtual int32_t getMicVolume() = 0; // 74
    virtual void setMicVolume(int32_t volume) = 0; // 75
    virtual void startAudioCapture() = 0; // 76
    virtual void stopAudioCapture() = 0; // 77
    virtual void setAudioPeakMeterEnabled(bool enable) = 0; // 78
    virtual const ZeAudioMeterInfo *getAudioPeakMeters() = 0; // 79
    virtual void placeholder80() = 0; // 80
    virtual void placeholder81() = 0; // 81
    virtual void enablePulseHelper(bool enable) = 0; // 82
    virtual const ZeArray<ZeMonitorInfo> *getMonitorList() = 0; // 83
    virtual const ZeArray<ZeMediaDevInfo> *getDevList(ZeMediaDevType type) = 0; // 84
    virtual void placeholder85() = 0; // 85
    virtual void chooseDev(ZeMediaDevType type, const char *devId, const char *text2, bool flag) = 0; // 86
    virtual void startPlayWavFile(const char *path, int32_t value) = 0; // 87
    virtual void stopPlayWavfile() = 0; // 88
    virtual void enableListnerTest(bool enable) = 0; // 89
    virtual void upgradeCheck(const char *text1, const char *text2, const char *text3) = 0; // 90
    virtual void upgradeDownload() = 0; // 91
    virtual void upgradeStopDownload() = 0; // 92
    virtual void startContentSharing(ZeDualStreamMode mode, bool flag1, bool flag2) = 0; // 93
    virtual void stopContentSharing() = 0; // 94
    virtual void startContentCapture(ZeContentCaptureType type, const ZeContentInfo *content, bool flag) = 0; // 95
    virtual void pauseContentCapture() = 0; // 96
    virtual void resumeContentCapture() = 0; // 97
    virtual void stopContentCapture() = 0; // 98
    virtual void setNotIgnoreCaptureWnd(uint64_t window) = 0; // 99
    virtual void setNotExcludeWnd(uint64_t window) = 0; // 100
    virtual const ZeArray<ZeAppWindowInfo> *getTopLevelAppList() = 0; // 101
    virtual void getAppWindowVisibleArea(uint64_t window, int32_t *x, int32_t *y, int32_t *width, int32_t *height) = 0; // 102
    virtual void getMonitorThumbnail(const char *monitorId, uint8_t **buffer, int32_t *width, int32_t *height, bool *ok) = 0; // 103
    virtual void updateContentCaptureRegion(const char *sourceId, int32_t top, int32_t bottom, int32_t left, int32_t right) = 0; // 104
    virtual ZeMediaFileType getMediaFileType(const wchar_t *path) = 0; // 105
    virtual void seekContentCapture(int64_t position) = 0; // 106
    virtual void adjustContentVolume(float volume) = 0; // 107
    virtual void setEnableMutilContent(bool enable) = 0; // 108
    virtual void needSpeakerChanged(bool flag) = 0; // 109
    virtual void setEnableDualScreenMode(bool enable) = 0; // 110
    virtual void startWhiteboard() = 0; // 111
    virtual void stopWhiteboard() = 0; // 112
    virtual void cleanWhiteboard() = 0; // 113
    virtual void sendWhiteboardLine(const ZeLine *line) = 0; // 114
    virtual void startAnnotation() = 0; // 115
    virtual void stopAnnotation() = 0; // 116
    virtual void cleanAnnotation() = 0; // 117
    virtual void sendAnnotationLine(const ZeLine *line) = 0; // 118
    virtual void notifyAnnotationState(bool active) = 0; // 119
    virtual void sendSpeakingRequest(bool request) = 0; // 120
    virtual void sendSpeakingEnd() = 0; // 121
    virtual void applySpeaking(const ZeApplySpeaking *apply) = 0; // 122
    virtual void submitSignatureInfos(const char *text1, const char *text2) = 0; // 123
    virtual void getMeetingRoomInfoForInstant(const char *number, const char *meetingId, const char *scheduleId, bool flag) = 0; // 124
    virtual void getSensitiveWords() = 0; // 125
    virtual void getWatermarkInformation(const char *text) = 0; // 126
    virtual void setUserNameInMeeting(const char *text1, const char *text2, const char *text3, const char *text4, const char *text5) = 0; // 127
    virtual void dialDtmf(int32_t callIndex, const char *key, const char *text3) = 0; // 128
    virtual void farEndHardwareControlForUri(const char *callUri, ZeFECCCommand command, int32_t value) = 0; // 129
    virtual void changeCallMode(int32_t callIndex, ZeCallMode callMode, bool flag1, bool flag2) = 0; // 130
    virtual void setVideoMute(bool mute) = 0; // 131
    virtual void setMicMute(bool mute) = 0; // 132
    virtual void placeholder133() = 0; // 133
    virtual void placeholder134() = 0; // 134
    virtual void changeLayout(const ZeArray<ZeUnityLayoutRequest> *requests) = 0; // 135
    virtual void endGroup(const char *text1, const char *text2) = 0; // 136
    virtual ZeStatistics *getStatistics() = 0; // 137
    virtual ZeDetailStatistics *getDetailStatistics() = 0; // 138
    virtual void eventReport(const char *text1, const char *text2, const char *text3) = 0; // 139
    virtual void log(const char *line) = 0; // 140
    virtual void logUpload(int32_t kind, const char *text) = 0; // 141
    virtual uint32_t getDumpFlagValue(ZeDumpType type) = 0; // 142
    virtual void setMediaDumpMask(uint32_t mask) = 0; // 143
    virtual void saveDump() = 0; // 144
    virtual void saveAudioDump() = 0; // 145
    virtual void enableAudioDump() = 0; // 146
    virtual void disableAEDumper() = 0; // 147
    virtual void markAEDumper() = 0; // 148
    virtual void enableAEDumper(const char *path, uint32_t value) = 0; // 149
    virtual void enableEB(bool enable) = 0; // 150
    virtual void startAIFace(bool enable, ZeFaceType type) = 0; // 151
    virtual void placeholder152() = 0; // 152
    virtual void setVirtualBgMode(ZeVirtualBgMode mode) = 0; // 153
    virtual void setVirtualBgImg(const char *path) = 0; // 154
    virtual void setVideoFilterEffect(ZeFilterStyle style, int32_t level) = 0; // 155
    virtual void setVideoBeautyEffect(ZeBeautyStyle style, int32_t level) = 0; // 156
    virtual void setVideoDenoiserOptions(bool enable, const ZeVideoDenoiserOptions *options) = 0; // 157
    virtual void setVideoLowLightEnhanceOptions(bool enable, const ZeVideoLowLightEnhanceOptions *options) = 0; // 158
    virtual void setRemoteContentSharpenEnabled(bool enable) = 0; // 159
    virtual void startCloudRecord(bool flag) = 0; // 160
    virtual void stopCloudRecord() = 0; // 161
    virtual void startLocalRecord(const char *path, ZeLocalRecordType type, ZeLocalRecordMode mode, ZeVideoResolution resolution, bool flag, const ZeLocalRecordBusinessInfo *info) = 0; // 162
    virtual void stopLocalRecord(const char *text) = 0; // 163
    virtual void updateLocalRecordLayout(const ZeLocalRecordLayout *layout) = 0; // 164
    virtual void setRecordingsFilePath(const ZeLocalRecordStorePath *path) = 0; // 165
    virtual void nearExpireVodNoticeRequest(bool flag1, bool flag2, bool flag3) = 0; // 166
    virtual void sendTranslationLanguageConfig(const char *text1, const char *text2, const char *text3, const char *text4) = 0; // 167
    virtual void audioCaptureLimitSourceKey(int32_t key, bool flag1, bool flag2) = 0; // 168
    virtual void clearAudioCaptureLimitSourceKey(bool flag) = 0; // 169
    virtual void closeExtraMediaSession(int32_t sessionId) = 0; // 170
    virtual void openExtraMediaSession(const ZeSessionInfo *session) = 0; // 171
    virtual void updataExtraMediaSession(const ZeSessionInfo *session) = 0; // 172
    virtual void setAudioCompressLimit(int32_t value, float limit) = 0; // 173
    virtual void getHostMeetingUrl(const char *text) = 0; // 174
    virtual void meetingControlMuteRequest(const char *text1, const char *text2, const char *text3, const char *text4) = 0; // 175
    virtual void getMeetingControlConfig(const char *text1, const char *text2) = 0; // 176
    virtual void updateEnableUnmuteQuerySettings(bool enable) = 0; // 177
    virtual int32_t setAICaptionLanguage(ZeAICaptionLanguage language) = 0; // 178
    virtual void setDynUpsModuleFilePath(const char *folder) = 0; // 179
    virtual void requestDynUpsModuleWithType(ZeDynUpsModuleType type, const char *text) = 0; // 180
    virtual const ZeDynUpsInfo *getDynUpsModuleInfoWithType(ZeDynUpsModuleType type, const char *text) = 0; // 181
    virtual void reportAppInfo(int64_t value) = 0; // 182
    virtual void updateNetworkAddress(const char *address, const char *mac) = 0; // 183
    virtual void updateLocale(const char *locale) = 0; // 184
    virtual void downloadFile(const char *url, const char *saveFolder) = 0; // 185
    virtual void cancelDownload(const char *url) = 0; // 186
    virtual int32_t AESCTR_decrypt(const uint8_t *key, int32_t keyLength, const uint8_t *input, int32_t inputLength, uint8_t *output, int32_t *outputLength) = 0; // 187
    virtual void reportCapability(const ZeArray<ZeAbilityType> *abilities) = 0; // 188
    virtual void replyMeetingControlMuteAction(bool accept, const char *text) = 0; // 189
    virtual void getAuthSync(const char *server) = 0; // 190
    virtual void orientationChanged(int32_t orientation) = 0; // 191
    virtual void placeholder192() = 0; // 192
    virtual void placeholder193() = 0; // 193
    virtual void placeholder194() = 0; // 194
    virtual void openLanguageChannel(int32_t languageId, const char *text, bool flag1, bool flag2) = 0; // 195
    virtual void openLanguageTranslatorChanel(int32_t languageId, const char *text, bool flag) = 0; // 196
    virtual void resetLanguageChannel(bool flag) = 0; // 197
    virtual int32_t getLastLanguageId() = 0; // 198
    virtual void refeshTranslateConfig(bool flag1, bool flag2) = 0; // 199
    virtual void refreshTranslatorConfig(bool flag) = 0; // 200
    virtual void cryptoInit(const char *text1, const char *text2) = 0; // 201
    virtual void setEncryptor(int64_t encryptor) = 0; // 202
    virtual void setManualMedia(const ZeArray<ZeMediaManualItem> *items) = 0; // 203
    virtual void putContentData(const uint8_t *data, uint64_t size, int32_t width, int32_t height, int32_t format) = 0; // 204
    virtual void inputExternalVideoData(const ZeVideoData *frame) = 0; // 205
    virtual void placeholder206() = 0; // 206
    virtual int32_t convertYUV2ARGB(const uint8_t *input, uint8_t *output, uint64_t size, int32_t width, int32_t height, int32_t value, bool flag) = 0; // 207
    virtual void synchronousLoginCacheInfo(const ZeSynchronousAccountInfo *info) = 0; // 208
    virtual void clearCacheLoginInfo() = 0; // 209
    virtual void setResourceRootPath(const char *path) = 0; // 210
    virtual uint64_t createGLRender() = 0; // 211
    virtual void destoryGLRender(uint64_t handle) = 0; // 212
    virtual void drawGLFrame(uint64_t handle, const char *sourceId, bool isContent, int32_t width, int32_t height) = 0; // 213
    virtual void getCloudConfig(const char *text, bool flag) = 0; // 214
    virtual bool getMeetingInvitedPermission() = 0; // 215
    virtual void setLowPerfMode(bool enable) = 0; // 216
    virtual void reConnectWsRightNow(bool connected) = 0; // 217

protected:
    ~IOrvaSDK() = default;
};

} // namespace OrvaSDK
