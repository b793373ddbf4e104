#include "QtSingleApplication.h"
#include "ZeTestEnv.h"
#include "ZeTestRun.h"

#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>
#include <vector>

#include <csignal>

// Real processes against one another: this test process is an instance of its own id, and probe
// processes (SingleInstanceProbe) act as later starts or as other running instances.
class tst_QtSingleApplication : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void laterStartHandsOverItsText_data();
    void laterStartHandsOverItsText();
    void laterStartFailsWithoutAReceiver();
    void staleLockOfAKilledInstanceIsTakenOver();
    void racingStartsLeaveOneInstance();
    void garbageOnTheSocketIsRefused();
    void messageRaisesTheActivationWindow();

private:
    static QString probePath();
    // Starts a probe; the caller owns it.
    std::unique_ptr<QProcess> startProbe(const QStringList &arguments);
    // Whether the probe has ended, waiting for it; also true when an event loop already saw it end.
    static bool ended(QProcess &probe)
    {
        return probe.state() == QProcess::NotRunning || probe.waitForFinished(10000);
    }
    // Reads one line of a probe's output, waiting for it.
    static QByteArray readLine(QProcess &probe);
    QtSingleApplication *app() { return static_cast<QtSingleApplication *>(QCoreApplication::instance()); }
    int _round = 0;
};

QString tst_QtSingleApplication::probePath()
{
    return ZeTestEnv::buildDir() + QStringLiteral("/tests/SingleInstanceProbe");
}

std::unique_ptr<QProcess> tst_QtSingleApplication::startProbe(const QStringList &arguments)
{
    auto probe = std::make_unique<QProcess>();
    probe->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe->start(probePath(), arguments);
    return probe;
}

QByteArray tst_QtSingleApplication::readLine(QProcess &probe)
{
    while (!probe.canReadLine()) {
        if (!probe.waitForReadyRead(10000))
            return QByteArray();
    }
    return probe.readLine().trimmed();
}

void tst_QtSingleApplication::init()
{
    ++_round;
}

void tst_QtSingleApplication::laterStartHandsOverItsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("wake-up text") << QStringLiteral("Wake up ZeVivAz");
    QTest::newRow("scheme request") << QStringLiteral("vemora://joinmeeting?number=8000001&displayName=A%20B");
    QTest::newRow("Chinese and blanks") << QStringLiteral("会议 邀请 ?a=1&b=二");
    // Near the longest single command-line argument: the receiver must wait for the whole frame.
    QTest::newRow("long text") << QString(120000, QLatin1Char('x')) + QStringLiteral("end");
}

void tst_QtSingleApplication::laterStartHandsOverItsText()
{
    QFETCH(QString, text);
    QVERIFY(!app()->isRunning());
    QSignalSpy received(app(), &QtSingleApplication::messageReceived);
    const auto probe = startProbe({app()->id(), text});
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 10000);
    QCOMPARE(received.at(0).at(0).toString(), text);
    QTRY_COMPARE_WITH_TIMEOUT(probe->state(), QProcess::NotRunning, 10000);
    QCOMPARE(probe->exitStatus(), QProcess::NormalExit);
    QCOMPARE(probe->exitCode(), 0);
    QCOMPARE(received.count(), 1);
}

void tst_QtSingleApplication::laterStartFailsWithoutAReceiver()
{
    // A running instance that takes no messages (stopped): the socket accepts the connection but
    // nobody confirms, so the later start gives up after its time limit.
    const QString id = QStringLiteral("stopped-%1").arg(_round);
    const auto running = startProbe({id});
    QCOMPARE(readLine(*running), QByteArray("ready"));
    ::kill(pid_t(running->processId()), SIGSTOP);
    const auto later = startProbe({id, QStringLiteral("lost"), QStringLiteral("300")});
    QVERIFY(ended(*later));
    QCOMPARE(later->exitCode(), 1);

    // Once it runs again, a message that reached it late does not count as delivered; a new one does.
    ::kill(pid_t(running->processId()), SIGCONT);
    const auto next = startProbe({id, QStringLiteral("quit")});
    QVERIFY(ended(*next));
    QCOMPARE(next->exitCode(), 0);
    QVERIFY(ended(*running));
}

