#include "ZeTestEnv.h"
#include "ZeTestMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

// The program itself, started as a user would start it, with the stand-in engine and a private
// home per run. What it did is read from outside: the engine's journal (every request, in order,
// the log lines included) and the exit status.
class tst_Startup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void startsInOrderAndShutsTheEngineDown();
    void argumentsAreLoggedWithoutSecrets();
    void privacyNoticeKeepsTheProgramUp_data();
    void privacyNoticeKeepsTheProgramUp();
    void secondStartHandsOverAndEnds();
    void replacedCloudFileDoesNotHoldTheStart_data();
    void replacedCloudFileDoesNotHoldTheStart();
    void rootWithTheSandboxOnSaysWhyAndStops();

private:
    // Without the environment variables in `unset`; with `readErrors` the error output is kept.
    std::unique_ptr<QProcess> _start(const QStringList &arguments, const QStringList &unset = {},
                                     bool readErrors = false);
    // The journal's entries so far, as "name" or "log: <line>".
    QStringList _journal() const;
    void _writeCloudFile(const QJsonObject &values);
    static int indexOf(const QStringList &entries, const QString &prefix, int from = 0);
    // Waits until the program has run its start-up steps (the argument line is logged at step 13),
    // then ends the session as the desktop does and waits for the normal shutdown.
    void _endOnceStarted(QProcess &process);

    std::unique_ptr<QTemporaryDir> _home;
};

void tst_Startup::init()
{
    _home = std::make_unique<QTemporaryDir>();
    QVERIFY(_home->isValid());
}

std::unique_ptr<QProcess> tst_Startup::_start(const QStringList &arguments, const QStringList &unset,
                                              bool readErrors)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &name : unset)
        env.remove(name);
    const QString home = _home->path();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    env.insert(QStringLiteral("RTCSDK_STANDIN_JOURNAL"), home + QStringLiteral("/journal.jsonl"));
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(env);
    process->setWorkingDirectory(home);
    process->setProcessChannelMode(readErrors ? QProcess::ForwardedOutputChannel : QProcess::ForwardedChannels);
    process->start(ZeTestEnv::buildDir() + QStringLiteral("/bin/vemora-client"), arguments);
    return process;
}

QStringList tst_Startup::_journal() const
{
    QStringList entries;
    QFile file(_home->filePath(QStringLiteral("journal.jsonl")));
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    while (!file.atEnd()) {
        const QJsonObject entry = QJsonDocument::fromJson(file.readLine()).object();
        const QString name = entry.value(QStringLiteral("name")).toString();
        const QJsonObject args = entry.value(QStringLiteral("args")).toObject();
        if (name == QLatin1String("log"))
            entries << QStringLiteral("log: ") + args.value(QStringLiteral("line")).toString();
        else if (name == QLatin1String("updateRestServer"))
            entries << name + QLatin1Char(' ') + args.value(QStringLiteral("server")).toString();
        else
            entries << name;
    }
    return entries;
}

