// The service's lookup of a dialled number, which the engine answers while the call is placed so
// that the outgoing page can show whom it calls.
#include "StandinService.h"

using namespace OrvaSDK;

namespace {
// What the lookup answers for a number the service does not know; the client shows no card.
const int32_t kNumberNotFound = 404;

// The user part of a call URI ("10005@vemora.test" -> "10005").
std::string userPart(const std::string &callUri)
{
    return callUri.substr(0, callUri.find('@'));
}
} // namespace

void StandinService::_answerNumberLookup(const std::string &number)
{
    std::string name;
    std::string avatar;
    std::string type;
    if (const StandinMeeting *meeting = _scenario.findMeeting(number)) {
        name = meeting->subject;
        avatar = meeting->avatarUrl;
        type = "CONFERENCE";
    } else {
        // A participant of any meeting is a soft client that can be called by its number.
        for (const StandinMeeting &m : _scenario.meetings) {
            for (const StandinParticipant &p : m.participants) {
                if (type.empty() && !p.callUri.empty() && userPart(p.callUri) == number) {
                    name = p.name;
                    type = "SOFT";
                }
            }
        }
    }
    deliver([&](IOrvaSDKCallbacks *cb) {
        ZeCallUserInfo info;
        info.code = type.empty() ? kNumberNotFound : 0;
        info.callNumber = number.c_str();
        info.displayName = name.c_str();
        info.avatarUrl = avatar.c_str();
        info.numberType = type.c_str();
        cb->onUserInfoByNumberResult(info);
    });
}
