#include "MeetingWindow.h"

#include "ShareToolbar.h"
#include "SubtitleBar.h"

#include "AIFaceManager.h"
#include "ApplyRequesetDetailDialog.h"
#include "CloseMeetingAlert.h"
#include "DialogFactory.h"
#include "IMeetingController.h"
#include "InfoShow.h"
#include "MeetingControlManager.h"
#include "MeetingMuteRequestDialog.h"
#include "MeetingStateWidget.h"
#include "OrvaSdkAdaptor.h"
#include "QuickApplication.h"
#include "RecordManager.h"
#include "RecordView.h"
#include "ShareConfidentialityTipsWidget.h"
#include "ShareItemFocusWidget.h"
#include "SystemWidgetHook.h"
#include "TransLateAdapator.h"
#include "UIConfig.h"
#include "UILogImpl.h"
#include "Ui_MeetingWindow.h"
#include "VideoCaptureManager.h"
#include "ZeAIVideoManager.h"
#include "ZeApplication.h"
#include "ZeAvatarCache.h"
#include "ZeAwakeEvent.h"
#include "ZeEventBus.h"
#include "ZeLayoutController.h"
#include "ZeResourceManager.h"
#include "ZeShareSelectionWidget.h"
#include "ZeStatisticsManager.h"
#include "ZeSystemInfo.h"
#include "ZeToolBarController.h"
#include "ZeUiCompat.h"
#include "ZeVideoContainerWidget.h"

#include <QDateTime>
#include <QLabel>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>

namespace {

// The named events the window receives; each is delivered to the slot "on_" + name.
const char *const kSubscribedEvents[] = {
    "sigSetMeetingwindowRecordAction", "sigHandleCloudRecordIdleState", "sigSetCloudRecordState",
    "sigIMUnreadCountDidChanged",      "sigIMPermissionDidChanged",     "sigHandleShowIMBubbleView",
    "sigIMPermissionResult",           "sigClientConfigResult",
};

} // namespace

ZeWindowController::WindowMaker MeetingWindow::maker()
{
    // The window owns itself: the window controller asks it to destroy itself at the meeting's end.
    return [](IMeetingController *controller) -> ILayoutWindow * { return new MeetingWindow(controller); };
}

MeetingWindow::MeetingWindow(IMeetingController *controller, QWidget *parent)
    : BaseFramelessWidget(parent)
    , ZeAbsLayoutWindow(controller)
    , _ui(new Ui_MeetingWindow)
    , _closeAlert(new CloseMeetingAlert(nullptr))
    , _recordView(std::make_shared<RecordView>(false, this))
    , _clickClock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    // Every subscription is preceded by its own unsubscription on destruction, so that no named
    // event reaches a window that is being destroyed, whichever subscriptions were made.
    for (const char *name : kSubscribedEvents) {
        connect(this, &QObject::destroyed, this, &MeetingWindow::_unsubscribeNamedEvents, Qt::DirectConnection);
        QuickApplication::subscibeEvent(this, QByteArray(name), -1);
    }

    _ui->setupUi(this);
    setWindowTitle(UIConfig::getInstance()->getAppName());
    ZeResourceManager::registerResource(QStringLiteral("ZeMeetingkit.rcc"));
    setFramelessAttribute(ZEFL::Effect, ZeSystemInfo::enableRenderVideoByTransparent());
    if (_meetingController)
        _meetingController->logMeetingKitVersion();

    _dialogFactory = new DialogFactory(this);
    installEventFilter(this);
    ZeEventBus::instance()->registerWithEvent(this, ZeAwakeEvent::EventType);
    _initFrameless();

    _ui->bt_info_show->hide();
    _ui->tv_meeting_number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    _ui->bt_info_show->setAttribute(Qt::WA_Hover);
    _ui->bt_info_show->installEventFilter(this);
    updateBtnShowInfoHoverState(false);
    _ui->bt_dark_watermark_show->hide();
    _ui->tv_meeting_time->setAttribute(Qt::WA_Hover);
    _ui->tv_meeting_time->installEventFilter(this);
    _ui->titlebar->setAttribute(Qt::WA_Hover);
    _ui->titlebar->installEventFilter(this);

    _widgetHook = new SystemWidgetHook(this);
    _escShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    _escShortcut->setContext(Qt::WindowShortcut);
    connect(_escShortcut, &QShortcut::activated, this, &MeetingWindow::handleShortcut);
    _muteRequestDialog = new MeetingMuteRequestDialog(nullptr);

    _moveScreenToCenter();
    initToolbar();
    initBottombar();
    initClickEvent();
    initMeetingSettingMenu();
    subinit();

    _bridge = OrvaSdkAdaptor::getInstance();
    _initMeetingControlManager();
    VideoCaptureManager::instance();

    zeRegisterEngineMetaTypes();
    qRegisterMetaType<MeetingNotifyWidget::NotifyType>("MeetingNotifyWidget::NotifyType");

    _makeConnections();
    _initWhiteboard();
    initCallStateConnections();
    _initMenuConnections();
    _initDialogConnections();
    initShareConnections();
    initAnnotationHandle();
    _initChat();

    setAttribute(Qt::WA_MouseTracking);
    setMinimumSize(size());
    _applyRequestDialog = new ApplyRequesetDetailDialog(nullptr);
    _mediaFolder = _defaultMediaFolder();

    if (QScreen *screen = ZeUiCompat::screen(this)) {
        connect(screen, &QScreen::geometryChanged, this, &MeetingWindow::onGeometryChanged);
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, &MeetingWindow::onGeometryChanged);
    }
    onGeometryChanged();

    ZeStatisticsManager::instance()->report(ZESTATSCAT_OperSetting, QStringLiteral("mmsCapabilities"),
                                            QVariantMap{{QStringLiteral("languageSelection"), true}});

    _translateAdapter = Translate::TransLateAdapator::getInstance();
    _ui->bt_close->setFocusPolicy(Qt::ClickFocus);
    _ui->bt_max->setFocusPolicy(Qt::ClickFocus);
    _ui->bt_min->setFocusPolicy(Qt::ClickFocus);
    if (ZeApplication *app = ZeApplication::instance())
        app->setSystemRequiredFlag(ZeSystemInfo::MeetingRequired, true);

    ZeAIVideoManager::instance()->onCanUseVideoVirtualBackground(_bridge->aiVideoCanUse());
    _initCaptions();

    _ui->bottom_bar_holder->installEventFilter(this);
}

