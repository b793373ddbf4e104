#include "MyLivePage.h"

#include "H5Manager.h"
#include "MyLiveH5Window.h"
#include "MyLiveWebEnginePage.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeApp.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeHomePageAddress.h"
#include "ZeHomePageView.h"
#include "ZeNetworkDetector.h"
#include "ZePageAddressLog.h"
#include "ZeWebView.h"
#include "livePlayerWideget.h"

#include <QEvent>
#include <QRandomGenerator>
#include <QUrl>
#include <QUrlQuery>

namespace {

const QStringList &liveWatchedKeys()
{
    static const QStringList keys{QStringLiteral("showLiveRecord"), QStringLiteral("enableShareLive"),
                                  QStringLiteral("showContact")};
    return keys;
}

const QString kLivePlaybackPrefix = QStringLiteral("vantio-playback://orvaaction/?m=");

} // namespace

MyLivePage::MyLivePage(const QString &address, QWidget *parent)
    : BasePagerWidget(parent)
{
    Q_UNUSED(address)
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("MyLivePage"));
    resize(400, 300);
    _gridLayout = ZeHomePageView::makeGrid(this);
    setWindowTitle(tr("Form"));
    ZeCloudConfigPresenter::shareInstance()->subscript(this, liveWatchedKeys());
    connect(H5Manager::getInstance(), &H5Manager::sigLivePlayback, this, &MyLivePage::onMyLivePlayback);
    qRegisterMetaType<OrvaSDK::ZeDownloadStatusInfo>("ZeDownloadStatusInfo");
    connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigDownloadResult, this, &MyLivePage::onDownloadResult);
}

void MyLivePage::_makeWebView()
{
    const ZeHomePageView::Made made = ZeHomePageView::makeView(this, this, _gridLayout);
    _webView = made.view;
    MyLiveWebEnginePage *page = made.page;
    connect(page, &MyLiveWebEnginePage::sigOpenMyLiveH5Window, this, &MyLivePage::onOpenMyLiveH5Window);
    connect(page, &MyLiveWebEnginePage::sigDownloadInvitationCodes, this, &MyLivePage::onDownloadInvitationCodes);
    connect(_webView, &ZeWebView::sigLoadFinished, this, &MyLivePage::_onLoadFinished);
    connect(_webView, &ZeWebView::sigLoadFailedRefresh, this, [this] {
        _url = getMyLivePageUrl();
        _webView->load(QUrl(_url));
    });
}

ZeWebView *MyLivePage::webView()
{
    if (!_webView)
        _makeWebView();
    return _webView;
}

MyLivePage::~MyLivePage()
{
    ZeCloudConfigPresenter::shareInstance()->unSubscript(this);
    // Directly: the page may go after the event loop, when a deferred deletion would never run.
    delete _liveWindow.data();
    if (_player) {
        _player->close();
        delete _player;
    }
}

void MyLivePage::reloadPage()
{
    _url = getMyLivePageUrl();
    UILogImpl("UI", 2, "%s url = %s", "MyLivePage::reloadPage", ZePageAddressLog::text(_url).constData());
    // The meetings module reloads this page whichever of its entries it shows: a page never
    // opened waits for its own entry, which reloads it as it shows it.
    if (!_webView && !isVisible())
        return;
    webView()->load(QUrl(_url));
}

void MyLivePage::closeH5Window()
{
    if (!_liveWindow)
        return;
    _liveWindow->close();
    _liveWindow->deleteLater();
    _liveWindow = nullptr;
}

void MyLivePage::retranslateTr()
{
    if (_liveWindow)
        _liveWindow->setWindowTitle(tr("直播"));
}

int MyLivePage::moduleType() const
{
    return 6;
}

QString MyLivePage::entry(const QMap<QString, QVariant> &entries) const
{
    return entries.value(QStringLiteral("liveList")).toString();
}

QString MyLivePage::extraQuery() const
{
    return QStringLiteral("&h=%1&p=%2")
        .arg(OrvaSdkAdaptor::getInstance()->liveDomainUrl(),
             QString::fromUtf8(OrvaSdkAdaptor::getInstance()->serverConfig().serviceHost.c_str()));
}

