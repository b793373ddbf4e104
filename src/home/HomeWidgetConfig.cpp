// The home window's reactions to the cloud configuration, the client configuration, the own
// meeting room and the schedule events: which entries it offers and the red dots of the list.

#include "HomeWidget.h"

#include "CommonSettingsPage.h"
#include "HomeAccount.h"
#include "HostMeetingPage.h"
#include "JoinMeetingPage.h"
#include "OrvaSdkAdaptor.h"
#include "ScheduleMeetingDialog.h"
#include "StartMeetingPage.h"
#include "UILogImpl.h"
#include "Ui_HomeWidget.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeCloudConfigPresenter.h"

#include <QDesktopServices>
#include <QLabel>
#include <QUrl>
#include <QUrlQuery>

namespace {

QString text(const OrvaSDK::ZeString &value)
{
    return QString::fromUtf8(value.c_str());
}

bool isOn(const QString &value)
{
    return value == QLatin1String("true");
}

} // namespace

void HomeWidget::onCloudConfigChanged(QMap<QString, QString> changed)
{
    ZeCloudConfigPresenter *presenter = ZeCloudConfigPresenter::shareInstance();
    const bool priority = presenter->isPriorityCloudControlConfig();
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        const QString &key = it.key();
        const bool v = isOn(it.value());
        if (key == QLatin1String("showVirtualBackground"))
            _ui->ckbt_set_ai->setVisible(v);
        else if (key == QLatin1String("showMineAbout"))
            _ui->ckbt_set_about->setVisible(v);
        else if (key == QLatin1String("showFeedBack"))
            _ui->ckbt_set_feedback->setVisible(v);
        else if (key == QLatin1String("showFolder"))
            _ui->ckbt_folder->setVisible(v);
        else if (key == QLatin1String("showContact"))
            _ui->ckbt_adress->setVisible(v);
        else if (key == QLatin1String("showContentOnly") || key == QLatin1String("showShareConfig"))
            _ui->ckbt_conf_sharescreen->setVisible(isOn(presenter->getValue(QStringLiteral("showShareConfig")))
                                                   && isOn(presenter->getValue(QStringLiteral("showContentOnly"))));
        else if (!priority)
            continue;
        else if (key == QLatin1String("enableLive"))
            _ui->widget_3->setVisible(v);
        else if (key == QLatin1String("showHostMeeting"))
            _ui->ckbt_conf_host->setVisible(v);
        else if (key == QLatin1String("showInviteMeeting"))
            _ui->ckbt_conf_sponsor->setVisible(v);
        else if (key == QLatin1String("showMineCourse"))
            _ui->ckbt_conf_edu->setVisible(v && _trainingAllowed);
        else if (key == QLatin1String("showCalendar"))
            _ui->ckbt_conf_me->setVisible(v);
        else if (key == QLatin1String("showNotificationBellIcon"))
            _ui->ckbt_notice->setVisible(v);
    }
}

void HomeWidget::_applyNameLock(const OrvaSDK::ZeClientConfigResult &result)
{
    const OrvaSDK::ZeUICustomizationInfo &c = result.customization;
    _commonPage->forbidChangeName(c.displayNameLocked() || !c.enableChangeName());
}

void HomeWidget::onSigClientConfigResult(const OrvaSDK::ZeClientConfigResult &result)
{
    const OrvaSDK::ZeUICustomizationInfo &c = result.customization;
    UILogImpl("UI", 2,
              "%s error = %d, showInviteMeeting = %d, showHostMeeting = %d, showJoinMeeting = %d, "
              "showScheduleMeeting = %d, showLive = %d",
              "onSigClientConfigResult", int(result.code), c.showInviteMeeting() ? 1 : 0, c.showHostMeeting() ? 1 : 0,
              c.showJoinMeeting() ? 1 : 0, c.showScheduleMeeting() ? 1 : 0, c.showLive() ? 1 : 0);
    if (result.code != 0)
        return;
    if (!ZeCloudConfigPresenter::shareInstance()->isPriorityCloudControlConfig()) {
        _ui->ckbt_conf_sponsor->setVisible(c.showInviteMeeting());
        _ui->ckbt_conf_host->setVisible(c.showHostMeeting());
        _ui->ckbt_conf_join->setVisible(c.showJoinMeeting());
        _ui->ckbt_conf_me->setVisible(c.showScheduleMeeting());
        _ui->widget_3->setVisible(c.showLive());
    }
    for (const OrvaSDK::ZeClientConfigEntry &entry : result.entries) {
        if (text(entry.name) != QLatin1String("course"))
            continue;
        _trainingAllowed = entry.enabled;
        _trainingUrl = text(entry.value);
        const bool cloudOn = isOn(ZeCloudConfigPresenter::shareInstance()->getValue(QStringLiteral("showMineCourse")));
        _ui->ckbt_conf_edu->setVisible(entry.enabled && cloudOn);
        break;
    }
    _applyNameLock(result);
}

