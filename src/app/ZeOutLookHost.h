#pragma once

#include "IZeOutLookHost.h"

/// What the calendar add-in service reads of the running client: the engine bridge's login state,
/// the schedule page address of its server configuration and the account's flag that hides the
/// creation of scheduled meetings, the application's language, the cloud configuration and the
/// capability words. Every answer is read when asked, never kept. The program installs one for the
/// whole run. GUI thread only.
class ZeOutLookHost : public IZeOutLookHost
{
public:
    bool isSignedIn() const override;
    QString meetingScheduleUrl() const override;
    bool hideScheduleCreate() const override;
    QString language() const override;
    QString cloudValue(const QString &key) const override;
    QVector<qint64> mixedCapabilityWords() const override;
};
