#include "MeetingWindow.h"

#include "GroupHandler.h"
#include "IMeetingController.h"
#include "InfoShow.h"
#include "MeetingStateWidget.h"
#include "MeetingWindowHooks.h"
#include "QuickApplication.h"
#include "UILogImpl.h"
#include "Ui_MeetingWindow.h"
#include "ZeCapability.h"
#include "ZeConfig.h"
#include "ZeMeetingDataProvider.h"

#include <QEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QPointer>
#include <QLabel>
#include <QTimer>
#include <QToolButton>

namespace {

// Ability whose presence, with owner-only invitations, makes the title carry the number.
constexpr auto kOwnerInviteAbility = OrvaSDK::ZeAbilityType(29);
// Two clicks on the network level at most this far apart open the call statistics.
constexpr qint64 kDoubleClickMs = 999;

} // namespace

bool MeetingWindow::_isCustomerService() const
{
    return _meetingController && _meetingController->dataProvider()->meetingInfo().isCustomerService;
}

void MeetingWindow::_updateMeetingTitle(bool conditional, const QString &title)
{
    if (!_meetingController)
        return;
    if (!conditional) {
        _composeMeetingTitle(title);
        return;
    }
    ZeMeetingDataProvider *data = _meetingController->dataProvider();
    const ZEMK::ZeMeetingInfo info = data->meetingInfo();
    if (data->meetingMode() == ZEMK::ZeMeetingMode_CCC) {
        _ui->tv_meeting_number->setText(info.displayTitle.trimmed());
        return;
    }
    if (info.isCustomerService) {
        const QString prefix =
            info.number == ZeConfig::preSaleCustomerService() ? tr("云视频演示体验") : tr("Vemora支持中心");
        const QString text = prefix + info.displayTitle;
        _ui->tv_meeting_number->setText(text.trimmed());
        data->dualWindowInfo()->text1 = text;
        updateMeetingData(MDT_MeetingTitle, ZeMeetingNotifyScope_Dual);
        return;
    }
    const bool ownerInvite = ZeCapability::instance()->checkCapabilityState(kOwnerInviteAbility)
                             && data->confProperty().onlyOwnerInvite && !_isHost;
    if (!info.displayConfNo && !ownerInvite)
        return;
    _composeMeetingTitle(title);
}

void MeetingWindow::_composeMeetingTitle(const QString &title)
{
    ZeMeetingDataProvider *data = _meetingController->dataProvider();
    const ZEMK::ZeMeetingInfo info = data->meetingInfo();
    QLabel *label = _ui->tv_meeting_number;
    const QFontMetrics metrics(label->font());
    ZeDualWindowState *dual = data->dualWindowInfo();

    if (_groupHandler && _groupHandler->inGroup()) {
        // Inside a breakout group the title is the group's name, shown as plain text.
        const QString name = metrics.elidedText(_groupHandler->getGroupName(), Qt::ElideRight, 200);
        label->setTextFormat(Qt::PlainText);
        label->setText(name.trimmed());
        dual->text1 = name;
        updateMeetingData(MDT_MeetingTitle, ZeMeetingNotifyScope_Dual);
        return;
    }
    const QString t = title.isEmpty() ? info.number : title;
    const QString display = info.displayTitle;
    const QString topic = data->meetingDataConfig().schemeTopic;
    const int p = t.isEmpty() ? -1 : display.lastIndexOf(t);
    if (p > 0 && display.contains(QLatin1Char('(')) && display.contains(QLatin1Char(')'))) {
        // The text before the "(" that precedes the number is the meeting's name.
        const QString name = topic.isEmpty() ? display.left(p - 1) : topic;
        const QString shown = metrics.elidedText(name, Qt::ElideRight, 150) + QLatin1Char('(') + t + QLatin1Char(')');
        label->setText(shown.trimmed());
        dual->text1 = name;
    } else {
        const QString name = topic.isEmpty() ? display : topic;
        QString e = metrics.elidedText(name, Qt::ElideRight, 200);
        const bool ownerInvite = ZeCapability::instance()->checkCapabilityState(kOwnerInviteAbility)
                                 && data->confProperty().onlyOwnerInvite && !_isHost;
        if (info.displayConfNo || ownerInvite)
            e = QStringLiteral("%1(%2)").arg(e, t);
        label->setText(e.trimmed());
        dual->text1 = e;
    }
    updateMeetingData(MDT_MeetingTitle, ZeMeetingNotifyScope_Dual);
}

void MeetingWindow::_refreshMeetingTitle()
{
    if (!_meetingController)
        return;
    ZeMeetingDataProvider *data = _meetingController->dataProvider();
    if (data->meetingMode() == ZEMK::ZeMeetingMode_CCC) {
        UILogImpl("UI", 2, "%s 1", "_refreshMeetingTitle");
        _updateInfoShowState(ZEMK::ZeInfoShowState_Refresh, false);
    } else if (!_isCustomerService() && data->meetingInfo().displayConfNo) {
        UILogImpl("UI", 2, "%s 2", "_refreshMeetingTitle");
        _updateInfoShowState(ZEMK::ZeInfoShowState_Refresh, false);
    }
    _updateMeetingTitle(true, QString());
}

