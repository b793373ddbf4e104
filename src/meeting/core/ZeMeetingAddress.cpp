#include "ZeMeetingAddress.h"

#include <QUrl>
#include <QStringList>
#include <QUrlQuery>

namespace {

QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

QString joiner(const QString &url)
{
    if (!url.contains(QLatin1Char('?')))
        return QStringLiteral("?");
    return url.endsWith(QLatin1Char('?')) || url.endsWith(QLatin1Char('&')) ? QString() : QStringLiteral("&");
}

} // namespace

ZeMeetingAddress::ZeMeetingAddress(QString base)
    : _base(std::move(base))
{
}

void ZeMeetingAddress::add(const QString &key, const QString &value)
{
    _items.append({key, value});
}

void ZeMeetingAddress::addIfSet(const QString &key, const QString &value)
{
    if (!value.isEmpty())
        add(key, value);
}

QString ZeMeetingAddress::text(const QString &withoutValueOf) const
{
    QString out = _base;
    for (const auto &item : _items) {
        out += joiner(out) + encoded(item.first) + QLatin1Char('=');
        if (withoutValueOf.isEmpty() || item.first != withoutValueOf)
            out += encoded(item.second);
    }
    return out;
}

QString ZeMeetingAddress::withQueryItem(const QString &url, const QString &key, const QString &value)
{
    return url + joiner(url) + encoded(key) + QLatin1Char('=') + encoded(value);
}

QString ZeMeetingAddress::forLog(const QString &url)
{
    const QUrl parsed(url);
    if (!parsed.isValid() || url.isEmpty())
        return QString();
    QString out = parsed.toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
    const QUrlQuery query(parsed);
    QStringList keys;
    for (const auto &item : query.queryItems())
        keys.append(item.first);
    if (!keys.isEmpty())
        out += QLatin1Char('?') + keys.join(QLatin1Char('&'));
    return out;
}
