#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

/// The meetings' chat as the chat page showed it, which the service's "save chat record" export
/// writes out. The chat page reports the messages it shows and each change of one (a recall) to
/// the web server, which hands the report over on its own thread; the service reads the record
/// of a meeting on its worker when the export is downloaded. A report of another page load of the
/// same meeting starts its record anew. The service keeps a conversation while its meeting runs:
/// once the meeting ends for the user it is forgotten. Any thread.
class StandinChatRecord
{
public:
    struct Line
    {
        std::string id;
        int64_t timeMs = 0;     ///< when the message was sent, milliseconds since the epoch
        std::string name;       ///< the sender as the page shows it
        bool isPrivate = false; ///< sent to the user alone
        std::string text;       ///< the message as the page shows it
    };

    /// A page's report, a JSON object: "meeting", "page" (the page load) and "lines", the messages
    /// it showed since its last report, each with "id", "time", "name", "private" and "text"; a
    /// line for an id already there replaces it. False, and nothing kept, for a report that is no
    /// such object or holds a line too large.
    bool add(const QByteArray &json, QString *error);
    /// The lines of `meeting` in the order they were first reported.
    std::vector<Line> lines(const std::string &meeting) const;
    /// Drops the record of `meeting`, which has ended. A report its chat page still had under way is
    /// taken and not kept; the page of another join starts the record anew.
    void forget(const std::string &meeting);
    /// A call to `meeting` starts: a page load whose meeting had ended (one the client kept) reports
    /// into a new record again.
    void begin(const std::string &meeting);

private:
    struct Meeting
    {
        std::string page;
        bool ended = false; ///< the meeting of this page load is over
        std::vector<Line> lines;
        std::map<std::string, size_t> byId;
    };
    mutable std::mutex _mutex;
    std::map<std::string, Meeting> _meetings;
};
