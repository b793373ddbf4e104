// The key-value store and the data layer above it. Keys are built per operation, as the data
// layer builds them (a new key text each call); both stores are encrypted.
//
//   bench_ZeKvStore --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "BenchSkip.h"
#include "ZeCacheKey.h"
#include "ZeCachePrivate.h"
#include "ZeKvStore.h"

#include <QString>

#include <benchmark/benchmark.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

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

// The bare store's keys, built per operation like the data layer's.
std::string appKey(const char *path)
{
    return std::string("vemora://qt.app.service/") + path;
}

std::string userKey(const char *path)
{
    return std::string("vemora://qt.user.service/") + path;
}

std::unique_ptr<ZeCachePrivate> openCache(const TempDir &dir)
{
    auto cache = std::make_unique<ZeCachePrivate>(QString::fromStdString(dir.path()), QString::fromStdString(kKey));
    cache->initWithUserId(42);
    return cache;
}

// ---- the bare store ----

void BM_SetBool(benchmark::State &state)
{
    TempDir dir;
    auto store = openStore(dir, state);
    if (!store)
        return BenchSkip::skipped(state);
    bool v = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->setBool(appKey("setting/enterSound"), v));
        v = !v;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_GetBool(benchmark::State &state)
{
    TempDir dir;
    auto store = openStore(dir, state);
    if (!store || !store->setBool(appKey("setting/enterSound"), true))
        return BenchSkip::skip(state, store ? "cannot write the store" : "cannot open the store");
    for (auto _ : state)
        benchmark::DoNotOptimize(store->getBool(appKey("setting/enterSound"), false));
    state.SetItemsProcessed(state.iterations());
}

void BM_SetInt(benchmark::State &state)
{
    TempDir dir;
    auto store = openStore(dir, state);
    if (!store)
        return BenchSkip::skipped(state);
    std::int32_t v = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(store->setInt32(userKey("setting/videoLightAdjustLevel"), ++v));
    state.SetItemsProcessed(state.iterations());
}

void BM_GetInt(benchmark::State &state)
{
    TempDir dir;
    auto store = openStore(dir, state);
    if (!store || !store->setInt32(userKey("setting/videoLightAdjustLevel"), 50))
        return BenchSkip::skip(state, store ? "cannot write the store" : "cannot open the store");
    for (auto _ : state)
        benchmark::DoNotOptimize(store->getInt32(userKey("setting/videoLightAdjustLevel"), 0));
    state.SetItemsProcessed(state.iterations());
}

