#pragma once

#include "IOrvaSDKCallbacks.h"
#include "SDKVideoFrameWrapper.h"
#include "UILine.h"
#include "UserInfo.h"
#include "ZeCallRecord.h"
#include "ZeEngineHooks.h"
#include "ZeEngineMetaTypes.h"
#include "ZeMeetingKitConfigs.h"

#include <QByteArray>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QVector>

#include <atomic>
#include <set>
#include <string>
#include <vector>

class IZeWaylandCapturer;

namespace OrvaSDK {
class IOrvaSDK;
}

/// The only object that talks to the conferencing engine. It loads the engine library, starts the
/// engine with the client's settings, forwards every request of the other parts of the program to
/// one engine operation, turns the engine's callbacks into signals, and keeps the call and login
/// state that windows read synchronously.
///
/// Threads: the bridge lives on the GUI thread; `init`, `shutdown`, `updateRestServer`,
/// `updateLocale` and `setResourceRootPath` are called there. Requests may come from any thread
/// (windows, callback handlers, the Wayland capturer's pool tasks) and never wait; the engine
/// accepts calls from any thread. Without an engine every request does nothing and returns zero,
/// false, null or a default record. Cached texts and records are copied in and out under one lock
/// that is never held while a signal is emitted or the engine is called.
class OrvaSdkAdaptor : public QObject, public OrvaSDK::IOrvaSDKCallbacks
{
    Q_OBJECT
    Q_DISABLE_COPY(OrvaSdkAdaptor)
public:
    enum LoginType {
        LoginTypeNone = 0,
        LoginTypePassword = 1,
        LoginTypeVerifyCode = 2,
    };

    static OrvaSdkAdaptor *getInstance();
    ~OrvaSdkAdaptor() override;

    /// Hooks to the services above the bridge; set once before `init`.
    void setHooks(const ZeEngineHooks &hooks);
    /// The Wayland capturer that content capture drives on Wayland-only desktops; not owned.
    void setWaylandCapturer(IZeWaylandCapturer *capturer);
    bool isWayland() const { return _isWayland; }

    // Lifecycle and configuration
    /// Loads and starts the engine; 2 when no engine could be had, else the engine's init result.
    int init(const ZeMeetingKitConfigs &configs);
    void shutdown();
    void reboot();
    bool isSdkClosed() const;
    void log(const QString &line);
    void log(const char *line);
    void setUserAgent();
    QString userAgent() const;
    void updateRestServer(const QString &server);
    void updateLocale(const QString &language);
    QString currentLanguage() const;
    void setResourceRootPath(const QString &path);
    void reUserInfo();

    // Proxy and network
    void setProxy(OrvaSDK::ZeProxyType type, OrvaSDK::ZeNetProxy &proxy);
    void setSocksProxyParam(const QString &host, const QString &port, const QString &user, const QString &password);
    void setMediaProxy(const QString &host, const QString &port);
    void validateSocksProxy(const char *host, int port, const char *user, const char *password);
    void netTest();
    void getRouteList();
    void saveRouteCode(const char *routeCode);
    void deleteRouteCode();
    void updateNetworkAddress(const QString &address, const QString &mac);
    void reConnectWsRightNow();

    // Account and login
    void loginZeAccount(const QString &text1, const QString &text2, const QString &text3, const QString &text4);
    void loginExtToken(const QString &text1, const QString &text2);
    void loginExtUserId(const QString &text1, const QString &text2, const QString &text3, const QString &text4);
    void login(const std::string &account, const std::string &password);
    void loginVemoraByVerifyCode(const char *account, const char *code, const char *text3, bool flag);
    void loginWithExtId(const std::string &text1, const std::string &text2, const std::string &text3, bool flag);
    void anomousLogin(const std::string &displayName, bool flag);
    void login(const std::string &userName, OrvaSDK::ZeTokenLoginParam &param);
    void oauthCodeLogin(const QString &text1, const QString &text2, const QString &text3, const QString &text4);
    void newUserRegistration(const char *text1, const char *phone, const char *displayName, const char *password,
                             const char *code);
    void SSOLogin(const char *text1, const char *text2);
    void thirdPartyLogin(const char *text1, const char *text2, const char *text3);
    void autoLogin(const std::string &account, const std::string &password);
    void logout();
    void loginExtToken(const QString &token);
    void sendVerifyCode(const char *phone, OrvaSDK::ZeVerificationCodeType &purpose, const char *extra,
                        OrvaSDK::ZeVerificationCodeDevice channel);
    void checkVerifyCode(const char *account, const char *code);
    void forgetCodeChangeCode(const char *account, const char *newPassword, const char *code,
                              OrvaSDK::ZeVerificationCodeDevice channel);
    void changePassword(const char *text1, const char *text2, const char *text3, const char *text4);
    void updateProfile(OrvaSDK::ZeUserProfileType type, const char *value);
    QByteArray avatarUploadPath() const;
    void getSSOInfoWithEmail(const char *domain);
    void getEnterpriseConfig(const char *account);
    void getUnreadNotificationMsgsCount();
    void getThirdLoginCompanyInfo();
    void getAuthSync(const QString &server);
    void synchronousLoginCacheInfo(const OrvaSDK::ZeSynchronousAccountInfo &info);
    void clearCacheLoginInfo();
    bool getMeetingInvitedPermission();

    // Server and client configuration
    void getClientConfig(const char *text);
    void getServerConfig();
    void getUserServerConfig();
    void getDefaultServerConfig();
    void getLiveDomainUrl();
    void getMeetingRoomConfig();
    void updateConfConfig(const QString &configs, const QString &id);
    void getConfigForChargeMeeting(const QString &number);
    void updateConfigForChargeMeeting(const QString &text1, const QString &text2);
    void getMeetingCapacity(const QString &number);
    void setEnableCallRecovery(bool enable);
    void setNoDisturbInCall(bool enable);
    void setNoDisturbInHosting(bool enable);
    void reportAppInfo(qint64 value);
    void reportCapability(const QVector<OrvaSDK::ZeAbilityType> &abilities);
    void getCloudConfig(const QString &enterpriseId, bool afterLogin);
    void setLowPerfMode(bool enable);

