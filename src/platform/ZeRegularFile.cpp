#include "ZeRegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString regularFileError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

} // namespace

ZeRegularFile::Status ZeRegularFile::_open(const QString &path, qint64 maxBytes, int *fd, qint64 *size,
                                           QString *reason)
{
    QString ignored;
    QString &why = reason ? *reason : ignored;
    const QByteArray local = QFile::encodeName(path);
    struct stat linkStat = {};
    if (::lstat(local.constData(), &linkStat) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return Status::Missing;
        why = regularFileError("cannot be looked at");
        return Status::Refused;
    }
    QByteArray target = local;
    if (S_ISLNK(linkStat.st_mode)) {
        // A link is followed only to a file in the link's own folder or below it.
        const QFileInfo link(path);
        const QString resolved = link.canonicalFilePath();
        const QString folder = link.absoluteDir().canonicalPath();
        if (resolved.isEmpty()) {
            why = QStringLiteral("a link to nothing");
            return Status::Refused;
        }
        if (folder.isEmpty() || !resolved.startsWith(folder + QLatin1Char('/'))) {
            why = QStringLiteral("a link out of its folder");
            return Status::Refused;
        }
        target = QFile::encodeName(resolved);
    }
    // Not blocking: a named pipe that took the file's place opens at once and is then refused.
    *fd = ::open(target.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (*fd < 0) {
        why = errno == ELOOP ? QStringLiteral("a link replaced it while it was opened") : regularFileError("cannot be opened");
        return Status::Refused;
    }
    struct stat st = {};
    if (::fstat(*fd, &st) != 0) {
        why = regularFileError("cannot be looked at");
    } else if (!S_ISREG(st.st_mode)) {
        why = QStringLiteral("not a regular file");
    } else if (st.st_size > maxBytes) {
        why = QStringLiteral("larger than %1 bytes").arg(maxBytes);
    } else {
        *size = st.st_size;
        return Status::Read;
    }
    ::close(*fd);
    *fd = -1;
    return Status::Refused;
}

ZeRegularFile::Status ZeRegularFile::read(const QString &path, qint64 maxBytes, QByteArray *bytes, QString *reason)
{
    int fd = -1;
    qint64 size = 0;
    const Status status = _open(path, maxBytes, &fd, &size, reason);
    if (status != Status::Read)
        return status;
    // Read up to one byte past the limit, so that a file that grew since fstat is still refused.
    QByteArray content(static_cast<int>(size) + 1, Qt::Uninitialized);
    qint64 total = 0;
    bool failed = false;
    for (;;) {
        if (total == content.size()) {
            if (total > maxBytes)
                break;
            content.resize(static_cast<int>(qMin<qint64>(maxBytes + 1, total * 2 + 1)));
        }
        const ssize_t got = ::read(fd, content.data() + total, static_cast<size_t>(content.size() - total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            failed = true;
            break;
        }
        if (got == 0)
            break;
        total += got;
    }
    const int readError = errno;
    ::close(fd);
    QString ignored;
    QString &why = reason ? *reason : ignored;
    if (failed) {
        errno = readError;
        why = regularFileError("cannot be read");
        return Status::Refused;
    }
    if (total > maxBytes) {
        why = QStringLiteral("larger than %1 bytes").arg(maxBytes);
        return Status::Refused;
    }
    content.truncate(static_cast<int>(total));
    if (bytes)
        *bytes = content;
    return Status::Read;
}

ZeRegularFile::Status ZeRegularFile::check(const QString &path, qint64 maxBytes, QString *reason)
{
    int fd = -1;
    qint64 size = 0;
    const Status status = _open(path, maxBytes, &fd, &size, reason);
    if (fd >= 0)
        ::close(fd);
    return status;
}
