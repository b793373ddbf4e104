#include "CompereWindow.h"
#include "HomeLeftMenuItemButton.h"
#include "HomeTestSession.h"
#include "HomeWidget.h"
#include "MyLivePage.h"
#include "OrvaSdkAdaptor.h"
#include "Ui_HomeWidget.h"
#include "ZeMeetingWindow.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

namespace {

constexpr int kHostMeetingUrlSlot = 174;
const char kConsole[] = "https://meeting.vemora.test/host?a=1&b=2";

} // namespace

// The host console the home window opens for a scheduled meeting or a live broadcast, and the
// return to the live page when a live meeting is closed or quit, with the demo account signed in
// to the stand-in engine.
class tst_HomeConsole : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void address_data();
    void address();
    void scheduledMeetingConsole();
    void liveConsole_data();
    void liveConsole();
    void secondRequestReplacesTheConsole();
    void startRouteDeletesTheConsole();
    void answerWithoutRequestIsNotTaken();
    void liveReturns_data();
    void liveReturns();

private:
    void _answerWith(const QByteArray &url);

    HomeTestSession _session;
    QPointer<HomeWidget> _home;
};

void tst_HomeConsole::initTestCase()
{
    QString error;
    QVERIFY2(_session.start(&error), qPrintable(error));
}

void tst_HomeConsole::cleanupTestCase()
{
    _session.finish();
}

void tst_HomeConsole::init()
{
    _answerWith(kConsole);
    _home = new HomeWidget(nullptr);
    _home->show();
    QVERIFY(QTest::qWaitForWindowExposed(_home));
    _session.settle();
    HomeTestSession::clearLog();
}

void tst_HomeConsole::cleanup()
{
    _session.standin.clearAnswer(kHostMeetingUrlSlot);
    if (_home && _home->meetingWindow())
        _home->onMeetingEnd(QString());
    delete _home;
    _session.settle();
}

void tst_HomeConsole::_answerWith(const QByteArray &url)
{
    _session.standin.setAnswer(kHostMeetingUrlSlot, 0, [url](OrvaSDK::IOrvaSDKCallbacks *cb) {
        cb->onHostMeetingUrlResult(url.constData(), "Demo User's room");
    });
}

void tst_HomeConsole::address_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("fromLive");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("expected");
    const QString live = QStringLiteral("https://live.vemora.test/ctl?confNo=8000001");
    QTest::newRow("inserted after the first &")
        << QString::fromLatin1(kConsole) << false << QStringLiteral("42")
        << QStringLiteral("https://meeting.vemora.test/host?a=1&scheduledMeetingId=42&b=2");
    QTest::newRow("no & to insert after")
        << QStringLiteral("https://meeting.vemora.test/host?a=1") << false << QStringLiteral("42")
        << QStringLiteral("https://meeting.vemora.test/host?a=1");
    QTest::newRow("& before the query") << QStringLiteral("https://meeting.vemora.test/a&b?c=1") << false
                                        << QStringLiteral("7")
                                        << QStringLiteral("https://meeting.vemora.test/a&scheduledMeetingId=7&b?c=1");
    QTest::newRow("id holding & and #")
        << QString::fromLatin1(kConsole) << false << QStringLiteral("4&x=1#f")
        << QStringLiteral("https://meeting.vemora.test/host?a=1&scheduledMeetingId=4%26x%3D1%23f&b=2");
    QTest::newRow("live with its id") << live << true << QStringLiteral("L-9")
                                      << live + QStringLiteral("&scheduledMeetingId=L-9");
    QTest::newRow("live without an id") << live << true << QString() << live;
    QTest::newRow("live id holding &") << live << true << QStringLiteral("9&a=b")
                                       << live + QStringLiteral("&scheduledMeetingId=9%26a%3Db");
}

void tst_HomeConsole::address()
{
    QFETCH(QString, url);
    QFETCH(bool, fromLive);
    QFETCH(QString, id);
    QFETCH(QString, expected);
    QCOMPARE(HomeWidget::compereAddress(url, fromLive, fromLive ? QStringLiteral("unused") : id,
                                        fromLive ? id : QStringLiteral("unused")),
             expected);
}

