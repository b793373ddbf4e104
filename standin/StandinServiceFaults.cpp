// Faults of the simulated service that the tests of the user's road cause through the control
// API: the service ending a call, a kick-out and a lost connection.

#include "StandinEngine.h"
#include "StandinFaultControl.h"
#include "StandinService.h"
#include "StandinWorker.h"

#include <string>

using namespace OrvaSDK;

namespace {

// The local address the stand-in reports with every network state.
const char kFaultLocalAddress[] = "127.0.0.1";
// The engine's network levels: 1 is the worst, 4 a good connection.
constexpr int kPoorNetworkLevel = 1;
constexpr int kGoodNetworkLevel = 4;
// The engine's video status for a poor local network, and for a normal one.
constexpr int kLocalNetworkPoor = 1;
constexpr int kNetworkNormal = 0;

} // namespace

void StandinService::endCallByService(int32_t sdkError, const std::string &reason)
{
    _endCall(sdkError, reason.c_str(), true);
}

void StandinService::kickOut(int32_t reason)
{
    if (!_loggedIn)
        return;
    _cancelSessionTimers();
    for (uint64_t timer : _incomingTimers)
        _worker.cancel(timer);
    _incomingTimers.clear();
    _pendingInvite.clear();
    // The client closes its meeting on the kick-out itself; the service sends no disconnect.
    _endCall(0, "", false);
    _loggedIn = false;
    deliver([reason](IOrvaSDKCallbacks *cb) { cb->onKickOut(ZeKickOutReason(reason)); });
}

void StandinService::setNetwork(bool connected)
{
    deliver([connected](IOrvaSDKCallbacks *cb) {
        cb->onNetworkStateChanged(connected, kFaultLocalAddress);
        if (!connected)
            cb->onNetworkStateChanged(false, kFaultLocalAddress);
    });
    if (!_connected)
        return;
    deliver([connected](IOrvaSDKCallbacks *cb) {
        cb->onVideoStatusChanged(ZeVideoStatus(connected ? kNetworkNormal : kLocalNetworkPoor));
        cb->onNetworkIndicatorLevelChanged(connected ? kGoodNetworkLevel : kPoorNetworkLevel);
    });
}

void standinEndCall(int sdkError, const char *reason)
{
    const std::string key = reason ? reason : "";
    StandinEngine::instance().postToService([sdkError, key](StandinService &s) { s.endCallByService(sdkError, key); });
}

void standinKickOut(int reason)
{
    StandinEngine::instance().postToService([reason](StandinService &s) { s.kickOut(reason); });
}

void standinSetNetwork(bool connected)
{
    StandinEngine::instance().postToService([connected](StandinService &s) { s.setNetwork(connected); });
}
