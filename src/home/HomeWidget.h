#pragma once

#include "BaseFramelessWidget.h"
#include "MeetingStartType.h"
#include "ZeCloudConfigInterface.h"
#include "ZeEngineMetaTypes.h"
#include "ZeMediaManualType.h"
#include "ZeMeetingWindow.h"

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>

class AboutSettingsPage;
class ACEStatisticsDialog;
class AddressBookPage;
class AudioSettingsPage;
class CommonSettingsPage;
class CompereWindow;
class ConferenceSettingsPage;
class FeedbackSettingsPage;
class FolderPage;
class HostMeetingPage;
class JoinMeetingNotice;
class JoinMeetingPage;
class ManagerSettingPage;
class MediaManualSettingPage;
class MyLivePage;
class MyMeetingsPage;
class NoticeCenterWeb;
class QButtonGroup;
class QTimer;
class RecordSettingsPage;
class ScheduleMeetingDialog;
class ShareScreenPage;
class StartMeetingPage;
class Ui_HomeWidget;
class VideoSettingsPage;
class ZeAIVideoSetting;
class ZeAwakeEvent;
class ZeDialog;


/// The main window of a signed-in user: a module bar over the meetings, address book, folder and
/// settings stacks. The login window makes it with no parent once the server configuration has
/// arrived and deletes itself; the window lives until logout, kick-out or keep-alive time-out,
/// when it schedules its own deletion and hands over to a new login window. Every start request of
/// its pages, every invitation and every incoming call becomes a call on the one meeting facade it
/// keeps; the facade is never deleted by this window's destructor. GUI thread only.
class HomeWidget : public BaseFramelessWidget, public ZeCloudConfigInterface
{
    Q_OBJECT
    Q_DISABLE_COPY(HomeWidget)
public:
    explicit HomeWidget(QWidget *parent = nullptr);
    ~HomeWidget() override;

    /// Refreshes the join page's camera and microphone defaults and the live entry's dot for the
    /// account that has just signed in.
    void loadAVDefaultSetting();
    /// True when the settings module shows the AI effects page.
    bool _inAIVideoSettingPage() const;

    void onCloudConfigChanged(QMap<QString, QString> changed) override;
    void onTitleDoubleClicked(bool leftClick) override;
    bool onDormancyStateChanged(bool dormancy) override;

    // For the window's own tests and the program's diagnostics.
    Ui_HomeWidget *form() const { return _ui; }
    ZeMeetingWindow *meetingWindow() const { return _meetingWindow; }
    JoinMeetingPage *joinPage() const { return _joinPage; }
    StartMeetingPage *startPage() const { return _startPage; }
    CommonSettingsPage *commonSettingsPage() const { return _commonPage; }
    ZeAIVideoSetting *aiVideoPage() const { return _aiVideoPage; }
    ScheduleMeetingDialog *scheduleDialog() const;
    QWidget *rejoinNotice() const;
    QWidget *debugWindow() const { return _debugWidget; }
    ACEStatisticsDialog *aceDialog() const;
    QString trainingUrl() const { return _trainingUrl; }
    bool trainingAllowed() const { return _trainingAllowed; }
    QString ownRoomNumber() const { return _ownRoomNumber; }
    static int lastAutoRejoinTime() { return _lastRecallTime; }
    static void setLastAutoRejoinTime(int seconds) { _lastRecallTime = seconds; }
    /// The address the training entry opens: the site's https address with the platform code and
    /// the login's ticket as query items, or an empty URL (logged) for any other scheme.
    static QUrl trainingLink(const QString &site, const QString &ticket);

    // Notices, alerts, strips and the host console, for the window's own tests and diagnostics.
    JoinMeetingNotice *noticePopup() const { return _notice; }
    NoticeCenterWeb *noticeCenterWindow() const { return _noticeCenter; }
    NoticeCenterWeb *announcementWindow() const { return _announcement; }
    ZeDialog *nearExpiredDialog() const;
    ZeDialog *passwordAlert() const;
    CompereWindow *compereWindow() const;
    bool warningShown() const { return _warningShown; }
    /// A host-console address with the stored meeting or live id added, as the answer to the last
    /// request is completed.
    static QString compereAddress(const QString &url, bool fromLive, const QString &scheduledMeetingId,
                                  const QString &liveId);

public Q_SLOTS:
    void scheduleMeetingNotification(const OrvaSDK::ZeScheduleMeetingInfo &info);

