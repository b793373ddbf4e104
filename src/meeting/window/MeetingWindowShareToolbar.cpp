#include "MeetingWindow.h"

#include "IMManager.h"
#include "IMeetingController.h"
#include "OrvaSdkAdaptor.h"
#include "QuickApplication.h"
#include "ShareItemFocusWidget.h"
#include "ShareToolbar.h"
#include "UILogImpl.h"
#include "ZEQUICKEVENT.h"
#include "ZeFundation.h"
#include "ZeMeetingDataProvider.h"
#include "ZeToolBarController.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <algorithm>

// The meeting window's side of the share toolbar: the tips it provides, making, filling and
// closing the bar, and what the window does for each of the bar's reports.

namespace {

// After the bar shows, a call to a device without meeting control loses the participants button.
constexpr int kShareBarParticipantsDelayMs = 100;

} // namespace

// ---- ShareToolbarMeetingInfoProvider ------------------------------------------------------------

QString MeetingWindow::toolbarEncryptInfo()
{
    return _getLockTips();
}

QString MeetingWindow::toolbarNetworkInfo()
{
    return _getNetworkTips();
}

QString MeetingWindow::toolbarMeetingNumber()
{
    return _meetingController ? _meetingController->dataProvider()->meetingInfo().number : QString();
}

bool MeetingWindow::isSharedAppIconic()
{
    return false;
}

// ---- Making, filling and closing ----------------------------------------------------------------

ShareToolbar *MeetingWindow::_getShareToolbar(int annotationPauseState)
{
    if (_shareToolbar)
        return _shareToolbar;
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    _shareToolbar = new ShareToolbar(nullptr, shareScreenName(),
                                     provider->meetingMode() == ZEMK::ZeMeetingMode_ShareJoinMeeting,
                                     ::annotationPauseState(annotationPauseState), false, true);
    if (_lastRecordAction == QLatin1String("resetRecordButtonStateToNormalDisabled"))
        _resetRecordButtonStateToNormalDisabled();
    else if (_lastRecordAction == QLatin1String("resetRecordButtonStateToSelected"))
        _resetRecordButtonStateToSelected();
    else if (_lastRecordAction == QLatin1String("resetRecordButtonStateToNormal"))
        _resetRecordButtonStateToNormal();
    _shareToolbar->meetingInfoProvider(this);
    _shareToolbar->setRecordBtnVisible(provider->viewConfig().recordBtnVisible
                                       && provider->meetingInfo().callMode != OrvaSDK::ZeCallMode(6));
    if (_shareFocusWidget && _shareSource.type != ShareSourceType_AppWindow)
        _shareFocusWidget->nextResponseWidget(_shareToolbar);
    connect(_shareToolbar, &ShareToolbar::eventReport, this, &MeetingWindow::_onShareToolbarEvent);
    if (_bridge->isMicMuted())
        _shareToolbar->updateMicState(false);
    if (_bridge->isVideoMuted())
        _shareToolbar->updateCameraState(false);
    return _shareToolbar;
}

void MeetingWindow::_showShareToolbar(int annotationPauseState)
{
    if (!_meetingController)
        return;
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    ShareToolbar *bar = _getShareToolbar(annotationPauseState);
    if (provider->dualWindowInfo()->displayMode == 1) {
        const QScreen *primary = QGuiApplication::primaryScreen();
        if (primary && !primary->name().contains(shareScreenName()))
            bar->updateShareScreenName(primary->name());
    }
    const int micFlag = provider->meetingConfMgmtInfo().micMuteFlag;
    if (micFlag == ZEMK::CMF_Mute)
        bar->forceMute(MicForceState_RaiseHand);
    else if (micFlag == ZEMK::CMF_RequestUnMute)
        bar->forceMute(MicForceState_LowerHand);

    const ZEMK::ZeMeetingInfo info = provider->meetingInfo();
    bar->updateParticipantsNumber(unsigned(std::max(0, int(provider->memberInfo().confInfo.totalEpCount))), _isHost);
    bar->updateWaitingRoomNumber(
        unsigned(std::max(0, _toolBarController ? _toolBarController->getHostWaitingNumber() : 0)));
    const int deviceType = ZeFundation::GetDeviceTypebyType(info.callType);
    if ((info.meetingId.isEmpty() || info.number.isEmpty()) && (deviceType == 1 || deviceType == 6 || deviceType == 11)) {
        QTimer::singleShot(kShareBarParticipantsDelayMs, bar,
                           [bar] { bar->enableWithType(STBType_Participants, false); });
    } else {
        bar->enableWithType(STBType_Participants, _hostBtnEnabled);
        if (_hostBtnEnabled)
            bar->updateHostBtn(_isHost);
    }
    bar->enableWithType(STBType_Annotate, !provider->shareInfo()->disableAnnotation);
    const bool cameraAllowed = info.cameraEnabled;
    bar->enableWithType(STBType_Camera, cameraAllowed);
    if (cameraAllowed)
        bar->updateCameraState(!_bridge->isVideoMuted());

    QuickApplication::publishEvent(ZEQUICKEVENT::sigShareToolbarIsShowed.toLatin1(), Qt::AutoConnection, true);
    bar->enableIM(IMManager::instance()->enableIM() != 0);
    bar->updateIMNumber(IMManager::instance()->getUnreadCount());
    bar->updateMeetingNumber(provider->meetingDisplayNumber());

    // A forced camera may only be turned on; a call without video keeps the button disabled.
    const bool forceVideo = provider->callStateInfo().flag14;
    bar->enableWithType(STBType_Camera, cameraAllowed && (!forceVideo || _bridge->isCameraClosed()));
    bar->show();
}

