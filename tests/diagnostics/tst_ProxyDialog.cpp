#include "OrvaSdkAdaptor.h"
#include "ProxyDialog.h"
#include "ProxyJournal.h"
#include "StandinTestClient.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(ProxyDialog::ProxySetting)

// The stored proxy record against the stand-in engine: what is stored, what the cloud preset gives
// a fresh installation, and what start-up hands to the engine (read back from its journal) and to
// the application's network proxy.
class tst_ProxyDialog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void storedRecordHasItsThirteenKeys();
    void readingToleratesOddRecords_data();
    void readingToleratesOddRecords();
    void cloudPreset_data();
    void cloudPreset();
    void startUpAppliesTheStoredRecord_data();
    void startUpAppliesTheStoredRecord();
    void changeProxyAppliesTheHttpPartNow();

private:
    void _setCloud(const QString &type, const QString &host = QString(), const QString &port = QString(),
                   const QString &user = QString(), const QString &password = QString());

    StandinTestClient _standin;
    QTemporaryDir _work;
    ProxyJournal _journal; // the engine's proxy requests
};

void tst_ProxyDialog::initTestCase()
{
    // The stand-in reads where its journal goes when it is loaded.
    _journal.setPath(_work.filePath(QStringLiteral("journal.jsonl")));
    qputenv("RTCSDK_STANDIN_JOURNAL", QFile::encodeName(_journal.path()));
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));
    ZeMeetingKitConfigs configs;
    configs.logPath = QDir(ZeTestEnv::home()).filePath(QStringLiteral("logs"));
    QCOMPARE(OrvaSdkAdaptor::getInstance()->init(configs), 0);
    // The cloud values come from the override file in the working folder.
    QVERIFY(QDir::setCurrent(_work.path()));
}

void tst_ProxyDialog::init()
{
    ZeCache::instance()->remove(ZeCacheKey::proxy());
    _setCloud(QStringLiteral("none"));
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    _journal.newRequests();
}

void tst_ProxyDialog::_setCloud(const QString &type, const QString &host, const QString &port, const QString &user,
                                const QString &password)
{
    QFile file(_work.filePath(QStringLiteral("all_config.json")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(QJsonObject{{"proxyType", type},
                                         {"proxyHost", host},
                                         {"proxyPort", port},
                                         {"proxyUsername", user},
                                         {"proxyPassword", password}})
                   .toJson());
    file.close();
    ZeCloudConfigPresenter::shareInstance()->loadLocalJson();
    QCOMPARE(ZeCloudConfigPresenter::shareInstance()->getValue(QStringLiteral("proxyType")), type);
}

void tst_ProxyDialog::storedRecordHasItsThirteenKeys()
{
    ProxyDialog dialog;
    ProxyDialog::ProxySetting setting;
    setting.type = 1;
    setting.host = QStringLiteral("proxy.example.test");
    setting.port = 3128;
    setting.socks5Type = 1;
    setting.socks5Host = QStringLiteral("socks.example.test");
    setting.socks5Port = 1080;
    setting.username = QStringLiteral("张三");
    setting.password = QStringLiteral("s3cret");
    setting.authChecked = true;
    setting.displayName = QStringLiteral("kept");
    dialog.setProxySetting(setting);
    dialog._setCacheForProxy();

    const QJsonObject stored =
        QJsonDocument::fromJson(ZeCache::instance()->getString(ZeCacheKey::proxy()).toUtf8()).object();
    const QJsonObject expected{{"type", 1},
                               {"host", "proxy.example.test"},
                               {"port", 3128},
                               {"udpType", 0},
                               {"udpHost", ""},
                               {"udpPort", 0},
                               {"socks5Type", 1},
                               {"socks5Host", "socks.example.test"},
                               {"socks5Port", 1080},
                               {"username", QStringLiteral("张三")},
                               {"password", "s3cret"},
                               {"authChecked", true},
                               {"displayName", "kept"}};
    QCOMPARE(stored, expected);
    QVERIFY(stored.value(QStringLiteral("authChecked")).isBool());

    // A new dialog reads back what was written, every field.
    ProxyDialog reread;
    QCOMPARE(ProxyDialog::toJson(reread.proxySetting()), ProxyDialog::toJson(setting));
}

void tst_ProxyDialog::readingToleratesOddRecords_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected"); // the record read, in its stored form

    const ProxyDialog::ProxySetting defaults;
    QTest::newRow("empty object") << "{}" << ProxyDialog::toJson(defaults);
    QTest::newRow("not JSON") << "type=1;host=x" << ProxyDialog::toJson(defaults);
    QTest::newRow("JSON array") << "[1,2]" << ProxyDialog::toJson(defaults);
    ProxyDialog::ProxySetting converted;
    converted.type = 1;
    converted.port = 8080;
    converted.host = QStringLiteral("h");
    QTest::newRow("numbers as texts, other layout")
        << "{ \"port\" : \"8080\",\n \"type\": \"1\", \"host\": \"h\" }" << ProxyDialog::toJson(converted);
    // Converted as far as a variant goes: a number becomes a text, an object no number.
    ProxyDialog::ProxySetting odd;
    odd.host = QStringLiteral("5");
    QTest::newRow("unconvertible values") << "{\"type\": \"manual\", \"port\": {}, \"host\": 5}"
                                          << ProxyDialog::toJson(odd);
}

