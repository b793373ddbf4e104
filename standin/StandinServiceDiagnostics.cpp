// What the call statistics describe of the running call, read on the worker thread.

#include "StandinService.h"
#include "StandinStatistics.h"

#include <algorithm>

namespace {

constexpr int kMsPerSecond = 1000;

} // namespace

StandinCallFigures StandinService::callFigures() const
{
    StandinCallFigures figures;
    if (!_inCall || !_connected)
        return figures;
    figures.inCall = true;
    figures.localName = _localName;
    figures.localUri = _account.callUri;
    figures.localMicrophone = !_micMuted;
    figures.localCamera = !_cameraOff;
    figures.frameRate = _frameIntervalMs > 0 ? std::max(1, kMsPerSecond / _frameIntervalMs) : 1;
    figures.encryptionName = _meeting.encryptionName;
    for (const Member &m : _members) {
        if (!m.present)
            continue;
        StandinCallFigures::Person person;
        person.name = m.person.name;
        person.callUri = m.person.callUri;
        person.microphone = m.person.microphone;
        person.camera = m.person.camera;
        person.content = m.content;
        person.width = m.person.videoWidth;
        person.height = m.person.videoHeight;
        figures.present.push_back(person);
    }
    return figures;
}
