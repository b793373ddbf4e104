#include "CallCenterPageView.h"

#include "AvatorRotataAnimationWidget.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"

#include <QTimer>
#include <QWebChannel>
#include <QWebEnginePage>

namespace {

const QString kBridgeName = QStringLiteral("qtBridge");
constexpr int kSpinnerSize = 50;

// Keeps the page on trusted origins: a navigation elsewhere (a link, a redirect, a frame) would hand
// the native bridge to a page nobody vetted.
class CallCenterPage : public QWebEnginePage
{
public:
    explicit CallCenterPage(QObject *parent) : QWebEnginePage(parent) {}

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override
    {
        if (CallCenterPageView::isAllowedUrl(url, CallCenterPageView::trustedHosts()))
            return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
        UILogImpl("UI", 1, "call centre page, navigation refused: %s",
                  url.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery).toUtf8().constData());
        return false;
    }
};

QString hostOf(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    QUrl url(trimmed, QUrl::StrictMode);
    if (url.host().isEmpty()) // a bare host name
        url = QUrl(QStringLiteral("https://") + trimmed, QUrl::StrictMode);
    return url.isValid() ? url.host().toLower() : QString();
}

} // namespace

CallCenterPageView::CallCenterPageView(QWidget *parent) : QWebEngineView(parent), _channel(new QWebChannel(this))
{
    setPage(new CallCenterPage(this));
    page()->setWebChannel(_channel);
}

CallCenterPageView::~CallCenterPageView() = default;

void CallCenterPageView::registerBridge(QObject *object)
{
    if (QObject *previous = _channel->registeredObjects().value(kBridgeName))
        _channel->deregisterObject(previous);
    _channel->registerObject(kBridgeName, object);
}

bool CallCenterPageView::loadUrl(const QString &url)
{
    const QUrl parsed(url, QUrl::TolerantMode);
    if (!isAllowedUrl(parsed, trustedHosts())) {
        UILogImpl("UI", 1, "call centre page, address refused: %s",
                  parsed.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery).toUtf8().constData());
        return false;
    }
    UILogImpl("UI", 2, "call centre page, load %s",
              parsed.toDisplayString(QUrl::RemoveUserInfo | QUrl::RemoveQuery).toUtf8().constData());
    load(parsed);
    return true;
}

bool CallCenterPageView::isAllowedUrl(const QUrl &url, const QStringList &trustedHosts)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("qrc"))
        return url.host().isEmpty();
    if (scheme != QLatin1String("https") || !url.userInfo().isEmpty())
        return false;
    const QString host = url.host().toLower();
    return !host.isEmpty() && trustedHosts.contains(host);
}

QStringList CallCenterPageView::trustedHosts()
{
    const OrvaSDK::ZeServerConfig config = OrvaSdkAdaptor::getInstance()->serverConfig();
    const OrvaSDK::ZeString *texts[] = {&config.text1,      &config.text2,          &config.text3,  &config.text4,
                                        &config.text5,      &config.text6,          &config.text7,  &config.imPageUrl,
                                        &config.imWebSocketUrl, &config.text10,     &config.text11, &config.serviceHost,
                                        &config.text13,     &config.text14};
    QStringList hosts;
    for (const OrvaSDK::ZeString *text : texts) {
        const QString host = hostOf(QString::fromUtf8(text->c_str()));
        if (!host.isEmpty() && !hosts.contains(host))
            hosts << host;
    }
    return hosts;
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
