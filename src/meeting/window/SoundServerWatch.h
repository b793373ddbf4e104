#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QStringList>

/// Whether a sound server (PulseAudio, or PipeWire's PulseAudio service) takes connections on this
/// desktop, told by its socket, and when one appears or goes.
///
/// Without a server a sound effect made anyway fails to connect, and Qt's PulseAudio backend tries
/// again every 30 seconds for as long as the program runs, each try a warning on stderr and in the
/// log: the meeting's sounds wait for this watch instead. It looks once, says once that there is
/// no server, and then waits for the socket through the file system's change notices on the
/// folders that would hold it (no polling); the next sound after a server has appeared plays.
/// A server named by PULSE_SERVER is taken to be there: it may be on another host. GUI thread.
class SoundServerWatch : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(SoundServerWatch)
public:
    /// Watches the given socket paths; `serverNamed`: a server is named outright (PULSE_SERVER).
    SoundServerWatch(const QStringList &sockets, bool serverNamed, QObject *parent = nullptr);

    /// The program's watch, over the paths where the PulseAudio client library looks.
    static SoundServerWatch *instance();
    /// $PULSE_RUNTIME_PATH/native, else $XDG_RUNTIME_DIR/pulse/native (or the client library's
    /// folder under the configuration folder when no runtime folder is set), and the system-wide
    /// server's socket.
    static QStringList defaultSockets();

    bool available() const { return _available; }
    const QStringList &sockets() const { return _sockets; }

Q_SIGNALS:
    void availabilityChanged(bool available);

private:
    void _look();
    void _watchFolders();

    QFileSystemWatcher _watcher;
    QStringList _sockets;
    bool _serverNamed = false;
    bool _available = false;
};
