#include "MeetingWindow.h"

#include "AudioPageDialog.h"
#include "FaceOptionsDialog.h"

#include "ShareToolbar.h"
#include "SubtitleBar.h"

#include "AutoResizeHandler.h"
#include "DtmfDialog.h"
#include "IMeetingController.h"
#include "InfoShow.h"
#include "MeetingStateWidget.h"
#include "OrvaSdkAdaptor.h"
#include "QtSingleApplication.h"
#include "QuickApplication.h"
#include "RecordView.h"
#include "UILogImpl.h"
#include "VideoLayoutRegion.h"
#include "ZeAwakeEvent.h"
#include "Ui_MeetingWindow.h"
#include "WaitingRoomBubbleView.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeContainerWidget.h"
#include "ZeLayoutAction.h"
#include "ZeLayoutController.h"
#include "ZeMeetingDataProvider.h"
#include "ZeSystemInfo.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeToolBar.h"
#include "ZeToolBarController.h"
#include "ZeUiCompat.h"
#include "ZeVideoContainerWidget.h"

#include <QApplication>
#include <QCursor>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString kMaxIcon = QStringLiteral(":/res/meeting/meeting_max.png");
const QString kRestoreIcon = QStringLiteral(":/res/meeting/ic_meeting_over.png");
constexpr int kBottomBarHeight = 56;
// Window-state switches and bar refreshes wait for the window manager's answer to the previous step.
constexpr int kStateDelayMs = 100;
constexpr int kBarRefreshDelayMs = 10;
constexpr int kScreenFitDelayMs = 200;
constexpr int kUnhideAfterRestoreMs = 1000;
constexpr int kMinimiseDelayMs = 50;

} // namespace

// ---- Frameless set-up and screen fitting

void MeetingWindow::_initFrameless()
{
    setFramelessAttributes(framelessAttributes() | ZEFL::Resizable | ZEFL::DblClkToMax);
    setFramelessAttribute(ZEFL::Effect, ZeSystemInfo::enableRenderVideoByTransparent());
    setTitleBar(_ui->titlebar, true);
    setBackgroundColor(QColor(0x0F, 0x12, 0x1A, 0xFF));
    setFramelessStyleSheet(QStringLiteral(":/stylesheet/style_meeting.qss"));
}

void MeetingWindow::_moveScreenToCenter()
{
    QScreen *screen = ZeUiCompat::screen(this);
    if (_meetingController && _meetingController->dataProvider()->dualWindowInfo()->displayMode != 4)
        screen = QGuiApplication::primaryScreen();
    moveToScreenCenter(screen);
}

void MeetingWindow::onGeometryChanged()
{
    if (AutoResizeHandler::isOutScreen(this)) {
        QTimer::singleShot(kScreenFitDelayMs, this, &MeetingWindow::forceSetWindowSize);
    } else if (_forcedSize) {
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setMinimumSize(0, 0);
        _forcedSize = false;
    }
    if (QScreen *screen = ZeUiCompat::screen(this))
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, &MeetingWindow::onGeometryChanged,
                Qt::UniqueConnection);
}

void MeetingWindow::forceSetWindowSize()
{
    if (!AutoResizeHandler::isOutScreen(this))
        return;
    QScreen *screen = ZeUiCompat::screen(this);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    setFixedSize(area.size());
    move(area.topLeft());
    _forcedSize = true;
}

// ---- Maximise, normal, full screen

void MeetingWindow::onMaxOrNormal()
{
    _captionsOnMaxOrNormal();
    _hideMenu();
    if (!isFullScreen() && !isMaximized()) {
        _ui->bt_max->setIcon(kRestoreIcon);
        if (_notifyWidget && !_notifyWidget->isClosed())
            _notifyWidget->hide();
        _setToolBarVisible(false);
        _stateChanging = true;
        QTimer::singleShot(kStateDelayMs, this, [this] {
            _stateChanging = false;
            showMaximized();
        });
    } else {
        if (_toolBarController && _toolBarController->toolBar())
            _toolBarController->toolBar()->reload(ZeToolBarButton::TypeFullScreen);
        if (_notifyWidget && !_notifyWidget->isClosed())
            _notifyWidget->show();
        showNormal();
        _ui->bt_max->setIcon(kMaxIcon);
    }
    if (_recordView)
        _recordView->hideRecordingSelectionMenu();
}

