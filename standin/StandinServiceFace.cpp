// The simulated face recognition: the account's permission after a sign-in, and, while connected
// and switched on, a result every half second for each participant whose picture has a face or a
// nameplate.
#include "StandinService.h"
#include "StandinWorker.h"

#include <algorithm>

using namespace OrvaSDK;

namespace {

// How often the engine reports what it recognises while faces are in the picture.
constexpr int kFaceResultMs = 500;
// The rectangles wander by up to this many ten-thousandths, as a head moves a little.
constexpr int kDrift = 120;

int drifted(int edge, uint64_t tick)
{
    const int steps[] = {0, 1, 2, 1, 0, -1, -2, -1};
    return std::clamp(edge + steps[tick % 8] * kDrift / 2, 0, 10000);
}

void fillDetail(ZeFaceDetailInfo &detail, const StandinFace &face, uint64_t tick)
{
    detail.faceId = face.faceId;
    detail.position.faceId = face.faceId;
    detail.position.left = uint16_t(drifted(face.left, tick));
    detail.position.top = uint16_t(drifted(face.top, tick));
    detail.position.right = uint16_t(drifted(face.right, tick));
    detail.position.bottom = uint16_t(drifted(face.bottom, tick));
    detail.text1 = face.name.c_str();
    detail.text4 = face.text4.c_str();
    detail.text5 = face.enterprise.c_str();
}

} // namespace

void StandinService::_reportFacePermission()
{
    const bool allowed = _account.faceRecognition;
    const std::string enterprise = _account.faceEnterprise;
    deliver([&](IOrvaSDKCallbacks *cb) { cb->onCanUseFaceRecognition(allowed, enterprise.c_str()); });
}

void StandinService::startAIFace(bool enable, int32_t type)
{
    if (_faces.generation != _callGeneration)
        _faces = FaceSwitches{_callGeneration};
    if (type == ZeFaceType_ElectronicNameplate) {
        _faces.nameplate = enable;
    } else {
        _faces.detection = enable;
        _faces.detectionType = type;
    }
}

void StandinService::_startFaceReports(uint64_t generation)
{
    _worker.postDelayed(kFaceResultMs, [this, generation] { _sendFaceResults(generation); });
}

void StandinService::_sendFaceResults(uint64_t generation)
{
    if (generation != _callGeneration || !_connected)
        return;
    if (_faces.generation == generation && (_faces.detection || _faces.nameplate)) {
        const uint64_t tick = ++_faces.ticks;
        for (const Member &m : _members) {
            if (!m.present)
                continue;
            const StandinParticipant &p = m.person;
            ZeFace result;
            result.sourceId = p.callUri.c_str();
            if (_faces.detection && p.camera && p.face.present) {
                result.faceType = _faces.detectionType;
                result.details.resize(1);
                fillDetail(result.details[0], p.face, tick);
                deliver([&](IOrvaSDKCallbacks *cb) { cb->onAIFaceInfoResult(result); });
            }
            if (_faces.nameplate && p.nameplate.present) {
                result.faceType = ZeFaceType_ElectronicNameplate;
                result.details.resize(1);
                fillDetail(result.details[0], p.nameplate, 0);
                deliver([&](IOrvaSDKCallbacks *cb) { cb->onAIFaceInfoResult(result); });
            }
        }
    }
    _startFaceReports(generation);
}
