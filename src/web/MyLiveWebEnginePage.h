#pragma once

#include "ZeWebEnginePage.h"

/// The page type of the home window's list pages (schedule, live list, contacts). It takes a
/// page's join, host and live-manage links out of the page for its owner, hands invitation-code
/// files on for download (they still load), swallows the pages' logging link and lets everything
/// else load. Only a page that ZeWebOrigin trusts may hand links on; its console is not logged.
/// GUI thread only.
class MyLiveWebEnginePage : public ZeWebEnginePage
{
    Q_OBJECT
    Q_DISABLE_COPY(MyLiveWebEnginePage)
public:
    /// `parent` is the view that shows the page.
    explicit MyLiveWebEnginePage(QObject *parent);
    ~MyLiveWebEnginePage() override;

Q_SIGNALS:
    void sigOpenMyLiveH5Window(QString url);
    void sigDownloadInvitationCodes(QString url);

protected:
    bool acceptPageNavigation(const QUrl &url, NavigationType type, bool isMainFrame) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int lineNumber,
                                  const QString &sourceID) override;
};
