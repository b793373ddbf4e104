#include "ZeMeetingWindowMakers.h"

#include "MeetingWindow.h"
#include "UILogImpl.h"
#include "ZeMeetingController.h"
#include "ZeWindowController.h"

void registerMeetingWindowMakers()
{
    // The main meeting window (origin 0). The floating share window (1), the second-display group
    // (3) and the meeting-control window (ZeMeetingController::setCompereWindowMaker) add their
    // lines when their libraries land; until then the controller logs each origin it skips.
    ZeWindowController::setWindowMaker(ZeRenderGetOrigin_MeetingWindow, MeetingWindow::maker());
    UILogImpl("UI", 2, "%s, main window:%d, floating window:%d, second display:%d", __FUNCTION__,
              ZeWindowController::hasWindowMaker(ZeRenderGetOrigin_MeetingWindow) ? 1 : 0,
              ZeWindowController::hasWindowMaker(ZeRenderGetOrigin_SuspendedWindow) ? 1 : 0,
              ZeWindowController::hasWindowMaker(ZeRenderGetOrigin_DualWindowGroup) ? 1 : 0);
}
