#pragma once

#include "UpgradeCheckFromType.h"

#include <QObject>
#include <QScopedPointer>

/// The program's dialog context: it owns the about, co-chair and upgrade dialogs and runs the
/// client upgrade. This version keeps whether a meeting window is showing, which windows ask
/// before they raise a dialog; the dialogs and the upgrade flow are not part of it yet, so those
/// operations log one line and report nothing. GUI thread only.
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
    void checkNeedTipsVisible();
    bool needUpdateAppTipsVisible() const;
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
};
