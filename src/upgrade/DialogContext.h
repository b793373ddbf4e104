#pragma once

#include "UpgradeCheckFromType.h"
#include "UpgradeDialogType.h"
#include "VersionInfo.h"
#include "ZeEngineMetaTypes.h"

#include <QDateTime>
#include <QFutureWatcher>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QScopedPointer>

#include <memory>

class AboutDialog;
class CoChairDialog;
class DoDpkgThread;
class QTimer;
class UpgradeDialog;
class UpgradingDialog;
class upgrade_detail_dialog;

/// The program's application dialogs that belong to no single window (about, co-chair and the
/// two upgrade dialogs) and the whole client upgrade: it asks the engine for the latest version,
/// decides from the answer whether an upgrade is offered or required, drives the download through
/// the engine, has the package verified and installed, and tells the home window, the about
/// dialog and the about settings page where the upgrade stands through its signals.
///
/// Made on first use; `init` makes the dialogs and connections at start-up, `close` releases the
/// context after the event loop. GUI thread only, except the home window's hint check, which runs
/// on the global thread pool with copies of what it needs and shares only the hash cache (under
/// its mutex). The install thread gets copies too and reports through `sigDpkgFinished`.
class DialogContext : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(DialogContext)
public:
    static DialogContext *getInstance();
    /// Start-up: the result record's meta type, the engine bridge's and the network detector's
    /// signals, the four dialogs and their connections.
    static void init();
    /// Shutdown: stops a running download, deletes the dialogs and releases the context. An
    /// installation that still runs is left alone.
    static void close();
    ~DialogContext() override;

    /// The in-app upgrade switch: true for the edition's own application keys, else unless the
    /// cloud value "WindowsUpgrade" is "true". Without it the dialogs open the download page.
    static bool isEnableInternalAppUpgrade();
    /// The upgrade state (`UpgradeState`).
    int getUpgradetype() const { return _upgradeState; }

    /// The home window reports whether a meeting window is showing; a forced upgrade waits for it.
    void setMeetingWindowShowState(bool shown);
    bool meetingWindowShowState() const { return _meetingWindowShown; }
    /// Sends the version check; the answer arrives through `onUpgradeCheckResult`.
    void upgradeVersionCheck(UpgradeCheckFromType from);
    void showUpgradeDialog(bool force);
    void showDetailUpgradeDialog();
    /// Nothing in the program calls it: in meetings the co-host notice is the meeting's own.
    void showCoChairDialog(bool isCochair);
    void closeCoChairDialog();
    /// Puts an open upgrade offer away (as its close button does) for a window that must be
    /// answered first, such as an incoming call: the offer holds every other window while it is
    /// up. A required upgrade stays.
    void putAwayUpgradeOffers();
    /// Answers `sigNeedTipsVisible` from a background check; a check still running is cancelled
    /// and none is started.
    void checkNeedTipsVisible();
    /// Whether the home window's hint is due (with in-app upgrade, only for a verified package).
    bool needUpdateAppTipsVisible();
    /// The home window's background download of an offered package.
    void beginDownloadAction(bool needUpgrade, bool isAuto);

    bool isForceUpgrade() const { return _isForceUpgrade; }
    bool hideUpdateDialog() const { return _hideUpdateDialog; }
    void setHideUpdateDialog(bool hide) { _hideUpdateDialog = hide; }
    /// The home window's own note of who started a download.
    void setUserStartedDownload(bool started) { _userStartedDownload = started; }
    bool userStartedDownload() const { return _userStartedDownload; }

    // Verification (GUI thread)
    /// Whether anything exists at the package's path, a folder included.
    bool isAppFileExist() const;
    /// Whether the package on disk has the announced hash, hashing it only when the cache has no
    /// usable entry for its path.
    bool isAppSha256Available();
    /// The same, always hashing the file again: for a download that has just finished.
    bool noCacheAppSha256Available();
    /// Starts an installation and runs the installing dialog until it closes.
    void onDpkgAction();

    // What the windows and tests look at
    const VersionInfo &versionInfo() const { return _versionInfo; }
    UpgradeCheckFromType checkFrom() const { return _checkFrom; }
    bool isDownloading() const { return _isDownloading; }
    bool isNeedUpgrade() const { return _isNeedUpgrade; }
    UpgradeDialog *upgradeDialog() const { return _upgradeDialog.get(); }
    upgrade_detail_dialog *detailDialog() const { return _detailDialog.get(); }
    AboutDialog *aboutDialog() const { return _aboutDialog.get(); }
    CoChairDialog *coChairDialog() const { return _coChairDialog.get(); }
    UpgradingDialog *upgradingDialog() const { return _upgradingDialog; }
    /// The 2000 ms single shot that brings a held-back forced upgrade up after a meeting.
    QTimer *forcedUpgradeTimer() const { return _forcedUpgradeTimer; }

