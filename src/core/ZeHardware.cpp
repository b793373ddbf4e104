#include "ZeHardware.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QUrl>

namespace {

// Any plain http address of the service's public site; the system's rules pick the proxy by it.
const char kProxyQueryUrl[] = "http://www.vemora.example";

} // namespace

bool ZeHardware::syncSystemProxy(QNetworkProxy &proxy)
{
    const QNetworkProxyQuery query(QUrl(QString::fromLatin1(kProxyQueryUrl)), QNetworkProxyQuery::UrlRequest);
    return firstHttpProxy(QNetworkProxyFactory::systemProxyForQuery(query), proxy);
}

bool ZeHardware::firstHttpProxy(const QList<QNetworkProxy> &proxies, QNetworkProxy &proxy)
{
    for (const QNetworkProxy &candidate : proxies) {
        if (candidate.type() == QNetworkProxy::HttpProxy) {
            proxy = candidate;
            return true;
        }
    }
    return false;
}

QString ZeHardware::getMac(const QString &ip)
{
    const QHostAddress address(ip);
    if (address.isNull())
        return QString();
    const QList<QNetworkInterface> interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &networkInterface : interfaces) {
        const QList<QNetworkAddressEntry> entries = networkInterface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            if (entry.ip() == address)
                return networkInterface.hardwareAddress();
        }
    }
    return QString();
}

#include "moc_ZeHardware.cpp"
