#include "ZeCache.h"

#include "ZeCachePrivate.h"
#include "ZeConfig.h"
#include "ZeInstallSettings.h"

const QString ZeCache::App_Host = QStringLiteral("qt.app.service");
const QString ZeCache::User_Host = QStringLiteral("qt.user.service");

ZeCache::ZeCache(QObject *parent)
    : QObject(parent)
{
}

ZeCache::~ZeCache() = default;

ZeCache *ZeCache::instance()
{
    // Never destroyed: engine threads may still write settings while the process exits, and the
    // stores' mapped files need no flushing at exit. The static makes the first call thread-safe.
    static ZeCache *const self = new ZeCachePrivate(ZeConfig::appDataDirectory(), ZeInstallSettings::storeKey());
    return self;
}

#include "moc_ZeCache.cpp"
