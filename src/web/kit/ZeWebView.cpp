#include "ZeWebView.h"

#include "LoadingView.h"
#include "UILogImpl.h"
#include "WebLoadFailView.h"
#include "ZeConfig.h"
#include "ZeSharedGLContext.h"
#include "ZeUiCompat.h"
#include "ZeWebBridge.h"
#include "ZeWebEnginePage.h"
#include "ZeWebOrigin.h"
#include "ZeWebViewDataHandler.h"
#include "ZeWebViewDynUpsModule.h"
#include "ZeWebViewPresenter.h"

#include <QAction>
#include <QByteArray>
#include <QChildEvent>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QList>
#include <QMenu>
#include <QMetaMethod>
#include <QNetworkProxyFactory>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QScreen>
#include <QTimer>
#include <QWebChannel>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWheelEvent>

#include <functional>
#include <utility>

namespace {

const QString kBridgeKey = QStringLiteral("qtBridge");
// The meeting-control package is the only one whose pages switch to another page of their own.
constexpr int kMeetingControlModule = 4;
// A load the server has not answered by then ends as a failure, with the failure panel and its
// retry: a server that takes the connection and never answers would keep the spinner for minutes.
constexpr int kLoadTimeoutMs = 30000;

// An address for the log: no user information, query or fragment (they may carry keys).
QByteArray viewAddressForLog(const QUrl &url)
{
    return url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment).toUtf8();
}

// Page text in one log line: a page cannot start lines of its own.
QString viewOneLine(QString text)
{
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return text;
}

// Addresses that replace the page's document when the main frame goes to them; anything else (a
// program link, an unknown scheme) leaves the page where it is.
bool viewShowsDocument(const QUrl &url)
{
    static const QStringList schemes{QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("file"),
                                     QStringLiteral("qrc"),   QStringLiteral("data"), QStringLiteral("about"),
                                     QStringLiteral("blob")};
    return schemes.contains(url.scheme().toLower());
}

bool viewShowsNothing(const QUrl &url)
{
    return url.isEmpty() || url == QUrl(QStringLiteral("about:blank"));
}

