#include "StandinTestClient.h"

#include <algorithm>

using namespace OrvaSDK;

namespace {

std::string text(const char *value)
{
    return value ? std::string(value) : std::string();
}

} // namespace

void StandinRecorder::_add(StandinEvent event)
{
    event.thread = std::this_thread::get_id();
    std::function<void(const StandinEvent &)> hook;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _events.push_back(event);
        hook = onEvent;
    }
    if (hook)
        hook(event);
}

std::vector<StandinEvent> StandinRecorder::events() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _events;
}

std::vector<std::string> StandinRecorder::names() const
{
    std::vector<std::string> list;
    for (const StandinEvent &e : events())
        list.push_back(e.name);
    return list;
}

int StandinRecorder::count(const std::string &name) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return int(std::count_if(_events.begin(), _events.end(), [&](const StandinEvent &e) { return e.name == name; }));
}

bool StandinRecorder::sawCallState(int state) const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return std::any_of(_events.begin(), _events.end(), [state](const StandinEvent &e) {
        return e.name == "onCallStateChanged" && e.number == state;
    });
}

std::vector<StandinEvent> StandinRecorder::all(const std::string &name) const
{
    std::vector<StandinEvent> list;
    for (const StandinEvent &e : events()) {
        if (e.name == name)
            list.push_back(e);
    }
    return list;
}

std::vector<StandinStream> StandinRecorder::streams() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _streams;
}

std::vector<StandinFrame> StandinRecorder::frames() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _frames;
}

void StandinRecorder::clear()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _events.clear();
    _streams.clear();
    _frames.clear();
}

void StandinRecorder::onNetworkStateChanged(bool connected, const char *localIP)
{
    _add({"onNetworkStateChanged", {}, connected, 0, text(localIP), {}});
}

void StandinRecorder::onLoginStateChanged(ZeLoginState state, ZeError error, const ZeAccountInfo &account)
{
    _add({"onLoginStateChanged", {}, state, error, account.displayName.c_str(), account.callUri.c_str()});
}

void StandinRecorder::onServerConfigChanged(const ZeServerConfig &config)
{
    _add({"onServerConfigChanged", {}, 0, 0, config.imPageUrl.c_str(), config.serviceHost.c_str()});
}

void StandinRecorder::onApiGatewayInfoChanged(const ZeApiGatewayInfo &info)
{
    _add({"onApiGatewayInfoChanged", {}, 0, 0, info.accessToken.c_str(), {}});
}

void StandinRecorder::onClientConfigResult(const ZeClientConfigResult &result)
{
    _add({"onClientConfigResult", {}, result.code, result.customization.showRecording(), {}, {}});
}

void StandinRecorder::onMeetingRoomConfigResult(const ZeCloudMeetingRoomResult &result)
{
    _add({"onMeetingRoomConfigResult", {}, result.code, 0, result.roomNumber.c_str(), result.roomName.c_str()});
}

void StandinRecorder::onReportCapabilityResult(const ZeCapabilityResult &result)
{
    _add({"onReportCapabilityResult", {}, result.code, result.abilities.size(), {}, {}});
}

void StandinRecorder::onKickOut(ZeKickOutReason reason)
{
    _add({"onKickOut", {}, reason, 0, {}, {}});
}

void StandinRecorder::onCallStateChanged(const ZeCallStateInfo &info)
{
    _add({"onCallStateChanged", {}, info.callState, info.sdkError, info.disconnectReason.c_str(), info.number.c_str()});
}

void StandinRecorder::onCallInvited(bool invited, const ZeCallInfo &info)
{
    _add({"onCallInvited", {}, invited, 0, info.callNumber.c_str(), info.inviterName.c_str()});
}

void StandinRecorder::onConfInfoChanged(const ZeConfInfo &info)
{
    _add({"onConfInfoChanged", {}, info.totalPeopleNum, 0, info.chairman.c_str(), {}});
}

void StandinRecorder::onRosterChanged(const ZeRosterInfo &roster)
{
    std::string names;
    for (const ZeRosterElement &e : roster.list1)
        names += std::string(e.text2.c_str()) + ";";
    _add({"onRosterChanged", {}, roster.totalNum, roster.list1.size(), names, {}});
}

void StandinRecorder::onVideoStreamChanged(const ZeArray<ZeVideoStreamInfo> &streams)
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _streams.clear();
        for (const ZeVideoStreamInfo &s : streams)
            _streams.push_back({s.dataSourceId.c_str(), s.displayName.c_str(), s.windowId.c_str(), s.renderId,
                                s.videoState, s.xRatio, s.yRatio, s.widthRatio, s.heightRatio});
    }
    _add({"onVideoStreamChanged", {}, streams.size(), 0, {}, {}});
}

