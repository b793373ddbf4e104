#include "HomeWidget.h"

#include "ACEStatisticsDialog.h"
#include "CompereWindow.h"
#include "AutoResizeHandler.h"
#include "CommonSettingsPage.h"
#include "DialogContext.h"
#include "H5Manager.h"
#include "HomeAccount.h"
#include "HomeAvaterWidget.h"
#include "HostMeetingPage.h"
#include "ImageButton.h"
#include "JoinMeetingNotice.h"
#include "JoinMeetingPage.h"
#include "NoticeCenterWeb.h"
#include "OrvaSdkAdaptor.h"
#include "QuickApplication.h"
#include "ScheduleMeetingDialog.h"
#include "ShareScreenPage.h"
#include "StartMeetingPage.h"
#include "UIConfig.h"
#include "UILogImpl.h"
#include "ZeApplication.h"
#include "ZeApplicationObserver.h"
#include "Ui_HomeWidget.h"
#include "VideoSettingsPage.h"
#include "ZeAIVideoSetting.h"
#include "ZEQUICKEVENT.h"
#include "ZeApp.h"
#include "ZeAwakeEvent.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeConfig.h"
#include "ZeDebugWidget.h"
#include "ZeDialog.h"
#include "ZeEventBus.h"
#include "ZeHDPIScaling.h"
#include "ZeInstallSettings.h"
#include "ZeNetworkDetector.h"
#include "ZeOutLookService.h"
#include "ZeSystemInfo.h"
#include "ZeUiCompat.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QTimer>

namespace {

constexpr int kAwakeEventType = 1002;
// Three right-button clicks on the meeting list, each within this time of the previous release,
// turn web-page debugging on; a slower click does not count.
constexpr qint64 kDebugClickWindowMs = 2000;
// How long after the window shows a reminder held while it was hidden comes up.
constexpr int kReminderShowDelayMs = 1000;

} // namespace

int HomeWidget::_lastRecallTime = 0;

