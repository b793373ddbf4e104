#include "OrvaSdkAdaptor.h"
#include "ZeApplication.h"
#include "ZeAwakeEvent.h"
#include "ZeEventBus.h"
#include "ZeTestEnv.h"
#include "ZeTestRun.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <cstdio>

// Each case needs an application object of its own, made with its own command line, so the test
// starts this program again in probe mode (ZE_APP_PROBE set) with the arguments of the case. The
// probe makes the ZeApplication, watches the event bus and the activation window, and prints what
// it saw as one JSON object.
namespace {

constexpr int kSchemeRequest = 1002;

// Records the scheme requests the bus delivers.
class BusWatcher : public QObject
{
public:
    QJsonArray events;
    bool event(QEvent *event) override
    {
        if (event->type() != QEvent::Type(kSchemeRequest))
            return QObject::event(event);
        const auto *awake = static_cast<ZeAwakeEvent *>(event);
        events.append(QJsonObject{{QStringLiteral("awakeType"), int(awake->awakeType())},
                                  {QStringLiteral("type"), awake->type()},
                                  {QStringLiteral("number"), awake->number()}});
        return true;
    }
};

int runProbe(int argc, char **argv)
{
    ZeApplication app(QStringLiteral("tst_ZeApplication_probe"), argc, argv);
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    QWidget window;
    app.setActivationWindow(&window, true);

    // What the constructor did before any event was handled.
    BusWatcher atOnce;
    ZeEventBus::instance()->requestPending(&atOnce, {kSchemeRequest});
    QCoreApplication::sendPostedEvents(&atOnce);
    QJsonObject report{{QStringLiteral("schemeLogin"), bridge->getSDKSchemeLoginStatus()},
                       {QStringLiteral("immediate"), atOnce.events},
                       {QStringLiteral("keepAwake"), int(app.systemRequiredFlags())},
                       {QStringLiteral("font"), QApplication::font().family()}};
    ZeEventBus::instance()->unRegister(&atOnce);

    // A delayed intake runs from a 500 ms timer started in the constructor; a precise timer started
    // later with a longer interval fires after it.
    BusWatcher later;
    ZeEventBus::instance()->registerWithEvent(&later, kSchemeRequest);
    QTimer::singleShot(700, Qt::PreciseTimer, &app, [&] {
        QCoreApplication::sendPostedEvents();
        report.insert(QStringLiteral("later"), later.events);
        report.insert(QStringLiteral("activated"), window.isVisible());
        report.insert(QStringLiteral("paramsError"), bridge->getSDKSchemeLoginParamsError());
        std::fputs(QJsonDocument(report).toJson(QJsonDocument::Compact).constData(), stdout);
        std::fflush(stdout);
        QCoreApplication::quit();
    });
    const int result = app.exec();
    ZeEventBus::instance()->unRegister(&later);
    bridge->shutdown();
    return result;
}

} // namespace

class tst_ZeApplication : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void schemeOnTheCommandLine_data();
    void schemeOnTheCommandLine();
    void startsTheEngineOnceAndLogsTheLanguage();
    void rebootStartsTheRestartCommandAndEndsWith723();
    void keepAwakeFlagsAreHeldAsASet();
    void editionRestartCommandPassesReboot();

private:
    // Runs a probe with the arguments; its private home keeps the stores and logs apart.
    QJsonObject probe(const QStringList &arguments, QTemporaryDir &home, QString *journal = nullptr);
};

QJsonObject tst_ZeApplication::probe(const QStringList &arguments, QTemporaryDir &home, QString *journal)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZE_APP_PROBE"), QStringLiteral("1"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/cache"));
    const QString journalPath = home.filePath(QStringLiteral("journal.jsonl"));
    env.insert(QStringLiteral("RTCSDK_STANDIN_JOURNAL"), journalPath);
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(home.path());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QJsonObject();
    if (journal) {
        QFile file(journalPath);
        if (file.open(QIODevice::ReadOnly))
            *journal = QString::fromUtf8(file.readAll());
    }
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

void tst_ZeApplication::schemeOnTheCommandLine_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<bool>("schemeLogin");
    QTest::addColumn<int>("immediate");   // scheme requests on the bus before any event ran
    QTest::addColumn<int>("later");       // scheme requests delivered once the loop ran
    QTest::addColumn<bool>("activated");  // the activation window was raised
    QTest::addColumn<bool>("paramsError");

    // An external sign-in is taken in at once, so that main can hide the login window.
    QTest::newRow("external sign-in")
        << "vemora://thridauth?externalId=e1&externalUserId=u1&number=8000001&displayName=Ann" << true << 1 << 0
        << false << false;
    // Without number and name the request waits for the login window, which shows itself; no
    // window exists yet to be raised.
    QTest::newRow("external sign-in without number")
        << "vemora://thridauth?externalId=e1&externalUserId=u1" << true << 1 << 0 << false << true;
    // Any other request waits until windows exist.
    QTest::newRow("join request") << "vemora://joinmeeting?number=8000001" << false << 0 << 1 << false << false;
    QTest::newRow("text without a scheme") << "8000001" << false << 0 << 0 << true << false;
    QTest::newRow("foreign scheme") << "https://example.com/joinmeeting?number=1" << false << 0 << 0 << false
                                    << false;
    QTest::newRow("wake-up text") << "Wake up ZeVivAz" << false << 0 << 0 << false << false;
}

