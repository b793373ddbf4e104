#include "ZeWidgetHooks.h"

#include "CommonConfig.h"
#include "ConfigurationManager.h"

namespace {

ZeWidgetHooks &hooks()
{
    static ZeWidgetHooks installed;
    return installed;
}

} // namespace

void ZeWidgetHooks::install(ZeWidgetHooks newHooks)
{
    hooks() = std::move(newHooks);
}

QString ZeWidgetHooks::currentAppName()
{
    if (hooks().appName)
        return hooks().appName();
    return ConfigurationManager::getInstance()->getCommonConfig()->appDisplayName;
}

QPixmap ZeWidgetHooks::currentTextAvatarImage(const QString &name, const QSize &size)
{
    if (hooks().textAvatarImage)
        return hooks().textAvatarImage(name, size);
    return QPixmap();
}