    // Calls and meetings
    void callHistory();
    void makeCall(const std::string &number, const std::string &password, OrvaSDK::ZeCallMode callMode,
                  const std::string &displayName, const std::string &liveId, const std::string &scheduleId,
                  bool cameraOff, bool micMuted);
    void dropCall();
    void endMeeting(const std::string &text1, const std::string &text2);
    void acceptCall(bool flag1, bool flag2);
    void rejectCall();
    void queryParticipantInfo(const char *callUri);
    void requestingTheLatestMeetingInterFace();
    void queryMeetingConlictInfo();
    void endConlictMeeting(const char *meetingId);
    void setAudioPeakMeterEnabled(bool enable);
    void sendSpeakingRequest();
    void cancelSpeakingRequest();
    void sendSpeakingEnd();
    void applySpeaking(const OrvaSDK::ZeApplySpeaking &apply);
    void submitSignatureInfos(const char *text1, const char *text2);
    void getMeetingRoomInfoForInstant(const QString &number, const QString &meetingId, const QString &scheduleId,
                                      bool flag);
    void getSensitiveWords();
    void getWatermarkInformation(const std::string &text);
    void setUserNameInMeeting(const QString &text1, const QString &text2, const QString &text3, const QString &text4,
                              const QString &text5);
    void dialDtmf(int callIndex, const std::string &key, const std::string &text3);
    void farEndHardwareControlForUri(const char *callUri, OrvaSDK::ZeFECCCommand command, int value);
    void changeCallMode(int callIndex, OrvaSDK::ZeCallMode callMode, bool flag1, bool flag2);
    void setVideoMute(bool mute);
    void setMicMute(bool mute, bool toEngine);
    void changeLayout(const QVector<OrvaSDK::ZeUnityLayoutRequest> &requests);
    void endGroup(const QString &text1, const QString &text2);
    void eventReport(const QString &text1, const QString &text2, const QString &text3);
    void getHostMeetingUrl(const QString &text);
    void meetingControlMuteRequest(const QString &text1, const QString &text2, const QString &text3,
                                   const QString &text4);
    void getMeetingControlConfig(QString &text1, QString &text2);
    void updateEnableUnmuteQuerySettings(bool enable);
    void replyMeetingControlMuteAction(bool accept, const char *text);
    void orientationChanged(int orientation);
    void sendCallBinaryMessage(const char *data, int &length);

    // Recording
    void startCloudRecord(bool flag);
    void stopCloudRecord();
    void startLocalRecord(const char *path, OrvaSDK::ZeLocalRecordType type, OrvaSDK::ZeLocalRecordMode mode,
                          OrvaSDK::ZeVideoResolution resolution, bool flag, OrvaSDK::ZeLocalRecordBusinessInfo &info);
    void stopLocalRecord(const char *text);
    void updateLocalRecordLayout(OrvaSDK::ZeLocalRecordLayout &layout);
    void setRecordingsFilePath(OrvaSDK::ZeLocalRecordStorePath &path);
    void nearExpireVodNoticeRequest(bool flag1, bool flag2, bool flag3);

    // Whiteboard and annotation
    void startWhiteboard();
    void stopWhiteboard();
    void cleanWhiteboard();
    void sendWhiteboardLine(OrvaSDK::ZeLine &line);
    void startAnnotation();
    void stopAnnotation();
    void cleanAnnotation();
    void sendAnnotationLine(OrvaSDK::ZeLine &line);
    void notifyAnnotationState(bool active);

    // Captions and interpretation
    void sendTranslationLanguageConfig(const char *text1, const char *text2, const char *text3, const char *text4);
    int setAICaptionLanguage(OrvaSDK::ZeAICaptionLanguage language);
    void openLanguageChannel(int languageId, const char *text, bool flag1, bool flag2);
    void openLanguageTranslatorChanel(int languageId, const char *text, bool flag);
    void resetLanguageChannel(bool flag);
    int getLastLanguageId();
    void refeshTranslateConfig(bool flag1, bool flag2);
    void refreshTranslatorConfig(bool flag);

    // Upgrade, web packages and downloads
    void upgradeCheck(const char *text1, const char *text2, const char *text3);
    void upgradeDownload();
    void upgradeStopDownload();
    void setDynUpsModuleFilePath(const QString &folder);
    void requestDynUpsModuleWithType(OrvaSDK::ZeDynUpsModuleType type, const QString &text);
    OrvaSDK::ZeDynUpsInfo getDynUpsModuleInfoWithType(OrvaSDK::ZeDynUpsModuleType type, const QString &text);
    void downloadFile(const QString &url, const QString &saveFolder);
    void cancelDownload(const std::string &id);
    void clearDynUpsCache();

    // Diagnostics, logs and dumps
    OrvaSDK::ZeStatistics *getStatistics();
    OrvaSDK::ZeDetailStatistics *getDetailStatistics();
    void logUpload(const char *text);
    void AElogUpload();
    uint32_t getDumpFlagValue(OrvaSDK::ZeDumpType type);
    void setMediaDumpMask(uint32_t mask);
    void saveDump();
    void saveAudioDump();
    void enableAudioDump();
    void disableAEDumper();
    void markAEDumper();
    void enableAEDumper(const char *path, uint32_t value);

    // Decryption and encryption
    int AESCTR_decrypt(const uint8_t *key, int keyLength, const uint8_t *input, int inputLength, uint8_t *output,
                       int &outputLength);
    void cryptoInit(const QString &text1, const QString &text2);
    void setEncryptor(qint64 encryptor);

    // Camera, preview and frames
    void setVideoProfile(OrvaSDK::ZeVideoProfile &profile);
    void setRenderResources(const QVector<quint64> &handles);
    void setVideoRenderConfig(bool flag, const QVector<quint64> &handles, quint64 contentHandle);
    void setLocalPreviewFlip(bool flip);
    void openOtherLocalPreview(quint64 handle);
    void closeOtherLocalPreview(quint64 handle);
    void startPreview();
    void startCamera(bool flag, int value);
    void stopPreview();
    void stopCamera(int value);
    void clearLocalPreview();
    void clearOtherLocalPreview(quint64 &handle);
    int getVideoFrame(const QString &sourceId, bool isContent, OrvaSDK::ZeVideoFrame &frame,
                      OrvaSDK::ZeVideoFormat format);
    /// The same pull with the id already in UTF-8: a renderer that pulls every 40 ms keeps its id
    /// encoded, so a frame costs no allocation on the client's side.
    int getVideoFrameUtf8(const QByteArray &sourceIdUtf8, bool isContent, OrvaSDK::ZeVideoFrame &frame,
                          OrvaSDK::ZeVideoFormat format);
    /// Pushed frames (`sigVideoFrameReady`) of a source are copied out of the engine only while a
    /// watch is open for it: a window that draws a source's pushed frames opens one for as long as
    /// it draws them (see `ZeVideoFrameWatch`); the frames of other sources cost nothing. Watches
    /// are counted per source. GUI thread.
    void watchVideoFrames(const QString &sourceId);
    void unwatchVideoFrames(const QString &sourceId);
    /// Pushed frames copied out of the engine so far, for all sources (benchmarks and tests).
    quint64 videoFramesCopied() const { return _videoFramesCopied.load(std::memory_order_relaxed); }
    void setManualMedia(const QVector<OrvaSDK::ZeMediaManualItem> &items);
    void inputExternalVideoData(OrvaSDK::ZeVideoData &frame);
    int convertYUV2ARGB(const uint8_t *input, uint8_t *output, quint64 size, int width, int height, int value,
                        bool flag);
    quint64 createGLRender();
    void destoryGLRender(quint64 handle);
    void drawGLFrame(quint64 handle, const std::string &sourceId, bool isContent, int width, int height);

