#pragma once

#include <string>

/// Loads the libraries the engine library needs on a thread of its own while the program starts,
/// so that the engine's own load finds them mapped and relocated. The engine library itself, its
/// initialisers and its entry point stay on the GUI thread, where the bridge loads it.
class ZeEnginePreload
{
public:
    /// Starts the thread, once; it does nothing when the engine library is not found on the
    /// library path or is not an ELF library this process can load.
    static void start();
    /// Waits until the thread has finished; nothing when it never started.
    static void wait();
    /// What the thread does with the engine library's file: opens every library the file names as
    /// needed, and never the file itself. Returns how many were opened, or -1 when the file is not
    /// a 64-bit ELF library with a dynamic section that can be read.
    static int loadDependenciesOf(const std::string &file);

private:
    ZeEnginePreload() = delete;
};
