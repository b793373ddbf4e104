// Breakout groups in the main meeting window: the group handler made from the first management
// record with groups, and the roles and titles its reports switch.
#include "MeetingWindow.h"

#include "DialogFactory.h"
#include "GroupHandler.h"
#include "IMeetingController.h"
#include "MeetingSettings.h"
#include "UILogImpl.h"
#include "ZeMeetingDataProvider.h"
#include "ZeToolBarController.h"

void MeetingWindow::_handleConfMgtGroups(const ZEMK::ZeConfMgmtData &mgmt)
{
    const OrvaSDK::ZeArray<OrvaSDK::ZeGroupInfo> &groups = mgmt.mgmtInfo.groups;
    if (groups.isEmpty())
        return;
    if (!_groupHandler) {
        _groupHandler = new GroupHandler(this);
        initGroupHandler();
    }
    _groupHandler->updateGroup(groups[0]);
    // A group change ends the echo protection and its dialog; the caption button follows the
    // group with the captions, and the share picker closes.
    restartHowlingState();
    _dialogFactory->destory(DialogStyleHowlingDetected);
    _refreshAICaptionBtnState();
    onCloseShareSelectionWidget();
}

void MeetingWindow::_handleConfMgtMenu(const ZEMK::ZeConfMgmtData &mgmt)
{
    if (!_meetingSettings)
        return;
    if (!mgmt.hostGivenName.isEmpty())
        _meetingSettings->updateName(mgmt.hostGivenName);
    _meetingSettings->setConfMgmtChangedInfo(mgmt.mgmtInfo);
}

void MeetingWindow::initGroupHandler()
{
    if (!_groupHandler || !_meetingController)
        return;
    const ZEMK::ZeMeetingInfo info = _meetingController->dataProvider()->meetingInfo();
    _groupHandler->updateConf(GroupHandler::ConfInfo{info.meetingId, info.number});
    connect(_groupHandler, &GroupHandler::groupLeaderChanged, this, [this](bool leader) {
        UILogImpl("UI", 2, "%s, leader:%d", "groupLeaderChanged", leader ? 1 : 0);
        _toolBarController->setHangupIsLeave(leader);
        _toolBarController->setIsHost(leader);
        _setConsoleTitle(leader);
    });
    connect(_groupHandler, &GroupHandler::groupTypeChanged, this, [this](int type) {
        UILogImpl("UI", 2, "%s, type:%d", "groupTypeChanged", type);
        if (type == 0) {
            _toolBarController->setHangupIsLeave(false);
            _toolBarController->setIsHost(false);
            _setConsoleTitle(false);
        }
        _updateMeetingTitle(false, QString());
    });
    connect(_groupHandler, &GroupHandler::sigGroupLeaveMeeting, this, [this] { _closeMeetingFun(false); });
}
