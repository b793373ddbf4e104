#include "ZeMeetingController.h"

#include "ICompereWindow.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeMeetingAddress.h"
#include "ZeMeetingCallback.h"
#include "ZeRenderManager.h"
#include "ZeStatisticsManager.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>

using ZEMK::toQString;

namespace {

ZeMeetingController::CompereWindowMaker &compereMaker()
{
    static ZeMeetingController::CompereWindowMaker maker;
    return maker;
}

OrvaSdkAdaptor *bridge()
{
    return OrvaSdkAdaptor::getInstance();
}

constexpr auto kAll = ZeMeetingNotifyScope_All;

} // namespace

void ZeMeetingController::setCompereWindowMaker(CompereWindowMaker maker)
{
    compereMaker() = std::move(maker);
}

ZeMeetingController::ZeMeetingController(QObject *parent)
    : QObject(parent)
{
    ZEMK::registerMeetingKitMetaTypes();
    ZeRenderManager::instance()->resetVideoRenderResources();
    _notify.setMeetingNotifyListener(&_windowController);
    _initSignalSlots();
    bridge()->getClientConfig("uicustomization");
    _initCompereWindow();
}

ZeMeetingController::~ZeMeetingController()
{
    if (_compereWindow && !_outSideSetCompereWindow)
        delete _compereWindow->widget();
    _compereWindow = nullptr;
}

void ZeMeetingController::_initSignalSlots()
{
    qRegisterMetaType<OrvaSDK::ZeConfProperty>("ZeConfProperty");
    qRegisterMetaType<std::vector<OrvaSDK::ZeVideoStreamInfo>>("std::vector<ZeVideoStreamInfo>");
    qRegisterMetaType<OrvaSDK::ZeCallStateInfo>("ZeCallStateInfo");
    qRegisterMetaType<OrvaSDK::ZeConfInfo>("ZeConfInfo");
    qRegisterMetaType<OrvaSDK::ZeConfMgmtInfo>("ZeConfMgmtInfo");
    qRegisterMetaType<OrvaSDK::ZeMeetingRoomInfoForInstant>("ZeMeetingRoomInfoForInstant");
    qRegisterMetaType<OrvaSDK::ZeWatermarkInfo>("ZeWatermarkInfo");
    qRegisterMetaType<QVector<OrvaSDK::ZeSpeakersInfoPut>>("QVector<ZeSpeakersInfoPut>");
    qRegisterMetaType<OrvaSDK::ZeDeviceConfigResult>("ZeDeviceConfigResult");
    qRegisterMetaType<SDKVideoFrameWrapper>("SDKVideoFrameWrapper");

    OrvaSdkAdaptor *b = bridge();
    connect(b, &OrvaSdkAdaptor::sigConfPropertyChanged, this,
            [this](OrvaSDK::ZeConfProperty p) { onConfPropertyChanged(p); });
    connect(b, &OrvaSdkAdaptor::sigStreamChanged, this,
            [this](std::vector<OrvaSDK::ZeVideoStreamInfo> s) { onVideoStreamChanged(s); });
    connect(b, &OrvaSdkAdaptor::sigConfStateChanged, this,
            [this](OrvaSDK::ZeCallStateInfo s) { onConfStateChanged(s); });
    connect(b, &OrvaSdkAdaptor::sigConfMemberChanged, this, [this](OrvaSDK::ZeConfInfo c) { onConfMemberChanged(c); });
    connect(b, &OrvaSdkAdaptor::sigConfMgmtChanged, this,
            [this](OrvaSDK::ZeConfMgmtInfo m) { onConfMgmtChanged(m); });
    connect(b, &OrvaSdkAdaptor::sigMeetingRoomInfoForInstant, this,
            [this](OrvaSDK::ZeMeetingRoomInfoForInstant r) { onMeetingRoomInfoForInstant(r); });
    connect(b, &OrvaSdkAdaptor::sigWatermarkInformationg, this,
            [this](OrvaSDK::ZeWatermarkInfo w) { onWatermarkInfo(w); });
    connect(b, &OrvaSdkAdaptor::sigSpeakerChanged, this,
            [this](QVector<OrvaSDK::ZeSpeakersInfoPut> s) { onSpeakerChanged(s); });
    connect(b, &OrvaSdkAdaptor::sigDeviceConfig, this, [this](OrvaSDK::ZeDeviceConfigResult d) { onDeviceConfig(d); });
    connect(b, &OrvaSdkAdaptor::sigMicEnergyReported, this, [this](int e) { onMicEnergyReported(e); });
    connect(b, &OrvaSdkAdaptor::sigConfHandupCancelled, this, [this] { onConfHandUpCancelled(); });
    connect(b, &OrvaSdkAdaptor::sigNeedChangeCallMode, this,
            [this](int index, OrvaSDK::ZeCallMode mode, std::string reason) {
                onNeedChangeCallMode(index, mode, reason);
            });
    connect(b, &OrvaSdkAdaptor::sigInvitedCanceled, this, [this] { onCancelInvitedCall(); });
    connect(b, &OrvaSdkAdaptor::sigClientConfigResult, this,
            [this](OrvaSDK::ZeClientConfigResult r) { onClientConfigCallback(r); });
    connect(b, &OrvaSdkAdaptor::sigResUsageReport, this,
            [this](int a, int t, int am, int tm) { onResUsageReport(a, t, am, tm); });
    connect(b, &OrvaSdkAdaptor::sigVideoFrameReady, this,
            [this](QString id, SDKVideoFrameWrapper f) { onVideoFrameReady(id, f); });
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this,
                [this] { closeWindow(ZEMK::ZeMeetingWindowCloseForm_CloseAndQuit); });
}

