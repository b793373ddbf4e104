#include "MeetingWindow.h"

#include "ApplyRequesetDetailDialog.h"
#include "ApplySpeakInfo.h"
#include "ConfigurationManager.h"
#include "IMeetingController.h"
#include "MeetingSettings.h"
#include "OrvaSdkAdaptor.h"
#include "ShareToolbar.h"
#include "UILogImpl.h"
#include "ZeApplication.h"
#include "ZeCapability.h"
#include "ZeContentZoomManager.h"
#include "ZeFundation.h"
#include "ZeLayoutAction.h"
#include "ZeLayoutController.h"
#include "ZeMeetingBubbleView.h"
#include "ZeMeetingDataProvider.h"
#include "ZeToolBarController.h"
#include "ZeVideoContainerWidget.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>

using ZEMK::toQString;

namespace {

// The apply-to-speak switch is the third of the flags after the customization part.
bool applySpeakSwitchOn(const OrvaSdkAdaptor *bridge)
{
    return bridge->userInfo.clientConfig.flag6;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Member report (data 5)

void MeetingWindow::_handleConfMember()
{
    _confMemberFlag = true;
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    const ZEMK::ZeConfMemberInfo member = provider->memberInfo();
    const OrvaSDK::ZeConfInfo &conf = member.confInfo;
    const int shareState = provider->shareInfo()->shareState;
    const ZEMK::ZeMeetingInfo info = provider->meetingInfo();
    const bool shareJoin = provider->meetingMode() == ZEMK::ZeMeetingMode_ShareJoinMeeting;

    if (shareJoin) {
        _notifyWidget->setContentShareHidden(member.hasContent);
        _notifyWidget->setLocked(member.hasContent);
    }
    _videoContainer->setHasContent(member.hasContent);

    if (shareState == 2) {
        handleContentLiveTips();
    } else if (!member.onHold && member.contentValue != member.lastContentValue) {
        // A lone starter whose share the report marks is not announced. A count back at 0 takes
        // the bubble away, which a report with content alone would never do.
        const bool onHoldContent = provider->confProperty().flag3;
        if (member.contentValue > 0 && onHoldContent && !(member.contentValue == 1 && conf.flag9))
            showContentOnHoldBubbleView();
        else if (member.contentValue == 0)
            showContentOnHoldBubbleView();
    }
    if (!member.hasContent && provider->annotationInfo()->on && shareState != 2)
        closeAnnotationState(false);

    _toolBarController->setHostNumber(conf.totalEpCount);
    if (_shareToolbar)
        _shareToolbar->updateParticipantsNumber(unsigned(std::max(0, int(conf.totalEpCount))), _isHost);
    if (provider->isMeetingHost(true)) {
        _toolBarController->setHostWaitingNumber(conf.holdcount);
        // The bubble shows the number it last showed; step 12 below brings it up to date.
        _refreshWaitingRoomBubbleText(_waitingRoomCount);
        if (_shareToolbar)
            _shareToolbar->updateWaitingRoomNumber(unsigned(std::max(0, int(conf.holdcount))));
    }
    ZeContentZoomManager::instance()->setHasContent(member.hasContent);

    if (_minimizedForFloating && provider->dualWindowInfo()->displayMode != 2) {
        _pendingMemberRefresh = true;
        _savedConfInfo = info.memberInfo.confInfo;
        if (_inMeetingAccept) {
            _layoutController->changeLayout(ZeLayoutAction_AcceptCall);
            _inMeetingAccept = false;
        }
        return;
    }

    if (member.contentSenderUri != member.lastContentSenderUri && !member.contentSenderUri.isEmpty())
        closeAnnotationState(false);
    _layoutController->updatePageButtons();

    if (conf.totalDisplayPeopleNum == 1) {
        if (_videoContainer->layoutMode() == 8)
            _layoutController->unLockLayout(16, true);
        else if (!member.onHold && !shareJoin)
            _videoContainer->setLayoutMode(0, false);
    }
    _showWaitingRoomBubbleView(conf.holdcount);
    _playEnterSoundWhenConfInfoChange(conf);

    if (conf.totalEpCount >= 1 && conf.totalEpCount <= 10000) {
        _videoContainer->setLayoutMaxPageNum(member.maxPage);
        _layoutController->changeLayout(ZeLayoutAction_Initial);
    }
}

// ---------------------------------------------------------------------------------------------
// Conference properties (data 7) and host state

void MeetingWindow::_handleConfProperty()
{
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    _changeHostState(provider->isMeetingHost(true));
    const bool videoAllowed = provider->meetingInfo().cameraEnabled;
    if (!_bridge->isCameraClosed()) {
        _toolBarController->setCameraEnabled(videoAllowed);
        if (_shareToolbar)
            _shareToolbar->enableWithType(STBType_Camera, videoAllowed);
    }
}

void MeetingWindow::_changeHostState(bool isHost)
{
    const OrvaSDK::ZeConfProperty property = _meetingController->dataProvider()->confProperty();
    _isHost = isHost;
    _reloadIMHost();
    if (isHost)
        _bridge->getMeetingInvitedPermission();
    // The invitation permission and window come with the invitation.
    if (property.onlyOwnerInvite && ZeCapability::instance()->checkCapabilityState(OrvaSDK::ZeAbilityType(29))) {
        _toolBarController->setInvitateHidden(!isHost);
        UILogImpl("UI", 2, "%s", "_changeHostState");
        _updateInfoShowState(ZEMK::ZeInfoShowState_Refresh, false);
        _refreshMeetingTitle();
    }
}

void MeetingWindow::_setConsoleTitle(bool host)
{
    // The host's console keeps its name; a participant's is named as the console it is, not by
    // the list it shows.
    _meetingController->setCompereWindowTitle(host ? tr("主持会议") : tr("会控台"));
}

void MeetingWindow::reloadMeetingHostBtn()
{
    if (!_meetingController || !_toolBarController)
        return;
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    const bool conference = provider->isConference();
    const int deviceType = ZeFundation::GetDeviceTypebyType(provider->meetingInfo().callType);
    _toolBarController->setIsP2P(!conference);
    UILogImpl("UI", 2, "%s, conference:%d, device type:%d", "reloadMeetingHostBtn", conference ? 1 : 0, deviceType);
    if (!conference && (deviceType == 1 || deviceType == 6)) {
        _toolBarController->setIsHost(false);
        _toolBarController->setHostEnabled(false);
        _hostBtnEnabled = false;
        _setConsoleTitle(false);
        if (_shareToolbar)
            _shareToolbar->enableWithType(STBType_Participants, false);
        return;
    }
    const bool host = provider->isMeetingHost(true);
    _hostBtnEnabled = _bridge->userInfo.clientConfig.customization.showAttendee()
                      || ConfigurationManager::getInstance()->getLoginType() == QLatin1String("ovik") || host
                      || _bridge->userInfo.accountText15.isEmpty();
    _toolBarController->setHostEnabled(_hostBtnEnabled);
    if (_shareToolbar)
        _shareToolbar->enableWithType(STBType_Participants, _hostBtnEnabled);
    _changeHostState(host);
    _toolBarController->setIsHost(_isHost);
    if (_shareToolbar)
        _shareToolbar->updateHostBtn(_isHost);
    _setConsoleTitle(_isHost);
}

void MeetingWindow::onHostOrCochairResult(bool isHost, bool state)
{
    UILogImpl("UI", 2, "%s, host:%d, state:%d", "onHostOrCochairResult", isHost ? 1 : 0, state ? 1 : 0);
    _changeHostState(state);
    const int holdCount = _meetingController->dataProvider()->memberInfo().confInfo.holdcount;
    _toolBarController->setIsHost(state);
    if (!isHost) {
        _toolBarController->setHostWaitingNumber(state ? holdCount : 0);
        _refreshWaitingRoomBubbleText(state ? holdCount : 0);
        if (state) {
            _toolBarController->setHostEnabled(true);
            _setConsoleTitle(true);
        } else {
            reloadMeetingHostBtn();
            _hideWaitingRoomBubbleView();
            _setConsoleTitle(false);
        }
    } else {
        _setConsoleTitle(state);
        if (state) {
            _toolBarController->setHostWaitingNumber(holdCount);
            _refreshWaitingRoomBubbleText(holdCount);
            reloadMeetingHostBtn();
            _setConsoleTitle(true);
        } else {
            reloadMeetingHostBtn();
        }
    }
    // A user who is no longer host loses the content-on-hold bubble too.
    if (!state && _contentOnHoldBubble && _contentOnHoldBubble->isVisible())
        showContentOnHoldBubbleView();
    if (_shareToolbar)
        _shareToolbar->updateHostBtn(state);
    _reloadIMHost();
}

void MeetingWindow::on_sigClientConfigResult(OrvaSDK::ZeClientConfigResult result)
{
    Q_UNUSED(result)
    reloadMeetingHostBtn();
    if (_toolBarController)
        _toolBarController->setHostEnabled(_hostBtnEnabled);
}

void MeetingWindow::onGetMeetingControlConfigResult(int code)
{
    Q_UNUSED(code)
    reloadMeetingHostBtn();
}

void MeetingWindow::onMeetingControlEnableSort(const QString &meetingId)
{
    _sortEnabled = meetingId == _meetingController->dataProvider()->meetingInfo().meetingId;
}

void MeetingWindow::onMeetingControlNameChangable(const QString &meetingId, bool changeable)
{
    if (meetingId != _meetingController->dataProvider()->meetingInfo().meetingId)
        return;
    _renameAllowed = changeable;
    if (_meetingSettings)
        _meetingSettings->updateSettingButtonEnable(MeetingSettings::buttontype_modifyName, changeable);
    // A rename the host has just forbidden cannot be confirmed any more.
    if (!changeable)
        _closeModifyNameDialog();
}

// ---------------------------------------------------------------------------------------------
// Apply to speak

void MeetingWindow::reloadRequesetSpeakBtn()
{
    if (!_meetingSettings || !_meetingController)
        return;
    const bool shareJoinCall =
        _meetingController->dataProvider()->meetingInfo().callMode == OrvaSDK::ZeCallMode_ContentOnly;
    _meetingSettings->updateSettingButtonVisible(MeetingSettings::buttontype_applySpeak,
                                                 applySpeakSwitchOn(_bridge) && !shareJoinCall);
}

void MeetingWindow::onInformationResult(int callIndex, const OrvaSDK::ZeApplySpeakInfo &info)
{
    Q_UNUSED(callIndex)
    // The local user's own request or its end: the menu's next click cancels or applies.
    if (_meetingSettings && !_bridge->userInfo.callUri.isEmpty() && toQString(info.callUri) == _bridge->userInfo.callUri)
        _meetingSettings->setApplySpeak(toQString(info.type) != QLatin1String("requestSpeak"));
    if (!applySpeakSwitchOn(_bridge) || !_applyRequestDialog)
        return;
    ApplySpeakInfo request;
    request.name = QString::fromLatin1(QByteArray(info.displayName.c_str(), info.displayName.length).toBase64());
    request.type = toQString(info.type);
    request.id = toQString(info.callUri);
    request.time = QString::number(info.time);
    _applyRequestDialog->updateApplyData(request);

    const QString title = _applyRequestDialog->getApplySpeakTitle();
    const int count = _applyRequestDialog->getApplySpeakCount();
    if (count == 0) {
        _notifyWidget->removeNotify(MeetingNotifyWidget::ApplySpeakNotify);
        return;
    }
    if (count == 1)
        _notifyWidget->addNotify(MeetingNotifyWidget::ApplySpeakNotify);
    QFont font(QApplication::font().family());
    font.setPointSize(14);
    QString text = QFontMetrics(font).elidedText(title, Qt::ElideRight, 150);
    if (count > 1) {
        // The program names its English "en_US"; "en-US" is the form other parts of the service use.
        const QString language = ZeApplication::currentLanguage();
        if (language == QLatin1String("en-US") || language == QLatin1String("en_US"))
            text += QString::number(count) + tr("人");
        else
            text += tr("等") + QString::number(count) + tr("人");
    }
    text += tr("申请发言");
    _notifyWidget->updateNotify(MeetingNotifyWidget::ApplySpeakNotify, text, tr("详情"), QString());
}

void MeetingWindow::sendApplySpeakingRequest(bool request)
{
    Q_UNUSED(request)
}

void MeetingWindow::onInOutReminder(const std::vector<OrvaSDK::ZeInOutInfo> &infos)
{
    for (const OrvaSDK::ZeInOutInfo &info : infos)
        _notifyWidget->onInOutReminder(toQString(info.text1), toQString(info.text2));
}
