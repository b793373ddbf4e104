#include "MeetingWindow.h"

#include "ApplyRequesetDetailDialog.h"
#include "FrameLayout.h"
#include "IMeetingController.h"
#include "MeetingControlManager.h"
#include "MeetingSettings.h"
#include "ImageButton.h"
#include "MeetingStateWidget.h"
#include "RecordManager.h"
#include "RecordView.h"
#include "UILogImpl.h"
#include "Ui_MeetingWindow.h"
#include "WaitingRoomBubbleView.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeLayoutAction.h"
#include "ZeLayoutController.h"
#include "ZeMeetingDataProvider.h"
#include "ZeToolBar.h"
#include "ZeToolBarController.h"
#include "ZeVideoContainerWidget.h"

#include <QHBoxLayout>
#include <QTimer>

void MeetingWindow::initToolbar()
{
    // Title-bar buttons: the network level (its double click opens the call statistics) and the lock.
    _ui->bt_net_level->setIcon(QStringLiteral(":/res/meeting/meeting_net_4.png"));
    _ui->bt_net_level->setHoverIcon(QStringLiteral(":/res/meeting/meeting_net_4_hover.png"));
    _ui->bt_net_level->setFocusPolicy(Qt::NoFocus);
    _ui->bt_min->setIcon(QStringLiteral(":/res/meeting/meeting_min.png"));
    _ui->bt_max->setIcon(QStringLiteral(":/res/meeting/meeting_max.png"));
    _ui->bt_close->setIcon(QStringLiteral(":/res/meeting/meeting_close.png"));
    _ui->bt_lock->setFocusPolicy(Qt::NoFocus);
    _initTipWatchers();
    connect(_ui->bt_net_level, &QPushButton::clicked, this, &MeetingWindow::_onNetLevelClicked);

    const ZEMK::ZeMeetingMode mode =
        _meetingController ? _meetingController->dataProvider()->meetingMode() : ZEMK::ZeMeetingMode_Normal;
    _notifyWidget = new MeetingNotifyWidget(this, mode == ZEMK::ZeMeetingMode_ShareJoinMeeting);
    _notifyWidget->setObjectName(QStringLiteral("MeetingNotifyWidget"));
    _notifyWidget->installEventFilter(this);

    auto *frameLayout = new FrameLayout(0, 0, 0); // installed on video_holder below, which owns it
    _videoContainer = new ZeVideoContainerWidget(this);
    _layoutController = new ZeLayoutController(_videoContainer);
    _layoutController->setMeetingController(_meetingController);
    _layoutController->setMeetingNotifyWidget(_notifyWidget);
    connect(_videoContainer, &ZeVideoContainerWidget::sigAnnotationCellAction, this,
            &MeetingWindow::onRecvAnnotationAction);
    frameLayout->addWidget(_notifyWidget);
    frameLayout->addWidget(_videoContainer);

    _stateWidget = new MeetingStateWidget(this);
    _stateWidget->setCCCConfig(this);
    frameLayout->addWidget(_stateWidget);
    // The waiting room's leave button is wired with the other leave roads.
    _stateWidget->raise();
    _stateWidget->activateWindow();

    _ui->video_holder->setLayout(frameLayout);

    connect(_videoContainer, &ZeVideoContainerWidget::sigVideoLayoutFinished, this, &MeetingWindow::onLayoutFinished);
    RecordManager::instance()->setMeetingRecordLayout(_videoContainer);

    _meetingTimer = new QTimer(this);
    connect(_meetingTimer, &QTimer::timeout, this, &MeetingWindow::onTimerEvent);
}

void MeetingWindow::onLayoutFinished()
{
    if (_recordView)
        _recordView->updateLocalRecordLayoutIfNeeded();
}

