#include "MeetingWindow.h"

#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"

// Calls the call-state handlers make into views that come with later work (sharing, whiteboard,
// annotation, chat, captions, howling detection, the listening-forbidden mark). Each does nothing
// until its view exists; none of them reports a result.

void MeetingWindow::shareButtonClicked()
{
    UILogImpl("UI", 2, "%s, sharing is not available", __FUNCTION__);
}

void MeetingWindow::onCloseShare(int reason)
{
    // The share's own views come with sharing. A kick-out (reason 2) ends the meeting all the same,
    // with its own end reason, so that the next start does not take it for an abnormal end and
    // offer to rejoin the meeting the account was signed out of.
    if (reason == 2 && !_finished) {
        _bridge->logout();
        _bridge->stopCamera(1);
        finishedMeeting(QStringLiteral("hangup"));
    }
}

void MeetingWindow::onCloseShareSelectionWidget() {}

void MeetingWindow::stopWhiteboard() {}

void MeetingWindow::setStartShareUI() {}

void MeetingWindow::closeAnnotationState(bool resume)
{
    Q_UNUSED(resume)
}

void MeetingWindow::onStreamChangedWatermarkAndAnnotationHandle() {}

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
