#include "ExceptionManager.h"
#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "UILogImpl.h"
#include "ZeApp.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeConfig.h"
#include "ZeFramelessLogPrinter.h"
#include "ZeMeetingKitConfigs.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTest>

#include <memory>

// Start-up, the log entry and shutdown of the bridge against the stand-in engine. The bridge is a
// process-wide singleton, so the test functions run in order through its whole life: before init,
// init, a running engine, a second init and shutdown.
class tst_OrvaSdkAdaptorStartup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void linesBeforeInitAreDropped();
    void initSendsTheSettings();
    void logLineReachesTheEngineLog_data();
    void logLineReachesTheEngineLog();
    void framelessKitLinesKeepTheirPercentSigns();
    void localeResourceRootAndRestServer();
    void crashDumpUploadAsksTheEngine();
    void secondInitStartsTheEngineAgainWithoutDoubleConnections();
    void shutdownClearsTheLoginAndDropsLaterLines();
    void secretsAreNeverLogged();

private:
    QJsonObject _lastArguments(int slot) const;
    QStringList _logLines(const QString &folder) const;

    StandinTestClient _standin;
    QString _logFolder;
    QString _errorCodePathSeen;
    bool _errorCodeInitialised = false;
};

namespace {

const char kCredential[] = "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef";
const char kClientId[] = "AbCdEfGhIjKlMnOpQrStUv12";
const char kClientSecret[] = "S3cretS3cretS3cretS3cretS3cret99";

} // namespace

QJsonObject tst_OrvaSdkAdaptorStartup::_lastArguments(int slot) const
{
    return QJsonDocument::fromJson(_standin.lastArguments(slot)).object();
}

