// The main meeting window's small notices around its title bar and toolbar: the network-quality
// and lock tips, the host's waiting-room bubble, howling (echo) protection and the
// listening-forbidden mark.
#include "MeetingWindow.h"

#include "ButtonHoverWatcher.h"
#include "DialogFactory.h"
#include "IMeetingController.h"
#include "ImageButton.h"
#include "InvitedCallingDialog.h"
#include "MeetingTipsView.h"
#include "OrvaSdkAdaptor.h"
#include "ShareToolbar.h"
#include "UILogImpl.h"
#include "Ui_MeetingWindow.h"
#include "WaitingRoomBubbleView.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeMeetingDataProvider.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeToolBar.h"
#include "ZeToolBarController.h"

#include <QHBoxLayout>
#include <QTimer>

namespace {

// The waiting-room bubble hides itself this long after the count last grew.
constexpr int kWaitingRoomBubbleLifeMs = 20000;
// Outside the maximised and full-screen states the bubbles keep clear of the window's shadow.
constexpr int kBubbleLift = 4;
constexpr int kLowestNetworkLevel = 1;
constexpr int kBestNetworkLevel = 4;
// Levels at or below this one read as a poor network.
constexpr int kPoorNetworkLevel = 2;

// Whether the listening-forbidden mark was shown; it outlives one meeting, so that being allowed
// to listen again is told even when the mark came in an earlier meeting window.
bool s_listeningForbiddenShown = false;

} // namespace

// ---- Network level and the two title-bar tips

int MeetingWindow::networkLevelOf(int reported)
{
    return reported < kLowestNetworkLevel || reported > kBestNetworkLevel ? kBestNetworkLevel : reported;
}

QString MeetingWindow::networkTipsFor(int level)
{
    return level <= kPoorNetworkLevel ? tr("网络质量不佳") : tr("网络连接正常");
}

void MeetingWindow::onNetworkIndicatorLevel(int level)
{
    UILogImpl("UI", 3, "%s level = %d", "onNetworkIndicatorLevel", level);
    _networkLevel = networkLevelOf(level);
    _ui->bt_net_level->setIcon(_getNetworkTipsIcon(false));
    _ui->bt_net_level->setHoverIcon(_getNetworkTipsIcon(true));
    if (_shareToolbar)
        _shareToolbar->updateNetworkLevel(NetworkLevel(_networkLevel));
}

QString MeetingWindow::_getNetworkTips() const
{
    return networkTipsFor(_networkLevel);
}

QString MeetingWindow::_getNetworkTipsIcon(bool hover) const
{
    return QStringLiteral(":/res/meeting/meeting_net_%1").arg(_networkLevel)
           + (hover ? QStringLiteral("_hover") : QString()) + QStringLiteral(".png");
}

void MeetingWindow::_initTipWatchers()
{
    // The watchers take the pointer's enter and leave, so the network button's hover picture is
    // set by its watcher.
    auto *network = new ButtonHoverWatcher(
        _ui->bt_net_level,
        [this] {
            _ui->bt_net_level->setIcon(_getNetworkTipsIcon(true));
            _showNetworkTips();
        },
        [this] {
            _ui->bt_net_level->setIcon(_getNetworkTipsIcon(false));
            _hideNetworkTips();
        });
    _ui->bt_net_level->installEventFilter(network);
    auto *lock = new ButtonHoverWatcher(
        _ui->bt_lock, [this] { _showLockTips(); }, [this] { _hideLockTips(); });
    _ui->bt_lock->installEventFilter(lock);
}

void MeetingWindow::_showTip(QPointer<MeetingTipsView> &tip, QWidget *anchor, const QString &text)
{
    if (!tip) {
        tip = new MeetingTipsView(topLevelWidget());
        tip->setObjectName(anchor == _ui->bt_lock ? QStringLiteral("lockTips") : QStringLiteral("networkTips"));
    }
    tip->setTips(text);
    tip->adjustSize();
    QPoint point = anchor->mapTo(this, QPoint(0, 0));
    if (point.y() < 0)
        point.ry() += height();
    const int y = point.y() + anchor->height();
    tip->show();
    const int x = int(tip->getXDependingOnArrow(anchor) + _ui->horizontalLayout_2->contentsMargins().left() / 2.0);
    tip->move(x, y);
    tip->raise();
}

void MeetingWindow::_showNetworkTips()
{
    _showTip(_networkTips, _ui->bt_net_level, _getNetworkTips());
}

void MeetingWindow::_hideNetworkTips()
{
    if (!_networkTips)
        return;
    _networkTips->close();
    _networkTips->deleteLater();
    _networkTips = nullptr;
}

