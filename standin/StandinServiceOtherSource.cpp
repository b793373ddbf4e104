// Another video source shared as content: a network stream or a second capture device. While its
// capture runs the engine sends the sharer's preview of it, in a colour of its own per kind; a
// source that cannot be opened ends the local share a moment later.
#include "StandinFramePainter.h"
#include "StandinService.h"
#include "StandinWorker.h"

using namespace OrvaSDK;

namespace {

constexpr int kOtherSourceWidth = 1280;
constexpr int kOtherSourceHeight = 720;
// The painter's colour follows its seed: one per capture kind.
constexpr int kOtherSourceSeedBase = 200;
// How long the engine tries to open a source before it gives up.
constexpr int kOtherSourceRefusalMs = 300;

} // namespace

const char *const StandinService::kOtherSourcePreviewId = "MediaFileLocalPreviewID";

void StandinService::startOtherSourceCapture(int kind, bool openable)
{
    if (!openable) {
        stopOtherSourceCapture();
        const uint64_t generation = _callGeneration;
        _otherSourceRefusal = _worker.postDelayed(kOtherSourceRefusalMs, [this, generation] {
            _otherSourceRefusal = 0;
            if (generation == _callGeneration)
                _endLocalContent();
        });
        return;
    }
    _otherSourceKind = kind;
    _otherSourcePaused = false;
    _painters[kOtherSourcePreviewId] =
        std::make_unique<StandinFramePainter>(kOtherSourceWidth, kOtherSourceHeight, kOtherSourceSeedBase + kind);
    _videoSizes[kOtherSourcePreviewId] = {kOtherSourceWidth, kOtherSourceHeight, 0};
    _videoFrames.retain(_sendingSources());
    _scheduleFrames();
}

void StandinService::pauseOtherSourceCapture(bool paused)
{
    if (_otherSourceKind == 0)
        return;
    _otherSourcePaused = paused;
    _videoFrames.retain(_sendingSources());
    _scheduleFrames();
}

void StandinService::stopOtherSourceCapture()
{
    _otherSourceKind = 0;
    _otherSourcePaused = false;
    _videoFrames.retain(_sendingSources());
}
