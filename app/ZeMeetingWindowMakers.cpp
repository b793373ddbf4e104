#include "ZeMeetingWindowMakers.h"

#include "UILogImpl.h"
#include "ZeMeetingCallWindow.h"
#include "ZeMeetingController.h"
#include "ZeWindowController.h"

void registerMeetingWindowMakers()
{
    // The main window (origin 0) is, in this version, the call window: number, state, leave. The
    // floating share window (1), the second-display group (3) and the meeting-control window
    // (ZeMeetingController::setCompereWindowMaker) add their lines when their libraries land;
    // until then the controller logs each origin it skips.
    ZeWindowController::setWindowMaker(ZeRenderGetOrigin_MeetingWindow, ZeMeetingCallWindow::maker());
    UILogImpl("UI", 2, "%s, main window:%d, floating window:%d, second display:%d", __FUNCTION__,
              ZeWindowController::hasWindowMaker(ZeRenderGetOrigin_MeetingWindow) ? 1 : 0,
              ZeWindowController::hasWindowMaker(ZeRenderGetOrigin_SuspendedWindow) ? 1 : 0,
              ZeWindowController::hasWindowMaker(ZeRenderGetOrigin_DualWindowGroup) ? 1 : 0);
}
