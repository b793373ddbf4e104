#include "ZeCachePrivate.h"
#include "ZeInstallSettings.h"
#include "ZeTestMain.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

class tst_ZeInstallSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();

    void defaultsWithoutAFile();
    void valuesFromTheFile_data();
    void valuesFromTheFile();
    void fileBesideTheProgram();

private:
    void useFile(const QByteArray &content);
};

void tst_ZeInstallSettings::cleanup()
{
    qunsetenv("VEMORA_INSTALL_SETTINGS");
}

void tst_ZeInstallSettings::useFile(const QByteArray &content)
{
    const QString path = ZeTestEnv::home() + QLatin1String("/etc/client.conf");
    QVERIFY(QDir().mkpath(ZeTestEnv::home() + QLatin1String("/etc")));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
    f.close();
    qputenv("VEMORA_INSTALL_SETTINGS", QFile::encodeName(path));
}

void tst_ZeInstallSettings::defaultsWithoutAFile()
{
    qputenv("VEMORA_INSTALL_SETTINGS", QFile::encodeName(ZeTestEnv::home() + QLatin1String("/missing.conf")));
    // The key existing stores were written with: a 32-digit lower-case digest.
    QCOMPARE(ZeInstallSettings::storeKey(), ZeCachePrivate::defaultStoreKey());
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(ZeInstallSettings::storeKey()).hasMatch());
    QCOMPARE(ZeInstallSettings::engineClientCredential(), QString());
    QCOMPARE(ZeInstallSettings::engineClientId(), QString());
    QCOMPARE(ZeInstallSettings::engineClientSecret(), QString());
    QCOMPARE(ZeInstallSettings::webDebugging(), false);
}

void tst_ZeInstallSettings::valuesFromTheFile_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("storeKey"); // empty: the default key
    QTest::addColumn<QString>("clientId");
    QTest::addColumn<bool>("debugging");
    QTest::newRow("every key") << QByteArray("[store]\nkey=abc123\n[engine]\nclientCredential=c0ffee\n"
                                             "clientId=id-24\nclientSecret=s3cret\n[web]\ndebugging=true\n")
                               << "abc123" << "id-24" << true;
    QTest::newRow("empty store key keeps the default") << QByteArray("[store]\nkey=\n") << "" << "" << false;
    QTest::newRow("quoted value with a comma") << QByteArray("[store]\nkey=\"a,b;c\"\n") << "a,b;c" << "" << false;
    QTest::newRow("unquoted value with a comma") << QByteArray("[store]\nkey=a,b\n") << "a,b" << "" << false;
    QTest::newRow("debugging 1") << QByteArray("[web]\ndebugging=1\n") << "" << "" << true;
    QTest::newRow("debugging other text") << QByteArray("[web]\ndebugging=yes please\n") << "" << "" << false;
    QTest::newRow("not an INI file") << QByteArray("\x01\x02garbage\n=\n[") << "" << "" << false;
}

void tst_ZeInstallSettings::valuesFromTheFile()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, storeKey);
    QFETCH(QString, clientId);
    QFETCH(bool, debugging);
    useFile(content);
    QCOMPARE(ZeInstallSettings::storeKey(), storeKey.isEmpty() ? ZeCachePrivate::defaultStoreKey() : storeKey);
    QCOMPARE(ZeInstallSettings::engineClientId(), clientId);
    QCOMPARE(ZeInstallSettings::webDebugging(), debugging);
    if (content.contains("clientSecret")) {
        QCOMPARE(ZeInstallSettings::engineClientCredential(), QStringLiteral("c0ffee"));
        QCOMPARE(ZeInstallSettings::engineClientSecret(), QStringLiteral("s3cret"));
    }
}

void tst_ZeInstallSettings::fileBesideTheProgram()
{
    qunsetenv("VEMORA_INSTALL_SETTINGS");
    QCOMPARE(ZeInstallSettings::filePath(),
             QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1String("/../etc/client.conf")));
    useFile("[store]\nkey=x\n");
    QCOMPARE(ZeInstallSettings::filePath(), ZeTestEnv::home() + QLatin1String("/etc/client.conf"));
}

ZE_TEST_MAIN(tst_ZeInstallSettings)
#include "tst_ZeInstallSettings.moc"
