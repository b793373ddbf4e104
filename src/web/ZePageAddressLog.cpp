#include "ZePageAddressLog.h"

#include "ZeSchemeHandler.h"

#include <QUrl>
#include <QUrlQuery>

QByteArray ZePageAddressLog::text(const QString &url)
{
    QUrl address(url);
    QUrlQuery query(address);
    // A sign-on page's one-time ticket signs its holder in, as the callback's code does.
    for (const QString &secret : {QStringLiteral("securityKey"), QStringLiteral("ticket")}) {
        if (query.hasQueryItem(secret)) {
            query.removeAllQueryItems(secret);
            address.setQuery(query);
        }
    }
    return ZeSchemeHandler::textForLog(address.toString()).toUtf8();
}