void tst_ZeApplication::schemeOnTheCommandLine()
{
    QFETCH(QString, argument);
    QFETCH(bool, schemeLogin);
    QFETCH(int, immediate);
    QFETCH(int, later);
    QFETCH(bool, activated);
    QFETCH(bool, paramsError);
    QTemporaryDir home;
    const QJsonObject report = probe({argument}, home);
    QVERIFY2(!report.isEmpty(), "the probe did not report");
    QCOMPARE(report.value(QStringLiteral("schemeLogin")).toBool(), schemeLogin);
    QCOMPARE(report.value(QStringLiteral("immediate")).toArray().size(), immediate);
    QCOMPARE(report.value(QStringLiteral("later")).toArray().size(), later);
    QCOMPARE(report.value(QStringLiteral("activated")).toBool(), activated);
    QCOMPARE(report.value(QStringLiteral("paramsError")).toBool(), paramsError);
    if (later > 0) {
        const QJsonObject request = report.value(QStringLiteral("later")).toArray().at(0).toObject();
        QCOMPARE(request.value(QStringLiteral("awakeType")).toInt(), int(ZeAwakeJoinMeeting));
        QCOMPARE(request.value(QStringLiteral("number")).toString(), QStringLiteral("8000001"));
    }
}

void tst_ZeApplication::startsTheEngineOnceAndLogsTheLanguage()
{
    QTemporaryDir home;
    QString journal;
    const QJsonObject report = probe({}, home, &journal);
    QVERIFY2(!report.isEmpty(), "the probe did not report");
    QCOMPARE(journal.count(QStringLiteral("\"name\":\"init\"")), 1);
    QVERIFY(journal.contains(QStringLiteral("app language -> init:")));
    QVERIFY(journal.indexOf(QStringLiteral("\"name\":\"init\"")) < journal.indexOf(QStringLiteral("\"name\":\"updateLocale\"")));
    // The credentials reach the engine only, never the journal's readable part or the log.
    QVERIFY(!journal.contains(QStringLiteral("clientSecret=")));
    QCOMPARE(report.value(QStringLiteral("keepAwake")).toInt(), int(ZeSystemInfo::ApplicationRequired));
    QCOMPARE(report.value(QStringLiteral("font")).toString(), QStringLiteral("Noto Sans"));
}

void tst_ZeApplication::rebootStartsTheRestartCommandAndEndsWith723()
{
    QTemporaryDir home;
    const QString marker = home.filePath(QStringLiteral("restarted"));
    qputenv("VEMORA_RESTART_COMMAND", QStringLiteral("touch \"%1\"").arg(marker).toUtf8());
    QTimer::singleShot(0, qApp, [] { zeApp->reboot(); });
    const int result = QCoreApplication::exec();
    qunsetenv("VEMORA_RESTART_COMMAND");
    QCOMPARE(result, ZeApplication::RestartExitCode);
    QTRY_VERIFY(QFile::exists(marker));

    // A command that cannot start still ends the loop for a restart.
    qputenv("VEMORA_RESTART_COMMAND", "/nonexistent/launcher reboot");
    QTimer::singleShot(0, qApp, [] { zeApp->reboot(); });
    QCOMPARE(QCoreApplication::exec(), ZeApplication::RestartExitCode);
    qunsetenv("VEMORA_RESTART_COMMAND");
}

void tst_ZeApplication::keepAwakeFlagsAreHeldAsASet()
{
    QVERIFY(zeApp->systemRequiredFlags().testFlag(ZeSystemInfo::ApplicationRequired));
    zeApp->setSystemRequiredFlag(ZeSystemInfo::MeetingRequired, true);
    zeApp->setSystemRequiredFlag(ZeSystemInfo::MeetingRequired, true);
    QCOMPARE(zeApp->systemRequiredFlags(), ZeSystemInfo::SystemRequiredFlags(ZeSystemInfo::ApplicationRequired)
                                              | ZeSystemInfo::MeetingRequired);
    zeApp->setSystemRequiredFlag(ZeSystemInfo::MeetingRequired, false);
    zeApp->setSystemRequiredFlag(ZeSystemInfo::MeetingRequired, false);
    QCOMPARE(zeApp->systemRequiredFlags(), ZeSystemInfo::SystemRequiredFlags(ZeSystemInfo::ApplicationRequired));
}

void tst_ZeApplication::editionRestartCommandPassesReboot()
{
    // Started as one text, the command must hand "reboot" to the launcher itself.
    QVERIFY(!qEnvironmentVariableIsSet("VEMORA_RESTART_COMMAND"));
    const QStringList parts = QProcess::splitCommand(ZeApplication::restartCommand());
    QCOMPARE(parts.size(), 3);
    QCOMPARE(parts.at(0), QStringLiteral("bash"));
    QCOMPARE(parts.at(1), QStringLiteral("-c"));
    QVERIFY(parts.at(2).endsWith(QStringLiteral("/launch.sh reboot")));
}

int main(int argc, char *argv[])
{
    ZeTestEnv::setUp();
    if (qEnvironmentVariableIsSet("ZE_APP_PROBE"))
        return runProbe(argc, argv);
    // The test's own application object; its command line is the test runner's, without a request.
    int appArgc = 1;
    ZeApplication app(QStringLiteral("tst_ZeApplication"), appArgc, argv);
    tst_ZeApplication test;
    const int result = ZeTestRun::exec(&test, argc, argv);
    OrvaSdkAdaptor::getInstance()->shutdown();
    return result;
}

#include "tst_ZeApplication.moc"
