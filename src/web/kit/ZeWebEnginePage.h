#pragma once

#include <QStringList>
#include <QWebEnginePage>

#include <functional>

class ZeWebView;

/// The page type of every ZeWebView; its Qt parent is the view that shows it. It decides every
/// navigation through the view's link filter, refuses `file:` addresses outside the web-package
/// folder in any frame, opens the open-file dialog for file inputs, writes console lines to the
/// log and refuses pages whose certificate the engine reports as erroneous. Windows with rules of
/// their own derive from it. GUI thread only (the web engine calls it there).
class ZeWebEnginePage : public QWebEnginePage
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeWebEnginePage)
public:
    /// Asks the user for one file: (dialog title, name filter, empty for none) -> chosen path,
    /// empty when cancelled.
    using FileDialog = std::function<QString(const QString &title, const QString &filter)>;

    /// `parent` is the view that shows the page.
    explicit ZeWebEnginePage(QObject *parent);
    ~ZeWebEnginePage() override;

    /// False after the last navigation that the view's link filter intercepted.
    bool isAcceptedRequest() const;
    /// The view that shows the page (its Qt parent), null when the parent is not a ZeWebView.
    ZeWebView *webView() const;

    /// Replaces the open-file dialog of every page (tests answer it); an empty hook restores the
    /// standard dialog.
    static void setFileDialog(FileDialog dialog);

protected:
    QStringList chooseFiles(FileSelectionMode mode, const QStringList &oldFiles,
                            const QStringList &acceptedMimeTypes) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int lineNumber,
                                  const QString &sourceID) override;
    bool certificateError(const QWebEngineCertificateError &error) override;
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

private:
    bool _acceptedRequest = true;
};
