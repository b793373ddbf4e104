#include "ZeHardware.h"
#include "ZeTestMain.h"

#include <QNetworkInterface>
#include <QNetworkProxyFactory>
#include <QSignalSpy>
#include <QTest>

namespace {

// What the caller had in its proxy object before asking.
QNetworkProxy previousProxy()
{
    return QNetworkProxy(QNetworkProxy::Socks5Proxy, QStringLiteral("previous.test"), 9999, QStringLiteral("old-user"),
                         QStringLiteral("old-password"));
}

QNetworkProxy httpProxy(const QString &host, quint16 port)
{
    return QNetworkProxy(QNetworkProxy::HttpProxy, host, port, QStringLiteral("user-") + host,
                         QStringLiteral("secret-") + host);
}

const char *const kProxyVariables[] = {"http_proxy", "HTTP_PROXY", "https_proxy", "all_proxy",
                                       "ALL_PROXY",  "no_proxy",   "NO_PROXY"};

void clearProxyEnvironment()
{
    for (const char *name : kProxyVariables)
        qunsetenv(name);
}

} // namespace

Q_DECLARE_METATYPE(QList<QNetworkProxy>)

class tst_ZeHardware : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void firstHttpProxy_data();
    void firstHttpProxy();
    void syncSystemProxy_data();
    void syncSystemProxy();

    void getMacOfLoopback_data();
    void getMacOfLoopback();
    void getMacOfUnknownAddress_data();
    void getMacOfUnknownAddress();
};

void tst_ZeHardware::init()
{
    clearProxyEnvironment();
}

void tst_ZeHardware::cleanup()
{
    clearProxyEnvironment();
}

void tst_ZeHardware::firstHttpProxy_data()
{
    QTest::addColumn<QList<QNetworkProxy>>("proxies");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QNetworkProxy>("expected");
    const QNetworkProxy socks(QNetworkProxy::Socks5Proxy, QStringLiteral("socks.test"), 1080);
    const QNetworkProxy caching(QNetworkProxy::HttpCachingProxy, QStringLiteral("cache.test"), 3129);
    const QNetworkProxy ftpCaching(QNetworkProxy::FtpCachingProxy, QStringLiteral("ftp.test"), 2121);
    const QNetworkProxy none(QNetworkProxy::NoProxy);
    const QNetworkProxy first = httpProxy(QStringLiteral("first.test"), 3128);
    const QNetworkProxy second = httpProxy(QStringLiteral("second.test"), 8080);

    QTest::newRow("empty list") << QList<QNetworkProxy>() << false << previousProxy();
    QTest::newRow("no proxy") << QList<QNetworkProxy>({none}) << false << previousProxy();
    QTest::newRow("SOCKS5 only") << QList<QNetworkProxy>({socks}) << false << previousProxy();
    QTest::newRow("caching proxies only") << QList<QNetworkProxy>({caching, ftpCaching}) << false << previousProxy();
    QTest::newRow("default type is no HTTP proxy")
        << QList<QNetworkProxy>({QNetworkProxy(QNetworkProxy::DefaultProxy)}) << false << previousProxy();
    QTest::newRow("HTTP alone") << QList<QNetworkProxy>({first}) << true << first;
    QTest::newRow("SOCKS5 before HTTP") << QList<QNetworkProxy>({socks, none, first}) << true << first;
    QTest::newRow("first of two HTTP") << QList<QNetworkProxy>({caching, first, second}) << true << first;
}

void tst_ZeHardware::firstHttpProxy()
{
    QFETCH(QList<QNetworkProxy>, proxies);
    QFETCH(bool, found);
    QFETCH(QNetworkProxy, expected);
    QNetworkProxy proxy = previousProxy();
    QCOMPARE(ZeHardware::firstHttpProxy(proxies, proxy), found);
    QCOMPARE(proxy.type(), expected.type());
    QCOMPARE(proxy.hostName(), expected.hostName());
    QCOMPARE(proxy.port(), expected.port());
    QCOMPARE(proxy.user(), expected.user());
    QCOMPARE(proxy.password(), expected.password());
}

