#include "ZeMeetingWindowMakers.h"

#include "CompereWindow.h"
#include "MeetingWindow.h"
#include "UILogImpl.h"
#include "ZeMeetingController.h"
#include "ZeWindowController.h"

void registerMeetingWindowMakers()
{
    // The main meeting window (origin 0). The floating share window (1) and the second-display
    // group (3) add their lines when their libraries land; until then the controller logs each
    // origin it skips.
    ZeWindowController::setWindowMaker(ZeRenderGetOrigin_MeetingWindow, MeetingWindow::maker());
    // Every meeting has its console; the controller owns it and deletes it with the meeting.
    ZeMeetingController::setCompereWindowMaker([] { return new CompereWindow(nullptr); });
    UILogImpl("UI", 2, "%s, main window:%d, floating window:%d, second display:%d", __FUNCTION__,
              ZeWindowController::hasWindowMaker(ZeRenderGetOrigin_MeetingWindow) ? 1 : 0,
              ZeWindowController::hasWindowMaker(ZeRenderGetOrigin_SuspendedWindow) ? 1 : 0,
              ZeWindowController::hasWindowMaker(ZeRenderGetOrigin_DualWindowGroup) ? 1 : 0);
}
