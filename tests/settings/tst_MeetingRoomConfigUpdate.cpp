#include "HomeTestSession.h"
#include "MeetingRoomConfigUpdate.h"
#include "OrvaSdkAdaptor.h"
#include "ZeTestMain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace OrvaSDK;

namespace {

constexpr int kUpdateSlot = 42;
constexpr int kChargeSlot = 44;

// The batch's timer as it fires when due.
void fireBatch(QTimer *timer)
{
    QVERIFY(timer);
    timer->stop();
    QMetaObject::invokeMethod(timer, "timeout");
}

// The settings of the last update as the stand-in received it: the re-packed body, with the
// remaining keys under "configs".
QJsonObject sentUpdate(const HomeTestSession &session)
{
    const QJsonObject args = session.lastArguments(kUpdateSlot);
    return QJsonDocument::fromJson(args.value(QStringLiteral("configs")).toString().toUtf8()).object();
}

} // namespace

class tst_MeetingRoomConfigUpdate : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void compactText_data();
    void compactText();
    void batchHoldsEveryChangeWithItsLastValue();
    void laterChangeStartsTheNextBatch();
    void leavingSendsAndTheIdleTimerFindsNothing();
    void nothingPendingCallsNothing();
    void chargeMeetingSendKeepsOtherKeysPending();
    void resultsReachTheirSendersInOrder();
    void successWritesOnlyTheSentKeys();
    void resultWithNothingOutstandingIsIgnored();

private:
    HomeTestSession _session;
    QObject *_page = nullptr;
    QObject *_other = nullptr;
    int _sends = 0;
};

void tst_MeetingRoomConfigUpdate::initTestCase()
{
    QString error;
    QVERIFY2(_session.start(&error), qPrintable(error));
}

void tst_MeetingRoomConfigUpdate::cleanupTestCase()
{
    _session.finish();
}

void tst_MeetingRoomConfigUpdate::init()
{
    _page = new QObject;
    _other = new QObject;
    _sends = 0;
    _session.settle();
    QTRY_COMPARE(MeetingRoomConfigUpdate::instance()->outstanding(), 0);
}

void tst_MeetingRoomConfigUpdate::cleanup()
{
    _session.standin.clearAnswer(kUpdateSlot);
    _session.standin.clearAnswer(kChargeSlot);
    delete _page;
    delete _other;
    // Answers of this test's sends must not be taken for the next test's.
    QTRY_COMPARE(MeetingRoomConfigUpdate::instance()->outstanding(), 0);
}

void tst_MeetingRoomConfigUpdate::compactText_data()
{
    QTest::addColumn<QVariantMap>("changes");
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("number, flag and text in key order")
        << QVariantMap{{"mediaEncrypt", "SM4"}, {"autoMute", 1}, {"enableWaitingRoom", true}}
        << QByteArray(R"({"autoMute":1,"enableWaitingRoom":true,"mediaEncrypt":"SM4"})");
    QTest::newRow("blank inside a text stays") << QVariantMap{{"displayName", "Team Room"}}
                                               << QByteArray(R"({"displayName":"Team Room"})");
    QTest::newRow("Chinese text as UTF-8") << QVariantMap{{"displayName", QStringLiteral("项目 会议室")}}
                                           << QStringLiteral(R"({"displayName":"项目 会议室"})").toUtf8();
    QTest::newRow("false and zero") << QVariantMap{{"subtitle", false}, {"forceRecord", 0}}
                                    << QByteArray(R"({"forceRecord":0,"subtitle":false})");
}

void tst_MeetingRoomConfigUpdate::compactText()
{
    QFETCH(QVariantMap, changes);
    QFETCH(QByteArray, text);
    QCOMPARE(MeetingRoomConfigUpdate::compactText(changes), text);
}

