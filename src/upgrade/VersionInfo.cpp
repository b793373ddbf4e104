#include "VersionInfo.h"

#include "ZeEngineMetaTypes.h"

#include <QStringList>

namespace {

int versionPart(const QStringList &parts, int index)
{
    if (index >= parts.size())
        return 0;
    bool ok = false;
    const int value = parts.at(index).toInt(&ok, 10);
    return ok ? value : 0;
}

void keepUnlessEmpty(QString &field, const OrvaSDK::ZeString &text)
{
    const QString value = QString::fromUtf8(text.c_str());
    if (!value.isEmpty())
        field = value;
}

} // namespace

void VersionInfo::fill(const OrvaSDK::ZeUpgradeCheckResult &result, const QString &packageFolder)
{
    keepUnlessEmpty(version, result.version);
    keepUnlessEmpty(packageName, result.packageName);
    keepUnlessEmpty(releaseNote, result.releaseNote);
    keepUnlessEmpty(sha256, result.sha256);
    if (!result.downloadPath.isEmpty())
        packageDir = packageFolder;
    minVersionNumber = result.minVersionNumber;
}

QString VersionInfo::packageFile() const
{
    if (packageDir.isEmpty() || packageName.isEmpty())
        return QString();
    return packageDir + QLatin1Char('/') + packageName;
}

int VersionInfo::versionNumber(const QString &version)
{
    // Empty parts are kept, so "3..1" is 3, 0, 1 and not 3, 1.
    const QStringList parts = version.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    return versionPart(parts, 0) * 10000 + versionPart(parts, 1) * 100 + versionPart(parts, 2);
}

int VersionInfo::buildNumber(const QString &version)
{
    return versionPart(version.split(QLatin1Char('.'), Qt::KeepEmptyParts), 3);
}
