#include "StandinEngine.h"
#include "StandinFramePainter.h"
#include "StandinMediaCapture.h"
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include "StandinEngineArgs.h"

namespace {

// The camera's source id, which the content cell also names for the local content.
const char kEngineLocalPreviewId[] = "LocalPreviewID";

} // namespace

using namespace OrvaSDK;
using namespace StandinArgs;

namespace {

// The role text under which the client selects a camera to share beside its own.
const char kSecondDeviceRole[] = "second device";

// The address with its user-information part (before "@" in the authority) replaced.
std::string redactedStreamAddress(const std::string &address)
{
    const size_t scheme = address.find("://");
    const size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    const size_t end = address.find_first_of("/?#", start);
    const size_t at = address.rfind('@', end == std::string::npos ? std::string::npos : end - 1);
    if (at == std::string::npos || at < start)
        return address;
    return address.substr(0, start) + "<redacted>" + address.substr(at);
}

// What the stand-in can open: an absolute address with a host, in a streaming or web scheme.
bool isOpenableStreamAddress(const std::string &address)
{
    const QUrl url(QString::fromStdString(address), QUrl::StrictMode);
    static const QStringList schemes{QStringLiteral("rtsp"), QStringLiteral("rtmp"), QStringLiteral("http"),
                                     QStringLiteral("https"), QStringLiteral("udp"), QStringLiteral("srt")};
    return url.isValid() && !url.isRelative() && !url.host().isEmpty() && schemes.contains(url.scheme());
}

} // namespace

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
    _contentHandle = contentHandle;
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
    _post([flip](StandinService &s) { s.setPreviewFlip(flip); });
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
    _post([](StandinService &s) { s.setCamera(true); });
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
    _post([](StandinService &s) { s.setCamera(false); });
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
    // The local preview asked as content is the local content's picture, not the camera's.
    const std::string source = S(sourceId);
    if (isContent && source == kEngineLocalPreviewId)
        return _pullFrame(StandinMediaCapture::kLocalContentSource, frame, format);
    return _pullFrame(source, frame, format);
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
    return _audioTestRunning() ? _meterLevel() : 0;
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
    _answer([](IOrvaSDKCallbacks *cb) { cb->onAudioVolumeChanged(ZeAudioDataType_Speaker, true); });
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
    return _audioTestRunning() ? _meterLevel() : 0;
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
    _answer([](IOrvaSDKCallbacks *cb) { cb->onAudioVolumeChanged(ZeAudioDataType_Microphone, true); });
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
    // A second device is captured beside the meeting's own camera, which stays selected.
    if (S(text2) == kSecondDeviceRole)
        return;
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
    _playingWav = true;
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
    _playingWav = false;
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
    _listenerTest = enable;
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
    QJsonValue record = jContent(content);
    if (type == ZeContentCaptureType_NetworkStream && content && content->name) {
        // A stream address may carry a user name and password; the journal never holds them.
        QJsonObject object = record.toObject();
        object.insert(QStringLiteral("name"), QString::fromStdString(redactedStreamAddress(content->name)));
        record = object;
    }
    args.insert(QStringLiteral("content"), record);
    args.insert(QStringLiteral("flag"), QJsonValue(flag));
    _journal.record(95, "startContentCapture", args);
    Override answer;
    if (_override(95, &answer)) {
        _answer(answer.answer);
        return;
    }
    // A new capture ends the running media file first.
    if (type == ZeContentCaptureType_MediaFile && content && content->name) {
        _post([path = std::string(content->name)](StandinService &s) { s.mediaCapture().start(path); });
        return;
    }
    _post([](StandinService &s) { s.mediaCapture().stop(); });
    const uint64_t window = type == ZeContentCaptureType_AppWindow && content ? content->windowHandle : 0;
    _post([window](StandinService &s) { s.setSharedAppWindow(window); });
    if (type != ZeContentCaptureType_NetworkStream && type != ZeContentCaptureType_CaptureDevice)
        return;
    const std::string name = S(content ? content->name : nullptr);
    bool openable = false;
    if (type == ZeContentCaptureType_NetworkStream) {
        openable = isOpenableStreamAddress(name);
    } else {
        std::lock_guard<std::mutex> lock(_devicesMutex);
        for (const StandinDevice &camera : _deviceStore[ZeMediaDevType_Camera])
            openable = openable || camera.id == name;
    }
    const int kind = int(type);
    _post([kind, openable](StandinService &s) { s.startOtherSourceCapture(kind, openable); });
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
    _post([](StandinService &s) { s.pauseOtherSourceCapture(true); });
    _post([](StandinService &s) { s.mediaCapture().pause(); });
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
    _post([](StandinService &s) { s.pauseOtherSourceCapture(false); });
    _post([](StandinService &s) { s.mediaCapture().resume(); });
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
    _post([](StandinService &s) { s.stopOtherSourceCapture(); });
    _post([](StandinService &s) { s.mediaCapture().stop(); });
    _post([](StandinService &s) { s.setSharedAppWindow(0); });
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
    _post([position](StandinService &s) { s.mediaCapture().seek(position); });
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
    _post([volume](StandinService &s) { s.mediaCapture().setVolume(volume); });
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
    _post([enable](StandinService &s) { s.setMultiContent(enable); });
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
    _post([](StandinService &s) { s.startWhiteboard(); });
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
    _post([](StandinService &s) { s.stopWhiteboard(); });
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
    _post([](StandinService &s) { s.cleanWhiteboard(); });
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
    if (!line)
        return;
    // The texts and points live only for this call.
    StandinService::WhiteboardLine kept;
    kept.key = line->id ? line->id : "";
    kept.color = line->color ? line->color : "";
    kept.width = line->width;
    if (line->points && line->pointCount > 0) {
        kept.points.reserve(size_t(line->pointCount));
        for (int32_t i = 0; i < line->pointCount; ++i)
            kept.points.emplace_back(line->points[i].x, line->points[i].y);
    }
    const bool requestAll = line->requestAll;
    _post([kept = std::move(kept), requestAll](StandinService &s) { s.receiveWhiteboardLine(kept, requestAll); });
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
    _post([](StandinService &s) { s.setAnnotationStarted(true); });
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
    _post([](StandinService &s) { s.setAnnotationStarted(false); });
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
    _post([](StandinService &s) { s.cleanAnnotation(); });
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
    if (line && line->points && line->pointCount > 0) {
        std::vector<std::pair<int, int>> points;
        points.reserve(size_t(line->pointCount));
        for (int32_t i = 0; i < line->pointCount; ++i)
            points.emplace_back(line->points[i].x, line->points[i].y);
        const bool eraser = S(line->color).rfind("#0", 0) == 0;
        _post([target = S(line->targetUri), points = std::move(points), width = line->width, eraser](StandinService &s) mutable {
            s.annotationLineSent(target, std::move(points), width, eraser);
        });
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
    _post([enable, type](StandinService &s) { s.startAIFace(enable, int32_t(type)); });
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
    _post([mode](StandinService &s) { s.setVirtualBgMode(int(mode)); });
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
    _post([p = S(path)](StandinService &s) { s.setVirtualBgImage(p); });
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
    _post([style, level](StandinService &s) { s.setFilterEffect(int(style), int(level)); });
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
    _post([style, level](StandinService &s) { s.setBeautyEffect(int(style), int(level)); });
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
    _post([](StandinService &s) { s.startLocalRecord(); });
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
    _post([](StandinService &s) { s.stopLocalRecord(); });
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
    const std::string folder = path && path->path ? path->path : "";
    _post([folder](StandinService &s) { s.setRecordingsFolder(folder); });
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

uint64_t StandinEngine::createGLRender()
{
    QJsonObject args;
    _journal.record(211, "createGLRender", args);
    Override answer;
    if (_override(211, &answer)) {
        _answer(answer.answer);
        return uint64_t(answer.code);
    }
    const uint64_t handle = ++_glRenders;
    _gl.create(handle);
    return handle;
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
    _gl.destroy(handle);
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
    // The content handle, and the local preview drawn as content, show the local content.
    const std::string source = S(sourceId);
    if ((handle != 0 && handle == _contentHandle) || (isContent && source == kEngineLocalPreviewId))
        _gl.draw(handle, StandinMediaCapture::kLocalContentSource, width, height);
    else
        _gl.draw(handle, source, width, height);
}