void tst_MeetingRoomConfigUpdate::batchHoldsEveryChangeWithItsLastValue()
{
    MeetingRoomConfigUpdate *update = MeetingRoomConfigUpdate::instance();
    const QString room = QString::fromUtf8(OrvaSdkAdaptor::getInstance()->meetingRoomConfig().roomId.c_str());
    const auto change = [&](const QString &key, const QVariant &value) {
        update->record(_page, key, value);
        update->schedule(_page, [&] { update->send(_page, room); });
    };
    const int before = _session.requests(kUpdateSlot);
    change(QStringLiteral("subtitle"), true);
    QTimer *timer = update->batchTimer(_page);
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 3000);
    const int started = timer->timerId();
    change(QStringLiteral("enableWaitingRoom"), true);
    change(QStringLiteral("displayName"), QStringLiteral("Team Room"));
    change(QStringLiteral("subtitle"), false);
    QCOMPARE(timer->timerId(), started); // later changes do not put the batch off
    QCOMPARE(_session.requests(kUpdateSlot), before);

    fireBatch(timer);
    _session.settle();
    QCOMPARE(_session.requests(kUpdateSlot), before + 1);
    const QJsonObject body = sentUpdate(_session);
    QCOMPARE(body.value("displayName").toString(), QStringLiteral("Team Room"));
    QCOMPARE(body.value("id").toString(), room);
    const QJsonObject configs = body.value("configs").toObject();
    QCOMPARE(configs.value("subtitle"), QJsonValue(false));
    QCOMPARE(configs.value("enableWaitingRoom"), QJsonValue(true));
    QVERIFY(update->pending(_page).isEmpty());
}

void tst_MeetingRoomConfigUpdate::laterChangeStartsTheNextBatch()
{
    MeetingRoomConfigUpdate *update = MeetingRoomConfigUpdate::instance();
    const auto send = [&] {
        ++_sends;
        update->send(_page, QStringLiteral("room-6000001"));
    };
    update->record(_page, QStringLiteral("subtitle"), true);
    update->schedule(_page, send);
    fireBatch(update->batchTimer(_page)); // 3000 ms
    QCOMPARE(_sends, 1);
    update->record(_page, QStringLiteral("translate"), true); // 3500 ms
    update->schedule(_page, send);
    QVERIFY(update->batchTimer(_page)->isActive());
    fireBatch(update->batchTimer(_page)); // 6500 ms
    QCOMPARE(_sends, 2);
    _session.settle();
    QCOMPARE(sentUpdate(_session).value("configs").toObject().keys(), QStringList{"translate"});
}

void tst_MeetingRoomConfigUpdate::leavingSendsAndTheIdleTimerFindsNothing()
{
    MeetingRoomConfigUpdate *update = MeetingRoomConfigUpdate::instance();
    const int before = _session.requests(kUpdateSlot);
    update->record(_page, QStringLiteral("subtitle"), true);
    update->schedule(_page, [&] { update->send(_page, QStringLiteral("room-6000001")); });
    update->send(_page, QStringLiteral("room-6000001")); // the page is left after 1000 ms
    _session.settle();
    QCOMPARE(_session.requests(kUpdateSlot), before + 1);
    // A change before the timer is due joins its batch.
    update->record(_page, QStringLiteral("translate"), true);
    update->schedule(_page, [] { QFAIL("a second batch was started"); });
    fireBatch(update->batchTimer(_page));
    _session.settle();
    QCOMPARE(_session.requests(kUpdateSlot), before + 2);
    QCOMPARE(sentUpdate(_session).value("configs").toObject().keys(), QStringList{"translate"});
}

void tst_MeetingRoomConfigUpdate::nothingPendingCallsNothing()
{
    MeetingRoomConfigUpdate *update = MeetingRoomConfigUpdate::instance();
    const int before = _session.requests(kUpdateSlot);
    const int charge = _session.requests(kChargeSlot);
    update->send(_page, QStringLiteral("room-6000001"));
    update->sendChargeMeeting(_page, QStringLiteral("6000001"));
    update->record(_page, QStringLiteral("subtitle"), true);
    update->remove(_page, QStringLiteral("subtitle"));
    update->schedule(_page, [&] { update->send(_page, QStringLiteral("room-6000001")); });
    fireBatch(update->batchTimer(_page));
    _session.settle();
    QCOMPARE(_session.requests(kUpdateSlot), before);
    QCOMPARE(_session.requests(kChargeSlot), charge);
    QCOMPARE(update->outstanding(), 0);
}

void tst_MeetingRoomConfigUpdate::chargeMeetingSendKeepsOtherKeysPending()
{
    MeetingRoomConfigUpdate *update = MeetingRoomConfigUpdate::instance();
    update->record(_page, QStringLiteral("subtitle"), true);
    update->record(_page, QStringLiteral("onlyScheduledCall"), true);
    update->sendChargeMeeting(_page, QStringLiteral("6000001"));
    _session.settle();
    const QJsonObject args = _session.lastArguments(kChargeSlot);
    QCOMPARE(args.value("text1").toString(), QStringLiteral(R"({"onlyScheduledCall":true,"subtitle":true})"));
    QCOMPARE(args.value("text2").toString(), QStringLiteral("6000001"));
    QCOMPARE(update->pending(_page), (QVariantMap{{"subtitle", true}}));
    update->send(_page, QStringLiteral("room-6000001"));
    _session.settle();
    QCOMPARE(sentUpdate(_session).value("configs").toObject().value("subtitle"), QJsonValue(true));
}

