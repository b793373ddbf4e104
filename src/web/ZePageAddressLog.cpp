#include "ZePageAddressLog.h"

#include "ZeSchemeHandler.h"

#include <QUrl>
#include <QUrlQuery>

QByteArray ZePageAddressLog::text(const QString &url)
{
    QUrl address(url);
    QUrlQuery query(address);
    if (query.hasQueryItem(QStringLiteral("securityKey"))) {
        query.removeAllQueryItems(QStringLiteral("securityKey"));
        address.setQuery(query);
    }
    return ZeSchemeHandler::textForLog(address.toString()).toUtf8();
}
