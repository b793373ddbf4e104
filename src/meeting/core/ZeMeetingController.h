#pragma once

#include "IMeetingConfListener.h"
#include "IMeetingController.h"
#include "ZeMeetingDataProvider.h"
#include "ZeMeetingNotify.h"
#include "ZeWindowController.h"

#include <QObject>

#include <functional>

/// Runs one meeting: stores engine events and window requests in the data provider, then
/// broadcasts a number with a scope to the windows; reports the meeting's end to the facade. The
/// facade embeds exactly one. GUI thread only: every bridge connection is automatic, so engine
/// threads' signals arrive queued.
class ZeMeetingController : public QObject, public IMeetingController, public IMeetingConfListener
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeMeetingController)
public:
    /// Makes the meeting-control window; the web pages library registers it. The returned
    /// object is owned by its widget: deleting the widget deletes it.
    using CompereWindowMaker = std::function<ICompereWindow *()>;
    static void setCompereWindowMaker(CompereWindowMaker maker);

    explicit ZeMeetingController(QObject *parent = nullptr);
    ~ZeMeetingController() override;

    void logMeetingKitVersion() override;
    void setMeetingMode(ZEMK::ZeMeetingMode mode) override;
    void makeCall(ZEMK::ZeMakeCallInfo &info) override;
    void rejectCall() override;
    void updateMeetingState(MeetingState state, ZeMeetingNotifyScopes scope) override;
    void updateMeetingData(MeetingDataType type, ZeMeetingNotifyScopes scope) override;
    bool testMeetingPendState(MeetingPendingState state) override;
    void setCompereWindow(ICompereWindow *window) override;
    ICompereWindow *compereWindow() const override;
    void destroyCompereWindow() override;
    void loadCompere(bool waited) override;
    void setCompereWindowTitle(QString title) override;
    bool isCompereWindowVisible() override;
    void hideCompereWindow() override;
    void openCompereWindow() override;
    void setMeetingCallback(ZeMeetingCallback *callback) override;
    ZeMeetingDataProvider *dataProvider() override;
    void acceptCall(bool videoMute, bool audioMute) override;
    void meetingFinished() override;
    void closeWindow(ZEMK::ZeMeetingWindowCloseFrom from) override;
    bool isMeetingFinished() override;
    void requestLayout() override;
    void setUiViewConfig(ZEMK::ZeUiViewConfigData &config) override;
    void setMeetingConfig(ZEMK::ZeMeetingConfigData &config) override;
    void setConfProperty(const OrvaSDK::ZeConfProperty &property) override;
    void updateLocalVideoInfo(const ZEMK::ZeVideoInfo &info, ZEMK::ZeVideoInfoUpdateType type) override;
    void audioOperation(bool byToolbar) override;
    void updateShareOptions(OrvaSDK::ZeShareOption option, bool on) override;
    void meetingFinished(QString reason) override;
    void schemeMeetingAccept() override;
    void endMeetingUploadLog() override;
    void quitLive() override;
    void closeLive() override;
    void acceptedCall() override;
    void onVideoStreamChanged(const std::vector<OrvaSDK::ZeVideoStreamInfo> &streams) override;
    void onVideoFrameReady(const QString &sourceId, const SDKVideoFrameWrapper &frame) override;

    void onConfStateChanged(const OrvaSDK::ZeCallStateInfo &info) override;
    void onConfMemberChanged(const OrvaSDK::ZeConfInfo &info) override;
    void onConfPropertyChanged(const OrvaSDK::ZeConfProperty &property) override;
    void onConfMgmtChanged(const OrvaSDK::ZeConfMgmtInfo &info) override;
    void onMeetingRoomInfoForInstant(const OrvaSDK::ZeMeetingRoomInfoForInstant &info) override;
    void onWatermarkInfo(const OrvaSDK::ZeWatermarkInfo &info) override;
    void onClientConfigCallback(const OrvaSDK::ZeClientConfigResult &result) override;
    void onSpeakerChanged(const QVector<OrvaSDK::ZeSpeakersInfoPut> &speakers) override;
    void onDeviceConfig(const OrvaSDK::ZeDeviceConfigResult &result) override;
    void onMicEnergyReported(int energy) override;
    void onConfHandUpCancelled() override;
    void onNeedChangeCallMode(int callIndex, OrvaSDK::ZeCallMode mode, const std::string &reason) override;
    void onCancelInvitedCall() override;
    void onResUsageReport(int appCpu, int totalCpu, int appMem, int totalMem) override;

    /// An incoming invitation from the facade; rejected at once in a share-join meeting.
    void invitedMeeting(const ZEMK::ZeMeetingInviteInfo &info);
    const ZeWindowController &windowController() const { return _windowController; }

private:
    void _initSignalSlots();
    void _initCompereWindow();
    void _loadCompereWindow(bool waited, bool stayHidden);

    ZeMeetingDataProvider _dataProvider;
    ZeWindowController _windowController;
    ZeMeetingNotify _notify;
    bool _windowsCreated = false;
    bool _meetingFinished = false;
    ICompereWindow *_compereWindow = nullptr;
    ZeMeetingCallback *_callback = nullptr; // not owned
    bool _outSideSetCompereWindow = false;
    bool _compereLoaded = false; // the console's page was loaded hidden for this meeting
};
