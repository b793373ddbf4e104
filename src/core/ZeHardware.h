#pragma once

#include <QList>
#include <QNetworkProxy>
#include <QObject>
#include <QString>

// Facts about the host's network set-up, asked afresh on every call. Stateless; any thread.
class ZeHardware : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeHardware)
public:
    // Copies the HTTP proxy the system would use for a web request into `proxy`; false, with
    // `proxy` untouched, when the system gives none.
    [[nodiscard]] static bool syncSystemProxy(QNetworkProxy &proxy);
    // The first HTTP proxy of the list (SOCKS5, caching and no-proxy entries are passed over).
    [[nodiscard]] static bool firstHttpProxy(const QList<QNetworkProxy> &proxies, QNetworkProxy &proxy);
    // The hardware address ("xx:xx:...") of the first interface holding the IP address, or "".
    static QString getMac(const QString &ip);

private:
    ZeHardware() = delete;
};