// How many processes the web engine runs for its pages, set before it starts: it reads its switches
// from the environment as its first profile is made, and a switch already there stays as it is.
void prepareEngineProcesses()
{
    static bool done = false;
    if (std::exchange(done, true))
        return;
    QByteArray switches = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    const QList<QByteArray> present = switches.simplified().split(' ');
    const auto add = [&](const QByteArray &name) {
        if (!present.contains(name))
            switches += (switches.isEmpty() ? QByteArray() : QByteArrayLiteral(" ")) + name;
    };
    // The pages are the service's own and the program's: one renderer for all of them rather than
    // one for each page (the home window's two hidden pages alone took two). The engine runs
    // without site isolation here, so a renderer was never kept to one site: what the pages give
    // up is only their separation from each other's memory while they are open, and a renderer
    // that ends takes every page with it, which each view reloads. Keeping one renderer to each
    // site instead needs site isolation, under which this engine ends the program on ordinary
    // pages (a document given a base address).
    add(QByteArrayLiteral("--renderer-process-limit=1"));
    // The zygote exists to start renderers inside the sandbox; where the sandbox is off (it refuses
    // to run as root) the renderers are started directly, without the zygote's two processes.
    if (qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX") || present.contains("--no-sandbox"))
        add(QByteArrayLiteral("--no-zygote"));
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", switches);
    UILogImpl("UI", 2, "%s, web engine switches: %s", "ZeWebView", switches.constData());
}

std::function<void()> &viewBeforeFirstHook()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace

void ZeWebView::setBeforeFirstView(std::function<void()> hook)
{
    viewBeforeFirstHook() = std::move(hook);
}

void ZeWebView::prepareEngineStart()
{
    prepareEngineProcesses();
    // Under a software renderer the engine's OpenGL path draws nothing faster than the processor
    // does without it, and loads the renderer (its compiler alone is over 40 MB): the pages are
    // then composed by the scene graph's software backend, which the engine reads as it starts and
    // answers by leaving its GPU path off. A backend chosen from outside (QT_QUICK_BACKEND) stays.
    // The video cells keep their own OpenGL path: they make the shared context when they need it.
    static const bool software = [] {
        if (!ZeSharedGLContext::softwareRendererOnly() || !QQuickWindow::sceneGraphBackend().isEmpty()
            || !qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
            return false;
        QQuickWindow::setSceneGraphBackend(QSGRendererInterface::Software);
        // The engine still asks the toolkit whether OpenGL may be used from several threads, and
        // the toolkit answers by making a test context, which loads the renderer: no OpenGL of
        // the engine's is made here to be asked about.
        if (qEnvironmentVariableIsEmpty("QT_OPENGL_NO_SANITY_CHECK"))
            qputenv("QT_OPENGL_NO_SANITY_CHECK", "1");
        UILogImpl("UI", 2, "%s, web pages are drawn without OpenGL", "ZeWebView");
        return true;
    }();
    // Otherwise the pictures go through the shared context, which the engine reads as its first
    // profile is made: made here, not at start-up.
    if (!software)
        ZeSharedGLContext::ensureMade();
}

ZeWebView::ZeWebView(QWidget *parent, ZeWebViewDynUpsModule *module) : QWebEngineView(parent), _module(module)
{
    // Before the hook below, which makes the first profile.
    prepareEngineStart();
    // Taken out before it runs: the hook may make views of its own.
    if (std::function<void()> hook = std::exchange(viewBeforeFirstHook(), nullptr))
        hook();
    // The program sets no application proxy of its own (the stored one goes to the engine); the
    // pages follow the system's.
    QNetworkProxyFactory::setUseSystemConfiguration(true);

    // The channel reaches a page only while it shows an admitted page (admitNavigation and the
    // address changes decide), and it carries the bridge object, never the view.
    _webChannel = new QWebChannel(this);
    _bridge = new ZeWebBridge(this);
    _webChannel->registerObject(kBridgeKey, _bridge);
    UILogImpl("UI", 3, "%s, webChannel track - register bridge, key: qtBridge, value: %p", "ZeWebView",
              static_cast<void *>(_bridge));
    connect(this, &QWebEngineView::urlChanged, this, &ZeWebView::_onUrlChanged);
    connect(this, &QWebEngineView::loadStarted, this, [this] { _withdrawal.loadStarted = bool(_withdrawal.page); });
    connect(this, &QWebEngineView::loadFinished, this, &ZeWebView::_handBridgeBack);

    // Package pages call the service and load their sibling files. Only package files are
    // reachable: every page refuses other file addresses.
    QWebEngineSettings *settings = QWebEngineProfile::defaultProfile()->settings();
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);

    _loadTimeout = new QTimer(this);
    _loadTimeout->setObjectName(QStringLiteral("webLoadTimeout"));
    _loadTimeout->setSingleShot(true);
    _loadTimeout->setInterval(kLoadTimeoutMs);
    connect(_loadTimeout, &QTimer::timeout, this, &ZeWebView::_loadTimedOut);

    setPage(new ZeWebEnginePage(this));

    _contextMenu = new QMenu(nullptr);
    _openInBrowserAction = _contextMenu->addAction(tr("浏览器打开"));
    _refreshAction = _contextMenu->addAction(tr("刷新"));
    _openToolsAction = _contextMenu->addAction(tr("Open Dev Tool"));
    _closeToolsAction = _contextMenu->addAction(tr("Close Dev Tool"));
    connect(_openInBrowserAction, &QAction::triggered, this, [this] { QDesktopServices::openUrl(url()); });
    connect(_refreshAction, &QAction::triggered, this, [this] { reload(); });
    connect(_openToolsAction, &QAction::triggered, this, &ZeWebView::_openDevTools);
    connect(_closeToolsAction, &QAction::triggered, this, [this] {
        if (_devToolView)
            _devToolView->close();
    });

    connect(this, &QWebEngineView::loadFinished, this, &ZeWebView::zeLoadFinished);
    connect(this, &QWebEngineView::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int exitCode) {
                UILogImpl("UI", 2,
                          "[ZeWebViewLog] ZeWebView::renderProcessTerminated url = %s, terminationStatus = %d, "
                          "exitCode = %d",
                          viewAddressForLog(url()).constData(), int(status), exitCode);
            });
    connect(
        this, &QWebEngineView::renderProcessTerminated, this,
        [this](QWebEnginePage::RenderProcessTerminationStatus, int exitCode) {
            UILogImpl("UI", 0, "Render process exited with code: %d", exitCode);
            // On the next turn: the engine is still inside its own notification.
            QTimer::singleShot(0, this, [this] { reload(); });
        },
        Qt::DirectConnection);

    setContextMenuPolicy(Qt::DefaultContextMenu);
    if (_module)
        _presenter = new ZeWebViewPresenter(_module, this);
}

