#include "StandinLanguage.h"

#include <QUrlQuery>

StandinLanguage::Language StandinLanguage::fromTag(const QString &tag)
{
    const QString t = tag.trimmed().toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
    if (t == QLatin1String("zh-tw") || t == QLatin1String("zh-hk") || t == QLatin1String("zh-mo")
        || t.startsWith(QLatin1String("zh-hant")))
        return TraditionalChinese;
    if (t == QLatin1String("zh") || t.startsWith(QLatin1String("zh-")))
        return SimplifiedChinese;
    return English;
}

StandinLanguage::Language StandinLanguage::fromQuery(const QUrlQuery &query, const QString &fallbackTag)
{
    for (const char *item : {"locale", "lang"}) {
        const QString value = query.queryItemValue(QLatin1String(item), QUrl::FullyDecoded);
        if (!value.isEmpty())
            return fromTag(value);
    }
    return fromTag(fallbackTag);
}

QString StandinLanguage::tag(Language language)
{
    switch (language) {
    case SimplifiedChinese:
        return QStringLiteral("zh-CN");
    case TraditionalChinese:
        return QStringLiteral("zh-TW");
    case English:
        break;
    }
    return QStringLiteral("en-US");
}

QString StandinLanguage::pick(Language language, const char *english, const char *simplified, const char *traditional)
{
    switch (language) {
    case SimplifiedChinese:
        return QString::fromUtf8(simplified);
    case TraditionalChinese:
        return QString::fromUtf8(traditional);
    case English:
        break;
    }
    return QString::fromUtf8(english);
}
