#pragma once

#include "IShareEffectiveArea.h"
#include "RecordViewHandler.h"
#include "RecordingSelectionMenu.h"
#include "ShareOperationButton.h"
#include "ShareOperationButtonClickResponseDelegate.h"
#include "ShareToolbarButton.h"

#include <QMetaType>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QHBoxLayout;
class QLabel;
class QScreen;
class QTimer;
class QVariantAnimation;
class ImageButton;
class RecordView;
class ShareMoreWidget;
class ShareToolbarInfoWidget;
class ShareToolbarMeetingInfoProvider;
class ZeBubbleWidget;

/// What the share toolbar reports for each user action (the main meeting window acts on it). A
/// button of a kind below 16 reports its kind; camera and microphone report kind + 0 while off
/// or muted and kind + 1 otherwise; the hand reports 128 + its state; the record button 16 + 0
/// to start and 16 + 1 to stop; the more menu's entries their option. 1 is never reported.
enum ShareEvent : int {
    ShareEvent_Annotate = 2,
    ShareEvent_Participants = 4,
    ShareEvent_HostMeeting = 5,
    ShareEvent_NewShare = 8,
    ShareEvent_Setting = 9,
    ShareEvent_Keyboard = 10,
    ShareEvent_Hang = 11,
    ShareEvent_Chat = 12,
    ShareEvent_StartCloudRecord = 16,
    ShareEvent_StopCloudRecord = 17,
    ShareEvent_OpenCamera = 32,
    ShareEvent_CloseCamera = 33,
    ShareEvent_Unmute = 64,
    ShareEvent_Mute = 65,
    ShareEvent_RaiseHand = 128,
    ShareEvent_LowerHand = 130,
    ShareEvent_EndSpeaking = 131,
    ShareEvent_StopShare = 132,
    ShareEvent_PauseShare = 133,
    ShareEvent_ResumeShare = 134,
    ShareEvent_StartLocalRecord = 256,
    ShareEvent_StopLocalRecord = 257,
    ShareEvent_MouseEntered = 258,
    ShareEvent_MouseLeft = 259,
};
Q_DECLARE_METATYPE(ShareEvent)

/// The pause button and annotate button of a share kind: 0 pause shown; 1 pause hidden; 2 pause
/// shown, annotate hidden; 3 both hidden and the strip re-anchored under the bar.
enum annotationPauseState : int {
    annotationPauseState_Pause = 0,
    annotationPauseState_NoPause = 1,
    annotationPauseState_PauseNoAnnotate = 2,
    annotationPauseState_None = 3,
};

/// The network icon's level, 1 (poor) to 4.
enum NetworkLevel : int {
    NetworkLevel_1 = 1,
    NetworkLevel_2 = 2,
    NetworkLevel_3 = 3,
    NetworkLevel_4 = 4,
};

/// The hand button's states under a host's management.
enum MicForceState : int {
    MicForceState_RaiseHand = 0,
    MicForceState_LowerHand = 2,
    MicForceState_EndSpeaking = 3,
};

