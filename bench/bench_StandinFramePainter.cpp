#include "StandinFramePainter.h"

#include <benchmark/benchmark.h>

#include <vector>

// The stand-in paints a frame per stream at its frame rate on its one worker thread, so a frame
// must cost far less than the frame interval (66 ms) even with a full gallery of streams, and
// painting must not allocate.

static void BM_PaintI420Frame(benchmark::State &state)
{
    StandinFramePainter painter(int(state.range(0)), int(state.range(1)), 3);
    uint64_t frame = 0;
    for (auto _ : state) {
        painter.paint(++frame);
        benchmark::DoNotOptimize(painter.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(painter.size()));
}
BENCHMARK(BM_PaintI420Frame)->Args({640, 360})->Args({1280, 720});

static void BM_PaintPulledArgbFrame(benchmark::State &state)
{
    std::vector<uint32_t> pixels(320 * 180);
    uint64_t frame = 0;
    for (auto _ : state) {
        StandinFramePainter::paintArgb(pixels.data(), 320, 180, 5, ++frame);
        benchmark::DoNotOptimize(pixels.data());
    }
}
BENCHMARK(BM_PaintPulledArgbFrame);
