#pragma once

#include "ZeWebEnginePage.h"

#include <QUrl>

/// The page of the interactive-tool answer window. A tool page reports that it is done by
/// navigating to a close-scheme address; the page turns those addresses into signals. The page
/// stays on the tool's own site: a main-frame navigation to another origin is refused (web
/// addresses open in the system browser instead), so a tool page cannot lead the view, and the
/// page bridge it carries, to a page of someone else. GUI thread only.
class InteractiveToolH5WebEnginePage : public ZeWebEnginePage
{
    Q_OBJECT
    Q_DISABLE_COPY(InteractiveToolH5WebEnginePage)
public:
    /// `parent` is the view that shows the page.
    explicit InteractiveToolH5WebEnginePage(QObject *parent);
    ~InteractiveToolH5WebEnginePage() override;

    /// The tool page the window loads: navigations stay on its scheme, host and port.
    void setToolPageUrl(const QUrl &url);
    /// Whether a main-frame navigation to `url` stays with the tool page (close routes do).
    bool staysWithToolPage(const QUrl &url) const;

Q_SIGNALS:
    void sigHideQuizWindow();
    void sigEvaluationDidSubmitted();
    /// 0 submitted, 1 submitted before the deadline, 2 left without submitting.
    void sigQuizDidSubmitted(int status);

protected:
    bool acceptPageNavigation(const QUrl &url, NavigationType type, bool isMainFrame) override;

private:
    QUrl _toolPage;
};
