#include "ZeMeetingWindowImpl.h"

#include "UILogImpl.h"

#include <QDir>

ZeMeetingWindowImpl::ZeMeetingWindowImpl(QObject *parent)
    : ZeMeetingWindow(parent)
{
    _controller.setMeetingCallback(this);
}

// Configuration changes pass whole records: copy, change one field, hand the copy back.
template <typename Change>
void ZeMeetingWindowImpl::_changeMeetingConfig(Change change)
{
    ZEMK::ZeMeetingConfigData config = _controller.dataProvider()->meetingDataConfig();
    change(config);
    _controller.setMeetingConfig(config);
}

template <typename Change>
bool ZeMeetingWindowImpl::_changeViewConfig(Change change)
{
    ZEMK::ZeUiViewConfigData config = _controller.dataProvider()->viewConfig();
    change(config);
    _controller.setUiViewConfig(config);
    return true;
}

void ZeMeetingWindowImpl::makeCall(const QString &number, const QString &displayName, const QString &password,
                                   bool videoMute, bool audioMute, const QString &liveId, const QString &scheduleId,
                                   OrvaSDK::ZeCallMode callMode, bool ignoreAV)
{
    ZEMK::ZeMakeCallInfo info;
    info.number = number;
    info.name = displayName;
    info.pwd = password;
    info.videoMute = videoMute;
    info.audioMute = audioMute;
    info.liveId = liveId;
    info.scheduleId = scheduleId;
    info.callMode = callMode;
    info.ignoreAV = ignoreAV;
    _controller.makeCall(info);
}

void ZeMeetingWindowImpl::acceptCall(bool videoMute, bool audioMute)
{
    _controller.acceptCall(videoMute, audioMute);
}

void ZeMeetingWindowImpl::rejectCall()
{
    _controller.rejectCall();
}

void ZeMeetingWindowImpl::setScheduledStartTime(QString time)
{
    _changeMeetingConfig([&time](ZEMK::ZeMeetingConfigData &c) { c.startScheduledStartTime = time; });
}

void ZeMeetingWindowImpl::enableShareJoinMeeting(bool enable)
{
    _controller.setMeetingMode(enable ? ZEMK::ZeMeetingMode_ShareJoinMeeting : ZEMK::ZeMeetingMode_Normal);
}

void ZeMeetingWindowImpl::setLiveUrl(QString url)
{
    _changeMeetingConfig([&url](ZEMK::ZeMeetingConfigData &c) { c.liveUrl = url; });
}

bool ZeMeetingWindowImpl::isMeetingFinish()
{
    return _controller.isMeetingFinished();
}

bool ZeMeetingWindowImpl::isCompereWindowVisible()
{
    return _controller.isCompereWindowVisible();
}

void ZeMeetingWindowImpl::setCompereWindow(ICompereWindow *window)
{
    _controller.setCompereWindow(window);
}

void ZeMeetingWindowImpl::setSchemeTopic(const QString &topic)
{
    if (topic.isEmpty())
        return;
    _changeMeetingConfig([&topic](ZEMK::ZeMeetingConfigData &c) { c.schemeTopic = topic; });
}

void ZeMeetingWindowImpl::setQuitWhenCallfinish(bool quit)
{
    _changeMeetingConfig([quit](ZEMK::ZeMeetingConfigData &c) { c.quitWhenCallFinish = quit; });
}

void ZeMeetingWindowImpl::show()
{
    _controller.updateMeetingState(MS_ShowMain, ZeMeetingNotifyScope_Main);
}

void ZeMeetingWindowImpl::activateWindow()
{
    _controller.updateMeetingState(MS_ActivateMain, ZeMeetingNotifyScope_Main);
}

void ZeMeetingWindowImpl::hide()
{
    _controller.updateMeetingState(MS_HideMain, ZeMeetingNotifyScope_Main);
}

