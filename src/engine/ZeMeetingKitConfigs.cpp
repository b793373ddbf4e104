#include "ZeMeetingKitConfigs.h"

#include "ZeConfig.h"
#include "ZeInstallSettings.h"

ZeMeetingKitConfigs ZeMeetingKitConfigs::fromInstallSettings()
{
    ZeMeetingKitConfigs configs;
    configs.clientCredential = ZeInstallSettings::engineClientCredential();
    configs.logPath = ZeConfig::logDirectory();
    configs.clientId = ZeInstallSettings::engineClientId();
    configs.clientSecret = ZeInstallSettings::engineClientSecret();
    return configs;
}
