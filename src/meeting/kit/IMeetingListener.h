#pragma once

#include "ZeMeetingDefines.h"

/// Receives a meeting's numbered notifications. Called synchronously on the GUI thread; the
/// receiver re-reads what changed from the data provider.
class IMeetingListener
{
public:
    virtual ~IMeetingListener() = default;
    virtual void onMeetingSateChanged(MeetingState state) = 0;
    virtual void onMeetingDataChanged(MeetingDataType type) = 0;
};
