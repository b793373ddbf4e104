#include "ConfigurationManager.h"
#include "IZeCloudConfigSource.h"
#include "ZeApp.h"
#include "ZeTestMain.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// Stands in for the cloud configuration service: answers from a table and records what it is asked.
class FakeCloudConfig : public IZeCloudConfigSource
{
public:
    QString value(const QString &key) const override
    {
        askedKeys << key;
        return values.value(key);
    }
    void onPrivateCapabilityChanged() override
    {
        ++changeCalls;
        valueAtChange = ZeApp::isPrivateFromCapability;
    }

    QHash<QString, QString> values;
    mutable QStringList askedKeys;
    int changeCalls = 0;
    ZeApp::PrivateFromCapability valueAtChange = ZeApp::NotReported;
};

} // namespace

class tst_ZeApp : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();

    void commonConfig_data();
    void commonConfig();
    void loginWindowConfig_data();
    void loginWindowConfig();
    void recordsAreTheManagersOwn();
    void loginTypeIsDefault();

    void versionTexts();
    void versionForUA_data();
    void versionForUA();
    void appPackType_data();
    void appPackType();
    void editionSwitches();

    void appCKWithoutCloudSource();
    void appCK_data();
    void appCK();
    void setPrivateFromCapability();
};

void tst_ZeApp::cleanup()
{
    ZeApp::setCloudConfigSource(nullptr);
    ZeApp::_packType = QStringLiteral("prd");
    ZeApp::isPrivateFromCapability = ZeApp::NotReported;
}

void tst_ZeApp::commonConfig_data()
{
    const CommonConfig *config = ConfigurationManager::getInstance()->getCommonConfig();
    QTest::addColumn<QVariant>("actual");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("showChangePassword") << QVariant(config->showChangePassword) << QVariant(true);
    QTest::newRow("customizedKey") << QVariant(config->customizedKey) << QVariant(QString());
    QTest::newRow("versionText") << QVariant(config->versionText) << QVariant(QStringLiteral("3.10.0.23869"));
    QTest::newRow("iconPath") << QVariant(config->iconPath)
                              << QVariant(QStringLiteral("/opt/apps/com.vemora.linuxclient/entries/icons/hicolor/"
                                                         "32x32/apps/com.vemora.linuxclient.png"));
    QTest::newRow("appDisplayName") << QVariant(config->appDisplayName) << QVariant(QStringLiteral("Vemora"));
    QTest::newRow("appId") << QVariant(config->appId) << QVariant(QStringLiteral("ZeVivAZ"));
    QTest::newRow("restartCommand") << QVariant(config->restartCommand)
                                    << QVariant(QStringLiteral(
                                           "bash -c \"/opt/apps/com.vemora.linuxclient/files/launch.sh reboot\""));
}

void tst_ZeApp::commonConfig()
{
    QFETCH(QVariant, actual);
    QFETCH(QVariant, expected);
    QCOMPARE(actual, expected);
}

void tst_ZeApp::loginWindowConfig_data()
{
    const LoginWindowConfig *config = ConfigurationManager::getInstance()->getLoginWindowConfig();
    QTest::addColumn<QVariant>("actual");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("showVerifyCodeLogin") << QVariant(config->showVerifyCodeLogin) << QVariant(true);
    QTest::newRow("checkWexNetworkStatus") << QVariant(config->checkWexNetworkStatus) << QVariant(false);
    QTest::newRow("showCustomName") << QVariant(config->showCustomName) << QVariant(false);
    QTest::newRow("showCountryCode") << QVariant(config->showCountryCode) << QVariant(true);
    QTest::newRow("showForgetPassword") << QVariant(config->showForgetPassword) << QVariant(true);
    QTest::newRow("accountPlaceholder") << QVariant(config->accountPlaceholder)
                                        << QVariant(QStringLiteral("手机号/邮箱"));
    QTest::newRow("passwordPlaceholder") << QVariant(config->passwordPlaceholder) << QVariant(QStringLiteral("密码"));
    QTest::newRow("customNamePlaceholder")
        << QVariant(config->customNamePlaceholder) << QVariant(QStringLiteral("undefine"));
    QTest::newRow("phonePlaceholder") << QVariant(config->phonePlaceholder)
                                      << QVariant(QStringLiteral("请输入您的手机号"));
    QTest::newRow("verifyCodePlaceholder")
        << QVariant(config->verifyCodePlaceholder) << QVariant(QStringLiteral("请输入验证码"));
    QTest::newRow("trayToolTip") << QVariant(config->trayToolTip) << QVariant(QStringLiteral("Vemora"));
    QTest::newRow("accountLoginTitle") << QVariant(config->accountLoginTitle)
                                       << QVariant(QStringLiteral("账号密码登录"));
    QTest::newRow("verifyCodeLoginTitle")
        << QVariant(config->verifyCodeLoginTitle) << QVariant(QStringLiteral("手机验证码登录"));
    // The privacy link is this base followed by "/agreement/...": secure and without a trailing slash.
    QTest::newRow("cdnUrl is https") << QVariant(config->cdnUrl.startsWith(QLatin1String("https://")))
                                     << QVariant(true);
    QTest::newRow("cdnUrl has no trailing slash")
        << QVariant(config->cdnUrl.endsWith(QLatin1Char('/'))) << QVariant(false);
    QTest::newRow("cdnUrl is a valid address") << QVariant(
        QUrl(config->cdnUrl + QStringLiteral("/agreement/privacy-agreement.html"), QUrl::StrictMode).isValid())
                                               << QVariant(true);
    QTest::newRow("companyName is set") << QVariant(config->companyName.isEmpty()) << QVariant(false);
}

void tst_ZeApp::loginWindowConfig()
{
    QFETCH(QVariant, actual);
    QFETCH(QVariant, expected);
    QCOMPARE(actual, expected);
}

