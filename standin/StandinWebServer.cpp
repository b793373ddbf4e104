#include "StandinWebServer.h"

#include "StandinWebData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>
#include <QWebChannel>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <memory>

namespace {

const QString kServiceSuffix = QStringLiteral(".vemora.localhost");
const QString kForeignSuffix = QStringLiteral(".elsewhere.localhost");
// A request line and its headers; anything larger is not a browser's page request.
constexpr int kMaxRequestBytes = 16 * 1024;

QByteArray webContentType(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("html"))
        return "text/html; charset=utf-8";
    if (suffix == QLatin1String("js"))
        return "application/javascript; charset=utf-8";
    if (suffix == QLatin1String("css"))
        return "text/css; charset=utf-8";
    if (suffix == QLatin1String("png"))
        return "image/png";
    if (suffix == QLatin1String("json"))
        return "application/json";
    return "application/octet-stream";
}

QByteArray statusText(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 204:
        return "No Content";
    case 302:
        return "Found";
    case 400:
        return "Bad Request";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 411:
        return "Length Required";
    case 413:
        return "Payload Too Large";
    case 431:
        return "Request Header Fields Too Large";
    default:
        return "Error";
    }
}

QByteArray responseBytes(const StandinWebServer::Reply &reply, bool withBody)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + statusText(reply.status) + "\r\n";
    head += "Content-Type: " + (reply.contentType.isEmpty() ? QByteArray("text/plain") : reply.contentType) + "\r\n";
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    if (!reply.location.isEmpty())
        head += "Location: " + reply.location + "\r\n";
    if (!reply.fileName.isEmpty())
        head += "Content-Disposition: attachment; filename=\"" + reply.fileName.toUtf8() + "\"; filename*=UTF-8''"
            + QUrl::toPercentEncoding(reply.fileName) + "\r\n";
    if (reply.anyOrigin)
        head += "Access-Control-Allow-Origin: *\r\n";
    head += "Cache-Control: no-store\r\nConnection: close\r\n\r\n";
    return withBody ? head + reply.body : head;
}

// Serves one connection: one request, one answer, then the connection closes.
class StandinWebConnection : public QObject
{
public:
    StandinWebConnection(QSslSocket *socket, const StandinWebServer::Logger &log,
                         const StandinWebServer::Sources &sources)
        : QObject(socket)
        , _socket(socket)
        , _log(log)
        , _sources(sources)
    {
        connect(socket, &QSslSocket::readyRead, this, [this] { _read(); });
        connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, QOverload<const QList<QSslError> &>::of(&QSslSocket::sslErrors), socket,
                [socket](const QList<QSslError> &) { socket->abort(); });
    }