void MyLivePage::onCloudConfigChanged(QMap<QString, QString> changed)
{
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        if (it.key() == QLatin1String("showLiveRecord") && _webView)
            reloadPage();
    }
}

QString MyLivePage::getMyLivePageUrl() const
{
    QString url = ZeHomePageAddress::withLanguage(
        QString::fromUtf8(OrvaSdkAdaptor::getInstance()->serverConfig().text6.c_str()), true);
    if (ZeHomePageAddress::isAccountRestricted())
        url += QStringLiteral("&hideNewLive=true");
    if (!ZeHomePageAddress::isOn(QStringLiteral("showLiveRecord")))
        url += QStringLiteral("&hideLiveRecord=true");
    url += ZeHomePageAddress::customizedKeyItem(QStringLiteral("vemora"), QStringLiteral("vemora-private"));
    if (!ZeHomePageAddress::isOn(QStringLiteral("enableShareLive")))
        url += QStringLiteral("&hideLiveShare=true");
    if (!ZeHomePageAddress::isOn(QStringLiteral("showContact")))
        url += QStringLiteral("&hideContact=true");
    return url;
}

MyLiveH5Window *MyLivePage::_getMyLiveH5Window()
{
    if (!_liveWindow) {
        _liveWindow = new MyLiveH5Window(nullptr);
        connect(_liveWindow, &MyLiveH5Window::sigEnterMyLiveMeeting, this, &MyLivePage::onEnterMyLiveMeeting);
        connect(_liveWindow, &MyLiveH5Window::sigSetLiveManagerUrl, this, &MyLivePage::onSetLiveManagerUrl);
        connect(_liveWindow, &MyLiveH5Window::sigSetLiveEnd, this, &MyLivePage::onSetLiveEnd);
        connect(_liveWindow, &MyLiveH5Window::sigMyLiveOpenMeetingControl, this,
                &MyLivePage::onMyLiveOpenMeetingControl);
    }
    return _liveWindow;
}

void MyLivePage::onOpenMyLiveH5Window(QString requestUrl)
{
    MyLiveH5Window *window = _getMyLiveH5Window();
    window->setTitle(tr("直播"));
    window->show();
    window->raise();
    window->loadUrl(requestUrl);
    _linkHandled = true;
}

QString MyLivePage::liveManagerUrl(const QString &requestUrl, const QString &securityKey, quint32 random,
                                   const QString &language, const QString &serverName)
{
    const int mark = requestUrl.indexOf(QLatin1Char('?'));
    QString base = mark < 0 ? requestUrl : requestUrl.left(mark);
    const int chat = base.indexOf(QLatin1String("/nop/live/chat"));
    if (chat >= 0)
        base.replace(chat, int(qstrlen("/nop/live/chat")), QStringLiteral("/nop/live/liveManage"));
    const QUrlQuery query(QUrl(requestUrl, QUrl::TolerantMode));
    const auto last = [&query](const char *key) {
        const QStringList values = query.allQueryItemValues(QLatin1String(key), QUrl::FullyDecoded);
        return values.isEmpty() ? QString() : values.last();
    };
    const QString first = QStringLiteral("%1?livingNo=%2&action=%3&liveId=%4&version=%5&customizedkey=%6&userInEnterprise=%7")
                              .arg(base, last("conferenceNumber"), QStringLiteral("start"), last("liveId"),
                                   last("version"), QString(), last("userInEnterprise"));
    QString server = serverName;
    if (!server.contains(QLatin1String("http://")) && !server.contains(QLatin1String("https://")))
        server.prepend(QStringLiteral("https://"));
    server.replace(QLatin1String("zone"), QLatin1String("cloud"));
    return QStringLiteral("%1&securityKey=%2&random%3=1&locale=%4&h=%5")
        .arg(first, securityKey, QString::number(random % 9000 + 1000), language, server);
}

