#include "UILogImpl.h"
#include "ZeTcpHelper.h"
#include "ZeTestMain.h"

#include <QHostAddress>
#include <QObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>

namespace {

QStringList g_logZeTcpHelper;

void captureLineZeTcpHelper(const char *line)
{
    g_logZeTcpHelper << QString::fromUtf8(line);
}

bool logContains(const QString &part)
{
    for (const QString &line : qAsConst(g_logZeTcpHelper)) {
        if (line.contains(part))
            return true;
    }
    return false;
}

QStringList messages(const QSignalSpy &spy)
{
    QStringList result;
    for (const QList<QVariant> &args : spy)
        result << args.at(0).toString();
    return result;
}

} // namespace

class tst_ZeTcpHelper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void listensOnLoopbackOnly();
    void framesMessages_data();
    void framesMessages();
    void dropsAnEndlessMessage();
    void sendsRepliesToTheCurrentPeer();
    void newerPeerReplacesTheCurrent();
    void reportsPeerDisconnect();
    void busyPortFails();
    void refusesPeerOfAnotherUser();
    void refusesPeerThatClosedBeforeTheCheck();
    void resumesAcceptingAfterAnError();

private:
    std::unique_ptr<QTcpSocket> _connect();
    std::unique_ptr<QObject> _owner;
    ZeTcpHelper *_helper = nullptr;
};

void tst_ZeTcpHelper::initTestCase()
{
    ZeLogSink::install(&captureLineZeTcpHelper);
}

void tst_ZeTcpHelper::init()
{
    g_logZeTcpHelper.clear();
    _owner = std::make_unique<QObject>();
    _helper = new ZeTcpHelper(_owner.get());
    QSignalSpy states(_helper, &ZeTcpHelper::stateChanged);
    _helper->listenLocalhost(0); // any free port
    QCOMPARE(states.count(), 1);
    QCOMPARE(states.at(0).at(0).value<ZeTcpHelper::EpType>(), ZeTcpHelper::Server);
    QCOMPARE(states.at(0).at(1).value<ZeTcpHelper::State>(), ZeTcpHelper::Success);
    QVERIFY(_helper->serverPort() != 0);
}

void tst_ZeTcpHelper::cleanup()
{
    _owner.reset();
    _helper = nullptr;
}

std::unique_ptr<QTcpSocket> tst_ZeTcpHelper::_connect()
{
    auto socket = std::make_unique<QTcpSocket>();
    socket->connectToHost(QHostAddress(QHostAddress::LocalHost), _helper->serverPort());
    if (!socket->waitForConnected(5000))
        return nullptr;
    return socket;
}

void tst_ZeTcpHelper::listensOnLoopbackOnly()
{
    const auto servers = _owner->findChildren<QTcpServer *>();
    QCOMPARE(servers.size(), 1);
    QCOMPARE(servers.first()->serverAddress(), QHostAddress(QHostAddress::LocalHost));
}

void tst_ZeTcpHelper::framesMessages_data()
{
    QTest::addColumn<QList<QByteArray>>("writes"); // each written and flushed on its own
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("one message") << QList<QByteArray>{R"({"a":1})"} << QStringList{R"({"a":1})"};
    QTest::newRow("split message") << QList<QByteArray>{R"({"a":)", R"( "b"})"} << QStringList{R"({"a": "b"})"};
    QTest::newRow("joined messages") << QList<QByteArray>{R"({"a":1}{"b":[2,{"c":3}]})"}
                                     << QStringList{R"({"a":1})", R"({"b":[2,{"c":3}]})"};
    QTest::newRow("joined and split") << QList<QByteArray>{R"({"a":1}{"b")", R"(:2})"}
                                      << QStringList{R"({"a":1})", R"({"b":2})"};
    QTest::newRow("brackets and quotes inside strings")
        << QList<QByteArray>{R"({"a":"}{\"]"})", R"({"b":"\\"})"} << QStringList{R"({"a":"}{\"]"})", R"({"b":"\\"})"};
    QTest::newRow("separators and terminators between")
        << QList<QByteArray>{QByteArray(" {\"a\":1}\r\n\0\t[1]\0", 16)} << QStringList{R"({"a":1})", "[1]"};
    QTest::newRow("character split over two reads")
        << QList<QByteArray>{QByteArray("{\"n\":\"\xe5\xbc"), QByteArray("\xa0\"}")}
        << QStringList{QStringLiteral("{\"n\":\"张\"}")};
    QTest::newRow("text before a message")
        << QList<QByteArray>{R"(hello{"a":1})"} << QStringList{"hello", R"({"a":1})"};
    QTest::newRow("mismatched bracket") << QList<QByteArray>{R"({"a":1]{"b":2})"}
                                        << QStringList{R"({"a":1])", R"({"b":2})"};
    QTest::newRow("zero byte inside a message")
        << QList<QByteArray>{QByteArray("{\"a\"\0{\"b\":2}", 12)} << QStringList{R"({"a")", R"({"b":2})"};
}