void StandinRecorder::onVideoFrameReady(const char *dataSourceId, const ZeVideoFrame &frame)
{
    StandinFrame copy;
    copy.source = text(dataSourceId);
    copy.width = frame.width;
    copy.height = frame.height;
    copy.size = frame.size;
    if (frame.data && frame.width > 0 && frame.height > 0
        && frame.size >= uint64_t(frame.width) * uint64_t(frame.height) * 3 / 2) {
        copy.luma.assign(frame.data, frame.data + frame.width);
        // A participant's pattern moves along its top; the local camera's figure sways in the middle.
        const uint8_t *middle = frame.data + uint64_t(frame.width) * uint64_t(frame.height / 2);
        copy.luma.insert(copy.luma.end(), middle, middle + frame.width);
        const uint64_t luma = uint64_t(frame.width) * uint64_t(frame.height);
        copy.u = frame.data[luma];
        copy.v = frame.data[luma + luma / 4];
    }
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_frames.size() < 2000)
            _frames.push_back(copy);
    }
    _add({"onVideoFrameReady", {}, frame.width, frame.height, copy.source, {}});
}

void StandinRecorder::onContentStateChanged(ZeContentState state)
{
    _add({"onContentStateChanged", {}, state, 0, {}, {}});
}

void StandinRecorder::onDownloadStatusChanged(const ZeDownloadStatusInfo &info)
{
    _add({"onDownloadStatusChanged", {}, info.state, 0, info.filePath.c_str(), info.fileName.c_str()});
}

void StandinRecorder::onGetCallHistoryResult(const ZeCallHistoryResult &result)
{
    _add({"onGetCallHistoryResult", {}, result.code, result.entries.size(),
          result.entries.size() > 0 ? result.entries[0].number.c_str() : "", {}});
}

void StandinRecorder::onNetTestResult(const ZeNetTestResult &result)
{
    std::string figures = std::to_string(result.rxLevel) + " " + std::to_string(result.txLevel);
    for (double value : result.values)
        figures += " " + QByteArray::number(value).toStdString();
    _add({"onNetTestResult", {}, result.code, 0, result.message.c_str(), figures});
}

bool StandinTestClient::load(QString *error)
{
    _library.setFileName(QString::fromLatin1(kEngineLibraryName));
    if (!_library.load()) {
        *error = _library.errorString();
        return false;
    }
    auto entry = reinterpret_cast<GetOrvaSdkInstanceFunction>(_library.resolve(kEngineEntryPointName));
    inject = reinterpret_cast<StandinInjectFunction>(_library.resolve("standinInject"));
    setAnswer = reinterpret_cast<StandinSetAnswerFunction>(_library.resolve("standinSetAnswer"));
    clearAnswer = reinterpret_cast<StandinClearAnswerFunction>(_library.resolve("standinClearAnswer"));
    requestCount = reinterpret_cast<StandinRequestCountFunction>(_library.resolve("standinRequestCount"));
    waitForRequest = reinterpret_cast<StandinWaitForRequestFunction>(_library.resolve("standinWaitForRequest"));
    lastRequest = reinterpret_cast<StandinLastRequestFunction>(_library.resolve("standinLastRequest"));
    flush = reinterpret_cast<StandinFlushFunction>(_library.resolve("standinFlush"));
    reset = reinterpret_cast<StandinResetFunction>(_library.resolve("standinReset"));
    setFrameInterval = reinterpret_cast<StandinSetFrameIntervalFunction>(_library.resolve("standinSetFrameInterval"));
    setTimeFactor = reinterpret_cast<StandinSetTimeFactorFunction>(_library.resolve("standinSetTimeFactor"));
    setRemoteContent = reinterpret_cast<StandinSetRemoteContentFunction>(_library.resolve("standinSetRemoteContent"));
    setDevices = reinterpret_cast<StandinSetDevicesFunction>(_library.resolve("standinSetDevices"));
    setMonitors = reinterpret_cast<StandinSetListFunction>(_library.resolve("standinSetMonitors"));
    setAppWindows = reinterpret_cast<StandinSetListFunction>(_library.resolve("standinSetAppWindows"));
    if (!entry || !inject || !setAnswer || !clearAnswer || !requestCount || !waitForRequest || !lastRequest || !flush
        || !reset || !setFrameInterval || !setTimeFactor || !setRemoteContent || !setDevices || !setMonitors
        || !setAppWindows) {
        *error = QStringLiteral("an exported function is missing");
        return false;
    }
    engine = entry();
    if (!engine) {
        *error = QStringLiteral("the entry point returned no engine");
        return false;
    }
    return true;
}

QByteArray StandinTestClient::lastArguments(int slot) const
{
    const int length = lastRequest(slot, nullptr, 0);
    if (length < 0)
        return QByteArray();
    QByteArray buffer(length + 1, '\0');
    lastRequest(slot, buffer.data(), buffer.size());
    buffer.chop(1);
    return buffer;
}

void StandinTestClient::stop()
{
    engine->shutdown();
    flush();
}
