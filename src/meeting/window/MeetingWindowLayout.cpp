#include "MeetingWindow.h"

#include "ShareToolbar.h"
#include "SubtitleBar.h"

#include "CloseMeetingAlert.h"
#include "IMeetingController.h"
#include "MeetingSettings.h"
#include "MeetingStateWidget.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "Ui_MeetingWindow.h"
#include "ZeAwakeEvent.h"
#include "ZeLayoutController.h"
#include "ZeMeetingDataProvider.h"
#include "ZeToolBar.h"
#include "ZeToolBarController.h"
#include "ZeVideoContainerWidget.h"

#include <QPointer>
#include <QTimer>

#include <memory>

// ---- Layout-window operations

void MeetingWindow::layoutRequest(QVector<OrvaSDK::ZeUnityLayoutRequest> &requests)
{
    // The id is fixed at the first request: the engine keys this window's streams by it.
    if (_windowId.empty())
        _windowId = QStringLiteral("%1").arg(winId()).toStdString();
    if (_layoutController)
        _layoutController->onLayoutRequest(requests, _windowId);
}

bool MeetingWindow::containsWindowId(const QString &windowId)
{
    return !_windowId.empty() && windowId == QString::fromStdString(_windowId);
}

void MeetingWindow::destroyWindow()
{
    close();
    deleteLater();
}

void MeetingWindow::onVideoFrameReady(const QString &sourceId, const SDKVideoFrameWrapper &frame)
{
    if (_videoContainer)
        _videoContainer->updateVideoFrame(sourceId, frame);
}

// ---- Configuration, watermark, microphone level

void MeetingWindow::_handleMeetingViewConfig()
{
    if (!_meetingController)
        return;
    ZeMeetingDataProvider *data = _meetingController->dataProvider();
    const ZEMK::ZeUiViewConfigData config = data->viewConfig();
    if (_meetingSettings)
        _meetingSettings->updateMenuViewConfigs(config);
    if (config.recordBtnVisible != data->viewConfigLast().recordBtnVisible)
        setRecordVisilbe(config.recordBtnVisible);
}

bool MeetingWindow::setRecordVisilbe(bool visible)
{
    UILogImpl("UI", 2, "%s, bVisible: %d", "setRecordVisilbe", visible ? 1 : 0);
    if (_toolBarController)
        _toolBarController->setRecordHidden(!visible);
    return true;
}

void MeetingWindow::_handleMeetingConfig()
{
    if (!_meetingController)
        return;
    ZeMeetingDataProvider *data = _meetingController->dataProvider();
    const ZEMK::ZeMeetingConfigData config = data->meetingDataConfig();
    const ZEMK::ZeMeetingConfigData last = data->meetingDataConfigLast();
    if (config.whiteboardSavePath != last.whiteboardSavePath)
        _setWhiteBoardSavePath(config.whiteboardSavePath);
    // An address taken away leaves the live layout as it is: live mode lasts for the window's life.
    if (config.liveUrl != last.liveUrl && !config.liveUrl.isEmpty())
        setLiveUrl(config.liveUrl);
    // A configuration without a title keeps the window's own (the application name).
    if (!config.meetingTitle.isEmpty() && windowTitle() != config.meetingTitle) {
        UILogImpl("UI", 2, "%s, windowTitle:%s, meetingTitle:%s", "_handleMeetingConfig",
                  windowTitle().toUtf8().constData(), config.meetingTitle.toUtf8().constData());
        setWindowTitle(config.meetingTitle);
    }
}

void MeetingWindow::_handleWatermarkInfo()
{
    if (!_meetingController)
        return;
    ZeMeetingDataProvider *data = _meetingController->dataProvider();
    const OrvaSDK::ZeWatermarkInfo info = data->watermarkInfo();
    if (_videoContainer)
        _videoContainer->setWatermarkInfo(info);
    if (_notifyWidget)
        _notifyWidget->setWatermark(info, data->meetingMode() == ZEMK::ZeMeetingMode_ShareJoinMeeting);
}

void MeetingWindow::_handleMicEnergyReported()
{
    if (!_meetingController)
        return;
    const ZEMK::ZeVideoInfo info = _meetingController->dataProvider()->localVideoInfo();
    if (_toolBarController)
        _toolBarController->updateVolume(info.micVolume);
    if (_shareToolbar)
        _shareToolbar->updateVolume(info.micVolume);
    if (_videoContainer)
        _videoContainer->updateLocalInfo(info);
}

// ---- Call-centre page delegate

void MeetingWindow::setupCCCUI(bool hidden)
{
    if (_toolBarController)
        _toolBarController->setCCCMode(true, hidden);
    updateMeetingState(hidden ? MS_CallCentreViewUp : MS_CallCentreViewReset, ZeMeetingNotifyScope_None);
}

void MeetingWindow::resetCCCUI()
{
    if (_toolBarController)
        _toolBarController->setCCCMode(false, false);
    updateMeetingState(MS_CallCentreViewReset, ZeMeetingNotifyScope_None);
}

void MeetingWindow::showWebView()
{
    setupCCCUI(false);
    if (_stateWidget)
        _stateWidget->setMeetingState(MeetingStateWidget::CallCenter);
}

