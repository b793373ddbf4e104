#include "ZeMeetingNotify.h"

#include "IMeetingNotifyListener.h"

void ZeMeetingNotify::setMeetingNotifyListener(IMeetingNotifyListener *listener)
{
    _listener = listener;
}

void ZeMeetingNotify::setMeetingState(MeetingState state, ZeMeetingNotifyScopes scope)
{
    switch (state) {
    case MS_MainMinimizedForShare:
        _pendingState |= MPS_MainMinimized;
        break;
    case MS_MainShown:
    case MS_MainRecovered:
    case MS_RestoreMainFromFloating:
        _pendingState &= ~uint32_t(MPS_MainMinimized);
        break;
    case MS_CallCentreViewUp:
        _pendingState |= MPS_CallCentreViewUp;
        break;
    case MS_CallCentreViewReset:
        _pendingState &= ~uint32_t(MPS_CallCentreViewUp);
        break;
    default:
        break;
    }
    if (_listener)
        _listener->onMeetingSateChanged(state, scope);
}

void ZeMeetingNotify::setMeetingData(MeetingDataType type, ZeMeetingNotifyScopes scope)
{
    if (_listener)
        _listener->onMeetingDataChanged(type, scope);
}

bool ZeMeetingNotify::testPendingState(MeetingPendingState state) const
{
    return (_pendingState & uint32_t(state)) != 0;
}