HomeWidget::HomeWidget(QWidget *parent)
    : BaseFramelessWidget(parent)
    , _ui(new Ui_HomeWidget)
{
    // Frameless from the start: the flag set later by the frameless set-up would re-create the window
    // with its whole form, and restyle all of it.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    _ui->setupUi(this);

    connect(this, &QObject::destroyed, this, [this] { QuickApplication::UnsubscribeEvent(this); });
    QuickApplication::subscibeEvent(this, ZEQUICKEVENT::sigClientConfigResult.toLocal8Bit(), -1);

    ZeCloudConfigPresenter::shareInstance()->subscript(
        this, {QStringLiteral("showVirtualBackground"), QStringLiteral("enableLive"), QStringLiteral("showMineAbout"),
               QStringLiteral("showFeedBack"), QStringLiteral("showFolder"), QStringLiteral("showContact"),
               QStringLiteral("showHostMeeting"), QStringLiteral("showInviteMeeting"),
               QStringLiteral("showMineCourse"), QStringLiteral("showCalendar"), QStringLiteral("showContentOnly"),
               QStringLiteral("showShareConfig"), QStringLiteral("showNotificationBellIcon")});

    qRegisterMetaType<OrvaSDK::ZeScheduleMeetingInfo>("ZeScheduleMeetingInfo");
    qRegisterMetaType<OrvaSDK::ZeKickOutReason>("ZeKickOutReason");
    qRegisterMetaType<OrvaSDK::ZeCallInfo>("ZeCallInfo");
    qRegisterMetaType<OrvaSDK::ZeCallStateInfo>("ZeCallStateInfo");
    qRegisterMetaType<OrvaSDK::ZeClientConfigResult>("ZeClientConfigResult");
    qRegisterMetaType<OrvaSDK::ZeCloudMeetingRoomResult>("ZeCloudMeetingRoomResult");
    qRegisterMetaType<OrvaSDK::ZeMeetingRoomInfoForInstant>("ZeMeetingRoomInfoForInstant");
    qRegisterMetaType<OrvaSDK::ZeScheduleEvent>("ZeScheduleEvent");
    qRegisterMetaType<MeetingStartType>("MeetingStartType");
    qRegisterMetaType<ZeMediaManualType>("ZeMediaManualType");

    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    connect(bridge, &OrvaSdkAdaptor::sigScheduleMeetingNotification, this, &HomeWidget::scheduleMeetingNotification);

    installEventFilter(this);
    _ui->confList->installEventFilter(this);
    ZeEventBus::instance()->requestPending(this, {kAwakeEventType});

    setStyleSheet(AutoResizeHandler::readStyleSheet(QStringLiteral(":/stylesheet/style_home.qss")));
    setWindowTitle(UIConfig::getInstance()->getAppName());

    setTitleBar(_ui->title, true);
    setContentContainer(_ui->mainWindow);
    for (QWidget *strip : {_ui->warningWidgetP1, _ui->warningWidgetP2, _ui->warningWidgetP3, _ui->warningWidgetP4})
        addIncludeItem(strip);
    roundCorner(_ui->moduleBar, ZEFL::LeftBottom);
    roundCorner(_ui->paddingWindowBlack, ZEFL::LeftTop);

    QScreen *screen = ZeUiCompat::screenAt(pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));

    // The window hides and the tray brings it back; a desktop without a tray has no way back, so
    // there the close button ends the program unless a meeting runs.
    connect(_ui->bt_close, &QPushButton::clicked, this,
            [this] { ZeApplicationObserver::instance()->closeMainWindow(this, _meetingWindow != nullptr); });
    connect(_ui->bt_minimize, &QPushButton::clicked, this, [this] { showMinimized(); });

    loadPage();
    addIncludeItems(_joinPage->includeDragRegionWidgets());
    addIncludeItems(_hostPage->includeDragRegionWidgets());
    addIncludeItems(_shareScreenPage->includeDragRegionWidgets());
    addIncludeItems(_startPage->includeDragRegionWidgets());

    connect(bridge, &OrvaSdkAdaptor::sigMeetingRoomConfig, this, &HomeWidget::_onOwnRoomAnswer);
    connect(bridge, &OrvaSdkAdaptor::sigKickOut, this, &HomeWidget::onkicKout);
    connect(bridge, &OrvaSdkAdaptor::sigUplogResult, this, &HomeWidget::onUplogCallback);
    connect(bridge, &OrvaSdkAdaptor::sigKeepAliveTimeOut, this, &HomeWidget::onKeepAliveTimeOut);
    connect(bridge, &OrvaSdkAdaptor::sigGetUserFullInfoError, this, &HomeWidget::OnGetUserFullInfoError);
    onConfConfigCallback(bridge->userInfo.meetingRoomConfig);
    UILogImpl("UI", 3, "%s Enter", "HomeWidget");
    bridge->getMeetingRoomConfig();

    connect(bridge, &OrvaSdkAdaptor::sigMeetingRoomInfoForInstant, this, &HomeWidget::onMeetingRoomInfoForInstant);
    connect(bridge, &OrvaSdkAdaptor::sigCallInvited, this, &HomeWidget::onCallInvited);
    connect(bridge, &OrvaSdkAdaptor::sigConfStateChanged, this, &HomeWidget::onConfStateChanged);
    connect(bridge, &OrvaSdkAdaptor::sigScheduledEvent, this, &HomeWidget::onScheduleEvent);

    onFlip(ZeCache::instance()->getBool(ZeCacheKey::videoMirror(), false));
    handleScheme();
    connect(_videoPage, &VideoSettingsPage::isFlip, this, &HomeWidget::onFlip);

    H5Manager *h5 = H5Manager::getInstance();
    connect(h5, &H5Manager::sigMeetingStart, this, &HomeWidget::onStartScheduleMeeting);
    connect(h5, &H5Manager::sigCompereStart, this, &HomeWidget::onCompereStart);
    connect(h5, &H5Manager::sigAnnouncementWebHeight, this, &HomeWidget::onAnnouncementWebHeight);
    connect(h5, &H5Manager::sigOpenNotificationCenter, this, &HomeWidget::onOpenNotificationCenter);
    connect(bridge, &OrvaSdkAdaptor::sigCanUseVideoVirtualBackground, this,
            &HomeWidget::onCanUseVideoVirtualBackground);

    // Connected before the request: the engine answers from its own thread and may do so before
    // this constructor has gone on, and a result emitted before the connection is lost to it.
    connect(bridge, &OrvaSdkAdaptor::sigClientConfigResult, this, &HomeWidget::onSigClientConfigResult);
    connect(bridge, &OrvaSdkAdaptor::sigClientConfigResult, this, &HomeWidget::onRefreshUIFeatures);
    connect(bridge, &OrvaSdkAdaptor::sigClientConfigResult, this, &HomeWidget::onAccountStatusDidUpdated);
    bridge->getClientConfig("all");
    bridge->getLiveDomainUrl();
    DialogContext *dialogs = DialogContext::getInstance();
    connect(dialogs, &DialogContext::sigUpgradeVersionCheckResult, this, &HomeWidget::onUpgradeVersionCheckResult);
    connect(dialogs, &DialogContext::sigDownloadState, this, &HomeWidget::onDownloadState);
    connect(dialogs, &DialogContext::sigLoadUpgradeState, this, &HomeWidget::onLoadUpgradeState);
    connect(bridge, &OrvaSdkAdaptor::sigInvitedToMeeting, this, &HomeWidget::onInvitedToMeeting);
    connect(ZeNetworkDetector::instance(), &ZeNetworkDetector::sigNetworkStateChanged, this,
            &HomeWidget::onNetworkStateChanged);

    _cover = new QWidget(_ui->trueWidget);
    _cover->setObjectName(QStringLiteral("cover"));
    _cover->setGeometry(0, 0, 1002, 572);
    _cover->setStyleSheet(QStringLiteral("background-color: rgba(0,0,0,0.30);border-radius: 6;"));
    _cover->hide();
    _delayTimer = new QTimer(this);
    connect(_delayTimer, &QTimer::timeout, this, &HomeWidget::delayDoAction);
    // One timer, restarted by each show: the window system's own show event after ours must not run
    // the held reminder a second time inside its modal run.
    _reminderShowTimer = new QTimer(this);
    _reminderShowTimer->setObjectName(QStringLiteral("reminderShowTimer"));
    _reminderShowTimer->setSingleShot(true);
    connect(_reminderShowTimer, &QTimer::timeout, this, [this] {
        if (!_scheduleDialogPending || !_scheduleDialog)
            return;
        _scheduleDialogPending = false; // before the modal run, which returns only when it closes
        _scheduleDialog->showParentWidget(window());
    });

    _ui->live_L->hide();
    _ui->schedule_L->hide();
    _notice = new JoinMeetingNotice(nullptr);
    showHideWarning(false);
    _startSilentUpgradeCheck();

    connect(_ui->widget_head, &HomeAvaterWidget::onProfileCreateClicked, this, &HomeWidget::onAdressChange);
    connect(_ui->widget_head, &HomeAvaterWidget::onEditedUserPhotoError, this, &HomeWidget::showEditedPhotoDialog);
    connect(bridge, &OrvaSdkAdaptor::sigUserProfileChanged, _ui->widget_head, &HomeAvaterWidget::updateUserPhoto);

    QTimer::singleShot(1000, this, &HomeWidget::_meetingResume);
    connect(ZeOutLookService::getInstance(), &ZeOutLookService::startMeeting, this, &HomeWidget::onStartMeetingChange);
    // The service's hidden page loads once the window has painted (_loadHiddenPages).

    UILogImpl("UI", 2, "AppVersion:%s AppRealVersion:%s", ZeApp::appVersion().toUtf8().constData(),
              ZeApp::appRealVersion().toUtf8().constData());

    _showNoticeCenterIndicator(false);
    // The form's text names the beauty effects too; this version offers the background only.
    _ui->ckbt_set_ai->setText(tr("虚拟背景"));
    setFixedSize(size());

    bridge->callHistory();
    _makeNoticeWindows();

    _moduleGroup = new QButtonGroup(_ui->moduleBar);
    _moduleGroup->setExclusive(true);
    for (QAbstractButton *button :
         std::initializer_list<QAbstractButton *>{_ui->ckbt_conf, _ui->ckbt_adress, _ui->ckbt_folder, _ui->ckbt_set})
        _moduleGroup->addButton(button);

    connect(bridge, &OrvaSdkAdaptor::sigNearExpiredVodNotice, this, &HomeWidget::onNearExpiredVodNotice);
    bridge->nearExpireVodNoticeRequest(false, false, false);
    connect(bridge, &OrvaSdkAdaptor::sigGetUserFullInfoResult, this,
            [this] { _ui->ckbt_set_record->setVisible(!HomeAccount::recordingAccount().isEmpty()); });

    QTimer::singleShot(1000, this, [this] {
        _ui->schedule_L->setVisible(ZeCache::instance()->getBool(ZeCacheKey::scheduleMeetingRedPoint(), false));
        _placeDot(_ui->schedule_L, _ui->ckbt_conf_me);
    });
}

