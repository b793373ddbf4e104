#include "MySchemeHandler.h"

#include "UILogImpl.h"
#include "ZeSchemeHandler.h"
#include "ZeWebLinkMarks.h"
#include "ZeWebOrigin.h"

#include <QByteArray>
#include <QUrlQuery>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

#include <algorithm>

namespace {

// A Base64 value read as UTF-8 text up to its first zero byte; characters outside the alphabet
// are skipped, as the service's pages may wrap or pad the text.
QString schemeBase64Text(const QString &value)
{
    const QByteArray bytes = QByteArray::fromBase64(value.toUtf8());
    const int zero = bytes.indexOf('\0');
    return QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero));
}

QString schemeOriginForLog(const QUrl &initiator)
{
    // An opaque origin has no scheme and spells itself "null".
    if (initiator.scheme().isEmpty() && !initiator.isEmpty())
        return initiator.toString().left(64);
    return ZeWebOrigin::forLog(initiator);
}

} // namespace

MySchemeHandler::MySchemeHandler(QObject *parent) : QWebEngineUrlSchemeHandler(parent) {}

MySchemeHandler::~MySchemeHandler() = default;

const QStringList &MySchemeHandler::schemes()
{
    static const QStringList list{QStringLiteral("vemora"),           QStringLiteral("vantio-call"),
                                  QStringLiteral("vantio-controlmeeting"), QStringLiteral("vantio-open"),
                                  QStringLiteral("vantio-controllive"), QStringLiteral("vantio-playback"),
                                  QStringLiteral("vantio-close")};
    return list;
}

void MySchemeHandler::registerSchemes()
{
    for (const QString &name : schemes()) {
        const QByteArray bytes = name.toLatin1();
        if (QWebEngineUrlScheme::schemeByName(bytes).name() == bytes)
            continue;
        QWebEngineUrlScheme scheme(bytes);
        scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
        scheme.setFlags(QWebEngineUrlScheme::Flags());
        QWebEngineUrlScheme::registerScheme(scheme);
    }
}

QVector<MySchemeHandler::Emission> MySchemeHandler::route(const QUrl &url)
{
    const QString text = url.toString();
    const QString scheme = url.scheme();
    const QUrlQuery query(url);
    const auto item = [&query](const char *key) {
        return query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
    };
    // Filled by the join and meeting-control routes, emitted after the route's own signals.
    QString callNumber;
    QString meetingNumber;
    QString title;
    QString scheduleId;
    QVector<Emission> out;

    if (scheme == QLatin1String("vantio-call")) {
        callNumber = item("orvaNumber");
        if (query.hasQueryItem(QStringLiteral("livingNo")))
            out << Emission{Signal::LiveStart, {text}, 0};
    } else if (scheme == QLatin1String("vantio-controlmeeting")) {
        meetingNumber = item("conferenceRoomNumber");
        title = item("title");
        scheduleId = item("scheduledMeetingId");
    } else if (scheme == QLatin1String("vantio-controllive")) {
        out << Emission{Signal::LiveCompereStart, {text}, 0};
    } else if (scheme == QLatin1String("vantio-playback")) {
        out << Emission{Signal::LivePlayback, {text}, 0};
    } else if (scheme == QLatin1String("vantio-open")) {
        if (text.contains(QLatin1String("open?")))
            out << Emission{Signal::VideoPreview, {schemeBase64Text(item("url"))}, 0};
    } else if (scheme == QLatin1String("vemora")) {
        // Chosen by the host, never by a word anywhere in the link: a title or a callback item
        // saying "call" must not turn a link into a join.
        const QString host = url.host().toLower();
        if (host == QLatin1String("noticeparent")) {
            out << Emission{Signal::NoticeParentCallback, {text, item("callback"), item("fromPage")}, 0};
        } else if (host == QLatin1String("call") || host == QLatin1String("calluserroom")) {
            const QString number = item("number");
            if (!number.isEmpty())
                callNumber = item("cCode") + number;
            else if (query.hasQueryItem(QStringLiteral("uid")))
                callNumber = QStringLiteral("uid=") + item("uid");
            scheduleId = item("scheduledMeetingId");
        } else if (host == QLatin1String("hostmeeting")) {
            meetingNumber = item("number");
            title = item("title");
            scheduleId = item("scheduledMeetingId");
        } else if (host == QLatin1String("openbrowser")) {
            out << Emission{Signal::FileDownloadUrl, {schemeBase64Text(item("url"))}, 0};
        } else if (host == QLatin1String("thridauth")) {
            out << Emission{Signal::ThirdLogin, {text}, 0};
        } else if (host == QLatin1String("notice-center")) {
            bool ok = false;
            const int height = item("height").toInt(&ok);
            out << Emission{Signal::AnnouncementWebHeight, {}, ok ? height : 0};
        } else if (host == QLatin1String("open-message")) {
            out << Emission{Signal::OpenNotificationCenter, {}, 0};
        }
    }

    if (!callNumber.isEmpty())
        out << Emission{Signal::MeetingStart, {callNumber, scheduleId}, 0};
    if (!meetingNumber.isEmpty())
        out << Emission{Signal::CompereStart, {scheduleId, meetingNumber, title}, 0};
    return out;
}

