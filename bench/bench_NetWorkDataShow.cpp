// One refresh of the call statistics window in the large meeting: the stand-in engine runs the
// large-meeting scenario (meeting 8000025, 25 participants who all send video and audio) and each
// iteration is the window's one-second tick on the GUI thread: the engine's record read through
// the bridge, the table refilled and painted. Goal: under 20 ms for a tick whose rows stay as they
// were (BM_LargeMeetingRefresh); BM_LargeMeetingRebuild shows what a tick costs whose rows change,
// when every cell is made anew. Run under a display:
//   LD_LIBRARY_PATH=build/lib xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_NetWorkDataShow

#include "BenchEventLoop.h"
#include "BenchSkip.h"
#include "NetWorkDataShow.h"
#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "ZeMeetingKitConfigs.h"

#include <QApplication>
#include <QByteArray>
#include <QTableWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kParticipants = 25;

// Never destroyed, as the other GUI benchmarks keep theirs: exit handlers run after the thread's
// storage is gone.
QApplication &statisticsBenchApplication()
{
    static int argc = 1;
    static char name[] = "bench_NetWorkDataShow";
    static char *argv[] = {name, nullptr};
    static QApplication *app = new QApplication(argc, argv);
    return *app;
}

// Signs the demo account in and joins the large meeting once; false with the reason when the call
// does not carry the 25 participants' streams.
bool joinLargeMeeting(QString *error)
{
    static int joined = -1;
    static QString failure;
    if (joined < 0) {
        static QTemporaryDir logs;
        static StandinTestClient client;
        qputenv("RTCSDK_STANDIN_SCENARIO", ZE_LARGE_MEETING_SCENARIO);
        joined = client.load(&failure) ? 1 : 0;
        if (joined) {
            ZeMeetingKitConfigs configs;
            configs.logPath = logs.path();
            OrvaSdkAdaptor::getInstance()->init(configs);
            client.engine->login("demo@vemora.test", "Demo@2024", "true");
            client.engine->makeCall("8000025", "", OrvaSDK::ZeCallMode_Normal, "Bench", "", "", false, false);
            const bool full = BenchEventLoop::waitAsking(
                [&] {
                    const OrvaSDK::ZeStatistics *record = client.engine->getStatistics();
                    return record && record->peopleStats.videoRxStreams.size() >= kParticipants;
                },
                40, 10000);
            joined = full ? 1 : 0;
            if (!full)
                failure = QStringLiteral("the large meeting has no 25 received video streams");
        }
    }
    if (error)
        *error = failure;
    return joined == 1;
}

// Joins the large meeting and shows the window; false (the benchmark skipped) when either fails.
bool showInLargeMeeting(benchmark::State &state, NetWorkDataShow &window)
{
    QString error;
    if (!joinLargeMeeting(&error)) {
        BenchSkip::skip(state, qPrintable(error));
        return false;
    }
    window.show();
    if (!BenchEventLoop::waitForExposed(&window)) {
        BenchSkip::skip(state, "the statistics window was not shown");
        return false;
    }
    return true;
}

void BM_LargeMeetingRefresh(benchmark::State &state)
{
    statisticsBenchApplication();
    NetWorkDataShow window;
    if (!showInLargeMeeting(state, window))
        return;
    for (auto _ : state) {
        window.onTimeout();
        window.repaint();
    }
    state.counters["rows"] = window.table()->rowCount();
}

// The rows change at every refresh (the meeting's record, then the empty record of a call that
// ended): every cell is made anew, as at the first refresh and whenever someone joins or leaves.
void BM_LargeMeetingRebuild(benchmark::State &state)
{
    statisticsBenchApplication();
    NetWorkDataShow window;
    if (!showInLargeMeeting(state, window))
        return;
    const OrvaSDK::ZeStatistics empty;
    bool full = false;
    for (auto _ : state) {
        full = !full;
        if (full)
            window.onTimeout();
        else
            window.showStatistics(empty);
        window.repaint();
    }
}

} // namespace

BENCHMARK(BM_LargeMeetingRefresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LargeMeetingRebuild)->Unit(benchmark::kMillisecond);
