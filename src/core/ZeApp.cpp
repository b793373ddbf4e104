#include "ZeApp.h"

#include "ConfigurationManager.h"
#include "IZeCloudConfigSource.h"

#include <QStringList>

namespace {

IZeCloudConfigSource *g_cloudConfig = nullptr;

} // namespace

QString ZeApp::_packType = QStringLiteral("prd");
ZeApp::PrivateFromCapability ZeApp::isPrivateFromCapability = ZeApp::NotReported;

QString ZeApp::appRealVersion()
{
    return ConfigurationManager::getInstance()->getCommonConfig()->versionText;
}

QString ZeApp::appVersion()
{
    return appRealVersion();
}

QString ZeApp::appRevision()
{
    return appRealVersion().split(QLatin1Char('.')).last();
}

QString ZeApp::appVersionForUA()
{
    return versionForUA(appRealVersion());
}

QString ZeApp::versionForUA(const QString &version)
{
    const QStringList parts = version.split(QLatin1Char('.'));
    if (parts.size() < 3)
        return QStringLiteral("0");
    // toInt gives 0 for a part that is not a number, which is the rule.
    const int major = parts.at(0).toInt();
    const int minor = parts.at(1).toInt();
    const int patch = parts.at(2).toInt();
    return QString::number(qint64(major) * 10000 + qint64(minor) * 100 + patch);
}

int ZeApp::appPackType()
{
    if (_packType.isEmpty() || _packType == QLatin1String("prd"))
        return 0;
    if (_packType == QLatin1String("pri"))
        return 2;
    if (_packType == QLatin1String("customprd"))
        return 1;
    if (_packType == QLatin1String("custompri"))
        return 3;
    return 0;
}

QString ZeApp::appCK()
{
    const QString cloudKey = g_cloudConfig ? g_cloudConfig->value(QStringLiteral("ck")) : QString();
    if (!cloudKey.isEmpty())
        return cloudKey;
    return isPrivate() ? QStringLiteral("vemoraprv") : QStringLiteral("vemora");
}

bool ZeApp::isPrivate(bool fromCapability)
{
    Q_UNUSED(fromCapability)
    return false;
}

bool ZeApp::onlyJoinMeetings()
{
    return false;
}

void ZeApp::setPrivateFromCapability(PrivateFromCapability value)
{
    isPrivateFromCapability = value;
    if (g_cloudConfig)
        g_cloudConfig->onPrivateCapabilityChanged();
}

void ZeApp::setCloudConfigSource(IZeCloudConfigSource *source)
{
    g_cloudConfig = source;
}

#include "moc_ZeApp.cpp"