HomeWidget::~HomeWidget()
{
    ZeCloudConfigPresenter::shareInstance()->unSubscript(this);
    ZeEventBus::instance()->unRegister(this);
    disconnect(ZeNetworkDetector::instance(), nullptr, this, nullptr);
    H5Manager::getInstance()->closeLive();
    delete _ui;
    _ui = nullptr;
    if (_compereWindow)
        delete _compereWindow;
    if (_firstVideoDialog) {
        _firstVideoDialog->close();
        delete _firstVideoDialog;
    }
    if (_notice) {
        _notice->close();
        delete _notice;
    }
    delete _passwordAlert.data();
    if (_debugWidget) {
        _debugWidget->hide();
        _debugWidget->deleteLater();
    }
    if (_aceDialog) {
        _aceDialog->hide();
        _aceDialog->deleteLater();
    }
    if (_avDefaultGuide)
        _avDefaultGuide->deleteLater();
    for (NoticeCenterWeb *window : {_noticeCenter, _announcement, _spareNoticeWindow}) {
        window->hide();
        window->deleteLater();
    }
    if (_nearExpiredDialog) {
        _nearExpiredDialog->close();
        _nearExpiredDialog->deleteLater();
    }
}

bool HomeWidget::_inAIVideoSettingPage() const
{
    return _aiVideoPage && _ui->outStackedWidget->currentWidget() == _ui->outpage4
           && _ui->setStackedWidget->currentWidget() == _aiVideoPage;
}

