#pragma once

#include <QFlags>
#include <QMetaType>
#include <QObject>

// The numbers one meeting's objects share: what the controller broadcasts, which windows a
// broadcast reaches, the notifier's pending bits, and the names of the windows and local video
// sources. A notification carries only its number; receivers re-read the data provider.

/// What happened to the meeting. No value 0 is ever sent.
enum MeetingState {
    MS_MakeCall = 1,                 ///< an outgoing call is being made
    MS_Invited = 2,                  ///< an invitation has arrived
    MS_InviteWithdrawn = 3,          ///< the caller withdrew the invitation
    MS_Accepting = 4,                ///< accepting an invitation, before the engine accepts
    MS_Accepted = 5,                 ///< invitation accepted, after the engine call
    MS_RejectedInMeeting = 6,        ///< invitation rejected, the running meeting goes on
    MS_RejectedNoCall = 7,           ///< invitation rejected with no connected call
    MS_Closing = 8,                  ///< the meeting windows are closing
    MS_HandUpCancelled = 9,          ///< the host cancelled the raised hand
    MS_ChangeCallMode = 10,          ///< the engine asks for a call-mode change
    MS_MainMinimizedForShare = 11,   ///< the floating window stands in for the main window
    MS_MainShown = 12,
    MS_MainActivated = 13,
    MS_CallCentreViewUp = 14,
    MS_CallCentreViewReset = 15,
    MS_DualMinimizedOrRestored = 16,
    MS_DualClosed = 17,
    MS_ShareStateChanged = 18,       ///< content sharing or whiteboard state changed
    MS_ShareClosed = 19,
    MS_MainRecovered = 20,           ///< main window shown again after minimising
    MS_DualAnnotationClicked = 21,
    MS_AnnotationActionReceived = 22,
    MS_ContentAnnotationRefreshed = 23,
    MS_RestoreMainFromFloating = 24,
    MS_ShowMain = 25,
    MS_HideMain = 26,
    MS_ActivateMain = 27,
};

/// Which data of the data provider changed.
enum MeetingDataType {
    MDT_ViewConfig = 1,
    MDT_MeetingConfig = 2,
    MDT_InstantRoomInfo = 3,
    MDT_CallState = 4,
    MDT_ConfMembers = 5,
    MDT_ConfMgmt = 6,
    MDT_ConfProperty = 7,
    MDT_Watermark = 8,
    MDT_SystemAudioMuted = 9,        ///< others speak while the system output is muted
    MDT_MicEnergy = 10,
    MDT_LocalVideoInfo = 11,
    MDT_Unused = 12,                 ///< never sent
    MDT_AudioOperationApplied = 13,  ///< microphone action applied (called with false)
    MDT_AudioOperationByToolbar = 14,///< microphone action applied (called with true)
    MDT_DualArrangement = 15,
    MDT_DualRecheckDisplay = 16,
    MDT_MeetingTitle = 17,
    MDT_Connected = 18,              ///< the call connected, not a call-centre call
    MDT_MainWindowHandle = 19,
    MDT_ContentPointerRetest = 20,
    MDT_ContentAnnotationAction = 21,
    MDT_CpuTooHigh = 22,
};

/// The windows a notification reaches, by render origin. 16 means all windows only when it stands
/// alone; any other non-zero value selects by the bits 2, 4 and 8 alone.
enum ZeMeetingNotifyScope : int {
    ZeMeetingNotifyScope_None = 0,
    ZeMeetingNotifyScope_Main = 2,      ///< origin 0, the main meeting window
    ZeMeetingNotifyScope_Dual = 4,      ///< origin 3, the second-display group
    ZeMeetingNotifyScope_Floating = 8,  ///< origin 1, the floating share window
    ZeMeetingNotifyScope_All = 16,
};
using ZeMeetingNotifyScopes = QFlags<ZeMeetingNotifyScope>;
Q_DECLARE_OPERATORS_FOR_FLAGS(ZeMeetingNotifyScopes)

/// Bits the notifier keeps between notifications; the value 1 is always set.
enum MeetingPendingState : int {
    MPS_Default = 1,
    MPS_MainMinimized = 2,
    MPS_CallCentreViewUp = 8,
};

/// The window or local video source a stream or local cell belongs to. Only 0, 1 and 3 are layout
/// windows; 2, 5 and 6 name local cells of the cell pool.
enum ZeRenderGetOrigin {
    ZeRenderGetOrigin_MeetingWindow = 0,
    ZeRenderGetOrigin_SuspendedWindow = 1,
    ZeRenderGetOrigin_VideoSettingPreview = 2,
    ZeRenderGetOrigin_DualWindowGroup = 3,
    ZeRenderGetOrigin_None = 4,
    ZeRenderGetOrigin_VideoEffectPreview = 5,
    ZeRenderGetOrigin_LocalContent = 6,
};

namespace ZEMK {
Q_NAMESPACE

enum ZeMeetingMode {
    ZeMeetingMode_Normal = 0,           ///< all three layout windows
    ZeMeetingMode_ShareJoinMeeting = 1, ///< started to share the screen: main window alone
    ZeMeetingMode_CCC = 2,              ///< call-centre meeting
};
Q_ENUM_NS(ZeMeetingMode)

enum ZeMeetingWindowCloseFrom {
    ZeMeetingWindowCloseForm_FromNone = 0,
    ZeMeetingWindowCloseForm_FromLogin = 1,
    ZeMeetingWindowCloseForm_FromHome = 2,
    ZeMeetingWindowCloseForm_CloseAndQuit = 3, ///< also stops the camera and drops the call
};
Q_ENUM_NS(ZeMeetingWindowCloseFrom)

enum ZeConfMicMuteFlag {
    CMF_None = 0,          ///< no host-controlled microphone
    CMF_Mute = 1,          ///< muted by the host; the user may raise a hand
    CMF_RequestUnMute = 2, ///< a raised hand is pending
    CMF_UnMute = 3,        ///< the host allowed the user to speak
};
Q_ENUM_NS(ZeConfMicMuteFlag)

/// Why the engine last asked for a call-mode change.
enum CallReason {
    CR_None = 0,
    CR_SIG_717 = 1,
    CR_SIG_718 = 2,
};
Q_ENUM_NS(CallReason)

/// Why the local video information changed; decides what reaches the engine. 4, 5 and 6 only
/// update the user interface.
enum ZeVideoInfoUpdateType {
    VIUT_Default = 0,
    VIUT_Audio = 1,
    VIUT_Video = 2,
    VIUT_AudioVideo = 3,
    VIUT_SyncUi = 4,
    VIUT_Connected = 5,
    VIUT_Camera = 6,
    VIUT_Name = 7,
};
Q_ENUM_NS(ZeVideoInfoUpdateType)

/// The bubbles the main meeting window places above its toolbar ("sigHandleMeetingWindowBubblePos").
enum ZeMeetingBubbleTYPE {
    ZeMeetingBubble_None = 0,
    ZeMeetingBubble_IM = 1, ///< the chat's latest-message bubble
};
Q_ENUM_NS(ZeMeetingBubbleTYPE)

/// Registers the kit's enumerations for queued connections and by-name lookups under their
/// namespaced names; safe to call more than once.
void registerMeetingKitMetaTypes();

} // namespace ZEMK

Q_DECLARE_METATYPE(MeetingState)
Q_DECLARE_METATYPE(MeetingDataType)
Q_DECLARE_METATYPE(ZeRenderGetOrigin)