ZeWebView::~ZeWebView()
{
    if (_dataHandler)
        _dataHandler->deleteLater();
    _dataHandler = nullptr;
    if (_channelPage)
        _channelPage->setWebChannel(nullptr);
    _dropHeldBridge();
    delete _webChannel;
    _webChannel = nullptr;
    if (_devToolView) {
        _devToolView->close();
        _devToolView->deleteLater();
    }
    if (_loadingView) {
        _loadingView->close();
        _loadingView->deleteLater();
    }
    if (_failView) {
        _failView->close();
        _failView->deleteLater();
    }
    // At once rather than later: a package event queued for it must not reach a view that is gone.
    delete _presenter;
    _presenter = nullptr;
    delete _contextMenu;
    _contextMenu = nullptr;
}

LoadingView *ZeWebView::loadingView() const
{
    return _loadingView;
}

WebLoadFailView *ZeWebView::loadFailView() const
{
    return _failView;
}

void ZeWebView::setPage(QWebEnginePage *page)
{
    if (page && !qobject_cast<ZeWebEnginePage *>(page))
        UILogImpl("UI", 1, "[ZeWebViewLog] %s a page that is not a ZeWebEnginePage decides its own links", "setPage");
    _dropHeldBridge();
    QWebEngineView::setPage(page);
    // A failed load shows the program's failure panel (or nothing, where the owner asked for
    // none), never the web engine's own error page with its button.
    if (page)
        page->settings()->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    // A page that shows nothing yet gets the bridge with its first admitted navigation.
    _handBridgeTo(page && ZeWebOrigin::isTrusted(page->url()));
}

void ZeWebView::setViewDataHandler(ZeWebViewDataHandler *handler)
{
    if (_dataHandler && _dataHandler != handler)
        _dataHandler->deleteLater();
    _dataHandler = handler;
}

void ZeWebView::registerWebChannelObject(const QString &key, QObject *object)
{
    if (!_webChannel || !object)
        return;
    QObject *previous = _webChannel->registeredObjects().value(key);
    if (previous && previous != object)
        _webChannel->deregisterObject(previous);
    _webChannel->registerObject(key, object);
    UILogImpl("UI", 3, "%s, webChannel track - register obj, key:%s, value: %p, obj name:%s",
              "registerWebChannelObject", key.toUtf8().constData(), static_cast<void *>(object),
              object->metaObject()->className());
}

void ZeWebView::registerScheme(const QString &text)
{
    _registeredStrings.append(text);
    _registeredStrings.removeDuplicates();
}

void ZeWebView::unregisterScheme(const QString &text)
{
    _registeredStrings.removeOne(text);
}

void ZeWebView::setRegisterVemora(bool on)
{
    _registerVemora = on;
}

void ZeWebView::ignoreFailDisplay(bool ignore)
{
    _ignoreFailure = ignore;
}

void ZeWebView::hideLoadingView()
{
    _noSpinner = true;
}

void ZeWebView::hideLoadFailView()
{
    if (_failView && _failView->isVisible())
        _failView->hide();
}

void ZeWebView::load(const QUrl &url)
{
    _currentUrl = url.toString();
    _loadInProgress = true;
    // An empty address clears the view; no package page stands in for it.
    if (_presenter && !url.isEmpty()) {
        QPointer<ZeWebView> self(this);
        _presenter->toLocalUrl(url, [self, url](const QUrl &mapped) {
            if (!self)
                return;
            if (mapped.isValid() && !mapped.isEmpty())
                self->_loadNow(mapped, true);
            else
                self->_loadNow(url, false);
        });
        return;
    }
    _loadNow(url, false);
}

