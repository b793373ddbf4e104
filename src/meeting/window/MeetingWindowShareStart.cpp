#include "MeetingWindow.h"

#include "IMeetingController.h"
#include "OrvaSdkAdaptor.h"
#include "ShareItemFocusWidget.h"
#include "SystemWidgetHook.h"
#include "UILogImpl.h"
#include "Ui_MeetingWindow.h"
#include "AnnotationHandler.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeLayoutController.h"
#include "ZeMeetingDataProvider.h"
#include "ZeStatisticsManager.h"
#include "ZeSystemInfo.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeToolBarController.h"
#include "ZeUiCompat.h"
#include "annotationdelegate.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

#include <cmath>

// Starting a share and following it: the engine requests for a screen, a window or a region, the
// engine's content states, minimising the window and framing the shared screen or region once the
// content runs, and the region frame's moves.

namespace {

constexpr int kShareOptionAudio = 1;
constexpr int kShareOptionFluency = 2;
constexpr int kShareOptionForbidAnnotation = 4;
// A full-screen window is first returned to normal; the minimise waits for that change to settle.
constexpr int kFullScreenMinimiseDelayMs = 200;
constexpr ZeMeetingNotifyScopes kShareStateScope = ZeMeetingNotifyScope_Main | ZeMeetingNotifyScope_Dual;

// The picker titles the primary screen in its own context; either text means the primary screen.
bool isPrimaryScreenTitle(const QString &title)
{
    return title == QLatin1String("当前屏幕")
           || title == QCoreApplication::translate("ZeShareSelectionWidget", "当前屏幕");
}

int ceilToInt(float value)
{
    return int(std::ceil(value));
}

} // namespace

void MeetingWindow::startShare()
{
    if (!_meetingController)
        return;
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    if (_bridge->isContentSharing()) {
        // The new share starts when the engine reports the running one stopped.
        onCloseShare(0);
        onCloseShareSelectionWidget();
        _restartShare = true;
        return;
    }
    ZeShareInfo *share = provider->shareInfo();
    share->shareState = 2;
    share->lastShareKind = 2;
    onCloseShareSelectionWidget();

    const int options = share->shareOptions;
    const ZeDualWindowState *dual = provider->dualWindowInfo();
    const bool echoLocally = dual->displayMode == 2 && dual->echoLocalShareWindow;
    const auto startSharing = [this, options, share] {
        _bridge->startContentSharing(OrvaSDK::ZeDualStreamMode(OrvaSDK::ZeDualStreamMode_Screen
                                                               + (options & kShareOptionAudio)),
                                     false, !(options & kShareOptionForbidAnnotation));
        share->flag = true;
    };

    OrvaSDK::ZeContentInfo content;
    content.audio = options & kShareOptionAudio;
    switch (_shareSource.type) {
    case ShareSourceType_Screen: {
        startSharing();
        _bridge->setWaylandSharePrimaryScreen(isPrimaryScreenTitle(_shareSource.title));
        const QByteArray monitor = _shareSource.name.toUtf8();
        content.name = monitor.constData();
        content.fluencyFirst = (options & kShareOptionFluency)
                               || ZeCache::instance()->getBool(ZeCacheKey::perModeState(), false);
        _bridge->startContentCapture(OrvaSDK::ZeContentCaptureType_Screen, content, echoLocally);
        UILogImpl("UI", 2, "%s, start share monitor", "startShare");
        break;
    }
    case ShareSourceType_AppWindow:
        startSharing();
        content.windowHandle = _shareSource.handle;
        content.fluencyFirst = options & kShareOptionFluency;
        _bridge->startContentCapture(OrvaSDK::ZeContentCaptureType_AppWindow, content, echoLocally);
        break;
    case ShareSourceType_Region: {
        startSharing();
        // The frame opens at its default place; the engine captures its inside in device pixels.
        const float ratio = float(devicePixelRatioF());
        const QRect region = ShareItemFocusWidget::defauleRegion();
        const int left = ceilToInt(float(region.left()) * ratio);
        const int top = ceilToInt(float(region.top()) * ratio);
        const int right = ceilToInt(float(region.right() - region.left() + 1) * ratio) + left - 1;
        const int bottom = ceilToInt(float(region.bottom() - region.top() + 1) * ratio) + top - 1;
        _shareRegion = QRect(QPoint(left, top), QPoint(right, bottom));
        content.x = left;
        content.y = top;
        content.width = right - left + 1;
        content.height = bottom - top + 1;
        content.fluencyFirst = true;
        _bridge->startContentCapture(OrvaSDK::ZeContentCaptureType_Screen, content, echoLocally);
        UILogImpl("UI", 2, "%s, start share monitor with region", "startShare");
        break;
    }
    case ShareSourceType_OtherVideo:
        _startOtherSourceShare();
        break;
    case ShareSourceType_Whiteboard: {
        // The user's own board, named as the engine names the local participant.
        const ZEMK::ZeVideoInfo local = provider->localVideoInfo();
        OrvaSDK::ZeWhiteBoardInfo info;
        info.sharerName = local.displayName;
        info.sharerId = local.callUri;
        _startWhiteBoard(false, info);
        break;
    }
    default:
        // A media file's capture is driven by the media player.
        break;
    }

    if (provider->meetingMode() == ZEMK::ZeMeetingMode_ShareJoinMeeting) {
        _ui->bottom_bar_holder->hide();
        if (_notifyWidget)
            _notifyWidget->setShareStatus(true);
    }
    // The whiteboard reports its own start.
    if (_shareSource.type != ShareSourceType_Whiteboard)
        ZeStatisticsManager::instance()->report(ZESTATSCAT_OperConfOperation, QStringLiteral("content"),
                                                QVariantMap{{QStringLiteral("contentType"), QStringLiteral("desk")}});
}

