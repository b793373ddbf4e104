#include "ZeEngineServiceHooks.h"

#include "ErrorCodeHelper.h"
#include "UIConfig.h"
#include "ZeCapability.h"

ZeEngineHooks ZeEngineServiceHooks::make()
{
    ZeEngineHooks hooks;
    // The engine's REST server is the stored host with its HTTPS port, as UIConfig hands it over.
    hooks.serverHostAndPort = [] {
        const ServerPort &server = UIConfig::getInstance()->serverPort;
        return qMakePair(server.serverName, server.httpsPort);
    };
    hooks.isNeedUpdateServer = [] { return UIConfig::getInstance()->isNeedUpdateServer(); };
    hooks.setNeedUpdateServer = [](bool need) { UIConfig::getInstance()->setNeedUpdateServer(need); };
    hooks.updateRestServer = [] { UIConfig::getInstance()->updateRestServer(); };
    hooks.localCapability = [] { return ZeCapability::instance()->localCapability(); };
    hooks.checkCapabilityState = [](OrvaSDK::ZeAbilityType type) {
        return ZeCapability::instance()->checkCapabilityState(type);
    };
    hooks.initErrorCode = [](const QString &path) { ErrorCodeHelper::instance()->initErrorCode(path); };
    hooks.stopErrorCodeCycleCheck = [] { ErrorCodeHelper::instance()->stopCycleCheck(); };
    return hooks;
}
