#pragma once

#include <QObject>
#include <QScopedPointer>
#include <QString>

/// Relays what the service's web pages and links ask of native windows: start a meeting, open
/// meeting control, show an announcement, open the notice centre. The web pages that would raise
/// these requests are not part of this version, so nothing emits them yet; windows connect to
/// them all the same. GUI thread only.
class H5Manager : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(H5Manager)
public:
    static H5Manager *getInstance();
    /// Start-up and shutdown of the relay (the program's start and end).
    static void init();
    static void close();
    ~H5Manager() override;

    /// Closes the live-broadcast window if one is open.
    void closeLive();

Q_SIGNALS:
    void sigMeetingStart(QString callNumber, QString scheduledMeetingId);
    void sigCompereStart(QString scheduledMeetingId, QString meetingNum, QString name);
    void sigAnnouncementWebHeight(int height);
    void sigOpenNotificationCenter();

private:
    H5Manager();
    static QScopedPointer<H5Manager> _self; // made by init() or the first getInstance()
};
