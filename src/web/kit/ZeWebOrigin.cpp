#include "ZeWebOrigin.h"

#include "OrvaSdkAdaptor.h"
#include "ZeConfig.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

bool ZeWebOrigin::isTrusted(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    // Only the scheme that needs them reads the host list or makes the package folder.
    if (scheme == QLatin1String("https"))
        return isTrusted(url, serviceHosts(), QString());
    if (scheme == QLatin1String("file"))
        return isTrusted(url, QStringList(), ZeConfig::dynUpsDirectory());
    return isTrusted(url, QStringList(), QString());
}

bool ZeWebOrigin::isTrusted(const QUrl &url, const QStringList &serviceHosts, const QString &packageFolder)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("qrc"))
        return url.host().isEmpty() && url.userInfo().isEmpty();
    if (scheme == QLatin1String("file"))
        return isPackageFile(url, packageFolder);
    if (scheme != QLatin1String("https") || !url.userInfo().isEmpty())
        return false;
    const QString host = url.host().toLower();
    return !host.isEmpty() && serviceHosts.contains(host);
}

bool ZeWebOrigin::isPackageFile(const QUrl &url)
{
    return url.isValid() && url.isLocalFile() && isPackageFile(url, ZeConfig::dynUpsDirectory());
}

bool ZeWebOrigin::isPackageFile(const QUrl &url, const QString &packageFolder)
{
    // A file address with a host names another machine's file.
    if (!url.isValid() || !url.isLocalFile() || !url.host().isEmpty())
        return false;
    const QFileInfo file(url.toLocalFile());
    return file.isFile() && isInsideFolder(file.filePath(), packageFolder);
}

bool ZeWebOrigin::isInsideFolder(const QString &path, const QString &folder, bool allowSame)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    // Both sides resolved: a symbolic link inside the folder that points out of it is outside.
    const QString canonicalFolder = QDir(folder).canonicalPath();
    const QString canonicalPath = QFileInfo(path).canonicalFilePath();
    if (canonicalFolder.isEmpty() || canonicalPath.isEmpty())
        return false;
    if (canonicalPath == canonicalFolder)
        return allowSame;
    const QString prefix = canonicalFolder.endsWith(QLatin1Char('/')) ? canonicalFolder
                                                                      : canonicalFolder + QLatin1Char('/');
    return canonicalPath.startsWith(prefix);
}

QStringList ZeWebOrigin::serviceHosts()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    const OrvaSDK::ZeServerConfig config = bridge->serverConfig();
    const OrvaSDK::ZeString *texts[] = {&config.text1,      &config.text2,          &config.text3,  &config.text4,
                                        &config.text5,      &config.text6,          &config.text7,  &config.imPageUrl,
                                        &config.imWebSocketUrl, &config.text10,     &config.text11, &config.serviceHost,
                                        &config.text13,     &config.text14};
    QStringList candidates;
    for (const OrvaSDK::ZeString *text : texts)
        candidates << QString::fromUtf8(text->c_str());
    candidates << bridge->liveDomainUrl();
    QStringList hosts;
    for (const QString &text : qAsConst(candidates)) {
        const QString host = hostOf(text);
        if (!host.isEmpty() && !hosts.contains(host))
            hosts << host;
    }
    return hosts;
}

QString ZeWebOrigin::hostOf(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QString();
    // A bare host name, perhaps with a port, has no scheme; an address that does not parse names
    // no host.
    const QUrl url = trimmed.contains(QLatin1String("://")) ? QUrl(trimmed, QUrl::StrictMode)
                                                            : QUrl(QStringLiteral("https://") + trimmed, QUrl::StrictMode);
    return url.isValid() ? url.host().toLower() : QString();
}

QString ZeWebOrigin::forLog(const QUrl &url)
{
    if (url.isEmpty())
        return QStringLiteral("(none)");
    QString text = url.scheme() + QLatin1Char(':');
    if (!url.host().isEmpty())
        text += QStringLiteral("//") + url.host();
    if (url.port() >= 0)
        text += QLatin1Char(':') + QString::number(url.port());
    return text;
}
