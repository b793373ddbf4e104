// The waiting-room page of the call state panel.
#include "MeetingStateWidget.h"
#include "ui_MeetingStateWidget.h"

#include "ErrorCodeHelper.h"
#include "IMManager.h"
#include "OrvaSdkAdaptor.h"
#include "QuickApplication.h"
#include "UILogImpl.h"
#include "ZEQUICKEVENT.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeCapability.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeTools.h"

#include <QDateTime>
#include <QFile>
#include <QPixmap>

namespace {

// Chat with the host from the waiting room; the ability list knows it by this number.
const auto kWaiterChatAbility = static_cast<OrvaSDK::ZeAbilityType>(10);
constexpr int kTopicMaxWidth = 500;
constexpr int kIconSize = 51;

const QString kBadgeStyle = QStringLiteral("QLabel{font: 12px \"Microsoft YaHei\";background-color:#FF5555;border:none;"
                                           "border-radius:8px;color:white;}");

QString iconStyle(const QString &name, const QString &picture)
{
    return QStringLiteral("#%1{qproperty-icon: url(%2);qproperty-hoverIcon: url(%2);background-repeat: "
                          "repeat-no-repeat;background-position: center;border: none;}")
        .arg(name, picture);
}

} // namespace

void MeetingStateWidget::_setUpWaitingRoom()
{
    for (ImageButton *button : {_ui->audioMuteButton, _ui->videoMuteButton, _ui->iMButton})
        button->setIconSize(QSize(kIconSize, kIconSize));
    _ui->iMButton->setStyleSheet(
        QStringLiteral("#iMButton{qproperty-icon: url(:/res/watingroom/waitingroom_message.png);background-repeat: "
                       "repeat-no-repeat;background-position: center;border: none;}"));
    _ui->iMButton->hide();
    // The topic takes the row's width up to its maximum, so a topic set later is not squeezed.
    _ui->lb_meeting_topic->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    connect(_ui->audioMuteButton, &QPushButton::clicked, this, &MeetingStateWidget::onAudioMuteButtonClicked);
    connect(_ui->videoMuteButton, &QPushButton::clicked, this, &MeetingStateWidget::onVideoMuteButtonClicked);
    connect(_ui->iMButton, &QPushButton::clicked, this, &MeetingStateWidget::onIMButtonClicked);
    connect(IMManager::instance(), &IMManager::sigMeetingConfigChanged, this,
            &MeetingStateWidget::onIMPermissionChanged);
    QuickApplication::subscibeEvent(this, ZEQUICKEVENT::sigIMUnreadCountDidChanged.toLatin1(), -1);
    QuickApplication::subscibeEvent(this, ZEQUICKEVENT::sigIMPermissionDidChanged.toLatin1(), -1);
    connect(this, &QObject::destroyed, this, [](QObject *self) { QuickApplication::UnsubscribeEvent(self); });

    qRegisterMetaType<OrvaSDK::ZeTheLatestMeetingResult>("ZeTheLatestMeetingResult");
    qRegisterMetaType<OrvaSDK::ZeMeetingRoomInfoForInstant>("ZeMeetingRoomInfoForInstant");
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    connect(bridge, &OrvaSdkAdaptor::sigLatestMeeting, this, &MeetingStateWidget::onLatestMeeting);
    connect(bridge, &OrvaSdkAdaptor::sigMeetingRoomInfoForInstant, this,
            &MeetingStateWidget::onMeetingRoomInfoForInstant);

    _unreadBadge = new QLabel(_ui->page_wait);
    _unreadBadge->setObjectName(QStringLiteral("lb_unread_badge"));
    _unreadBadge->setAlignment(Qt::AlignCenter);
    _unreadBadge->setStyleSheet(kBadgeStyle);
    _unreadBadge->hide();
}

void MeetingStateWidget::_applyWaitingRoomStyleSheet()
{
    QFile file(QStringLiteral(":/stylesheet/style_waitingroomwidget.qss"));
    if (!file.open(QIODevice::ReadOnly)) {
        setStyleSheet(QString());
        return;
    }
    const QByteArray text = file.readAll();
    setStyleSheet(tr(text.constData()));
}

bool MeetingStateWidget::_showChat() const
{
    return ZeCloudConfigPresenter::shareInstance()->getValue(QStringLiteral("showChat")) == QLatin1String("true");
}

