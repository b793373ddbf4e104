#include "ZeTcpMessageFramer.h"

#include <benchmark/benchmark.h>

namespace {

// One unfinished value arriving in small pieces: the scan resumes where it stopped, so a megabyte in
// 512-byte pieces costs about what it costs in one piece.
void BM_OneValueInSmallPieces(benchmark::State &state)
{
    const int piece = static_cast<int>(state.range(0));
    const QByteArray value = R"({"x":")" + QByteArray(1000 * 1000, 'a') + R"("})";
    for (auto _ : state) {
        ZeTcpMessageFramer framer;
        int messages = 0;
        for (int at = 0; at < value.size(); at += piece)
            messages += framer.feed(value.mid(at, piece)).size();
        benchmark::DoNotOptimize(messages);
    }
    state.SetBytesProcessed(state.iterations() * value.size());
}
BENCHMARK(BM_OneValueInSmallPieces)->Arg(512)->Arg(64 * 1024);

// A flood of small joined messages: one compaction per read, not a copy of the rest per message.
void BM_FloodOfSmallMessages(benchmark::State &state)
{
    QByteArray flood;
    while (flood.size() < 8 * 1000 * 1000)
        flood += R"({"n":1})";
    const int piece = 64 * 1024;
    for (auto _ : state) {
        ZeTcpMessageFramer framer;
        int messages = 0;
        for (int at = 0; at < flood.size(); at += piece)
            messages += framer.feed(flood.mid(at, piece)).size();
        benchmark::DoNotOptimize(messages);
    }
    state.SetBytesProcessed(state.iterations() * flood.size());
}
BENCHMARK(BM_FloodOfSmallMessages)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
