#include "ZeSchemeHandler.h"

#include "ZeAwakeEvent.h"

#include <QStringList>
#include <QUrl>

const QString ZeSchemeHandler::ZeScheme_Protocol_Public = QStringLiteral("vemora");
const QString ZeSchemeHandler::ZeScheme_Protocol_Private;
const QString ZeSchemeHandler::ZeScheme_Host_JoinMeeting = QStringLiteral("joinmeeting");
const QString ZeSchemeHandler::ZeScheme_Host_WXLocal = QStringLiteral("wxworklocal");
const QString ZeSchemeHandler::ZeScheme_Host_ThirdLogin = QStringLiteral("thridauth");

namespace {

ZeSchemeHandler::CloudValueReader &cloudValueReader()
{
    static ZeSchemeHandler::CloudValueReader reader;
    return reader;
}

} // namespace

void ZeSchemeHandler::setCloudValueReader(CloudValueReader reader)
{
    cloudValueReader() = std::move(reader);
}

ZeAwakeEvent *ZeSchemeHandler::dealWithUrl(const QString &url)
{
    const QUrl parsed(url, QUrl::TolerantMode);
    const QString scheme = parsed.scheme(); // already lower case
    bool accepted = scheme == ZeScheme_Protocol_Public || scheme == ZeScheme_Protocol_Private;
    if (!accepted) {
        const CloudValueReader &reader = cloudValueReader();
        const QString configured = reader ? reader(QStringLiteral("schemeWindows")) : QString();
        accepted = !configured.isEmpty() && scheme == configured;
    }
    if (!accepted)
        return nullptr;

    const QString host = parsed.host(QUrl::FullyDecoded);
    if (host == ZeScheme_Host_JoinMeeting)
        return new ZeAwakeEvent(url, ZeAwakeJoinMeeting);
    if (host == ZeScheme_Host_WXLocal)
        return new ZeAwakeEvent(url, ZeAwakeWXLocal);
    if (host == ZeScheme_Host_ThirdLogin)
        return new ZeAwakeEvent(url, ZeAwakeThirdLogin);
    return new ZeAwakeEvent(QString(), ZeAwakeActivate);
}

QString ZeSchemeHandler::textForLog(const QString &url)
{
    // Item names as the request parser sees them; the payload carries passwords and tokens too.
    static const QStringList secretItems{QStringLiteral("pwd"), QStringLiteral("userPassword"),
                                         QStringLiteral("loginToken"), QStringLiteral("code"), QStringLiteral("param")};
    const int queryStart = url.indexOf(QLatin1Char('?'));
    if (queryStart < 0)
        return url;
    const int fragmentStart = url.indexOf(QLatin1Char('#'));
    if (fragmentStart >= 0 && fragmentStart < queryStart)
        return url;
    const int queryEnd = fragmentStart < 0 ? url.size() : fragmentStart;

    QStringList items = url.mid(queryStart + 1, queryEnd - queryStart - 1).split(QLatin1Char('&'));
    for (QString &item : items) {
        const int equals = item.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        // Names may be percent-encoded ("p%77d"); the parser decodes them before matching.
        const QString name = QUrl::fromPercentEncoding(item.left(equals).toUtf8());
        if (secretItems.contains(name))
            item = item.left(equals + 1) + QStringLiteral("***");
    }
    return url.left(queryStart + 1) + items.join(QLatin1Char('&')) + url.mid(queryEnd);
}
