#pragma once

// Everything of the engine's interface in one include.

#include "IOrvaSDK.h"
#include "IOrvaSDKCallbacks.h"
#include "OrvaSdkEntry.h"
#include "ZeAccountRecords.h"
#include "ZeArray.h"
#include "ZeCallRecords.h"
#include "ZeEngineEnums.h"
#include "ZeInitSettings.h"
#include "ZeMediaRecords.h"
#include "ZeRequestRecords.h"
#include "ZeString.h"
