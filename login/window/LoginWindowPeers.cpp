#include "LoginWindowPeers.h"

#include "HomeWidget.h"
#include "UILogImpl.h"

#include <cstring>

// The home window is a top-level window that lives until the session ends; it outlives the login
// window that made it, so it has no parent.
bool LoginWindowPeers::showHome(HomeWidget *&home, const OrvaSDK::ZeScheduleMeetingInfo &notice)
{
    if (!home)
        home = new HomeWidget(nullptr);
    home->loadAVDefaultSetting();
    if (std::strlen(notice.title.c_str()) > 1 && std::strlen(notice.scheduleId.c_str()) > 1)
        home->scheduleMeetingNotification(notice);
    home->show();
    return true;
}

// The meeting facade is not part of this build yet: no call is placed, and the log says so.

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