void MeetingWindow::onContentStateChagend(OrvaSDK::ZeContentState state)
{
    if (!_meetingController)
        return;
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    ZeShareInfo *share = provider->shareInfo();
    switch (int(state)) {
    case OrvaSDK::ZeContentState_Stopped:
        // The media player stops the engine's share to switch files; that is not the share's end.
        if (_mediaReplacing)
            return;
        share->shareState = 0;
        updateMeetingState(MS_ShareStateChanged, kShareStateScope);
        if (_toolBarController)
            _toolBarController->setLayoutEnabled(true);
        if (_widgetHook)
            _widgetHook->unregisterHook();
        _appWindowGone = false;
        _sharePaused = false;
        if (!_restartShare) {
            if (share->shareState != 1)
                onCloseShare(0);
            if (_shareSource.type == ShareSourceType_MediaFile)
                _closeMediaPlayer();
        } else if (_shareSource.type != ShareSourceType_MediaFile) {
            startShare();
        }
        closeAnnotationState(false);
        if (provider->confProperty().flag3) // the conference holds content
            refreshContentOnHoldDialog(false);
        break;
    case OrvaSDK::ZeContentState_Started:
        share->shareState = 2;
        share->lastShareKind = 2;
        _restartShare = false;
        if (provider->annotationInfo()->on && !provider->annotationInfo()->flag)
        {
            closeAnnotationState(false);
            AnnotationHandler::getInstance()->resumeAnnotationInitAction();
        }
        updateMeetingState(MS_ShareStateChanged, kShareStateScope);
        if (provider->confProperty().flag3) // the conference holds content
            refreshContentOnHoldDialog(true);
        break;
    case OrvaSDK::ZeContentState_PoorNetwork:
        _restartShare = false;
        ZeToast::instance()->show(_notifyWidget, tr("当前网络状况差，共享屏幕质量不佳"), ZeToast::Info, QString());
        break;
    case 4:
        _restartShare = false;
        break;
    case OrvaSDK::ZeContentState_ShareLimit:
        _restartShare = false;
        ZeToast::instance()->show(
            _notifyWidget, tr("共享内容路数已达上限，无法发起更多的共享。请等待其他参会者停止共享后再重试"),
            ZeToast::Info, QString());
        // Nothing is shared: the window must not stay in the sharing state the start set.
        if (!_bridge->isContentSharing() && share->shareState == 2) {
            share->shareState = 0;
            setStartShareUI();
        }
        break;
    default:
        break;
    }
}

void MeetingWindow::_handleShareStateChanged()
{
    if (!_meetingController || !_layoutController)
        return;
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    const int dualMode = provider->dualWindowInfo()->displayMode;
    if (dualMode == 1 || dualMode == 3)
        handleDualShareMainWindowPos();
    const int kind = provider->shareInfo()->shareState;
    if (kind == 0) {
        _layoutController->changeLayout(ZeLayoutAction_StopShare);
        return;
    }
    if (kind == 2 && dualMode != 3 && provider->meetingMode() != ZEMK::ZeMeetingMode_ShareJoinMeeting) {
        if (_toolBarController)
            _toolBarController->setLayoutEnabled(false);
        _setMeetingwindowMin(true);
        _layoutController->changeLayout(ZeLayoutAction_StartShare);
        OpenShare();
        return;
    }
    _layoutController->changeLayout(ZeLayoutAction_StartShare);
    if (kind == 2)
        OpenShare();
}

