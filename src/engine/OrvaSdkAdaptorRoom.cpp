// The cached record of the user's own cloud meeting room, which the settings pages read and keep
// current after the service stored their changes.
#include "OrvaSdkAdaptor.h"

#include "OrvaSdkAdaptorSupport.h"
#include "UILogImpl.h"
#include "ZeMeetingRoomSettings.h"

#include <QMutexLocker>

namespace {

using OrvaSdkAdaptorSupport::utf8;

// The user record keeps the room's texts beside the record; they must never tell another story.
void syncRoomTexts(UserInfo &user)
{
    const OrvaSDK::ZeCloudMeetingRoomResult &room = user.meetingRoomConfig;
    user.meetingRoomNumber = utf8(room.roomNumber);
    user.meetingRoomPassword = utf8(room.roomPassword);
    user.meetingRoomName = utf8(room.roomName);
    user.meetingControlPassword = utf8(room.controlPassword);
}

} // namespace

OrvaSDK::ZeCloudMeetingRoomResult OrvaSdkAdaptor::meetingRoomConfig() const
{
    QMutexLocker locker(&_lock);
    return userInfo.meetingRoomConfig;
}

void OrvaSdkAdaptor::setMeetingRoomConfig(const OrvaSDK::ZeCloudMeetingRoomResult &room)
{
    QMutexLocker locker(&_lock);
    userInfo.meetingRoomConfig = room;
    syncRoomTexts(userInfo);
}

void OrvaSdkAdaptor::applyMeetingRoomChanges(const QVariantMap &changes)
{
    QStringList unknown;
    {
        QMutexLocker locker(&_lock);
        for (auto it = changes.cbegin(); it != changes.cend(); ++it) {
            if (!ZeMeetingRoomSettings::apply(&userInfo.meetingRoomConfig, it.key(), it.value()))
                unknown << it.key();
        }
        syncRoomTexts(userInfo);
    }
    if (!unknown.isEmpty())
        UILogImpl("UI", 1, "%s, not a room setting: %s", __FUNCTION__, unknown.join(QLatin1Char(',')).toUtf8().constData());
}