void MeetingWindow::_closeShareToolbar(const char *logLine)
{
    if (!_shareToolbar)
        return;
    UILogImpl("UI", 2, "%s", logLine);
    _shareToolbar->close();
    _shareToolbar->deleteLater();
    _shareToolbar = nullptr;
}

ShareToolbar *MeetingWindow::shareToolbar() const
{
    return _shareToolbar;
}

// ---- The bar's reports --------------------------------------------------------------------------

void MeetingWindow::_onShareToolbarEvent(ShareEvent event)
{
    if (!_meetingController)
        return;
    IMeetingController *controller = _meetingController;
    switch (int(event)) {
    case ShareEvent_Annotate:
        onPushAnnotation();
        break;
    case ShareEvent_Participants:
    case ShareEvent_HostMeeting:
        controller->loadCompere(false);
        break;
    case ShareEvent_NewShare:
        showShareWidget();
        break;
    case ShareEvent_Setting:
        showAudioDialog();
        break;
    case ShareEvent_Keyboard:
        showDtmfDialog();
        break;
    case ShareEvent_Hang:
        _hungUpFromShareBar = true;
        _hungUpAction();
        break;
    case ShareEvent_Chat:
        _imAction();
        break;
    case ShareEvent_StartCloudRecord:
    case ShareEvent_StopCloudRecord:
    case ShareEvent_StartLocalRecord:
    case ShareEvent_StopLocalRecord: {
        const int action = event == ShareEvent_StartCloudRecord  ? 2
                           : event == ShareEvent_StopCloudRecord ? 3
                           : event == ShareEvent_StartLocalRecord ? 0
                                                                  : 1;
        QuickApplication::publishEvent(ZEQUICKEVENT::sigRecordingAction.toLatin1(), Qt::AutoConnection, action);
        break;
    }
    case ShareEvent_OpenCamera:
    case ShareEvent_CloseCamera:
        onVideoMute(!controller->dataProvider()->localVideoInfo().videoMute, false);
        controller->setConfProperty(controller->dataProvider()->confProperty());
        break;
    case ShareEvent_Unmute:
    case ShareEvent_Mute:
    case ShareEvent_RaiseHand:
    case ShareEvent_LowerHand:
    case ShareEvent_EndSpeaking:
        controller->audioOperation(false);
        break;
    case ShareEvent_StopShare:
        UILogImpl("UI", 2, "%s shareToolBar stop", "_onShareToolbarEvent");
        if (controller->dataProvider()->shareInfo()->shareState == 1) {
            UILogImpl("UI", 2, "%s shareToolBar stop whitebard", "_onShareToolbarEvent");
            stopWhiteboard();
        } else {
            UILogImpl("UI", 2, "%s shareToolBar share", "_onShareToolbarEvent");
            onCloseShare(0); // also closes and releases a media player
        }
        break;
    case ShareEvent_PauseShare:
        onRecvPauseFlag(true);
        if (_shareFocusWidget
            && (_shareSource.type == ShareSourceType_Screen || _shareSource.type == ShareSourceType_Region
                || _shareSource.type == ShareSourceType_AppWindow))
            _shareFocusWidget->updateState(ShareItemFocusState_Paused);
        pauseOtherSourceCapture(true);
        handleMediaShareBarEvent(ShareEvent_PauseShare);
        break;
    case ShareEvent_ResumeShare:
        onRecvPauseFlag(false);
        pauseOtherSourceCapture(false);
        handleMediaShareBarEvent(ShareEvent_ResumeShare);
        if (_shareFocusWidget)
            _shareFocusWidget->updateState(ShareItemFocusState_Sharing);
        break;
    default:
        break;
    }
}

void MeetingWindow::onRecvPauseFlag(bool paused)
{
    _sharePaused = paused;
    if (paused)
        _bridge->pauseContentCapture();
    else
        _bridge->resumeContentCapture();
}
