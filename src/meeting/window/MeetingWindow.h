#pragma once

#include "BaseFramelessWidget.h"
#include "CallCenterWebViewDelegate.h"
#include "AnnotationAction.h"
#include "IDialogCallback.h"
#include "MeetingNotifyWidget.h"
#include "MeetingSettingsHandler.h"
#include "RecordViewHandler.h"
#include "ShareToolbarMeetingInfoProvider.h"
#include "SystemWidgetHookDelegate.h"
#include "TransLateAdapator.h"
#include "ZeAbsLayoutWindow.h"
#include "ZeAIVideoSetting.h"
#include "ZeShareSelectionWidgetDataSource.h"
#include "shareOtherSourceMsg.h"
#include "ZeToolBarControllerDelegate.h"
#include "ZeWindowController.h"

#include <QColor>
#include <QDateTime>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>
#include <string>

class ApplyRequesetDetailDialog;
class AudioPageDialog;
class AudioModeDialog;
class InvitedCallingDialog;
class QCloseEvent;
class MeetingSoundEffects;
class QSoundEffect;
class CloseMeetingAlert;
class DialogFactory;
class DtmfDialog;
class GroupHandler;
class FaceOptionsDialog;
class IMeetingController;
class InfoShow;
class InviteLink;
class MeetingControlManager;
class MeetingMuteRequestDialog;
class MeetingSettings;
class MeetingStateWidget;
class MeetingTipsView;
class OrvaSdkAdaptor;
class QMoveEvent;
class QPushButton;
class QShortcut;
class QTimer;
class RecordView;
class SideBarWindow;
class ShareConfidentialityTipsWidget;
class ShareItemFocusWidget;
class ShareMediaPlayer;
class ShareToolbar;
enum ShareEvent : int;
class ShareOtherSourceSelect;
class ShareOtherSourceVideo;
class SubtitleBar;
class SystemWidgetHook;
class Ui_MeetingWindow;
class ZeAwakeEvent;
class ZeLayoutController;
class ZeModifyNameDialog;
class ZeToolBarController;
class ZeShareSelectionWidget;
class ZeVideoContainerWidget;
class whiteboard;
class TranslatePassView;
class TranslationDialog;
class TranslatorDialog;
class ZeAICaptionHandler;
class WaitingRoomBubbleView;
class ZeMeetingBubbleView;
class recordFinishNotice;

namespace ZEMK {
/// How the information button is to be recomputed; every caller refreshes.
enum ZeInfoShowState {
    ZeInfoShowState_Refresh = 0,
};
} // namespace ZEMK

/// What the suspended bars are recomputed for: a window-state change (kind 0) or a resize (kind 1).
struct MeetingWindowChangedParam
{
    int kind = 0;
    QSize size;
};