    // Microphones, speakers and devices
    int getSpeakerPeakMeter();
    int getSpeakerVolume();
    void setSpeakerVolume(int volume);
    int getLocalSpeakerVolume();
    int getMicPeakMeter();
    int getMicVolume();
    void setMicVolume(int volume);
    void startAudioCapture();
    void stopAudioCapture();
    const OrvaSDK::ZeAudioMeterInfo *getAudioPeakMeters();
    void enablePulseHelper(bool enable);
    const OrvaSDK::ZeArray<OrvaSDK::ZeMonitorInfo> *getMonitorList();
    const OrvaSDK::ZeArray<OrvaSDK::ZeMediaDevInfo> *getDevList(OrvaSDK::ZeMediaDevType type);
    void chooseDev(OrvaSDK::ZeMediaDevType type, const char *devId, const char *text2, bool flag);
    void startPlayWavFile(const QString &filePath, int value);
    void stopPlayWavfile();
    void enableListnerTest(bool enable);
    void needSpeakerChanged(bool flag);
    void audioCaptureLimitSourceKey(int key, bool flag1, bool flag2);
    void clearAudioCaptureLimitSourceKey(bool flag);
    void closeExtraMediaSession(int sessionId);
    void openExtraMediaSession(OrvaSDK::ZeSessionInfo session);
    void updataExtraMediaSession(OrvaSDK::ZeSessionInfo session);
    void setAudioCompressLimit(int value, float limit);
    OrvaSDK::ZeAudioPCMFormat getAudioPCMFormat() const;
    void deviceChanged(OrvaSDK::ZeMediaDevType devType, OrvaSDK::ZeMediaDevInfo devInfo,
                       OrvaSDK::ZeArray<OrvaSDK::ZeMediaDevInfo> &devs);

    // Content capture and sharing
    void startContentSharing(OrvaSDK::ZeDualStreamMode mode, bool flag1, bool flag2);
    void stopContentSharing();
    void startContentCapture(OrvaSDK::ZeContentCaptureType type, OrvaSDK::ZeContentInfo &content, bool flag);
    void pauseContentCapture();
    void resumeContentCapture();
    void stopContentCapture();
    void stopScreenCapture();
    void setNotIgnoreCaptureWnd(quint64 window);
    void setNotExcludeWnd(quint64 window);
    OrvaSDK::ZeArray<OrvaSDK::ZeAppWindowInfo> getTopLevelAppList();
    void getAppWindowVisibleArea(quint64 window, int &x, int &y, int &width, int &height);
    bool getMonitorThumbnail(const std::string &monitorId, uint8_t *&buffer, int &width, int &height);
    /// The shared region's inclusive edges in device pixels, in the engine's order.
    void updateContentCaptureRegion(const std::string &sourceId, int top, int bottom, int left, int right);
    OrvaSDK::ZeMediaFileType getMediaFileType(const wchar_t *path);
    void seekContentCapture(qint64 position);
    void adjustContentVolume(float volume);
    void setEnableMutilContent(bool enable);
    void setEnableDualScreenMode(bool enable);
    void putContentData(const uint8_t *data, quint64 size, int width, int height, int format);

    // Camera effects and AI face
    void enableEB(bool enable);
    void startAIFace(bool enable, OrvaSDK::ZeFaceType type);
    void setVirtualBgMode(OrvaSDK::ZeVirtualBgMode mode);
    void setVirtualBgImg(const QString &path);
    void setVideoFilterEffect(OrvaSDK::ZeFilterStyle style, int level);
    void setVideoBeautyEffect(OrvaSDK::ZeBeautyStyle style, int level);
    void setVideoDenoiserOptions(bool enable, OrvaSDK::ZeVideoDenoiserOptions options);
    void setVideoLowLightEnhanceOptions(bool enable, OrvaSDK::ZeVideoLowLightEnhanceOptions options);
    void setRemoteContentSharpenEnabled(bool enable);

    // Cached call and login state
    bool isVideoMuted() const { return _isVideoMuted; }
    bool isMicMuted() const { return _isMicMuted; }
    bool isConnected() const { return _isConnected; }
    bool isCameraClosed() const { return _isCameraClosed; }
    bool isContentSharing() const { return _isContentSharing; }
    bool isInPreview() const { return _isInPreview; }
    bool isAudioDeviceMuted() const { return _isAudioDeviceMuted; }
    bool aiVideoCanUse() const { return _aiVideoCanUse; }
    bool isMeetingInvitedPermission() const { return _meetingInvitedPermission; }
    bool isAnomousLogin() const { return _isAnomousLogin; }
    QString currentLocalIP() const;
    QString meetingResult() const;
    QString liveDomainUrl() const;
    OrvaSDK::ZeLoginState loginState() const { return static_cast<OrvaSDK::ZeLoginState>(_loginState.load()); }
    /// Emits `sigLoginResult` again with the last login report, on the calling thread.
    void getLoginState();
    QString getCallUri() const;
    QString getLocalCalluri() const;
    QString getSecurityKey() const;
    /// The signed-in account's enterprise id from its full information; empty outside an enterprise.
    QString enterpriseId() const { return userInfoCopy().enterpriseId(); }
    void setLoginType(LoginType type) { _loginType = type; }
    LoginType getLoginType() const { return _loginType; }
    void setSDKSchemeLoginStatus(bool started) { _sdkSchemeLoginStatus = started; }
    bool getSDKSchemeLoginStatus() const { return _sdkSchemeLoginStatus; }
    void setSDKSchemeLoginParamsError(bool bad) { _sdkSchemeLoginParamsError = bad; }
    bool getSDKSchemeLoginParamsError() const { return _sdkSchemeLoginParamsError; }
    void setSchemeKickout(bool kicked) { _schemeKickout = kicked; }
    bool getSchemeKickoutStatus() const { return _schemeKickout; }
    void setSchemeStartWithoutLaunchStatus(bool value) { _schemeStartWithoutLaunch = value; }
    bool getSchemeStartWithoutLaunchStatus() const { return _schemeStartWithoutLaunch; }
    void setWaylandSharePrimaryScreen(bool primary) { _waylandSharePrimaryScreen = primary; }
    bool getWaylandSharePrimaryScreen() const { return _waylandSharePrimaryScreen; }
    void getMeetingNumAndMeetingId(QString &number, QString &id) const;
    OrvaSDK::ZeServerConfig serverConfig() const;
    QString getCloudServer() const;
    OrvaSDK::ZeEnterpriseInfoResult getEnterpriseInfo() const;
    OrvaSDK::ZeDeviceConfigResult getDeviceConfig() const;
    void setDumpStateMap(const QMap<OrvaSDK::ZeDumpType, bool> &map);
    QMap<OrvaSDK::ZeDumpType, bool> getDumpStateMap() const;
    bool isMyMeetingRoom(const QString &number) const;
    bool isMeetingHost() const;
    bool isChairHost() const;
    /// A consistent copy of the user record, for threads other than the GUI thread.
    UserInfo userInfoCopy() const;
    /// The cached record of the user's own meeting room (OrvaSdkAdaptorRoom.cpp): a copy, its
    /// replacement, and single settings written by their update keys (unknown keys are skipped).
    OrvaSDK::ZeCloudMeetingRoomResult meetingRoomConfig() const;
    void setMeetingRoomConfig(const OrvaSDK::ZeCloudMeetingRoomResult &room);
    void applyMeetingRoomChanges(const QVariantMap &changes);

