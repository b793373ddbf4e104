#pragma once

#include "ZeWebViewDynUpsHander.h"

#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QWebEngineView>

#include <functional>

class LoadingView;
class QAction;
class QMenu;
class QTimer;
class QWebChannel;
class QWebEnginePage;
class WebLoadFailView;
class ZeWebBridge;
class ZeWebViewDataHandler;
class ZeWebViewDynUpsModule;
class ZeWebViewPresenter;

/// The program's one web view: every service page shown in a native window runs in a ZeWebView
/// or a subclass. It adds to the engine's view a page bridge (a web channel carrying a ZeWebBridge
/// as "qtBridge", whose slots are the pages' vocabulary and which hands each call to the view's
/// function of the same name), a link filter that turns registered schemes and address fragments
/// into `callScheme`, a spinner and a failure panel laid over it (children of its parent), an
/// optional data handler for the gateway and cache calls, an optional package presenter that maps
/// addresses to locally installed web-package pages, a developer menu (only with the hidden
/// debugging switch) and a reload after the page's render process has ended. A load the server
/// leaves unanswered ends as a failure after a while ("webLoadTimeout"); the engine's own error page
/// never shows. The panel's retry loads the failed address again, unless the owner reloads its page
/// itself on `sigLoadFailedRefresh`.
///
/// The channel reaches only admitted pages (ZeWebOrigin): it is handed to the page as it goes to
/// an admitted address and withdrawn as it goes anywhere else, so a page from elsewhere finds no
/// "qtBridge" at all; when that link shows no document of its own (a download, an empty answer,
/// a cancelled load), it is handed back to the admitted page, which is still the one shown. Bridge calls are still outside input: every call first checks the page's
/// current address and answers nothing to a page that is not admitted (subclasses use
/// isBridgeCallerTrusted for their own calls). Every page installed is a ZeWebEnginePage whose Qt
/// parent is the view. GUI thread only.
class ZeWebView : public QWebEngineView, public ZeWebViewDynUpsHander
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeWebView)
public:
    /// `module` (not owned, may be null) is the window whose page a local web package may supply.
    explicit ZeWebView(QWidget *parent = nullptr, ZeWebViewDynUpsModule *module = nullptr);
    ~ZeWebView() override;

    /// `hook` runs once, as the first view of the process is made and before it touches the web
    /// profile: what must be on the profile before any page (the page manager's link schemes) is
    /// put there without starting the web engine before it is needed. Set before the first view.
    static void setBeforeFirstView(std::function<void()> hook);
    /// Sets up the web engine before it starts (its first profile). How it draws: where the only
    /// OpenGL is a software renderer (ZeSharedGLContext::softwareRendererOnly), in software, without
    /// OpenGL or the driver; elsewhere through the shared OpenGL context, made now. Its processes:
    /// one renderer for all pages, started without the zygote where the sandbox is off. Every view
    /// calls it as it is made; the page manager calls it before it makes the profile.
    static void prepareEngineStart();

    /// Installs `page` and attaches the bridge channel to it; also re-attaches the channel to the
    /// current page.
    void setPage(QWebEnginePage *page);
    /// The view owns `handler` from now on.
    void setViewDataHandler(ZeWebViewDataHandler *handler);
    /// Publishes `object` on the channel under `key`; under "qtBridge" it takes the bridge's place.
    void registerWebChannelObject(const QString &key, QObject *object);
    void registerScheme(const QString &text);
    void unregisterScheme(const QString &text);
    void setRegisterVemora(bool on);
    void ignoreFailDisplay(bool ignore);
    /// No spinner for the load in progress (every load decides anew).
    void hideLoadingView();
    void hideLoadFailView();

    /// Shows `url`: through the package presenter when the view has a module, else at once.
    void load(const QUrl &url);
    bool isRequestRejectedByScheme() const;
    /// The link filter for a navigation to `url`: -1 no opinion, 0 intercepted (callScheme emitted,
    /// or refused when the navigation's source is not trusted: neither the program nor an admitted
    /// page), 1 allowed.
    int handleUrl(const QUrl &url, bool trustedSource);
    /// The page's question: whether a load of `url` is the one this view started itself (`load`,
    /// `forceUpdate`); answers yes once.
    bool takeOwnLoad(const QUrl &url);
    /// The page's report of a main-frame navigation it let go: the bridge goes with it to an
    /// admitted page and is withdrawn from any other document.
    void admitNavigation(const QUrl &target);
    /// Whether the page shown may use the bridge; logs the refusal of `func` otherwise.
    bool isBridgeCallerTrusted(const char *func) const;

    // ZeWebViewDynUpsHander
    void forceUpdate(const QUrl &url) override;
    QUrl currentlyUrl() override;
    QPair<QString, QString> redirectInfo() override;

    // What tests and owners look at
    ZeWebViewDynUpsModule *module() const { return _module; }
    ZeWebViewPresenter *presenter() const { return _presenter; }
    QWebChannel *webChannel() const { return _webChannel; }
    LoadingView *loadingView() const;
    WebLoadFailView *loadFailView() const;
    QWebEngineView *devToolsView() const { return _devToolView; }
    QMenu *contextMenu() const { return _contextMenu; }
    bool isLoadInProgress() const { return _loadInProgress; }
    QStringList registeredSchemes() const { return _registeredStrings; }

    ZeWebBridge *bridge() const { return _bridge; }

    // The page vocabulary, called by the bridge object; each answers only an admitted page.
    QString getApiGatewayParams();
    void setCacheData(QString key, QString value);
    QString getCacheData(QString key);
    void setMeetingWebviewMinSize(float minWidth, float minHeight);
    void closeWindow();
    void noticeCenter(QString msg);
    void PrintLog(QString msg);
    void redirectMmsPage(QString pageName, QString addParams);
    void onScheduleMeetingFinished();

