#include "StandinEngine.h"

#include "StandinDevices.h"
#include "StandinEngineArgs.h"
#include "StandinFramePainter.h"
#include "StandinMediaFile.h"
#include "StandinWebCertificates.h"
#include "StandinWebData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

using namespace OrvaSDK;
using namespace StandinArgs;


namespace {

void stopEngineThreads()
{
    StandinEngine::instance().stopThreads();
}

// Stops the engine's threads as the process's first thread ends: exit() destroys that thread's
// thread_local objects before it calls any function registered with atexit and before any static
// object is destroyed, whatever the order they were registered in.
struct StandinExitGuard
{
    ~StandinExitGuard() { stopEngineThreads(); }
};

} // namespace

StandinEngine &StandinEngine::instance()
{
    // Made on first use, after the client has made its bridge, so it is destroyed before it. Its
    // threads do not live as long: they run from init to shutdown or the process's end.
    static StandinEngine engine;
    return engine;
}

StandinEngine::StandinEngine()
    : _scenario(StandinScenario::load([this](int port) { return _web.reserve(port); }))
    , _service(_scenario, _worker)
    , _gl(_service.videoFrames(), [this](const char *line) { _writeLog(line); })
{
    const std::vector<StandinDevice> *lists[3] = {&_scenario.cameras, &_scenario.microphones, &_scenario.speakers};
    for (int type = 0; type < 3; ++type) {
        _deviceStore[type] = *lists[type];
        _devices[type] = StandinDevices::deviceArray(_deviceStore[type]);
    }
    _monitorNames = _scenario.monitors;
    _appWindowStore = _scenario.appWindows;
    _webPackages.setPackages(_scenario.webPackages);
    _service.setLog([this](const char *line) { _writeLog(line); });
    // Every request counts for the timed entries that wait for it, in order with the request's own
    // work, which is posted after it.
    _journal.setOnRecord([this](const char *name) {
        _post([request = std::string(name)](StandinService &s) { s.countRequest(request); });
    });
    // Taken once: the worker changes the scenario's accounts while the web server reads its copy.
    _webData = StandinWebData::script(_scenario);
    _webPackages.setDataScript(_webData);
    // A long scenario (an hour's meeting) run in minutes: RTCSDK_STANDIN_TIME_FACTOR=12.
    if (const char *factor = std::getenv("RTCSDK_STANDIN_TIME_FACTOR")) {
        _worker.setTimeFactor(std::strtod(factor, nullptr));
        _startTimeFactor = _worker.timeFactor();
    }
}

StandinEngine::~StandinEngine()
{
    // Nothing to stop any more, unless a thread other than the first one called exit().
    stopThreads();
    std::lock_guard<std::mutex> lock(_logMutex);
    if (_log)
        std::fclose(_log);
    _log = nullptr;
}

void StandinEngine::inject(const Answer &answer)
{
    _answer(answer);
}

void StandinEngine::setAnswer(int slot, int64_t code, const Answer &answer)
{
    std::lock_guard<std::mutex> lock(_answersMutex);
    _answers[slot] = Override{code, answer};
}

void StandinEngine::clearAnswer(int slot)
{
    std::lock_guard<std::mutex> lock(_answersMutex);
    _answers.erase(slot);
}

void StandinEngine::clearAnswers()
{
    std::lock_guard<std::mutex> lock(_answersMutex);
    _answers.clear();
}

void StandinEngine::reset()
{
    clearAnswers();
    _webPackages.reset();
    _web.setDown(false);
    _lastLanguageId = -1;
    _playingWav = false;
    _listenerTest = false;
    _worker.setTimeFactor(_startTimeFactor);
    _post([](StandinService &s) { s.reset(); });
    flush();
    _journal.resetCounts();
}

void StandinEngine::setFrameInterval(int ms)
{
    _post([ms](StandinService &s) { s.setFrameInterval(ms); });
}

void StandinEngine::setTimeFactor(double factor)
{
    _worker.setTimeFactor(factor);
}

void StandinEngine::flush()
{
    _worker.flush();
}

void StandinEngine::stopThreads()
{
    _web.stop();
    _worker.stop();
}

void StandinEngine::_stopThreadsAtProcessEnd()
{
    // The application's end, where a restart and a test's program end without the engine's
    // shutdown: the application object runs its post routines as it is destroyed, before main
    // returns.
    if (QCoreApplication::instance()) {
        qRemovePostRoutine(&stopEngineThreads);
        qAddPostRoutine(&stopEngineThreads);
    }
    // exit() with the application object still there. OpenSSL registers its clean-up with atexit
    // when it is first used (by the web server's TLS set-up, say), later than the engine was made,
    // so the clean-up runs before the engine's static object goes: a thread still reading its key
    // would find OpenSSL's locks freed. The guard lives on the process's first thread, the one that
    // returns from main and nearly always the one that calls exit().
    if (::gettid() == ::getpid()) {
        thread_local StandinExitGuard guard;
        static_cast<void>(guard);
    }
}

bool StandinEngine::_override(int slot, Override *answer) const
{
    std::lock_guard<std::mutex> lock(_answersMutex);
    const auto it = _answers.find(slot);
    if (it == _answers.end())
        return false;
    *answer = it->second;
    return true;
}

void StandinEngine::_post(std::function<void(StandinService &)> task)
{
    _worker.post([this, task = std::move(task)] { task(_service); });
}

void StandinEngine::_answer(Answer answer)
{
    if (!answer)
        return;
    _worker.post([this, answer = std::move(answer)] { _service.deliver(answer); });
}