    // Module bar and lists
    void onConfPageChange();
    void onAdressChange();
    void onFolderChange();
    void onSetChange();
    void onConfJoinChange();
    void onStartMeetingChange();
    void onHostMeetingChange();
    void onMyConfChange();
    void onMyLiveChange();
    void onGoSetting(bool goSetting);
    void onFileDownloadUrl(const QString &url);
    void changeBtnSelectedState(int index);

    // Settings stack
    void onSetCommonChange();
    void onSetMeetingChange();
    void onSetRecordChange();
    void onSetAudioChange();
    void onSetVideoChange();
    void onSetAiVideoChange();
    void onSetFeedBackChange();
    void onSetAboutChange();
    void onSetMediaManualChange(ZeMediaManualType type);
    void onOutStackedWidgetPageChange(int index);
    void onSetStackedWidgetChanged(int index);

    // Start routes, calls and the meeting end
    void onStartMeeting(const QString &callNumber);
    void onStartScheduleMeeting(const QString &callNumber, const QString &sceduleEventId);
    void onAddressMeeting(const QString &callNumber, const QString &sceduleEventId, const QString &pwd,
                          const QString &startTime);
    void onStartMyMeeting(const QString &callNumber, const QString &sceduleEventId, const QString &startTime);
    void onStartShareScreenMeeting(const QString &callNUmber, MeetingStartType type);
    void onStartMeetingFromMyLive(const QString &callNumber, const QString &liveId, const QString &liveManagerUrl);
    void onInvitedToMeeting(const QString &callNumber, const QString &displayName);
    void onCallInvited(const OrvaSDK::ZeCallInfo &info);
    void onMeetingEnd(const QString &reason);
    void onConfStateChanged(const OrvaSDK::ZeCallStateInfo &info);
    void onKeepAliveTimeOut();
    void OnGetUserFullInfoError();
    void delayDoAction();
    void deleteCompereWindow();

    // Configuration
    void onSigClientConfigResult(const OrvaSDK::ZeClientConfigResult &result);
    void on_sigClientConfigResult(OrvaSDK::ZeClientConfigResult result);
    void onConfConfigCallback(const OrvaSDK::ZeCloudMeetingRoomResult &result);
    void onMeetingRoomInfoForInstant(const OrvaSDK::ZeMeetingRoomInfoForInstant &info);
    void onScheduleEvent(OrvaSDK::ZeScheduleEvent event, bool live);

    // URL-scheme requests
    void handleScheme();

    // Leaving and relays
    void onLogout();
    void onkicKout(OrvaSDK::ZeKickOutReason reason);
    void onCompereStart(const QString &scheduledMeetingId, const QString &meetingNum, const QString &name);
    void onUserAcceptSchemeMeeting();
    void onFlip(bool flip);
    void goCall188(bool onlyCloseCover);
    void showDetailUpgradeDialog();
    void onCanUseVideoVirtualBackground(bool canUse);
    void autoUplodAudioLog();
    void onRefreshUIFeatures();
    // Invitation copy notices
    void showJoinLinkDialog(const QString &shareUrl);
    void showJoinTextDialog();
    void showEditedPhotoDialog();

    // Notices, announcements and the recordings' near-expiry reminder
    void onReceiveNotificationMsg(const QString &jsonStr);
    void onUnreadNotificationMsgsCountResponse(int unreadNum, const QString &jsonStr);
    void onNoticeChange();
    void onOpenNotificationCenter();
    void onAnnouncementWebHeight(int height);
    void onNearExpiredVodNotice(const QString &name, int count, int cleanDays);

    // Account and password alerts
    void onAccountStatusDidUpdated(const OrvaSDK::ZeClientConfigResult &accountStatus);

    // Guides
    void presentAVDefaultGuideDialog();
    void presentFirstVideoDialog();

    // Upgrade hint, network warning and log upload
    void onUpgradeVersionCheckResult(bool isNeedUpgrad);
    void onShowUpgradTipsView(bool bShow);
    void onDownloadState(int state);
    void onLoadUpgradeState(bool close);
    void onNetworkStateChanged(bool connected);
    void onUplogCallback(bool isSuccess);

