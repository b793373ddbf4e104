#pragma once

#include "ZeTcpMessageFramer.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QTcpServer;
class QTimer;
class QTcpSocket;

// A TCP server on 127.0.0.1 for one local peer at a time. Every complete JSON value the peer sends is
// handed to the owner as one message, however the bytes were split or joined on the way; the owner's
// replies go back as UTF-8. A peer is accepted only when its socket belongs to the same local user
// as this process; a newer peer replaces the current one. An accept error pauses the server; it is
// logged and accepting resumes after a pause, a few times in a row at most.
//
/// GUI thread only; the owner passes itself as parent.
class ZeTcpHelper : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeTcpHelper)
public:
    enum EpType { Client = 0, Server = 1 };
    Q_ENUM(EpType)
    enum State { Success = 0, Failed = 1, Disconnected = 2 };
    Q_ENUM(State)

    explicit ZeTcpHelper(QObject *parent);
    ~ZeTcpHelper() override;

    // Listens on 127.0.0.1 and reports the outcome with stateChanged(Server, Success|Failed).
    void listenLocalhost(int port);
    // One listening step: the first attempt and up to three immediate retries.
    [[nodiscard]] bool listen(int port);
    void sendMsg(const QString &msg);
    // Closes the server; the current peer stays connected.
    void stop();

    // The port the server listens on, 0 when it does not listen.
    quint16 serverPort() const;

Q_SIGNALS:
    void recvMsg(const QString &msg);
    void stateChanged(ZeTcpHelper::EpType type, ZeTcpHelper::State state, const QString &error = QString());

public Q_SLOTS:
    void clientConnected();
    void acceptError();
    void clientError();

private Q_SLOTS:
    void newConnection();
    void readyRead();
    void clientDisconnected();

private:
    bool _isTrustedPeer(QTcpSocket *socket, QString *reason) const;
    void _dropClient();
    void _resumeAccepting();

    QTcpServer *_server = nullptr; // made by the first listen
    QPointer<QTcpSocket> _client;
    int _retryCount = 0;
    ZeTcpMessageFramer _framer;     // the current peer's stream
    QTimer *_acceptRetryTimer;      // resumes accepting after an accept error
    int _acceptRetryCount = 0;      // accept errors in a row
};
