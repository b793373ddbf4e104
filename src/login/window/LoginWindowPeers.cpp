#include "LoginWindowPeers.h"

#include "HomeWidget.h"
#include "UILogImpl.h"
#include "ZeMeetingWindow.h"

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

// The facade deletes itself after closeWindow, so it has no parent: the login window that made it
// may be gone by the time the meeting ends.
ZeMeetingWindow *LoginWindowPeers::createMeeting(bool contentOnly)
{
    ZeMeetingWindow *meeting = ZeMeetingWindow::create(contentOnly, nullptr);
    if (!meeting)
        UILogImpl("UI", 0, "%s no meeting window could be made", __FUNCTION__);
    return meeting;
}

void LoginWindowPeers::onMeetingFinished(ZeMeetingWindow *meeting, QObject *context,
                                         const std::function<void(const QString &)> &handler)
{
    if (!meeting || !context || !handler)
        return;
    QObject::connect(meeting, &ZeMeetingWindow::sigMeetingFinished, context,
                     [handler](const QString &reason) { handler(reason); });
}

void LoginWindowPeers::showMeeting(ZeMeetingWindow *meeting)
{
    if (!meeting)
        return;
    meeting->show();
    meeting->activateWindow();
}

void LoginWindowPeers::makeCall(ZeMeetingWindow *meeting, const QString &number, const QString &name,
                                const QString &password, bool muteCamera, bool muteMic, bool contentOnly, bool ignoreAV)
{
    if (!meeting)
        return;
    meeting->makeCall(number, name, password, muteCamera, muteMic, QString(), QString(),
                      contentOnly ? OrvaSDK::ZeCallMode_ContentOnly : OrvaSDK::ZeCallMode_Normal, ignoreAV);
}

void LoginWindowPeers::setSchemeOptions(ZeMeetingWindow *meeting, const QString &topic, bool quitWhenCallFinish)
{
    if (!meeting)
        return;
    meeting->setSchemeTopic(topic);
    meeting->setQuitWhenCallfinish(quitWhenCallFinish);
}

void LoginWindowPeers::closeMeeting(ZeMeetingWindow *meeting)
{
    if (meeting)
        meeting->closeWindow(ZeMeetingWindow::FromLogin);
}

OrvaSDK::ZeVirtualBgImageList LoginWindowPeers::backgroundImages(const OrvaSDK::ZeClientConfigResult &result)
{
    return result.virtualBgImageList();
}
