#include "ZeOutLookService.h"

#include "IZeOutLookHost.h"
#include "UILogImpl.h"
#include "ZeApp.h"
#include "ZeJson.h"

#include <QCoreApplication>
#include <QPointer>
#include <QUrl>
#include <QUrlQuery>
#include <QVariantMap>
#include <QWebChannel>
#include <QWebEnginePage>
#include <QWebEngineView>

const QString ZeOutLookService::StartMeeting = QStringLiteral("OL_START_MEETING");
const QString ZeOutLookService::CreateMeeting = QStringLiteral("OL_CREATEMEETING");
const QString ZeOutLookService::CancelMeeting = QStringLiteral("OL_CANCEL_MEETING");
const QString ZeOutLookService::GetShareInfo = QStringLiteral("OL_GET_SHAREINFO");
const QString ZeOutLookService::H5LoadCompleted = QStringLiteral("H5LoadCompleted");

namespace {

const QString kRequestType = QStringLiteral("VemoraOutlookPlugin");
const QString kExitType = QStringLiteral("exit");

// An add-in that floods the port must not make the queue grow without bound.
constexpr int kMaxQueuedRequests = 16;

IZeOutLookHost *g_host = nullptr;

// Every value is read as text: numbers and booleans in their text form, anything else empty.
QString textOf(const QVariantMap &object, const QString &key)
{
    const QVariant value = object.value(key);
    switch (value.userType()) {
    case QMetaType::QString:
    case QMetaType::Bool:
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::Int:
        return value.toString();
    default:
        return QString();
    }
}

// A JavaScript string literal that reaches the page function as exactly the given text.
QString scriptLiteral(const QString &text)
{
    QString literal = QString::fromUtf8(ZeJson::serialize(text));
    // JSON allows these two raw, older JavaScript engines end a line at them.
    literal.replace(QChar(0x2028), QStringLiteral("\\u2028"));
    literal.replace(QChar(0x2029), QStringLiteral("\\u2029"));
    return literal;
}

QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

} // namespace

ZeOutLookService *ZeOutLookService::getInstance()
{
    static ZeOutLookService service(Port);
    return &service;
}

void ZeOutLookService::setHost(IZeOutLookHost *host)
{
    g_host = host;
}

ZeOutLookService::ZeOutLookService(int port)
{
    // The hidden page is made by the first loadWeb: made here, with the service, it would start the
    // web engine while the home window is being built, before the window is on the screen.
    _tcpHelper = new ZeTcpHelper(this);
    connect(_tcpHelper, &ZeTcpHelper::recvMsg, this, &ZeOutLookService::recvMsg);
    connect(_tcpHelper, &ZeTcpHelper::stateChanged, this, &ZeOutLookService::stateChanged);
    _tcpHelper->listenLocalhost(port);
    // The web engine must go before the application object does; this object lives longer.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &ZeOutLookService::_releaseWeb);
}

ZeOutLookService::~ZeOutLookService()
{
    _tcpHelper->stop();
    _releaseWeb();
}

void ZeOutLookService::initWeb()
{
    _view = std::make_unique<QWebEngineView>();
    _page = new QWebEnginePage(_view.get());
    auto *channel = new QWebChannel(_page);
    channel->registerObject(QStringLiteral("qtBridge"), this);
    _page->setWebChannel(channel);
    _view->setPage(_page);
    // Whatever the page was doing is lost when it loads anew.
    connect(_page, &QWebEnginePage::loadStarted, this, [this]() { ++_pageLoad; });
}

void ZeOutLookService::_releaseWeb()
{
    _webReleased = true;
    _page = nullptr;
    _view.reset();
}

void ZeOutLookService::stateChanged(ZeTcpHelper::EpType type, ZeTcpHelper::State state, const QString &error)
{
    UILogImpl("UI", 2, "Outlook => socket %d %d %s", static_cast<int>(type), static_cast<int>(state),
              error.toUtf8().constData());
}

void ZeOutLookService::recvMsg(const QString &msg)
{
    if (msg.isEmpty())
        return;
    bool ok = false;
    const QVariant parsed = ZeJson::parse(msg.toUtf8(), &ok);
    if (!ok || parsed.userType() != QMetaType::QVariantMap) {
        UILogImpl("UI", 1, "OutLook => refused a request that is not a JSON object (%d bytes)", msg.size());
        return;
    }
    const QVariantMap object = parsed.toMap();
    Msg request;
    request.messageId = textOf(object, QStringLiteral("messageId"));
    request.type = textOf(object, QStringLiteral("type"));
    request.subtype = textOf(object, QStringLiteral("subtype"));
    request.data = textOf(object, QStringLiteral("data"));
    request.text = msg;

    if (request.type == kExitType) {
        // The add-in gave up on its requests; a page result still under way is answered without an id.
        _requests.clear();
        _headDispatchedLoad = -1;
        _startPending = false;
        return;
    }
    if (request.type != kRequestType)
        return;

    const bool signedIn = g_host && g_host->isSignedIn();
    if (request.subtype == StartMeeting) {
        if (!signedIn) {
            _pendingStart = request;
            _startPending = true;
            Q_EMIT needLogin();
            return;
        }
        _startPending = false;
        Q_EMIT startMeeting();
        _tcpHelper->sendMsg(request.text);
        return;
    }
    if (request.subtype != CreateMeeting && request.subtype != CancelMeeting && request.subtype != GetShareInfo) {
        UILogImpl("UI", 1, "OutLook => refused a request of subtype %s", request.subtype.toUtf8().constData());
        return;
    }
    if (_requests.size() >= kMaxQueuedRequests) {
        UILogImpl("UI", 1, "OutLook => refused a request, %d are waiting already", _requests.size());
        return;
    }
    _requests.append(request);
    if (!signedIn) {
        Q_EMIT needLogin();
        return;
    }
    if (!_page)
        return;
    QPointer<ZeOutLookService> self(this);
    _page->runJavaScript(QStringLiteral("NAPIControl()"), [self](const QVariant &result) {
        if (self && result.toString() == QLatin1String("success"))
            self->ScheduleMeetingResult(H5LoadCompleted);
    });
}

