#include "MeetingWindow.h"

#include "Ui_MeetingWindow.h"

void MeetingWindow::layoutRequest(QVector<OrvaSDK::ZeUnityLayoutRequest> &requests) { Q_UNUSED(requests) }
bool MeetingWindow::containsWindowId(const QString &windowId) { return !_windowId.empty() && windowId == QString::fromStdString(_windowId); }
void MeetingWindow::destroyWindow()
{
    close();
    deleteLater();
}
void MeetingWindow::onVideoFrameReady(const QString &sourceId, const SDKVideoFrameWrapper &frame)
{
    Q_UNUSED(sourceId)
    Q_UNUSED(frame)
}
void MeetingWindow::widgetCreatedOrDestroyed() {}
void MeetingWindow::widgetStateChanged() {}
void MeetingWindow::destoryCallCenterView() {}
void MeetingWindow::hideWebView() {}
void MeetingWindow::showWebView() {}
void MeetingWindow::setupCCCUI(bool hidden) { Q_UNUSED(hidden) }
void MeetingWindow::resetCCCUI() {}
void MeetingWindow::subinit() {}
void MeetingWindow::InitAEDumper() {}
void MeetingWindow::_handleMeetingViewConfig() {}
void MeetingWindow::_handleMeetingConfig() {}
void MeetingWindow::_handleWatermarkInfo() {}
void MeetingWindow::_handleMicEnergyReported() {}
void MeetingWindow::handleScheme(QEvent *event) { Q_UNUSED(event) }
void MeetingWindow::_leaveForSchemeMeeting(const ZeAwakeEvent &request) { Q_UNUSED(request) }
bool MeetingWindow::setRecordVisilbe(bool visible)
{
    Q_UNUSED(visible)
    return true;
}
void MeetingWindow::on_sigHandleCloudRecordIdleState(int error, QString reason)
{
    Q_UNUSED(error)
    Q_UNUSED(reason)
}
void MeetingWindow::on_sigIMUnreadCountDidChanged(int count) { Q_UNUSED(count) }
void MeetingWindow::on_sigIMPermissionDidChanged(QVariantMap permission) { Q_UNUSED(permission) }
void MeetingWindow::on_sigHandleShowIMBubbleView(bool show) { Q_UNUSED(show) }
void MeetingWindow::on_sigIMPermissionResult(bool permitted) { Q_UNUSED(permitted) }