private:
    void _read()
    {
        if (_answered)
            return;
        _buffer += _socket->readAll();
        const int end = _buffer.indexOf("\r\n\r\n");
        if (end < 0) {
            if (_buffer.size() > kMaxRequestBytes)
                _answer(StandinWebServer::Reply{431, {}, "request too large\n", {}, {}}, true, "-", "-");
            return;
        }
        const QList<QByteArray> lines = _buffer.left(end).split('\n');
        const QList<QByteArray> request = lines.value(0).trimmed().split(' ');
        QString host;
        QByteArray origin;
        qint64 length = -1;
        for (int i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines.at(i).trimmed();
            const QByteArray name = line.left(line.indexOf(':')).trimmed().toLower();
            const QByteArray value = line.mid(line.indexOf(':') + 1).trimmed();
            if (name == "host")
                host = QString::fromLatin1(value);
            else if (name == "origin")
                origin = value;
            else if (name == "content-length")
                length = value.toLongLong();
        }
        host = host.section(QLatin1Char(':'), 0, 0).toLower();
        if (request.size() != 3) {
            _answer(StandinWebServer::Reply{400, {}, "bad request\n", {}, {}}, true, host, "-");
            return;
        }
        const QByteArray method = request.at(0);
        const QUrl target(QString::fromLatin1(request.at(1)));
        const QString path = target.path(QUrl::FullyDecoded);
        if (method == "POST" && path == QLatin1String("/chat/record")) {
            if (length < 0) {
                _answer(StandinWebServer::Reply{411, {}, "no length\n", {}, {}}, true, host, path);
                return;
            }
            if (length > StandinWebServer::kMaxReportBytes) {
                _answer(StandinWebServer::Reply{413, {}, "report too large\n", {}, {}}, true, host, path);
                return;
            }
            // The body may come after the head in later pieces.
            if (_buffer.size() < end + 4 + length)
                return;
            const QByteArray body = _buffer.mid(end + 4, int(length));
            _answer(StandinWebServer::chatRecordReply(host, _socket->localPort(), origin, body, _sources.chatRecord),
                    true, host, path);
            return;
        }
        if (method != "GET" && method != "HEAD") {
            _answer(StandinWebServer::Reply{405, {}, "only GET\n", {}, {}}, true, host, path);
            return;
        }
        if (path == QLatin1String("/redirect")) {
            const QString to = QUrlQuery(target).queryItemValue(QStringLiteral("to"), QUrl::FullyDecoded);
            _answer(StandinWebServer::redirectTo(to), method == "GET", host, path);
            return;
        }
        if (path == QLatin1String("/members/roster")) {
            const QString number = QUrlQuery(target).queryItemValue(QStringLiteral("conferenceNo"), QUrl::FullyDecoded);
            _answer(StandinWebServer::rosterReply(host, _sources.roster ? _sources.roster(number) : QByteArray()),
                    method == "GET", host, path);
            return;
        }
        // A download the page offers is named in the language its address asks for.
        const StandinLanguage::Language language = StandinLanguage::fromQuery(QUrlQuery(target));
        _answer(StandinWebServer::replyFor(host, path, _sources.data ? _sources.data() : QByteArray(), language),
                method == "GET", host, path);
    }

    void _answer(const StandinWebServer::Reply &reply, bool withBody, const QString &host, const QString &path)
    {
        _answered = true;
        if (_log) {
            const QByteArray line = "[standin] web " + host.toUtf8() + ' ' + path.toUtf8().left(200) + ' '
                + QByteArray::number(reply.status);
            _log(line.constData());
        }
        _socket->write(responseBytes(reply, withBody));
        _socket->disconnectFromHost();
    }

    QSslSocket *_socket;
    StandinWebServer::Logger _log;
    StandinWebServer::Sources _sources;
    QByteArray _buffer;
    bool _answered = false;
};

// The listening socket on its way to the server's thread: closed unless the listener took it, by
// the set-up when the server stays off, or with the set-up's call when the thread is stopped before
// that call ran.
struct StandinListeningSocket
{
    explicit StandinListeningSocket(int descriptor) : fd(descriptor) {}
    ~StandinListeningSocket() { close(); }
    StandinListeningSocket(const StandinListeningSocket &) = delete;
    StandinListeningSocket &operator=(const StandinListeningSocket &) = delete;
    void close()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
    int fd;
};

class StandinHttpsListener : public QTcpServer
{
public:
    StandinHttpsListener(QSslConfiguration tls, StandinWebServer::Logger log, StandinWebServer::Sources sources,
                         std::shared_ptr<std::atomic<bool>> down)
        : _tls(std::move(tls))
        , _log(std::move(log))
        , _sources(std::move(sources))
        , _down(std::move(down))
    {
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        if (_down->load()) {
            ::close(int(descriptor));
            if (_log)
                _log("[standin] web connection closed unanswered: the server is down");
            return;
        }
        auto *socket = new QSslSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        socket->setSslConfiguration(_tls);
        new StandinWebConnection(socket, _log, _sources);
        socket->startServerEncryption();
    }

private:
    QSslConfiguration _tls;
    StandinWebServer::Logger _log;
    StandinWebServer::Sources _sources;
    std::shared_ptr<std::atomic<bool>> _down;
};

} // namespace

StandinWebServer::StandinWebServer()
{
    // The pages load Qt's own qwebchannel.js from Qt WebChannel's resources: a reference keeps
    // that library loaded with the stand-in even where nothing else of it is used.
    static_cast<void>(&QWebChannel::staticMetaObject);
}

StandinWebServer::~StandinWebServer()
{
    stop();
    if (_fd >= 0)
        ::close(_fd);
}

