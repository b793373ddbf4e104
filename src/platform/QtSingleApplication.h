#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;
class QLockFile;

/// A widget application of which one instance runs per user and application id. The first process
/// takes a lock file in the user's runtime folder and listens on a local socket beside it; a later
/// process finds the lock held, hands its text to the running one with `sendMessage` and ends.
///
/// A lock left by a killed instance is recognised by its dead process id and taken over, so it never
/// blocks the next start. Two starts racing each other end with one lock holder: creating the lock
/// file is atomic. A message travels as one length-prefixed UTF-8 frame and is acknowledged by the
/// receiver after it has emitted `messageReceived`, so `sendMessage` is true only when the running
/// instance took the whole text.
///
/// GUI thread only. `sendMessage` blocks its caller up to the time limit.
class QtSingleApplication : public QApplication
{
    Q_OBJECT
    Q_DISABLE_COPY(QtSingleApplication)
public:
    QtSingleApplication(const QString &appId, int &argc, char **argv);
    ~QtSingleApplication() override;

    /// True while another process holds this id. Asked again after that process has gone, it takes
    /// the lock over and starts listening, so a waiting restart becomes the running instance.
    bool isRunning();
    QString id() const { return _id; }

    /// Sends `message` to the running instance; true only when it confirmed the whole text within
    /// `timeout` milliseconds. False in the running instance itself.
    bool sendMessage(const QString &message, int timeout = 5000);

    /// The window raised by `activateWindow` and, with `activateOnMessage`, on every message.
    void setActivationWindow(QWidget *window, bool activateOnMessage = true);
    QWidget *activationWindow() const;

    /// Why this instance could not listen for messages although it holds the lock; empty otherwise.
    QString listenError() const { return _listenError; }

    /// The folder holding the lock file and the socket: the user's runtime folder.
    static QString runtimeFolder();
    /// The local socket the running instance of `appId` listens on.
    static QString serverNameFor(const QString &appId);

public Q_SLOTS:
    /// Shows the activation window, restores it from minimised, raises and activates it.
    void activateWindow();

Q_SIGNALS:
    void messageReceived(const QString &message);
    /// A connection sent something that is not a message frame; it was dropped.
    void messageRefused(const QString &reason);

private:
    bool _tryBecomePrimary();
    void _onNewConnection();
    void _readFrame(QLocalSocket *socket);

    QString _id;
    QString _serverName;
    QString _listenError;
    std::unique_ptr<QLockFile> _lock;
    QLocalServer *_server = nullptr; // child of this object, made once the lock is held
    QPointer<QWidget> _activationWindow;
    bool _activateOnMessage = false;
};
