#include "ZeShutdownWatchdog.h"

#include "UILogImpl.h"

#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// Shared with the countdown's thread, which holds it: the watchdog itself may end the process
// while the GUI thread is in the middle of the shutdown, and the thread must never touch state
// that static destruction has taken away.
struct WatchdogState
{
    std::mutex mutex;
    std::condition_variable wake;
    bool armed = false;
    bool disarmed = false;
    bool expired = false;
    std::thread countdown; ///< joined once disarmed; the process ends with it otherwise
};

std::shared_ptr<WatchdogState> &current()
{
    static std::shared_ptr<WatchdogState> state;
    return state;
}

std::mutex &currentMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<WatchdogState> state()
{
    std::lock_guard<std::mutex> lock(currentMutex());
    return current();
}

} // namespace

void ZeShutdownWatchdog::arm()
{
    std::shared_ptr<WatchdogState> watched;
    {
        std::lock_guard<std::mutex> lock(currentMutex());
        if (current() && current()->armed)
            return;
        current() = std::make_shared<WatchdogState>();
        current()->armed = true;
        watched = current();
    }
    std::lock_guard<std::mutex> lock(watched->mutex);
    // The thread holds its own pointer, as the countdown it runs may outlast the one above.
    watched->countdown = std::thread([state = watched.get(), keep = watched] {
        std::unique_lock<std::mutex> lock(state->mutex);
        state->wake.wait_for(lock, kDelay, [&] { return state->disarmed || state->expired; });
        if (state->disarmed)
            return;
        UILogImpl("UI", 0, "%s: shutdown did not finish within %d ms, ending the process", "quit",
                  int(kDelay.count()));
        std::_Exit(0);
    });
}

void ZeShutdownWatchdog::disarm()
{
    const std::shared_ptr<WatchdogState> watched = state();
    if (!watched)
        return;
    std::thread countdown;
    {
        std::lock_guard<std::mutex> lock(watched->mutex);
        watched->disarmed = true;
        watched->armed = false;
        countdown = std::move(watched->countdown);
    }
    watched->wake.notify_all();
    // The program's end comes next: the countdown's thread must be gone before its exit handlers.
    if (countdown.joinable())
        countdown.join();
}

void ZeShutdownWatchdog::expire()
{
    const std::shared_ptr<WatchdogState> watched = state();
    if (!watched)
        return;
    {
        std::lock_guard<std::mutex> lock(watched->mutex);
        watched->expired = true;
    }
    watched->wake.notify_all();
}

std::chrono::milliseconds ZeShutdownWatchdog::armedDelay()
{
    const std::shared_ptr<WatchdogState> watched = state();
    if (!watched)
        return std::chrono::milliseconds(0);
    std::lock_guard<std::mutex> lock(watched->mutex);
    return watched->armed ? kDelay : std::chrono::milliseconds(0);
}