void MyLivePage::onSetLiveManagerUrl(QString requestUrl)
{
    const QString serverName = ZeCache::instance()->getString(ZeCacheKey::serverName());
    const int mark = requestUrl.indexOf(QLatin1Char('?'));
    UILogImpl("UI", 2, "%s isPrivate = %d, prefix = %s, restServer = %s", "onSetLiveManagerUrl",
              ZeApp::isPrivate() ? 1 : 0, ZePageAddressLog::text(mark < 0 ? requestUrl : requestUrl.left(mark)).constData(),
              serverName.toUtf8().constData());
    _liveManagerUrl = liveManagerUrl(requestUrl, OrvaSdkAdaptor::getInstance()->getSecurityKey(),
                                     QRandomGenerator::global()->generate(), ZeHomePageAddress::language(false),
                                     serverName);
    UILogImpl("UI", 2, "%s liveManagerUrl = %s", "onSetLiveManagerUrl",
              ZePageAddressLog::text(_liveManagerUrl).constData());
    Q_EMIT sigSetLiveManagerUrl(_liveManagerUrl);
}

void MyLivePage::onEnterMyLiveMeeting(QString requestUrl)
{
    const QUrlQuery query(QUrl(requestUrl, QUrl::TolerantMode));
    const QString livingNo = query.queryItemValue(QStringLiteral("livingNo"), QUrl::FullyDecoded);
    if (livingNo.isEmpty())
        return;
    const QString liveId = query.queryItemValue(QStringLiteral("liveId"), QUrl::FullyDecoded);
    const bool start = query.queryItemValue(QStringLiteral("action"), QUrl::FullyDecoded) == QLatin1String("start");
    ZeCache::instance()->set(true, ZeCacheKey::useMicCameraMuteDefault());
    Q_EMIT sigLiveStart(livingNo, start ? liveId : QString(), _liveManagerUrl);
    _getMyLiveH5Window()->close();
}

void MyLivePage::onMyLivePlayback(QString requestUrl)
{
    const int at = requestUrl.indexOf(kLivePlaybackPrefix);
    if (at < 0)
        return;
    const QString address = requestUrl.mid(at + kLivePlaybackPrefix.size());
    if (!livePlayerWideget::isPlayableAddress(QUrl(address, QUrl::StrictMode))) {
        UILogImpl("UI", 1, "%s refused a recording address that is not the service's: %s", "onMyLivePlayback",
                  ZePageAddressLog::text(address).constData());
        return;
    }
    if (!_player)
        _player = new livePlayerWideget(nullptr);
    _player->loadUrl(address);
    _player->moveToScreenCenter(nullptr);
    _player->show();
    _player->raise();
}

void MyLivePage::onSetLiveEnd()
{
    if (_liveWindow) {
        _liveWindow->deleteLater();
        _liveWindow = nullptr;
    }
    Q_EMIT sigSSetLiveEnd();
}

void MyLivePage::onMyLiveOpenMeetingControl(QString requestUrl)
{
    Q_EMIT sigMyLiveOpenMeetingControl(requestUrl);
}

void MyLivePage::showEvent(QShowEvent *event)
{
    UILogImpl("UI", 2, "%s windowflag: %d ", "showEvent", int(windowFlags()));
    BasePagerWidget::showEvent(event);
}

void MyLivePage::closeEvent(QCloseEvent *event)
{
    if (_liveWindow)
        _liveWindow->close();
    BasePagerWidget::closeEvent(event);
}

void MyLivePage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setWindowTitle(tr("Form"));
        retranslateTr();
        if (_webView) // a page not opened yet loads in the new language when it is
            reloadPage();
    }
    BasePagerWidget::changeEvent(event);
}

void MyLivePage::_onLoadFinished(bool ok)
{
    const QString current = _webView->url().toString();
    if (!ok)
        UILogImpl("UI", 2, "MyLivePage loadFinished isOk=%d, url=%s, inOnline=%d", 0,
                  ZePageAddressLog::text(current).constData(), ZeNetworkDetector::instance()->isOnline() ? 1 : 0);
    const bool route = current.contains(QLatin1String("#/LivePlayBack")) || current.contains(QLatin1String("#/LiveIntroduce"));
    if ((route && ZeNetworkDetector::instance()->isOnline()) || _linkHandled || ok) {
        _webView->show();
        _webView->hideLoadFailView();
    } else {
        _webView->hide();
    }
}

#include "moc_MyLivePage.cpp"
