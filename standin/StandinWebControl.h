#pragma once

#include "StandinControl.h"

// The control API of how pages reach the client: the local web packages and the web server.
// Resolve them like the rest of the control API (QLibrary::resolve on the loaded librtcsdk.so).

extern "C" {

/// Installs version `version` of the scenario's package of `type` (its pages show the version)
/// on the worker thread and reports it as a finished download with `forceUpdate`. Nothing happens
/// before the client named the package folder or for a type the scenario has no package of.
RTCSDK_STANDIN_EXPORT void standinPublishWebPackage(int type, const char *version, bool forceUpdate);

/// The next answers of `getDynUpsModuleInfoWithType` for `type` are built from `json`, a JSON
/// object with "platform", "filePath", "version", "entry" (texts, missing ones empty) and
/// "forceUpdate", until the next install of that type or a reset. False for a text that is not a
/// JSON object.
RTCSDK_STANDIN_EXPORT bool standinSetWebPackageRecord(int type, const char *json);

/// The web server's port on 127.0.0.1 (the scenario's "{webPort}"); 0 when it has none.
RTCSDK_STANDIN_EXPORT int standinWebPort();

/// Downloads of `url` report `state` (2 finished; any other writes no file) and the server's file
/// name `fileName` as given (quotes included; null keeps the server's) until the next reset.
RTCSDK_STANDIN_EXPORT void standinSetDownloadOutcome(const char *url, int state, const char *fileName);

/// The web server goes down (true: every connection is closed unanswered) or comes back (false)
/// until the next reset; the scenario's downloads, which the engine makes itself, are not affected.
RTCSDK_STANDIN_EXPORT void standinSetWebServerDown(bool down);

} // extern "C"

using StandinPublishWebPackageFunction = void (*)(int, const char *, bool);
using StandinSetWebPackageRecordFunction = bool (*)(int, const char *);
using StandinWebPortFunction = int (*)();
using StandinSetDownloadOutcomeFunction = void (*)(const char *, int, const char *);
using StandinSetWebServerDownFunction = void (*)(bool);
