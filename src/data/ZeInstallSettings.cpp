#include "ZeInstallSettings.h"

#include "UILogImpl.h"
#include "ZeCachePrivate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStringList>
#include <QVariant>

namespace {

const char kPathVariable[] = "VEMORA_INSTALL_SETTINGS";

QVariant readValue(const char *key)
{
    const QString path = ZeInstallSettings::filePath();
    if (!QFileInfo(path).isFile())
        return QVariant();
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        UILogImpl("UI", 1, "%s: cannot read the installation settings %s", __FUNCTION__, path.toUtf8().constData());
        return QVariant();
    }
    return settings.value(QLatin1String(key));
}

} // namespace

QString ZeInstallSettings::filePath()
{
    const QString fromEnvironment = qEnvironmentVariable(kPathVariable);
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1String("/../etc/client.conf"));
}

QString ZeInstallSettings::_text(const char *key)
{
    const QVariant value = readValue(key);
    // An unquoted value with commas comes back as a list.
    if (value.type() == QVariant::StringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

QString ZeInstallSettings::storeKey()
{
    const QString key = _text("store/key");
    return key.isEmpty() ? ZeCachePrivate::defaultStoreKey() : key;
}

QString ZeInstallSettings::engineClientCredential()
{
    return _text("engine/clientCredential");
}

QString ZeInstallSettings::engineClientId()
{
    return _text("engine/clientId");
}

QString ZeInstallSettings::engineClientSecret()
{
    return _text("engine/clientSecret");
}

bool ZeInstallSettings::webDebugging()
{
    // Strict on purpose: a debugging port is opened only for an explicit "true" (or "1").
    const QString value = _text("web/debugging").trimmed().toLower();
    return value == QLatin1String("true") || value == QLatin1String("1");
}

QString ZeInstallSettings::webSiteHost()
{
    const QString host = _text("web/siteHost").trimmed();
    // Only a bare host name may be configured: the pages' paths are appended to it.
    static const QRegularExpression bareHost(QStringLiteral("^[A-Za-z0-9.-]+(:[0-9]{1,5})?$"));
    return bareHost.match(host).hasMatch() ? host : QStringLiteral("www.vemora.com");
}

QString ZeInstallSettings::consoleHost()
{
    const QString host = _text("web/consoleHost").trimmed();
    return host.isEmpty() ? QStringLiteral("console.vemora.test") : host;
}

QChar ZeInstallSettings::legacyAccountKey()
{
    const QString key = _text("accounts/legacyKey");
    // Rows of older installations were scrambled with this character.
    return key.isEmpty() ? QChar(QLatin1Char('Z')) : key.at(0);
}
