#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <functional>

class QAbstractButton;

// What the upgrade tests share: offered packages built with dpkg-deb, a fake installer, the
// stand-in's scenario with an offer, captured log lines, and a driver that answers the modal
// dialogs the dialog context runs.
namespace UpgradeTestSupport {

/// The client's package name and the version the tests offer.
QString packageName();
QString offeredVersion();

/// Builds a Debian package of `name` and `version` over a small tree (a control file and one file
/// under the installation folder) with `dpkg-deb --build --root-owner-group`; the .deb's path, or
/// an empty text with `error` set.
QString buildPackage(const QString &folder, const QString &name, const QString &version, QString *error);
/// The lower-case hexadecimal SHA-256 of a file's bytes (Qt's own digest, not the client's).
QString sha256Of(const QString &path);

/// Writes an installer that records its arguments, one a line, into `argumentsFile` and ends with
/// `exitCode`; with `releaseFile` it first waits until that file exists. Returns its path.
QString writeFakeInstaller(const QString &folder, const QString &argumentsFile, int exitCode,
                           const QString &releaseFile = QString());
QStringList readLines(const QString &path);

/// The default scenario of the stand-in, without the ring after sign-in, with `upgrade` as its
/// offer, written into `folder`.
QString writeScenario(const QString &folder, const QJsonObject &upgrade);

/// Log lines written through the log entry since the last clear, without the "UI " tag.
void captureLog();
QStringList log();
void clearLog();
int loggedCount(const QString &part);

/// Clicks a button from a fresh event: a click that opens a modal dialog must not run inside a
/// timer slot, which would hold that timer back until the dialog closed.
void clickLater(QAbstractButton *button);

/// Answers modal dialogs in order: each step waits until the application's active modal widget
/// is exposed and its condition holds, then runs its action from a fresh event.
class ModalDriver : public QObject
{
public:
    using Condition = std::function<bool(QWidget *)>;
    using Action = std::function<void(QWidget *)>;

    explicit ModalDriver(QObject *parent = nullptr);
    ~ModalDriver() override;

    template <typename T> ModalDriver &on(std::function<bool(T *)> condition, std::function<void(T *)> action)
    {
        _steps.append({[condition](QWidget *w) {
                           T *typed = qobject_cast<T *>(w);
                           return typed && (!condition || condition(typed));
                       },
                       [action](QWidget *w) { action(qobject_cast<T *>(w)); }});
        _poll.start();
        return *this;
    }
    template <typename T> ModalDriver &on(std::function<void(T *)> action)
    {
        return on<T>(std::function<bool(T *)>(), action);
    }
    bool finished() const { return _steps.isEmpty() && _pendingActions == 0; }
    int remaining() const { return _steps.size(); }

private:
    struct Step
    {
        Condition condition;
        Action action;
    };
    void _poll_once();

    QList<Step> _steps;
    QTimer _poll;
    int _pendingActions = 0;
};

/// Records the addresses handed to the desktop (QDesktopServices::setUrlHandler) instead of
/// opening a browser; the https handler while it lives.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    UrlCatcher();
    ~UrlCatcher() override;
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }
};

/// Runs `action` from a fresh event in the application's event loop and tells whether the
/// application was asked to quit before the wait's ceiling (which ends every running loop, the
/// dialogs' included). Only from a test function itself, where no loop runs; the application's
/// aboutToQuit is emitted when the loop ends.
bool quitRequested(const std::function<void()> &action);

} // namespace UpgradeTestSupport
