#include "MyLiveH5WebEnginePage.h"

#include "UILogImpl.h"
#include "ZeWebOrigin.h"

#include <QUrl>

MyLiveH5WebEnginePage::MyLiveH5WebEnginePage(QObject *parent)
    : ZeWebEnginePage(parent)
{
}

MyLiveH5WebEnginePage::~MyLiveH5WebEnginePage() = default;

bool MyLiveH5WebEnginePage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    Q_UNUSED(type)
    Q_UNUSED(isMainFrame)
    const QString s = url.toString();
    if (s.contains(QLatin1String("/nop/live/chat")) || s.contains(QLatin1String("/build/chat")))
        Q_EMIT sigSetLiveManagerUrl(s);
    if (url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) == 0 && !ZeWebOrigin::isPackageFile(url)) {
        UILogImpl("UI", 1, "%s refused a file outside the web packages", "MyLiveH5WebEnginePage");
        return false;
    }
    return true;
}

#include "moc_MyLiveH5WebEnginePage.cpp"
