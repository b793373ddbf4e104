#pragma once

#include "ZeMeetingWindow.h"

/// The facade's implementation. This first version runs no meeting yet: every request is logged
/// and refused, and nothing reports a result that did not happen.
class ZeMeetingWindowImpl : public ZeMeetingWindow
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeMeetingWindowImpl)
public:
    explicit ZeMeetingWindowImpl(QObject *parent);

    void makeCall(const QString &number, const QString &displayName, const QString &password, bool videoMute,
                  bool audioMute, const QString &liveId, const QString &scheduleId, OrvaSDK::ZeCallMode callMode,
                  bool ignoreAV) override;
    void acceptCall(bool videoMute, bool audioMute) override;
    void rejectCall() override;
    void setScheduledStartTime(QString time) override;
    void enableShareJoinMeeting(bool enable) override;
    void setLiveUrl(QString url) override;
    bool isMeetingFinish() override;
    bool isCompereWindowVisible() override;
    void setCompereWindow(ICompereWindow *window) override;
    void setSchemeTopic(const QString &topic) override;
    void setQuitWhenCallfinish(bool quit) override;
    void show() override;
    void activateWindow() override;
    void hide() override;
    bool setWhiteBoardSavePath(const QString &path) override;
    bool setInviteVisible(bool visible) override;
    void setInviteLink(const QString &link) override;
    bool setLinkVisible(bool visible) override;
    bool setRecordVisilbe(bool visible) override;
    bool setRemoteContralCameraBtnVisible(bool visible) override;
    bool setKeyBoardBtnVisible(bool visible) override;
    void setMeetingTitle(const QString &title) override;
    bool setAIVirtualBGSelfUpload(bool visible) override;
    void setCameraIsFilp(bool flip) override;

public Q_SLOTS:
    void closeWindow(ZeMeetingWindow::ZeMeetingWindowCloseForm form) override;
    void onMeetingInvited(QString displayName, OrvaSDK::ZeCallInfo callInfo, bool videoMute,
                          bool audioMute) override;

private:
    void _refuse(const char *operation) const;
};