// On this platform the system proxy comes from the environment, which a test can set without
// touching the network.
void tst_ZeHardware::syncSystemProxy_data()
{
    QTest::addColumn<QByteArray>("httpProxy");
    QTest::addColumn<QByteArray>("noProxy");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::newRow("none") << QByteArray() << QByteArray() << false << QString() << 0;
    QTest::newRow("HTTP proxy") << QByteArray("http://alice:pw@proxy.test:3128") << QByteArray() << true
                                << QStringLiteral("proxy.test") << 3128;
    QTest::newRow("SOCKS5 only") << QByteArray("socks5://proxy.test:1080") << QByteArray() << false << QString() << 0;
    QTest::newRow("site exempted") << QByteArray("http://proxy.test:3128") << QByteArray("vemora.example") << false
                                   << QString() << 0;
}

void tst_ZeHardware::syncSystemProxy()
{
    QFETCH(QByteArray, httpProxy);
    QFETCH(QByteArray, noProxy);
    QFETCH(bool, found);
    QFETCH(QString, host);
    QFETCH(int, port);

    {
        // Only meaningful where the system proxy is read from the environment.
        qputenv("http_proxy", "http://probe.test:1234");
        const QList<QNetworkProxy> probe = QNetworkProxyFactory::systemProxyForQuery(
            QNetworkProxyQuery(QUrl(QStringLiteral("http://probe.example")), QNetworkProxyQuery::UrlRequest));
        clearProxyEnvironment();
        if (probe.isEmpty() || probe.first().hostName() != QLatin1String("probe.test"))
            QSKIP("the system proxy of this platform does not come from the environment");
    }

    if (!httpProxy.isEmpty())
        qputenv("http_proxy", httpProxy);
    if (!noProxy.isEmpty())
        qputenv("no_proxy", noProxy);

    QNetworkProxy proxy = previousProxy();
    QCOMPARE(ZeHardware::syncSystemProxy(proxy), found);
    if (found) {
        QCOMPARE(proxy.type(), QNetworkProxy::HttpProxy);
        QCOMPARE(proxy.hostName(), host);
        QCOMPARE(int(proxy.port()), port);
        QCOMPARE(proxy.user(), QStringLiteral("alice"));
        QCOMPARE(proxy.password(), QStringLiteral("pw"));
    } else {
        QCOMPARE(proxy.type(), previousProxy().type());
        QCOMPARE(proxy.hostName(), previousProxy().hostName());
        QCOMPARE(proxy.port(), previousProxy().port());
        QCOMPARE(proxy.user(), previousProxy().user());
    }
}

void tst_ZeHardware::getMacOfLoopback_data()
{
    QTest::addColumn<QString>("ip");
    QTest::newRow("IPv4") << QStringLiteral("127.0.0.1");
    QTest::newRow("IPv6") << QStringLiteral("::1");
}

void tst_ZeHardware::getMacOfLoopback()
{
    QFETCH(QString, ip);
    const QHostAddress address(ip);
    QNetworkInterface loopback;
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &candidate : interfaces) {
        if (!(candidate.flags() & QNetworkInterface::IsLoopBack))
            continue;
        const QList<QNetworkAddressEntry> entries = candidate.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            if (entry.ip() == address)
                loopback = candidate;
        }
    }
    if (!loopback.isValid())
        QSKIP("no loopback interface holds this address here");

    const QString mac = ZeHardware::getMac(ip);
    QCOMPARE(mac, loopback.hardwareAddress());
    if (loopback.type() == QNetworkInterface::Loopback)
        QCOMPARE(mac, QStringLiteral("00:00:00:00:00:00"));
}

void tst_ZeHardware::getMacOfUnknownAddress_data()
{
    QTest::addColumn<QString>("ip");
    QTest::newRow("empty") << QString();
    QTest::newRow("malformed") << QStringLiteral("not-an-address");
    QTest::newRow("octet out of range") << QStringLiteral("300.1.1.1");
    QTest::newRow("held by no interface") << QStringLiteral("192.0.2.77"); // documentation range
    QTest::newRow("inside the loopback net only") << QStringLiteral("127.0.0.2");
}

void tst_ZeHardware::getMacOfUnknownAddress()
{
    QFETCH(QString, ip);
    QCOMPARE(ZeHardware::getMac(ip), QString());
}

ZE_TEST_MAIN(tst_ZeHardware)
#include "tst_ZeHardware.moc"
