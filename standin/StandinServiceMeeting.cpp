// The simulated meeting's own behaviour: what its call states carry, the waiting room, the
// reports the service sends while the user is connected, the sign-in's device configuration and
// the answers built from the meeting's scenario entry.
#include "StandinService.h"

#include "StandinWorker.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace OrvaSDK;

namespace {

// Levels the speaker report gives a participant whose microphone is on; above 59 counts as loud.
constexpr int64_t kSpeakerLevels[] = {72, 35, 64, 18};
// The engine's own usage: the program light, the machine moderately busy.
constexpr int kAppCpu = 12;
constexpr int kTotalCpu = 38;
constexpr int kAppMemMb = 420;
constexpr int kTotalMemMb = 16000;

std::string base64(const std::string &text)
{
    return QByteArray::fromStdString(text).toBase64().toStdString();
}

} // namespace

void StandinService::_fillMeetingCallState(ZeCallStateInfo &info) const
{
    info.mpvc = _meeting.mpvc.c_str();
    info.watermarkSetting = _meeting.watermarkSetting.empty() ? "0" : _meeting.watermarkSetting.c_str();
    // The auxiliary properties are a JSON text inside the JSON text, as the service sends them.
    const QJsonObject aux{{QStringLiteral("displayConfNo"), _meeting.displayConfNo}};
    const QJsonObject common{
        {QStringLiteral("confAuxProperties"), QString::fromUtf8(QJsonDocument(aux).toJson(QJsonDocument::Compact))}};
    info.commonStr = QJsonDocument(common).toJson(QJsonDocument::Compact).constData();
    info.displayConfNo = _meeting.displayConfNo;
    info.callnewtype = _meeting.callCentre ? 1 : 0;
    if (_onHold && info.callState == ZeCallState_Connected) {
        info.isOnHold = true;
        info.hasHoldState = true;
        info.holdText = _meeting.holdText.in(_languageTag).c_str();
        // The held record's own flag: the waiting room keeps the camera on.
        info.flag14 = _meeting.forceVideoOn;
    } else if (_admitted && _meeting.waitingRoomMs > 0 && info.callState == ZeCallState_Connected) {
        // Admitted from the waiting room: the record still carries the hold state, now off, so
        // that the client leaves its waiting room.
        info.hasHoldState = true;
    }
}

void StandinService::_holdInWaitingRoom(uint64_t generation)
{
    _connected = true;
    _onHold = true;
    const ZeCallStateInfo held = _callState(ZeCallState_Connected);
    deliver([&](IOrvaSDKCallbacks *cb) { cb->onCallStateChanged(held); });
    _worker.postDelayed(_meeting.waitingRoomMs, [this, generation] {
        if (generation != _callGeneration)
            return;
        _onHold = false;
        _admitted = true;
        _connect(generation);
    });
}

void StandinService::_startMeetingReports(uint64_t generation)
{
    if (_meeting.endAfterMs > 0) {
        _worker.postDelayed(_meeting.endAfterMs, [this, generation] {
            if (generation == _callGeneration)
                _endCall(0, _meeting.endReason.c_str(), true);
        });
    }
    if (_scenario.speakerReportMs > 0)
        _worker.postDelayed(_scenario.speakerReportMs, [this, generation] { _sendSpeakerReport(generation); });
    if (_scenario.resUsageReportMs > 0)
        _worker.postDelayed(_scenario.resUsageReportMs, [this, generation] { _sendResUsageReport(generation); });
    _startFaceReports(generation);
    _startCaptionEvents(generation);
    _startToolEvents(generation);
    _startHostActions(generation);
}

void StandinService::_sendSpeakerReport(uint64_t generation)
{
    if (generation != _callGeneration || !_connected)
        return;
    ++_reportCount;
    std::vector<const StandinParticipant *> speaking;
    for (const Member &m : _members)
        if (m.present && m.person.microphone)
            speaking.push_back(&m.person);
    ZeArray<ZeSpeakersInfoPut> speakers;
    speakers.resize(int32_t(speaking.size()));
    const size_t levels = sizeof(kSpeakerLevels) / sizeof(kSpeakerLevels[0]);
    for (size_t i = 0; i < speaking.size(); ++i) {
        speakers[int32_t(i)].level = kSpeakerLevels[(i + _reportCount) % levels];
        speakers[int32_t(i)].callUri = speaking[i]->callUri.c_str();
    }
    const int energy = _micMuted ? 0 : int(20 + (_reportCount * 17) % 60);
    deliver([&](IOrvaSDKCallbacks *cb) {
        cb->onSpeakersChanged(speakers);
        cb->onMicEnergyChanged(energy);
    });
    _worker.postDelayed(_scenario.speakerReportMs, [this, generation] { _sendSpeakerReport(generation); });
}

void StandinService::_sendResUsageReport(uint64_t generation)
{
    if (generation != _callGeneration || !_connected)
        return;
    deliver([](IOrvaSDKCallbacks *cb) { cb->onResUsageReport(kAppCpu, kTotalCpu, kAppMemMb, kTotalMemMb); });
    _worker.postDelayed(_scenario.resUsageReportMs, [this, generation] { _sendResUsageReport(generation); });
}

void StandinService::_sendDeviceConfig()
{
    deliver([this](IOrvaSDKCallbacks *cb) {
        ZeDeviceConfigResult result;
        result.number3 = _scenario.remoteVideoCount;
        result.callRecovery = _scenario.callRecovery;
        cb->onDeviceConfigResult(result);
    });
}

void StandinService::answerWatermark()
{
    deliver([this](IOrvaSDKCallbacks *cb) {
        ZeWatermarkInfo info;
        info.text = _meeting.watermarkText.c_str();
        info.kind = _meeting.watermarkKind;
        cb->onGetWatermarkResult(info);
    });
}

void StandinService::answerMeetingRoomInfoForInstant(const std::string &number)
{
    if (_answerOwnRoomInstantInfo(number))
        return;
    deliver([this](IOrvaSDKCallbacks *cb) {
        ZeMeetingRoomInfoForInstant info;
        info.text4 = _meeting.inviteExtra1.c_str();
        info.text5 = _meeting.inviteExtra2.c_str();
        info.text6 = _meeting.inviteLink.c_str();
        info.text7 = _meeting.inviteExtra3.c_str();
        info.text10 = base64(_meeting.inviteDetail.in(_languageTag)).c_str();
        info.text11 = base64(_meeting.inviteTitle).c_str();
        cb->onMeetingRoomInfoForInstant(info);
    });
}
