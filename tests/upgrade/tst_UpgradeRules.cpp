#include "DialogContext.h"
#include "HomeNoticeHelpers.h"
#include "HttpsLinkOpener.h"
#include "UpgradePackage.h"
#include "UpgradeTestSupport.h"
#include "VersionInfo.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeEngineMetaTypes.h"
#include "ZeTestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// The upgrade's rules without windows: version numbers, the offered-version record, the in-app
// upgrade switch, which package names and addresses the client takes from the service, the
// package hash, the installer's command and the package folder.
class tst_UpgradeRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void versionNumbers_data();
    void versionNumbers();
    void emptyTextsKeepTheRecord();
    void internalUpgradeSwitch_data();
    void internalUpgradeSwitch();
    void packageNames_data();
    void packageNames();
    void httpsAddresses_data();
    void httpsAddresses();
    void packageHash();
    void packageField();
    void installCommand();
    void packageFolder();

private:
    QTemporaryDir _dir;
};

void tst_UpgradeRules::initTestCase()
{
    QVERIFY(_dir.isValid());
    ZeCloudConfigPresenter::shareInstance();
}

void tst_UpgradeRules::versionNumbers_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("build");
    QTest::newRow("running") << QStringLiteral("3.10.0.23869") << 31000 << 23869;
    QTest::newRow("next release") << QStringLiteral("3.10.1") << 31001 << 0;
    QTest::newRow("next build") << QStringLiteral("3.10.0.23870") << 31000 << 23870;
    QTest::newRow("two parts") << QStringLiteral("3.10") << 31000 << 0;
    QTest::newRow("no number") << QStringLiteral("x") << 0 << 0;
    QTest::newRow("empty part") << QStringLiteral("3..1") << 30001 << 0;
    QTest::newRow("empty") << QString() << 0 << 0;
}

void tst_UpgradeRules::versionNumbers()
{
    QFETCH(QString, version);
    QFETCH(int, number);
    QFETCH(int, build);
    QCOMPARE(VersionInfo::versionNumber(version), number);
    QCOMPARE(VersionInfo::buildNumber(version), build);
}

void tst_UpgradeRules::emptyTextsKeepTheRecord()
{
    OrvaSDK::ZeUpgradeCheckResult first;
    first.version = "3.10.1";
    first.packageName = "client_3.10.1.deb";
    first.releaseNote = "notes";
    first.sha256 = "abc";
    first.downloadPath = "https://download.vemora.test/client_3.10.1.deb";
    first.minVersionNumber = 30900;
    VersionInfo info;
    info.fill(first, QStringLiteral("/tmp/app"));
    QCOMPARE(info.packageFile(), QStringLiteral("/tmp/app/client_3.10.1.deb"));

    // A later answer without texts or download keeps what is known; the minimum always follows.
    OrvaSDK::ZeUpgradeCheckResult empty;
    empty.minVersionNumber = 0;
    info.fill(empty, QStringLiteral("/elsewhere"));
    QCOMPARE(info.version, QStringLiteral("3.10.1"));
    QCOMPARE(info.packageName, QStringLiteral("client_3.10.1.deb"));
    QCOMPARE(info.releaseNote, QStringLiteral("notes"));
    QCOMPARE(info.sha256, QStringLiteral("abc"));
    QCOMPARE(info.packageDir, QStringLiteral("/tmp/app"));
    QCOMPARE(info.minVersionNumber, 0);

    VersionInfo unknown;
    unknown.packageName = QStringLiteral("client.deb");
    QVERIFY(unknown.packageFile().isEmpty());
}