void MeetingWindow::_updateInfoShowState(ZEMK::ZeInfoShowState state, bool force)
{
    Q_UNUSED(state)
    Q_UNUSED(force)
    if (!_meetingController)
        return;
    ZeMeetingDataProvider *data = _meetingController->dataProvider();
    if (data->memberInfo().hasContent && data->dualWindowInfo()->displayMode != 1)
        return;
    const ZEMK::ZeMeetingInfo info = data->meetingInfo();
    const bool visible = data->meetingMode() != ZEMK::ZeMeetingMode_CCC
                         && (info.isCustomerService || !info.displayConfNo) && data->showInviteInfoVisible()
                         && data->isConference() && (!data->confProperty().onlyOwnerInvite || _isHost);
    _ui->bt_info_show->setVisible(visible);
}

void MeetingWindow::_handleMeetingRoomInfoForInstant()
{
    if (_meetingController && _meetingController->dataProvider()->isConference()) {
        UILogImpl("UI", 2, "%s", __FUNCTION__);
        _updateInfoShowState(ZEMK::ZeInfoShowState_Refresh, false);
        _updateMeetingTitle(false, QString());
    }
    if (_meetingController)
        QuickApplication::publishEvent("sigMeetingRoomInfoForInstant", Qt::AutoConnection,
                                       _meetingController->dataProvider()->roomInfoForInstant());
    reloadMeetingHostBtn();
    _refreshMeetingTitle();
}

void MeetingWindow::setMeetingInfoWidgetVisible(bool visible)
{
    if (!visible) {
        if (!_infoShow)
            return;
        UILogImpl("UI", 3, "will close info_show");
        _infoShow->close();
        _infoShow->deleteLater();
        _infoShow = nullptr;
        _cursorOverInfo = false;
        updateBtnShowInfoHoverState(false);
        return;
    }
    if (!_meetingController)
        return;
    ZeMeetingDataProvider *data = _meetingController->dataProvider();
    if (!_infoShow) {
        QWidget *parent = _isOnHold() ? static_cast<QWidget *>(_stateWidget) : _notifyWidget;
        _infoShow = new InfoShow(parent);
        _infoShow->setAttribute(Qt::WA_Hover);
        _infoShow->installEventFilter(this);
    }
    if (_infoShow->isVisible())
        return;
    QToolButton *button = _ui->bt_info_show;
    QPoint p = button->mapToGlobal(QPoint(0, 0));
    if (p.x() < 0)
        p.rx() += width();
    if (p.y() < 0)
        p.ry() += height();
    const int x = p.x() - _infoShow->width() / 2 + button->width() / 2;
    const int offset = x < 0 ? x - 4 : 0;
    _infoShow->setOffest(offset);
    // The popup is a child widget: the global place is turned into its parent's coordinates.
    const QPoint global(x + 1 - offset, p.y() + 6);
    QWidget *parent = _infoShow->parentWidget();
    _infoShow->move(parent ? parent->mapFromGlobal(global) : global);
    _infoShow->show();
    _infoShow->raise();

    const InviteInfo invite = data->linkInviteInfo();
    _infoShow->setLinkVisible(invite.showLink);
    if (data->isConference())
        _infoShow->setInviteInfo(invite, false);
    else
        _infoShow->setSingleInfo(_ui->tv_meeting_number->text());
}

void MeetingWindow::updateBtnShowInfoHoverState(bool hovered)
{
    if (hovered && !_infoHover) {
        _ui->bt_info_show->setIcon(QIcon(QStringLiteral(":/res/meeting/icon_info_hover.png")));
        _infoHover = true;
    } else if (!hovered && _infoHover) {
        _ui->bt_info_show->setIcon(QIcon(QStringLiteral(":/res/meeting/icon_info_normal.png")));
        _infoHover = false;
    }
}

void MeetingWindow::_onNetLevelClicked()
{
    const qint64 now = _clickClock();
    ++_clickCount;
    if (_clickCount == 1)
        _firstClickMs = now;
    if (_statisticsOpen || _clickCount != 2)
        return;
    _secondClickMs = now;
    if (_secondClickMs - _firstClickMs > kDoubleClickMs) {
        _clickCount = 0;
        return;
    }
    _clickCount = 0;
    const MeetingWindowHooks &hooks = MeetingWindowHooks::current();
    if (!hooks.networkDataShow) {
        UILogImpl("UI", 1, "%s, the call statistics panel is not available", __FUNCTION__);
        return;
    }
    QPointer<MeetingWindow> self(this);
    QWidget *panel = hooks.networkDataShow([self] {
        if (self)
            self->onCloseNetWorkDataShow();
    });
    if (!panel)
        return;
    _networkDataShow = panel;
    panel->setWindowFlag(Qt::FramelessWindowHint);
    panel->show();
    QTimer::singleShot(100, panel, [panel] { panel->activateWindow(); });
    _statisticsOpen = true;
}

void MeetingWindow::onCloseNetWorkDataShow()
{
    _statisticsOpen = false;
    _clickCount = 0;
    if (_networkDataShow) {
        _networkDataShow->close();
        _networkDataShow->deleteLater();
    }
    _networkDataShow.clear();
}

void MeetingWindow::_openDebugWidget()
{
    // One panel, reused by every later double click.
    if (!_debugWidget) {
        const MeetingWindowHooks &hooks = MeetingWindowHooks::current();
        if (!hooks.debugWidget) {
            UILogImpl("UI", 1, "%s, the debug panel is not available", __FUNCTION__);
            return;
        }
        _debugWidget = hooks.debugWidget();
        if (!_debugWidget)
            return;
    }
    _debugWidget->show();
    _debugWidget->raise();
}
