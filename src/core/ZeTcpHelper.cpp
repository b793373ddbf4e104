#include "ZeTcpHelper.h"

#include "UILogImpl.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Listening is tried once and then this many times more, without delay.
constexpr int kMaxListenRetries = 3;

// An accept error pauses the server. A lasting one (too many open files) needs time to clear, so
// accepting resumes after a pause, and a server that keeps failing is left paused.
constexpr int kAcceptRetryDelayMs = 1000;
constexpr int kMaxAcceptRetries = 5;

// The stream is read in pieces of this size, so one read never holds more than the framer's limit
// plus one piece.
constexpr qint64 kReadPieceBytes = 64 * 1024;

constexpr quint32 kLoopbackIPv4 = 0x7f000001;

enum class PeerLookup { Found, NotFound, Unavailable };

// NLMSG_OK's test with both sides of the length comparison unsigned: the macro compares the
// kernel's unsigned message length with the signed count of bytes left.
bool answerFits(const nlmsghdr *header, int remaining)
{
    return remaining >= static_cast<int>(sizeof(nlmsghdr)) && header->nlmsg_len >= sizeof(nlmsghdr)
           && header->nlmsg_len <= static_cast<unsigned>(remaining);
}

// Looks the peer's own socket up by its exact address pair through the kernel's socket diagnostics:
// one answer for one socket, however many connections the machine has (reading the whole TCP table
// would let any local user make every check slow). The kernel answers before sendto returns.
PeerLookup lookUpLoopbackPeer(quint16 peerPort, quint16 ourPort, int *state, uid_t *uid, QString *error)
{
    const int fd = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    if (fd < 0) {
        *error = QString::fromLocal8Bit(strerror(errno));
        return PeerLookup::Unavailable;
    }
    struct
    {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } message{};
    message.header.nlmsg_len = sizeof message;
    message.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    message.header.nlmsg_flags = NLM_F_REQUEST; // one socket by its id, not a dump
    message.header.nlmsg_seq = 1;
    message.request.sdiag_family = AF_INET;
    message.request.sdiag_protocol = IPPROTO_TCP;
    message.request.idiag_states = ~0u;
    message.request.id.idiag_sport = htons(peerPort);
    message.request.id.idiag_dport = htons(ourPort);
    message.request.id.idiag_src[0] = htonl(kLoopbackIPv4);
    message.request.id.idiag_dst[0] = htonl(kLoopbackIPv4);
    message.request.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    message.request.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (::sendto(fd, &message, sizeof message, 0, reinterpret_cast<sockaddr *>(&kernel), sizeof kernel) < 0) {
        *error = QString::fromLocal8Bit(strerror(errno));
        ::close(fd);
        return PeerLookup::Unavailable;
    }
    alignas(nlmsghdr) char buffer[8192];
    const ssize_t received = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
    const int recvErrno = errno;
    ::close(fd);
    if (received < 0) {
        *error = QString::fromLocal8Bit(strerror(recvErrno));
        return PeerLookup::Unavailable;
    }
    int length = static_cast<int>(received);
    for (auto *header = reinterpret_cast<nlmsghdr *>(buffer); answerFits(header, length);
         header = NLMSG_NEXT(header, length)) {
        if (header->nlmsg_type == NLMSG_ERROR) {
            if (header->nlmsg_len < NLMSG_LENGTH(sizeof(nlmsgerr)))
                break;
            const auto *failure = static_cast<const nlmsgerr *>(NLMSG_DATA(header));
            if (failure->error == -ENOENT)
                return PeerLookup::NotFound;
            *error = QString::fromLocal8Bit(strerror(-failure->error));
            return PeerLookup::Unavailable;
        }
        if (header->nlmsg_type != SOCK_DIAG_BY_FAMILY || header->nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg)))
            continue;
        const auto *socket = static_cast<const inet_diag_msg *>(NLMSG_DATA(header));
        if (socket->idiag_family != AF_INET || socket->id.idiag_sport != htons(peerPort)
            || socket->id.idiag_dport != htons(ourPort) || socket->id.idiag_src[0] != htonl(kLoopbackIPv4)
            || socket->id.idiag_dst[0] != htonl(kLoopbackIPv4))
            continue;
        *state = socket->idiag_state;
        *uid = socket->idiag_uid;
        return PeerLookup::Found;
    }
    *error = QStringLiteral("no answer for the socket");
    return PeerLookup::Unavailable;
}

} // namespace