    // Client configuration and derived settings
    /// Whether the service lets shared contents open in windows of their own, and how many.
    bool multiContentAllowed() const;
    int multiContentWindowCount() const;
    bool enableTranslucenceVideoWindow();
    void reportSystemInfo();

    // Call history
    void clearCallHestoryList();
    QList<ZeCallRecord> currentCallHestoryList() const;
    void insertCallHestoryList(const ZeCallRecord &record);

    // Service URL and parameter builders (GUI thread)
    QString getApiGatewayParams() const;
    QString getQuizH5UrlParam() const;
    QString getIMH5Url() const;
    QString convertUrlToCustomWithCK(const QString &url, bool hasQuery) const;
    void setRemoteBgUrls(const OrvaSDK::ZeVirtualBgImageList &list);
    QVector<QString> getRemoteBgUrls() const;

    // The engine's callbacks; they run on engine threads.
    void onError(OrvaSDK::ZeError error) override;
    void onSocksProxyValidateResult(const char *errorCode) override;
    void onNetworkStateChanged(bool connected, const char *localIP) override;
    void onWsConnectStateChanged(bool connected, const char *text) override;
    void onNetTestResult(const OrvaSDK::ZeNetTestResult &result) override;
    void onGetRouteListResult(const OrvaSDK::ZeRouteListResult &result) override;
    void onSaveRouteCodeResult(const OrvaSDK::ZeBaseResult &result) override;
    void onDeleteRouteCodeResult(const OrvaSDK::ZeBaseResult &result) override;
    void onLoginStateChanged(OrvaSDK::ZeLoginState state, OrvaSDK::ZeError error,
                             const OrvaSDK::ZeAccountInfo &account) override;
    void onGetUserFullInfo(const OrvaSDK::ZeAccountInfo &account, int code) override;
    void onKickOut(OrvaSDK::ZeKickOutReason reason) override;
    void onRegisterNewUserError(const OrvaSDK::ZeNewRegisterResult &result) override;
    void onSendVerifyCodeShortMessageResult(const OrvaSDK::ZeBaseResult &result) override;
    void onCheckVerifyCodeResult(const OrvaSDK::ZeBaseResult &result) override;
    void onSyncWSTimeStampToUI(long long timestamp) override;
    void onChangePasswordResult(const OrvaSDK::ZeBaseResult &result) override;
    void onServerConfigChanged(const OrvaSDK::ZeServerConfig &config) override;
    void onAuthCompositeResult(const OrvaSDK::ZeBaseResult &result) override;
    void onUpdateProfileResult(const OrvaSDK::ZeUpdateProfileResult &result) override;
    void onClientConfigResult(const OrvaSDK::ZeClientConfigResult &result) override;
    void onGetEnterpriseConfigResult(bool strongPassword) override;
    void onGetUnreadNotificationMsgsCountResult(int count, const char *json) override;
    void onGetExclusiveNameCharactersResult(const OrvaSDK::ZeExclusiveNameCharactersResult &result) override;
    void onGetDefaultNameCharactersResult(const OrvaSDK::ZeDefaultNameCharactersResult &result) override;
    void onDeviceConfigResult(const OrvaSDK::ZeDeviceConfigResult &result) override;
    void onGetThirdPlatformsResult(const OrvaSDK::ZeThirdPlatformsResult &result) override;
    void onGetEnterpriseDomainNameResult(const OrvaSDK::ZeEnterpriseDomainNameResult &result) override;
    void onGetEnterpriseInfoResult(const OrvaSDK::ZeEnterpriseInfoResult &result) override;
    void onMeetingRoomConfigResult(const OrvaSDK::ZeCloudMeetingRoomResult &result) override;
    void onUpdateConfConfigResult(const OrvaSDK::ZeBaseResult &result) override;
    void onGetConfConfigAboutScheduledCallResult(const OrvaSDK::ZeOnlySchemeMeetingInfo &info) override;
    void onUpdateConfConfigAboutScheduledCallResult(const OrvaSDK::ZeBaseResult &result) override;
    void onGetConfCapacityResult(const OrvaSDK::ZeMeetingCapacityInfo &info) override;
    void onSetRecoveryConfAfterReconnectionResult(const OrvaSDK::ZeBaseResult &result) override;
    void onSetNoDisturbInHostingResult(const OrvaSDK::ZeBaseResult &result) override;
    void onSetNoDisturbInCallResult(const OrvaSDK::ZeBaseResult &result) override;
    void onUserNameChanged(int userId, const char *name) override;
    void onUIDisplayChanged(const OrvaSDK::ZeArray<OrvaSDK::ZeUIDisplayChanged> &changes) override;
    void onUserHasValidateEmail() override;
    void onApiGatewayInfoChanged(const OrvaSDK::ZeApiGatewayInfo &info) override;
    void onKeepAliveTimeOut() override;
    void onGetLiveDomainUrlResult(const OrvaSDK::ZeLiveDomainUrlResult &result) override;
    void onGetCallHistoryResult(const OrvaSDK::ZeCallHistoryResult &result) override;
    void onUserInfoByNumberResult(const OrvaSDK::ZeCallUserInfo &info) override;
    void onCallStateChanged(const OrvaSDK::ZeCallStateInfo &info) override;
    void onCallInvited(bool invited, const OrvaSDK::ZeCallInfo &info) override;
    void onMeetingInvited(const char *callNumber, const char *displayName) override;
    void onMeetingLocked(const char *meetingId, bool locked) override;
    void onCallError(int error) override;
    void onLiveStatusNotification(int callIndex, bool isStart, const char *uri, const char *callUri) override;
    void onGetParticipantInfoResult(const OrvaSDK::ZeCallableInfo &info) override;
    void onGetScheduledMeetingInfoResult(const OrvaSDK::ZeTheLatestMeetingResult &result) override;
    void onGetMeetingConlictInfoResult(const OrvaSDK::ZeMeetingConlictInfo &info) override;
    void onEndMeetingConflictResult(const OrvaSDK::ZeBaseResult &result) override;
    void onScheduleMeetingNotification(const OrvaSDK::ZeScheduleMeetingInfo &info) override;
    void onScheduleMeetingChanged(OrvaSDK::ZeScheduleEvent event, bool live) override;
    void onVideoFrameReady(const char *dataSourceId, const OrvaSDK::ZeVideoFrame &frame) override;
    void onMicEnergyChanged(int energy) override;
    void onAudioVolumeChanged(OrvaSDK::ZeAudioDataType type, bool changedBySelf) override;
    void onAudioSpeakerMuteChanged(bool muted) override;
    void onHowlingDetected(bool detected) override;
    void onVideoStatusChanged(OrvaSDK::ZeVideoStatus status) override;
    void onDeviceChanged(OrvaSDK::ZeMediaDevType type) override;
    void onMediaDeviceError(const OrvaSDK::ZeMediaDevErrorParam &param) override;
    void onUpgradeCheckResult(const OrvaSDK::ZeUpgradeCheckResult &result) override;
    void onUpgradeDownloadResult(const OrvaSDK::ZeBaseResult &result) override;
    void onUpgradeDownloadProgressChanged(double percent) override;
    void onContentStateChanged(OrvaSDK::ZeContentState state) override;
    void onAppWindowCaptureStateChanged(bool isClosed, bool isOccluded, bool isPaused) override;
    void onAppWindowCapture_noExternalScreenStateChanged(bool isClosed, bool isOccluded, bool isPaused) override;
    void onShareMediaFileStatusChanged(OrvaSDK::ZeMediaFileEventType type,
                                       const OrvaSDK::ZeMediaFileEventArg &arg) override;
    void onMediaFileStart(bool hasAudio, bool hasVideo) override;
    void onMediaFileStop(bool hasAudio, bool hasVideo) override;
    void onAppWindowVisibleArea(int x, int y, int w, int h) override;
    void onWhiteboardStart(const OrvaSDK::ZeWhiteBoardInfo &info) override;
    void onWhiteboardStop() override;
    void onWhiteboardReceiveLine(const OrvaSDK::IZePaintLineParam &line) override;
    void onWhiteboardClean() override;
    void onAnnotationStart() override;
    void onAnnotationStop() override;
    void onAnnotationReceiveLine(const OrvaSDK::IZePaintLineParam &line) override;
    void onAnnotationClean() override;
    void onAnnotationLineRecvFeedback(const char *uuid) override;
    void onMeetingRoomInfoForInstant(const OrvaSDK::ZeMeetingRoomInfoForInstant &info) override;
    void onConfHandupCancelledResult() override;
    void onConfInOutNotification(const OrvaSDK::ZeArray<OrvaSDK::ZeInOutInfo> &infos) override;
    void onConfCaptionChanged(const OrvaSDK::ZeConfCaption &caption) override;
    void onSignInResult(const OrvaSDK::ZeSubmitSignResult &result) override;
    void onApplySpeakingResult(int callIndex, const OrvaSDK::ZeApplySpeakInfo &info) override;
    void onSetUserNameInMeetingResult(const OrvaSDK::ZeBaseResult &result) override;
    void onConfCallModeChanged(int callIndex, OrvaSDK::ZeCallMode callMode, const char *reason) override;
    void onInteractiveToolInfoResult(const OrvaSDK::ZeInteractiveToolInfo &info) override;
    void onGetSensitiveWordsResult(const OrvaSDK::ZeSensitiveWordsInfo &result) override;
    void onGetWatermarkResult(const OrvaSDK::ZeWatermarkInfo &info) override;
    void onMicStatusChanged(bool muted) override;
    void onNetworkIndicatorLevelChanged(int level) override;
    void onConfPropertyChanged(const OrvaSDK::ZeConfProperty &property) override;
    void onHostAuthorityChanged(bool isHost) override;
    void onCoChairAuthorityChanged(bool isCochair) override;
    void onIMPermissionChanged(const OrvaSDK::ZeIMPermission &permission) override;
    void onReceiveNotificationMsg(const char *json) override;
    void onModifyNameAuthority(const char *meetingId, bool changeable) override;
    void onMeetingControlEnableSort(const char *meetingId) override;
    void onMeetingControlMuteActionChange(const char *operation) override;
    void onMeetingControlVideoMuteActionChange(const OrvaSDK::ZeMeetingControlMuteChangeParam &param) override;
    void onSpeakersChanged(OrvaSDK::ZeArray<OrvaSDK::ZeSpeakersInfoPut> &speakers) override;
    void onRosterChanged(const OrvaSDK::ZeRosterInfo &roster) override;
    void onVideoStreamChanged(const OrvaSDK::ZeArray<OrvaSDK::ZeVideoStreamInfo> &streams) override;
    void onConfInfoChanged(const OrvaSDK::ZeConfInfo &info) override;
    void onEndDynamicGroupResult(const OrvaSDK::ZeBaseResult &result) override;
    void onLogUploadResult(const OrvaSDK::ZeLogUploadResult &result) override;
    void onCanUseVideoVirtualBackground(bool canUse) override;
    void onCanUseFaceRecognition(bool canUse, const char *enterprise) override;
    void onAIFaceInfoResult(const OrvaSDK::ZeFace &face) override;
    void onRecordResult(OrvaSDK::ZeCloudRecordState state, int error, const char *text1, const char *text2) override;
    void onRecordErrorResult(const OrvaSDK::ZeBaseResult &result) override;
    void onLocalRecordStatusChanged(bool isInRecord, const char *bizId) override;
    void onNearExpiredVodNoticeInfo(OrvaSDK::ZeNearExpiredVodNoticeInfo &info) override;
    void onLocalRecordResult(bool isSuccess, OrvaSDK::ZeLocalRecordErrorType code, const char *filePath,
                             const char *bizId) override;
    void onLocalRecordDbChanged(const std::vector<OrvaSDK::ZeLocalRecording> &records) override;
    void onTranslationLanguageConfigResult(const OrvaSDK::ZeTranslationLanguageConfigResult &result) override;
    void onTranslatioWSMessageRecieved(const OrvaSDK::ZeTranlationSource &message) override;
    void onHostMeetingUrlResult(const char *url, const char *displayName) override;
    void onConfMgmtChanged(const OrvaSDK::ZeConfMgmtInfo &info) override;
    void onMeetingControlMuteResult(const OrvaSDK::ZeBaseResult &result) override;
    void onGetMeetingControlConfigResult(const OrvaSDK::ZeMeetingControlConfigInfo &info) override;
    void onDynUpsDidFinishDownloadModule(OrvaSDK::ZeDynUpsModuleType type, const OrvaSDK::ZeDynUpsInfo &info) override;
    void onDownloadStatusChanged(const OrvaSDK::ZeDownloadStatusInfo &info) override;
    void onDownloadProgressChanged(const OrvaSDK::ZeDownloadProgress &progress) override;
    void onReportCapabilityResult(const OrvaSDK::ZeCapabilityResult &result) override;
    void onAuthSyncResult(const OrvaSDK::ZeAuthSyncResult &result) override;
    void onCloudRecordPermissionChanged(bool authorized) override;
    void onResUsageReport(int appCpu, int totalCpu, int appMem, int totalMem) override;
    void onGetIMPermissionsResult(bool enabled) override;
    void onAICaptionLanguageSupportResult(bool support) override;
    void onAICaptionInfoChanged(const OrvaSDK::ZeAICaptionInfo &info) override;
    void onGetCloudConfig(const OrvaSDK::ZeCloudConfigResult &result) override;
    void onSyncMuteStatus(int callIndex, OrvaSDK::ZeArray<OrvaSDK::ZeSyncMuteStatus> &infos) override;
    void onMeetingInvitedPermisssion(bool permitted) override;