Q_SIGNALS:
    void callScheme(QUrl url, QString scheme);
    void sigLoadFinished(bool flag);
    void sigLoadStarted();
    void sigLoadFailedRefresh();
    void sigOnMessage(QString msg);
    void sigCloseWindow();
    void sigSetMeetingWebviewMinSize(float widthm, float height);
    void sigScheduleMeetingFinished();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private Q_SLOTS:
    void zeLoadFinished(bool flag);
    void zeLoadStarted();
    void zeFailReLoad();

private:
    void _showLoadingView();
    /// A load the server did not answer in time ends as a failed one.
    void _loadTimedOut();
    void resizeLoadView();
    void _loadNow(const QUrl &url, bool packagePage);
    void _openDevTools();
    void _onUrlChanged(const QUrl &url);
    /// Hands the channel to the page shown, or withdraws it.
    void _handBridgeTo(bool on);
    /// Withdraws the channel from the admitted page shown as it follows a link elsewhere, keeping
    /// its transport on an empty channel until the link's load shows or ends.
    void _holdBridge();
    /// Takes the empty channel from the page that held it, if any, and forgets the withdrawal.
    void _dropHeldBridge();
    /// At the end of a load: hands the channel back to the admitted page it was withdrawn from
    /// when no other document came.
    void _handBridgeBack();

    QStringList _registeredStrings;
    QMenu *_contextMenu = nullptr;
    QAction *_openInBrowserAction = nullptr;
    QAction *_refreshAction = nullptr;
    QAction *_openToolsAction = nullptr;
    QAction *_closeToolsAction = nullptr;
    QPointer<QWebEngineView> _devToolView;
    bool _registerVemora = false;
    bool _noSpinner = false;
    bool _ignoreFailure = false;
    bool _loadInProgress = false;
    QString _currentUrl;
    QPointer<LoadingView> _loadingView;
    QPointer<WebLoadFailView> _failView;
    QTimer *_loadTimeout = nullptr; // child of the view, "webLoadTimeout": started with each load
    bool _stoppedLoadEnds = false;  // the engine has yet to report the end of a load stopped for its time
    QWebChannel *_webChannel = nullptr;
    ZeWebBridge *_bridge = nullptr;              // child of the view, on the channel as "qtBridge"
    QPointer<QWebEnginePage> _channelPage;       // the page that has the channel, if any
    // The channel withdrawn from an admitted page as it followed a link elsewhere, until the load
    // shows another document or ends without one.
    struct Withdrawal
    {
        QPointer<QWebEnginePage> page; // the page it was withdrawn from
        QUrl address;                  // the admitted address it showed
        bool loadStarted = false;      // the load of the link has started since
    };
    Withdrawal _withdrawal;
    QWebChannel *_heldChannel = nullptr; // child of the view; publishes nothing
    QUrl _ownLoad;                               // the address this view last loaded itself
    ZeWebViewDataHandler *_dataHandler = nullptr;
    ZeWebViewPresenter *_presenter = nullptr;
    ZeWebViewDynUpsModule *_module = nullptr;
    QString _redirectPageName;
    QString _redirectParams;
};
