#pragma once

#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "StandinWebControl.h"
#include "UILogImpl.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <functional>
#include <memory>
#include <utility>

// What the web kit's tests share: the stand-in engine started through the bridge with the demo
// account signed in (so the server configuration names the service's hosts), the stand-in's web
// controls, and the log lines captured from the log entry.
namespace WebKitTestSupport {

inline QStringList &logLines()
{
    static QStringList lines;
    return lines;
}

inline QMutex &logMutex()
{
    static QMutex mutex;
    return mutex;
}

inline void captureLog()
{
    ZeLogSink::install([](const char *line) {
        QMutexLocker locker(&logMutex());
        logLines() << QString::fromUtf8(line);
    });
}

inline QStringList logged(const QString &text)
{
    QMutexLocker locker(&logMutex());
    return logLines().filter(text);
}

inline QString allLog()
{
    QMutexLocker locker(&logMutex());
    return logLines().join(QLatin1Char('\n'));
}

inline void clearLog()
{
    QMutexLocker locker(&logMutex());
    logLines().clear();
}

struct WebControls
{
    StandinPublishWebPackageFunction publish = nullptr;
    StandinSetWebPackageRecordFunction setRecord = nullptr;
    StandinWebPortFunction port = nullptr;
};

// Loads the stand-in, starts it through the bridge and signs the demo account in.
inline bool startSignedIn(StandinTestClient *standin, WebControls *controls, QString *error)
{
    if (!standin->load(error))
        return false;
    QLibrary library(QStringLiteral("librtcsdk.so"));
    controls->publish = reinterpret_cast<StandinPublishWebPackageFunction>(library.resolve("standinPublishWebPackage"));
    controls->setRecord =
        reinterpret_cast<StandinSetWebPackageRecordFunction>(library.resolve("standinSetWebPackageRecord"));
    controls->port = reinterpret_cast<StandinWebPortFunction>(library.resolve("standinWebPort"));
    if (!controls->publish || !controls->setRecord || !controls->port) {
        *error = QStringLiteral("the stand-in's web controls are missing");
        return false;
    }
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    if (bridge->init(ZeMeetingKitConfigs()) != 0) {
        *error = QStringLiteral("the bridge did not start the stand-in");
        return false;
    }
    captureLog();
    bool loggedIn = false;
    QObject context;
    QObject::connect(bridge, &OrvaSdkAdaptor::sigLoginResult, &context,
                     [&loggedIn](OrvaSDK::ZeLoginState state, int, const OrvaSDK::ZeAccountInfo &) {
                         loggedIn = loggedIn || state == OrvaSDK::ZeLoginState_LoggedIn;
                     });
    bridge->login(std::string("demo@vemora.test"), std::string("Demo@2024"));
    if (!QTest::qWaitFor([&] { return loggedIn && !bridge->serverConfig().serviceHost.isEmpty(); }, 20000)) {
        *error = QStringLiteral("the demo account did not sign in");
        return false;
    }
    return true;
}

inline QString serviceAddress(const WebControls &controls, const QString &host, const QString &path)
{
    return QStringLiteral("https://%1:%2%3").arg(host).arg(controls.port()).arg(path);
}

// Runs `script` in the page and returns its result once the page answered (an invalid value when
// it did not within the wait).
inline QVariant runScript(QWebEngineView *view, const QString &script)
{
    // An answer that comes after the wait gave up lands in the shared state, not in this frame.
    const auto result = std::make_shared<QVariant>();
    const auto done = std::make_shared<bool>(false);
    view->page()->runJavaScript(script, [done, result](const QVariant &value) {
        *result = value;
        *done = true;
    });
    if (!QTest::qWaitFor([done] { return *done; }, 20000))
        return QVariant();
    return *result;
}

// A plain http server on the loopback interface. Each request is answered once its whole head is
// in, however it arrives, with the body `answer` gives for it; `answer` may change the content
// type, which starts as "text/html".
class LoopbackPageServer : public QTcpServer
{
public:
    using Answer = std::function<QByteArray(const QByteArray &request, QByteArray *type)>;
    explicit LoopbackPageServer(Answer answer) : _answer(std::move(answer))
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QByteArray request = socket->property("request").toByteArray() + socket->readAll();
                    socket->setProperty("request", request);
                    if (!request.contains("\r\n\r\n"))
                        return;
                    QByteArray type = QByteArrayLiteral("text/html");
                    const QByteArray body = _answer(request, &type);
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\nContent-Length: "
                                  + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }

private:
    Answer _answer;
};

} // namespace WebKitTestSupport
