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

using namespace OrvaSDK;

namespace {

// ---- Journal conversions: every request argument as JSON, copied before the request returns ----

QJsonValue jText(const char *text)
{
    return text ? QJsonValue(QString::fromUtf8(text)) : QJsonValue(QJsonValue::Null);
}

QJsonValue jWide(const wchar_t *text)
{
    return text ? QJsonValue(QString::fromWCharArray(text)) : QJsonValue(QJsonValue::Null);
}

template <typename T>
QJsonValue jNumberAt(const T *value)
{
    return value ? QJsonValue(double(*value)) : QJsonValue(QJsonValue::Null);
}

QJsonValue jProxy(const ZeNetProxy *p)
{
    if (!p)
        return QJsonValue::Null;
    return QJsonObject{{"host", QString::fromUtf8(p->host.c_str())},
                       {"port", p->port},
                       {"user", jText(p->user)},
                       {"password", jText(p->password)}};
}

QJsonValue jToken(const ZeTokenLoginParam *p)
{
    if (!p)
        return QJsonValue::Null;
    return QJsonObject{{"loginPath", jText(p->loginPath)},
                       {"loginToken", jText(p->loginToken)},
                       {"withMcuDetect", p->withMcuDetect},
                       {"loginType", jText(p->loginType)}};
}

QJsonValue jU64s(const ZeArray<uint64_t> *a)
{
    if (!a)
        return QJsonValue::Null;
    QJsonArray list;
    for (uint64_t v : *a)
        list.append(double(v));
    return list;
}

QJsonValue jLayout(const ZeArray<ZeUnityLayoutRequest> *a)
{
    if (!a)
        return QJsonValue::Null;
    QJsonArray list;
    for (const ZeUnityLayoutRequest &r : *a)
        list.append(QJsonObject{{"viewId", jText(r.viewId)},
                                {"layoutMode", r.layoutMode},
                                {"pageIndex", r.pageIndex},
                                {"videoCount", r.videoCount},
                                {"lockedViewId", r.lockedViewId},
                                {"echoContent", r.echoContent},
                                {"shareJoin", r.shareJoin}});
    return list;
}

QJsonValue jAbilities(const ZeArray<ZeAbilityType> *a)
{
    if (!a)
        return QJsonValue::Null;
    QJsonArray list;
    for (ZeAbilityType v : *a)
        list.append(int(v));
    return list;
}

QJsonValue jManual(const ZeArray<ZeMediaManualItem> *a)
{
    if (!a)
        return QJsonValue::Null;
    QJsonArray list;
    for (const ZeMediaManualItem &item : *a)
        list.append(QJsonObject{{"name", item.name}, {"type", item.type}});
    return list;
}

QJsonValue jContent(const ZeContentInfo *c)
{
    if (!c)
        return QJsonValue::Null;
    return QJsonObject{{"name", jText(c->name)},     {"windowHandle", double(c->windowHandle)},
                       {"audio", c->audio},         {"x", c->x},
                       {"y", c->y},                 {"width", c->width},
                       {"height", c->height},       {"flag1", c->flag1},
                       {"fluencyFirst", c->fluencyFirst}};
}

QJsonValue jApply(const ZeApplySpeaking *a)
{
    if (!a)
        return QJsonValue::Null;
    return QJsonObject{{"callUri", jText(a->callUri)},
                       {"apply", a->apply},
                       {"displayName", jText(a->displayName)},
                       {"time", double(a->time)}};
}

QJsonValue jBusiness(const ZeLocalRecordBusinessInfo *b)
{
    if (!b)
        return QJsonValue::Null;
    return QJsonObject{{"title", jText(b->title)}, {"displayName", jText(b->displayName)}, {"meetingNumber", jText(b->meetingNumber)}};
}

QJsonValue jStorePath(const ZeLocalRecordStorePath *p)
{
    if (!p)
        return QJsonValue::Null;
    return QJsonObject{{"path", QString::fromLocal8Bit(p->path ? p->path : "")}, {"text2", jText(p->text2)}};
}

QJsonValue jRecordLayout(const ZeLocalRecordLayout *l)
{
    return l ? QJsonValue(QString::fromStdString(l->description())) : QJsonValue(QJsonValue::Null);
}

template <typename T>
QJsonValue jModeLevel(const T *o)
{
    if (!o)
        return QJsonValue::Null;
    return QJsonObject{{"mode", o->mode}, {"level", o->level}};
}

QJsonValue jLine(const ZeLine *l)
{
    if (!l)
        return QJsonValue::Null;
    return QJsonObject{{"width", l->width},           {"color", jText(l->color)},
                       {"targetUri", jText(l->targetUri)}, {"id", jText(l->id)},
                       {"pointCount", l->pointCount}, {"finished", l->finished},
                       {"requestAll", l->requestAll}};
}

QJsonValue jRemembered(const ZeSynchronousAccountInfo *a)
{
    if (!a)
        return QJsonValue::Null;
    return QJsonObject{{"callUri", jText(a->callUri)}, {"displayName", jText(a->displayName)}, {"userId", double(a->userId)}};
}

QJsonValue jSettings(const ZeInitSettings *s)
{
    if (!s)
        return QJsonValue::Null;
    QJsonArray capabilities;
    for (ZeAbilityType v : s->capabilities)
        capabilities.append(int(v));
    return QJsonObject{{"serverAddress", jText(s->serverAddress)},
                       {"sdkDomain", jText(s->sdkDomain)},
                       {"clientCredential", jText(s->clientCredential)},
                       {"logPath", QString::fromLocal8Bit(s->logPath ? s->logPath : "")},
                       {"osName", jText(s->osName)},
                       {"appKind", jText(s->appKind)},
                       {"appVersion", jText(s->appVersion)},
                       {"clientId", jText(s->clientId)},
                       {"clientSecret", jText(s->clientSecret)},
                       {"clientType", jText(s->clientType)},
                       {"osPrettyName", jText(s->osPrettyName)},
                       {"capabilities", capabilities},
                       {"captureData", s->captureData},
                       {"renderData", s->renderData},
                       {"settingsFlag1", s->settingsFlag1},
                       {"appDataPath", QString::fromLocal8Bit(s->appDataPath ? s->appDataPath : "")},
                       {"proxy", jProxy(&s->proxy)},
                       {"settingsFlag2", s->settingsFlag2},
                       {"loginType", jText(s->loginType)},
                       {"editionText", jText(s->editionText)}};
}

QJsonValue jProfile(const ZeVideoProfile *p)
{
    if (!p)
        return QJsonValue::Null;
    return QJsonObject{{"width", p->width}, {"height", p->height}, {"frameRate", p->frameRate}, {"bitrateKbps", p->bitrateKbps}};
}

QJsonValue jSession(const ZeSessionInfo *s)
{
    if (!s)
        return QJsonValue::Null;
    return QJsonObject{{"sessionId", s->sessionId}, {"type", s->type}, {"text", jText(s->text)}};
}

QJsonValue jVideoData(const ZeVideoData *d)
{
    if (!d)
        return QJsonValue::Null;
    return QJsonObject{{"width", d->width},   {"height", d->height}, {"stride", d->stride},
                       {"format", d->format}, {"x", d->x},           {"y", d->y},
                       {"regionWidth", d->regionWidth}, {"regionHeight", d->regionHeight}};
}

// ---- Copies of request arguments for the worker ----

std::string S(const char *text)
{
    return text ? std::string(text) : std::string();
}

std::vector<uint64_t> u64s(const ZeArray<uint64_t> *a)
{
    std::vector<uint64_t> list;
    if (a)
        list.assign(a->begin(), a->end());
    return list;
}

std::vector<StandinLayoutRequest> layoutRequests(const ZeArray<ZeUnityLayoutRequest> *a)
{
    std::vector<StandinLayoutRequest> list;
    if (!a)
        return list;
    for (const ZeUnityLayoutRequest &r : *a) {
        StandinLayoutRequest request;
        request.viewId = S(r.viewId);
        request.layoutMode = r.layoutMode;
        request.pageIndex = r.pageIndex;
        request.videoCount = r.videoCount;
        list.push_back(request);
    }
    return list;
}

constexpr int kPulledWidth = 320;
constexpr int kPulledHeight = 180;

} // namespace

StandinEngine &StandinEngine::instance()
{
    // Made on first use, after the client has made its bridge, so it is destroyed first at exit:
    // the worker stops before the client's callbacks object goes away.
    static StandinEngine engine;
    return engine;
}

StandinEngine::StandinEngine()
    : _scenario(StandinScenario::load())
    , _service(_scenario, _worker)
{
    const std::vector<StandinDevice> *lists[3] = {&_scenario.cameras, &_scenario.microphones, &_scenario.speakers};
    for (int type = 0; type < 3; ++type) {
        _deviceStore[type] = *lists[type];
        _devices[type].resize(int32_t(_deviceStore[type].size()));
        for (size_t i = 0; i < _deviceStore[type].size(); ++i) {
            ZeMediaDevInfo &info = _devices[type][int32_t(i)];
            info.id = _deviceStore[type][i].id.c_str();
            info.name = _deviceStore[type][i].name.c_str();
            info.selected = _deviceStore[type][i].selected;
            info.isDefault = _deviceStore[type][i].isDefault;
        }
    }
    _monitorList.resize(int32_t(_scenario.monitors.size()));
    for (size_t i = 0; i < _scenario.monitors.size(); ++i) {
        _monitorList[int32_t(i)].id = _scenario.monitors[i].c_str();
        _monitorList[int32_t(i)].value2 = i;
    }
    _statistics.rttMs = 12;
    _statistics.rxBandwidthKbps = 2048;
    _statistics.txBandwidthKbps = 1024;
    _statistics.encryptionName = "none";
}

