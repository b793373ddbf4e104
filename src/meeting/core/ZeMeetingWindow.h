#pragma once

#include "ZeMeetingRecords.h"

#include <QObject>
#include <QString>

class ICompereWindow;
class QWidget;

/// The only door into a meeting for the rest of the program. The home and login windows make one
/// per meeting with `create`, configure it, start or answer a call and listen to its signals.
/// After `closeWindow` it deletes itself on the event loop; callers never delete it.
class ZeMeetingWindow : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeMeetingWindow)
public:
    /// Numbered like ZEMK::ZeMeetingWindowCloseFrom and handed on unchanged.
    enum ZeMeetingWindowCloseForm {
        FromNone = ZEMK::ZeMeetingWindowCloseForm_FromNone,
        FromLogin = ZEMK::ZeMeetingWindowCloseForm_FromLogin,
        FromHome = ZEMK::ZeMeetingWindowCloseForm_FromHome,
        CloseAndQuit = ZEMK::ZeMeetingWindowCloseForm_CloseAndQuit,
    };
    Q_ENUM(ZeMeetingWindowCloseForm)

    /// A new meeting (share-join meeting when `shareJoin`), its windows already made.
    static ZeMeetingWindow *create(bool shareJoin, QWidget *parent = nullptr);

    virtual void makeCall(const QString &number, const QString &displayName, const QString &password,
                          bool videoMute, bool audioMute, const QString &liveId, const QString &scheduleId,
                          OrvaSDK::ZeCallMode callMode, bool ignoreAV) = 0;
    virtual void acceptCall(bool videoMute, bool audioMute) = 0;
    virtual void rejectCall() = 0;
    virtual void setScheduledStartTime(QString time) = 0;
    virtual void enableShareJoinMeeting(bool enable) = 0;
    virtual void setLiveUrl(QString url) = 0;
    virtual bool isMeetingFinish() = 0;
    virtual bool isCompereWindowVisible() = 0;
    /// The window stays the caller's.
    virtual void setCompereWindow(ICompereWindow *window) = 0;
    virtual void setSchemeTopic(const QString &topic) = 0;
    virtual void setQuitWhenCallfinish(bool quit) = 0;
    virtual void show() = 0;
    virtual void activateWindow() = 0;
    virtual void hide() = 0;
    /// False, storing nothing, when the folder does not exist.
    [[nodiscard]] virtual bool setWhiteBoardSavePath(const QString &path) = 0;
    virtual bool setInviteVisible(bool visible) = 0;
    virtual void setInviteLink(const QString &link) = 0;
    virtual bool setLinkVisible(bool visible) = 0;
    virtual bool setRecordVisilbe(bool visible) = 0;
    virtual bool setRemoteContralCameraBtnVisible(bool visible) = 0;
    virtual bool setKeyBoardBtnVisible(bool visible) = 0;
    virtual void setMeetingTitle(const QString &title) = 0;
    virtual bool setAIVirtualBGSelfUpload(bool visible) = 0;
    virtual void setCameraIsFilp(bool flip) = 0;

public Q_SLOTS:
    virtual void closeWindow(ZeMeetingWindow::ZeMeetingWindowCloseForm form) = 0;
    virtual void onMeetingInvited(QString displayName, OrvaSDK::ZeCallInfo callInfo, bool videoMute,
                                  bool audioMute) = 0;

Q_SIGNALS:
    void sigMeetingFinished(QString reason);
    void sigSchemeMeetingAccept();
    void sigEndMeetingUploadLog();
    void sigQuitLive();
    void sigCloseLive();
    void sigAcceptedCall();

protected:
    explicit ZeMeetingWindow(QObject *parent);
};
