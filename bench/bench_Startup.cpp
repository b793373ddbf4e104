// Start-up as the user sees it: from starting the client binary to its first window being mapped
// on the X server, and the process's resident memory at that moment. Each repetition starts the
// program afresh with a private home (no stored state, the engine is the stand-in) and ends it as
// the desktop does (SIGTERM). At the end it prints, for the last repetition, what the resident
// memory was made of (/proc/<pid>/smaps summed by mapping: a library, the heap, anonymous memory),
// largest first. Run under a display:
//   xvfb-run -a build-rel/bench/bench_Startup --benchmark_repetitions=10

#include "BenchProcessFigures.h"
#include "BenchSkip.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <vector>

// Last: the X headers define names (Bool, None, Status) that the Qt headers use.
#include "BenchXDisplay.h"

namespace {

QCoreApplication &application()
{
    static int argc = 1;
    static char name[] = "bench_Startup";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = new QCoreApplication(argc, argv);
    return *app;
}

std::map<QByteArray, long> g_lastMappings;

void BM_StartupToFirstWindow(benchmark::State &state)
{
    application();
    Display *display = BenchXDisplay::display();
    if (!display) {
        BenchSkip::skip(state, "no X display");
        return;
    }
    const Atom pidAtom = BenchXDisplay::pidAtom();
    const QString program = qEnvironmentVariable("ZE_CLIENT", QStringLiteral(ZE_CLIENT_PATH));
    for (auto _ : state) {
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/cache"));
        // The program's single-instance lock and socket live in the runtime folder: without one of
        // its own, a client that anyone else started for the same user (another run, a test, the
        // program itself) is found running, and this start hands over to it and ends windowless.
        const QString runtime = home.path() + QStringLiteral("/runtime");
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("LD_LIBRARY_PATH"), qEnvironmentVariable("ZE_LIB_DIR", QStringLiteral(ZE_LIB_DIR)));
        // As scripts/run.sh: the web engine's sandbox refuses to run as root, and the program with it.
        if (::geteuid() == 0)
            env.insert(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"), QStringLiteral("1"));
        QProcess client;
        client.setProcessEnvironment(env);
        client.setWorkingDirectory(home.path());
        client.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        client.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer clock;
        clock.start();
        client.start(program, QStringList());
        if (!client.waitForStarted(10000)) {
            state.SkipWithError("the client did not start");
            break;
        }
        const bool mapped = ZeX11Windows::waitForWindows(
            display,
            [&] {
                return ZeX11Windows::hasMappedWindowBelow(display, DefaultRootWindow(display),
                                                          long(client.processId()), pidAtom, 1);
            },
            [&] { return clock.elapsed() < 20000 && client.state() == QProcess::Running; });
        const double seconds = double(clock.nsecsElapsed()) / 1e9;
        const long rss = BenchProcessFigures::statusKiB(client.processId());
        const double cpu = BenchProcessFigures::cpuMilliseconds(client.processId());
        g_lastMappings = BenchProcessFigures::residentByMapping(client.processId());
        ::kill(pid_t(client.processId()), SIGTERM);
        if (!client.waitForFinished(20000))
            client.kill();
        if (!mapped) {
            state.SkipWithError("no window was mapped");
            break;
        }
        state.SetIterationTime(seconds);
        state.counters["rss_MiB"] = double(rss) / 1024.0;
        state.counters["client_cpu_ms"] = cpu;
    }
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    if (!g_lastMappings.empty())
        BenchProcessFigures::printLargestMappings(
            "Resident memory at the first window by mapping (last repetition)", g_lastMappings, 20);
    return 0;
}

BENCHMARK(BM_StartupToFirstWindow)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); })
    ->ComputeStatistics("max", [](const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); });
