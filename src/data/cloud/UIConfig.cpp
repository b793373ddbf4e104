#include "UIConfig.h"

#include "ConfigurationManager.h"
#include "OrvaSdkAdaptor.h"
#include "ZeApplicationObserver.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeCloudConfigModel.h"
#include "ZeCloudConfigPresenter.h"

namespace {

const char kDefaultCloudServerHost[] = "sdk.vemora.example";
const char kDefaultHttpPort[] = "80";
const char kDefaultHttpsPort[] = "443";

// Reads a stored text; an empty one becomes the default, which is written back.
QString storedOrDefault(ZeCache *cache, const QString &key, const QString &defaultValue)
{
    const QString value = cache->getString(key);
    if (!value.isEmpty())
        return value;
    cache->set(defaultValue, key);
    return defaultValue;
}

} // namespace

UIConfig *UIConfig::getInstance()
{
    static UIConfig config;
    return &config;
}

UIConfig::UIConfig()
{
    initConfig();
}

UIConfig::~UIConfig() = default;

QString UIConfig::defaultCloudServerHost()
{
    return QLatin1String(kDefaultCloudServerHost);
}

void UIConfig::initConfig()
{
    serverPort.serverName = ZeCloudConfigModel::defaultServerHost();
    serverPort.httpPort = QLatin1String(kDefaultHttpPort);
    serverPort.httpsPort = QLatin1String(kDefaultHttpsPort);
    loadServerPortFromDB();
}

void UIConfig::loadServerPortFromDB()
{
    ZeCache *cache = ZeCache::instance();
    serverPort.serverName = storedOrDefault(cache, ZeCacheKey::serverName(), ZeCloudConfigModel::defaultServerHost());
    serverPort.httpPort = storedOrDefault(cache, ZeCacheKey::serverHttpPort(), QLatin1String(kDefaultHttpPort));
    serverPort.httpsPort = storedOrDefault(cache, ZeCacheKey::serverHttpsPort(), QLatin1String(kDefaultHttpsPort));
}

void UIConfig::updateServerPortToDB()
{
    ZeCache *cache = ZeCache::instance();
    cache->set(serverPort.serverName, ZeCacheKey::serverName());
    cache->set(serverPort.httpPort, ZeCacheKey::serverHttpPort());
    cache->set(serverPort.httpsPort, ZeCacheKey::serverHttpsPort());
}

void UIConfig::updateRestServer()
{
    OrvaSdkAdaptor::getInstance()->updateRestServer(serverPort.serverName + QLatin1Char(':') + serverPort.httpsPort);
    updateServerPortToDB();
}

void UIConfig::forceToCloudServer()
{
    OrvaSdkAdaptor::getInstance()->updateRestServer(defaultCloudServerHost());
}

bool UIConfig::isZoneServer() const
{
    return serverPort.serverName.contains(ZeCloudConfigModel::defaultServerHost(), Qt::CaseSensitive);
}

QString UIConfig::getServerFromDB()
{
    ZeCache *cache = ZeCache::instance();
    const QString stored = cache->getString(ZeCacheKey::serverName());
    if (!stored.isEmpty())
        return stored;
    cache->set(serverPort.serverName, ZeCacheKey::serverName());
    return ZeCloudConfigModel::defaultServerHost();
}

bool UIConfig::isNeedUpdateServer() const
{
    return needUpdateServer;
}

void UIConfig::setNeedUpdateServer(bool need)
{
    needUpdateServer = need;
}

QString UIConfig::getAppName() const
{
    // The first call of a run without a stored name keeps the cloud name of the current language,
    // so that a later version can show it; titles keep the edition's name for now.
    ZeCache *cache = ZeCache::instance();
    if (cache->getString(ZeCacheKey::globalinfoAppname()).isEmpty()) {
        const QString language = ZeApplicationObserver::instance()->currentLanguage();
        QString key;
        if (language == QLatin1String("en_US"))
            key = QStringLiteral("appNameEn");
        else if (language == QLatin1String("zh_CN"))
            key = QStringLiteral("appNameCn");
        else if (language == QLatin1String("zh_TW"))
            key = QStringLiteral("appNameTw");
        if (!key.isEmpty()) {
            const QString name = ZeCloudConfigPresenter::shareInstance()->getValue(key);
            if (!name.isEmpty())
                cache->set(name, ZeCacheKey::globalinfoAppname());
        }
    }
    return ConfigurationManager::getInstance()->getCommonConfig()->appDisplayName;
}

#include "moc_UIConfig.cpp"