void tst_HomeConsole::scheduledMeetingConsole()
{
    _home->onCompereStart(QStringLiteral("42"), QStringLiteral("6000001"), QStringLiteral("Weekly"));
    QTRY_VERIFY(_home->compereWindow());
    QCOMPARE(_session.lastArguments(kHostMeetingUrlSlot).value("text").toString(), QStringLiteral("6000001"));
    CompereWindow *console = _home->compereWindow();
    QVERIFY(console);
    QVERIFY(!console->parentWidget());
    QTRY_VERIFY(console->isVisible());
    QCOMPARE(console->address(), QStringLiteral("https://meeting.vemora.test/host?a=1&scheduledMeetingId=42&b=2"));
    QVERIFY(console->title().isEmpty());
    ZeWidgetShot::saveFromScreen(console, QStringLiteral("home-host-console"));
}

void tst_HomeConsole::liveConsole_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("address");
    const QString console = QString::fromLatin1(kConsole);
    QTest::newRow("live id and number") << QStringLiteral("https://live.vemora.test/m?liveId=L1&confNo=8000001")
                                        << QStringLiteral("8000001")
                                        << console + QStringLiteral("&scheduledMeetingId=L1");
    QTest::newRow("no live id") << QStringLiteral("https://live.vemora.test/m?confNo=8000001")
                                << QStringLiteral("8000001") << console;
    QTest::newRow("a later item wins") << QStringLiteral(
        "https://live.vemora.test/m?confNo=1&liveId=A&confNo=2&liveId=B")
                                       << QStringLiteral("2") << console + QStringLiteral("&scheduledMeetingId=B");
    QTest::newRow("encoded live id") << QStringLiteral("https://live.vemora.test/m?liveId=a%26b&confNo=3")
                                     << QStringLiteral("3") << console + QStringLiteral("&scheduledMeetingId=a%26b");
    QTest::newRow("not an address") << QStringLiteral("live page ::") << QString() << console;
    QTest::newRow("empty request") << QString() << QString() << console;
}

void tst_HomeConsole::liveConsole()
{
    QFETCH(QString, request);
    QFETCH(QString, number);
    QFETCH(QString, address);
    auto *livePage = _home->findChild<MyLivePage *>();
    QVERIFY(livePage);
    // An earlier scheduled request's id must not leak into a live console.
    _home->onCompereStart(QStringLiteral("42"), QStringLiteral("6000001"), QString());
    QTRY_VERIFY(_home->compereWindow());
    QPointer<CompereWindow> scheduled = _home->compereWindow();
    Q_EMIT livePage->sigMyLiveOpenMeetingControl(request);
    QCOMPARE(_session.lastArguments(kHostMeetingUrlSlot).value("text").toString(), number);
    QTRY_VERIFY(_home->compereWindow() && _home->compereWindow() != scheduled);
    QCOMPARE(_home->compereWindow()->address(), address);
}

void tst_HomeConsole::secondRequestReplacesTheConsole()
{
    _home->onCompereStart(QStringLiteral("1"), QStringLiteral("6000001"), QString());
    QTRY_VERIFY(_home->compereWindow());
    QPointer<CompereWindow> first = _home->compereWindow();
    QTRY_VERIFY(first->isVisible());
    _home->onCompereStart(QStringLiteral("2"), QStringLiteral("6000001"), QString());
    QTRY_VERIFY(_home->compereWindow() != first.data());
    QPointer<CompereWindow> second = _home->compereWindow();
    QVERIFY(second);
    QVERIFY(second != first);
    QVERIFY(!first || !first->isVisible());
    QTRY_VERIFY(!first);
    QCOMPARE(second->address(), QStringLiteral("https://meeting.vemora.test/host?a=1&scheduledMeetingId=2&b=2"));
}

