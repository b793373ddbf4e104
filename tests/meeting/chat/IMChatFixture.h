#pragma once

#include "StandinTestClient.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>

class QFileDialog;
class QTimer;
class QWebEnginePage;
class QWidget;
class IMWebView;

// The chat's tests against the stand-in: the engine started through the bridge with the demo
// account signed in (so the server configuration names the chat page on im.vemora.localhost and
// the web engine trusts the stand-in's server), and what they do with the chat page.
class IMChatFixture
{
public:
    bool start(QString *error);
    StandinTestClient &standin() { return _standin; }

    /// The chat page's base address from the bridge (with the security key).
    static QString chatBase();
    /// A meeting's chat configuration as the meeting window makes it; the own room by default, whose
    /// page runs no scripted conversation.
    static QVariantMap config(const QString &number = QStringLiteral("6000001"),
                              const QString &meetingId = QStringLiteral("m-chat-1"));
    /// The stand-in's web port.
    static int webPort();

    /// `text` as a JavaScript string literal (quotes included).
    static QString jsString(const QString &text);
    /// Runs `script` in the page and waits for its answer.
    static QVariant js(QWebEnginePage *page, const QString &script, int timeoutMs = 10000);
    /// Waits until the view shows the chat page with the bridge connected.
    static bool waitForChatPage(IMWebView *view, int timeoutMs = 30000);
    /// A page message record as JSON text.
    static QString message(const QString &msgId, const QString &fromName, const QString &content, int chatType = 0,
                           int msgType = 0);
    /// Hands `json` to the page's stand-in conversation, which reports it through the bridge.
    static void receive(IMWebView *view, const QString &json);
    static void withdraw(IMWebView *view, const QString &json);

    /// Pushes a chat permission through the engine and waits until the manager has it.
    bool pushPermission(const QString &meetingId, const QString &chat, const QString &second,
                        const QString &waiter = QStringLiteral("on"));

    /// Runs chat in the manager for `config`'s meeting (permission on) and waits until its hidden
    /// window shows the chat page with the bridge connected; the window's view, or null.
    IMWebView *runChat(const QVariantMap &config = IMChatFixture::config());

    /// The engine log's lines that contain `text`.
    static QStringList engineLog(const QString &text);

private:
    StandinTestClient _standin;
};

// Answers the next file dialog once it shows: remembers its proposed path, saves a picture of it
// when `shot` is set, and accepts `path` (an empty path cancels).
class IMSaveDialogAnswer
{
public:
    IMSaveDialogAnswer(const QString &path, const QString &shot = QString());
    ~IMSaveDialogAnswer();
    bool answered() const { return _answered; }
    QString proposal() const { return _proposal; }
    int dialogs() const { return _dialogs; }

private:
    void _poll();

    QString _path;
    QString _shot;
    QString _proposal;
    std::unique_ptr<QTimer> _timer;
    bool _answered = false;
    int _dialogs = 0;
};

// Receives the desktop's open requests (files and web addresses) instead of the desktop.
class IMDesktopRequests : public QObject
{
    Q_OBJECT
public:
    IMDesktopRequests();
    ~IMDesktopRequests() override;
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }
};
