#include "livePlayerWideget.h"

#include "IZeUiCompat.h"
#include "ImageButton.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZePageAddressLog.h"
#include "ZeWebOrigin.h"
#include "ZeWebView.h"
#include "ZeWebViewDataHandlerImpl.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QWebEngineSettings>

namespace {

constexpr int kPlayerBlackDelayMs = 500;
constexpr int kPlayerCentreDelayMs = 100;

QRect playerAvailableArea(const QWidget *window)
{
    const QScreen *screen = IZeUiCompat::screen(window);
    return screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
}

} // namespace

livePlayerWideget::livePlayerWideget(QWidget *parent)
    : BaseFramelessWidget(parent)
{
    setObjectName(QStringLiteral("livePlayerWideget"));
    resize(700, 470);
    _ui.setupUi(this);
    setTitleBar(_ui.titlebar, false);
    setBackgroundColor(Qt::white);
    setContentContainer(_ui.widget_container);
    setAttribute(Qt::WA_DeleteOnClose);
    setFramelessStyleSheet(QStringLiteral(":/stylesheet/style_myliveh5window.qss"));
    setWindowTitle(tr("直播播放"));

    _webView = new ZeWebView(nullptr);
    _webView->setViewDataHandler(new ZeWebViewDataHandlerImpl(this));
    _webView->setPage(_webView->page());
    _ui.gridLayout->addWidget(_webView);
    // Playback pages use the engine's media plugins and may go full screen; only trusted
    // addresses are ever loaded here.
    _webView->page()->settings()->setAttribute(QWebEngineSettings::PluginsEnabled, true);
    _webView->page()->settings()->setAttribute(QWebEngineSettings::FullScreenSupportEnabled, true);
    _webView->setRegisterVemora(true);
    _webView->registerScheme(QStringLiteral("openbrowser"));
    connect(_webView, &ZeWebView::callScheme, this, &livePlayerWideget::onCallScheme);
    connect(_webView, &ZeWebView::sigLoadFinished, this, [this](bool) {
        QTimer::singleShot(kPlayerBlackDelayMs, this, [this] { setBackgroundColor(Qt::black); });
    });

    connect(_ui.bt_min, &QPushButton::clicked, this, [this] {
        setMinimumWidth(0);
        setMaximumWidth(QWIDGETSIZE_MAX);
        showMinimized();
    });
    connect(_ui.bt_close, &QPushButton::clicked, this, &QWidget::close);
    connect(_ui.bt_max, &QPushButton::clicked, this, [this] {
        if (isMaximized()) {
            showNormal();
            _ui.bt_max->setIcon(QStringLiteral(":/res/meeting/meeting_max.png"));
        } else {
            showMaximized();
            _ui.bt_max->setIcon(QStringLiteral(":/res/meeting/ic_meeting_over.png"));
        }
    });
    QTimer::singleShot(kPlayerCentreDelayMs, this, [this] { moveToScreenCenter(nullptr); });
}

livePlayerWideget::~livePlayerWideget()
{
    Q_EMIT closeWindow();
    delete _webView;
}

void livePlayerWideget::loadUrl(QString url)
{
    UILogImpl("UI", 2, " %s loadUrl : %s", "loadUrl", ZePageAddressLog::text(url).constData());
    _webView->load(QUrl(url));
}

void livePlayerWideget::setCustomWidth(int width)
{
    resize(qMin(width, playerAvailableArea(this).width()), height());
}

void livePlayerWideget::setCustomHeight(int height)
{
    resize(width(), qMin(height, playerAvailableArea(this).height()));
}

bool livePlayerWideget::isPlayableAddress(const QUrl &url)
{
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    if (ZeWebOrigin::isTrusted(url))
        return true;
    const QString liveHost = ZeWebOrigin::hostOf(OrvaSdkAdaptor::getInstance()->liveDomainUrl());
    return !liveHost.isEmpty() && url.host().toLower() == liveHost;
}

void livePlayerWideget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (isMinimized())
        showNormal();
    event->accept();
}

void livePlayerWideget::onCallScheme(const QUrl &url, const QString &scheme)
{
    Q_UNUSED(scheme)
    const QString s = url.toString(QUrl::FullyEncoded);
    const int at = s.indexOf(QLatin1String("url="));
    if (!s.contains(QLatin1String("openbrowser?")) || at < 0)
        return;
    // As the scheme handler reads the same links: Base64 after "url=", UTF-8 up to a zero byte.
    const QByteArray bytes = QByteArray::fromBase64(QByteArray::fromPercentEncoding(s.mid(at + 4).toUtf8()));
    const int zero = bytes.indexOf('\0');
    const QUrl target(QString::fromUtf8(zero < 0 ? bytes : bytes.left(zero)), QUrl::StrictMode);
    const QString targetScheme = target.scheme().toLower();
    if ((targetScheme != QLatin1String("http") && targetScheme != QLatin1String("https")) || target.host().isEmpty()) {
        UILogImpl("UI", 1, "%s refused a browser link that is not a web address", "livePlayerWideget");
        return;
    }
    QDesktopServices::openUrl(target);
}

#include "moc_livePlayerWideget.cpp"