int StandinWebServer::reserve(int requestedPort)
{
    if (_fd >= 0 || _thread)
        return _port;
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return 0;
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address;
    std::memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(uint16_t(requestedPort > 0 && requestedPort < 65536 ? requestedPort : 0));
    socklen_t length = sizeof address;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 || ::listen(fd, 64) != 0
        || ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length) != 0) {
        ::close(fd);
        return 0;
    }
    _fd = fd;
    _port = ntohs(address.sin_port);
    return _port;
}

void StandinWebServer::start(const CertificateSource &certFolder, const Logger &log, const Sources &sources)
{
    if (_thread)
        return;
    // After a stop the socket is opened again on the same port, which the scenario's texts name.
    if (_fd < 0 && _port > 0)
        reserve(_port);
    if (_fd < 0) {
        if (log)
            log("[standin] web server off: no listening socket on the loopback address");
        return;
    }
    // The server's thread owns the listening socket from now on.
    auto listening = std::make_shared<StandinListeningSocket>(_fd);
    _fd = -1;
    _thread = std::make_unique<QThread>();
    _thread->setObjectName(QStringLiteral("standin-web"));
    // Loading TLS and reading the certificates (or making them, at a user's first start) takes a
    // while; the engine's start does not wait for it.
    auto *anchor = new QObject;
    anchor->moveToThread(_thread.get());
    QThread *thread = _thread.get();
    QObject::connect(thread, &QThread::finished, anchor, &QObject::deleteLater);
    _thread->start();
    QMetaObject::invokeMethod(
        anchor,
        [thread, certFolder, log, sources, down = _down, listening, port = _port] {
            // Off, the listening socket is closed as well: the pages' connections are refused at
            // once instead of waiting for an answer that never comes.
            const auto off = [&log, &listening](const QString &reason) {
                if (log)
                    log(("[standin] web server off: " + reason).toUtf8().constData());
                listening->close();
            };
            if (!QSslSocket::supportsSsl())
                return off(QStringLiteral("TLS is not available"));
            const QString folder = certFolder ? certFolder() : QString();
            if (folder.isEmpty())
                return off(QStringLiteral("no certificates"));
            const QList<QSslCertificate> chain =
                QSslCertificate::fromPath(QDir(folder).filePath(QStringLiteral("server.crt")), QSsl::Pem);
            QFile keyFile(QDir(folder).filePath(QStringLiteral("server.key")));
            const QSslKey key =
                keyFile.open(QIODevice::ReadOnly) ? QSslKey(keyFile.readAll(), QSsl::Ec, QSsl::Pem) : QSslKey();
            if (chain.isEmpty() || key.isNull())
                return off(QStringLiteral("no certificates in ") + folder);
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
            tls.setLocalCertificateChain(chain);
            tls.setPrivateKey(key);
            tls.setProtocol(QSsl::TlsV1_2OrLater);
            tls.setPeerVerifyMode(QSslSocket::VerifyNone);

            auto *listener = new StandinHttpsListener(tls, log, sources, down);
            QObject::connect(thread, &QThread::finished, listener, &QObject::deleteLater);
            if (!listener->setSocketDescriptor(listening->fd))
                return off(QStringLiteral("the listening socket was refused"));
            listening->fd = -1; // the listener closes it
            if (log)
                log(("[standin] web server on https://*.vemora.localhost:" + QByteArray::number(port)).constData());
        },
        Qt::QueuedConnection);
}

void StandinWebServer::stop()
{
    if (!_thread)
        return;
    _thread->quit();
    _thread->wait();
    _thread.reset();
}

void StandinWebServer::setDown(bool down)
{
    _down->store(down);
}

bool StandinWebServer::isDown() const
{
    return _down->load();
}

bool StandinWebServer::isRunning() const
{
    return _thread && _thread->isRunning();
}

StandinWebServer::Reply StandinWebServer::rosterReply(const QString &host, const QByteArray &rosterJson)
{
    if (!host.endsWith(kServiceSuffix) || rosterJson.isEmpty())
        return Reply{404, "text/plain", "not found\n", {}, {}};
    Reply reply{200, "application/json; charset=utf-8", rosterJson, {}, {}};
    reply.anyOrigin = true;
    return reply;
}

