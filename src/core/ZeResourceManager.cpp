#include "ZeResourceManager.h"

#include "UILogImpl.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QResource>

namespace {

struct RegisteredBundle
{
    QString path; // the file registered, so the same file is unregistered even if another appears
    int users = 0;
};

// Bundle names are compared case-sensitively: they are file names.
QHash<QString, RegisteredBundle> &registeredBundles()
{
    static QHash<QString, RegisteredBundle> bundles;
    return bundles;
}

} // namespace

QString ZeResourceManager::_rccFilepath(const QString &rccFilename)
{
    const QString programDir = QCoreApplication::applicationDirPath();
    const QString inBin = programDir + QDir::separator() + QStringLiteral("bin") + QDir::separator() + rccFilename;
    if (QFileInfo::exists(inBin))
        return QDir::toNativeSeparators(inBin);
    return QDir::toNativeSeparators(programDir + QDir::separator() + rccFilename);
}

bool ZeResourceManager::registerResource(const QString &rccFilename)
{
    if (rccFilename.isEmpty())
        return false;
    QHash<QString, RegisteredBundle> &bundles = registeredBundles();
    const auto found = bundles.find(rccFilename);
    if (found != bundles.end()) {
        ++found->users;
        return true;
    }
    const QString path = _rccFilepath(rccFilename);
    if (!QResource::registerResource(path, QString())) {
        UILogImpl("UI", 1, "%s, cannot register resource bundle %s", __FUNCTION__, path.toUtf8().constData());
        return false;
    }
    bundles.insert(rccFilename, RegisteredBundle{path, 1});
    return true;
}

void ZeResourceManager::unregisterResource(const QString &rccFilename)
{
    if (rccFilename.isEmpty())
        return;
    QHash<QString, RegisteredBundle> &bundles = registeredBundles();
    const auto found = bundles.find(rccFilename);
    if (found == bundles.end())
        return;
    if (--found->users > 0)
        return;
    const QString path = found->path;
    bundles.erase(found);
    if (!QResource::unregisterResource(path, QString()))
        UILogImpl("UI", 1, "%s, cannot unregister resource bundle %s", __FUNCTION__, path.toUtf8().constData());
}
