#include "ShareToolbar.h"
#include "StandinWebControl.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeClientMain.h"
#include "ZeInProgramRun.h"
#include "ZeNetworkDetector.h"
#include "ZeRejoinConfDialog.h"
#include "ZeRoadCompleteSteps.h"
#include "ZeRoadFaultSteps.h"
#include "ZeRoadRuns.h"
#include "ZeRoadText.h"
#include "ZeRoadWindowReadiness.h"
#include "ZeShareSelectionCell.h"
#include "ZeShareSelectionWidget.h"
#include "ZeTestEnv.h"
#include "ZeTestRun.h"
#include "ZeTestWindowManager.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeToolBarButton.h"
#include "ZeWebView.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <memory>

using namespace ZeRoadFaultSteps;

// The user's road with the service failing at each step: the stand-in is made to fail through its
// control API while the real program runs, through its own start-up function, against it.
//
// The program runs once per process, so every case runs in a process of its own: this executable
// starts itself again with "--steps" naming the test functions of `RoadFaultRun` that make up the
// case, in a private home, and the case passes when that run prints its verdict line. The window
// manager, started here, serves every run.
namespace {

const char kReadyForTheKill[] = "READY FOR THE KILL";
// The meeting of the fault runs whose shares the service refuses (all its content channels taken).
const char kRefusingMeeting[] = "8000061";
using ZeRoadRuns::kRunLimitMs;

// The user's road, step by step, inside the program's run. Each function starts where the one
// before it on the run's list left the user.
class RoadFaultRun : public QObject
{
    Q_OBJECT
public:
    static bool quitChosen;
    static bool endedTheProgram() { return quitChosen; }

private Q_SLOTS:
    void signIn();
    void signInIsRefused_data();
    void signInIsRefused();
    void serviceEndsTheCall_data();
    void serviceEndsTheCall();
    void kickOutDuringTheMeeting();
    void networkLostAndBack();
    void meetingUntilTheKill();
    void rejoinAfterTheKill();
    void webServerDownWhilePageOpens();
    void shareRefusedByTheService();
    void networkTestNeverAnswers();
    void meetingEndsWithADialogOpen_data();
    void meetingEndsWithADialogOpen();
    void quitFromTheTrayMenu();
};

bool RoadFaultRun::quitChosen = false;

void RoadFaultRun::signIn()
{
    QPointer<LoginWindow> login;
    QVERIFY(signInAsDemo(&login));
    QVERIFY(gone(login));
}

void RoadFaultRun::signInIsRefused_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("injectedError"); // 0: the service's own answer to the password
    QTest::addColumn<QString>("text");
    QTest::newRow("wrong password") << QStringLiteral("Wrong@2024") << 0
                                    << roadText(QStringLiteral("如果忘记密码请点击“忘记了”找回密码"));
    QTest::newRow("no server") << demoPassword() << 28
                               << roadText(QStringLiteral("无法连接服务器，请稍后重试"), "LoginWindow");
    QTest::newRow("time-out") << demoPassword() << 5
                              << roadText(QStringLiteral("登录超时，请检查您的网络或者本机防火墙配置"));
}

