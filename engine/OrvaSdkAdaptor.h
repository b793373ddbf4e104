#pragma once

#include "IOrvaSDKCallbacks.h"
#include "UserInfo.h"
#include "ZeEngineHooks.h"
#include "ZeEngineMetaTypes.h"
#include "ZeMeetingKitConfigs.h"

#include <QByteArray>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QVector>

#include <atomic>
#include <string>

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
    void updateContentCaptureRegion(const std::string &sourceId, int x, int y, int width, int height);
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

    // Cached call and login state written by the requests
    bool isVideoMuted() const { return _isVideoMuted; }
    bool isMicMuted() const { return _isMicMuted; }
    bool isConnected() const { return _isConnected; }
    bool isCameraClosed() const { return _isCameraClosed; }
    bool isContentSharing() const { return _isContentSharing; }
    bool isInPreview() const { return _isInPreview; }
    bool isAudioDeviceMuted() const { return _isAudioDeviceMuted; }
    bool isAnomousLogin() const { return _isAnomousLogin; }
    void setLoginType(LoginType type) { _loginType = type; }
    LoginType getLoginType() const { return _loginType; }
    OrvaSDK::ZeDeviceConfigResult getDeviceConfig() const;
    OrvaSDK::ZeEnterpriseInfoResult getEnterpriseInfo() const;
    QString getCloudServer() const;
    /// A consistent copy of the user record, for threads other than the GUI thread.
    UserInfo userInfoCopy() const;

    /// The signed-in user. Windows read and write it on the GUI thread; see `UserInfo`.
    UserInfo userInfo;

public Q_SLOTS:
    void crashUpload();

Q_SIGNALS:
    void initResult(int errorCode);
    void sigMicStatusChangd(bool mute);
    void sigDeviceChangedForMeeting(OrvaSDK::ZeMediaDevType devType, OrvaSDK::ZeMediaDevInfo devInfo,
                                    OrvaSDK::ZeArray<OrvaSDK::ZeMediaDevInfo> &devs);

private:
    OrvaSdkAdaptor();
    void _loadEngine();
    void _buildSettings(const ZeMeetingKitConfigs &configs);
    void _initHttpProxy();
    void _onLogDumpPath(QString &path);
    void _stopWaylandCapture();
    bool _passwordStrength(const std::string &account, const std::string &password) const;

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

    mutable QMutex _lock; // guards the texts and records below, only for the copy
    QByteArray _userAgent;
    QByteArray _avatarUploadPath;
    QString _currentLanguage;
    OrvaSDK::ZeDeviceConfigResult _deviceConfig;
    OrvaSDK::ZeEnterpriseInfoResult _enterpriseInfo;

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
    std::atomic<LoginType> _loginType{LoginTypeNone};
};
