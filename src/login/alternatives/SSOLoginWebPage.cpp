#include "SSOLoginWebPage.h"

#include <QStringList>
#include <QUrl>

SSOLoginWebPage::SSOLoginWebPage(QObject *view)
    : ZeWebEnginePage(view)
{
}

SSOLoginWebPage::~SSOLoginWebPage() = default;

QVariantMap SSOLoginWebPage::splitQuery(const QString &text)
{
    QVariantMap items;
    const QStringList pieces = text.split(QLatin1Char('?'));
    if (pieces.size() < 2)
        return items;
    for (const QString &item : pieces.at(1).split(QLatin1Char('&'))) {
        const QStringList parts = item.split(QLatin1Char('='));
        if (parts.size() >= 2)
            items.insert(parts.at(0), parts.at(1));
    }
    return items;
}

bool SSOLoginWebPage::acceptPageNavigation(const QUrl &url, NavigationType type, bool isMainFrame)
{
    Q_UNUSED(type)
    // A parsed address spells its host in lower case, whatever the identity provider wrote.
    const QLatin1String prefix("vemora://thridauth?");
    const QString text = url.toString();
    if (!text.contains(prefix, Qt::CaseInsensitive))
        return true;
    Q_EMIT sigSSOLoginSuccess(splitQuery(text));
    // Only the link itself answers a sign-on: one that merely carries it (in a query item of
    // another address) is stopped and no more.
    if (text.startsWith(prefix, Qt::CaseInsensitive))
        Q_EMIT sigCallbackCaught(text, isMainFrame);
    return false;
}

#include "moc_SSOLoginWebPage.cpp"
