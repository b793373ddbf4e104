#include "MeetingWindow.h"

#include "IMeetingController.h"
#include "TransLateAdapator.h"
#include "ZeMeetingDataProvider.h"
#include "ZeToolBarController.h"

void MeetingWindow::onMeetingSateChanged(MeetingState state)
{
    switch (state) {
    case MS_MakeCall:
        _handleMakeCallState();
        break;
    case MS_Invited:
        _handleInvitedState();
        break;
    case MS_InviteWithdrawn:
        _handleInvitedCanceled();
        break;
    case MS_Accepting:
        _handleAcceptCallState(true);
        break;
    case MS_Accepted:
        _handleAcceptCallState(false);
        break;
    case MS_RejectedInMeeting:
        _handleRejectCall(true);
        break;
    case MS_RejectedNoCall:
        _handleRejectCall(false);
        break;
    case MS_Closing:
        _handleCloseWindow();
        break;
    case MS_HandUpCancelled:
        if (_toolBarController)
            _toolBarController->setMicButtonStatus(ZeMicButtonStatusHandsUp);
        break;
    case MS_ChangeCallMode:
        _handleChangeCallMode();
        break;
    case MS_DualMinimizedOrRestored:
        onDualWindowMinimized();
        break;
    case MS_DualClosed:
        onDualWindowClosed();
        break;
    case MS_RestoreMainFromFloating:
        recoveryMeetingwindowShow();
        break;
    case MS_ShowMain:
        show();
        break;
    case MS_HideMain:
        hide();
        break;
    case MS_ActivateMain:
        activateWindow();
        break;
    case MS_ShareStateChanged:
        _handleShareStateChanged();
        break;
    case MS_DualAnnotationClicked:
        onDualWindowAnnotationButtonClicked();
        break;
    default:
        break;
    }
}

void MeetingWindow::onMeetingDataChanged(MeetingDataType type)
{
    switch (type) {
    case MDT_ViewConfig:
        _handleMeetingViewConfig();
        break;
    case MDT_MeetingConfig:
        _handleMeetingConfig();
        break;
    case MDT_InstantRoomInfo:
        _handleMeetingRoomInfoForInstant();
        break;
    case MDT_CallState:
        _handleConfState();
        break;
    case MDT_ConfMembers:
        _handleConfMember();
        break;
    case MDT_ConfMgmt:
        _handleConfMgt();
        break;
    case MDT_ConfProperty:
        _handleConfProperty();
        break;
    case MDT_Watermark:
        _handleWatermarkInfo();
        break;
    case MDT_SystemAudioMuted:
        _showStripToast(tr("检测到系统已静音,您可能无法听到其他人的声音，建议调整音量"), true, false,
                        QStringLiteral("#CC393946"));
        break;
    case MDT_MicEnergy:
        _handleMicEnergyReported();
        break;
    case MDT_LocalVideoInfo:
        _handleLocalVideoChanged();
        break;
    case MDT_AudioOperationApplied:
        _handleAudioOperation(false);
        break;
    case MDT_AudioOperationByToolbar:
        _handleAudioOperation(true);
        break;
    case MDT_DualArrangement:
        onDualDisplayChanged();
        break;
    case MDT_CpuTooHigh:
        _showStripToast(tr("系统cpu占用过高，请检查其他应用使用情况"), false, true, QStringLiteral("#4A4A4A"));
        break;
    case MDT_ContentAnnotationAction: {
        const ZeAnnotationCellAction *action = _meetingController->dataProvider()->annotationCellAction();
        onRecvAnnotationAction(static_cast<AnnotationAction>(action->action), action->flag);
        break;
    }
    default:
        break;
    }
}
