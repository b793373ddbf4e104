#include "LoginWindowPeers.h"

#include "UILogImpl.h"

// The home window and the meeting facade are not part of this build yet: nothing is shown and no
// call is placed, and the log says so.
bool LoginWindowPeers::showHome(HomeWidget *&home, const OrvaSDK::ZeScheduleMeetingInfo &notice)
{
    Q_UNUSED(home)
    Q_UNUSED(notice)
    UILogImpl("UI", 1, "%s no home window in this build", __FUNCTION__);
    return false;
}

ZeMeetingWindow *LoginWindowPeers::createMeeting(bool contentOnly)
{
    Q_UNUSED(contentOnly)
    UILogImpl("UI", 1, "%s no meeting window in this build", __FUNCTION__);
    return nullptr;
}

void LoginWindowPeers::onMeetingFinished(ZeMeetingWindow *, QObject *, const std::function<void(const QString &)> &)
{
}

void LoginWindowPeers::showMeeting(ZeMeetingWindow *)
{
}

void LoginWindowPeers::makeCall(ZeMeetingWindow *, const QString &, const QString &, const QString &, bool, bool, bool,
                                bool)
{
}

void LoginWindowPeers::setSchemeOptions(ZeMeetingWindow *, const QString &, bool)
{
}

void LoginWindowPeers::closeMeeting(ZeMeetingWindow *)
{
}

OrvaSDK::ZeVirtualBgImageList LoginWindowPeers::backgroundImages(const OrvaSDK::ZeClientConfigResult &)
{
    return {};
}