/// The floating share toolbar: a frameless, always-on-top bar centred at the top of the shared
/// screen while the local participant shares. Seven button slots, a collapse button and the
/// information strip with pause and stop; it folds to a thin strip 5 s after the mouse leaves and
/// unfolds when the mouse comes back. With widget composition it is one translucent window that
/// folds by moving its contents; without, the strip is a window of its own and both animate.
///
/// It never acts on the meeting: every action leaves as `eventReport`. The main meeting window
/// makes it (no parent) when a share starts, sets it up through the update operations, provides
/// its tip texts and deletes it later when the share ends. It owns the share-mode recording view
/// and is its handler. While shown it filters the application's events. GUI thread only.
class ShareToolbar : public QWidget,
                     private ShareOperationButtonClickResponseDelegate,
                     public RecordViewHandler,
                     public IShareEffectiveArea
{
    Q_OBJECT
    Q_DISABLE_COPY(ShareToolbar)
public:
    /// `recording` gives the record button's first state; `unused` has no effect.
    ShareToolbar(QWidget *parent, const QString &shareScreenName, bool shareJoinMode, annotationPauseState pauseState,
                 bool recording, bool unused);
    ~ShareToolbar() override;

    /// Not owned; null keeps the tips' previous texts and never blocks the pause button.
    void meetingInfoProvider(ShareToolbarMeetingInfoProvider *provider);
    void setRecordBtnVisible(bool visible);
    void updateRecordState(bool recording);
    void updateCameraState(bool on);
    void updateMicState(bool on);
    void forceMute(MicForceState state);
    void updateParticipantsNumber(unsigned int count, bool host);
    void updateHostBtn(bool host);
    /// Re-applies the kind with the slot's current state, then the normal or disabled look; a
    /// kind that is not a power of two changes nothing.
    void enableWithType(STBType type, bool enabled);
    void updateWaitingRoomNumber(unsigned int count);
    void updateNetworkLevel(NetworkLevel level);
    void updateMeetingNumber(const QString &number);
    void updateVolume(int level);
    /// The share was paused or resumed elsewhere (the shared window, the media player); folds the
    /// bar a second later and reports nothing.
    void pauseShare();
    void resumeShare();
    void enableIM(bool enabled);
    void updateIMNumber(unsigned int count);
    /// While on (an annotation tool draws), moves and presses over the strip pass through
    /// instead of unfolding the bar; turning it on folds at once.
    void transparentInputMouseEvent(bool on);
    void updateShareScreenName(const QString &name);
    void screenDisplayChanged();
    /// A button shown or hidden while the bar is up changes its width: it takes the new width and
    /// goes back to the top centre of its screen, the strip under it following (at the screen's
    /// top while the bar is folded).
    void buttonsChanged();

    // IShareEffectiveArea
    QRect effectiveArea() const override;
    // RecordViewHandler
    RecordParam recordParam() override;

    // For tests, benchmarks and the meeting window's checks
    bool isExpanded() const { return _expanded; }
    bool isWidgetComposition() const { return _widgetComposition; }
    bool isPassThrough() const { return _passThrough; }
    ShareToolbarButton *button(int slot) const;
    ShareToolbarInfoWidget *infoWidget() const { return _infoWidget; }
    ShareMoreWidget *moreWidget() const;
    ZeBubbleWidget *tipBubble() const { return _tipBubble; }
    QLabel *waitingRoomBadge() const { return _waitingRoomBadge; }
    QWidget *container() const { return _shareToolbarContainer; }
    QWidget *optionContainer() const { return _shareToolbarOptionContainer; }
    QWidget *contentWidget() const { return _contentWidget; }
    ImageButton *collapseButton() const { return _collapseBtn; }
    QTimer *hideTimer() const { return _hideTimer; }
    QTimer *foldDelayTimer() const { return _foldDelayTimer; }
    QTimer *repaintStopTimer() const { return _repaintStopTimer; }
    QVariantAnimation *foldAnimation() const { return _foldAnimation; }
    QVariantAnimation *unfoldAnimation() const { return _unfoldAnimation; }
    QScreen *shareScreen() const;
    std::shared_ptr<RecordView> recordView() const { return _recordView; }
    /// The tip step the event filter runs for moves over the strip.
    void onMouseMoveInBarInfoWidget();

Q_SIGNALS:
    void eventReport(ShareEvent event);

private Q_SLOTS:
    void on_collapseBtn_pressed();
    void on_sigSetupSharetoolbarRecordingSelectionMenuStates(RecordingSelectionMenu::RecordingType recordingType,
                                                            bool inRecording);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    bool didShareOperationButtonShouldBeClicked() override;

    void _buildForm();
    void _setupButtons(bool shareJoinMode, bool recording);
    void _applyPauseState(annotationPauseState state);
    void _moveHCenter();
    /// Without composition: the strip under the open bar, at the screen's top under the folded one.
    void _anchorStrip();
    void _startHideTimer();
    void _stopHideTimer();
    void _onHideTimeout();
    void _show();
    void _hidden();
    void _afterFold();
    void _onButtonClick(STBType type, STBState state);
    void _onPauseClicked(OperationType type);
    void _onStopClicked(OperationType type);
    void _showPausedLook(bool paused);
    void _ensureMoreMenu();
    void _showTip(QWidget *icon, bool network);
    /// The strip when it is a window of its own, or the more menu.
    bool _isWindowOfTheBar(const QObject *object) const;
    /// The strip's window when it is one of its own (the widget or its native window).
    bool _isStripWindow(const QObject *object) const;
    /// `global` lies on the strip, wherever it is shown.
    bool _isOnTheStrip(const QPoint &global) const;
    /// Without composition: the pointer is between the screen's top and the bar, over its width.
    bool _isPointerAboveTheBar() const;
    /// The pointer is over the bar, its strip or its more menu.
    bool _isPointerOnTheBar() const;
    int _screenTop() const;

    // The form
    QWidget *_contentWidget = nullptr;
    QHBoxLayout *_contentLayout = nullptr;           // "horizontalLayout_2"
    QWidget *_shareToolbarContainer = nullptr;
    QWidget *_shareToolbarOptionContainer = nullptr;
    QWidget *_toolbarButtonWidget = nullptr;
    QWidget *_collapseWidget = nullptr;
    ImageButton *_collapseBtn = nullptr;
    QWidget *_shareToolbarInfoContainer = nullptr;
    QHBoxLayout *_infoContainerLayout = nullptr;      // "horizontalLayout_3"

    QTimer *_hideTimer = nullptr;                     // child, made on first use
    bool _expanded = true;
    ZeBubbleWidget *_tipBubble = nullptr;             // child window, made at construction
    QString _meetingNumber;
    QPointer<ShareMoreWidget> _moreWidget;            // top-level, made on first use, deleted with the bar
    ShareToolbarMeetingInfoProvider *_provider = nullptr;
    std::shared_ptr<RecordView> _recordView;
    QString _shareScreenName;
    bool _widgetComposition = false;                  // read once: the form is built for one mode
    ShareToolbarInfoWidget *_infoWidget = nullptr;    // child with composition, else a window deleted with the bar
    bool _passThrough = false;
    QVariantAnimation *_foldAnimation = nullptr;      // 200 ms, made on first use
    QVariantAnimation *_unfoldAnimation = nullptr;    // 125 ms, made on first use
    int _barHeight = 0;
    int _infoHeight = 0;
    QPointer<QScreen> _shareScreen;
    QLabel *_waitingRoomBadge = nullptr;
    unsigned int _waitingRoomCount = 0;
    bool _recordBtnVisible = true;
    QTimer *_foldDelayTimer = nullptr;                // 1000 ms after a pause or resume from outside
    QTimer *_repaintStopTimer = nullptr;              // 100 ms after a composition fold
    QTimer *_aboveBarWatch = nullptr;                 // while a pointer rests above the open bar, made on first use
    int _unfoldScreenTop = 0;                         // the screen's top when the unfold animation was made
    bool _subscribed = false;
    int _foldedTop = 0;                               // the contents' top while folded with composition
};
