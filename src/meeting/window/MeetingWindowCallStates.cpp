#include "MeetingWindow.h"

#include "AIFaceManager.h"
#include "ApplyRequesetDetailDialog.h"
#include "AudioManager.h"
#include "DialogFactory.h"
#include "IMManager.h"
#include "IMeetingController.h"
#include "InvitedCallingDialog.h"
#include "MeetingMuteRequestDialog.h"
#include "MeetingSoundEffects.h"
#include "MeetingStateWidget.h"
#include "OrvaSdkAdaptor.h"
#include "QuickApplication.h"
#include "RecordView.h"
#include "ShareToolbar.h"
#include "TransLateAdapator.h"
#include "UILogImpl.h"
#include "Ui_MeetingWindow.h"
#include "ZeAvatarCache.h"
#include "ZeAwakeEvent.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeConfig.h"
#include "ZeContainerWidget.h"
#include "ZeEventBus.h"
#include "ZeFramelessHelper.h"
#include "ZeLayoutAction.h"
#include "ZeLayoutController.h"
#include "ZeMeetingDataProvider.h"
#include "ZeRenderManager.h"
#include "ZeSystemInfo.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeToolBar.h"
#include "ZeToolBarController.h"
#include "ZeVideoContainerWidget.h"
#include "whiteboard.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

using ZEMK::toQString;