// A refused sign-in keeps the user in the login window with the reason under the form, and the
// form stays usable: the right password then signs in.
void RoadFaultRun::signInIsRefused()
{
    QFETCH(QString, password);
    QFETCH(int, injectedError);
    QFETCH(QString, text);

    QPointer<LoginWindow> login = loginWindowAfterPrivacy();
    QVERIFY(login);
    auto setAnswer = standin<StandinSetAnswerFunction>("standinSetAnswer");
    auto clearAnswer = standin<StandinClearAnswerFunction>("standinClearAnswer");
    QVERIFY(setAnswer && clearAnswer);
    // The password sign-in request of the engine.
    constexpr int kLoginSlot = 14;
    if (injectedError != 0) {
        setAnswer(kLoginSlot, 0, [injectedError](OrvaSDK::IOrvaSDKCallbacks *cb) {
            cb->onLoginStateChanged(OrvaSDK::ZeLoginState_LoggedOut, OrvaSDK::ZeError(injectedError),
                                    OrvaSDK::ZeAccountInfo());
        });
    }
    QVERIFY(typeAndSignIn(login, demoAccount(), password));
    auto *error = findIn<QLabel>(login, "label_login_error");
    QVERIFY(error);
    QTRY_VERIFY_WITH_TIMEOUT(error->isVisible() && readText(error) == plainText(text), 30000);
    shot(login, QStringLiteral("sign_in_") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
    clearAnswer(kLoginSlot);
    QVERIFY(visibleWindow<LoginWindow>() == login);
    QVERIFY(!visibleWindow<HomeWidget>());

    if (qstrcmp(QTest::currentDataTag(), "time-out") == 0) {
        QVERIFY(typeAndSignIn(login, demoAccount(), demoPassword()));
        QVERIFY(waitForHome());
        QVERIFY(gone(login));
    }
}

void RoadFaultRun::serviceEndsTheCall_data()
{
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("toast");  // shown over the meeting before it closes
    QTest::addColumn<QString>("notice"); // the notice the home window shows afterwards
    QTest::newRow("removed by the host") << QStringLiteral("SIG:422") << QString()
                                         << roadText(QStringLiteral("您已被主持人移出会议"));
    QTest::newRow("ended by the host") << QStringLiteral("SIG:424") << roadText(QStringLiteral("主持人已结束会议"))
                                       << QString();
}

// The service ends the meeting: the meeting window says why (or the home window does, for a
// removal) and closes, and the user is back in the home window.
void RoadFaultRun::serviceEndsTheCall()
{
    QFETCH(QString, reason);
    QFETCH(QString, toast);
    QFETCH(QString, notice);

    QPointer<MeetingWindow> meeting = joinFromHome(QStringLiteral("8000001"));
    QVERIFY(meeting);
    auto endCall = standin<StandinEndCallFunction>("standinEndCall");
    QVERIFY(endCall);
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_');
    std::shared_ptr<ModalSeen> seen;
    if (!notice.isEmpty())
        seen = answerModal(roadText(QStringLiteral("确定"), "HomeWidget"),
                           QStringLiteral("ended_") + tag + QStringLiteral("_notice"));
    endCall(0, reason.toUtf8().constData());
    if (!toast.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(ZeToast::instance()->currentToast()
                                          && ZeToast::instance()->currentToast()->textLabel()
                                      ? readText(ZeToast::instance()->currentToast()->textLabel())
                                      : QString(),
                                  toast, 10000);
        shot(meeting, QStringLiteral("ended_") + tag);
    }
    QVERIFY(gone(meeting));
    HomeWidget *home = waitForHome();
    QVERIFY(home);
    if (seen) {
        QTRY_VERIFY_WITH_TIMEOUT(seen->answered, 10000);
        QVERIFY2(seen->texts.contains(notice), qPrintable(seen->texts.join(QLatin1Char('|'))));
    }
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // Not an abnormal end: the next start offers no rejoin.
    QCOMPARE(ZeCache::instance()->getString(ZeCacheKey::meetingResumeEndReason()), reason);
    shot(home, QStringLiteral("ended_") + tag + QStringLiteral("_home"));
}

// The account is signed in elsewhere during a meeting: the meeting closes, a login window tells
// why, and signing in again from its notice reaches the home window.
void RoadFaultRun::kickOutDuringTheMeeting()
{
    QPointer<MeetingWindow> meeting = joinFromHome(QStringLiteral("8000001"));
    QVERIFY(meeting);
    HomeWidget *oldHome = visibleWindow<HomeWidget>();
    QPointer<HomeWidget> oldHomeGuard(oldHome);
    auto kickOut = standin<StandinKickOutFunction>("standinKickOut");
    QVERIFY(kickOut);
    std::shared_ptr<ModalSeen> seen =
        answerModal(roadText(QStringLiteral("重新登录"), "KickoutDialog"), QStringLiteral("kick_out_notice"));
    constexpr int kSignedInElsewhere = 4001;
    kickOut(kSignedInElsewhere);
    QVERIFY(gone(meeting));
    QTRY_VERIFY_WITH_TIMEOUT(visibleWindow<LoginWindow>() != nullptr, 30000);
    shot(visibleWindow<LoginWindow>(), QStringLiteral("kick_out_login"));
    QTRY_VERIFY_WITH_TIMEOUT(seen->answered, 30000);
    QVERIFY2(seen->texts.contains(
                 roadText(QStringLiteral("您的账号在另一地点登录，您被迫下线，如果这不是您本人的操作，那么您的"
                                         "密码很可能已经泄露，建议您修改密码。"))),
             qPrintable(seen->texts.join(QLatin1Char('|'))));
    QVERIFY(seen->texts.contains(roadText(QStringLiteral("下线通知"))));
    HomeWidget *home = waitForHome();
    QVERIFY(home);
    QVERIFY(!oldHomeGuard || oldHomeGuard != home);
    QTRY_VERIFY(!visibleWindow<LoginWindow>());
    // The kick-out ended the meeting on purpose: no rejoin is offered for it.
    QCOMPARE(ZeCache::instance()->getString(ZeCacheKey::meetingResumeEndReason()), QStringLiteral("hangup"));
    shot(home, QStringLiteral("kick_out_home_again"));
}

// The connection to the service drops during a meeting: the meeting goes on; back home the
// warning strip says that the server cannot be reached until the connection is back.
void RoadFaultRun::networkLostAndBack()
{
    QPointer<MeetingWindow> meeting = joinFromHome(QStringLiteral("8000001"));
    QVERIFY(meeting);
    auto setNetwork = standin<StandinSetNetworkFunction>("standinSetNetwork");
    QVERIFY(setNetwork);
    setNetwork(false);
    QTRY_VERIFY_WITH_TIMEOUT(!ZeNetworkDetector::instance()->isOnline(), 10000);
    auto *clock = findIn<QLabel>(meeting, "tv_meeting_time");
    QVERIFY(clock);
    const QString before = clock->text();
    QTRY_VERIFY_WITH_TIMEOUT(clock->text() != before, 10000);
    QVERIFY(meeting->isVisible());
    shot(meeting, QStringLiteral("network_lost_meeting"));

    HomeWidget *home = hangUp(meeting);
    QVERIFY(home);
    auto *warning = findIn<QAbstractButton>(home, "bt_p1_warning");
    auto *strip = findIn<QWidget>(home, "warningWidgetP1");
    QVERIFY(warning && strip);
    QTRY_VERIFY(strip->isVisible());
    QCOMPARE(warning->text(), roadText(QStringLiteral("无法连接服务器，请检查网络设置")));
    QVERIFY(!warning->isEnabled());
    shot(home, QStringLiteral("network_lost_home"));

    setNetwork(true);
    QTRY_VERIFY_WITH_TIMEOUT(ZeNetworkDetector::instance()->isOnline(), 10000);
    QTRY_VERIFY(!strip->isVisible());
    shot(home, QStringLiteral("network_back_home"));
}

// Joins and stays until the parent process kills the program.
void RoadFaultRun::meetingUntilTheKill()
{
    QPointer<MeetingWindow> meeting = joinFromHome(QStringLiteral("8000001"));
    QVERIFY(meeting);
    shot(meeting, QStringLiteral("before_the_kill"));
    std::fprintf(stderr, "%s\n", kReadyForTheKill);
    std::fflush(stderr);
    const bool waitedInVain = !QTest::qWaitFor([] { return false; }, kRunLimitMs);
    QVERIFY2(!waitedInVain, "the program was not killed");
}

// Started again after the kill: the remembered account signs in by itself, and the home window
// offers to resume the meeting, which joins it again.
void RoadFaultRun::rejoinAfterTheKill()
{
    // The privacy notice, should the service ask again, is accepted as before.
    answerModal(QStringLiteral("bt_agree"), QStringLiteral("rejoin_privacy"));
    std::shared_ptr<ModalSeen> seen = answerModal(roadText(QStringLiteral("立即入会")), QStringLiteral("rejoin_offer"));
    // Nobody types: the offer comes over the home window that the automatic sign-in opened.
    QTRY_VERIFY_WITH_TIMEOUT(seen->answered, 60000);
    QCOMPARE(seen->over, QStringLiteral("HomeWidget"));
    QVERIFY2(seen->texts.contains(roadText(QStringLiteral("检测到您上次异常退出，是否要恢复会议"))),
             qPrintable(seen->texts.join(QLatin1Char('|'))));
    auto lastRequest = standin<StandinLastRequestFunction>("standinLastRequest");
    QVERIFY(lastRequest);
    // The automatic sign-in request of the engine.
    constexpr int kAutoLoginSlot = 24;
    char arguments[1024] = {};
    QVERIFY2(lastRequest(kAutoLoginSlot, arguments, int(sizeof arguments)) > 0,
             "the remembered account did not sign in by itself");
    QVERIFY2(QByteArray(arguments).contains(demoAccount().toUtf8())
                 && QByteArray(arguments).contains(demoPassword().toUtf8()),
             "the remembered account or password changed");

    QPointer<MeetingWindow> meeting;
    QTRY_VERIFY_WITH_TIMEOUT((meeting = visibleWindow<MeetingWindow>()) != nullptr, 30000);
    auto *title = findIn<QLabel>(meeting, "tv_meeting_number");
    QVERIFY(title);
    QTRY_COMPARE_WITH_TIMEOUT(title->text(), QStringLiteral("Weekly product review(8000001)"), 30000);
    shot(meeting, QStringLiteral("rejoined"));
    QVERIFY(hangUp(meeting));
}

// The service's web server does not answer while the vote's page opens (the home window's pages
// come from the installed web packages, the tools' pages from the server): the tool's window shows
// the failure view; once the server is back its retry button shows the page.
void RoadFaultRun::webServerDownWhilePageOpens()
{
    auto setDown = standin<StandinSetWebServerDownFunction>("standinSetWebServerDown");
    QVERIFY(setDown);
    QPointer<MeetingWindow> meeting = joinFromHome(QLatin1String(ZeRoadCompleteSteps::kToolsMeeting));
    QVERIFY(meeting);
    setDown(true);
    // A page that loads meanwhile (the Outlook add-in's schedule page, say) comes without its scripts.
    ZeTestRun::setPageErrorsExpected(true);
    InteractiveToolH5Window *vote = ZeRoadCompleteSteps::startVote(meeting);
    QVERIFY(vote);
    ZeWebView *view = vote->webView();
    QVERIFY(ZeRoadCompleteSteps::failureShows(view));
    shot(vote, QStringLiteral("web_server_down"));

    setDown(false);
    ZeTestRun::setPageErrorsExpected(false);
    auto *retry = findIn<QAbstractButton>(view->loadFailView(), "btn_refresh");
    QVERIFY(retry && retry->isVisible());
    QTest::mouseClick(retry, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(view->isVisible(), ZeRoadCompleteSteps::kRoadWaitMs);
    QVERIFY(ZeRoadCompleteSteps::pageShows(view));
    shot(vote, QStringLiteral("web_server_back"));
    // The retried page may be there before the window's next look at it.
    ZeRoadWindowReadiness::awaitPicture(vote);
    QVERIFY(hangUp(meeting));
}

// The service refuses the screen share (its content channels are all taken): the user is told,
// no share bar comes and the meeting window stays as it was, ready to share again.
void RoadFaultRun::shareRefusedByTheService()
{
    QPointer<MeetingWindow> meeting = joinFromHome(QLatin1String(kRefusingMeeting));
    QVERIFY(meeting);
    ZeToolBarButton *share = ZeRoadCompleteSteps::toolButton(meeting, ZeToolBarButton::TypeShare);
    QVERIFY(share);
    QTest::mouseClick(share, Qt::LeftButton);
    QPointer<ZeShareSelectionWidget> picker = meeting->sharePicker();
    QVERIFY(picker && QTest::qWaitForWindowExposed(picker));
    QTRY_VERIFY_WITH_TIMEOUT(!picker->isFetchingApps(), ZeRoadCompleteSteps::kRoadWaitMs);
    QVERIFY(!picker->sources().isEmpty() && picker->sources().first().type == ShareSourceType_Screen);
    QTest::mouseClick(picker->tile(0), Qt::LeftButton);
    auto *start = picker->findChild<QPushButton *>(QStringLiteral("shareButton"));
    QVERIFY(start);
    const QString refused =
        roadText(QStringLiteral("共享内容路数已达上限，无法发起更多的共享。请等待其他参会者停止共享后再重试"));
    ZeRoadCompleteSteps::ToastRecorder toasts(refused);
    QTest::mouseClick(start, Qt::LeftButton);
    QTRY_VERIFY2_WITH_TIMEOUT(toasts.seen(refused), qPrintable(toasts.texts()), ZeRoadCompleteSteps::kRoadWaitMs);
    QVERIFY(toasts.holding());
    shot(meeting, QStringLiteral("share_refused"));
    toasts.release();
    QVERIFY(!meeting->shareToolbar() || !meeting->shareToolbar()->isVisible());
    QVERIFY(!meeting->isMinimized());
    QVERIFY(ZeRoadCompleteSteps::toolButton(meeting, ZeToolBarButton::TypeShare));
    QVERIFY(hangUp(meeting));
}

// The engine never answers the network test: after its two minutes (driven through the dialog's
// timer) the dialog shows its error page, and a test once the engine answers again shows levels.
void RoadFaultRun::networkTestNeverAnswers()
{
    auto setAnswer = standin<StandinSetAnswerFunction>("standinSetAnswer");
    auto clearAnswer = standin<StandinClearAnswerFunction>("standinClearAnswer");
    auto requests = standin<StandinRequestCountFunction>("standinRequestCount");
    QVERIFY(setAnswer && clearAnswer && requests);
    constexpr int kNetTestSlot = 7;
    setAnswer(kNetTestSlot, 0, {});
    HomeWidget *home = ZeRoadCompleteSteps::openSettingsPage("ckbt_set_general");
    QVERIFY(home);
    auto *start = findIn<QAbstractButton>(home, "bt_net_test");
    QVERIFY(start);
    QTRY_VERIFY(start->isVisible());
    using ZeRoadCompleteSteps::NetTestSeen;
    std::shared_ptr<NetTestSeen> seen = ZeRoadCompleteSteps::watchNetTest(NetTestSeen::ErrorPage);
    QTest::mouseClick(start, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(seen->done, ZeRoadCompleteSteps::kRoadWaitMs);
    QCOMPARE(seen->page, int(NetTestSeen::ErrorPage));
    QCOMPARE(requests(kNetTestSlot), 1);

    clearAnswer(kNetTestSlot);
    seen = ZeRoadCompleteSteps::watchNetTest(NetTestSeen::ResultPage);
    QTest::mouseClick(start, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(seen->done, ZeRoadCompleteSteps::kRoadWaitMs);
    QCOMPARE(seen->page, int(NetTestSeen::ResultPage));
    // The unanswered request was given up: the second test asked the engine anew.
    QCOMPARE(requests(kNetTestSlot), 2);
}

void RoadFaultRun::meetingEndsWithADialogOpen_data()
{
    QTest::addColumn<QString>("opener"); // a toolbar button's type, or a "more" menu row
    QTest::addColumn<QString>("dialog"); // the class of the window that opens
    QTest::newRow("invitation") << QStringLiteral("invite") << QStringLiteral("InviteLink");
    QTest::newRow("settings") << QStringLiteral("bt_setting") << QStringLiteral("AudioPageDialog");
    QTest::newRow("virtual background") << QStringLiteral("bt_aivideo") << QStringLiteral("AIVideoSetting");
    QTest::newRow("chat") << QStringLiteral("bt_chat") << QStringLiteral("IMWindow");
    QTest::newRow("share picker") << QStringLiteral("share") << QStringLiteral("ZeShareSelectionWidget");
}

// The service ends the meeting while one of the meeting's windows is open: no crash, the window
// goes with the meeting and the user is back home.
void RoadFaultRun::meetingEndsWithADialogOpen()
{
    QFETCH(QString, opener);
    QFETCH(QString, dialog);
    QPointer<MeetingWindow> meeting = joinFromHome(QStringLiteral("8000001"));
    QVERIFY(meeting);
    if (opener == QLatin1String("invite") || opener == QLatin1String("share")) {
        ZeToolBarButton *button = ZeRoadCompleteSteps::toolButton(
            meeting, opener == QLatin1String("invite") ? ZeToolBarButton::TypeInvite : ZeToolBarButton::TypeShare);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    } else {
        QVERIFY(ZeRoadCompleteSteps::clickMoreMenuRow(meeting, opener.toLatin1().constData()));
    }
    QPointer<QWidget> window;
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            for (QWidget *candidate : windows) {
                if (candidate->isVisible() && candidate->inherits(dialog.toLatin1().constData()))
                    window = candidate;
            }
            return !window.isNull();
        }(),
        ZeRoadCompleteSteps::kRoadWaitMs);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    shot(window, QStringLiteral("ended_with_") + dialog);

    auto endCall = standin<StandinEndCallFunction>("standinEndCall");
    QVERIFY(endCall);
    endCall(0, "SIG:424");
    QVERIFY(gone(meeting));
    QVERIFY(waitForHome());
    QTRY_VERIFY(!window || !window->isVisible());
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

void RoadFaultRun::quitFromTheTrayMenu()
{
    QVERIFY2(quitFromTray(quitChosen), "the tray menu has no Exit entry");
}

} // namespace

class tst_RoadFaults : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void faultOnTheRoad_data();
    void faultOnTheRoad();
    void killedDuringAMeetingAndStartedAgain();

private:
    // A private home for one case, with the service's scenario (rejoining allowed) in it.
    static QString makeHome(const QString &name);

    std::unique_ptr<ZeTestWindowManager> _wm;
};

void tst_RoadFaults::initTestCase()
{
    _wm = std::make_unique<ZeTestWindowManager>();
    if (!_wm->ensureRunning())
        ZE_SKIP_OR_FAIL_UNDER_CI("no window manager");
    QString error;
    QVERIFY2(ZeTestEnv::trustStandinWeb(&error), qPrintable(error));
}

QString tst_RoadFaults::makeHome(const QString &name)
{
    return ZeRoadRuns::makeHome(name, [](QJsonObject &scenario) {
        scenario.insert(QStringLiteral("deviceConfig"), QJsonObject{{QStringLiteral("callRecovery"), true}});
        // Only the web server's row joins the tools' meeting, whose vote comes at once; only the
        // refused share's row joins the meeting whose shares the service refuses.
        ZeRoadCompleteSteps::voteSoon(scenario);
        QJsonArray meetings = scenario.value(QStringLiteral("meetings")).toArray();
        for (int i = 0; i < meetings.size(); ++i) {
            QJsonObject meeting = meetings.at(i).toObject();
            if (meeting.value(QStringLiteral("number")).toString() == QLatin1String(kRefusingMeeting))
                meeting.insert(QStringLiteral("contentStartState"), 5);
            meetings.replace(i, meeting);
        }
        scenario.insert(QStringLiteral("meetings"), meetings);
    });
}

void tst_RoadFaults::faultOnTheRoad_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("sign-in refused") << QStringList{"signInIsRefused", "quitFromTheTrayMenu"};
    QTest::newRow("call ended by the service") << QStringList{"signIn", "serviceEndsTheCall", "quitFromTheTrayMenu"};
    QTest::newRow("kick-out during the meeting")
        << QStringList{"signIn", "kickOutDuringTheMeeting", "quitFromTheTrayMenu"};
    QTest::newRow("network lost and back") << QStringList{"signIn", "networkLostAndBack", "quitFromTheTrayMenu"};
    QTest::newRow("web server down while a page opens")
        << QStringList{"signIn", "webServerDownWhilePageOpens", "quitFromTheTrayMenu"};
    QTest::newRow("share refused by the service")
        << QStringList{"signIn", "shareRefusedByTheService", "quitFromTheTrayMenu"};
    QTest::newRow("network test never answered")
        << QStringList{"signIn", "networkTestNeverAnswers", "quitFromTheTrayMenu"};
    QTest::newRow("meeting ended with a window open")
        << QStringList{"signIn", "meetingEndsWithADialogOpen", "quitFromTheTrayMenu"};
}