void ZeMeetingController::_initCompereWindow()
{
    const auto &maker = compereMaker();
    _compereWindow = maker ? maker() : nullptr;
    if (_compereWindow && _compereWindow->widget())
        _compereWindow->widget()->hide();
    else
        _compereWindow = nullptr;
}

void ZeMeetingController::logMeetingKitVersion()
{
    QFile file(QStringLiteral(":/raw/meetingkit.version"));
    if (!file.open(QIODevice::ReadOnly)) {
        UILogImpl("UI", 3, "%s, print meetingkit version failed", __FUNCTION__);
        return;
    }
    const QVariantMap map = QJsonDocument::fromJson(file.readAll()).object().toVariantMap();
    const QString version = map.value(QStringLiteral("meetingkit version"), QStringLiteral("xxxxx")).toString();
    UILogImpl("UI", 3, "%s, print meetingkit version : %s", __FUNCTION__, version.toUtf8().constData());
}

void ZeMeetingController::setMeetingMode(ZEMK::ZeMeetingMode mode)
{
    if (_windowsCreated && mode == _dataProvider.meetingMode())
        return;
    _dataProvider.setMeetingMode(mode);
    if (!_windowsCreated) {
        _windowsCreated = true;
        _windowController.initialize(this);
    }
    _windowController.onMeetingModeChanged();
}

void ZeMeetingController::makeCall(ZEMK::ZeMakeCallInfo &info)
{
    const ZEMK::ZeMeetingInfo snapshot = _dataProvider.meetingInfo();
    if (snapshot.number.isEmpty() || snapshot.number != info.number)
        _notify.setMeetingState(MS_MakeCall, kAll);
    _dataProvider.setMakeCallInfo(info);
    _dataProvider.adapterMakeCall();
}

void ZeMeetingController::acceptCall(bool videoMute, bool audioMute)
{
    const ZEMK::ZeMeetingInfo snapshot = _dataProvider.meetingInfo();
    _dataProvider.setAcceptCallInfo(audioMute, videoMute);
    _notify.setMeetingState(MS_Accepting, kAll);
    _notify.setMeetingData(MDT_Watermark, kAll);
    if (!snapshot.meetingId.isEmpty())
        bridge()->dropCall();
    bridge()->acceptCall(videoMute, audioMute);
    hideCompereWindow();
    _notify.setMeetingState(MS_Accepted, kAll);
    acceptedCall();
}

