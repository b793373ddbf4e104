// A long meeting as the user has it: the program's own start-up (the function `main` calls) runs in
// this process against the stand-in engine's long-meeting scenario (meeting 8000060: twelve
// participants who come and go in turn, a change a second for 24 s of every 30 s, AI captions and
// the chat page's steady conversation). The stand-in's timers, the chat page's among them, run
// `--factor` times as fast (default 12), so the hour (`--minutes`, default 60) takes five minutes.
// It waits in an event loop that blocks until something comes, as the program does.
//
// The driver signs in, joins with the camera on, switches to the gallery, switches captions on and
// hangs up after a few seconds: that first meeting makes what the program makes once (the web
// engine, the caption view, the pooled cells). Back at home it counts the file descriptors, the
// threads, the widgets, the top-level windows and the video cells. Then it joins again for the
// long meeting, takes the same figures with the resident memory after the first five minutes and
// at the end (each time once the roster is full again, so both see the same cells), hangs up and
// counts once more at home. The goals: resident memory at the end within 5% of its value after
// five minutes, and nothing left over at home; beside them it prints the growth of the web
// engine's processes and of the heap per chat message. Run under a display (the library folder as a full
// path: the program changes its working folder), in the Release build:
//   LD_LIBRARY_PATH=$PWD/build-rel/lib QT_XCB_GL_INTEGRATION=none dbus-run-session -- xvfb-run -a
//       -s "-screen 0 1920x1080x24" build-rel/bin/bench_LongMeeting [--factor=12] [--minutes=60]

// The road's steps wait in an event loop, as the program runs.
#include "BenchBuildFolder.h"
#include "BenchEventLoop.h"
#include "BenchProcessFigures.h"
#define ZE_ROAD_WAIT_FOR BenchEventLoop::waitFor
#define ZE_ROAD_WAIT_FOR_EXPOSED BenchEventLoop::waitForExposed

#include "HomeWidget.h"
#include "IMManager.h"
#include "MeetingWindow.h"
#include "OrvaSdkAdaptor.h"
#include "ZeClientMain.h"
#include "ZeRoadFaultSteps.h"
#include "ZeTestEnv.h"
#include "ZeVideoCell.h"
#include "ZeVideoContainerWidget.h"
#include "ZeWidgetShot.h"

#include <QApplication>
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace ZeRoadFaultSteps;