void tst_Startup::_writeCloudFile(const QJsonObject &values)
{
    QFile file(_home->filePath(QStringLiteral("all_config.json")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QJsonDocument(values).toJson());
}

int tst_Startup::indexOf(const QStringList &entries, const QString &prefix, int from)
{
    for (int i = qMax(0, from); i < entries.size(); ++i) {
        if (entries.at(i).startsWith(prefix))
            return i;
    }
    return -1;
}

void tst_Startup::_endOnceStarted(QProcess &process)
{
    QTRY_VERIFY_WITH_TIMEOUT(indexOf(_journal(), QStringLiteral("log: UI main ")) >= 0, 30000);
    process.terminate();
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
}

void tst_Startup::startsInOrderAndShutsTheEngineDown()
{
    // With an enterprise in the override file the cloud configuration is asked for at start. The
    // notice, which the built-in configuration asks for, is switched off. The login window keeps the
    // program up; the end of the session (SIGTERM) leaves through the normal shutdown.
    _writeCloudFile({{"enterpriseid", "E1"}, {"showLicenseInfo", "false"}});
    const auto process = _start({});
    _endOnceStarted(*process);
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(process->exitCode(), 0);

    const QStringList journal = _journal();
    const int init = indexOf(journal, QStringLiteral("init"));
    const int language = indexOf(journal, QStringLiteral("log: app language -> init:"));
    const int rest = indexOf(journal, QStringLiteral("updateRestServer "));
    const int cloud = indexOf(journal, QStringLiteral("getCloudConfig"));
    const int arguments = indexOf(journal, QStringLiteral("log: UI main "));
    const int shutdown = indexOf(journal, QStringLiteral("shutdown"));
    QVERIFY2(init == 0, qPrintable(journal.join(QLatin1Char('\n'))));
    QVERIFY2(init < language && language < rest && rest < cloud && cloud < arguments && arguments < shutdown,
             qPrintable(journal.join(QLatin1Char('\n'))));
    QCOMPARE(journal.count(QStringLiteral("init")), 1);
    QCOMPARE(journal.count(QStringLiteral("shutdown")), 1);
    // A meeting has a main window to show it in.
    QVERIFY2(indexOf(journal, QStringLiteral("log: UI registerMeetingWindowMakers, main window:1")) >= 0,
             qPrintable(journal.join(QLatin1Char('\n'))));
    // The REST server is "host:port".
    QVERIFY(QRegularExpression(QStringLiteral("^updateRestServer [^:/ ]+:\\d+$")).match(journal.at(rest)).hasMatch());
}

void tst_Startup::argumentsAreLoggedWithoutSecrets()
{
    _writeCloudFile({{"showLicenseInfo", "false"}});
    const auto process = _start({QStringLiteral("vemora://joinmeeting?number=8000002&pwd=2468&loginToken=tk9")});
    _endOnceStarted(*process);
    QCOMPARE(process->exitCode(), 0);
    const QString journal = _journal().join(QLatin1Char('\n'));
    QVERIFY2(journal.contains(QStringLiteral("log: UI main vemora://joinmeeting?number=8000002")), qPrintable(journal));
    QVERIFY(!journal.contains(QStringLiteral("2468")));
    QVERIFY(!journal.contains(QStringLiteral("tk9")));
}

void tst_Startup::privacyNoticeKeepsTheProgramUp_data()
{
    QTest::addColumn<QString>("showLicenseInfo");
    QTest::addColumn<bool>("shown");
    QTest::newRow("asked") << "true" << true;
    QTest::newRow("built-in configuration asks") << "" << true;
    QTest::newRow("upper case is not asking") << "TRUE" << false;
}

void tst_Startup::privacyNoticeKeepsTheProgramUp()
{
    QFETCH(QString, showLicenseInfo);
    QFETCH(bool, shown);
    if (!showLicenseInfo.isEmpty())
        _writeCloudFile({{"showLicenseInfo", showLicenseInfo}});
    const auto process = _start({});
    if (!shown) {
        _endOnceStarted(*process);
        QCOMPARE(process->exitCode(), 0);
        QCOMPARE(indexOf(_journal(), QStringLiteral("log: UI main privacy notice shown")), -1);
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(indexOf(_journal(), QStringLiteral("log: UI main privacy notice shown")) >= 0, 30000);
    QCOMPARE(process->state(), QProcess::Running);
    process->kill();
    QVERIFY(process->waitForFinished(10000));
}

void tst_Startup::secondStartHandsOverAndEnds()
{
    // The notice keeps the first instance running.
    _writeCloudFile({{"showLicenseInfo", "true"}});
    const auto first = _start({});
    QTRY_VERIFY_WITH_TIMEOUT(indexOf(_journal(), QStringLiteral("log: UI main privacy notice shown")) >= 0, 30000);

    const auto wake = _start({});
    QVERIFY(wake->waitForFinished(30000));
    QCOMPARE(wake->exitCode(), 0);
    QTRY_VERIFY(indexOf(_journal(), QStringLiteral("log: UI scheme: onSchemeReceived scheme=Wake up ZeVivAz")) >= 0);

    const QString request = QStringLiteral("vemora://joinmeeting?number=8000001");
    const auto join = _start({request});
    QVERIFY(join->waitForFinished(30000));
    QCOMPARE(join->exitCode(), 0);
    QTRY_VERIFY(indexOf(_journal(), QStringLiteral("log: UI scheme: onSchemeReceived scheme=") + request) >= 0);
    QTRY_VERIFY(indexOf(_journal(), QStringLiteral("log: UI scheme: onSchemeReceived pending type:")) >= 0);
    // Later starts start no engine of their own.
    QCOMPARE(_journal().count(QStringLiteral("init")), 1);

    // A running instance that takes no message: the later start gives up after its 5 s and ends with 1.
    ::kill(pid_t(first->processId()), SIGSTOP);
    const auto lost = _start({});
    QVERIFY(lost->waitForFinished(30000));
    QCOMPARE(lost->exitCode(), 1);
    ::kill(pid_t(first->processId()), SIGCONT);
    first->kill();
    QVERIFY(first->waitForFinished(10000));
}

// The override file in the working folder replaced between two starts: a named pipe held the start
// before the first window for good, a link to /dev/zero for ten seconds. The program starts with the
// built-in configuration (which shows the notice) and says why it did not take the file.
void tst_Startup::replacedCloudFileDoesNotHoldTheStart_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("named pipe") << "fifo"
                                << "not a regular file";
    QTest::newRow("link to /dev/zero") << "zero"
                                       << "a link out of its folder";
}

void tst_Startup::replacedCloudFileDoesNotHoldTheStart()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString path = _home->filePath(QStringLiteral("all_config.json"));
    if (kind == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    const auto process = _start({});
    QTRY_VERIFY_WITH_TIMEOUT(indexOf(_journal(), QStringLiteral("log: UI main privacy notice shown")) >= 0, 30000);
    const QString refusal = QStringLiteral("log: UI loadLocalJson the override file ") + path
        + QStringLiteral(" ignored: ") + reason;
    QVERIFY2(indexOf(_journal(), refusal) >= 0, qPrintable(_journal().join(QLatin1Char('\n'))));
    QCOMPARE(process->state(), QProcess::Running);
    process->kill();
    QVERIFY(process->waitForFinished(10000));
}

// As root the web engine refuses to run with its sandbox on, and ended the process the first time
// a page was made (a join link's meeting, the home window) with a line of its own. The program now
// says why before any window and stops with its own status, the engine shut down.
void tst_Startup::rootWithTheSandboxOnSaysWhyAndStops()
{
    if (::getuid() != 0)
        QSKIP("only a start as root meets the web engine's refusal");
    _writeCloudFile({{"showLicenseInfo", "false"}});
    const auto process = _start({QStringLiteral("vemora://joinmeeting?number=8000001&displayName=Guest")},
                                {QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX")}, true);
    QVERIFY(process->waitForFinished(30000));
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(process->exitCode(), 2);
    const QStringList lines = QString::fromLocal8Bit(process->readAllStandardError()).split(QLatin1Char('\n'));
    QVERIFY2(lines.filter(QStringLiteral("vemora-client: the web engine does not run as root")).size() == 1,
             qPrintable(lines.join(QLatin1Char('\n'))));
    QVERIFY2(lines.filter(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX=1")).size() == 1, qPrintable(lines.join(QLatin1Char('\n'))));
    const QStringList journal = _journal();
    QCOMPARE(journal.count(QStringLiteral("init")), 1);
    QCOMPARE(journal.count(QStringLiteral("shutdown")), 1);
    QCOMPARE(journal.count(QStringLiteral("anomousLogin")), 0);
}

ZE_TEST_MAIN(tst_Startup)

#include "tst_Startup.moc"
