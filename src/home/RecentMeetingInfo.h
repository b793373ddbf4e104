#pragma once

#include <QMetaType>
#include <QString>

/// One number the share-screen page offers in its drop-down: a recent call's number and name.
struct RecentMeetingInfo
{
    QString number;
    QString displayName;
};
Q_DECLARE_METATYPE(RecentMeetingInfo)