void tst_UpgradeRules::internalUpgradeSwitch_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("windowsUpgrade");
    QTest::addColumn<bool>("internal");
    QTest::newRow("own key, switch on") << QStringLiteral("vemora") << QStringLiteral("true") << true;
    QTest::newRow("private scheme word") << QStringLiteral("vemora-private") << QStringLiteral("true") << true;
    QTest::newRow("private key") << QStringLiteral("vemoraprv") << QStringLiteral("true") << true;
    QTest::newRow("other key, switch on") << QStringLiteral("acme") << QStringLiteral("true") << false;
    QTest::newRow("other key, switch capitalised") << QStringLiteral("acme") << QStringLiteral("True") << true;
    QTest::newRow("other key, switch off") << QStringLiteral("acme") << QStringLiteral("false") << true;
    QTest::newRow("other key, no switch") << QStringLiteral("acme") << QString() << true;
}

void tst_UpgradeRules::internalUpgradeSwitch()
{
    QFETCH(QString, key);
    QFETCH(QString, windowsUpgrade);
    QFETCH(bool, internal);
    HomeNoticeHelpers::setCloud({{QStringLiteral("ck"), key}, {QStringLiteral("WindowsUpgrade"), windowsUpgrade}});
    QCOMPARE(DialogContext::isEnableInternalAppUpgrade(), internal);
}

void tst_UpgradeRules::packageNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");
    QTest::newRow("package") << QStringLiteral("com.vemora.linuxclient_3.10.1_amd64.deb") << true;
    QTest::newRow("blanks, quotes and a semicolon") << QStringLiteral("a b'c\";d.deb") << true;
    QTest::newRow("255 bytes") << QString(255, QLatin1Char('a')) << true;
    QTest::newRow("256 bytes") << QString(256, QLatin1Char('a')) << false;
    QTest::newRow("128 two-byte characters") << QString(128, QChar(0x00e9)) << false;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("dot") << QStringLiteral(".") << false;
    QTest::newRow("dot dot") << QStringLiteral("..") << false;
    QTest::newRow("climbing out") << QStringLiteral("../../.config/autostart/x.desktop") << false;
    QTest::newRow("absolute") << QStringLiteral("/etc/passwd") << false;
    QTest::newRow("sub-folder") << QStringLiteral("sub/client.deb") << false;
    QTest::newRow("backslash") << QStringLiteral("..\\client.deb") << false;
    QTest::newRow("line break") << QStringLiteral("client\n.deb") << false;
    QTest::newRow("nul") << QStringLiteral("client") + QChar(0) + QStringLiteral(".deb") << false;
}

void tst_UpgradeRules::packageNames()
{
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QCOMPARE(UpgradePackage::isPlainFileName(name, _dir.path() + QStringLiteral("/app")), plain);
}

void tst_UpgradeRules::httpsAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("https page") << QStringLiteral("https://www.vemora.test/download?os=linux") << true;
    QTest::newRow("blanks around") << QStringLiteral("  https://www.vemora.test/  ") << true;
    QTest::newRow("plain http") << QStringLiteral("http://www.vemora.test/") << false;
    QTest::newRow("local file") << QStringLiteral("file:///etc/passwd") << false;
    QTest::newRow("program") << QStringLiteral("/usr/bin/xterm") << false;
    QTest::newRow("no host") << QStringLiteral("https:///path") << false;
    QTest::newRow("script") << QStringLiteral("javascript:alert(1)") << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_UpgradeRules::httpsAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, allowed);
    QCOMPARE(HttpsLinkOpener::isAllowed(QUrl(address.trimmed(), QUrl::TolerantMode)), allowed);
    // A refused address never reaches the desktop.
    if (!allowed)
        QVERIFY(!HttpsLinkOpener::open(address, "tst_UpgradeRules"));
}

