#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

/// The stand-in engine's own thread: runs posted tasks in order and delayed tasks when they are due.
/// Every callback of the stand-in is delivered from here, never from inside a request call. Tasks may
/// post further tasks; the queue lock is not held while a task runs.
class StandinWorker
{
public:
    using Task = std::function<void()>;

    StandinWorker();
    ~StandinWorker();
    StandinWorker(const StandinWorker &) = delete;
    StandinWorker &operator=(const StandinWorker &) = delete;

    void post(Task task);
    /// Runs `task` after `delayMs`; returns an id for `cancel`.
    uint64_t postDelayed(int delayMs, Task task);
    void cancel(uint64_t id);
    /// Drops every delayed task that has not run yet (posted tasks still run).
    void cancelAllDelayed();
    /// Blocks until every task posted before this call has run. Runs nothing when called on the
    /// worker itself.
    void flush();
    bool isWorkerThread() const;
    /// Ends the thread after the tasks that are due; later posts are dropped.
    void stop();

private:
    using Clock = std::chrono::steady_clock;
    struct Entry
    {
        uint64_t id;
        bool delayed;
        Task task;
    };
    void _run();

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::multimap<std::pair<Clock::time_point, uint64_t>, Entry> _queue;
    uint64_t _nextId = 1;
    bool _stopping = false;
    std::thread _thread;
};