void MeetingWindow::handleShortcut()
{
    if (isFullScreen() || isMaximized())
        Q_EMIT sigWindowsMaxOrNormal();
}

void MeetingWindow::showMaximized()
{
    if (_videoContainer)
        _videoContainer->setDelayUpdateGeometry(true);
    BaseFramelessWidget::showMaximized();
}

void MeetingWindow::showNormal()
{
    if (_videoContainer)
        _videoContainer->setDelayUpdateGeometry(false);
    BaseFramelessWidget::showNormal();
}

void MeetingWindow::showMinimized()
{
    BaseFramelessWidget::showMinimized();
}

void MeetingWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange)
        windowStateChanged();
    BaseFramelessWidget::changeEvent(event);
}

void MeetingWindow::windowStateChanged()
{
    if (_notifyWidget && !_notifyWidget->isVisible() && !_notifyWidget->isClosed() && !isMinimized()) {
        QTimer::singleShot(kStateDelayMs, this, [this] {
            if (_notifyWidget)
                _notifyWidget->show();
        });
    }
    QTimer::singleShot(kStateDelayMs, this, [this] {
        _ui->bt_max->setIcon(isFullScreen() || isMaximized() ? kRestoreIcon : kMaxIcon);
        _ui->bt_min->setVisible(!isFullScreen());
    });
    refreshFullScreenToolbarView();
    if (_toolBarController && _toolBarController->toolBar())
        _toolBarController->toolBar()->reload(ZeToolBarButton::TypeFullScreen);
    _refreshAICaptionViewMargins();
}

// ---- Suspended bars

void MeetingWindow::refreshFullScreenToolbarView()
{
    if (ZeCache::instance()->getBool(ZeCacheKey::alwaysShowToolbar(), true)) {
        _setTitleBarSuspend(false);
        _setToolBarSuspend(false);
        return;
    }
    QTimer::singleShot(kBarRefreshDelayMs, this, [this] {
        if (isFullScreen()) {
            _setTitleBarSuspend(true);
            _setToolBarSuspend(true);
        } else {
            _setTitleBarSuspend(false);
            _setToolBarSuspend(true);
            _sendLeaveToHoveredButtons();
        }
    });
}

void MeetingWindow::_sendLeaveToHoveredButtons()
{
    // A bar that moved under a resting cursor would keep its hover look otherwise.
    QEvent leaveMax(QEvent::Leave);
    QCoreApplication::sendEvent(_ui->bt_max, &leaveMax);
    const QList<ZeToolBarButton *> buttons = findChildren<ZeToolBarButton *>();
    for (ZeToolBarButton *button : buttons) {
        if (button->type() == ZeToolBarButton::TypeFullScreen) {
            QEvent leave(QEvent::Leave);
            QCoreApplication::sendEvent(button, &leave);
            break;
        }
    }
}

void MeetingWindow::onMeetingWindowSizeStateChanged(const MeetingWindowChangedParam &param)
{
    int w = 0;
    int h = 0;
    bool coversScreen = false;
    bool withShadow = false;
    QScreen *screen = ZeUiCompat::screen(this);
    if (param.kind == 0) {
        const Qt::WindowStates states = windowState();
        if (states == Qt::WindowNoState || states == Qt::WindowActive) {
            w = _normalSize.width();
            h = _normalSize.height();
            withShadow = true;
        } else if (states == Qt::WindowMaximized) {
            const QRect area = screen ? screen->availableGeometry() : geometry();
            w = area.width();
            h = area.height();
        } else {
            return;
        }
    } else {
        if (param.size.width() == 0 || param.size.height() == 0)
            return;
        w = width();
        h = height();
        const QSize screenSize = screen ? screen->size() : QSize();
        coversScreen = w == screenSize.width() && h == screenSize.height();
        withShadow = w != screenSize.width();
    }

    if (ZeCache::instance()->getBool(ZeCacheKey::alwaysShowToolbar(), true)) {
        _setTitleBarSuspend(false, w, h);
        _setToolBarSuspend(false, w, h, false);
    } else if (coversScreen) {
        _setTitleBarSuspend(true, w, h);
        _setToolBarSuspend(true, w, h, withShadow);
    } else {
        _setTitleBarSuspend(false, w, h);
        _setToolBarSuspend(true, w, h, withShadow);
        QTimer::singleShot(kBarRefreshDelayMs, this, &MeetingWindow::_sendLeaveToHoveredButtons);
    }
}

