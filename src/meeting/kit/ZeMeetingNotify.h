#pragma once

#include "ZeMeetingDefines.h"

#include <cstdint>

class IMeetingNotifyListener;

/// Keeps the pending bits of one meeting and hands every notification to its one listener at
/// once, in the caller's thread. A notification sent before a listener exists still moves the bits.
class ZeMeetingNotify
{
public:
    ZeMeetingNotify() = default;
    void setMeetingNotifyListener(IMeetingNotifyListener *listener);
    void setMeetingState(MeetingState state, ZeMeetingNotifyScopes scope);
    void setMeetingData(MeetingDataType type, ZeMeetingNotifyScopes scope);
    bool testPendingState(MeetingPendingState state) const;

private:
    IMeetingNotifyListener *_listener = nullptr; // not owned
    uint32_t _pendingState = MPS_Default;
};
