#pragma once

/// Runs the client: start-up in its fixed order, the event loop, shutdown. Returns the process's
/// exit status: 0 after every normal run (a restart included), 1 when a later start could not hand
/// its argument to the running instance, ZeClientMainExit::WebEngineRefused when it may not start
/// at all. Call it once per process, from the main thread, before any application object exists.
int zeClientMain(int argc, char *argv[]);

namespace ZeClientMainExit {
/// Started as root with the web engine's sandbox on, which the web engine refuses.
constexpr int WebEngineRefused = 2;
} // namespace ZeClientMainExit
