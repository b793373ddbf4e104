#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include <functional>

class QTimer;

namespace OrvaSDK {
struct ZeCloudMeetingRoomResult;
}

/// The changes of the user's cloud meeting room that the room page and the recording page make,
/// and their way to the service. Each page records its changes here under their JSON keys; a batch
/// leaves 3000 ms after its first change (a later change does not put it off) or at once when the
/// page is left.
///
/// The service's results name no request, so this one program-wide object keeps its sends in
/// order: each result belongs to the oldest outstanding send of its kind and reaches only the page
/// that sent it (`sigUpdateResult`, `sigChargeMeetingResult`), and a success writes the values
/// that were sent, and only those, into the bridge's cached room record. GUI thread only.
class MeetingRoomConfigUpdate : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(MeetingRoomConfigUpdate)
public:
    enum Kind {
        RoomUpdate = 0,          ///< `updateConfConfig`
        ChargeMeetingUpdate = 1, ///< `updateConfigForChargeMeeting`
    };
    Q_ENUM(Kind)

    /// The wait of a batch: while a user keeps changing settings, a page sends at most one update
    /// in this time, plus one when it is left.
    static constexpr int kBatchDelayMs = 3000;

    static MeetingRoomConfigUpdate *instance();

    /// The page's pending changes, ordered by key.
    QVariantMap pending(const QObject *page) const;
    /// Writes the page's pending changes over `room`, so that what waits for its batch stays shown
    /// as the user left it.
    void applyPending(const QObject *page, OrvaSDK::ZeCloudMeetingRoomResult *room) const;
    void record(QObject *page, const QString &key, const QVariant &value);
    void remove(QObject *page, const QString &key);
    /// Drops every pending change of the page without sending it.
    void drop(QObject *page);

    /// The delayed send: unless a batch of the page is already waiting, `send` runs when the
    /// page's batch timer (a child of the page, so it never fires after the page is gone) is due.
    void schedule(QObject *page, const std::function<void()> &send);
    /// The page's batch timer, or null before its first batch.
    QTimer *batchTimer(const QObject *page) const;

    /// Sends every pending change of the page as one update of the room and clears them; nothing
    /// when none is pending.
    void send(QObject *page, const QString &roomId);
    /// Sends every pending change through the scheduled-meeting configuration of the room with
    /// this number; then only "onlyScheduledCall" stops being pending, the others leave again with
    /// the next `send`.
    void sendChargeMeeting(QObject *page, const QString &meetingNumber);

    /// Sends that wait for their result.
    int outstanding() const { return _sent.size(); }

    /// One compact JSON object of the changes, members in key order, texts as recorded (UTF-8).
    static QByteArray compactText(const QVariantMap &changes);

Q_SIGNALS:
    /// The result of an update that `page` sent (0 = stored).
    void sigUpdateResult(QObject *page, int code);
    void sigChargeMeetingResult(QObject *page, int code);

private:
    MeetingRoomConfigUpdate();
    struct PageState
    {
        QVariantMap pending;
        QPointer<QTimer> timer;
    };
    struct Sent
    {
        QPointer<QObject> page;
        Kind kind;
        QVariantMap values;
    };
    PageState &_state(QObject *page);
    void _onResult(Kind kind, int code);

    QMap<const QObject *, PageState> _pages;
    QList<Sent> _sent;
};