void ZeMeetingController::invitedMeeting(const ZEMK::ZeMeetingInviteInfo &info)
{
    if (_dataProvider.meetingMode() == ZEMK::ZeMeetingMode_ShareJoinMeeting) {
        const OrvaSDK::ZeCallStateInfo call = _dataProvider.callStateInfo();
        if (call.callState == OrvaSDK::ZeCallState_Connecting && _dataProvider.meetingInfo().meetingId.isEmpty()) {
            // The user's own call is still being placed: dropping it because someone invited
            // them would end it. Only the invitation is refused.
            UILogImpl("UI", 2, "%s, share-join call connecting, invitation refused", __FUNCTION__);
            bridge()->rejectCall();
            return;
        }
        _dataProvider.setMeetingInviteInfo(info);
        rejectCall();
        return;
    }
    _dataProvider.setMeetingInviteInfo(info);
    _notify.setMeetingState(MS_Invited, kAll);
}

void ZeMeetingController::rejectCall()
{
    if (_dataProvider.inviteInfo().withdrawn)
        return;
    const ZEMK::ZeMeetingInfo snapshot = _dataProvider.meetingInfo();
    if (!snapshot.meetingId.isEmpty()) {
        bridge()->rejectCall();
        _notify.setMeetingState(MS_RejectedInMeeting, kAll);
    } else {
        bridge()->stopCamera(1);
        bridge()->rejectCall();
        bridge()->dropCall();
        _notify.setMeetingState(MS_RejectedNoCall, kAll);
    }
}

void ZeMeetingController::closeWindow(ZEMK::ZeMeetingWindowCloseFrom from)
{
    _dataProvider.setMeetingWindowCloseFrom(from);
    if (from == ZEMK::ZeMeetingWindowCloseForm_CloseAndQuit) {
        bridge()->stopCamera(1);
        bridge()->dropCall();
    }
    _notify.setMeetingState(MS_Closing, kAll);
    _windowController.release();
}

void ZeMeetingController::meetingFinished()
{
    _meetingFinished = true;
}

bool ZeMeetingController::isMeetingFinished()
{
    return _meetingFinished;
}

void ZeMeetingController::meetingFinished(QString reason)
{
    meetingFinished();
    if (_callback)
        _callback->onMeetingFinished(reason);
}

void ZeMeetingController::schemeMeetingAccept()
{
    if (_callback)
        _callback->onSchemeMeetingAccept();
}

void ZeMeetingController::endMeetingUploadLog()
{
    if (_callback)
        _callback->onEndMeetingUploadLog();
}

void ZeMeetingController::quitLive()
{
    if (_callback)
        _callback->onQuitLive();
}

void ZeMeetingController::closeLive()
{
    if (_callback)
        _callback->onCloseLive();
}

void ZeMeetingController::acceptedCall()
{
    if (_callback)
        _callback->onAcceptedCall();
}

void ZeMeetingController::setMeetingCallback(ZeMeetingCallback *callback)
{
    _callback = callback;
}

ZeMeetingDataProvider *ZeMeetingController::dataProvider()
{
    return &_dataProvider;
}

void ZeMeetingController::updateMeetingState(MeetingState state, ZeMeetingNotifyScopes scope)
{
    if (state == MS_MainMinimizedForShare && _dataProvider.isOnHold())
        _dataProvider.syncOnHoldMuteStatus(false);
    _notify.setMeetingState(state, scope);
}

void ZeMeetingController::updateMeetingData(MeetingDataType type, ZeMeetingNotifyScopes scope)
{
    _notify.setMeetingData(type, scope);
}

bool ZeMeetingController::testMeetingPendState(MeetingPendingState state)
{
    return _notify.testPendingState(state);
}

void ZeMeetingController::setUiViewConfig(ZEMK::ZeUiViewConfigData &config)
{
    _dataProvider.setViewConfig(config);
    _notify.setMeetingData(MDT_ViewConfig, kAll);
}

void ZeMeetingController::setMeetingConfig(ZEMK::ZeMeetingConfigData &config)
{
    _dataProvider.setMeetingConfig(config);
    _notify.setMeetingData(MDT_MeetingConfig, kAll);
}

void ZeMeetingController::setConfProperty(const OrvaSDK::ZeConfProperty &property)
{
    onConfPropertyChanged(property);
}

