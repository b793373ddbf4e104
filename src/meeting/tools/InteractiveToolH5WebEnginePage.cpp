#include "InteractiveToolH5WebEnginePage.h"

#include "UILogImpl.h"
#include "ZeWebOrigin.h"

#include <QDesktopServices>

namespace {

const QString kToolCloseScheme = QStringLiteral("vantio-close");

// The query of a tool page carries the user's security key: lines show the address up to "?".
QByteArray toolAddressWithoutQuery(const QString &address)
{
    return address.left(address.indexOf(QLatin1Char('?'))).toLocal8Bit();
}

} // namespace

InteractiveToolH5WebEnginePage::InteractiveToolH5WebEnginePage(QObject *parent)
    : ZeWebEnginePage(parent)
{
}

InteractiveToolH5WebEnginePage::~InteractiveToolH5WebEnginePage() = default;

void InteractiveToolH5WebEnginePage::setToolPageUrl(const QUrl &url)
{
    _toolPage = url;
}

bool InteractiveToolH5WebEnginePage::staysWithToolPage(const QUrl &url) const
{
    if (url.scheme().compare(kToolCloseScheme, Qt::CaseInsensitive) == 0)
        return true;
    return _toolPage.isValid() && url.scheme().compare(_toolPage.scheme(), Qt::CaseInsensitive) == 0
           && url.host().compare(_toolPage.host(), Qt::CaseInsensitive) == 0
           && url.port(-1) == _toolPage.port(-1) && url.userInfo().isEmpty();
}

bool InteractiveToolH5WebEnginePage::acceptPageNavigation(const QUrl &url, NavigationType type, bool isMainFrame)
{
    Q_UNUSED(type)
    const QString address = url.toString().toLower();
    UILogImpl("UI", 2, "%s requestUrl: %s", "acceptNavigationRequest", toolAddressWithoutQuery(address).constData());
    if (address.contains(QLatin1String("vantio-close://closepublishanswer")))
        Q_EMIT sigHideQuizWindow();
    if (address.contains(QLatin1String("vantio-close://submitevaluation")))
        Q_EMIT sigEvaluationDidSubmitted();
    if (address.contains(QLatin1String("vantio-close://submitanswer")))
        Q_EMIT sigQuizDidSubmitted(address.contains(QLatin1String("vantio-close://submitanswer/time=before")) ? 1 : 0);
    if (address.contains(QLatin1String("vantio-close://nosubmitanswer")))
        Q_EMIT sigQuizDidSubmitted(2);
    if (!isMainFrame || staysWithToolPage(url))
        return true;
    UILogImpl("UI", 1, "%s refused a navigation away from the tool page: %s", "acceptNavigationRequest",
              ZeWebOrigin::forLog(url).toUtf8().constData());
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https") || scheme == QLatin1String("http"))
        QDesktopServices::openUrl(url);
    return false;
}

#include "moc_InteractiveToolH5WebEnginePage.cpp"
