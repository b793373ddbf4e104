#pragma once

#include "IOrvaSDKCallbacks.h"

#include <functional>

// The stand-in engine's control API, for tests only: it lies outside the engine's interface and
// is exported from librtcsdk.so beside the entry point. Resolve the functions by name from the
// loaded library (QLibrary::resolve), with the function types below.

#define RTCSDK_STANDIN_EXPORT __attribute__((visibility("default")))

/// Code run on the stand-in's worker thread with the client's callbacks object.
using StandinCallback = std::function<void(OrvaSDK::IOrvaSDKCallbacks *callbacks)>;

extern "C" {

/// Runs `callback` on the worker thread with the callbacks given to init (nothing before init or
/// after shutdown), after everything queued before it.
RTCSDK_STANDIN_EXPORT void standinInject(const StandinCallback &callback);

/// From now on answers request `slot` with `callback` (may be empty: no answer) instead of the
/// simulated service, and returns `resultCode` from requests that return a number or a flag.
RTCSDK_STANDIN_EXPORT void standinSetAnswer(int slot, long long resultCode, const StandinCallback &callback);
RTCSDK_STANDIN_EXPORT void standinClearAnswer(int slot);

/// Number of requests of `slot` received since load or the last reset.
RTCSDK_STANDIN_EXPORT int standinRequestCount(int slot);

/// Waits up to `timeoutMs` until `count` requests of `slot` have been received in all.
RTCSDK_STANDIN_EXPORT bool standinWaitForRequest(int slot, int count, int timeoutMs);

/// Copies the arguments of the last request of `slot` (a JSON object, secrets included) into
/// `buffer`, NUL-terminated and cut to `size`; returns the full length, -1 when there was none.
RTCSDK_STANDIN_EXPORT int standinLastRequest(int slot, char *buffer, int size);

/// Waits until every callback queued so far has been delivered (at most ten seconds).
RTCSDK_STANDIN_EXPORT void standinFlush();

/// Back to the state after init: signed out, no call, no answers set, request counts cleared.
RTCSDK_STANDIN_EXPORT void standinReset();

/// Interval of the synthetic video frames in milliseconds.
RTCSDK_STANDIN_EXPORT void standinSetFrameInterval(int ms);

/// Runs the scenario's timers (joins, leaves, captions, notices, connecting, downloads) `factor`
/// times as fast for delays set from now on; the video frames and media-file playback keep their
/// real rate. 1 is real time; factors at or below zero are ignored. RTCSDK_STANDIN_TIME_FACTOR sets
/// it when the engine is made.
RTCSDK_STANDIN_EXPORT void standinSetTimeFactor(double factor);

/// The participant with that call address starts (`on`) or stops sharing content in the current
/// meeting; a new share replaces the running one.
RTCSDK_STANDIN_EXPORT void standinSetRemoteContent(const char *callUri, bool on);

/// Replaces the device list of one kind (0 cameras, 1 microphones, 2 speakers) with a JSON array
/// of {"id", "name", "selected", "default"} and reports the change from the worker thread. The
/// list the engine handed out last stays valid until that kind is asked for again. False for a
/// bad kind or text (nothing changes).
RTCSDK_STANDIN_EXPORT bool standinSetDevices(int kind, const char *json);

/// Replaces the engine's monitors with a JSON array of names; an empty array brings back one
/// monitor per screen of the application. Replaces the windows offered for sharing with a JSON
/// array of {"id", "title", "handle"} (a null title is handed out as a null pointer). The new list
/// is handed out from the next request on; the one handed out last stays valid until then. False
/// for a bad text (nothing changes). Safe from any thread.
RTCSDK_STANDIN_EXPORT bool standinSetMonitors(const char *json);
RTCSDK_STANDIN_EXPORT bool standinSetAppWindows(const char *json);

} // extern "C"

using StandinInjectFunction = void (*)(const StandinCallback &);
using StandinSetAnswerFunction = void (*)(int, long long, const StandinCallback &);
using StandinClearAnswerFunction = void (*)(int);
using StandinRequestCountFunction = int (*)(int);
using StandinWaitForRequestFunction = bool (*)(int, int, int);
using StandinLastRequestFunction = int (*)(int, char *, int);
using StandinFlushFunction = void (*)();
using StandinResetFunction = void (*)();
using StandinSetFrameIntervalFunction = void (*)(int);
using StandinSetTimeFactorFunction = void (*)(double);
using StandinSetRemoteContentFunction = void (*)(const char *, bool);
using StandinSetDevicesFunction = bool (*)(int, const char *);
using StandinSetListFunction = bool (*)(const char *);
