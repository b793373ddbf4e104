#include "IMWebEnginePage.h"

#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeWebOrigin.h"

#include <QDesktopServices>

#include <algorithm>

namespace {

int imDefaultPort(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https"))
        return url.port(443);
    if (scheme == QLatin1String("http"))
        return url.port(80);
    return url.port(-1);
}

} // namespace

IMWebEnginePage::IMWebEnginePage(QObject *parent) : ZeWebEnginePage(parent) {}

IMWebEnginePage::~IMWebEnginePage() = default;

void IMWebEnginePage::setChatOrigin(const QUrl &address)
{
    _chatOrigin = address.isValid() && !address.host().isEmpty() ? address : QUrl();
}

void IMWebEnginePage::setMaskedTexts(const QStringList &texts)
{
    _masked.clear();
    for (const QString &text : texts) {
        if (!text.isEmpty() && !_masked.contains(text))
            _masked << text;
    }
    // Longer texts first, so that a text holding another is masked whole.
    std::sort(_masked.begin(), _masked.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
}

bool IMWebEnginePage::isSameOrigin(const QUrl &a, const QUrl &b)
{
    return a.isValid() && b.isValid() && a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
           && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && !a.host().isEmpty()
           && imDefaultPort(a) == imDefaultPort(b);
}

QString IMWebEnginePage::forLog(const QString &text) const
{
    QString line = text;
    for (const QString &masked : _masked)
        line.replace(masked, QStringLiteral("***"));
    line.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    line.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    line.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return line;
}

void IMWebEnginePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                               int lineNumber, const QString &sourceID)
{
    Q_UNUSED(lineNumber)
    Q_UNUSED(sourceID)
    OrvaSdkAdaptor::getInstance()->log(QStringLiteral("level: %1, message: %2").arg(int(level)).arg(forLog(message)));
}

bool IMWebEnginePage::acceptPageNavigation(const QUrl &url, NavigationType type, bool isMainFrame)
{
    Q_UNUSED(type)
    const QString text = url.toString();
    if (text.contains(QLatin1String("saveChatMsg"))) {
        Q_EMIT sigSaveChatMsg(text);
        return false;
    }
    // The bridge stays attached whatever the page shows: the main frame keeps to the chat page's
    // origin, and a link elsewhere opens in the user's browser instead.
    if (isMainFrame && !_chatOrigin.isEmpty() && !isSameOrigin(url, _chatOrigin)) {
        const QString scheme = url.scheme().toLower();
        const bool web = scheme == QLatin1String("https") || scheme == QLatin1String("http");
        UILogImpl("UI", 1, "%s refused a navigation away from the chat page, origin = %s, to the browser = %d",
                  "IMWebEnginePage", ZeWebOrigin::forLog(url).toUtf8().constData(), web ? 1 : 0);
        if (web)
            QDesktopServices::openUrl(url);
        return false;
    }
    return true;
}

#include "moc_IMWebEnginePage.cpp"
