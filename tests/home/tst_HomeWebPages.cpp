#include "H5Manager.h"
#include "HomeTestSession.h"
#include "HomeWidget.h"
#include "JoinMeetingPage.h"
#include "MyLiveH5Window.h"
#include "MyLivePage.h"
#include "MyMeetingsPage.h"
#include "MySchemeHandler.h"
#include "OrvaSdkAdaptor.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"
#include "ZeWebView.h"
#include "ZeWidgetShot.h"

#include <QDateTime>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QWebEnginePage>

#include <memory>

namespace {

QVariant homeWebScript(QWebEngineView *view, const QString &script)
{
    // An answer that comes after the wait gave up lands in the shared state, not in this frame.
    const auto result = std::make_shared<QVariant>();
    const auto done = std::make_shared<bool>(false);
    view->page()->runJavaScript(script, [done, result](const QVariant &value) {
        *result = value;
        *done = true;
    });
    if (!QTest::qWaitFor([done] { return *done; }, 20000))
        return QVariant();
    return *result;
}

bool homeWebPageReady(QWebEngineView *view)
{
    return QTest::qWaitFor(
        [view] {
            return homeWebScript(view, QStringLiteral("(function(){var e=document.getElementById('bridge');"
                                                      "return !!e && e.getAttribute('data-ready')==='true';})()"))
                .toBool();
        },
        20000);
}

void homeWebClick(QWebEngineView *view, const QString &id)
{
    homeWebScript(view, QStringLiteral("document.getElementById('%1').click(); true").arg(id));
}

} // namespace

// The home window's web pages reached the way a user reaches them: the schedule entry shows the
// stand-in's schedule page, whose join places the call; the live entry lists the broadcast, whose
// manage link opens the live window, whose start enters the broadcast's meeting as its host.
class tst_HomeWebPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void scheduleJoinAndLiveStart();
    void scheduledMeetingKeepsOneTime();

private:
    HomeTestSession _session;
};

void tst_HomeWebPages::initTestCase()
{
    MySchemeHandler::registerSchemes();
    QString error;
    QVERIFY2(ZeTestEnv::trustStandinWeb(&error), qPrintable(error));
    QVERIFY2(_session.start(&error), qPrintable(error));
    H5Manager::init();
}

void tst_HomeWebPages::cleanupTestCase()
{
    _session.finish();
}

void tst_HomeWebPages::scheduleJoinAndLiveStart()
{
    QPointer<HomeWidget> home = new HomeWidget(nullptr);
    home->show();
    QVERIFY(QTest::qWaitForWindowExposed(home));
    _session.settle();
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    QTRY_VERIFY_WITH_TIMEOUT(
        !bridge->getDynUpsModuleInfoWithType(OrvaSDK::ZeDynUpsModuleType(6), QString()).filePath.isEmpty(), 20000);
    QTRY_VERIFY(!bridge->liveDomainUrl().isEmpty());

    home->onMyConfChange();
    auto *meetings = home->findChild<MyMeetingsPage *>();
    QVERIFY(meetings);
    QVERIFY(homeWebPageReady(meetings->webView()));
    ZeWidgetShot::saveFromScreen(home, QStringLiteral("HomeWebPages_schedule"));
    int calls = _session.requests(HomeTestSlots::makeCall);
    homeWebClick(meetings->webView(), QStringLiteral("join-0"));
    QTRY_COMPARE(_session.requests(HomeTestSlots::makeCall), calls + 1);
    QCOMPARE(_session.lastArguments(HomeTestSlots::makeCall).value("number").toString(), QStringLiteral("8000001"));
    home->onMeetingEnd(QString());
    _session.settle();
    home->show();

    home->onMyLiveChange();
    auto *live = home->findChild<MyLivePage *>();
    QVERIFY(live);
    QVERIFY(homeWebPageReady(live->webView()));
    ZeWidgetShot::saveFromScreen(home, QStringLiteral("HomeWebPages_live"));
    homeWebClick(live->webView(), QStringLiteral("manage-0"));
    QTRY_VERIFY(live->liveWindow());
    QVERIFY(homeWebPageReady(live->liveWindow()->webView()));
    // The chat page's address reached the home window, which makes room for the broadcast.
    QTRY_VERIFY(!live->liveManagerAddress().isEmpty());
    calls = _session.requests(HomeTestSlots::makeCall);
    homeWebClick(live->liveWindow()->webView(), QStringLiteral("start"));
    // The start link carries the broadcast's number as a join too: one click places one call.
    QTRY_VERIFY(HomeTestSession::log().join(QLatin1Char('\n')).contains(
        QLatin1String("onStartScheduleMeeting dropped the join of a broadcast's start link")));
    QTRY_VERIFY(_session.requests(HomeTestSlots::makeCall) > calls);
    QCOMPARE(_session.requests(HomeTestSlots::makeCall), calls + 1);
    QCOMPARE(_session.lastArguments(HomeTestSlots::makeCall).value("number").toString(), QStringLiteral("8000061"));
    if (home->meetingWindow())
        home->onMeetingEnd(QString());
    delete home;
    _session.settle();
}

// The scenario's weekly review, scheduled an hour after the service started: the join page's row
// and the schedule page give it the same start, a whole minute, however often and late the join
// page asks again.
void tst_HomeWebPages::scheduledMeetingKeepsOneTime()
{
    QPointer<HomeWidget> home = new HomeWidget(nullptr);
    home->show();
    QVERIFY(QTest::qWaitForWindowExposed(home));
    _session.settle();
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    QList<qint64> starts;
    const QMetaObject::Connection answers =
        connect(bridge, &OrvaSdkAdaptor::sigLatestMeeting, this,
                [&starts](const OrvaSDK::ZeTheLatestMeetingResult &result) { starts.append(result.startTime); });
    for (int visit = 0; visit < 2; ++visit) {
        const qint64 asked = QDateTime::currentMSecsSinceEpoch();
        // The second visit comes later: the service's clock has moved on.
        QTRY_VERIFY(QDateTime::currentMSecsSinceEpoch() > asked + 5);
        bridge->requestingTheLatestMeetingInterFace();
        QTRY_COMPARE(starts.size(), visit + 1);
    }
    disconnect(answers);
    QCOMPARE(starts.at(1), starts.at(0));
    const qint64 start = starts.at(0);
    QCOMPARE(start % (60 * 1000), 0);
    QVERIFY(start > QDateTime::currentMSecsSinceEpoch());
    auto *join = home->findChild<JoinMeetingPage *>();
    QVERIFY(join);
    const QString shownStart = QDateTime::fromMSecsSinceEpoch(start).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    QTRY_VERIFY(join->findChild<QLabel *>(QStringLiteral("confDuringLabel"))->text().startsWith(shownStart));

    home->onMyConfChange();
    auto *meetings = home->findChild<MyMeetingsPage *>();
    QVERIFY(meetings);
    QVERIFY(homeWebPageReady(meetings->webView()));
    const QVariant listed =
        homeWebScript(meetings->webView(), QStringLiteral("window.standinData.schedules['s-8000001'].startsAt"));
    QCOMPARE(qint64(listed.toDouble()), start);
    delete home;
    _session.settle();
}

ZE_TEST_MAIN(tst_HomeWebPages)
#include "tst_HomeWebPages.moc"
