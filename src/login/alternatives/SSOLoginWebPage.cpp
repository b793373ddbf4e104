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
    Q_UNUSED(isMainFrame)
    // A parsed address spells its host in lower case, whatever the identity provider wrote.
    const QString text = url.toString();
    if (!text.contains(QLatin1String("vemora://thridauth?"), Qt::CaseInsensitive))
        return true;
    Q_EMIT sigSSOLoginSuccess(splitQuery(text));
    return false;
}

#include "moc_SSOLoginWebPage.cpp"
