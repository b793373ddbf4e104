#include "ZeConfig.h"
#include "ZeTestMain.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>

namespace {

using PathFunction = QString (*)();

int modeZeConfig(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 0777);
}

} // namespace

class tst_ZeConfig : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void dataLocation_data();
    void dataLocation();
    void folders_data();
    void folders();
    void crashDirectoryCreatesEveryLevel();
    void userVbgDirectory_data();
    void userVbgDirectory();
    void filesAreNotCreated();
    void resourcePaths();
    void databaseConnectionIsReused();
    void webViewDebugging();

private:
    QByteArray _xdgDataHome;
    QString _appName;
};

void tst_ZeConfig::init()
{
    _xdgDataHome = qgetenv("XDG_DATA_HOME");
    _appName = QCoreApplication::applicationName();
    // A fresh data folder for every test.
    const QString data = ZeTestEnv::home() + QStringLiteral("/share-%1").arg(QString::fromLatin1(QTest::currentTestFunction()));
    QDir(data).removeRecursively();
    qputenv("XDG_DATA_HOME", QFile::encodeName(data));
}

void tst_ZeConfig::cleanup()
{
    qputenv("XDG_DATA_HOME", _xdgDataHome);
    QCoreApplication::setApplicationName(_appName);
}

void tst_ZeConfig::dataLocation_data()
{
    QTest::addColumn<QString>("dataHome");
    QTest::addColumn<QString>("appName");
    QTest::addColumn<QString>("expected");
    QTest::newRow("ends with Vemora") << "/tmp/x/share" << "Vemora" << "/tmp/x/share/ZeVivAZ";
    QTest::newRow("Vemora also earlier") << "/tmp/Vemora/share" << "Vemora" << "/tmp/ZeVivAZ/share/ZeVivAZ";
    QTest::newRow("Vemora only earlier") << "/tmp/Vemora/share" << "client" << "/tmp/Vemora/share/client";
    QTest::newRow("case-sensitive") << "/tmp/x/share" << "vemora" << "/tmp/x/share/vemora";
    QTest::newRow("Vemora inside the last name") << "/tmp/x/share" << "MyVemoraApp" << "/tmp/x/share/MyVemoraApp";
}

void tst_ZeConfig::dataLocation()
{
    QFETCH(QString, dataHome);
    QFETCH(QString, appName);
    QFETCH(QString, expected);
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome));
    QCoreApplication::setApplicationName(appName);
    QCOMPARE(ZeConfig::appDataDirectory(), expected);
    QVERIFY(!QFileInfo::exists(expected)); // asking for it creates nothing
}

void tst_ZeConfig::folders_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("relative");
    QTest::newRow("logDirectory") << "logDirectory" << "log";
    QTest::newRow("crashDirectory") << "crashDirectory" << "log/crash";
    QTest::newRow("avatarDirectory") << "avatarDirectory" << "Images";
    QTest::newRow("appPkgDirectory") << "appPkgDirectory" << "app";
    QTest::newRow("profileDirectory") << "profileDirectory" << "zeprofile";
    QTest::newRow("vbgDirectory") << "vbgDirectory" << "vbg";
    QTest::newRow("recordDirectory") << "recordDirectory" << "LocalRecord";
    QTest::newRow("AEDumperDirectory") << "AEDumperDirectory" << "AEDumper";
    QTest::newRow("dynUpsDirectory") << "dynUpsDirectory" << "DynUps";
}

void tst_ZeConfig::folders()
{
    QFETCH(QString, function);
    QFETCH(QString, relative);
    const QMap<QString, PathFunction> functions = {
        {"logDirectory", &ZeConfig::logDirectory},         {"crashDirectory", &ZeConfig::crashDirectory},
        {"avatarDirectory", &ZeConfig::avatarDirectory},   {"appPkgDirectory", &ZeConfig::appPkgDirectory},
        {"profileDirectory", &ZeConfig::profileDirectory}, {"vbgDirectory", &ZeConfig::vbgDirectory},
        {"recordDirectory", &ZeConfig::recordDirectory},   {"AEDumperDirectory", &ZeConfig::AEDumperDirectory},
        {"dynUpsDirectory", &ZeConfig::dynUpsDirectory},
    };
    QVERIFY(functions.contains(function));
    const QString path = functions.value(function)();
    QCOMPARE(path, ZeConfig::appDataDirectory() + QLatin1Char('/') + relative);
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(modeZeConfig(path), 0700);
    QCOMPARE(modeZeConfig(ZeConfig::appDataDirectory()), 0700);
    QCOMPARE(functions.value(function)(), path); // a second call finds it
}

