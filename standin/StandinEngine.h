#pragma once

#include "IOrvaSDK.h"
#include "StandinGLRenderer.h"
#include "StandinJournal.h"
#include "StandinService.h"
#include "StandinWebPackages.h"
#include "StandinWebServer.h"
#include "StandinStatistics.h"
#include "StandinWorker.h"

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

/// The stand-in engine: the object that the library's entry point returns. Every request is
/// written to the journal and copied before it returns; the simulated service then answers on the
/// worker thread. Synchronous queries (device lists, volumes, pulled frames) answer at once from
/// data of this object. Tests steer it through the control API (StandinControl.h).
class StandinEngine final : public OrvaSDK::IOrvaSDK
{
public:
    using Answer = StandinService::Answer;

    static StandinEngine &instance();
    ~StandinEngine();

    // Control API
    void inject(const Answer &answer);
    void setAnswer(int slot, int64_t code, const Answer &answer);
    void clearAnswer(int slot);
    void clearAnswers();
    void reset();
    void setFrameInterval(int ms);
    /// Scenario timers run `factor` times as fast from now on; frames and media playback keep
    /// their real rate.
    void setTimeFactor(double factor);
    // Control of the simulated media (StandinEngineDevices.cpp)
    void setRemoteContent(const std::string &callUri, bool on);
    bool setDevices(int kind, const std::string &json);
    /// Replace the monitors or the windows offered for sharing from the next request on
    /// (StandinEngineShare.cpp); false for a bad text, nothing changes then.
    bool setMonitors(const std::string &json);
    bool setAppWindows(const std::string &json);
    /// Runs `task` on the worker thread with the simulated service (the faults of StandinServiceFaults.cpp).
    void postToService(std::function<void(StandinService &)> task) { _post(std::move(task)); }
    void flush();
    /// Stops the web server's thread and the worker and waits until they have ended; the next
    /// init starts them again. Shutdown does it, and so do the application's end and exit() on the
    /// process's first thread once init has run, so that no thread of the engine runs when the
    /// libraries' exit clean-ups do.
    void stopThreads();
    StandinJournal &journal() { return _journal; }
    // Control of how pages reach the client (StandinEngineWeb.cpp)
    void publishWebPackage(int type, const std::string &version, bool forceUpdate);
    bool setWebPackageRecord(int type, const std::string &json);
    void setDownloadOutcome(const std::string &url, int state, const char *fileName);
    int webPort() const { return _web.port(); }
    void setWebServerDown(bool down) { _web.setDown(down); }