namespace {

constexpr char kLongMeetingNumber[] = "8000060";
constexpr int kParticipants = 12;
constexpr double kFirstMinutes = 5;
constexpr double kMemoryGrowthGoal = 0.05;
constexpr int kRosterPeriodMs = 30000; // the scenario's repeatEveryMs: the roster is full once in it

double gFactor = 12;
double gMinutes = 60;
int gStatus = 0;
int gCaptionReports = 0; // what the engine reported of the captions: they ran

struct Figures
{
    long residentKiB = -1;
    long webResidentKiB = -1; // the web engine's own processes (renderers, zygote, GPU stand-in)
    // The allocator's heaps: what the program holds, and what it freed and the heaps keep, which
    // tells live objects from the high-water mark of the resident figure.
    double heapInUseMiB = -1;
    double heapFreeMiB = -1;
    int fds = -1;
    int threads = -1;
    int widgets = -1;
    int windows = -1;
    int visibleWindows = -1;
    int cells = -1;
    int visibleCells = -1;
    int captionReports = -1;
    unsigned int unreadChat = 0; // the chat page's messages while the chat window stays closed
    QStringList fdTargets; // what each descriptor is open on, to name what is left over
};

int entriesIn(const QString &path)
{
    return int(QDir(path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size());
}

Figures takeFigures()
{
    // Windows closed a moment ago are deleted later: let that happen before counting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Figures f;
    f.residentKiB = BenchProcessFigures::statusKiB(qint64(getpid()));
    f.webResidentKiB = BenchProcessFigures::descendantsKiB(qint64(getpid()));
    const struct mallinfo2 heap = ::mallinfo2();
    f.heapInUseMiB = double(heap.uordblks + heap.hblkhd) / (1024.0 * 1024.0);
    f.heapFreeMiB = double(heap.fordblks) / (1024.0 * 1024.0);
    f.fds = entriesIn(QStringLiteral("/proc/self/fd"));
    const QDir fdDir(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fdDir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System))
        f.fdTargets << QFile::symLinkTarget(fdDir.filePath(fd));
    f.threads = entriesIn(QStringLiteral("/proc/self/task"));
    f.widgets = int(QApplication::allWidgets().size());
    f.captionReports = gCaptionReports;
    f.unreadChat = IMManager::instance()->getUnreadCount();
    const QWidgetList windows = QApplication::topLevelWidgets();
    f.windows = int(windows.size());
    f.visibleWindows = 0;
    f.cells = 0;
    f.visibleCells = 0;
    for (QWidget *window : windows) {
        if (window->isVisible())
            ++f.visibleWindows;
        QList<ZeVideoCell *> cells = window->findChildren<ZeVideoCell *>();
        if (auto *cell = qobject_cast<ZeVideoCell *>(window))
            cells << cell;
        for (const ZeVideoCell *cell : cells) {
            ++f.cells;
            if (cell->isVisible() && cell->width() > 0)
                ++f.visibleCells;
        }
    }
    return f;
}

void printFigures(const char *when, const Figures &f)
{
    std::printf("  %-28s resident %7.1f MB (web processes %6.1f MB), %3d fds, %3d threads, %4d widgets, "
                "%2d windows (%d shown), %2d cells (%d shown); heap %.1f MB in use, %.1f MB free\n",
                when, double(f.residentKiB) / 1024.0, double(f.webResidentKiB) / 1024.0, f.fds, f.threads, f.widgets,
                f.windows, f.visibleWindows, f.cells, f.visibleCells, f.heapInUseMiB, f.heapFreeMiB);
}

// The descriptors open in `after` and not in `before`, by what they are open on.
void printNewDescriptors(const char *when, const Figures &before, const Figures &after)
{
    QStringList left = after.fdTargets;
    for (const QString &target : before.fdTargets)
        left.removeOne(target);
    if (!left.isEmpty())
        std::printf("  descriptors more %s: %s\n", when, qPrintable(left.join(QStringLiteral(", "))));
}

void verdict(const char *what, bool met)
{
    std::printf("  %-64s %s\n", what, met ? "goal met" : "GOAL MISSED");
    if (!met)
        gStatus = 3;
}

bool failed(const char *what)
{
    std::fprintf(stderr, "bench_LongMeeting: %s\n", what);
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(1);
    return false;
}

int shownCells(MeetingWindow *meeting)
{
    int count = 0;
    const QList<ZeVideoCell *> cells = meeting->findChildren<ZeVideoCell *>();
    for (const ZeVideoCell *cell : cells) {
        if (cell->isVisible() && cell->width() > 0)
            ++count;
    }
    return count;
}

// Every participant and the user in the gallery: the scenario's roster is full for 6 of every 30
// (scaled) seconds; waits for that and a little longer, so that the cells have settled.
bool waitForFullRoster(MeetingWindow *meeting)
{
    QElapsedTimer waited;
    waited.start();
    const int timeoutMs = int(3.0 * kRosterPeriodMs / gFactor) + 10000;
    int most = 0;
    // Found full at the end of its spell, the roster changes again before the cells settle: then
    // the next spell is waited for.
    while (waited.elapsed() < timeoutMs) {
        const bool full = BenchEventLoop::waitFor(
            [meeting, &most] {
                most = qMax(most, shownCells(meeting));
                return shownCells(meeting) >= kParticipants + 1;
            },
            int(qMax<qint64>(1, timeoutMs - waited.elapsed())));
        if (!full)
            break;
        BenchEventLoop::run(int(1000.0 / gFactor) + 50);
        if (shownCells(meeting) >= kParticipants + 1)
            return true;
        (void)BenchEventLoop::waitFor([meeting] { return shownCells(meeting) < kParticipants + 1; }, 1000);
    }
    std::fprintf(stderr, "bench_LongMeeting: at most %d of %d cells shown\n", most, kParticipants + 1);
    return false;
}

MeetingWindow *noMeeting(const char *why)
{
    std::fprintf(stderr, "bench_LongMeeting: %s\n", why);
    return nullptr;
}

// Joins the long meeting, switches to the gallery with the layout button and captions on with
// theirs, as a user does.
MeetingWindow *joinTheLongMeeting()
{
    MeetingWindow *meeting = joinFromHome(QString::fromLatin1(kLongMeetingNumber));
    if (!meeting)
        return noMeeting("the meeting window does not open");
    auto *video = meeting->findChild<ZeVideoContainerWidget *>();
    if (!video || !findIn<QWidget>(meeting, "toolbarButton_5"))
        return noMeeting("the meeting window has no video area or layout button");
    // The button steps the layout only once someone else is in; the participants come in a
    // moment after the call connects, so the user clicks again until the gallery shows. The
    // toolbar makes its buttons again as the meeting's state changes: each click finds the
    // button anew.
    for (int click = 0; click < 10 && video->layoutMode() != 1; ++click) {
        if (auto *layoutButton = findIn<QWidget>(meeting, "toolbarButton_5"))
            QTest::mouseClick(layoutButton, Qt::LeftButton);
        (void)BenchEventLoop::waitFor([video] { return video->layoutMode() == 1; }, 2000);
    }
    if (video->layoutMode() != 1)
        return noMeeting("the layout button does not switch to the gallery");
    // The engine offers captions a moment after the call connects.
    QWidget *captions = nullptr;
    const bool offered = BenchEventLoop::waitFor(
        [meeting, &captions] {
            captions = findIn<QWidget>(meeting, "toolbarButton_10");
            return captions && captions->isVisible() && captions->isEnabled();
        },
        30000);
    if (!offered)
        return noMeeting("the captions button is not offered");
    QTest::mouseClick(captions, Qt::LeftButton);
    return meeting;
}

// Runs the event loop until `scaledMinutes` of the meeting have passed since `clock` started.
void runUntil(const QElapsedTimer &clock, double scaledMinutes)
{
    const qint64 dueMs = qint64(scaledMinutes * 60000.0 / gFactor);
    if (clock.elapsed() < dueMs)
        BenchEventLoop::run(int(dueMs - clock.elapsed()));
}

void run()
{
    QObject::connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigAICaptionInfoChanged, qApp,
                     [] { ++gCaptionReports; });
    LoginWindow *login = loginWindowAfterPrivacy();
    if (!login || !typeAndSignIn(login, demoAccount(), demoPassword()) || !waitForHome())
        failed("the demo account does not sign in");