namespace {

QString twoDigits(int value)
{
    return value < 10 ? QStringLiteral("0%1").arg(value) : QStringLiteral("%1").arg(value);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Construction hooks

void MeetingWindow::initCallStateConnections()
{
    // The clock's timer carries a name so that tests can stop it and tick it themselves.
    if (_meetingTimer)
        _meetingTimer->setObjectName(QStringLiteral("meetingClock"));

    zeRegisterEngineMetaTypes();
    connect(_bridge, &OrvaSdkAdaptor::sigCallError, this, &MeetingWindow::onCallError);
    connect(_bridge, &OrvaSdkAdaptor::sigVideoStateChanged, this, &MeetingWindow::onVideoStateChanged);
    connect(_bridge, &OrvaSdkAdaptor::sigKickOut, this, &MeetingWindow::onKickOut);
    connect(_bridge, &OrvaSdkAdaptor::sigEndConlictMeeting, this, &MeetingWindow::onEndConlictMeeting);
    connect(_bridge, &OrvaSdkAdaptor::sigQueryMeetingConlictInfo, this, &MeetingWindow::onQueryMeetingConlictInfo);
    connect(_bridge, &OrvaSdkAdaptor::sigUserInfoByNumberResult, this, &MeetingWindow::onUserInfoByNumber);
    connect(_bridge, &OrvaSdkAdaptor::sigOnInformation, this, &MeetingWindow::onInformationResult);
    connect(_bridge, &OrvaSdkAdaptor::sigInOutReminder, this, &MeetingWindow::onInOutReminder);
    connect(_bridge, &OrvaSdkAdaptor::sigCochairResult, this, &MeetingWindow::onHostOrCochairResult);
    connect(_bridge, &OrvaSdkAdaptor::sigHostByPWResult, this, &MeetingWindow::onHostOrCochairResult);
    connect(_bridge, &OrvaSdkAdaptor::sigMeetingControlConfig, this, &MeetingWindow::onGetMeetingControlConfigResult);
    connect(_bridge, &OrvaSdkAdaptor::sigMeetingControlNameModify, this, &MeetingWindow::onMeetingControlNameChangable);
    connect(_bridge, &OrvaSdkAdaptor::sigMeetingControlEnableSort, this, &MeetingWindow::onMeetingControlEnableSort);
    connect(_bridge, &OrvaSdkAdaptor::sigMeetingControlMuteChange, this, &MeetingWindow::onMeetingControlMuteChange);
    connect(_bridge, &OrvaSdkAdaptor::sigMeetingControlMuteResult, this, &MeetingWindow::onMeetingControlMuteResult);
    connect(_bridge, &OrvaSdkAdaptor::sigSyncMuteStatus, this, &MeetingWindow::onSyncMuteStatus);
    connect(_bridge, &OrvaSdkAdaptor::sigMeetingControlVideoMuteActionChange, this,
            &MeetingWindow::meetingControlVideoMuteAction);
    connect(AudioManager::shareInstance(), &AudioManager::sigDeviceChangedForMeeting, this,
            &MeetingWindow::onDeviceChangedForMeeting);
    if (_muteRequestDialog)
        connect(_muteRequestDialog, &MeetingMuteRequestDialog::sgUnmute, this, &MeetingWindow::onSgUnmuteAction);

    // Participant details answer the invitation's lookup: the dialog while a meeting runs, the
    // incoming page otherwise.
    connect(_bridge, &OrvaSdkAdaptor::sigGetParticipantInfo, this, [this](const OrvaSDK::ZeCallableInfo &info) {
        const QString avatar = toQString(info.avatarUrl);
        const QString deviceAvatar = ZeAvatarCache::instance()->getDefaultAvatar(toQString(info.deviceType), QString());
        if (_invitedDialog) {
            _invitedDialog->setInvitedAvatar(avatar.isEmpty() ? deviceAvatar : avatar);
            return;
        }
        if (!_stateWidget || !_meetingController)
            return;
        const QString number = _meetingController->dataProvider()->inviteInfo().plainText;
        QString failure = ZeAvatarCache::instance()->getDefaultAvatar(number.split(QLatin1Char('@')).last(), QString());
        _stateWidget->setIncomingFailureAvatar(failure);
        QString shown = avatar.isEmpty() ? deviceAvatar : avatar;
        _stateWidget->setIncomingAvatar(shown, QString());
    });
}

void MeetingWindow::initCallStateClickEvents()
{
    connect(_ui->bt_close, &QPushButton::clicked, this, &MeetingWindow::onCloseAction);
    connect(_stateWidget, &MeetingStateWidget::sigPasswordConfirm, this, &MeetingWindow::_redialWithPassword);
    connect(_stateWidget, &MeetingStateWidget::sigOutgoingHangup, this, &MeetingWindow::_hangUpOutgoing);
    connect(_stateWidget, &MeetingStateWidget::sigLeaveMeeting, this, &MeetingWindow::onLeaveMeetingFromWaitingRoom);
    connect(_stateWidget, &MeetingStateWidget::sigInviateAccept, this, [this] {
        if (!_meetingController)
            return;
        const ZEMK::ZeMeetingInviteInfo invite = _meetingController->dataProvider()->inviteInfo();
        _meetingController->acceptCall(invite.videoMute, invite.audioMute);
    });
}

void MeetingWindow::handleCallToolbarClick(ZeToolBarButton::ZeToolBarButtonType type)
{
    if (!_meetingController)
        return;
    switch (type) {
    case ZeToolBarButton::TypeCamera:
        onVideoMute(!_meetingController->dataProvider()->localVideoInfo().videoMute, false);
        _handleConfProperty();
        break;
    case ZeToolBarButton::TypeHangUp:
        _closeFromWindow = false;
        ZeCache::instance()->set(QStringLiteral("user hangup"), ZeCacheKey::meetingResumeEndReason());
        // The chooser runs modally; run it from the window's own timer, not inside the toolbar's
        // click handling, which goes on with the window's members after this returns and would
        // find them gone when the meeting ends while the chooser is open.
        QTimer::singleShot(0, this, &MeetingWindow::_hungUpAction);
        break;
    default:
        break;
    }
}

void MeetingWindow::_redialWithPassword(const QString &password)
{
    if (!_meetingController)
        return;
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    ZEMK::ZeMakeCallInfo info = provider->newMakeCallInfo(nullptr);
    info.pwd = password;
    info.callMode = provider->meetingMode() == ZEMK::ZeMeetingMode_ShareJoinMeeting ? OrvaSDK::ZeCallMode_ContentOnly
                                                                                      : OrvaSDK::ZeCallMode_Normal;
    _meetingController->makeCall(info);
    startPlayAudioRing(ZeConfig::ringResPath(), true);
}

void MeetingWindow::_hangUpOutgoing()
{
    _finished = true;
    stopPlayAudioRing();
    _bridge->clearLocalPreview();
    _bridge->stopCamera(1);
    _bridge->dropCall();
    finishedMeeting(QStringLiteral("STATE:200"));
}

// ---------------------------------------------------------------------------------------------
// Call state (data 4)

void MeetingWindow::_handleConfState()
{
    if (!_meetingController)
        return;
    const OrvaSDK::ZeCallStateInfo state = _meetingController->dataProvider()->callStateInfo();
    Translate::TransLateAdapator::getInstance()->setCallStateInfo(state);
    switch (state.callState) {
    case OrvaSDK::ZeCallState_Disconnected:
        _handleCallStateDisconnected();
        break;
    case OrvaSDK::ZeCallState_Connected:
        _handleCallStateConnected();
        break;
    case OrvaSDK::ZeCallState_Connecting:
        if (state.invalidpwd)
            _stateWidget->raise();
        else
            _stateWidget->setMeetingState(MeetingStateWidget::Outgoing);
        break;
    default:
        break;
    }
}

void MeetingWindow::_handleCallStateConnected()
{
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    bool switched = false;
    const OrvaSDK::ZeCallStateInfo state = provider->callStateInfo(&switched);

    refreshOutGoingVideoView(false);
    if (switched) {
        _onSettingClose();
        InMeetingASwitchMeetingB();
    }
    QTimer::singleShot(500, this, [this, state] { _connectedStep(state); });

    ZeEventBus::instance()->clearPendingEvent(ZeAwakeEvent::EventType);
    _setToolBarVisible(true);
    if (ZeToolBar *toolBar = _toolBarController ? _toolBarController->toolBar() : nullptr)
        toolBar->reloadAutoHidden();
    _meetingSeconds = 0;
    if (_meetingTimer)
        _meetingTimer->start(1000);

    if (state.hasHoldState) {
        if (state.isOnHold) {
            _layoutController->unLockLayout(16, false);
            _onSettingClose();
        }
        _handleOnholdState(state.isOnHold, toQString(state.holdText));
    } else {
        QuickApplication::publishEvent("sigMediaOnhold", Qt::AutoConnection, false);
    }

    _layoutController->changeLayout(ZeLayoutAction_Initial);

    const ZEMK::ZeMeetingInfo info = provider->meetingInfo();
    if (!provider->isConference()) {
        UILogImpl("UI", 2, "%s", "_handleCallStateConnected");
        _updateInfoShowState(ZEMK::ZeInfoShowState_Refresh, false);
        _updateMeetingTitle(false, info.displayTitle);
    }
    if (!state.isOnHold && state.callnewtype != 1)
        _stateWidget->setMeetingState(MeetingStateWidget::None);

    if (provider->meetingMode() == ZEMK::ZeMeetingMode_ShareJoinMeeting) {
        const ZeShareInfo *share = provider->shareInfo();
        _notifyWidget->setShareStatus(false);
        _notifyWidget->updateContentAndWhiteboardState(share->disableContent, share->disableWhiteboard);
        if (!state.isOnHold) {
            QTimer::singleShot(1000, this, [this] {
                const ZeShareInfo *s = _meetingController->dataProvider()->shareInfo();
                if (!(s->disableContent && s->disableWhiteboard))
                    shareButtonClicked();
            });
        }
    }

    stopPlayAudioRing();
    _makeChatInfo(QString());
    _callConnected = true;
    _firstMemberUpdate = true;
    // The safety warning is shown once a connection.
    _sensitiveWordState = 0;
    reloadMeetingHostBtn();
    _refreshMeetingTitle();
    InitAEDumper();
}

void MeetingWindow::_connectedStep(const OrvaSDK::ZeCallStateInfo &state)
{
    // A stored caption starts again over the connected meeting's video; without one the bar hides.
    _restartSubtitle();
    if (!_notifyWidget)
        return;
    if (!state.isOnHold) {
        if (isVisible() && !isMinimized())
            _notifyWidget->show();
        else
            _notifyWidget->activeWidget();
    } else {
        _notifyWidget->close();
    }
    UILogImpl("UI", 2, "%s, notify widget is visible: %d", "_connectedStep", _notifyWidget->isVisible() ? 1 : 0);
}

// ---------------------------------------------------------------------------------------------
// Waiting room

void MeetingWindow::_handleOnholdState(bool onHold, const QString &tip)
{
    stopPlayAudioRing();
    QuickApplication::publishEvent("sigShowCloseCloudRecordDialog", Qt::AutoConnection, false);
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    const OrvaSDK::ZeCallStateInfo state = provider->callStateInfo();
    const ZEMK::ZeMeetingInfo info = provider->meetingInfo();
    const bool contentOnly = provider->meetingMode() == ZEMK::ZeMeetingMode_ShareJoinMeeting;

    if (onHold) {
        // The rename dialog comes with the menus; the request list is kept for later requests.
        if (_applyRequestDialog)
            _applyRequestDialog->close();
        _bridge->changeCallMode(0, OrvaSDK::ZeCallMode_OnHold, false, false);
        if (state.callState != OrvaSDK::ZeCallState_Connected)
            return;

        _setToolBarVisible(false);
        _ui->titlebar->show();
        _setToolBarVisible(false);
        _stateWidget->setMeetingState(MeetingStateWidget::WaitingRoom);
        _notifyWidget->hide();
        _stateWidget->setGeometry(QRect(QPoint(0, _ui->titlebar->height()), rect().bottomRight()));
        restartHowlingState();

        const QString title = info.name;
        QVariantMap map{{QStringLiteral("Tip"), tip},
                        {QStringLiteral("Title"), title},
                        {QStringLiteral("isContentOnly"), contentOnly}};
        _stateWidget->setWaitInfoMap(map, contentOnly);
        if (!info.scheduleId.isEmpty()) {
            QVariantMap scheduled{{QStringLiteral("Tip"), tip},
                                  {QStringLiteral("Title"), title},
                                  {QStringLiteral("isContentOnly"), contentOnly},
                                  {QStringLiteral("Time"), provider->meetingDataConfig().startScheduledStartTime},
                                  {QStringLiteral("scheduledEventId"), info.scheduleId},
                                  {QStringLiteral("MeetingNumber"), info.number},
                                  {QStringLiteral("MeetingId"), info.meetingId}};
            _stateWidget->setWaitInfoMap(scheduled, contentOnly);
        }
        if (!toQString(state.confNoUri).contains(QLatin1String("@CONFNO"))) {
            QVariantMap numbered{{QStringLiteral("Tip"), tip},
                                 {QStringLiteral("Title"), title},
                                 {QStringLiteral("isContentOnly"), contentOnly},
                                 {QStringLiteral("MeetingId"), info.meetingId},
                                 {QStringLiteral("MeetingNumber"), info.number}};
            _stateWidget->setWaitInfoMap(numbered, contentOnly);
        }

        _refreshAICaptionViewVisible(false);
        _stateWidget->configWithCallInfo();
        _stateWidget->setForceVideoOn(state.flag14);
        onCloseShareSelectionWidget();
        _wasOnHold = true;
        if (provider->shareInfo()->shareState != 0) {
            _shareClosedForHold = true;
            onCloseShare(0);
        }
        _dialogFactory->destory(DialogStyleHowlingDetected);
        _dialogFactory->hide(DialogStyleMuteVideoQuery);
        QPointer<MeetingWindow> self(this);
        QCoreApplication::processEvents();
        if (!self)
            return;
        _videoContainer->setLayoutMode(16, false);
        _onMediaOnhold(true);
    } else {
        _bridge->changeCallMode(0, info.callMode, false, false);
        _stateWidget->setMeetingState(MeetingStateWidget::None);
        if (ZeCache::instance()->getBool(ZeCacheKey::alwaysShowToolbar(), true)) {
            if (ZeToolBar *toolBar = _toolBarController ? _toolBarController->toolBar() : nullptr)
                toolBar->setHiddenPolicy(ZeToolBarHidenPolicyAlwaysShow);
        }
        UILogImpl("UI", 2, "%s", "_handleOnholdState");
        onCloseShareSelectionWidget();
        _refreshAICaptionViewVisible(true);
        if (state.callState == OrvaSDK::ZeCallState_Connected)
            _onMediaOnhold(false);
    }
    refreshFullScreenToolbarView();
}

void MeetingWindow::_onMediaOnhold(bool onHold)
{
    _ui->bottom_bar->show();
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    if (provider->meetingInfo().callMode != OrvaSDK::ZeCallMode_ContentOnly) {
        const ZEMK::ZeVideoInfo local = provider->localVideoInfo();
        onVideoMute(local.videoMute, false);
        onAudioMute(local.isAudioMute);
    }
    QuickApplication::publishEvent("sigMediaOnhold", Qt::AutoConnection, onHold);
    _handleUIWhenOnHold(onHold);
}

// ---------------------------------------------------------------------------------------------
// Outgoing call, invitations, accepting and rejecting

void MeetingWindow::_handleMakeCallState()
{
    _stateWidget->setMeetingState(MeetingStateWidget::Outgoing);
    show();
    startPlayAudioRing(ZeConfig::ringResPath(), true);
}

void MeetingWindow::_handleAcceptCallState(bool accepting)
{
    if (accepting) {
        if (_applyRequestDialog)
            _applyRequestDialog->close();
        _dialogFactory->hide(DialogStyleMuteVideoQuery);
        _dialogFactory->destory(DialogStyleHowlingDetected);
        resetCCCUI();
        restartHowlingState();
        _notifyWidget->removeNotify(MeetingNotifyWidget::ApplySpeakNotify);
        _notifyWidget->removeNotify(MeetingNotifyWidget::CloudRecordNotify);
        QuickApplication::publishEvent("sigUpdateCloudRecordingStateWhenAcceptedCall", Qt::AutoConnection, true);
        QuickApplication::publishEvent("sigAcceptCall", Qt::AutoConnection, true);
        stopPlayAudioRing();
        _layoutController->changeLayout(ZeLayoutAction_Restore);
        // The strip is painted at once, and with it whatever else of the window waits to be: the
        // layouts the accepted call's texts asked for go first, or the title would show for that
        // paint in the room of its former, empty text.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        _notifyWidget->repaint();
        QCoreApplication::processEvents();
        return;
    }
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    if (provider->meetingInfo().callMode != OrvaSDK::ZeCallMode_ContentOnly) {
        const ZEMK::ZeVideoInfo local = provider->localVideoInfo();
        onVideoMute(local.videoMute, false);
        onAudioMute(local.isAudioMute);
    }
    Translate::TransLateAdapator::getInstance()->resetAdaptor();
    _clearMeetingControlManager();
    _handleOnholdState(false, QString());
}

void MeetingWindow::_handleInvitedState()
{
    startPlayAudioRing(ZeConfig::ringResPath(), true);
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    const ZEMK::ZeMeetingInviteInfo invite = provider->inviteInfo();
    const ZEMK::ZeMeetingInfo info = provider->meetingInfo();
    const QByteArray number = invite.plainText.toUtf8();
    // The home window hands on the user's own name with the invitation; the caller's name comes
    // with the engine's call record, decoded by the data provider.
    const QString inviter = invite.decodedText.isEmpty() ? invite.displayName : invite.decodedText;

    if (info.meetingId.isEmpty()) {
        _stateWidget->setMeetingState(MeetingStateWidget::Incoming);
        _stateWidget->raise();
        _stateWidget->setInviteName(inviter + tr("邀请您视频通话"));
        _bridge->queryParticipantInfo(number.constData());
        return;
    }

    if (_invitedDialog) {
        // Replaced, not answered: closing it must not reject the new invitation.
        disconnect(_invitedDialog, nullptr, this, nullptr);
        _invitedDialog->close();
        _invitedDialog->deleteLater();
    }
    auto *dialog = new InvitedCallingDialog(nullptr);
    _invitedDialog = dialog;
    connect(this, &QObject::destroyed, dialog, &QObject::deleteLater);
    dialog->setWindowFlags(dialog->windowFlags() | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    dialog->setInvitedName(inviter);
    ZeFramelessHelper::moveToFrameLessCenter(dialog, this);
    connect(dialog, &QDialog::accepted, this, [this, invite] {
        _acceptInvitationInMeeting(invite.videoMute, invite.audioMute);
    });
    connect(dialog, &QDialog::rejected, this, [this] {
        if (_meetingController)
            _meetingController->rejectCall();
    });
    _bridge->queryParticipantInfo(number.constData());

    // A meeting that ends while the dialog runs deletes the window inside the nested loop.
    QPointer<MeetingWindow> self(this);
    QPointer<InvitedCallingDialog> guard(dialog);
    dialog->exec();
    if (!self)
        return;
    if (guard && guard == _invitedDialog && guard->isHidden()) {
        guard->deleteLater();
        _invitedDialog = nullptr;
    }
}

void MeetingWindow::_acceptInvitationInMeeting(bool videoMute, bool audioMute)
{
    QPointer<MeetingWindow> self(this);
    _meetingController->acceptCall(videoMute, audioMute);
    if (!self)
        return;
    _inMeetingAccept = true;
    IMManager::instance()->exitMeeting();
    ZeShareInfo *share = _meetingController->dataProvider()->shareInfo();
    if (share->shareState == 1) {
        stopWhiteboard();
        share->shareState = 0;
        setStartShareUI();
        _closeShareToolbar("sharetool hide 4");
    }
    recoveryMeetingwindowShow();
    reloadMeetingHostBtn();
}

void MeetingWindow::_handleInvitedCanceled()
{
    stopPlayAudioRing();
    if (!_meetingController->dataProvider()->meetingInfo().meetingId.isEmpty()) {
        if (_invitedDialog) {
            // Withdrawn by the caller: nothing to answer.
            disconnect(_invitedDialog, nullptr, this, nullptr);
            _invitedDialog->close();
            _invitedDialog->deleteLater();
            _invitedDialog = nullptr;
        }
    } else {
        _stateWidget->setMeetingState(MeetingStateWidget::None);
    }
}

void MeetingWindow::_handleRejectCall(bool inMeeting)
{
    stopPlayAudioRing();
    if (inMeeting) {
        if (_stateWidget)
            _stateWidget->setMeetingState(MeetingStateWidget::None);
        return;
    }
    finishedMeeting(QStringLiteral("STATE:200"));
}

void MeetingWindow::_handleCloseWindow()
{
    restartHowlingState();
    UILogImpl("UI", 2, "%s %d--1", "_handleCloseWindow",
              int(_meetingController->dataProvider()->meetingWindowCloseFrom()));
    close();
}

void MeetingWindow::_handleChangeCallMode()
{
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    const ZEMK::CallReason reason = provider->changeCallModeReason();
    const OrvaSDK::ZeCallMode mode = provider->meetingInfo().callMode;
    if (reason == ZEMK::CR_SIG_717 && mode == OrvaSDK::ZeCallMode_AudioOnly) {
        onVideoMute(true, true);
        _toolBarController->setCameraEnabled(false);
        if (_shareToolbar)
            _shareToolbar->enableWithType(STBType_Camera, false);
        showAudioModeDialog(1);
    } else if (reason == ZEMK::CR_SIG_718) {
        onVideoMute(true, false);
        _toolBarController->setCameraEnabled(true);
        if (_shareToolbar)
            _shareToolbar->enableWithType(STBType_Camera, true);
        showAudioModeDialog(0);
    }
}

// ---------------------------------------------------------------------------------------------
// Ring and enter sound

const QSoundEffect *MeetingWindow::soundPlayer() const
{
    return _sounds ? _sounds->current() : nullptr;
}

void MeetingWindow::startPlayAudioRing(const QString &path, bool loop)
{
    // Every join asks for the enter sound: its one effect is replayed, never made again.
    if (!_sounds)
        _sounds = new MeetingSoundEffects(this);
    _sounds->play(path, loop);
    UILogImpl("UI", 2, "%s %s", "startPlayAudioRing", path.toUtf8().constData());
}

void MeetingWindow::stopPlayAudioRing()
{
    if (_sounds)
        _sounds->stop();
    UILogImpl("UI", 3, "%s", "stopPlayAudioRing");
}

void MeetingWindow::_playEnterSoundOnce()
{
    if (_enterSoundGuard)
        return;
    _enterSoundGuard = true;
    startPlayAudioRing(ZeConfig::alertResPath(), false);
}

void MeetingWindow::_playEnterSoundWhenConfInfoChange(const OrvaSDK::ZeConfInfo &info)
{
    if (!ZeCache::instance()->getBool(ZeCacheKey::enterSound(), true))
        return;
    const int changed = info.pairs.size();
    if (changed == 1) {
        _playEnterSoundOnce();
    } else if (_firstMemberUpdate) {
        _firstMemberUpdate = false;
        _playEnterSoundOnce();
        _enterSoundGuard = changed > 1;
    } else if (changed == 0) {
        _enterSoundGuard = false;
    } else {
        _enterSoundGuard = true;
    }
}

// ---------------------------------------------------------------------------------------------
// Caller card and local preview

void MeetingWindow::onUserInfoByNumber(const OrvaSDK::ZeCallUserInfo &info)
{
    const QString avatar = toQString(info.avatarUrl);
    const QString numberType = toQString(info.numberType);
    if (info.code != 0) {
        UILogImpl("UI", 1, "Call: %s code:%d avatar:%s ", "onUserInfoByNumber", info.code, avatar.toUtf8().constData());
        if (!info.showCardOnFailure)
            return;
        _updateOutgoingCard(avatar, ZeAvatarCache::instance()->getDefaultAvatar(numberType, QString()),
                            toQString(info.displayName), toQString(info.callNumber));
        return;
    }
    const QString number = toQString(info.callNumber);
    UILogImpl("UI", 2, "Call: %s displayName:%s, avatar:%s, callNumber:%s, numberType:%s", "onUserInfoByNumber",
              toQString(info.displayName).toUtf8().constData(), avatar.toUtf8().constData(),
              number.toUtf8().constData(), numberType.toUtf8().constData());
    _updateOutgoingCard(avatar, ZeAvatarCache::instance()->getDefaultAvatar(numberType, number),
                        toQString(info.displayName), number);
    if (numberType == QLatin1String("CONFERENCE") || !_meetingController)
        return;
    if (_meetingController->dataProvider()->localVideoInfo().videoMute) {
        _bridge->stopCamera(1);
        updateCameraBtnState(true);
    } else {
        _bridge->startCamera(false, 1);
        updateCameraBtnState(false);
    }
    refreshOutGoingVideoView(true);
}

void MeetingWindow::_updateOutgoingCard(const QString &avatar, const QString &defaultAvatar, const QString &name,
                                        const QString &number)
{
    QString shown = avatar.isEmpty() ? defaultAvatar : avatar;
    _stateWidget->setOnCallingAvatar(shown, name);
    if (!avatar.isEmpty()) {
        QString failure = defaultAvatar;
        _stateWidget->setOnCallingFailureAvatar(failure);
    }
    if (auto *label = _stateWidget->findChild<QLabel *>(QStringLiteral("tv_outgoing_name"))) {
        const QString text = tr("正在呼叫") + (name.isEmpty() ? number : name);
        label->setText(QFontMetrics(label->font()).elidedText(text, Qt::ElideRight, 260));
    }
}

void MeetingWindow::refreshOutGoingVideoView(bool show)
{
    if (show) {
        QTimer::singleShot(200, this, [this] {
            if (!_videoContainer || _videoContainer->layoutMode() != 16 || !_meetingController)
                return;
            ZEMK::ZeVideoInfo local = _meetingController->dataProvider()->localVideoInfo();
            local.renderId = ZeRenderManager::instance()->localRenderId(ZeRenderGetOrigin_MeetingWindow);
            _videoContainer->setLocalVideoPreview(local);
            _stateWidget->show();
            _stateWidget->raise();
        });
        return;
    }
    ZeContainerWidget *host = ZeContainerWidget::get(this);
    if (host && _stateWidget && host->contains(_stateWidget)) {
        host->removeWidget(_stateWidget);
        if (QLayout *layout = _ui->video_holder->layout())
            layout->addWidget(_stateWidget);
    }
}

void MeetingWindow::InMeetingASwitchMeetingB()
{
    _bridge->userInfo.isHost = false;
    _bridge->userInfo.isCochair = false;
    _bridge->userInfo.clientConfig.meetingControlFlag1 = false;
    _notifyWidget->reset();
    AIFaceManager::instance()->startAIFace(false, OrvaSDK::ZeFaceType(0));
    AIFaceManager::instance()->notiFDMode(-1);
    _videoContainer->clearFaceUI();
    if (_applyRequestDialog)
        _applyRequestDialog->clearData();
    IMManager::instance()->close();
    _renameAllowed = false;
}

// ---------------------------------------------------------------------------------------------
// Layout response and clock

void MeetingWindow::onLayoutResponse(const ZEMK::ZeLayoutResponse &response)
{
    if ((_schemeAccept && _videoContainer->layoutMode() == 16) || _minimizedForFloating) {
        UILogImpl("[UILayout]", 2, "%s,schemeAccept:%d,curLayoutMode:%d,windowMin:%d", "onLayoutResponse",
                  _schemeAccept ? 1 : 0, _videoContainer->lastLayoutMode(), _minimizedForFloating ? 1 : 0);
        return;
    }
    _layoutController->updateLayoutResponse(response);
    if (_videoContainer->layoutMode() == 14)
        _toolBarController->setLayoutEnabled(false);
    else if (_videoContainer->lastLayoutMode() == 14)
        _toolBarController->setLayoutEnabled(true);

    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    if (provider->meetingMode() == ZEMK::ZeMeetingMode_CCC && provider->memberInfo().cccCallUri.isEmpty()
        && _videoContainer->videoCount() > 1)
        _notifyWidget->setCCCLocked(false);

    if (!response.streamList.isEmpty()) {
        _mainStream = response.streamList.first();
    } else {
        const ZEMK::ZeVideoInfo local = provider->localVideoInfo();
        _mainStream = static_cast<const OrvaSDK::ZeVideoStreamInfo &>(local);
    }
    QuickApplication::publishEvent("sigStreamChanged", Qt::AutoConnection, true);
    if (_recordView)
        _recordView->updateLocalRecordLayoutIfNeeded();
    onStreamChangedWatermarkAndAnnotationHandle();
}

QString MeetingWindow::clockText(int s)
{
    const int hours = s / 3600;
    const int minutes = (s % 3600) / 60;
    const int seconds = s % 60;
    return hours >= 1 ? QStringLiteral("%1:%2:%3").arg(twoDigits(hours), twoDigits(minutes), twoDigits(seconds))
                      : QStringLiteral("%1:%2").arg(twoDigits(minutes), twoDigits(seconds));
}

void MeetingWindow::onTimerEvent()
{
    const int s = ++_meetingSeconds;
    if (!_meetingController)
        return;
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    if (provider->isOnHold()) {
        _ui->tv_meeting_time->clear();
    } else {
        _ui->tv_meeting_time->setText(clockText(s));
    }
    _tickMenus();
    _annotationMouseStateCheck();
    _toolBarController->setCameraEnabled(provider->meetingInfo().cameraEnabled);
    _toolBarController->setOpenCamera(_bridge->isCameraClosed());
    if (s % 30 == 0) {
        // The resume check of the next start reads this time against the end reason.
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        UILogImpl("UI", 3, "resume: %s now:%lld", "onTimerEvent", static_cast<long long>(now));
        ZeCache::instance()->set(static_cast<unsigned int>(now), ZeCacheKey::meetingResumeLastTime());
    }
    if (s % 55 == 0)
        ZeSystemInfo::forbidKylinScreenLock();
}

// ---------------------------------------------------------------------------------------------
// Conference management (data 6)

void MeetingWindow::_handleConfMgt()
{
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    const ZEMK::ZeConfMgmtData mgmt = provider->meetingConfMgmtInfo();
    const ZEMK::ZeConfMemberInfo member = provider->memberInfo();
    const ZeShareInfo *share = provider->shareInfo();

    // The share picker's refresh for a record without groups comes with the picker.
    _handleConfMgtGroups(mgmt);
    if (_whiteboard)
        _whiteboard->setWhiteboardEnabled(!share->disableWhiteboard);

    const QString chairman = toQString(member.confInfo.chairman);
    if (!chairman.isEmpty() && chairman == _bridge->getCallUri() && _videoContainer->layoutMode() == 8)
        _layoutController->unLockLayout(0, true);

    _notifyWidget->onNotificationChanged(MeetingNotifyWidget::ChairmanNoticeMode, member.chairmanIsOther, QString());
    if (provider->meetingMode() == ZEMK::ZeMeetingMode_ShareJoinMeeting) {
        _notifyWidget->setShareStatus(false);
        _notifyWidget->updateContentAndWhiteboardState(share->disableContent, share->disableWhiteboard);
    }
    if (share->disableAnnotation && provider->annotationInfo()->on)
        closeAnnotationState(false);
    if (share->disableAnnotation)
        _closeFrameAnnotationLater();
    if (_shareToolbar && _shareSource.type != ShareSourceType_MediaFile && _shareSource.type != ShareSourceType_OtherVideo)
        _shareToolbar->enableWithType(STBType_Annotate, !share->disableAnnotation);

    const bool byHost = mgmt.muteChangedByHost;
    switch (mgmt.micMuteFlag) {
    case ZEMK::CMF_Mute:
        _toolBarController->setMicButtonStatus(ZeMicButtonStatusHandsUp);
        if (byHost)
            _showStripToast(tr("主持人已强制静音，如需发言，请点击") + QStringLiteral("\"") + tr("举手发言")
                                + QStringLiteral("\"") + tr("按钮请求主持人同意"),
                            true, false, QStringLiteral("#4A4A4A"));
        if (_shareToolbar)
            _shareToolbar->forceMute(MicForceState_RaiseHand);
        break;
    case ZEMK::CMF_None: {
        // The microphone as the engine has it. The host's word is told where it holds; a lifted
        // mute that leaves a microphone the user closed closed says so (the start of a call, whose
        // record says "unmute" as well, lifts nothing and says nothing).
        const bool micMuted = _bridge->isMicMuted();
        _toolBarController->setMicButtonStatus(micMuted ? ZeMicButtonStatusMuted : ZeMicButtonStatusOpen);
        if (byHost && !provider->isOnHold() && !_minimizedForFloating) {
            QString text;
            if (micMuted != mgmt.hostMuted)
                text = mgmt.muteLifted ? tr("主持人已解除静音，您的麦克风仍保持关闭") : QString();
            else if (_bridge->isMeetingHost())
                text = micMuted ? tr("您已被主持人静音") : tr("您已被主持人取消静音");
            else
                text = micMuted ? tr("麦克风已静音") : tr("麦克风已开启");
            if (!text.isEmpty())
                _showStripToast(text, true, true, QStringLiteral("#4A4A4A"));
        }
        // The bar's argument means "on".
        if (_shareToolbar && (byHost || micMuted))
            _shareToolbar->updateMicState(!micMuted);
        break;
    }
    case ZEMK::CMF_UnMute:
        _toolBarController->setMicButtonStatus(ZeMicButtonStatusOpen);
        if (byHost)
            _showStripToast(tr("主持人已允许您发言"), false, true, QStringLiteral("#4A4A4A"));
        if (_shareToolbar)
            _shareToolbar->forceMute(MicForceState_EndSpeaking);
        break;
    default:
        break;
    }
    showMuteSpeakerHint(toQString(mgmt.mgmtInfo.muteSpk));
    _handleConfMgtMenu(mgmt);
    QuickApplication::publishEvent("sigConfMgmtChanged", Qt::AutoConnection, mgmt.mgmtInfo);
}

void MeetingWindow::_showStripToast(const QString &text, bool firstFlag, bool secondFlag, const QString &textColor)
{
    // Text colour first, then the background: the toast's own order.
    ZeToast::instance()->showCustomToast(text, _notifyWidget, ZeToast::Top, textColor, QStringLiteral("white"),
                                         firstFlag, QString(), secondFlag);
}
