#pragma once

#include "ZeAccountRecords.h"

#include <cstring>

namespace OrvaSDK {

/// One setting of the user's cloud meeting room that an update may change: the JSON key under
/// which it travels and the record field that holds it (exactly one of the three is set).
struct ZeCloudMeetingRoomField
{
    enum Kind { Flag, Number, Text };
    const char *key;
    Kind kind;
    bool ZeCloudMeetingRoomResult::*flag;
    int32_t ZeCloudMeetingRoomResult::*number;
    ZeString ZeCloudMeetingRoomResult::*text;
};

/// The settings an update may change, in no particular order. Shared by the client, which keeps
/// its cached record current after a stored update, and the stand-in service, which stores them.
inline const ZeCloudMeetingRoomField *cloudMeetingRoomFields(int *count)
{
    using R = ZeCloudMeetingRoomResult;
    using F = ZeCloudMeetingRoomField;
    static const F fields[] = {
        {"displayName", F::Text, nullptr, nullptr, &R::roomName},
        {"password", F::Text, nullptr, nullptr, &R::roomPassword},
        {"meetingControlPassword", F::Text, nullptr, nullptr, &R::controlPassword},
        {"autoMute", F::Number, nullptr, &R::autoMute, nullptr},
        {"hrRecord", F::Flag, &R::hrRecord, nullptr, nullptr},
        {"onlyMainImage", F::Number, nullptr, &R::onlyMainImage, nullptr},
        {"addDeviceName", F::Flag, &R::addDeviceName, nullptr, nullptr},
        {"allowCallScope", F::Number, nullptr, &R::allowCallScope, nullptr},
        {"multipleRecord", F::Number, nullptr, &R::multipleRecord, nullptr},
        {"separateRecordAudio", F::Flag, &R::separateRecordAudio, nullptr, nullptr},
        {"allowSeparateRecord", F::Flag, &R::allowSeparateRecord, nullptr, nullptr},
        {"forceRecord", F::Flag, &R::forceRecord, nullptr, nullptr},
        {"inoutReminder", F::Flag, &R::inoutReminder, nullptr, nullptr},
        {"watermark", F::Number, nullptr, &R::watermark, nullptr},
        {"mediaEncrypt", F::Text, nullptr, nullptr, &R::mediaEncrypt},
        {"translate", F::Flag, &R::translate, nullptr, nullptr},
        {"displayConfNo", F::Flag, &R::displayConfNo, nullptr, nullptr},
        {"enableWaitingRoom", F::Flag, &R::enableWaitingRoom, nullptr, nullptr},
        {"allowEnterBeforePresenter", F::Flag, &R::allowEnterBeforePresenter, nullptr, nullptr},
        {"enableContentLive", F::Flag, &R::enableContentLive, nullptr, nullptr},
        {"enableContentLiveOnHold", F::Flag, &R::enableContentLiveOnHold, nullptr, nullptr},
        {"forceVideoOn", F::Flag, &R::forceVideoOn, nullptr, nullptr},
        {"onlyScheduledCall", F::Flag, &R::onlyScheduledCall, nullptr, nullptr},
        {"subtitle", F::Flag, &R::subtitle, nullptr, nullptr},
        {"transcription", F::Flag, &R::transcription, nullptr, nullptr},
        {"onlyOwnerInvite", F::Flag, &R::onlyOwnerInvite, nullptr, nullptr},
        {"recordMode", F::Number, nullptr, &R::recordMode, nullptr},
        {"recordingResolution", F::Text, nullptr, nullptr, &R::recordingResolution},
    };
    *count = int(sizeof(fields) / sizeof(fields[0]));
    return fields;
}

/// The field of a JSON key, or null for a key that no update may change.
inline const ZeCloudMeetingRoomField *findCloudMeetingRoomField(const char *key)
{
    int count = 0;
    const ZeCloudMeetingRoomField *fields = cloudMeetingRoomFields(&count);
    for (int i = 0; i < count; ++i) {
        if (std::strcmp(fields[i].key, key) == 0)
            return &fields[i];
    }
    return nullptr;
}

} // namespace OrvaSDK
