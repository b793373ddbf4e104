#include "MeetingWindow.h"

// Calls the call-state handlers make into views that come with later work (whiteboard,
// annotation, chat, captions, howling detection, the listening-forbidden mark). Each does nothing
// until its view exists; none of them reports a result.

void MeetingWindow::stopWhiteboard() {}

void MeetingWindow::closeAnnotationState(bool resume)
{
    Q_UNUSED(resume)
}

void MeetingWindow::onStreamChangedWatermarkAndAnnotationHandle() {}

void MeetingWindow::_makeChatInfo(const QString &text)
{
    Q_UNUSED(text)
}

void MeetingWindow::_refreshAICaptionViewVisible(bool visible)
{
    Q_UNUSED(visible)
}

void MeetingWindow::restartHowlingState() {}

void MeetingWindow::_handleUIWhenOnHold(bool onHold)
{
    Q_UNUSED(onHold)
}

void MeetingWindow::showMuteSpeakerHint(const QString &muteSpk)
{
    Q_UNUSED(muteSpk)
}
