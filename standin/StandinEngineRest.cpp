#include "StandinEngine.h"
#include "StandinFramePainter.h"
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include "StandinEngineArgs.h"

using namespace OrvaSDK;
using namespace StandinArgs;

void StandinEngine::placeholder17()
{
    QJsonObject args;
    _journal.record(17, "placeholder17", args);
    Override answer;
    if (_override(17, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::placeholder80()
{
    QJsonObject args;
    _journal.record(80, "placeholder80", args);
    Override answer;
    if (_override(80, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::placeholder81()
{
    QJsonObject args;
    _journal.record(81, "placeholder81", args);
    Override answer;
    if (_override(81, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::placeholder85()
{
    QJsonObject args;
    _journal.record(85, "placeholder85", args);
    Override answer;
    if (_override(85, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::upgradeCheck(const char *text1, const char *text2, const char *text3)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("text2"), jText(text2));
    args.insert(QStringLiteral("text3"), jText(text3));
    _journal.record(90, "upgradeCheck", args);
    Override answer;
    if (_override(90, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) { s.answerUpgradeCheck(); });
}

void StandinEngine::upgradeDownload()
{
    QJsonObject args;
    _journal.record(91, "upgradeDownload", args);
    Override answer;
    if (_override(91, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) { s.startUpgradeDownload(); });
}

void StandinEngine::upgradeStopDownload()
{
    QJsonObject args;
    _journal.record(92, "upgradeStopDownload", args);
    Override answer;
    if (_override(92, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) { s.stopUpgradeDownload(); });
}

void StandinEngine::placeholder133()
{
    QJsonObject args;
    _journal.record(133, "placeholder133", args);
    Override answer;
    if (_override(133, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::placeholder134()
{
    QJsonObject args;
    _journal.record(134, "placeholder134", args);
    Override answer;
    if (_override(134, &answer)) {
        _answer(answer.answer);
        return;
    }
}

ZeStatistics *StandinEngine::getStatistics()
{
    QJsonObject args;
    _journal.record(137, "getStatistics", args);
    Override answer;
    if (_override(137, &answer)) {
        _answer(answer.answer);
        return nullptr;
    }
    return _callStatistics.statistics(_callFigures());
}

ZeDetailStatistics *StandinEngine::getDetailStatistics()
{
    QJsonObject args;
    _journal.record(138, "getDetailStatistics", args);
    Override answer;
    if (_override(138, &answer)) {
        _answer(answer.answer);
        return nullptr;
    }
    return _callStatistics.detail(_callFigures());
}

void StandinEngine::eventReport(const char *text1, const char *text2, const char *text3)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("text2"), jText(text2));
    args.insert(QStringLiteral("text3"), jText(text3));
    _journal.record(139, "eventReport", args);
    Override answer;
    if (_override(139, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::log(const char *line)
{
    QJsonObject args;
    args.insert(QStringLiteral("line"), jText(line));
    _journal.record(140, "log", args);
    Override answer;
    if (_override(140, &answer)) {
        _answer(answer.answer);
        return;
    }
    _writeLog(line);
}

void StandinEngine::logUpload(int32_t kind, const char *text)
{
    QJsonObject args;
    args.insert(QStringLiteral("kind"), QJsonValue(int(kind)));
    args.insert(QStringLiteral("text"), jText(text));
    _journal.record(141, "logUpload", args);
    Override answer;
    if (_override(141, &answer)) {
        _answer(answer.answer);
        return;
    }
    // An upload takes a second, as a small log bundle does on a good line.
    _worker.postDelayed(1000, [this, kind] {
        _service.deliver([kind](IOrvaSDKCallbacks *cb) {
            ZeLogUploadResult result;
            result.uploadType = kind;
            cb->onLogUploadResult(result);
        });
    });
}

uint32_t StandinEngine::getDumpFlagValue(ZeDumpType type)
{
    QJsonObject args;
    args.insert(QStringLiteral("type"), QJsonValue(int(type)));
    _journal.record(142, "getDumpFlagValue", args);
    Override answer;
    if (_override(142, &answer)) {
        _answer(answer.answer);
        return uint32_t(answer.code);
    }
    return 1u << (uint32_t(type) & 31u);
}

void StandinEngine::setMediaDumpMask(uint32_t mask)
{
    QJsonObject args;
    args.insert(QStringLiteral("mask"), QJsonValue(double(mask)));
    _journal.record(143, "setMediaDumpMask", args);
    Override answer;
    if (_override(143, &answer)) {
        _answer(answer.answer);
        return;
    }
    _dumpMask = mask;
}

void StandinEngine::saveDump()
{
    QJsonObject args;
    _journal.record(144, "saveDump", args);
    Override answer;
    if (_override(144, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::saveAudioDump()
{
    QJsonObject args;
    _journal.record(145, "saveAudioDump", args);
    Override answer;
    if (_override(145, &answer)) {
        _answer(answer.answer);
        return;
    }
    const std::string line = "[standin] saveAudioDump, media dump mask " + std::to_string(_dumpMask.load());
    _writeLog(line.c_str());
}

void StandinEngine::enableAudioDump()
{
    QJsonObject args;
    _journal.record(146, "enableAudioDump", args);
    Override answer;
    if (_override(146, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::disableAEDumper()
{
    QJsonObject args;
    _journal.record(147, "disableAEDumper", args);
    Override answer;
    if (_override(147, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::markAEDumper()
{
    QJsonObject args;
    _journal.record(148, "markAEDumper", args);
    Override answer;
    if (_override(148, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::enableAEDumper(const char *path, uint32_t value)
{
    QJsonObject args;
    args.insert(QStringLiteral("path"), jText(path));
    args.insert(QStringLiteral("value"), QJsonValue(double(value)));
    _journal.record(149, "enableAEDumper", args);
    Override answer;
    if (_override(149, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::enableEB(bool enable)
{
    QJsonObject args;
    args.insert(QStringLiteral("enable"), QJsonValue(enable));
    _journal.record(150, "enableEB", args);
    Override answer;
    if (_override(150, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::placeholder152()
{
    QJsonObject args;
    _journal.record(152, "placeholder152", args);
    Override answer;
    if (_override(152, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::setDynUpsModuleFilePath(const char *folder)
{
    QJsonObject args;
    args.insert(QStringLiteral("folder"), jText(folder));
    _journal.record(179, "setDynUpsModuleFilePath", args);
    Override answer;
    if (_override(179, &answer)) {
        _answer(answer.answer);
        return;
    }
    _webPackages.setFolder(S(folder));
}

void StandinEngine::requestDynUpsModuleWithType(ZeDynUpsModuleType type, const char *text)
{
    QJsonObject args;
    args.insert(QStringLiteral("type"), QJsonValue(int(type)));
    args.insert(QStringLiteral("text"), jText(text));
    _journal.record(180, "requestDynUpsModuleWithType", args);
    Override answer;
    if (_override(180, &answer)) {
        _answer(answer.answer);
        return;
    }
    // Type 2 asks for every package of the client's windows.
    if (int(type) == 2) {
        for (const StandinWebPackage &package : _webPackages.packages())
            _installWebPackage(package, false);
    }
}

const ZeDynUpsInfo *StandinEngine::getDynUpsModuleInfoWithType(ZeDynUpsModuleType type, const char *text)
{
    QJsonObject args;
    args.insert(QStringLiteral("type"), QJsonValue(int(type)));
    args.insert(QStringLiteral("text"), jText(text));
    _journal.record(181, "getDynUpsModuleInfoWithType", args);
    Override answer;
    if (_override(181, &answer)) {
        _answer(answer.answer);
        return nullptr;
    }
    // One record per asking thread: it stays valid until that thread asks again, whatever the
    // worker installs meanwhile.
    thread_local ZeDynUpsInfo record;
    record = _webPackages.answer(int(type));
    return &record;
}

void StandinEngine::downloadFile(const char *url, const char *saveFolder)
{
    QJsonObject args;
    args.insert(QStringLiteral("url"), jText(url));
    args.insert(QStringLiteral("saveFolder"), jText(saveFolder));
    _journal.record(185, "downloadFile", args);
    Override answer;
    if (_override(185, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([u = S(url), f = S(saveFolder)](StandinService &s) { s.downloadFile(u, f); });
}

void StandinEngine::cancelDownload(const char *url)
{
    QJsonObject args;
    args.insert(QStringLiteral("url"), jText(url));
    _journal.record(186, "cancelDownload", args);
    Override answer;
    if (_override(186, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([u = S(url)](StandinService &s) { s.cancelDownload(u); });
}

int32_t StandinEngine::AESCTR_decrypt(const uint8_t */*key*/, int32_t keyLength, const uint8_t */*input*/, int32_t inputLength, uint8_t */*output*/, int32_t */*outputLength*/)
{
    QJsonObject args;
    args.insert(QStringLiteral("keyLength"), QJsonValue(int(keyLength)));
    args.insert(QStringLiteral("inputLength"), QJsonValue(int(inputLength)));
    _journal.record(187, "AESCTR_decrypt", args);
    Override answer;
    if (_override(187, &answer)) {
        _answer(answer.answer);
        return int32_t(answer.code);
    }
    return 0;
}

void StandinEngine::placeholder192()
{
    QJsonObject args;
    _journal.record(192, "placeholder192", args);
    Override answer;
    if (_override(192, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::placeholder193()
{
    QJsonObject args;
    _journal.record(193, "placeholder193", args);
    Override answer;
    if (_override(193, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::placeholder194()
{
    QJsonObject args;
    _journal.record(194, "placeholder194", args);
    Override answer;
    if (_override(194, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::cryptoInit(const char *text1, const char *text2)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("text2"), jText(text2));
    _journal.record(201, "cryptoInit", args);
    Override answer;
    if (_override(201, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::setEncryptor(int64_t encryptor)
{
    QJsonObject args;
    args.insert(QStringLiteral("encryptor"), QJsonValue(double(encryptor)));
    _journal.record(202, "setEncryptor", args);
    Override answer;
    if (_override(202, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::placeholder206()
{
    QJsonObject args;
    _journal.record(206, "placeholder206", args);
    Override answer;
    if (_override(206, &answer)) {
        _answer(answer.answer);
        return;
    }
}

int32_t StandinEngine::convertYUV2ARGB(const uint8_t */*input*/, uint8_t */*output*/, uint64_t size, int32_t width, int32_t height, int32_t value, bool flag)
{
    QJsonObject args;
    args.insert(QStringLiteral("size"), QJsonValue(double(size)));
    args.insert(QStringLiteral("width"), QJsonValue(int(width)));
    args.insert(QStringLiteral("height"), QJsonValue(int(height)));
    args.insert(QStringLiteral("value"), QJsonValue(int(value)));
    args.insert(QStringLiteral("flag"), QJsonValue(flag));
    _journal.record(207, "convertYUV2ARGB", args);
    Override answer;
    if (_override(207, &answer)) {
        _answer(answer.answer);
        return int32_t(answer.code);
    }
    return 0;
}
