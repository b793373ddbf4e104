#pragma once

#include <QByteArray>

/// Where the crash handler puts a dump: the dump folder and, while a crash is being handled, the full
/// path of the dump file. The texts live in fixed buffers inside the object, so the handler can fill
/// and the dump callback can read them inside a signal handler.
class ZeDumpDescriptor
{
public:
    static constexpr int kMaxPath = 4096; // folder or file path, terminating NUL included

    ZeDumpDescriptor() = default;
    /// An empty folder, or one too long to hold, gives an invalid descriptor.
    explicit ZeDumpDescriptor(const QByteArray &directory);

    bool isValid() const { return _directory[0] != '\0'; }
    const char *directory() const { return _directory; }
    /// The dump file being written; empty outside the crash handling.
    const char *path() const { return _path; }

    /// Sets the folder and the file path "<directory>/<fileName>". Async-signal-safe: the crash
    /// handler calls it while handling a signal. False, with both texts emptied, when they do not fit.
    bool assign(const char *directory, const char *fileName);

private:
    char _directory[kMaxPath] = {};
    char _path[kMaxPath] = {};
};
