// The interactive tools' side of the main meeting window: the tools' manager lives as long as the
// window, shows its alerts and answer windows over the window's notification strip and is reset
// whenever the call is no longer accepted.
#include "MeetingWindow.h"

#include "MeetingControlManager.h"

void MeetingWindow::_initMeetingControlManager()
{
    // No parent: at the window's end it first closes what it shows, then it is released later.
    _meetingControlManager = new MeetingControlManager(_notifyWidget, nullptr);
}

void MeetingWindow::_clearMeetingControlManager()
{
    if (_meetingControlManager)
        _meetingControlManager->clearAll();
}

MeetingControlManager *MeetingWindow::meetingControlManager() const
{
    return _meetingControlManager;
}
