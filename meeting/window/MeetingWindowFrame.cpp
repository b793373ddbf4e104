#include "MeetingWindow.h"

#include "IMeetingController.h"
#include "Ui_MeetingWindow.h"
#include "ZeMeetingDataProvider.h"

#include <QEvent>

void MeetingWindow::_initFrameless() {}
void MeetingWindow::_moveScreenToCenter() {}
void MeetingWindow::onGeometryChanged() {}
void MeetingWindow::forceSetWindowSize() {}
void MeetingWindow::onMaxOrNormal() {}
void MeetingWindow::handleShortcut() {}
void MeetingWindow::windowStateChanged() {}
void MeetingWindow::refreshFullScreenToolbarView() {}
void MeetingWindow::onMeetingWindowSizeStateChanged(const MeetingWindowChangedParam &param) { Q_UNUSED(param) }
void MeetingWindow::_setTitleBarSuspend(bool suspend) { Q_UNUSED(suspend) }
void MeetingWindow::_setTitleBarSuspend(bool suspend, int width, int height)
{
    Q_UNUSED(suspend)
    Q_UNUSED(width)
    Q_UNUSED(height)
}
void MeetingWindow::_setToolBarSuspend(bool suspend) { Q_UNUSED(suspend) }
void MeetingWindow::_setToolBarSuspend(bool suspend, int width, int height, bool withShadow)
{
    Q_UNUSED(suspend)
    Q_UNUSED(width)
    Q_UNUSED(height)
    Q_UNUSED(withShadow)
}
void MeetingWindow::_restoreToolBar() {}
void MeetingWindow::_sendLeaveToHoveredButtons() {}
void MeetingWindow::_setToolBarVisible(bool visible) { Q_UNUSED(visible) }
QWidget *MeetingWindow::topLevelWidget() const { return const_cast<MeetingWindow *>(this); }
void MeetingWindow::onWindowMoveEvent(QMoveEvent *event) { Q_UNUSED(event) }
void MeetingWindow::hideEvent(QHideEvent *event) { BaseFramelessWidget::hideEvent(event); }
void MeetingWindow::mousePressEvent(QMouseEvent *event) { BaseFramelessWidget::mousePressEvent(event); }
void MeetingWindow::mouseMoveEvent(QMouseEvent *event) { BaseFramelessWidget::mouseMoveEvent(event); }
void MeetingWindow::mouseDoubleClickEvent(QMouseEvent *event) { BaseFramelessWidget::mouseDoubleClickEvent(event); }
void MeetingWindow::meetingLayoutDoubleClickEvent(QMouseEvent *event) { Q_UNUSED(event) }
bool MeetingWindow::eventFilter(QObject *watched, QEvent *event) { return BaseFramelessWidget::eventFilter(watched, event); }
void MeetingWindow::_handleTitleBarEvent(QEvent *event) { Q_UNUSED(event) }
void MeetingWindow::onDualDisplayChanged() {}
void MeetingWindow::handleDualShareMainWindowPos() {}
void MeetingWindow::showMinimized() { BaseFramelessWidget::showMinimized(); }
void MeetingWindow::showMaximized() { BaseFramelessWidget::showMaximized(); }
void MeetingWindow::showNormal() { BaseFramelessWidget::showNormal(); }
void MeetingWindow::changeEvent(QEvent *event) { BaseFramelessWidget::changeEvent(event); }
void MeetingWindow::paintEvent(QPaintEvent *event) { BaseFramelessWidget::paintEvent(event); }
void MeetingWindow::resizeEvent(QResizeEvent *event) { BaseFramelessWidget::resizeEvent(event); }
void MeetingWindow::showEvent(QShowEvent *event) { BaseFramelessWidget::showEvent(event); }
void MeetingWindow::onScreenChanged(const QScreen *screen) { BaseFramelessWidget::onScreenChanged(screen); }
bool MeetingWindow::onScreenDisplayChanged(bool changed, QRect &geometry)
{
    BaseFramelessWidget::onScreenDisplayChanged(changed, geometry);
    return false;
}
void MeetingWindow::onLogicalDotsPerInchChanged() { BaseFramelessWidget::onLogicalDotsPerInchChanged(); }
void MeetingWindow::handleMinimized(bool clickAction) { Q_UNUSED(clickAction) }
void MeetingWindow::_setMeetingwindowMin(bool min) { Q_UNUSED(min) }
void MeetingWindow::delayHandleMinimizedProcessing() {}
void MeetingWindow::onDualWindowMinimized() {}
void MeetingWindow::recoveryMeetingwindowShow() {}
void MeetingWindow::_onSettingClose() {}
bool MeetingWindow::_isConnected() const { return false; }
bool MeetingWindow::_isOnHold() const { return false; }