    // Host console and live returns
    void onMyLiveOpenMeetingControl(const QString &requestUrl);
    void onHostMeetingUrl(const QString &url);
    void showCompereWindow(const QString &title, const QString &url);
    void onCloseLive();
    void onLiveEnd();

Q_SIGNALS:
    void sigMeetingEnd();
    void sigStackCurrentIndexChanged(int outStackIndex = -1, int confStackIndex = -1);

protected Q_SLOTS:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void on_ckbt_set_manager_clicked();

private:
    void loadPage();
    void initPageChange();
    void _placeDot(QWidget *dot, QWidget *button);
    void _setBorder(bool line);
    void _report(const char *text);
    void _openTraining();
    void _meetingResume();
    void _doLogoutWhenKeepAliveTimeOut();
    void _openLoginWindow(int kind, bool withReason, OrvaSDK::ZeKickOutReason reason, bool keepAliveTips);
    void _closeMeetingForLeave();
    ZeMeetingWindow *_makeFacade(bool shareJoin, bool tellDialogContext);
    void _connectFacade(bool live);
    QString _passwordFor(const QString &number, const QString &fallback) const;
    bool _isOwnRoomLink(const QString &number) const;
    void _startCommon(const QString &callNumber, const QString &password, const QString &scheduleId,
                      const QString &liveId, const QString &startTime, bool live, bool compereBefore);
    void _showRejoinNotice();
    void _onShareScreenDecision();
    /// The host console a web page asked for, on the address the engine answered.
    void _onRemovalNoticeDue();
    void _applyNameLock(const OrvaSDK::ZeClientConfigResult &result);
    /// The service's answer about the own room, which may say that the account has none.
    void _onOwnRoomAnswer(const OrvaSDK::ZeCloudMeetingRoomResult &result);
    void showHideWarning(bool show);

    // Notices (HomeWidgetNotices.cpp)
    void _makeNoticeWindows();
    /// The two pages the window loads hidden (the announcement, the calendar add-in's), once it has
    /// painted: the first of them starts the web engine, which the window's first picture does not
    /// wait for.
    void _loadHiddenPages();
    void _showNotice(const QString &text, int width, bool photo);
    void _receiveNoticeDetail(const QString &json);
    void _showNoticeCenterIndicator(bool unread);
    void _bringUp(NoticeCenterWeb *window);
    void _showAnnouncement(const QString &json, int unreadNum);
    void _passLater(NoticeCenterWeb *window, const QString &json);
    void _noticeBookkeepingAtMeetingEnd();
    void _hideNoticeWindows();
    void _showNearExpiredVodDialog(const QString &name, int count, int cleanDays);
    void _onNearExpiredButton(int sign);
    void _closeNearExpiredVodDialog();
    /// A single shot of this window: a named child timer, so that it dies with the window and
    /// tests can find and fire it; it deletes itself after it fired.
    QTimer *_later(int ms, const char *name, std::function<void()> action);
    // Alerts and guides (HomeWidgetAlerts.cpp)
    ZeDialog *_makeAlert(const QString &subTitle, const QString &message);
    void _showPasswordWillExpiredAlert();
    void _showInitPasswdReLoginAlert();
    void _showNeedReLoginAlert();
    void _onReLoginButton();
    // The window's own dialogs (HomeWidgetDialogs.cpp)
    /// Hides the dialogs shown over the window with it, to show them again when it is back.
    void _hideDialogsWithWindow();
    /// Shows the dialogs again over the window once it is on the screen itself.
    void _showDialogsAgain();
    /// Answers the window's questions and the upgrade offer, which would hold every other window.
    void _putAwayModalDialogs();
    // Strips (HomeWidgetStrips.cpp)
    bool _isEnableAppUpgradeCheck() const;
    void _startSilentUpgradeCheck();
    void _applyStripLook(bool online);
    void _askTipsVisible();

    Ui_HomeWidget *_ui = nullptr; // owned, deleted by the destructor
    QPointer<ZeMeetingWindow> _meetingWindow;
    QPointer<ZeMeetingWindow> _shareStartFacade;