void tst_ZeApp::recordsAreTheManagersOwn()
{
    ConfigurationManager *manager = ConfigurationManager::getInstance();
    QCOMPARE(ConfigurationManager::getInstance(), manager);
    QCOMPARE(manager->getCommonConfig(), manager->getCommonConfig());
    QCOMPARE(manager->getLoginWindowConfig(), manager->getLoginWindowConfig());
}

void tst_ZeApp::loginTypeIsDefault()
{
    const QString loginType = ConfigurationManager::getInstance()->getLoginType();
    QCOMPARE(loginType, QStringLiteral("default"));
    QVERIFY(loginType != QLatin1String("ovik"));
}

void tst_ZeApp::versionTexts()
{
    QCOMPARE(ZeApp::appRealVersion(), QStringLiteral("3.10.0.23869"));
    QCOMPARE(ZeApp::appVersion(), ZeApp::appRealVersion());
    QCOMPARE(ZeApp::appRevision(), QStringLiteral("23869"));
    QCOMPARE(ZeApp::appVersionForUA(), QStringLiteral("31000"));
}

void tst_ZeApp::versionForUA_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("number");
    QTest::newRow("edition version") << QStringLiteral("3.10.0.23869") << QStringLiteral("31000");
    QTest::newRow("4.2.15") << QStringLiteral("4.2.15") << QString::number(4 * 10000 + 2 * 100 + 15);
    QTest::newRow("two parts") << QStringLiteral("3.10") << QStringLiteral("0");
    QTest::newRow("one part") << QStringLiteral("3") << QStringLiteral("0");
    QTest::newRow("empty") << QString() << QStringLiteral("0");
    QTest::newRow("empty part kept") << QStringLiteral("3..5") << QStringLiteral("30005");
    QTest::newRow("trailing dot makes three parts") << QStringLiteral("3.1.") << QStringLiteral("30100");
    QTest::newRow("non-number part counts 0") << QStringLiteral("x.2.3") << QStringLiteral("203");
    QTest::newRow("minor over 99 carries") << QStringLiteral("1.123.4") << QStringLiteral("22304");
}

void tst_ZeApp::versionForUA()
{
    QFETCH(QString, version);
    QFETCH(QString, number);
    QCOMPARE(ZeApp::versionForUA(version), number);
}

void tst_ZeApp::appPackType_data()
{
    QTest::addColumn<QString>("packType");
    QTest::addColumn<int>("expected");
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("prd") << QStringLiteral("prd") << 0;
    QTest::newRow("pri") << QStringLiteral("pri") << 2;
    QTest::newRow("PRI is case-sensitive") << QStringLiteral("PRI") << 0;
    QTest::newRow("customprd") << QStringLiteral("customprd") << 1;
    QTest::newRow("custompri") << QStringLiteral("custompri") << 3;
    QTest::newRow("unknown") << QStringLiteral("beta") << 0;
}

void tst_ZeApp::appPackType()
{
    QFETCH(QString, packType);
    QFETCH(int, expected);
    QCOMPARE(ZeApp::_packType, QStringLiteral("prd")); // the edition's own value
    ZeApp::_packType = packType;
    QCOMPARE(ZeApp::appPackType(), expected);
}

void tst_ZeApp::editionSwitches()
{
    QCOMPARE(ZeApp::appPackType(), 0);
    QVERIFY(!ZeApp::isPrivate(false));
    QVERIFY(!ZeApp::isPrivate(true));
    QVERIFY(!ZeApp::onlyJoinMeetings());
    QCOMPARE(ZeApp::isPrivateFromCapability, ZeApp::NotReported);
}

void tst_ZeApp::appCKWithoutCloudSource()
{
    QCOMPARE(ZeApp::appCK(), QStringLiteral("vemora"));
}

void tst_ZeApp::appCK_data()
{
    QTest::addColumn<QString>("cloudValue");
    QTest::addColumn<QString>("expected");
    QTest::newRow("cloud value wins") << QStringLiteral("acme-key") << QStringLiteral("acme-key");
    QTest::newRow("empty cloud value") << QString() << QStringLiteral("vemora");
}

void tst_ZeApp::appCK()
{
    QFETCH(QString, cloudValue);
    QFETCH(QString, expected);
    FakeCloudConfig cloud;
    cloud.values.insert(QStringLiteral("ck"), cloudValue);
    cloud.values.insert(QStringLiteral("CK"), QStringLiteral("wrong-key"));
    ZeApp::setCloudConfigSource(&cloud);
    QCOMPARE(ZeApp::appCK(), expected);
    QVERIFY(!cloud.askedKeys.isEmpty());
    for (const QString &key : qAsConst(cloud.askedKeys))
        QCOMPARE(key, QStringLiteral("ck"));
}

void tst_ZeApp::setPrivateFromCapability()
{
    // Nobody registered: the value is kept all the same.
    ZeApp::setPrivateFromCapability(ZeApp::PublicService);
    QCOMPARE(ZeApp::isPrivateFromCapability, ZeApp::PublicService);

    FakeCloudConfig cloud;
    ZeApp::setCloudConfigSource(&cloud);
    ZeApp::setPrivateFromCapability(ZeApp::PrivateDeployment);
    QCOMPARE(ZeApp::isPrivateFromCapability, ZeApp::PrivateDeployment);
    QCOMPARE(cloud.changeCalls, 1);
    // The service reloads its defaults from the new value, so it must be stored first.
    QCOMPARE(cloud.valueAtChange, ZeApp::PrivateDeployment);
    // The edition itself stays public.
    QVERIFY(!ZeApp::isPrivate());
}

ZE_TEST_MAIN(tst_ZeApp)
#include "tst_ZeApp.moc"
