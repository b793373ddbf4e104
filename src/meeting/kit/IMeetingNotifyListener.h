#pragma once

#include "ZeMeetingDefines.h"

/// The single receiver of the notifier: routes a number to the windows its scope selects.
class IMeetingNotifyListener
{
public:
    virtual ~IMeetingNotifyListener() = default;
    virtual void onMeetingSateChanged(MeetingState state, ZeMeetingNotifyScopes scope) = 0;
    virtual void onMeetingDataChanged(MeetingDataType type, ZeMeetingNotifyScopes scope) = 0;
};