void MeetingWindow::_makeConnections()
{
    // The rows whose receivers live in this part of the window; the call-state rows are made by
    // initCallStateConnections, the sharing, whiteboard, chat and caption rows come with those views.
    connect(_bridge, &OrvaSdkAdaptor::sigRecvCloudRecordResponse, _notifyWidget,
            [this](OrvaSDK::ZeCloudRecordState state, int, QString) {
                if (_notifyWidget)
                    _notifyWidget->onRecordStateChanged(state);
            });
    connect(_notifyWidget, &MeetingNotifyWidget::sigNotifyBtnClicked, this, &MeetingWindow::onNotifyBtnClicked);
}

void MeetingWindow::_unsubscribeNamedEvents(QObject *window)
{
    QuickApplication::UnsubscribeEvent(window);
}

MeetingWindow::~MeetingWindow()
{
    QuickApplication::UnsubscribeEvent(this);
    UILogImpl("UI", 2, "MeetingWindow delloc");
    QuickApplication::publishEvent("sigCloudReocordReset", Qt::AutoConnection, true);
    ZeAIVideoManager::instance()->onMeetingDisableVirtualBackground(false);
    _deleteAiVideoWidget();
    ZeEventBus::instance()->unRegister(this);
    _clearMeetingControlManager();
    if (ZeApplication *app = ZeApplication::instance())
        app->setSystemRequiredFlag(ZeSystemInfo::MeetingRequired, false);

    if (_meetingTimer) {
        _meetingTimer->stop();
        _meetingTimer->deleteLater();
        _meetingTimer = nullptr;
    }
    // The recording manager outlives the window; it must not keep the area's layout after it goes.
    RecordManager::instance()->setMeetingRecordLayout(nullptr);
    if (_videoContainer)
        _videoContainer->clearVideos();
    delete _layoutController;
    _layoutController = nullptr;

    if (_stateWidget) {
        _stateWidget->close();
        _stateWidget->deleteLater();
        _stateWidget = nullptr;
    }
    _releaseMenus();
    _releaseDialogs();
    if (_closeAlert) {
        _closeAlert->close();
        _closeAlert->deleteLater();
        _closeAlert = nullptr;
    }
    if (_shareFocusWidget) {
        _shareFocusWidget->close();
        _shareFocusWidget->deleteLater();
    }
    if (_notifyWidget) {
        _notifyWidget->close();
        _notifyWidget->deleteLater();
        _notifyWidget = nullptr;
    }
    if (_subtitleBar) {
        _subtitleBar->close();
        _subtitleBar->deleteLater();
        _subtitleBar = nullptr;
    }
    if (_shareWarning) {
        _shareWarning->close();
        _shareWarning->deleteLater();
    }
    if (_networkDataShow) {
        _networkDataShow->close();
        _networkDataShow->deleteLater();
    }
    if (_infoShow) {
        _infoShow->close();
        _infoShow->deleteLater();
        _infoShow = nullptr;
    }
    if (_shareToolbar) {
        _shareToolbar->close();
        _shareToolbar->deleteLater();
    }
    // The player has no parent: left behind, it would go on playing and start its share in the
    // next meeting.
    _closeMediaPlayer();
    if (_sharePicker) {
        // The picker may still finish a question after the window is gone: it must not call back.
        _sharePicker->detachDataSource();
        _sharePicker->close();
        _sharePicker->deleteLater();
    }
    if (_debugWidget) {
        _debugWidget->close();
        _debugWidget->deleteLater();
    }
    if (_translateAdapter)
        _translateAdapter->resetAdaptor();
    _releaseCaptions();
    if (_applyRequestDialog) {
        _applyRequestDialog->close();
        _applyRequestDialog->deleteLater();
        _applyRequestDialog = nullptr;
    }
    if (_muteRequestDialog) {
        _muteRequestDialog->close();
        _muteRequestDialog->deleteLater();
        _muteRequestDialog = nullptr;
    }
    delete _widgetHook;
    _widgetHook = nullptr;
    if (_dialogFactory) {
        _dialogFactory->deleteLater();
        _dialogFactory = nullptr;
    }
    if (_meetingControlManager)
        _meetingControlManager->deleteLater();
    _recordView.reset();

    if (_bridge) {
        _bridge->userInfo.isHost = false;
        _bridge->userInfo.isCochair = false;
        _bridge->userInfo.clientConfig.meetingControlFlag1 = false;
    }
    ZeAvatarCache::instance()->clear();
    delete _ui;
}

void MeetingWindow::setClickClock(Clock clock)
{
    _clickClock = clock ? std::move(clock) : Clock([] { return QDateTime::currentMSecsSinceEpoch(); });
}

#include "moc_MeetingWindow.cpp"
