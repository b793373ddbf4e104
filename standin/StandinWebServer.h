#pragma once

#include "StandinLanguage.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

class QThread;

/// The stand-in's loopback HTTPS server: it serves the simulated service's web pages
/// (web/site/<host>/ in the stand-in's resources) for hosts under ".vemora.localhost" (the
/// service) and ".elsewhere.localhost" (foreign sites), with the certificates the build makes or,
/// installed, those made for the user (StandinWebCertificates).
/// Every host also serves "/qwebchannel.js" (Qt's own), "/bridge.js", the pages' words in their
/// languages "/i18n.js", the pages' data "/data.js", "/redirect?to=<address>", a 302 to that
/// address (as a site that sends its visitors on), "/no-content", a 204, and "/download", a file
/// to keep (links that show no page); the service's hosts serve the live roster of the call at
/// "/members/roster", and the chat's host takes the chat page's reports of what it shows, POSTed
/// to "/chat/record" from the chat page's own origin.
///
/// The listening socket is opened when the scenario is read (so that its port can stand for
/// "{webPort}" in the scenario's texts) and served from init on a thread of its own with an event
/// loop (QTcpServer and QSslSocket live there). Without certificates the server stays off and
/// says so in the log.
class StandinWebServer
{
public:
    using Logger = std::function<void(const char *line)>;
    /// The pages' data script ("/data.js"), asked for on the server's thread at every request.
    using DataSource = std::function<QByteArray()>;
    /// The live roster of a meeting by its number ("/members/roster?conferenceNo=..."), as JSON,
    /// asked for on the server's thread.
    using RosterSource = std::function<QByteArray(const QString &conferenceNo)>;
    /// Takes one report of the chat page (the JSON body of a POST to "/chat/record") on the
    /// server's thread; false with the reason for one it refuses.
    using ChatRecordSink = std::function<bool(const QByteArray &report, QString *error)>;
    /// What the pages read and report, each asked on the server's thread.
    struct Sources
    {
        DataSource data;
        RosterSource roster;
        ChatRecordSink chatRecord;
    };

    struct Reply
    {
        int status = 404;
        QByteArray contentType;
        QByteArray body;
        QString fileName; ///< an export's file name, sent as an attachment's name
        QByteArray location; ///< a redirect's target, sent as its "Location"
        bool anyOrigin = false; ///< readable by pages of every origin (package pages are local files)
    };

    StandinWebServer();
    ~StandinWebServer();
    StandinWebServer(const StandinWebServer &) = delete;
    StandinWebServer &operator=(const StandinWebServer &) = delete;

    /// Opens the listening socket on 127.0.0.1 at `requestedPort` (0: a free port) unless it is
    /// open already; returns the port, 0 when it could not be opened.
    int reserve(int requestedPort);
    int port() const { return _port; }
    /// The folder with the certificates to serve with, asked on the server's own thread.
    using CertificateSource = std::function<QString()>;
    /// Starts serving with the certificates in the folder `certFolder` names (server.crt,
    /// server.key; see StandinWebCertificates); logs why the server stays off, and closes the
    /// listening socket then. The folder is asked for, and TLS and the certificates are loaded, on
    /// the server's thread: connections made meanwhile wait on the listening socket. A running
    /// server is left alone.
    void start(const CertificateSource &certFolder, const Logger &log, const Sources &sources = Sources());
    void stop();
    bool isRunning() const;
    /// While down, every connection is closed as it comes, before TLS and without an answer: the
    /// pages fail as they do when the service's web server does not answer. Any thread.
    void setDown(bool down);
    bool isDown() const;

    /// What the server answers for GET `path` (already percent-decoded, without query) on `host`,
    /// with `dataScript` as "/data.js". Exports of the meeting-control pages and a broadcast's
    /// invitation codes come as attachments named in `language` (the one the request's query names).
    static Reply replyFor(const QString &host, const QString &path, const QByteArray &dataScript = QByteArray(),
                          StandinLanguage::Language language = StandinLanguage::English);
    /// What the server answers for GET "/members/roster" on `host` with `rosterJson`: the service's
    /// answer, readable from the console's package page; not found on a foreign host.
    static Reply rosterReply(const QString &host, const QByteArray &rosterJson);
    /// The answer to "/redirect" with the query item `to`: 302 to it, 400 without one.
    static Reply redirectTo(const QString &to);
    /// What the server answers for a POST of `body` to "/chat/record" on `host` from a page of
    /// `origin` (its "Origin" header): 204 once `sink` took the report; 403 from any other origin
    /// than the chat host's own ("https://<host>:<port>"), so that no other page writes the record;
    /// 404 on another host; 400 for a report the sink refuses.
    static Reply chatRecordReply(const QString &host, int port, const QByteArray &origin, const QByteArray &body,
                                 const ChatRecordSink &sink);
    /// The largest report body the server reads: a few seconds of a busy chat.
    static constexpr int kMaxReportBytes = 64 * 1024;

private:
    int _fd = -1;
    int _port = 0;
    std::unique_ptr<QThread> _thread;
    std::shared_ptr<std::atomic<bool>> _down = std::make_shared<std::atomic<bool>>(false);
};