void ZeMeetingController::updateLocalVideoInfo(const ZEMK::ZeVideoInfo &info, ZEMK::ZeVideoInfoUpdateType type)
{
    _dataProvider.setLocalVideoInfo(info, type);
    _notify.setMeetingData(MDT_LocalVideoInfo, kAll);
}

void ZeMeetingController::audioOperation(bool byToolbar)
{
    _dataProvider.audioOperation(byToolbar);
    if (_dataProvider.meetingInfo().confMgmt.micMuteFlag == ZEMK::CMF_None)
        _notify.setMeetingData(MDT_LocalVideoInfo, kAll);
    _notify.setMeetingData(byToolbar ? MDT_AudioOperationByToolbar : MDT_AudioOperationApplied, kAll);
}

void ZeMeetingController::updateShareOptions(OrvaSDK::ZeShareOption option, bool on)
{
    _dataProvider.updateShareOptions(option, on);
}

void ZeMeetingController::requestLayout()
{
    QVector<OrvaSDK::ZeUnityLayoutRequest> requests;
    _windowController.layoutRequest(requests);
    if (!requests.isEmpty())
        bridge()->changeLayout(requests);
}

void ZeMeetingController::onVideoStreamChanged(const std::vector<OrvaSDK::ZeVideoStreamInfo> &streams)
{
    UILogImpl("[UIMController]", 2, "%s, stream size: %d", __FUNCTION__, int(streams.size()));
    QMap<ZeRenderGetOrigin, ZEMK::ZeLayoutResponse> responses;
    const auto originOf = [this](const QString &windowId) { return _windowController.findRenderOrigin(windowId); };
    _dataProvider.onVideoStreamChanged(streams, responses, originOf);
    _windowController.onLayoutResponse(responses);
}

void ZeMeetingController::onVideoFrameReady(const QString &sourceId, const SDKVideoFrameWrapper &frame)
{
    if (bridge()->isSdkClosed()) {
        UILogImpl("UI", 2, "Layoust: %s sdk has shutdown, cancle it", __FUNCTION__);
        return;
    }
    _windowController.onVideoFrameReady(sourceId, frame);
}

void ZeMeetingController::onConfStateChanged(const OrvaSDK::ZeCallStateInfo &info)
{
    // Formatted with %s so that texts from the engine are never read as placeholders.
    bridge()->log(QString::asprintf(
        "onConfStateChanged displayName: %s, disconnectReason:%s, errorDesc:%s, callnewtype:%d, sdkError:%d, "
        "displayConfNo:%d, commonStr:%s, _numberType:%s, callstate:%d invalidpwd:%d",
        info.displayName.c_str(), info.disconnectReason.c_str(), info.errorDesc.c_str(), info.callnewtype,
        info.sdkError, info.displayConfNo ? 1 : 0, info.commonStr.c_str(), info.numberType.c_str(), info.callState,
        info.invalidpwd ? 1 : 0));
    if (_meetingFinished) {
        // The meeting is over for this controller: a late report of its call (one that connected
        // while the user was leaving, say) must not turn the camera back on or revive its windows.
        bridge()->log(QStringLiteral("onConfStateChanged ignored: the meeting has finished"));
        return;
    }
    _dataProvider.setCallStateInfo(info);
    const bool connected = info.callState == OrvaSDK::ZeCallState_Connected;
    if (connected && info.callnewtype == 1)
        setMeetingMode(ZEMK::ZeMeetingMode_CCC);
    else if (connected)
        updateMeetingData(MDT_Connected, ZeMeetingNotifyScope_Dual);
    _notify.setMeetingData(MDT_CallState, kAll);
    if (connected || info.callState == OrvaSDK::ZeCallState_Connecting)
        _notify.setMeetingData(MDT_LocalVideoInfo, kAll);
}

void ZeMeetingController::onConfMemberChanged(const OrvaSDK::ZeConfInfo &info)
{
    UILogImpl("UI", 2,
              "(layoutLog)onConfMemberChanged totalEpCount:%d totalPeopleNum:%d,totalDisplayPeopleNum:%d,"
              "hasContent:%d,chairman:%s,holdcount:%d",
              info.totalEpCount, info.totalPeopleNum, info.totalDisplayPeopleNum, info.hasContent,
              info.chairman.c_str(), info.holdcount);
    _dataProvider.setConfInfo(info);
    _notify.setMeetingData(MDT_ConfMembers, kAll);
}