void tst_ZeTcpHelper::framesMessages()
{
    QFETCH(QList<QByteArray>, writes);
    QFETCH(QStringList, expected);

    QSignalSpy received(_helper, &ZeTcpHelper::recvMsg);
    auto client = _connect();
    QVERIFY(client);
    QTRY_VERIFY(_helper->findChild<QTcpSocket *>());
    QTcpSocket *serverSide = _helper->findChild<QTcpSocket *>();
    for (const QByteArray &chunk : qAsConst(writes)) {
        // Each chunk is read on its own before the next is sent; the helper's slot runs first.
        QSignalSpy arrived(serverSide, &QTcpSocket::readyRead);
        client->write(chunk);
        QVERIFY(client->waitForBytesWritten(5000));
        QVERIFY(arrived.wait(20000));
    }
    QTRY_COMPARE(messages(received), expected);
}

void tst_ZeTcpHelper::dropsAnEndlessMessage()
{
    QSignalSpy received(_helper, &ZeTcpHelper::recvMsg);
    auto client = _connect();
    QVERIFY(client);
    client->write("{\"x\":\"" + QByteArray(1100 * 1024, 'a'));
    QTRY_VERIFY(logContains(QStringLiteral("without a message end")));
    // The rest of the endless string is skipped, text in it that looks like messages too, however
    // the kernel cut the bytes; the next message gets through.
    client->write(R"(aaa {"inside":1} [2] "}{"ok":1})");
    QTRY_COMPARE(messages(received), QStringList{R"({"ok":1})"});
}

void tst_ZeTcpHelper::sendsRepliesToTheCurrentPeer()
{
    _helper->sendMsg(QStringLiteral("nobody")); // no peer yet: dropped
    auto client = _connect();
    QVERIFY(client);
    QSignalSpy received(_helper, &ZeTcpHelper::recvMsg);
    client->write("{}");
    QTRY_COMPARE(received.count(), 1); // the helper has taken the peer by now
    _helper->sendMsg(QStringLiteral("{\"名\":1}"));
    QByteArray reply;
    QTRY_COMPARE(reply += client->readAll(), QStringLiteral("{\"名\":1}").toUtf8());
}

void tst_ZeTcpHelper::newerPeerReplacesTheCurrent()
{
    QSignalSpy received(_helper, &ZeTcpHelper::recvMsg);
    auto first = _connect();
    QVERIFY(first);
    first->write(R"({"from":1})");
    QTRY_COMPARE(received.count(), 1);

    auto second = _connect();
    QVERIFY(second);
    QTRY_COMPARE(first->state(), QAbstractSocket::UnconnectedState);
    second->write(R"({"from":2})");
    QTRY_COMPARE(received.count(), 2);
    QCOMPARE(received.at(1).at(0).toString(), QStringLiteral(R"({"from":2})"));
    _helper->sendMsg(QStringLiteral("reply"));
    QByteArray reply;
    QTRY_COMPARE(reply += second->readAll(), QByteArray("reply"));
}

void tst_ZeTcpHelper::reportsPeerDisconnect()
{
    QSignalSpy states(_helper, &ZeTcpHelper::stateChanged);
    QSignalSpy received(_helper, &ZeTcpHelper::recvMsg);
    auto client = _connect();
    QVERIFY(client);
    client->write(R"({"a":1}{"unfinished":)");
    QTRY_COMPARE(received.count(), 1);
    client->disconnectFromHost();
    QTRY_COMPARE(states.count(), 1);
    QCOMPARE(states.at(0).at(0).value<ZeTcpHelper::EpType>(), ZeTcpHelper::Client);
    QCOMPARE(states.at(0).at(1).value<ZeTcpHelper::State>(), ZeTcpHelper::Disconnected);
    QVERIFY(states.at(0).at(2).toString().isEmpty());
    QVERIFY(logContains(QStringLiteral("unfinished message")));
    _helper->sendMsg(QStringLiteral("lost")); // goes nowhere, must not crash
}

