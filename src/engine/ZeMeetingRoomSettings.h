#pragma once

#include "ZeAccountRecords.h"

#include <QString>
#include <QVariant>

/// The settings of the user's cloud meeting room by the JSON keys under which updates carry them.
/// Pure functions over a record; any thread.
class ZeMeetingRoomSettings
{
public:
    /// Writes one setting into the record: a flag takes a bool or a number (not 0 is true), a
    /// number a number or a bool, a text a text. False, leaving the record as it was, for a key
    /// that no update may change.
    [[nodiscard]] static bool apply(OrvaSDK::ZeCloudMeetingRoomResult *room, const QString &key,
                                    const QVariant &value);
    /// A switch the service carries as text: false when empty, "0" or "false" (any case).
    static bool textSwitch(const QString &text);
};
