#include "StandinMediaCapture.h"

#include "StandinVideoFrames.h"
#include "StandinWorker.h"

#include <algorithm>

using namespace OrvaSDK;

const char StandinMediaCapture::kLocalContentSource[] = "standin-local-content";

namespace {

// At most 25 frames a second reach the content picture.
constexpr int kMediaTickMs = 40;
constexpr int32_t kMediaError = 1;

} // namespace

StandinMediaCapture::StandinMediaCapture(StandinWorker &worker, StandinVideoFrames &frames, Deliver deliver)
    : _worker(worker)
    , _frames(frames)
    , _deliver(std::move(deliver))
{
}

StandinMediaCapture::~StandinMediaCapture()
{
    reset();
}

void StandinMediaCapture::_event(ZeMediaFileEventType type, int64_t positionMs, int32_t error, bool applyVolume)
{
    ZeMediaFileEventArg arg;
    arg.errorCode = error;
    arg.positionMs = int32_t(positionMs);
    arg.durationMs = _file ? int32_t(_file->durationMs()) : 0;
    arg.applyVolume = applyVolume;
    _deliver([type, arg](IOrvaSDKCallbacks *cb) { cb->onShareMediaFileStatusChanged(type, arg); });
}

void StandinMediaCapture::start(const std::string &path)
{
    stop();
    _file = std::make_unique<StandinMediaFile>();
    if (!_file->open(path)) {
        // Removed since it was picked, or unreadable: the capture ends at once.
        _event(ZeMediaFileEventType_Stop, 0, kMediaError);
        _file.reset();
        return;
    }
    const bool audio = _file->hasAudio();
    const bool video = _file->hasVideo();
    _deliver([audio, video](IOrvaSDKCallbacks *cb) { cb->onMediaFileStart(audio, video); });
    _event(ZeMediaFileEventType_Duration, 0);
    _event(ZeMediaFileEventType_Playing, 0, 0, true);
    _playing = true;
    _clockMs = 0;
    _lastProgressMs = 0;
    _last = std::chrono::steady_clock::now();
    _tick();
}

void StandinMediaCapture::pause()
{
    if (!_file || !_playing)
        return;
    _advanceClock();
    _playing = false;
    _event(ZeMediaFileEventType_Paused, _clockMs);
}

void StandinMediaCapture::resume()
{
    if (!_file || _playing)
        return;
    _playing = true;
    _last = std::chrono::steady_clock::now();
    _event(ZeMediaFileEventType_Playing, _clockMs);
}

void StandinMediaCapture::seek(int64_t positionMs)
{
    if (!_file)
        return;
    _clockMs = std::clamp<int64_t>(positionMs, 0, std::max<int64_t>(0, _file->durationMs()));
    _last = std::chrono::steady_clock::now();
    _file->seek(_clockMs);
    _lastProgressMs = _clockMs;
    _event(ZeMediaFileEventType_Progress, _clockMs);
}

void StandinMediaCapture::stop()
{
    if (!_file)
        return;
    _end(0);
}

void StandinMediaCapture::reset()
{
    if (_timer)
        _worker.cancel(_timer);
    _timer = 0;
    _file.reset();
    _playing = false;
}

void StandinMediaCapture::_end(int32_t error)
{
    const bool audio = _file->hasAudio();
    const bool video = _file->hasVideo();
    _event(ZeMediaFileEventType_Stop, _clockMs, error);
    _deliver([audio, video](IOrvaSDKCallbacks *cb) { cb->onMediaFileStop(audio, video); });
    reset();
}

void StandinMediaCapture::_schedule()
{
    _timer = _worker.postDelayedRealTime(std::min(kMediaTickMs, _progressMs), [this] {
        _timer = 0;
        _tick();
    });
}

void StandinMediaCapture::_advanceClock()
{
    const auto now = std::chrono::steady_clock::now();
    if (_playing)
        _clockMs += std::chrono::duration_cast<std::chrono::milliseconds>(now - _last).count();
    _last = now;
}

void StandinMediaCapture::_tick()
{
    if (!_file)
        return;
    _advanceClock();
    const int64_t duration = _file->durationMs();
    const bool atEnd = _clockMs >= duration;
    if (atEnd)
        _clockMs = duration;
    if (_playing && _file->hasVideo()) {
        const int decoded = _file->decodeUntil(_clockMs);
        if (decoded < 0) {
            _end(kMediaError);
            return;
        }
        if (decoded > 0)
            _frames.publish(kLocalContentSource, _file->i420().data(), _file->width(), _file->height(), 0);
    }
    if (atEnd) {
        _event(ZeMediaFileEventType_Progress, duration);
        _end(0);
        return;
    }
    if (_playing && _clockMs - _lastProgressMs >= _progressMs) {
        _lastProgressMs = _clockMs;
        _event(ZeMediaFileEventType_Progress, _clockMs);
    }
    _schedule();
}