void tst_UpgradeRules::packageHash()
{
    // Several reading pieces and a partial last one: the streamed digest is the whole file's.
    const QString path = _dir.filePath(QStringLiteral("large.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray block(1 << 20, Qt::Uninitialized);
    for (int i = 0; i < block.size(); ++i)
        block[i] = char(i * 7);
    for (int i = 0; i < 3; ++i)
        file.write(block);
    file.write(block.left(12345));
    file.close();
    const QString hash = UpgradePackage::fileSha256(path);
    QCOMPARE(hash, UpgradeTestSupport::sha256Of(path));
    QCOMPARE(hash.size(), 64);
    QCOMPARE(hash, hash.toLower());

    const QString empty = _dir.filePath(QStringLiteral("empty.bin"));
    QFile(empty).open(QIODevice::WriteOnly);
    QCOMPARE(UpgradePackage::fileSha256(empty),
             QStringLiteral("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));
    QCOMPARE(UpgradePackage::fileSha256(_dir.filePath(QStringLiteral("missing.deb"))), QStringLiteral("error"));
    QCOMPARE(UpgradePackage::fileSha256(_dir.path()), QStringLiteral("error"));
}

void tst_UpgradeRules::packageField()
{
    QString error;
    const QString deb = UpgradeTestSupport::buildPackage(_dir.path(), UpgradeTestSupport::packageName(),
                                                         UpgradeTestSupport::offeredVersion(), &error);
    QVERIFY2(!deb.isEmpty(), qPrintable(error));
    QCOMPARE(UpgradePackage::debField(deb, QStringLiteral("Package")), UpgradeTestSupport::packageName());
    QCOMPARE(UpgradePackage::debField(deb, QStringLiteral("Version")), UpgradeTestSupport::offeredVersion());
    // Not a package, and no file at all: no field, no crash.
    const QString text = _dir.filePath(QStringLiteral("not-a-package.deb"));
    QFile notPackage(text);
    QVERIFY(notPackage.open(QIODevice::WriteOnly));
    notPackage.write("!<arch>\nnot really\n");
    notPackage.close();
    QVERIFY(UpgradePackage::debField(text, QStringLiteral("Package")).isEmpty());
    QVERIFY(
        UpgradePackage::debField(_dir.filePath(QStringLiteral("missing.deb")), QStringLiteral("Package")).isEmpty());
}

void tst_UpgradeRules::installCommand()
{
    const QByteArray saved = qgetenv("VEMORA_INSTALL_COMMAND");
    qunsetenv("VEMORA_INSTALL_COMMAND");
    QCOMPARE(UpgradePackage::installProgram(), QStringLiteral("/usr/bin/pkexec"));
    qputenv("VEMORA_INSTALL_COMMAND", "/opt/tests/fake-installer");
    QCOMPARE(UpgradePackage::installProgram(), QStringLiteral("/opt/tests/fake-installer"));
    qputenv("VEMORA_INSTALL_COMMAND", saved);
    const QString odd = QStringLiteral("/home/u/app/a b'c\";d.deb");
    QCOMPARE(UpgradePackage::installArguments(odd),
             (QStringList{QStringLiteral("/usr/bin/dpkg"), QStringLiteral("-i"), odd}));
}

void tst_UpgradeRules::packageFolder()
{
    const QString folder = _dir.filePath(QStringLiteral("app"));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/kept")));
    for (const char *name : {"old.deb", ".hidden", "kept/inner.deb"}) {
        QFile file(folder + QLatin1Char('/') + QLatin1String(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(UpgradePackage::clearFolder(folder), 2);
    QVERIFY(!QFile::exists(folder + QStringLiteral("/old.deb")));
    QVERIFY(QFile::exists(folder + QStringLiteral("/kept/inner.deb")));
    QCOMPARE(UpgradePackage::clearFolder(_dir.filePath(QStringLiteral("none"))), 0);

    QVERIFY(UpgradePackage::restrictFolder(folder));
    QCOMPARE(QFileInfo(folder).permissions()
                 & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther
                    | QFileDevice::ExeOther),
             QFileDevice::Permissions());
    QVERIFY(!UpgradePackage::restrictFolder(folder + QStringLiteral("/none")));
}

ZE_TEST_MAIN(tst_UpgradeRules)
#include "tst_UpgradeRules.moc"
