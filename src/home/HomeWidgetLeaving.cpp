// Leaving the session (logout, kick-out), the scheduled-meeting reminder and the small relays of
// the home window.

#include "HomeWidget.h"

#include "CompereWindow.h"
#include "DialogContext.h"
#include "HostMeetingPage.h"
#include "OrvaSdkAdaptor.h"
#include "QuickApplication.h"
#include "ScheduleMeetingDialog.h"
#include "UILogImpl.h"
#include "Ui_HomeWidget.h"
#include "ZeEventBus.h"
#include "ZeLoginWindowFactory.h"

#include <QTimer>
#include <QUrl>

namespace {

constexpr int kLeavingAwakeEventType = 1002;
// The kick-out waits before it leaves so that the engine's own sign-out settles first.
constexpr int kKickOutDelayMs = 500;
// A reminder made while the window is visible shows a little later, over the settled window.
constexpr int kRejoinReminderDelayMs = 500;

} // namespace

void HomeWidget::_closeMeetingForLeave()
{
    _leaving = true;
    if (_meetingWindow)
        onMeetingEnd(QString());
}

void HomeWidget::_openLoginWindow(int kind, bool withReason, OrvaSDK::ZeKickOutReason reason, bool keepAliveTips)
{
    ZeLoginWindowRequest request;
    request.kind = kind;
    request.hasKickoutReason = withReason;
    request.kickoutReason = reason;
    request.showKeepAliveTimeOutTips = keepAliveTips;
    if (!ZeLoginWindowFactory::open(request))
        UILogImpl("UI", 0, "%s: no login window maker registered", __FUNCTION__);
}

void HomeWidget::onLogout()
{
    UILogImpl("UI", 2, "%s", "onLogout");
    _closeMeetingForLeave();
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->reUserInfo();
    bridge->clearDynUpsCache();
    close();
    deleteLater();
    _openLoginWindow(1, false, OrvaSDK::ZeKickOutReason_Network, false);
}

void HomeWidget::onkicKout(OrvaSDK::ZeKickOutReason reason)
{
    QTimer::singleShot(kKickOutDelayMs, this, [this, reason] {
        UILogImpl("UI", 2, "logout: %s code:%d", "operator()", int(reason));
        _closeMeetingForLeave();
        OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
        bridge->reUserInfo();
        bridge->logout();
        // The next account must not see this one's calls.
        bridge->clearCallHestoryList();
        close();
        deleteLater();
        _openLoginWindow(2, true, reason, false);
        bridge->getLoginState();
    });
}

void HomeWidget::scheduleMeetingNotification(const OrvaSDK::ZeScheduleMeetingInfo &info)
{
    if (_meetingWindow) {
        UILogImpl("UI", 2, "%s: ignored during a meeting", __FUNCTION__);
        return;
    }
    if (_scheduleDialog) {
        if (_scheduleDialog->isShowDetaill()) {
            _scheduleDialog->refreshDetail(info);
            return;
        }
        _scheduleDialog->h5Close();
        _scheduleDialog = nullptr;
    }
    _scheduleDialog = new ScheduleMeetingDialog(info, window());
    connect(_scheduleDialog, &ScheduleMeetingDialog::sigmeetingStart, this, &HomeWidget::onStartScheduleMeeting);
    ScheduleMeetingDialog *reminder = _scheduleDialog;
    connect(reminder, &ScheduleMeetingDialog::sigScheduleDialogClose, this, [this, reminder] {
        if (_scheduleDialog == reminder)
            _scheduleDialog = nullptr;
    });
    // Held until the window shows (its show starts the timer), or for a moment when it already does.
    _scheduleDialogPending = true;
    if (isVisible())
        _reminderShowTimer->start(kRejoinReminderDelayMs);
}

void HomeWidget::onUserAcceptSchemeMeeting()
{
    UILogImpl("UI", 2, "scheme: %s clearPending", "onUserAcceptSchemeMeeting");
    ZeEventBus::instance()->clearPendingEvent(kLeavingAwakeEventType);
}

void HomeWidget::onFlip(bool flip)
{
    OrvaSdkAdaptor::getInstance()->setLocalPreviewFlip(flip);
}

void HomeWidget::goCall188(bool onlyCloseCover)
{
    _cover->hide();
    if (!onlyCloseCover)
        _delayTimer->start(100);
    if (_firstVideoDialog) {
        _firstVideoDialog->close();
        _firstVideoDialog->deleteLater();
        _firstVideoDialog = nullptr;
    }
}

void HomeWidget::showDetailUpgradeDialog()
{
    DialogContext::getInstance()->showDetailUpgradeDialog();
}

void HomeWidget::onCanUseVideoVirtualBackground(bool canUse)
{
    Q_UNUSED(canUse)
    _ui->ckbt_set_ai->show();
}

void HomeWidget::autoUplodAudioLog()
{
    _uploadAudioLog = true;
}

void HomeWidget::onRefreshUIFeatures()
{
}
