#include "SSOLoginWebPage.h"

#include "UILogImpl.h"
#include "ZeWebLinkMarks.h"

#include <QStringList>
#include <QWebEngineHistory>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

#include <functional>
#include <utility>

namespace {

// A parsed address spells its host in lower case, whatever the identity provider wrote.
const QLatin1String kSignOnCallbackPrefix("vemora://thridauth?");

// Hands each request of the one page it is set on to the page (on the GUI thread, where the web
// engine calls a page's interceptor).
class SignOnRequestWatch : public QWebEngineUrlRequestInterceptor
{
public:
    SignOnRequestWatch(QObject *parent, std::function<void(QWebEngineUrlRequestInfo &)> watch)
        : QWebEngineUrlRequestInterceptor(parent)
        , _watch(std::move(watch))
    {}

    void interceptRequest(QWebEngineUrlRequestInfo &info) override { _watch(info); }

private:
    std::function<void(QWebEngineUrlRequestInfo &)> _watch;
};

bool signOnShowsNothing(const QUrl &url)
{
    return url.isEmpty() || url == QUrl(QStringLiteral("about:blank"));
}

// The origin for the log: the page's origin where it has one, else only its scheme (a data:
// address holds a whole document, and a link its query).
QString signOnOriginForLog(const QUrl &url)
{
    const QString origin = SSOLoginWebPage::originOf(url);
    return origin.isEmpty() ? url.scheme() + QLatin1Char(':') : origin;
}

} // namespace

SSOLoginWebPage::SSOLoginWebPage(QObject *view)
    : ZeWebEnginePage(view)
{
    // The catch travels in a queued report.
    qRegisterMetaType<SSOLoginWebPage::Catch>("SSOLoginWebPage::Catch");
    setUrlRequestInterceptor(
        new SignOnRequestWatch(this, [this](QWebEngineUrlRequestInfo &info) { _intercept(info); }));
    connect(this, &QWebEnginePage::loadFinished, this, [this] { _load.underWay = false; });
}

SSOLoginWebPage::~SSOLoginWebPage()
{
    // The watch is a child, deleted after the engine's page: no request may reach it meanwhile.
    setUrlRequestInterceptor(nullptr);
}

void SSOLoginWebPage::beginSignOn(const QUrl &address)
{
    _origins.clear();
    const QString origin = originOf(address);
    if (!origin.isEmpty())
        _origins.insert(origin);
    _load = Load();
    _pending = Pending();
    _hop = Pending();
}

QStringList SSOLoginWebPage::signOnOrigins() const
{
    return QStringList(_origins.cbegin(), _origins.cend());
}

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

QString SSOLoginWebPage::originOf(const QUrl &url)
{
    // A blob: document belongs to the origin that made it, which its address names.
    const QUrl address = url.scheme().compare(QLatin1String("blob"), Qt::CaseInsensitive) == 0 ? QUrl(url.path()) : url;
    const QString scheme = address.scheme().toLower();
    const bool secure = scheme == QLatin1String("https");
    if ((!secure && scheme != QLatin1String("http")) || address.host().isEmpty())
        return QString();
    return QStringLiteral("%1://%2:%3").arg(scheme, address.host().toLower()).arg(address.port(secure ? 443 : 80));
}

const char *SSOLoginWebPage::reason(Catch how)
{
    switch (how) {
    case Catch::Own:
        break;
    case Catch::Frame:
        return "a frame inside the sign-on page went there";
    case Catch::OtherDocument:
        return "the sign-on page's main frame showed a document of another origin than the sign-on's";
    case Catch::OtherServer:
        return "a server of another origin than the sign-on's redirected the sign-on page there";
    case Catch::OtherRequester:
        return "a document or frame of another origin than the sign-on's asked for it";
    }
    return "the sign-on page's own document asked for it";
}

