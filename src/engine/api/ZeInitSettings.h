#pragma once

#include "ZeArray.h"
#include "ZeEngineEnums.h"
#include "ZeRequestRecords.h"

#include <cstdint>

namespace OrvaSDK {

/// The engine's init settings. Every text points at a NUL-terminated string that the caller keeps
/// alive for as long as the engine may read it; the two folder paths are in the local 8-bit
/// encoding, the other texts UTF-8.
struct ZeInitSettings
{
    const char *serverAddress = "";
    const char *sdkDomain = "";
    const char *clientCredential = "";
    const char *logPath = "";
    const char *kitText4 = "";
    const char *osName = "";
    const char *appKind = "";
    const char *appVersion = "";
    const char *clientId = "";
    const char *clientSecret = "";
    const char *clientType = "";
    const char *systemProductInfo = "";
    const char *osPrettyName = "";
    ZeArray<ZeAbilityType> capabilities;
    const char *kitText7 = "";
    const char *kitText8 = "";
    int32_t captureData = 0;
    int32_t renderData = 0;
    bool settingsFlag1 = false;
    const char *appDataPath = "";
    ZeNetProxy proxy;
    bool settingsFlag2 = true;
    const char *loginType = "";
    const char *editionText = "";
    const char *kitText9 = "";
    const char *kitText10 = "";
    const char *kitText11 = "";
};

} // namespace OrvaSDK
