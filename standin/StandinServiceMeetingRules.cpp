// The meeting rules of the stand-in service: password tries, meetings that refuse a call, and the
// notices a meeting sends once it runs.
#include "StandinService.h"
#include "StandinWorker.h"

#include <QDateTime>

using namespace OrvaSDK;

namespace {

constexpr int kTriesBeforeLock = 3;
constexpr int64_t kLockMs = 60 * 1000;

int64_t nowMs()
{
    return QDateTime::currentMSecsSinceEpoch();
}

} // namespace

int32_t StandinService::_checkPassword(const StandinMeeting &meeting, const std::string &password)
{
    if (meeting.password.empty())
        return 0;
    PasswordTries &tries = _passwordTries[meeting.number];
    if (tries.lockedUntilMs > nowMs())
        return kTooManyPasswordTries;
    if (password == meeting.password) {
        tries = PasswordTries();
        return 0;
    }
    // An empty password is the first prompt, not a wrong try.
    if (password.empty())
        return kWrongMeetingPassword;
    if (++tries.wrongInARow < kTriesBeforeLock)
        return kWrongMeetingPassword;
    tries.wrongInARow = 0;
    tries.lockedUntilMs = nowMs() + kLockMs;
    return kTooManyPasswordTries;
}

const char *StandinService::_refusalOf(const StandinMeeting &meeting, bool cameraOff) const
{
    if (meeting.conflict.active)
        return "CHARGE:670";
    if (meeting.notStarted)
        return "CHARGE:671";
    if (meeting.requireCamera && cameraOff)
        return "SIG:402";
    return nullptr;
}

void StandinService::queryMeetingConflict()
{
    const StandinConflict conflict = _lastConflict;
    deliver([conflict](IOrvaSDKCallbacks *cb) {
        ZeMeetingConlictInfo info;
        info.meetingId = conflict.meetingId.c_str();
        info.number = conflict.number.c_str();
        info.title = conflict.title.c_str();
        cb->onGetMeetingConlictInfoResult(info);
    });
}

void StandinService::endMeetingConflict(const std::string &meetingId)
{
    // The host's other meeting ends: the next call to the meeting it blocked connects.
    for (StandinMeeting &meeting : _scenario.meetings) {
        if (meeting.conflict.active && (meetingId.empty() || meeting.conflict.meetingId == meetingId))
            meeting.conflict.active = false;
    }
    deliver([](IOrvaSDKCallbacks *cb) { cb->onEndMeetingConflictResult(ZeBaseResult()); });
}

void StandinService::_scheduleMeetingNotices(uint64_t generation)
{
    if (_meeting.howlingAfterMs > 0) {
        _worker.postDelayed(_meeting.howlingAfterMs, [this, generation] {
            if (generation == _callGeneration && _connected)
                deliver([](IOrvaSDKCallbacks *cb) { cb->onHowlingDetected(true); });
        });
    }
    if (_meeting.hostCameraRequestAfterMs > 0) {
        _worker.postDelayed(_meeting.hostCameraRequestAfterMs, [this, generation] {
            // The host only asks while the camera is off.
            if (generation != _callGeneration || !_connected || !_cameraOff)
                return;
            // A question for the user: no notice texts (those only inform), neither forced nor
            // accepted in advance, so the client asks and answers with its reply.
            deliver([](IOrvaSDKCallbacks *cb) {
                cb->onMeetingControlVideoMuteActionChange(ZeMeetingControlMuteChangeParam());
            });
        });
    }
}

void StandinService::answerLatestMeeting()
{
    if (_answerScheduledMeeting())
        return;
    const StandinMeeting *next = nullptr;
    for (const StandinMeeting &meeting : _scenario.meetings) {
        if (meeting.scheduledStartMs > 0 && (!next || meeting.scheduledStartMs < next->scheduledStartMs))
            next = &meeting;
    }
    ZeTheLatestMeetingResult result;
    result.code = 1; // no scheduled meeting
    if (next) {
        result.code = 0;
        result.title = next->subject.c_str();
        result.number = next->number.c_str();
        result.scheduleEventId = ("s-" + next->number).c_str();
        result.startTime = next->scheduledStartMs;
        result.endTime = next->scheduledStartMs + 60 * 60 * 1000;
    }
    deliver([&result](IOrvaSDKCallbacks *cb) { cb->onGetScheduledMeetingInfoResult(result); });
}
