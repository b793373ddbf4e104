// Speed of the share picker: opening it until page 0 is drawn, with the screen tile's grab of a
// 1920 x 1080 root window and 200 application windows offered by the engine (goal: 150 ms on the
// CI machine), and a change of page (goal: 16 ms, one frame).
// Run under a display of 1920 x 1080: xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_SharePicker
#include "BenchEventLoop.h"
#include "BenchSkip.h"
#include "BenchStandinMeeting.h"
#include "XRootGrabber.h"
#include "ZeShareSelectionWidget.h"
#include "ZeShareSelectionWidgetDataSource.h"

#include <QGuiApplication>
#include <QImage>
#include <QMetaObject>
#include <QScreen>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The meeting window as the picker sees it: the region and whiteboard entries.
class BenchPickerSource : public ZeShareSelectionWidgetDataSource
{
public:
    ~BenchPickerSource() = default;
    QVector<ShareSource> shareItemsMonitorDataSource() override { return {}; }
    QVector<ShareSource> shareItemsMediaDataSource() override
    {
        return {ShareSource(ShareSourceType_Region), ShareSource(ShareSourceType_Whiteboard)};
    }
    QVector<ShareSource> shareItemsAppDataSource() override { return {}; }
    int shareItemsDefaultOptions() override { return 0; }
    bool isShareConflicted(ShareSource) override { return false; }
};

bool offerWindows(int count)
{
    QByteArray json("[");
    for (int i = 0; i < count; ++i) {
        if (i)
            json += ',';
        json += QByteArray(R"({"id":)") + QByteArray::number(100 + i) + R"(,"title":"Window )"
                + QByteArray::number(i) + R"( - 文档","handle":)" + QByteArray::number(9000 + i) + "}";
    }
    return BenchStandinMeeting::standin().setAppWindows((json + "]").constData());
}

bool prepare(benchmark::State &state)
{
    BenchStandinMeeting::application();
    QString error;
    if (!BenchStandinMeeting::start(&error)) {
        BenchSkip::skip(state, error.toUtf8().constData());
        return false;
    }
    if (QGuiApplication::primaryScreen()->geometry().size() != QSize(1920, 1080)) {
        BenchSkip::skip(state, "needs a screen of 1920 x 1080");
        return false;
    }
    if (!offerWindows(200)) {
        BenchSkip::skip(state, "the stand-in took no windows");
        return false;
    }
    return true;
}

std::unique_ptr<ZeShareSelectionWidget> openPicker(BenchPickerSource &source)
{
    auto picker = std::make_unique<ZeShareSelectionWidget>(nullptr, &source, QPoint(960, 540), false);
    picker->show();
    // Drawn now, not when the event loop gets to it.
    picker->repaint();
    return picker;
}

void BM_OpenPicker(benchmark::State &state)
{
    if (!prepare(state))
        return;
    BenchPickerSource source;
    for (auto _ : state) {
        std::unique_ptr<ZeShareSelectionWidget> picker = openPicker(source);
        benchmark::DoNotOptimize(picker.get());
        state.PauseTiming();
        // The windows after the first list come from the pool; the next round starts without them.
        (void)BenchEventLoop::waitFor([&picker] { return !picker->isFetchingApps(); }, 20000);
        picker.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}

void BM_PickerPageChange(benchmark::State &state)
{
    if (!prepare(state))
        return;
    BenchPickerSource source;
    std::unique_ptr<ZeShareSelectionWidget> picker = openPicker(source);
    (void)BenchEventLoop::waitFor([&picker] { return !picker->isFetchingApps(); }, 20000);
    // Back and forth between the second and third pages, each drawn at once: window tiles only
    // (the first page's screen tile grabs the screen again whenever a window tile becomes it).
    QMetaObject::invokeMethod(picker.get(), "on_nextBtn_clicked", Qt::DirectConnection);
    bool forward = true;
    const int readsBefore = XRootGrabber::windowReads();
    for (auto _ : state) {
        QMetaObject::invokeMethod(picker.get(), forward ? "on_nextBtn_clicked" : "on_previousBtn_clicked",
                                  Qt::DirectConnection);
        picker->repaint();
        forward = !forward;
    }
    // The windows' pictures asked of the display per change (the tiles read them once per rebuild).
    state.counters["window_reads"] =
        benchmark::Counter(double(XRootGrabber::windowReads() - readsBefore), benchmark::Counter::kAvgIterations);
    state.counters["pages"] = double((picker->sources().size() + ZeShareSelectionWidget::kTilesPerPage - 1)
                                     / ZeShareSelectionWidget::kTilesPerPage);
}

// The screen tile's part of the opening: the root window's picture over a connection of its own.
void BM_RootGrab(benchmark::State &state)
{
    if (!prepare(state))
        return;
    for (auto _ : state) {
        const QImage root = XRootGrabber::grabRootWindow();
        benchmark::DoNotOptimize(root.constBits());
    }
}

} // namespace

BENCHMARK(BM_RootGrab)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenPicker)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickerPageChange)->Unit(benchmark::kMillisecond);