void MeetingWindow::hideWebView()
{
    setupCCCUI(true);
    if (_notifyWidget)
        _notifyWidget->setCCCLocked(true);
    if (_bridge && _meetingController) {
        const QString uri = _meetingController->dataProvider()->memberInfo().cccCallUri;
        _bridge->log(QStringLiteral("hidewebWebview cccCalluri") + uri);
    }
    if (_stateWidget)
        _stateWidget->setMeetingState(MeetingStateWidget::None);
}

void MeetingWindow::destoryCallCenterView()
{
    if (_notifyWidget)
        _notifyWidget->setCCCLocked(true);
    if (_stateWidget)
        _stateWidget->setMeetingState(MeetingStateWidget::None);
}

// ---- Caption bar, diagnostics dumper

void MeetingWindow::subinit()
{
    // A child of the video holder, beside the video stack's layout, which leaves its geometry to it.
    _subtitleBar = new SubtitleBar(_ui->video_holder);
    _subtitleBar->hide();
    // Its shows, hides and moves decide where the cells' name strips sit (eventFilter).
    _subtitleBar->installEventFilter(this);
}

void MeetingWindow::_restartSubtitle()
{
    if (!_subtitleBar)
        return;
    if (_caption.text.isEmpty()) {
        if (_subtitleBar->isVisible())
            _subtitleBar->hide();
        return;
    }
    // The bar is the holder's child: its area starts at the holder's own top-left.
    _subtitleBar->startSubtitle(_caption.location, _caption.scroll, _caption.sizeCode, _ui->video_holder->width(),
                                _ui->video_holder->height(), _caption.textColor, _caption.backgroundColor,
                                _caption.text, QPoint(0, 0));
}

void MeetingWindow::InitAEDumper()
{
    // Deliberately empty: audio diagnostics are collected by the engine on request, not here.
}

// ---- A URL scheme asking for another meeting

void MeetingWindow::handleScheme(QEvent *event)
{
    auto *request = dynamic_cast<ZeAwakeEvent *>(event);
    if (!request || !_meetingController)
        return;
    const ZeAwakeType kind = request->awakeType();
    if ((kind != ZeAwakeJoinMeeting && kind != ZeAwakeWXLocal) || !request->valid()) {
        UILogImpl("UI", 2, "%s, ignored request of kind %d", __FUNCTION__, int(kind));
        return;
    }
    if (_schemeQuestion || _linkAfterQuestion) {
        // The question about the earlier link closes unanswered; the newest link asks once the
        // question's modal run has ended.
        _linkAfterQuestion.reset(request->copy());
        if (_schemeQuestion) {
            UILogImpl("UI", 2, "%s a newer link closes the open question", __FUNCTION__);
            _schemeQuestion->close();
        }
        return;
    }
    if (_closeAlert && !_closeAlert->parent() && !_closeAlert->isVisible())
        _closeAlert->deleteLater();
    auto *chooser = new CloseMeetingAlert(_notifyWidget);
    _closeAlert = chooser;
    _schemeQuestion = chooser;
    QPointer<MeetingWindow> self(this);
    chooser->showWithType(CloseMeetingAlertJoinNewMeeting, [self, request](CloseMeetingAlertClickedType answer) {
        // The meeting may have ended while the question was open; then there is nothing to leave.
        if (!self || answer != CloseMeetingAlertClickedLeave)
            return;
        self->_leaveForSchemeMeeting(*request);
    });
    // The modal run may have outlived this window: a meeting that ended meanwhile deleted it.
    if (!self)
        return;
    _schemeQuestion = nullptr;
    if (_closeAlert == chooser) {
        _closeAlert = nullptr;
        chooser->deleteLater();
    }
    if (_linkAfterQuestion) {
        QTimer::singleShot(0, this, [this] {
            const std::unique_ptr<ZeAwakeEvent> next = std::move(_linkAfterQuestion);
            if (next)
                handleScheme(next.get());
        });
    }
}

void MeetingWindow::_leaveForSchemeMeeting(const ZeAwakeEvent &request)
{
    ZeMeetingDataProvider *data = _meetingController->dataProvider();
    ZEMK::ZeMeetingConfigData config = data->meetingDataConfig();
    config.schemeTopic = request.topic();
    config.quitWhenCallFinish = request.quitWhenCallFinish();
    _meetingController->setMeetingConfig(config);
    _bridge->stopCamera(1);
    _bridge->dropCall();
    _schemeAccept = true;
    _meetingController->setMeetingMode(request.contentOnlyMode() ? ZEMK::ZeMeetingMode_ShareJoinMeeting
                                                                 : ZEMK::ZeMeetingMode_Normal);
    if (_videoContainer)
        _videoContainer->setLayoutMode(16, false);
    if (_notifyWidget) {
        _notifyWidget->reset();
        if (!request.contentOnlyMode())
            _notifyWidget->setContentShareHidden(true);
    }
    if (_stateWidget)
        _stateWidget->setMeetingState(MeetingStateWidget::Outgoing);
    ZEMK::ZeMakeCallInfo call = data->newMakeCallInfo(const_cast<ZeAwakeEvent *>(&request));
    _meetingController->makeCall(call);
}

// ---- Named events of later views

