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

namespace {

// Where the authority of `text` (a text without fragment) starts, behind its "//"; -1 without one.
int schemeLogAuthorityStart(const QString &text)
{
    const int question = text.indexOf(QLatin1Char('?'));
    const int hierEnd = question < 0 ? text.size() : question;
    const int colon = text.left(hierEnd).indexOf(QLatin1Char(':'));
    int hierStart = 0;
    if (colon > 0 && text.at(0).isLetter() && text.at(0).unicode() < 0x80) {
        hierStart = colon + 1;
        for (int i = 1; i < colon; ++i) {
            const ushort c = text.at(i).unicode();
            const bool schemeChar = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                                    || c == '+' || c == '-' || c == '.';
            if (!schemeChar) {
                hierStart = 0;
                break;
            }
        }
    }
    if (hierEnd - hierStart >= 2 && text.at(hierStart) == QLatin1Char('/') && text.at(hierStart + 1) == QLatin1Char('/'))
        return hierStart + 2;
    return -1;
}

} // namespace

QString ZeSchemeHandler::textForLog(const QString &url)
{
    // Item names as the request parser sees them; the payload carries passwords and tokens too. The
    // external user id signs in by itself, so it is a credential as well, and a sign-on's state
    // guards its attempt. A request may spell them in any case, so they are compared in lower case.
    static const QStringList secretItems{QStringLiteral("pwd"),        QStringLiteral("userpassword"),
                                         QStringLiteral("logintoken"), QStringLiteral("code"),
                                         QStringLiteral("param"),      QStringLiteral("externaluserid"),
                                         QStringLiteral("state")};
    // A fragment is never part of the request and may carry anything: it is not logged at all.
    QString text = url.left(url.indexOf(QLatin1Char('#')));

    // User information ("user:pass@") sits in the authority, found the way URL parsers find it: after
    // a valid scheme and its ":" (or at the start), behind "//", up to the first "/" before the query.
    // Everything up to the authority's last "@" goes, so that no part of it can be read as user
    // information; a "://" inside an item value is no authority.
    const int authorityStart = schemeLogAuthorityStart(text);
    if (authorityStart >= 0) {
        int authorityEnd = authorityStart;
        while (authorityEnd < text.size() && text.at(authorityEnd) != QLatin1Char('/')
               && text.at(authorityEnd) != QLatin1Char('?'))
            ++authorityEnd;
        const int at = text.lastIndexOf(QLatin1Char('@'), authorityEnd - 1);
        if (at >= authorityStart)
            text.remove(authorityStart, at + 1 - authorityStart);
    }

    const int queryStart = text.indexOf(QLatin1Char('?'));
    if (queryStart < 0)
        return text;
    QStringList items = text.mid(queryStart + 1).split(QLatin1Char('&'));
    for (QString &item : items) {
        const int equals = item.indexOf(QLatin1Char('='));
        if (equals < 0)
            continue;
        // Names may be percent-encoded ("p%77d"); the parser decodes them before matching.
        const QString name = QUrl::fromPercentEncoding(item.left(equals).toUtf8()).toLower();
        if (secretItems.contains(name))
            item = item.left(equals + 1) + QStringLiteral("***");
    }
    return text.left(queryStart + 1) + items.join(QLatin1Char('&'));
}
