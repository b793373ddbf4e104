#include "ZeTestChildProcess.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <unistd.h>

#include <csignal>
#include <cstdio>

// A helper a test starts must not outlive the test: the test runner waits for its output pipes,
// which a helper left behind holds open. The test starts this program again as the "test" that
// starts a helper (`sleep`), kills it as a time-out or a crash would, and looks for the helper.
class tst_ZeTestChildProcess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void helperEndsWithTheTest();
};

namespace {

// Whether the process runs: a zombie that no one has reaped yet has ended too.
bool childProcessRuns(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const int afterName = line.lastIndexOf(')');
    return afterName > 0 && line.size() > afterName + 2 && line.at(afterName + 2) != 'Z';
}

// The stand-in test: starts the helper, prints its process number and waits to be killed.
int holdAHelper(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    ZeTestChildProcess helper;
    helper.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    if (!helper.waitForStarted())
        return 1;
    std::printf("%lld\n", static_cast<long long>(helper.processId()));
    std::fflush(stdout);
    for (;;)
        pause();
}

} // namespace

void tst_ZeTestChildProcess::helperEndsWithTheTest()
{
    QProcess test;
    test.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold")});
    QVERIFY(test.waitForStarted());
    QTRY_VERIFY(test.canReadLine());
    const qint64 helper = test.readLine().trimmed().toLongLong();
    QVERIFY(helper > 0);
    QVERIFY(childProcessRuns(helper));
    test.kill();
    QVERIFY(test.waitForFinished());
    QTRY_VERIFY_WITH_TIMEOUT(!childProcessRuns(helper), 10000);
}

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--hold") == 0)
        return holdAHelper(argc, argv);
    QCoreApplication application(argc, argv);
    tst_ZeTestChildProcess test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ZeTestChildProcess.moc"
