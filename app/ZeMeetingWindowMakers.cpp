#include "ZeMeetingWindowMakers.h"

#include "UILogImpl.h"
#include "ZeMeetingController.h"
#include "ZeWindowController.h"

void registerMeetingWindowMakers()
{
    // Each window library adds its line here when it lands, for example
    //   ZeWindowController::setWindowMaker(ZeRenderGetOrigin_MeetingWindow,
    //       [](IMeetingController *c) -> ILayoutWindow * { return new MeetingWindow(c, nullptr); });
    // for the main window (origin 0), the floating share window (1), the second-display group (3),
    // and ZeMeetingController::setCompereWindowMaker for the meeting-control window. Until then a
    // meeting runs without windows of its own, and the controller logs each origin it skips.
    UILogImpl("UI", 2, "%s, main window:%d, floating window:%d, second display:%d", __FUNCTION__,
              ZeWindowController::hasWindowMaker(ZeRenderGetOrigin_MeetingWindow) ? 1 : 0,
              ZeWindowController::hasWindowMaker(ZeRenderGetOrigin_SuspendedWindow) ? 1 : 0,
              ZeWindowController::hasWindowMaker(ZeRenderGetOrigin_DualWindowGroup) ? 1 : 0);
}
