#include "QtSingleApplication.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>

#include <unistd.h>

namespace {

// One byte the receiver writes back once it has taken the whole message.
constexpr char kAck = 'A';
// A frame larger than this is not a message of a second start but garbage on the socket.
constexpr quint32 kMaxFrame = 1 << 20;
// Pause between connection attempts while the running instance has not started listening yet.
constexpr int kRetryMs = 20;

// The id may hold any text; file names keep only a safe part of it.
QString safeName(const QString &id)
{
    QString name;
    for (const QChar c : id)
        name += (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_')) ? c : QLatin1Char('_');
    return name;
}

// Per user and id, in the user's own runtime folder.
QString basePath(const QString &id)
{
    return QtSingleApplication::runtimeFolder() + QLatin1Char('/') + safeName(id) + QLatin1Char('-')
        + QString::number(::getuid());
}

} // namespace

QtSingleApplication::QtSingleApplication(const QString &appId, int &argc, char **argv)
    : QApplication(argc, argv)
    , _id(appId)
{
    _serverName = serverNameFor(appId);
    _lock = std::make_unique<QLockFile>(basePath(appId) + QStringLiteral(".lock"));
    // Only a dead holder makes the lock stale; a running instance keeps it however long it runs.
    _lock->setStaleLockTime(0);
    _tryBecomePrimary();
}

QtSingleApplication::~QtSingleApplication()
{
    if (_server)
        _server->close();
    _lock->unlock();
}

QString QtSingleApplication::runtimeFolder()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    QDir().mkpath(folder);
    return folder;
}

QString QtSingleApplication::serverNameFor(const QString &appId)
{
    return basePath(appId) + QStringLiteral(".socket");
}

bool QtSingleApplication::isRunning()
{
    if (_server)
        return false;
    return !_tryBecomePrimary();
}

bool QtSingleApplication::_tryBecomePrimary()
{
    if (!_lock->tryLock(0))
        return false;
    // Holding the lock, any socket file left there belongs to a dead instance.
    QLocalServer::removeServer(_serverName);
    _server = new QLocalServer(this);
    _server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(_server, &QLocalServer::newConnection, this, &QtSingleApplication::_onNewConnection);
    if (!_server->listen(_serverName))
        _listenError = _server->errorString();
    return true;
}

bool QtSingleApplication::sendMessage(const QString &message, int timeout)
{
    if (_server)
        return false;
    const QDeadlineTimer deadline(timeout);
    QLocalSocket socket;
    // A racing first instance may hold the lock a moment before it listens: keep trying.
    for (;;) {
        socket.connectToServer(_serverName);
        if (socket.waitForConnected(int(qMax<qint64>(0, deadline.remainingTime()))))
            break;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(kRetryMs);
    }
    const QByteArray payload = message.toUtf8();
    QByteArray frame;
    QDataStream(&frame, QIODevice::WriteOnly) << quint32(payload.size());
    frame += payload;
    socket.write(frame);
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(int(qMax<qint64>(1, deadline.remainingTime()))) || deadline.hasExpired())
            return false;
    }
    while (socket.bytesAvailable() < 1) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime()))))
            return false;
    }
    char ack = 0;
    return socket.getChar(&ack) && ack == kAck;
}

void QtSingleApplication::_onNewConnection()
{
    while (QLocalSocket *socket = _server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { _readFrame(socket); });
        _readFrame(socket);
    }
}

void QtSingleApplication::_readFrame(QLocalSocket *socket)
{
    if (socket->property("ze_done").toBool())
        return;
    if (socket->bytesAvailable() < qint64(sizeof(quint32)))
        return;
    quint32 length = 0;
    QDataStream(socket->peek(sizeof(quint32))) >> length;
    if (length > kMaxFrame) {
        socket->setProperty("ze_done", true);
        socket->abort();
        Q_EMIT messageRefused(QStringLiteral("frame of %1 bytes").arg(length));
        return;
    }
    if (socket->bytesAvailable() < qint64(sizeof(quint32) + length))
        return; // the rest of the frame is still on its way
    socket->read(sizeof(quint32));
    const QString message = QString::fromUtf8(socket->read(length));
    socket->setProperty("ze_done", true);
    Q_EMIT messageReceived(message);
    if (_activateOnMessage)
        activateWindow();
    socket->putChar(kAck);
    socket->flush();
    socket->disconnectFromServer();
}

void QtSingleApplication::setActivationWindow(QWidget *window, bool activateOnMessage)
{
    _activationWindow = window;
    _activateOnMessage = activateOnMessage;
}

QWidget *QtSingleApplication::activationWindow() const
{
    return _activationWindow;
}

void QtSingleApplication::activateWindow()
{
    QWidget *window = _activationWindow;
    if (!window)
        return;
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

#include "moc_QtSingleApplication.cpp"
