#include "MeetingStateWidget.h"

#include "ErrorCodeHelper.h"
#include "IMChatTestSupport.h"
#include "IMManager.h"
#include "ImageButton.h"
#include "NoticeTestSupport.h"
#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeCapability.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeTestMain.h"
#include "ZeTools.h"
#include "ZeWidgetShot.h"

#include <QDateTime>
#include <QLabel>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace NoticeTestSupport;
using namespace OrvaSDK;

namespace {

constexpr int kLatestMeetingSlot = 56;
constexpr int kInstantRoomSlot = 124;
constexpr int kVideoMuteSlot = 131;
constexpr int kMicMuteSlot = 132;

template <typename T> T *partMeetingStateWidgetWaitingRoom(const MeetingStateWidget &panel, const char *name)
{
    T *found = panel.findChild<T *>(QLatin1String(name));
    Q_ASSERT(found);
    return found;
}

QString text(const MeetingStateWidget &panel, const char *label)
{
    return partMeetingStateWidgetWaitingRoom<QLabel>(panel, label)->text();
}

const QString kLongTopic = QStringLiteral("二零二六年第四季度全体产品与研发团队联合复盘及下一年度路线规划讨论会议"
                                          "（含各业务线负责人汇报与问答环节）");

} // namespace

// The waiting-room page: the information map and the two engine answers that complete it, the
// microphone and camera buttons with their stored state and engine requests, and the chat button
// with its unread badge.
class tst_MeetingStateWidgetWaitingRoom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void informationMapFillsThePage_data();
    void informationMapFillsThePage();
    void engineAnswersCompleteThePage_data();
    void engineAnswersCompleteThePage();
    void buttonsToggleStoreAndTellTheEngine();
    void storedStateAndForcedCamera();
    void badgeShowsTheUnreadCount_data();
    void badgeShowsTheUnreadCount();
    void chatButtonFollowsAbilityAndPermission_data();
    void chatButtonFollowsAbilityAndPermission();
    void leaveButtonAndStyleSheet();

private:
    void _setChat(bool ability, bool waiterChat, bool showChat);
    QJsonObject _last(int slot) const { return QJsonDocument::fromJson(_standin.lastArguments(slot)).object(); }

    StandinTestClient _standin;
    std::unique_ptr<QWidget> _window;
    MeetingStateWidget *_panel = nullptr;
};

void tst_MeetingStateWidgetWaitingRoom::initTestCase()
{
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));
    QCOMPARE(OrvaSdkAdaptor::getInstance()->init(ZeMeetingKitConfigs()), 0);
    ZeCache::instance()->initWithUserId(4243);
    QVERIFY(registerMeetingKit());
}

void tst_MeetingStateWidgetWaitingRoom::init()
{
    ZeCache::instance()->remove(
        QStringList{ZeCacheKey::audioMuteForWaitingRoom(), ZeCacheKey::videoMuteForWaitingRoom()});
    IMChatTestSupport::runChat(0);
    _setChat(true, true, true);
    _window = std::make_unique<QWidget>();
    _window->resize(676, 613);
    _panel = new MeetingStateWidget(_window.get());
    _panel->resize(676, 613);
    _window->show();
    _panel->setMeetingState(MeetingStateWidget::WaitingRoom);
    QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
}

