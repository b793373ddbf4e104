#include "MyLiveWebEnginePage.h"

#include "UILogImpl.h"
#include "ZeWebOrigin.h"

#include <QUrl>

MyLiveWebEnginePage::MyLiveWebEnginePage(QObject *parent)
    : ZeWebEnginePage(parent)
{
}

MyLiveWebEnginePage::~MyLiveWebEnginePage() = default;

bool MyLiveWebEnginePage::acceptPageNavigation(const QUrl &url, NavigationType type, bool isMainFrame)
{
    Q_UNUSED(type)
    const QString s = url.toString();
    const bool handedOn = s.contains(QLatin1String("/live/liveVideo/pcclient/manage"))
        || s.contains(QLatin1String("vemora://call?")) || s.contains(QLatin1String("vemora://hostmeeting?"))
        || s.contains(QLatin1String("vemora://calluserroom?"));
    const bool invitationCodes = !handedOn && s.contains(QLatin1String("/live/liveVideo/"))
        && (s.contains(QLatin1String("/tempinvicationcodes")) || s.contains(QLatin1String("/liveinvitationcodes")));
    // Only the program's own load or an admitted page asks for a native action: a page from
    // elsewhere (a frame, a page the service linked to) or a redirect through one asks for none.
    if ((handedOn || invitationCodes) && !isNavigationTrusted()) {
        UILogImpl("UI", 1, "%s refused a page link from an untrusted page %s, main frame = %d",
                  "MyLiveWebEnginePage", ZeWebOrigin::forLog(this->url()).toUtf8().constData(), isMainFrame ? 1 : 0);
        return false;
    }
    if (handedOn) {
        Q_EMIT sigOpenMyLiveH5Window(QUrl::fromPercentEncoding(s.toUtf8()));
        return false;
    }
    if (s.contains(QLatin1String("vemora://log?tag=nop")))
        return false;
    if (invitationCodes)
        Q_EMIT sigDownloadInvitationCodes(s);
    return true;
}

void MyLiveWebEnginePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                                   int lineNumber, const QString &sourceID)
{
    Q_UNUSED(level)
    Q_UNUSED(message)
    Q_UNUSED(lineNumber)
    Q_UNUSED(sourceID)
}

#include "moc_MyLiveWebEnginePage.cpp"
