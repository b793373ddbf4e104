#pragma once

#include "ZeWebEnginePage.h"

#include <QStringList>
#include <QUrl>

/// The chat page's page type. A navigation whose address contains "saveChatMsg" is the page's
/// request to save the chat record: it becomes sigSaveChatMsg and the page stays. Once the view
/// has named its chat page's origin, the main frame may not leave it: a web address elsewhere
/// opens in the system browser, anything else is refused. Local files outside the web packages are
/// refused in any frame, as for every page of the program. Console lines go to the engine log, one
/// line each, with the chat page's secrets masked. GUI thread only.
class IMWebEnginePage : public ZeWebEnginePage
{
    Q_OBJECT
    Q_DISABLE_COPY(IMWebEnginePage)
public:
    explicit IMWebEnginePage(QObject *parent);
    ~IMWebEnginePage() override;

    /// The origin (scheme, host, port) the main frame keeps to; an empty address sets no rule.
    void setChatOrigin(const QUrl &address);
    QUrl chatOrigin() const { return _chatOrigin; }
    /// Texts never written to the log as they are (the security key of the page's address).
    void setMaskedTexts(const QStringList &texts);

    /// Whether both addresses have the same scheme, host and port.
    static bool isSameOrigin(const QUrl &a, const QUrl &b);
    /// `text` in one line, every masked text replaced.
    QString forLog(const QString &text) const;

Q_SIGNALS:
    void sigSaveChatMsg(QString url);

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString &message, int lineNumber,
                                  const QString &sourceID) override;
    bool acceptPageNavigation(const QUrl &url, NavigationType type, bool isMainFrame) override;

private:
    QUrl _chatOrigin;
    QStringList _masked;
};