void MeetingWindow::_setTitleBarSuspend(bool suspend)
{
    _setTitleBarSuspend(suspend, width(), _ui->titlebar->height());
}

void MeetingWindow::_setTitleBarSuspend(bool suspend, int width, int height)
{
    Q_UNUSED(height)
    QWidget *bar = _ui->titlebar;
    if (suspend && !_isOnHold()) {
        bar->hide();
        _ui->verticalLayout->removeWidget(bar);
        QWidget *host = topLevelWidget();
        if (bar->parentWidget() != host)
            bar->setParent(host);
        bar->setGeometry(0, 0, width, 32);
    } else {
        if (bar->parentWidget() != this || _ui->verticalLayout->indexOf(bar) != 0) {
            bar->setParent(this);
            _ui->verticalLayout->insertWidget(0, bar);
        }
    }
    bar->show();
}

void MeetingWindow::_setToolBarSuspend(bool suspend)
{
    _toolBarSuspended = suspend ? 1 : 0;
    if (!suspend) {
        _restoreToolBar();
        return;
    }
    QWidget *holder = _ui->bottom_bar_holder;
    _setToolBarVisible(false);
    _ui->verticalLayout_2->removeWidget(holder);
    QWidget *host = topLevelWidget();
    if (holder->parentWidget() != host)
        holder->setParent(host);
    const int s = (isFullScreen() || isMaximized() || isMinimized()) ? 0 : shadowOffset();
    const int side = _liveMode ? _ui->wgt_sidebar->width() : 0;
    holder->setGeometry(s, height() - kBottomBarHeight - s, width() - 2 * s - side, kBottomBarHeight);
    if (_isConnected() && !_isOnHold())
        _setToolBarVisible(true);
}

void MeetingWindow::_setToolBarSuspend(bool suspend, int width, int height, bool withShadow)
{
    _toolBarSuspended = suspend ? 1 : 0;
    const int s = shadowOffset();
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    UILogImpl("UI", 3, "%s, rect:(%d,%d,%d,%d), notify height:%d, window height:%d, shadow:%d", "_setToolBarSuspend",
              origin.x(), origin.y(), width, _ui->titlebar->height(), _notifyWidget ? _notifyWidget->height() : 0,
              this->height(), s);
    if (!suspend) {
        _restoreToolBar();
        return;
    }
    QWidget *holder = _ui->bottom_bar_holder;
    _setToolBarVisible(false);
    _ui->verticalLayout_2->removeWidget(holder);
    QWidget *host = topLevelWidget();
    if (holder->parentWidget() != host)
        holder->setParent(host);
    const int inset = withShadow ? s : 0;
    const int side = _liveMode ? _ui->wgt_sidebar->width() : 0;
    const int x = inset;
    const int y = height - kBottomBarHeight - inset;
    const int w = width - 2 * inset - side;
    if (holder->x() == x && holder->y() == y && holder->width() == w)
        return;
    holder->setGeometry(x, y, w, kBottomBarHeight);
    const bool showBar = _isConnected() && !_isOnHold();
    if (width != this->width() && height != this->height()) {
        // The window is still being resized: the holder learns its size once the resize lands.
        if (showBar)
            QCoreApplication::postEvent(holder, new QResizeEvent(QSize(w, kBottomBarHeight), QSize(-1, -1)));
        return;
    }
    if (showBar)
        _setToolBarVisible(true);
}

void MeetingWindow::_restoreToolBar()
{
    QWidget *holder = _ui->bottom_bar_holder;
    if (holder->parentWidget() != _ui->wgt_call || _ui->verticalLayout_2->indexOf(holder) < 0) {
        holder->setParent(_ui->wgt_call);
        _ui->verticalLayout_2->addWidget(holder);
    }
    if (_isConnected())
        _setToolBarVisible(true);
}

void MeetingWindow::_setToolBarVisible(bool visible)
{
    QWidget *holder = _ui->bottom_bar_holder;
    if (_isOnHold() || isMinimized()) {
        holder->hide();
        return;
    }
    if (!visible)
        holder->hide();
    else if (isVisible())
        holder->show();
    _refreshAICaptionViewAnchor();
    if (_subtitleBar && _subtitleBar->isVisible())
        _restartSubtitle();
}

QWidget *MeetingWindow::topLevelWidget() const
{
    auto *self = const_cast<MeetingWindow *>(this);
    if (QWidget *host = ZeContainerWidget::get(self))
        return host;
    return self;
}

