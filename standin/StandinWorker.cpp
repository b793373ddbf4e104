#include "StandinWorker.h"

#include <cmath>
#include <memory>
#include <vector>

StandinWorker::StandinWorker() = default;

StandinWorker::~StandinWorker()
{
    stop();
}

void StandinWorker::post(Task task)
{
    std::lock_guard<std::mutex> lock(_mutex);
    const uint64_t id = _nextId++;
    // Posted tasks share the earliest time point and keep their order by id.
    _queue.emplace(std::make_pair(Clock::time_point::min(), id), Entry{id, false, std::move(task)});
    _wake.notify_one();
}

uint64_t StandinWorker::postDelayed(int delayMs, Task task)
{
    double factor = 1.0;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        factor = _timeFactor;
    }
    const double micros = double(delayMs < 0 ? 0 : delayMs) * 1000.0 / factor;
    return _postAfter(std::chrono::microseconds(static_cast<long long>(micros)), std::move(task));
}

uint64_t StandinWorker::postDelayedRealTime(int delayMs, Task task)
{
    return _postAfter(std::chrono::milliseconds(delayMs < 0 ? 0 : delayMs), std::move(task));
}

uint64_t StandinWorker::_postAfter(std::chrono::microseconds delay, Task task)
{
    std::lock_guard<std::mutex> lock(_mutex);
    const uint64_t id = _nextId++;
    const auto due = Clock::now() + delay;
    _queue.emplace(std::make_pair(due, id), Entry{id, true, std::move(task)});
    _wake.notify_one();
    return id;
}

void StandinWorker::setTimeFactor(double factor)
{
    if (!(factor > 0.0) || std::isinf(factor))
        return;
    std::lock_guard<std::mutex> lock(_mutex);
    _timeFactor = factor;
}

double StandinWorker::timeFactor() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _timeFactor;
}

void StandinWorker::cancel(uint64_t id)
{
    std::lock_guard<std::mutex> lock(_mutex);
    for (auto it = _queue.begin(); it != _queue.end(); ++it) {
        if (it->second.id == id) {
            _queue.erase(it);
            return;
        }
    }
}

void StandinWorker::cancelAllDelayed()
{
    std::lock_guard<std::mutex> lock(_mutex);
    for (auto it = _queue.begin(); it != _queue.end();) {
        if (it->second.delayed)
            it = _queue.erase(it);
        else
            ++it;
    }
}

void StandinWorker::flush()
{
    if (isWorkerThread())
        return;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (!_running)
            return;
    }
    // Shared with the marker: a worker stopped before it ran keeps it for its next start.
    struct Marker
    {
        std::mutex mutex;
        std::condition_variable wake;
        bool done = false;
    };
    const auto marker = std::make_shared<Marker>();
    post([marker] {
        std::lock_guard<std::mutex> lock(marker->mutex);
        marker->done = true;
        marker->wake.notify_all();
    });
    std::unique_lock<std::mutex> lock(marker->mutex);
    // A bounded wait: a worker stopped meanwhile does not run the marker now.
    marker->wake.wait_for(lock, std::chrono::seconds(10), [&] { return marker->done; });
}

bool StandinWorker::isWorkerThread() const
{
    return std::this_thread::get_id() == _workerId.load();
}

void StandinWorker::start()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_running)
            return;
        // A task stopped its own worker and starts it again: its loop simply goes on.
        if (isWorkerThread()) {
            _running = true;
            return;
        }
    }
    // A loop told to end from its own task may still be finishing that task.
    if (_thread.joinable())
        _thread.join();
    std::lock_guard<std::mutex> lock(_mutex);
    _running = true;
    _thread = std::thread(&StandinWorker::_run, this);
}

void StandinWorker::stop()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _running = false;
        _wake.notify_all();
    }
    // From a task the thread cannot wait for itself: its loop ends after that task.
    if (_thread.joinable() && !isWorkerThread())
        _thread.join();
}

void StandinWorker::_run()
{
    std::unique_lock<std::mutex> lock(_mutex);
    _workerId = std::this_thread::get_id();
    for (;;) {
        if (!_running) {
            _workerId = std::thread::id();
            return;
        }
        if (_queue.empty()) {
            _wake.wait(lock);
            continue;
        }
        auto first = _queue.begin();
        const auto due = first->first.first;
        if (due != Clock::time_point::min() && due > Clock::now()) {
            _wake.wait_until(lock, due);
            continue;
        }
        Task task = std::move(first->second.task);
        _queue.erase(first);
        lock.unlock();
        if (task)
            task();
        task = nullptr; // captured values die outside the lock as well
        lock.lock();
    }
}
