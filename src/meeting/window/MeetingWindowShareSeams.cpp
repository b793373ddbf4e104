#include "MeetingWindow.h"

#include "UILogImpl.h"

// Calls the share road makes into share views that come with later work: the whiteboard and the
// sharer's annotation overlay. Each does nothing, or logs that its source is not available, until
// its view exists.

void MeetingWindow::onSponsorAnnotationAction(AnnotationAction action)
{
    // TODO(#49): follow the sharer's annotation tools (meeting-control window on top, saving).
    Q_UNUSED(action)
}
