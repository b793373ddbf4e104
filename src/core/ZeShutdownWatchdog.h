#pragma once

#include <chrono>

/// Ends the process when a normal shutdown does not finish in time: closing a dialog, a web page
/// or the engine may hang, and the user's Exit must still end the program within a few seconds.
/// The observer arms it as the user quits; the program disarms it once its shutdown has finished.
/// The countdown runs on a thread of its own, since a hung shutdown holds the GUI thread.
class ZeShutdownWatchdog
{
public:
    /// How long a normal shutdown may take.
    static constexpr std::chrono::milliseconds kDelay{5000};

    /// Starts the countdown; a second call while armed changes nothing.
    static void arm();
    /// The shutdown has finished: the countdown ends without acting.
    static void disarm();
    /// Ends the countdown now, as if its time had come (tests drive it so instead of waiting).
    static void expire();
    /// The delay of the running countdown; zero when none runs.
    static std::chrono::milliseconds armedDelay();

    ZeShutdownWatchdog() = delete;
};
