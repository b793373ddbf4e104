// The simulated interactive tools: the host's tool messages of the connected meeting, the answers
// to sign-ins and the co-chair right given and taken back.
#include "StandinService.h"
#include "StandinWorker.h"

#include <chrono>

using namespace OrvaSDK;

void StandinService::_startToolEvents(uint64_t generation)
{
    for (const StandinToolMessage &message : _meeting.interactiveTools) {
        _worker.postDelayed(message.afterConnectMs, [this, message, generation] {
            if (generation == _callGeneration && _connected)
                _sendToolMessage(message);
        });
    }
    const auto coChair = [this, generation](int afterMs, bool isCochair) {
        if (afterMs <= 0)
            return;
        _worker.postDelayed(afterMs, [this, generation, isCochair] {
            if (generation == _callGeneration && _connected)
                deliver([isCochair](IOrvaSDKCallbacks *cb) { cb->onCoChairAuthorityChanged(isCochair); });
        });
    };
    coChair(_meeting.coChairAfterMs, true);
    coChair(_meeting.coChairRevokeAfterMs, false);
}

void StandinService::_sendToolMessage(const StandinToolMessage &message)
{
    ZeInteractiveToolInfo info;
    info.errorCode = message.errorCode;
    info.isSupported = message.isSupported;
    // The tool's wording in the language the client speaks to the service.
    info.texts.resize(int32_t(message.texts.size()));
    for (size_t i = 0; i < message.texts.size(); ++i) {
        info.texts[int32_t(i)].textId = message.texts[i].first;
        info.texts[int32_t(i)].text = message.texts[i].second.in(_languageTag).c_str();
    }
    ZeInteractiveToolEvent &event = info.event;
    event.messageType = message.messageType;
    event.toolKind = message.toolKind;
    event.hasCountdown = message.hasCountdown;
    event.businessType = message.businessType;
    event.remainingSeconds = message.remainingSeconds;
    if (message.endInMs > 0) {
        const int64_t now = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::system_clock::now().time_since_epoch())
                                .count();
        event.endUtcTime = now + message.endInMs;
    }
    event.url = message.url.c_str();
    event.resultUrl = message.resultUrl.c_str();
    event.questionnaireId = message.questionnaireId.c_str();
    event.meetingId = (message.hasMeetingId ? message.meetingId : _meeting.meetingId).c_str();
    event.showType = message.showType.c_str();
    deliver([&info](IOrvaSDKCallbacks *cb) { cb->onInteractiveToolInfoResult(info); });
}

void StandinService::submitSignature(const std::string &url, const std::string &questionnaireId)
{
    (void)url;
    if (_signedGeneration != _callGeneration) {
        _signedGeneration = _callGeneration;
        _signedQuestionnaires.clear();
    }
    ZeSubmitSignResult result;
    result.result = _signedQuestionnaires.insert(questionnaireId).second ? "SUCCESS" : "VOTE_REPEAT";
    for (const StandinToolMessage &message : _meeting.interactiveTools) {
        if (message.hasSignInResult && message.questionnaireId == questionnaireId) {
            result.code = message.signInCode;
            result.result = message.signInResult.c_str();
            break;
        }
    }
    deliver([&result](IOrvaSDKCallbacks *cb) { cb->onSignInResult(result); });
}
