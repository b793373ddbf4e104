// Recording in the stand-in service: cloud recording with the meeting's record information, a
// recording by another participant on a timer, the management locks on connect, and local
// recordings that leave a small file in the folder the client handed over.
#include "StandinService.h"
#include "StandinWorker.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

using namespace OrvaSDK;

namespace {

// A local recording starts a moment after the request, as the engine's does.
constexpr int kLocalRecordStartMs = 50;
constexpr ZeLocalRecordErrorType kLocalRecordWriteFailed = ZeLocalRecordErrorType(1);

} // namespace

std::string StandinService::_recordInformation() const
{
    QJsonObject info;
    if (!_meeting.recordMode.empty())
        info.insert(QStringLiteral("recordMode"), QString::fromStdString(_meeting.recordMode));
    return QJsonDocument(info).toJson(QJsonDocument::Compact).toStdString();
}

void StandinService::_fillRecordLocks(ZeConfMgmtInfo &mgmt) const
{
    mgmt.disableRecord = _meeting.disableRecord;
    mgmt.disableContent = _meeting.disableContent;
    mgmt.disableWhiteboard = _meeting.disableWhiteboard;
}

void StandinService::_startRecordingEvents(uint64_t generation)
{
    if (!_meeting.cloudRecordPermitted)
        deliver([](IOrvaSDKCallbacks *cb) { cb->onCloudRecordPermissionChanged(false); });
    if (_meeting.othersRecordAfterMs > 0) {
        _worker.postDelayed(_meeting.othersRecordAfterMs, [this, generation] {
            if (generation != _callGeneration || !_connected)
                return;
            const std::string info = _recordInformation();
            deliver([&info](IOrvaSDKCallbacks *cb) { cb->onRecordResult(ZeCloudRecordState(4), 0, info.c_str(), ""); });
        });
    }
    if (_meeting.othersStopAfterMs > 0) {
        _worker.postDelayed(_meeting.othersStopAfterMs, [this, generation] {
            if (generation != _callGeneration || !_connected)
                return;
            deliver([](IOrvaSDKCallbacks *cb) { cb->onRecordResult(ZeCloudRecordState(0), 0, "{}", ""); });
        });
    }
}

void StandinService::startCloudRecord()
{
    if (_meeting.failRecordStart) {
        deliver([](IOrvaSDKCallbacks *cb) { cb->onRecordErrorResult(ZeBaseResult()); });
        return;
    }
    // The record information comes first and the reason second, as the engine sends them.
    const std::string info = _recordInformation();
    deliver([&info](IOrvaSDKCallbacks *cb) { cb->onRecordResult(ZeCloudRecordState(1), 0, info.c_str(), ""); });
}

void StandinService::stopCloudRecord()
{
    deliver([](IOrvaSDKCallbacks *cb) { cb->onRecordResult(ZeCloudRecordState(0), 0, "{}", ""); });
}

void StandinService::setRecordingsFolder(const std::string &folder)
{
    _recordingsFolder = folder;
}

void StandinService::startLocalRecord()
{
    const std::string id = "lr-" + std::to_string(++_localRecordCount);
    _localRecordId = id;
    _worker.postDelayed(kLocalRecordStartMs, [this, id] {
        if (_localRecordId != id)
            return; // stopped before it started
        deliver([&id](IOrvaSDKCallbacks *cb) { cb->onLocalRecordStatusChanged(true, id.c_str()); });
    });
}

void StandinService::stopLocalRecord()
{
    const std::string id = _localRecordId;
    _localRecordId.clear();
    deliver([&id](IOrvaSDKCallbacks *cb) { cb->onLocalRecordStatusChanged(false, id.c_str()); });
    if (id.empty()) {
        deliver([](IOrvaSDKCallbacks *cb) { cb->onLocalRecordResult(false, kLocalRecordWriteFailed, "", ""); });
        return;
    }
    const QString folder = QFile::decodeName(QByteArray::fromStdString(_recordingsFolder));
    const QString path = QDir(folder).filePath(QString::fromStdString(id) + QStringLiteral(".mp4"));
    QFile file(path);
    const bool written = !folder.isEmpty() && file.open(QIODevice::WriteOnly)
                         && file.write(QByteArrayLiteral("stand-in local recording\n")) > 0;
    file.close();
    const std::string filePath = QFile::encodeName(path).toStdString();
    deliver([&](IOrvaSDKCallbacks *cb) {
        cb->onLocalRecordResult(written, written ? ZeLocalRecordErrorType_None : kLocalRecordWriteFailed,
                                written ? filePath.c_str() : "", id.c_str());
    });
}
