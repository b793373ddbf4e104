#include "H5LoadWidget.h"
#include "ui_H5LoadWidget.h"

#include "H5Manager.h"
#include "UILogImpl.h"
#include "ZEFL.h"
#include "ZePageAddressLog.h"
#include "ZeWebEnginePage.h"
#include "ZeWebView.h"
#include "ZeWebViewDataHandlerImpl.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

namespace {

constexpr int kDetailWidth = 520;
constexpr int kDetailHeight = 310;
// The corner close button sits this far from the right edge and from the top.
constexpr int kCornerRight = 32;
constexpr int kCornerTop = 12;

} // namespace

H5LoadWidget::H5LoadWidget(QWidget *parent, bool closeWhenScheduled, const PageMaker &pageMaker)
    : BaseFramelessDialog(parent)
    , _ui(std::make_unique<Ui::H5LoadWidget>())
    , _closeWhenScheduled(closeWhenScheduled)
    , _pageMaker(pageMaker)
{
    _ui->setupUi(this);
    setFramelessStyleSheet(QStringLiteral(":/stylesheet/style_h5load.qss"));
    setAttribute(Qt::WA_TranslucentBackground);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), size());
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
    // A page window stays where it was put, over its dimmed parent.
    setFramelessAttribute(ZEFL::Moveable, false);
    setTitleBar(this);
    setBackgroundEnable(true);

    if (_closeWhenScheduled) {
        resize(kDetailWidth, kDetailHeight);
        QSizePolicy keep = _ui->title->sizePolicy();
        keep.setRetainSizeWhenHidden(true);
        _ui->title->setSizePolicy(keep);
        _ui->title->hide();
        _cornerClose = new QPushButton(this);
        _cornerClose->setObjectName(QStringLiteral("bt_corner_close"));
        _cornerClose->setStyleSheet(QStringLiteral("QPushButton{border:none;}"));
        _cornerClose->setIcon(QIcon(QStringLiteral(":res/meeting/mainCloseNormal.png")));
        _cornerClose->setIconSize(QSize(10, 10));
        _cornerClose->setFixedSize(20, 20);
        _cornerClose->move(width() - kCornerRight, kCornerTop);
        connect(_cornerClose, &QPushButton::clicked, this, &H5LoadWidget::closeClick);
        _ui->trueWidget->setStyleSheet(QStringLiteral("#trueWidget{border:none;border-radius: 3px;}"));
        // A join or meeting control from any page ends the details.
        H5Manager *manager = H5Manager::getInstance();
        connect(manager, &H5Manager::sigMeetingStart, this, &H5LoadWidget::closeClick);
        connect(manager, &H5Manager::sigCompereStart, this, &H5LoadWidget::closeClick);
    }

    _ui->bt_maximize->hide();
    connect(_ui->bt_close, &QPushButton::clicked, this, &H5LoadWidget::closeClick);
    connect(_ui->bt_maximize, &QPushButton::clicked, this, &H5LoadWidget::onBTMAXClicked);
    connect(_ui->bt_minimize, &QPushButton::clicked, this, [this] { showMinimized(); });
    // A window list shows what the page calls itself, as a browser's would; until a page gives a
    // title, the one its opener set, else a web page's.
    setWindowTitle(tr("网页"));
}

void H5LoadWidget::_makeWebView()
{
    _webView = new ZeWebView(nullptr); // the layout below takes it into the form
    _webView->setViewDataHandler(new ZeWebViewDataHandlerImpl(this));
    connect(_webView, &ZeWebView::sigScheduleMeetingFinished, this, &H5LoadWidget::onScheduleMeetingFinished);
    ZeWebEnginePage *page = _pageMaker ? _pageMaker(_webView) : nullptr;
    if (!page)
        page = new ZeWebEnginePage(_webView);
    _webView->setPage(page);
    _ui->gridLayout_2->addWidget(_webView);
    // A page without a title of its own reports its address, which may carry keys: that is kept.
    connect(_webView, &QWebEngineView::titleChanged, this, [this](const QString &title) {
        const QString shown = title.trimmed();
        if (shown.isEmpty() || shown.contains(QLatin1String("://")) || shown.startsWith(QLatin1String("about:"))
            || QUrl(shown) == _webView->url() || _webView->url().toString().contains(shown))
            return;
        setWindowTitle(shown);
    });
}

H5LoadWidget::~H5LoadWidget() = default;

ZeWebView *H5LoadWidget::webView()
{
    if (!_webView)
        _makeWebView();
    return _webView;
}

void H5LoadWidget::loadUrl(const QUrl &url)
{
    _url = url;
    UILogImpl("UI", 2, "%s url = %s", "H5LoadWidget::loadUrl", ZePageAddressLog::text(url.toString()).constData());
    webView()->load(url);
}

void H5LoadWidget::showEvent(QShowEvent *event)
{
    _closeReported = false;
    webView();
    BaseFramelessDialog::showEvent(event);
}

void H5LoadWidget::closeClick()
{
    close();
    // One report per showing: a second link or a second click on a closed window says nothing new.
    if (_closeReported)
        return;
    _closeReported = true;
    Q_EMIT sigH5LoadViewClose();
}

void H5LoadWidget::onScheduleMeetingFinished()
{
    if (_closeWhenScheduled)
        closeClick();
}

void H5LoadWidget::onBTMAXClicked()
{
    if (_isMax)
        showNormal();
    else
        showMaximized();
    _isMax = !_isMax;
}

#include "moc_H5LoadWidget.cpp"