void tst_RoadFaults::faultOnTheRoad()
{
    QFETCH(QStringList, steps);
    const QString home = makeHome(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
    QVERIFY(!home.isEmpty());
    QVERIFY(ZeRoadRuns::runsPass(home, {steps}, QTest::currentDataTag()));
}

// The program killed (SIGKILL) in a meeting loses nothing it stored: started again it signs the
// remembered account in by itself, offers to resume the meeting, and no store was found damaged.
void tst_RoadFaults::killedDuringAMeetingAndStartedAgain()
{
    const QString home = makeHome(QStringLiteral("killed"));
    QVERIFY(!home.isEmpty());
    ZeTestChildProcess first;
    ZeRoadRuns::start(first, home, {"signIn", "meetingUntilTheKill"});
    QByteArray output;
    const bool ready = QTest::qWaitFor(
        [&] {
            output += first.readAll();
            return output.contains(kReadyForTheKill) || first.state() == QProcess::NotRunning;
        },
        kRunLimitMs);
    output += first.readAll();
    if (!ready || first.state() == QProcess::NotRunning)
        std::fprintf(stderr, "---- the first run's output:\n%s\n----\n", output.right(20000).constData());
    QVERIFY2(ready && first.state() == QProcess::Running, "the first run did not reach the meeting");
    first.kill();
    QVERIFY(first.waitForFinished());
    QCOMPARE(first.exitStatus(), QProcess::CrashExit);

    ZeTestChildProcess second;
    ZeRoadRuns::start(second, home, {"rejoinAfterTheKill", "quitFromTheTrayMenu"});
    QVERIFY(ZeRoadRuns::passed(second, "started again"));

    QStringList damaged;
    QDirIterator files(home, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (path.contains(QLatin1String(".damaged-")))
            damaged << path;
    }
    QVERIFY2(damaged.isEmpty(), qPrintable(damaged.join(QLatin1Char(' '))));
}

int main(int argc, char *argv[])
{
    return ZeRoadRuns::tableMain<RoadFaultRun, tst_RoadFaults>(argc, argv);
}

#include "tst_RoadFaults.moc"
