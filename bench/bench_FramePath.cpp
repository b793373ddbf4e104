// One participant's frame from the engine to the painted cell: what each frame costs in heap
// allocations and allocated bytes on the GUI thread. The label pulls the stand-in's picture through
// the bridge, as a cell does on its 40 ms tick, and is painted into an image of its size. The
// engine's own buffer for the pulled frame is the one allocation a frame may cost; everything
// after the first frames must reuse what it has. Run under a display:
//   xvfb-run -a build/bench/bench_FramePath
#include "BenchSkip.h"
#include "BenchStandinMeeting.h"
#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "YUVDisplayLabel.h"
#include "ZeMeetingKitConfigs.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

// Every heap allocation of the process goes through these; only the measuring thread's are counted
// while counting is on.
extern "C" {
void *__libc_malloc(size_t size);
void *__libc_calloc(size_t count, size_t size);
void *__libc_realloc(void *pointer, size_t size);
void __libc_free(void *pointer);
}

namespace {

thread_local bool t_counting = false;
thread_local long t_allocations = 0;
thread_local long t_bytes = 0;

inline void count(size_t size)
{
    if (t_counting) {
        ++t_allocations;
        t_bytes += long(size);
    }
}

} // namespace

extern "C" {
void *malloc(size_t size)
{
    count(size);
    return __libc_malloc(size);
}
void *calloc(size_t count_, size_t size)
{
    count(count_ * size);
    return __libc_calloc(count_, size);
}
void *realloc(void *pointer, size_t size)
{
    count(size);
    return __libc_realloc(pointer, size);
}
void free(void *pointer)
{
    __libc_free(pointer);
}
}

namespace {

QApplication &application()
{
    return BenchStandinMeeting::application();
}

StandinTestClient &standinClient()
{
    return BenchStandinMeeting::standin();
}

bool startStandin(benchmark::State &state)
{
    QString error;
    if (BenchStandinMeeting::start(&error))
        return true;
    BenchSkip::skip(state, error.toUtf8().constData());
    return false;
}

// Pull, hand over and paint, frame after frame; the figures are per frame after ten frames of
// warming up (the label's image and the painter's buffers are made then).
void BM_PulledFrameToPaint(benchmark::State &state)
{
    application();
    if (!startStandin(state))
        return;
    const int w = int(state.range(0));
    const int h = int(state.range(1));
    YUVDisplayLabel label;
    label.setVideoInfo(QStringLiteral("standin-p0"), false, 640, 360);
    label.resize(w, h);
    QImage target(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < 10; ++i) {
        label.onTimeOutEvent();
        label.render(&target);
    }
    long frames = 0;
    long pullAllocations = 0;
    long pullBytes = 0;
    long paintAllocations = 0;
    long paintBytes = 0;
    for (auto _ : state) {
        t_allocations = 0;
        t_bytes = 0;
        t_counting = true;
        label.onTimeOutEvent();
        pullAllocations += t_allocations;
        pullBytes += t_bytes;
        t_allocations = 0;
        t_bytes = 0;
        label.render(&target);
        t_counting = false;
        paintAllocations += t_allocations;
        paintBytes += t_bytes;
        ++frames;
    }
    // The pull holds the engine's buffer; the paint is the toolkit's widget rendering.
    state.counters["pull_allocations"] = double(pullAllocations) / double(frames);
    state.counters["pull_KiB"] = double(pullBytes) / 1024.0 / double(frames);
    state.counters["paint_allocations"] = double(paintAllocations) / double(frames);
    state.counters["paint_KiB"] = double(paintBytes) / 1024.0 / double(frames);
}

// The engine's side of a pull alone (the stand-in's own journal and picture included), called with
// the UTF-8 id directly: what the client's pull costs beyond it is the client's.
void BM_EnginePullAlone(benchmark::State &state)
{
    application();
    if (!startStandin(state))
        return;
    long frames = 0;
    long allocations = 0;
    long bytes = 0;
    for (auto _ : state) {
        OrvaSDK::ZeVideoFrame frame;
        t_allocations = 0;
        t_bytes = 0;
        t_counting = true;
        standinClient().engine->getVideoFrame("standin-p0", false, &frame, OrvaSDK::ZeVideoFormat_ARGB);
        t_counting = false;
        std::free(frame.data);
        allocations += t_allocations;
        bytes += t_bytes;
        ++frames;
    }
    state.counters["engine_allocations"] = double(allocations) / double(frames);
    state.counters["engine_KiB"] = double(bytes) / 1024.0 / double(frames);
}

// The toolkit's own cost of painting a widget into an image (painter, paint event, clip region),
// with a plain label of the same size that draws nothing of its own.
void BM_ToolkitRenderAlone(benchmark::State &state)
{
    application();
    QLabel label;
    label.resize(640, 360);
    QImage target(640, 360, QImage::Format_ARGB32_Premultiplied);
    for (int i = 0; i < 10; ++i)
        label.render(&target);
    long frames = 0;
    long allocations = 0;
    long bytes = 0;
    for (auto _ : state) {
        t_allocations = 0;
        t_bytes = 0;
        t_counting = true;
        label.render(&target);
        t_counting = false;
        allocations += t_allocations;
        bytes += t_bytes;
        ++frames;
    }
    state.counters["toolkit_allocations"] = double(allocations) / double(frames);
    state.counters["toolkit_KiB"] = double(bytes) / 1024.0 / double(frames);
}

} // namespace

BENCHMARK(BM_ToolkitRenderAlone);
BENCHMARK(BM_EnginePullAlone);
BENCHMARK(BM_PulledFrameToPaint)->Args({640, 360})->Args({320, 180})->Args({1280, 720});