void MeetingWindow::initBottombar()
{
    _setToolBarVisible(false);
    auto *row = new QHBoxLayout(_ui->bottom_bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    _toolBarController = new ZeToolBarController(this, _ui->bottom_bar);
    const ZEMK::ZeMeetingMode mode =
        _meetingController ? _meetingController->dataProvider()->meetingMode() : ZEMK::ZeMeetingMode_Normal;
    _toolBarController->enableShareJoinMeeting(mode == ZEMK::ZeMeetingMode_ShareJoinMeeting);
    _toolBarController->setDelegate(this);

    if (ZeToolBar *toolBar = _toolBarController->toolBar()) {
        _ui->bottom_bar->setStyleSheet(QStringLiteral("background:rgb(36,41,54)"));
        toolBar->setBackGroundColor(QColor(36, 41, 54, 255));
        if (ZeCache::instance()->getBool(ZeCacheKey::alwaysShowToolbar(), true))
            toolBar->setHiddenPolicy(ZeToolBarHidenPolicyAlwaysShow);
        row->addWidget(toolBar);
    }
}

void MeetingWindow::initClickEvent()
{
    connect(_ui->bt_min, &QPushButton::clicked, this, [this] { handleMinimized(true); });
    connect(_ui->bt_max, &QPushButton::clicked, this, &MeetingWindow::onMaxOrNormal);
    connect(this, &MeetingWindow::sigWindowsMaxOrNormal, this, &MeetingWindow::onMaxOrNormal);
    connect(_stateWidget, &MeetingStateWidget::sigInviateRefuse, this, [this] {
        if (_meetingController)
            _meetingController->rejectCall();
    });
    // The close button, the outgoing hang-up, the password and the waiting room's leave belong to the
    // leave roads; the strip's content-share button is connected with the share road.
    initCallStateClickEvents();
}

void MeetingWindow::onNotifyBtnClicked(MeetingNotifyWidget::NotifyType type)
{
    switch (type) {
    case MeetingNotifyWidget::ScreenLockedNotify:
        if (_layoutController)
            _layoutController->unLockLayout(16, true);
        break;
    case MeetingNotifyWidget::ApplySpeakNotify:
        if (_applyRequestDialog) {
            _applyRequestDialog->show();
            _applyRequestDialog->raise();
        }
        break;
    case MeetingNotifyWidget::InteractiveToolNotify:
        if (_meetingControlManager)
            _meetingControlManager->commonHintBtnAction();
        break;
    default:
        break;
    }
}

void MeetingWindow::toolBarClickEvent(ZeToolBarButton::ZeToolBarButtonType type)
{
    switch (type) {
    case ZeToolBarButton::TypeMore:
        _onMoreClicked();
        break;
    case ZeToolBarButton::TypeFullScreen:
        _hideMenu();
        if (!isFullScreen()) {
            if (_videoContainer)
                _videoContainer->setDelayUpdateGeometry(true);
            _stateChanging = true;
            _setToolBarVisible(false);
            QTimer::singleShot(100, this, [this] {
                _stateChanging = false;
                showFullScreen();
            });
        } else {
            showNormal();
        }
        _hideMenu();
        break;
    case ZeToolBarButton::TypeParticipants:
        if (_meetingController)
            _meetingController->openCompereWindow();
        _hideMenu();
        break;
    case ZeToolBarButton::TypeShare:
        shareButtonClicked();
        _hideMenu();
        break;
    case ZeToolBarButton::TypeLayout:
        if (_layoutController)
            _layoutController->changeLayout(ZeLayoutAction_Auto);
        _hideMenu();
        break;
    case ZeToolBarButton::TypeCamera:
    case ZeToolBarButton::TypeHangUp:
        handleCallToolbarClick(type);
        _hideMenu();
        break;
    case ZeToolBarButton::TypeMicrophone:
        if (_meetingController)
            _meetingController->audioOperation(true);
        _hideMenu();
        break;
    case ZeToolBarButton::TypeCaptions:
        _hideMenu();
        _onCaptionsButtonClicked();
        break;
    case ZeToolBarButton::TypeCaptionLanguage:
        _hideMenu();
        _onCaptionMenuButtonClicked();
        break;
    case ZeToolBarButton::TypeInvite:
        _hideMenu();
        showInviteLink();
        break;
    default:
        _hideMenu();
        break;
    }
    refreshContentOnHoldBubbleViewPos(true);
    if (_recordView)
        _recordView->onToolBarClickEvent(int(type));
}

void MeetingWindow::toolBarVisible(bool visible)
{
    if (_stateChanging)
        return;
    _toolBarShown = visible;
    if (isFullScreen() && (_isOnHold() || visible || _confMemberFlag))
        _ui->titlebar->show();
    if (_isConnected() && !_isOnHold()) {
        // An open "more" menu keeps the bar it stands on.
        const bool menuShown = _meetingSettings && _meetingSettings->isVisible();
        _setToolBarVisible(menuShown || visible);
        if (_toolBarController && _toolBarController->toolBar())
            _toolBarController->toolBar()->setMeetingSettingShow(menuShown);
    }
    if (visible || !_isOnHold()) {
        refreshOnBottomBarBubblePos(_waitingRoomBubble, ZeToolBarButton::TypeParticipants);
        refreshOnBottomBarBubblePosByQuickEvent(topLevelWidget(), ZeToolBarButton::TypeMore, ZEMK::ZeMeetingBubble_IM);
        refreshContentOnHoldBubbleViewPos(true);
    }
    if (_liveButton)
        _liveButton->setVisible(visible);
}

void MeetingWindow::onMeetingModeChanged()
{
    if (!_meetingController)
        return;
    switch (_meetingController->dataProvider()->meetingMode()) {
    case ZEMK::ZeMeetingMode_ShareJoinMeeting:
        if (_toolBarController) {
            _toolBarController->setIsContentShare(true);
            _toolBarController->enableShareJoinMeeting(true);
        }
        break;
    case ZEMK::ZeMeetingMode_Normal:
        if (_toolBarController) {
            _toolBarController->setIsContentShare(false);
            _toolBarController->enableShareJoinMeeting(false);
        }
        _setToolBarVisible(false);
        break;
    case ZEMK::ZeMeetingMode_CCC:
        if (_notifyWidget)
            _notifyWidget->setCCCLocked(true);
        // The call centre's page steers the window through its bridge (it asks to be shown).
        if (_stateWidget)
            _stateWidget->loadCCCUrl(_meetingController->dataProvider()->cccUrl());
        break;
    }
}
