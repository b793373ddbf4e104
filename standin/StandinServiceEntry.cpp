// The stand-in's answers for the home window's entry pages: call errors of refused numbers and the
// host-console address.

#include "StandinService.h"

#include "StandinWorker.h"

using namespace OrvaSDK;

namespace {

const char kHostConsole[] = "https://meeting.vemora.test/host?number=";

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
    url = kHostConsole + number + "&lang=zh_CN";
    deliver([&url, &name](IOrvaSDKCallbacks *cb) { cb->onHostMeetingUrlResult(url.c_str(), name.c_str()); });
}