QString MeetingWindow::_getLockTips()
{
    const OrvaSDK::ZeStatistics *statistics = _bridge ? _bridge->getStatistics() : nullptr;
    const QString name =
        statistics && statistics->encryptionName ? QString::fromUtf8(statistics->encryptionName) : QString();
    UILogImpl("UI", 3, "%s, encryption: %s", "_getLockTips", name.toUtf8().constData());
    if (name.isEmpty())
        return QString();
    return QStringLiteral("%1 %2 %3").arg(tr("已经使用"), name, tr("加密"));
}

void MeetingWindow::_showLockTips()
{
    const QString text = _getLockTips();
    if (!text.isEmpty())
        _showTip(_lockTips, _ui->bt_lock, text);
}

void MeetingWindow::_hideLockTips()
{
    if (!_lockTips)
        return;
    _lockTips->close();
    _lockTips->deleteLater();
    _lockTips = nullptr;
}

// ---- Bottom-bar bubbles and the waiting room

void MeetingWindow::refreshOnBottomBarBubblePos(QWidget *bubble, ZeToolBarButton::ZeToolBarButtonType type)
{
    if (!bubble || !bubble->parentWidget() || !_toolBarController || !_toolBarController->toolBar())
        return;
    const int x = int(_toolBarController->toolBar()->getXDependingOnArrow(type));
    const int bar = _toolBarShown ? _ui->bottom_bar_holder->height() : 0;
    int y = bubble->parentWidget()->height() - bar - bubble->height();
    if (!isMaximized() && !isFullScreen())
        y -= kBubbleLift;
    bubble->move(x, y);
    bubble->raise();
}

void MeetingWindow::_showWaitingRoomBubbleView(int count)
{
    ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    if (count == 0 || provider->isOnHold()) {
        _waitingRoomCount = 0;
        _hideWaitingRoomBubbleView();
        return;
    }
    if (_meetingController->isCompereWindowVisible() || !provider->isMeetingHost(true) || _waitingRoomNeverPrompt
        || count == _waitingRoomCount)
        return;
    if (count < _waitingRoomCount) {
        _waitingRoomCount = count;
        // A bubble the user or its timer hid stays hidden for a shrinking queue.
        if (_waitingRoomBubble && _waitingRoomBubble->isHidden())
            return;
    } else {
        delete _waitingRoomHideTimer;
        _waitingRoomHideTimer = new QTimer(this);
        _waitingRoomHideTimer->setObjectName(QStringLiteral("waitingRoomHideTimer"));
        _waitingRoomHideTimer->setSingleShot(true);
        connect(_waitingRoomHideTimer, &QTimer::timeout, this, &MeetingWindow::_hideWaitingRoomBubbleView);
        _waitingRoomHideTimer->start(kWaitingRoomBubbleLifeMs);
        _waitingRoomCount = count;
    }
    if (!_waitingRoomBubble) {
        _waitingRoomBubble = new WaitingRoomBubbleView(topLevelWidget());
        _waitingRoomBubble->setObjectName(QStringLiteral("WaitingRoomBubbleView"));
        connect(_waitingRoomBubble, &WaitingRoomBubbleView::sigNeverPromptBtnClicked, this,
                &MeetingWindow::onWaitingRoomNeverPromptBtnClicked);
        connect(_waitingRoomBubble, &WaitingRoomBubbleView::sigCheckBtnClicked, this,
                &MeetingWindow::onWaitingRoomCheckBtnClicked);
        connect(_waitingRoomBubble, &WaitingRoomBubbleView::sigCloseBtnClicked, this,
                &MeetingWindow::onWaitingRoomCloseBtnClicked);
        // The content-on-hold bubble queues above it while it shows, and takes the button again
        // when it goes, whether its timer, a button or the meeting hides it.
        _waitingRoomBubble->installEventFilter(this);
    }
    _notifyWidget->stackUnder(_waitingRoomBubble);
    _waitingRoomBubble->show();
    _refreshWaitingRoomBubbleText(_waitingRoomCount);
    refreshOnBottomBarBubblePos(_waitingRoomBubble, ZeToolBarButton::TypeParticipants);
    _waitingRoomBubble->raise();
    refreshContentOnHoldBubbleViewPos(false);
    _ui->bottom_bar->setVisible(true);
}

void MeetingWindow::_refreshWaitingRoomBubbleText(int count)
{
    if (_waitingRoomBubble)
        _waitingRoomBubble->setupUI(count, tr("人正在等候室"));
}

