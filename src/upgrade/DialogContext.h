#pragma once

#include "UpgradeCheckFromType.h"

#include <QObject>
#include <QScopedPointer>

/// The program's dialog context: it owns the about, co-chair and upgrade dialogs and runs the
/// client upgrade. This version keeps whether a meeting window is showing, which windows ask
/// before they raise a dialog, and the flags of the upgrade hint; the dialogs, the version check
/// and the download are not part of it yet, so those operations log one line and report nothing.
/// Since no check runs, the flags stay clear and the hint is never due. GUI thread only.
class DialogContext : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(DialogContext)
public:
    static DialogContext *getInstance();
    /// Start-up and shutdown of the context (the program's start and end).
    static void init();
    static void close();
    ~DialogContext() override;

    void setMeetingWindowShowState(bool showing);
    bool meetingWindowShowState() const { return _meetingWindowShowing; }
    void closeCoChairDialog();
    void upgradeVersionCheck(UpgradeCheckFromType from);
    bool isEnableInternalAppUpgrade() const;
    /// Answers `sigNeedTipsVisible` with needUpdateAppTipsVisible(), queued to the event loop.
    void checkNeedTipsVisible();
    /// True when an upgrade is needed or forced and the user has not postponed it (with in-app
    /// upgrade, only once a verified package is present, which this version never has).
    bool needUpdateAppTipsVisible() const;
    /// What the last handled check result decided; the check itself comes with the upgrade flow.
    void setCheckOutcome(bool needUpgrade, bool forceUpgrade);
    bool isForceUpgrade() const { return _forceUpgrade; }
    bool hideUpdateDialog() const { return _hideUpdateDialog; }
    void setHideUpdateDialog(bool hide) { _hideUpdateDialog = hide; }
    void beginDownloadAction(bool needUpgrade, bool isAuto);
    void showDetailUpgradeDialog();
    void setUserStartedDownload(bool started) { _userStartedDownload = started; }
    bool userStartedDownload() const { return _userStartedDownload; }

public Q_SLOTS:
    void onLogout();
    void onUpgradeCheckClicked(UpgradeCheckFromType from);

Q_SIGNALS:
    void sigUpgradeVersionCheckResult(bool isNeedUpgrad);
    void sigDownloadState(int type);
    void sigLoadUpgradeState(bool close);
    void sigNeedTipsVisible(bool bNeed);

private:
    DialogContext();
    static QScopedPointer<DialogContext> _self; // made by init() or the first getInstance()
    bool _meetingWindowShowing = false;
    bool _userStartedDownload = false;
    bool _needUpgrade = false;
    bool _forceUpgrade = false;
    bool _hideUpdateDialog = false;
};
