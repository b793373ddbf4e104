#pragma once

#include "ZeEngineMetaTypes.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QLabel;
class QWidget;

/// How a meeting facade is closed; the home window closes it "from home".
enum class ZeMeetingWindowSeamCloseFrom {
    None = 0,
    Login = 1,
    Home = 2,
    CloseAndQuit = 3,
};

/// The least meeting facade the home window needs while the meeting library is not merged: it
/// places the call through the engine bridge, shows a small window with the meeting number and a
/// hang-up button, and reports the meeting's end when the bridge reports the call disconnected,
/// with the bridge's reason. It reports nothing that did not happen. One facade per meeting; it
/// deletes itself after `closeWindow`. GUI thread only.
class ZeMeetingWindowSeam : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeMeetingWindowSeam)
public:
    static ZeMeetingWindowSeam *create(bool enableShareJoinMeeting, QWidget *parent);
    ~ZeMeetingWindowSeam() override;

    void makeCall(const QString &number, const QString &name, const QString &pwd, bool muteCamera, bool muteMic,
                  const QString &liveId, const QString &scheduleId, OrvaSDK::ZeCallMode callMode, bool ignoreAV);
    void setScheduledStartTime(const QString &time) { _scheduledStartTime = time; }
    QString scheduledStartTime() const { return _scheduledStartTime; }
    void enableShareJoinMeeting(bool enable) { _shareJoin = enable; }
    bool isShareJoinMeeting() const { return _shareJoin; }
    void setLiveUrl(const QString &url) { _liveUrl = url; }
    bool isMeetingFinish() const { return _finished; }
    bool isCompereWindowVisible() const { return false; }
    void setCompereWindow(QWidget *window) { _compereWindow = window; }
    void setSchemeTopic(const QString &topic) { _schemeTopic = topic; }
    QString schemeTopic() const { return _schemeTopic; }
    void setQuitWhenCallfinish(bool quit) { _quitWhenFinished = quit; }
    bool quitWhenCallfinish() const { return _quitWhenFinished; }
    void show();
    void hide();
    bool isShown() const;
    void closeWindow(ZeMeetingWindowSeamCloseFrom from);
    void onMeetingInvited(const QString &displayName, const OrvaSDK::ZeCallInfo &info, bool cameraMute, bool micMute);

Q_SIGNALS:
    void sigMeetingFinished(QString reason);
    void sigSchemeMeetingAccept();
    void sigEndMeetingUploadLog();
    void sigQuitLive();
    void sigCloseLive();
    void sigAcceptedCall();

private:
    explicit ZeMeetingWindowSeam(bool shareJoin);
    void _onCallState(const OrvaSDK::ZeCallStateInfo &info);

    QWidget *_window = nullptr; // owned, deleted by the destructor
    QLabel *_title = nullptr;
    QPointer<QWidget> _compereWindow;
    QString _number;
    QString _scheduledStartTime;
    QString _liveUrl;
    QString _schemeTopic;
    bool _shareJoin = false;
    bool _quitWhenFinished = false;
    bool _connected = false;
    bool _finished = false;
    bool _closing = false;
};
