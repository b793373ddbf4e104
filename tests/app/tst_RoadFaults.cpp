#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeClientMain.h"
#include "ZeInProgramRun.h"
#include "ZeNetworkDetector.h"
#include "ZeRejoinConfDialog.h"
#include "ZeRoadFaultSteps.h"
#include "ZeShownWindowRecorder.h"
#include "ZeTestEnv.h"
#include "ZeTestRun.h"
#include "ZeTestWindowManager.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <sys/stat.h>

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

const char kVerdict[] = "ROAD FAULT RUN PASSED";
const char kReadyForTheKill[] = "READY FOR THE KILL";
// A run that has not ended by then hangs: the program must never do so.
constexpr int kRunLimitMs = 240000;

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
    void quitFromTheTrayMenu();
};

bool RoadFaultRun::quitChosen = false;

void RoadFaultRun::signIn()
{
    QPointer<LoginWindow> login = loginWindowAfterPrivacy();
    QVERIFY(login);
    QVERIFY(typeAndSignIn(login, demoAccount(), demoPassword()));
    QVERIFY(waitForHome());
    QVERIFY(gone(login));
}

void RoadFaultRun::signInIsRefused_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("injectedError"); // 0: the service's own answer to the password
    QTest::addColumn<QString>("text");
    QTest::newRow("wrong password") << QStringLiteral("Wrong@2024") << 0
                                    << QStringLiteral("如果忘记密码请点击“忘记了”找回密码");
    QTest::newRow("no server") << demoPassword() << 28 << QStringLiteral("无法连接服务器，请稍后重试");
    QTest::newRow("time-out") << demoPassword() << 5 << QStringLiteral("登录超时，请检查您的网络或者本机防火墙配置");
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
    QTRY_VERIFY_WITH_TIMEOUT(error->isVisible() && readText(error) == text, 30000);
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
                                         << QStringLiteral("您已被主持人移出会议");
    QTest::newRow("ended by the host") << QStringLiteral("SIG:424") << QStringLiteral("主持人已结束会议") << QString();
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
        seen = answerModal(QStringLiteral("确定"), QStringLiteral("ended_") + tag + QStringLiteral("_notice"));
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
    std::shared_ptr<ModalSeen> seen = answerModal(QStringLiteral("重新登录"), QStringLiteral("kick_out_notice"));
    constexpr int kSignedInElsewhere = 4001;
    kickOut(kSignedInElsewhere);
    QVERIFY(gone(meeting));
    QTRY_VERIFY_WITH_TIMEOUT(visibleWindow<LoginWindow>() != nullptr, 30000);
    shot(visibleWindow<LoginWindow>(), QStringLiteral("kick_out_login"));
    QTRY_VERIFY_WITH_TIMEOUT(seen->answered, 30000);
    QVERIFY2(seen->texts.contains(QStringLiteral("您的账号在另一地点登录，您被迫下线，如果这不是您本人的操作，那么您的"
                                                 "密码很可能已经泄露，建议您修改密码。")),
             qPrintable(seen->texts.join(QLatin1Char('|'))));
    QVERIFY(seen->texts.contains(QStringLiteral("下线通知")));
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
    QCOMPARE(warning->text(), QStringLiteral("无法连接服务器，请检查网络设置"));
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
    std::shared_ptr<ModalSeen> seen = answerModal(QStringLiteral("立即入会"), QStringLiteral("rejoin_offer"));
    // Nobody types: the offer comes over the home window that the automatic sign-in opened.
    QTRY_VERIFY_WITH_TIMEOUT(seen->answered, 60000);
    QCOMPARE(seen->over, QStringLiteral("HomeWidget"));
    QVERIFY2(seen->texts.contains(QStringLiteral("检测到您上次异常退出，是否要恢复会议")),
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

void RoadFaultRun::quitFromTheTrayMenu()
{
    QAction *exit = trayExit();
    QVERIFY2(exit, "the tray menu has no Exit entry");
    quitChosen = true;
    exit->trigger();
}

// The run's steps, handed from `main` to the test object that joins the program's loop.
QStringList &runSteps()
{
    static QStringList steps;
    return steps;
}

// A pre-routine (`qAddPreRoutine`): runs the listed steps in the program's loop, in their order.
void joinTheProgram()
{
    ZeShownWindowRecorder::install();
    QTimer::singleShot(0, [] {
        RoadFaultRun test;
        QList<QByteArray> arguments{QByteArrayLiteral("in-program")};
        for (const QString &step : qAsConst(runSteps()))
            arguments << step.toUtf8();
        std::vector<char *> argv;
        for (QByteArray &argument : arguments)
            argv.push_back(argument.data());
        ZeInProgramRun::testStatus<RoadFaultRun>() = ZeTestRun::exec(&test, int(argv.size()), argv.data());
        if (!RoadFaultRun::endedTheProgram())
            QCoreApplication::exit(1);
    });
}

// One run of the program in this process, with the home the parent made; returns the exit code.
int runTheProgram(char *program)
{
    qAddPreRoutine(joinTheProgram);
    char *programArgv[] = {program, nullptr};
    const int status = zeClientMain(1, programArgv);

    bool ok = ZeInProgramRun::testStatus<RoadFaultRun>() == 0 || ZeInProgramRun::fail("a step failed");
    ok = (RoadFaultRun::quitChosen || ZeInProgramRun::fail("the run did not reach the tray's Exit")) && ok;
    ok = (status == 0 || ZeInProgramRun::fail("the exit status is not 0")) && ok;
    const QStringList names = ZeInProgramRun::journalNames(qEnvironmentVariable("RTCSDK_STANDIN_JOURNAL"));
    ok = (names.contains(QStringLiteral("shutdown")) || ZeInProgramRun::fail("the engine was not shut down")) && ok;
    if (ok)
        std::fprintf(stderr, "%s\n", kVerdict);
    std::fflush(stderr);
    // As on the road: the verdict is out, and the exit handlers' teardown is not the user's road.
    std::_Exit(ok ? 0 : 1);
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
    static void start(QProcess &run, const QString &home, const QStringList &steps);
    // Waits for the run's end; false (with its output shown) when it hung, failed or gave no verdict.
    static bool passed(QProcess &run, const char *what);

    std::unique_ptr<ZeTestWindowManager> _wm;
};

void tst_RoadFaults::initTestCase()
{
    _wm = std::make_unique<ZeTestWindowManager>();
    if (!_wm->ensureRunning())
        ZE_SKIP_OR_FAIL_UNDER_CI("no window manager");
}

QString tst_RoadFaults::makeHome(const QString &name)
{
    const QString home = ZeTestEnv::home() + QLatin1Char('/') + name;
    for (const char *sub : {"/.config", "/.local/share", "/.cache", "/.local/state", "/.runtime"})
        QDir().mkpath(home + QLatin1String(sub));
    chmod(QFile::encodeName(home + QStringLiteral("/.runtime")).constData(), 0700);
    QFile defaults(ZeTestEnv::sourceDir() + QStringLiteral("/standin/scenario/default.json"));
    if (!defaults.open(QIODevice::ReadOnly))
        return QString();
    QJsonObject scenario = QJsonDocument::fromJson(defaults.readAll()).object();
    scenario.insert(QStringLiteral("deviceConfig"), QJsonObject{{QStringLiteral("callRecovery"), true}});
    QFile file(home + QStringLiteral("/scenario.json"));
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(scenario).toJson()) <= 0)
        return QString();
    return home;
}

