// Speed of the share toolbar while it shows: the application event filter's cost for an event of
// another object (every event of the program passes it; goal under 2 µs), and one step of each
// animation of the two-window mode (goal under 4 ms, a quarter of a frame).
// Run under a display without a compositing manager:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_ShareToolbar
#include "BenchSkip.h"
#include "BenchStandinMeeting.h"
#include "ShareToolbar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QVariantAnimation>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<ShareToolbar> shownBar()
{
    BenchStandinMeeting::application();
    auto bar = std::make_unique<ShareToolbar>(nullptr, QString(), false, annotationPauseState_Pause, false, true);
    bar->show();
    QCoreApplication::processEvents();
    return bar;
}

void BM_EventFilterOtherObject(benchmark::State &state)
{
    auto bar = shownBar();
    QObject other;
    other.setObjectName(QStringLiteral("meetingNumberLabel"));
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QEvent paint(QEvent::UpdateRequest);
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        benchmark::DoNotOptimize(QCoreApplication::sendEvent(&other, flip ? static_cast<QEvent *>(&move) : &paint));
    }
}

void BM_AnimationStep(benchmark::State &state)
{
    auto bar = shownBar();
    if (bar->isWidgetComposition()) {
        BenchSkip::skip(state, "a compositing manager runs: the bar does not animate");
        return;
    }
    const bool fold = state.range(0) == 0;
    if (!fold) {
        bar->hideTimer()->start(0);
        while (!bar->foldAnimation())
            QCoreApplication::processEvents();
        bar->foldAnimation()->setCurrentTime(bar->foldAnimation()->duration());
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(bar.get(), &enter);
    } else {
        bar->hideTimer()->start(0);
        while (!bar->foldAnimation())
            QCoreApplication::processEvents();
    }
    QVariantAnimation *animation = fold ? bar->foldAnimation() : bar->unfoldAnimation();
    const int duration = animation->duration();
    int time = 0;
    for (auto _ : state) {
        // One step, as the animation timer delivers it, painted.
        time = (time + 16) % duration;
        animation->setCurrentTime(time);
        QCoreApplication::processEvents();
    }
    animation->stop();
}

} // namespace

BENCHMARK(BM_EventFilterOtherObject)->Unit(benchmark::kNanosecond);
BENCHMARK(BM_AnimationStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
