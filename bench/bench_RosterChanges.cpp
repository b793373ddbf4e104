// What one roster change costs the GUI thread, by the size of the meeting: the program's own
// start-up (the function `main` calls) runs in this process against a scenario this driver writes
// from the stand-in's large-meeting one, with three meetings of 10, 1,000 and 5,000 participants
// (no cameras, so no video is drawn) into which 100 more join one at a time, one every 50 ms, from
// 12 s after the call connects. Each join is an in-out notice, a conference report and the whole
// roster. The driver signs in, and for each meeting joins from the home window with the camera
// off, reads the GUI thread's CPU time (CLOCK_THREAD_CPUTIME_ID, on the GUI thread itself, at each
// conference report) while the meeting is idle and while the 100 join, hangs up and goes on with
// the next. The cost of a change is the joins' CPU time less the idle rate over their wall time,
// divided by the 99 changes between the first join and the last, and the median of the changes
// one by one. Goal: the median at 5,000 within 20% of that at 10. Run under a display (the library folder as a full path: the program
// changes its working folder), in the Release build:
//   LD_LIBRARY_PATH=$PWD/build-rel/lib QT_XCB_GL_INTEGRATION=none dbus-run-session -- xvfb-run -a
//       -s "-screen 0 1920x1080x24" build-rel/bin/bench_RosterChanges

#include "BenchBuildFolder.h"
#include "HomeWidget.h"
#include "MeetingWindow.h"
#include "OrvaSdkAdaptor.h"
#include "ZeClientMain.h"
#include "ZeRoadFaultSteps.h"
#include "ZeTestEnv.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kSizes[] = {10, 1000, 5000};
constexpr int kJoins = 100;
constexpr int kFirstJoinMs = 12000; // after the connection: time enough for 5,000 to settle
constexpr int kJoinEveryMs = 50;
constexpr int kSettleMs = 4000;     // after the connection, before the idle time is measured
constexpr double kGoal = 0.20;

double guiThreadCpuMs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

QString meetingNumber(int index)
{
    return QString::number(8000071 + index);
}

// The stand-in's large-meeting service with the three meetings in place of its own.
QByteArray scenario()
{
    QFile base(QStringLiteral(ZE_LARGE_MEETING_SCENARIO));
    if (!base.open(QIODevice::ReadOnly))
        return QByteArray();
    QJsonObject root = QJsonDocument::fromJson(base.readAll()).object();
    QJsonObject timing = root.value(QStringLiteral("timing")).toObject();
    // Nobody speaks and nothing is reported while the GUI thread is measured.
    timing.insert(QStringLiteral("speakerReportMs"), 600000);
    timing.insert(QStringLiteral("resUsageReportMs"), 600000);
    root.insert(QStringLiteral("timing"), timing);
    QJsonArray meetings;
    int uri = 300000;
    for (int index = 0; index < int(std::size(kSizes)); ++index) {
        QJsonArray people;
        for (int i = 0; i < kSizes[index] + kJoins; ++i) {
            QJsonObject person{{QStringLiteral("name"), QStringLiteral("Guest %1").arg(i + 1)},
                               {QStringLiteral("callUri"), QStringLiteral("%1@vemora.test").arg(++uri)},
                               {QStringLiteral("camera"), false},
                               {QStringLiteral("microphone"), false}};
            if (i >= kSizes[index])
                person.insert(QStringLiteral("joinAfterMs"), kFirstJoinMs + (i - kSizes[index]) * kJoinEveryMs);
            people.append(person);
        }
        meetings.append(QJsonObject{{QStringLiteral("number"), meetingNumber(index)},
                                    {QStringLiteral("password"), QString()},
                                    {QStringLiteral("subject"), QStringLiteral("Roster of %1").arg(kSizes[index])},
                                    {QStringLiteral("meetingId"), QStringLiteral("m-") + meetingNumber(index)},
                                    {QStringLiteral("host"), QStringLiteral("Guest 1")},
                                    {QStringLiteral("participants"), people}});
    }
    root.insert(QStringLiteral("meetings"), meetings);
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

bool failed(const char *what)
{
    std::fprintf(stderr, "bench_RosterChanges: %s; shown:", what);
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows) {
        if (!window->isVisible())
            continue;
        std::fprintf(stderr, " %s", window->metaObject()->className());
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            if (label->isVisible() && !label->text().isEmpty())
                std::fprintf(stderr, " \"%s\"", qPrintable(label->text()));
        }
    }
    std::fprintf(stderr, "\n");
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(1);
    return false;
}

