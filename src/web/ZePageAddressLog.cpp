#include "ZePageAddressLog.h"

#include "ZeSchemeHandler.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

namespace {

// An address inside an address (a redirect's target, the page to come back to) is looked into as
// deep as this.
constexpr int kNestedAddressDepth = 3;

// `url` without its secret items, also inside the addresses its items carry; false when it had none.
bool removeSecrets(QString *url, int depth)
{
    // A sign-on page's one-time ticket signs its holder in, as the callback's code does, and the
    // state it carries is what the callback must bring back.
    static const QStringList secrets{QStringLiteral("securityKey"), QStringLiteral("password"),
                                     QStringLiteral("ticket"), QStringLiteral("state")};
    QUrl address(*url);
    QUrlQuery query(address);
    bool changed = false;
    for (const QString &secret : secrets) {
        if (query.hasQueryItem(secret)) {
            query.removeAllQueryItems(secret);
            changed = true;
        }
    }
    if (depth < kNestedAddressDepth) {
        QList<QPair<QString, QString>> items = query.queryItems(QUrl::FullyDecoded);
        bool nested = false;
        for (auto &item : items) {
            if (item.second.contains(QLatin1Char('?')) && removeSecrets(&item.second, depth + 1))
                nested = true;
        }
        if (nested) {
            query.clear();
            for (const auto &item : items)
                query.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(item.first)),
                                   QString::fromLatin1(QUrl::toPercentEncoding(item.second)));
            changed = true;
        }
    }
    if (!changed)
        return false;
    address.setQuery(query);
    *url = address.toString();
    return true;
}

} // namespace

QByteArray ZePageAddressLog::text(const QString &url)
{
    QString address = url;
    (void)removeSecrets(&address, 0);
    return ZeSchemeHandler::textForLog(address).toUtf8();
}
