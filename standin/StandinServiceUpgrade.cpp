// The stand-in's client upgrade: the version check answers from the scenario's `upgrade` entry,
// and the download writes the offered package file into the client's package folder piece by
// piece while it reports its progress, as the engine does.

#include "StandinService.h"
#include "StandinWorker.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QString>

#include <algorithm>

using namespace OrvaSDK;

namespace {

constexpr int kUpgradeDownloadSteps = 20;
const char kUpgradeDownloadHost[] = "https://download.vemora.test/";

// The engine writes only plain file names into the package folder.
bool isPlainPackageName(const std::string &name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos
           && name.find('\\') == std::string::npos;
}

std::string readPackage(const std::string &path, bool *ok)
{
    QFile file(QString::fromLocal8Bit(path.c_str()));
    *ok = !path.empty() && file.open(QIODevice::ReadOnly);
    return *ok ? file.readAll().toStdString() : std::string();
}

void answerDownload(StandinService &service, int32_t code, const std::string &text)
{
    service.deliver([code, text](IOrvaSDKCallbacks *cb) {
        ZeBaseResult result;
        result.code = code;
        result.text = text.c_str();
        cb->onUpgradeDownloadResult(result);
    });
}

} // namespace

void StandinService::answerUpgradeCheck()
{
    const StandinUpgrade &offer = _scenario.upgrade;
    if (!offer.offered) {
        deliver([](IOrvaSDKCallbacks *cb) {
            ZeUpgradeCheckResult result;
            result.version = "0.0.0"; // nothing newer is offered
            cb->onUpgradeCheckResult(result);
        });
        return;
    }
    std::string sha256 = offer.sha256;
    if (sha256.empty()) {
        bool ok = false;
        const std::string bytes = readPackage(offer.packageFile, &ok);
        if (ok)
            sha256 = QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256)
                         .toHex()
                         .toStdString();
    }
    const std::string downloadPath = kUpgradeDownloadHost + offer.packageName;
    // The check request names no language: the notes follow the one the client gave the engine.
    const std::string releaseNote = offer.releaseNote.in(_languageTag);
    deliver([&offer, &sha256, &downloadPath, &releaseNote](IOrvaSDKCallbacks *cb) {
        ZeUpgradeCheckResult result;
        result.code = offer.checkCode;
        result.packageName = offer.packageName.c_str();
        result.version = offer.version.c_str();
        result.releaseNote = releaseNote.c_str();
        result.sha256 = sha256.c_str();
        result.downloadPath = downloadPath.c_str();
        result.minVersionNumber = offer.minVersionNumber;
        cb->onUpgradeCheckResult(result);
    });
}

void StandinService::startUpgradeDownload()
{
    const StandinUpgrade &offer = _scenario.upgrade;
    if (!offer.offered) {
        answerDownload(*this, 1, "no package to download");
        return;
    }
    if (_upgradeDownload.running)
        return; // the running download goes on and answers once
    if (!isPlainPackageName(offer.packageName)) {
        answerDownload(*this, 1, "bad package name");
        return;
    }
    bool ok = false;
    std::string bytes = readPackage(offer.packageFile, &ok);
    const QString folder = QString::fromLocal8Bit(_appDataPath.c_str()) + QStringLiteral("/app");
    if (!ok || _appDataPath.empty() || !QDir().mkpath(folder)) {
        answerDownload(*this, 1, "package not available");
        return;
    }
    _upgradeDownload.running = true;
    _upgradeDownload.path =
        (folder + QLatin1Char('/') + QString::fromUtf8(offer.packageName.c_str())).toLocal8Bit().toStdString();
    _upgradeDownload.bytes = std::move(bytes);
    const uint64_t generation = ++_upgradeDownload.generation;
    _upgradeDownloadStep(generation, 0);
}

void StandinService::_upgradeDownloadStep(uint64_t generation, int step)
{
    if (!_upgradeDownload.running || generation != _upgradeDownload.generation)
        return;
    const StandinUpgrade &offer = _scenario.upgrade;
    const std::string &bytes = _upgradeDownload.bytes;
    const size_t from = bytes.size() * size_t(step > 0 ? step - 1 : 0) / kUpgradeDownloadSteps;
    const size_t to = bytes.size() * size_t(step) / kUpgradeDownloadSteps;
    QFile file(QString::fromLocal8Bit(_upgradeDownload.path.c_str()));
    const bool written = file.open(step == 0 ? QIODevice::WriteOnly | QIODevice::Truncate : QIODevice::Append)
                         && file.write(bytes.data() + from, qint64(to - from)) == qint64(to - from);
    file.close();
    const double percent = 100.0 * step / kUpgradeDownloadSteps;
    deliver([percent](IOrvaSDKCallbacks *cb) { cb->onUpgradeDownloadProgressChanged(percent); });
    if (!written) {
        _endUpgradeDownload();
        answerDownload(*this, 1, "package could not be written");
        return;
    }
    if (step < kUpgradeDownloadSteps && offer.downloadFails && percent >= offer.downloadErrorAtPercent) {
        // Broken off part-way: what was written stays for the client to clear away.
        _endUpgradeDownload();
        answerDownload(*this, offer.downloadErrorCode, offer.downloadErrorBody);
        return;
    }
    if (step < kUpgradeDownloadSteps) {
        _upgradeDownload.timer =
            _worker.postDelayed(std::max(0, offer.downloadMs) / kUpgradeDownloadSteps,
                                [this, generation, step] { _upgradeDownloadStep(generation, step + 1); });
        return;
    }
    if (offer.corrupt && !bytes.empty() && file.open(QIODevice::ReadWrite)) {
        // One byte off in the middle: the size is right, the hash is not.
        const qint64 middle = qint64(bytes.size() / 2);
        file.seek(middle);
        const char flipped = char(bytes[size_t(middle)] ^ 0x5A);
        file.write(&flipped, 1);
        file.close();
    }
    _upgradeDownload.running = false;
    _upgradeDownload.bytes.clear();
    if (offer.downloadFails)
        answerDownload(*this, offer.downloadErrorCode, offer.downloadErrorBody);
    else
        answerDownload(*this, 0, "");
}

void StandinService::stopUpgradeDownload()
{
    if (!_upgradeDownload.running)
        return;
    const std::string path = _upgradeDownload.path;
    _endUpgradeDownload();
    QFile::remove(QString::fromLocal8Bit(path.c_str()));
    answerDownload(*this, 1, "download stopped");
}

void StandinService::_endUpgradeDownload()
{
    if (_upgradeDownload.timer)
        _worker.cancel(_upgradeDownload.timer);
    _upgradeDownload.running = false;
    _upgradeDownload.timer = 0;
    _upgradeDownload.bytes.clear();
    ++_upgradeDownload.generation;
}
