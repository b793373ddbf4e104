#pragma once

#include <QStringList>
#include <QUrl>
#include <QWebEnginePage>

#include <functional>

class ZeWebView;

/// The page type of every ZeWebView; its Qt parent is the view that shows it. It decides every
/// navigation: `file:` addresses outside the web-package folder are refused in any frame, for every
/// page type (page types decide the rest in `acceptPageNavigation`, by default the view's link
/// filter). It also opens the open-file dialog for file inputs, writes console lines to the log and
/// refuses pages whose certificate the engine reports as erroneous. Windows with rules of their
/// own derive from it.
///
/// Each navigation has a source: the program (the view's own load), a page the web kit admits
/// (ZeWebOrigin), or anyone else. A server redirect keeps the source of the load it redirects only
/// while every address on the way is admitted. Links and the page bridge go by it: the link filter
/// acts only for the program or an admitted page, a program link let go is marked for the scheme
/// handler (ZeWebLinkMarks), and the view hands the bridge only to admitted pages. GUI thread only
/// (the web engine calls it there).
class ZeWebEnginePage : public QWebEnginePage
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeWebEnginePage)
public:
    /// Asks the user for one file: (dialog title, name filter, empty for none) -> chosen path,
    /// empty when cancelled.
    using FileDialog = std::function<QString(const QString &title, const QString &filter)>;
    /// Who asked for a navigation.
    enum class Source {
        Program,      ///< the view's own load, or a redirect of it through admitted pages
        AdmittedPage, ///< a page the web kit admits, or a redirect of its load through admitted pages
        Other,        ///< anyone else: a page from elsewhere, a redirect from one, a frame's redirect
    };

    /// `parent` is the view that shows the page.
    explicit ZeWebEnginePage(QObject *parent);
    ~ZeWebEnginePage() override;

    /// False after the last navigation that the view's link filter intercepted.
    bool isAcceptedRequest() const;
    /// The view that shows the page (its Qt parent), null when the parent is not a ZeWebView.
    ZeWebView *webView() const;
    /// The source of the navigation being decided (valid inside `acceptPageNavigation`).
    Source navigationSource() const { return _source; }
    /// Whether the navigation being decided comes from the program or an admitted page.
    bool isNavigationTrusted() const { return _source != Source::Other; }

    /// Replaces the open-file dialog of every page (tests answer it); an empty hook restores the
    /// standard dialog.
    static void setFileDialog(FileDialog dialog);

protected:
    QStringList chooseFiles(FileSelectionMode mode, const QStringList &oldFiles,
                            const QStringList &acceptedMimeTypes) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int lineNumber,
                                  const QString &sourceID) override;
    bool certificateError(const QWebEngineCertificateError &error) override;
    /// The file rule, then `acceptPageNavigation`; what the answer lets go is noted for the link
    /// marks and the bridge. Page types decide through `acceptPageNavigation`, so that none can
    /// lose the file rule.
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) final;
    /// A page type's decision on a navigation that the file rule let through; the base asks the
    /// view's link filter with the navigation's source.
    virtual bool acceptPageNavigation(const QUrl &url, NavigationType type, bool isMainFrame);

private:
    Source _judge(const QUrl &url, NavigationType type, bool isMainFrame);
    void _noteAccepted(const QUrl &url, NavigationType type, bool isMainFrame);

    bool _acceptedRequest = true;
    Source _source = Source::Other; // of the navigation being decided
    // The main-frame load under way (from its acceptance to its end), with the address it has
    // reached and its source, so that a server redirect can be told from whom it comes.
    bool _loading = false;
    QUrl _loadingUrl;
    Source _loadingSource = Source::Other;
};
