#include "H5Manager.h"

#include "H5LoadWidget.h"
#include "MySchemeHandler.h"
#include "UILogImpl.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeSchemeHandler.h"
#include "ZeWebView.h"
#include "livePlayerWideget.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QWebEnginePage>
#include <QWebEngineProfile>

QScopedPointer<H5Manager> H5Manager::_self;

namespace {

constexpr int kPreviewShowDelayMs = 100;
// The hidden single-page window, and with it the web engine, is made this long after start-up:
// after the first window has been mapped and painted, still long before a sign-on can finish.
constexpr int kLoadWidgetDelayMs = 500;

} // namespace

H5Manager::H5Manager() = default;

H5Manager::~H5Manager()
{
    // Ends with the process: after the application object is gone no widget may be deleted.
    if (_h5LoadWidget && QCoreApplication::instance())
        delete _h5LoadWidget.data();
    if (_preview && QCoreApplication::instance())
        delete _preview.data();
}

H5Manager *H5Manager::getInstance()
{
    if (!_self)
        _self.reset(new H5Manager);
    return _self.data();
}

H5LoadWidget *H5Manager::loadWidget()
{
    _makeLoadWidget();
    return _h5LoadWidget;
}

void H5Manager::init()
{
    getInstance()->_init();
}

void H5Manager::close()
{
    if (_self)
        _self->_close();
}

void H5Manager::_init()
{
    if (_schemeHandler)
        return;
    _schemeHandler = new MySchemeHandler(this);
    // The default profile starts the web engine (a good part of a second and some 20 MB): it is
    // made with the first web view, which finds the schemes installed.
    ZeWebView::setBeforeFirstView([this] { _installSchemes(); });

    MySchemeHandler *h = _schemeHandler;
    connect(h, &MySchemeHandler::sigMeetingStart, this, &H5Manager::onMeetingStart);
    connect(h, &MySchemeHandler::sigAnnouncementWebHeight, this, &H5Manager::onAnnouncementWebHeight);
    connect(h, &MySchemeHandler::sigOpenNotificationCenter, this, &H5Manager::onOpenNotificationCenter);
    connect(h, &MySchemeHandler::sigCompereStart, this, &H5Manager::onCompereStart);
    connect(h, &MySchemeHandler::sigFileDownloadUrl, this, &H5Manager::onFileDownloadUrl);
    connect(h, &MySchemeHandler::sigVideoPreview, this, &H5Manager::onVideoPreview);
    connect(h, &MySchemeHandler::sigThirdLogin, this, &H5Manager::onThirdLogin);
    connect(h, &MySchemeHandler::sigLiveStart, this, &H5Manager::onLiveStart);
    connect(h, &MySchemeHandler::sigLiveCompereStart, this, &H5Manager::onLiveCompereStart);
    connect(h, &MySchemeHandler::sigLivePlayback, this, &H5Manager::onLivePlayback);
    connect(h, &MySchemeHandler::sigNoticeParentCallback, this, &H5Manager::onNoticeParentCallback);

    // Made once and never shown: the single-page window is ready before the first sign-on. The
    // timer is a child of the manager, so that a test holds it while it looks at the first window.
    auto *later = new QTimer(this);
    later->setObjectName(QStringLiteral("loadWidgetTimer"));
    later->setSingleShot(true);
    connect(later, &QTimer::timeout, this, &H5Manager::_makeLoadWidget);
    later->start(kLoadWidgetDelayMs);
    UILogImpl("UI", 2, "%s schemes = %d", "H5Manager::init", int(MySchemeHandler::schemes().size()));
}

void H5Manager::_installSchemes()
{
    if (_schemesInstalled || !_schemeHandler)
        return;
    _schemesInstalled = true;
    // The profile starts the web engine, which takes its way of drawing as it is then.
    ZeWebView::prepareEngineStart();
    QWebEngineProfile *profile = QWebEngineProfile::defaultProfile();
    for (const QString &scheme : MySchemeHandler::schemes())
        profile->installUrlSchemeHandler(scheme.toLatin1(), _schemeHandler);
}

void H5Manager::_makeLoadWidget()
{
    if (_h5LoadWidget || _closed || !_schemeHandler)
        return;
    // Its view, made when it is first loaded or shown, puts the schemes on the profile as the next
    // view of the process does: the hidden window alone does not start the web engine.
    _h5LoadWidget = new H5LoadWidget(nullptr, false); // owned by the manager, deleted by close
    _h5LoadWidget->hide();
}