void tst_ZeConfig::crashDirectoryCreatesEveryLevel()
{
    const QString data = ZeConfig::appDataDirectory();
    QVERIFY(!QFileInfo::exists(data));
    const QString crash = ZeConfig::crashDirectory();
    QCOMPARE(crash, data + QLatin1String("/log/crash"));
    QVERIFY(QFileInfo(data).isDir());
    QVERIFY(QFileInfo(data + QLatin1String("/log")).isDir());
    QVERIFY(QFileInfo(crash).isDir());
}

void tst_ZeConfig::userVbgDirectory_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("user id") << "1234" << true;
    QTest::newRow("parent folder") << ".." << false;
    QTest::newRow("this folder") << "." << false;
    QTest::newRow("path upwards") << "../../escape" << false;
    QTest::newRow("nested path") << "a/b" << false;
}

void tst_ZeConfig::userVbgDirectory()
{
    QFETCH(QString, id);
    QFETCH(bool, accepted);
    const QString path = ZeConfig::userVbgDirectory(id);
    if (!accepted) {
        QVERIFY(path.isEmpty());
        QVERIFY(!QFileInfo::exists(ZeConfig::appDataDirectory() + QLatin1String("/../escape")));
        QVERIFY(!QFileInfo::exists(ZeConfig::vbgDirectory() + QLatin1String("/a")));
        return;
    }
    QCOMPARE(path, ZeConfig::vbgDirectory() + QLatin1Char('/') + id);
    QVERIFY(QFileInfo(path).isDir());
}

void tst_ZeConfig::filesAreNotCreated()
{
    const QString data = ZeConfig::appDataDirectory();
    const QString zip = ZeConfig::AEDumperZipDirectory();
    QCOMPARE(zip, data + QLatin1String("/AEDumper.zip"));
    QVERIFY(QFileInfo(data).isDir());
    QVERIFY(!QFileInfo::exists(zip));
    QCOMPARE(ZeConfig::databasePath(), data + QLatin1String("/linux_pc_client.db"));
    QVERIFY(!QFileInfo::exists(ZeConfig::databasePath()));
}

void tst_ZeConfig::resourcePaths()
{
    const QString program = QCoreApplication::applicationDirPath();
    QCOMPARE(ZeConfig::resPath(), program + QLatin1String("/../resources/"));
    QCOMPARE(ZeConfig::ringResPath(), QDir::cleanPath(program + QLatin1String("/../resources/ring.wav")));
    QCOMPARE(ZeConfig::alertResPath(), QDir::cleanPath(program + QLatin1String("/../resources/enter.wav")));
    QVERIFY(!ZeConfig::ringResPath().contains(QLatin1String("..")));

    const QString res = program + QLatin1String("/res");
    const bool existed = QFileInfo::exists(res);
    QCOMPARE(ZeConfig::localRecordResourceDirectory(), res);
    QVERIFY(QFileInfo(res).isDir());
    if (!existed)
        QDir().rmdir(res);
}

void tst_ZeConfig::databaseConnectionIsReused()
{
    QSqlDatabase first = ZeConfig::database();
    QCOMPARE(first.driverName(), QStringLiteral("QSQLITE"));
    QCOMPARE(first.databaseName(), ZeConfig::databasePath());
    QVERIFY(!first.isOpen());
    QVERIFY(first.open()); // opening creates the file
    QVERIFY(QFileInfo::exists(ZeConfig::databasePath()));
    QSqlQuery create(first);
    QVERIFY(create.exec(QStringLiteral("CREATE TABLE t (v INTEGER)")));

    // A second caller while the first one's connection is open and in use.
    QSqlDatabase second = ZeConfig::database();
    QCOMPARE(second.connectionName(), first.connectionName());
    QVERIFY(first.isOpen());
    QSqlQuery insert(first);
    QVERIFY(insert.exec(QStringLiteral("INSERT INTO t VALUES (7)")));
    QSqlQuery select(second);
    QVERIFY(select.exec(QStringLiteral("SELECT v FROM t")));
    QVERIFY(select.next());
    QCOMPARE(select.value(0).toInt(), 7);
    QCOMPARE(QSqlDatabase::connectionNames().size(), 1);
}

void tst_ZeConfig::webViewDebugging()
{
    QCOMPARE(ZeConfig::webViewDebuggingPort(), QStringLiteral("9000"));
    QCOMPARE(ZeConfig::webViewDebuggingUrl(), QStringLiteral("http://localhost:9000/"));
    QVERIFY(!ZeConfig::isWebViewDebuggingEnabled());
    ZeConfig::enableWebViewDebugging();
    QVERIFY(ZeConfig::isWebViewDebuggingEnabled());
    ZeConfig::enableWebViewDebugging();
    QVERIFY(ZeConfig::isWebViewDebuggingEnabled());
}

ZE_TEST_MAIN(tst_ZeConfig)
#include "tst_ZeConfig.moc"
