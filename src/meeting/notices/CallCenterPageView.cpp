#include "CallCenterPageView.h"

#include "AvatorRotataAnimationWidget.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeWebEnginePage.h"
#include "ZeWebOrigin.h"
#include "ZeWebViewDataHandlerImpl.h"

#include <QTimer>
#include <QUrl>

namespace {

const QString kBridgeName = QStringLiteral("qtBridge");
constexpr int kSpinnerSize = 50;

QByteArray callCentreAddressForLog(const QUrl &url)
{
    return url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery).toUtf8();
}

// Keeps the page on trusted origins: a navigation elsewhere (a link, a redirect, a frame) would hand
// the native bridge to a page nobody vetted.
class CallCenterPage : public ZeWebEnginePage
{
public:
    explicit CallCenterPage(QObject *parent) : ZeWebEnginePage(parent) {}

protected:
    bool acceptPageNavigation(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        if (ZeWebOrigin::isTrusted(url))
            return ZeWebEnginePage::acceptPageNavigation(url, type, isMainFrame);
        UILogImpl("UI", 1, "call centre page, navigation refused: %s", callCentreAddressForLog(url).constData());
        return false;
    }
};

} // namespace

CallCenterPageView::CallCenterPageView(QWidget *parent) : ZeWebView(parent, nullptr)
{
    setViewDataHandler(new ZeWebViewDataHandlerImpl(parent));
    setPage(new CallCenterPage(this));
}

CallCenterPageView::~CallCenterPageView() = default;

void CallCenterPageView::registerBridge(QObject *object)
{
    registerWebChannelObject(kBridgeName, object);
    // The view's own spinner stays off; the page shows its own through the bridge.
    hideLoadingView();
}

bool CallCenterPageView::loadUrl(const QString &url)
{
    const QUrl parsed(url, QUrl::TolerantMode);
    if (!ZeWebOrigin::isTrusted(parsed)) {
        UILogImpl("UI", 1, "call centre page, address refused: %s", callCentreAddressForLog(parsed).constData());
        return false;
    }
    UILogImpl("UI", 2, "call centre page, load %s", callCentreAddressForLog(parsed).constData());
    load(parsed);
    return true;
}

void CallCenterPageView::logBridgeCall(const char *name)
{
    OrvaSdkAdaptor::getInstance()->log(QStringLiteral("MEthod is %1").arg(QLatin1String(name)));
}

void CallCenterPageView::centreSpinner(AvatorRotataAnimationWidget *spinner, const QWidget *parent)
{
    spinner->move(parent->width() / 2 - kSpinnerSize / 2, parent->height() / 2 - kSpinnerSize / 2);
    spinner->resize(kSpinnerSize, kSpinnerSize);
}

AvatorRotataAnimationWidget *CallCenterPageView::showSpinner(AvatorRotataAnimationWidget *previous, QWidget *parent)
{
    // One spinner at a time: a second request replaces the first.
    removeSpinner(previous);
    auto *spinner = new AvatorRotataAnimationWidget(parent);
    centreSpinner(spinner, parent);
    spinner->show();
    spinner->raise();
    spinner->startCircle();
    return spinner;
}

void CallCenterPageView::removeSpinner(AvatorRotataAnimationWidget *&spinner)
{
    if (!spinner)
        return;
    spinner->stopCircel();
    spinner->deleteLater();
    spinner = nullptr;
}

QTimer *CallCenterPageView::startDelay(QObject *owner, const QString &name, int delayMs)
{
    auto *timer = new QTimer(owner);
    timer->setObjectName(name);
    timer->setSingleShot(true);
    timer->setInterval(delayMs);
    connect(timer, &QTimer::timeout, timer, &QObject::deleteLater);
    timer->start();
    return timer;
}

#include "moc_CallCenterPageView.cpp"
