#pragma once

#include <QObject>
#include <QScopedPointer>
#include <QString>
#include <QVariantMap>

namespace OrvaSDK {
struct ZeIMPermission;
}

/// The in-meeting chat manager. It keeps the engine's latest chat-permission record and answers
/// from it whether chat, and chat with the host from the waiting room, is allowed in the meeting in
/// progress. No chat window exists yet: the window state is 0, `display` shows nothing and the
/// unread count stays 0 until a chat page reports one.
///
/// Lives on the GUI thread; the bridge's permission signal is queued to it.
class IMManager : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(IMManager)
public:
    /// Made on first use; must first be called on the GUI thread.
    static IMManager *instance();
    ~IMManager() override;

    /// Chat is switched "on" for the meeting in progress.
    bool enableIM() const;
    /// A participant in the waiting room may chat with the host of the meeting in progress.
    bool enableWaiterChatToHost() const;
    int getUnreadCount() const;
    /// The chat page's unread count changed: kept and published as "sigIMUnreadCountDidChanged".
    void setUnreadCount(int count);
    /// 0 closed, 1 loaded and hidden, 2 shown, 3 minimised.
    int getDisplayState() const;
    void display();
    /// Closes the chat window. No chat window is made yet, so nothing is running to close.
    void close();
    /// Ends chat for the meeting that is over: forgets its permission record, so that the next
    /// meeting starts from none, and closes the chat window.
    void exitMeeting();

    /// Takes a permission record as the engine reports it; the bridge's signal lands here.
    void setPermission(const OrvaSDK::ZeIMPermission &permission);

Q_SIGNALS:
    void sigMeetingConfigChanged();

private:
    IMManager();
    /// A record counts only for the meeting in progress; before the bridge knows a meeting id
    /// (waiting room, connecting) the latest record is the meeting's.
    bool _recordIsCurrent() const;

    static QScopedPointer<IMManager> _self;
    QString _chatSwitch;
    QString _meetingId;
    QString _secondChatSwitch;
    QString _waiterChatToHost;
    int _unreadCount = 0;
};