public Q_SLOTS:
    void onUpgradeCheckResult(const OrvaSDK::ZeUpgradeCheckResult &result);
    void onUpgradeDownloadResult(int code, const QString &body);
    /// Runs the about dialog modally and goes on with a check result that ended it.
    void onAboutExec();
    /// A manual check (the about dialog, the about settings page).
    void onUpgradeCheckClicked(UpgradeCheckFromType type);
    void onLogout();

Q_SIGNALS:
    void sigUpgradeState(int type);
    void sigDownloadPercent(int percent);
    void sigUpgradeVersionCheckResult(bool isNeedUpgrad);
    void sigLoadUpgradeState(bool close);
    void sigDownloadState(int type);
    void sigNeedTipsVisible(bool bNeed);

private Q_SLOTS:
    void onUpgradeClicked(int type);
    void onCloseUpgrade(int type);
    void onDetailUpgradeOKClicked(UpgradeDialogType type);
    void onDetailUpgradeLaterClicked(int type, bool close);
    void onDownloadPercent(double percent);
    void onAboutUpgradeCheck();
    void onNetWorkStateChanged(bool isOnline) const;
    void onDpkgThreadDestory(QObject *obj);
    void onDpkgFinished(bool ok);

private:
    DialogContext();
    void _init();
    void _close();
    void _makeUpgradeDialog();
    void _setState(int state);
    void _actionAfterCheckResult(const OrvaSDK::ZeUpgradeCheckResult &result);
    /// A forced upgrade found, or brought up after a meeting.
    void _showForcedUpgrade(const char *caller);
    static QString getAppUpgradePlatForm();
    void onUpgradeDownloadAction();
    void _onUpgradeStopDownloadAction();
    /// Removes the package file after a stop or a failed download, logging the outcome.
    void _removePackageFile(const char *caller);
    void _clearPackageFolder(const char *caller);
    /// The hint's answer from copies, on any thread.
    struct TipsQuestion
    {
        bool internalUpgrade = false;
        bool needUpgrade = false;
        bool forceUpgrade = false;
        bool hideDialog = false;
        QString packageFile;
        QString sha256;
    };
    TipsQuestion _tipsQuestion() const;
    bool _answerTips(const TipsQuestion &question);
    /// The hash cache's answer for a path, hashing when it holds none, "error" or an entry of an
    /// earlier state of the file (any thread).
    QString _cachedSha256(const QString &path);
    QString _getFileSha256(const QString &path) const;

    static QScopedPointer<DialogContext> _self; // made by init() or the first getInstance()

    std::unique_ptr<UpgradeDialog> _upgradeDialog;
    std::unique_ptr<AboutDialog> _aboutDialog;
    std::unique_ptr<CoChairDialog> _coChairDialog;
    std::unique_ptr<upgrade_detail_dialog> _detailDialog;
    UpgradingDialog *_upgradingDialog = nullptr; ///< during an installation's modal run, owned by it
    DoDpkgThread *_dpkgThread = nullptr;         ///< deletes itself when it has finished; forgotten then
    bool _initialised = false;

    bool _isNeedUpgrade = false;
    bool _isForceUpgrade = false;
    bool _hideUpdateDialog = false;
    UpgradeCheckFromType _checkFrom = UpgradeCheckFromNone;
    int _upgradeState = 0;
    bool _isDownloading = false;
    bool _meetingWindowShown = false;
    bool _forcedUpgradePending = false;
    double _lastLoggedPercent = 0;
    OrvaSDK::ZeUpgradeCheckResult _lastCheckResult;
    VersionInfo _versionInfo;
    bool _userStartedDownload = false;

    /// A hash with the size and time of change the file had when it was hashed: an entry counts
    /// only while the file still has them, so a file removed or replaced behind the cache's back
    /// is not taken as verified.
    struct CachedHash
    {
        QString hash;
        qint64 size = -1;
        QDateTime modified;
    };
    static CachedHash _stamp(const QString &path);
    QMutex _hashCacheMutex; // the hint check on the pool shares the cache
    QMap<QString, CachedHash> _hashCache;
    QFutureWatcher<bool> *_tipsWatcher;
    QTimer *_forcedUpgradeTimer;
};