bool MySchemeHandler::isTrustedInitiator(const QUrl &initiator, const QStringList &serviceHosts)
{
    // No initiator says nothing about who asked: only the load's mark can tell (see handle).
    if (initiator.isEmpty())
        return false;
    const QString scheme = initiator.scheme().toLower();
    // Pages from files are web-package pages only (every page refuses other files); origins of
    // files and of the program's own pages carry no host.
    if (scheme == QLatin1String("file") || scheme == QLatin1String("qrc"))
        return initiator.host().isEmpty() && initiator.userInfo().isEmpty();
    return scheme == QLatin1String("https") && ZeWebOrigin::isTrusted(initiator, serviceHosts, QString());
}

bool MySchemeHandler::handle(const QUrl &url, const QUrl &initiator)
{
    const QVector<Emission> emissions = route(url);
    const QByteArray logged = ZeSchemeHandler::textForLog(url.toString()).toUtf8();
    // Taken whatever the link asks, so that no mark outlives its request.
    const ZeWebLinkMarks::Mark mark = ZeWebLinkMarks::take(url);
    const char *refusal = nullptr;
    if (mark == ZeWebLinkMarks::Mark::Refused)
        refusal = "refused a link redirected from a page that is not admitted";
    else if (initiator.isEmpty() && mark != ZeWebLinkMarks::Mark::Own)
        refusal = "refused a link that no page and no load of the program opened";
    else if (!initiator.isEmpty() && !isTrustedInitiator(initiator, ZeWebOrigin::serviceHosts()))
        refusal = "refused a link of an untrusted page";
    if (refusal) {
        // The identity provider's page is foreign by nature; the sign-on window takes a callback
        // only with the state of its own attempt.
        const bool signOnOnly = !emissions.isEmpty()
            && std::all_of(emissions.cbegin(), emissions.cend(),
                           [](const Emission &e) { return e.signal == Signal::ThirdLogin; });
        if (!signOnOnly) {
            UILogImpl("UI", 1, "%s %s, origin = %s", "MySchemeHandler", refusal,
                      schemeOriginForLog(initiator).toUtf8().constData());
            return false;
        }
    }
    UILogImpl("UI", 2, "%s url = %s, signals = %d", "MySchemeHandler", logged.constData(), int(emissions.size()));
    for (const Emission &emission : emissions)
        _emit(emission);
    return !emissions.isEmpty();
}

void MySchemeHandler::requestStarted(QWebEngineUrlRequestJob *job)
{
    if (!job)
        return;
    handle(job->requestUrl(), job->initiator());
    // Nothing is served for a link: the page stays where it was and the request ends here.
    job->fail(QWebEngineUrlRequestJob::RequestAborted);
}

void MySchemeHandler::_emit(const Emission &emission)
{
    const QStringList &t = emission.texts;
    switch (emission.signal) {
    case Signal::MeetingStart:
        Q_EMIT sigMeetingStart(t.value(0), t.value(1));
        break;
    case Signal::CompereStart:
        Q_EMIT sigCompereStart(t.value(0), t.value(1), t.value(2));
        break;
    case Signal::FileDownloadUrl:
        Q_EMIT sigFileDownloadUrl(t.value(0));
        break;
    case Signal::VideoPreview:
        Q_EMIT sigVideoPreview(t.value(0));
        break;
    case Signal::ThirdLogin:
        Q_EMIT sigThirdLogin(t.value(0));
        break;
    case Signal::LiveStart:
        Q_EMIT sigLiveStart(t.value(0));
        break;
    case Signal::LiveCompereStart:
        Q_EMIT sigLiveCompereStart(t.value(0));
        break;
    case Signal::LivePlayback:
        Q_EMIT sigLivePlayback(t.value(0));
        break;
    case Signal::NoticeParentCallback:
        Q_EMIT sigNoticeParentCallback(t.value(0), t.value(1), t.value(2));
        break;
    case Signal::AnnouncementWebHeight:
        Q_EMIT sigAnnouncementWebHeight(emission.number);
        break;
    case Signal::OpenNotificationCenter:
        Q_EMIT sigOpenNotificationCenter();
        break;
    }
}

#include "moc_MySchemeHandler.cpp"
