#include "MeetingWindow.h"

#include "ApplyRequesetDetailDialog.h"
#include "CloseMeetingAlert.h"
#include "DialogFactory.h"
#include "GroupHandler.h"
#include "ErrorCodeHelper.h"
#include "IMManager.h"
#include "IMeetingController.h"
#include "MeetingStateWidget.h"
#include "OrvaSdkAdaptor.h"
#include "RecordView.h"
#include "ShareToolbar.h"
#include "UILogImpl.h"
#include "Ui_MeetingWindow.h"
#include "ZeApp.h"
#include "ZeApplication.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeMeetingDataProvider.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeVideoContainerWidget.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

using ZEMK::toQString;

namespace {

const QString kLeft = QStringLiteral("STATE:200");

void storeEndReason(const QString &reason)
{
    ZeCache::instance()->set(reason, ZeCacheKey::meetingResumeEndReason());
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The engine ended the call

void MeetingWindow::_handleCallStateDisconnected()
{
    stopPlayAudioRing();
    _videoContainer->clearFaceUI();
    _dialogFactory->hide(DialogStyleMuteVideoQuery);
    if (_ui->bottom_bar->isVisible())
        _ui->bottom_bar->hide();
    if (_schemeAccept) {
        // The meeting the user left for takes over.
        _meetingController->schemeMeetingAccept();
        return;
    }
    _captionsOnCallEnded();

    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    const OrvaSDK::ZeCallStateInfo state = provider->callStateInfo();
    const int code = state.sdkError;
    const QString key = toQString(state.disconnectReason);
    UILogImpl("UI", 2, "%s, code:%d, reason:%s", "_handleCallStateDisconnected", code, key.toUtf8().constData());

    const auto toast = [](const QString &text, QWidget *parent) {
        ZeToast::instance()->showCustomToast(text, parent, ZeToast::Center, QStringLiteral("#ffffff"),
                                             QStringLiteral("#000000"), false);
    };

    if (code == 1005 || code == 1010 || key == QLatin1String("InvalidConfPasswd")) {
        if (ZeApp::onlyJoinMeetings()) {
            _endReason = QStringLiteral("InvalidConfPasswd");
            singleShotSlot();
        } else {
            const MeetingStateWidget::MeetingState page =
                code == 1010 ? MeetingStateWidget::PasswordTooManyTries : MeetingStateWidget::Password;
            QTimer::singleShot(500, this, [this, page] {
                _stateWidget->setMeetingState(page);
                _stateWidget->raise();
            });
            // The fourth wrong password of one window gives up.
            if (_passwordFailures++ == 3)
                singleShotSlot();
        }
    } else if (code == 1002 || code == 1006 || key == QLatin1String("SIG:491")) {
        _bridge->stopCamera(1);
        toast(ErrorCodeHelper::instance()->callResponseDescription(code, key), _notifyWidget);
        _finishAfter(3000);
    } else if (key.isEmpty()) {
        _stateWidget->setMeetingState(MeetingStateWidget::None);
        toast(tr("号码不正确"), _notifyWidget);
        _finishAfter(3000);
    } else {
        _endReason = key;
        if (key.contains(QLatin1String("CCC")))
            _stateWidget->setStyleSheet(QStringLiteral("QWidget{background:black}"));
        _bridge->clearLocalPreview();
        _bridge->stopCamera(1);
        // The two questions below run modally; an answer that ends the meeting deletes the window
        // inside their run.
        QPointer<MeetingWindow> self(this);
        if (key == QLatin1String("SIG:402")) {
            showForceOnCameraNote();
        } else if (key == QLatin1String("CHARGE:670")) {
            _bridge->queryMeetingConlictInfo();
        } else if (key == QLatin1String("CHARGE:671")) {
            showAlertForCanNotJoin();
        } else if (key == QLatin1String("SIG:422")) {
            _finishAfter(3000);
        } else if (key == kLeft) {
            _finishAfter(provider->isConference() ? 1000 : 1);
        } else {
            QString text = toQString(state.errorDesc);
            if (text.isEmpty())
                text = ErrorCodeHelper::instance()->description(key).replace(QLatin1Char('\n'), QStringLiteral(" \n"));
            _stateWidget->setMeetingState(MeetingStateWidget::None);
            _notifyWidget->hide();
            _videoContainer->clearVideos();
            toast(text, topLevelWidget());
            _finishAfter(2000);
        }
        if (!self)
            return;
    }
    if (_applyRequestDialog)
        _applyRequestDialog->close();
    _notifyWidget->removeNotify(MeetingNotifyWidget::ApplySpeakNotify);
}

void MeetingWindow::_finishAfter(int ms)
{
    // A timer object of the window: it dies with the window and tests can read its delay.
    if (!_finishTimer) {
        _finishTimer = new QTimer(this);
        _finishTimer->setObjectName(QStringLiteral("finishTimer"));
        _finishTimer->setSingleShot(true);
        connect(_finishTimer, &QTimer::timeout, this, &MeetingWindow::singleShotSlot);
    }
    _finishTimer->start(ms);
}

void MeetingWindow::singleShotSlot()
{
    if (_closeAlert && _closeAlert->isVisible()) {
        _closeAlert->close();
        _closeAlert->deleteLater();
        _closeAlert = nullptr;
    }
    _finished = true;
    const QString reason = _endReason.isEmpty() ? QStringLiteral("call_disconnected") : _endReason;
    storeEndReason(reason);
    finishedMeeting(reason);
}

// ---------------------------------------------------------------------------------------------
// Leaving

void MeetingWindow::onCloseAction()
{
    _closeFromWindow = true;
    // The invitation-link window comes with the invitation; nothing to close before it exists.
    _closeMeeting(true);
}

void MeetingWindow::_hungUpAction()
{
    _closeMeeting(_meetingController->dataProvider()->needAlertCloseDialog());
}

void MeetingWindow::handlePassiveClose()
{
    if (!_meetingController)
        return;
    if (_finished) {
        // The meeting is already over: the window closes for its deletion.
        UILogImpl("UI", 2, "%s, meeting finished", "handlePassiveClose");
        return;
    }
    const ZEMK::ZeMeetingWindowCloseFrom from = _meetingController->dataProvider()->meetingWindowCloseFrom();
    UILogImpl("UI", 2, "Meeting: close from %d", int(from));
    if (from != ZEMK::ZeMeetingWindowCloseForm_FromNone) {
        _meetingController->closeWindow(ZEMK::ZeMeetingWindowCloseForm_FromNone);
        return;
    }
    _closeFromWindow = true;
    _closeMeeting(false);
}

void MeetingWindow::closeEvent(QCloseEvent *event)
{
    QPointer<MeetingWindow> self(this);
    handlePassiveClose();
    if (!self)
        return;
    IMManager::instance()->exitMeeting();
    onCloseShareSelectionWidget();
    event->accept();
}

void MeetingWindow::onDualWindowClosed()
{
    // The second-display window's own close button leaves the meeting as this window's does; a
    // close from the window manager is handled as this window's own window-manager close.
    if (_meetingController && _meetingController->dataProvider()->dualWindowInfo()->closedByUser)
        onCloseAction();
    else
        handlePassiveClose();
}

void MeetingWindow::onLeaveMeetingFromWaitingRoom()
{
    _closeMeeting(false);
}

bool MeetingWindow::onDormancyStateChanged(bool dormant)
{
    BaseFramelessWidget::onDormancyStateChanged(dormant);
    // Any sleep or wake-up leaves the meeting: the call does not survive it.
    realCloseMeeting(false);
    return false;
}

void MeetingWindow::_closeMeeting(bool askUser)
{
    _closeRecordFinishNotice();
    // A group admin is asked by the group's own "close" notice; the meeting goes on until then.
    if (_groupHandler && !_groupHandler->shouldQuitMeeting())
        return;
    _closeMeetingFun(askUser);
}

void MeetingWindow::_closeMeetingFun(bool askUser)
{
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    const int endpoints = provider->memberInfo().confInfo.totalEpCount;
    const bool onHold = provider->isOnHold();
    if (!askUser) {
        _recordView->handleRecordStateOnClosed(false, endpoints, onHold, _notifyWidget, this);
        return;
    }

    if (_closeAlert) {
        _closeAlert->close();
        _closeAlert->deleteLater();
    }
    _closeAlert = new CloseMeetingAlert(topLevelWidget());
    _closeAlert->setObjectName(QStringLiteral("leaveChooser"));
    if (ZeApplication::currentLanguage() == QLatin1String("en_US"))
        _closeAlert->setFixedHeight(188);
    CloseMeetingAlertType type = CloseMeetingAlertLeave;
    if (provider->isMeetingHost(false) && !_closeFromWindow && endpoints > 1)
        type = _bridge->isMyMeetingRoom(provider->meetingInfo().number) ? CloseMeetingAlertEnd
                                                                        : CloseMeetingAlertHostLeave;
    UILogImpl("UI", 2, "%s, chooser type:%d", "_closeMeetingFun", int(type));

    // The chooser runs modally; a meeting that ends meanwhile deletes the window.
    QPointer<MeetingWindow> self(this);
    _closeAlert->showWithType(type, [self, endpoints, onHold](CloseMeetingAlertClickedType answer) {
        if (!self || answer == CloseMeetingAlertClickedCancel)
            return;
        self->_recordView->handleRecordStateOnClosed(answer == CloseMeetingAlertClickedEnd, endpoints, onHold,
                                                     self->_notifyWidget, self);
    });
}

void MeetingWindow::realCloseMeeting(bool endForAll)
{
    UILogImpl("UI", 2, "%s, end for all:%d", "realCloseMeeting", endForAll ? 1 : 0);
    stopPlayAudioRing();
    _bridge->rejectCall();
    _videoContainer->clearVideos();
    disconnect(_bridge, &OrvaSdkAdaptor::sigVideoFrameReady, this, &MeetingWindow::onVideoFrameReady);
    _finished = true;
    storeEndReason(_liveMode ? kLeft : QStringLiteral("from close dialog"));

    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    onCloseShare(0);
    if (provider->shareInfo()->shareState == 1) {
        provider->shareInfo()->shareState = 0;
        _closeWhiteboardWindow();
        _closeShareToolbar("sharetool hide 2");
    }
    _bridge->clearLocalPreview();
    _bridge->stopCamera(1);
    if (endForAll) {
        const QString number = provider->meetingInfo().number;
        const OrvaSDK::ZeConfMgmtInfo mgmt = provider->meetingConfMgmtInfo().mgmtInfo;
        _bridge->endMeeting(std::string(mgmt.confMgmtUrl.c_str(), mgmt.confMgmtUrl.length),
                            number.toUtf8().toStdString());
    } else {
        _bridge->dropCall();
    }
    setMouseTracking(false);
    if (_liveMode)
        _meetingController->closeLive();
    finishedMeeting(kLeft);
}

void MeetingWindow::finishedMeeting(const QString &reason)
{
    UILogImpl("UI", 2, "%s, reason:%s", "finishedMeeting", reason.toUtf8().constData());
    storeEndReason(reason);
    _finished = true;
    if (_meetingController->dataProvider()->meetingDataConfig().quitWhenCallFinish) {
        hide();
        QTimer::singleShot(500, this, [] { QCoreApplication::quit(); });
        return;
    }
    _meetingController->meetingFinished(reason);
}

// ---------------------------------------------------------------------------------------------
// Notices that end a call attempt

void MeetingWindow::showForceOnCameraNote()
{
    // The pages go first: the question runs modally, and an answer that redials shows the outgoing
    // page again, which hiding them afterwards would undo.
    _stateWidget->setMeetingState(MeetingStateWidget::None);
    _dialogFactory->create(DialogStyleForceOnCamera, this);
}

void MeetingWindow::showAlertForCanNotJoin()
{
    _dialogFactory->create(DialogStyleCanNotJoin, this);
}

void MeetingWindow::showAlertForConlictMeeting(const QString &meetingId, const QString &number, const QString &title)
{
    _dialogFactory->create(DialogStyleConflictMeeting, this,
                           {{QStringLiteral("meetingid"), meetingId},
                            {QStringLiteral("number"), number},
                            {QStringLiteral("title"), title}});
}

void MeetingWindow::onQueryMeetingConlictInfo(const OrvaSDK::ZeMeetingConlictInfo &info)
{
    if (info.code != 0) {
        _endConflictAttempt(info.code);
        return;
    }
    showAlertForConlictMeeting(toQString(info.meetingId), toQString(info.number), toQString(info.title));
}

void MeetingWindow::onEndConlictMeeting(int code)
{
    if (code != 0) {
        _endConflictAttempt(code);
        return;
    }
    ZeCache *cache = ZeCache::instance();
    _redial(cache->getBool(ZeCacheKey::cameraMuteDefault(), false), cache->getBool(ZeCacheKey::micMuteDefault(), false),
            false);
}

void MeetingWindow::_endConflictAttempt(int code)
{
    // The call never connected, so the strip is hidden, and a finished meeting's window goes at
    // once, taking its children along: the service's text is shown over the window for the toast's
    // time before the attempt ends.
    _endReason = kLeft;
    ZeToast::instance()->show(topLevelWidget(), ErrorCodeHelper::instance()->apiResponseDescription(code));
    _finishAfter(2000);
}

void MeetingWindow::_redial(bool cameraMuted, bool micMuted, bool withPassword)
{
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    ZEMK::ZeMakeCallInfo info = provider->newMakeCallInfo(nullptr);
    info.videoMute = cameraMuted;
    info.audioMute = micMuted;
    if (withPassword) {
        info.pwd = provider->meetingInfo().pwd;
        info.ignoreAV = true;
    }
    _meetingController->makeCall(info);
}

void MeetingWindow::onDialogClicked(DialogStyle style, int sign)
{
    UILogImpl("UI", 2, "%s, style:%d, sign:%d", "onDialogClicked", int(style), sign);
    switch (style) {
    case DialogStyleHowlingDetected:
        if (sign == 1) {
            _recoverFromHowling();
            UILogImpl("UI", 2, "(howlingDetected) recovery _speakerVolume: %d  micMute: %d", _howlingSpeakerVolume,
                      _bridge->isMicMuted() ? 1 : 0);
        } else {
            // "Cancel" keeps the microphone off: from now on that is the user's own choice, which
            // the end of the protection (a move to a breakout group, the waiting room) keeps.
            _micMutedByHowling = false;
        }
        break;
    case DialogStyleForceOnCamera:
        if (sign == 1) {
            ZeMeetingDataProvider *provider = _meetingController->dataProvider();
            _redial(false, provider->newMakeCallInfo(nullptr).audioMute, true);
        } else {
            finishedMeeting(kLeft);
        }
        break;
    case DialogStyleOnHold:
        onWaitingRoomCheckBtnClicked();
        break;
    case DialogStyleMuteVideoQuery:
        if (sign == 1) {
            _bridge->replyMeetingControlMuteAction(true, "");
            if (_bridge->isCameraClosed())
                onVideoMute(false, false);
        } else {
            _bridge->replyMeetingControlMuteAction(false, "reject.unmute.video");
        }
        break;
    case DialogStyleCanNotJoin:
    case DialogStyleConflictMeeting:
        finishedMeeting(kLeft);
        break;
    default:
        break;
    }
}

void MeetingWindow::onDialogClose(DialogStyle style)
{
    if (style == DialogStyleForceOnCamera || style == DialogStyleCanNotJoin || style == DialogStyleConflictMeeting)
        finishedMeeting(kLeft);
}

void MeetingWindow::onKickOut(OrvaSDK::ZeKickOutReason reason)
{
    UILogImpl("UI", 2, "%s, reason:%d", "onKickOut", int(reason));
    // The kick-out arrives as a disconnect; only a running share is closed here.
    onCloseShare(2);
}

void MeetingWindow::onCallError(int error)
{
    Q_UNUSED(error)
}