void MeetingStateWidget::setWaitInfoMap(const QMap<QString, QVariant> &info, bool hideAVButtons)
{
    if (info.isEmpty())
        return;
    _ui->audioMuteButton->setVisible(!hideAVButtons);
    _ui->videoMuteButton->setVisible(!hideAVButtons);
    _ui->iMButton->setVisible(IMManager::instance()->enableWaiterChatToHost() && _showChat());
    const bool hasTime = info.contains(QStringLiteral("Time"));
    _ui->wgt_time->setVisible(hasTime);

    const QString title = info.value(QStringLiteral("Title")).toString();
    if (!title.isEmpty())
        _ui->lb_meeting_topic->setText(ZeTools::truncateString(title, kTopicMaxWidth, _ui->lb_meeting_topic->font()));

    QString tip = info.value(QStringLiteral("Tip")).toString();
    if (!tip.isEmpty()) {
        if (tip.contains(QLatin1String("SIG")))
            tip = ErrorCodeHelper::instance()->description(tip);
        _ui->lb_tips->setText(tip);
    }

    if (hasTime) {
        const QString time = info.value(QStringLiteral("Time")).toString();
        if (time.isEmpty()) {
            if (!info.value(QStringLiteral("scheduledEventId")).toString().isEmpty())
                OrvaSdkAdaptor::getInstance()->requestingTheLatestMeetingInterFace();
        } else {
            _ui->lb_meeting_time->setText(time);
        }
    }

    if (info.contains(QStringLiteral("MeetingId"))) {
        OrvaSdkAdaptor::getInstance()->getMeetingRoomInfoForInstant(info.value(QStringLiteral("MeetingNumber")).toString(),
                                                                    info.value(QStringLiteral("MeetingId")).toString(),
                                                                    QString(), true);
    }
}