void ZeOutLookService::ScheduleMeetingResult(const QString &str)
{
    if (str == H5LoadCompleted) {
        _dispatchHead();
        return;
    }
    const bool answersHead = _headDispatchedLoad >= 0 && !_requests.isEmpty();
    sendWebResult(str);
    if (!answersHead)
        return;
    // The page has answered the head; the next request may go to the page now.
    _requests.removeFirst();
    _headDispatchedLoad = -1;
    _dispatchHead();
}

void ZeOutLookService::_dispatchHead()
{
    if (_requests.isEmpty())
        return;
    // The page answers one request at a time and without an id, so only the head is at the page. A
    // head handed to an earlier page load was lost with it and goes again.
    if (_headDispatchedLoad == _pageLoad)
        return;
    const Msg &head = _requests.first();
    _headDispatchedLoad = _pageLoad;
    if (head.subtype == GetShareInfo)
        getShareInfo();
    else if (head.subtype == CreateMeeting)
        createSchedule(head.data);
    else if (head.subtype == CancelMeeting)
        cancelSchedule(head.data);
}

void ZeOutLookService::sendWebResult(const QString &result)
{
    // The answer belongs to the request at the page; with none (after "exit") it goes without an id.
    const bool answered = _headDispatchedLoad >= 0 && !_requests.isEmpty();
    const Msg request = answered ? _requests.first() : Msg();
    const QVariantMap answer{{QStringLiteral("data"), result},
                             {QStringLiteral("messageId"), request.messageId},
                             {QStringLiteral("subtype"), request.subtype},
                             {QStringLiteral("type"), kRequestType}};
    // Keys come out in this order ("data", "messageId", "subtype", "type"), compact.
    _tcpHelper->sendMsg(QString::fromUtf8(ZeJson::serialize(answer)));
}

void ZeOutLookService::createSchedule(const QString &data)
{
    _runScript(QStringLiteral("createMeeting(%1)").arg(scriptLiteral(data)), "OutLook => createMeeting %s");
}

void ZeOutLookService::cancelSchedule(const QString &data)
{
    _runScript(QStringLiteral("delMeeting(%1)").arg(scriptLiteral(data)), "OutLook => delMeeting %s");
}

void ZeOutLookService::getShareInfo()
{
    _runScript(QStringLiteral("getShareInfo()"), "OutLook => getShareInfo %s");
}

void ZeOutLookService::_runScript(const QString &script, const char *logFormat)
{
    if (!_page)
        return;
    _page->runJavaScript(script, [logFormat](const QVariant &result) {
        UILogImpl("UI", 2, logFormat, result.toString().toUtf8().constData());
    });
}

void ZeOutLookService::loadWeb()
{
    if (_startPending) {
        // A start request that came while nobody was signed in.
        _startPending = false;
        Q_EMIT startMeeting();
        _tcpHelper->sendMsg(_pendingStart.text);
    }
    if (!_page && !_webReleased)
        initWeb();
    if (!_page)
        return;
    QUrl url(getMeetingScheduleUrl(), QUrl::TolerantMode);
    QUrlQuery query(url);
    query.removeQueryItem(QStringLiteral("locale"));
    query.addQueryItem(QStringLiteral("locale"), encoded(g_host ? g_host->language() : QString()));
    query.addQueryItem(QStringLiteral("isOutlookAddin"), QStringLiteral("true"));
    url.setQuery(query);
    _page->load(url);
}

QString ZeOutLookService::getMeetingScheduleUrl() const
{
    if (!g_host)
        return QString();
    QString url = g_host->meetingScheduleUrl();
    QString language = g_host->language();
    language.replace(QLatin1Char('_'), QLatin1Char('-'));
    url.replace(QStringLiteral("zh-CN"), encoded(language));
    if (g_host->hideScheduleCreate())
        url += QStringLiteral("&hideScheduleCreate=true");
    const QString key = ZeApp::appCK();
    if (key != QLatin1String("vemora") && key != QLatin1String("vemora-private"))
        url += QStringLiteral("&customizedkey=") + encoded(key);
    const struct
    {
        const char *cloudKey;
        const char *item;
    } hidings[] = {{"showCreateMeeting", "&hideCreateMeeting="},
                   {"enableMeetingShare", "&hideMeetingShare="},
                   {"showContact", "&hideContact="}};
    for (const auto &hiding : hidings) {
        if (g_host->cloudValue(QString::fromLatin1(hiding.cloudKey)) != QLatin1String("true"))
            url += QString::fromLatin1(hiding.item) + QStringLiteral("true");
    }
    QStringList words;
    const QVector<qint64> capabilityWords = g_host->mixedCapabilityWords();
    for (qint64 word : capabilityWords)
        words << QString::number(word);
    url += QStringLiteral("&abilities=") + encoded(QLatin1Char('[') + words.join(QLatin1Char(',')) + QLatin1Char(']'));
    return url;
}

#include "moc_ZeOutLookService.cpp"