// A row's request is answered on the engine's thread and reaches the page through the event loop:
// let every answer land while the row's page still exists, so that none fills the next row's.
void tst_MeetingStateWidgetWaitingRoom::cleanup()
{
    _standin.flush();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void tst_MeetingStateWidgetWaitingRoom::_setChat(bool ability, bool waiterChat, bool showChat)
{
    ZeCapabilityResult capabilities;
    capabilities.abilities.resize(2);
    capabilities.abilities[0] = ZeAbilityAPIGateway;
    capabilities.abilities[1] = ability ? ZeAbilityType(10) : ZeAbilityPublicServer;
    ZeCapability::instance()->onReportCapabilityResult(capabilities);

    ZeCloudConfigResult config;
    const QByteArray json = QStringLiteral("{\"meeting\":{\"showChat\":\"%1\"}}")
                                .arg(showChat ? QStringLiteral("true") : QStringLiteral("false"))
                                .toUtf8();
    config.text = json.constData();
    ZeCloudConfigPresenter::shareInstance()->onCloudConfigResult(config);
    QCOMPARE(ZeCloudConfigPresenter::shareInstance()->getValue("showChat") == "true", showChat);

    // The permission of the meeting chat runs for; the waiting-room switch alone reloads nothing.
    IMManager::instance()->onUpdatePermission(IMChatTestSupport::permission("on", waiterChat ? "on" : "off"));
    // The meeting's configuration again, as the meeting window gives it: the page re-reads it all.
    IMManager::instance()->configMeeting(IMChatTestSupport::config());
}

void tst_MeetingStateWidgetWaitingRoom::informationMapFillsThePage_data()
{
    QTest::addColumn<QVariantMap>("info");
    QTest::addColumn<QString>("topic"); // expected; "(kept)" for the form's own text
    QTest::addColumn<QString>("tip");
    QTest::addColumn<bool>("timeShown");
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("latestRequests");
    QTest::addColumn<int>("instantRequests");

    const QString waiting = QStringLiteral("请稍等，主持人稍后邀请您入会");
    QTest::newRow("topic, tip and time") << QVariantMap{{"Title", "周会"}, {"Tip", "主持人已开启等候室"}, {"Time", "10:00-11:00"}}
                                         << "周会" << "主持人已开启等候室" << true << "10:00-11:00" << 0 << 0;
    QTest::newRow("error key as tip") << QVariantMap{{"Tip", "SIG:422"}} << "" << "(SIG:422)" << false << "" << 0 << 0;
    QTest::newRow("lower-case key is plain text") << QVariantMap{{"Tip", "sig:422"}} << "" << "sig:422" << false << ""
                                                  << 0 << 0;
    QTest::newRow("empty time asks for the schedule") << QVariantMap{{"Time", ""}, {"scheduledEventId", "s-1"}} << ""
                                                      << waiting << true << "" << 1 << 0;
    QTest::newRow("empty time without schedule") << QVariantMap{{"Time", ""}} << "" << waiting << true << "" << 0 << 0;
    QTest::newRow("meeting id asks for the room") << QVariantMap{{"MeetingId", "m-7"}, {"MeetingNumber", "8000007"}}
                                                  << "" << waiting << false << "" << 0 << 1;
    QTest::newRow("long topic is cut") << QVariantMap{{"Title", kLongTopic}} << "(cut)" << waiting << false << "" << 0
                                       << 0;
    QTest::newRow("empty map changes nothing") << QVariantMap{} << "" << waiting << true << "" << 0 << 0;
}

void tst_MeetingStateWidgetWaitingRoom::informationMapFillsThePage()
{
    QFETCH(QVariantMap, info);
    QFETCH(QString, topic);
    QFETCH(QString, tip);
    QFETCH(bool, timeShown);
    QFETCH(QString, time);
    QFETCH(int, latestRequests);
    QFETCH(int, instantRequests);

    const int latestBefore = _standin.requestCount(kLatestMeetingSlot);
    const int instantBefore = _standin.requestCount(kInstantRoomSlot);
    _panel->setWaitInfoMap(info, false);
    auto *topicLabel = partMeetingStateWidgetWaitingRoom<QLabel>(*_panel, "lb_meeting_topic");
    if (topic == QLatin1String("(cut)")) {
        QVERIFY(topicLabel->text().endsWith(QLatin1String("...")));
        QVERIFY(topicLabel->fontMetrics().horizontalAdvance(topicLabel->text()) <= 500);
        QCOMPARE(topicLabel->text(), ZeTools::truncateString(kLongTopic, 500, topicLabel->font()));
    } else {
        QCOMPARE(topicLabel->text(), topic);
    }
    if (tip == QLatin1String("(SIG:422)")) {
        QCOMPARE(text(*_panel, "lb_tips"), ErrorCodeHelper::instance()->description(QStringLiteral("SIG:422")));
        QVERIFY(text(*_panel, "lb_tips") != QLatin1String("SIG:422"));
    } else {
        QCOMPARE(text(*_panel, "lb_tips"), tip);
    }
    QCOMPARE(partMeetingStateWidgetWaitingRoom<QWidget>(*_panel, "wgt_time")->isVisible(), timeShown);
    QCOMPARE(text(*_panel, "lb_meeting_time"), time);
    QCOMPARE(_standin.requestCount(kLatestMeetingSlot), latestBefore + latestRequests);
    QCOMPARE(_standin.requestCount(kInstantRoomSlot), instantBefore + instantRequests);
    if (instantRequests) {
        const QJsonObject args = _last(kInstantRoomSlot);
        QCOMPARE(args.value("number").toString(), QStringLiteral("8000007"));
        QCOMPARE(args.value("meetingId").toString(), QStringLiteral("m-7"));
        QCOMPARE(args.value("scheduleId").toString(), QString());
        QCOMPARE(args.value("flag").toBool(), true);
    }
    // A later map without "Time" hides the block, whatever the label holds.
    _panel->setWaitInfoMap({{"Title", "周会"}}, true);
    QVERIFY(!partMeetingStateWidgetWaitingRoom<QWidget>(*_panel, "wgt_time")->isVisible());
    QVERIFY(!partMeetingStateWidgetWaitingRoom<QWidget>(*_panel, "audioMuteButton")->isVisible());
    QVERIFY(!partMeetingStateWidgetWaitingRoom<QWidget>(*_panel, "videoMuteButton")->isVisible());
}

void tst_MeetingStateWidgetWaitingRoom::engineAnswersCompleteThePage_data()
{
    QTest::addColumn<bool>("latest");
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("topicField"); // the instant-room answer's last text
    QTest::addColumn<QString>("expected");

    const qint64 start = QDateTime(QDate(2026, 12, 18), QTime(9, 30)).toMSecsSinceEpoch();
    QTest::newRow("next meeting") << true << 0 << QByteArray::number(start) << "2026-12-18 09:30";
    QTest::newRow("no next meeting") << true << 1 << QByteArray::number(start) << "(kept)";
    QTest::newRow("room topic") << false << 0 << QString("季度复盘").toUtf8().toBase64() << "季度复盘";
    QTest::newRow("topic up to a zero byte") << false << 0 << QByteArray("Board\0junk", 10).toBase64() << "Board";
    QTest::newRow("empty topic clears") << false << 0 << QByteArray() << "";
    QTest::newRow("room error") << false << 3 << QString("季度复盘").toUtf8().toBase64() << "(kept)";
}

void tst_MeetingStateWidgetWaitingRoom::engineAnswersCompleteThePage()
{
    QFETCH(bool, latest);
    QFETCH(int, code);
    QFETCH(QByteArray, topicField);
    QFETCH(QString, expected);

    const char *labelName = latest ? "lb_meeting_time" : "lb_meeting_topic";
    partMeetingStateWidgetWaitingRoom<QLabel>(*_panel, labelName)->setText(QStringLiteral("before"));
    logLines().clear();
    captureLog();
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    QSignalSpy latestAnswer(bridge, &OrvaSdkAdaptor::sigLatestMeeting);
    QSignalSpy roomAnswer(bridge, &OrvaSdkAdaptor::sigMeetingRoomInfoForInstant);
    // The answers come from the engine's own thread.
    _standin.inject([latest, code, topicField](IOrvaSDKCallbacks *cb) {
        if (latest) {
            ZeTheLatestMeetingResult result;
            result.code = code;
            result.startTime = topicField.toLongLong();
            cb->onGetScheduledMeetingInfoResult(result);
        } else {
            ZeMeetingRoomInfoForInstant info;
            info.code = code;
            info.text11 = topicField.constData();
            cb->onMeetingRoomInfoForInstant(info);
        }
    });
    // The bridge emits on the engine's thread; the panel's queued slot was posted before the spy saw it.
    QTRY_VERIFY(!(latest ? latestAnswer : roomAnswer).isEmpty());
    QCoreApplication::processEvents();
    QCOMPARE(text(*_panel, labelName), expected == QLatin1String("(kept)") ? QStringLiteral("before") : expected);
    if (!latest && code != 0)
        QVERIFY(logLines().contains(QStringLiteral("UI onMeetingRoomInfoForInstant, error = 3")));
}

void tst_MeetingStateWidgetWaitingRoom::buttonsToggleStoreAndTellTheEngine()
{
    _panel->setWaitInfoMap({{"Title", "周会"}}, false);
    ZeCache *cache = ZeCache::instance();
    auto *mic = partMeetingStateWidgetWaitingRoom<ImageButton>(*_panel, "audioMuteButton");
    auto *camera = partMeetingStateWidgetWaitingRoom<ImageButton>(*_panel, "videoMuteButton");
    const int micBefore = _standin.requestCount(kMicMuteSlot);

    QTest::mouseClick(mic, Qt::LeftButton);
    QVERIFY(cache->getBool(ZeCacheKey::audioMuteForWaitingRoom(), false));
    QVERIFY(mic->styleSheet().contains(QLatin1String("waitingroom_audio_mute_check.png")));
    QTRY_COMPARE(_standin.requestCount(kMicMuteSlot), micBefore + 1);
    QCOMPARE(_last(kMicMuteSlot).value("mute").toBool(), true);

    QTest::mouseClick(mic, Qt::LeftButton);
    QVERIFY(!cache->getBool(ZeCacheKey::audioMuteForWaitingRoom(), true));
    QVERIFY(mic->styleSheet().contains(QLatin1String("waitingroom_audio_mute.png")));
    QTRY_COMPARE(_standin.requestCount(kMicMuteSlot), micBefore + 2);
    QCOMPARE(_last(kMicMuteSlot).value("mute").toBool(), false);

    const int cameraBefore = _standin.requestCount(kVideoMuteSlot);
    QTest::mouseClick(camera, Qt::LeftButton);
    QVERIFY(cache->getBool(ZeCacheKey::videoMuteForWaitingRoom(), false));
    QVERIFY(camera->styleSheet().contains(QLatin1String("waitingroom_video_mute_check.png")));
    QTRY_COMPARE(_standin.requestCount(kVideoMuteSlot), cameraBefore + 1);
    QCOMPARE(_last(kVideoMuteSlot).value("mute").toBool(), true);

    // The meeting window's own changes are only stored and shown.
    const int micCount = _standin.requestCount(kMicMuteSlot);
    _panel->setMicMute(true);
    _panel->setVideoMute(false);
    QVERIFY(cache->getBool(ZeCacheKey::audioMuteForWaitingRoom(), false));
    QVERIFY(camera->styleSheet().contains(QLatin1String("watingroom_video_mute.png")));
    QCOMPARE(_standin.requestCount(kMicMuteSlot), micCount);
}

void tst_MeetingStateWidgetWaitingRoom::storedStateAndForcedCamera()
{
    ZeCache *cache = ZeCache::instance();
    cache->set(true, ZeCacheKey::audioMuteForWaitingRoom());
    cache->set(true, ZeCacheKey::videoMuteForWaitingRoom());
    _panel->configWithCallInfo();
    auto *mic = partMeetingStateWidgetWaitingRoom<ImageButton>(*_panel, "audioMuteButton");
    auto *camera = partMeetingStateWidgetWaitingRoom<ImageButton>(*_panel, "videoMuteButton");
    QVERIFY(mic->styleSheet().contains(QLatin1String("waitingroom_audio_mute_check.png")));
    QVERIFY(camera->styleSheet().contains(QLatin1String("waitingroom_video_mute_check.png")));

    _panel->setForceVideoOn(true);
    QVERIFY(!cache->getBool(ZeCacheKey::videoMuteForWaitingRoom(), true));
    QVERIFY(camera->styleSheet().contains(QLatin1String("watingroom_video_mute.png")));
    QVERIFY(!camera->isEnabled());
    _panel->setForceVideoOn(false);
    QVERIFY(!camera->isEnabled());
    // A disabled camera button cannot be pressed into turning the camera off.
    const int cameraBefore = _standin.requestCount(kVideoMuteSlot);
    QTest::mouseClick(camera, Qt::LeftButton);
    QCOMPARE(_standin.requestCount(kVideoMuteSlot), cameraBefore);
    QVERIFY(!cache->getBool(ZeCacheKey::videoMuteForWaitingRoom(), true));
}

void tst_MeetingStateWidgetWaitingRoom::badgeShowsTheUnreadCount_data()
{
    QTest::addColumn<int>("unread");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("picture");
    QTest::newRow("none") << 0 << false << "" << false;
    QTest::newRow("one") << 1 << true << "1" << false;
    QTest::newRow("ninety-nine") << 99 << true << "99" << false;
    QTest::newRow("a hundred") << 100 << true << "" << true;
    QTest::newRow("a hundred and fifty") << 150 << true << "" << true;
}

void tst_MeetingStateWidgetWaitingRoom::badgeShowsTheUnreadCount()
{
    QFETCH(int, unread);
    QFETCH(bool, shown);
    QFETCH(QString, text);
    QFETCH(bool, picture);
    _panel->setWaitInfoMap({{"Title", "周会"}}, false);
    QLabel *badge = _panel->unreadBadge();
    IMChatTestSupport::runChat(unread);
    _setChat(true, true, true);
    if (unread > 0)
        QTRY_VERIFY(badge->isVisible());
    QCoreApplication::processEvents();
    QCOMPARE(badge->isVisible(), shown);
    if (!shown)
        return;
    QCOMPARE(badge->text(), text);
    QCOMPARE(!badge->pixmap(Qt::ReturnByValue).isNull(), picture);
    if (picture) {
        QCOMPARE(badge->size(), QSize(24, 16));
    } else {
        // Measured as the page measures it: the named family, 12 pixels, whatever font stands in.
        QFont font(QStringLiteral("Microsoft YaHei"), -1, 0);
        font.setPixelSize(12);
        const int width = QFontMetrics(font).horizontalAdvance(text) < 9 ? 16 : 23;
        QCOMPARE(badge->size(), QSize(width, 16));
    }
    auto *chat = partMeetingStateWidgetWaitingRoom<QWidget>(*_panel, "iMButton");
    QVERIFY(chat->isVisible());
    const QPoint corner = chat->mapTo(partMeetingStateWidgetWaitingRoom<QWidget>(*_panel, "page_wait"), QPoint(0, 0));
    QCOMPARE(badge->pos(), QPoint(corner.x() + chat->width() - 19, corner.y() + 5));
    ZeWidgetShot::save(_panel, QStringLiteral("MeetingStateWidget_waiting_unread_%1").arg(unread));
}

void tst_MeetingStateWidgetWaitingRoom::chatButtonFollowsAbilityAndPermission_data()
{
    QTest::addColumn<bool>("ability");
    QTest::addColumn<bool>("waiterChat");
    QTest::addColumn<bool>("showChat");
    QTest::addColumn<bool>("button");
    QTest::newRow("all allowed") << true << true << true << true;
    QTest::newRow("chat hidden by the cloud") << true << true << false << false;
    QTest::newRow("host does not allow") << true << false << true << false;
    QTest::newRow("no ability") << false << true << true << false;
}

void tst_MeetingStateWidgetWaitingRoom::chatButtonFollowsAbilityAndPermission()
{
    QFETCH(bool, ability);
    QFETCH(bool, waiterChat);
    QFETCH(bool, showChat);
    QFETCH(bool, button);
    IMChatTestSupport::runChat(2);
    _setChat(true, true, true);
    QTRY_VERIFY(_panel->unreadBadge()->isVisible());
    _setChat(ability, waiterChat, showChat);
    auto *chat = partMeetingStateWidgetWaitingRoom<QWidget>(*_panel, "iMButton");
    QTRY_COMPARE(chat->isVisible(), button);
    // Without the ability or the permission the badge goes too.
    if (!ability || !waiterChat)
        QVERIFY(!_panel->unreadBadge()->isVisible());
    // An unread message counts as permission to chat with the host, once the cloud shows chat.
    if (showChat && ability) {
        IMManager::instance()->onMessageFromH5(QStringLiteral("{\"msgId\":\"late\",\"fromName\":\"Host\"}"));
        QTRY_VERIFY(chat->isVisible());
    }
}

void tst_MeetingStateWidgetWaitingRoom::leaveButtonAndStyleSheet()
{
    _panel->setWaitInfoMap({{"Title", "Weekly product review"}, {"Time", "2026-12-18 09:30"}}, false);
    _panel->configWithCallInfo();
    QVERIFY(_panel->styleSheet().contains(QLatin1String("#bt_leave_meeting")));
    QSignalSpy leave(_panel, &MeetingStateWidget::sigLeaveMeeting);
    QTest::mouseClick(partMeetingStateWidgetWaitingRoom<QPushButton>(*_panel, "bt_leave_meeting"), Qt::LeftButton);
    QCOMPARE(leave.size(), 1);
    QVERIFY(!ZeWidgetShot::save(_panel, QStringLiteral("MeetingStateWidget_waiting")).isEmpty());
}

ZE_TEST_MAIN(tst_MeetingStateWidgetWaitingRoom)
#include "tst_MeetingStateWidgetWaitingRoom.moc"
