#pragma once

#include <QString>

// The names of the named publish/subscribe events (QuickApplication). Each constant's text equals
// its identifier. Publishers and subscribers convert a name with toLocal8Bit().
namespace ZEQUICKEVENT {

inline const QString sigConfStateChanged = QStringLiteral("sigConfStateChanged");
inline const QString sigRecordErrorResponse = QStringLiteral("sigRecordErrorResponse");
inline const QString sigClientConfigResult = QStringLiteral("sigClientConfigResult");
inline const QString sigCloudRecordPermissionChanged = QStringLiteral("sigCloudRecordPermissionChanged");
inline const QString sigIMPermissionResult = QStringLiteral("sigIMPermissionResult");
inline const QString sigLowPerfMode = QStringLiteral("sigLowPerfMode");
inline const QString sigDynUpsDidFinishDownloadModule = QStringLiteral("sigDynUpsDidFinishDownloadModule");
inline const QString sigRecvCloudRecordResponse = QStringLiteral("sigRecvCloudRecordResponse");
inline const QString sigZeDialogClickedButton = QStringLiteral("sigZeDialogClickedButton");
inline const QString sigMeetingwindowMin = QStringLiteral("sigMeetingwindowMin");
inline const QString sigMediaOnhold = QStringLiteral("sigMediaOnhold");
inline const QString sigShowCloseCloudRecordDialog = QStringLiteral("sigShowCloseCloudRecordDialog");
inline const QString sigAcceptCall = QStringLiteral("sigAcceptCall");
inline const QString sigUpdateCloudRecordingStateWhenAcceptedCall =
    QStringLiteral("sigUpdateCloudRecordingStateWhenAcceptedCall");
inline const QString sigStreamChanged = QStringLiteral("sigStreamChanged");
inline const QString sigMeetingwindowHideView = QStringLiteral("sigMeetingwindowHideView");
inline const QString sigShareToolbarIsShowed = QStringLiteral("sigShareToolbarIsShowed");
inline const QString sigCloudReocordReset = QStringLiteral("sigCloudReocordReset");
inline const QString sigHandleMeetingWindowBubblePos = QStringLiteral("sigHandleMeetingWindowBubblePos");
inline const QString sigRecordingAction = QStringLiteral("sigRecordingAction");
inline const QString sigConfMgmtChanged = QStringLiteral("sigConfMgmtChanged");
inline const QString sigMeetingRoomInfoForInstant = QStringLiteral("sigMeetingRoomInfoForInstant");
inline const QString sigToolBarClickEvent = QStringLiteral("sigToolBarClickEvent");
inline const QString sigSetCloudRecordState = QStringLiteral("sigSetCloudRecordState");
inline const QString sigSetMeetingwindowRecordAction = QStringLiteral("sigSetMeetingwindowRecordAction");
inline const QString sigHandleCloudRecordIdleState = QStringLiteral("sigHandleCloudRecordIdleState");
inline const QString sigShowRecordModelDialog = QStringLiteral("sigShowRecordModelDialog");
inline const QString sigRecordingSelectionMenuIsShowed = QStringLiteral("sigRecordingSelectionMenuIsShowed");
inline const QString sigSetupSharetoolbarRecordingSelectionMenuStates =
    QStringLiteral("sigSetupSharetoolbarRecordingSelectionMenuStates");
inline const QString sigIMUnreadCountDidChanged = QStringLiteral("sigIMUnreadCountDidChanged");
inline const QString sigIMPermissionDidChanged = QStringLiteral("sigIMPermissionDidChanged");
inline const QString sigHandleShowIMBubbleView = QStringLiteral("sigHandleShowIMBubbleView");
inline const QString sigAICaptionViewRaised = QStringLiteral("sigAICaptionViewRaised");
inline const QString sigAICaptionMenuVisible = QStringLiteral("sigAICaptionMenuVisible");
inline const QString sigMeetingSettingsIsHidden = QStringLiteral("sigMeetingSettingsIsHidden");
inline const QString sigFeccSetCapability = QStringLiteral("sigFeccSetCapability");

} // namespace ZEQUICKEVENT
