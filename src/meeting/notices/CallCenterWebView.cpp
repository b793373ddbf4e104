#include "CallCenterWebView.h"

#include "AvatorRotataAnimationWidget.h"
#include "CallCenterBridge.h"
#include "CallCenterPageView.h"
#include "CallCenterWebViewDelegate.h"

#include <QTimer>
#include <QVBoxLayout>

namespace {

// Hiding and closing wait a second, so the page finishes its own work first.
constexpr int kDelayMs = 1000;

void logMethod(const char *name)
{
    CallCenterPageView::logBridgeCall(name);
}

} // namespace

CallCenterWebView::CallCenterWebView(QWidget *parent, CallCenterWebViewDelegate *delegate)
    : QWidget(parent), _delegate(delegate), _view(new CallCenterPageView(this))
{
    setObjectName(QStringLiteral("CallCenterWebView"));
    resize(400, 300);
    setWindowTitle(tr("Form"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#CallCenterWebView{background-image:url(:/res/meeting/CCC_background.png);}"));
    _view->registerBridge(CallCenterBridge::forwardingTo(this));
    layout->addWidget(_view);
    _view->hide();
}

CallCenterWebView::~CallCenterWebView()
{
    delete _view;
}

void CallCenterWebView::loadUrl(const QString &url)
{
    _view->loadUrl(url);
}

void CallCenterWebView::showLoading()
{
    _loading = CallCenterPageView::showSpinner(_loading, this);
}

void CallCenterWebView::hideLoading()
{
    logMethod("hideLoading");
    CallCenterPageView::removeSpinner(_loading);
    _view->show();
}

void CallCenterWebView::showWebview()
{
    logMethod("showWebview");
    show();
}

void CallCenterWebView::hideWebview()
{
    logMethod("hideWebview");
    connect(CallCenterPageView::startDelay(this, QStringLiteral("hideTimer"), kDelayMs), &QTimer::timeout, this,
            &QWidget::hide);
}

void CallCenterWebView::destroy()
{
    connect(CallCenterPageView::startDelay(this, QStringLiteral("destroyTimer"), kDelayMs), &QTimer::timeout, this, [this] {
        logMethod("operator()");
        if (_delegate)
            _delegate->destoryCallCenterView();
    });
}

void CallCenterWebView::webLog(const QString &text)
{
    Q_UNUSED(text) // the page's own text stays out of the log
    logMethod("webLog");
}

void CallCenterWebView::resizeEvent(QResizeEvent *event)
{
    if (_loading)
        CallCenterPageView::centreSpinner(_loading, this);
    QWidget::resizeEvent(event);
}

#include "moc_CallCenterWebView.cpp"