QWidget *HomeWidget::rejoinNotice() const
{
    return _rejoinNotice;
}

ScheduleMeetingDialog *HomeWidget::scheduleDialog() const
{
    return _scheduleDialog;
}

ACEStatisticsDialog *HomeWidget::aceDialog() const
{
    return _aceDialog;
}

void HomeWidget::showEvent(QShowEvent *event)
{
    BaseFramelessWidget::showEvent(event);
    // A second start of the program brings the window the user works in to the front.
    if (ZeApplication *app = ZeApplication::instance())
        app->setActivationWindow(this, true);
    _ui->widget_head->updateUserPhoto();
    _reminderShowTimer->start(kReminderShowDelayMs);
    // The window goes on the screen once this handler has returned; its dialogs follow it there.
    QMetaObject::invokeMethod(this, &HomeWidget::_showDialogsAgain, Qt::QueuedConnection);
    _joinPage->SetAvdsDialogVsible(true);
    if (_noticeUnread) {
        _noticeUnread = false;
        _showNoticeCenterIndicator(true);
    }
}

void HomeWidget::hideEvent(QHideEvent *event)
{
    if (_avDefaultGuide)
        _avDefaultGuide->hide();
    if (_nearExpiredDialog)
        _nearExpiredDialog->hide();
    _joinPage->SetAvdsDialogVsible(false);
    _hideDialogsWithWindow();
    BaseFramelessWidget::hideEvent(event);
    // Hidden before it ever painted (a meeting started at once): the pages load all the same.
    if (_hiddenPagesPending) {
        _hiddenPagesPending = false;
        QTimer::singleShot(0, this, &HomeWidget::_loadHiddenPages);
    }
}

