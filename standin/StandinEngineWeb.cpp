// How pages reach the client: the web packages the engine installs and their control API.
#include "StandinEngine.h"
#include "StandinWebControl.h"

#include <QJsonObject>
#include <QString>

#include "StandinEngineArgs.h"

using namespace OrvaSDK;

void StandinEngine::_installWebPackage(const StandinWebPackage &package, bool forceUpdate)
{
    _post([this, package, forceUpdate](StandinService &s) {
        ZeDynUpsInfo info;
        if (!_webPackages.install(package, forceUpdate, &info)) {
            _writeLog(("[standin] web package " + std::to_string(package.type) + " not installed: no package "
                       "folder, or it cannot be written")
                          .c_str());
            return;
        }
        s.deliver([info](IOrvaSDKCallbacks *cb) { cb->onDynUpsDidFinishDownloadModule(info.type, info); });
    });
}

void StandinEngine::publishWebPackage(int type, const std::string &version, bool forceUpdate)
{
    StandinWebPackage package = _webPackages.package(type);
    if (package.type == 0 || version.empty())
        return;
    package.version = version;
    _installWebPackage(package, forceUpdate);
}

bool StandinEngine::setWebPackageRecord(int type, const std::string &json)
{
    return _webPackages.setOddRecord(type, json);
}

void StandinEngine::setDownloadOutcome(const std::string &url, int state, const char *fileName)
{
    // In order with the downloads the client asks for later: both run on the worker.
    _post([url, state, hasName = fileName != nullptr, name = std::string(fileName ? fileName : "")](StandinService &s) {
        s.setDownloadOutcome(url, state, hasName, name);
    });
}

void standinPublishWebPackage(int type, const char *version, bool forceUpdate)
{
    StandinEngine::instance().publishWebPackage(type, version ? version : "", forceUpdate);
}

bool standinSetWebPackageRecord(int type, const char *json)
{
    return StandinEngine::instance().setWebPackageRecord(type, json ? json : "");
}

int standinWebPort()
{
    return StandinEngine::instance().webPort();
}

void standinSetDownloadOutcome(const char *url, int state, const char *fileName)
{
    StandinEngine::instance().setDownloadOutcome(url ? url : "", state, fileName);
}

void standinSetWebServerDown(bool down)
{
    StandinEngine::instance().setWebServerDown(down);
}
