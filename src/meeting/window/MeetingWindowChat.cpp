// The main meeting window's side of the meeting chat: the chat configuration of the meeting, the
// host's chat switch, the unread mark, opening and closing chat, the page's host flag and the
// position of the chat's message bubble above the toolbar's "more" button.
#include "MeetingWindow.h"

#include "IMManager.h"
#include "IMeetingController.h"
#include "MeetingSettings.h"
#include "OrvaSdkAdaptor.h"
#include "QuickApplication.h"
#include "ShareToolbar.h"
#include "UILogImpl.h"
#include "Ui_MeetingWindow.h"
#include "ZEQUICKEVENT.h"
#include "ZeApp.h"
#include "ZeMeetingDataProvider.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeToolBar.h"
#include "ZeToolBarController.h"

#include <QMap>
#include <QVariant>

void MeetingWindow::_initChat()
{
    connect(IMManager::instance(), &IMManager::sigIMLoadHost, this, &MeetingWindow::_reloadIMHost);
}

void MeetingWindow::_makeChatInfo(const QString &text)
{
    Q_UNUSED(text)
    if (!_meetingController)
        return;
    const ZeMeetingDataProvider *provider = _meetingController->dataProvider();
    const ZEMK::ZeMeetingInfo info = provider->meetingInfo();
    const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    QMap<QString, QVariant> chat;
    chat.insert(QStringLiteral("url"), _bridge->getIMH5Url());
    chat.insert(QStringLiteral("isHost"), flag(_bridge->isMyMeetingRoom(info.number)));
    chat.insert(QStringLiteral("isHold"), flag(_isOnHold()));
    chat.insert(QStringLiteral("id"), QStringLiteral("windows:%1").arg(_bridge->userInfoCopy().userId));
    chat.insert(QStringLiteral("meetingNumber"), info.number);
    chat.insert(QStringLiteral("meetingId"), info.meetingId);
    chat.insert(QStringLiteral("mpvc"), info.mpvc);
    chat.insert(QStringLiteral("version"), ZeApp::appRealVersion());
    IMManager *manager = IMManager::instance();
    manager->setShareJoinMeeting(provider->meetingMode() == ZEMK::ZeMeetingMode_ShareJoinMeeting);
    manager->attachWindow(this);
    manager->configMeeting(chat);
    manager->loadIM();
}

void MeetingWindow::_enableIM(const QVariantMap &permission)
{
    const int enabled = IMManager::instance()->enableIM();
    if (enabled == 0) {
        if (permission.value(QStringLiteral("flag")).toString() == QLatin1String("show"))
            ZeToast::instance()->show(_notifyWidget ? static_cast<QWidget *>(_notifyWidget) : this,
                                      tr("主持人已经关闭聊天权限"), ZeToast::Info, QString());
        if (!_meetingSettings)
            return;
        _meetingSettings->setIMTagVisible(false);
    }
    if (!_meetingSettings)
        return;
    UILogImpl("UI", 2, "%s enableChatSettingMenu: %d", "_enableIM", enabled != 0 ? 1 : 0);
    _applyChatSwitch(enabled != 0);
}

void MeetingWindow::_applyChatSwitch(bool enabled)
{
    if (_meetingSettings)
        _meetingSettings->updateSettingButtonEnable(MeetingSettings::buttontype_chat, enabled);
    if (_shareToolbar)
        _shareToolbar->enableIM(enabled);
}

void MeetingWindow::_refreshIMTag()
{
    const unsigned int unread = IMManager::instance()->getUnreadCount();
    if (_shareToolbar)
        _shareToolbar->updateIMNumber(unread);
    if (_meetingSettings && _meetingController) {
        const bool shareJoin =
            _meetingController->dataProvider()->meetingMode() == ZEMK::ZeMeetingMode_ShareJoinMeeting;
        _meetingSettings->setIMTagVisible(unread != 0 && !shareJoin);
    }
}

void MeetingWindow::_imAction()
{
    IMManager::instance()->openIMWebView();
    _refreshIMTag();
}

void MeetingWindow::_closeIM()
{
    IMManager::instance()->close();
}

void MeetingWindow::_reloadIMHost()
{
    if (_meetingController)
        IMManager::instance()->isHost(_meetingController->dataProvider()->isMeetingHost(true));
}

void MeetingWindow::on_sigIMUnreadCountDidChanged(int count)
{
    Q_UNUSED(count)
    _refreshIMTag();
}

void MeetingWindow::on_sigIMPermissionDidChanged(QVariantMap permission)
{
    _enableIM(permission);
}

void MeetingWindow::on_sigIMPermissionResult(bool permitted)
{
    // The query's answer decides only while the pushed permission is another meeting's.
    if (IMManager::instance()->enableIM() != 2)
        return;
    UILogImpl("UI", 2, "%s enableChatSettingMenu: %d", "on_sigIMPermissionResult", permitted ? 1 : 0);
    _applyChatSwitch(permitted);
}

QPoint MeetingWindow::_chatBubblePoint() const
{
    ZeToolBar *toolBar = _toolBarController ? _toolBarController->toolBar() : nullptr;
    const int x = toolBar ? int(toolBar->getXDependingOnArrow(ZeToolBarButton::TypeMore)) : 0;
    const QWidget *top = topLevelWidget();
    const QWidget *holder = _ui->bottom_bar_holder;
    const int holderTop = top->mapFromGlobal(holder->mapToGlobal(QPoint(0, 0))).y();
    return QPoint(x, _toolBarShown ? holderTop : holderTop + holder->height());
}

void MeetingWindow::on_sigHandleShowIMBubbleView(bool show)
{
    Q_UNUSED(show)
    // The bubble rises from the "more" button, over the menu it opens: while that menu is open it
    // would cover the menu's chat entry, which with the button's count already says there is news.
    if (_meetingSettings && _meetingSettings->isVisible())
        return;
    IMManager::instance()->showIMBubbleView(topLevelWidget(), _chatBubblePoint(), _toolBarShown);
}

void MeetingWindow::refreshOnBottomBarBubblePosByQuickEvent(QWidget *widget, ZeToolBarButton::ZeToolBarButtonType button,
                                                            ZEMK::ZeMeetingBubbleTYPE bubble)
{
    if (!widget)
        return;
    ZeToolBar *toolBar = _toolBarController ? _toolBarController->toolBar() : nullptr;
    const int x = toolBar ? int(toolBar->getXDependingOnArrow(button)) : 0;
    int y = widget->height();
    if (_toolBarShown)
        y -= _ui->bottom_bar_holder->height();
    // A normal window's frame leaves a margin below the bar.
    if (!isMaximized() && !isFullScreen())
        y -= 4;
    QuickApplication::publishEvent(ZEQUICKEVENT::sigHandleMeetingWindowBubblePos.toLatin1(), Qt::AutoConnection,
                                   QPoint(x, y), bubble);
}
