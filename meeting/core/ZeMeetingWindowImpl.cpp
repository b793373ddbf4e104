#include "ZeMeetingWindowImpl.h"

#include "UILogImpl.h"

ZeMeetingWindowImpl::ZeMeetingWindowImpl(QObject *parent)
    : ZeMeetingWindow(parent)
{
}

void ZeMeetingWindowImpl::_refuse(const char *operation) const
{
    UILogImpl("UI", 1, "%s refused: no meeting controller in this build", operation);
}

void ZeMeetingWindowImpl::makeCall(const QString &, const QString &, const QString &, bool, bool, const QString &,
                                   const QString &, OrvaSDK::ZeCallMode, bool)
{
    _refuse(__FUNCTION__);
}
void ZeMeetingWindowImpl::acceptCall(bool, bool) { _refuse(__FUNCTION__); }
void ZeMeetingWindowImpl::rejectCall() { _refuse(__FUNCTION__); }
void ZeMeetingWindowImpl::setScheduledStartTime(QString) { _refuse(__FUNCTION__); }
void ZeMeetingWindowImpl::enableShareJoinMeeting(bool) { _refuse(__FUNCTION__); }
void ZeMeetingWindowImpl::setLiveUrl(QString) { _refuse(__FUNCTION__); }
bool ZeMeetingWindowImpl::isMeetingFinish() { return false; }
bool ZeMeetingWindowImpl::isCompereWindowVisible() { return false; }
void ZeMeetingWindowImpl::setCompereWindow(ICompereWindow *) { _refuse(__FUNCTION__); }
void ZeMeetingWindowImpl::setSchemeTopic(const QString &) { _refuse(__FUNCTION__); }
void ZeMeetingWindowImpl::setQuitWhenCallfinish(bool) { _refuse(__FUNCTION__); }
void ZeMeetingWindowImpl::show() { _refuse(__FUNCTION__); }
void ZeMeetingWindowImpl::activateWindow() { _refuse(__FUNCTION__); }
void ZeMeetingWindowImpl::hide() { _refuse(__FUNCTION__); }
bool ZeMeetingWindowImpl::setWhiteBoardSavePath(const QString &) { _refuse(__FUNCTION__); return false; }
bool ZeMeetingWindowImpl::setInviteVisible(bool) { _refuse(__FUNCTION__); return false; }
void ZeMeetingWindowImpl::setInviteLink(const QString &) { _refuse(__FUNCTION__); }
bool ZeMeetingWindowImpl::setLinkVisible(bool) { _refuse(__FUNCTION__); return false; }
bool ZeMeetingWindowImpl::setRecordVisilbe(bool) { _refuse(__FUNCTION__); return false; }
bool ZeMeetingWindowImpl::setRemoteContralCameraBtnVisible(bool) { _refuse(__FUNCTION__); return false; }
bool ZeMeetingWindowImpl::setKeyBoardBtnVisible(bool) { _refuse(__FUNCTION__); return false; }
void ZeMeetingWindowImpl::setMeetingTitle(const QString &) { _refuse(__FUNCTION__); }
bool ZeMeetingWindowImpl::setAIVirtualBGSelfUpload(bool) { _refuse(__FUNCTION__); return false; }
void ZeMeetingWindowImpl::setCameraIsFilp(bool) { _refuse(__FUNCTION__); }

void ZeMeetingWindowImpl::closeWindow(ZeMeetingWindow::ZeMeetingWindowCloseForm)
{
    deleteLater(); // the caller never deletes the facade
}

void ZeMeetingWindowImpl::onMeetingInvited(QString, OrvaSDK::ZeCallInfo, bool, bool) { _refuse(__FUNCTION__); }