QStringList tst_OrvaSdkAdaptorStartup::_logLines(const QString &folder) const
{
    QFile file(QDir(folder).filePath(QStringLiteral("rtcsdk.log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

void tst_OrvaSdkAdaptorStartup::initTestCase()
{
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));

    // The installation's settings file carries the engine credentials and the SDK domain.
    const QString settingsPath = QDir(ZeTestEnv::home()).filePath(QStringLiteral("client.conf"));
    QFile settings(settingsPath);
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write(QByteArray("[engine]\nclientCredential=") + kCredential + "\nclientId=" + kClientId
                   + "\nclientSecret=" + kClientSecret + "\nsdkDomain=sdk.vemora.test\n");
    settings.close();
    qputenv("VEMORA_INSTALL_SETTINGS", QFile::encodeName(settingsPath));

    _logFolder = QDir(ZeTestEnv::home()).filePath(QStringLiteral("engine-logs/custom"));
}

void tst_OrvaSdkAdaptorStartup::linesBeforeInitAreDropped()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    QVERIFY(!bridge->isSdkClosed()); // no engine yet
    QVERIFY(!ZeLogSink::current());
    UILogImpl("UI", 2, "%s", "written before init");
    bridge->log(QStringLiteral("bridge line before init"));
    bridge->log("bridge bytes before init");
    QCOMPARE(_standin.requestCount(140), 0);
}

void tst_OrvaSdkAdaptorStartup::initSendsTheSettings()
{
    ZeCache::instance()->set(QStringLiteral(R"({"type":1,"host":"proxy.example.test","port":8080})"),
                             ZeCacheKey::proxy());
    ZeCache::instance()->set(3, ZeCacheKey::cpatureData());
    ZeCache::instance()->set(1, ZeCacheKey::renderData());
    ZeCache::instance()->set(QStringLiteral("/tmp/errorcode.json"), ZeCacheKey::errorCodePath());

    ZeEngineHooks hooks;
    hooks.serverHostAndPort = [] { return qMakePair(QStringLiteral("meet.example.test"), QStringLiteral("443")); };
    hooks.localCapability = [] {
        return QVector<OrvaSDK::ZeAbilityType>{OrvaSDK::ZeAbilityAPIGateway, OrvaSDK::ZeAbilityPublicServer};
    };
    hooks.initErrorCode = [this](const QString &path) {
        _errorCodeInitialised = true;
        _errorCodePathSeen = path;
    };
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->setHooks(hooks);

    ZeMeetingKitConfigs configs = ZeMeetingKitConfigs::fromInstallSettings();
    QCOMPARE(configs.clientCredential, QString::fromLatin1(kCredential));
    configs.logPath = _logFolder; // does not exist yet: init makes it

    QSignalSpy initResult(bridge, &OrvaSdkAdaptor::initResult);
    QCOMPARE(bridge->init(configs), 0);
    _standin.flush(); // the engine's start-up reports log lines of their own
    QCOMPARE(initResult.count(), 1);
    QCOMPARE(initResult.at(0).at(0).toInt(), 0);
    QVERIFY(!bridge->isSdkClosed());
    QVERIFY(ZeLogSink::current());
    QVERIFY(QDir(_logFolder).exists());
    QCOMPARE(_standin.requestCount(0), 1);

    const QJsonObject settings = _lastArguments(0).value(QStringLiteral("settings")).toObject();
    QCOMPARE(settings.value("serverAddress").toString(), QStringLiteral("meet.example.test:443"));
    QCOMPARE(settings.value("sdkDomain").toString(), QStringLiteral("sdk.vemora.test"));
    QCOMPARE(settings.value("clientCredential").toString(), QString::fromLatin1(kCredential));
    QCOMPARE(settings.value("clientId").toString(), QString::fromLatin1(kClientId));
    QCOMPARE(settings.value("clientSecret").toString(), QString::fromLatin1(kClientSecret));
    QCOMPARE(settings.value("logPath").toString(), _logFolder);
    QCOMPARE(settings.value("osName").toString(), QStringLiteral("linux"));
    QCOMPARE(settings.value("appKind").toString(), QStringLiteral("qt_app"));
    QCOMPARE(settings.value("appVersion").toString(), ZeApp::appRealVersion());
    QCOMPARE(settings.value("clientType").toString(), QStringLiteral("windows_qt"));
    QCOMPARE(settings.value("osPrettyName").toString(), QSysInfo::prettyProductName());
    QCOMPARE(settings.value("capabilities").toVariant().toList(), QVariantList({2, 15}));
    QCOMPARE(settings.value("captureData").toInt(), 3);
    QCOMPARE(settings.value("renderData").toInt(), 1);
    QCOMPARE(settings.value("settingsFlag1").toBool(), true);
    QCOMPARE(settings.value("settingsFlag2").toBool(), true);
    QCOMPARE(settings.value("appDataPath").toString(), ZeConfig::appDataDirectory());
    QCOMPARE(settings.value("loginType").toString(), QStringLiteral("default"));
    QCOMPARE(settings.value("editionText").toString(), QString());
    const QJsonObject proxy = settings.value("proxy").toObject();
    QCOMPARE(proxy.value("host").toString(), QStringLiteral("proxy.example.test"));
    QCOMPARE(proxy.value("port").toInt(), 8080);
    QCOMPARE(proxy.value("user").toString(), QString());

    // The user agent follows init, with the desktop's whole size.
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    const QString userAgent =
        QStringLiteral("LCLO=0.0&LCLA=0.0&PL=Linux&RL=%1*%2&CK=vemora").arg(desktop.width()).arg(desktop.height());
    QCOMPARE(_standin.requestCount(4), 1);
    QCOMPARE(_lastArguments(4).value("userAgent").toString(), userAgent);
    QCOMPARE(bridge->userAgent(), userAgent);

    QVERIFY(_errorCodeInitialised);
    QCOMPARE(_errorCodePathSeen, QStringLiteral("/tmp/errorcode.json"));
    QCOMPARE(bridge->getCloudServer(), QStringLiteral("meet.example.test:443"));

    // Lines written while the engine was starting are dropped, including the result line; the
    // first line after it is written.
    const QStringList lines = _logLines(_logFolder);
    QVERIFY(!lines.join(QLatin1Char('\n')).contains(QStringLiteral("before init")));
    QVERIFY(!lines.join(QLatin1Char('\n')).contains(QStringLiteral("sdk init result")));
    QVERIFY(lines.contains(QStringLiteral("_isWayland : 0")));
}

void tst_OrvaSdkAdaptorStartup::logLineReachesTheEngineLog_data()
{
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<bool>("nullTag");
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QString>("expected");

    const QByteArray a498(498, 'a');
    QTest::newRow("tag, blank, text") << QByteArray("UI") << false << 2 << QByteArray("hello world")
                                      << "UI hello world";
    QTest::newRow("level is not part of the line")
        << QByteArray("UI") << false << 0 << QByteArray("level zero") << "UI level zero";
    QTest::newRow("detail level written alike")
        << QByteArray("UI") << false << 3 << QByteArray("level zero") << "UI level zero";
    QTest::newRow("null tag starts with the blank") << QByteArray() << true << 2 << QByteArray("no tag") << " no tag";
    QTest::newRow("layout tag") << QByteArray("[UILayout]") << false << 2 << QByteArray("cells 4")
                                << "[UILayout] cells 4";
    QTest::newRow("percent signs pass through %s")
        << QByteArray("UI") << false << 2 << QByteArray("100%d done") << "UI 100%d done";
    QTest::newRow("499 bytes kept whole")
        << QByteArray("UI") << false << 2 << QByteArray(499, 'b') << "UI " + QString(499, QLatin1Char('b'));
    QTest::newRow("500 bytes lose the last")
        << QByteArray("UI") << false << 2 << QByteArray(500, 'c') << "UI " + QString(499, QLatin1Char('c'));
    QTest::newRow("UTF-8 text") << QByteArray("UI") << false << 2 << QByteArray("会议已开始") << "UI 会议已开始";
    QTest::newRow("character split at the cut") << QByteArray("UI") << false << 2 << a498 + "é"
                                                << "UI " + QString::fromLatin1(a498) + QChar(0xFFFD);
}

void tst_OrvaSdkAdaptorStartup::logLineReachesTheEngineLog()
{
    QFETCH(QByteArray, tag);
    QFETCH(bool, nullTag);
    QFETCH(int, level);
    QFETCH(QByteArray, message);
    QFETCH(QString, expected);

    const int before = _standin.requestCount(140);
    // The file ends with a line feed, so its last piece is empty.
    const int linesBefore = qMax(0, int(_logLines(_logFolder).size()) - 1);
    UILogImpl(nullTag ? nullptr : tag.constData(), level, "%s", message.constData());
    QCOMPARE(_standin.requestCount(140), before + 1);
    QCOMPARE(_lastArguments(140).value("line").toString(), expected);
    // The stand-in's own threads (its web server starting) write to the same log at any moment,
    // so the line is looked for among those written since, not as the last one.
    const QStringList lines = _logLines(_logFolder);
    QVERIFY(lines.size() >= linesBefore + 2);
    QVERIFY2(lines.mid(linesBefore).contains(expected), qPrintable(lines.mid(linesBefore).join(QLatin1Char('\n'))));
}

void tst_OrvaSdkAdaptorStartup::framelessKitLinesKeepTheirPercentSigns()
{
    std::unique_ptr<ILogPrinter> printer = std::make_unique<ZeFramelessLogPrinter>();
    printer->logPrint(QStringLiteral("resize to 50%d of 窗口 %s"));
    QCOMPARE(_lastArguments(140).value("line").toString(), QStringLiteral("UI resize to 50%d of 窗口 %s"));
}

void tst_OrvaSdkAdaptorStartup::localeResourceRootAndRestServer()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->updateLocale(QStringLiteral("en_US"));
    QCOMPARE(_lastArguments(184).value("locale").toString(), QStringLiteral("en_US"));
    QCOMPARE(bridge->currentLanguage(), QStringLiteral("en_US"));
    QVERIFY(_logLines(_logFolder).contains(QStringLiteral("set current language:en_US")));

    bridge->setResourceRootPath(QStringLiteral("/opt/apps/com.vemora.linuxclient/files/res"));
    QCOMPARE(_lastArguments(210).value("path").toString(),
             QStringLiteral("/opt/apps/com.vemora.linuxclient/files/res"));

    bridge->updateRestServer(QStringLiteral("rest.example.test:8443"));
    QCOMPARE(_lastArguments(3).value("server").toString(), QStringLiteral("rest.example.test:8443"));
    // The start-up server stays what init was given.
    QCOMPARE(bridge->getCloudServer(), QStringLiteral("meet.example.test:443"));
}