void tst_ProxyDialog::readingToleratesOddRecords()
{
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    // A stored text wins over the cloud preset, even one that gives no record.
    _setCloud(QStringLiteral("http"), QStringLiteral("cloud.example.test"), QStringLiteral("1"));
    ZeCache::instance()->set(stored, ZeCacheKey::proxy());
    ProxyDialog::ProxySetting setting;
    ProxyDialog::_readCacheForProxy(setting);
    QCOMPARE(ProxyDialog::toJson(setting), expected);
}

void tst_ProxyDialog::cloudPreset_data()
{
    QTest::addColumn<QStringList>("cloud"); // type, host, port, user, password
    QTest::addColumn<QJsonObject>("expected");

    QTest::newRow("http") << QStringList{"http", "p.example.test", "8080", "u", "pw"}
                          << QJsonObject{{"type", 1}, {"host", "p.example.test"}, {"port", 8080}};
    QTest::newRow("http, port not a number") << QStringList{"http", "p.example.test", "80a", "", ""}
                                             << QJsonObject{{"type", 1}, {"host", "p.example.test"}, {"port", 0}};
    QTest::newRow("socks5 with credentials")
        << QStringList{"socks5", "s.example.test", "1080", "u", "pw"}
        << QJsonObject{{"socks5Type", 1}, {"socks5Host", "s.example.test"}, {"socks5Port", 1080},
                       {"username", "u"}, {"password", "pw"}, {"authChecked", true}};
    QTest::newRow("socks5 without password")
        << QStringList{"socks5", "s.example.test", "1080", "u", ""}
        << QJsonObject{{"socks5Type", 1}, {"socks5Host", "s.example.test"}, {"socks5Port", 1080}, {"username", "u"}};
    QTest::newRow("unknown kind") << QStringList{"ftp", "x", "1", "", ""} << QJsonObject{};
}

void tst_ProxyDialog::cloudPreset()
{
    QFETCH(QStringList, cloud);
    QFETCH(QJsonObject, expected);
    _setCloud(cloud.at(0), cloud.at(1), cloud.at(2), cloud.at(3), cloud.at(4));
    ProxyDialog::ProxySetting setting;
    ProxyDialog::_readCacheForProxy(setting);
    QJsonObject record = QJsonDocument::fromJson(ProxyDialog::toJson(ProxyDialog::ProxySetting()).toUtf8()).object();
    for (auto it = expected.begin(); it != expected.end(); ++it)
        record.insert(it.key(), it.value());
    QCOMPARE(QJsonDocument::fromJson(ProxyDialog::toJson(setting).toUtf8()).object(), record);
    // The preset is only read; it becomes stored when the user confirms it.
    QVERIFY(ZeCache::instance()->getString(ZeCacheKey::proxy()).isEmpty());

    // Neither stored nor preset: the caller's record stays as it was.
    _setCloud(QStringLiteral("none"));
    ProxyDialog::ProxySetting untouched;
    untouched.host = QStringLiteral("caller's");
    ProxyDialog::_readCacheForProxy(untouched);
    QCOMPARE(untouched.host, QStringLiteral("caller's"));
}

