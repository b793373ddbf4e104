#pragma once

#include "StandinTestClient.h"
#include "ZeLoginWindowFactory.h"
#include "ZeMeetingController.h"
#include "ZeMeetingWindowImpl.h"

#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

// The home window's tests run against the stand-in engine with the demo account signed in, as
// the program does after a login. The session also stands in for the program's login-window
// maker (it records each request and makes a plain widget) and captures the log lines.
class HomeTestSession
{
public:
    /// Loads the stand-in, starts the bridge and signs the demo account in; false with `error`.
    bool start(QString *error);
    /// Signs the demo account in again after a test that logged out.
    bool signIn();
    /// Signs another account of the scenario in; `withRoom`: waits for its own room's number too.
    bool signInAs(const std::string &account, const std::string &password, bool withRoom);
    /// The arguments of the stand-in's last request of `slot`.
    QJsonObject lastArguments(int slot) const;
    int requests(int slot) const;
    /// Delivers a callback from the stand-in's worker thread and waits until it reached the GUI
    /// thread's receivers.
    void inject(const StandinCallback &callback);
    /// Drains the stand-in's queue and the GUI thread's posted events.
    void settle();
    /// Ends the session as the program's event loop ends: services let go of what must not outlive
    /// the application object (the calendar add-in's web page). A test has no event loop that
    /// would say so; without this the web engine is torn down under a live page at exit.
    void finish();

    /// Log lines written since the last clearLog(), without the "UI " tag.
    static QStringList log();
    static void clearLog();
    static bool logged(const QString &line);

    QList<ZeLoginWindowRequest> loginRequests;
    QList<QPointer<QWidget>> loginWindows;
    StandinTestClient standin;
};

/// The meeting's layout window of type `Window` that the facade's controller made (the session's
/// call window, or the program's meeting window where a test registers it), or null.
template <typename Window> Window *homeTestLayoutWindow(ZeMeetingWindow *facade)
{
    if (!facade)
        return nullptr;
    for (ILayoutWindow *window : static_cast<ZeMeetingWindowImpl *>(facade)->controller()->windowController().windows()) {
        if (auto *found = dynamic_cast<Window *>(window))
            return found;
    }
    return nullptr;
}

namespace HomeTestSlots {
constexpr int login = 14;
constexpr int logout = 25;
constexpr int getClientConfig = 36;
constexpr int getLiveDomainUrl = 40;
constexpr int getMeetingRoomConfig = 41;
constexpr int callHistory = 49;
constexpr int makeCall = 50;
constexpr int dropCall = 51;
constexpr int acceptCall = 53;
constexpr int rejectCall = 54;
constexpr int setLocalPreviewFlip = 62;
constexpr int getMeetingRoomInfoForInstant = 124;
constexpr int enableAudioDump = 146;
constexpr int getHostMeetingUrl = 174;
constexpr int reConnectWsRightNow = 217;
} // namespace HomeTestSlots