void StandinEngine::_openLog(const char *folder)
{
    if (!folder || !*folder)
        return;
    const QString dir = QString::fromLocal8Bit(folder);
    QDir().mkpath(dir);
    const QByteArray path = QFile::encodeName(QDir(dir).filePath(QStringLiteral("rtcsdk.log")));
    std::lock_guard<std::mutex> lock(_logMutex);
    if (_log)
        std::fclose(_log);
    _log = std::fopen(path.constData(), "a");
    if (_log && !_scenario.error.empty())
        std::fprintf(_log, "[standin] scenario error, using the built-in default: %s\n", _scenario.error.c_str());
}

void StandinEngine::_writeLog(const char *line)
{
    if (!line)
        return;
    std::lock_guard<std::mutex> lock(_logMutex);
    if (!_log)
        return;
    std::fputs(line, _log);
    const size_t length = std::strlen(line);
    if (length == 0 || line[length - 1] != '\n')
        std::fputc('\n', _log);
    std::fflush(_log);
}

int32_t StandinEngine::_pullFrame(const std::string &sourceId, ZeVideoFrame *frame, ZeVideoFormat format)
{
    if (!frame || sourceId.empty())
        return 0;
    ++_pulledFrames;
    // The very picture the source last pushed, in the asked format.
    return _service.videoFrames().pull(sourceId, format, frame) ? 1 : 0;
}

int32_t StandinEngine::_meterLevel() const
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    return int32_t(50 + 45 * std::sin(double(ms % 6283) / 400.0));
}

const ZeArray<ZeMediaDevInfo> *StandinEngine::_deviceList(ZeMediaDevType type)
{
    if (type < 0 || type > 2)
        return nullptr;
    std::lock_guard<std::mutex> lock(_devicesMutex);
    if (_hasPending[type]) {
        _hasPending[type] = false;
        _deviceStore[type] = std::move(_pendingStore[type]);
        _pendingStore[type].clear();
        _devices[type] = StandinDevices::deviceArray(_deviceStore[type]);
    }
    return &_devices[type];
}

void StandinEngine::_chooseDevice(ZeMediaDevType type, const std::string &id)
{
    if (type < 0 || type > 2)
        return;
    std::lock_guard<std::mutex> lock(_devicesMutex);
    bool known = false;
    for (const ZeMediaDevInfo &info : _devices[type])
        known = known || id == info.id;
    if (!known)
        return;
    int place = 0;
    for (int32_t i = 0; i < _devices[type].size(); ++i) {
        ZeMediaDevInfo &info = _devices[type][i];
        info.selected = id == info.id;
        if (info.selected)
            place = int(i);
    }
    if (type == ZeMediaDevType_Camera)
        _post([place](StandinService &s) { s.setLocalCamera(place); });
}

ZeMediaFileType StandinEngine::_mediaFileType(const wchar_t *path) const
{
    if (!path)
        return ZeMediaFileType();
    const StandinMediaFile::Kind kind = StandinMediaFile::probe(QFile::encodeName(QString::fromWCharArray(path)).toStdString());
    return ZeMediaFileType{kind.type, kind.width, kind.height};
}

// ---- The request interface, in slot order; the requests live in the files of their concern ----

int32_t StandinEngine::init(IOrvaSDKCallbacks *callbacks, const ZeInitSettings *settings)
{
    _worker.start();
    _stopThreadsAtProcessEnd();
    QJsonObject args;
    args.insert(QStringLiteral("settings"), jSettings(settings));
    _journal.record(0, "init", args);
    _openLog(settings ? settings->logPath : nullptr);
    if (!_web.isRunning()) {
        // The build's certificates, or, installed, the user's own, made in the client's data folder.
        const StandinWebServer::Logger log = [this](const char *line) { _writeLog(line); };
        const QString dataFolder =
            settings && settings->appDataPath ? QString::fromLocal8Bit(settings->appDataPath) : QString();
        StandinWebServer::Sources sources;
        sources.data = [this, data = _webData] {
            return data + StandinWebData::timeFactorScript(_worker.timeFactor())
                   + StandinWebData::localeScript(_currentLocale());
        };
        sources.roster = [roster = &_service.roster()](const QString &number) { return roster->json(number); };
        sources.chatRecord = [record = &_service.chatRecord()](const QByteArray &report, QString *error) {
            return record->add(report, error);
        };
        _web.start(
            [dataFolder, log] {
                return StandinWebCertificates::prepare(StandinWebCertificates::buildFolder(),
                                                       StandinWebCertificates::makerScript(), dataFolder, log);
            },
            log, sources);
    }
    Override answer;
    const bool overridden = _override(0, &answer);
    const std::string appDataPath = settings && settings->appDataPath ? settings->appDataPath : "";
    _post([callbacks, overridden, appDataPath](StandinService &s) {
        s.setAppDataPath(appDataPath);
        s.init(callbacks, !overridden);
    });
    if (overridden) {
        _answer(answer.answer);
        return int32_t(answer.code);
    }
    return 0;
}

void StandinEngine::shutdown()
{
    QJsonObject args;
    _journal.record(1, "shutdown", args);
    Override answer;
    if (_override(1, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) { s.shutdown(); });
    // The engine's release: once the service has shut down, no thread of the engine runs until the
    // next init.
    flush();
    stopThreads();
}

void StandinEngine::reboot()
{
    QJsonObject args;
    _journal.record(2, "reboot", args);
    Override answer;
    if (_override(2, &answer)) {
        _answer(answer.answer);
        return;
    }
}
