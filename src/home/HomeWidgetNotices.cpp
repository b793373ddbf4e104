// The home window's short notices (copied invitations, a rejected picture), the pushed notices
// and announcements with the notice button's badge, and the recordings' near-expiry reminder.

#include "HomeWidget.h"

#include "FolderPage.h"
#include "H5Manager.h"
#include "ImageButton.h"
#include "JoinMeetingNotice.h"
#include "NoticeCenterWeb.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "Ui_HomeWidget.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeDialog.h"
#include "ZeFramelessHelper.h"
#include "ZeOutLookService.h"

#include <QStackedWidget>
#include <QTimer>

namespace {

// A notice reaches a page that has just been made or brought up only after the page had time to
// load; the announcement popup is sized for the notice at the same time.
constexpr int kNoticeHandOverMs = 2000;
// A window is brought up after the click that asked for it has finished.
constexpr int kBringUpMs = 100;
// A closed detail window lives on a little, so that its page's last message is not cut off.
constexpr int kDetailDeleteMs = 2000;
// The near-expiry reminder follows the answer once the window has settled after sign-in.
constexpr int kReminderDelayMs = 2000;
constexpr int kAnnouncementWidth = 420;
constexpr int kNoticeHeight = 32;
constexpr int kNoticeTop = 28;

const QString kBadgeUnread = QStringLiteral(":/res/SettingsPage/menu_notice_unread.png");
const QString kBadgeNormal = QStringLiteral(":/res/SettingsPage/menu_notice_normal.png");

} // namespace

ZeDialog *HomeWidget::nearExpiredDialog() const
{
    return _nearExpiredDialog;
}

ZeDialog *HomeWidget::passwordAlert() const
{
    return _passwordAlert;
}

QTimer *HomeWidget::_later(int ms, const char *name, std::function<void()> action)
{
    auto *timer = new QTimer(this);
    timer->setObjectName(QLatin1String(name));
    timer->setSingleShot(true);
    timer->setTimerType(Qt::CoarseTimer);
    connect(timer, &QTimer::timeout, this, [timer, action = std::move(action)] {
        timer->deleteLater();
        action();
    });
    timer->start(ms);
    return timer;
}

// Copy notices

void HomeWidget::_showNotice(const QString &text, int width, bool photo)
{
    // A new popup each time; the one it replaces may still be hiding, so it goes on the event loop.
    if (_notice) {
        _notice->hide();
        _notice->deleteLater();
    }
    _notice = new JoinMeetingNotice(nullptr);
    _notice->setObjectName(QStringLiteral("homeNotice"));
    _notice->resize(width, kNoticeHeight);
    if (photo) {
        _notice->setNotice(text, JoinMeetingNotice::IconWarning, JoinMeetingNotice::TextGrey);
        _notice->show();
        _notice->move(mapToGlobal(QPoint((this->width() - _notice->width()) / 2, kNoticeTop)));
        return;
    }
    _notice->setNoticeTitle(text, false);
    _notice->move(mapToGlobal(QPoint(this->width() / 2, kNoticeTop)));
    _notice->show();
}

void HomeWidget::showJoinLinkDialog(const QString &shareUrl)
{
    Q_UNUSED(shareUrl)
    _showNotice(tr("链接已复制到剪切板中"), 178, false);
}

void HomeWidget::showJoinTextDialog()
{
    _showNotice(tr("邀请信息已复制到剪切板中"), 206, false);
}

void HomeWidget::showEditedPhotoDialog()
{
    _showNotice(tr("图片格式不正确，请重新选择"), 206, true);
}

// Notice windows

void HomeWidget::_makeNoticeWindows()
{
    _noticeCenter = new NoticeCenterWeb(nullptr);
    _noticeCenter->setObjectName(QStringLiteral("noticeCenter"));
    _noticeCenter->hideLoading();
    _noticeCenter->hide();
    _announcement = new NoticeCenterWeb(nullptr);
    _announcement->setObjectName(QStringLiteral("announcement"));
    _announcement->resize(kAnnouncementWidth, 0);
    _announcement->hide(); // its page loads once the home window has painted (_loadHiddenPages)
    _spareNoticeWindow = new NoticeCenterWeb(nullptr);
    _spareNoticeWindow->hide();
    for (NoticeCenterWeb *window : {_noticeCenter, _announcement})
        connect(window, &NoticeCenterWeb::onReceiveH5Msg, this, &HomeWidget::_receiveNoticeDetail);
    for (NoticeCenterWeb *window : {_noticeCenter, _announcement, _spareNoticeWindow})
        connect(window, &NoticeCenterWeb::sigCloseAction, window, &QWidget::hide);
    // The bell is lit exactly while the notice centre is on the screen, however it went.
    _noticeCenter->installEventFilter(this);

    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    connect(bridge, &OrvaSdkAdaptor::sigReceiveNotificationMsg, this, &HomeWidget::onReceiveNotificationMsg);
    connect(bridge, &OrvaSdkAdaptor::sigGetUnreadNotificationMsgsCountResponse, this,
            &HomeWidget::onUnreadNotificationMsgsCountResponse);
    bridge->getUnreadNotificationMsgsCount();
    connect(_ui->ckbt_notice, &QPushButton::clicked, this, &HomeWidget::onNoticeChange);
}

