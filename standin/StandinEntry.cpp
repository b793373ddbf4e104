#include "OrvaSdkEntry.h"
#include "StandinEngine.h"

// The library's one engine entry point, found by the client by name at run time.
extern "C" __attribute__((visibility("default"))) OrvaSDK::IOrvaSDK *getOrvaSdkInstance()
{
    return &StandinEngine::instance();
}