void ZeWebView::_loadNow(const QUrl &url, bool packagePage)
{
    // A package page is on the disk: it shows at once, without a spinner.
    _noSpinner = packagePage;
    _showLoadingView();
    UILogImpl("UI", 2, "[ZeWebViewLog] ZeWebView::load url = %s", viewAddressForLog(url).constData());
    _ownLoad = url;
    if (viewShowsNothing(url))
        _loadTimeout->stop();
    else
        _loadTimeout->start();
    QWebEngineView::load(url);
}

void ZeWebView::_loadTimedOut()
{
    // An intercepted navigation keeps its load open by design: nothing is left to wait for.
    if (!_loadInProgress || isRequestRejectedByScheme())
        return;
    UILogImpl("UI", 1, "[ZeWebViewLog] ZeWebView::load no answer in %d s, url = %s", kLoadTimeoutMs / 1000,
              viewAddressForLog(QUrl(_currentUrl)).constData());
    // The engine reports the stopped load's end later: by then the load has ended here, or a
    // retry has started the next one, which that end must not fail.
    triggerPageAction(QWebEnginePage::Stop);
    zeLoadFinished(false);
    _stoppedLoadEnds = true;
}

bool ZeWebView::isRequestRejectedByScheme() const
{
    const auto *zePage = qobject_cast<const ZeWebEnginePage *>(page());
    return zePage && !zePage->isAcceptedRequest();
}

int ZeWebView::handleUrl(const QUrl &url, bool trustedSource)
{
    if (_registeredStrings.isEmpty())
        return -1;
    const QString scheme = url.scheme();
    const bool webAddress = scheme.isEmpty() || scheme == QLatin1String("https") || scheme == QLatin1String("http")
        || scheme == QLatin1String("file") || (scheme == QLatin1String("vemora") && _registerVemora);
    QString matched;
    if (webAddress) {
        const QString text = url.toString();
        for (const QString &registered : qAsConst(_registeredStrings)) {
            if (text.contains(registered)) {
                matched = registered;
                break;
            }
        }
    } else if (_registeredStrings.contains(scheme)) {
        matched = scheme;
    }
    if (matched.isEmpty())
        return 1;
    // A native action only for the program's own load or an admitted page's link: a page from
    // elsewhere, or a redirect through one, asks for none.
    if (!trustedSource) {
        const QUrl shown = page() ? page()->url() : QUrl();
        UILogImpl("UI", 1, "[ZeWebViewLog] link refused, scheme = %s, origin = %s", matched.toUtf8().constData(),
                  ZeWebOrigin::forLog(shown).toUtf8().constData());
        return 0;
    }
    Q_EMIT callScheme(QUrl(url.toString(), QUrl::TolerantMode), matched);
    return 0;
}

bool ZeWebView::takeOwnLoad(const QUrl &url)
{
    if (_ownLoad.isEmpty())
        return false;
    const bool own = _ownLoad == url || _ownLoad.toString(QUrl::FullyEncoded) == url.toString(QUrl::FullyEncoded);
    if (own)
        _ownLoad.clear();
    return own;
}

void ZeWebView::admitNavigation(const QUrl &target)
{
    if (!viewShowsDocument(target))
        return;
    if (!ZeWebOrigin::isTrusted(target)) {
        _holdBridge();
        return;
    }
    // Handed over now, so that the admitted page finds the bridge from its first script on; while a
    // page from elsewhere is still shown, only once the admitted page has replaced it.
    const QUrl shown = page() ? page()->url() : QUrl();
    if (viewShowsNothing(shown) || ZeWebOrigin::isTrusted(shown))
        _handBridgeTo(true);
}

void ZeWebView::_onUrlChanged(const QUrl &url)
{
    // Another document is shown: nothing to hand back.
    if (_withdrawal.page && url != _withdrawal.address)
        _dropHeldBridge();
    // The address of the page now shown: what was decided before the load holds only if it is the
    // same (a redirect or a history step may have led elsewhere).
    if (!url.isEmpty())
        _handBridgeTo(ZeWebOrigin::isTrusted(url));
}

