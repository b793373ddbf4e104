#pragma once

#include "ZeMeetingCallback.h"
#include "ZeMeetingController.h"
#include "ZeMeetingWindow.h"

/// The facade: owns the meeting's controller (and with it the data provider and the windows'
/// list), turns each request into one controller call and the controller's reports into signals.
class ZeMeetingWindowImpl : public ZeMeetingWindow, public ZeMeetingCallback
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

    void onMeetingFinished(QString reason) override;
    void onSchemeMeetingAccept() override;
    void onEndMeetingUploadLog() override;
    void onQuitLive() override;
    void onCloseLive() override;
    void onAcceptedCall() override;

    /// The meeting's controller, for the program's tests and diagnostics.
    ZeMeetingController *controller() { return &_controller; }

public Q_SLOTS:
    void closeWindow(ZeMeetingWindow::ZeMeetingWindowCloseForm form) override;
    void onMeetingInvited(QString displayName, OrvaSDK::ZeCallInfo callInfo, bool videoMute,
                          bool audioMute) override;

private:
    template <typename Change>
    void _changeMeetingConfig(Change change);
    template <typename Change>
    bool _changeViewConfig(Change change);

    ZeMeetingController _controller;
};
