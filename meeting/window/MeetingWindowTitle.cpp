#include "MeetingWindow.h"

#include "Ui_MeetingWindow.h"

void MeetingWindow::_updateMeetingTitle(bool conditional, const QString &title)
{
    Q_UNUSED(conditional)
    Q_UNUSED(title)
}
void MeetingWindow::_composeMeetingTitle(const QString &title) { Q_UNUSED(title) }
void MeetingWindow::_refreshMeetingTitle() {}
void MeetingWindow::_updateInfoShowState(ZEMK::ZeInfoShowState state, bool force)
{
    Q_UNUSED(state)
    Q_UNUSED(force)
}
void MeetingWindow::setMeetingInfoWidgetVisible(bool visible) { Q_UNUSED(visible) }
void MeetingWindow::updateBtnShowInfoHoverState(bool hovered) { Q_UNUSED(hovered) }
void MeetingWindow::_handleMeetingRoomInfoForInstant() { reloadMeetingHostBtn(); }
void MeetingWindow::_onNetLevelClicked() {}
void MeetingWindow::_openDebugWidget() {}
void MeetingWindow::onCloseNetWorkDataShow() {}
bool MeetingWindow::_isCustomerService() const { return false; }
