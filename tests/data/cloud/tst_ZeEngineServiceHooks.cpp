#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "UIConfig.h"
#include "ZeCapability.h"
#include "ZeEngineServiceHooks.h"
#include "ZeMeetingKitConfigs.h"
#include "ZeTestMain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// The bridge started with the hooks the application installs: the engine's start-up settings carry
// the stored server and the local capability list, and the pending-server mark reaches UIConfig.
class tst_ZeEngineServiceHooks : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void startUpTakesTheServerSettings();
    void pendingServerMarkGoesThroughUIConfig();

private:
    StandinTestClient _standin;
};

void tst_ZeEngineServiceHooks::initTestCase()
{
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));
    UIConfig *config = UIConfig::getInstance();
    config->serverPort.serverName = QStringLiteral("meet.hooks.test");
    config->serverPort.httpsPort = QStringLiteral("8443");
    OrvaSdkAdaptor::getInstance()->setHooks(ZeEngineServiceHooks::make());
    QCOMPARE(OrvaSdkAdaptor::getInstance()->init(ZeMeetingKitConfigs()), 0);
    _standin.flush();
}

void tst_ZeEngineServiceHooks::cleanupTestCase()
{
    OrvaSdkAdaptor::getInstance()->shutdown();
}

void tst_ZeEngineServiceHooks::startUpTakesTheServerSettings()
{
    const QJsonObject request = QJsonDocument::fromJson(_standin.lastArguments(0)).object();
    const QJsonObject settings = request.value(QStringLiteral("settings")).toObject();
    QCOMPARE(settings.value("serverAddress").toString(), QStringLiteral("meet.hooks.test:8443"));
    QVERIFY(!ZeCapability::instance()->localCapability().isEmpty());
}

void tst_ZeEngineServiceHooks::pendingServerMarkGoesThroughUIConfig()
{
    const ZeEngineHooks hooks = ZeEngineServiceHooks::make();
    UIConfig::getInstance()->setNeedUpdateServer(true);
    QVERIFY(hooks.isNeedUpdateServer());
    hooks.setNeedUpdateServer(false);
    QVERIFY(!UIConfig::getInstance()->isNeedUpdateServer());
}

ZE_TEST_MAIN(tst_ZeEngineServiceHooks)
#include "tst_ZeEngineServiceHooks.moc"