void HomeWidget::_loadHiddenPages()
{
    _announcement->loadNotice(tr("公告"), NoticeUrlType_Announcement);
    ZeOutLookService::getInstance()->loadWeb();
}

void HomeWidget::_showNoticeCenterIndicator(bool unread)
{
    _ui->ckbt_notice->setIcon(unread ? kBadgeUnread : kBadgeNormal);
    _ui->ckbt_notice->forceRefreshDisplay();
}

void HomeWidget::_bringUp(NoticeCenterWeb *window)
{
    ZeFramelessHelper::moveToFrameLessCenter(window, this);
    window->show();
    window->activateWindow();
    window->raise();
}

void HomeWidget::_passLater(NoticeCenterWeb *window, const QString &json)
{
    QPointer<NoticeCenterWeb> target(window);
    _later(kNoticeHandOverMs, "noticeHandOver", [target, json] {
        if (target)
            target->sendMessage(json);
    });
}

void HomeWidget::_showAnnouncement(const QString &json, int unreadNum)
{
    _announcement->resize(kAnnouncementWidth, _announcement->getWidgetHeight(json, unreadNum));
    _announcement->sendMessage(json);
}

void HomeWidget::onNoticeChange()
{
    // A click on the lit bell while the centre is open would put its light out: it stays lit.
    _ui->ckbt_notice->setChecked(true);
    _showNoticeCenterIndicator(false);
    _noticeCenter->loadNotice(tr("消息中心"), NoticeUrlType_List);
    _later(kBringUpMs, "noticeBringUp", [this] { _bringUp(_noticeCenter); });
}

void HomeWidget::onOpenNotificationCenter()
{
    _announcement->hide();
    if (_noticeCenter->isHidden()) {
        _showNoticeCenterIndicator(false);
        _later(kBringUpMs, "noticeBringUp", [this] { _bringUp(_noticeCenter); });
    }
    _noticeCenter->loadNotice(tr("消息中心"), NoticeUrlType_List);
}

void HomeWidget::onAnnouncementWebHeight(int height)
{
    UILogImpl("UI", 2, "%s show %d", "onAnnouncementWebHeight", height);
    _later(kBringUpMs, "announcementBringUp", [this] { _bringUp(_announcement); });
}

void HomeWidget::onReceiveNotificationMsg(const QString &jsonStr)
{
    if (ZeCloudConfigPresenter::shareInstance()->getValue(QStringLiteral("showNotificationBellIcon"))
        != QLatin1String("true")) {
        UILogImpl("UI", 3, "%s: ignored, the notice bell is off", "onReceiveNotificationMsg");
        return;
    }
    UILogImpl("UI", 2, "%s = %s", "onReceiveNotificationMsg", jsonStr.toUtf8().constData());
    if (!NoticeCenterWeb::isAnnounceNotice(jsonStr)) {
        if (_noticeCenter->isHidden()) {
            _showNoticeCenterIndicator(true);
            if (_meetingWindow || !isVisible())
                _noticeUnread = true;
            return;
        }
        _passLater(_noticeCenter, jsonStr);
        return;
    }
    if (_meetingWindow) {
        // Announcements wait for the meeting's end; the list may take it now.
        _noticeRefresh = true;
        _pendingNotice = jsonStr;
        if (_noticeCenter->isVisible())
            _passLater(_noticeCenter, jsonStr);
        return;
    }
    if (_announcement->isHidden() && _noticeCenter->isHidden()) {
        _noticeCount = true;
        _pendingNotice = jsonStr;
        OrvaSdkAdaptor::getInstance()->getUnreadNotificationMsgsCount();
        return;
    }
    if (_noticeCenter->isVisible())
        _passLater(_noticeCenter, jsonStr);
}

void HomeWidget::onUnreadNotificationMsgsCountResponse(int unreadNum, const QString &jsonStr)
{
    // The popup counts the other unread notices, not the one it shows.
    const int others = unreadNum >= 1 ? unreadNum - 1 : unreadNum;
    if (_noticeCount) {
        _noticeCount = false;
        const QString pending = _pendingNotice;
        _later(kNoticeHandOverMs, "announcementUpdate",
               [this, pending, others] { _showAnnouncement(pending, others); });
        return;
    }
    if (_firstUnreadCount && !jsonStr.isEmpty()) {
        _firstUnreadCount = false;
        _later(kNoticeHandOverMs, "announcementUpdate",
               [this, jsonStr, others] { _showAnnouncement(jsonStr, others); });
    }
    _showNoticeCenterIndicator(unreadNum >= 1);
}

