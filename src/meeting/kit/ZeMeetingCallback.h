#pragma once

#include <QString>

/// The meeting controller's reports to the facade that owns it.
class ZeMeetingCallback
{
public:
    virtual ~ZeMeetingCallback() = default;
    virtual void onMeetingFinished(QString reason) = 0;
    virtual void onSchemeMeetingAccept() = 0;
    virtual void onEndMeetingUploadLog() = 0;
    virtual void onQuitLive() = 0;
    virtual void onCloseLive() = 0;
    virtual void onAcceptedCall() = 0;
};
