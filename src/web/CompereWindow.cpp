// The host console's window and page: construction, loading, the package page it names, the
// page's full-screen requests, closing and showing. Saving exports is in CompereWindowExport.cpp.

#include "CompereWindow.h"
#include "ui_CompereWindow.h"

#include "AutoResizeHandler.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeLabelElide.h"
#include "ZePageAddressLog.h"
#include "ZeSystemInfo.h"
#include "ZeWebView.h"
#include "ZeWebViewDataHandlerImpl.h"

#include <QCloseEvent>
#include <QEvent>
#include <QTimer>
#include <QList>
#include <QPair>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>

namespace {

const QString kWebFullScreenKey = QStringLiteral("switch2fullscreen");
const QString kWebNormalKey = QStringLiteral("switch2normalscreen");
const QString kMaxIcon = QStringLiteral(":/res/meeting/meeting_max.png");
const QString kRestoreIcon = QStringLiteral(":/res/meeting/ic_meeting_over.png");
constexpr int kMeetingControlModule = 4;
// Centring waits for the first layout pass, which fixes the window's size.
constexpr int kCentreDelayMs = 100;

} // namespace

CompereWindow::CompereWindow(QWidget *parent)
    : BaseFramelessWidget(parent), _ui(std::make_unique<Ui::CompereWindow>())
{
    _ui->setupUi(this);

    _webView = new ZeWebView(this, this);
    _webView->setViewDataHandler(new ZeWebViewDataHandlerImpl(this));
    // Attaches the view's channel to the page it made.
    _webView->setPage(_webView->page());

    setStyleSheet(AutoResizeHandler::readStyleSheet(QStringLiteral(":/stylesheet/style_compere.qss")));
    _ui->bt_maximize->setIcon(kMaxIcon);

    setTitleBar(_ui->w_title, false);
    addExcludeItem(_ui->bt_minimize);
    addExcludeItem(_ui->bt_maximize);
    addExcludeItem(_ui->bt_close);
    setResizeEnable(true);
    setDblClickToMax(true);

    _ui->w_conttent->setContentsMargins(0, 0, 0, 0);
    _ui->containerLayout->addWidget(_webView);
    connect(_webView, &ZeWebView::callScheme, this, &CompereWindow::onWebRequestService);
    // The page's full-screen requests and its exports, tested in this order on every navigation.
    for (const QString &text : {kWebFullScreenKey, kWebNormalKey, QStringLiteral("/vote/answer/export"),
                                QStringLiteral("/vote/sign/export"), QStringLiteral("/vote/v1/vote/export"),
                                QStringLiteral("/evaluation/export"), QStringLiteral("/inspection/export"),
                                QStringLiteral(".xlsx"), QStringLiteral(".xls")})
        _webView->registerScheme(text);

    setContentContainer(_ui->w_conttent);

    connect(_ui->bt_close, &QPushButton::clicked, this, &CompereWindow::closeAction);
    connect(_ui->bt_maximize, &QPushButton::clicked, this, &CompereWindow::onMaxButtonClicked);
    connect(_ui->bt_minimize, &QPushButton::clicked, this, [this] { showMinimized(); });
    connect(_webView, &ZeWebView::sigLoadFinished, this, &CompereWindow::loadFinished);
    connect(_webView, &ZeWebView::sigLoadFailedRefresh, this, &CompereWindow::reloadByError);
    connect(_webView, &ZeWebView::sigSetMeetingWebviewMinSize, this, &CompereWindow::setMinSize);

    qRegisterMetaType<OrvaSDK::ZeDownloadStatusInfo>("ZeDownloadStatusInfo");
    connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigDownloadResult, this,
            &CompereWindow::onDownloadResult);

    QTimer::singleShot(kCentreDelayMs, this, [this] { moveToScreenCenter(nullptr); });
}

CompereWindow::~CompereWindow()
{
    disconnect(_webView, &ZeWebView::sigSetMeetingWebviewMinSize, this, &CompereWindow::setMinSize);
    UILogImpl("UI", 3, "%s", "~CompereWindow");
}

void CompereWindow::loadCompere(const QString &title, const QString &url, bool hidden)
{
    // An address without a query takes the key as its first item.
    const QString address = OrvaSdkAdaptor::getInstance()->convertUrlToCustomWithCK(url, QUrl(url).hasQuery());
    const bool kept = _showsConsoleOf(address);
    _url = address;
    OrvaSdkAdaptor::getInstance()->log(QStringLiteral("CompereWindow::loadCompere - %1%2")
                                           .arg(QString::fromUtf8(ZePageAddressLog::text(_url)),
                                                kept ? QStringLiteral(" (the page shown is kept)") : QString()));
    // While a load runs the new address is only kept; the page shown stays until a reload.
    if (!kept && !_loading && !QUrl(_url).host().isEmpty()) {
        _loading = true;
        _pageReady = false;
        _loadedUrl = _url;
        _webView->load(QUrl(_url));
    }
    _title = title;
    ZeLabelElide::show(_ui->lb_title, title);
    if (hidden)
        return;
    if (isMinimized())
        showNormal();
    else
        show();
    activateWindow();
}

void CompereWindow::reset()
{
    _webView->load(QUrl());
    _url.clear();
    _loadedUrl.clear();
    _pageReady = false;
}

