#include "MeetingWindow.h"

void MeetingWindow::initCallStateConnections() {}

void MeetingWindow::initCallStateClickEvents() {}

void MeetingWindow::handleCallToolbarClick(ZeToolBarButton::ZeToolBarButtonType type)
{
    Q_UNUSED(type)
}

void MeetingWindow::reloadMeetingHostBtn() {}

void MeetingWindow::reloadRequesetSpeakBtn() {}

void MeetingWindow::onLayoutResponse(const ZEMK::ZeLayoutResponse &response)
{
    Q_UNUSED(response)
}

RecordParam MeetingWindow::recordParam()
{
    return RecordParam();
}

void MeetingWindow::onDialogClose(DialogStyle style)
{
    Q_UNUSED(style)
}

void MeetingWindow::onDialogClicked(DialogStyle style, int sign)
{
    Q_UNUSED(style)
    Q_UNUSED(sign)
}

void MeetingWindow::onTimerEvent() {}

void MeetingWindow::on_sigSetMeetingwindowRecordAction(QString type, bool flag)
{
    Q_UNUSED(type)
    Q_UNUSED(flag)
}

void MeetingWindow::on_sigSetCloudRecordState(OrvaSDK::ZeCloudRecordState state)
{
    Q_UNUSED(state)
}

void MeetingWindow::on_sigClientConfigResult(OrvaSDK::ZeClientConfigResult result)
{
    Q_UNUSED(result)
}
