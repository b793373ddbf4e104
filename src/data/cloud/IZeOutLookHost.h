#pragma once

#include <QString>
#include <QVector>

/// What the calendar add-in service needs of the rest of the client: the engine bridge's login state,
/// schedule page address and hide-schedule-creation flag, the user-interface language, cloud values
/// and the capability words. The client installs one implementation before the first home window is
/// built; tests install a fake. Called on the GUI thread only.
class IZeOutLookHost
{
public:
    virtual ~IZeOutLookHost() = default;

    /// True while an account is signed in (the bridge's login state 0).
    virtual bool isSignedIn() const = 0;
    /// The meeting-schedule page address of the server configuration; carries "zh-CN" where the page
    /// language goes.
    virtual QString meetingScheduleUrl() const = 0;
    /// The signed-in account's flag that pages hide the creation of scheduled meetings.
    virtual bool hideScheduleCreate() const = 0;
    /// The current user-interface language, a locale name such as "en_US".
    virtual QString language() const = 0;
    /// A cloud configuration value; empty when there is none.
    virtual QString cloudValue(const QString &key) const = 0;
    /// The two bit words of the mixed capability list.
    virtual QVector<qint64> mixedCapabilityWords() const = 0;
};
