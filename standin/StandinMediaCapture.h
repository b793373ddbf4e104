#pragma once

#include "IOrvaSDKCallbacks.h"
#include "StandinMediaFile.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class StandinVideoFrames;
class StandinWorker;

/// The engine's media-file capture: plays a shared file at real speed on the worker thread,
/// reports its duration, states and progress as media-file events, and makes a video file's
/// frames the local content's picture. Worker thread only.
class StandinMediaCapture
{
public:
    using Deliver = std::function<void(const std::function<void(OrvaSDK::IOrvaSDKCallbacks *)> &)>;
    /// The source under which the local content's picture is published.
    static const char kLocalContentSource[];

    StandinMediaCapture(StandinWorker &worker, StandinVideoFrames &frames, Deliver deliver);
    ~StandinMediaCapture();
    StandinMediaCapture(const StandinMediaCapture &) = delete;
    StandinMediaCapture &operator=(const StandinMediaCapture &) = delete;

    void setProgressInterval(int ms) { _progressMs = ms > 0 ? ms : 200; }
    /// Ends a running file (event 4) and starts `path`.
    void start(const std::string &path);
    void pause();
    void resume();
    void seek(int64_t positionMs);
    void setVolume(float volume) { _volume = volume; }
    float volume() const { return _volume; }
    /// Ends a running file with event 4; nothing when none runs.
    void stop();
    /// Forgets the running file without a report (the engine is reset).
    void reset();

private:
    void _event(OrvaSDK::ZeMediaFileEventType type, int64_t positionMs, int32_t error = 0, bool applyVolume = false);
    void _schedule();
    void _tick();
    void _advanceClock();
    void _end(int32_t error);

    StandinWorker &_worker;
    StandinVideoFrames &_frames;
    Deliver _deliver;
    int _progressMs = 200;
    std::unique_ptr<StandinMediaFile> _file;
    bool _playing = false;
    int64_t _clockMs = 0;
    int64_t _lastProgressMs = 0;
    std::chrono::steady_clock::time_point _last;
    uint64_t _timer = 0;
    float _volume = 1.0f;
};
