#pragma once

#include <QByteArray>
#include <QString>

/// Reads a file of the user's folders that another program, or the user, may have replaced: only a
/// regular file of a sane size is read, and a symbolic link only to a file inside the link's own
/// folder. A named pipe, a device, a link out of the folder (to /dev/zero, say) or an oversized file
/// is refused at once with a reason, so that no reader blocks or reads without end. Any thread.
class ZeRegularFile
{
public:
    enum class Status
    {
        Read,    // the file was taken (check: it would be)
        Missing, // nothing there
        Refused, // something there that is not taken; the reason says what
    };

    /// Reads the whole file at `path` into `bytes` when it is taken; `reason` is set on refusal.
    [[nodiscard]] static Status read(const QString &path, qint64 maxBytes, QByteArray *bytes, QString *reason);
    /// Whether `path` would be taken, for readers that open the file themselves (SQLite).
    [[nodiscard]] static Status check(const QString &path, qint64 maxBytes, QString *reason);

private:
    ZeRegularFile() = delete;
    static Status _open(const QString &path, qint64 maxBytes, int *fd, qint64 *size, QString *reason);
};