StandinEngine::~StandinEngine()
{
    _worker.stop();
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
    _post([](StandinService &s) { s.reset(); });
    flush();
    _journal.resetCounts();
}

void StandinEngine::setFrameInterval(int ms)
{
    _post([ms](StandinService &s) { s.setFrameInterval(ms); });
}

void StandinEngine::flush()
{
    _worker.flush();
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
    const uint64_t number = ++_pulledFrames;
    const int seed = StandinService::seedOfSource(sourceId);
    if (format == ZeVideoFormat_ARGB) {
        const uint64_t size = uint64_t(kPulledWidth) * kPulledHeight * 4;
        auto *pixels = static_cast<uint32_t *>(std::malloc(size)); // the caller frees it
        if (!pixels)
            return 0;
        StandinFramePainter::paintArgb(pixels, kPulledWidth, kPulledHeight, seed, number);
        frame->data = reinterpret_cast<uint8_t *>(pixels);
        frame->size = size;
    } else {
        StandinFramePainter painter(kPulledWidth, kPulledHeight, seed);
        painter.paint(number);
        auto *bytes = static_cast<uint8_t *>(std::malloc(painter.size()));
        if (!bytes)
            return 0;
        std::memcpy(bytes, painter.data(), painter.size());
        frame->data = bytes;
        frame->size = painter.size();
    }
    frame->width = kPulledWidth;
    frame->height = kPulledHeight;
    frame->aspectNumerator = 1;
    frame->aspectDenominator = 1;
    frame->rotation = 0;
    return 1;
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
    for (ZeMediaDevInfo &info : _devices[type])
        info.selected = id == info.id;
}

ZeMediaFileType StandinEngine::_mediaFileType(const wchar_t *path) const
{
    ZeMediaFileType result;
    if (!path)
        return result;
    const QString suffix = QFileInfo(QString::fromWCharArray(path)).suffix().toLower();
    static const char *const video[] = {"mp4", "mkv", "avi", "mov", "flv", "wmv", "webm"};
    static const char *const audio[] = {"mp3", "wav", "aac", "m4a", "flac", "ogg"};
    for (const char *s : video) {
        if (suffix == QLatin1String(s))
            return ZeMediaFileType{1, 1280, 720};
    }
    for (const char *s : audio) {
        if (suffix == QLatin1String(s))
            return ZeMediaFileType{2, 0, 0};
    }
    return result;
}

const ZeDynUpsInfo *StandinEngine::_dynUpsInfo(ZeDynUpsModuleType type)
{
    std::lock_guard<std::mutex> lock(_dynUpsMutex);
    std::unique_ptr<ZeDynUpsInfo> &info = _dynUps[int(type)];
    if (!info) {
        info = std::make_unique<ZeDynUpsInfo>();
        info->type = type;
        info->platform = "linux";
    }
    return info.get();
}

// ---- The request interface, in slot order ----

