#pragma once

#include "ILayoutWindow.h"

class IMeetingController;

/// Base of every layout window: keeps the meeting controller (not owned; it outlives the window,
/// which is destroyed at the meeting's end) and forwards the window's requests to it.
class ZeAbsLayoutWindow : public ILayoutWindow
{
public:
    explicit ZeAbsLayoutWindow(IMeetingController *controller);
    void onMeetingModeChanged() override {}

    void updateMeetingState(MeetingState state, ZeMeetingNotifyScopes scope) const;
    void updateMeetingData(MeetingDataType type, ZeMeetingNotifyScopes scope) const;
    void updateLocalVideoInfo(const ZEMK::ZeVideoInfo &info, ZEMK::ZeVideoInfoUpdateType type) const;
    void requestLayout() const;

protected:
    IMeetingController *_meetingController = nullptr;
};
