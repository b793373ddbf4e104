// Drawing speed of the painted video paths: the bare libyuv conversion, the painted push renderer
// (conversion alone and with its paint) and the painted label, on 1080p and 360p frames.
// Run under a display: xvfb-run -a build/bench/bench_VideoRender
#include "BenchEventLoop.h"
#include "BenchSkip.h"
#include "BenchStandinMeeting.h"
#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "YUVDisplayLabel.h"
#include "YUVImageDisplay.h"
#include "ZeDirectRenderingProbe.h"
#include "ZeMeetingKitConfigs.h"
#include "ZeSystemInfo.h"
#include "ZeVideoRenderWidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <libyuv/convert_argb.h>
#include <sys/resource.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

QApplication &application()
{
    return BenchStandinMeeting::application();
}

std::vector<uint8_t> i420(int width, int height)
{
    std::vector<uint8_t> frame(size_t(width) * height * 3 / 2);
    for (size_t i = 0; i < frame.size(); ++i)
        frame[i] = uint8_t(i * 7);
    return frame;
}

void BM_LibyuvI420ToArgb(benchmark::State &state)
{
    const int w = int(state.range(0));
    const int h = int(state.range(1));
    const std::vector<uint8_t> frame = i420(w, h);
    std::vector<uint8_t> argb(size_t(w) * h * 4);
    const uint8_t *y = frame.data();
    for (auto _ : state) {
        libyuv::J420ToARGB(y, w, y + w * h, w / 2, y + w * h * 5 / 4, w / 2, argb.data(), w * 4, w, h);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(frame.size()));
}

void BM_ImageDisplayConvert(benchmark::State &state)
{
    application();
    const int w = int(state.range(0));
    const int h = int(state.range(1));
    const std::vector<uint8_t> frame = i420(w, h);
    YUVImageDisplay display;
    display.resize(w, h);
    for (auto _ : state) {
        display.convert(frame.data(), qint64(frame.size()), w, h);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(frame.size()));
}

void BM_ImageDisplayConvertAndPaint(benchmark::State &state)
{
    application();
    const int w = int(state.range(0));
    const int h = int(state.range(1));
    const std::vector<uint8_t> bytes = i420(w, h);
    QSharedPointer<uint8_t> frame(new uint8_t[bytes.size()], [](uint8_t *p) { delete[] p; });
    std::memcpy(frame.data(), bytes.data(), bytes.size());
    YUVImageDisplay display;
    display.resize(w, h);
    // A 32-bit image like the window's raster backing store: the paint converts the frame
    // straight into it, with no picture in between to copy.
    QImage target(w, h, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        display.requestRender(frame, int(bytes.size()), w, h, 1, 1, 0, false);
        display.render(&target);
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}

void BM_LabelDrawsPulledFrames(benchmark::State &state)
{
    application();
    const int w = int(state.range(0));
    const int h = int(state.range(1));
    YUVDisplayLabel label;
    label.resize(w, h);
    QImage target(w, h, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // The engine's buffer is the one allocation per frame, as with a real pull.
        OrvaSDK::ZeVideoFrame frame;
        frame.size = uint64_t(w) * h * 4;
        frame.data = static_cast<uint8_t *>(std::malloc(frame.size));
        std::memset(frame.data, 0x40, frame.size);
        frame.width = w;
        frame.height = h;
        label.showFrame(frame);
        label.render(&target);
        benchmark::ClobberMemory();
    }
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// 25 render hosts in one window pulling the stand-in's pictures every 40 ms for ten seconds: CPU
// seconds spent per wall second (goal: under one core on the painted path).
void BM_TwentyFiveHosts(benchmark::State &state)
{
    application();
    const bool gl = state.range(0) != 0;
    QString error;
    if (!BenchStandinMeeting::start(&error)) {
        BenchSkip::skip(state, error.toUtf8().constData());
        return;
    }
    if (gl && !ZeDirectRenderingProbe::canCreateContext()) {
        BenchSkip::skip(state, "no OpenGL context");
        return;
    }
    ZeSystemInfo::_bSupportDirectRendering = gl;
    const char *const sources[] = {"LocalPreviewID", "standin-p0", "standin-p1"};
    for (auto _ : state) {
        QWidget window;
        auto *grid = new QGridLayout(&window);
        grid->setSpacing(2);
        for (int i = 0; i < 25; ++i) {
            auto *host = new ZeVideoRenderWidget(&window);
            host->initRender(true);
            host->setVideoInfo(QString::fromLatin1(sources[i % 3]), false, 640, 360);
            grid->addWidget(host, i / 5, i % 5);
        }
        window.resize(1600, 900);
        window.show();
        if (!BenchEventLoop::waitForExposed(&window)) {
            state.SkipWithError("the window was not shown");
            break;
        }
        const double cpuStart = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        BenchEventLoop::run(10000);
        state.counters["cpu_per_wall"] = (cpuSeconds() - cpuStart) / (double(wall.elapsed()) / 1000.0);
    }
}

} // namespace

BENCHMARK(BM_TwentyFiveHosts)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_LibyuvI420ToArgb)->Args({1920, 1080})->Args({640, 360});
BENCHMARK(BM_ImageDisplayConvert)->Args({1920, 1080})->Args({640, 360});
BENCHMARK(BM_ImageDisplayConvertAndPaint)->Args({1920, 1080})->Args({640, 360});
BENCHMARK(BM_LabelDrawsPulledFrames)->Args({1920, 1080})->Args({640, 360});