void HomeWidget::on_sigClientConfigResult(OrvaSDK::ZeClientConfigResult result)
{
    _applyNameLock(result);
    _ui->ckbt_conf_sponsor->setVisible(result.customization.showInviteMeeting());
    _ui->ckbt_conf_host->setVisible(result.customization.showHostMeeting());
    OrvaSdkAdaptor::getInstance()->setRemoteBgUrls(result.virtualBgImageList());
}

QUrl HomeWidget::trainingLink(const QString &site, const QString &ticket)
{
    QUrl url(site, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return QUrl();
    QUrlQuery query(url);
    query.addQueryItem(QStringLiteral("platformCode"), QStringLiteral("900001"));
    // The ticket is the login's security key: percent-encoded in full so it cannot add items.
    query.addQueryItem(QStringLiteral("ticket"), QString::fromLatin1(QUrl::toPercentEncoding(ticket)));
    url.setQuery(query);
    return url;
}

void HomeWidget::_openTraining()
{
    const QUrl url = trainingLink(_trainingUrl, OrvaSdkAdaptor::getInstance()->getSecurityKey());
    if (url.isEmpty()) {
        UILogImpl("UI", 1, "%s: refused a training address that is not https", __FUNCTION__);
        return;
    }
    UILogImpl("UI", 2, "%s host:%s", __FUNCTION__, url.host().toUtf8().constData());
    QDesktopServices::openUrl(url);
}

void HomeWidget::onConfConfigCallback(const OrvaSDK::ZeCloudMeetingRoomResult &result)
{
    if (result.code != 0)
        return;
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    const QString number = text(result.roomNumber);
    UILogImpl("UI", 2, "%s meetingNumber=%s", "onConfConfigCallback", bridge->userInfo.meetingRoomNumber.toUtf8().constData());
    // The bridge takes the room over before it reports it, so its fields are never empty here; the
    // first-time work runs on the window's own first number instead.
    if (!_ownRoomSeeded && !number.isEmpty()) {
        _ownRoomSeeded = true;
        UserInfo &user = bridge->userInfo;
        if (user.meetingRoomNumber.isEmpty()) {
            user.meetingRoomNumber = number;
            user.meetingRoomPassword = text(result.roomPassword);
            user.meetingRoomName = text(result.roomName);
            user.meetingControlPassword = text(result.controlPassword);
        }
        _ownRoomText = text(result.roomName);
        _ownRoomNumber = number;
        _ownRoomPassword = text(result.roomPassword);
        bridge->callHistory();
        bridge->requestingTheLatestMeetingInterFace();
        _startPage->setMeetingNum(number);
        _hostPage->refreshMeetingnNumber();
    }
    _joinPage->userMeetingNumber(number);
    _ownRoomText = text(result.roomName);
    _ownRoomNumber = number;
    _ownRoomPassword = text(result.roomPassword);
    // Without a room there is no instant-room record to ask for.
    if (number.isEmpty())
        return;
    _startPage->setMeetingNum(number);
    bridge->getMeetingRoomInfoForInstant(number, QString(), QString(), false);
}

void HomeWidget::_onOwnRoomAnswer(const OrvaSDK::ZeCloudMeetingRoomResult &result)
{
    onConfConfigCallback(result);
    // The service's answer names no room: the account has none of its own (a single sign-on user
    // may have none), and the start page says so instead of waiting for a number.
    if (result.code == 0 && text(result.roomNumber).isEmpty()) {
        UILogImpl("UI", 2, "%s: the account has no meeting room of its own", "onConfConfigCallback");
        _startPage->setNoOwnRoom();
    }
}

void HomeWidget::onMeetingRoomInfoForInstant(const OrvaSDK::ZeMeetingRoomInfoForInstant &info)
{
    if (_ownRoomNumber.isEmpty() || !text(info.text7).contains(_ownRoomNumber))
        return;
    _startPage->setConfConfig(_ownRoomText, text(info.text2), text(info.text6), _ownRoomNumber, _ownRoomPassword,
                              text(info.text4), text(info.text5), text(info.text7));
}

void HomeWidget::onScheduleEvent(OrvaSDK::ZeScheduleEvent event, bool live)
{
    if (live) {
        _liveDotHidden = false;
        ZeCache::instance()->set(QStringLiteral("0"), ZeCacheKey::liveRedPoint() + QString::number(HomeAccount::userId()));
        _placeDot(_ui->live_L, _ui->ckbt_conf_live);
        _ui->live_L->show();
        return;
    }
    ZeCache::instance()->set(true, ZeCacheKey::scheduleMeetingRedPoint());
    _ui->schedule_L->show();
    _placeDot(_ui->schedule_L, _ui->ckbt_conf_me);
    if (event == OrvaSDK::ZeScheduleEvent_CloseReminder && _scheduleDialog) {
        _scheduleDialog->closeDialog();
        _scheduleDialog = nullptr;
    }
}
