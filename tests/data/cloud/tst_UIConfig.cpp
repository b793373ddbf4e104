#include "ConfigurationManager.h"
#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "UIConfig.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeCloudConfigModel.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr int kUpdateRestServerSlot = 3;

QStringList serverKeys()
{
    return {ZeCacheKey::serverName(), ZeCacheKey::serverHttpPort(), ZeCacheKey::serverHttpsPort()};
}

QStringList stored()
{
    ZeCache *cache = ZeCache::instance();
    QStringList values;
    for (const QString &key : serverKeys())
        values << cache->getString(key);
    return values;
}

} // namespace

class tst_UIConfig : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void freshInstallStoresAndHandsOverTheDefaults();
    void emptyStoredTextsAreFilled_data();
    void emptyStoredTextsAreFilled();
    void cloudServerIsNotStored();
    void serverFromStore();
    void zoneServer_data();
    void zoneServer();
    void appName();
    void pendingChangeIsHandedOverOnceAfterSignOut();

private:
    QString _lastServer() const
    {
        return QJsonDocument::fromJson(_standin.lastArguments(kUpdateRestServerSlot))
            .object()
            .value("server")
            .toString();
    }
    bool _handedOver(int before) { return _standin.waitForRequest(kUpdateRestServerSlot, before + 1, 5000); }

    StandinTestClient _standin;
};

void tst_UIConfig::initTestCase()
{
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));
    // Wired as the application wires the bridge to the server settings.
    ZeEngineHooks hooks;
    hooks.isNeedUpdateServer = [] { return UIConfig::getInstance()->isNeedUpdateServer(); };
    hooks.setNeedUpdateServer = [](bool need) { UIConfig::getInstance()->setNeedUpdateServer(need); };
    hooks.updateRestServer = [] { UIConfig::getInstance()->updateRestServer(); };
    OrvaSdkAdaptor::getInstance()->setHooks(hooks);
    ZeMeetingKitConfigs configs;
    configs.logPath = QDir(ZeTestEnv::home()).filePath(QStringLiteral("logs"));
    QCOMPARE(OrvaSdkAdaptor::getInstance()->init(configs), 0);
}

void tst_UIConfig::freshInstallStoresAndHandsOverTheDefaults()
{
    QCOMPARE(stored(), (QStringList{"", "", ""}));
    UIConfig *config = UIConfig::getInstance();
    const QString host = ZeCloudConfigModel::defaultServerHost();
    QCOMPARE(stored(), (QStringList{host, "80", "443"}));
    QCOMPARE(config->serverPort.serverName, host);

    const int before = _standin.requestCount(kUpdateRestServerSlot);
    config->updateRestServer();
    QVERIFY(_handedOver(before));
    QCOMPARE(_lastServer(), host + ":443");
}

void tst_UIConfig::emptyStoredTextsAreFilled_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    const QString host = ZeCloudConfigModel::defaultServerHost();
    QTest::newRow("only a host") << QStringList{"my.host.test", "", ""} << QStringList{"my.host.test", "80", "443"};
    QTest::newRow("only ports") << QStringList{"", "8080", "8443"} << QStringList{host, "8080", "8443"};
    QTest::newRow("texts used as stored") << QStringList{" odd host ", "x", "0"} << QStringList{" odd host ", "x", "0"};
}

void tst_UIConfig::emptyStoredTextsAreFilled()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    ZeCache *cache = ZeCache::instance();
    for (int i = 0; i < serverKeys().size(); ++i)
        cache->set(before.at(i), serverKeys().at(i));

    UIConfig *config = UIConfig::getInstance();
    config->initConfig();
    QCOMPARE(stored(), after);
    QCOMPARE((QStringList{config->serverPort.serverName, config->serverPort.httpPort, config->serverPort.httpsPort}),
             after);
}