StandinWebServer::Reply StandinWebServer::chatRecordReply(const QString &host, int port, const QByteArray &origin,
                                                          const QByteArray &body, const ChatRecordSink &sink)
{
    if (host != QLatin1String("im") + kServiceSuffix || !sink)
        return Reply{404, "text/plain", "not found\n", {}, {}};
    // Only the chat page writes the chat record: a page of any other origin may send to this
    // host (a form, a beacon) but its report is refused.
    if (origin != "https://" + host.toLatin1() + ':' + QByteArray::number(port))
        return Reply{403, "text/plain", "not the chat page's origin\n", {}, {}};
    QString error;
    if (!sink(body, &error))
        return Reply{400, "text/plain", "report refused: " + error.toUtf8() + '\n', {}, {}};
    return Reply{204, {}, {}, {}, {}};
}

StandinWebServer::Reply StandinWebServer::redirectTo(const QString &to)
{
    // One header line: a target cannot add lines of its own.
    const QByteArray location = QUrl(to, QUrl::StrictMode).toEncoded();
    if (to.isEmpty() || location.isEmpty() || location.contains('\r') || location.contains('\n'))
        return Reply{400, "text/plain", "redirect without a target\n", {}, {}};
    return Reply{302, "text/plain", {}, {}, location};
}

StandinWebServer::Reply StandinWebServer::replyFor(const QString &host, const QString &path, const QByteArray &dataScript,
                                                   StandinLanguage::Language language)
{
    Reply notFound{404, "text/plain", "not found\n", {}, {}};
    if (!host.endsWith(kServiceSuffix) && !host.endsWith(kForeignSuffix))
        return notFound;
    if (host.contains(QLatin1Char('/')) || host.contains(QLatin1String("..")) || !path.startsWith(QLatin1Char('/')))
        return notFound;
    const QStringList segments = path.split(QLatin1Char('/'));
    if (segments.contains(QStringLiteral("..")) || path.contains(QLatin1Char('\\')))
        return notFound;
    // A link that shows no page: an empty answer, or a file to keep.
    if (path == QLatin1String("/no-content"))
        return Reply{204, {}, {}, {}, {}};
    if (path == QLatin1String("/download"))
        return Reply{200, "application/octet-stream", "stand-in download\n", QStringLiteral("standin-download.bin"), {}};
    // Pages in folders name the shared scripts relative to themselves.
    if (path.endsWith(QLatin1String("/data.js")))
        return Reply{200, webContentType(path),
                     dataScript.isEmpty() ? QByteArray("window.standinData = {};\n") : dataScript, {}, {}};
    const QString codesName = StandinWebData::invitationCodesName(path, language);
    if (!codesName.isEmpty() && host.endsWith(kServiceSuffix))
        return Reply{200, "text/plain; charset=utf-8", StandinWebData::invitationCodesBody(path), codesName, {}};
    const QString exportName = StandinWebData::exportName(path, language);
    if (!exportName.isEmpty() && host.endsWith(kServiceSuffix))
        return Reply{200, "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet",
                     StandinWebData::exportBody(path, language), exportName, {}};
    QString resource;
    if (path.endsWith(QLatin1String("/qwebchannel.js")))
        resource = QStringLiteral(":/qtwebchannel/qwebchannel.js");
    else if (path.endsWith(QLatin1String("/bridge.js")))
        resource = QStringLiteral(":/standin/web/bridge.js");
    else if (path.endsWith(QLatin1String("/i18n.js")))
        resource = QStringLiteral(":/standin/web/i18n.js");
    else if (path == QLatin1String("/probe.html"))
        resource = QStringLiteral(":/standin/web/packages/probe.html");
    else if (path.startsWith(QLatin1String("/playback/")))
        resource = QStringLiteral(":/standin/web/site/") + host + QStringLiteral("/playback/index.html");
    else
        resource = QStringLiteral(":/standin/web/site/") + host + QDir::cleanPath(path);
    if (QFileInfo(resource).isDir())
        resource += QStringLiteral("/index.html");
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return notFound;
    QByteArray body = file.readAll();
    // The probe shared with the packages shows where it came from.
    if (resource.endsWith(QLatin1String(".html")))
        body.replace("{version}", "server");
    return Reply{200, webContentType(resource), body, {}, {}};
}