    // The first, short meeting: what the program makes once is made here.
    QPointer<MeetingWindow> meeting = joinTheLongMeeting();
    if (!meeting || !waitForFullRoster(meeting))
        failed("the first meeting does not show the full roster in the gallery");
    if (!hangUp(meeting))
        failed("hanging up the first meeting does not lead home");
    BenchEventLoop::run(3000); // the chat page and the cells let go
    const Figures before = takeFigures();

    meeting = joinTheLongMeeting();
    if (!meeting)
        failed("the long meeting does not start");
    QElapsedTimer clock;
    clock.start();
    runUntil(clock, kFirstMinutes);
    if (!waitForFullRoster(meeting))
        failed("the roster is not full after the first five minutes");
    const Figures early = takeFigures();
    const double earlyMinutes = double(clock.elapsed()) * gFactor / 60000.0;

    runUntil(clock, gMinutes);
    if (!waitForFullRoster(meeting))
        failed("the roster is not full at the end");
    const Figures late = takeFigures();
    const double lateMinutes = double(clock.elapsed()) * gFactor / 60000.0;
    const double realSeconds = double(clock.elapsed()) / 1000.0;
    ZeWidgetShot::saveFromScreen(meeting, QStringLiteral("bench_long_meeting"));

    if (!hangUp(meeting))
        failed("hanging up the long meeting does not lead home");
    BenchEventLoop::run(3000);
    const Figures after = takeFigures();