int32_t StandinEngine::init(IOrvaSDKCallbacks *callbacks, const ZeInitSettings *settings)
{
    QJsonObject args;
    args.insert(QStringLiteral("settings"), jSettings(settings));
    _journal.record(0, "init", args);
    _openLog(settings ? settings->logPath : nullptr);
    Override answer;
    const bool overridden = _override(0, &answer);
    _post([callbacks, overridden](StandinService &s) { s.init(callbacks, !overridden); });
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

void StandinEngine::updateRestServer(const char *server)
{
    QJsonObject args;
    args.insert(QStringLiteral("server"), jText(server));
    _journal.record(3, "updateRestServer", args);
    Override answer;
    if (_override(3, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::setUserAgent(const char *userAgent)
{
    QJsonObject args;
    args.insert(QStringLiteral("userAgent"), jText(userAgent));
    _journal.record(4, "setUserAgent", args);
    Override answer;
    if (_override(4, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::setProxy(ZeProxyType type, const ZeNetProxy *proxy)
{
    QJsonObject args;
    args.insert(QStringLiteral("type"), QJsonValue(int(type)));
    args.insert(QStringLiteral("proxy"), jProxy(proxy));
    _journal.record(5, "setProxy", args);
    Override answer;
    if (_override(5, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::validateSocksProxy(const ZeNetProxy *proxy)
{
    QJsonObject args;
    args.insert(QStringLiteral("proxy"), jProxy(proxy));
    _journal.record(6, "validateSocksProxy", args);
    Override answer;
    if (_override(6, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onSocksProxyValidateResult("0"); });
}

void StandinEngine::netTest()
{
    QJsonObject args;
    _journal.record(7, "netTest", args);
    Override answer;
    if (_override(7, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) {
        ZeNetTestResult result;
        result.rxLevel = 5;
        result.txLevel = 5;
        const double values[8] = {12, 0, 3, 20000, 12, 0, 3, 10000};
        std::copy(values, values + 8, result.values);
        cb->onNetTestResult(result);
    });
}

void StandinEngine::getRouteList()
{
    QJsonObject args;
    _journal.record(8, "getRouteList", args);
    Override answer;
    if (_override(8, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) {
        ZeRouteListResult result;
        result.sites.resize(1);
        result.sites[0].name = "Stand-in public route";
        result.sites[0].kind = "default";
        result.sites[0].paths.resize(1);
        result.sites[0].paths[0].text = "standin-route";
        result.sites[0].paths[0].type = 1;
        cb->onGetRouteListResult(result);
    });
}

void StandinEngine::saveRouteCode(const char *routeCode)
{
    QJsonObject args;
    args.insert(QStringLiteral("routeCode"), jText(routeCode));
    _journal.record(9, "saveRouteCode", args);
    Override answer;
    if (_override(9, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onSaveRouteCodeResult(ZeBaseResult()); });
}

void StandinEngine::deleteRouteCode()
{
    QJsonObject args;
    _journal.record(10, "deleteRouteCode", args);
    Override answer;
    if (_override(10, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onDeleteRouteCodeResult(ZeBaseResult()); });
}

void StandinEngine::loginZeAccount(const char *text1, const char *text2, const char *text3, const char *text4)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("text2"), jText(text2));
    args.insert(QStringLiteral("text3"), jText(text3));
    args.insert(QStringLiteral("text4"), jText(text4));
    _journal.record(11, "loginZeAccount", args);
    Override answer;
    if (_override(11, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::loginExtToken(const char *text1, const char *text2)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("text2"), jText(text2));
    _journal.record(12, "loginExtToken", args);
    Override answer;
    if (_override(12, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::loginExtUserId(const char *text1, const char *text2, const char *text3, const char *text4)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("text2"), jText(text2));
    args.insert(QStringLiteral("text3"), jText(text3));
    args.insert(QStringLiteral("text4"), jText(text4));
    _journal.record(13, "loginExtUserId", args);
    Override answer;
    if (_override(13, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::login(const char *account, const char *password, const char *strongPassword)
{
    QJsonObject args;
    args.insert(QStringLiteral("account"), jText(account));
    args.insert(QStringLiteral("password"), jText(password));
    args.insert(QStringLiteral("strongPassword"), jText(strongPassword));
    _journal.record(14, "login", args);
    Override answer;
    if (_override(14, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([a = S(account), p = S(password)](StandinService &s) { s.loginWithPassword(a, p); });
}

void StandinEngine::loginVemoraByVerifyCode(const char *account, const char *code, const char *text3, bool flag)
{
    QJsonObject args;
    args.insert(QStringLiteral("account"), jText(account));
    args.insert(QStringLiteral("code"), jText(code));
    args.insert(QStringLiteral("text3"), jText(text3));
    args.insert(QStringLiteral("flag"), QJsonValue(flag));
    _journal.record(15, "loginVemoraByVerifyCode", args);
    Override answer;
    if (_override(15, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([a = S(account), c = S(code)](StandinService &s) { s.loginWithCode(a, c); });
}

void StandinEngine::loginWithExtId(const char *text1, const char *text2, const char *text3, bool flag)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("text2"), jText(text2));
    args.insert(QStringLiteral("text3"), jText(text3));
    args.insert(QStringLiteral("flag"), QJsonValue(flag));
    _journal.record(16, "loginWithExtId", args);
    Override answer;
    if (_override(16, &answer)) {
        _answer(answer.answer);
        return;
    }
}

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

void StandinEngine::anomousLogin(const char *displayName, bool flag)
{
    QJsonObject args;
    args.insert(QStringLiteral("displayName"), jText(displayName));
    args.insert(QStringLiteral("flag"), QJsonValue(flag));
    _journal.record(18, "anomousLogin", args);
    Override answer;
    if (_override(18, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([n = S(displayName)](StandinService &s) { s.loginAnonymous(n); });
}

void StandinEngine::login(const char *userName, const ZeTokenLoginParam *param)
{
    QJsonObject args;
    args.insert(QStringLiteral("userName"), jText(userName));
    args.insert(QStringLiteral("param"), jToken(param));
    _journal.record(19, "login", args);
    Override answer;
    if (_override(19, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([n = S(userName), t = S(param ? param->loginToken : nullptr)](StandinService &s) { s.loginWithToken(n, t); });
}

void StandinEngine::oauthCodeLogin(const char *text1, const char *text2, const char *text3, const char *text4)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("text2"), jText(text2));
    args.insert(QStringLiteral("text3"), jText(text3));
    args.insert(QStringLiteral("text4"), jText(text4));
    _journal.record(20, "oauthCodeLogin", args);
    Override answer;
    if (_override(20, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::newUserRegistration(const char *text1, const char *phone, const char *displayName, const char *password, const char *code, const char *strongPassword)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("phone"), jText(phone));
    args.insert(QStringLiteral("displayName"), jText(displayName));
    args.insert(QStringLiteral("password"), jText(password));
    args.insert(QStringLiteral("code"), jText(code));
    args.insert(QStringLiteral("strongPassword"), jText(strongPassword));
    _journal.record(21, "newUserRegistration", args);
    Override answer;
    if (_override(21, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([p = S(phone), n = S(displayName), w = S(password), c = S(code)](StandinService &s) { s.registerUser(p, n, w, c); });
}

void StandinEngine::SSOLogin(const char *text1, const char *text2)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("text2"), jText(text2));
    _journal.record(22, "SSOLogin", args);
    Override answer;
    if (_override(22, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::thirdPartyLogin(const char *text1, const char *text2, const char *text3)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("text2"), jText(text2));
    args.insert(QStringLiteral("text3"), jText(text3));
    _journal.record(23, "thirdPartyLogin", args);
    Override answer;
    if (_override(23, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::autoLogin(const char *account, const char *password, bool strongPassword)
{
    QJsonObject args;
    args.insert(QStringLiteral("account"), jText(account));
    args.insert(QStringLiteral("password"), jText(password));
    args.insert(QStringLiteral("strongPassword"), QJsonValue(strongPassword));
    _journal.record(24, "autoLogin", args);
    Override answer;
    if (_override(24, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([a = S(account), p = S(password)](StandinService &s) { s.loginWithPassword(a, p); });
}

void StandinEngine::logout()
{
    QJsonObject args;
    _journal.record(25, "logout", args);
    Override answer;
    if (_override(25, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) { s.logout(); });
}

void StandinEngine::loginExtToken(const char *token)
{
    QJsonObject args;
    args.insert(QStringLiteral("token"), jText(token));
    _journal.record(26, "loginExtToken", args);
    Override answer;
    if (_override(26, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::sendVerifyCode(const char *phone, const char *extra, const ZeVerificationCodeType *type, const ZeVerificationCodeDevice *channel)
{
    QJsonObject args;
    args.insert(QStringLiteral("phone"), jText(phone));
    args.insert(QStringLiteral("extra"), jText(extra));
    args.insert(QStringLiteral("type"), jNumberAt(type));
    args.insert(QStringLiteral("channel"), jNumberAt(channel));
    _journal.record(27, "sendVerifyCode", args);
    Override answer;
    if (_override(27, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([p = S(phone), t = type ? int32_t(*type) : 0](StandinService &s) { s.sendVerifyCode(p, t); });
}

void StandinEngine::checkVerifyCode(const char *account, const char *code)
{
    QJsonObject args;
    args.insert(QStringLiteral("account"), jText(account));
    args.insert(QStringLiteral("code"), jText(code));
    _journal.record(28, "checkVerifyCode", args);
    Override answer;
    if (_override(28, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([a = S(account), c = S(code)](StandinService &s) { s.checkVerifyCode(a, c); });
}

void StandinEngine::forgetCodeChangeCode(const char *account, const char *newPassword, const char *code, const ZeVerificationCodeDevice *channel)
{
    QJsonObject args;
    args.insert(QStringLiteral("account"), jText(account));
    args.insert(QStringLiteral("newPassword"), jText(newPassword));
    args.insert(QStringLiteral("code"), jText(code));
    args.insert(QStringLiteral("channel"), jNumberAt(channel));
    _journal.record(29, "forgetCodeChangeCode", args);
    Override answer;
    if (_override(29, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onChangePasswordResult(ZeBaseResult()); });
}

void StandinEngine::changePassword(const char *text1, const char *text2, const char *text3, const char *text4)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("text2"), jText(text2));
    args.insert(QStringLiteral("text3"), jText(text3));
    args.insert(QStringLiteral("text4"), jText(text4));
    _journal.record(30, "changePassword", args);
    Override answer;
    if (_override(30, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onChangePasswordResult(ZeBaseResult()); });
}

void StandinEngine::updateProfile(ZeUserProfileType type, const char *value)
{
    QJsonObject args;
    args.insert(QStringLiteral("type"), QJsonValue(int(type)));
    args.insert(QStringLiteral("value"), jText(value));
    _journal.record(31, "updateProfile", args);
    Override answer;
    if (_override(31, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([t = int32_t(type), v = S(value)](StandinService &s) { s.updateProfile(t, v); });
}

void StandinEngine::getSSOInfoWithEmail(const char *domain)
{
    QJsonObject args;
    args.insert(QStringLiteral("domain"), jText(domain));
    _journal.record(32, "getSSOInfoWithEmail", args);
    Override answer;
    if (_override(32, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) {
        ZeEnterpriseDomainNameResult result;
        result.status = "10404";
        result.text = "no single sign-on for this domain";
        cb->onGetEnterpriseDomainNameResult(result);
    });
}

void StandinEngine::getEnterpriseConfig(const char *account)
{
    QJsonObject args;
    args.insert(QStringLiteral("account"), jText(account));
    _journal.record(33, "getEnterpriseConfig", args);
    Override answer;
    if (_override(33, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onGetEnterpriseConfigResult(false); });
}

void StandinEngine::getUnreadNotificationMsgsCount()
{
    QJsonObject args;
    _journal.record(34, "getUnreadNotificationMsgsCount", args);
    Override answer;
    if (_override(34, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onGetUnreadNotificationMsgsCountResult(0, "{}"); });
}

void StandinEngine::getThirdLoginCompanyInfo()
{
    QJsonObject args;
    _journal.record(35, "getThirdLoginCompanyInfo", args);
    Override answer;
    if (_override(35, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) {
        ZeThirdPlatformsResult result;
        result.status = "10200";
        cb->onGetThirdPlatformsResult(result);
    });
}

void StandinEngine::getClientConfig(const char *text)
{
    QJsonObject args;
    args.insert(QStringLiteral("text"), jText(text));
    _journal.record(36, "getClientConfig", args);
    Override answer;
    if (_override(36, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) { s.requestClientConfig(); });
}

void StandinEngine::getServerConfig()
{
    QJsonObject args;
    _journal.record(37, "getServerConfig", args);
    Override answer;
    if (_override(37, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) { s.requestServerConfig(); });
}

void StandinEngine::getUserServerConfig()
{
    QJsonObject args;
    _journal.record(38, "getUserServerConfig", args);
    Override answer;
    if (_override(38, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) {
        ZeExclusiveNameCharactersResult result;
        result.text = s.scenario().nameCharacters.c_str();
        s.deliver([&](IOrvaSDKCallbacks *cb) { cb->onGetExclusiveNameCharactersResult(result); });
    });
}

void StandinEngine::getDefaultServerConfig()
{
    QJsonObject args;
    _journal.record(39, "getDefaultServerConfig", args);
    Override answer;
    if (_override(39, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) {
        ZeDefaultNameCharactersResult result;
        result.text = s.scenario().defaultNameCharacters.c_str();
        s.deliver([&](IOrvaSDKCallbacks *cb) { cb->onGetDefaultNameCharactersResult(result); });
    });
}

void StandinEngine::getLiveDomainUrl()
{
    QJsonObject args;
    _journal.record(40, "getLiveDomainUrl", args);
    Override answer;
    if (_override(40, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) {
        ZeLiveDomainUrlResult result;
        result.url = s.scenario().liveDomainUrl.c_str();
        s.deliver([&](IOrvaSDKCallbacks *cb) { cb->onGetLiveDomainUrlResult(result); });
    });
}

void StandinEngine::getMeetingRoomConfig()
{
    QJsonObject args;
    _journal.record(41, "getMeetingRoomConfig", args);
    Override answer;
    if (_override(41, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) { s.requestMeetingRoomConfig(); });
}

void StandinEngine::updateConfConfig(const char *configs, const char *id)
{
    QJsonObject args;
    args.insert(QStringLiteral("configs"), jText(configs));
    args.insert(QStringLiteral("id"), jText(id));
    _journal.record(42, "updateConfConfig", args);
    Override answer;
    if (_override(42, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onUpdateConfConfigResult(ZeBaseResult()); });
}

void StandinEngine::getConfigForChargeMeeting(const char *number)
{
    QJsonObject args;
    args.insert(QStringLiteral("number"), jText(number));
    _journal.record(43, "getConfigForChargeMeeting", args);
    Override answer;
    if (_override(43, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) {
        ZeOnlySchemeMeetingInfo info;
        info.onlyScheduledCall = "false";
        info.approval = "false";
        cb->onGetConfConfigAboutScheduledCallResult(info);
    });
}

void StandinEngine::updateConfigForChargeMeeting(const char *text1, const char *text2)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("text2"), jText(text2));
    _journal.record(44, "updateConfigForChargeMeeting", args);
    Override answer;
    if (_override(44, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onUpdateConfConfigAboutScheduledCallResult(ZeBaseResult()); });
}

void StandinEngine::getMeetingCapacity(const char *number)
{
    QJsonObject args;
    args.insert(QStringLiteral("number"), jText(number));
    _journal.record(45, "getMeetingCapacity", args);
    Override answer;
    if (_override(45, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) {
        ZeMeetingCapacityInfo info;
        info.capacityZhCN = "100方";
        info.capacityZhTW = "100方";
        info.capacityEn = "100 participants";
        cb->onGetConfCapacityResult(info);
    });
}

void StandinEngine::setEnableCallRecovery(bool enable)
{
    QJsonObject args;
    args.insert(QStringLiteral("enable"), QJsonValue(enable));
    _journal.record(46, "setEnableCallRecovery", args);
    Override answer;
    if (_override(46, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onSetRecoveryConfAfterReconnectionResult(ZeBaseResult()); });
}

void StandinEngine::setNoDisturbInCall(bool enable)
{
    QJsonObject args;
    args.insert(QStringLiteral("enable"), QJsonValue(enable));
    _journal.record(47, "setNoDisturbInCall", args);
    Override answer;
    if (_override(47, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onSetNoDisturbInCallResult(ZeBaseResult()); });
}

void StandinEngine::setNoDisturbInHosting(bool enable)
{
    QJsonObject args;
    args.insert(QStringLiteral("enable"), QJsonValue(enable));
    _journal.record(48, "setNoDisturbInHosting", args);
    Override answer;
    if (_override(48, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onSetNoDisturbInHostingResult(ZeBaseResult()); });
}

void StandinEngine::callHistory()
{
    QJsonObject args;
    _journal.record(49, "callHistory", args);
    Override answer;
    if (_override(49, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) { s.requestCallHistory(); });
}

void StandinEngine::makeCall(const char *number, const char *password, ZeCallMode callMode, const char *displayName, const char *liveId, const char *scheduleId, bool cameraOff, bool micMuted)
{
    QJsonObject args;
    args.insert(QStringLiteral("number"), jText(number));
    args.insert(QStringLiteral("password"), jText(password));
    args.insert(QStringLiteral("callMode"), QJsonValue(int(callMode)));
    args.insert(QStringLiteral("displayName"), jText(displayName));
    args.insert(QStringLiteral("liveId"), jText(liveId));
    args.insert(QStringLiteral("scheduleId"), jText(scheduleId));
    args.insert(QStringLiteral("cameraOff"), QJsonValue(cameraOff));
    args.insert(QStringLiteral("micMuted"), QJsonValue(micMuted));
    _journal.record(50, "makeCall", args);
    Override answer;
    if (_override(50, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([n = S(number), p = S(password), d = S(displayName), cameraOff, micMuted](StandinService &s) {
        s.makeCall(n, p, d, cameraOff, micMuted);
    });
}

void StandinEngine::dropCall()
{
    QJsonObject args;
    _journal.record(51, "dropCall", args);
    Override answer;
    if (_override(51, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) { s.dropCall(); });
}

void StandinEngine::endMeeting(const char *text1, const char *text2)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("text2"), jText(text2));
    _journal.record(52, "endMeeting", args);
    Override answer;
    if (_override(52, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) { s.dropCall(); });
}

void StandinEngine::acceptCall(bool flag1, bool flag2)
{
    QJsonObject args;
    args.insert(QStringLiteral("flag1"), QJsonValue(flag1));
    args.insert(QStringLiteral("flag2"), QJsonValue(flag2));
    _journal.record(53, "acceptCall", args);
    Override answer;
    if (_override(53, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([flag1, flag2](StandinService &s) { s.acceptCall(flag1, flag2); });
}

void StandinEngine::rejectCall()
{
    QJsonObject args;
    _journal.record(54, "rejectCall", args);
    Override answer;
    if (_override(54, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) { s.rejectCall(); });
}

void StandinEngine::queryParticipantInfo(const char *callUri)
{
    QJsonObject args;
    args.insert(QStringLiteral("callUri"), jText(callUri));
    _journal.record(55, "queryParticipantInfo", args);
    Override answer;
    if (_override(55, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([uri = S(callUri)](IOrvaSDKCallbacks *cb) {
        ZeCallableInfo info;
        info.deviceType = "SOFT";
        info.callUri = uri.c_str();
        cb->onGetParticipantInfoResult(info);
    });
}

void StandinEngine::requestingTheLatestMeetingInterFace()
{
    QJsonObject args;
    _journal.record(56, "requestingTheLatestMeetingInterFace", args);
    Override answer;
    if (_override(56, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) {
        ZeTheLatestMeetingResult result;
        result.code = 1; // no scheduled meeting
        cb->onGetScheduledMeetingInfoResult(result);
    });
}

void StandinEngine::queryMeetingConlictInfo()
{
    QJsonObject args;
    _journal.record(57, "queryMeetingConlictInfo", args);
    Override answer;
    if (_override(57, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onGetMeetingConlictInfoResult(ZeMeetingConlictInfo()); });
}

void StandinEngine::endConlictMeeting(const char *meetingId)
{
    QJsonObject args;
    args.insert(QStringLiteral("meetingId"), jText(meetingId));
    _journal.record(58, "endConlictMeeting", args);
    Override answer;
    if (_override(58, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onEndMeetingConflictResult(ZeBaseResult()); });
}

void StandinEngine::setVideoProfile(const ZeVideoProfile *profile)
{
    QJsonObject args;
    args.insert(QStringLiteral("profile"), jProfile(profile));
    _journal.record(59, "setVideoProfile", args);
    Override answer;
    if (_override(59, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::setRenderResources(const ZeArray<uint64_t> *handles)
{
    QJsonObject args;
    args.insert(QStringLiteral("handles"), jU64s(handles));
    _journal.record(60, "setRenderResources", args);
    Override answer;
    if (_override(60, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([h = u64s(handles)](StandinService &s) { s.setRemoteRenders(h); });
}

void StandinEngine::setVideoRenderConfig(bool flag, const ZeArray<uint64_t> *handles, uint64_t contentHandle)
{
    QJsonObject args;
    args.insert(QStringLiteral("flag"), QJsonValue(flag));
    args.insert(QStringLiteral("handles"), jU64s(handles));
    args.insert(QStringLiteral("contentHandle"), QJsonValue(double(contentHandle)));
    _journal.record(61, "setVideoRenderConfig", args);
    Override answer;
    if (_override(61, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([h = u64s(handles), contentHandle](StandinService &s) { s.setLocalRenders(h, contentHandle); });
}

void StandinEngine::setLocalPreviewFlip(bool flip)
{
    QJsonObject args;
    args.insert(QStringLiteral("flip"), QJsonValue(flip));
    _journal.record(62, "setLocalPreviewFlip", args);
    Override answer;
    if (_override(62, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::openOtherLocalPreview(uint64_t handle)
{
    QJsonObject args;
    args.insert(QStringLiteral("handle"), QJsonValue(double(handle)));
    _journal.record(63, "openOtherLocalPreview", args);
    Override answer;
    if (_override(63, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::closeOtherLocalPreview(uint64_t handle)
{
    QJsonObject args;
    args.insert(QStringLiteral("handle"), QJsonValue(double(handle)));
    _journal.record(64, "closeOtherLocalPreview", args);
    Override answer;
    if (_override(64, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::startCamera()
{
    QJsonObject args;
    _journal.record(65, "startCamera", args);
    Override answer;
    if (_override(65, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::stopCamera()
{
    QJsonObject args;
    _journal.record(66, "stopCamera", args);
    Override answer;
    if (_override(66, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::clearLocalPreview()
{
    QJsonObject args;
    _journal.record(67, "clearLocalPreview", args);
    Override answer;
    if (_override(67, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::clearOtherLocalPreview(const uint64_t *handle)
{
    QJsonObject args;
    args.insert(QStringLiteral("handle"), jNumberAt(handle));
    _journal.record(68, "clearOtherLocalPreview", args);
    Override answer;
    if (_override(68, &answer)) {
        _answer(answer.answer);
        return;
    }
}

int32_t StandinEngine::getVideoFrame(const char *sourceId, bool isContent, ZeVideoFrame *frame, ZeVideoFormat format)
{
    QJsonObject args;
    args.insert(QStringLiteral("sourceId"), jText(sourceId));
    args.insert(QStringLiteral("isContent"), QJsonValue(isContent));
    args.insert(QStringLiteral("format"), QJsonValue(int(format)));
    _journal.record(69, "getVideoFrame", args);
    Override answer;
    if (_override(69, &answer)) {
        _answer(answer.answer);
        return int32_t(answer.code);
    }
    return _pullFrame(S(sourceId), frame, format);
}

int32_t StandinEngine::getSpeakerPeakMeter()
{
    QJsonObject args;
    _journal.record(70, "getSpeakerPeakMeter", args);
    Override answer;
    if (_override(70, &answer)) {
        _answer(answer.answer);
        return int32_t(answer.code);
    }
    return _meterLevel();
}

int32_t StandinEngine::getSpeakerVolume()
{
    QJsonObject args;
    _journal.record(71, "getSpeakerVolume", args);
    Override answer;
    if (_override(71, &answer)) {
        _answer(answer.answer);
        return int32_t(answer.code);
    }
    return _speakerVolume.load();
}

void StandinEngine::setSpeakerVolume(int32_t volume)
{
    QJsonObject args;
    args.insert(QStringLiteral("volume"), QJsonValue(int(volume)));
    _journal.record(72, "setSpeakerVolume", args);
    Override answer;
    if (_override(72, &answer)) {
        _answer(answer.answer);
        return;
    }
    _speakerVolume = volume;
}

int32_t StandinEngine::getMicPeakMeter()
{
    QJsonObject args;
    _journal.record(73, "getMicPeakMeter", args);
    Override answer;
    if (_override(73, &answer)) {
        _answer(answer.answer);
        return int32_t(answer.code);
    }
    return _meterLevel();
}

int32_t StandinEngine::getMicVolume()
{
    QJsonObject args;
    _journal.record(74, "getMicVolume", args);
    Override answer;
    if (_override(74, &answer)) {
        _answer(answer.answer);
        return int32_t(answer.code);
    }
    return _micVolume.load();
}

void StandinEngine::setMicVolume(int32_t volume)
{
    QJsonObject args;
    args.insert(QStringLiteral("volume"), QJsonValue(int(volume)));
    _journal.record(75, "setMicVolume", args);
    Override answer;
    if (_override(75, &answer)) {
        _answer(answer.answer);
        return;
    }
    _micVolume = volume;
}

void StandinEngine::startAudioCapture()
{
    QJsonObject args;
    _journal.record(76, "startAudioCapture", args);
    Override answer;
    if (_override(76, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::stopAudioCapture()
{
    QJsonObject args;
    _journal.record(77, "stopAudioCapture", args);
    Override answer;
    if (_override(77, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::setAudioPeakMeterEnabled(bool enable)
{
    QJsonObject args;
    args.insert(QStringLiteral("enable"), QJsonValue(enable));
    _journal.record(78, "setAudioPeakMeterEnabled", args);
    Override answer;
    if (_override(78, &answer)) {
        _answer(answer.answer);
        return;
    }
}

const ZeAudioMeterInfo *StandinEngine::getAudioPeakMeters()
{
    QJsonObject args;
    _journal.record(79, "getAudioPeakMeters", args);
    Override answer;
    if (_override(79, &answer)) {
        _answer(answer.answer);
        return nullptr;
    }
    return &_meters;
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

void StandinEngine::enablePulseHelper(bool enable)
{
    QJsonObject args;
    args.insert(QStringLiteral("enable"), QJsonValue(enable));
    _journal.record(82, "enablePulseHelper", args);
    Override answer;
    if (_override(82, &answer)) {
        _answer(answer.answer);
        return;
    }
}

const ZeArray<ZeMonitorInfo> *StandinEngine::getMonitorList()
{
    QJsonObject args;
    _journal.record(83, "getMonitorList", args);
    Override answer;
    if (_override(83, &answer)) {
        _answer(answer.answer);
        return nullptr;
    }
    return &_monitorList;
}

const ZeArray<ZeMediaDevInfo> *StandinEngine::getDevList(ZeMediaDevType type)
{
    QJsonObject args;
    args.insert(QStringLiteral("type"), QJsonValue(int(type)));
    _journal.record(84, "getDevList", args);
    Override answer;
    if (_override(84, &answer)) {
        _answer(answer.answer);
        return nullptr;
    }
    return _deviceList(type);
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

void StandinEngine::chooseDev(ZeMediaDevType type, const char *devId, const char *text2, bool flag)
{
    QJsonObject args;
    args.insert(QStringLiteral("type"), QJsonValue(int(type)));
    args.insert(QStringLiteral("devId"), jText(devId));
    args.insert(QStringLiteral("text2"), jText(text2));
    args.insert(QStringLiteral("flag"), QJsonValue(flag));
    _journal.record(86, "chooseDev", args);
    Override answer;
    if (_override(86, &answer)) {
        _answer(answer.answer);
        return;
    }
    _chooseDevice(type, S(devId));
}

void StandinEngine::startPlayWavFile(const char *path, int32_t value)
{
    QJsonObject args;
    args.insert(QStringLiteral("path"), jText(path));
    args.insert(QStringLiteral("value"), QJsonValue(int(value)));
    _journal.record(87, "startPlayWavFile", args);
    Override answer;
    if (_override(87, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::stopPlayWavfile()
{
    QJsonObject args;
    _journal.record(88, "stopPlayWavfile", args);
    Override answer;
    if (_override(88, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::enableListnerTest(bool enable)
{
    QJsonObject args;
    args.insert(QStringLiteral("enable"), QJsonValue(enable));
    _journal.record(89, "enableListnerTest", args);
    Override answer;
    if (_override(89, &answer)) {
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
    _answer([](IOrvaSDKCallbacks *cb) {
        ZeUpgradeCheckResult result;
        result.version = "0.0.0"; // nothing newer is offered
        cb->onUpgradeCheckResult(result);
    });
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
    _answer([](IOrvaSDKCallbacks *cb) {
        ZeBaseResult result;
        result.code = 1;
        result.text = "no package to download";
        cb->onUpgradeDownloadResult(result);
    });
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
}

void StandinEngine::startContentSharing(ZeDualStreamMode mode, bool flag1, bool flag2)
{
    QJsonObject args;
    args.insert(QStringLiteral("mode"), QJsonValue(int(mode)));
    args.insert(QStringLiteral("flag1"), QJsonValue(flag1));
    args.insert(QStringLiteral("flag2"), QJsonValue(flag2));
    _journal.record(93, "startContentSharing", args);
    Override answer;
    if (_override(93, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) { s.startContentSharing(); });
}

void StandinEngine::stopContentSharing()
{
    QJsonObject args;
    _journal.record(94, "stopContentSharing", args);
    Override answer;
    if (_override(94, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) { s.stopContentSharing(); });
}

void StandinEngine::startContentCapture(ZeContentCaptureType type, const ZeContentInfo *content, bool flag)
{
    QJsonObject args;
    args.insert(QStringLiteral("type"), QJsonValue(int(type)));
    args.insert(QStringLiteral("content"), jContent(content));
    args.insert(QStringLiteral("flag"), QJsonValue(flag));
    _journal.record(95, "startContentCapture", args);
    Override answer;
    if (_override(95, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::pauseContentCapture()
{
    QJsonObject args;
    _journal.record(96, "pauseContentCapture", args);
    Override answer;
    if (_override(96, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::resumeContentCapture()
{
    QJsonObject args;
    _journal.record(97, "resumeContentCapture", args);
    Override answer;
    if (_override(97, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::stopContentCapture()
{
    QJsonObject args;
    _journal.record(98, "stopContentCapture", args);
    Override answer;
    if (_override(98, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::setNotIgnoreCaptureWnd(uint64_t window)
{
    QJsonObject args;
    args.insert(QStringLiteral("window"), QJsonValue(double(window)));
    _journal.record(99, "setNotIgnoreCaptureWnd", args);
    Override answer;
    if (_override(99, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::setNotExcludeWnd(uint64_t window)
{
    QJsonObject args;
    args.insert(QStringLiteral("window"), QJsonValue(double(window)));
    _journal.record(100, "setNotExcludeWnd", args);
    Override answer;
    if (_override(100, &answer)) {
        _answer(answer.answer);
        return;
    }
}

const ZeArray<ZeAppWindowInfo> *StandinEngine::getTopLevelAppList()
{
    QJsonObject args;
    _journal.record(101, "getTopLevelAppList", args);
    Override answer;
    if (_override(101, &answer)) {
        _answer(answer.answer);
        return nullptr;
    }
    return &_appWindows;
}

void StandinEngine::getAppWindowVisibleArea(uint64_t window, int32_t */*x*/, int32_t */*y*/, int32_t */*width*/, int32_t */*height*/)
{
    QJsonObject args;
    args.insert(QStringLiteral("window"), QJsonValue(double(window)));
    _journal.record(102, "getAppWindowVisibleArea", args);
    Override answer;
    if (_override(102, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::getMonitorThumbnail(const char *monitorId, uint8_t **/*buffer*/, int32_t */*width*/, int32_t */*height*/, bool *ok)
{
    QJsonObject args;
    args.insert(QStringLiteral("monitorId"), jText(monitorId));
    _journal.record(103, "getMonitorThumbnail", args);
    Override answer;
    if (_override(103, &answer)) {
        _answer(answer.answer);
        return;
    }
    if (ok)
        *ok = false;
}

void StandinEngine::updateContentCaptureRegion(const char *sourceId, int32_t top, int32_t bottom, int32_t left, int32_t right)
{
    QJsonObject args;
    args.insert(QStringLiteral("sourceId"), jText(sourceId));
    args.insert(QStringLiteral("top"), QJsonValue(int(top)));
    args.insert(QStringLiteral("bottom"), QJsonValue(int(bottom)));
    args.insert(QStringLiteral("left"), QJsonValue(int(left)));
    args.insert(QStringLiteral("right"), QJsonValue(int(right)));
    _journal.record(104, "updateContentCaptureRegion", args);
    Override answer;
    if (_override(104, &answer)) {
        _answer(answer.answer);
        return;
    }
}

ZeMediaFileType StandinEngine::getMediaFileType(const wchar_t *path)
{
    QJsonObject args;
    args.insert(QStringLiteral("path"), jWide(path));
    _journal.record(105, "getMediaFileType", args);
    Override answer;
    if (_override(105, &answer)) {
        _answer(answer.answer);
        return ZeMediaFileType{int32_t(answer.code), 0, 0};
    }
    return _mediaFileType(path);
}

void StandinEngine::seekContentCapture(int64_t position)
{
    QJsonObject args;
    args.insert(QStringLiteral("position"), QJsonValue(double(position)));
    _journal.record(106, "seekContentCapture", args);
    Override answer;
    if (_override(106, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::adjustContentVolume(float volume)
{
    QJsonObject args;
    args.insert(QStringLiteral("volume"), QJsonValue(double(volume)));
    _journal.record(107, "adjustContentVolume", args);
    Override answer;
    if (_override(107, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::setEnableMutilContent(bool enable)
{
    QJsonObject args;
    args.insert(QStringLiteral("enable"), QJsonValue(enable));
    _journal.record(108, "setEnableMutilContent", args);
    Override answer;
    if (_override(108, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::needSpeakerChanged(bool flag)
{
    QJsonObject args;
    args.insert(QStringLiteral("flag"), QJsonValue(flag));
    _journal.record(109, "needSpeakerChanged", args);
    Override answer;
    if (_override(109, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::setEnableDualScreenMode(bool enable)
{
    QJsonObject args;
    args.insert(QStringLiteral("enable"), QJsonValue(enable));
    _journal.record(110, "setEnableDualScreenMode", args);
    Override answer;
    if (_override(110, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::startWhiteboard()
{
    QJsonObject args;
    _journal.record(111, "startWhiteboard", args);
    Override answer;
    if (_override(111, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) {
        ZeWhiteBoardInfo info;
        info.sharerName = "Stand-in";
        cb->onWhiteboardStart(info);
    });
}

void StandinEngine::stopWhiteboard()
{
    QJsonObject args;
    _journal.record(112, "stopWhiteboard", args);
    Override answer;
    if (_override(112, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onWhiteboardStop(); });
}

void StandinEngine::cleanWhiteboard()
{
    QJsonObject args;
    _journal.record(113, "cleanWhiteboard", args);
    Override answer;
    if (_override(113, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onWhiteboardClean(); });
}

void StandinEngine::sendWhiteboardLine(const ZeLine *line)
{
    QJsonObject args;
    args.insert(QStringLiteral("line"), jLine(line));
    _journal.record(114, "sendWhiteboardLine", args);
    Override answer;
    if (_override(114, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::startAnnotation()
{
    QJsonObject args;
    _journal.record(115, "startAnnotation", args);
    Override answer;
    if (_override(115, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onAnnotationStart(); });
}

void StandinEngine::stopAnnotation()
{
    QJsonObject args;
    _journal.record(116, "stopAnnotation", args);
    Override answer;
    if (_override(116, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onAnnotationStop(); });
}

void StandinEngine::cleanAnnotation()
{
    QJsonObject args;
    _journal.record(117, "cleanAnnotation", args);
    Override answer;
    if (_override(117, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onAnnotationClean(); });
}

void StandinEngine::sendAnnotationLine(const ZeLine *line)
{
    QJsonObject args;
    args.insert(QStringLiteral("line"), jLine(line));
    _journal.record(118, "sendAnnotationLine", args);
    Override answer;
    if (_override(118, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([id = S(line ? line->id : nullptr)](IOrvaSDKCallbacks *cb) { cb->onAnnotationLineRecvFeedback(id.c_str()); });
}

void StandinEngine::notifyAnnotationState(bool active)
{
    QJsonObject args;
    args.insert(QStringLiteral("active"), QJsonValue(active));
    _journal.record(119, "notifyAnnotationState", args);
    Override answer;
    if (_override(119, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::sendSpeakingRequest(bool request)
{
    QJsonObject args;
    args.insert(QStringLiteral("request"), QJsonValue(request));
    _journal.record(120, "sendSpeakingRequest", args);
    Override answer;
    if (_override(120, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::sendSpeakingEnd()
{
    QJsonObject args;
    _journal.record(121, "sendSpeakingEnd", args);
    Override answer;
    if (_override(121, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::applySpeaking(const ZeApplySpeaking *apply)
{
    QJsonObject args;
    args.insert(QStringLiteral("apply"), jApply(apply));
    _journal.record(122, "applySpeaking", args);
    Override answer;
    if (_override(122, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::submitSignatureInfos(const char *text1, const char *text2)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("text2"), jText(text2));
    _journal.record(123, "submitSignatureInfos", args);
    Override answer;
    if (_override(123, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) {
        ZeSubmitSignResult result;
        result.result = "SUCCESS";
        cb->onSignInResult(result);
    });
}

void StandinEngine::getMeetingRoomInfoForInstant(const char *number, const char *meetingId, const char *scheduleId, bool flag)
{
    QJsonObject args;
    args.insert(QStringLiteral("number"), jText(number));
    args.insert(QStringLiteral("meetingId"), jText(meetingId));
    args.insert(QStringLiteral("scheduleId"), jText(scheduleId));
    args.insert(QStringLiteral("flag"), QJsonValue(flag));
    _journal.record(124, "getMeetingRoomInfoForInstant", args);
    Override answer;
    if (_override(124, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onMeetingRoomInfoForInstant(ZeMeetingRoomInfoForInstant()); });
}

void StandinEngine::getSensitiveWords()
{
    QJsonObject args;
    _journal.record(125, "getSensitiveWords", args);
    Override answer;
    if (_override(125, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) {
        ZeSensitiveWordsInfo result;
        std::vector<std::string> words = s.scenario().sensitiveWords;
        result.words.resize(int32_t(words.size()));
        for (size_t i = 0; i < words.size(); ++i)
            result.words[int32_t(i)] = words[i].c_str();
        s.deliver([&](IOrvaSDKCallbacks *cb) { cb->onGetSensitiveWordsResult(result); });
    });
}

void StandinEngine::getWatermarkInformation(const char *text)
{
    QJsonObject args;
    args.insert(QStringLiteral("text"), jText(text));
    _journal.record(126, "getWatermarkInformation", args);
    Override answer;
    if (_override(126, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onGetWatermarkResult(ZeWatermarkInfo()); });
}

void StandinEngine::setUserNameInMeeting(const char *text1, const char *text2, const char *text3, const char *text4, const char *text5)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("text2"), jText(text2));
    args.insert(QStringLiteral("text3"), jText(text3));
    args.insert(QStringLiteral("text4"), jText(text4));
    args.insert(QStringLiteral("text5"), jText(text5));
    _journal.record(127, "setUserNameInMeeting", args);
    Override answer;
    if (_override(127, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([n = S(text1)](StandinService &s) {
        s.setNameInMeeting(n);
        s.deliver([](IOrvaSDKCallbacks *cb) { cb->onSetUserNameInMeetingResult(ZeBaseResult()); });
    });
}

void StandinEngine::dialDtmf(int32_t callIndex, const char *key, const char *text3)
{
    QJsonObject args;
    args.insert(QStringLiteral("callIndex"), QJsonValue(int(callIndex)));
    args.insert(QStringLiteral("key"), jText(key));
    args.insert(QStringLiteral("text3"), jText(text3));
    _journal.record(128, "dialDtmf", args);
    Override answer;
    if (_override(128, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::farEndHardwareControlForUri(const char *callUri, ZeFECCCommand command, int32_t value)
{
    QJsonObject args;
    args.insert(QStringLiteral("callUri"), jText(callUri));
    args.insert(QStringLiteral("command"), QJsonValue(int(command)));
    args.insert(QStringLiteral("value"), QJsonValue(int(value)));
    _journal.record(129, "farEndHardwareControlForUri", args);
    Override answer;
    if (_override(129, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::changeCallMode(int32_t callIndex, ZeCallMode callMode, bool flag1, bool flag2)
{
    QJsonObject args;
    args.insert(QStringLiteral("callIndex"), QJsonValue(int(callIndex)));
    args.insert(QStringLiteral("callMode"), QJsonValue(int(callMode)));
    args.insert(QStringLiteral("flag1"), QJsonValue(flag1));
    args.insert(QStringLiteral("flag2"), QJsonValue(flag2));
    _journal.record(130, "changeCallMode", args);
    Override answer;
    if (_override(130, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::setVideoMute(bool mute)
{
    QJsonObject args;
    args.insert(QStringLiteral("mute"), QJsonValue(mute));
    _journal.record(131, "setVideoMute", args);
    Override answer;
    if (_override(131, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([mute](StandinService &s) { s.setVideoMute(mute); });
}

void StandinEngine::setMicMute(bool mute)
{
    QJsonObject args;
    args.insert(QStringLiteral("mute"), QJsonValue(mute));
    _journal.record(132, "setMicMute", args);
    Override answer;
    if (_override(132, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([mute](StandinService &s) { s.setMicMute(mute); });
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

void StandinEngine::changeLayout(const ZeArray<ZeUnityLayoutRequest> *requests)
{
    QJsonObject args;
    args.insert(QStringLiteral("requests"), jLayout(requests));
    _journal.record(135, "changeLayout", args);
    Override answer;
    if (_override(135, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([r = layoutRequests(requests)](StandinService &s) { s.changeLayout(r); });
}

void StandinEngine::endGroup(const char *text1, const char *text2)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("text2"), jText(text2));
    _journal.record(136, "endGroup", args);
    Override answer;
    if (_override(136, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onEndDynamicGroupResult(ZeBaseResult()); });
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
    return &_statistics;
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
    return &_detailStatistics;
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
    _answer([kind](IOrvaSDKCallbacks *cb) {
        ZeLogUploadResult result;
        result.uploadType = kind;
        cb->onLogUploadResult(result);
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

void StandinEngine::startAIFace(bool enable, ZeFaceType type)
{
    QJsonObject args;
    args.insert(QStringLiteral("enable"), QJsonValue(enable));
    args.insert(QStringLiteral("type"), QJsonValue(int(type)));
    _journal.record(151, "startAIFace", args);
    Override answer;
    if (_override(151, &answer)) {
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

void StandinEngine::setVirtualBgMode(ZeVirtualBgMode mode)
{
    QJsonObject args;
    args.insert(QStringLiteral("mode"), QJsonValue(int(mode)));
    _journal.record(153, "setVirtualBgMode", args);
    Override answer;
    if (_override(153, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::setVirtualBgImg(const char *path)
{
    QJsonObject args;
    args.insert(QStringLiteral("path"), jText(path));
    _journal.record(154, "setVirtualBgImg", args);
    Override answer;
    if (_override(154, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::setVideoFilterEffect(ZeFilterStyle style, int32_t level)
{
    QJsonObject args;
    args.insert(QStringLiteral("style"), QJsonValue(int(style)));
    args.insert(QStringLiteral("level"), QJsonValue(int(level)));
    _journal.record(155, "setVideoFilterEffect", args);
    Override answer;
    if (_override(155, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::setVideoBeautyEffect(ZeBeautyStyle style, int32_t level)
{
    QJsonObject args;
    args.insert(QStringLiteral("style"), QJsonValue(int(style)));
    args.insert(QStringLiteral("level"), QJsonValue(int(level)));
    _journal.record(156, "setVideoBeautyEffect", args);
    Override answer;
    if (_override(156, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::setVideoDenoiserOptions(bool enable, const ZeVideoDenoiserOptions *options)
{
    QJsonObject args;
    args.insert(QStringLiteral("enable"), QJsonValue(enable));
    args.insert(QStringLiteral("options"), jModeLevel(options));
    _journal.record(157, "setVideoDenoiserOptions", args);
    Override answer;
    if (_override(157, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::setVideoLowLightEnhanceOptions(bool enable, const ZeVideoLowLightEnhanceOptions *options)
{
    QJsonObject args;
    args.insert(QStringLiteral("enable"), QJsonValue(enable));
    args.insert(QStringLiteral("options"), jModeLevel(options));
    _journal.record(158, "setVideoLowLightEnhanceOptions", args);
    Override answer;
    if (_override(158, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::setRemoteContentSharpenEnabled(bool enable)
{
    QJsonObject args;
    args.insert(QStringLiteral("enable"), QJsonValue(enable));
    _journal.record(159, "setRemoteContentSharpenEnabled", args);
    Override answer;
    if (_override(159, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::startCloudRecord(bool flag)
{
    QJsonObject args;
    args.insert(QStringLiteral("flag"), QJsonValue(flag));
    _journal.record(160, "startCloudRecord", args);
    Override answer;
    if (_override(160, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onRecordResult(ZeCloudRecordState(1), 0, "", "{}"); });
}

void StandinEngine::stopCloudRecord()
{
    QJsonObject args;
    _journal.record(161, "stopCloudRecord", args);
    Override answer;
    if (_override(161, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onRecordResult(ZeCloudRecordState(0), 0, "", "{}"); });
}

void StandinEngine::startLocalRecord(const char *path, ZeLocalRecordType type, ZeLocalRecordMode mode, ZeVideoResolution resolution, bool flag, const ZeLocalRecordBusinessInfo *info)
{
    QJsonObject args;
    args.insert(QStringLiteral("path"), jText(path));
    args.insert(QStringLiteral("type"), QJsonValue(int(type)));
    args.insert(QStringLiteral("mode"), QJsonValue(int(mode)));
    args.insert(QStringLiteral("resolution"), QJsonValue(int(resolution)));
    args.insert(QStringLiteral("flag"), QJsonValue(flag));
    args.insert(QStringLiteral("info"), jBusiness(info));
    _journal.record(162, "startLocalRecord", args);
    Override answer;
    if (_override(162, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onLocalRecordStatusChanged(true, "standin-recording"); });
}

void StandinEngine::stopLocalRecord(const char *text)
{
    QJsonObject args;
    args.insert(QStringLiteral("text"), jText(text));
    _journal.record(163, "stopLocalRecord", args);
    Override answer;
    if (_override(163, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) {
        cb->onLocalRecordStatusChanged(false, "standin-recording");
        cb->onLocalRecordResult(true, ZeLocalRecordErrorType_None, "", "standin-recording");
    });
}

void StandinEngine::updateLocalRecordLayout(const ZeLocalRecordLayout *layout)
{
    QJsonObject args;
    args.insert(QStringLiteral("layout"), jRecordLayout(layout));
    _journal.record(164, "updateLocalRecordLayout", args);
    Override answer;
    if (_override(164, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::setRecordingsFilePath(const ZeLocalRecordStorePath *path)
{
    QJsonObject args;
    args.insert(QStringLiteral("path"), jStorePath(path));
    _journal.record(165, "setRecordingsFilePath", args);
    Override answer;
    if (_override(165, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::nearExpireVodNoticeRequest(bool flag1, bool flag2, bool flag3)
{
    QJsonObject args;
    args.insert(QStringLiteral("flag1"), QJsonValue(flag1));
    args.insert(QStringLiteral("flag2"), QJsonValue(flag2));
    args.insert(QStringLiteral("flag3"), QJsonValue(flag3));
    _journal.record(166, "nearExpireVodNoticeRequest", args);
    Override answer;
    if (_override(166, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::sendTranslationLanguageConfig(const char *text1, const char *text2, const char *text3, const char *text4)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("text2"), jText(text2));
    args.insert(QStringLiteral("text3"), jText(text3));
    args.insert(QStringLiteral("text4"), jText(text4));
    _journal.record(167, "sendTranslationLanguageConfig", args);
    Override answer;
    if (_override(167, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::audioCaptureLimitSourceKey(int32_t key, bool flag1, bool flag2)
{
    QJsonObject args;
    args.insert(QStringLiteral("key"), QJsonValue(int(key)));
    args.insert(QStringLiteral("flag1"), QJsonValue(flag1));
    args.insert(QStringLiteral("flag2"), QJsonValue(flag2));
    _journal.record(168, "audioCaptureLimitSourceKey", args);
    Override answer;
    if (_override(168, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::clearAudioCaptureLimitSourceKey(bool flag)
{
    QJsonObject args;
    args.insert(QStringLiteral("flag"), QJsonValue(flag));
    _journal.record(169, "clearAudioCaptureLimitSourceKey", args);
    Override answer;
    if (_override(169, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::closeExtraMediaSession(int32_t sessionId)
{
    QJsonObject args;
    args.insert(QStringLiteral("sessionId"), QJsonValue(int(sessionId)));
    _journal.record(170, "closeExtraMediaSession", args);
    Override answer;
    if (_override(170, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::openExtraMediaSession(const ZeSessionInfo *session)
{
    QJsonObject args;
    args.insert(QStringLiteral("session"), jSession(session));
    _journal.record(171, "openExtraMediaSession", args);
    Override answer;
    if (_override(171, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::updataExtraMediaSession(const ZeSessionInfo *session)
{
    QJsonObject args;
    args.insert(QStringLiteral("session"), jSession(session));
    _journal.record(172, "updataExtraMediaSession", args);
    Override answer;
    if (_override(172, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::setAudioCompressLimit(int32_t value, float limit)
{
    QJsonObject args;
    args.insert(QStringLiteral("value"), QJsonValue(int(value)));
    args.insert(QStringLiteral("limit"), QJsonValue(double(limit)));
    _journal.record(173, "setAudioCompressLimit", args);
    Override answer;
    if (_override(173, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::getHostMeetingUrl(const char *text)
{
    QJsonObject args;
    args.insert(QStringLiteral("text"), jText(text));
    _journal.record(174, "getHostMeetingUrl", args);
    Override answer;
    if (_override(174, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onHostMeetingUrlResult("https://meeting.vemora.test/host", ""); });
}

void StandinEngine::meetingControlMuteRequest(const char *text1, const char *text2, const char *text3, const char *text4)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("text2"), jText(text2));
    args.insert(QStringLiteral("text3"), jText(text3));
    args.insert(QStringLiteral("text4"), jText(text4));
    _journal.record(175, "meetingControlMuteRequest", args);
    Override answer;
    if (_override(175, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onMeetingControlMuteResult(ZeBaseResult()); });
}

void StandinEngine::getMeetingControlConfig(const char *text1, const char *text2)
{
    QJsonObject args;
    args.insert(QStringLiteral("text1"), jText(text1));
    args.insert(QStringLiteral("text2"), jText(text2));
    _journal.record(176, "getMeetingControlConfig", args);
    Override answer;
    if (_override(176, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onGetMeetingControlConfigResult(ZeMeetingControlConfigInfo()); });
}

void StandinEngine::updateEnableUnmuteQuerySettings(bool enable)
{
    QJsonObject args;
    args.insert(QStringLiteral("enable"), QJsonValue(enable));
    _journal.record(177, "updateEnableUnmuteQuerySettings", args);
    Override answer;
    if (_override(177, &answer)) {
        _answer(answer.answer);
        return;
    }
}

int32_t StandinEngine::setAICaptionLanguage(ZeAICaptionLanguage language)
{
    QJsonObject args;
    args.insert(QStringLiteral("language"), QJsonValue(int(language)));
    _journal.record(178, "setAICaptionLanguage", args);
    Override answer;
    if (_override(178, &answer)) {
        _answer(answer.answer);
        return int32_t(answer.code);
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onAICaptionLanguageSupportResult(true); });
    return 0;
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
    return _dynUpsInfo(type);
}

void StandinEngine::reportAppInfo(int64_t value)
{
    QJsonObject args;
    args.insert(QStringLiteral("value"), QJsonValue(double(value)));
    _journal.record(182, "reportAppInfo", args);
    Override answer;
    if (_override(182, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::updateNetworkAddress(const char *address, const char *mac)
{
    QJsonObject args;
    args.insert(QStringLiteral("address"), jText(address));
    args.insert(QStringLiteral("mac"), jText(mac));
    _journal.record(183, "updateNetworkAddress", args);
    Override answer;
    if (_override(183, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::updateLocale(const char *locale)
{
    QJsonObject args;
    args.insert(QStringLiteral("locale"), jText(locale));
    _journal.record(184, "updateLocale", args);
    Override answer;
    if (_override(184, &answer)) {
        _answer(answer.answer);
        return;
    }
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

void StandinEngine::reportCapability(const ZeArray<ZeAbilityType> *abilities)
{
    QJsonObject args;
    args.insert(QStringLiteral("abilities"), jAbilities(abilities));
    _journal.record(188, "reportCapability", args);
    Override answer;
    if (_override(188, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) { s.requestCapabilities(); });
}

void StandinEngine::replyMeetingControlMuteAction(bool accept, const char *text)
{
    QJsonObject args;
    args.insert(QStringLiteral("accept"), QJsonValue(accept));
    args.insert(QStringLiteral("text"), jText(text));
    _journal.record(189, "replyMeetingControlMuteAction", args);
    Override answer;
    if (_override(189, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::getAuthSync(const char *server)
{
    QJsonObject args;
    args.insert(QStringLiteral("server"), jText(server));
    _journal.record(190, "getAuthSync", args);
    Override answer;
    if (_override(190, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) {
        ZeAuthSyncResult result;
        result.authType = 1;
        cb->onAuthSyncResult(result);
    });
}

void StandinEngine::orientationChanged(int32_t orientation)
{
    QJsonObject args;
    args.insert(QStringLiteral("orientation"), QJsonValue(int(orientation)));
    _journal.record(191, "orientationChanged", args);
    Override answer;
    if (_override(191, &answer)) {
        _answer(answer.answer);
        return;
    }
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

void StandinEngine::openLanguageChannel(int32_t languageId, const char *text, bool flag1, bool flag2)
{
    QJsonObject args;
    args.insert(QStringLiteral("languageId"), QJsonValue(int(languageId)));
    args.insert(QStringLiteral("text"), jText(text));
    args.insert(QStringLiteral("flag1"), QJsonValue(flag1));
    args.insert(QStringLiteral("flag2"), QJsonValue(flag2));
    _journal.record(195, "openLanguageChannel", args);
    Override answer;
    if (_override(195, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::openLanguageTranslatorChanel(int32_t languageId, const char *text, bool flag)
{
    QJsonObject args;
    args.insert(QStringLiteral("languageId"), QJsonValue(int(languageId)));
    args.insert(QStringLiteral("text"), jText(text));
    args.insert(QStringLiteral("flag"), QJsonValue(flag));
    _journal.record(196, "openLanguageTranslatorChanel", args);
    Override answer;
    if (_override(196, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::resetLanguageChannel(bool flag)
{
    QJsonObject args;
    args.insert(QStringLiteral("flag"), QJsonValue(flag));
    _journal.record(197, "resetLanguageChannel", args);
    Override answer;
    if (_override(197, &answer)) {
        _answer(answer.answer);
        return;
    }
}

int32_t StandinEngine::getLastLanguageId()
{
    QJsonObject args;
    _journal.record(198, "getLastLanguageId", args);
    Override answer;
    if (_override(198, &answer)) {
        _answer(answer.answer);
        return int32_t(answer.code);
    }
    return 0;
}

void StandinEngine::refeshTranslateConfig(bool flag1, bool flag2)
{
    QJsonObject args;
    args.insert(QStringLiteral("flag1"), QJsonValue(flag1));
    args.insert(QStringLiteral("flag2"), QJsonValue(flag2));
    _journal.record(199, "refeshTranslateConfig", args);
    Override answer;
    if (_override(199, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::refreshTranslatorConfig(bool flag)
{
    QJsonObject args;
    args.insert(QStringLiteral("flag"), QJsonValue(flag));
    _journal.record(200, "refreshTranslatorConfig", args);
    Override answer;
    if (_override(200, &answer)) {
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

void StandinEngine::setManualMedia(const ZeArray<ZeMediaManualItem> *items)
{
    QJsonObject args;
    args.insert(QStringLiteral("items"), jManual(items));
    _journal.record(203, "setManualMedia", args);
    Override answer;
    if (_override(203, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::putContentData(const uint8_t */*data*/, uint64_t size, int32_t width, int32_t height, int32_t format)
{
    QJsonObject args;
    args.insert(QStringLiteral("size"), QJsonValue(double(size)));
    args.insert(QStringLiteral("width"), QJsonValue(int(width)));
    args.insert(QStringLiteral("height"), QJsonValue(int(height)));
    args.insert(QStringLiteral("format"), QJsonValue(int(format)));
    _journal.record(204, "putContentData", args);
    Override answer;
    if (_override(204, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::inputExternalVideoData(const ZeVideoData *frame)
{
    QJsonObject args;
    args.insert(QStringLiteral("frame"), jVideoData(frame));
    _journal.record(205, "inputExternalVideoData", args);
    Override answer;
    if (_override(205, &answer)) {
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

void StandinEngine::synchronousLoginCacheInfo(const ZeSynchronousAccountInfo *info)
{
    QJsonObject args;
    args.insert(QStringLiteral("info"), jRemembered(info));
    _journal.record(208, "synchronousLoginCacheInfo", args);
    Override answer;
    if (_override(208, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::clearCacheLoginInfo()
{
    QJsonObject args;
    _journal.record(209, "clearCacheLoginInfo", args);
    Override answer;
    if (_override(209, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::setResourceRootPath(const char *path)
{
    QJsonObject args;
    args.insert(QStringLiteral("path"), jText(path));
    _journal.record(210, "setResourceRootPath", args);
    Override answer;
    if (_override(210, &answer)) {
        _answer(answer.answer);
        return;
    }
}

uint64_t StandinEngine::createGLRender()
{
    QJsonObject args;
    _journal.record(211, "createGLRender", args);
    Override answer;
    if (_override(211, &answer)) {
        _answer(answer.answer);
        return uint64_t(answer.code);
    }
    return ++_glRenders;
}

void StandinEngine::destoryGLRender(uint64_t handle)
{
    QJsonObject args;
    args.insert(QStringLiteral("handle"), QJsonValue(double(handle)));
    _journal.record(212, "destoryGLRender", args);
    Override answer;
    if (_override(212, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::drawGLFrame(uint64_t handle, const char *sourceId, bool isContent, int32_t width, int32_t height)
{
    QJsonObject args;
    args.insert(QStringLiteral("handle"), QJsonValue(double(handle)));
    args.insert(QStringLiteral("sourceId"), jText(sourceId));
    args.insert(QStringLiteral("isContent"), QJsonValue(isContent));
    args.insert(QStringLiteral("width"), QJsonValue(int(width)));
    args.insert(QStringLiteral("height"), QJsonValue(int(height)));
    _journal.record(213, "drawGLFrame", args);
    Override answer;
    if (_override(213, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::getCloudConfig(const char *text, bool flag)
{
    QJsonObject args;
    args.insert(QStringLiteral("text"), jText(text));
    args.insert(QStringLiteral("flag"), QJsonValue(flag));
    _journal.record(214, "getCloudConfig", args);
    Override answer;
    if (_override(214, &answer)) {
        _answer(answer.answer);
        return;
    }
    _post([](StandinService &s) {
        ZeCloudConfigResult result;
        result.text = s.scenario().cloudConfigJson.c_str();
        s.deliver([&](IOrvaSDKCallbacks *cb) { cb->onGetCloudConfig(result); });
    });
}

bool StandinEngine::getMeetingInvitedPermission()
{
    QJsonObject args;
    _journal.record(215, "getMeetingInvitedPermission", args);
    Override answer;
    if (_override(215, &answer)) {
        _answer(answer.answer);
        return answer.code != 0;
    }
    return true;
}

void StandinEngine::setLowPerfMode(bool enable)
{
    QJsonObject args;
    args.insert(QStringLiteral("enable"), QJsonValue(enable));
    _journal.record(216, "setLowPerfMode", args);
    Override answer;
    if (_override(216, &answer)) {
        _answer(answer.answer);
        return;
    }
}

void StandinEngine::reConnectWsRightNow(bool connected)
{
    QJsonObject args;
    args.insert(QStringLiteral("connected"), QJsonValue(connected));
    _journal.record(217, "reConnectWsRightNow", args);
    Override answer;
    if (_override(217, &answer)) {
        _answer(answer.answer);
        return;
    }
    _answer([](IOrvaSDKCallbacks *cb) { cb->onWsConnectStateChanged(true, ""); });
}
