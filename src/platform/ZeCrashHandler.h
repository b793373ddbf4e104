#pragma once

#include <QByteArray>
#include <QtGlobal>

class ZeDumpDescriptor;

/// The in-process crash handler: while it exists, the fatal signals SIGSEGV, SIGBUS, SIGFPE, SIGILL and
/// SIGABRT make the process write one dump file, "<uuid>.dmp", into the dump folder (which is created
/// when missing). The dump holds the signal, its code and faulting address, the registers, the stack
/// addresses of the crashing thread and the loaded modules as /proc/self/maps lists them. Then the
/// dump callback runs, the default signal actions come back and the signal is raised again, so the
/// process ends as it would have without the handler (exit status, core file).
///
/// Everything the signal handler touches is allocated when the handler is made; it writes with
/// write(2) only. It runs on an alternate signal stack of the thread that made the handler, so a
/// stack overflow there still leaves a dump; other threads handle the signal on their own stack.
/// One handler per process: a second one stays uninstalled. Make and destroy it on one thread.
class ZeCrashHandler
{
    Q_DISABLE_COPY(ZeCrashHandler)
public:
    /// Runs inside the signal handler after the dump was written (`succeeded` false when it could not
    /// be). It must be async-signal-safe: no allocation, no locks, no Qt. The process ends afterwards
    /// whatever it returns.
    using DumpCallback = bool (*)(const ZeDumpDescriptor &descriptor, void *context, bool succeeded);

    ZeCrashHandler(const ZeDumpDescriptor &descriptor, DumpCallback callback, void *context);
    /// Puts back the signal actions and the alternate stack found when the handler was made.
    ~ZeCrashHandler();

    bool isInstalled() const { return _installed; }
    /// Sends later dumps to another folder. Safe from any thread, also while a crash is handled
    /// elsewhere. False (and nothing changed) when the folder is empty or too long.
    bool setDumpDirectory(const QByteArray &directory);

private:
    bool _installed = false;
};
