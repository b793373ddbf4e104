#include "ZeAbsLayoutWindow.h"

#include "IMeetingController.h"

ZeAbsLayoutWindow::ZeAbsLayoutWindow(IMeetingController *controller)
    : _meetingController(controller)
{
}

void ZeAbsLayoutWindow::updateMeetingState(MeetingState state, ZeMeetingNotifyScopes scope) const
{
    if (_meetingController)
        _meetingController->updateMeetingState(state, scope);
}

void ZeAbsLayoutWindow::updateMeetingData(MeetingDataType type, ZeMeetingNotifyScopes scope) const
{
    if (_meetingController)
        _meetingController->updateMeetingData(type, scope);
}

void ZeAbsLayoutWindow::updateLocalVideoInfo(const ZEMK::ZeVideoInfo &info, ZEMK::ZeVideoInfoUpdateType type) const
{
    if (_meetingController)
        _meetingController->updateLocalVideoInfo(info, type);
}

void ZeAbsLayoutWindow::requestLayout() const
{
    if (_meetingController)
        _meetingController->requestLayout();
}
