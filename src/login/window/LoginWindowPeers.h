#pragma once

#include "ZeAccountRecords.h"
#include "ZeCallRecords.h"

#include <QString>

#include <functional>

class HomeWidget;
class QObject;
class ZeMeetingWindow;

/// The login window's calls into the windows it hands over to: the home window and the meeting
/// facade. Gathered here so that the login window's flows read the same whatever those windows'
/// own interfaces add. GUI thread only.
class LoginWindowPeers
{
public:
    /// Shows the home window (made without parent when there is none yet), loads its camera and
    /// microphone defaults and hands it a scheduled-meeting notice whose title and id are longer
    /// than one byte. False when no home window can be shown.
    static bool showHome(HomeWidget *&home, const OrvaSDK::ZeScheduleMeetingInfo &notice);

    /// A new meeting facade without parent (content-only for a share-join meeting); the caller
    /// closes it when its meeting ends, and it deletes itself then. Null when none can be made.
    static ZeMeetingWindow *createMeeting(bool contentOnly);
    static void onMeetingFinished(ZeMeetingWindow *meeting, QObject *context,
                                  const std::function<void(const QString &)> &handler);
    /// Shows and activates the meeting's window.
    static void showMeeting(ZeMeetingWindow *meeting);
    /// Places the call: content-only calls use call mode 6, others 0; no live or schedule id.
    static void makeCall(ZeMeetingWindow *meeting, const QString &number, const QString &name, const QString &password,
                         bool muteCamera, bool muteMic, bool contentOnly, bool ignoreAV);
    static void setSchemeOptions(ZeMeetingWindow *meeting, const QString &topic, bool quitWhenCallFinish);
    /// Closes the facade (close origin 1) and schedules its deletion.
    static void closeMeeting(ZeMeetingWindow *meeting);

    /// The virtual-background addresses of a client-configuration result.
    static OrvaSDK::ZeVirtualBgImageList backgroundImages(const OrvaSDK::ZeClientConfigResult &result);

private:
    LoginWindowPeers() = delete;
};