void ZeMeetingController::onConfPropertyChanged(const OrvaSDK::ZeConfProperty &property)
{
    _dataProvider.setConfProperty(property);
    _notify.setMeetingData(MDT_ConfProperty, kAll);
}

void ZeMeetingController::onConfMgmtChanged(const OrvaSDK::ZeConfMgmtInfo &info)
{
    // The management address may carry a token: the log gets its shape only.
    UILogImpl("UI", 2,
              "(layoutLog)onConfMgmtChanged: chirmanUri:%s confMgmtUrl:%s muteSpk:%s muteMic:%s commonJson:%s "
              "disableMute:%d disableRecord:%d disableContent:%d disableWhiteboard:%d feccIsDisabled:%d "
              "disableAnnotation:%d",
              info.chirmanUri.c_str(), ZeMeetingAddress::forLog(toQString(info.confMgmtUrl)).toUtf8().constData(),
              info.muteSpk.c_str(), info.muteMic.c_str(), info.commonJson.c_str(), info.disableMute ? 1 : 0,
              info.disableRecord ? 1 : 0, info.disableContent ? 1 : 0, info.disableWhiteboard ? 1 : 0,
              info.feccIsDisabled ? 1 : 0, info.disableAnnotation ? 1 : 0);
    _dataProvider.setConfMgmtInfo(info);
    _notify.setMeetingData(MDT_ConfMgmt, kAll);
    _notify.setMeetingData(MDT_LocalVideoInfo, kAll);
    // The console's page loads hidden as soon as the meeting names it: a load takes seconds,
    // and the participants button then only shows the page, which follows the meeting itself.
    if (!_compereLoaded && _compereWindow && !_dataProvider.confMgmtUrl().isEmpty()) {
        _compereLoaded = true;
        _loadCompereWindow(false, true);
    }
}

void ZeMeetingController::onMeetingRoomInfoForInstant(const OrvaSDK::ZeMeetingRoomInfoForInstant &info)
{
    _dataProvider.setMeetingRoomInfoForInstant(info);
    _notify.setMeetingData(MDT_InstantRoomInfo, kAll);
}

void ZeMeetingController::onWatermarkInfo(const OrvaSDK::ZeWatermarkInfo &info)
{
    _dataProvider.setWatermarkInfo(info);
    _notify.setMeetingData(MDT_Watermark, kAll);
}

void ZeMeetingController::onClientConfigCallback(const OrvaSDK::ZeClientConfigResult &result)
{
    // A failed result carries no configuration; the meeting keeps the last good one.
    if (result.code != 0)
        return;
    _dataProvider.setClientConfigResult(result);
}

void ZeMeetingController::onSpeakerChanged(const QVector<OrvaSDK::ZeSpeakersInfoPut> &speakers)
{
    const bool minimized = _notify.testPendingState(MPS_MainMinimized);
    const bool callCentreUp = _notify.testPendingState(MPS_CallCentreViewUp);
    if (minimized || (_dataProvider.meetingMode() == ZEMK::ZeMeetingMode_CCC && !callCentreUp)) {
        UILogImpl("UI", 2, "%s, minimized:%d,connect ccc %d", "onSpeakerChanged", minimized ? 1 : 0,
                  callCentreUp ? 1 : 0);
        return;
    }
    if (_dataProvider.needPoppedUpDetectSpeaker(speakers))
        _notify.setMeetingData(MDT_SystemAudioMuted, kAll);
}

void ZeMeetingController::onDeviceConfig(const OrvaSDK::ZeDeviceConfigResult &result)
{
    if (result.number3 <= 0)
        return;
    ZEMK::ZeMeetingInfo snapshot = _dataProvider.meetingInfo();
    snapshot.memberInfo.perPage = result.number3;
    _dataProvider.setMeetingInfo(snapshot);
}

void ZeMeetingController::onMicEnergyReported(int energy)
{
    if (energy == _dataProvider.localVideoInfo().micVolume)
        return;
    _dataProvider.setMicEnergyReported(energy);
    _notify.setMeetingData(MDT_MicEnergy, kAll);
}

