// The host's actions on the user during the connected meeting: renaming oneself allowed, and a
// mute of everyone that the host lifts only for a raised hand.
#include "StandinService.h"
#include "StandinWorker.h"

using namespace OrvaSDK;

void StandinService::_startHostActions(uint64_t generation)
{
    const auto running = [this, generation] { return generation == _callGeneration && _connected; };
    if (_meeting.renameAllowedAfterMs > 0) {
        _worker.postDelayed(_meeting.renameAllowedAfterMs, [this, running] {
            if (running())
                deliver([this](IOrvaSDKCallbacks *cb) { cb->onModifyNameAuthority(_meeting.meetingId.c_str(), true); });
        });
    }
    if (_meeting.handRaiseMuteAfterMs > 0) {
        _worker.postDelayed(_meeting.handRaiseMuteAfterMs, [this, running] {
            if (!running())
                return;
            deliver([this](IOrvaSDKCallbacks *cb) {
                ZeConfMgmtInfo mgmt;
                const bool hosted = !_meeting.hostAccount.empty() && _meeting.hostAccount == _account.account;
                mgmt.chirmanUri =
                    hosted || _members.empty() ? _account.callUri.c_str() : _members.front().person.callUri.c_str();
                mgmt.muteMic = "mute";
                mgmt.muteSpk = "unmute";
                mgmt.commonJson = "{}";
                // Participants may not unmute themselves: they raise a hand instead.
                mgmt.disableMute = true;
                _fillRecordLocks(mgmt);
                _fillMeetingSwitches(mgmt);
                cb->onConfMgmtChanged(mgmt);
            });
        });
    }
}
