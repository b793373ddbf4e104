#include "ZeCrashHandler.h"
#include "ZeDumpDescriptor.h"
#include "ZeTestMain.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const QString kChildOption = QStringLiteral("--ze-crash-child=");

QString childMode()
{
    for (const QString &arg : QCoreApplication::arguments()) {
        if (arg.startsWith(kChildOption))
            return arg.mid(kChildOption.size());
    }
    return QString();
}

char g_markerPath[4096];

// Writes "<succeeded> <dump path>" into the marker file, from inside the signal handler.
bool markerCallback(const ZeDumpDescriptor &descriptor, void *context, bool succeeded)
{
    const int fd = ::open(g_markerPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0)
        return succeeded;
    const char *flag = succeeded ? "1 " : "0 ";
    ssize_t ignored = ::write(fd, flag, 2);
    ignored = ::write(fd, descriptor.path(), std::strlen(descriptor.path()));
    ignored = ::write(fd, context == g_markerPath ? " context" : " nocontext", context == g_markerPath ? 8 : 10);
    Q_UNUSED(ignored)
    ::close(fd);
    return succeeded;
}

volatile bool g_keepRecursing = true;

int overflow(int depth)
{
    volatile char frame[1024];
    frame[0] = static_cast<char>(depth);
    if (!g_keepRecursing)
        return frame[0];
    return overflow(depth + 1) + frame[0];
}

QStringList dumpFiles(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.dmp")}, QDir::Files);
}

[[noreturn]] void childFails(const char *why)
{
    std::fprintf(stderr, "crash child: %s\n", why);
    std::_Exit(2);
}

// The crashing child: installs the handler for the folder the parent named, then crashes the way
// `mode` says. Never returns.
[[noreturn]] void crashChild(const QString &mode)
{
    // No core file: the crash is the point of the test.
    const struct rlimit noCore = {0, 0};
    setrlimit(RLIMIT_CORE, &noCore);

    const QString folder = qEnvironmentVariable("ZE_TEST_FOLDER");
    const QByteArray marker = QFile::encodeName(folder + QStringLiteral("/marker"));
    std::memcpy(g_markerPath, marker.constData(), static_cast<size_t>(marker.size()) + 1);
    QString dayFolder = folder + QStringLiteral("/day");
    if (mode == QLatin1String("blocked")) {
        QFile blocker(folder + QStringLiteral("/blocker"));
        if (!blocker.open(QIODevice::WriteOnly)) // a file where a folder would have to be
            childFails("cannot make the blocking file");
        dayFolder = blocker.fileName() + QStringLiteral("/day");
    } else if (!QDir().mkpath(dayFolder)) {
        childFails("cannot make the dump folder");
    }
    const ZeDumpDescriptor descriptor(QFile::encodeName(dayFolder));
    auto *handler = new ZeCrashHandler(descriptor, &markerCallback, g_markerPath);
    if (!handler->isInstalled())
        childFails("the handler is not installed");
    if (ZeCrashHandler(descriptor, &markerCallback, nullptr).isInstalled())
        childFails("a second handler was installed");

    if (mode == QLatin1String("removed") && !QDir(dayFolder).removeRecursively())
        childFails("cannot remove the dump folder");
    if (mode == QLatin1String("moved") && !handler->setDumpDirectory(QFile::encodeName(folder + QStringLiteral("/later"))))
        childFails("cannot move the dump folder");

    if (mode == QLatin1String("abort"))
        std::abort();
    else if (mode == QLatin1String("overflow"))
        overflow(0);
    else if (mode == QLatin1String("bus"))
        std::raise(SIGBUS);
    else if (mode == QLatin1String("fpe"))
        std::raise(SIGFPE);
    else if (mode == QLatin1String("ill"))
        std::raise(SIGILL);
    else
        *reinterpret_cast<volatile int *>(0x10) = 1;
    childFails("still alive after the crash");
}

} // namespace

class tst_ZeCrashHandler : public QObject
{
    Q_OBJECT

public:
    tst_ZeCrashHandler()
    {
        const QString mode = childMode();
        if (!mode.isEmpty())
            crashChild(mode);
    }

private Q_SLOTS:
    void crashLeavesADump_data();
    void crashLeavesADump();
    void invalidFolderInstallsNothing();
};