void ZeWebView::_holdBridge()
{
    QWebEnginePage *shown = page();
    if (!shown || _channelPage != shown) {
        _handBridgeTo(false);
        return;
    }
    // Withdrawn as the admitted page follows a link elsewhere, before the answer comes. The page
    // keeps its transport, to a channel that publishes nothing: its own scripts' connection to
    // the bridge still works if no other document comes (a transport made anew would not reach
    // the connection they made). A document that does come loses the transport as it is shown.
    if (!_heldChannel)
        _heldChannel = new QWebChannel(this);
    shown->setWebChannel(_heldChannel);
    _channelPage = nullptr;
    _withdrawal = Withdrawal{shown, shown->url(), false};
    UILogImpl("UI", 3, "[ZeWebViewLog] page bridge withdrawn, origin = %s",
              ZeWebOrigin::forLog(shown->url()).toUtf8().constData());
}

void ZeWebView::_dropHeldBridge()
{
    const Withdrawal withdrawal = std::exchange(_withdrawal, Withdrawal());
    if (withdrawal.page && withdrawal.page->webChannel() == _heldChannel)
        withdrawal.page->setWebChannel(nullptr);
}

void ZeWebView::_handBridgeBack()
{
    // The load that followed the withdrawal ended without a document of its own (a download, an
    // empty answer, a cancelled load): the admitted page it was withdrawn from is
    // still the one shown and gets the bridge back, never any other. A load that ended before that
    // one started says nothing about it.
    if (!_withdrawal.page || !_withdrawal.loadStarted)
        return;
    QWebEnginePage *shown = page();
    const bool same = _withdrawal.page == shown && shown->url() == _withdrawal.address;
    if (!same || !ZeWebOrigin::isTrusted(shown->url())) {
        _dropHeldBridge();
        return;
    }
    _withdrawal = Withdrawal();
    _handBridgeTo(true);
    UILogImpl("UI", 3, "[ZeWebViewLog] page bridge handed back: the link showed no page, origin = %s",
              ZeWebOrigin::forLog(shown->url()).toUtf8().constData());
}

void ZeWebView::_handBridgeTo(bool on)
{
    QWebEnginePage *wanted = on ? page() : nullptr;
    if (_channelPage == wanted)
        return;
    const QUrl origin = wanted ? wanted->url() : _channelPage ? _channelPage->url() : QUrl();
    if (_channelPage)
        _channelPage->setWebChannel(nullptr);
    if (wanted)
        wanted->setWebChannel(_webChannel);
    _channelPage = wanted;
    UILogImpl("UI", 3, "[ZeWebViewLog] page bridge %s, origin = %s", on ? "handed to the page" : "withdrawn",
              ZeWebOrigin::forLog(origin).toUtf8().constData());
}

bool ZeWebView::isBridgeCallerTrusted(const char *func) const
{
    const QUrl shown = page() ? page()->url() : QUrl();
    if (ZeWebOrigin::isTrusted(shown))
        return true;
    UILogImpl("UI", 1, "[ZeWebViewLog] bridge call refused, func = %s, origin = %s", func,
              ZeWebOrigin::forLog(shown).toUtf8().constData());
    return false;
}

void ZeWebView::forceUpdate(const QUrl &url)
{
    UILogImpl("UI", 2, "[ZeWebViewLog] %s url = %s", "forceUpdate", viewAddressForLog(url).constData());
    _ownLoad = url;
    QWebEngineView::load(url);
}

QUrl ZeWebView::currentlyUrl()
{
    return url();
}

QPair<QString, QString> ZeWebView::redirectInfo()
{
    return qMakePair(_redirectPageName, _redirectParams);
}

// ---- The page bridge

QString ZeWebView::getApiGatewayParams()
{
    if (!isBridgeCallerTrusted("getApiGatewayParams"))
        return QString();
    UILogImpl("UI", 2, "line: %d, func: %s", __LINE__, "getApiGatewayParams");
    // Credentials: handed to the page, never to the log.
    return _dataHandler ? _dataHandler->getApiGatewayParams() : QString();
}

void ZeWebView::setCacheData(QString key, QString value)
{
    if (!isBridgeCallerTrusted("setCacheData"))
        return;
    UILogImpl("UI", 2, "line: %d, func: %s", __LINE__, "setCacheData");
    if (_dataHandler)
        _dataHandler->setCacheData(key, value);
}