    // The engine's request interface
    int32_t init(OrvaSDK::IOrvaSDKCallbacks *callbacks, const OrvaSDK::ZeInitSettings *settings) override; // 0
    void shutdown() override; // 1
    void reboot() override; // 2
    void updateRestServer(const char *server) override; // 3
    void setUserAgent(const char *userAgent) override; // 4
    void setProxy(OrvaSDK::ZeProxyType type, const OrvaSDK::ZeNetProxy *proxy) override; // 5
    void validateSocksProxy(const OrvaSDK::ZeNetProxy *proxy) override; // 6
    void netTest() override; // 7
    void getRouteList() override; // 8
    void saveRouteCode(const char *routeCode) override; // 9
    void deleteRouteCode() override; // 10
    void loginZeAccount(const char *text1, const char *text2, const char *text3, const char *text4) override; // 11
    void loginExtToken(const char *text1, const char *text2) override; // 12
    void loginExtUserId(const char *text1, const char *text2, const char *text3, const char *text4) override; // 13
    void login(const char *account, const char *password, const char *strongPassword) override; // 14
    void loginVemoraByVerifyCode(const char *account, const char *code, const char *text3, bool flag) override; // 15
    void loginWithExtId(const char *text1, const char *text2, const char *text3, bool flag) override; // 16
    void placeholder17() override; // 17
    void anomousLogin(const char *displayName, bool flag) override; // 18
    void login(const char *userName, const OrvaSDK::ZeTokenLoginParam *param) override; // 19
    void oauthCodeLogin(const char *text1, const char *text2, const char *text3, const char *text4) override; // 20
    void newUserRegistration(const char *text1, const char *phone, const char *displayName, const char *password, const char *code, const char *strongPassword) override; // 21
    void SSOLogin(const char *text1, const char *text2) override; // 22
    void thirdPartyLogin(const char *text1, const char *text2, const char *text3) override; // 23
    void autoLogin(const char *account, const char *password, bool strongPassword) override; // 24
    void logout() override; // 25
    void loginExtToken(const char *token) override; // 26
    void sendVerifyCode(const char *phone, const char *extra, const OrvaSDK::ZeVerificationCodeType *type, const OrvaSDK::ZeVerificationCodeDevice *channel) override; // 27
    void checkVerifyCode(const char *account, const char *code) override; // 28
    void forgetCodeChangeCode(const char *account, const char *newPassword, const char *code, const OrvaSDK::ZeVerificationCodeDevice *channel) override; // 29
    void changePassword(const char *text1, const char *text2, const char *text3, const char *text4) override; // 30
    void updateProfile(OrvaSDK::ZeUserProfileType type, const char *value) override; // 31
    void getSSOInfoWithEmail(const char *domain) override; // 32
    void getEnterpriseConfig(const char *account) override; // 33
    void getUnreadNotificationMsgsCount() override; // 34
    void getThirdLoginCompanyInfo() override; // 35
    void getClientConfig(const char *text) override; // 36
    void getServerConfig() override; // 37
    void getUserServerConfig() override; // 38
    void getDefaultServerConfig() override; // 39
    void getLiveDomainUrl() override; // 40
    void getMeetingRoomConfig() override; // 41
    void updateConfConfig(const char *configs, const char *id) override; // 42
    void getConfigForChargeMeeting(const char *number) override; // 43
    void updateConfigForChargeMeeting(const char *text1, const char *text2) override; // 44
    void getMeetingCapacity(const char *number) override; // 45
    void setEnableCallRecovery(bool enable) override; // 46
    void setNoDisturbInCall(bool enable) override; // 47
    void setNoDisturbInHosting(bool enable) override; // 48
    void callHistory() override; // 49
    void makeCall(const char *number, const char *password, OrvaSDK::ZeCallMode callMode, const char *displayName, const char *liveId, const char *scheduleId, bool cameraOff, bool micMuted) override; // 50
    void dropCall() override; // 51
    void endMeeting(const char *text1, const char *text2) override; // 52
    void acceptCall(bool flag1, bool flag2) override; // 53
    void rejectCall() override; // 54
    void queryParticipantInfo(const char *callUri) override; // 55
    void requestingTheLatestMeetingInterFace() override; // 56
    void queryMeetingConlictInfo() override; // 57
    void endConlictMeeting(const char *meetingId) override; // 58
    void setVideoProfile(const OrvaSDK::ZeVideoProfile *profile) override; // 59
    void setRenderResources(const OrvaSDK::ZeArray<uint64_t> *handles) override; // 60
    void setVideoRenderConfig(bool flag, const OrvaSDK::ZeArray<uint64_t> *handles, uint64_t contentHandle) override; // 61
    void setLocalPreviewFlip(bool flip) override; // 62
    void openOtherLocalPreview(uint64_t handle) override; // 63
    void closeOtherLocalPreview(uint64_t handle) override; // 64
    void startCamera() override; // 65
    void stopCamera() override; // 66
    void clearLocalPreview() override; // 67
    void clearOtherLocalPreview(const uint64_t *handle) override; // 68
    int32_t getVideoFrame(const char *sourceId, bool isContent, OrvaSDK::ZeVideoFrame *frame, OrvaSDK::ZeVideoFormat format) override; // 69
    int32_t getSpeakerPeakMeter() override; // 70
    int32_t getSpeakerVolume() override; // 71
    void setSpeakerVolume(int32_t volume) override; // 72
    int32_t getMicPeakMeter() override; // 73
    int32_t getMicVolume() override; // 74
    void setMicVolume(int32_t volume) override; // 75
    void startAudioCapture() override; // 76
    void stopAudioCapture() override; // 77
    void setAudioPeakMeterEnabled(bool enable) override; // 78
    const OrvaSDK::ZeAudioMeterInfo *getAudioPeakMeters() override; // 79
    void placeholder80() override; // 80
    void placeholder81() override; // 81
    void enablePulseHelper(bool enable) override; // 82
    const OrvaSDK::ZeArray<OrvaSDK::ZeMonitorInfo> *getMonitorList() override; // 83
    const OrvaSDK::ZeArray<OrvaSDK::ZeMediaDevInfo> *getDevList(OrvaSDK::ZeMediaDevType type) override; // 84
    void placeholder85() override; // 85
    void chooseDev(OrvaSDK::ZeMediaDevType type, const char *devId, const char *text2, bool flag) override; // 86
    void startPlayWavFile(const char *path, int32_t value) override; // 87
    void stopPlayWavfile() override; // 88
    void enableListnerTest(bool enable) override; // 89
    void upgradeCheck(const char *text1, const char *text2, const char *text3) override; // 90
    void upgradeDownload() override; // 91
    void upgradeStopDownload() override; // 92
    void startContentSharing(OrvaSDK::ZeDualStreamMode mode, bool flag1, bool flag2) override; // 93
    void stopContentSharing() override; // 94
    void startContentCapture(OrvaSDK::ZeContentCaptureType type, const OrvaSDK::ZeContentInfo *content, bool flag) override; // 95
    void pauseContentCapture() override; // 96
    void resumeContentCapture() override; // 97
    void stopContentCapture() override; // 98
    void setNotIgnoreCaptureWnd(uint64_t window) override; // 99
    void setNotExcludeWnd(uint64_t window) override; // 100
    const OrvaSDK::ZeArray<OrvaSDK::ZeAppWindowInfo> *getTopLevelAppList() override; // 101
    void getAppWindowVisibleArea(uint64_t window, int32_t *x, int32_t *y, int32_t *width, int32_t *height) override; // 102
    void getMonitorThumbnail(const char *monitorId, uint8_t **buffer, int32_t *width, int32_t *height, bool *ok) override; // 103
    void updateContentCaptureRegion(const char *sourceId, int32_t top, int32_t bottom, int32_t left, int32_t right) override; // 104
    OrvaSDK::ZeMediaFileType getMediaFileType(const wchar_t *path) override; // 105
    void seekContentCapture(int64_t position) override; // 106
    void adjustContentVolume(float volume) override; // 107
    void setEnableMutilContent(bool enable) override; // 108
    void needSpeakerChanged(bool flag) override; // 109
    void setEnableDualScreenMode(bool enable) override; // 110
    void startWhiteboard() override; // 111
    void stopWhiteboard() override; // 112
    void cleanWhiteboard() override; // 113
    void sendWhiteboardLine(const OrvaSDK::ZeLine *line) override; // 114
    void startAnnotation() override; // 115
    void stopAnnotation() override; // 116
    void cleanAnnotation() override; // 117
    void sendAnnotationLine(const OrvaSDK::ZeLine *line) override; // 118
    void notifyAnnotationState(bool active) override; // 119
    void sendSpeakingRequest(bool request) override; // 120
    void sendSpeakingEnd() override; // 121
    void applySpeaking(const OrvaSDK::ZeApplySpeaking *apply) override; // 122
    void submitSignatureInfos(const char *text1, const char *text2) override; // 123
    void getMeetingRoomInfoForInstant(const char *number, const char *meetingId, const char *scheduleId, bool flag) override; // 124
    void getSensitiveWords() override; // 125
    void getWatermarkInformation(const char *text) override; // 126
    void setUserNameInMeeting(const char *text1, const char *text2, const char *text3, const char *text4, const char *text5) override; // 127
    void dialDtmf(int32_t callIndex, const char *key, const char *text3) override; // 128
    void farEndHardwareControlForUri(const char *callUri, OrvaSDK::ZeFECCCommand command, int32_t value) override; // 129
    void changeCallMode(int32_t callIndex, OrvaSDK::ZeCallMode callMode, bool flag1, bool flag2) override; // 130
    void setVideoMute(bool mute) override; // 131
    void setMicMute(bool mute) override; // 132
    void placeholder133() override; // 133
    void placeholder134() override; // 134
    void changeLayout(const OrvaSDK::ZeArray<OrvaSDK::ZeUnityLayoutRequest> *requests) override; // 135
    void endGroup(const char *text1, const char *text2) override; // 136
    OrvaSDK::ZeStatistics *getStatistics() override; // 137
    OrvaSDK::ZeDetailStatistics *getDetailStatistics() override; // 138
    void eventReport(const char *text1, const char *text2, const char *text3) override; // 139
    void log(const char *line) override; // 140
    void logUpload(int32_t kind, const char *text) override; // 141
    uint32_t getDumpFlagValue(OrvaSDK::ZeDumpType type) override; // 142
    void setMediaDumpMask(uint32_t mask) override; // 143
    void saveDump() override; // 144
    void saveAudioDump() override; // 145
    void enableAudioDump() override; // 146
    void disableAEDumper() override; // 147
    void markAEDumper() override; // 148
    void enableAEDumper(const char *path, uint32_t value) override; // 149
    void enableEB(bool enable) override; // 150
    void startAIFace(bool enable, OrvaSDK::ZeFaceType type) override; // 151
    void placeholder152() override; // 152
    void setVirtualBgMode(OrvaSDK::ZeVirtualBgMode mode) override; // 153
    void setVirtualBgImg(const char *path) override; // 154
    void setVideoFilterEffect(OrvaSDK::ZeFilterStyle style, int32_t level) override; // 155
    void setVideoBeautyEffect(OrvaSDK::ZeBeautyStyle style, int32_t level) override; // 156
    void setVideoDenoiserOptions(bool enable, const OrvaSDK::ZeVideoDenoiserOptions *options) override; // 157
    void setVideoLowLightEnhanceOptions(bool enable, const OrvaSDK::ZeVideoLowLightEnhanceOptions *options) override; // 158
    void setRemoteContentSharpenEnabled(bool enable) override; // 159
    void startCloudRecord(bool flag) override; // 160
    void stopCloudRecord() override; // 161
    void startLocalRecord(const char *path, OrvaSDK::ZeLocalRecordType type, OrvaSDK::ZeLocalRecordMode mode, OrvaSDK::ZeVideoResolution resolution, bool flag, const OrvaSDK::ZeLocalRecordBusinessInfo *info) override; // 162
    void stopLocalRecord(const char *text) override; // 163
    void updateLocalRecordLayout(const OrvaSDK::ZeLocalRecordLayout *layout) override; // 164
    void setRecordingsFilePath(const OrvaSDK::ZeLocalRecordStorePath *path) override; // 165
    void nearExpireVodNoticeRequest(bool flag1, bool flag2, bool flag3) override; // 166
    void sendTranslationLanguageConfig(const char *text1, const char *text2, const char *text3, const char *text4) override; // 167
    void audioCaptureLimitSourceKey(int32_t key, bool flag1, bool flag2) override; // 168
    void clearAudioCaptureLimitSourceKey(bool flag) override; // 169
    void closeExtraMediaSession(int32_t sessionId) override; // 170
    void openExtraMediaSession(const OrvaSDK::ZeSessionInfo *session) override; // 171
    void updataExtraMediaSession(const OrvaSDK::ZeSessionInfo *session) override; // 172
    void setAudioCompressLimit(int32_t value, float limit) override; // 173
    void getHostMeetingUrl(const char *text) override; // 174
    void meetingControlMuteRequest(const char *text1, const char *text2, const char *text3, const char *text4) override; // 175
    void getMeetingControlConfig(const char *text1, const char *text2) override; // 176
    void updateEnableUnmuteQuerySettings(bool enable) override; // 177
    int32_t setAICaptionLanguage(OrvaSDK::ZeAICaptionLanguage language) override; // 178
    void setDynUpsModuleFilePath(const char *folder) override; // 179
    void requestDynUpsModuleWithType(OrvaSDK::ZeDynUpsModuleType type, const char *text) override; // 180
    const OrvaSDK::ZeDynUpsInfo *getDynUpsModuleInfoWithType(OrvaSDK::ZeDynUpsModuleType type, const char *text) override; // 181
    void reportAppInfo(int64_t value) override; // 182
    void updateNetworkAddress(const char *address, const char *mac) override; // 183
    void updateLocale(const char *locale) override; // 184
    void downloadFile(const char *url, const char *saveFolder) override; // 185
    void cancelDownload(const char *url) override; // 186
    int32_t AESCTR_decrypt(const uint8_t *key, int32_t keyLength, const uint8_t *input, int32_t inputLength, uint8_t *output, int32_t *outputLength) override; // 187
    void reportCapability(const OrvaSDK::ZeArray<OrvaSDK::ZeAbilityType> *abilities) override; // 188
    void replyMeetingControlMuteAction(bool accept, const char *text) override; // 189
    void getAuthSync(const char *server) override; // 190
    void orientationChanged(int32_t orientation) override; // 191
    void placeholder192() override; // 192
    void placeholder193() override; // 193
    void placeholder194() override; // 194
    void openLanguageChannel(int32_t languageId, const char *text, bool flag1, bool flag2) override; // 195
    void openLanguageTranslatorChanel(int32_t languageId, const char *text, bool flag) override; // 196
    void resetLanguageChannel(bool flag) override; // 197
    int32_t getLastLanguageId() override; // 198
    void refeshTranslateConfig(bool flag1, bool flag2) override; // 199
    void refreshTranslatorConfig(bool flag) override; // 200
    void cryptoInit(const char *text1, const char *text2) override; // 201
    void setEncryptor(int64_t encryptor) override; // 202
    void setManualMedia(const OrvaSDK::ZeArray<OrvaSDK::ZeMediaManualItem> *items) override; // 203
    void putContentData(const uint8_t *data, uint64_t size, int32_t width, int32_t height, int32_t format) override; // 204
    void inputExternalVideoData(const OrvaSDK::ZeVideoData *frame) override; // 205
    void placeholder206() override; // 206
    int32_t convertYUV2ARGB(const uint8_t *input, uint8_t *output, uint64_t size, int32_t width, int32_t height, int32_t value, bool flag) override; // 207
    void synchronousLoginCacheInfo(const OrvaSDK::ZeSynchronousAccountInfo *info) override; // 208
    void clearCacheLoginInfo() override; // 209
    void setResourceRootPath(const char *path) override; // 210
    uint64_t createGLRender() override; // 211
    void destoryGLRender(uint64_t handle) override; // 212
    void drawGLFrame(uint64_t handle, const char *sourceId, bool isContent, int32_t width, int32_t height) override; // 213
    void getCloudConfig(const char *text, bool flag) override; // 214
    bool getMeetingInvitedPermission() override; // 215
    void setLowPerfMode(bool enable) override; // 216
    void reConnectWsRightNow(bool connected) override; // 217

private:
    struct Override
    {
        int64_t code = 0;
        Answer answer;
    };

