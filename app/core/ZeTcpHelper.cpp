#include "ZeTcpHelper.h"

#include "UILogImpl.h"

#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtEndian>

#include <unistd.h>

namespace {

// Listening is tried once and then this many times more, without delay.
constexpr int kMaxListenRetries = 3;

// A message that has not ended after this many bytes is dropped, so a peer cannot make the buffer grow
// without bound.
constexpr int kMaxMessageBytes = 1024 * 1024;

constexpr quint32 kLoopbackIPv4 = 0x7f000001;

bool isSeparator(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\0';
}

enum class Scan { Complete, Broken, Incomplete };

// Looks for the end of the JSON object or array at the start of `bytes`. Complete/Broken give the
// length to take off the front; a zero byte or a mismatched bracket breaks the value.
Scan scanValue(const QByteArray &bytes, int *length)
{
    QByteArray closers;
    bool inString = false;
    bool escaped = false;
    for (int i = 0; i < bytes.size(); ++i) {
        const char c = bytes.at(i);
        if (c == '\0') {
            *length = i + 1;
            return Scan::Broken;
        }
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '{':
            closers.append('}');
            break;
        case '[':
            closers.append(']');
            break;
        case '}':
        case ']':
            if (closers.isEmpty() || closers.back() != c) {
                *length = i + 1;
                return Scan::Broken;
            }
            closers.chop(1);
            if (closers.isEmpty()) {
                *length = i + 1;
                return Scan::Complete;
            }
            break;
        default:
            break;
        }
    }
    return Scan::Incomplete;
}

QString textOf(const QByteArray &bytes)
{
    QByteArray text = bytes;
    const int zero = text.indexOf('\0');
    if (zero >= 0)
        text.truncate(zero);
    return QString::fromUtf8(text);
}

} // namespace

ZeTcpHelper::ZeTcpHelper(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<ZeTcpHelper::State>("ZeTcpHelper::State");
    qRegisterMetaType<ZeTcpHelper::EpType>("ZeTcpHelper::EpType");
}

ZeTcpHelper::~ZeTcpHelper()
{
    if (_server)
        _server->close();
}

void ZeTcpHelper::listenLocalhost(int port)
{
    _retryCount = 0;
    const bool ok = listen(port);
    Q_EMIT stateChanged(Server, ok ? Success : Failed, QString());
}

bool ZeTcpHelper::listen(int port)
{
    if (!_server) {
        _server = new QTcpServer(this);
        connect(_server, &QTcpServer::newConnection, this, &ZeTcpHelper::newConnection);
        connect(_server, &QTcpServer::acceptError, this, &ZeTcpHelper::acceptError);
    }
    if (port < 0 || port > 65535)
        return false;
    for (;;) {
        // Loopback only: the peer is a program on this machine, never the network.
        if (_server->listen(QHostAddress(QHostAddress::LocalHost), static_cast<quint16>(port))) {
            _retryCount = 0;
            return true;
        }
        if (_retryCount >= kMaxListenRetries)
            return false;
        ++_retryCount;
    }
}

void ZeTcpHelper::sendMsg(const QString &msg)
{
    if (_client)
        _client->write(msg.toUtf8());
}

void ZeTcpHelper::stop()
{
    if (_server)
        _server->close();
}

quint16 ZeTcpHelper::serverPort() const
{
    return _server && _server->isListening() ? _server->serverPort() : 0;
}

qint64 ZeTcpHelper::socketOwnerUid(const QByteArray &procNetTcp, quint16 localPort, quint16 remotePort)
{
    // Lines: "sl local_address rem_address st tx:rx tr:when retrnsmt uid timeout inode ...", the
    // addresses as the kernel's 32-bit word in hexadecimal and the port in hexadecimal.
    const QList<QByteArray> lines = procNetTcp.split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 8)
            continue;
        const auto address = [](const QByteArray &field, quint32 *ip, quint16 *port) {
            const QList<QByteArray> parts = field.split(':');
            if (parts.size() != 2 || parts.at(0).size() != 8)
                return false;
            bool ipOk = false;
            bool portOk = false;
            const quint32 word = parts.at(0).toUInt(&ipOk, 16);
            const uint portValue = parts.at(1).toUInt(&portOk, 16);
            if (!ipOk || !portOk || portValue > 0xffff)
                return false;
            // The kernel prints the address bytes in network order read as a native word.
            *ip = qFromBigEndian(word);
            *port = static_cast<quint16>(portValue);
            return true;
        };
        quint32 localIp = 0;
        quint32 remoteIp = 0;
        quint16 local = 0;
        quint16 remote = 0;
        if (!address(fields.at(1), &localIp, &local) || !address(fields.at(2), &remoteIp, &remote))
            continue;
        if (localIp != kLoopbackIPv4 || remoteIp != kLoopbackIPv4 || local != localPort || remote != remotePort)
            continue;
        // A socket in TIME_WAIT no longer has an owner (the kernel shows 0).
        if (fields.at(3) == "06")
            continue;
        bool uidOk = false;
        const qint64 uid = fields.at(7).toLongLong(&uidOk);
        if (uidOk && uid >= 0)
            return uid;
    }
    return -1;
}