QString ZeWebView::getCacheData(QString key)
{
    if (!isBridgeCallerTrusted("getCacheData"))
        return QString();
    UILogImpl("UI", 2, "line: %d, func: %s", __LINE__, "getCacheData");
    return _dataHandler ? _dataHandler->getCacheData(key) : QString();
}

void ZeWebView::setMeetingWebviewMinSize(float minWidth, float minHeight)
{
    if (isBridgeCallerTrusted("setMeetingWebviewMinSize"))
        Q_EMIT sigSetMeetingWebviewMinSize(minWidth, minHeight);
}

void ZeWebView::closeWindow()
{
    if (isBridgeCallerTrusted("closeWindow"))
        Q_EMIT sigCloseWindow();
}

void ZeWebView::noticeCenter(QString msg)
{
    if (isBridgeCallerTrusted("noticeCenter"))
        Q_EMIT sigOnMessage(msg);
}

void ZeWebView::PrintLog(QString msg)
{
    if (isBridgeCallerTrusted("PrintLog"))
        UILogImpl("UI", 2, "[ZeWebViewLog] %s %s", "PrintLog", viewOneLine(msg).toUtf8().constData());
}

void ZeWebView::redirectMmsPage(QString pageName, QString addParams)
{
    if (!isBridgeCallerTrusted("redirectMmsPage"))
        return;
    UILogImpl("UI", 2, "[ZeWebViewLog] %s pageName = %s, addParams = %s", "redirectMmsPage",
              viewOneLine(pageName).toUtf8().constData(), viewOneLine(addParams).toUtf8().constData());
    if (!_module || !_presenter || _module->moduleType() != kMeetingControlModule)
        return;
    _redirectPageName = pageName;
    _redirectParams = addParams;
    QPointer<ZeWebView> self(this);
    _presenter->toLocalUrl(currentlyUrl(), [self](const QUrl &mapped) {
        if (!self)
            return;
        if (mapped.isValid() && !mapped.isEmpty()) {
            // Loaded as mapped: mapping it again, with the redirect cleared, would pick the
            // module's default page and undo the redirect.
            self->_currentUrl = mapped.toString();
            self->_loadInProgress = true;
            self->_loadNow(mapped, true);
        } else {
            UILogImpl("UI", 1, "[ZeWebViewLog] %s no package page for the redirect, the page shown stays",
                      "redirectMmsPage");
        }
        self->_redirectPageName.clear();
        self->_redirectParams.clear();
    });
}

void ZeWebView::onScheduleMeetingFinished()
{
    if (!isBridgeCallerTrusted("onScheduleMeetingFinished"))
        return;
    UILogImpl("UI", 2, "[ZeWebViewLog] %s", "onScheduleMeetingFinished");
    Q_EMIT sigScheduleMeetingFinished();
}

// ---- Loads, spinner and failure panel

void ZeWebView::_showLoadingView()
{
    if (_currentUrl.isEmpty() || _currentUrl == QLatin1String("about:blank"))
        return;
    if (!_noSpinner && parentWidget()) {
        if (!_loadingView)
            _loadingView = new LoadingView(parentWidget());
        resizeLoadView();
        _loadingView->show();
        _loadingView->raise();
        _loadingView->startLoading();
        Q_EMIT sigLoadStarted();
    }
    if (_failView)
        _failView->hide();
}

void ZeWebView::zeLoadFinished(bool flag)
{
    if (std::exchange(_stoppedLoadEnds, false) && !flag) {
        UILogImpl("UI", 2, "[ZeWebViewLog] ZeWebView::loadFinished of the load stopped for its time");
        return;
    }
    _loadTimeout->stop();
    if (!_loadInProgress) {
        UILogImpl("UI", 2, "[ZeWebViewLog] ZeWebView::loadFinished no enter loadProcess");
        return;
    }
    if (isRequestRejectedByScheme()) {
        UILogImpl("UI", 2, "[ZeWebViewLog] ZeWebView::loadFinished request is rejected by scheme");
        return;
    }
    UILogImpl("UI", 2, "[ZeWebViewLog] ZeWebView::loadFinished success = %d, url = %s", flag ? 1 : 0,
              viewAddressForLog(url()).constData());
    _loadInProgress = false;
    if (!_noSpinner) {
        if (!parentWidget()) {
            Q_EMIT sigLoadFinished(flag);
            return;
        }
        if (_loadingView) {
            _loadingView->stopLoading();
            _loadingView->hide();
        }
    }
    if (!flag && parentWidget() && !_ignoreFailure) {
        if (!_failView) {
            _failView = new WebLoadFailView(parentWidget());
            connect(_failView, &WebLoadFailView::sigRefreshBtnDidClicked, this, &ZeWebView::zeFailReLoad);
        }
        resizeLoadView();
        _failView->show();
        _failView->raise();
    }
    Q_EMIT sigLoadFinished(flag);
}

