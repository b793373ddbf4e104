#pragma once

#include "ZeEngineHooks.h"

/// The engine bridge's hooks filled from the services that live above it: the server settings,
/// the capability lists and the error texts. The application installs them with
/// `OrvaSdkAdaptor::setHooks` before it starts the engine.
class ZeEngineServiceHooks
{
public:
    static ZeEngineHooks make();
};
