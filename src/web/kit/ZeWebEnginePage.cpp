#include "ZeWebEnginePage.h"

#include "UILogImpl.h"
#include "ZeWebLinkMarks.h"
#include "ZeWebOrigin.h"
#include "ZeWebView.h"

#include <QFileDialog>
#include <QWebEngineCertificateError>
#include <QWebEngineProfile>

namespace {

ZeWebEnginePage::FileDialog &pageFileDialog()
{
    static ZeWebEnginePage::FileDialog dialog;
    return dialog;
}

QString askForFile(const QString &title, const QString &filter)
{
    if (const ZeWebEnginePage::FileDialog &hook = pageFileDialog())
        return hook(title, filter);
    return QFileDialog::getOpenFileName(nullptr, title, QString(), filter);
}

// A console line is page input: one log line, whatever line breaks it holds.
QString oneLine(QString text)
{
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return text;
}

} // namespace

ZeWebEnginePage::ZeWebEnginePage(QObject *parent) : QWebEnginePage(parent)
{
    // A load is under way from its acceptance to its end; redirects within it are the server's.
    connect(this, &QWebEnginePage::loadFinished, this, [this] { _loading = false; });
}

ZeWebEnginePage::~ZeWebEnginePage() = default;

bool ZeWebEnginePage::isAcceptedRequest() const
{
    return _acceptedRequest;
}

ZeWebView *ZeWebEnginePage::webView() const
{
    return qobject_cast<ZeWebView *>(parent());
}

void ZeWebEnginePage::setFileDialog(FileDialog dialog)
{
    pageFileDialog() = std::move(dialog);
}

QStringList ZeWebEnginePage::chooseFiles(FileSelectionMode mode, const QStringList &oldFiles,
                                         const QStringList &acceptedMimeTypes)
{
    Q_UNUSED(mode) // one file at most, whatever the input allows
    Q_UNUSED(oldFiles)
    QString path;
    if (acceptedMimeTypes.size() == 1 && acceptedMimeTypes.first() == QLatin1String("image/*"))
        path = askForFile(tr("选择图片"), QStringLiteral("Images (*.png *.xpm *.jpg *.gif)"));
    else
        path = askForFile(tr("选择文件"), QString());
    // Cancelled: no file at all, not one empty name.
    return path.isEmpty() ? QStringList() : QStringList{path};
}

void ZeWebEnginePage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message,
                                               int lineNumber, const QString &sourceID)
{
    UILogImpl("UI", 2, "WebLog level: %d message: %s", int(level), oneLine(message).toUtf8().constData());
    QWebEnginePage::javaScriptConsoleMessage(level, message, lineNumber, sourceID);
}

bool ZeWebEnginePage::certificateError(const QWebEngineCertificateError &error)
{
    UILogImpl("UI", 2, "%s error = %d, url = %s", "certificateError", int(error.error()),
              ZeWebOrigin::forLog(error.url()).toUtf8().constData());
    return false;
}

bool ZeWebEnginePage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame)
{
    // Local files are the web packages' pages only; anything else on the disk stays out of reach
    // of every page and frame.
    if (url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) == 0 && !ZeWebOrigin::isPackageFile(url)) {
        UILogImpl("UI", 1, "[ZeWebViewLog] %s refused a file outside the web packages, main frame = %d",
                  "acceptNavigationRequest", isMainFrame ? 1 : 0);
        return false;
    }
    _source = _judge(url, type, isMainFrame);
    const bool accepted = acceptPageNavigation(url, type, isMainFrame);
    if (accepted)
        _noteAccepted(url, type, isMainFrame);
    return accepted;
}

bool ZeWebEnginePage::acceptPageNavigation(const QUrl &url, NavigationType type, bool isMainFrame)
{
    ZeWebView *view = webView();
    const int decision = view ? view->handleUrl(url, isNavigationTrusted()) : -1;
    if (decision < 0)
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    if (decision == 0) {
        _acceptedRequest = false;
        UILogImpl("UI", 2, "%s intercepted request, url = %s", "acceptNavigationRequest",
                  ZeWebOrigin::forLog(url).toUtf8().constData());
        return false;
    }
    _acceptedRequest = true;
    return true;
}

ZeWebEnginePage::Source ZeWebEnginePage::_judge(const QUrl &url, NavigationType type, bool isMainFrame)
{
    const QUrl shown = this->url();
    const bool shownAdmitted = ZeWebOrigin::isTrusted(shown);
    if (!isMainFrame) {
        // A frame's redirect comes from an address the page never learns.
        if (type == NavigationTypeRedirect)
            return Source::Other;
        return shownAdmitted ? Source::AdmittedPage : Source::Other;
    }
    if (type == NavigationTypeRedirect) {
        // Outside a load, the engine reports the page's own script moving it on as a redirect.
        if (!_loading)
            return shownAdmitted ? Source::AdmittedPage : Source::Other;
        // A server redirect keeps its load's source only from an admitted address, and only while
        // no page from elsewhere is still shown: such a page's script could move on meanwhile.
        const bool shownClean = shown.isEmpty() || shown == QUrl(QStringLiteral("about:blank")) || shownAdmitted;
        if (_loadingSource != Source::Other && ZeWebOrigin::isTrusted(_loadingUrl) && shownClean)
            return _loadingSource;
        return Source::Other;
    }
    if (type == NavigationTypeTyped) {
        ZeWebView *view = webView();
        if (view && view->takeOwnLoad(url))
            return Source::Program;
    }
    return shownAdmitted ? Source::AdmittedPage : Source::Other;
}

void ZeWebEnginePage::_noteAccepted(const QUrl &url, NavigationType type, bool isMainFrame)
{
    if (isMainFrame) {
        _loading = true;
        _loadingUrl = url;
        _loadingSource = _source;
    }
    // A program link goes to the profile's scheme handler, which learns from the mark who started
    // a load that reaches it without a page of origin.
    const QByteArray scheme = url.scheme().toLower().toLatin1();
    if (!scheme.isEmpty() && profile()->urlSchemeHandler(scheme)) {
        if (type == NavigationTypeRedirect)
            ZeWebLinkMarks::mark(url,
                                 isNavigationTrusted() ? ZeWebLinkMarks::Mark::Own : ZeWebLinkMarks::Mark::Refused);
        else if (_source == Source::Program)
            ZeWebLinkMarks::mark(url, ZeWebLinkMarks::Mark::Own);
        return;
    }
    if (isMainFrame) {
        if (ZeWebView *view = webView())
            view->admitNavigation(url);
    }
}

#include "moc_ZeWebEnginePage.cpp"