// ---- Moves, show, hide

void MeetingWindow::onWindowMoveEvent(QMoveEvent *event)
{
    Q_UNUSED(event)
    UILogImpl("UI", 2, "%s,moving:%d,visible:%d, closed:%d", "onWindowMoveEvent", isMoving() ? 1 : 0,
              _notifyWidget && _notifyWidget->isVisible() ? 1 : 0, _notifyWidget && _notifyWidget->isClosed() ? 1 : 0);
    const QList<QScreen *> screens = QGuiApplication::screens();
    const QString first = screens.isEmpty() ? QString() : screens.first()->name();
    if (first != _screenName) {
        _screenName = first;
        QResizeEvent resize(size(), size());
        QCoreApplication::sendEvent(this, &resize);
        QTimer::singleShot(0, this, &MeetingWindow::refreshFullScreenToolbarView);
    }
    UILogImpl("UI", 3, "will set info_show visible false, %s", "onWindowMoveEvent");
    setMeetingInfoWidgetVisible(false);
    refreshContentOnHoldBubbleViewPos(true);
}

void MeetingWindow::showEvent(QShowEvent *event)
{
    UILogImpl("UI", 2, "%s, isVis:%d, isMin:%d, mw:%d", "showEvent", isVisible() ? 1 : 0, isMinimized() ? 1 : 0,
              _minimizedForFloating ? 1 : 0);
    BaseFramelessWidget::showEvent(event);
    updateMeetingState(MS_MainShown, ZeMeetingNotifyScope_Floating);
    if (_meetingController && _meetingController->dataProvider()->isEnableSuspendWindow() && _layoutController)
        _layoutController->unLockLayout(16, true);
    if (auto *app = qobject_cast<QtSingleApplication *>(QCoreApplication::instance()))
        app->setActivationWindow(this, true);
    if (_minimizedForFloating)
        recoveryMeetingwindowShow();
    if (!_isOnHold() && _notifyWidget && !_notifyWidget->isClosed() && !isMinimized()) {
        _notifyWidget->show();
        _notifyWidget->raise();
    }
    refreshFullScreenToolbarView();
    QTimer::singleShot(kStateDelayMs, this, [this] {
        if (!_meetingController)
            return;
        // The second-display group finds the main window's video area as the first window record.
        QVector<QWidget *> &records = _meetingController->dataProvider()->dualWindowInfo()->windows;
        if (records.isEmpty())
            records.append(_ui->video_holder);
        else
            records[0] = _ui->video_holder;
        updateMeetingData(MDT_MainWindowHandle, ZeMeetingNotifyScope_Dual);
    });
    if (ZeSystemInfo::isFTCpu())
        onMeetingWindowSizeStateChanged(MeetingWindowChangedParam{1, size()});
    _captionsOnWindowShown();
}

void MeetingWindow::hideEvent(QHideEvent *event)
{
    _hideMenu();
    UILogImpl("UI", 2, "line: %d, func: %s", 2422, "hideEvent");
    if (_stateWidget && (_stateWidget->windowFlags() & Qt::Window))
        _stateWidget->hide();
    if (_notifyWidget)
        _notifyWidget->hide();
    _captionsOnWindowHidden();
    BaseFramelessWidget::hideEvent(event);
}

void MeetingWindow::resizeEvent(QResizeEvent *event)
{
    if (!isFullScreen() && !isMaximized() && !isMinimized())
        _normalSize = event->size();
    BaseFramelessWidget::resizeEvent(event);
    _ui->bt_info_show->setIconSize(QSize(16, 16));
    if (!isMaximized() && !isFullScreen() && AutoResizeHandler::isOutScreen(this) && _liveMode)
        forceSetWindowSize();
    onMeetingWindowSizeStateChanged(MeetingWindowChangedParam{1, event->size()});
    if (_notifyWidget)
        _notifyWidget->resize(_ui->video_holder->size());
    if (_subtitleBar && !_caption.text.isEmpty())
        _restartSubtitle();
    _updateCaptionsOnResize();
    refreshOnBottomBarBubblePos(_waitingRoomBubble, ZeToolBarButton::TypeParticipants);
    refreshOnBottomBarBubblePosByQuickEvent(topLevelWidget(), ZeToolBarButton::TypeMore, ZEMK::ZeMeetingBubble_IM);
}

