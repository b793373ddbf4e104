// Speed of the whiteboard window drawing what the other participants draw: received chunks of 16
// points (as a peer's engine hands them over) from eight strokes that interleave, painted into the
// board's canvas, with the window's repaint after each burst. Goal: at least 50,000 received points
// a second. Reported as items_per_second (points).
// Run under a display:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/bench/bench_WhiteboardStrokes
#include "BenchBuildFolder.h"
#include "BenchEventLoop.h"
#include "BenchSkip.h"
#include "UILine.h"
#include "whiteboard.h"

#include <QApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

constexpr int kBenchChunkPoints = 16;
constexpr int kBenchChunksPerBurst = 64;
constexpr int kBenchStrokes = 8;
constexpr int kBenchStrokePoints = 40 * kBenchChunkPoints;

QApplication &benchApplication()
{
    static int argc = 1;
    static char name[] = "bench";
    static char *argv[] = {name, nullptr};
    static QApplication *app = new QApplication(argc, argv);
    return *app;
}

// The board's pictures, as the program has them; without them it is not the board a user sees.
bool boardPictures()
{
    static const bool registered =
        BenchBuildFolder::registerBundle("bench_WhiteboardStrokes", QStringLiteral("ZeMeetingkit.rcc"));
    return registered;
}

// A shown board of 1120 x 662 past its request for existing strokes, so that it draws what comes.
std::unique_ptr<whiteboard> shownBoard()
{
    benchApplication();
    auto board = std::make_unique<whiteboard>();
    board->resize(1120, 662);
    board->showAndActive(false);
    if (!BenchEventLoop::waitForExposed(board.get()))
        return nullptr;
    if (auto *request = board->findChild<QTimer *>(QStringLiteral("whiteboardRequestTimer"));
        request && request->isActive()) {
        request->stop();
        QMetaObject::invokeMethod(request, "timeout");
    }
    QCoreApplication::processEvents();
    return board;
}

// The next chunk of one stroke: a wandering hand-drawn line in the 1000 x 1000 stroke space, its
// points about 12 units apart (the sender drops moves of 10 pixels or less).
ZEUI::UILine nextChunk(int stroke, int &sent)
{
    ZEUI::UILine line;
    line.lineKey = QStringLiteral("bench-%1").arg(stroke);
    line.color = stroke % 2 ? QStringLiteral("#ff6666ff") : QStringLiteral("#2081bfff");
    line.width = 4 + stroke % 3;
    line.type = 2;
    line.points.reserve(kBenchChunkPoints);
    for (int i = 0; i < kBenchChunkPoints; ++i, ++sent) {
        const double t = double(sent % kBenchStrokePoints) / 40.0;
        const int x = 500 + int(380.0 * std::sin(t + stroke));
        const int y = 500 + int(380.0 * std::sin(1.7 * t + 2.0 * stroke));
        line.points.append(QPoint(x, y));
    }
    line.finished = sent % kBenchStrokePoints == 0;
    return line;
}

void BM_ReceivedPoints(benchmark::State &state)
{
    if (!boardPictures()) {
        BenchSkip::skip(state, "the board's picture bundle is not built");
        return;
    }
    auto board = shownBoard();
    if (!board || board->waitingForLines()) {
        BenchSkip::skip(state, "the board did not show or is still waiting for its request");
        return;
    }
    int sent[kBenchStrokes] = {};
    int chunk = 0;
    for (auto _ : state) {
        for (int i = 0; i < kBenchChunksPerBurst; ++i, ++chunk) {
            const int stroke = chunk % kBenchStrokes;
            board->onWhiteboardRecvLine(nextChunk(stroke, sent[stroke]));
        }
        // The window's repaint copies the canvas once per burst.
        board->repaint();
        // A long session keeps its strokes; start again now and then so that memory stays flat.
        if (chunk % (kBenchChunksPerBurst * 64) == 0) {
            board->onWhiteboardClean();
            board->repaint();
        }
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kBenchChunksPerBurst * kBenchChunkPoints);
}

} // namespace

BENCHMARK(BM_ReceivedPoints)->Unit(benchmark::kMillisecond);
