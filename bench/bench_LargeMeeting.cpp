// A large meeting as the user has it: the program's own start-up (the function `main` calls) runs
// in this process against the stand-in engine's large-meeting scenario (meeting 8000025, 25
// participants sending video at 25 frames a second). The driver signs in with the demo account,
// joins from the home window with the camera on, switches the meeting window to its gallery with
// the layout button and waits until 25 cells show video. Then it reads the process's CPU time
// (user + system, /proc/self/stat) and wall time over 20 s, the resident memory (VmRSS,
// /proc/self/status) at the end, and the frames the cells took from the engine in that time
// (the stand-in's count of frame pulls and GL draws). The CPU figure includes the stand-in's own
// frame generation, which the real engine's decoding replaces. Run under a display and a window
// manager:
//   LD_LIBRARY_PATH=$PWD/build/lib xvfb-run -a -s "-screen 0 1920x1080x24" build/bin/bench_LargeMeeting
// The cells draw through OpenGL when the display offers it; QT_XCB_GL_INTEGRATION=none measures the
// painted path (32-bit frames pulled every 40 ms).

// The road's steps wait in an event loop, as the program runs.
#include "BenchBuildFolder.h"
#include "BenchEventLoop.h"
#define ZE_ROAD_WAIT_FOR BenchEventLoop::waitFor
#define ZE_ROAD_WAIT_FOR_EXPOSED BenchEventLoop::waitForExposed

#include "HomeWidget.h"
#include "LoginWindow.h"
#include "MeetingWindow.h"
#include "OrvaSdkAdaptor.h"
#include "ZeClientMain.h"
#include "ZeRoadFaultSteps.h"
#include "ZeTestEnv.h"
#include "ZeVideoCell.h"
#include "ZeVideoContainerWidget.h"
#include "ZeWidgetShot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kCells = 25;
constexpr int kMeasureMs = 20000;
constexpr int kSettleMs = 3000; // the gallery's first layouts and cell set-up are not the steady state

template <typename T> T *visibleWindow()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *typed = qobject_cast<T *>(window); typed && window->isVisible())
            return typed;
    }
    return nullptr;
}

template <typename T = QWidget> T *findIn(QWidget *window, const char *name)
{
    return window ? window->findChild<T *>(QLatin1String(name)) : nullptr;
}

double cpuSeconds()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // Fields after the command name, which is in parentheses and may hold blanks.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return (fields.at(11).toDouble() + fields.at(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

int visibleVideoCells(QWidget *meeting)
{
    int count = 0;
    const QList<ZeVideoCell *> cells = meeting->findChildren<ZeVideoCell *>();
    for (const ZeVideoCell *cell : cells) {
        if (cell->isVisible() && cell->width() > 0)
            ++count;
    }
    return count;
}

bool failed(const char *what)
{
    std::fprintf(stderr, "bench_LargeMeeting: %s\n", what);
    QCoreApplication::exit(1);
    return false;
}