void HomeWidget::closeEvent(QCloseEvent *event)
{
    _commonPage->closeReady();
    BaseFramelessWidget::closeEvent(event);
}

void HomeWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange && _ui)
        _ui->retranslateUi(this);
    UILogImpl("UI", 3, "home widget windows state,is Min:%d", isMinimized() ? 1 : 0);
    BaseFramelessWidget::changeEvent(event);
}

void HomeWidget::resizeEvent(QResizeEvent *event)
{
    BaseFramelessWidget::resizeEvent(event);
    if (_cover && _cover->isVisible())
        _cover->resize(_ui->trueWidget->size());
    UILogImpl("UI", 3, "home resize event: (%d,%d)", width(), height());
}

void HomeWidget::paintEvent(QPaintEvent *event)
{
    BaseFramelessWidget::paintEvent(event);
    if (!ZeHDPIScaling::isCompositionEnabled() || ZeSystemInfo::isWayland()) {
        // Without the translucent rounded frame the module bar's blue must reach the window edges.
        QPainter painter(this);
        painter.fillRect(QRect(0, 0, _ui->moduleBar->width(), height()), QColor(0x2C, 0x73, 0xDC));
    }
    // After this picture is on the screen: the next turn of the event loop.
    if (_hiddenPagesPending) {
        _hiddenPagesPending = false;
        QTimer::singleShot(0, this, &HomeWidget::_loadHiddenPages);
    }
}

bool HomeWidget::onDormancyStateChanged(bool dormancy)
{
    UILogImpl("UI", 2, "%s dormancy = %d", __FUNCTION__, dormancy ? 1 : 0);
    const bool handled = BaseFramelessWidget::onDormancyStateChanged(dormancy);
    if (!dormancy)
        OrvaSdkAdaptor::getInstance()->reConnectWsRightNow();
    return handled;
}

void HomeWidget::onTitleDoubleClicked(bool leftClick)
{
    if (leftClick) {
        if (!_debugWidget)
            _debugWidget = new ZeDebugWidget(nullptr); // deleted by the destructor
        _debugWidget->show();
        _debugWidget->raise();
        return;
    }
    if (!_aceDialog) {
        _aceDialog = new ACEStatisticsDialog(nullptr, ZeConfig::appDataDirectory());
        connect(_aceDialog, &ACEStatisticsDialog::sigEnableAudioDump, this,
                [] { OrvaSdkAdaptor::getInstance()->enableAudioDump(); });
    }
    _aceDialog->show();
    _aceDialog->raise();
}

bool HomeWidget::event(QEvent *event)
{
    return BaseFramelessWidget::event(event);
}

bool HomeWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && int(event->type()) == kAwakeEventType) {
        _awakeEvent = dynamic_cast<ZeAwakeEvent *>(static_cast<ZeEvent *>(event));
        handleScheme();
        return false;
    }
    if (_ui && watched == _noticeCenter && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        _ui->ckbt_notice->setChecked(event->type() == QEvent::Show);
        return false;
    }
    if (_ui && watched == _ui->confList) {
        if (event->type() == QEvent::MouseButtonRelease
            && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
            _rightClickTimer.start();
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress
            && static_cast<QMouseEvent *>(event)->button() == Qt::RightButton) {
            if (_rightClickCount == 0) {
                _rightClickCount = 1;
            } else if (_rightClickTimer.isValid() && _rightClickTimer.elapsed() <= kDebugClickWindowMs
                       && ++_rightClickCount >= 3) {
                _rightClickCount = 0;
                if (ZeInstallSettings::webDebugging()) {
                    ZeConfig::enableWebViewDebugging();
                    UILogImpl("UI", 2, "%s enableWebViewDebugging", __FUNCTION__);
                } else {
                    UILogImpl("UI", 1, "%s: web debugging is not allowed by this installation", __FUNCTION__);
                }
            }
            return true;
        }
    }
    return BaseFramelessWidget::eventFilter(watched, event);
}

#include "moc_HomeWidget.cpp"
