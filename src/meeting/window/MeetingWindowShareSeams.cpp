#include "MeetingWindow.h"

#include "UILogImpl.h"

// Calls the share road makes into share views that come with later work: the share toolbar, the
// media files, the whiteboard and the sharer's annotation overlay. Each does nothing, or logs that
// its source is not available, until its view exists.

void MeetingWindow::_showShareToolbar(int annotationPauseState)
{
    // TODO(#43): make or reuse the share toolbar, fill it and show it.
    Q_UNUSED(annotationPauseState)
}

void MeetingWindow::_pickMediaFiles()
{
    // TODO(#47): pick media files and hand them to the media player.
    UILogImpl("UI", 2, "%s, media files are not available", "_pickMediaFiles");
}

void MeetingWindow::_startWhiteBoard(bool remote)
{
    // TODO(#49): open the whiteboard window; until then no share state changes.
    UILogImpl("UI", 2, "%s, remote:%d, the whiteboard is not available", "_startWhiteBoard", remote ? 1 : 0);
}

void MeetingWindow::onSponsorAnnotationAction(AnnotationAction action)
{
    // TODO(#49): follow the sharer's annotation tools (meeting-control window on top, saving).
    Q_UNUSED(action)
}