    std::printf("A long meeting: %.0f minutes of meeting %s at a time factor of %.0f (%.0f s of real time), "
                "video path %s\n",
                lateMinutes, kLongMeetingNumber, gFactor, realSeconds,
                qEnvironmentVariable("QT_XCB_GL_INTEGRATION") == QLatin1String("none") ? "painted" : "OpenGL");
    printFigures("at home, before:", before);
    char label[64];
    std::snprintf(label, sizeof label, "after %.1f minutes:", earlyMinutes);
    printFigures(label, early);
    std::snprintf(label, sizeof label, "after %.1f minutes:", lateMinutes);
    printFigures(label, late);
    printFigures("at home, after:", after);
    std::printf("  captions and chat from the fifth minute to the end: %d caption reports, %u chat messages\n",
                late.captionReports - early.captionReports, late.unreadChat - early.unreadChat);
    const double growth = double(late.residentKiB - early.residentKiB) / double(qMax(1L, early.residentKiB));
    std::printf("  resident memory from the fifth minute to the end: %+.1f MB (%+.1f%%)\n",
                double(late.residentKiB - early.residentKiB) / 1024.0, growth * 100.0);
    const double webGrowth =
        double(late.webResidentKiB - early.webResidentKiB) / double(qMax(1L, early.webResidentKiB));
    std::printf("  the web engine's processes meanwhile: %+.1f MB (%+.1f%%)\n",
                double(late.webResidentKiB - early.webResidentKiB) / 1024.0, webGrowth * 100.0);
    const unsigned int messages = late.unreadChat - early.unreadChat;
    const double heapPerMessage =
        (late.heapInUseMiB - early.heapInUseMiB) * 1024.0 * 1024.0 / double(qMax(1u, messages));
    // All of the process's heap: the web engine's browser side and the stand-in's service live in it
    // too (what the client itself keeps per message is bench_ChatMessages' BM_MemoryPerKeptMessage).
    std::printf("  heap in use from the fifth minute to the end: %+.1f MB, %.0f bytes per chat message\n",
                late.heapInUseMiB - early.heapInUseMiB, heapPerMessage);
    printNewDescriptors("at the end of the meeting", early, late);
    printNewDescriptors("at home after it", before, after);
    verdict("resident memory at the end within 5% of the fifth minute's", growth <= kMemoryGrowthGoal);
    verdict("in the meeting: no widget, window or cell more at the end",
            late.widgets <= early.widgets && late.windows <= early.windows && late.cells <= early.cells);
    verdict("in the meeting: no file descriptor or thread more at the end",
            late.fds <= early.fds && late.threads <= early.threads);
    verdict("at home: no widget, window or cell left over",
            after.widgets <= before.widgets && after.windows <= before.windows && after.cells <= before.cells);
    verdict("at home: no file descriptor or thread left over", after.fds <= before.fds && after.threads <= before.threads);
    std::fflush(stdout);
    QCoreApplication::exit(gStatus);
}

void start()
{
    QTimer::singleShot(0, [] { run(); });
}

double option(int argc, char *argv[], const char *name, double fallback)
{
    const size_t length = std::strlen(name);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], name, length) == 0 && argv[i][length] == '=') {
            const double value = std::atof(argv[i] + length + 1);
            return value > 0 ? value : fallback;
        }
    }
    return fallback;
}

} // namespace

int main(int argc, char *argv[])
{
    gFactor = option(argc, argv, "--factor", gFactor);
    gMinutes = qMax(kFirstMinutes + 1, option(argc, argv, "--minutes", gMinutes));
    ZeTestEnv::setUp();
    // As scripts/run.sh: the web engine's sandbox refuses to run as root, and the program with it.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    const QString home = QDir::homePath();
    QDir::setCurrent(home);
    QFile cloud(home + QStringLiteral("/all_config.json"));
    if (!cloud.open(QIODevice::WriteOnly))
        return 1;
    cloud.write(QJsonDocument(QJsonObject{{QStringLiteral("showLicenseInfo"), QStringLiteral("false")}}).toJson());
    cloud.close();
    qputenv("RTCSDK_STANDIN_SCENARIO", QByteArray(ZE_LONG_MEETING_SCENARIO));
    qputenv("RTCSDK_STANDIN_TIME_FACTOR", QByteArray::number(gFactor));
    // The chat page comes from the stand-in's web server; the build's folder is also where the
    // picture of the gallery goes.
    BenchBuildFolder::trustStandinWeb("bench_LongMeeting", "the chat page");
    qAddPreRoutine(start);
    char *programArgv[] = {argv[0], nullptr};
    const int status = zeClientMain(1, programArgv);
    std::fflush(stdout);
    // The figures are out; the exit handlers' teardown is no part of the measurement.
    std::_Exit(status);
}
