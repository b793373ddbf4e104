// What the meeting window's groups, bubbles and tips need from the service: breakout-group entries
// in the management record and ending a group, the waiting and content counts of the conference
// information, the content-on-hold property, network levels, the encryption text, listening
// switches, far-end camera control, live notices and cloud-configuration changes, each timed from
// the call's connect or from its cue.
#include "StandinService.h"
#include "StandinWorker.h"

#include <QByteArray>

using namespace OrvaSDK;

namespace {
// Ending a group: the user is back in the main meeting this long after the answer.
constexpr int kGroupEndReturnMs = 500;
} // namespace

void StandinService::_startGroupEvents(uint64_t generation)
{
    _group = GroupState();
    _holdCount = 0;
    _contentStarters = 0;
    _muteSpeaker.clear();

    for (const StandinGroupEntry &entry : _meeting.groups) {
        _scheduleCued(generation, entry.afterConnectMs, entry.cue, [this, entry, generation] {
            _group.present = true;
            _group.type = entry.type;
            _group.admin = entry.admin;
            _group.name = QByteArray::fromStdString(entry.name).toBase64().toStdString();
            _sendGroupMgmt(generation);
        });
    }
    for (const StandinMuteSpeaker &entry : _meeting.muteSpeaker) {
        _scheduleCued(generation, entry.afterConnectMs, entry.cue, [this, entry, generation] {
            _muteSpeaker = entry.state;
            _sendGroupMgmt(generation);
        });
    }
    for (const StandinTimedValue &entry : _meeting.holdCounts) {
        _scheduleCued(generation, entry.afterConnectMs, entry.cue, [this, entry] {
            _holdCount = entry.value;
            _sendMembers({});
        });
    }
    for (const StandinTimedValue &entry : _meeting.contentStarters) {
        _scheduleCued(generation, entry.afterConnectMs, entry.cue, [this, entry] {
            _contentStarters = entry.value;
            _sendMembers({});
        });
    }
    for (const StandinTimedValue &entry : _meeting.networkLevels) {
        _scheduleCued(generation, entry.afterConnectMs, entry.cue, [this, entry] {
            deliver([&entry](IOrvaSDKCallbacks *cb) { cb->onNetworkIndicatorLevelChanged(entry.value); });
        });
    }
    for (const StandinLiveNotice &entry : _meeting.liveNotifications) {
        _scheduleCued(generation, entry.afterConnectMs, entry.cue, [this, entry] {
            deliver([this, &entry](IOrvaSDKCallbacks *cb) {
                cb->onLiveStatusNotification(0, entry.isStart, _meeting.number.c_str(), entry.callUri.c_str());
            });
        });
    }
    for (const StandinCloudConfigChange &entry : _meeting.cloudConfigs) {
        _scheduleCued(generation, entry.afterConnectMs, entry.cue, [this, entry] {
            deliver([&entry](IOrvaSDKCallbacks *cb) {
                ZeCloudConfigResult result;
                result.text = entry.json.c_str();
                cb->onGetCloudConfig(result);
            });
        });
    }
}

void StandinService::_sendGroupMgmt(uint64_t generation)
{
    if (generation != _callGeneration || !_connected)
        return;
    deliver([this](IOrvaSDKCallbacks *cb) {
        ZeConfMgmtInfo mgmt;
        const bool hosted = !_meeting.hostAccount.empty() && _meeting.hostAccount == _account.account;
        mgmt.chirmanUri =
            hosted || _members.empty() ? _account.callUri.c_str() : _members.front().person.callUri.c_str();
        // No mute word: a timed record does not change the microphone the host left alone.
        mgmt.muteMic = "";
        mgmt.muteSpk = "unmute";
        mgmt.commonJson = "{}";
        _fillRecordLocks(mgmt);
        _fillMeetingSwitches(mgmt);
        cb->onConfMgmtChanged(mgmt);
    });
}

void StandinService::_fillMeetingSwitches(ZeConfMgmtInfo &mgmt) const
{
    mgmt.feccIsDisabled = _meeting.feccDisabled;
    if (!_muteSpeaker.empty())
        mgmt.muteSpk = _muteSpeaker.c_str();
    if (_group.present) {
        mgmt.groups.resize(1);
        mgmt.groups[0].type = _group.type;
        mgmt.groups[0].isLeader = _group.admin;
        mgmt.groups[0].name = _group.name.c_str();
    }
}

ZeConfProperty StandinService::_confProperty() const
{
    ZeConfProperty property;
    property.flag3 = _meeting.contentOnHold;
    property.enableContentLive = _meeting.contentLive;
    return property;
}

int32_t StandinService::_feccCapabilityOf(const std::string &callUri) const
{
    for (const Member &m : _members) {
        if (m.person.callUri == callUri)
            return m.person.feccCapability;
    }
    return 0;
}

void StandinService::endGroup()
{
    deliver([](IOrvaSDKCallbacks *cb) { cb->onEndDynamicGroupResult(ZeBaseResult()); });
    if (!_connected || !_group.present)
        return;
    const uint64_t generation = _callGeneration;
    _worker.postDelayed(kGroupEndReturnMs, [this, generation] {
        if (generation != _callGeneration || !_connected)
            return;
        _group.type = 0;
        _group.admin = false;
        _group.name.clear();
        _sendGroupMgmt(generation);
    });
}
