#pragma once

#include <atomic>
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
/// post further tasks; the queue lock is not held while a task runs. The thread runs from `start`
/// to `stop` (the engine's init to its shutdown or the process's end); tasks posted while it does
/// not run wait for the next start.
class StandinWorker
{
public:
    using Task = std::function<void()>;

    StandinWorker();
    ~StandinWorker();
    StandinWorker(const StandinWorker &) = delete;
    StandinWorker &operator=(const StandinWorker &) = delete;

    void post(Task task);
    /// Runs `task` after `delayMs` of scenario time (divided by the time factor); returns an id for
    /// `cancel`.
    uint64_t postDelayed(int delayMs, Task task);
    /// Runs `task` after `delayMs` of real time, whatever the time factor: video frames and media
    /// playback keep their rate when a scenario runs faster.
    uint64_t postDelayedRealTime(int delayMs, Task task);
    /// Scenario time runs `factor` times as fast as real time for delays posted from now on (1: real
    /// time). Factors at or below zero, or not numbers, are ignored.
    void setTimeFactor(double factor);
    double timeFactor() const;
    void cancel(uint64_t id);
    /// Drops every delayed task that has not run yet (posted tasks still run).
    void cancelAllDelayed();
    /// Blocks until every task posted before this call has run. Returns at once on the worker
    /// itself and while the thread does not run.
    void flush();
    bool isWorkerThread() const;
    /// Starts the thread; nothing when it runs.
    void start();
    /// Ends the thread after the task that runs and waits until it has ended; the tasks not run
    /// yet wait for the next start. From a task, the thread ends after that task, and the next
    /// `stop` or `start` from another thread waits for it.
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
    uint64_t _postAfter(std::chrono::microseconds delay, Task task);

    mutable std::mutex _mutex;
    std::condition_variable _wake;
    std::multimap<std::pair<Clock::time_point, uint64_t>, Entry> _queue;
    uint64_t _nextId = 1;
    double _timeFactor = 1.0;
    bool _running = false;
    std::thread _thread;
    std::atomic<std::thread::id> _workerId; ///< the running loop's thread, none between runs
};