void tst_MeetingRoomConfigUpdate::resultsReachTheirSendersInOrder()
{
    MeetingRoomConfigUpdate *update = MeetingRoomConfigUpdate::instance();
    // The service's answers are given by the test, one by one.
    _session.standin.setAnswer(kUpdateSlot, 0, StandinCallback());
    QSignalSpy results(update, &MeetingRoomConfigUpdate::sigUpdateResult);
    update->record(_page, QStringLiteral("subtitle"), true);
    update->send(_page, QStringLiteral("room-6000001"));
    update->record(_other, QStringLiteral("recordMode"), 1);
    update->send(_other, QStringLiteral("room-6000001"));
    _session.settle();
    QCOMPARE(update->outstanding(), 2);
    const auto answer = [this](int code) {
        _session.inject([code](IOrvaSDKCallbacks *cb) {
            ZeBaseResult result;
            result.code = code;
            cb->onUpdateConfConfigResult(result);
        });
    };
    answer(8005);
    answer(0);
    QCOMPARE(results.count(), 2);
    QCOMPARE(results.at(0).at(0).value<QObject *>(), _page);
    QCOMPARE(results.at(0).at(1).toInt(), 8005);
    QCOMPARE(results.at(1).at(0).value<QObject *>(), _other);
    QCOMPARE(results.at(1).at(1).toInt(), 0);
    // The refused change is not in the bridge's record; the stored one is.
    const ZeCloudMeetingRoomResult cached = OrvaSdkAdaptor::getInstance()->meetingRoomConfig();
    QCOMPARE(cached.recordMode, 1);
}

void tst_MeetingRoomConfigUpdate::successWritesOnlyTheSentKeys()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    MeetingRoomConfigUpdate *update = MeetingRoomConfigUpdate::instance();
    _session.standin.setAnswer(kUpdateSlot, 0, StandinCallback());
    ZeCloudMeetingRoomResult room = bridge->meetingRoomConfig();
    room.subtitle = false;
    room.translate = false;
    room.roomName = "Before";
    bridge->setMeetingRoomConfig(room);
    update->record(_page, QStringLiteral("subtitle"), true);
    update->send(_page, QStringLiteral("room-6000001"));
    // Meanwhile another page's stored change reached the record.
    room.translate = true;
    bridge->setMeetingRoomConfig(room);
    _session.inject([](IOrvaSDKCallbacks *cb) { cb->onUpdateConfConfigResult(ZeBaseResult()); });
    const ZeCloudMeetingRoomResult cached = bridge->meetingRoomConfig();
    QVERIFY(cached.subtitle);
    QVERIFY(cached.translate);
    QCOMPARE(QString::fromUtf8(cached.roomName.c_str()), QStringLiteral("Before"));
    QCOMPARE(bridge->userInfo.meetingRoomName, QStringLiteral("Before"));
}

void tst_MeetingRoomConfigUpdate::resultWithNothingOutstandingIsIgnored()
{
    MeetingRoomConfigUpdate *update = MeetingRoomConfigUpdate::instance();
    QSignalSpy results(update, &MeetingRoomConfigUpdate::sigUpdateResult);
    QSignalSpy charge(update, &MeetingRoomConfigUpdate::sigChargeMeetingResult);
    const ZeCloudMeetingRoomResult before = OrvaSdkAdaptor::getInstance()->meetingRoomConfig();
    HomeTestSession::clearLog();
    _session.inject([](IOrvaSDKCallbacks *cb) {
        cb->onUpdateConfConfigResult(ZeBaseResult());
        cb->onUpdateConfConfigAboutScheduledCallResult(ZeBaseResult());
    });
    QCOMPARE(results.count(), 0);
    QCOMPARE(charge.count(), 0);
    QVERIFY(HomeTestSession::logged(QStringLiteral("with no update outstanding: ignored")));
    QCOMPARE(OrvaSdkAdaptor::getInstance()->meetingRoomConfig().subtitle, before.subtitle);
}

ZE_TEST_MAIN(tst_MeetingRoomConfigUpdate)
#include "tst_MeetingRoomConfigUpdate.moc"
