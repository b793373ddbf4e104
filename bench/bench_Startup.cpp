// Start-up as the user sees it: from starting the client binary to its first window being mapped
// on the X server, and the process's resident memory at that moment. Each repetition starts the
// program afresh with a private home (no stored state, the engine is the stand-in) and ends it as
// the desktop does (SIGTERM). At the end it prints, for the last repetition, what the resident
// memory was made of (/proc/<pid>/smaps summed by mapping: a library, the heap, anonymous memory),
// largest first. Run under a display:
//   xvfb-run -a build-rel/bench/bench_Startup --benchmark_repetitions=10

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
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

// Last: the X headers define names (Bool, None, Status) that the Qt headers use.
#include "ZeX11Windows.h"

namespace {

QCoreApplication &application()
{
    static int argc = 1;
    static char name[] = "bench_Startup";
    static char *argv[] = {name, nullptr};
    static QCoreApplication *app = new QCoreApplication(argc, argv);
    return *app;
}

long residentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// Resident KiB per mapping name (a file's path, "[heap]", "[anonymous]"), read from smaps.
std::map<QByteArray, long> residentByMapping(qint64 pid)
{
    std::map<QByteArray, long> sums;
    QFile smaps(QStringLiteral("/proc/%1/smaps").arg(pid));
    if (!smaps.open(QIODevice::ReadOnly))
        return sums;
    QByteArray name;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.isEmpty() || fields.first().isEmpty())
            continue;
        if (fields.first().contains('-') && !fields.first().endsWith(':')) {
            // A mapping's head: range, rights, offset, device, inode, then the path if it has one.
            name = fields.size() > 5 ? fields.mid(5).join(' ') : QByteArrayLiteral("[anonymous]");
        } else if (fields.first() == "Rss:" && fields.size() > 1) {
            sums[name] += fields.at(1).toLong();
        }
    }
    return sums;
}

void printLargestMappings(const std::map<QByteArray, long> &sums, size_t count)
{
    std::vector<std::pair<long, QByteArray>> sorted;
    long total = 0;
    for (const auto &entry : sums) {
        sorted.emplace_back(entry.second, entry.first);
        total += entry.second;
    }
    std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    std::fprintf(stderr, "Resident memory at the first window by mapping (last repetition): %.1f MiB in all\n",
                 double(total) / 1024.0);
    for (size_t i = 0; i < sorted.size() && i < count; ++i)
        std::fprintf(stderr, "  %7.1f MiB  %s\n", double(sorted[i].first) / 1024.0, sorted[i].second.constData());
}

std::map<QByteArray, long> g_lastMappings;

// User and system CPU time the process has used so far, in milliseconds.
double cpuMilliseconds(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // Fields after the command name, which is in parentheses and may hold blanks.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    const double ticks = fields.at(11).toDouble() + fields.at(12).toDouble();
    return ticks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

// One connection for the whole run, never closed between repetitions: an X server left without
// clients resets (Xvfb does unless started with -noreset), and a connection made while it resets
// fails, which ended a repetition before it started the client. A repetition that ends in an error
// reports no iteration, which the library's statistics over the repetitions do not survive: they
// abort, or crash when it was the first.
Display *xDisplay()
{
    static Display *const display = XOpenDisplay(nullptr);
    return display;
}

void BM_StartupToFirstWindow(benchmark::State &state)
{
    application();
    Display *display = xDisplay();
    if (!display) {
        state.SkipWithError("no X display");
        return;
    }
    XSetErrorHandler(ZeX11Windows::ignoreErrors);
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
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
        const long rss = residentKiB(client.processId());
        const double cpu = cpuMilliseconds(client.processId());
        g_lastMappings = residentByMapping(client.processId());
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
        printLargestMappings(g_lastMappings, 20);
    return 0;
}

BENCHMARK(BM_StartupToFirstWindow)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", [](const std::vector<double> &v) { return *std::min_element(v.begin(), v.end()); })
    ->ComputeStatistics("max", [](const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); });