void tst_HomeConsole::startRouteDeletesTheConsole()
{
    _home->onCompereStart(QStringLiteral("42"), QStringLiteral("6000001"), QString());
    QTRY_VERIFY(_home->compereWindow());
    QPointer<CompereWindow> console = _home->compereWindow();
    _home->onStartMeeting(QStringLiteral("8000001"));
    QVERIFY(!_home->compereWindow());
    if (console) {
        QVERIFY(console->address().isEmpty());
        QVERIFY(!console->isVisible());
    }
    QTRY_VERIFY(!console);
}

void tst_HomeConsole::answerWithoutRequestIsNotTaken()
{
    _session.inject([](OrvaSDK::IOrvaSDKCallbacks *cb) { cb->onHostMeetingUrlResult(kConsole, ""); });
    QVERIFY(!_home->compereWindow());
    // One request takes one answer; a second one finds no receiver.
    _home->onCompereStart(QStringLiteral("42"), QStringLiteral("6000001"), QString());
    QTRY_VERIFY(_home->compereWindow());
    QPointer<CompereWindow> console = _home->compereWindow();
    _session.inject([](OrvaSDK::IOrvaSDKCallbacks *cb) {
        cb->onHostMeetingUrlResult("https://meeting.vemora.test/other?x=1&y=2", "");
    });
    QCOMPARE(_home->compereWindow(), console.data());
    // Two requests before their answers make one connection: the first answer takes it, with the
    // id of the last request; the second answer finds no receiver, even when both were sent before
    // the first was taken (the engine answers here in one go, after both requests).
    HomeTestSession::clearLog();
    _session.standin.setAnswer(kHostMeetingUrlSlot, 0, [](OrvaSDK::IOrvaSDKCallbacks *) {});
    _home->onCompereStart(QStringLiteral("7"), QStringLiteral("6000001"), QString());
    _home->onCompereStart(QStringLiteral("8"), QStringLiteral("6000001"), QString());
    _session.inject([](OrvaSDK::IOrvaSDKCallbacks *cb) {
        cb->onHostMeetingUrlResult(kConsole, "");
        cb->onHostMeetingUrlResult("https://meeting.vemora.test/second?x=1&y=2", "");
    });
    QTRY_VERIFY(_home->compereWindow() != console.data());
    QPointer<CompereWindow> answered = _home->compereWindow();
    QCOMPARE(answered->address(), QStringLiteral("https://meeting.vemora.test/host?a=1&scheduledMeetingId=8&b=2"));
    _session.settle();
    QCOMPARE(_home->compereWindow(), answered.data());
}

void tst_HomeConsole::liveReturns_data()
{
    QTest::addColumn<int>("route");
    QTest::newRow("the meeting closes its live") << 0;
    QTest::newRow("the meeting quits its live") << 1;
    QTest::newRow("the live page ends it") << 2;
}

void tst_HomeConsole::liveReturns()
{
    QFETCH(int, route);
    _home->onConfJoinChange();
    QSignalSpy pages(_home.data(), &HomeWidget::sigStackCurrentIndexChanged);
    if (route == 2) {
        _home->onStartMeeting(QStringLiteral("8000001"));
        Q_EMIT _home->findChild<MyLivePage *>()->sigSSetLiveEnd();
        QVERIFY(!_home->meetingWindow());
    } else {
        _home->onStartMeetingFromMyLive(QStringLiteral("8000001"), QStringLiteral("L1"),
                                        QStringLiteral("https://live.vemora.test/m"));
        ZeMeetingWindow *facade = _home->meetingWindow();
        QVERIFY(facade);
        if (route == 0)
            Q_EMIT facade->sigCloseLive();
        else
            Q_EMIT facade->sigQuitLive();
    }
    QCOMPARE(_home->form()->confStackedWidget->currentIndex(), 4);
    QVERIFY(_home->form()->ckbt_conf_live->isChecked());
    QVERIFY(!_home->form()->ckbt_conf_join->isChecked());
    QVERIFY(!pages.isEmpty());
    QCOMPARE(pages.last().at(0).toInt(), -1);
    QCOMPARE(pages.last().at(1).toInt(), 4);
}

ZE_TEST_MAIN(tst_HomeConsole)
#include "tst_HomeConsole.moc"