bool ZeTcpHelper::_isTrustedPeer(QTcpSocket *socket, QString *reason) const
{
    bool isIPv4 = false;
    const quint32 peerIp = socket->peerAddress().toIPv4Address(&isIPv4);
    if (!isIPv4 || peerIp != kLoopbackIPv4) {
        *reason = QStringLiteral("not from 127.0.0.1");
        return false;
    }
    QFile table(QStringLiteral("/proc/net/tcp"));
    if (!table.open(QIODevice::ReadOnly)) {
        *reason = QStringLiteral("cannot read /proc/net/tcp");
        return false;
    }
    // The peer's own socket is the one whose local end is its port and whose remote end is ours.
    const qint64 uid = socketOwnerUid(table.readAll(), socket->peerPort(), socket->localPort());
    if (uid < 0) {
        *reason = QStringLiteral("owner unknown");
        return false;
    }
    if (uid != static_cast<qint64>(::getuid())) {
        *reason = QStringLiteral("owned by uid %1").arg(uid);
        return false;
    }
    return true;
}

void ZeTcpHelper::_dropClient()
{
    if (!_client)
        return;
    _client->disconnect(this);
    _client->close();
    _client->deleteLater();
    _client = nullptr;
    _pending.clear();
}

void ZeTcpHelper::newConnection()
{
    while (_server && _server->hasPendingConnections()) {
        QTcpSocket *socket = _server->nextPendingConnection();
        if (!socket)
            return;
        QString reason;
        if (!_isTrustedPeer(socket, &reason)) {
            UILogImpl("UI", 1, "%s, refused peer %s:%d, %s", __FUNCTION__,
                      socket->peerAddress().toString().toUtf8().constData(), static_cast<int>(socket->peerPort()),
                      reason.toUtf8().constData());
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // The newest peer always replaces the previous one; there is never more than one.
        _dropClient();
        _client = socket;
        connect(socket, &QTcpSocket::readyRead, this, &ZeTcpHelper::readyRead);
        connect(socket, &QTcpSocket::connected, this, &ZeTcpHelper::clientConnected);
        connect(socket, &QTcpSocket::disconnected, this, &ZeTcpHelper::clientDisconnected);
        connect(socket, &QTcpSocket::errorOccurred, this, &ZeTcpHelper::clientError);
        // Bytes may have arrived before the signals were connected.
        if (socket->bytesAvailable() > 0)
            readyRead();
    }
}

void ZeTcpHelper::readyRead()
{
    if (!_client)
        return;
    const QByteArray bytes = _client->readAll();
    if (bytes.isEmpty())
        return;
    _pending.append(bytes);
    _emitCompleteMessages();
}

void ZeTcpHelper::_emitCompleteMessages()
{
    // The peer sends one JSON object per message with no framing; TCP may split a message or join
    // several, so messages are cut at the end of each complete value.
    while (!_pending.isEmpty()) {
        int start = 0;
        while (start < _pending.size() && isSeparator(_pending.at(start)))
            ++start;
        _pending.remove(0, start);
        if (_pending.isEmpty())
            return;

        const char first = _pending.at(0);
        if (first != '{' && first != '[') {
            // Not a message: hand it on up to where a message may start, so the owner refuses it.
            int end = 1;
            while (end < _pending.size() && _pending.at(end) != '{' && _pending.at(end) != '['
                   && _pending.at(end) != '\0')
                ++end;
            const QByteArray junk = _pending.left(end);
            _pending.remove(0, end);
            Q_EMIT recvMsg(textOf(junk));
            continue;
        }

        int length = 0;
        const Scan scan = scanValue(_pending, &length);
        if (scan == Scan::Incomplete) {
            if (_pending.size() > kMaxMessageBytes) {
                UILogImpl("UI", 1, "%s, dropped %d bytes without a message end", __FUNCTION__, _pending.size());
                _pending.clear();
            }
            return;
        }
        const QByteArray message = _pending.left(length);
        _pending.remove(0, length);
        Q_EMIT recvMsg(textOf(message));
    }
}

void ZeTcpHelper::clientDisconnected()
{
    if (!_pending.isEmpty()) {
        UILogImpl("UI", 1, "%s, dropped %d bytes of an unfinished message", __FUNCTION__, _pending.size());
        _pending.clear();
    }
    Q_EMIT stateChanged(Client, Disconnected, QString());
}

void ZeTcpHelper::clientConnected() {}

void ZeTcpHelper::acceptError() {}

void ZeTcpHelper::clientError() {}
