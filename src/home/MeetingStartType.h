#pragma once

#include <QMetaType>

/// How a share-screen start went: started, or refused with call error 1008 or 1009.
enum MeetingStartType {
    MeetingStartType_Start = 0,
    MeetingStartType_StartFailed = 1,
};
Q_DECLARE_METATYPE(MeetingStartType)
