#include "ZeKvStore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

const std::string kKey = "0123456789abcdef0123456789abcdef";

// A private folder per benchmark run, removed afterwards.
class TempDir
{
public:
    TempDir()
    {
        const char *tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/ze-bench-kv-XXXXXX";
        if (::mkdtemp(pattern.data()))
            _path = pattern;
    }
    ~TempDir()
    {
        std::error_code ec;
        if (!_path.empty())
            std::filesystem::remove_all(_path, ec);
    }
    const std::string &path() const { return _path; }

private:
    std::string _path;
};

std::unique_ptr<ZeKvStore> openStore(const TempDir &dir, benchmark::State &state)
{
    auto store = ZeKvStore::open(dir.path(), "bench", kKey);
    if (!store)
        state.SkipWithError("cannot open the store");
    return store;
}

void BM_SetBool(benchmark::State &state)
{
    TempDir dir;
    auto store = openStore(dir, state);
    if (!store)
        return;
    bool v = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->setBool("vemora://qt.app.service/setting/enterSound", v));
        v = !v;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_GetBool(benchmark::State &state)
{
    TempDir dir;
    auto store = openStore(dir, state);
    if (!store || !store->setBool("vemora://qt.app.service/setting/enterSound", true))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(store->getBool("vemora://qt.app.service/setting/enterSound", false));
    state.SetItemsProcessed(state.iterations());
}

void BM_SetInt(benchmark::State &state)
{
    TempDir dir;
    auto store = openStore(dir, state);
    if (!store)
        return;
    std::int32_t v = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(store->setInt32("vemora://qt.user.service/setting/videoLightAdjustLevel", ++v));
    state.SetItemsProcessed(state.iterations());
}

void BM_GetInt(benchmark::State &state)
{
    TempDir dir;
    auto store = openStore(dir, state);
    if (!store || !store->setInt32("vemora://qt.user.service/setting/videoLightAdjustLevel", 50))
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(store->getInt32("vemora://qt.user.service/setting/videoLightAdjustLevel", 0));
    state.SetItemsProcessed(state.iterations());
}

void BM_SetString100(benchmark::State &state)
{
    TempDir dir;
    auto store = openStore(dir, state);
    if (!store)
        return;
    std::string value(100, 'x');
    for (auto _ : state) {
        value[0] = char('a' + state.iterations() % 26);
        benchmark::DoNotOptimize(store->setBytes("vemora://qt.app.service/setting/proxy", value));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_GetString100(benchmark::State &state)
{
    TempDir dir;
    auto store = openStore(dir, state);
    if (!store || !store->setBytes("vemora://qt.app.service/setting/proxy", std::string(100, 'x')))
        return;
    std::string out;
    for (auto _ : state)
        benchmark::DoNotOptimize(store->getBytes("vemora://qt.app.service/setting/proxy", &out));
    state.SetItemsProcessed(state.iterations());
}

// Opening verifies the CRC, decrypts and indexes every entry.
void BM_Open10000(benchmark::State &state)
{
    TempDir dir;
    {
        auto store = openStore(dir, state);
        if (!store)
            return;
        for (int i = 0; i < 10000; ++i) {
            const std::string key = "vemora://qt.app.service/bench/" + std::to_string(i);
            if (!(i % 3 == 0 ? store->setInt32(key, i) : store->setBytes(key, std::string(40, char('a' + i % 26))))) {
                state.SkipWithError("cannot fill the store");
                return;
            }
        }
    }
    for (auto _ : state) {
        auto store = ZeKvStore::open(dir.path(), "bench", kKey);
        if (!store || store->count() != 10000) {
            state.SkipWithError("reopen failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations());
}

} // namespace

BENCHMARK(BM_SetBool);
BENCHMARK(BM_GetBool);
BENCHMARK(BM_SetInt);
BENCHMARK(BM_GetInt);
BENCHMARK(BM_SetString100);
BENCHMARK(BM_GetString100);
BENCHMARK(BM_Open10000)->Unit(benchmark::kMillisecond);
