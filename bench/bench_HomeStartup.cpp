// Start-up to the home window after an automatic sign-in, as a returning user has it: the built
// client starts in a private home that remembers the demo account with automatic sign-in on (and
// the privacy notice agreed to, the stand-in's web certificate authority trusted), shows its login
// window, signs in by itself and hands over to the home window. Each repetition starts the program
// afresh in that home and measures, from the start of the process, the time to its first window
// being mapped on the X server (the login window) and to the home window being mapped; then the
// resident memory of the process and of the web engine's processes it started, and its processor
// time, and the resident memory again 5 s later, when the home window has loaded the pages it
// loads hidden; then it ends the program as the desktop does (SIGTERM). One start before the repetitions,
// not measured, makes what a user's earlier starts left (the web engine's profile folders). At the
// end it prints what the last repetition's resident memory was made of 5 s after the home window
// was mapped, by mapping, and the web engine's processes then. The resident sums count a page that
// several processes share once in each; beside them, for information only, the proportional set
// size (PSS, each shared page divided among the processes that map it) is printed as "info_".
// Run under a display, in the Release build:
//   xvfb-run -a build-rel/bench/bench_HomeStartup --benchmark_repetitions=9
// ZE_CLIENT and ZE_LIB_DIR name another program and its engine's folder (a copy of an earlier
// build, to compare before and after with the same measurement).
//
// The login window's automatic sign-in waits 500 ms after the window is made, as the program
// always does; the stand-in engine answers the sign-in and the server configuration at once.

#include "BenchBuildFolder.h"
#include "BenchProcessFigures.h"
#include "BenchSkip.h"
#include "LoginAccountStore.h"
#include "StandinWebCertificates.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeTestEnv.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>

// Last: the X headers define names (Bool, None, Status) that the Qt headers use.
#include "BenchXDisplay.h"