void ZeMeetingController::onConfHandUpCancelled()
{
    const ZEMK::ZeConfMicMuteFlag flag = _dataProvider.meetingInfo().confMgmt.micMuteFlag;
    if (flag != ZEMK::CMF_Mute && flag != ZEMK::CMF_RequestUnMute)
        return;
    _dataProvider.setMeetingConfMgmtMuteFlag(ZEMK::CMF_Mute);
    _notify.setMeetingState(MS_HandUpCancelled, kAll);
}

void ZeMeetingController::onNeedChangeCallMode(int callIndex, OrvaSDK::ZeCallMode mode, const std::string &reason)
{
    _dataProvider.needChangeCallMode(callIndex, mode, reason);
    _notify.setMeetingState(MS_ChangeCallMode, kAll);
}

void ZeMeetingController::onCancelInvitedCall()
{
    ZEMK::ZeMeetingInviteInfo invite = _dataProvider.inviteInfo();
    invite.withdrawn = true;
    _dataProvider.setMeetingInviteInfo(invite);
    _notify.setMeetingState(MS_InviteWithdrawn, ZeMeetingNotifyScope_Main);
}

void ZeMeetingController::onResUsageReport(int appCpu, int totalCpu, int appMem, int totalMem)
{
    if (_dataProvider.needResUsageReport(appCpu, totalCpu, appMem, totalMem))
        _notify.setMeetingData(MDT_CpuTooHigh, ZeMeetingNotifyScope_Main);
}

// The meeting-control window

void ZeMeetingController::setCompereWindow(ICompereWindow *window)
{
    if (!window || window == _compereWindow)
        return;
    const ZEMK::ZeMeetingInfo snapshot = _dataProvider.meetingInfo();
    if (window->getHostNumber() == snapshot.number) {
        destroyCompereWindow();
        _compereWindow = window;
        _outSideSetCompereWindow = true;
    } else if (window->widget()) {
        window->widget()->hide();
    }
}

ICompereWindow *ZeMeetingController::compereWindow() const
{
    return _compereWindow;
}

void ZeMeetingController::destroyCompereWindow()
{
    if (!_outSideSetCompereWindow && _compereWindow) {
        if (QWidget *widget = _compereWindow->widget()) {
            widget->close();
            widget->deleteLater();
        }
        _compereWindow = nullptr;
    }
    UILogImpl("[UIMController]", 2, "%s, _outSideSetCompereWindow:%d", __FUNCTION__, _outSideSetCompereWindow ? 1 : 0);
}

void ZeMeetingController::loadCompere(bool waited)
{
    _loadCompereWindow(waited, false);
}

void ZeMeetingController::_loadCompereWindow(bool waited, bool stayHidden)
{
    if (!_compereWindow)
        return;
    QString url = _dataProvider.confMgmtUrl();
    if (url.isEmpty())
        return;
    if (waited)
        url += url.contains(QLatin1Char('?')) ? QStringLiteral("&tab=waited") : QStringLiteral("?tab=waited");
    _compereWindow->loadCompere(_dataProvider.meetingName(), url, stayHidden);
}

void ZeMeetingController::setCompereWindowTitle(QString title)
{
    if (_compereWindow && _compereWindow->widget())
        _compereWindow->widget()->setWindowTitle(title);
}

bool ZeMeetingController::isCompereWindowVisible()
{
    return _compereWindow && _compereWindow->widget() && _compereWindow->widget()->isVisible();
}

void ZeMeetingController::hideCompereWindow()
{
    if (_compereWindow && _compereWindow->widget())
        _compereWindow->widget()->hide();
}

void ZeMeetingController::openCompereWindow()
{
    if (!_compereWindow)
        return;
    const ZEMK::ZeMeetingInfo snapshot = _dataProvider.meetingInfo();
    QWidget *widget = _compereWindow->widget();
    if (_compereWindow->getHostNumber() == snapshot.number) {
        if (widget) {
            widget->showNormal();
            widget->raise();
        }
    } else {
        ZeStatisticsManager::instance()->report(ZESTATSCAT_OperConfOperation, QStringLiteral("meetingCtrl"));
    }
    loadCompere(false);
}

#include "moc_ZeMeetingController.cpp"