void tst_QtSingleApplication::staleLockOfAKilledInstanceIsTakenOver()
{
    const QString id = QStringLiteral("killed-%1").arg(_round);
    const auto first = startProbe({id});
    QCOMPARE(readLine(*first), QByteArray("ready"));
    first->kill(); // SIGKILL: the lock file and the socket file stay behind
    QVERIFY(ended(*first));

    const auto second = startProbe({id});
    QCOMPARE(readLine(*second), QByteArray("ready"));
    const auto sender = startProbe({id, QStringLiteral("quit")});
    QVERIFY(ended(*sender));
    QCOMPARE(sender->exitCode(), 0);
    QCOMPARE(readLine(*second), QByteArray("message ") + QByteArray("quit").toBase64());
    QVERIFY(ended(*second));
}

void tst_QtSingleApplication::racingStartsLeaveOneInstance()
{
    const QString id = QStringLiteral("race-%1").arg(_round);
    std::vector<std::unique_ptr<QProcess>> probes;
    for (int i = 0; i < 4; ++i)
        probes.push_back(startProbe({id, QStringLiteral("from %1").arg(i)}));
    for (const auto &probe : probes)
        QVERIFY(probe->waitForStarted(10000));

    // Every start but one hands its text over and ends; the one left is the running instance.
    QProcess *running = nullptr;
    int delivered = 0;
    QTRY_VERIFY_WITH_TIMEOUT([&] {
        int ended = 0;
        delivered = 0;
        for (const auto &probe : probes) {
            if (probe->state() == QProcess::NotRunning) {
                ++ended;
                delivered += probe->exitCode() == 0 ? 1 : 0;
            } else {
                running = probe.get();
            }
        }
        return ended == 3;
    }(), 15000);
    QCOMPARE(delivered, 3);
    QCOMPARE(readLine(*running), QByteArray("ready"));
    QStringList messages;
    for (int i = 0; i < 3; ++i)
        messages << QString::fromUtf8(QByteArray::fromBase64(readLine(*running).mid(8)));
    QCOMPARE(messages.size(), 3);
    const auto quit = startProbe({id, QStringLiteral("quit")});
    QVERIFY(ended(*quit));
    QVERIFY(ended(*running));
}

void tst_QtSingleApplication::garbageOnTheSocketIsRefused()
{
    QSignalSpy received(app(), &QtSingleApplication::messageReceived);
    QSignalSpy refused(app(), &QtSingleApplication::messageRefused);
    QLocalSocket socket;
    socket.connectToServer(QtSingleApplication::serverNameFor(app()->id()));
    QVERIFY(socket.waitForConnected(5000));
    socket.write(QByteArray("\xff\xff\xff\xff garbage", 12));
    QTRY_COMPARE(refused.count(), 1);
    QTRY_COMPARE(socket.state(), QLocalSocket::UnconnectedState);

    // A frame cut short is never taken as a message, and the instance still serves the next start.
    QLocalSocket partial;
    partial.connectToServer(QtSingleApplication::serverNameFor(app()->id()));
    QVERIFY(partial.waitForConnected(5000));
    partial.write(QByteArray("\x00\x00\x00\x10" "short", 9));
    partial.flush();
    partial.disconnectFromServer();
    const auto probe = startProbe({app()->id(), QStringLiteral("after")});
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 10000);
    QCOMPARE(received.at(0).at(0).toString(), QStringLiteral("after"));
    QVERIFY(ended(*probe));
    QCOMPARE(probe->exitCode(), 0);
}

void tst_QtSingleApplication::messageRaisesTheActivationWindow()
{
    QWidget window;
    window.resize(200, 100);
    window.showMinimized();
    app()->setActivationWindow(&window, true);
    const auto probe = startProbe({app()->id(), QStringLiteral("raise")});
    QTRY_VERIFY_WITH_TIMEOUT(!(window.windowState() & Qt::WindowMinimized) && window.isVisible(), 10000);
    QVERIFY(ended(*probe));

    // Without raising on messages the window stays as it is; activateWindow still raises it.
    window.hide();
    app()->setActivationWindow(&window, false);
    QSignalSpy received(app(), &QtSingleApplication::messageReceived);
    const auto quiet = startProbe({app()->id(), QStringLiteral("quiet")});
    QTRY_COMPARE_WITH_TIMEOUT(received.count(), 1, 10000);
    QVERIFY(!window.isVisible());
    app()->activateWindow();
    QVERIFY(window.isVisible());
    QVERIFY(ended(*quiet));
    app()->setActivationWindow(nullptr);
}

int main(int argc, char *argv[])
{
    ZeTestEnv::setUp();
    QtSingleApplication app(QStringLiteral("tst_QtSingleApplication"), argc, argv);
    tst_QtSingleApplication test;
    return ZeTestRun::exec(&test, argc, argv);
}

#include "tst_QtSingleApplication.moc"