void BM_SetString100(benchmark::State &state)
{
    TempDir dir;
    auto store = openStore(dir, state);
    if (!store)
        return BenchSkip::skipped(state);
    std::string value(100, 'x');
    for (auto _ : state) {
        value[0] = char('a' + state.iterations() % 26);
        benchmark::DoNotOptimize(store->setBytes(appKey("setting/proxy"), value));
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_GetString100(benchmark::State &state)
{
    TempDir dir;
    auto store = openStore(dir, state);
    if (!store || !store->setBytes(appKey("setting/proxy"), std::string(100, 'x')))
        return BenchSkip::skip(state, store ? "cannot write the store" : "cannot open the store");
    std::string out;
    for (auto _ : state)
        benchmark::DoNotOptimize(store->getBytes(appKey("setting/proxy"), &out));
    state.SetItemsProcessed(state.iterations());
}

// Opening verifies the CRC, decrypts and indexes every entry; the time runs to the first read.
void BM_Open10000(benchmark::State &state)
{
    TempDir dir;
    {
        auto store = openStore(dir, state);
        if (!store)
            return BenchSkip::skipped(state);
        for (int i = 0; i < 10000; ++i) {
            const std::string key = "vemora://qt.app.service/bench/" + std::to_string(i);
            if (!(i % 3 == 0 ? store->setInt32(key, i) : store->setBytes(key, std::string(40, char('a' + i % 26))))) {
                BenchSkip::skip(state, "cannot fill the store");
                return;
            }
        }
    }
    for (auto _ : state) {
        auto store = ZeKvStore::open(dir.path(), "bench", kKey);
        if (!store || store->getInt32("vemora://qt.app.service/bench/9999", -1) != 9999) {
            state.SkipWithError("reopen failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations());
}

std::uintmax_t fileBytes(const std::string &path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? std::uintmax_t(st.st_size) : 0;
}

// 200,000 overwrites of 100 keys with 100-byte texts: the rate, and the size both files end at,
// as bytes and as a multiple of the live keys and values. With `timed`, the longest single write
// (compactions and rewrites included) instead, as the clock calls cost about as much as a write.
void overwrite(benchmark::State &state, bool timed)
{
    constexpr int kKeys = 100;
    constexpr int kWrites = 200000;
    for (auto _ : state) {
        state.PauseTiming();
        TempDir dir;
        auto store = openStore(dir, state);
        if (!store)
            return;
        std::string value(100, 'v');
        std::size_t liveBytes = 0;
        for (int k = 0; k < kKeys; ++k)
            liveBytes += appKey("bench/overwrite/").size() + std::to_string(k).size() + value.size();
        double longest = 0;
        state.ResumeTiming();
        for (int i = 0; i < kWrites; ++i) {
            value[0] = char('a' + i % 26);
            const auto t0 = timed ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point();
            if (!store->setBytes(appKey("bench/overwrite/") + std::to_string(i % kKeys), value)) {
                state.SkipWithError("write failed");
                return;
            }
            if (timed) {
                const auto t = std::chrono::steady_clock::now() - t0;
                longest = std::max(longest, std::chrono::duration<double, std::micro>(t).count());
            }
        }
        state.PauseTiming();
        if (timed) {
            state.counters["longest_set_us"] = longest;
        } else {
            const double bytes = double(fileBytes(dir.path() + "/bench") + fileBytes(dir.path() + "/bench.crc"));
            state.counters["file_KiB"] = bytes / 1024;
            state.counters["x_live"] = bytes / double(liveBytes);
        }
        store.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kWrites);
}

// 10,000 fresh 100-byte texts, each under a key of its own, as a store filling up with records:
// the rate, and the size both files end at, as KiB and as a multiple of the live keys and values.
void BM_Fresh10000(benchmark::State &state)
{
    constexpr int kWrites = 10000;
    for (auto _ : state) {
        state.PauseTiming();
        TempDir dir;
        auto store = openStore(dir, state);
        if (!store)
            return;
        std::string value(100, 'v');
        std::size_t liveBytes = 0;
        state.ResumeTiming();
        for (int i = 0; i < kWrites; ++i) {
            const std::string key = appKey("bench/fresh/") + std::to_string(i);
            value[0] = char('a' + i % 26);
            if (!store->setBytes(key, value)) {
                state.SkipWithError("write failed");
                return;
            }
            liveBytes += key.size() + value.size();
        }
        state.PauseTiming();
        const double bytes = double(fileBytes(dir.path() + "/bench") + fileBytes(dir.path() + "/bench.crc"));
        state.counters["file_KiB"] = bytes / 1024;
        state.counters["x_live"] = bytes / double(liveBytes);
        store.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kWrites);
}

void BM_Overwrite200k(benchmark::State &state)
{
    overwrite(state, false);
}

void BM_LongestSet(benchmark::State &state)
{
    overwrite(state, true);
}

// ---- the data layer ----

void BM_CacheSetBool(benchmark::State &state)
{
    TempDir dir;
    auto cache = openCache(dir);
    bool v = false;
    for (auto _ : state) {
        cache->set(v, ZeCacheKey::enterSound());
        v = !v;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_CacheGetBool(benchmark::State &state)
{
    TempDir dir;
    auto cache = openCache(dir);
    cache->set(true, ZeCacheKey::enterSound());
    for (auto _ : state)
        benchmark::DoNotOptimize(cache->getBool(ZeCacheKey::enterSound(), false));
    state.SetItemsProcessed(state.iterations());
}

void BM_CacheSetInt(benchmark::State &state)
{
    TempDir dir;
    auto cache = openCache(dir);
    int v = 0;
    for (auto _ : state)
        cache->set(++v, ZeCacheKey::videoLightAdjustLevel());
    state.SetItemsProcessed(state.iterations());
}

void BM_CacheGetInt(benchmark::State &state)
{
    TempDir dir;
    auto cache = openCache(dir);
    cache->set(50, ZeCacheKey::videoLightAdjustLevel());
    for (auto _ : state)
        benchmark::DoNotOptimize(cache->getInt32(ZeCacheKey::videoLightAdjustLevel(), 0));
    state.SetItemsProcessed(state.iterations());
}

void BM_CacheSetString100(benchmark::State &state)
{
    TempDir dir;
    auto cache = openCache(dir);
    QString value(100, QLatin1Char('x'));
    for (auto _ : state) {
        value[0] = QLatin1Char(char('a' + state.iterations() % 26));
        cache->set(value, ZeCacheKey::proxy());
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_CacheGetString100(benchmark::State &state)
{
    TempDir dir;
    auto cache = openCache(dir);
    cache->set(QString(100, QLatin1Char('x')), ZeCacheKey::proxy());
    for (auto _ : state)
        benchmark::DoNotOptimize(cache->getString(ZeCacheKey::proxy()));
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
BENCHMARK(BM_Fresh10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Overwrite200k)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LongestSet)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_CacheSetBool);
BENCHMARK(BM_CacheGetBool);
BENCHMARK(BM_CacheSetInt);
BENCHMARK(BM_CacheGetInt);
BENCHMARK(BM_CacheSetString100);
BENCHMARK(BM_CacheGetString100);