// Joins from the home window's join page, as far as the connected meeting.
MeetingWindow *joinFromHome(const QString &number)
{
    HomeWidget *home = ZeRoadFaultSteps::waitForHome();
    auto *field = ZeRoadFaultSteps::findIn<QLineEdit>(home, "et_meeting_number");
    auto *join = ZeRoadFaultSteps::findIn<QAbstractButton>(home, "bt_join_meeting");
    if (!field || !join || !QTest::qWaitFor([field] { return field->isVisible(); }))
        return nullptr;
    // Left as it is: a change asks whether it becomes the default.
    field->setText(number);
    if (!QTest::qWaitFor([join] { return join->isEnabled(); }))
        return nullptr;
    QTest::mouseClick(join, Qt::LeftButton);
    QPointer<MeetingWindow> meeting;
    const bool connected = QTest::qWaitFor(
        [&] {
            meeting = ZeRoadFaultSteps::visibleWindow<MeetingWindow>();
            auto *title = ZeRoadFaultSteps::findIn<QLabel>(meeting, "tv_meeting_number");
            return title && title->text().contains(number);
        },
        60000);
    return connected ? meeting.data() : nullptr;
}

// A conference report as the GUI thread handled it: how many were in, its CPU time, the time.
struct Report
{
    int people = 0;
    double cpuMs = 0;
    qint64 wallMs = 0;
};

struct Cost
{
    double perChangeMs = 0; // the mean
    double medianMs = 0;
    double idleShare = 0; // of one core
};

Cost measure(int index)
{
    const int size = kSizes[index];
    std::vector<Report> reports;
    QElapsedTimer wall;
    wall.start();
    const QMetaObject::Connection counting = QObject::connect(
        OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigConfMemberChanged, qApp,
        [&](const OrvaSDK::ZeConfInfo &info) {
            reports.push_back({info.totalPeopleNum, guiThreadCpuMs(), wall.elapsed()});
        });
    QPointer<MeetingWindow> meeting = joinFromHome(meetingNumber(index));
    if (!meeting)
        failed("the meeting does not connect");
    QTest::qWait(kSettleMs);
    const double idleCpu = guiThreadCpuMs();
    const qint64 idleWall = wall.elapsed();
    // The index of the first report with that many people in, -1 before it came.
    const auto seen = [&reports](int people) -> int {
        for (size_t i = 0; i < reports.size(); ++i) {
            if (reports[i].people == people)
                return int(i);
        }
        return -1;
    };
    // The user and the participants, then the hundred more.
    if (!QTest::qWaitFor([&] { return seen(size + 1 + kJoins) >= 0; }, kFirstJoinMs + kJoins * kJoinEveryMs + 60000))
        failed("the joins do not all arrive");
    QObject::disconnect(counting);
    const Report first = reports[size_t(seen(size + 2))];
    const Report last = reports[size_t(seen(size + 1 + kJoins))];
    if (first.wallMs <= idleWall)
        failed("the joins began before the idle time was measured: the meeting settles too slowly");
    Cost cost;
    cost.idleShare = (first.cpuMs - idleCpu) / double(first.wallMs - idleWall);
    const double joinsCpu = (last.cpuMs - first.cpuMs) - cost.idleShare * double(last.wallMs - first.wallMs);
    cost.perChangeMs = joinsCpu / double(kJoins - 1);
    // Each change alone, from one join's report to the next, less the idle share: their median
    // leaves out the changes that a repaint or another event happened to fall into.
    std::vector<double> each;
    for (int people = size + 3; people <= size + 1 + kJoins; ++people) {
        const Report &before = reports[size_t(seen(people - 1))];
        const Report &after = reports[size_t(seen(people))];
        each.push_back((after.cpuMs - before.cpuMs) - cost.idleShare * double(after.wallMs - before.wallMs));
    }
    std::sort(each.begin(), each.end());
    cost.medianMs = each[each.size() / 2];
    if (!ZeRoadFaultSteps::hangUp(meeting))
        failed("hanging up does not lead home");
    return cost;
}