void HomeWidget::_receiveNoticeDetail(const QString &json)
{
    auto *detail = new NoticeCenterWeb(this);
    detail->setObjectName(QStringLiteral("noticeDetail"));
    detail->loadNotice(NoticeCenterWeb::isAnnounceNotice(json) ? tr("公告") : tr("消息"),
                       NoticeUrlType_Detail);
    _passLater(detail, json);
    _bringUp(detail);
    QPointer<NoticeCenterWeb> guarded(detail);
    connect(detail, &NoticeCenterWeb::sigCloseAction, this, [this, guarded] {
        if (!guarded)
            return;
        guarded->close();
        _later(kDetailDeleteMs, "noticeDetailDelete", [guarded] {
            if (guarded)
                guarded->deleteLater();
        });
    });
}

void HomeWidget::_hideNoticeWindows()
{
    for (NoticeCenterWeb *window : {_noticeCenter, _announcement}) {
        if (window && window->isVisible())
            window->hide();
    }
}

void HomeWidget::_noticeBookkeepingAtMeetingEnd()
{
    if (_noticeRefresh) {
        _noticeRefresh = false;
        if (_announcement->isHidden() && _noticeCenter->isHidden()) {
            _noticeCount = true;
            OrvaSdkAdaptor::getInstance()->getUnreadNotificationMsgsCount();
        }
    }
    if (_noticeUnread) {
        _showNoticeCenterIndicator(true);
        _noticeUnread = false;
    }
}

// Recordings about to expire

void HomeWidget::onNearExpiredVodNotice(const QString &name, int count, int cleanDays)
{
    _later(kReminderDelayMs, "nearExpiredReminder",
           [this, name, count, cleanDays] { _showNearExpiredVodDialog(name, count, cleanDays); });
}

void HomeWidget::_showNearExpiredVodDialog(const QString &name, int count, int cleanDays)
{
    if (!_nearExpiredDialog) {
        // A new reminder asks afresh: answers of an earlier one must not be reported again.
        _vodNotRemindThisWeek = false;
        _vodViewDetails = false;
        _vodAcknowledged = false;
        _nearExpiredDialog = new ZeDialog(ZeDialog::ContentMessage, ZeDialog::BottomButtons, this, false);
        _nearExpiredDialog->setObjectName(QStringLiteral("nearExpiredDialog"));
        _nearExpiredDialog->setSubTitle(tr("录制文件即将到期提醒"));
        _nearExpiredDialog->setMessage(QStringLiteral("“") + name + QStringLiteral("”") + tr("等")
                                       + QString::number(count) + tr("个文件将于") + QString::number(cleanDays)
                                       + tr("天后到期，到期后文件将被删除，若需保留文件请前往下载"));
        _nearExpiredDialog->addButton(tr("我知道了"), ZeDialogButton::Secondary);
        _nearExpiredDialog->addButton(tr("查看详情"), ZeDialogButton::Primary);
        _nearExpiredDialog->addCheckBox(tr("本周不再提醒"), ZeDialog::CheckBoxExtra2);
        connect(
            _nearExpiredDialog, &ZeDialog::sigCheckBoxChange, this, [this](ZeDialog::CheckBoxType type, bool state) {
                if (type != ZeDialog::CheckBoxExtra2)
                    return;
                UILogImpl("UI", 3, "%s not remind this week:%s", "onNearExpiredVodNotice", state ? "true" : "false");
                _vodNotRemindThisWeek = state;
            });
        connect(_nearExpiredDialog, &ZeDialog::clickedButton, this, &HomeWidget::_onNearExpiredButton);
        connect(_nearExpiredDialog, &ZeDialog::sigCloseAction, this, &HomeWidget::_closeNearExpiredVodDialog);
    }
    _nearExpiredDialog->showCenter(this, false);
}

void HomeWidget::_onNearExpiredButton(int sign)
{
    if (_nearExpiredDialog) {
        _nearExpiredDialog->deleteClose();
        _nearExpiredDialog = nullptr;
    }
    UILogImpl("UI", 2, "%s sign:%d", "onNearExpiredVodNotice", sign);
    if (sign == 0)
        _vodAcknowledged = true;
    else
        _vodViewDetails = true;
    _closeNearExpiredVodDialog();
    if (_vodViewDetails) {
        _ui->ckbt_folder->setChecked(true);
        _ui->outStackedWidget->setCurrentIndex(2);
        _folderPage->updatePage(true);
    }
}

void HomeWidget::_closeNearExpiredVodDialog()
{
    OrvaSdkAdaptor::getInstance()->nearExpireVodNoticeRequest(_vodAcknowledged, _vodNotRemindThisWeek, _vodViewDetails);
}