bool ZeMeetingWindowImpl::setWhiteBoardSavePath(const QString &path)
{
    if (path.isEmpty() || !QDir(path).exists()) {
        UILogImpl("UI", 2, "%s,error path: %s not exists", __FUNCTION__, path.toUtf8().constData());
        return false;
    }
    _changeMeetingConfig([&path](ZEMK::ZeMeetingConfigData &c) { c.whiteboardSavePath = path; });
    return true;
}

bool ZeMeetingWindowImpl::setInviteVisible(bool visible)
{
    return _changeViewConfig([visible](ZEMK::ZeUiViewConfigData &c) { c.inviteVisible = visible; });
}

void ZeMeetingWindowImpl::setInviteLink(const QString &link)
{
    _changeMeetingConfig([&link](ZEMK::ZeMeetingConfigData &c) { c.strInviteLink = link; });
}

bool ZeMeetingWindowImpl::setLinkVisible(bool visible)
{
    return _changeViewConfig([visible](ZEMK::ZeUiViewConfigData &c) { c.showInviteLink = visible; });
}

bool ZeMeetingWindowImpl::setRecordVisilbe(bool visible)
{
    return _changeViewConfig([visible](ZEMK::ZeUiViewConfigData &c) { c.recordBtnVisible = visible; });
}

bool ZeMeetingWindowImpl::setRemoteContralCameraBtnVisible(bool visible)
{
    return _changeViewConfig([visible](ZEMK::ZeUiViewConfigData &c) { c.remoteControlCameraBtnVisible = visible; });
}

bool ZeMeetingWindowImpl::setKeyBoardBtnVisible(bool visible)
{
    return _changeViewConfig([visible](ZEMK::ZeUiViewConfigData &c) { c.keyBoardBtnVisible = visible; });
}

void ZeMeetingWindowImpl::setMeetingTitle(const QString &title)
{
    _changeMeetingConfig([&title](ZEMK::ZeMeetingConfigData &c) { c.meetingTitle = title; });
}

bool ZeMeetingWindowImpl::setAIVirtualBGSelfUpload(bool visible)
{
    return _changeViewConfig([visible](ZEMK::ZeUiViewConfigData &c) { c.aiVirtualBGSelfUploadVisible = visible; });
}

void ZeMeetingWindowImpl::setCameraIsFilp(bool flip)
{
    _changeMeetingConfig([flip](ZEMK::ZeMeetingConfigData &c) { c.cameraFlip = flip; });
}

void ZeMeetingWindowImpl::closeWindow(ZeMeetingWindow::ZeMeetingWindowCloseForm form)
{
    _controller.closeWindow(static_cast<ZEMK::ZeMeetingWindowCloseFrom>(form));
    // Queued after the windows' own deletions, so no window outlives the controller.
    deleteLater();
}

void ZeMeetingWindowImpl::onMeetingInvited(QString displayName, OrvaSDK::ZeCallInfo callInfo, bool videoMute,
                                           bool audioMute)
{
    ZEMK::ZeMeetingInviteInfo invite;
    invite.displayName = displayName;
    invite.videoMute = videoMute;
    invite.audioMute = audioMute;
    invite.withdrawn = false;
    invite.callInfo = callInfo;
    _controller.invitedMeeting(invite);
}

void ZeMeetingWindowImpl::onMeetingFinished(QString reason)
{
    Q_EMIT sigMeetingFinished(reason);
}

void ZeMeetingWindowImpl::onSchemeMeetingAccept()
{
    Q_EMIT sigSchemeMeetingAccept();
}

void ZeMeetingWindowImpl::onEndMeetingUploadLog()
{
    Q_EMIT sigEndMeetingUploadLog();
}

void ZeMeetingWindowImpl::onQuitLive()
{
    Q_EMIT sigQuitLive();
}

void ZeMeetingWindowImpl::onCloseLive()
{
    Q_EMIT sigCloseLive();
}

void ZeMeetingWindowImpl::onAcceptedCall()
{
    Q_EMIT sigAcceptedCall();
}

#include "moc_ZeMeetingWindowImpl.cpp"
