#include "InteractiveToolH5Window.h"

#include "AnswerFinishedWidget.h"
#include "ImageButton.h"
#include "InteractiveToolH5WebEnginePage.h"
#include "UILogImpl.h"
#include "ZeWebView.h"
#include "ZeWebViewDataHandlerImpl.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QSpacerItem>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineScript>

InteractiveToolH5Window::InteractiveToolH5Window(QWidget *parent)
    : BaseFramelessDialog(parent)
{
    _buildForm();
    resize(700, 460);
    setFramelessStyleSheet(QStringLiteral(":/stylesheet/style_interactivetoolh5window.qss"));

    if (const QWidget *desktop = QApplication::desktop()) {
        const QRect area = desktop->geometry();
        move(area.x() + (area.width() - 1) / 2 - (width() - 1) / 2,
             area.y() + (area.height() - 1) / 2 - (height() - 1) / 2);
    }
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowFlags(windowFlags() | Qt::SubWindow);
    setTitleBar(findChild<QWidget *>(QStringLiteral("titleWidget")));
    addExcludeItem(_closeButton);

    _webView = new ZeWebView(this, nullptr);
    _webView->setObjectName(QStringLiteral("InteractiveToolWebView"));
    _webView->setViewDataHandler(new ZeWebViewDataHandlerImpl(this));
    connect(_webView, &ZeWebView::sigLoadFinished, this, [this](bool ok) { _webView->setVisible(ok); });
    connect(_webView, &ZeWebView::sigLoadFailedRefresh, this, [this] {
        if (!_currentUrl.isEmpty())
            _webView->load(QUrl(_currentUrl));
    });
    _page = new InteractiveToolH5WebEnginePage(_webView);
    connect(_page, &InteractiveToolH5WebEnginePage::sigHideQuizWindow, this, &InteractiveToolH5Window::onHideQuizWindow);
    connect(_page, &InteractiveToolH5WebEnginePage::sigEvaluationDidSubmitted, this,
            &InteractiveToolH5Window::onEvaluationDidSubmitted);
    connect(_page, &InteractiveToolH5WebEnginePage::sigQuizDidSubmitted, this,
            &InteractiveToolH5Window::onQuizDidSubmitted);
    _webView->setPage(_page);
    static_cast<QGridLayout *>(_container->layout())->addWidget(_webView, 0, 0);

    connect(_closeButton, &QPushButton::clicked, this, [this] {
        Q_EMIT sigHideQuizWindow();
        hide();
    });
    _answerPanel = new AnswerFinishedWidget(this);
    _answerPanel->hide();
    resize(700, 460);
}

InteractiveToolH5Window::~InteractiveToolH5Window() = default;

void InteractiveToolH5Window::_buildForm()
{
    setObjectName(QStringLiteral("InteractiveToolH5Window"));
    resize(890, 601);
    auto *outer = new QGridLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(1, 1, 1, 1);
    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("trueWidget"));
    outer->addWidget(body, 0, 0);

    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setSpacing(0);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    auto *titleWidget = new QWidget(body);
    titleWidget->setObjectName(QStringLiteral("titleWidget"));
    auto *titleRow = new QHBoxLayout(titleWidget);
    titleRow->setSpacing(0);
    const QMargins defaults = titleRow->contentsMargins();
    titleRow->setContentsMargins(defaults.left(), 4, 8, defaults.bottom());
    titleRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    _title = new QLabel(tr("投票"), titleWidget);
    _title->setObjectName(QStringLiteral("lb_title"));
    _title->setTextFormat(Qt::PlainText);
    titleRow->addWidget(_title);
    titleRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    _closeButton = new ImageButton(titleWidget);
    _closeButton->setObjectName(QStringLiteral("bt_closed"));
    _closeButton->setFixedSize(20, 20);
    _closeButton->setIconSize(QSize(12, 12));
    _closeButton->setFocusPolicy(Qt::NoFocus);
    titleRow->addWidget(_closeButton);
    bodyLayout->addWidget(titleWidget, 1);

    _container = new QWidget(body);
    _container->setObjectName(QStringLiteral("widget_container"));
    auto *containerLayout = new QGridLayout(_container);
    containerLayout->setSpacing(0);
    containerLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->addWidget(_container, 25);
}

void InteractiveToolH5Window::loadUrl(const QString &url)
{
    if (url == _currentUrl)
        return;
    _currentUrl = url;
    const QUrl address(url);
    _page->setToolPageUrl(address);
    _webView->load(address);
    _answered = false;
}

void InteractiveToolH5Window::setTitle(const QString &title)
{
    setWindowTitle(title);
    _title->setText(title);
}

QString InteractiveToolH5Window::getTitle() const
{
    return _title->text();
}

void InteractiveToolH5Window::setEndTime(const QString &endTime)
{
    // The answer only matters to a reader of the log: the page may not have loaded yet.
    _page->runJavaScript(QStringLiteral("timeIsEnd(%1)").arg(endTime), QWebEngineScript::MainWorld,
                         [](const QVariant &result) {
                             UILogImpl("UI", 2, "%s, js result: %s", "operator()",
                                       result.toString().toUtf8().constData());
                         });
}

void InteractiveToolH5Window::showEvent(QShowEvent *event)
{
    BaseFramelessDialog::showEvent(event);
    if (_answered) {
        _webView->hide();
        static_cast<QGridLayout *>(_container->layout())->addWidget(_answerPanel, 0, 0);
    }
    _answerPanel->setVisible(_answered);
}

void InteractiveToolH5Window::onHideQuizWindow()
{
    Q_EMIT sigHideQuizWindow();
}

void InteractiveToolH5Window::onEvaluationDidSubmitted()
{
    Q_EMIT sigEvaluationDidSubmitted();
}

void InteractiveToolH5Window::onQuizDidSubmitted(int status)
{
    _answered = status == 1;
    Q_EMIT sigQuizDidSubmitted(status);
}

#include "moc_InteractiveToolH5Window.cpp"
