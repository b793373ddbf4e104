#pragma once

#include "ILayoutProvider.h"
#include "ZeMeetingRecords.h"

#include <QString>

class ICompereWindow;
class ZeMeetingCallback;
class ZeMeetingDataProvider;

/// What the layout windows and the facade ask of the meeting controller. GUI thread only; every
/// notification it sends is delivered before the call returns.
class IMeetingController : public ILayoutProvider
{
public:
    ~IMeetingController() override = default;
    virtual void logMeetingKitVersion() = 0;
    virtual ZeMeetingDataProvider *dataProvider() = 0;
    virtual void makeCall(ZEMK::ZeMakeCallInfo &info) = 0;
    virtual void acceptCall(bool videoMute, bool audioMute) = 0;
    virtual void rejectCall() = 0;
    virtual void meetingFinished() = 0;
    virtual void closeWindow(ZEMK::ZeMeetingWindowCloseFrom from) = 0;
    virtual bool isMeetingFinished() = 0;
    virtual void updateMeetingState(MeetingState state, ZeMeetingNotifyScopes scope) = 0;
    virtual void updateMeetingData(MeetingDataType type, ZeMeetingNotifyScopes scope) = 0;
    virtual bool testMeetingPendState(MeetingPendingState state) = 0;
    virtual void setCompereWindow(ICompereWindow *window) = 0;
    virtual ICompereWindow *compereWindow() const = 0;
    virtual void destroyCompereWindow() = 0;
    virtual void loadCompere(bool stayHidden) = 0;
    virtual void setCompereWindowTitle(QString title) = 0;
    virtual bool isCompereWindowVisible() = 0;
    virtual void hideCompereWindow() = 0;
    virtual void openCompereWindow() = 0;
    virtual void setUiViewConfig(ZEMK::ZeUiViewConfigData &config) = 0;
    virtual void setMeetingConfig(ZEMK::ZeMeetingConfigData &config) = 0;
    virtual void setConfProperty(const OrvaSDK::ZeConfProperty &property) = 0;
    virtual void updateLocalVideoInfo(const ZEMK::ZeVideoInfo &info, ZEMK::ZeVideoInfoUpdateType type) = 0;
    virtual void audioOperation(bool byToolbar) = 0;
    virtual void updateShareOptions(OrvaSDK::ZeShareOption option, bool on) = 0;
    virtual void setMeetingCallback(ZeMeetingCallback *callback) = 0;
    virtual void meetingFinished(QString reason) = 0;
    virtual void schemeMeetingAccept() = 0;
    virtual void endMeetingUploadLog() = 0;
    virtual void quitLive() = 0;
    virtual void closeLive() = 0;
    virtual void acceptedCall() = 0;
    virtual void setMeetingMode(ZEMK::ZeMeetingMode mode) = 0;
};
