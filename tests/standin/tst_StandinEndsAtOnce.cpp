#include "StandinTestClient.h"
#include "ZeTestMain.h"

#include <QApplication>
#include <QProcess>
#include <QSslSocket>

#include <cstdio>
#include <cstdlib>

using namespace OrvaSDK;

namespace {

const char kEndsAtOnceChild[] = "tst_StandinEndsAtOnceChild";
// Each way out, this many times in a row: the engine's threads are still starting when the process
// ends, and where exactly they are differs from run to run.
constexpr int kEndsAtOnceRuns = 30;

// Takes every callback and does nothing with it.
class SilentCallbacks : public IOrvaSDKCallbacks
{
};

// The engine in a process of its own, started and ended at once: the engine's threads (the worker,
// the web server loading TLS and its certificates) are still starting as the process ends.
// "returns" ends the program's main normally (the application object goes, then the exit
// handlers run), "exits" calls exit() with the application object still there, "shuts down" shuts
// the engine down first, as the program does on its way out. With "https" the process first loads
// TLS itself, as the client's HTTPS requests do right after the engine's start: OpenSSL then
// registers its exit clean-up after the engine was made, and that clean-up runs before anything
// made earlier is destroyed.
int endsAtOnce(int argc, char *argv[])
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    // Made before the application object, so that it outlives whatever the engine still delivers.
    static SilentCallbacks callbacks;
    ZeTestEnv::setUp();
    QApplication app(argc, argv);
    StandinTestClient client;
    QString error;
    if (!client.load(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 3;
    }
    ZeInitSettings settings;
    if (client.engine->init(&callbacks, &settings) != 0)
        return 4;
    if (mode.startsWith("https ") && !QSslSocket::supportsSsl())
        return 5;
    if (mode.endsWith("exits"))
        std::exit(0);
    if (mode.endsWith("shuts down"))
        client.engine->shutdown();
    else if (!mode.endsWith("returns"))
        return 6;
    return 0;
}

[[maybe_unused]] const bool endsAtOnceChildRegistered = ZeTestRegistry::add(kEndsAtOnceChild, endsAtOnce);

} // namespace

// A process that ends right after it has started the engine ends cleanly, however it ends: no
// thread of the engine may still run when the exit handlers and the libraries' own clean-ups do.
class tst_StandinEndsAtOnce : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void endsCleanly_data();
    void endsCleanly();
};

void tst_StandinEndsAtOnce::endsCleanly_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("main returns") << QStringLiteral("returns");
    QTest::newRow("exit() with the application object") << QStringLiteral("exits");
    QTest::newRow("TLS of its own, main returns") << QStringLiteral("https returns");
    QTest::newRow("TLS of its own, exit()") << QStringLiteral("https exits");
    QTest::newRow("engine shut down, then main returns") << QStringLiteral("shuts down");
    QTest::newRow("TLS of its own, engine shut down, main returns") << QStringLiteral("https shuts down");
}

void tst_StandinEndsAtOnce::endsCleanly()
{
    QFETCH(QString, mode);
    int crashed = 0;
    int failed = 0;
    QString first;
    for (int run = 1; run <= kEndsAtOnceRuns; ++run) {
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kEndsAtOnceChild), mode});
        // A thread caught in a lock that a clean-up has freed may hang the process instead.
        if (!child.waitForFinished(30000)) {
            child.kill();
            child.waitForFinished();
            QFAIL(qPrintable(QStringLiteral("run %1 of %2 did not end; %3 crashed before, %4 failed")
                                 .arg(run).arg(kEndsAtOnceRuns).arg(crashed).arg(failed)));
        }
        const bool crash = child.exitStatus() != QProcess::NormalExit;
        if (!crash && child.exitCode() == 0)
            continue;
        ++(crash ? crashed : failed);
        if (first.isEmpty())
            first = QStringLiteral("run %1 %2: %3")
                        .arg(run)
                        .arg(crash ? QStringLiteral("crashed") : QStringLiteral("ended with %1").arg(child.exitCode()))
                        .arg(QString::fromLocal8Bit(child.readAll().right(2000)));
    }
    QVERIFY2(crashed + failed == 0, qPrintable(QStringLiteral("%1 of %2 runs crashed, %3 ended otherwise than with 0; %4")
                                                   .arg(crashed).arg(kEndsAtOnceRuns).arg(failed).arg(first)));
}

ZE_TEST_MAIN(tst_StandinEndsAtOnce)
#include "tst_StandinEndsAtOnce.moc"
