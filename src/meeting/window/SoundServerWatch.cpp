#include "SoundServerWatch.h"

#include "UILogImpl.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isSocket(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// The nearest folder on the way to `path` that exists: where the next step would appear.
QString nearestFolder(const QString &path)
{
    QString folder = QFileInfo(path).absolutePath();
    while (!QFileInfo(folder).isDir() && folder != QDir::rootPath())
        folder = QFileInfo(folder).absolutePath();
    return folder;
}

} // namespace

SoundServerWatch::SoundServerWatch(const QStringList &sockets, bool serverNamed, QObject *parent)
    : QObject(parent)
    , _sockets(sockets)
    , _serverNamed(serverNamed)
{
    connect(&_watcher, &QFileSystemWatcher::directoryChanged, this, &SoundServerWatch::_look);
    _available = _serverNamed || std::any_of(_sockets.cbegin(), _sockets.cend(), isSocket);
    if (!_available) {
        UILogImpl("UI", 1, "%s: no sound server (no socket at %s); the meeting's sounds stay off until one starts",
                  "SoundServerWatch", qPrintable(_sockets.join(QStringLiteral(", "))));
    }
    _watchFolders();
}

SoundServerWatch *SoundServerWatch::instance()
{
    static SoundServerWatch *watch =
        new SoundServerWatch(defaultSockets(), !qEnvironmentVariableIsEmpty("PULSE_SERVER"), qApp);
    return watch;
}

QStringList SoundServerWatch::defaultSockets()
{
    const QString runtime = qEnvironmentVariable("PULSE_RUNTIME_PATH");
    if (!runtime.isEmpty())
        return {runtime + QStringLiteral("/native")};
    QStringList sockets;
    const QString xdgRuntime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!xdgRuntime.isEmpty()) {
        sockets << xdgRuntime + QStringLiteral("/pulse/native");
    } else {
        // The client library's own runtime folder, named by the machine's id.
        QFile idFile(QStringLiteral("/etc/machine-id"));
        const QString id = idFile.open(QIODevice::ReadOnly) ? QString::fromLatin1(idFile.readAll()).trimmed() : QString();
        QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
        if (config.isEmpty())
            config = QDir::homePath() + QStringLiteral("/.config");
        sockets << QStringLiteral("/run/user/%1/pulse/native").arg(::getuid());
        if (!id.isEmpty())
            sockets << config + QStringLiteral("/pulse/") + id + QStringLiteral("-runtime/native");
    }
    sockets << QStringLiteral("/run/pulse/native");
    return sockets;
}

void SoundServerWatch::_watchFolders()
{
    // Only while there is none: a server that is there is left to Qt, which connects to it.
    if (_available || _serverNamed)
        return;
    for (const QString &socket : qAsConst(_sockets)) {
        const QString folder = nearestFolder(socket);
        if (!_watcher.directories().contains(folder))
            _watcher.addPath(folder);
    }
}

void SoundServerWatch::_look()
{
    if (_available)
        return;
    for (const QString &socket : qAsConst(_sockets)) {
        if (!isSocket(socket))
            continue;
        _available = true;
        UILogImpl("UI", 2, "%s: a sound server appeared at %s; the meeting's sounds play", "SoundServerWatch",
                  qPrintable(socket));
        _watcher.removePaths(_watcher.directories());
        Q_EMIT availabilityChanged(true);
        return;
    }
    // A folder on the way appeared: watch the next one down.
    _watchFolders();
}

#include "moc_SoundServerWatch.cpp"