void MeetingStateWidget::onLatestMeeting(const OrvaSDK::ZeTheLatestMeetingResult &result)
{
    if (result.code != 0)
        return;
    const qint64 seconds = qint64(double(result.startTime) / 1000.0);
    _ui->lb_meeting_time->setText(
        QDateTime::fromSecsSinceEpoch(seconds).toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm")));
}

void MeetingStateWidget::onMeetingRoomInfoForInstant(const OrvaSDK::ZeMeetingRoomInfoForInstant &info)
{
    if (info.code != 0) {
        UILogImpl("UI", 2, "%s, error = %d", "onMeetingRoomInfoForInstant", int(info.code));
        return;
    }
    const QByteArray encoded = QString::fromLatin1(info.text11.c_str()).toUtf8();
    QByteArray decoded = QByteArray::fromBase64(encoded);
    const int zero = decoded.indexOf('\0');
    if (zero >= 0)
        decoded.truncate(zero);
    const QString topic = QString::fromUtf8(decoded);
    _ui->lb_meeting_topic->setText(ZeTools::truncateString(topic, kTopicMaxWidth, _ui->lb_meeting_topic->font()));
}

void MeetingStateWidget::_setAudioMuteButtonState(bool mute)
{
    ZeCache::instance()->set(mute, ZeCacheKey::audioMuteForWaitingRoom());
    _ui->audioMuteButton->setStyleSheet(
        iconStyle(QStringLiteral("audioMuteButton"), mute ? QStringLiteral(":/res/watingroom/waitingroom_audio_mute_check.png")
                                                          : QStringLiteral(":/res/watingroom/waitingroom_audio_mute.png")));
}

void MeetingStateWidget::_setVideoMuteButtonState(bool mute)
{
    ZeCache::instance()->set(mute, ZeCacheKey::videoMuteForWaitingRoom());
    _ui->videoMuteButton->setStyleSheet(
        iconStyle(QStringLiteral("videoMuteButton"), mute ? QStringLiteral(":/res/watingroom/waitingroom_video_mute_check.png")
                                                          : QStringLiteral(":/res/watingroom/watingroom_video_mute.png")));
}

void MeetingStateWidget::onAudioMuteButtonClicked()
{
    const bool mute = !ZeCache::instance()->getBool(ZeCacheKey::audioMuteForWaitingRoom(), false);
    OrvaSdkAdaptor::getInstance()->setMicMute(mute, true);
    _setAudioMuteButtonState(mute);
}

void MeetingStateWidget::onVideoMuteButtonClicked()
{
    const bool mute = !ZeCache::instance()->getBool(ZeCacheKey::videoMuteForWaitingRoom(), false);
    OrvaSdkAdaptor::getInstance()->setVideoMute(mute);
    _setVideoMuteButtonState(mute);
}

void MeetingStateWidget::setMicMute(bool mute)
{
    _setAudioMuteButtonState(mute);
}

void MeetingStateWidget::setVideoMute(bool mute)
{
    _setVideoMuteButtonState(mute);
}

void MeetingStateWidget::configWithCallInfo()
{
    _setVideoMuteButtonState(ZeCache::instance()->getBool(ZeCacheKey::videoMuteForWaitingRoom(), false));
    _setAudioMuteButtonState(ZeCache::instance()->getBool(ZeCacheKey::audioMuteForWaitingRoom(), false));
}

void MeetingStateWidget::setForceVideoOn(bool force)
{
    if (!force)
        return;
    _setVideoMuteButtonState(false);
    _ui->videoMuteButton->setEnabled(false);
}

void MeetingStateWidget::onIMButtonClicked()
{
    IMManager::instance()->display();
    _refreshUnreadNumber();
}

void MeetingStateWidget::on_bt_leave_meeting_clicked()
{
    Q_EMIT sigLeaveMeeting();
}

void MeetingStateWidget::on_sigIMPermissionDidChanged(QVariantMap record)
{
    Q_UNUSED(record)
    onIMPermissionChanged();
}

void MeetingStateWidget::on_sigIMUnreadCountDidChanged(int count)
{
    Q_UNUSED(count)
    onRefreshUnreadBadge();
}

void MeetingStateWidget::onIMPermissionChanged()
{
    if (!ZeCapability::instance()->checkCapabilityState(kWaiterChatAbility)) {
        _ui->iMButton->hide();
        _unreadBadge->hide();
        return;
    }
    const bool allowed = IMManager::instance()->enableWaiterChatToHost();
    _ui->iMButton->setVisible(allowed && _showChat());
    if (!allowed)
        _unreadBadge->hide();
}

void MeetingStateWidget::onRefreshUnreadBadge()
{
    if (!ZeCapability::instance()->checkCapabilityState(kWaiterChatAbility))
        return;
    if (IMManager::instance()->getDisplayState() == 2) // the chat window is shown
        return;
    _refreshUnreadNumber();
}

void MeetingStateWidget::_refreshUnreadNumber()
{
    if (!_showChat())
        return;
    const int unread = IMManager::instance()->getUnreadCount();
    if (unread < 1) {
        _unreadBadge->hide();
        return;
    }
    if (unread > 99) {
        _unreadBadge->setText(QString());
        _unreadBadge->setStyleSheet(QString());
        _unreadBadge->resize(24, 16);
        _unreadBadge->setPixmap(QPixmap(QStringLiteral(":/res/meeting/ellipsis.png")).scaled(_unreadBadge->size()));
    } else {
        const QString text = QString::number(unread);
        _unreadBadge->setText(text);
        _unreadBadge->setStyleSheet(kBadgeStyle);
        _unreadBadge->setContentsMargins(0, 0, 0, 2);
        QFont font(QStringLiteral("Microsoft YaHei"), -1, 0);
        font.setPixelSize(12);
        const int textWidth = ZeTools::horizontalAdvance(QFontMetrics(font), text);
        _unreadBadge->resize(textWidth < 9 ? 16 : 23, 16);
    }
    // An unread message means chat with the host was allowed.
    _ui->iMButton->show();
    const QPoint buttonPos = _ui->iMButton->mapTo(_ui->page_wait, QPoint(0, 0));
    _unreadBadge->move(buttonPos.x() + _ui->iMButton->width() - 19, buttonPos.y() + 5);
    _unreadBadge->show();
}

void MeetingStateWidget::_placeUnreadBadge()
{
    const QPoint buttonPos = _ui->iMButton->mapTo(_ui->page_wait, QPoint(0, 0));
    _unreadBadge->setGeometry(buttonPos.x() + _ui->iMButton->width() - 16, buttonPos.y(), 16, 16);
}