    JoinMeetingPage *_joinPage = nullptr;
    ShareScreenPage *_shareScreenPage = nullptr;
    StartMeetingPage *_startPage = nullptr;
    HostMeetingPage *_hostPage = nullptr;
    MyLivePage *_livePage = nullptr;
    MyMeetingsPage *_myMeetingsPage = nullptr;
    AddressBookPage *_addressBookPage = nullptr;
    FolderPage *_folderPage = nullptr;
    CommonSettingsPage *_commonPage = nullptr;
    ConferenceSettingsPage *_conferencePage = nullptr;
    RecordSettingsPage *_recordPage = nullptr;
    AudioSettingsPage *_audioPage = nullptr;
    MediaManualSettingPage *_mediaManualPage = nullptr;
    VideoSettingsPage *_videoPage = nullptr;
    FeedbackSettingsPage *_feedbackPage = nullptr;
    AboutSettingsPage *_aboutPage = nullptr;
    ManagerSettingPage *_managerPage = nullptr;
    ZeAIVideoSetting *_aiVideoPage = nullptr;

    QPointer<CompereWindow> _compereWindow;
    QPointer<ScheduleMeetingDialog> _scheduleDialog;
    QPointer<QWidget> _avDefaultGuide;
    QPointer<QWidget> _firstVideoDialog;
    QPointer<ZeDialog> _rejoinNotice;
    QPointer<QWidget> _debugWidget;
    QPointer<ACEStatisticsDialog> _aceDialog;
    QPointer<ZeDialog> _nearExpiredDialog;
    QPointer<ZeDialog> _passwordAlert;
    QList<QPointer<QWidget>> _dialogsAway; // hidden with the window, shown again with it
    NoticeCenterWeb *_noticeCenter = nullptr;      // no parent; deleted by the destructor
    NoticeCenterWeb *_announcement = nullptr;      // no parent; deleted by the destructor
    NoticeCenterWeb *_spareNoticeWindow = nullptr; // made as the others, never shown
    JoinMeetingNotice *_notice = nullptr; // no parent; deleted by the destructor
    QWidget *_cover = nullptr;
    QTimer *_delayTimer = nullptr;
    QTimer *_reminderShowTimer = nullptr; // shows a reminder held while the window was hidden
    QTimer *_shareDecisionTimer = nullptr; // made on the first share-screen start
    QTimer *_removalNoticeTimer = nullptr; // made on the first removal from a meeting
    QButtonGroup *_moduleGroup = nullptr;
    ZeAwakeEvent *_awakeEvent = nullptr; // the request being handled, never kept afterwards

    QString _ownRoomNumber;
    QString _ownRoomPassword;
    QString _ownRoomText;
    bool _ownRoomSeeded = false;
    QString _trainingUrl;
    QString _compereScheduleId;
    // A host-console address was asked for and its answer has not come: answers that were already
    // on their way when the first one was taken find no receiver.
    bool _hostUrlAwaited = false;
    QString _compereName;
    QString _liveId;
    QString _liveConfNo;
    QString _pendingNotice; // the JSON text of the last announcement held back

    bool _trainingAllowed = false;
    bool _shareScreenStartFailed = false;
    /// A broadcast's start link also carries its meeting number as a join: the live start is the
    /// one call, so the join the same link hands over in the same turn is dropped.
    bool _liveStartedThisTurn = false;
    bool _keepAliveLogoutPending = false;
    bool _uploadAudioLog = false;
    bool _liveDotHidden = true;
    bool _warningShown = false;
    bool _scheduleDialogPending = false;
    bool _noticeUnread = false;
    bool _firstUnreadCount = true;
    bool _noticeRefresh = false;
    bool _noticeCount = false;
    bool _vodNotRemindThisWeek = false;
    bool _vodViewDetails = false;
    bool _vodAcknowledged = false;
    bool _upgradeOffered = false;
    bool _internalUpgradeEnabled = false;
    bool _meetingControlFromLive = false;
    bool _leaving = false;
    bool _meetingConnected = false; // the current facade's call connected at least once
    bool _hiddenPagesPending = true; // until the first paint (or a hide before it)

    int _rightClickCount = 0;
    QElapsedTimer _rightClickTimer;
    int _lastSettingsIndex = 0;

    static int _lastRecallTime; // process-wide: the last automatic rejoin, seconds since the epoch
};