void tst_UIConfig::cloudServerIsNotStored()
{
    ZeCache *cache = ZeCache::instance();
    cache->set(QStringLiteral("zone.test"), ZeCacheKey::serverName());
    cache->set(QStringLiteral("8443"), ZeCacheKey::serverHttpsPort());
    UIConfig *config = UIConfig::getInstance();
    config->initConfig();

    int before = _standin.requestCount(kUpdateRestServerSlot);
    config->forceToCloudServer();
    QVERIFY(_handedOver(before));
    QCOMPARE(_lastServer(), UIConfig::defaultCloudServerHost());
    QCOMPARE(stored().value(0), QString("zone.test"));
    QCOMPARE(config->serverPort.serverName, QString("zone.test"));

    // What a restart does: read the settings again and hand them over.
    config->initConfig();
    before = _standin.requestCount(kUpdateRestServerSlot);
    config->updateRestServer();
    QVERIFY(_handedOver(before));
    QCOMPARE(_lastServer(), QString("zone.test:8443"));

    // An address assigned by a caller is handed over and stored.
    config->serverPort = ServerPort{QStringLiteral("new.test"), QStringLiteral("81"), QStringLiteral("444")};
    before = _standin.requestCount(kUpdateRestServerSlot);
    config->updateRestServer();
    QVERIFY(_handedOver(before));
    QCOMPARE(_lastServer(), QString("new.test:444"));
    QCOMPARE(stored(), (QStringList{"new.test", "81", "444"}));
}

void tst_UIConfig::serverFromStore()
{
    ZeCache *cache = ZeCache::instance();
    UIConfig *config = UIConfig::getInstance();
    cache->set(QStringLiteral("stored.test"), ZeCacheKey::serverName());
    QCOMPARE(config->getServerFromDB(), QString("stored.test"));

    config->serverPort.serverName = QStringLiteral("memory.test");
    cache->set(QString(), ZeCacheKey::serverName());
    QCOMPARE(config->getServerFromDB(), ZeCloudConfigModel::defaultServerHost());
    QCOMPARE(cache->getString(ZeCacheKey::serverName()), QString("memory.test"));
}

void tst_UIConfig::zoneServer_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("zone");
    const QString host = ZeCloudConfigModel::defaultServerHost();
    QTest::newRow("the default host") << host << true;
    QTest::newRow("containing it") << "eu." + host << true;
    QTest::newRow("other host") << "private.test" << false;
    QTest::newRow("letter case counts") << host.toUpper() << false;
}

void tst_UIConfig::zoneServer()
{
    QFETCH(QString, host);
    QFETCH(bool, zone);
    UIConfig::getInstance()->serverPort.serverName = host;
    QCOMPARE(UIConfig::getInstance()->isZoneServer(), zone);
}

void tst_UIConfig::appName()
{
    ZeCache *cache = ZeCache::instance();
    cache->remove(ZeCacheKey::globalinfoAppname());
    const QString displayName = ConfigurationManager::getInstance()->getCommonConfig()->appDisplayName;
    // The observer starts in simplified Chinese, so the Chinese cloud name is kept.
    QCOMPARE(UIConfig::getInstance()->getAppName(), displayName);
    QCOMPARE(cache->getString(ZeCacheKey::globalinfoAppname()),
             ZeCloudConfigPresenter::shareInstance()->getValue("appNameCn"));

    cache->set(QStringLiteral("Kept"), ZeCacheKey::globalinfoAppname());
    QCOMPARE(UIConfig::getInstance()->getAppName(), displayName);
    QCOMPARE(cache->getString(ZeCacheKey::globalinfoAppname()), QString("Kept"));
}

void tst_UIConfig::pendingChangeIsHandedOverOnceAfterSignOut()
{
    const auto signOut = [this] {
        _standin.inject([](OrvaSDK::IOrvaSDKCallbacks *callbacks) {
            callbacks->onLoginStateChanged(OrvaSDK::ZeLoginState_LoggedOut, OrvaSDK::ZeError_None,
                                           OrvaSDK::ZeAccountInfo());
        });
        _standin.flush();
    };
    UIConfig *config = UIConfig::getInstance();
    config->serverPort = ServerPort{QStringLiteral("after.signout.test"), QStringLiteral("80"), QStringLiteral("7443")};
    config->setNeedUpdateServer(true);
    const int before = _standin.requestCount(kUpdateRestServerSlot);

    signOut();
    QTRY_COMPARE(_standin.requestCount(kUpdateRestServerSlot), before + 1);
    QCOMPARE(_lastServer(), QString("after.signout.test:7443"));
    QCOMPARE(stored().value(0), QString("after.signout.test"));
    QVERIFY(!config->isNeedUpdateServer());

    signOut();
    QCoreApplication::sendPostedEvents();
    QCOMPARE(_standin.requestCount(kUpdateRestServerSlot), before + 1);
}

ZE_TEST_MAIN(tst_UIConfig)
#include "tst_UIConfig.moc"
