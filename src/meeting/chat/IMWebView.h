#pragma once

#include "ZeWebView.h"

#include <QString>
#include <QUrl>

namespace OrvaSDK {
struct ZeDownloadStatusInfo;
}
class IMWebEnginePage;

/// The chat page's view. It publishes an IMWebBridge as "qtBridge", whose five chat calls reach
/// the functions of the same name here: each passes the page's text on unchanged as the signal of
/// the same name. The save-chat-record flow downloads the record through the engine and asks where
/// to store it. It also runs the page functions the client drives (closing the page's connection,
/// hold and host state, file download progress and status).
///
/// The bridge is answered only while the view shows a page of the origin it was asked to load
/// (and that the web kit trusts); calls from anything else are logged and dropped. GUI thread only.
class IMWebView : public ZeWebView
{
    Q_OBJECT
    Q_DISABLE_COPY(IMWebView)
public:
    explicit IMWebView(QWidget *parent = nullptr);
    ~IMWebView() override;

    /// Loads the chat page (nothing for an empty address) and keeps the main frame at its origin.
    void loadIM(const QString &url);
    /// The page's current address as text.
    QString url() const;
    /// Runs the page's "window.closeWs()" and closes the view at once.
    void close();
    void onHold(bool hold);
    void isHost(bool host);
    void imFileDownloadProgress(const QString &msgId, double progress);
    void imFileDownloadStatus(const QString &msgId, int status);

    IMWebEnginePage *imPage() const { return _page; }
    QString pendingSaveAddress() const { return _pendingSave; }
    /// `text` as a single-quoted JavaScript string literal's content.
    static QString jsQuoted(const QString &text);

    // The chat's calls, made by the page through IMWebBridge.
    void messageFromH5(QString msg);
    void withdrawMsg(QString msg);
    void imFileSaveAs(QString msg);
    void imFileOpen(QString msg);
    void imFileCancelDownload(QString msg);

public Q_SLOTS:
    void onSaveChatMsg(QString url);
    void onDownloadResult(OrvaSDK::ZeDownloadStatusInfo info);

Q_SIGNALS:
    void sigMessageFromH5(QString msg);
    void sigWithdrawMsg(QString msg);
    void sigIMFileSaveAs(QString msg);
    void sigIMFileOpen(QString msg);
    void sigIMFileCancelDownload(QString msg);

private:
    /// Whether the page shown is the chat page (its origin, trusted by the web kit).
    bool _fromChatPage(const char *func) const;
    void _runScript(const QString &script, const QByteArray &logFormat);

    IMWebEnginePage *_page = nullptr; // child of the view
    QUrl _chatOrigin;
    QString _pendingSave; // the last save request's address; kept after its result
};