bool run()
{
    // The privacy notice of a first start comes over the login window: agreed to, as a user does.
    LoginWindow *login = ZeRoadFaultSteps::loginWindowAfterPrivacy();
    if (!login)
        return failed("no login window");
    if (!ZeRoadFaultSteps::typeAndSignIn(login, ZeRoadFaultSteps::demoAccount(), ZeRoadFaultSteps::demoPassword()))
        return failed("the login window has no sign-in fields");
    HomeWidget *home = ZeRoadFaultSteps::waitForHome();
    if (!home)
        return failed("no home window");
    auto *number = findIn<QLineEdit>(home, "et_meeting_number");
    auto *cameraOff = findIn<QCheckBox>(home, "cb_camera");
    auto *join = findIn<QAbstractButton>(home, "bt_join_meeting");
    if (!number || !cameraOff || !join || !BenchEventLoop::waitFor([number] { return number->isVisible(); }))
        return failed("the home window has no join page");
    cameraOff->setChecked(false);
    number->setText(QStringLiteral("8000025"));
    if (!BenchEventLoop::waitFor([join] { return join->isEnabled(); }))
        return failed("the join button stays disabled");
    QTest::mouseClick(join, Qt::LeftButton);

    MeetingWindow *meeting = nullptr;
    if (!BenchEventLoop::waitFor([&] { return (meeting = visibleWindow<MeetingWindow>()) != nullptr; }, 30000))
        return failed("no meeting window");
    auto *title = findIn<QLabel>(meeting, "tv_meeting_number");
    auto *video = meeting->findChild<ZeVideoContainerWidget *>();
    auto *layoutButton = findIn<QWidget>(meeting, "toolbarButton_5");
    if (!title || !video || !layoutButton
        || !BenchEventLoop::waitFor([title] { return title->text().contains(QStringLiteral("8000025")); }, 30000))
        return failed("the meeting does not connect");
    // Every participant is in before the layout is switched (they join at once).
    BenchEventLoop::run(1000);
    QTest::mouseClick(layoutButton, Qt::LeftButton);
    if (!BenchEventLoop::waitFor([video] { return video->layoutMode() == 1; }, 10000))
        return failed("the layout button does not switch to the gallery");
    if (!BenchEventLoop::waitFor([meeting] { return visibleVideoCells(meeting) >= kCells; }, 30000)) {
        std::fprintf(stderr, "bench_LargeMeeting: %d cells shown\n", visibleVideoCells(meeting));
        return failed("the gallery does not show 25 cells");
    }
    BenchEventLoop::run(kSettleMs);

    QLibrary engine(QStringLiteral("librtcsdk.so"));
    using Count = int (*)(int);
    const auto requestCount = reinterpret_cast<Count>(engine.resolve("standinRequestCount"));
    const auto frames = [requestCount] { return requestCount ? requestCount(69) + requestCount(213) : -1; };

    const int framesBefore = frames();
    const quint64 copiedBefore = OrvaSdkAdaptor::getInstance()->videoFramesCopied();
    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    BenchEventLoop::run(kMeasureMs);
    const double cpu = cpuSeconds() - cpuBefore;
    const double seconds = double(wall.elapsed()) / 1000.0;
    const int framesTaken = frames() - framesBefore;
    const quint64 framesCopied = OrvaSdkAdaptor::getInstance()->videoFramesCopied() - copiedBefore;
    const long rss = residentKiB();
    const int cells = visibleVideoCells(meeting);
    // The gallery as it was measured, for a look (build folder, shots/).
    ZeWidgetShot::saveFromScreen(meeting, QStringLiteral("bench_large_meeting"));

    std::printf("A large meeting: %d cells in the gallery (layout mode %d), window %dx%d, video path %s\n", cells,
                video->layoutMode(), meeting->width(), meeting->height(),
                qEnvironmentVariable("QT_XCB_GL_INTEGRATION") == QLatin1String("none") ? "painted" : "OpenGL");
    std::printf("  measured over %.1f s of wall time, after %d ms to settle\n", seconds, kSettleMs);
    // The goals hold for the painted path; OpenGL under a virtual display is Mesa drawing on the
    // processor, a figure to explain rather than to meet.
    const bool painted = qEnvironmentVariable("QT_XCB_GL_INTEGRATION") == QLatin1String("none");
    std::printf("  CPU time (user + system, /proc/self/stat): %.2f s = %.2f cores (%s)\n", cpu, cpu / seconds,
                painted ? (cpu / seconds < 0.6 ? "goal: under 0.6, met" : "goal: under 0.6, MISSED") : "no goal");
    std::printf("  resident memory (VmRSS, /proc/self/status): %.1f MB (%s)\n", double(rss) / 1024.0,
                painted ? (rss < 250 * 1024 ? "goal: under 250, met" : "goal: under 250, MISSED") : "no goal");
    if (framesTaken >= 0)
        std::printf("  frames the cells took from the engine: %d = %.1f per cell and second (goal: 25)\n", framesTaken,
                    double(framesTaken) / seconds / double(qMax(1, cells)));
    // The cells pull their frames: the engine's pushed ones are copied only for a window that draws them.
    std::printf("  pushed frames the bridge copied meanwhile: %llu\n", static_cast<unsigned long long>(framesCopied));
    std::fflush(stdout);
    QCoreApplication::exit(0);
    return true;
}

void join()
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
    if (!cloud.open(QIODevice::WriteOnly))
        return 1;
    cloud.write(QJsonDocument(QJsonObject{{QStringLiteral("showLicenseInfo"), QStringLiteral("false")}}).toJson());
    cloud.close();
    qputenv("RTCSDK_STANDIN_SCENARIO", QByteArray(ZE_LARGE_MEETING_SCENARIO));
    // The meeting's chat page and the host console's roster come from the stand-in's web server:
    // untrusted, the chat page fails and the console asks again and again in vain. The build's
    // folder is also where the picture of the gallery goes.
    BenchBuildFolder::trustStandinWeb("bench_LargeMeeting", "the meeting's pages");
    qAddPreRoutine(join);
    char *programArgv[] = {argv[0], nullptr};
    const int status = zeClientMain(1, programArgv);
    std::fflush(stdout);
    // The figures are out; the exit handlers' teardown is no part of the measurement.
    std::_Exit(status);
}