ZeTcpHelper::ZeTcpHelper(QObject *parent)
    : QObject(parent)
    , _acceptRetryTimer(new QTimer(this))
{
    _acceptRetryTimer->setObjectName(QStringLiteral("acceptRetryTimer"));
    _acceptRetryTimer->setSingleShot(true);
    _acceptRetryTimer->setInterval(kAcceptRetryDelayMs);
    connect(_acceptRetryTimer, &QTimer::timeout, this, &ZeTcpHelper::_resumeAccepting);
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
    _acceptRetryTimer->stop();
    if (_server)
        _server->close();
}

quint16 ZeTcpHelper::serverPort() const
{
    return _server && _server->isListening() ? _server->serverPort() : 0;
}

bool ZeTcpHelper::_isTrustedPeer(QTcpSocket *socket, QString *reason) const
{
    bool isIPv4 = false;
    const quint32 peerIp = socket->peerAddress().toIPv4Address(&isIPv4);
    if (!isIPv4 || peerIp != kLoopbackIPv4) {
        *reason = QStringLiteral("not from 127.0.0.1");
        return false;
    }
    int state = 0;
    uid_t uid = 0;
    QString error;
    // The peer's own socket is the one whose local end is its port and whose remote end is ours.
    switch (lookUpLoopbackPeer(socket->peerPort(), socket->localPort(), &state, &uid, &error)) {
    case PeerLookup::Unavailable:
        *reason = QStringLiteral("socket lookup failed: %1").arg(error);
        return false;
    case PeerLookup::NotFound:
        *reason = QStringLiteral("owner unknown");
        return false;
    case PeerLookup::Found:
        break;
    }
    // A socket that is closing may already have lost its owner (the kernel then shows root), so only
    // a live connection tells who the peer is.
    if (state != TCP_ESTABLISHED) {
        *reason = QStringLiteral("not established (state %1)").arg(state);
        return false;
    }
    if (uid != ::getuid()) {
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
    _framer.reset();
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
        _acceptRetryCount = 0;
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
    QTcpSocket *const socket = _client;
    if (!socket)
        return;
    for (;;) {
        const QByteArray bytes = socket->read(kReadPieceBytes);
        if (bytes.isEmpty())
            return;
        const QList<QByteArray> messages = _framer.feed(bytes);
        for (const QByteArray &message : messages) {
            Q_EMIT recvMsg(QString::fromUtf8(message));
            if (_client != socket)
                return; // the owner's slot replaced or dropped the peer
        }
    }
}

void ZeTcpHelper::clientDisconnected()
{
    const int dropped = _framer.reset();
    if (dropped > 0)
        UILogImpl("UI", 1, "%s, dropped %d bytes of an unfinished message", __FUNCTION__, dropped);
    Q_EMIT stateChanged(Client, Disconnected, QString());
}

void ZeTcpHelper::clientConnected() {}

void ZeTcpHelper::acceptError()
{
    if (!_server)
        return;
    // The server stops accepting on a lasting error; without a retry the add-in could never
    // connect again until the next start.
    if (_acceptRetryCount >= kMaxAcceptRetries) {
        UILogImpl("UI", 0, "%s, %s, gave up after %d retries", __FUNCTION__,
                  _server->errorString().toUtf8().constData(), _acceptRetryCount);
        return;
    }
    ++_acceptRetryCount;
    UILogImpl("UI", 1, "%s, %s, retry %d of %d", __FUNCTION__, _server->errorString().toUtf8().constData(),
              _acceptRetryCount, kMaxAcceptRetries);
    _acceptRetryTimer->start();
}

void ZeTcpHelper::_resumeAccepting()
{
    // A server stopped meanwhile stays stopped.
    if (_server && _server->isListening())
        _server->resumeAccepting();
}

void ZeTcpHelper::clientError() {}

#include "moc_ZeTcpHelper.cpp"