void H5Manager::_close()
{
    if (_closed)
        return;
    _closed = true;
    UILogImpl("UI", 2, "%s", "H5Manager::close");
    if (_h5LoadWidget)
        _h5LoadWidget->deleteLater();
    _h5LoadWidget = nullptr;
    closeLive();
    // The pages still held by windows that live until the session ends (the home window's pages,
    // the notice centre, the hidden single-page window) go now, while the application runs: left to
    // the web engine's own end after the application object, their renderers are torn down without
    // it and the process crashes on its way out.
    QList<QPointer<QWebEnginePage>> pages;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        const QList<QWebEnginePage *> held = window->findChildren<QWebEnginePage *>();
        for (QWebEnginePage *page : held)
            pages << page;
    }
    for (const QPointer<QWebEnginePage> &page : qAsConst(pages))
        delete page.data();
}

void H5Manager::closeLive()
{
    if (!_preview)
        return;
    livePlayerWideget *preview = _preview;
    _preview = nullptr;
    preview->close();
    delete preview;
}

void H5Manager::onVideoPreview(QString url)
{
    const QUrl address(url, QUrl::StrictMode);
    // The address comes out of a link: only the service's own pages are shown.
    if (!livePlayerWideget::isPlayableAddress(address)) {
        UILogImpl("UI", 1, "%s refused a preview address that is not the service's: %s", "onVideoPreview",
                  ZeSchemeHandler::textForLog(url).toUtf8().constData());
        return;
    }
    if (!_preview)
        _preview = new livePlayerWideget(nullptr);
    _preview->loadUrl(url);
    const QUrlQuery query(address);
    bool ok = false;
    const int width = query.queryItemValue(QStringLiteral("customWidth")).toInt(&ok);
    if (ok)
        _preview->setCustomWidth(width);
    const int height = query.queryItemValue(QStringLiteral("customHeight")).toInt(&ok);
    if (ok)
        _preview->setCustomHeight(height);
    QTimer::singleShot(kPreviewShowDelayMs, this, [this] {
        if (!_preview)
            return;
        _preview->moveToScreenCenter(nullptr);
        _preview->show();
        _preview->raise();
    });
}

void H5Manager::onMeetingStart(QString callNumber, QString scheduledMeetingId)
{
    // The call that follows applies the stored camera and microphone defaults.
    ZeCache::instance()->set(true, ZeCacheKey::useMicCameraMuteDefault());
    Q_EMIT sigMeetingStart(callNumber, scheduledMeetingId);
}

void H5Manager::onCompereStart(QString scheduledMeetingId, QString meetingNum, QString name)
{
    Q_EMIT sigCompereStart(scheduledMeetingId, meetingNum, name);
}

void H5Manager::onFileDownloadUrl(QString url)
{
    // A page may hand over any address: only web addresses go to the browser, never a local
    // file, a program's scheme or one of ours.
    const QUrl address(url, QUrl::TolerantMode);
    const QString scheme = address.scheme().toLower();
    const QByteArray logged = ZeSchemeHandler::textForLog(url).toUtf8();
    if ((scheme != QLatin1String("http") && scheme != QLatin1String("https")) || address.host().isEmpty()) {
        UILogImpl("UI", 1, "%s dropped an address that is not a web address: %s", "onFileDownloadUrl",
                  logged.constData());
        return;
    }
    UILogImpl("UI", 2, "%s url = %s", "onFileDownloadUrl", logged.constData());
    QDesktopServices::openUrl(address);
}

void H5Manager::onThirdLogin(QString url)
{
    Q_EMIT sigThirdLogin(url);
}

void H5Manager::onLiveStart(QString url)
{
    Q_EMIT sigLiveStart(url);
}

void H5Manager::onLiveCompereStart(QString url)
{
    Q_EMIT sigLiveCompereStart(url);
}

void H5Manager::onLivePlayback(QString url)
{
    Q_EMIT sigLivePlayback(url);
}

void H5Manager::onNoticeParentCallback(QString url, QString callback, QString fromPage)
{
    Q_EMIT sigNoticeParentCallback(url, callback, fromPage);
}

void H5Manager::onAnnouncementWebHeight(int height)
{
    Q_EMIT sigAnnouncementWebHeight(height);
}

void H5Manager::onOpenNotificationCenter()
{
    Q_EMIT sigOpenNotificationCenter();
}

#include "moc_H5Manager.cpp"
