#include "HttpsLinkOpener.h"

#include "UILogImpl.h"

#include <QDesktopServices>
#include <QUrl>

bool HttpsLinkOpener::isAllowed(const QUrl &url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

bool HttpsLinkOpener::open(const QString &address, const char *caller)
{
    const QUrl url(address.trimmed(), QUrl::TolerantMode);
    if (!isAllowed(url)) {
        UILogImpl("UI", 1, "%s: refused to open an address that is not an https page", caller);
        return false;
    }
    UILogImpl("UI", 2, "%s: opening https://%s", caller, url.host().toUtf8().constData());
    return QDesktopServices::openUrl(url);
}