    /// The signed-in user. Windows read and write it on the GUI thread; see `UserInfo`.
    UserInfo userInfo;
    /// Copied from every client configuration: true forbids English captions. False until one came.
    std::atomic<bool> forbidEnglishCaptions{false};

public Q_SLOTS:
    void crashUpload();

Q_SIGNALS:
    void initResult(int errorCode);
    void sigMicStatusChangd(bool mute);
    void sigDeviceChangedForMeeting(OrvaSDK::ZeMediaDevType devType, OrvaSDK::ZeMediaDevInfo devInfo,
                                    OrvaSDK::ZeArray<OrvaSDK::ZeMediaDevInfo> &devs);
    void sigSocksProxyValidateCompleted(QString errorCode);
    void sigConnectionChanged(bool connected, QString localIP);
    void sigNetTestJson(OrvaSDK::ZeNetTestResult result);
    void sigGetRouteListResult(OrvaSDK::ZeRouteListResult routList);
    void sigSaveRouteCodeResult(int result);
    void sigDeleteRouteCodeResult(int code);
    void sigLoginResult(OrvaSDK::ZeLoginState state, int error, OrvaSDK::ZeAccountInfo info);
    void sigUserNameChanged();
    void sigUserProfileChanged();
    void sigGetUserFullInfoError();
    void sigGetUserFullInfoResult();
    void sigKickOut(OrvaSDK::ZeKickOutReason code);
    void sigRegisterNewUserError(OrvaSDK::ZeNewRegisterResult result);
    void sigVerifyCodeResult(int result, QString jsonStr);
    void sigCheckVerifyCodeResult(int code);
    void sigPasswordChange(bool isSuccess, QString errorMsg);
    void sigServerConfig(OrvaSDK::ZeServerConfig serverConf);
    void sigAuthCompositeCode(int code);
    void sigUpdateProfileResult(OrvaSDK::ZeUpdateProfileResult result);
    void sigClientConfigResult(OrvaSDK::ZeClientConfigResult result);
    void sigGetEnterpriseConfigResponse(bool ifInEnterprise);
    void sigGetUnreadNotificationMsgsCountResponse(int unreadNum, QString jsonMsg);
    void sigUserServerConfigResult(QString response);
    void sigUDefaultServerConfigResult(QString response);
    void sigDeviceConfig(OrvaSDK::ZeDeviceConfigResult result);
    void sigGetThirdCompanyInfo(std::vector<OrvaSDK::ZeThirdPlatformInfo> result);
    void sigGetSSOInfo(OrvaSDK::ZeSSOInfo ssoinfo, QString errorInfo);
    void sigMeetingRoomConfig(OrvaSDK::ZeCloudMeetingRoomResult result);
    void sigUpdateConfConfigJson(int code);
    void sigGetChargeMeetingConfConfigJson(OrvaSDK::ZeOnlySchemeMeetingInfo info);
    void sigUpdateChargeMeetingConfConfigJson(OrvaSDK::ZeBaseResult result);
    void sigGetMeetingCapacityJson(OrvaSDK::ZeMeetingCapacityInfo result);
    void sigValidateMailSuccess();
    void sigKeepAliveTimeOut();
    /// The newest call history, on the GUI thread: results that come faster than the GUI thread
    /// takes them are delivered once, as the newest of them.
    void sigCallHistory(QList<ZeCallRecord> records);
    void sigUserInfoByNumberResult(OrvaSDK::ZeCallUserInfo result);
    void sigConfStateChanged(OrvaSDK::ZeCallStateInfo callStateInfo);
    void sigCallInvited(OrvaSDK::ZeCallInfo callInfo);
    void sigInvitedCanceled();
    void sigInvitedToMeeting(QString callNumber, QString displayName);
    void sigCallError(int error);
    void sigRecvLiveNotification(int callIndex, bool isStart, QString uri, QString callUri);
    void sigGetParticipantInfo(OrvaSDK::ZeCallableInfo info);
    void sigLatestMeeting(OrvaSDK::ZeTheLatestMeetingResult result);
    void sigQueryMeetingConlictInfo(OrvaSDK::ZeMeetingConlictInfo info);
    void sigEndConlictMeeting(int code);
    void sigScheduleMeetingNotification(OrvaSDK::ZeScheduleMeetingInfo model);
    void sigScheduledEvent(OrvaSDK::ZeScheduleEvent event, bool live);
    /// A watched source's newest pushed frame, emitted on the GUI thread. A frame that arrives
    /// while the previous one of its source still waits for the GUI thread replaces it, so a busy
    /// GUI thread gets the newest frame of each source once, never a queue of old ones.
    void sigVideoFrameReady(QString dataSourceId, SDKVideoFrameWrapper videoFrame);
    void sigMicEnergyReported(int energy);
    void sigAudioVolumeChanged(OrvaSDK::ZeAudioDataType audioype, bool changedBySelf);
    void sigHowlingDetected(bool detected);
    void sigVideoStateChanged(OrvaSDK::ZeVideoStatus status);
    void sigDeviceChanged(OrvaSDK::ZeMediaDevType devType);
    void sigDeviceError(OrvaSDK::ZeMediaDevErrorParam param);
    void sigUpgradeCheckResult(OrvaSDK::ZeUpgradeCheckResult result);
    void sigUpgradeDownloadResult(int code, QString body);
    void sigUpgradeDownloadPercent(double percent);
    void sigContentStateChanged(OrvaSDK::ZeContentState state);
    void sigOnAppWindowCaptureState(bool isClosed, bool isOccluded, bool isPaused);
    void sigOnAppWindowCaptureState_NoExternalScreen(bool isClosed, bool isOccluded, bool isPaused);
    void sigMediaFileEvent(OrvaSDK::ZeMediaFileEventType mediaType, OrvaSDK::ZeMediaFileEventArg arg);
    void sigMediaFileStart(bool hasAudio, bool hasVideo);
    void sigMediaFileStop(bool hasAudio, bool hasVideo);
    void sigAppArea(int x, int y, int w, int h);
    void sigWhiteboardStart(OrvaSDK::ZeWhiteBoardInfo whiteBoardInfo);
    void sigWhiteboardStop();
    void sigWhiteboardReceiveLine(ZEUI::UILine line);
    void sigWhiteboardClean();
    void sigAnnotationStart();
    void sigAnnotationStoped();
    void sigAnnotationReceiveLine(ZEUI::UILine line);
    void sigAnnotationClean();
    void sigAnnotationLineRecvFeedback(std::string uuid);
    void sigMeetingRoomInfoForInstant(OrvaSDK::ZeMeetingRoomInfoForInstant info);
    void sigConfHandupCancelled();
    void sigInOutReminder(std::vector<OrvaSDK::ZeInOutInfo> infos);
    void sigConfCaptionChanged(OrvaSDK::ZeConfCaption notify);
    void sigSubmitSignatureInfosResult(OrvaSDK::ZeSubmitSignResult result);
    void sigOnInformation(int callIndex, OrvaSDK::ZeApplySpeakInfo info);
    void sigModifyUserNameInMeetingResult(OrvaSDK::ZeBaseResult result);
    void sigNeedChangeCallMode(int callIndex, OrvaSDK::ZeCallMode callMode, std::string reason);
    void sigInteractiveToolInfoResult(OrvaSDK::ZeInteractiveToolInfo result);
    void sigSensitiveWords(QStringList words);
    void sigWatermarkInformationg(OrvaSDK::ZeWatermarkInfo watermarkInfo);
    void sigNetworkIndicatorLevel(int level);
    void sigConfPropertyChanged(OrvaSDK::ZeConfProperty confProperty);
    void sigEnableContentLive(bool enableContentLive);
    void sigHostByPWResult(bool isHost, bool state);
    void sigCochairResult(bool isHost, bool isCochair);
    void sigIMPermissionDidChanged(OrvaSDK::ZeIMPermission permission);
    void sigReceiveNotificationMsg(QString jsonMsg);
    void sigMeetingControlNameModify(QString meetindId, bool isChangable);
    void sigMeetingControlEnableSort(QString meetingId);
    void sigMeetingControlMuteChange(QString operation);
    void sigMeetingControlVideoMuteActionChange(OrvaSDK::ZeMeetingControlMuteChangeParam operation);
    void sigSpeakerChanged(QVector<OrvaSDK::ZeSpeakersInfoPut> speakers);
    /// The whole roster, shared read-only: a roster lists every participant, thousands in a large
    /// meeting. It is copied once, only while something is connected, and the bridge keeps the
    /// latest copy until the next, so the GUI thread neither copies nor frees it.
    void sigRosterChanged(QSharedPointer<const OrvaSDK::ZeRosterInfo> roster);
    void sigStreamChanged(std::vector<OrvaSDK::ZeVideoStreamInfo> streams);
    void sigConfMemberChanged(OrvaSDK::ZeConfInfo confInfo);
    void sigEndGroupResponse(OrvaSDK::ZeBaseResult result);
    void sigUplogResult(bool isSuccess);
    void sigCanUseVideoVirtualBackground(bool canUse);
    void sigCanUseFaceRecognition(bool canUse, QString enterprise);
    void sigAIFaceInfoResult(OrvaSDK::ZeFace face);
    void sigRecvCloudRecordResponse(OrvaSDK::ZeCloudRecordState response, int err, QString reason);
    void sigRecordErrorResponse(OrvaSDK::ZeBaseResult result);
    void sigLocalRecordStatusChanged(bool isInRecord, QString bizId);
    void sigNearExpiredVodNotice(QString name, int count, int cleanDays);
    void sigLocalRecordResult(bool isSuccess, OrvaSDK::ZeLocalRecordErrorType code, QString filePath, QString bizId);
    void sigLocalRecordDbChanged(std::vector<OrvaSDK::ZeLocalRecording> records);
    void sigTranslatioWSMessageRecieved(OrvaSDK::ZeTranlationSource msg);
    /// The engine's answer to a listener's language configuration: its code and the service's text.
    void sigTranslationLanguageConfigResult(int code, QString text);
    void sigHostMeetingUrl(QString url, QString displayName);
    void sigConfMgmtChanged(OrvaSDK::ZeConfMgmtInfo confMgmtInfo);
    void sigMeetingControlMuteResult(OrvaSDK::ZeBaseResult result);
    void sigMeetingControlConfig(int code);
    void sigDownloadResult(OrvaSDK::ZeDownloadStatusInfo info);
    void sigDownloadProgress(OrvaSDK::ZeDownloadProgress progress);
    void sigReportCapabilityResult(OrvaSDK::ZeCapabilityResult result);
    void sigAuthSyncResult(OrvaSDK::ZeAuthSyncResult result);
    void sigCloudRecordPermissionChanged(bool authorized);
    void sigResUsageReport(int appCpu, int totalCpu, int appMem, int totalMem);
    void sigAICaptionLanguageSupportResult(bool support);
    void sigAICaptionInfoChanged(OrvaSDK::ZeAICaptionInfo captionInfo);
    void sigCloudConfigResult(OrvaSDK::ZeCloudConfigResult config);
    void sigSyncMuteStatus(int callindex, std::vector<OrvaSDK::ZeSyncMuteStatus> infos);
    void sigMeetingInvitedPermission(bool isPermission);
    // Declared for their receivers; nothing emits them.
    void loginResult(bool loginOk);
    void confEpNumChange(int num);
    void sigOnVideoStreams(std::vector<OrvaSDK::ZeVideoStreamInfo> streams);
    void sigSendVerifyCodeJson(QString jsonStr);
    void sigGetPublicKey(QString publicKey);
    void sigGetZoneResponse(OrvaSDK::ZeBaseResult response);
    void sigReportCallUrlInfo(int callIndex, std::string para);
    void sigFarEndHardwareControl(std::vector<std::string> msgs);

private:
    OrvaSdkAdaptor();
    void _loadEngine();
    void _buildSettings(const ZeMeetingKitConfigs &configs);
    void _initHttpProxy();
    void _onLogDumpPath(QString &path);
    void _stopWaylandCapture();
    bool _passwordStrength(const std::string &account, const std::string &password) const;
    void _registerMetaTypes();
    void _initEnableTranslucenceVideoWindow();
    void _initlowPerfList();
    ZEUI::UILine _convertFromZeLine(const OrvaSDK::IZePaintLineParam &param) const;
    const char *_keptGroupName(const char *name);
    const char *_keptTranslationText(const char *text);
    void _deliverPendingVideoFrame(const QByteArray &sourceId);
    QString _formatCallTime(const QString &timeText, const QString &locale) const;