void tst_RoadFaults::start(QProcess &run, const QString &home, const QStringList &steps)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("XDG_STATE_HOME"), home + QStringLiteral("/.local/state"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/.runtime"));
    environment.insert(QStringLiteral("RTCSDK_STANDIN_JOURNAL"), home + QStringLiteral("/journal.jsonl"));
    environment.insert(QStringLiteral("RTCSDK_STANDIN_SCENARIO"), home + QStringLiteral("/scenario.json"));
    run.setProcessEnvironment(environment);
    // The cloud configuration's local override is read from the working folder.
    run.setWorkingDirectory(home);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--steps"), steps.join(QLatin1Char(','))});
}

bool tst_RoadFaults::passed(QProcess &run, const char *what)
{
    const bool ended = run.waitForFinished(kRunLimitMs);
    if (!ended) {
        run.kill();
        run.waitForFinished();
    }
    const QByteArray output = run.readAll();
    const bool ok =
        ended && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0 && output.contains(kVerdict);
    if (!ok) {
        std::fprintf(stderr, "---- the run \"%s\" %s (%s, code %d); its output:\n%s\n----\n", what,
                     ended ? "failed" : "hung and was killed",
                     run.exitStatus() == QProcess::CrashExit ? "crashed" : "exited", run.exitCode(),
                     output.right(20000).constData());
    }
    return ok;
}

void tst_RoadFaults::faultOnTheRoad_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("sign-in refused") << QStringList{"signInIsRefused", "quitFromTheTrayMenu"};
    QTest::newRow("call ended by the service") << QStringList{"signIn", "serviceEndsTheCall", "quitFromTheTrayMenu"};
    QTest::newRow("kick-out during the meeting")
        << QStringList{"signIn", "kickOutDuringTheMeeting", "quitFromTheTrayMenu"};
    QTest::newRow("network lost and back") << QStringList{"signIn", "networkLostAndBack", "quitFromTheTrayMenu"};
}

void tst_RoadFaults::faultOnTheRoad()
{
    QFETCH(QStringList, steps);
    const QString home = makeHome(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
    QVERIFY(!home.isEmpty());
    QProcess run;
    start(run, home, steps);
    QVERIFY(passed(run, QTest::currentDataTag()));
}

// The program killed (SIGKILL) in a meeting loses nothing it stored: started again it signs the
// remembered account in by itself, offers to resume the meeting, and no store was found damaged.
void tst_RoadFaults::killedDuringAMeetingAndStartedAgain()
{
    const QString home = makeHome(QStringLiteral("killed"));
    QVERIFY(!home.isEmpty());
    QProcess first;
    start(first, home, {"signIn", "meetingUntilTheKill"});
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

    QProcess second;
    start(second, home, {"rejoinAfterTheKill", "quitFromTheTrayMenu"});
    QVERIFY(passed(second, "started again"));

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
    // A run of the program: the parent gave it its home, its scenario and its steps.
    if (argc == 3 && qstrcmp(argv[1], "--steps") == 0) {
        runSteps() = QString::fromUtf8(argv[2]).split(QLatin1Char(','), Qt::SkipEmptyParts);
        return runTheProgram(argv[0]);
    }
    ZeTestEnv::setUp();
    QApplication app(argc, argv);
    tst_RoadFaults test;
    return ZeTestRun::exec(&test, argc, argv);
}

#include "tst_RoadFaults.moc"
