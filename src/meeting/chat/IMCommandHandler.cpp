#include "IMCommandHandler.h"

#include "ZeApplication.h"

#include <QUrl>
#include <QVariantMap>

namespace {

// The configuration's values come from the service and the meeting; each goes into the address as
// a query value, so "&", "#", "=", "+", "%", blanks and control characters are encoded and cannot
// add or replace a parameter beside the security key in the base address. Ids such as
// "windows:123", numbers, "true"/"false" and versions keep their form.
QString imQueryValue(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value, QByteArrayLiteral("!$'()*,;:@/?")));
}

} // namespace

IMCommand IMCommandHandler::commandFrom(IMCommandKey key, const QVariant &value)
{
    IMCommand command(key);
    if (key == IMCommandLoad)
        command.setContent(_makeLoadURL(value));
    return command;
}

QString IMCommandHandler::_makeLoadURL(const QVariant &value)
{
    return makeLoadURL(value, ZeApplication::currentLanguage());
}

QString IMCommandHandler::makeLoadURL(const QVariant &value, const QString &language)
{
    if (value.userType() != QMetaType::QVariantMap)
        return QString();
    const QVariantMap map = value.toMap();
    const QString url = map.value(QStringLiteral("url")).toString();
    if (url.isEmpty())
        return QString();
    const auto field = [&map](const char *key) {
        return imQueryValue(map.value(QLatin1String(key)).toString());
    };
    QString locale = language;
    locale.replace(QLatin1Char('-'), QLatin1Char('_'));
    // One pass: a marker inside a value is not substituted again.
    QString address =
        QStringLiteral("%1&isHost=%2&id=%3&meetingNumber=%4&meetingId=%5&platform=windows&locale=%6&isHold=%7&version=%8")
            .arg(url, field("isHost"), field("id"), field("meetingNumber"), field("meetingId"), imQueryValue(locale),
                 field("isHold"), field("version"));
    const QString mpvc = map.value(QStringLiteral("mpvc")).toString();
    if (!mpvc.isEmpty())
        address += QStringLiteral("&mpvc=") + imQueryValue(mpvc);
    return address;
}

#include "moc_IMCommandHandler.cpp"
