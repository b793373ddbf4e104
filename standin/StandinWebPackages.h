#pragma once

#include "ZeMediaRecords.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <mutex>
#include <string>
#include <vector>

/// One web package the simulated service offers: its module type, version and entry map (page
/// names to files relative to the package folder), as a JSON object text.
struct StandinWebPackage
{
    int type = 0;
    std::string version;
    std::string entryJson;
};

/// The local web packages the stand-in engine installs, as the engine downloads and unpacks them:
/// after the client names the package folder and asks for type 2, every package of the scenario
/// is written from the stand-in's resources (web/packages/<type>/, with the shared probe page,
/// qwebchannel.js, bridge.js and the pages' data.js) into "<folder>/<type>/<version>/". The record of an installed
/// package is answered until its folder is gone.
///
/// Threads: installs run on the worker thread; answers are asked for from any thread (the client
/// asks on a pool thread). One lock guards the records.
class StandinWebPackages
{
public:
    /// The six packages of the client's windows (4, 5, 6, 7, 8, 11), version "1.0.0".
    static std::vector<StandinWebPackage> defaults();

    void setFolder(const std::string &folder);
    std::string folder() const;
    void setPackages(std::vector<StandinWebPackage> packages);
    /// The pages' data script, written into every package as "data.js".
    void setDataScript(const QByteArray &script);
    std::vector<StandinWebPackage> packages() const;

    /// Writes `package` (its pages showing `version`) into the folder and records it; false, with
    /// nothing recorded, when there is no folder or a file cannot be written.
    bool install(const StandinWebPackage &package, bool forceUpdate, OrvaSDK::ZeDynUpsInfo *record);
    /// The package of `type` in the scenario's list, or an empty one (type 0).
    StandinWebPackage package(int type) const;

    /// The installed record of `type`; an empty record before installation, for another type,
    /// or once the package's folder is gone. A record set by `setOddRecord` takes its place.
    OrvaSDK::ZeDynUpsInfo answer(int type) const;
    /// The next answers for `type` are built from `json` (keys "platform", "filePath", "version",
    /// "entry", "forceUpdate"; missing keys empty) until the next install or reset; false for a
    /// text that is not a JSON object.
    bool setOddRecord(int type, const std::string &json);
    /// Forgets the odd records; installed packages stay.
    void reset();

private:
    mutable std::mutex _mutex;
    std::string _folder;
    std::vector<StandinWebPackage> _packages;
    QByteArray _dataScript;
    std::map<int, OrvaSDK::ZeDynUpsInfo> _installed;
    std::map<int, OrvaSDK::ZeDynUpsInfo> _odd;
};
