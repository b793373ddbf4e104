#pragma once

#include "ZeMeetingProviderRecords.h"
#include "ZeMeetingRecords.h"

#include <QMap>
#include <QString>
#include <QVector>

#include <functional>
#include <string>
#include <vector>

class QScreen;
class ZeAwakeEvent;

/// The model of one meeting. The controller owns it, writes every engine event and window request
/// into it and then broadcasts a number; windows read it back through the controller. It emits
/// nothing and never calls a window; it talks to the engine bridge and the key-value store.
/// GUI thread only.
class ZeMeetingDataProvider
{
    Q_DISABLE_COPY(ZeMeetingDataProvider)
public:
    using OriginOf = std::function<ZeRenderGetOrigin(const QString &windowId)>;
    /// Milliseconds since the epoch; the wall clock unless a test sets its own.
    using Clock = std::function<qint64()>;

    ZeMeetingDataProvider();
    ~ZeMeetingDataProvider();
    void setClock(Clock clock);

    // Call lifecycle
    void setMakeCallInfo(const ZEMK::ZeMakeCallInfo &info);
    void adapterMakeCall() const;
    /// A record for a new call, storing nothing: the current meeting again when `request` is null,
    /// else the link's meeting under the user's own name, with the camera and the microphone as
    /// the user last set them (at the call's start, with the buttons, in the waiting room) unless
    /// the link switches one off; what the service's records did to them does not count.
    ZEMK::ZeMakeCallInfo newMakeCallInfo(ZeAwakeEvent *request) const;
    void setMeetingInviteInfo(const ZEMK::ZeMeetingInviteInfo &info);
    ZEMK::ZeMeetingInviteInfo inviteInfo() const { return _inviteInfo; }
    void setAcceptCallInfo(bool audioMute, bool videoMute);
    void setCallStateInfo(const OrvaSDK::ZeCallStateInfo &info);
    /// The last call-state record and whether the connected call switched meetings.
    OrvaSDK::ZeCallStateInfo callStateInfo(bool *meetingSwitched = nullptr) const;
    void syncOnHoldMuteStatus(bool save);
    void audioOperation(bool sync);
    void setMeetingConfMgmtMuteFlag(ZEMK::ZeConfMicMuteFlag flag);
    void needChangeCallMode(int callIndex, OrvaSDK::ZeCallMode mode, const std::string &reason);
    ZEMK::CallReason changeCallModeReason() const { return _callModeReason; }
    void setMicEnergyReported(int energy);
    bool needResUsageReport(int appCpu, int totalCpu, int appMem, int totalMem);
    void setMeetingMode(const ZEMK::ZeMeetingMode &mode) { _meetingMode = mode; }
    ZEMK::ZeMeetingMode meetingMode() const { return _meetingMode; }
    void setMeetingWindowCloseFrom(ZEMK::ZeMeetingWindowCloseFrom from) { _closeFrom = from; }
    ZEMK::ZeMeetingWindowCloseFrom meetingWindowCloseFrom() const { return _closeFrom; }
    bool isOnHold() const { return _meetingInfo.memberInfo.onHold; }
    ZEMK::ZeMeetingInfo meetingInfo() const { return _meetingInfo; }
    const ZEMK::ZeMeetingInfo &setMeetingInfo(const ZEMK::ZeMeetingInfo &info);

    // Video streams and local video
    void onVideoStreamChanged(const std::vector<OrvaSDK::ZeVideoStreamInfo> &streams,
                              QMap<ZeRenderGetOrigin, ZEMK::ZeLayoutResponse> &responses, const OriginOf &originOf);
    void fillLocalStreamInfo(OrvaSDK::ZeVideoStreamInfo &stream, ZeRenderGetOrigin origin) const;
    ZEMK::ZeVideoInfo localVideoInfo() const { return _localVideo; }
    void setLocalVideoInfo(const ZEMK::ZeVideoInfo &info, ZEMK::ZeVideoInfoUpdateType type);
    ZEMK::ZeVideoInfoUpdateType videoInfoUpdateType() const { return _videoInfoUpdateType; }
    bool needPoppedUpDetectSpeaker(const QVector<OrvaSDK::ZeSpeakersInfoPut> &speakers);
    bool enableWindowTransparent() const;
    bool isEnableSuspendWindow() const;
    ZeDualWindowState *dualWindowInfo() { return &_dualWindowInfo; }
    QScreen *availableViceScreen() const;