    StandinEngine();
    void _stopThreadsAtProcessEnd();
    bool _override(int slot, Override *answer) const;
    void _post(std::function<void(StandinService &)> task);
    void _answer(Answer answer);
    void _openLog(const char *folder);
    void _writeLog(const char *line);
    int32_t _pullFrame(const std::string &sourceId, OrvaSDK::ZeVideoFrame *frame, OrvaSDK::ZeVideoFormat format);
    int32_t _meterLevel() const;
    // The diagnostics (StandinEngineDiagnostics.cpp): the running call as the statistics see it,
    // read on the worker thread, and the network test's answer.
    StandinCallFigures _callFigures();
    void _answerNetTest();
    const OrvaSDK::ZeArray<OrvaSDK::ZeMediaDevInfo> *_deviceList(OrvaSDK::ZeMediaDevType type);
    void _chooseDevice(OrvaSDK::ZeMediaDevType type, const std::string &id);
    OrvaSDK::ZeMediaFileType _mediaFileType(const wchar_t *path) const;
    /// Installs `package` on the worker thread and reports it as a finished download.
    void _installWebPackage(const StandinWebPackage &package, bool forceUpdate);

    StandinJournal _journal;
    StandinWebServer _web; // before the scenario, whose texts name its port
    StandinScenario _scenario;
    StandinWorker _worker;
    double _startTimeFactor = 1.0; // RTCSDK_STANDIN_TIME_FACTOR, which a reset returns to
    StandinService _service;
    StandinGLRenderer _gl; // GUI thread: the client's GL contexts

