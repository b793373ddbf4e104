// Speed of annotation: a sharer's overlay over a 1920 x 1080 screen holding 500 received strokes
// of 40 points repainted (goal: at least 60 paints a second, under 16.7 ms each), and the latency
// from the engine's delivery of a chunk on its worker thread to the end of the overlay's next
// paint, in meeting 8000043 with the cameras' frames running (goal: median at most 20 ms, 99th
// percentile at most 50 ms).
// Run under a display:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_AnnotationStrokes
#include "Annotation.h"
#include "Annotation_ToolBar.h"
#include "BenchSkip.h"
#include "BenchStandinMeeting.h"
#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "ZeMeetingKitConfigs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

Annotation_ToolBar *benchToolBar()
{
    static Annotation_ToolBar *bar = new Annotation_ToolBar(nullptr);
    return bar;
}

// A sharer's overlay that notes when each of its paints ends.
class BenchOverlay : public Annotation
{
public:
    BenchOverlay()
        : Annotation(benchToolBar(), true, nullptr, QPoint(0, 0))
    {
    }
    std::function<void()> painted;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        Annotation::paintEvent(event);
        if (painted)
            painted();
    }
};

ZEUI::UILine benchStroke(int index)
{
    ZEUI::UILine line;
    line.lineKey = QStringLiteral("bench-%1").arg(index);
    line.seq = index;
    line.type = 2;
    line.color = QStringLiteral("#2081bfff");
    line.width = 6;
    line.finished = true;
    const int base = 20 + (index * 37) % 960;
    for (int i = 0; i < 40; ++i)
        line.points.append(QPoint(20 + i * 24, base + int(30 * std::sin(i / 3.0))));
    return line;
}

void BM_OverlayRepaint500Strokes(benchmark::State &state)
{
    BenchStandinMeeting::application();
    BenchOverlay overlay;
    overlay.setFixedSize(1920, 1080);
    overlay.annotating = true;
    overlay.show();
    if (!BenchEventLoop::waitForExposed(&overlay)) {
        BenchSkip::skip(state, "the overlay was not shown");
        return;
    }
    for (int i = 0; i < 500; ++i)
        overlay.onAnnotationRecvLine(benchStroke(i));
    QCoreApplication::processEvents(); // the paints the strokes asked for, before the timed ones
    for (auto _ : state)
        overlay.repaint();
    state.counters["paints_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}

// The stand-in engine with the bench scenario, signed in, in meeting 8000043 with the cameras'
// frames running, sharing with annotation on; false with the reason when it cannot.
bool benchStartMeeting(StandinTestClient &client, QString *error)
{
    qputenv("RTCSDK_STANDIN_SCENARIO", QByteArrayLiteral(ZE_BENCH_ANNOTATION_SCENARIO));
    if (!client.load(error))
        return false;
    static QTemporaryDir logs;
    ZeMeetingKitConfigs configs;
    configs.logPath = logs.path();
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->init(configs);
    client.engine->login("bench", "B3nch!pass", "");
    if (!BenchEventLoop::waitFor([&] { return bridge->loginState() == OrvaSDK::ZeLoginState_LoggedIn; }, 10000)) {
        *error = QStringLiteral("the stand-in did not sign in");
        return false;
    }
    client.engine->makeCall("8000043", "", OrvaSDK::ZeCallMode_Normal, "Bench", "", "", false, false);
    if (!BenchStandinMeeting::waitForFrames(client)) {
        *error = QStringLiteral("the stand-in serves no frames");
        return false;
    }
    client.engine->startContentSharing(OrvaSDK::ZeDualStreamMode(0), false, false);
    client.engine->startAnnotation();
    return true;
}

void BM_ReceivedChunkToPaint(benchmark::State &state)
{
    BenchStandinMeeting::application();
    static StandinTestClient client;
    static QString failure;
    static const bool started = benchStartMeeting(client, &failure);
    if (!started) {
        BenchSkip::skip(state, qPrintable(failure));
        return;
    }
    constexpr size_t kSamples = 300;
    std::mutex mutex;
    std::vector<Clock::time_point> arrivals; // the engine's deliveries, in order
    std::vector<double> latencies;
    size_t resolved = 0;
    BenchOverlay overlay;
    overlay.setFixedSize(1920, 1080);
    overlay.setShareItemFocusContentInfo(true, false);
    overlay.annotating = true;
    overlay.show();
    // On the engine's worker thread, as the bridge hands the chunk on.
    const QMetaObject::Connection delivery = QObject::connect(
        OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigAnnotationReceiveLine, &overlay,
        [&](const ZEUI::UILine &) {
            std::lock_guard<std::mutex> lock(mutex);
            arrivals.push_back(Clock::now());
        },
        Qt::DirectConnection);
    overlay.painted = [&] {
        // Every chunk the overlay holds by this paint is on the screen now.
        const Clock::time_point now = Clock::now();
        const size_t held = size_t(overlay.lines().size());
        std::lock_guard<std::mutex> lock(mutex);
        for (; resolved < held && resolved < arrivals.size(); ++resolved)
            latencies.push_back(std::chrono::duration<double, std::milli>(now - arrivals[resolved]).count());
    };
    for (auto _ : state) {
        if (!BenchEventLoop::waitFor([&] { return latencies.size() >= kSamples; }, 120000)) {
            state.SkipWithError("too few chunks arrived");
            break;
        }
    }
    QObject::disconnect(delivery);
    overlay.painted = nullptr;
    if (latencies.empty())
        return;
    std::sort(latencies.begin(), latencies.end());
    state.counters["samples"] = double(latencies.size());
    state.counters["median_ms"] = latencies[latencies.size() / 2];
    state.counters["p99_ms"] = latencies[std::min(latencies.size() - 1, latencies.size() * 99 / 100)];
}

} // namespace

BENCHMARK(BM_OverlayRepaint500Strokes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReceivedChunkToPaint)->Iterations(1)->Unit(benchmark::kMillisecond);
