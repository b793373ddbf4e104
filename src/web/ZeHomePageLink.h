#pragma once

#include <QString>

/// One join or host link of the home window's list pages (schedule, contacts), read the way the
/// scheme handler reads the same links: the kind comes from the link's host ("call" and
/// "calluserroom" join, "hostmeeting" opens meeting control), never from a word anywhere in the
/// text, and every value is the whole value of its own query item. Pure; any thread.
struct ZeHomePageLink
{
    enum Kind {
        Other = 0, // not a join or host link: nothing to act on
        Join,      // "call" or "calluserroom"
        Host,      // "hostmeeting"
    };

    /// Reads a link text as the page handed it on (already percent-decoded once).
    static ZeHomePageLink parse(const QString &text);

    Kind kind = Other;
    /// Join: the country code (unless "null") and the number, or "uid=" and the user id.
    QString callNumber;
    /// Host: the meeting number.
    QString meetingNumber;
    QString title;
    QString scheduleId;
    QString startTime;
    QString password;
};
