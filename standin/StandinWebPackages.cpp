#include "StandinWebPackages.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

const QString kPackageResources = QStringLiteral(":/standin/web/packages/");

// The shared files every package carries beside its own pages.
struct SharedFile
{
    const char *resource;
    const char *name;
};
const SharedFile kSharedFiles[] = {
    {":/qtwebchannel/qwebchannel.js", "qwebchannel.js"},
    {":/standin/web/bridge.js", "bridge.js"},
    {":/standin/web/i18n.js", "i18n.js"},
    {":/standin/web/packages/probe.html", "probe.html"},
};

// A package is installed again into the folder of its version while the client's pages load from
// it (each sign-in asks for the packages): a file is replaced whole, never truncated and rewritten,
// so that a page reading it at that moment gets the old or the new file and never a short one.
bool writeWhole(const QString &target, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(target).absolutePath());
    QSaveFile out(target);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
}

bool writePackageFile(const QString &resource, const QString &target, const QByteArray &version)
{
    QFile source(resource);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = source.readAll();
    // The package's pages show their version, so that an update can be seen on the page.
    if (target.endsWith(QLatin1String(".html")))
        bytes.replace("{version}", version);
    return writeWhole(target, bytes);
}

} // namespace

std::vector<StandinWebPackage> StandinWebPackages::defaults()
{
    return {
        {4, "1.0.0", R"({"members":"members.html","desktop":"desktop.html","probe":"probe.html"})"},
        {5, "1.0.0", R"({"meetingSchedule":"schedule.html","probe":"probe.html"})"},
        {6, "1.0.0", R"({"liveList":"live-list.html","chat":"build/chat.html","liveManage":"live-manage.html","probe":"probe.html"})"},
        {7, "1.0.0", R"({"contact":"contact.html","probe":"probe.html"})"},
        {8, "1.0.0", R"({"myFolder":"folder.html","probe":"probe.html"})"},
        {11, "1.0.0", R"({"messageCenter":"notice.html","probe":"probe.html"})"},
    };
}

void StandinWebPackages::setFolder(const std::string &folder)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _folder = folder;
}

std::string StandinWebPackages::folder() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _folder;
}

void StandinWebPackages::setDataScript(const QByteArray &script)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _dataScript = script;
}

void StandinWebPackages::setPackages(std::vector<StandinWebPackage> packages)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _packages = std::move(packages);
}

std::vector<StandinWebPackage> StandinWebPackages::packages() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _packages;
}

StandinWebPackage StandinWebPackages::package(int type) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    for (const StandinWebPackage &p : _packages) {
        if (p.type == type)
            return p;
    }
    return StandinWebPackage();
}

bool StandinWebPackages::install(const StandinWebPackage &package, bool forceUpdate, OrvaSDK::ZeDynUpsInfo *record)
{
    const std::string root = folder();
    if (root.empty() || package.type <= 0 || package.version.empty())
        return false;
    const QString target = QDir(QString::fromLocal8Bit(root.c_str()))
                               .filePath(QString::number(package.type) + QLatin1Char('/')
                                         + QString::fromStdString(package.version));
    const QByteArray version = QByteArray::fromStdString(package.version);
    bool ok = true;
    const QString own = kPackageResources + QString::number(package.type);
    for (QDirIterator it(own, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString resource = it.next();
        ok = writePackageFile(resource, target + resource.mid(own.size()), version) && ok;
    }
    for (const SharedFile &file : kSharedFiles)
        ok = writePackageFile(QString::fromLatin1(file.resource), target + QLatin1Char('/') + QLatin1String(file.name),
                              version)
            && ok;
    QByteArray data;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        data = _dataScript;
    }
    ok = writeWhole(target + QStringLiteral("/data.js"), data) && ok;
    if (!ok)
        return false;
    OrvaSDK::ZeDynUpsInfo info;
    info.type = OrvaSDK::ZeDynUpsModuleType(package.type);
    info.platform = "linux";
    info.filePath = target.toLocal8Bit().constData();
    info.version = package.version.c_str();
    info.entry = package.entryJson.c_str();
    info.forceUpdate = forceUpdate;
    info.fromDownLoadFinish = true;
    std::lock_guard<std::mutex> lock(_mutex);
    _installed[package.type] = info;
    _odd.erase(package.type);
    if (record)
        *record = info;
    return true;
}

OrvaSDK::ZeDynUpsInfo StandinWebPackages::answer(int type) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    const auto odd = _odd.find(type);
    if (odd != _odd.end())
        return odd->second;
    const auto it = _installed.find(type);
    if (it == _installed.end())
        return OrvaSDK::ZeDynUpsInfo();
    // The client's logout removes the package folder: what is gone is no longer installed.
    if (!QFileInfo(QString::fromLocal8Bit(it->second.filePath.c_str())).isDir())
        return OrvaSDK::ZeDynUpsInfo();
    return it->second;
}

bool StandinWebPackages::setOddRecord(int type, const std::string &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return false;
    const QJsonObject o = document.object();
    const auto text = [&o](const char *key) { return o.value(QLatin1String(key)).toString().toUtf8(); };
    OrvaSDK::ZeDynUpsInfo info;
    info.type = OrvaSDK::ZeDynUpsModuleType(type);
    info.platform = text("platform").constData();
    info.filePath = text("filePath").constData();
    info.version = text("version").constData();
    info.entry = text("entry").constData();
    info.forceUpdate = o.value(QLatin1String("forceUpdate")).toBool();
    std::lock_guard<std::mutex> lock(_mutex);
    _odd[type] = info;
    return true;
}

void StandinWebPackages::reset()
{
    // Installed packages stay on the disk, as the engine's do; only the odd answers end.
    std::lock_guard<std::mutex> lock(_mutex);
    _odd.clear();
}
