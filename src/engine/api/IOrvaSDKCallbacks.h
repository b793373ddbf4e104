#pragma once

#include "ZeAccountRecords.h"
#include "ZeArray.h"
#include "ZeCallRecords.h"
#include "ZeEngineEnums.h"
#include "ZeMediaRecords.h"

#include <vector>

namespace OrvaSDK {

/// The engine's callback interface, implemented by the client and handed to `IOrvaSDK::init`. The
/// engine calls the operations by their position in the virtual table, so the order below is the
/// interface. Every operation has an empty default body; there is no data and no virtual destructor.
///
/// Threads: the engine may call any operation on a thread of its own. Arguments are valid only
/// during the call and belong to the engine: copy what you keep. Texts may be null.
class IOrvaSDKCallbacks
{
public:
    virtual void onError(ZeError /*error*/) {} // 0
    virtual void onSocksProxyValidateResult(const char * /*errorCode*/) {} // 1
    virtual void onNetworkStateChanged(bool /*connected*/, const char * /*localIP*/) {} // 2
    virtual void onWsConnectStateChanged(bool /*connected*/, const char * /*text*/) {} // 3
    virtual void onNetTestResult(const ZeNetTestResult & /*result*/) {} // 4
    virtual void onGetRouteListResult(const ZeRouteListResult & /*result*/) {} // 5
    virtual void onSaveRouteCodeResult(const ZeBaseResult & /*result*/) {} // 6
    virtual void onDeleteRouteCodeResult(const ZeBaseResult & /*result*/) {} // 7
    virtual void onLoginStateChanged(ZeLoginState /*state*/, ZeError /*error*/, const ZeAccountInfo & /*account*/) {} // 8
    virtual void onGetUserFullInfo(const ZeAccountInfo & /*account*/, int /*code*/) {} // 9
    virtual void onKickOut(ZeKickOutReason /*reason*/) {} // 10
    virtual void onRegisterNewUserError(const ZeNewRegisterResult & /*result*/) {} // 11
    virtual void onSendVerifyCodeShortMessageResult(const ZeBaseResult & /*result*/) {} // 12
    virtual void onCheckVerifyCodeResult(const ZeBaseResult & /*result*/) {} // 13
    virtual void onSyncWSTimeStampToUI(long long /*timestamp*/) {} // 14
    virtual void onChangePasswordResult(const ZeBaseResult & /*result*/) {} // 15
    virtual void onServerConfigChanged(const ZeServerConfig & /*config*/) {} // 16
    virtual void onAuthCompositeResult(const ZeBaseResult & /*result*/) {} // 17
    virtual void onUpdateProfileResult(const ZeUpdateProfileResult & /*result*/) {} // 18
    virtual void onClientConfigResult(const ZeClientConfigResult & /*result*/) {} // 19
    virtual void onGetEnterpriseConfigResult(bool /*strongPassword*/) {} // 20
    virtual void onGetUnreadNotificationMsgsCountResult(int /*count*/, const char * /*json*/) {} // 21
    virtual void onGetExclusiveNameCharactersResult(const ZeExclusiveNameCharactersResult & /*result*/) {} // 22
    virtual void onGetDefaultNameCharactersResult(const ZeDefaultNameCharactersResult & /*result*/) {} // 23
    virtual void onDeviceConfigResult(const ZeDeviceConfigResult & /*result*/) {} // 24
    virtual void onGetThirdPlatformsResult(const ZeThirdPlatformsResult & /*result*/) {} // 25
    virtual void onGetEnterpriseDomainNameResult(const ZeEnterpriseDomainNameResult & /*result*/) {} // 26
    virtual void onGetEnterpriseInfoResult(const ZeEnterpriseInfoResult & /*result*/) {} // 27
    virtual void onUserConfigResponse(const ZeDeviceConfigResult & /*result*/) {} // 28
    virtual void onMeetingRoomConfigResult(const ZeCloudMeetingRoomResult & /*result*/) {} // 29
    virtual void onUpdateConfConfigResult(const ZeBaseResult & /*result*/) {} // 30
    virtual void onGetConfConfigAboutScheduledCallResult(const ZeOnlySchemeMeetingInfo & /*info*/) {} // 31
    virtual void onUpdateConfConfigAboutScheduledCallResult(const ZeBaseResult & /*result*/) {} // 32
    virtual void onGetConfCapacityResult(const ZeMeetingCapacityInfo & /*info*/) {} // 33
    virtual void onSetRecoveryConfAfterReconnectionResult(const ZeBaseResult & /*result*/) {} // 34
    virtual void onSetNoDisturbInHostingResult(const ZeBaseResult & /*result*/) {} // 35
    virtual void onSetNoDisturbInCallResult(const ZeBaseResult & /*result*/) {} // 36
    virtual void onUserNameChanged(int /*userId*/, const char * /*name*/) {} // 37
    virtual void onUIDisplayChanged(const ZeArray<ZeUIDisplayChanged> & /*changes*/) {} // 38
    virtual void onUserHasValidateEmail() {} // 39
    virtual void onApiGatewayInfoChanged(const ZeApiGatewayInfo & /*info*/) {} // 40
    virtual void onKeepAliveTimeOut() {} // 41
    virtual void onGetLiveDomainUrlResult(const ZeLiveDomainUrlResult & /*result*/) {} // 42
    virtual void onGetCallHistoryResult(const ZeCallHistoryResult & /*result*/) {} // 43
    virtual void onUserInfoByNumberResult(const ZeCallUserInfo & /*info*/) {} // 44
    virtual void onCallStateChanged(const ZeCallStateInfo & /*info*/) {} // 45
    virtual void onCallInvited(bool /*invited*/, const ZeCallInfo & /*info*/) {} // 46
    virtual void onMeetingInvited(const char * /*callNumber*/, const char * /*displayName*/) {} // 47
    virtual void onMeetingLocked(const char * /*meetingId*/, bool /*locked*/) {} // 48
    virtual void onCallError(int /*error*/) {} // 49
    virtual void onLiveStatusNotification(int /*callIndex*/, bool /*isStart*/, const char * /*uri*/, const char * /*callUri*/) {} // 50
    virtual void onGetParticipantInfoResult(const ZeCallableInfo & /*info*/) {} // 51
    virtual void onGetScheduledMeetingInfoResult(const ZeTheLatestMeetingResult & /*result*/) {} // 52
    virtual void onGetMeetingConlictInfoResult(const ZeMeetingConlictInfo & /*info*/) {} // 53
    virtual void onEndMeetingConflictResult(const ZeBaseResult & /*result*/) {} // 54
    virtual void onScheduleMeetingNotification(const ZeScheduleMeetingInfo & /*info*/) {} // 55
    virtual void onScheduleMeetingChanged(ZeScheduleEvent /*event*/, bool /*live*/) {} // 56
    virtual void onMicDataByAEReady(const void * /*data*/, int /*size*/, int /*sampleRate*/, int /*channels*/, int /*value5*/, int /*value6*/) {} // 57
    virtual void onVideoFrameReady(const char * /*dataSourceId*/, const ZeVideoFrame & /*frame*/) {} // 58
    virtual void onMicEnergyChanged(int /*energy*/) {} // 59
    virtual void onAudioVolumeChanged(ZeAudioDataType /*type*/, bool /*changedBySelf*/) {} // 60
    virtual void onAudioSpeakerMuteChanged(bool /*muted*/) {} // 61
    virtual void onHowlingDetected(bool /*detected*/) {} // 62
    virtual void onVideoStatusChanged(ZeVideoStatus /*status*/) {} // 63
    virtual void onDeviceChanged(ZeMediaDevType /*type*/) {} // 64
    virtual void onMediaDeviceError(const ZeMediaDevErrorParam & /*param*/) {} // 65
    virtual void onUpgradeCheckResult(const ZeUpgradeCheckResult & /*result*/) {} // 66
    virtual void onUpgradeDownloadResult(const ZeBaseResult & /*result*/) {} // 67
    virtual void onUpgradeDownloadProgressChanged(double /*percent*/) {} // 68
    virtual void onContentStateChanged(ZeContentState /*state*/) {} // 69
    virtual void onAppWindowCaptureStateChanged(bool /*isClosed*/, bool /*isOccluded*/, bool /*isPaused*/) {} // 70
    virtual void onAppWindowCapture_noExternalScreenStateChanged(bool /*isClosed*/, bool /*isOccluded*/, bool /*isPaused*/) {} // 71
    virtual void onShareMediaFileStatusChanged(ZeMediaFileEventType /*type*/, const ZeMediaFileEventArg & /*arg*/) {} // 72
    virtual void onMediaFileStart(bool /*hasAudio*/, bool /*hasVideo*/) {} // 73
    virtual void onMediaFileStop(bool /*hasAudio*/, bool /*hasVideo*/) {} // 74
    virtual void onAppWindowVisibleArea(int /*x*/, int /*y*/, int /*w*/, int /*h*/) {} // 75
    virtual void onWhiteboardStart(const ZeWhiteBoardInfo & /*info*/) {} // 76
    virtual void onWhiteboardStop() {} // 77
    virtual void onWhiteboardReceiveLine(const IZePaintLineParam & /*line*/) {} // 78
    virtual void onWhiteboardClean() {} // 79
    virtual void onAnnotationStart() {} // 80
    virtual void onAnnotationStop() {} // 81
    virtual void onAnnotationReceiveLine(const IZePaintLineParam & /*line*/) {} // 82
    virtual void onAnnotationClean() {} // 83
    virtual void onAnnotationLineRecvFeedback(const char * /*uuid*/) {} // 84
    virtual void onMeetingRoomInfoForInstant(const ZeMeetingRoomInfoForInstant & /*info*/) {} // 85
    virtual void onConfHandupCancelledResult() {} // 86
    virtual void onConfInOutNotification(const ZeArray<ZeInOutInfo> & /*infos*/) {} // 87
    virtual void onConfCaptionChanged(const ZeConfCaption & /*caption*/) {} // 88
    virtual void onSignInResult(const ZeSubmitSignResult & /*result*/) {} // 89
    virtual void onApplySpeakingResult(int /*callIndex*/, const ZeApplySpeakInfo & /*info*/) {} // 90
    virtual void onSetUserNameInMeetingResult(const ZeBaseResult & /*result*/) {} // 91
    virtual void onConfCallModeChanged(int /*callIndex*/, ZeCallMode /*callMode*/, const char * /*reason*/) {} // 92
    virtual void onInteractiveToolInfoResult(const ZeInteractiveToolInfo & /*info*/) {} // 93
    virtual void onGetSensitiveWordsResult(const ZeSensitiveWordsInfo & /*result*/) {} // 94
    virtual void onGetWatermarkResult(const ZeWatermarkInfo & /*info*/) {} // 95
    virtual void onMicStatusChanged(bool /*muted*/) {} // 96
    virtual void onNetworkIndicatorLevelChanged(int /*level*/) {} // 97
    virtual void onConfPropertyChanged(const ZeConfProperty & /*property*/) {} // 98
    virtual void onHostAuthorityChanged(bool /*isHost*/) {} // 99
    virtual void onCoChairAuthorityChanged(bool /*isCochair*/) {} // 100
    virtual void onIMPermissionChanged(const ZeIMPermission & /*permission*/) {} // 101
    virtual void onReceiveNotificationMsg(const char * /*json*/) {} // 102
    virtual void onModifyNameAuthority(const char * /*meetingId*/, bool /*changeable*/) {} // 103
    virtual void onMeetingControlEnableSort(const char * /*meetingId*/) {} // 104
    virtual void onMeetingControlMuteActionChange(const char * /*operation*/) {} // 105
    virtual void onMeetingControlVideoMuteActionChange(const ZeMeetingControlMuteChangeParam & /*param*/) {} // 106
    virtual void onSpeakersChanged(ZeArray<ZeSpeakersInfoPut> & /*speakers*/) {} // 107
    virtual void onRosterChanged(const ZeRosterInfo & /*roster*/) {} // 108
    virtual void onVideoStreamChanged(const ZeArray<ZeVideoStreamInfo> & /*streams*/) {} // 109
    virtual void onConfInfoChanged(const ZeConfInfo & /*info*/) {} // 110
    virtual void onEndDynamicGroupResult(const ZeBaseResult & /*result*/) {} // 111
    virtual void onLogUploadResult(const ZeLogUploadResult & /*result*/) {} // 112
    virtual void onCanUseVideoVirtualBackground(bool /*canUse*/) {} // 113
    virtual void onCanUseVideoFilters(bool /*canUse*/) {} // 114
    virtual void onCanUseFaceRecognition(bool /*canUse*/, const char * /*enterprise*/) {} // 115
    virtual void onAIFaceInfoResult(const ZeFace & /*face*/) {} // 116
    virtual void onRecordResult(ZeCloudRecordState /*state*/, int /*error*/, const char * /*text1*/, const char * /*text2*/) {} // 117
    virtual void onRecordErrorResult(const ZeBaseResult & /*result*/) {} // 118
    virtual void onLocalRecordStatusChanged(bool /*isInRecord*/, const char * /*bizId*/) {} // 119
    virtual void onNearExpiredVodNoticeInfo(ZeNearExpiredVodNoticeInfo & /*info*/) {} // 120
    virtual void onLocalRecordResult(bool /*isSuccess*/, ZeLocalRecordErrorType /*code*/, const char * /*filePath*/, const char * /*bizId*/) {} // 121
    virtual void onLocalRecordDbChanged(const std::vector<ZeLocalRecording> & /*records*/) {} // 122
    virtual void onTranslationLanguageConfigResult(const ZeTranslationLanguageConfigResult & /*result*/) {} // 123
    virtual void onTranslatioWSMessageRecieved(const ZeTranlationSource & /*message*/) {} // 124
    virtual void onHostMeetingUrlResult(const char * /*url*/, const char * /*displayName*/) {} // 125
    virtual void onConfMgmtChanged(const ZeConfMgmtInfo & /*info*/) {} // 126
    virtual void onMeetingControlMuteResult(const ZeBaseResult & /*result*/) {} // 127
    virtual void onGetMeetingControlConfigResult(const ZeMeetingControlConfigInfo & /*info*/) {} // 128
    virtual void onDynUpsDidFinishDownloadModule(ZeDynUpsModuleType /*type*/, const ZeDynUpsInfo & /*info*/) {} // 129
    virtual void onDownloadStatusChanged(const ZeDownloadStatusInfo & /*info*/) {} // 130
    virtual void onDownloadProgressChanged(const ZeDownloadProgress & /*progress*/) {} // 131
    virtual void onReportCapabilityResult(const ZeCapabilityResult & /*result*/) {} // 132
    virtual void onExDevicesChanged() {} // 133
    virtual void onAuthSyncResult(const ZeAuthSyncResult & /*result*/) {} // 134
    virtual void onCloudRecordPermissionChanged(bool /*authorized*/) {} // 135
    virtual void onResUsageReport(int /*appCpu*/, int /*totalCpu*/, int /*appMem*/, int /*totalMem*/) {} // 136
    virtual void onGetIMPermissionsResult(bool /*enabled*/) {} // 137
    virtual void onAICaptionLanguageSupportResult(bool /*support*/) {} // 138
    virtual void onAICaptionInfoChanged(const ZeAICaptionInfo & /*info*/) {} // 139
    virtual void onGetCloudConfig(const ZeCloudConfigResult & /*result*/) {} // 140
    virtual void onSyncMuteStatus(int /*callIndex*/, ZeArray<ZeSyncMuteStatus> & /*infos*/) {} // 141
    virtual void onMeetingInvitedPermisssion(bool /*permitted*/) {} // 142

protected:
    IOrvaSDKCallbacks() = default;
    IOrvaSDKCallbacks(const IOrvaSDKCallbacks &) = default;
    IOrvaSDKCallbacks &operator=(const IOrvaSDKCallbacks &) = default;
    ~IOrvaSDKCallbacks() = default;
};

} // namespace OrvaSDK