void tst_ZeCrashHandler::crashLeavesADump_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("signal");
    QTest::addColumn<QString>("dumpIn"); // where the dump must be, relative to the test folder
    QTest::addColumn<bool>("written");
    QTest::newRow("segmentation fault") << "segv" << SIGSEGV << "day" << true;
    QTest::newRow("abort") << "abort" << SIGABRT << "day" << true;
    QTest::newRow("stack overflow") << "overflow" << SIGSEGV << "day" << true;
    QTest::newRow("raised SIGBUS") << "bus" << SIGBUS << "day" << true;
    QTest::newRow("raised SIGFPE") << "fpe" << SIGFPE << "day" << true;
    QTest::newRow("raised SIGILL") << "ill" << SIGILL << "day" << true;
    QTest::newRow("folder removed after install") << "removed" << SIGSEGV << "day" << true;
    QTest::newRow("folder changed after install") << "moved" << SIGSEGV << "later" << true;
    QTest::newRow("folder cannot be made") << "blocked" << SIGSEGV << "" << false;
}

void tst_ZeCrashHandler::crashLeavesADump()
{
    QFETCH(QString, mode);
    QFETCH(int, signal);
    QFETCH(QString, dumpIn);
    QFETCH(bool, written);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZE_TEST_FOLDER"), dir.path());
    env.insert(QStringLiteral("TMPDIR"), dir.path()); // the child's private home goes here
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(dir.path());
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {kChildOption + mode});
    QVERIFY(child.waitForFinished(30000));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::CrashExit, output.constData());
    QCOMPARE(child.exitCode(), signal); // ended by the same signal, as without the handler

    QFile markerFile(dir.filePath(QStringLiteral("marker")));
    QVERIFY2(markerFile.open(QIODevice::ReadOnly), "the dump callback did not run");
    const QList<QByteArray> marker = markerFile.readAll().split(' ');
    QCOMPARE(marker.size(), 3);
    QCOMPARE(marker.at(0), written ? QByteArray("1") : QByteArray("0"));
    QCOMPARE(marker.at(2), QByteArray("context"));
    if (!written)
        return;

    const QString folder = dir.filePath(dumpIn);
    const QStringList dumps = dumpFiles(folder);
    QCOMPARE(dumps.size(), 1);
    QCOMPARE(QString::fromLocal8Bit(marker.at(1)), folder + QLatin1Char('/') + dumps.first());
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f-]{36}\\.dmp$")).match(dumps.first()).hasMatch());
    QFile dumpFile(folder + QLatin1Char('/') + dumps.first());
    QVERIFY(dumpFile.open(QIODevice::ReadOnly));
    const QString dump = QString::fromUtf8(dumpFile.readAll());
    QVERIFY(dump.startsWith(QStringLiteral("ZeCrashDump 1\n")));
    QVERIFY2(dump.contains(QStringLiteral("\nsignal %1 ").arg(signal)), qPrintable(dump.left(300)));
    QVERIFY(dump.contains(QStringLiteral("\npid ")));
#if defined(__x86_64__)
    const QString pcName = QStringLiteral("rip");
    QVERIFY(dump.contains(QStringLiteral("\nregisters x86_64\n")));
#elif defined(__aarch64__)
    const QString pcName = QStringLiteral("pc");
    QVERIFY(dump.contains(QStringLiteral("\nregisters aarch64\n")));
#endif
    QVERIFY(dump.contains(QStringLiteral("\nstack\nframe 0x")) || dump.contains(QStringLiteral("\nstack\npc 0x")));
    // The loaded modules: the test program itself is among them.
    const int modules = dump.indexOf(QStringLiteral("\nmodules\n"));
    QVERIFY(modules > 0);
    QVERIFY(dump.mid(modules).contains(QCoreApplication::applicationFilePath()));

    if (mode == QLatin1String("segv")) {
        // The faulting address, and the crashing frame first on the stack.
        QVERIFY2(dump.contains(QStringLiteral("\naddress 0x0000000000000010\n")), qPrintable(dump.left(300)));
#if defined(__x86_64__) || defined(__aarch64__)
        const QRegularExpressionMatch pc
            = QRegularExpression(QStringLiteral("\n%1 (0x[0-9a-f]{16})\n").arg(pcName)).match(dump);
        QVERIFY(pc.hasMatch());
        QVERIFY2(dump.contains(QStringLiteral("\nstack\nframe ") + pc.captured(1)), qPrintable(dump));
#endif
    }
}

void tst_ZeCrashHandler::invalidFolderInstallsNothing()
{
    const ZeCrashHandler handler(ZeDumpDescriptor(QByteArray()), &markerCallback, nullptr);
    QVERIFY(!handler.isInstalled());
    QVERIFY(!ZeDumpDescriptor(QByteArray(ZeDumpDescriptor::kMaxPath, 'a')).isValid());
}

ZE_TEST_MAIN(tst_ZeCrashHandler)
#include "tst_ZeCrashHandler.moc"