    OrvaSDK::IOrvaSDK *_engine = nullptr;
    bool _libraryLoaded = false;
    std::atomic<bool> _engineClosed{true};
    bool _isWayland = false;
    IZeWaylandCapturer *_waylandCapturer = nullptr;
    ZeEngineHooks _hooks;

    // The engine's init settings and the texts they point at, kept for the bridge's lifetime.
    OrvaSDK::ZeInitSettings _settings;
    QByteArray _serverAddress;
    QByteArray _sdkDomain;
    QByteArray _clientCredential;
    QByteArray _logPath;
    QByteArray _kitText4;
    QByteArray _appVersion;
    QByteArray _clientId;
    QByteArray _clientSecret;
    QByteArray _systemProductInfo;
    QByteArray _osPrettyName;
    QByteArray _kitText7;
    QByteArray _kitText8;
    QByteArray _appDataPath;
    QByteArray _loginTypeText;
    QByteArray _editionText;
    QByteArray _kitText9;
    QByteArray _kitText10;
    QByteArray _kitText11;
    QByteArray _cloudServer;

    // Guards the texts and records below and the user record's writes by callbacks, only for the
    // copy: never held while a signal is emitted, an event is published or the engine is called.
    mutable QMutex _lock;
    QByteArray _userAgent;
    QByteArray _avatarUploadPath;
    QString _currentLanguage;
    OrvaSDK::ZeDeviceConfigResult _deviceConfig;
    OrvaSDK::ZeEnterpriseInfoResult _enterpriseInfo;
    QString _currentLocalIP;
    QString _meetingResult;
    QString _liveDomainUrl;
    QString _callUri;
    QString _securityKey;
    OrvaSDK::ZeLoginState _lastLoginState = OrvaSDK::ZeLoginState_LoggedOut;
    int _lastLoginError = 0;
    OrvaSDK::ZeAccountInfo _lastAccount;
    QString _meetingNumber;
    QString _meetingId;
    OrvaSDK::ZeServerConfig _serverConfig;
    QByteArray _gatewayAccessToken;
    QByteArray _gatewaySignSecret;
    QMap<OrvaSDK::ZeDumpType, bool> _dumpStateMap;
    QList<ZeCallRecord> _callHistory;
    bool _callHistoryPosted = false; // a delivery of sigCallHistory waits on the GUI thread
    QVector<QString> _remoteBgUrls;
    bool _enableTranslucence = true;
    bool _translucentDecided = false;
    // Breakout-group names handed on in conference-management records: they must outlive the
    // callback, so each distinct name is kept here for the bridge's lifetime.
    std::set<std::string> _groupNames;
    std::set<std::string> _translationTexts; // the interpretation messages' texts, kept for their receivers
    QSharedPointer<const OrvaSDK::ZeRosterInfo> _latestRoster; // the last one emitted, while connected

