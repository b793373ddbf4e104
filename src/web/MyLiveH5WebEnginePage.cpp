#include "MyLiveH5WebEnginePage.h"

#include <QUrl>

MyLiveH5WebEnginePage::MyLiveH5WebEnginePage(QObject *parent)
    : ZeWebEnginePage(parent)
{
}

MyLiveH5WebEnginePage::~MyLiveH5WebEnginePage() = default;

bool MyLiveH5WebEnginePage::acceptPageNavigation(const QUrl &url, NavigationType type, bool isMainFrame)
{
    Q_UNUSED(type)
    Q_UNUSED(isMainFrame)
    const QString s = url.toString();
    if (s.contains(QLatin1String("/nop/live/chat")) || s.contains(QLatin1String("/build/chat")))
        Q_EMIT sigSetLiveManagerUrl(s);
    return true;
}

#include "moc_MyLiveH5WebEnginePage.cpp"