void tst_OrvaSdkAdaptorStartup::crashDumpUploadAsksTheEngine()
{
    const int before = _standin.requestCount(141);
    Q_EMIT ExceptionManager::instance()->uploadCrashDump();
    QCOMPARE(_standin.requestCount(141), before + 1);
    QCOMPARE(_lastArguments(141).value("kind").toInt(), 1);
    QCOMPARE(_lastArguments(141).value("text").toString(), QString());

    QString path = QStringLiteral("/tmp/crash/2024_01_02/a.dmp");
    Q_EMIT ExceptionManager::instance()->logDumpPath(path);
    QVERIFY(_logLines(_logFolder).contains(QStringLiteral("crash dump path:/tmp/crash/2024_01_02/a.dmp")));
}

void tst_OrvaSdkAdaptorStartup::secondInitStartsTheEngineAgainWithoutDoubleConnections()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    ZeMeetingKitConfigs configs = ZeMeetingKitConfigs::fromInstallSettings();
    configs.logPath = QStringLiteral("/proc/ze-cannot-make-this/log");
    configs.serverAddress = QStringLiteral("given.example.test:444");
    ZeCache::instance()->set(QStringLiteral(R"({"type":3,"host":"socks.example.test","port":1080})"),
                             ZeCacheKey::proxy());

    QCOMPARE(bridge->init(configs), 0);
    QCOMPARE(_standin.requestCount(0), 2);
    const QJsonObject settings = _lastArguments(0).value(QStringLiteral("settings")).toObject();
    const QString fallback = ZeConfig::appDataDirectory() + QStringLiteral("/log");
    QCOMPARE(settings.value("logPath").toString(), fallback);
    QVERIFY(QDir(fallback).exists());
    QCOMPARE(settings.value("serverAddress").toString(), QStringLiteral("given.example.test:444"));
    // A proxy of another type leaves the one of the first start.
    QCOMPARE(settings.value("proxy").toObject().value("host").toString(), QStringLiteral("proxy.example.test"));
    // The engine was running, so the refusal of the folder reached the log it wrote to before.
    QVERIFY(
        _logLines(_logFolder).contains(QStringLiteral("custom log path is illegal - /proc/ze-cannot-make-this/log")));

    const int before = _standin.requestCount(141);
    Q_EMIT ExceptionManager::instance()->uploadCrashDump();
    QCOMPARE(_standin.requestCount(141), before + 1);

    // Lines now go to the new folder.
    UILogImpl("UI", 2, "%s", "after the second start");
    QVERIFY(_logLines(fallback).contains(QStringLiteral("UI after the second start")));
}

