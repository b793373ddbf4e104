#include "ZeHomePageLink.h"

#include <QUrl>
#include <QUrlQuery>

ZeHomePageLink ZeHomePageLink::parse(const QString &text)
{
    ZeHomePageLink link;
    const QUrl url(text, QUrl::TolerantMode);
    if (url.scheme().compare(QLatin1String("vemora"), Qt::CaseInsensitive) != 0)
        return link;
    const QUrlQuery query(url);
    const auto item = [&query](const char *key) {
        return query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
    };
    const QString host = url.host().toLower();
    if (host == QLatin1String("call") || host == QLatin1String("calluserroom")) {
        link.kind = Join;
        const QString number = item("number");
        if (!number.isEmpty()) {
            const QString code = item("cCode");
            link.callNumber = (code == QLatin1String("null") ? QString() : code) + number;
        } else if (!item("uid").isEmpty()) {
            link.callNumber = QStringLiteral("uid=") + item("uid");
        }
        link.password = item("password");
    } else if (host == QLatin1String("hostmeeting")) {
        link.kind = Host;
        link.meetingNumber = item("number");
        link.title = item("title");
    } else {
        return link;
    }
    link.scheduleId = item("scheduledMeetingId");
    link.startTime = item("startTime");
    return link;
}
