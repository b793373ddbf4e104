#pragma once

#include "ZeEngineMetaTypes.h"

#include <QObject>
#include <QPointer>
#include <QString>

class ZeDialog;

/// Follows the local user through the breakout groups of a meeting. The meeting window hands it
/// the user's group entry of every conference-management record that carries groups; from these
/// it decides whether the user entered a group, went back to the main meeting, or gained or lost
/// the group's admin right, tells the window through three signals and shows one short notice per
/// event. A group admin who leaves the meeting is asked first whether to end the group discussion
/// for the group or to leave alone; the end request goes to the engine from here.
///
/// One per meeting window, made with the window as Qt parent the first time a record carries
/// groups. Group names come from other users: they reach the notices escaped. GUI thread only;
/// the bridge's signals are queued to it.
class GroupHandler : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(GroupHandler)
public:
    /// The main conference, which an admin's end request names.
    struct ConfInfo
    {
        QString meetingId;
        QString meetingNumber;
    };

    explicit GroupHandler(QObject *parent);
    ~GroupHandler() override;

    void updateConf(const ConfInfo &info);
    /// The decision step for one group entry (the first of a record's list).
    void updateGroup(const OrvaSDK::ZeGroupInfo &info);
    bool inGroup() const { return _inGroup; }
    QString getGroupName() const { return _groupName; }
    bool isAdmin() const { return _admin; }
    /// True when the user may leave at once. A group admin is asked instead (the "close" notice)
    /// and the meeting goes on until the answer.
    bool shouldQuitMeeting();

    /// The group name of an entry: its Base64 text decoded and read as UTF-8 up to the first zero
    /// byte; empty (and logged) when the text does not decode.
    static QString decodeGroupName(const char *name);
    /// The notice on screen, or null.
    ZeDialog *notice() const;
    bool noticePending() const { return _noticeTimerId != -1; }

public Q_SLOTS:
    void onConfStateChanged(const OrvaSDK::ZeCallStateInfo &info);
    void onEndGroupResponse(const OrvaSDK::ZeBaseResult &result);

Q_SIGNALS:
    void groupTypeChanged(int type);
    void groupLeaderChanged(bool leader);
    void sigGroupLeaveMeeting();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    enum class Notice {
        Enter,
        Leave,
        Admin,
        Close,
    };
    void _show(Notice kind);
    void _stopNoticeTimer();
    void _onCloseAnswer(int sign);

    bool _admin = false;
    QString _groupName;
    bool _inGroup = false;
    QByteArray _rawGroupName; // as the engine sent it, to recognise a new group
    ConfInfo _conf;
    QPointer<ZeDialog> _notice; // no parent: deleted later when replaced and by the destructor
    int _noticeTimerId = -1;
};
