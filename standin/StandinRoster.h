#pragma once

#include <QByteArray>
#include <QString>

#include <mutex>
#include <string>
#include <vector>

/// Who is in the call the stand-in runs, as the service's meeting-control pages ask for it: the
/// service writes it on its worker whenever the roster changes (a join, a leave, the end of the
/// call), the web server reads it on its own thread for "/members/roster". Any thread.
class StandinRoster
{
public:
    struct Entry
    {
        std::string name;
        bool camera = false;
        bool microphone = false;
    };

    /// The roster of the meeting `number` from now on; every publish counts one version up.
    void publish(const std::string &number, std::vector<Entry> entries);
    /// The call ended: no meeting has a live roster.
    void clear();
    /// {"conferenceNo": number, "live": bool, "version": n, "participants": [{"name", "camera",
    /// "microphone"}, ...]}; "live" is false (and the list empty) for a meeting not in the call.
    QByteArray json(const QString &number) const;

private:
    mutable std::mutex _mutex;
    std::string _number;
    std::vector<Entry> _entries;
    quint64 _version = 0;
};
