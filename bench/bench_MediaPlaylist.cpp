// The media player's playlist with many files: 1,000 paths handed to a shown player (the rows and
// their states included), and the deletion of the current row of that list. Goals: the adding
// under 1 s, one deletion under 20 ms. Without an engine the bridge's calls do nothing, so the
// figures are the player's own work, with its pictures loaded as in the program.
// Run under a display: xvfb-run -a build/bench/bench_MediaPlaylist
#include "BenchBuildFolder.h"
#include "ShareMediaPack.h"
#include "ShareMediaPlayer.h"
#include "ZePlayerMediaItem.h"
#include "ZeTestEnv.h"

#include <QApplication>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kPlaylistFiles = 1000;

QApplication &playlistApplication()
{
    // Made once and never destroyed, as the program's own.
    static int argc = 1;
    static char name[] = "bench";
    static char *argv[] = {name, nullptr};
    static QApplication *app = [] {
        ZeTestEnv::setUp();
        return new QApplication(argc, argv);
    }();
    return *app;
}

QStringList playlistPaths()
{
    QStringList paths;
    for (int i = 0; i < kPlaylistFiles; ++i)
        paths << QStringLiteral("/home/user/Videos/talk %1.mp4").arg(i);
    return paths;
}

void BM_AddThousandFiles(benchmark::State &state)
{
    playlistApplication();
    const QStringList paths = playlistPaths();
    for (auto _ : state) {
        state.PauseTiming();
        auto player = std::make_unique<ShareMediaPlayer>(false);
        player->show();
        QApplication::processEvents();
        state.ResumeTiming();
        player->updateMediaList(paths);
        QApplication::processEvents();
        benchmark::DoNotOptimize(player->rows().size());
        state.PauseTiming();
        player.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["files"] = kPlaylistFiles;
}

void BM_DeleteCurrentRow(benchmark::State &state)
{
    playlistApplication();
    auto player = std::make_unique<ShareMediaPlayer>(false);
    player->show();
    player->updateMediaList(playlistPaths());
    QApplication::processEvents();
    for (auto _ : state) {
        if (player->rows().size() < 2) {
            state.PauseTiming();
            player->updateMediaList(playlistPaths());
            state.ResumeTiming();
        }
        ZePlayerMediaItem *current = player->rows().at(player->playlist()->index() < 0 ? 0 : player->playlist()->index());
        Q_EMIT current->deleteMedia(current);
        QApplication::processEvents();
    }
}

} // namespace

BENCHMARK(BM_AddThousandFiles)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DeleteCurrentRow)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    BenchBuildFolder::use();
    playlistApplication();
    // The player's pictures, as the program has them: the rows read theirs when styled. Without
    // them every figure would be of a player that draws none.
    if (!BenchBuildFolder::registerBundle("bench_MediaPlaylist", QStringLiteral("ZePlayer.rcc")))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
