#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

// Shared-memory frame files as a compositor sends them, and checks on what the process holds.

// The bytes of a frame file: byte i is (i * 7 + seed) mod 256.
inline QByteArray frameBytes(int size, int seed = 0)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + seed) & 0xff);
    return bytes;
}

// A shared-memory file named `name` holding frameBytes(size, seed); -1 when it cannot be made.
inline int frameFile(const char *name, int size, int seed = 0)
{
    const int fd = memfd_create(name, MFD_CLOEXEC);
    if (fd < 0)
        return -1;
    const QByteArray bytes = frameBytes(size, seed);
    if (ftruncate(fd, size) != 0 || write(fd, bytes.constData(), size_t(size)) != size) {
        close(fd);
        return -1;
    }
    return fd;
}

// Whether a shared-memory file of that name is open in this process. Descriptor numbers are no
// proof: another thread may get a closed one back at once.
inline bool isOpen(const char *name)
{
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (QFile::symLinkTarget(fds.filePath(fd)).startsWith(QLatin1String("/memfd:") + QLatin1String(name)))
            return true;
    }
    return false;
}

// Whether a shared-memory file of that name is mapped into this process.
inline bool isMapped(const char *name)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains(QByteArray("/memfd:") + name);
}

// Threads of the process other than the global thread pool's, which come and go on their own. A
// thread just started still carries the process's name for a moment; compare with QTRY_COMPARE.
inline int threadCount()
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        if (name.open(QIODevice::ReadOnly) && !name.readAll().startsWith("Thread (pooled)"))
            ++count;
    }
    return count;
}

// Open files other than event loops' wake-up descriptors, which every Qt thread has, the pool's
// too: sockets, shared-memory frames, watchers.
inline int fileDescriptorCount()
{
    int count = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString &fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString target = QFile::symLinkTarget(fds.filePath(fd));
        if (!target.contains(QLatin1String("anon_inode:[event")))
            ++count;
    }
    return count;
}
