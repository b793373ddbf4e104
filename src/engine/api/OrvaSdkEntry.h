#pragma once

#include "IOrvaSDK.h"

namespace OrvaSDK {

/// File name under which the client loads the engine library.
constexpr const char kEngineLibraryName[] = "librtcsdk.so";

/// Name of the library's one exported entry point. It takes nothing and returns the engine object
/// (owned by the library, alive until the process ends), or null.
constexpr const char kEngineEntryPointName[] = "getOrvaSdkInstance";

using GetOrvaSdkInstanceFunction = IOrvaSDK *(*)();

} // namespace OrvaSDK

/// The entry point as the library defines it; the client resolves it at run time by name.
extern "C" OrvaSDK::IOrvaSDK *getOrvaSdkInstance();