void MeetingWindow::paintEvent(QPaintEvent *event)
{
    BaseFramelessWidget::paintEvent(event);
}

// ---- Mouse

void MeetingWindow::mouseMoveEvent(QMouseEvent *event)
{
    event->ignore();
    const QPoint pos = event->pos();
    updateBtnShowInfoHoverState(_ui->bt_info_show->geometry().contains(_ui->bt_info_show->parentWidget()->mapFrom(this, pos)));
}

void MeetingWindow::mousePressEvent(QMouseEvent *event)
{
    event->ignore();
    if (event->button() == Qt::LeftButton) {
        _hideMenu();
        if (_toolBarController && _toolBarController->toolBar())
            _toolBarController->toolBar()->setMeetingSettingShow(false);
    } else if (event->button() == Qt::RightButton) {
        _hideMenu();
    }
    if (_isConnected() && !_isOnHold()) {
        _setToolBarVisible(true);
        if (_toolBarController && _toolBarController->toolBar())
            _toolBarController->toolBar()->reloadAutoHidden();
    }
    if (_recordView)
        _recordView->hideRecordingSelectionMenu();
}

void MeetingWindow::mouseDoubleClickEvent(QMouseEvent *event)
{
    const ZEMK::ZeMeetingMode mode =
        _meetingController ? _meetingController->dataProvider()->meetingMode() : ZEMK::ZeMeetingMode_Normal;
    if (mode == ZEMK::ZeMeetingMode_ShareJoinMeeting || mode == ZEMK::ZeMeetingMode_CCC)
        return;
    if (event->button() != Qt::LeftButton)
        return;
    if (_ui->titlebar->rect().contains(_ui->titlebar->mapFromGlobal(event->globalPos())))
        return;
    meetingLayoutDoubleClickEvent(event);
}

void MeetingWindow::meetingLayoutDoubleClickEvent(QMouseEvent *event)
{
    if (!_layoutController)
        return;
    VideoLayoutRegion region;
    region.x = event->pos().x();
    region.y = event->pos().y();
    _layoutController->lockLayoutByDblClick(event, region);
    if (region.id.isEmpty())
        return;
    // Ending an annotation on a camera cell comes with the annotation tools.
    if (_recordView)
        _recordView->updateLocalRecordLayoutIfNeeded();
}

// ---- Event filter

