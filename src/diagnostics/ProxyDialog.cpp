#include "ProxyDialog.h"

#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeCloudConfigModel.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeHardware.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkProxy>
#include <QVariantMap>

namespace {

constexpr int kKindOn = 1;
constexpr int kHttpManual = 1;
constexpr int kHttpSystem = 2;

// Cloud preset of a fresh installation: what kind of proxy, and its address and credentials.
ProxyDialog::ProxySetting cloudPreset(const QString &kind)
{
    const ZeCloudConfigPresenter *cloud = ZeCloudConfigPresenter::shareInstance();
    const QString host = cloud->getValue(QStringLiteral("proxyHost"));
    const int port = ZeCloudConfigModel::string2int(cloud->getValue(QStringLiteral("proxyPort")), 0);
    const QString user = cloud->getValue(QStringLiteral("proxyUsername"));
    const QString password = cloud->getValue(QStringLiteral("proxyPassword"));

    ProxyDialog::ProxySetting setting;
    if (kind == QLatin1String("http")) {
        setting.type = kHttpManual;
        setting.host = host;
        setting.port = port;
    } else if (kind == QLatin1String("system")) {
        setting.type = kHttpSystem;
        QNetworkProxy system;
        if (ZeHardware::syncSystemProxy(system)) {
            setting.host = system.hostName();
            setting.port = system.port();
        }
    } else if (kind == QLatin1String("socks5")) {
        setting.socks5Type = kKindOn;
        setting.socks5Host = host;
        setting.socks5Port = port;
        setting.username = user;
        setting.password = password;
        setting.authChecked = !user.isEmpty() && !password.isEmpty();
    }
    return setting;
}

} // namespace

ProxyDialog::ProxyDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
{
    _readCacheForProxy(_proxySetting);
}

ProxyDialog::~ProxyDialog() = default;

QString ProxyDialog::toJson(const ProxySetting &setting)
{
    QJsonObject object;
    object.insert(QStringLiteral("type"), setting.type);
    object.insert(QStringLiteral("host"), setting.host);
    object.insert(QStringLiteral("port"), setting.port);
    object.insert(QStringLiteral("udpType"), setting.udpType);
    object.insert(QStringLiteral("udpHost"), setting.udpHost);
    object.insert(QStringLiteral("udpPort"), setting.udpPort);
    object.insert(QStringLiteral("socks5Type"), setting.socks5Type);
    object.insert(QStringLiteral("socks5Host"), setting.socks5Host);
    object.insert(QStringLiteral("socks5Port"), setting.socks5Port);
    object.insert(QStringLiteral("username"), setting.username);
    object.insert(QStringLiteral("password"), setting.password);
    object.insert(QStringLiteral("authChecked"), setting.authChecked);
    object.insert(QStringLiteral("displayName"), setting.displayName);
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

ProxyDialog::ProxySetting ProxyDialog::fromJson(const QString &text)
{
    // Keys are taken by name with the usual variant conversions ("8080" is 8080); a missing key,
    // or a text that is no JSON object at all, leaves the field's default.
    const QVariantMap map = QJsonDocument::fromJson(text.toUtf8()).object().toVariantMap();
    ProxySetting setting;
    const auto number = [&map](const char *key, int fallback) {
        return map.contains(QLatin1String(key)) ? map.value(QLatin1String(key)).toInt() : fallback;
    };
    const auto string = [&map](const char *key) { return map.value(QLatin1String(key)).toString(); };
    setting.type = number("type", setting.type);
    setting.host = string("host");
    setting.port = number("port", setting.port);
    setting.udpType = number("udpType", setting.udpType);
    setting.udpHost = string("udpHost");
    setting.udpPort = number("udpPort", setting.udpPort);
    setting.socks5Type = number("socks5Type", setting.socks5Type);
    setting.socks5Host = string("socks5Host");
    setting.socks5Port = number("socks5Port", setting.socks5Port);
    setting.username = string("username");
    setting.password = string("password");
    setting.authChecked = map.value(QStringLiteral("authChecked"), false).toBool();
    setting.displayName = string("displayName");
    return setting;
}

void ProxyDialog::_readCacheForProxy(ProxySetting &setting)
{
    const QString stored = ZeCache::instance()->getString(ZeCacheKey::proxy());
    if (!stored.isEmpty()) {
        setting = fromJson(stored);
        return;
    }
    const QString kind = ZeCloudConfigPresenter::shareInstance()->getValue(QStringLiteral("proxyType"));
    if (kind.isEmpty() || kind == QLatin1String("none"))
        return;
    // The preset is only shown and applied; it becomes stored when the user confirms it.
    setting = cloudPreset(kind);
}

void ProxyDialog::_setCacheForProxy()
{
    UILogImpl("UI", 2, "line: %d, func: %s", 244, "_setCacheForProxy");
    ZeCache::instance()->set(toJson(_proxySetting), ZeCacheKey::proxy());
}

void ProxyDialog::_changeProxy()
{
    _applyHttpProxy(_proxySetting, "_changeProxy");
}

void ProxyDialog::_applyHttpProxy(const ProxySetting &setting, const char *caller)
{
    // A system proxy goes on with the host and port found when it was chosen; it is not looked up
    // again here.
    OrvaSDK::ZeNetProxy proxy;
    const QByteArray host = setting.host.toUtf8();
    proxy.host = host.constData();
    proxy.port = setting.port;
    OrvaSdkAdaptor::getInstance()->setProxy(OrvaSDK::ZeProxyType_Http, proxy);
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, setting.host, quint16(setting.port)));
    UILogImpl("UI", 2, "%s set webengineView proxy,add:%s  port:%d", caller, host.constData(), setting.port);
}

void ProxyDialog::setProxyFormCache()
{
    ProxySetting setting;
    _readCacheForProxy(setting);
    if (setting.type == kHttpManual || setting.type == kHttpSystem)
        _applyHttpProxy(setting, "setProxyFormCache");
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    if (setting.udpType == kKindOn)
        bridge->setMediaProxy(setting.udpHost, QString::number(setting.udpPort));
    if (setting.socks5Type == kKindOn)
        bridge->setSocksProxyParam(setting.socks5Host, QString::number(setting.socks5Port), setting.username,
                                   setting.password);
}

#include "moc_ProxyDialog.cpp"
