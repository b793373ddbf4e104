// The call-centre page of the call state panel and the bridge the page steers it through.
#include "MeetingStateWidget.h"
#include "ui_MeetingStateWidget.h"

#include "AvatorRotataAnimationWidget.h"
#include "CallCenterBridge.h"
#include "CallCenterPageView.h"
#include "CallCenterWebViewDelegate.h"

#include <QTimer>

namespace {

// The page asks to close itself; the meeting window closes the view a second later, once the
// page's own closing has run.
constexpr int kDestroyDelayMs = 1000;

void logCallCenterMethod(const char *name)
{
    CallCenterPageView::logBridgeCall(name);
}

} // namespace

void MeetingStateWidget::_setUpCallCenter()
{
    const QString background = QStringLiteral("QWidget{background-image: url(:/res/meeting/CCC_background.png);}");
    _ui->page_ccc->setStyleSheet(background);
    _ui->widget_ccc->setStyleSheet(background);

    _cccView = new CallCenterPageView(_ui->page_ccc);
    _cccView->registerBridge(CallCenterBridge::forwardingTo(this));
    _ui->verticalLayout_ccc->addWidget(_cccView);
    _cccView->hide();
    connect(_cccView, &QWebEngineView::loadStarted, this, [this] { _cccLoaded = false; });
    connect(_cccView, &QWebEngineView::loadFinished, this, [this](bool) {
        _cccLoaded = true;
        _cccView->show();
    });
}

void MeetingStateWidget::setCCCConfig(CallCenterWebViewDelegate *delegate)
{
    _cccDelegate = delegate;
}

void MeetingStateWidget::loadCCCUrl(const QString &url)
{
    _cccView->loadUrl(url);
}

void MeetingStateWidget::showLoading()
{
    _loading = CallCenterPageView::showSpinner(_loading, this);
}

void MeetingStateWidget::hideLoading()
{
    logCallCenterMethod("hideLoading");
    CallCenterPageView::removeSpinner(_loading);
    if (_cccLoaded)
        _cccView->show();
}

void MeetingStateWidget::showWebview()
{
    logCallCenterMethod("showWebview");
    if (_cccLoaded)
        _cccView->show();
    if (_cccDelegate)
        _cccDelegate->showWebView();
}

void MeetingStateWidget::hideWebview()
{
    logCallCenterMethod("hideWebview");
    _cccView->hide();
    if (_cccDelegate)
        _cccDelegate->hideWebView();
}

void MeetingStateWidget::destroy()
{
    QTimer *timer = CallCenterPageView::startDelay(this, QStringLiteral("destroyTimer"), kDestroyDelayMs);
    connect(timer, &QTimer::timeout, this, [this] {
        logCallCenterMethod("operator()");
        if (_cccDelegate)
            _cccDelegate->destoryCallCenterView();
    });
}

void MeetingStateWidget::webLog(const QString &text)
{
    Q_UNUSED(text) // the page's own text stays out of the log
    logCallCenterMethod("webLog");
}
