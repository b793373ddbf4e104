#pragma once

/// Runs the client: start-up in its fixed order, the event loop, shutdown. Returns the process's
/// exit status. Call it once per process, from the main thread, before any application object
/// exists.
int zeClientMain(int argc, char *argv[]);
