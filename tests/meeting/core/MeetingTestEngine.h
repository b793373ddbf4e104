#pragma once

#include "StandinTestClient.h"

#include <QJsonObject>

/// The stand-in engine behind the bridge, signed in as the demo user (so per-user keys work),
/// for the meeting tests: request counts per slot and the last arguments of a slot.
class MeetingTestEngine
{
public:
    /// Loads and starts the engine and signs in; false with `error` set when that fails.
    bool start(QString *error);
    int count(int slot) const { return _standin.requestCount(slot); }
    QJsonObject last(int slot) const;
    /// Runs `callback` on the engine's thread and delivers what it queued to the GUI thread.
    void inject(const StandinCallback &callback);
    /// Waits until the engine's queued callbacks have reached the GUI thread's queue and ran.
    void settle();
    StandinTestClient &standin() { return _standin; }

    // Request slots of the engine's interface.
    enum Slot {
        GetClientConfig = 36,
        MakeCall = 50,
        DropCall = 51,
        AcceptCall = 53,
        RejectCall = 54,
        QueryParticipantInfo = 55,
        SetLocalPreviewFlip = 62,
        StartCamera = 65,
        StopCamera = 66,
        ClearLocalPreview = 67,
        NeedSpeakerChanged = 109,
        SendSpeakingRequest = 120,
        SendSpeakingEnd = 121,
        GetMeetingRoomInfoForInstant = 124,
        GetSensitiveWords = 125,
        GetWatermarkInformation = 126,
        ChangeCallMode = 130,
        SetVideoMute = 131,
        SetMicMute = 132,
        ChangeLayout = 135,
        Log = 140,
        GetMeetingControlConfig = 176,
    };

private:
    StandinTestClient _standin;
};
