#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "ZeMeetingKitConfigs.h"
#include "ZeTestMain.h"

#include <QSignalSpy>
#include <QTest>

using namespace OrvaSDK;

// What the stand-in reports of a signed-in session beyond the sign-in: the user's full
// information, the virtual-background capability and the scenario's timed events, as the bridge
// receives them.
class tst_StandinSession : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void sessionEventsFollowTheSignIn();
    void fullInformationError();

private:
    bool _signIn(const char *account, const char *password);
    StandinTestClient _standin;
};

void tst_StandinSession::initTestCase()
{
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));
    QCOMPARE(OrvaSdkAdaptor::getInstance()->init(ZeMeetingKitConfigs()), 0);
}

bool tst_StandinSession::_signIn(const char *account, const char *password)
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    QSignalSpy login(bridge, &OrvaSdkAdaptor::sigLoginResult);
    bridge->login(std::string(account), std::string(password));
    return QTest::qWaitFor([&] { return bridge->loginState() == ZeLoginState_LoggedIn; }, 5000);
}

void tst_StandinSession::sessionEventsFollowTheSignIn()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    QSignalSpy fullInfo(bridge, &OrvaSdkAdaptor::sigGetUserFullInfoResult);
    QSignalSpy capability(bridge, &OrvaSdkAdaptor::sigCanUseVideoVirtualBackground);
    QSignalSpy invited(bridge, &OrvaSdkAdaptor::sigInvitedToMeeting);
    QSignalSpy schedule(bridge, &OrvaSdkAdaptor::sigScheduledEvent);
    QSignalSpy keepAlive(bridge, &OrvaSdkAdaptor::sigKeepAliveTimeOut);
    QSignalSpy kickOut(bridge, &OrvaSdkAdaptor::sigKickOut);
    QVERIFY(_signIn("demo@vemora.test", "Demo@2024"));
    QTRY_COMPARE(fullInfo.count(), 1);
    QCOMPARE(bridge->userInfo.accountText7, QStringLiteral("resume-10001"));
    QCOMPARE(bridge->userInfo.accountText20, QStringLiteral("rec-10001"));
    QTRY_COMPARE(capability.count(), 1);
    QCOMPARE(capability.at(0).at(0).toBool(), false);
    QTRY_COMPARE(kickOut.count(), 1);
    QCOMPARE(int(kickOut.at(0).at(0).value<ZeKickOutReason>()), 4006);
    // The timed events came in the order of their delays.
    QCOMPARE(schedule.count(), 2);
    QCOMPARE(int(schedule.at(0).at(0).value<ZeScheduleEvent>()), 3);
    QCOMPARE(schedule.at(0).at(1).toBool(), false);
    QCOMPARE(schedule.at(1).at(1).toBool(), true);
    QCOMPARE(invited.count(), 1);
    QCOMPARE(invited.at(0).at(0).toString(), QStringLiteral("8000002"));
    QCOMPARE(invited.at(0).at(1).toString(), QStringLiteral("Evan"));
    QCOMPARE(keepAlive.count(), 1);
    // Logout stops the session's timers: a new sign-in starts them again from zero.
    bridge->logout();
    QTRY_VERIFY(bridge->loginState() != ZeLoginState_LoggedIn);
}

void tst_StandinSession::fullInformationError()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    QSignalSpy error(bridge, &OrvaSdkAdaptor::sigGetUserFullInfoError);
    QSignalSpy fullInfo(bridge, &OrvaSdkAdaptor::sigGetUserFullInfoResult);
    QVERIFY(_signIn("broken@vemora.test", "Broken@2024"));
    QTRY_COMPARE(error.count(), 1);
    QCOMPARE(fullInfo.count(), 0);
    bridge->logout();
}

ZE_TEST_MAIN(tst_StandinSession)
#include "tst_StandinSession.moc"
