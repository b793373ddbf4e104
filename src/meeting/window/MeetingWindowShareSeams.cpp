#include "MeetingWindow.h"

#include "UILogImpl.h"

// Calls the share road makes into share views that come with later work: the whiteboard. Each does nothing, or logs that its source is not available, until
// its view exists.

void MeetingWindow::_startWhiteBoard(bool remote)
{
    // TODO(#49): open the whiteboard window; until then no share state changes.
    UILogImpl("UI", 2, "%s, remote:%d, the whiteboard is not available", "_startWhiteBoard", remote ? 1 : 0);
}
