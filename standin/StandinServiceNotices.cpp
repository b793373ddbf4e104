// What the meeting notices need from the service: the host's authority and the requests to speak
// of a hosted meeting, the host's unmute request, voice-only changes, calls offered during a call,
// the end of a call its caller withdrew, and the caller's avatar.
#include "StandinService.h"
#include "StandinWorker.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>

using namespace OrvaSDK;

namespace {
// The engine's kinds of apply-speak notices: a request, and one way of ending it.
const char kRequestSpeak[] = "requestSpeak";
const char kEndSpeak[] = "endSpeak";
// The reason key of a call that ended before it was answered because its caller hung up.
const char kInvitationWithdrawn[] = "SIG:487";
} // namespace

void StandinService::_scheduleHostNotices(uint64_t generation)
{
    if (!_meeting.hostAccount.empty() && _meeting.hostAccount == _account.account) {
        deliver([this](IOrvaSDKCallbacks *cb) {
            ZeConfMgmtInfo mgmt;
            mgmt.chirmanUri = _account.callUri.c_str();
            mgmt.muteMic = "unmute";
            mgmt.muteSpk = "unmute";
            mgmt.commonJson = "{}";
            _fillMeetingSwitches(mgmt);
            cb->onConfMgmtChanged(mgmt);
            cb->onHostAuthorityChanged(true);
        });
    }
    for (size_t i = 0; i < _members.size(); ++i) {
        const StandinParticipant &p = _members[i].person;
        if (p.applySpeakAfterMs > 0)
            _worker.postDelayed(p.applySpeakAfterMs, [this, i, generation] { _sendApplySpeak(i, generation, true); });
        if (p.applySpeakEndAfterMs > 0)
            _worker.postDelayed(p.applySpeakEndAfterMs,
                                [this, i, generation] { _sendApplySpeak(i, generation, false); });
    }
    if (_meeting.hostUnmuteRequestAfterMs > 0) {
        _worker.postDelayed(_meeting.hostUnmuteRequestAfterMs, [this, generation] {
            // The host only asks a muted user.
            if (generation != _callGeneration || !_connected || !_micMuted)
                return;
            QJsonObject request;
            request.insert(QStringLiteral("meetingId"), QString::fromStdString(_meeting.meetingId));
            request.insert(QStringLiteral("confUri"), QString::fromStdString(_meeting.number));
            request.insert(QStringLiteral("uri"), QString::fromStdString(_account.callUri));
            request.insert(QStringLiteral("encryption"), QStringLiteral("0"));
            const QByteArray json = QJsonDocument(request).toJson(QJsonDocument::Compact);
            deliver([&json](IOrvaSDKCallbacks *cb) { cb->onMeetingControlMuteActionChange(json.constData()); });
        });
    }
    const auto callMode = [this, generation](const char *reason) {
        if (generation != _callGeneration || !_connected)
            return;
        deliver([reason](IOrvaSDKCallbacks *cb) { cb->onConfCallModeChanged(0, ZeCallMode_AudioOnly, reason); });
    };
    if (_meeting.audioOnlyAfterMs > 0)
        _worker.postDelayed(_meeting.audioOnlyAfterMs, [callMode] { callMode("SIG::717"); });
    if (_meeting.audioOnlyLiftAfterMs > 0)
        _worker.postDelayed(_meeting.audioOnlyLiftAfterMs, [callMode] { callMode("SIG::718"); });

    for (const StandinIncomingCall &call : _scenario.incomingCalls) {
        if (call.afterConnectMs <= 0 || (!call.duringMeeting.empty() && call.duringMeeting != _meeting.number))
            continue;
        _worker.postDelayed(call.afterConnectMs, [this, call, generation] {
            if (generation == _callGeneration && _connected && _pendingInvite.empty())
                _offerIncomingCall(call);
        });
    }
}

void StandinService::_sendApplySpeak(size_t index, uint64_t generation, bool request)
{
    if (generation != _callGeneration || !_connected || index >= _members.size() || !_members[index].present)
        return;
    const StandinParticipant &p = _members[index].person;
    deliver([&p, request](IOrvaSDKCallbacks *cb) {
        ZeApplySpeakInfo info;
        info.type = request ? kRequestSpeak : kEndSpeak;
        info.callUri = p.callUri.c_str();
        info.displayName = p.name.c_str();
        info.time = QDateTime::currentMSecsSinceEpoch();
        cb->onApplySpeakingResult(0, info);
    });
}

void StandinService::_offerIncomingCall(const StandinIncomingCall &call)
{
    _pendingInvite = call.number;
    deliver([&call](IOrvaSDKCallbacks *cb) {
        ZeCallInfo info;
        info.text1 = call.callUri.c_str();
        info.callNumber = call.number.c_str();
        info.inviterName = QByteArray::fromStdString(call.displayName).toBase64().constData();
        cb->onCallInvited(true, info);
    });
    if (call.cancelAfterMs > 0) {
        _incomingTimers.push_back(_worker.postDelayed(call.cancelAfterMs, [this, call] {
            if (_pendingInvite != call.number)
                return;
            _pendingInvite.clear();
            deliver([](IOrvaSDKCallbacks *cb) { cb->onCallInvited(false, ZeCallInfo()); });
            // The caller hung up: the service ends the call it offered as it ends any other, "request
            // terminated". An invitation that came into a running meeting leaves that meeting be.
            if (_inCall)
                return;
            ZeCallStateInfo ended;
            ended.callState = ZeCallState_Disconnected;
            ended.disconnectReason = kInvitationWithdrawn;
            ended.number = call.number.c_str();
            ended.displayName = call.displayName.c_str();
            deliver([&ended](IOrvaSDKCallbacks *cb) { cb->onCallStateChanged(ended); });
        }));
    }
}

void StandinService::answerParticipantInfo(const std::string &callUri)
{
    ZeCallableInfo info;
    info.deviceType = "SOFT";
    info.callUri = callUri.c_str();
    // A caller of the scenario answers with its avatar.
    for (const StandinIncomingCall &call : _scenario.incomingCalls) {
        if (!callUri.empty() && (call.callUri == callUri || call.number == callUri)) {
            info.avatarUrl = call.avatarUrl.c_str();
            break;
        }
    }
    deliver([&info](IOrvaSDKCallbacks *cb) { cb->onGetParticipantInfoResult(info); });
}