void tst_ZeTcpHelper::busyPortFails()
{
    QObject owner;
    auto *second = new ZeTcpHelper(&owner);
    QSignalSpy states(second, &ZeTcpHelper::stateChanged);
    second->listenLocalhost(_helper->serverPort());
    QCOMPARE(states.count(), 1);
    QCOMPARE(states.at(0).at(0).value<ZeTcpHelper::EpType>(), ZeTcpHelper::Server);
    QCOMPARE(states.at(0).at(1).value<ZeTcpHelper::State>(), ZeTcpHelper::Failed);
    QCOMPARE(second->serverPort(), quint16(0));

    // Once the port is free again a new attempt succeeds.
    const quint16 port = _helper->serverPort();
    _helper->stop();
    second->listenLocalhost(port);
    QCOMPARE(states.at(1).at(1).value<ZeTcpHelper::State>(), ZeTcpHelper::Success);
}

void tst_ZeTcpHelper::refusesPeerOfAnotherUser()
{
    if (::getuid() != 0)
        QSKIP("needs root to connect as another user");
    QSignalSpy received(_helper, &ZeTcpHelper::recvMsg);
    const quint16 port = _helper->serverPort();
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // Only async-signal-safe calls here: the parent has threads.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0)
            ::_exit(2);
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0)
            ::_exit(3);
        const char message[] = "{\"type\":\"VemoraOutlookPlugin\"}";
        if (::write(fd, message, sizeof message - 1) < 0)
            ::_exit(4);
        char buffer[16];
        while (::read(fd, buffer, sizeof buffer) > 0) {
        }
        ::_exit(0); // the server closed the connection
    }
    QTRY_VERIFY(logContains(QStringLiteral("owned by uid 65534")));
    int status = -1;
    pid_t reaped = 0;
    QTRY_VERIFY((reaped = reaped ? reaped : ::waitpid(child, &status, WNOHANG)) != 0);
    QCOMPARE(reaped, child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
    QCOMPARE(received.count(), 0);

    // Our own user is still welcome afterwards.
    auto client = _connect();
    QVERIFY(client);
    client->write("{}");
    QTRY_COMPARE(received.count(), 1);
}

void tst_ZeTcpHelper::refusesPeerThatClosedBeforeTheCheck()
{
    // Connected, sent and closed before the event loop runs the check: the peer's socket is closing
    // and may show root as its owner, which must not pass for our user even when we are root.
    QSignalSpy received(_helper, &ZeTcpHelper::recvMsg);
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(_helper->serverPort());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    QCOMPARE(::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    const char message[] = "{\"early\":1}";
    QCOMPARE(::write(fd, message, sizeof message - 1), static_cast<ssize_t>(sizeof message - 1));
    ::close(fd);
    QTRY_VERIFY(logContains(QStringLiteral("not established")));
    QCOMPARE(received.count(), 0);
}

void tst_ZeTcpHelper::resumesAcceptingAfterAnError()
{
    QSignalSpy received(_helper, &ZeTcpHelper::recvMsg);
    auto *retry = _helper->findChild<QTimer *>(QStringLiteral("acceptRetryTimer"));
    QVERIFY(retry);
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    QVERIFY(fd >= 0);

    // No descriptor left for the server's accept: it fails with "too many open files" and pauses.
    rlimit saved{};
    QCOMPARE(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit tight = saved;
    tight.rlim_cur = static_cast<rlim_t>(fd + 1);
    QCOMPARE(::setrlimit(RLIMIT_NOFILE, &tight), 0);
    QList<int> fillers; // holes below the limit would let accept succeed
    for (int filler = ::dup(fd); filler >= 0; filler = ::dup(fd))
        fillers << filler;
    const auto restore = [&] {
        for (int filler : qAsConst(fillers))
            ::close(filler);
        fillers.clear();
        ::setrlimit(RLIMIT_NOFILE, &saved);
    };

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(_helper->serverPort());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool connected = ::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    const char message[] = "{\"after\":\"error\"}";
    const bool written = connected && ::write(fd, message, sizeof message - 1) == sizeof message - 1;
    const bool errorSeen = QTest::qWaitFor([] { return logContains(QStringLiteral("retry 1 of")); }, 5000);
    restore();
    QVERIFY(connected);
    QVERIFY(written);
    QVERIFY(errorSeen);
    QCOMPARE(received.count(), 0);
    QVERIFY(retry->isActive());

    // The pause is over once the timer fires; the waiting peer is accepted and heard.
    retry->setInterval(0);
    retry->start();
    QTRY_COMPARE(messages(received), QStringList{QString::fromUtf8(message)});
    ::close(fd);
}

ZE_TEST_MAIN(tst_ZeTcpHelper)
#include "tst_ZeTcpHelper.moc"