bool SSOLoginWebPage::acceptPageNavigation(const QUrl &url, NavigationType type, bool isMainFrame)
{
    const QString text = url.toString();
    if (!text.contains(kSignOnCallbackPrefix, Qt::CaseInsensitive)) {
        if (isMainFrame)
            _noteMainFrame(url, type);
        return true;
    }
    Q_EMIT sigSSOLoginSuccess(splitQuery(text));
    // Only the link itself answers a sign-on: one that merely carries it (in a query item of
    // another address) is stopped and no more.
    if (!text.startsWith(kSignOnCallbackPrefix, Qt::CaseInsensitive)) {
        UILogImpl("UI", 1, "%s stopped an address that carries a sign-on callback, origin = %s, main frame = %d",
                  "SSOLoginWebPage", signOnOriginForLog(url).toUtf8().constData(), isMainFrame ? 1 : 0);
        return false;
    }
    if (!isMainFrame) {
        Q_EMIT sigCallbackCaught(text, Catch::Frame, QString());
        return false;
    }
    const bool byServer = _isServerRedirect(type);
    QString other;
    if (!_showsSignOnDocument(byServer && _load.program, &other)) {
        Q_EMIT sigCallbackCaught(text, Catch::OtherDocument, other);
        return false;
    }
    if (byServer) {
        for (const QString &origin : qAsConst(_load.origins)) {
            if (!_isSignOnOrigin(origin)) {
                Q_EMIT sigCallbackCaught(text, Catch::OtherServer, origin);
                return false;
            }
        }
    }
    // Who asked is the request's to tell: the link goes on to the interceptor, which stops it.
    _pending = Pending{url, byServer && _load.program};
    return true;
}

QWebEnginePage *SSOLoginWebPage::createWindow(WebWindowType type)
{
    UILogImpl("UI", 1,
              "%s refused a window of its own for the sign-on page (type %d): what it shows would be "
              "out of the sign-on window's sight",
              "SSOLoginWebPage", int(type));
    return nullptr;
}

bool SSOLoginWebPage::_isServerRedirect(NavigationType type) const
{
    // The engine calls a script's move and a server's answer alike a redirect; before the load's
    // own document has been committed, only a server can have answered.
    return type == NavigationTypeRedirect && _load.underWay && history()->currentItem().url() != _load.last;
}

void SSOLoginWebPage::_noteMainFrame(const QUrl &url, NavigationType type)
{
    // A navigation of the main frame replaces the one it was about to make.
    _pending = Pending();
    _hop = Pending();
    if (!_isServerRedirect(type)) {
        _load = Load{true, navigationSource() == Source::Program, {originOf(url)}, url};
        return;
    }
    _load.origins << originOf(url);
    _load.last = url;
    // A server of the sign-on, redirecting the program's own load of its address before any page
    // of another origin showed, names another origin of the sign-on: the request confirms it.
    bool signOnWay = _load.program;
    for (int i = 0; i + 1 < _load.origins.size(); ++i)
        signOnWay = signOnWay && _isSignOnOrigin(_load.origins.at(i));
    QString other;
    if (signOnWay && url.scheme() == QLatin1String("https") && _showsSignOnDocument(true, &other))
        _hop = Pending{url, true};
}

bool SSOLoginWebPage::_showsSignOnDocument(bool nothingWill, QString *shown) const
{
    // The address shown and the entry last committed: while the view's own load is under way the
    // first is the load's address; while a history step is under way the second is its target.
    for (const QUrl &address : {url(), history()->currentItem().url()}) {
        if (signOnShowsNothing(address) ? nothingWill : _isSignOnOrigin(originOf(address)))
            continue;
        *shown = signOnShowsNothing(address) ? QStringLiteral("about:blank") : signOnOriginForLog(address);
        return false;
    }
    return true;
}

void SSOLoginWebPage::_intercept(QWebEngineUrlRequestInfo &info)
{
    if (info.resourceType() != QWebEngineUrlRequestInfo::ResourceTypeMainFrame)
        return;
    const QUrl requested = info.requestUrl();
    // The engine names no one for the program's own load and its redirects (and for an opaque
    // origin, such as a data: frame's, alike): only such a request confirms a server's redirect.
    if (!_hop.link.isEmpty() && requested == _hop.link) {
        if (info.initiator().isEmpty())
            _origins.insert(originOf(requested));
        _hop = Pending();
        return;
    }
    if (_pending.link.isEmpty() || requested != _pending.link)
        return;
    info.block(true);
    // The page marked the link for the scheme handler, which never sees it now.
    (void)ZeWebLinkMarks::take(requested);
    const Pending pending = std::exchange(_pending, Pending());
    const QUrl initiator = info.initiator();
    Catch how = Catch::Own;
    QString other;
    if (initiator.isEmpty() ? !pending.serverRedirect : !_isSignOnOrigin(originOf(initiator))) {
        how = Catch::OtherRequester;
        other = initiator.isEmpty() ? QString() : signOnOriginForLog(initiator);
    }
    Q_EMIT sigCallbackCaught(pending.link.toString(), how, other);
}

#include "moc_SSOLoginWebPage.cpp"
