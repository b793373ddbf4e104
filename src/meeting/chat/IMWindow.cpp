#include "IMWindow.h"

#include "IMWebView.h"
#include "ImageButton.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QShowEvent>
#include <QSpacerItem>
#include <QStyle>

namespace {

const QString kImMaxIcon = QStringLiteral(":/res/meeting/meeting_max.png");
const QString kImRestoreIcon = QStringLiteral(":/res/meeting/ic_meeting_over.png");

} // namespace

IMWindow::IMWindow(QWidget *parent) : BaseFramelessWidget(parent)
{
    _setupUi();
    resize(360, 580);
    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_imwindow.qss")));
    setWindowTitle(tr("聊天"));
    setTitleBar(_topBar, true);

    // A chat page that does not load shows the view's failure panel; its retry loads the page again.
    _webView = new IMWebView(this);
    // A reloaded page knows nothing: it is told both flags again, a flag not yet set as true.
    connect(_webView, &QWebEngineView::loadFinished, this, [this](bool) {
        _webView->onHold(_holdFlag != 0);
        _webView->isHost(_hostFlag != 0);
    });
    connect(_webView, &IMWebView::sigMessageFromH5, this, &IMWindow::onMessageFromH5);
    connect(_webView, &IMWebView::sigWithdrawMsg, this, &IMWindow::onWithdrawMsg);
    connect(_webView, &IMWebView::sigIMFileSaveAs, this, &IMWindow::onIMFileSaveAs);
    connect(_webView, &IMWebView::sigIMFileOpen, this, &IMWindow::onIMFileOpen);
    connect(_webView, &IMWebView::sigIMFileCancelDownload, this, &IMWindow::onIMFileCancelDownload);
    static_cast<QGridLayout *>(_webHolder->layout())->addWidget(_webView, 0, 0);

    connect(_btMin, &QPushButton::clicked, this, [this] { showMinimized(); });
    connect(_btClose, &QPushButton::clicked, this, &IMWindow::_hideByCloseButton);
    connect(_btMax, &QPushButton::clicked, this, &IMWindow::onMaxOrNormal);
}

IMWindow::~IMWindow() = default;

void IMWindow::_setupUi()
{
    setObjectName(QStringLiteral("IMWindow"));
    auto *outer = new QGridLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *container = new QWidget(this);
    container->setObjectName(QStringLiteral("widget_container"));
    outer->addWidget(container, 0, 0);
    auto *grid = new QGridLayout(container);
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);

    _topBar = new QWidget(container);
    _topBar->setObjectName(QStringLiteral("widget_topbar"));
    QSizePolicy barPolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    barPolicy.setVerticalStretch(1);
    _topBar->setSizePolicy(barPolicy);
    auto *bar = new QHBoxLayout(_topBar);
    bar->setSpacing(0);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    _title = new QLabel(_topBar);
    _title->setObjectName(QStringLiteral("lb_title"));
    _title->setFrameShape(QFrame::NoFrame);
    // Titled from the start, so that the bar is laid out for the title before the first show.
    _title->setText(tr("聊天"));
    bar->addWidget(_title);
    bar->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *buttons = new QHBoxLayout;
    // The buttons sit flush with the right edge; the bar's height stays that of its stretch.
    buttons->setContentsMargins(style()->pixelMetric(QStyle::PM_LayoutLeftMargin), 0, 0, 0);
    buttons->setSpacing(0);
    const auto makeButton = [this, buttons](const char *name) {
        auto *button = new ImageButton(_topBar);
        button->setObjectName(QLatin1String(name));
        button->setIconSize(QSize(12, 12));
        button->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(button);
        return button;
    };
    _btMin = makeButton("bt_min");
    _btMax = makeButton("bt_max");
    _btClose = makeButton("bt_close");
    bar->addLayout(buttons);
    grid->addWidget(_topBar, 0, 0);

    _webHolder = new QWidget(container);
    _webHolder->setObjectName(QStringLiteral("widget_webview"));
    QSizePolicy webPolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    webPolicy.setVerticalStretch(20);
    _webHolder->setSizePolicy(webPolicy);
    auto *webGrid = new QGridLayout(_webHolder);
    webGrid->setSpacing(0);
    webGrid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(_webHolder, 1, 0);
}

void IMWindow::loadWeb(const QString &url)
{
    _webView->loadIM(url);
}

void IMWindow::onHold(bool hold)
{
    if (int(hold) == _holdFlag)
        return;
    _holdFlag = int(hold);
    _webView->onHold(hold);
}

void IMWindow::isHost(bool host)
{
    if (int(host) == _hostFlag)
        return;
    _hostFlag = int(host);
    _webView->isHost(host);
}

void IMWindow::imFileDownloadProgress(const QString &msgId, double progress)
{
    _webView->imFileDownloadProgress(msgId, progress);
}

void IMWindow::imFileDownloadStatus(const QString &msgId, int status)
{
    _webView->imFileDownloadStatus(msgId, status);
}

QString IMWindow::maxButtonIcon() const
{
    return _btMax->icon();
}

void IMWindow::onMessageFromH5(QString msg)
{
    Q_EMIT sigMessageFromH5(msg);
}

void IMWindow::onWithdrawMsg(QString msg)
{
    Q_EMIT sigWithdrawMsg(msg);
}

void IMWindow::onIMFileSaveAs(QString msg)
{
    Q_EMIT sigIMFileSaveAs(msg);
}

void IMWindow::onIMFileOpen(QString msg)
{
    Q_EMIT sigIMFileOpen(msg);
}

void IMWindow::onIMFileCancelDownload(QString msg)
{
    Q_EMIT sigIMFileCancelDownload(msg);
}

void IMWindow::_hideByCloseButton()
{
    _displayMark = 2;
    hide();
}

void IMWindow::onMaxOrNormal()
{
    if (windowState() == Qt::WindowMaximized) {
        showNormal();
        setGeometry(_normalGeometry);
        _btMax->setIcon(kImMaxIcon);
        return;
    }
    _normalGeometry = geometry();
    showMaximized();
    _btMax->setIcon(kImRestoreIcon);
}

void IMWindow::closeEvent(QCloseEvent *event)
{
    // Only the chat manager ends the page. A close the window manager asks for (spontaneous) is
    // the user's close button on the frame: the window hides, as with its own close button.
    if (event->spontaneous()) {
        event->ignore();
        _hideByCloseButton();
        return;
    }
    _webView->close();
    BaseFramelessWidget::closeEvent(event);
    Q_EMIT sigIMWindowDidClosed();
}

void IMWindow::showEvent(QShowEvent *event)
{
    _displayMark = 1;
    BaseFramelessWidget::showEvent(event);
    _title->setText(tr("聊天"));
}

void IMWindow::hideEvent(QHideEvent *event)
{
    BaseFramelessWidget::hideEvent(event);
    Q_EMIT sigIMWindowDidHide();
}

void IMWindow::onWindowStateChanged(QFlags<Qt::WindowState> states)
{
    BaseFramelessWidget::onWindowStateChanged(states);
    if (!isMinimized() && _displayMark == 1)
        Q_EMIT sigIMWindowDidDeminiaturize();
}

#include "moc_IMWindow.cpp"
