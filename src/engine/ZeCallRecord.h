#pragma once

#include <QImage>
#include <QList>
#include <QMetaType>
#include <QString>

/// One call-history entry as the entry pages list it, built by the bridge from the engine's
/// history and the user's own meeting room.
struct ZeCallRecord
{
    QString displayName; ///< the other party, or the own room's name
    QString number;
    QString timeText; ///< "hh:mm", "昨天" translated, "MM/dd" or "MM月dd日", "yy/MM/dd" or "yy年MM月dd日"
    QImage avatar;
    QImage roomIcon;
    QImage typeIcon;
    QString deviceType; ///< the kind of device or room at the other end, "CONFERENCE" for rooms
    QString avatarUrl;
    qint64 engineValue = 0;
    qint32 callType = 0; ///< 0 outgoing, 1 incoming, 2 missed, 3 the user's own meeting room
    bool isOwnRoomEntry = false;
};
Q_DECLARE_METATYPE(ZeCallRecord)
