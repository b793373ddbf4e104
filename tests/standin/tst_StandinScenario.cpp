#include "StandinTestClient.h"
#include "ZeTestMain.h"

#include <QByteArray>
#include <QTemporaryDir>
#include <QTest>

#include <thread>

using namespace OrvaSDK;

// Runs with RTCSDK_STANDIN_SCENARIO naming scenario_incoming.json: its own account, a meeting, and
// an incoming call that the scenario asks for shortly after sign-in.

class tst_StandinScenario : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void scenarioAccountsReplaceTheDefault_data();
    void scenarioAccountsReplaceTheDefault();
    void smsCodeSignIn_data();
    void smsCodeSignIn();
    void incomingCall_acceptedJoinsAndOthersArrive();
    void repeatingParticipant_comesAndGoesAtTheTimeFactor();

private:
    bool _waitFor(const std::string &name, int count = 1)
    {
        return QTest::qWaitFor([&] { return _recorder.count(name) >= count; }, 5000);
    }

    StandinTestClient _client;
    StandinRecorder _recorder;
    ZeInitSettings _settings;
};

void tst_StandinScenario::initTestCase()
{
    QVERIFY(!qgetenv("RTCSDK_STANDIN_SCENARIO").isEmpty());
    QString error;
    QVERIFY2(_client.load(&error), qPrintable(error));
    QCOMPARE(_client.engine->init(&_recorder, &_settings), 0);
    QVERIFY(_waitFor("onNetworkStateChanged"));
}

void tst_StandinScenario::cleanupTestCase()
{
    _client.stop();
}

void tst_StandinScenario::init()
{
    _client.reset();
    _recorder.clear();
}

void tst_StandinScenario::scenarioAccountsReplaceTheDefault_data()
{
    QTest::addColumn<QByteArray>("account");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<int>("state");
    QTest::newRow("scenario account") << QByteArray("tester") << QByteArray("T3st!pass") << 0;
    QTest::newRow("default demo account is gone") << QByteArray("demo@vemora.test") << QByteArray("Demo@2024") << 3;
}

void tst_StandinScenario::scenarioAccountsReplaceTheDefault()
{
    QFETCH(QByteArray, account);
    QFETCH(QByteArray, password);
    QFETCH(int, state);
    _client.engine->autoLogin(account.constData(), password.constData(), true);
    QVERIFY(_waitFor("onLoginStateChanged"));
    QCOMPARE(int(_recorder.all("onLoginStateChanged").front().number), state);
    if (state == 0) {
        QVERIFY(_waitFor("onReportCapabilityResult"));
        QCOMPARE(_recorder.all("onReportCapabilityResult").front().number2, int64_t(2));
        QCOMPARE(QByteArray::fromStdString(_recorder.all("onMeetingRoomConfigResult").front().text), QByteArray("4242"));
    }
}

void tst_StandinScenario::smsCodeSignIn_data()
{
    QTest::addColumn<QByteArray>("phone");
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<int>("error");
    QTest::newRow("right code") << QByteArray("+86-13900000009") << QByteArray("909090") << 0;
    QTest::newRow("number without country code") << QByteArray("13900000009") << QByteArray("909090") << 0;
    QTest::newRow("wrong code") << QByteArray("13900000009") << QByteArray("000000") << 4103;
    QTest::newRow("unknown number") << QByteArray("13911111111") << QByteArray("909090") << 4103;
}

void tst_StandinScenario::smsCodeSignIn()
{
    QFETCH(QByteArray, phone);
    QFETCH(QByteArray, code);
    QFETCH(int, error);
    _client.engine->loginVemoraByVerifyCode(phone.constData(), code.constData(), "", false);
    QVERIFY(_waitFor("onLoginStateChanged"));
    QCOMPARE(int(_recorder.all("onLoginStateChanged").front().number2), error);
}

void tst_StandinScenario::incomingCall_acceptedJoinsAndOthersArrive()
{
    _client.engine->login("tester", "T3st!pass", "true");
    QVERIFY(_waitFor("onCallInvited"));
    const StandinEvent invite = _recorder.all("onCallInvited").front();
    QCOMPARE(invite.number, int64_t(1));
    QCOMPARE(QByteArray::fromStdString(invite.text), QByteArray("7000007"));
    QCOMPARE(QByteArray::fromBase64(QByteArray::fromStdString(invite.text2)), QByteArray("Caller One"));
    QVERIFY(invite.thread != std::this_thread::get_id());

    _client.engine->acceptCall(false, false);
    QVERIFY(_waitFor("onCallStateChanged", 2));
    QCOMPARE(_recorder.all("onCallStateChanged")[1].number, int64_t(ZeCallState_Connected));
    QCOMPARE(_recorder.all("onConfInfoChanged").front().number, int64_t(2));
    // The late joiner arrives on a timer and the conference grows.
    QVERIFY(QTest::qWaitFor(
        [&] {
            const std::vector<StandinEvent> infos = _recorder.all("onConfInfoChanged");
            return !infos.empty() && infos.back().number == 3;
        },
        5000));
    _client.engine->callHistory();
    QVERIFY(_waitFor("onGetCallHistoryResult"));
    QCOMPARE(QByteArray::fromStdString(_recorder.all("onGetCallHistoryResult").front().text), QByteArray("7000007"));
    _client.engine->endMeeting("", "");
    QVERIFY(_waitFor("onCallStateChanged", 3));
    QCOMPARE(_recorder.all("onCallStateChanged")[2].number, int64_t(ZeCallState_Disconnected));
}

void tst_StandinScenario::repeatingParticipant_comesAndGoesAtTheTimeFactor()
{
    // The participant joins at 6 s, leaves at 12 s, and both come again every 9 s: in real time the
    // second leave would be 21 s away; a hundred times as fast it is a fifth of a second.
    _client.setTimeFactor(100);
    _client.engine->login("tester", "T3st!pass", "true");
    QVERIFY(_waitFor("onLoginStateChanged"));
    _client.engine->makeCall("7000008", "", ZeCallMode_Normal, "Tess Tester", "", "", false, false);
    const auto headcounts = [this] {
        std::vector<int64_t> counts;
        for (const StandinEvent &info : _recorder.all("onConfInfoChanged")) {
            if (counts.empty() || counts.back() != info.number)
                counts.push_back(info.number);
        }
        return counts;
    };
    QTRY_VERIFY_WITH_TIMEOUT(headcounts().size() >= 5, 5000);
    const std::vector<int64_t> counts = headcounts();
    QCOMPARE(std::vector<int64_t>(counts.begin(), counts.begin() + 5), (std::vector<int64_t>{1, 2, 1, 2, 1}));
    _client.engine->endMeeting("", "");
    QVERIFY(_waitFor("onCallStateChanged", 3));
}

ZE_TEST_MAIN(tst_StandinScenario)
#include "tst_StandinScenario.moc"
