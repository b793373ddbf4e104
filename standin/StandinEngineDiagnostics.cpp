// The engine's diagnostics: the running call as the call statistics see it, and the network test.

#include "StandinEngine.h"
#include "StandinStatistics.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

using namespace OrvaSDK;

namespace {

// The statistics are asked for on the client's thread while the call lives on the worker: the
// request waits for the worker's copy, which comes at once unless the worker is stopping.
constexpr std::chrono::seconds kFiguresWait{2};

struct FiguresHandOver
{
    std::mutex mutex;
    std::condition_variable ready;
    bool done = false;
    StandinCallFigures figures;
};

} // namespace

StandinCallFigures StandinEngine::_callFigures()
{
    if (_worker.isWorkerThread())
        return _service.callFigures();
    auto handOver = std::make_shared<FiguresHandOver>();
    _post([handOver](StandinService &s) {
        StandinCallFigures figures = s.callFigures();
        std::lock_guard<std::mutex> lock(handOver->mutex);
        handOver->figures = std::move(figures);
        handOver->done = true;
        handOver->ready.notify_all();
    });
    std::unique_lock<std::mutex> lock(handOver->mutex);
    if (!handOver->ready.wait_for(lock, kFiguresWait, [&handOver] { return handOver->done; }))
        return StandinCallFigures();
    return handOver->figures;
}

void StandinEngine::_answerNetTest()
{
    const StandinNetTest &test = _scenario.netTest;
    if (!test.answer)
        return; // the service never answers: the client's test waits
    ZeNetTestResult result;
    result.code = test.code;
    result.message = test.code == 0 ? "" : "network test failed";
    result.rxLevel = test.rxLevel;
    result.txLevel = test.txLevel;
    for (int i = 0; i < 8; ++i)
        result.values[i] = test.values[i];
    _worker.postDelayed(test.durationMs, [this, result] {
        _service.deliver([&result](IOrvaSDKCallbacks *cb) { cb->onNetTestResult(result); });
    });
}