bool MeetingWindow::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == _ui->bt_info_show) {
        if (type == QEvent::HoverEnter) {
            setMeetingInfoWidgetVisible(true);
        } else if (type == QEvent::HoverLeave) {
            QTimer::singleShot(300, this, [this] {
                if (_cursorOverInfo)
                    return;
                UILogImpl("UI", 3, "will set info_show visible false, delay 300, %s", __FUNCTION__);
                setMeetingInfoWidgetVisible(false);
            });
        }
    } else if (_infoShow && watched == _infoShow) {
        if (type == QEvent::HoverEnter) {
            _cursorOverInfo = true;
        } else if (type == QEvent::HoverLeave) {
            _cursorOverInfo = false;
            const QPoint cursor = QCursor::pos();
            if (!_infoShow->geometry().contains(_infoShow->parentWidget()
                                                     ? _infoShow->parentWidget()->mapFromGlobal(cursor)
                                                     : cursor)) {
                UILogImpl("UI", 3,
                          "will set info_show visible false, %s, cursor x = %d, y = %d, info x = %d, y = %d, w = %d, "
                          "h = %d",
                          __FUNCTION__, cursor.x(), cursor.y(), _infoShow->x(), _infoShow->y(), _infoShow->width(),
                          _infoShow->height());
                QTimer::singleShot(300, this, [this] {
                    if (!_cursorOverInfo)
                        setMeetingInfoWidgetVisible(false);
                });
            }
        }
    } else if (watched == _ui->tv_meeting_time) {
        if (type == QEvent::MouseButtonDblClick) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::RightButton) {
                _openDebugWidget();
            } else if (mouse->button() == Qt::LeftButton) {
                ZeToast::instance()->show(_notifyWidget, tr("回声数据已收集 将在通话结束后自动上传"));
                if (_meetingController)
                    _meetingController->endMeetingUploadLog();
                return true;
            }
        }
    } else if (_notifyWidget && watched == _notifyWidget) {
        if (type == QEvent::WindowActivate || type == QEvent::ZOrderChange) {
            QTimer::singleShot(0, this, [this] { _ui->bottom_bar_holder->raise(); });
        }
    } else if (_subtitleBar && watched == _subtitleBar.data()) {
        if (type == QEvent::Show || type == QEvent::Hide || type == QEvent::Move || type == QEvent::Resize)
            _scheduleNamesAboveTheCaption();
    } else if (_waitingRoomBubble && watched == _waitingRoomBubble.data()) {
        if (type == QEvent::Show || type == QEvent::Hide || type == QEvent::Move)
            refreshContentOnHoldBubbleViewPos(false);
    } else if (watched == _ui->bottom_bar_holder) {
        if (type == QEvent::Resize) {
            if (_isConnected() && !_isOnHold())
                QTimer::singleShot(kStateDelayMs, this, [this] { _setToolBarVisible(true); });
        } else if (type == QEvent::Show || type == QEvent::Hide) {
            QTimer::singleShot(0, this, &MeetingWindow::_refreshAICaptionViewAnchor);
        }
    } else if (watched == this) {
        switch (type) {
        case QEvent::WindowActivate: {
            if (!_activated) {
                _activated = true;
                _raiseAnnotation = true;
            }
            // Asked to minimise for the floating window, this window may still be handed the focus
            // before the window manager minimises it (as the share picker closes, late on a busy
            // machine): that is no return to it, and the floating window stays. A real return shows
            // this window again, which tells the floating window to go.
            const bool minimising = _meetingController && _meetingController->testMeetingPendState(MPS_MainMinimized)
                                    && !isMinimized();
            if (!minimising)
                updateMeetingState(MS_MainActivated, ZeMeetingNotifyScope_Floating);
            break;
        }
        case QEvent::WindowDeactivate:
            if (_activated && !_raiseInProgress) {
                _activated = false;
                _raiseAnnotation = false;
            }
            break;
        case QEvent::Move:
            onWindowMoveEvent(static_cast<QMoveEvent *>(event));
            _hideMenu();
            break;
        default:
            if (int(type) == ZeAwakeEvent::EventType) {
                // The question the request asks runs modally; a meeting ending meanwhile deletes this
                // window, and then nothing of it may be touched on the way out.
                QPointer<MeetingWindow> self(this);
                handleScheme(event);
                if (!self)
                    return true;
            }
            break;
        }
    } else if (watched == _ui->titlebar) {
        _handleTitleBarEvent(event);
    }
    return BaseFramelessWidget::eventFilter(watched, event);
}

void MeetingWindow::_handleTitleBarEvent(QEvent *event)
{
    QWidget *bar = _ui->titlebar;
    const auto parentName = [bar] {
        return bar->parentWidget() ? bar->parentWidget()->objectName().toUtf8() : QByteArray();
    };
    switch (event->type()) {
    case QEvent::ParentChange:
        UILogImpl("UI", 2, "title bar change parent: %s", parentName().constData());
        break;
    case QEvent::Show:
    case QEvent::Hide:
        if (_titleBarLogPending)
            break;
        _titleBarLogPending = true;
        QTimer::singleShot(1000, this, [this, bar, parentName] {
            _titleBarLogPending = false;
            if (_finished)
                return;
            UILogImpl("UI", 2, "title bar isVisible: %d, parent:%s, geometry:(%d,%d,%d,%d) ", bar->isVisible() ? 1 : 0,
                      parentName().constData(), bar->x(), bar->y(), bar->width(), bar->height());
        });
        break;
    case QEvent::Move:
        UILogImpl("UI", 2, "title bar moved,  isVisible: %d, parent:%s, geometry:(%d,%d,%d,%d) ",
                  bar->isVisible() ? 1 : 0, parentName().constData(), bar->x(), bar->y(), bar->width(), bar->height());
        break;
    default:
        break;
    }
}

// ---- Dual display

void MeetingWindow::onDualDisplayChanged()
{
    if (!_meetingController)
        return;
    ZeMeetingDataProvider *data = _meetingController->dataProvider();
    // Moving the annotation to the other display comes with the annotation tools.
    const int mode = data->dualWindowInfo()->displayMode;
    if (mode == 1 || mode == 3)
        handleDualShareMainWindowPos();
    if (_layoutController)
        _layoutController->changeLayout(ZeLayoutAction_DualDisplayChanged);
}