namespace {

const char kAccount[] = "demo@vemora.test";
const char kPassword[] = "Demo@2024";
// The home window's fixed size before the display scale; the login window and the dialogs have
// other shapes.
constexpr int kHomeWidth = 1006;
constexpr int kHomeHeight = 572;
constexpr int kWaitMs = 30000;
constexpr int kSettledMs = 5000;

char *gSelf = nullptr;
std::map<QByteArray, long> gLastMappings;
// The last repetition's web engine processes 5 s after the home window was mapped: kind, resident
// and proportional KiB.
struct WebProcess
{
    QByteArray kind;
    long residentKiB;
    long proportionalKiB;
};
std::vector<WebProcess> gLastWebProcesses;
// The resident memory of the largest of them then, by mapping.
std::map<QByteArray, long> gLastLargestWebMappings;

// Run in a process of its own with the client's home: the account, automatic sign-in and the
// privacy notice, written by the program's own stores.
int seedHome(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The stores' folders are named after the program.
    QCoreApplication::setApplicationName(QFileInfo(QStringLiteral(ZE_CLIENT_PATH)).fileName());
    ZeCache *cache = ZeCache::instance();
    cache->set(true, ZeCacheKey::privacyDisplayed());
    cache->set(QStringLiteral("TRUE"), ZeCacheKey::autoLoginStatus());
    if (!LoginAccountStore::save(QString::fromLatin1(kAccount), QString::fromLatin1(kPassword)))
        return 1;
    return cache->getString(ZeCacheKey::autoLoginStatus()) == QLatin1String("TRUE") ? 0 : 1;
}

// Whether a window of `width` x `height` is one of `baseWidth` x `baseHeight` at some display scale.
bool scaledSize(int width, int height, int baseWidth, int baseHeight)
{
    return width >= baseWidth && std::abs(width * baseHeight - height * baseWidth) <= baseWidth * 2;
}

struct Start
{
    double firstWindowMs = -1;
    double homeWindowMs = -1;
    long residentKiB = -1;
    long webResidentKiB = -1;
    double cpuMs = -1;
    // Once the home window has loaded the pages it loads hidden (the announcement, the calendar
    // add-in's), kSettledMs after it was mapped.
    long settledKiB = -1;
    long settledWebKiB = -1;
    // For information beside the resident figures, which count a page shared by the web engine's
    // processes (their common library, the zygote's pages its children inherit) once per process:
    // the proportional set size of the client and of all of them, each page counted once in all.
    long settledProportionalKiB = -1;
    long settledWebProportionalKiB = -1;
    QString error;
};

Start startOnce(Display *display, Atom pidAtom)
{
    Start start;
    QProcess client;
    client.setWorkingDirectory(ZeTestEnv::home());
    client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    client.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    client.start(qEnvironmentVariable("ZE_CLIENT", QStringLiteral(ZE_CLIENT_PATH)), QStringList());
    if (!client.waitForStarted(10000)) {
        start.error = QStringLiteral("the client did not start");
        return start;
    }
    const long pid = long(client.processId());
    const auto home = [](const XWindowAttributes &window) {
        return scaledSize(window.width, window.height, kHomeWidth, kHomeHeight);
    };
    const auto look = [&] {
        const Window root = DefaultRootWindow(display);
        if (start.firstWindowMs < 0 && ZeX11Windows::hasMappedWindowBelow(display, root, pid, pidAtom, 1))
            start.firstWindowMs = double(clock.nsecsElapsed()) / 1e6;
        if (start.firstWindowMs >= 0 && ZeX11Windows::hasMappedWindowBelow(display, root, pid, pidAtom, 1, home))
            start.homeWindowMs = double(clock.nsecsElapsed()) / 1e6;
        return start.homeWindowMs >= 0;
    };
    ZeX11Windows::waitForWindows(display, look, [&] {
        return clock.elapsed() < kWaitMs && client.state() == QProcess::Running;
    });
    start.residentKiB = BenchProcessFigures::statusKiB(pid);
    start.webResidentKiB = BenchProcessFigures::descendantsKiB(pid);
    start.cpuMs = BenchProcessFigures::cpuMilliseconds(pid);
    if (start.homeWindowMs >= 0) {
        ::usleep(kSettledMs * 1000);
        start.settledKiB = BenchProcessFigures::statusKiB(pid);
        start.settledWebKiB = BenchProcessFigures::descendantsKiB(pid);
        start.settledProportionalKiB = BenchProcessFigures::proportionalKiB(pid);
        start.settledWebProportionalKiB = BenchProcessFigures::descendantsProportionalKiB(pid);
        gLastWebProcesses.clear();
        qint64 largest = 0;
        long largestKiB = -1;
        for (qint64 id : BenchProcessFigures::descendants(pid)) {
            const long residentKiB = BenchProcessFigures::statusKiB(id);
            gLastWebProcesses.push_back(
                {BenchProcessFigures::processKind(id, pid), residentKiB, BenchProcessFigures::proportionalKiB(id)});
            if (residentKiB > largestKiB) {
                largest = id;
                largestKiB = residentKiB;
            }
        }
        gLastLargestWebMappings = BenchProcessFigures::residentByMapping(largest);
    }
    gLastMappings = BenchProcessFigures::residentByMapping(pid);
    ::kill(pid_t(pid), SIGTERM);
    if (!client.waitForFinished(20000))
        client.kill();
    if (start.homeWindowMs < 0)
        start.error = start.firstWindowMs < 0 ? QStringLiteral("no window was mapped")
                                              : QStringLiteral("the home window was not mapped");
    return start;
}

void BM_StartupToHomeAfterAutomaticSignIn(benchmark::State &state)
{
    Display *display = BenchXDisplay::display();
    if (!display) {
        BenchSkip::skip(state, "no X display");
        return;
    }
    const Atom pidAtom = BenchXDisplay::pidAtom();
    for (auto _ : state) {
        const Start start = startOnce(display, pidAtom);
        if (!start.error.isEmpty()) {
            state.SkipWithError(qPrintable(start.error));
            break;
        }
        state.SetIterationTime(start.homeWindowMs / 1000.0);
        state.counters["login_window_ms"] = start.firstWindowMs;
        state.counters["rss_MiB"] = double(start.residentKiB) / 1024.0;
        state.counters["rss_with_web_MiB"] = double(start.residentKiB + start.webResidentKiB) / 1024.0;
        state.counters["client_cpu_ms"] = start.cpuMs;
        state.counters["settled_rss_MiB"] = double(start.settledKiB) / 1024.0;
        state.counters["settled_rss_with_web_MiB"] = double(start.settledKiB + start.settledWebKiB) / 1024.0;
        state.counters["info_settled_pss_MiB"] = double(start.settledProportionalKiB) / 1024.0;
        state.counters["info_settled_pss_with_web_MiB"] =
            double(start.settledProportionalKiB + start.settledWebProportionalKiB) / 1024.0;
    }
}

// The certificates the stand-in's web server serves its pages with in this run: the build's when
// this user may read them, otherwise the user's own that the stand-in made in the client's data
// folder. Empty when there are none: the home window would be measured without its pages.
QString webCertificates()
{
    if (StandinWebCertificates::isUsable(ZeTestEnv::standinWebFolder()))
        return ZeTestEnv::standinWebFolder();
    QDirIterator found(ZeTestEnv::home(), {QStringLiteral("standin-web")}, QDir::Dirs | QDir::Hidden,
                       QDirIterator::Subdirectories);
    while (found.hasNext()) {
        const QString folder = found.next();
        if (StandinWebCertificates::isUsable(folder))
            return folder;
    }
    return QString();
}

// The stand-in's lines about its web server in the run's engine logs: the requests it answered
// ("[standin] web <host> <path> <status>") and what it said of its certificates.
QStringList standinWebLines()
{
    QStringList lines;
    QDirIterator logs(ZeTestEnv::home(), {QStringLiteral("rtcsdk*.log")}, QDir::Files | QDir::Hidden,
                      QDirIterator::Subdirectories);
    while (logs.hasNext()) {
        QFile log(logs.next());
        if (!log.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : log.readAll().split('\n')) {
            if (line.contains("[standin] web"))
                lines << QString::fromUtf8(line);
        }
    }
    return lines;
}

bool prepareHome()
{
    ZeTestEnv::setUp(); // a private home for the bench and the client it starts, removed at exit
    qputenv("LD_LIBRARY_PATH", qEnvironmentVariable("ZE_LIB_DIR", QStringLiteral(ZE_LIB_DIR)).toLocal8Bit());
    BenchBuildFolder::use();
    // As scripts/run.sh: the web engine's sandbox refuses to run as root, and the program with it.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The build's certificates where this user may read them, as the tests use them; for another
    // user (the build's folder holds its keys and is its owner's alone) the stand-in makes that
    // user's own at the first start and trusts them itself, as for an installed client.
    if (StandinWebCertificates::isUsable(ZeTestEnv::standinWebFolder())) {
        if (!BenchBuildFolder::trustStandinWeb("bench_HomeStartup", "the stand-in's web pages"))
            return false;
    }
    QFile cloud(QDir(ZeTestEnv::home()).filePath(QStringLiteral("all_config.json")));
    if (!cloud.open(QIODevice::WriteOnly))
        return false;
    cloud.write(QJsonDocument(QJsonObject{{QStringLiteral("showLicenseInfo"), QStringLiteral("false")}}).toJson());
    cloud.close();
    if (QProcess::execute(QString::fromLocal8Bit(gSelf), {QStringLiteral("--seed")}) != 0)
        return false;
    // The start a user made before: not measured.
    Display *display = BenchXDisplay::display();
    if (!display) {
        std::fprintf(stderr, "bench_HomeStartup: no X display\n");
        return false;
    }
    const Start warm = startOnce(display, BenchXDisplay::pidAtom());
    if (!warm.error.isEmpty()) {
        std::fprintf(stderr, "bench_HomeStartup: the first start: %s\n", qPrintable(warm.error));
        return false;
    }
    const QString certificates = webCertificates();
    if (certificates.isEmpty()) {
        std::fprintf(stderr, "bench_HomeStartup: the stand-in's web pages would not load: no web certificates "
                             "this user can read, neither the build's nor of this user's own\n");
        return false;
    }
    std::fprintf(stderr, "bench_HomeStartup: the stand-in's pages are served with the certificates in %s\n",
                 qPrintable(certificates));
    // A page whose certificate the web engine refuses never reaches the server: no request line.
    const QStringList web = standinWebLines();
    const int answered = int(std::count_if(web.cbegin(), web.cend(), [](const QString &line) {
        return line.startsWith(QLatin1String("[standin] web ")) && line.count(QLatin1Char(' ')) >= 4;
    }));
    std::fprintf(stderr, "bench_HomeStartup: the first start's pages: %d requests answered by the stand-in\n", answered);
    if (answered == 0) {
        for (const QString &line : web)
            std::fprintf(stderr, "  %s\n", qPrintable(line));
        std::fprintf(stderr, "bench_HomeStartup: the stand-in's web pages did not load\n");
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    gSelf = argv[0];
    if (argc > 1 && std::strcmp(argv[1], "--seed") == 0)
        return seedHome(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    if (!prepareHome()) {
        std::fprintf(stderr, "bench_HomeStartup: the home with automatic sign-in cannot be prepared\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    if (!gLastMappings.empty())
        BenchProcessFigures::printLargestMappings("Resident memory 5 s after the home window was mapped, by mapping (last repetition)",
                                                  gLastMappings, 24);
    if (!gLastWebProcesses.empty()) {
        std::fprintf(stderr, "The web engine's processes 5 s after the home window was mapped (last repetition), "
                             "resident / proportional (PSS, for information):\n");
        for (const WebProcess &process : gLastWebProcesses)
            std::fprintf(stderr, "  %7.1f / %6.1f MiB  %s\n", double(process.residentKiB) / 1024.0,
                         double(process.proportionalKiB) / 1024.0, process.kind.constData());
    }
    if (!gLastLargestWebMappings.empty())
        BenchProcessFigures::printLargestMappings("The largest of them, by mapping", gLastLargestWebMappings, 12);
    return 0;
}

BENCHMARK(BM_StartupToHomeAfterAutomaticSignIn)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); })
    ->ComputeStatistics("max", [](const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); });