/// The main window of a running meeting (render origin 0): a frameless window with a title bar
/// (network level, lock, clock, title and information button, window buttons), the video stack
/// (notification strip, video area, call state pages) and the toolbar under it. The window
/// controller makes exactly one per meeting through the registered maker and asks it to destroy
/// itself at the meeting's end; it keeps the display and computer awake while it lives. Its
/// handlers are split by concern over the MeetingWindow*.cpp files. GUI thread only.
class MeetingWindow : public BaseFramelessWidget,
                      public ZeAbsLayoutWindow,
                      public SystemWidgetHookDelegate,
                      public CallCenterWebViewDelegate,
                      public ZeToolBarControllerDelegate,
                      public RecordViewHandler,
                      public MeetingSettingsHandler,
                      public IDialogCallback,
                      public ZeShareSelectionWidgetDataSource,
                      public ShareToolbarMeetingInfoProvider
{
    Q_OBJECT
    Q_DISABLE_COPY(MeetingWindow)
public:
    /// The maker the program registers for render origin 0; each window it makes owns itself.
    static ZeWindowController::WindowMaker maker();

    explicit MeetingWindow(IMeetingController *controller, QWidget *parent = nullptr);
    ~MeetingWindow() override;

    // ILayoutWindow
    void onMeetingSateChanged(MeetingState state) override;
    void onMeetingDataChanged(MeetingDataType type) override;
    void layoutRequest(QVector<OrvaSDK::ZeUnityLayoutRequest> &requests) override;
    void onMeetingModeChanged() override;
    ZeRenderGetOrigin renderOrigin() override { return ZeRenderGetOrigin_MeetingWindow; }
    bool containsWindowId(const QString &windowId) override;
    void destroyWindow() override;
    void onVideoFrameReady(const QString &sourceId, const SDKVideoFrameWrapper &frame) override;

    // SystemWidgetHookDelegate
    void widgetCreatedOrDestroyed() override;
    void widgetStateChanged() override;

    // CallCenterWebViewDelegate
    void destoryCallCenterView() override;
    void hideWebView() override;
    void showWebView() override;
    void setupCCCUI(bool hidden);
    void resetCCCUI();

    // ZeToolBarControllerDelegate
    void toolBarClickEvent(ZeToolBarButton::ZeToolBarButtonType type) override;
    void toolBarVisible(bool visible) override;

    // Frameless hooks
    void onLogicalDotsPerInchChanged() override;
    void onScreenChanged(const QScreen *screen) override;
    bool onScreenDisplayChanged(bool changed, QRect &geometry) override;

    /// Puts the title bar and the bottom bar in the layout or over the window, as the always-show
    /// setting and the window state want.
    void refreshFullScreenToolbarView();
    void _setToolBarVisible(bool visible);
    /// The widget overlays go on: the video host attached to the window, or the window itself.
    QWidget *topLevelWidget() const;

    /// Milliseconds since the epoch, for the statistics double click; the wall clock unless set.
    using Clock = std::function<qint64()>;
    void setClickClock(Clock clock);

    // -- call states, leaving, participants, host and mute: begin
    void onLayoutResponse(const ZEMK::ZeLayoutResponse &response) override;
    RecordParam recordParam() override;
    void onDialogClose(DialogStyle style) override;
    void onDialogClicked(DialogStyle style, int sign) override;
    bool onDormancyStateChanged(bool dormant) override;
    void onCloseAction() override;

    /// Leaves (false) or ends the meeting for all (true) and tears the window's meeting down.
    void realCloseMeeting(bool endForAll);
    /// Stores the end reason and tells the controller that the meeting is over.
    void finishedMeeting(const QString &reason);
    /// A close the window system or the controller started.
    void handlePassiveClose();
    void onVideoMute(bool mute, bool forced);
    void onAudioMute(bool mute);
    void showAudioModeDialog(int type);
    /// The clock's text after `seconds`: "mm:ss", or "hh:mm:ss" from the first hour on.
    static QString clockText(int seconds);
    /// The ring or enter sound playing now, or null; each sound has one effect, made once.
    const QSoundEffect *soundPlayer() const;
    const MeetingSoundEffects *sounds() const { return _sounds; }
    // -- call states, leaving, participants, host and mute: end

    // -- captions and interpretation (MeetingWindowCaptions.cpp): begin
    ZeAICaptionHandler *aiCaptionHandler() const { return _aiCaptionHandler; }
    TranslationDialog *translationDialog() const;
    TranslatorDialog *translatorDialog() const;
    TranslatePassView *translatePassView() const;
    SubtitleBar *subtitleBar() const;
    // -- captions and interpretation: end

    // -- interactive tools (MeetingWindowTools.cpp): begin
    MeetingControlManager *meetingControlManager() const;
    // -- interactive tools: end
    // -- AI video effects: begin
    /// The effects panel, once the user opened it (MeetingWindowEffects.cpp).
    ZeAIVideoSetting *aiVideoWidget() const { return _aiVideoWidget; }
    // -- AI video effects: end

public Q_SLOTS:
    /// Opens the effects panel, made on first use: the "more" menu's virtual-background entry.
    void onPopAiVideoWidget();
    void showMinimized() override;
    void showMaximized() override;
    void showNormal() override;

    void onMaxOrNormal();
    void handleShortcut();
    void onGeometryChanged();
    void onNotifyBtnClicked(MeetingNotifyWidget::NotifyType type);
    void onLayoutFinished();
    void handleMinimized(bool clickAction);
    void delayHandleMinimizedProcessing();
    void recoveryMeetingwindowShow();
    void onDualWindowMinimized();
    void onDualDisplayChanged();
    void onCloseNetWorkDataShow();
    /// Puts the bars where the window's new state (kind 0) or size (kind 1) wants them.
    void onMeetingWindowSizeStateChanged(const MeetingWindowChangedParam &param);

    // Named events (slots called by name)
    void on_sigHandleCloudRecordIdleState(int error, QString reason);
    void on_sigIMUnreadCountDidChanged(int count);
    void on_sigIMPermissionDidChanged(QVariantMap permission);
    void on_sigHandleShowIMBubbleView(bool show);
    void on_sigIMPermissionResult(bool permitted);

    // -- call states, leaving, participants, host and mute: begin
    void onTimerEvent();
    void on_sigSetMeetingwindowRecordAction(QString type, bool flag);
    void on_sigSetCloudRecordState(OrvaSDK::ZeCloudRecordState state);
    void on_sigClientConfigResult(OrvaSDK::ZeClientConfigResult result);
    void singleShotSlot();
    void onDualWindowClosed();
    void onLeaveMeetingFromWaitingRoom();
    void onInOutReminder(const std::vector<OrvaSDK::ZeInOutInfo> &infos);
    void onUserInfoByNumber(const OrvaSDK::ZeCallUserInfo &info);
    void onKickOut(OrvaSDK::ZeKickOutReason reason);
    void onCallError(int error);
    void onEndConlictMeeting(int code);
    void onQueryMeetingConlictInfo(const OrvaSDK::ZeMeetingConlictInfo &info);
    void onHostOrCochairResult(bool isHost, bool state);
    void onGetMeetingControlConfigResult(int code);
    void onMeetingControlEnableSort(const QString &meetingId);
    void onMeetingControlNameChangable(const QString &meetingId, bool changeable);
    void onInformationResult(int callIndex, const OrvaSDK::ZeApplySpeakInfo &info);
    void sendApplySpeakingRequest(bool request);
    void onSyncMuteStatus(int callIndex, const std::vector<OrvaSDK::ZeSyncMuteStatus> &infos);
    void onMeetingControlMuteChange(const QString &operation);
    void onSgUnmuteAction(const QVariantMap &info);
    void onMeetingControlMuteResult(const OrvaSDK::ZeBaseResult &result);
    void meetingControlVideoMuteAction(const OrvaSDK::ZeMeetingControlMuteChangeParam &param);
    void onDeviceChangedForMeeting(OrvaSDK::ZeMediaDevType type, const OrvaSDK::ZeMediaDevInfo &device,
                                   const OrvaSDK::ZeArray<OrvaSDK::ZeMediaDevInfo> &list);
    void onVideoStateChanged(OrvaSDK::ZeVideoStatus status);
    // -- call states, leaving, participants, host and mute: end

    // -- captions and interpretation (MeetingWindowCaptions.cpp): begin
    void onConfCaptionChanged(OrvaSDK::ZeConfCaption notify);
    /// Shows or hides the captions button as the engine reports caption support.
    void _onRefreshAISubtitleView(bool visible);
    void onTranslateStateChanged(Translate::TranlationSource translation, bool isTranslator);
    void onTranslatorSureConfig(Translate::TranlationSource translation);
    void onTranslationConfigResult(bool success);
    /// Opens the listener's interpretation dialog: the "more" menu's interpretation button.
    void showTranlateDialog();
    void onCloseTranslationDialog();
    void onConfigTranslationSuccess(int languageId, bool closeOriginal);
    // -- captions and interpretation: end

Q_SIGNALS:
    void closeWhiteboard();
    void sigWindowsMaxOrNormal();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

    // -- call states, leaving, participants, host and mute: begin
    void closeEvent(QCloseEvent *event) override;
    // -- call states, leaving, participants, host and mute: end

private:
    // Construction (MeetingWindow.cpp)
    void _makeConnections();
    // The effects panel (MeetingWindowEffects.cpp)
    void _deleteAiVideoWidget();
    static void _unsubscribeNamedEvents(QObject *window);

    // Frame, window states, geometry, screens, minimising (MeetingWindowFrame.cpp)
    void _initFrameless();
    void _moveScreenToCenter();
    void forceSetWindowSize();
    void windowStateChanged();
    void _setTitleBarSuspend(bool suspend);
    void _setTitleBarSuspend(bool suspend, int width, int height);
    void _setToolBarSuspend(bool suspend);
    void _setToolBarSuspend(bool suspend, int width, int height, bool withShadow);
    void _restoreToolBar();
    void _sendLeaveToHoveredButtons();
    void onWindowMoveEvent(QMoveEvent *event);
    void meetingLayoutDoubleClickEvent(QMouseEvent *event);
    void _handleTitleBarEvent(QEvent *event);
    void handleDualShareMainWindowPos();
    void _setMeetingwindowMin(bool min);
    void _onSettingClose();
    bool _isConnected() const;
    bool _isOnHold() const;

    // Title and information (MeetingWindowTitle.cpp)
    void _updateMeetingTitle(bool conditional, const QString &title);
    void _composeMeetingTitle(const QString &title);
    void _refreshMeetingTitle();
    void _updateInfoShowState(ZEMK::ZeInfoShowState state, bool force);
    void setMeetingInfoWidgetVisible(bool visible);
    void updateBtnShowInfoHoverState(bool hovered);
    void _handleMeetingRoomInfoForInstant();
    void _onNetLevelClicked();
    void _openDebugWidget();
    bool _isCustomerService() const;

    // Video stack and toolbar (MeetingWindowToolbar.cpp)
    void initToolbar();
    void initBottombar();
    void initClickEvent();
    void initMeetingSettingMenu();
    void _hideMenu();

    // Layout window, configuration, watermark, named events, scheme (MeetingWindowLayout.cpp)
    void subinit();
    void InitAEDumper();
    void _handleMeetingViewConfig();
    void _handleMeetingConfig();
    void _handleWatermarkInfo();
    void _handleMicEnergyReported();
    void handleScheme(QEvent *event);
    void _leaveForSchemeMeeting(const ZeAwakeEvent &request);
    bool setRecordVisilbe(bool visible);

    // -- call states, leaving, participants, host and mute: begin
    void initCallStateConnections();
    void initCallStateClickEvents();
    void handleCallToolbarClick(ZeToolBarButton::ZeToolBarButtonType type);
    void reloadMeetingHostBtn();
    void reloadRequesetSpeakBtn();

    // Call states, waiting room, invitations, layout response, clock (MeetingWindowCallStates.cpp)
    void _handleConfState();
    void _handleCallStateConnected();
    void _connectedStep(const OrvaSDK::ZeCallStateInfo &state);
    void _handleOnholdState(bool onHold, const QString &tip);
    void _onMediaOnhold(bool onHold);
    void _handleAcceptCallState(bool accepting);
    void _handleMakeCallState();
    void _handleInvitedState();
    void _acceptInvitationInMeeting(bool videoMute, bool audioMute);
    void _handleInvitedCanceled();
    void _handleRejectCall(bool inMeeting);
    void _handleCloseWindow();
    void _handleChangeCallMode();
    void _handleConfMgt();
    void _showStripToast(const QString &text, bool firstFlag, bool secondFlag, const QString &textColor);
    void startPlayAudioRing(const QString &path, bool loop);
    void stopPlayAudioRing();
    void _playEnterSoundOnce();
    void _playEnterSoundWhenConfInfoChange(const OrvaSDK::ZeConfInfo &info);
    void refreshOutGoingVideoView(bool show);
    void _updateOutgoingCard(const QString &avatar, const QString &defaultAvatar, const QString &name,
                             const QString &number);
    void InMeetingASwitchMeetingB();
    void _redialWithPassword(const QString &password);
    void _hangUpOutgoing();

    // Leaving, disconnects, dialogs, conflicting meeting (MeetingWindowLeave.cpp)
    void _handleCallStateDisconnected();
    void _finishAfter(int ms);
    void _hungUpAction();
    void _closeMeeting(bool askUser);
    void _closeMeetingFun(bool askUser);
    void showForceOnCameraNote();
    void showAlertForCanNotJoin();
    void showAlertForConlictMeeting(const QString &meetingId, const QString &number, const QString &title);
    void _redial(bool cameraMuted, bool micMuted, bool withPassword);
    void _endConflictAttempt(int code);

    // Members, host, meeting control (MeetingWindowMembers.cpp)
    void _handleConfMember();
    void _handleConfProperty();
    void _changeHostState(bool isHost);
    void _setConsoleTitle(bool host);

    // Mute (MeetingWindowMute.cpp)
    void _handleAudioOperation(bool unmuted);
    void _handleLocalVideoChanged();
    void _updateAudioMuteStateUi(bool muted);
    void _updateVideoMuteStateUi(bool muted);
    void updateCameraBtnState(bool isMute);

    // Recording pieces (MeetingWindowRecord.cpp)
    void _resetRecordButtonStateToNormal();
    void _resetRecordButtonStateToNormalDisabled();
    void _resetRecordButtonStateToSelected();
    QPoint _getRecordingSelectionMenuPos() const;

    // Views the call-state handlers call into (MeetingWindowTips.cpp, MeetingWindowOnHold.cpp)
    void restartHowlingState();
    void _handleUIWhenOnHold(bool onHold);
    void showMuteSpeakerHint(const QString &muteSpk);
    // -- call states, leaving, participants, host and mute: end

    // Captions and interpretation (MeetingWindowCaptions.cpp)
    void _initCaptions();
    void _releaseCaptions();
    /// The captions button (type 10) and the caption menu's indicator (type 11).
    void _onCaptionsButtonClicked();
    void _onCaptionMenuButtonClicked();
    /// Whether the captions button is usable, and the caption switch that follows it.
    void _refreshAICaptionBtnState();
    /// Lets the overlay show (true) while captions are on, or hides it (false).
    void _refreshAICaptionViewVisible(bool visible);
    void _refreshAICaptionViewMargins();
    /// A caption bar at the bottom of the video area lies over the bottom of the cells there: their
    /// name strips rise above it, and drop back when it goes or moves (on the next turn, once).
    void _keepNamesAboveTheCaption();
    void _scheduleNamesAboveTheCaption();
    void _refreshAICaptionViewAnchor();
    /// The hooks of the frame and the call: resize, show and hide, the call's end.
    void _updateCaptionsOnResize();
    void _captionsOnMaxOrNormal();
    void _captionsOnWindowShown();
    void _captionsOnWindowHidden();
    void _captionsOnCallEnded();
    void _placeTranslatePassView();
    void refreshTranslationDialog();
    void hideTranslationDialog();
    void hideTranslatorDialog();
    void hideTranslatePassView();
    void _showInterpretationToast(const QString &text);
    /// The "more" menu's interpretation button (6) and the breakout-group state: the menu and the
    /// group handler come with the in-meeting menus; until then the button is skipped (false: no
    /// menu) and the user is in no group.
    bool _setTranslateMenuButton(bool visible, bool enabled);
    bool _isInBreakoutGroup() const;
    // -- sharing: begin (MeetingWindowShare.cpp, MeetingWindowShareStart.cpp; other sources, media
    // files and the whiteboard in MeetingWindowOtherSource.cpp, MeetingWindowMediaFiles.cpp and
    // MeetingWindowWhiteboard.cpp)
public:
    // ZeShareSelectionWidgetDataSource
    QVector<ShareSource> shareItemsMonitorDataSource() override;
    QVector<ShareSource> shareItemsMediaDataSource() override;
    QVector<ShareSource> shareItemsAppDataSource() override;
    int shareItemsDefaultOptions() override;
    bool isShareConflicted(ShareSource source) override;

    /// Opens the share picker (the toolbar's share button, the strip's content-share button).
    void shareButtonClicked();
    void showShareWidget();
    void onCloseShareSelectionWidget();
    /// Ends the share: 0 the user or the engine stopped it, 1 and 2 the meeting ends (2: kicked
    /// out), any other value only tears the share's windows down.
    void onCloseShare(int reason);
    void setStartShareUI();
    void stopScreenCapture();
    void showConfidentialityTipsWidget();
    bool needPromptWarn(ShareSourceType type);
    /// Starts sharing the chosen source; while the engine shares, stops first and starts again
    /// when the engine reports the content stopped.
    void startShare();
    /// The engine's content has started: minimise, frame the shared screen or region.
    void OpenShare();
    QString shareScreenName() const;
    static QUrl _defaultMediaFolder();

    // The share road's windows and state, for tests
    ZeShareSelectionWidget *sharePicker() const;
    ShareItemFocusWidget *shareFocusWidget() const;
    ShareConfidentialityTipsWidget *shareWarning() const;
    const ShareSource &shareSource() const { return _shareSource; }
    int sensitiveWordState() const { return _sensitiveWordState; }
    QRect shareRegion() const { return _shareRegion; }

    // ShareToolbarMeetingInfoProvider (MeetingWindowShareToolbar.cpp)
    QString toolbarEncryptInfo() override;
    QString toolbarNetworkInfo() override;
    QString toolbarMeetingNumber() override;
    bool isSharedAppIconic() override;
    /// The share toolbar while a share shows it; null otherwise.
    ShareToolbar *shareToolbar() const;
    /// The whiteboard window while a whiteboard is shared; null otherwise.
    whiteboard *whiteboardWindow() const;

public Q_SLOTS:
    void onAppWindowCaptureState(bool isClosed, bool isOccluded, bool isPaused);
    void onAppWindowCaptureState_NoExternalScreen(bool isClosed, bool isOccluded, bool isPaused);
    void onGetSensitiveWords(QStringList words);
    void onContentStateChagend(OrvaSDK::ZeContentState state);

private:
    void initShareConnections();
    void _onShareSourceChosen(const ShareSource &source);
    void _onShareOptionChanged(int options);
    void _onShareWarningConfirmed();
    void _startChosenShare();
    void _onContentShareClicked();
    void _handleShareStateChanged();
    void _onShareFocusWillMove();
    void _onShareFocusRectChanged(const QString &monitor, const QRect &rect);
    void _refreshSharePicker();
    // The share toolbar (MeetingWindowShareToolbar.cpp)
    ShareToolbar *_getShareToolbar(int annotationPauseState);
    void _showShareToolbar(int annotationPauseState);
    /// Closes the bar and deletes it later, writing `logLine`; nothing without a bar.
    void _closeShareToolbar(const char *logLine);
    void _onShareToolbarEvent(ShareEvent event);
    /// The user paused (true) or resumed the share: the capture follows.
    void onRecvPauseFlag(bool paused);
    // The other share views
    void startShareOtherSource();
    void _pickMediaFiles();
    void _startWhiteBoard(bool remote, const OrvaSDK::ZeWhiteBoardInfo &info);

    // Annotation of shared content (MeetingWindowAnnotation.cpp)
public:
    /// Switches annotation of the shared content on or off (share bar and "more" menu "标注").
    void onPushAnnotation();
    void onDualWindowAnnotationButtonClicked();
    /// Ends annotation; `fromDual` does nothing while a second display is shown.
    void closeAnnotationState(bool fromDual);
    void onStreamChangedWatermarkAndAnnotationHandle();
    void onRecvAnnotationAction(AnnotationAction action, bool isRaised);
    void onSponsorAnnotationAction(AnnotationAction action);
    /// The engine's visible area of a shared application window, in device pixels.
    void appAnnotationHandle(int x, int y, int w, int h);
    void onAnnotationStart();
    void onAnnotationStop();
    /// The save dialog's answer: the folder the pictures go into, or empty.
    void onAnnotationSaveFolder(const QString &folder);
    bool isAnnotationActive() const;
    int annotationCursorState() const { return _annotationCursorState; }
    /// The picture name of an own-content save into `folder` at `time`, "(n)" added while taken.
    static QString ownContentPicturePath(const QString &folder, const QString &displayName, const QDateTime &time);

private:
    void initAnnotationHandle();
    void showOrHideAnnotationToolbar();
    void _refreshContentAnnotationSate(bool detach);
    void _onAnnotationToolbarAction(AnnotationAction action);
    void _askAnnotationSaveFolder();
    /// The share bar's "标注" button and the "more" menu's entry follow whether annotation may start.
    void _refreshAnnotationOpeners();
    void _annotationMouseStateCheck();
    void _closeFrameAnnotationLater();

    bool _cellAnnotating = false;        // a content cell draws with a tool
    int _cellAnnotationTool = 1;         // 1..3
    int _sponsorAnnotationTool = 0;      // the sharer's last tool, 0..3
    bool _annotationCloseDebounce = false;
    QString _annotationSourceId;         // the content stream annotation was attached to
    bool _engineAnnotationStarted = false;
    bool _appAnnotationLowered = false;
    QRect _appAnnotationArea;
    bool _appAnnotationAreaChanging = false;
    bool _appAnnotationRaising = false;
    int _annotationCursorState = 2;      // 0 pen, 1 eraser, 2 arrow
    QPointer<QWidget> _annotationCursorTarget;

    QPointer<ZeShareSelectionWidget> _sharePicker;          // no parent; deleted later when closed
    QPointer<ShareItemFocusWidget> _shareFocusWidget;       // no parent; while a screen or region is shared
    QPointer<ShareConfidentialityTipsWidget> _shareWarning; // no parent; until confirmed
    QPointer<ShareToolbar> _shareToolbar;                   // no parent; while a share shows it
    // The whiteboard (MeetingWindowWhiteboard.cpp)
    void _initWhiteboard();
    /// The engine announced a whiteboard: another participant's, or the answer to the user's start.
    void onWhiteboardStart(OrvaSDK::ZeWhiteBoardInfo info);
    /// Asks the whiteboard to close for everybody (it asks the user first).
    void stopWhiteboard();
    /// The engine ended the whiteboard: the window goes.
    void onWhiteboardStop();
    void _closeWhiteboardWindow();
    /// The whiteboard share ended for this window: the share controls come back.
    void onRecvCloseWhiteboardflag();
    void _setWhiteBoardSavePath(const QString &path);
    QPointer<whiteboard> _whiteboard; // no parent; from a whiteboard's start to the engine's stop
    ShareSource _shareSource;         // the source chosen last
    QStringList _sensitiveWords;      // the engine's, matched against the meeting's information
    int _sensitiveWordState = 0;      // 0 no match, 1 warn before sharing, 2 warned since the call connected
    QRect _shareRegion;               // the shared region: device pixels at the start, then the frame's report
    bool _appWindowOccluded = false;  // the shared application window is hidden or minimised
    bool _noExternalScreen = false;   // the occlusion came with the no-external-screen report
    bool _sharePaused = false;        // the user paused the capture
    bool _restartShare = false;       // a new share waits for the running one to stop
    bool _mediaReplacing = false;     // the media player switches files; a stop is not the end
    bool _mediaFileDialogOpen = false;
    bool _meetingClosing = false;     // set by onCloseShare 1 and 2
    bool _hungUpFromShareBar = false;
    bool _appWindowGone = false;
    bool _shareClosedForHold = false; // the share ends because the meeting put the user on hold

    // -- media files (MeetingWindowMediaFiles.cpp)
public:
    /// Asks the user for media files: (parent, caption, folder, filter) -> the chosen paths. The
    /// program's opens the file dialog; tests set their own.
    using MediaFileChooser =
        std::function<QStringList(QWidget *parent, const QString &caption, const QString &folder, const QString &filter)>;
    static void setMediaFileChooser(MediaFileChooser chooser);
    ShareMediaPlayer *mediaPlayer() const;
    /// The share bar's stop (132), pause (133) and resume (134) while media files are shared;
    /// true when the event was the media player's.
    bool handleMediaShareBarEvent(int event);

private:
    void _ShareMediaAddFileCheck(bool addToPlayer);
    void _openMediaPlayer(const QStringList &files);
    void _onMediaAction(int action);
    /// Closes the player and deletes it once control is back in the event loop: this can run
    /// inside the player's own signal.
    void _closeMediaPlayer();
    QPointer<ShareMediaPlayer> _mediaPlayer; // no parent; at most one
    // -- sharing: end
    // Chat (MeetingWindowChat.cpp)
    void _initChat();
    void _makeChatInfo(const QString &text);
    void _enableIM(const QVariantMap &permission);
    void _applyChatSwitch(bool enabled);
    void _refreshIMTag();
    /// Opens chat, or hides it when it is shown: the "more" menu's chat entry and the share bar's
    /// chat button call it.
    void _imAction();
    void _closeIM();
    void _reloadIMHost();
    QPoint _chatBubblePoint() const;
    /// Publishes where a bubble of `bubble` belongs above the toolbar's `button`.
    void refreshOnBottomBarBubblePosByQuickEvent(QWidget *widget, ZeToolBarButton::ZeToolBarButtonType button,
                                                 ZEMK::ZeMeetingBubbleTYPE bubble);

    // -- other video sources: begin (MeetingWindowOtherSource.cpp)
public:
    // The picker and the preview, for tests
    ShareOtherSourceSelect *otherSourcePicker() const;
    ShareOtherSourceVideo *otherSourceVideo() const;
    /// The share toolbar's pause (true) and resume of a running other-source share.
    void pauseOtherSourceCapture(bool paused);

private:
    void _onOtherSourceChosen(const shareOtherSourceMsg &msg);
    void _startOtherSourceShare();
    void _closeOtherSourcePreview();

    QPointer<ShareOtherSourceSelect> _otherSourcePicker; // no parent; deletes itself when closed
    QPointer<ShareOtherSourceVideo> _otherSourceVideo;   // no parent; deleted later when the share ends
    shareOtherSourceMsg _otherSource;                    // the last choice
    // -- other video sources: end

    // Owned objects
    Ui_MeetingWindow *_ui = nullptr;              // deleted last by the destructor
    CloseMeetingAlert *_closeAlert = nullptr;     // leave/end chooser; no parent
    std::shared_ptr<RecordView> _recordView;
    DialogFactory *_dialogFactory = nullptr;      // deleted later by the destructor
    SystemWidgetHook *_widgetHook = nullptr;      // owned, deleted by the destructor
    MeetingMuteRequestDialog *_muteRequestDialog = nullptr; // no parent
    ApplyRequesetDetailDialog *_applyRequestDialog = nullptr; // no parent
    MeetingStateWidget *_stateWidget = nullptr;
    MeetingNotifyWidget *_notifyWidget = nullptr;
    ZeVideoContainerWidget *_videoContainer = nullptr;
    ZeLayoutController *_layoutController = nullptr; // owned, deleted by the destructor
    QTimer *_meetingTimer = nullptr;
    ZeToolBarController *_toolBarController = nullptr;
    InfoShow *_infoShow = nullptr;                // information popup; absent when closed
    // The caption bar over the video, made by subinit. Its text and look come with the caption
    // notice; until one is stored the bar stays hidden and nothing restarts it.
    QPointer<SubtitleBar> _subtitleBar;
    struct CaptionLook
    {
        int location = 2; // 0 top, 1 middle, 2 bottom
        bool scroll = false;
        int sizeCode = 1;
        QColor textColor = Qt::white;
        QColor backgroundColor = QColor(0, 0, 0, 153);
        QString text;
    } _caption;
    void _restartSubtitle();
    QPointer<QWidget> _networkDataShow;           // statistics panel; absent when closed
    QPointer<QWidget> _debugWidget;               // debug panel; made on demand, no parent
    bool _confCaptionShowing = false;             // a conference caption is shown
    bool _namesLiftPending = false;               // _keepNamesAboveTheCaption runs on the next turn
    ZeAICaptionHandler *_aiCaptionHandler = nullptr; // child of the window, made by the constructor
    // The interactive tools' manager: no parent, released later at the window's end.
    QPointer<MeetingControlManager> _meetingControlManager;
    void _initMeetingControlManager();
    void _clearMeetingControlManager();
    QPointer<TranslationDialog> _translationDialog;  // the listener's dialog; closed and deleted later
    // Refreshes an open listener's dialog a moment after the service's channels changed; one timer,
    // so that a burst of messages refreshes once and the dialog's rows are not rebuilt under a
    // press that follows the last of them.
    QTimer *_translationRefreshTimer = nullptr;
    QPointer<TranslatorDialog> _translatorDialog;    // the interpreter's confirmation
    QPointer<TranslatePassView> _translatePassView;  // the interpreter's floating switch
    QShortcut *_escShortcut = nullptr;
    OrvaSdkAdaptor *_bridge = nullptr;
    Translate::TransLateAdapator *_translateAdapter = nullptr;
    QUrl _mediaFolder;                // last folder media files were picked from

    // Frame and window states
    QSize _normalSize;                // last size while neither full screen, maximised nor minimised
    bool _forcedSize = false;         // fitted to the screen's available area
    bool _stateChanging = false;      // from a maximise or full-screen request to its delayed call
    int _toolBarSuspended = 0;        // last suspend argument of the bottom bar
    bool _liveMode = false;           // side panel shows the live view; set with the live address
    QString _screenName;              // first screen's name at the last move
    bool _titleBarLogPending = false;
    bool _activated = true;
    bool _raiseAnnotation = true;
    bool _raiseInProgress = false;
    bool _minimizedForFloating = false;
    bool _finished = false;           // the meeting is being finished
    bool _toolBarShown = false;       // last visibility the toolbar reported

    // Title and information
    bool _infoHover = true;           // bt_info_show shows its hover icon
    bool _cursorOverInfo = false;
    bool _statisticsOpen = false;
    int _clickCount = 0;
    qint64 _firstClickMs = 0;
    qint64 _secondClickMs = 0;
    Clock _clickClock;

    // Layout window and scheme
    std::string _windowId;            // decimal native id, fixed at the first layout request
    bool _schemeAccept = false;       // the user left for a meeting a URL scheme asked for
    // One leave question per link at a time: a newer link closes the open one and asks after it.
    QPointer<CloseMeetingAlert> _schemeQuestion;
    std::unique_ptr<ZeAwakeEvent> _linkAfterQuestion;
    int _meetingSeconds = 0;          // the meeting clock's counter

    // -- call states, leaving, participants, host and mute: begin
    bool _confMemberFlag = false;     // set by the member handler; shows the suspended title bar
    MeetingSoundEffects *_sounds = nullptr;     // the ring and the enter sound; child, made with the first
    QPointer<InvitedCallingDialog> _invitedDialog; // invitation during a meeting; no parent
    QPointer<AudioModeDialog> _audioModeDialog; // voice-mode notice; no parent, made on first use
    QString _endReason;               // reason key kept for the delayed end of a disconnected call
    QTimer *_finishTimer = nullptr;   // the delayed end of a disconnected call
    int _passwordFailures = 0;        // wrong-password disconnects of this window
    bool _firstMemberUpdate = false;  // armed on connect: the first member report may play the sound
    bool _enterSoundGuard = false;    // the enter sound played since the last arming
    bool _callConnected = false;
    bool _wasOnHold = false;
    bool _inMeetingAccept = false;    // an invitation was accepted while a meeting ran
    bool _closeFromWindow = false;    // the close started from the window, not from hang-up
    bool _isHost = false;
    bool _hostBtnEnabled = false;
    bool _renameAllowed = false;
    bool _sortEnabled = false;
    bool _pendingMemberRefresh = false;
    OrvaSDK::ZeConfInfo _savedConfInfo; // the member report kept while minimised to the floating window
    OrvaSDK::ZeVideoStreamInfo _mainStream; // first stream of the last layout response
    OrvaSDK::ZeCloudRecordState _cloudRecordState = OrvaSDK::ZeCloudRecordState_Idle;
    QString _lastRecordAction;        // re-applied to a share toolbar made later
    // -- call states, leaving, participants, host and mute: end

    // -- more menu, keypad, groups, tips, bubbles, recording notice and live: begin
public:
    // MeetingSettingsHandler: the far-end camera of the participant in the main cell
    FeccParam feccParam() override;
    /// The far-end camera capability a main-cell stream offers: 0 without a controllable camera,
    /// while the meeting holds the user or runs content only.
    static int feccOriOf(const OrvaSDK::ZeVideoStreamInfo &stream, bool onHold, int callMode);
    /// The recording notice's texts for a cloud recording that went idle (code 0 finished) and
    /// for a recording error; a code outside the tables gives the fallback ("" for errors).
    static QString cloudRecordIdleText(int code);
    static QString recordErrorText(int code);
    /// The network tip and icon for a level the engine reported (outside 1..4 reads as 4).
    static int networkLevelOf(int reported);
    static QString networkTipsFor(int level);
    /// Enters the live-broadcast layout with the side panel showing `url` (once per window).
    void setLiveUrl(const QString &url);
    void showContentOnHoldBubbleView();
    void refreshContentOnHoldBubbleViewPos(bool deferred);
    /// Shows (recreated) or removes the content-on-hold dialog, 300 ms later.
    void refreshContentOnHoldDialog(bool show);
    void handleContentLiveTips();

public Q_SLOTS:
    QString getCallUri();
    int getFeccOri();
    void showDtmfDialog();
    void onDtmfDialogKeyChanged(const QString &key);
    void onNetworkIndicatorLevel(int level);
    void onHowlingDetected(bool detected);
    void onWaitingRoomNeverPromptBtnClicked();
    void onWaitingRoomCheckBtnClicked();
    void onWaitingRoomCloseBtnClicked();
    void onLocalRecordResult(bool success, OrvaSDK::ZeLocalRecordErrorType error, QString path, QString bizId);
    void onSRecordErrorRecvdata(const OrvaSDK::ZeBaseResult &result);
    void onLiveStateChanged(int callIndex, bool isStart, QString uri, QString callUri);

private Q_SLOTS:
    void _onHowlingVolumeReport(OrvaSDK::ZeAudioDataType type, bool bySelf);

private:
    // More menu and keypad (MeetingWindowMenus.cpp)
    void _initMenuConnections();
    void _onMoreClicked();
    void _releaseMenus();
    void _tickMenus();
    // Breakout groups (MeetingWindowGroups.cpp)
    void initGroupHandler();
    void _handleConfMgtGroups(const ZEMK::ZeConfMgmtData &mgmt);
    void _handleConfMgtMenu(const ZEMK::ZeConfMgmtData &mgmt);
    // Tips, waiting room, howling, listening (MeetingWindowTips.cpp)
    void _initTipWatchers();
    QString _getNetworkTips() const;
    QString _getNetworkTipsIcon(bool hover) const;
    void _showNetworkTips();
    void _hideNetworkTips();
    QString _getLockTips();
    void _showLockTips();
    void _hideLockTips();
    void _showTip(QPointer<MeetingTipsView> &tip, QWidget *anchor, const QString &text);
    void _showWaitingRoomBubbleView(int count);
    void _hideWaitingRoomBubbleView();
    void _refreshWaitingRoomBubbleText(int count);
    void refreshOnBottomBarBubblePos(QWidget *bubble, ZeToolBarButton::ZeToolBarButtonType type);
    void _recoverFromHowling();
    void _onMicStatusForHowling(bool muted);
    // Content on hold (MeetingWindowOnHold.cpp)
    void _hideContentToolMenuAndTips();
    // Recording notice and live (MeetingWindowLive.cpp)
    void _showRecordFinishNotice(const QString &text);
    void _closeRecordFinishNotice();

    QPointer<MeetingSettings> _meetingSettings;  // "more" menu; child of the top-level widget
    QPointer<DtmfDialog> _dtmfDialog;            // no parent, deleted by the destructor
    QPointer<GroupHandler> _groupHandler;        // child of the window
    QPointer<MeetingTipsView> _networkTips;      // made on hover, deleted at each hide
    QPointer<MeetingTipsView> _lockTips;
    QPointer<WaitingRoomBubbleView> _waitingRoomBubble; // made once, child of the top-level widget
    QTimer *_waitingRoomHideTimer = nullptr;     // replaced whenever the count grows
    int _waitingRoomCount = 0;                   // the count the bubble last showed
    bool _waitingRoomNeverPrompt = false;
    QPointer<ZeMeetingBubbleView> _contentOnHoldBubble; // made once, child of the strip
    int _networkLevel = 4;
    bool _howlingMuted = false;
    int _howlingSpeakerVolume = 0;               // the volume before howling protection muted it
    bool _micMutedByHowling = false;             // cleared once the microphone is the user's again
    QPointer<recordFinishNotice> _recordNotice;  // no parent; replaced by each new notice
    int _recordNoticeTicks = 0;                  // meeting-clock ticks left to the notice
    bool _liveHost = false;
    QPointer<QPushButton> _liveButton;           // child of the window, live mode only
    QPointer<SideBarWindow> _sideBar;            // in wgt_sidebar, live mode only
    // -- more menu, keypad, groups, tips, bubbles, recording notice and live: end
    // -- in-meeting settings, face options, rename and invitation (MeetingWindowDialogs.cpp): begin
public:
    AudioPageDialog *audioPageDialog() const;
    InviteLink *inviteLinkWindow() const;
    ZeModifyNameDialog *modifyNameDialog() const;

public Q_SLOTS:
    /// The in-meeting settings dialog: the "more" menu's settings entry and the share toolbar's.
    void showAudioDialog();
    void showFaceDialog();
    void showModifyDialog();
    void changeLocalUserName(const QString &name);
    void onModifyUserNameInMeetingResult(const OrvaSDK::ZeBaseResult &result);
    /// The invitation window: the toolbar's invite button.
    void showInviteLink();
    void on_sigMeetingInvitedPermission(bool permitted);

private:
    void _initDialogConnections();
    void _releaseDialogs();
    /// The settings dialog's computer-sound box changed, by the user or by the window's own echo.
    void _onAudioCaptureWhenShare(bool capture);
    void _closeInviteLink(bool destroy);
    void _closeModifyNameDialog();

    QPointer<AudioPageDialog> _audioPageDialog;  // no parent, made on first use
    QPointer<FaceOptionsDialog> _faceDialog;     // no parent, made on first use
    QPointer<ZeModifyNameDialog> _modifyNameDialog; // made anew for every rename
    QPointer<InviteLink> _inviteLink;            // no parent, made on first use
    bool _invitePermission = false;              // the service lets this participant invite
    bool _shareOptionEcho = false;               // the share road set the dialog's box itself
    // -- in-meeting settings, face options, rename and invitation: end
    // -- AI video effects: begin
    QPointer<ZeAIVideoSetting> _aiVideoWidget; // no parent; deleted with the window
    // -- AI video effects: end
};