void tst_ProxyDialog::startUpAppliesTheStoredRecord_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QJsonArray>("engine"); // the engine's proxy requests, in order
    QTest::addColumn<QString>("appHost");   // the application proxy's host, empty: none
    QTest::addColumn<int>("appPort");

    QTest::newRow("nothing stored, no preset") << QString() << QJsonArray{} << QString() << 0;
    QTest::newRow("http kind 0 changes nothing") << R"({"type":0,"host":"h","port":1})" << QJsonArray{} << QString()
                                                  << 0;
    QTest::newRow("manual http")
        << R"({"type":1,"host":"p.example.test","port":3128,"username":"u","password":"pw"})"
        << QJsonArray{QJsonObject{{"type", 1}, {"proxy", QJsonObject{{"host", "p.example.test"}, {"port", 3128},
                                                                     {"user", ""}, {"password", ""}}}}}
        << "p.example.test" << 3128;
    // The system proxy goes on with what was stored; it is not looked up again.
    QTest::newRow("system http")
        << R"({"type":2,"host":"sys.example.test","port":8080})"
        << QJsonArray{QJsonObject{{"type", 1}, {"proxy", QJsonObject{{"host", "sys.example.test"}, {"port", 8080},
                                                                     {"user", ""}, {"password", ""}}}}}
        << "sys.example.test" << 8080;
    // A port no socket can use reaches neither the engine nor the application proxy (which would
    // get its low 16 bits); the record itself stays stored as it is.
    QTest::newRow("http port over 16 bits") << R"({"type":2,"host":"sys.example.test","port":70000})"
                                            << QJsonArray{} << QString() << 0;
    QTest::newRow("system proxy never found, port 0") << R"({"type":2,"host":"","port":0})" << QJsonArray{}
                                                      << QString() << 0;
    QTest::newRow("socks5 port out of range, media forwarding still applied")
        << R"({"type":0,"udpType":1,"udpHost":"m.example.test","udpPort":5000,)"
           R"("socks5Type":1,"socks5Host":"s.example.test","socks5Port":-1})"
        << QJsonArray{QJsonObject{{"type", 2}, {"proxy", QJsonObject{{"host", "m.example.test"}, {"port", 5000},
                                                                     {"user", ""}, {"password", ""}}}}}
        << QString() << 0;
    QTest::newRow("media forwarding and socks5, in that order")
        << R"({"type":0,"udpType":1,"udpHost":"m.example.test","udpPort":5000,)"
           R"("socks5Type":1,"socks5Host":"s.example.test","socks5Port":1080,"username":"u","password":"pw","authChecked":false})"
        << QJsonArray{QJsonObject{{"type", 2}, {"proxy", QJsonObject{{"host", "m.example.test"}, {"port", 5000},
                                                                     {"user", ""}, {"password", ""}}}},
                      QJsonObject{{"type", 3}, {"proxy", QJsonObject{{"host", "s.example.test"}, {"port", 1080},
                                                                     {"user", "u"}, {"password", "<redacted>"}}}}}
        << QString() << 0;
}

void tst_ProxyDialog::startUpAppliesTheStoredRecord()
{
    QFETCH(QString, stored);
    QFETCH(QJsonArray, engine);
    QFETCH(QString, appHost);
    QFETCH(int, appPort);
    if (!stored.isEmpty())
        ZeCache::instance()->set(stored, ZeCacheKey::proxy());
    ProxyDialog::setProxyFormCache();
    QJsonArray requests = _journal.newRequests();
    QCOMPARE(requests, engine);
    if (!stored.isEmpty())
        QCOMPARE(ZeCache::instance()->getString(ZeCacheKey::proxy()), stored);
    const QNetworkProxy app = QNetworkProxy::applicationProxy();
    if (appHost.isEmpty()) {
        QCOMPARE(app.type(), QNetworkProxy::NoProxy);
    } else {
        QCOMPARE(app.type(), QNetworkProxy::HttpProxy);
        QCOMPARE(app.hostName(), appHost);
        QCOMPARE(int(app.port()), appPort);
        QVERIFY(app.user().isEmpty() && app.password().isEmpty());
    }
}

void tst_ProxyDialog::changeProxyAppliesTheHttpPartNow()
{
    // The cloud preset applies at start-up as well, without being stored.
    _setCloud(QStringLiteral("http"), QStringLiteral("cloud.example.test"), QStringLiteral("8080"));
    ProxyDialog::setProxyFormCache();
    QCOMPARE(_journal.newRequests().size(), 1);
    QCOMPARE(QNetworkProxy::applicationProxy().hostName(), QStringLiteral("cloud.example.test"));

    // The dialog's HTTP part goes out whatever its kind, and only that part.
    ProxyDialog dialog;
    _journal.newRequests();
    ProxyDialog::ProxySetting setting;
    setting.type = 1;
    setting.host = QStringLiteral("now.example.test");
    setting.port = 8888;
    setting.udpType = 1;
    setting.udpHost = QStringLiteral("m.example.test");
    dialog.setProxySetting(setting);
    dialog._changeProxy();
    QJsonArray requests = _journal.newRequests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.at(0).toObject().value(QStringLiteral("type")).toInt(), 1);
    QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::HttpProxy);
    QCOMPARE(QNetworkProxy::applicationProxy().hostName(), QStringLiteral("now.example.test"));
    QCOMPARE(QNetworkProxy::applicationProxy().port(), quint16(8888));

    // "No proxy" tells the engine, and leaves the client's own traffic direct rather than behind
    // an HTTP proxy without a host.
    setting.type = 0;
    setting.host.clear();
    setting.port = 0;
    dialog.setProxySetting(setting);
    dialog._changeProxy();
    requests = _journal.newRequests();
    QCOMPARE(requests, (QJsonArray{QJsonObject{
                           {"type", 1},
                           {"proxy", QJsonObject{{"host", ""}, {"port", 0}, {"user", ""}, {"password", ""}}}}}));
    QCOMPARE(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
}

ZE_TEST_MAIN(tst_ProxyDialog)

#include "tst_ProxyDialog.moc"