void ZeWebView::zeLoadStarted()
{
    Q_EMIT sigLoadStarted();
}

void ZeWebView::zeFailReLoad()
{
    if (_failView)
        _failView->hide();
    // An owner that loads its page again itself listens to the signal; for any other the retry
    // loads the address that failed.
    if (isSignalConnected(QMetaMethod::fromSignal(&ZeWebView::sigLoadFailedRefresh))) {
        Q_EMIT sigLoadFailedRefresh();
        return;
    }
    if (!_currentUrl.isEmpty())
        load(QUrl(_currentUrl));
}

void ZeWebView::resizeLoadView()
{
    if (_loadingView)
        _loadingView->setGeometry(geometry());
    if (_failView)
        _failView->setGeometry(geometry());
}

// ---- Developer tools, menu, zoom lock, closing

void ZeWebView::_openDevTools()
{
    if (!_devToolView) {
        _devToolView = new QWebEngineView(nullptr);
        connect(_devToolView, &QWebEngineView::loadFinished, this, [](bool ok) {
            UILogImpl("UI", 2, "_devToolWebView loadFinished success = %d", ok ? 1 : 0);
        });
    }
    _devToolView->setWindowTitle(tr("Dev Tools"));
    _devToolView->load(QUrl(ZeConfig::webViewDebuggingUrl()));
    QScreen *screen = ZeUiCompat::screenAt(pos());
    if (!screen)
        screen = this->screen();
    if (screen) {
        const int width = int(0.7 * screen->geometry().width());
        _devToolView->resize(width, int(0.6 * width));
    }
    _devToolView->show();
    _devToolView->raise();
}

void ZeWebView::contextMenuEvent(QContextMenuEvent *event)
{
    const bool enabled = ZeConfig::isWebViewDebuggingEnabled();
    UILogImpl("UI", 2, "%s isWebViewDebuggingEnabled = %d", "contextMenuEvent", enabled ? 1 : 0);
    // The engine's own page menu never shows.
    event->accept();
    if (enabled)
        _contextMenu->popup(event->globalPos());
}

bool ZeWebView::event(QEvent *event)
{
    if (event->type() == QEvent::ChildPolished) {
        if (QObject *child = static_cast<QChildEvent *>(event)->child())
            child->installEventFilter(this);
    }
    return QWebEngineView::event(event);
}

bool ZeWebView::eventFilter(QObject *watched, QEvent *event)
{
    // Pages keep their size: no zoom with Ctrl and the wheel.
    if (event->type() == QEvent::Wheel && static_cast<QWheelEvent *>(event)->modifiers() == Qt::ControlModifier)
        return true;
    return QWebEngineView::eventFilter(watched, event);
}

void ZeWebView::resizeEvent(QResizeEvent *event)
{
    QWebEngineView::resizeEvent(event);
    resizeLoadView();
}

void ZeWebView::closeEvent(QCloseEvent *event)
{
    QWebEngineView::closeEvent(event);
    // A closed view's page calls nothing any more, until the view shows an admitted page again.
    _dropHeldBridge();
    if (_channelPage) {
        _handBridgeTo(false);
        UILogImpl("UI", 3, "%s, webChannel track - deregister obj, value: %p, obj name:%s", "_deregisterObject",
                  static_cast<void *>(_bridge), _bridge->metaObject()->className());
    }
    if (_devToolView)
        _devToolView->close();
}

void ZeWebView::hideEvent(QHideEvent *event)
{
    QWebEngineView::hideEvent(event);
    if (_devToolView)
        _devToolView->hide();
}

#include "moc_ZeWebView.cpp"
