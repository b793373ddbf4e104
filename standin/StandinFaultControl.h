#pragma once

#include "StandinControl.h"

// The control API's faults of the simulated service, for the tests that take the user's road:
// each changes the service's own state as the real service would and reports it to the client.
// Resolve them like the rest of the control API (QLibrary::resolve on the loaded librtcsdk.so).

extern "C" {

/// The service ends the running call with `sdkError` and the reason key `reason` (for example
/// "SIG:422", removed by the host); nothing happens without a call.
RTCSDK_STANDIN_EXPORT void standinEndCall(int sdkError, const char *reason);

/// The account is signed out from outside with the kick-out `reason` (4001: signed in elsewhere);
/// the session's timers and a running call end without further reports.
RTCSDK_STANDIN_EXPORT void standinKickOut(int reason);

/// The connection to the service is lost (false) or back (true). A loss is reported twice, as
/// the engine reports its first failed reconnection too; during a call the local network state
/// (video status 1, back to 0) and the network level (1, back to 4) follow.
RTCSDK_STANDIN_EXPORT void standinSetNetwork(bool connected);

} // extern "C"

using StandinEndCallFunction = void (*)(int, const char *);
using StandinKickOutFunction = void (*)(int);
using StandinSetNetworkFunction = void (*)(bool);