    // The watched sources of pushed frames, each with its frame waiting for the GUI thread. Its own
    // lock, since frames come many times a second: held only to look up, swap and count.
    struct PendingVideoFrame
    {
        int watches = 0;
        bool queued = false; // a delivery is posted to the GUI thread and has not run yet
        SDKVideoFrameWrapper frame;
    };
    mutable QMutex _frameLock;
    QHash<QByteArray, PendingVideoFrame> _pushedFrames; // by the source's UTF-8 id
    std::atomic<quint64> _videoFramesCopied{0};

    // Flags and numbers: single words, written by requests and callbacks on any thread.
    std::atomic<bool> _isVideoMuted{false};
    std::atomic<bool> _isMicMuted{false};
    std::atomic<bool> _isConnected{false};
    std::atomic<bool> _isCameraClosed{true};
    std::atomic<bool> _isContentSharing{false};
    std::atomic<bool> _isInPreview{false};
    std::atomic<bool> _isAnomousLogin{false};
    std::atomic<bool> _isAudioDeviceMuted{false};
    std::atomic<bool> _isAnnotationActive{false};
    std::atomic<bool> _isAIFaceStarted{false};
    std::atomic<int> _speakerVolume{-1};
    std::atomic<int> _loginState{OrvaSDK::ZeLoginState_LoggedOut};
    std::atomic<bool> _networkReportHandled{false};
    std::atomic<bool> _firstDisconnectPending{true};
    std::atomic<bool> _sdkSchemeLoginStatus{false};
    std::atomic<bool> _sdkSchemeLoginParamsError{false};
    std::atomic<bool> _schemeKickout{false};
    std::atomic<bool> _schemeStartWithoutLaunch{false};
    std::atomic<bool> _waylandSharePrimaryScreen{false};
    std::atomic<bool> _aiVideoCanUse{false};
    std::atomic<bool> _meetingInvitedPermission{false};
    std::atomic<LoginType> _loginType{LoginTypeNone};
};