void run()
{
    LoginWindow *login = ZeRoadFaultSteps::loginWindowAfterPrivacy();
    if (!login)
        failed("no login window");
    if (!ZeRoadFaultSteps::typeAndSignIn(login, ZeRoadFaultSteps::demoAccount(), ZeRoadFaultSteps::demoPassword()))
        failed("the login window has no sign-in fields");
    if (!ZeRoadFaultSteps::waitForHome())
        failed("no home window");
    std::printf("Roster changes: %d participants join one at a time, every %d ms\n", kJoins, kJoinEveryMs);
    std::vector<Cost> costs;
    for (int index = 0; index < int(std::size(kSizes)); ++index) {
        costs.push_back(measure(index));
        std::printf("  meeting of %5d: %.3f ms of the GUI thread per roster change, median %.3f ms (idle: %.3f of a "
                    "core)\n",
                    kSizes[index], costs.back().perChangeMs, costs.back().medianMs, costs.back().idleShare);
        std::fflush(stdout);
    }
    const double ratio = costs.back().medianMs / costs.front().medianMs;
    std::printf("  5,000 against 10, medians: %.2f times (mean: %.2f times; goal: within %.0f%%, %s)\n", ratio,
                costs.back().perChangeMs / costs.front().perChangeMs, kGoal * 100,
                ratio <= 1.0 + kGoal ? "met" : "MISSED");
    std::fflush(stdout);
    QCoreApplication::exit(ratio <= 1.0 + kGoal ? 0 : 3);
}

void start()
{
    QTimer::singleShot(0, [] { run(); });
}

} // namespace

int main(int argc, char *argv[])
{
    Q_UNUSED(argc)
    ZeTestEnv::setUp();
    // As scripts/run.sh: the web engine's sandbox refuses to run as root, and the program with it.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    const QString home = QDir::homePath();
    QDir::setCurrent(home);
    QFile cloud(home + QStringLiteral("/all_config.json"));
    QFile meetings(home + QStringLiteral("/roster-scenario.json"));
    const QByteArray written = scenario();
    if (written.isEmpty() || !cloud.open(QIODevice::WriteOnly) || !meetings.open(QIODevice::WriteOnly)
        || meetings.write(written) != written.size())
        return 1;
    cloud.write(QJsonDocument(QJsonObject{{QStringLiteral("showLicenseInfo"), QStringLiteral("false")}}).toJson());
    cloud.close();
    meetings.close();
    qputenv("RTCSDK_STANDIN_SCENARIO", meetings.fileName().toLocal8Bit());
    // The meeting's pages come from the stand-in's web server: untrusted, they fail their TLS
    // handshake and retry every 2 s, and those retries would be in the figure.
    BenchBuildFolder::trustStandinWeb("bench_RosterChanges", "the meeting's pages");
    qAddPreRoutine(start);
    char *programArgv[] = {argv[0], nullptr};
    const int status = zeClientMain(1, programArgv);
    std::fflush(stdout);
    // The figures are out; the exit handlers' teardown is no part of the measurement.
    std::_Exit(status);
}
