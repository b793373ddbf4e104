// The stand-in's signed-in session beyond the sign-in itself: the user's full information, the
// virtual-background capability and the scenario's timed session events.

#include "StandinService.h"

#include "StandinWorker.h"

using namespace OrvaSDK;

namespace {

// The engine's code for a failed full-information lookup.
constexpr int kFullInfoError = 10002000;

} // namespace

void StandinService::_startSession()
{
    _cancelSessionTimers();
    const StandinAccount account = _account;
    deliver([this, account](IOrvaSDKCallbacks *cb) {
        if (account.fullInfoError) {
            cb->onGetUserFullInfo(ZeAccountInfo(), kFullInfoError);
            return;
        }
        ZeAccountInfo info = _accountRecord();
        info.text7 = account.resumeAccount.c_str();
        info.text20 = account.recordingAccount.c_str();
        cb->onGetUserFullInfo(info, 0);
    });
    const bool virtualBackground = _scenario.virtualBackground;
    deliver([virtualBackground](IOrvaSDKCallbacks *cb) { cb->onCanUseVideoVirtualBackground(virtualBackground); });
    _reportFacePermission();

    for (const StandinInvitation &invitation : _scenario.invitations) {
        _sessionTimers.push_back(_worker.postDelayed(invitation.afterLoginMs, [this, invitation] {
            if (!_loggedIn)
                return;
            deliver([&](IOrvaSDKCallbacks *cb) {
                cb->onMeetingInvited(invitation.number.c_str(), invitation.displayName.c_str());
            });
        }));
    }
    for (const StandinScheduleEvent &event : _scenario.scheduleEvents) {
        _sessionTimers.push_back(_worker.postDelayed(event.afterLoginMs, [this, event] {
            if (!_loggedIn)
                return;
            deliver([&](IOrvaSDKCallbacks *cb) { cb->onScheduleMeetingChanged(ZeScheduleEvent(event.event), event.live); });
        }));
    }
    _scheduleMeetingReminders();
    if (_scenario.kickOutAfterLoginMs >= 0) {
        const int32_t reason = _scenario.kickOutReason;
        _sessionTimers.push_back(_worker.postDelayed(_scenario.kickOutAfterLoginMs, [this, reason] {
            if (!_loggedIn)
                return;
            deliver([reason](IOrvaSDKCallbacks *cb) { cb->onKickOut(ZeKickOutReason(reason)); });
        }));
    }
    _startHomeNotices();
    if (_scenario.keepAliveTimeOutAfterLoginMs >= 0) {
        _sessionTimers.push_back(_worker.postDelayed(_scenario.keepAliveTimeOutAfterLoginMs, [this] {
            if (!_loggedIn)
                return;
            deliver([](IOrvaSDKCallbacks *cb) { cb->onKeepAliveTimeOut(); });
        }));
    }
}

void StandinService::_cancelSessionTimers()
{
    for (uint64_t timer : _sessionTimers)
        _worker.cancel(timer);
    _sessionTimers.clear();
}