void MeetingWindow::handleDualShareMainWindowPos()
{
    if (!_meetingController)
        return;
    ZeMeetingDataProvider *data = _meetingController->dataProvider();
    if (data->shareInfo()->shareState != 1)
        activateWindow();
    showNormal();
    overrideWindowState(Qt::WindowNoState);
    UILogImpl("UI", 2, "line: %d, func: %s", 3182, "handleDualShareMainWindowPos");
    // The shared screen's name comes with sharing; until then no screen is being shared.
    QTimer::singleShot(kStateDelayMs, this, [this] { moveToScreenCenter(QGuiApplication::primaryScreen()); });
}

// ---- Screens and sleep

void MeetingWindow::onScreenChanged(const QScreen *screen)
{
    BaseFramelessWidget::onScreenChanged(screen);
    if (_notifyWidget && !_notifyWidget->isClosed())
        _notifyWidget->show();
    UILogImpl("UI", 2, "meeting window onScreenChanged:%s", screen ? screen->objectName().toUtf8().constData() : "");
}

bool MeetingWindow::onScreenDisplayChanged(bool changed, QRect &geometry)
{
    BaseFramelessWidget::onScreenDisplayChanged(changed, geometry);
    if (_shareToolbar && _shareToolbar->isVisible())
        _shareToolbar->screenDisplayChanged();
    return false;
}

void MeetingWindow::onLogicalDotsPerInchChanged()
{
    BaseFramelessWidget::onLogicalDotsPerInchChanged();
}

// ---- Minimising to the floating window and back

void MeetingWindow::handleMinimized(bool clickAction)
{
    if (!_meetingController)
        return;
    ZeMeetingDataProvider *data = _meetingController->dataProvider();
    const bool sharing = data->shareInfo()->shareState == 2;
    if (sharing && data->dualWindowInfo()->displayMode == 3) {
        ZeToast::instance()->show(_notifyWidget, tr("共享过程中不能最小化窗口"), ZeToast::Info);
        return;
    }
    _hideMenu();
    if (clickAction || sharing) {
        _setMeetingwindowMin(true);
        QTimer::singleShot(kMinimiseDelayMs, this, &MeetingWindow::delayHandleMinimizedProcessing);
    }
}

void MeetingWindow::_setMeetingwindowMin(bool min)
{
    _minimizedForFloating = min;
    if (min) {
        if (_videoContainer)
            _videoContainer->setTopLevelWindowMinimized(true);
    } else {
        QTimer::singleShot(kUnhideAfterRestoreMs, this, [this] {
            if (_videoContainer)
                _videoContainer->setTopLevelWindowMinimized(_minimizedForFloating);
        });
    }
    QuickApplication::publishEvent("sigMeetingwindowMin", Qt::AutoConnection, min);
}

void MeetingWindow::delayHandleMinimizedProcessing()
{
    showMinimized();
    updateMeetingState(MS_MainMinimizedForShare, ZeMeetingNotifyScope_Floating);
    // Keeping an application share's annotation on top comes with the region frame.
}

void MeetingWindow::onDualWindowMinimized()
{
    if (isMinimized())
        handleMinimized(true);
}

void MeetingWindow::recoveryMeetingwindowShow()
{
    _setMeetingwindowMin(false);
    updateMeetingState(MS_MainRecovered, ZeMeetingNotifyScope_All);
    if (_layoutController)
        _layoutController->changeLayout(ZeLayoutAction_Recovery);
    QTimer::singleShot(kStateDelayMs, this, [this] {
        if (isFullScreen()) {
            activateWindow();
            showFullScreen();
        } else if (isMaximized()) {
            activateWindow();
            showMaximized();
        } else {
            handleDualShareMainWindowPos();
        }
    });
}

void MeetingWindow::_onSettingClose()
{
    if (_faceDialog)
        _faceDialog->close();
    if (_audioPageDialog)
        _audioPageDialog->close();
    if (_dtmfDialog)
        _dtmfDialog->close();
    _closeInviteLink(false);
    _hideMenu();
    QuickApplication::publishEvent("sigMeetingwindowHideView", Qt::AutoConnection, true);
}

bool MeetingWindow::_isConnected() const
{
    return _meetingController && _meetingController->dataProvider()->callStateInfo().callState == OrvaSDK::ZeCallState_Connected;
}

bool MeetingWindow::_isOnHold() const
{
    return _meetingController && _meetingController->dataProvider()->isOnHold();
}
