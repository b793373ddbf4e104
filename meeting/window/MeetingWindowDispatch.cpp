#include "MeetingWindow.h"

void MeetingWindow::onMeetingSateChanged(MeetingState state)
{
    switch (state) {
    case MS_DualMinimizedOrRestored:
        onDualWindowMinimized();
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
    case MDT_Watermark:
        _handleWatermarkInfo();
        break;
    case MDT_MicEnergy:
        _handleMicEnergyReported();
        break;
    case MDT_DualArrangement:
        onDualDisplayChanged();
        break;
    default:
        break;
    }
}
