// The stand-in's answers for the home window's entry pages: call errors of refused numbers, the
// host-console address, the scheduled meetings and their reminders.

#include "StandinService.h"
#include "StandinWorker.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

using namespace OrvaSDK;

namespace {

// On the stand-in's web server, whose port the scenario names.
const char kHostConsole[] = "https://meeting.vemora.localhost:%1/host?number=";

} // namespace

bool StandinService::_refuseWithCallError(const std::string &number, uint64_t generation)
{
    const auto refused = _scenario.callErrors.find(number);
    if (refused == _scenario.callErrors.end())
        return false;
    const int32_t error = refused->second;
    // As the service does: the error follows "connecting", and the call then ends.
    _worker.postDelayed(_scenario.connectMs, [this, generation, error] {
        if (generation != _callGeneration)
            return;
        deliver([error](IOrvaSDKCallbacks *cb) { cb->onCallError(error); });
        _endCall(0, "", true);
    });
    return true;
}

void StandinService::answerHostMeetingUrl(const std::string &number)
{
    std::string url;
    std::string name;
    if (_loggedIn && !number.empty() && number == _account.roomNumber) {
        name = _account.roomName;
    } else if (const StandinMeeting *meeting = number.empty() ? nullptr : _scenario.findMeeting(number)) {
        name = meeting->subject;
    } else {
        deliver([](IOrvaSDKCallbacks *cb) { cb->onHostMeetingUrlResult("", ""); });
        return;
    }
    // The console reads the meeting's number from "conferenceNo", and speaks the client's language.
    url = QString::fromLatin1(kHostConsole).arg(_scenario.webPort).toStdString() + number + "&conferenceNo=" + number;
    if (!_languageTag.isEmpty())
        url += "&lang=" + QString::fromLatin1(QUrl::toPercentEncoding(_languageTag)).toStdString();
    deliver([&url, &name](IOrvaSDKCallbacks *cb) { cb->onHostMeetingUrlResult(url.c_str(), name.c_str()); });
}

bool StandinService::_answerScheduledMeeting()
{
    if (_scenario.scheduledMeetings.empty())
        return false;
    const int64_t now = QDateTime::currentMSecsSinceEpoch();
    const StandinScheduledMeeting *next = nullptr;
    for (const StandinScheduledMeeting &meeting : _scenario.scheduledMeetings) {
        if (meeting.startsAtMs + meeting.durationMs > now && (!next || meeting.startsAtMs < next->startsAtMs))
            next = &meeting;
    }
    ZeTheLatestMeetingResult result;
    result.code = 1; // none to come
    std::string title;
    std::string number;
    std::string id;
    if (next) {
        result.code = 0;
        title = next->title;
        number = next->number;
        id = next->scheduleId;
        result.startTime = next->startsAtMs;
        result.endTime = result.startTime + next->durationMs;
    }
    result.title = title.c_str();
    result.number = number.c_str();
    result.scheduleEventId = id.c_str();
    deliver([&result](IOrvaSDKCallbacks *cb) { cb->onGetScheduledMeetingInfoResult(result); });
    return true;
}

void StandinService::_scheduleMeetingReminders()
{
    for (const StandinScheduledMeeting &meeting : _scenario.scheduleNotifications) {
        _sessionTimers.push_back(_worker.postDelayed(meeting.afterLoginMs, [this, meeting] {
            if (!_loggedIn)
                return;
            const int64_t start = QDateTime::currentMSecsSinceEpoch() + meeting.startsInMs;
            ZeScheduleMeetingInfo info;
            info.startTime = start;
            info.endTime = start + meeting.durationMs;
            info.title = meeting.title.c_str();
            info.number = meeting.number.c_str();
            info.scheduleId = meeting.scheduleId.c_str();
            info.hostName = meeting.host.c_str();
            deliver([&info](IOrvaSDKCallbacks *cb) { cb->onScheduleMeetingNotification(info); });
        }));
    }
}