void MeetingWindow::_hideWaitingRoomBubbleView()
{
    if (_waitingRoomBubble)
        _waitingRoomBubble->hide();
}

void MeetingWindow::onWaitingRoomNeverPromptBtnClicked()
{
    _waitingRoomNeverPrompt = true;
}

void MeetingWindow::onWaitingRoomCheckBtnClicked()
{
    if (_meetingController)
        _meetingController->loadCompere(true);
}

void MeetingWindow::onWaitingRoomCloseBtnClicked()
{
    // The bubble hides itself; nothing else changes.
}

// ---- Howling protection

void MeetingWindow::onHowlingDetected(bool detected)
{
    if (_dialogFactory->isCreated(DialogStyleHowlingDetected)) {
        UILogImpl("UI", 2, "%s", "(howlingDetected) the Dialog already exists");
        return;
    }
    const bool invitationShown = _invitedDialog && _invitedDialog->isVisible();
    const bool soundLive = _bridge->getSpeakerVolume() >= 1 || !_bridge->isMicMuted();
    const int endpoints = _meetingController->dataProvider()->memberInfo().confInfo.totalEpCount;
    if (!ZeCache::instance()->getBool(ZeCacheKey::echoAutoMute(), true) || !detected || invitationShown || !soundLive
        || endpoints < 2)
        return;

    _howlingMuted = true;
    _howlingSpeakerVolume = _bridge->getSpeakerVolume();
    _bridge->setSpeakerVolume(0);
    if (!_bridge->isMicMuted() && isVisible()) {
        onAudioMute(true);
        _micMutedByHowling = true;
    }
    // However often echo is detected, one volume report ends the protection.
    connect(_bridge, &OrvaSdkAdaptor::sigAudioVolumeChanged, this, &MeetingWindow::_onHowlingVolumeReport,
            Qt::UniqueConnection);

    UILogImpl("UI", 2, "(howlingDetected) _speakerVolume: %d  micMute: %d", _howlingSpeakerVolume,
              _bridge->isMicMuted() ? 1 : 0);
    if (isMinimized()) {
        UILogImpl("UI", 2, "%s", "(howlingDetected) _meetingWindowMin ");
        _dialogFactory->create(DialogStyleHowlingDetected, nullptr);
    } else {
        _dialogFactory->create(DialogStyleHowlingDetected, this);
    }
}

void MeetingWindow::_onHowlingVolumeReport(OrvaSDK::ZeAudioDataType type, bool bySelf)
{
    Q_UNUSED(bySelf)
    // The user turning the speaker up again ends the protection as the dialog's button would.
    if (type != OrvaSDK::ZeAudioDataType_Speaker || _bridge->getSpeakerVolume() == 0)
        return;
    _dialogFactory->destory(DialogStyleHowlingDetected);
    _howlingMuted = false;
    if (_micMutedByHowling) {
        onAudioMute(false);
        _micMutedByHowling = false;
    }
}

void MeetingWindow::restartHowlingState()
{
    if (!_howlingMuted)
        return;
    _recoverFromHowling();
    UILogImpl("UI", 2, "(howlingDetected) restartHowlingState _speakerVolume: %d  micMute: %d", _howlingSpeakerVolume,
              _bridge->isMicMuted() ? 1 : 0);
}

// The microphone opened again, by the user or by the end of the protection: a later end of the
// protection leaves it as it then is, since a mute the user sets afterwards is the user's own.
void MeetingWindow::_onMicStatusForHowling(bool muted)
{
    if (!muted)
        _micMutedByHowling = false;
}

void MeetingWindow::_recoverFromHowling()
{
    _howlingMuted = false;
    _bridge->setSpeakerVolume(_howlingSpeakerVolume);
    if (_micMutedByHowling) {
        onAudioMute(false);
        _micMutedByHowling = false;
    }
}

// ---- Listening forbidden

void MeetingWindow::showMuteSpeakerHint(const QString &muteSpk)
{
    if (muteSpk == QLatin1String("on")) {
        s_listeningForbiddenShown = true;
        _notifyWidget->addNotify(MeetingNotifyWidget::ListenForbiddenNotify);
        _refreshAICaptionViewVisible(false);
    } else if (muteSpk == QLatin1String("off")) {
        _notifyWidget->removeNotify(MeetingNotifyWidget::ListenForbiddenNotify);
        _refreshAICaptionViewVisible(true);
        if (s_listeningForbiddenShown) {
            ZeToast::instance()->show(_notifyWidget, tr("您已被主持人允许收听"), ZeToast::Info, QString());
            s_listeningForbiddenShown = false;
        }
    }
}