void tst_OrvaSdkAdaptorStartup::shutdownClearsTheLoginAndDropsLaterLines()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->userInfo.clearLoginCacheOnExit = true;
    bridge->shutdown();
    QCOMPARE(_standin.requestCount(209), 1);
    QCOMPARE(_standin.requestCount(1), 1);
    QVERIFY(bridge->isSdkClosed());
    QVERIFY(!ZeLogSink::current());

    const int lines = _standin.requestCount(140);
    UILogImpl("UI", 2, "%s", "after shutdown");
    bridge->log(QStringLiteral("bridge line after shutdown"));
    bridge->log("bridge bytes after shutdown");
    QCOMPARE(_standin.requestCount(140), lines);
    // Requests still reach the engine object in the closed state.
    bridge->netTest();
    QCOMPARE(_standin.requestCount(7), 1);
}

void tst_OrvaSdkAdaptorStartup::secretsAreNeverLogged()
{
    const QString fallback = ZeConfig::appDataDirectory() + QStringLiteral("/log");
    for (const QString &folder : {_logFolder, fallback}) {
        const QString text = _logLines(folder).join(QLatin1Char('\n'));
        QVERIFY(!text.isEmpty());
        QVERIFY(!text.contains(QLatin1String(kCredential)));
        QVERIFY(!text.contains(QLatin1String(kClientId)));
        QVERIFY(!text.contains(QLatin1String(kClientSecret)));
    }
}

ZE_TEST_MAIN(tst_OrvaSdkAdaptorStartup)
#include "tst_OrvaSdkAdaptorStartup.moc"