bool CompereWindow::_showsConsoleOf(const QString &address) const
{
    if (!_pageReady)
        return false;
    const QUrl shown(_loadedUrl);
    const QUrl wanted(address);
    if (shown.scheme() != wanted.scheme() || shown.host() != wanted.host() || shown.port() != wanted.port()
        || shown.path() != wanted.path() || shown.fragment() != wanted.fragment())
        return false;
    // Every item counts (a new security key or token is a new page), in any order, but the
    // participant's "random" item: the meeting draws a new one for every address it makes, only
    // so that no cache answers the load, and the page already shown was not cached.
    const auto items = [](const QUrl &url) {
        QList<QPair<QString, QString>> list = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [](const QPair<QString, QString> &item) {
                                      return item.first == QLatin1String("random");
                                  }),
                   list.end());
        std::sort(list.begin(), list.end());
        return list;
    };
    return items(shown) == items(wanted);
}

QString CompereWindow::getHostNumber() const
{
    if (_url.isEmpty())
        return QString();
    return QUrlQuery(QUrl(_url)).queryItemValue(QStringLiteral("conferenceNo"), QUrl::FullyDecoded);
}

int CompereWindow::moduleType() const
{
    return kMeetingControlModule;
}

QString CompereWindow::entry(const QMap<QString, QVariant> &entries) const
{
    const QString redirect = entries.value(QStringLiteral("redirectPageName")).toString();
    if (!redirect.isEmpty())
        return entries.value(redirect).toString();
    return entries.value(_url.contains(QLatin1String("members")) ? QStringLiteral("members")
                                                                 : QStringLiteral("desktop"))
        .toString();
}

QString CompereWindow::extraQuery() const
{
    return QStringLiteral("&host=%1").arg(QString::fromUtf8(OrvaSdkAdaptor::getInstance()->serverConfig().serviceHost.c_str()));
}

void CompereWindow::onWebRequestService(QUrl url, QString scheme)
{
    if (scheme.isEmpty())
        return;
    if (scheme == kWebFullScreenKey) {
        if (!isMaximized())
            onMaxButtonClicked();
    } else if (scheme == kWebNormalKey) {
        if (isMaximized())
            onMaxButtonClicked();
    } else {
        saveFile(url.toString(QUrl::FullyEncoded));
    }
}

void CompereWindow::loadFinished(bool result)
{
    _loading = false;
    _pageReady = result && !_loadedUrl.isEmpty() && _webView->url().toString() != QLatin1String("about:blank")
                 && !_webView->isRequestRejectedByScheme();
    if (!result)
        UILogImpl("UI", 1, "%s result=%d, url=%s", "loadFinished", 0,
                  ZePageAddressLog::text(_webView->url().toString()).constData());
    if (_url.isEmpty()) {
        _webView->show();
        return;
    }
    // A refused navigation and the blank page are no failure of the console's page.
    if (_webView->url().toString() == QLatin1String("about:blank") || _webView->isRequestRejectedByScheme()) {
        _webView->show();
        return;
    }
    _webView->setVisible(result);
}

void CompereWindow::reloadByError()
{
    _loading = true;
    _pageReady = false;
    _loadedUrl = _url;
    _webView->load(QUrl(_url));
}

void CompereWindow::setMinSize(float width, float height)
{
    // Page input: a size that is not a number, negative or beyond what a window can be is refused.
    if (!std::isfinite(width) || !std::isfinite(height) || width < 0 || height < 0 || width > QWIDGETSIZE_MAX
        || height > QWIDGETSIZE_MAX) {
        UILogImpl("UI", 1, "%s refused the size %f x %f", "setMinSize", double(width), double(height));
        return;
    }
    setMinimumSize(int(width), int(height));
}

void CompereWindow::onMaxButtonClicked()
{
    if (!isMaximized()) {
        showMaximized();
        _ui->bt_maximize->setIcon(kRestoreIcon);
    } else {
        showNormal();
        _ui->bt_maximize->setIcon(kMaxIcon);
    }
}

void CompereWindow::closeAction()
{
    UILogImpl("UI", 2, "line: %d, func: %s", 186, "closeAction");
    // Restored first, so that the next show is not maximised.
    if (isMaximized())
        onMaxButtonClicked();
    _loading = false;
    // These processors keep a hidden page's media running: the page goes with the window.
    if (ZeSystemInfo::isFTCpu())
        reset();
    hide();
}

void CompereWindow::showEvent(QShowEvent *event)
{
    OrvaSdkAdaptor::getInstance()->log("CompereWindow::showEvent");
    moveToScreenCenter(nullptr);
    BaseFramelessWidget::showEvent(event);
}

void CompereWindow::closeEvent(QCloseEvent *event)
{
    UILogImpl("UI", 3, "%s", "closeEvent");
    _webView->close();
    BaseFramelessWidget::closeEvent(event);
}

void CompereWindow::changeEvent(QEvent *event)
{
    BaseFramelessWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        _updateMaxIcon();
}

void CompereWindow::_updateMaxIcon()
{
    _ui->bt_maximize->setIcon(isMaximized() ? kRestoreIcon : kMaxIcon);
}

#include "moc_CompereWindow.cpp"
