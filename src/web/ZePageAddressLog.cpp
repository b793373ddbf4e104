#include "ZePageAddressLog.h"

#include "ZeSchemeHandler.h"

#include <QUrl>
#include <QUrlQuery>

QByteArray ZePageAddressLog::text(const QString &url)
{
    QUrl address(url);
    QUrlQuery query(address);
    // A sign-on page's one-time ticket signs its holder in, as the callback's code does, and the
    // state it carries is what the callback must bring back.
    bool changed = false;
    for (const QString &secret : {QStringLiteral("securityKey"), QStringLiteral("password"), QStringLiteral("ticket"),
                                  QStringLiteral("state")}) {
        if (query.hasQueryItem(secret)) {
            query.removeAllQueryItems(secret);
            changed = true;
        }
    }
    if (changed)
        address.setQuery(query);
    return ZeSchemeHandler::textForLog(address.toString()).toUtf8();
}
