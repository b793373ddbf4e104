// The second-display group's share of every frame of a large meeting: 25 participants' streams
// at 25 frames a second reach the window controller, which hands each frame to every layout
// window; the group, in content-window mode with two windows, shows none of them. Goal: under
// 1 µs a frame for the sources it does not show, and no copy of a frame's pixels (the frame's
// shared buffer keeps its one owner). The frames are made here, at the large meeting's count,
// rate and size; the stand-in only signs in and connects the call. Run under a display:
//   xvfb-run -a build/bench/bench_DualFrameRouting
#include "BenchSkip.h"
#include "BenchStandinMeeting.h"
#include "OrvaSdkAdaptor.h"
#include "SDKVideoFrameWrapper.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeDualWindowGroup.h"
#include "ZeMeetingController.h"
#include "ZeMeetingWindow.h"
#include "ZeMeetingWindowImpl.h"
#include "ZeWindowController.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kBenchStreams = 25;     // the large meeting's participants, each sending video
constexpr int kBenchWidth = 640;
constexpr int kBenchHeight = 360;

struct DualBenchMeeting
{
    QPointer<ZeMeetingWindow> facade;
    ZeDualWindowGroup *group = nullptr;
    ZeMeetingController *controller = nullptr;
};

DualBenchMeeting &meeting(QString *error)
{
    static DualBenchMeeting m;
    if (m.group || !BenchStandinMeeting::start(error))
        return m;
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->userInfo.clientConfig.flag14 = true;
    bridge->userInfo.clientConfig.number15 = 2;
    ZeCache::instance()->set(true, ZeCacheKey::multiShareWindow());
    ZeCache::instance()->set(false, ZeCacheKey::dualWindow());
    ZeWindowController::setWindowMaker(ZeRenderGetOrigin_DualWindowGroup, [](IMeetingController *controller) {
        return static_cast<ILayoutWindow *>(new ZeDualWindowGroup(controller, nullptr));
    });
    m.facade = ZeMeetingWindow::create(false);
    ZeMeetingController *controller = static_cast<ZeMeetingWindowImpl *>(m.facade.data())->controller();
    m.controller = controller;
    for (ILayoutWindow *window : controller->windowController().windows()) {
        if (auto *group = dynamic_cast<ZeDualWindowGroup *>(window))
            m.group = group;
    }
    if (!m.group || m.group->displayMode() != 2)
        *error = QStringLiteral("the group is not in content-window mode");
    return m;
}

void BM_DualFrameRouting(benchmark::State &state)
{
    BenchStandinMeeting::application();
    QString error;
    DualBenchMeeting &m = meeting(&error);
    if (!error.isEmpty() || !m.group) {
        BenchSkip::skip(state, error.toUtf8().constData());
        return;
    }
    QStringList sources;
    for (int i = 0; i < kBenchStreams; ++i)
        sources << QStringLiteral("standin-p%1").arg(i);
    SDKVideoFrameWrapper frame;
    frame.size = quint64(kBenchWidth) * kBenchHeight * 3 / 2;
    frame.data = QSharedPointer<uint8_t>(new uint8_t[frame.size](), [](uint8_t *p) { delete[] p; });
    frame.width = kBenchWidth;
    frame.height = kBenchHeight;
    const uint8_t *pixels = frame.data.data();
    for (auto _ : state) {
        for (const QString &source : qAsConst(sources))
            m.group->onVideoFrameReady(source, frame);
    }
    state.SetItemsProcessed(state.iterations() * kBenchStreams);
    // The pixels were never replaced or copied into a buffer of the group's.
    state.counters["pixels_copied"] = frame.data.data() == pixels ? 0 : 1;
    state.counters["windows"] = double(m.group->records().size());
}
BENCHMARK(BM_DualFrameRouting)->Unit(benchmark::kNanosecond);

// One frame through the meeting controller and its window controller, as the engine bridge
// delivers it to the group and any other layout window of the meeting.
void BM_DualFrameRoutingController(benchmark::State &state)
{
    BenchStandinMeeting::application();
    QString error;
    DualBenchMeeting &m = meeting(&error);
    if (!error.isEmpty() || !m.controller) {
        BenchSkip::skip(state, error.toUtf8().constData());
        return;
    }
    SDKVideoFrameWrapper frame;
    frame.size = quint64(kBenchWidth) * kBenchHeight * 3 / 2;
    frame.data = QSharedPointer<uint8_t>(new uint8_t[frame.size](), [](uint8_t *p) { delete[] p; });
    const QString source = QStringLiteral("standin-p7");
    for (auto _ : state)
        m.controller->onVideoFrameReady(source, frame);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DualFrameRoutingController)->Unit(benchmark::kNanosecond);

} // namespace