    mutable std::mutex _answersMutex;
    std::map<int, Override> _answers;

    std::mutex _logMutex;
    std::FILE *_log = nullptr;

    std::mutex _devicesMutex;
    std::vector<StandinDevice> _deviceStore[3];
    OrvaSDK::ZeArray<OrvaSDK::ZeMediaDevInfo> _devices[3];
    // A hot-plugged list waits here until its kind is asked for: the client may still read the
    // list it was given.
    std::vector<StandinDevice> _pendingStore[3];
    bool _hasPending[3] = {false, false, false};
    // The share lists (StandinEngineShare.cpp). The picker asks from a pool thread, so they are
    // built under a lock at each request; a list set by the control API waits until then, and the
    // list handed out last stays valid until the same request comes again.
    std::mutex _shareListsMutex;
    std::vector<std::string> _monitorNames; ///< empty: one monitor per screen of the application
    std::vector<std::string> _pendingMonitorNames;
    bool _hasPendingMonitors = false;
    OrvaSDK::ZeArray<OrvaSDK::ZeMonitorInfo> _monitorList;
    std::vector<StandinAppWindow> _appWindowStore; ///< owns the titles of `_appWindows`
    std::vector<StandinAppWindow> _pendingAppWindows;
    bool _hasPendingAppWindows = false;
    OrvaSDK::ZeArray<OrvaSDK::ZeAppWindowInfo> _appWindows;
    OrvaSDK::ZeAudioMeterInfo _meters;
    StandinStatistics _callStatistics; // built at each request, kept until the next
    std::atomic<uint32_t> _dumpMask{0};
    StandinWebPackages _webPackages;
    QByteArray _webData; ///< the pages' data script, made from the scenario at construction
    // The language the client gave the engine (updateLocale), read by the web server's thread.
    mutable std::mutex _localeMutex;
    QString _locale;
    QString _currentLocale() const;

    std::atomic<int32_t> _speakerVolume{80};
    std::atomic<int32_t> _micVolume{80};
    // The peak meters move only while a sound plays or the listener test runs.
    std::atomic<bool> _playingWav{false};
    std::atomic<bool> _listenerTest{false};
    bool _audioTestRunning() const { return _playingWav || _listenerTest; }
    std::atomic<int32_t> _lastLanguageId{-1}; ///< the listener channel opened last, -1 none
    std::atomic<uint64_t> _glRenders{0};
    std::atomic<uint64_t> _pulledFrames{0};
    std::atomic<uint64_t> _contentHandle{0}; ///< the handle the client draws the local content into
};