void MeetingWindow::OpenShare()
{
    if (!_meetingController)
        return;
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    _bridge->startAnnotation();
    if (provider->dualWindowInfo()->displayMode != 3) {
        if (isFullScreen()) {
            showNormal();
            hide();
            QTimer::singleShot(kFullScreenMinimiseDelayMs, this,
                               [this] { setWindowState(windowState() | Qt::WindowMinimized); });
            return;
        }
        showMinimized();
        updateMeetingState(MS_MainMinimizedForShare, ZeMeetingNotifyScope_Floating);
    }

    const ShareSourceType type = _shareSource.type;
    const ZeAnnotationState *annotation = provider->annotationInfo();
    if (type == ShareSourceType_AppWindow) {
        _showShareToolbar(0);
    } else if (type == ShareSourceType_MediaFile || type == ShareSourceType_OtherVideo) {
        _showShareToolbar(annotation->flag ? 1 : 3);
    } else {
        // The frame is see-through with a compositing manager and cut to its bars without one; it
        // also carries the sharer's annotation overlay.
        if (!_shareFocusWidget) {
            _shareFocusWidget = new ShareItemFocusWidget(nullptr, type == ShareSourceType_Region, false);
            connect(_shareFocusWidget, &ShareItemFocusWidget::focusWidgetWillMove, _shareFocusWidget,
                    [this] { _onShareFocusWillMove(); }, Qt::DirectConnection);
            connect(_shareFocusWidget, &ShareItemFocusWidget::focusWidgetRectDidChanged, _shareFocusWidget,
                    [this](const QString &monitor, const QRect &rect) { _onShareFocusRectChanged(monitor, rect); },
                    Qt::DirectConnection);
        }
        if (_shareFocusWidget) {
            annotationdelegate *delegate = _shareFocusWidget->annotationDelegate();
            bool screenFound = false;
            if (type == ShareSourceType_Screen) {
                for (QScreen *screen : QGuiApplication::screens()) {
                    if (screen->name() != _shareSource.name)
                        continue;
                    screenFound = true;
                    const QRect area = screen->geometry();
                    UILogImpl("UI", 2, "line: %d, func: %s _shareFocusWidget: %p, selecte screen: %s, pos x: %d, - y: %d",
                              __LINE__, "OpenShare", static_cast<void *>(_shareFocusWidget.data()),
                              _shareSource.name.toUtf8().constData(), area.x(), area.y());
                    _shareFocusWidget->move(area.topLeft());
                    _shareFocusWidget->setFixedSize(area.size());
                    if (delegate) {
                        delegate->updateAnnotation(area.x(), area.y(), area.width(), area.height());
                        delegate->updateMonitorName(_shareSource.name);
                    }
                    break;
                }
            }
            if (delegate) {
                delegate->isMonitorShare(AnnotationHandler::getInstance()->getAnnotattationToolbarPtr(), screenFound,
                                         annotation->flag, annotation->on);
                connect(delegate, &annotationdelegate::sigSponsorAnnotationAction, this,
                        &MeetingWindow::onSponsorAnnotationAction, Qt::UniqueConnection);
            }
            // Under Wayland the compositor marks a shared screen itself.
            if (!(ZeSystemInfo::isWayland() && type == ShareSourceType_Screen))
                _shareFocusWidget->show();
        }
        _showShareToolbar(0);
    }
    _refreshIMTag();
}

void MeetingWindow::_onShareFocusWillMove()
{
    if (_shareSource.type == ShareSourceType_Region && !_sharePaused)
        _bridge->pauseContentCapture();
}

void MeetingWindow::_onShareFocusRectChanged(const QString &monitor, const QRect &rect)
{
    if (_shareSource.type != ShareSourceType_Region)
        return;
    _shareRegion = rect;
    // The frame reports logical pixels; the engine captures device pixels of the frame's screen.
    const QScreen *screen = nullptr;
    for (const QScreen *candidate : QGuiApplication::screens()) {
        if (candidate->name() == monitor)
            screen = candidate;
    }
    if (!screen)
        screen = ZeUiCompat::screen(this);
    const qreal ratio = screen ? screen->devicePixelRatio() : devicePixelRatioF();
    _bridge->updateContentCaptureRegion(monitor.toStdString(), int(rect.top() * ratio), int(rect.bottom() * ratio),
                                        int(rect.left() * ratio), int(rect.right() * ratio));
    if (!_sharePaused)
        _bridge->resumeContentCapture();
}
