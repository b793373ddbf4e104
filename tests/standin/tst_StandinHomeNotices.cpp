#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "ZeMeetingKitConfigs.h"
#include "ZeTestMain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

using namespace OrvaSDK;

// What the stand-in tells the home window after a sign-in, as the bridge receives it: the password
// state of the first client configuration, pushed notices and their unread count, the recordings
// about to expire, and a network drop.
class tst_StandinHomeNotices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void firstClientConfigurationCarriesTheCode();
    void noticesAndTheirUnreadCount();
    void nearExpiryAnswersTheFirstRequestOnly();
    void networkDropsAndComesBack();

private:
    bool _signIn(const char *account, const char *password);
    StandinTestClient _standin;
};

void tst_StandinHomeNotices::initTestCase()
{
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));
    QCOMPARE(OrvaSdkAdaptor::getInstance()->init(ZeMeetingKitConfigs()), 0);
}

void tst_StandinHomeNotices::cleanup()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->logout();
    QTRY_VERIFY(bridge->loginState() != ZeLoginState_LoggedIn);
}

bool tst_StandinHomeNotices::_signIn(const char *account, const char *password)
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->login(std::string(account), std::string(password));
    return QTest::qWaitFor([&] { return bridge->loginState() == ZeLoginState_LoggedIn; }, 5000);
}

void tst_StandinHomeNotices::firstClientConfigurationCarriesTheCode()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    QList<int> codes;
    QList<bool> switches;
    QObject context;
    connect(bridge, &OrvaSdkAdaptor::sigClientConfigResult, &context, [&](ZeClientConfigResult result) {
        codes << result.code;
        switches << result.customization.showHostMeeting();
    });
    QVERIFY(_signIn("demo@vemora.test", "Demo@2024"));
    QTRY_COMPARE(codes, QList<int>{202});
    QCOMPARE(switches, QList<bool>{true});
    bridge->getClientConfig("all");
    QTRY_COMPARE(codes, (QList<int>{202, 0}));
    bridge->logout();
    QTRY_VERIFY(bridge->loginState() != ZeLoginState_LoggedIn);
    // An account without a code signs in with 0.
    codes.clear();
    QVERIFY(_signIn("alice@vemora.test", "Alice@2024"));
    QTRY_COMPARE(codes, QList<int>{0});
}

void tst_StandinHomeNotices::noticesAndTheirUnreadCount()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    QSignalSpy pushed(bridge, &OrvaSdkAdaptor::sigReceiveNotificationMsg);
    QSignalSpy counts(bridge, &OrvaSdkAdaptor::sigGetUnreadNotificationMsgsCountResponse);
    QVERIFY(_signIn("demo@vemora.test", "Demo@2024"));
    // Before any push the count is 0 with an empty text.
    bridge->getUnreadNotificationMsgsCount();
    QTRY_COMPARE(counts.count(), 1);
    if (pushed.isEmpty()) {
        QCOMPARE(counts.at(0).at(0).toInt(), 0);
        QCOMPARE(counts.at(0).at(1).toString(), QString());
    }
    QTRY_COMPARE(pushed.count(), 2);
    const QJsonObject first = QJsonDocument::fromJson(pushed.at(0).at(0).toString().toUtf8()).object();
    QCOMPARE(first.value("msgType").toInt(), 13);
    const QJsonObject second = QJsonDocument::fromJson(pushed.at(1).at(0).toString().toUtf8()).object();
    // "extra" travels as a JSON text inside the notice.
    QVERIFY(second.value("extra").isString());
    QVERIFY(QJsonDocument::fromJson(second.value("extra").toString().toUtf8()).object().contains("showType"));
    bridge->getUnreadNotificationMsgsCount();
    QTRY_COMPARE(counts.count(), 2);
    QCOMPARE(counts.at(1).at(0).toInt(), 2);
    QCOMPARE(counts.at(1).at(1).toString(), pushed.at(1).at(0).toString());
}

void tst_StandinHomeNotices::nearExpiryAnswersTheFirstRequestOnly()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    QSignalSpy expiring(bridge, &OrvaSdkAdaptor::sigNearExpiredVodNotice);
    QVERIFY(_signIn("demo@vemora.test", "Demo@2024"));
    bridge->nearExpireVodNoticeRequest(false, false, false);
    QTRY_COMPARE(expiring.count(), 1);
    QCOMPARE(expiring.at(0).at(0).toString(), QStringLiteral("Weekly review"));
    QCOMPARE(expiring.at(0).at(1).toInt(), 3);
    QCOMPARE(expiring.at(0).at(2).toInt(), 7);
    // The answers are only journaled.
    bridge->nearExpireVodNoticeRequest(true, true, false);
    _standin.flush();
    QCoreApplication::processEvents();
    QCOMPARE(expiring.count(), 1);
    const QJsonObject args = QJsonDocument::fromJson(_standin.lastArguments(166)).object();
    QCOMPARE(args.value("flag1").toBool(), true);
    QCOMPARE(args.value("flag2").toBool(), true);
    QCOMPARE(args.value("flag3").toBool(), false);
}

void tst_StandinHomeNotices::networkDropsAndComesBack()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    QList<bool> states;
    QObject context;
    connect(bridge, &OrvaSdkAdaptor::sigConnectionChanged, &context,
            [&states](bool connected, const QString &) { states << connected; });
    QVERIFY(_signIn("demo@vemora.test", "Demo@2024"));
    // The sign-in's own connection report comes first.
    QTRY_COMPARE(states, (QList<bool>{true, false, true}));
}

ZE_TEST_MAIN(tst_StandinHomeNotices)
#include "tst_StandinHomeNotices.moc"
