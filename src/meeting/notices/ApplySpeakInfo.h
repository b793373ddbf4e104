#pragma once

#include <QMetaType>
#include <QString>
#include <QStringList>

/// One apply-to-speak notice as the meeting window hands it to the request list.
struct ApplySpeakInfo
{
    QString name;       // the requester's display name, Base64 of its UTF-8 bytes
    QString type;       // "requestSpeak" asks (again); any other kind ends the request
    QString id;         // the requester; one pending request each
    QString time;       // decimal milliseconds since the epoch
    QStringList extras; // carried along, read by nobody
};

Q_DECLARE_METATYPE(ApplySpeakInfo)
