#pragma once

#include "OrvaSdkEntry.h"
#include "StandinControl.h"

#include <QByteArray>
#include <QLibrary>
#include <QString>

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Test side of the stand-in engine: loads librtcsdk.so by file name as the client does, resolves
// the entry point and the control API, and records the callbacks it receives with their thread.

struct StandinEvent
{
    std::string name;
    std::thread::id thread;
    int64_t number = 0;
    int64_t number2 = 0;
    std::string text;
    std::string text2;
};

struct StandinStream
{
    std::string dataSourceId;
    std::string displayName;
    std::string windowId;
    uint64_t renderId = 0;
    int32_t videoState = 0;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

struct StandinFrame
{
    std::string source;
    int width = 0;
    int height = 0;
    uint64_t size = 0;
    std::vector<uint8_t> luma; ///< the first and the middle row: a picture moves at one of them
    uint8_t u = 0;
    uint8_t v = 0;
};

class StandinRecorder : public OrvaSDK::IOrvaSDKCallbacks
{
public:
    std::vector<StandinEvent> events() const;
    std::vector<std::string> names() const;
    int count(const std::string &name) const;
    /// The events of `name` in arrival order.
    std::vector<StandinEvent> all(const std::string &name) const;
    /// Whether a call state change to `state` came since the last clear.
    bool sawCallState(int state) const;
    std::vector<StandinStream> streams() const;
    std::vector<StandinFrame> frames() const;
    void clear();
    /// Called from inside a callback, on the engine's thread.
    std::function<void(const StandinEvent &)> onEvent;

    void onNetworkStateChanged(bool connected, const char *localIP) override;
    void onLoginStateChanged(OrvaSDK::ZeLoginState state, OrvaSDK::ZeError error,
                             const OrvaSDK::ZeAccountInfo &account) override;
    void onServerConfigChanged(const OrvaSDK::ZeServerConfig &config) override;
    void onApiGatewayInfoChanged(const OrvaSDK::ZeApiGatewayInfo &info) override;
    void onClientConfigResult(const OrvaSDK::ZeClientConfigResult &result) override;
    void onMeetingRoomConfigResult(const OrvaSDK::ZeCloudMeetingRoomResult &result) override;
    void onReportCapabilityResult(const OrvaSDK::ZeCapabilityResult &result) override;
    void onKickOut(OrvaSDK::ZeKickOutReason reason) override;
    void onCallStateChanged(const OrvaSDK::ZeCallStateInfo &info) override;
    void onCallInvited(bool invited, const OrvaSDK::ZeCallInfo &info) override;
    void onConfInfoChanged(const OrvaSDK::ZeConfInfo &info) override;
    void onRosterChanged(const OrvaSDK::ZeRosterInfo &roster) override;
    void onVideoStreamChanged(const OrvaSDK::ZeArray<OrvaSDK::ZeVideoStreamInfo> &streams) override;
    void onVideoFrameReady(const char *dataSourceId, const OrvaSDK::ZeVideoFrame &frame) override;
    void onContentStateChanged(OrvaSDK::ZeContentState state) override;
    void onDownloadStatusChanged(const OrvaSDK::ZeDownloadStatusInfo &info) override;
    void onGetCallHistoryResult(const OrvaSDK::ZeCallHistoryResult &result) override;
    /// number: the code; text: the message; text2: the two levels and the eight values, by spaces.
    void onNetTestResult(const OrvaSDK::ZeNetTestResult &result) override;

private:
    void _add(StandinEvent event);

    mutable std::mutex _mutex;
    std::vector<StandinEvent> _events;
    std::vector<StandinStream> _streams;
    std::vector<StandinFrame> _frames;
};

class StandinTestClient
{
public:
    /// Loads the library and resolves everything; `error` is empty on success.
    bool load(QString *error);

    OrvaSDK::IOrvaSDK *engine = nullptr;
    StandinInjectFunction inject = nullptr;
    StandinSetAnswerFunction setAnswer = nullptr;
    StandinClearAnswerFunction clearAnswer = nullptr;
    StandinRequestCountFunction requestCount = nullptr;
    StandinWaitForRequestFunction waitForRequest = nullptr;
    StandinLastRequestFunction lastRequest = nullptr;
    StandinFlushFunction flush = nullptr;
    StandinResetFunction reset = nullptr;
    StandinSetFrameIntervalFunction setFrameInterval = nullptr;
    StandinSetTimeFactorFunction setTimeFactor = nullptr;
    StandinSetRemoteContentFunction setRemoteContent = nullptr;
    StandinSetDevicesFunction setDevices = nullptr;
    StandinSetListFunction setMonitors = nullptr;
    StandinSetListFunction setAppWindows = nullptr;

    QByteArray lastArguments(int slot) const;
    /// Shuts the engine down and waits until nothing more is delivered: a test whose last call
    /// still runs calls it before its recorder goes, or the worker's frames reach a dead object.
    void stop();

private:
    QLibrary _library;
};