    // Conference information, links and configuration
    void setConfProperty(const OrvaSDK::ZeConfProperty &property);
    OrvaSDK::ZeConfProperty confProperty() const { return _confProperty; }
    void setConfInfo(const OrvaSDK::ZeConfInfo &info);
    ZEMK::ZeConfMemberInfo memberInfo() const { return _meetingInfo.memberInfo; }
    bool isConference() const;
    void setClientConfigResult(const OrvaSDK::ZeClientConfigResult &result);
    void setConfMgmtInfo(const OrvaSDK::ZeConfMgmtInfo &info);
    ZEMK::ZeConfMgmtData meetingConfMgmtInfo() const { return _meetingInfo.confMgmt; }
    void setWatermarkInfo(const OrvaSDK::ZeWatermarkInfo &info);
    OrvaSDK::ZeWatermarkInfo watermarkInfo() const { return _watermarkInfo; }
    void setMeetingRoomInfoForInstant(const OrvaSDK::ZeMeetingRoomInfoForInstant &info);
    OrvaSDK::ZeMeetingRoomInfoForInstant roomInfoForInstant() const { return _roomInfo; }
    QString confMgmtUrl() const;
    QString cccUrl() const;
    InviteInfo linkInviteInfo() const;
    QString meetingName() const;
    QString meetingDisplayNumber() const;
    bool showInviteInfoVisible() const;
    bool isMeetingHost(bool includeChair) const;
    bool needAlertCloseDialog() const;
    ZeShareInfo *shareInfo() { return &_shareInfo; }
    void updateShareOptions(OrvaSDK::ZeShareOption option, bool on);
    bool isShareConflicted(bool specialSource) const;
    ZeAnnotationState *annotationInfo() { return &_annotationInfo; }
    ZeAnnotationCellAction *annotationCellAction() { return &_annotationCellAction; }
    void setViewConfig(const ZEMK::ZeUiViewConfigData &config);
    ZEMK::ZeUiViewConfigData viewConfig() const { return _viewConfig; }
    ZEMK::ZeUiViewConfigData viewConfigLast() const { return _viewConfigLast; }
    void setMeetingConfig(const ZEMK::ZeMeetingConfigData &config);
    ZEMK::ZeMeetingConfigData meetingDataConfig() const { return _meetingConfig; }
    ZEMK::ZeMeetingConfigData meetingDataConfigLast() const { return _meetingConfigLast; }

    /// True for the update types that only refresh the user interface.
    static bool _isOnlyUpdateUi(ZEMK::ZeVideoInfoUpdateType type);

private:
    void _initDataByNewMeeting();
    void _onConnecting();
    void _onConnected();
    void _onDisconnected();
    void _initLocalVideoInfo();
    void _updateLocalVideoState();
    void _loadShareOptions();
    void _parseAuxProperties(const QString &commonStr);
    void _updatePageCount();
    void _applyHostRename(const QString &commonJson);
    /// UTF-8 text of a Base64 value; empty, with one log line naming `what`, when it is none.
    static QString _decodeBase64Text(const char *base64, const char *what);
    qint64 _nowSecs() const { return _clock() / 1000; }

    Clock _clock;

    OrvaSDK::ZeConfProperty _confProperty;
    OrvaSDK::ZeCallStateInfo _callState;
    bool _meetingSwitched = false;
    ZEMK::ZeMeetingMode _meetingMode = ZEMK::ZeMeetingMode_Normal;
    ZEMK::ZeUiViewConfigData _viewConfig;
    ZEMK::ZeUiViewConfigData _viewConfigLast;
    ZEMK::ZeMeetingConfigData _meetingConfig;
    ZEMK::ZeMeetingConfigData _meetingConfigLast;
    ZEMK::ZeVideoInfo _localVideo;
    // The microphone and camera as the user last set them; the service's records change
    // _localVideo, never these.
    bool _ownAudioMute = false;
    bool _ownVideoMute = true;
    ZEMK::ZeMeetingInfo _meetingInfo;
    ZEMK::ZeMeetingInviteInfo _inviteInfo;
    ZEMK::ZeMeetingWindowCloseFrom _closeFrom = ZEMK::ZeMeetingWindowCloseForm_FromNone;
    OrvaSDK::ZeWatermarkInfo _watermarkInfo;
    ZeShareInfo _shareInfo;
    OrvaSDK::ZeMeetingRoomInfoForInstant _roomInfo;
    bool _speakerHintPending = false;
    bool _speakerHintShown = false;
    quint64 _energyReports = 0;
    qint64 _lastEnergyLogMs = 0;
    ZEMK::CallReason _callModeReason = ZEMK::CR_None;
    ZeDualWindowState _dualWindowInfo;
    ZeAnnotationCellAction _annotationCellAction;
    ZeAnnotationState _annotationInfo;
    qint64 _meetingStartSecs = 0;
    bool _resUsageHintPending = true;
    bool _firstLocalApply = false;
    ZEMK::ZeVideoInfoUpdateType _videoInfoUpdateType = ZEMK::VIUT_Default;
};
