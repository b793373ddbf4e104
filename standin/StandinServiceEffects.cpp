// The local camera outside a call (the client's effects preview) and the effects applied to it;
// the service's background pictures that the client downloads.
#include "StandinService.h"

#include <QFile>
#include <QUrl>

#include <algorithm>

using namespace OrvaSDK;

namespace {

const char kEffectsLocalSourceId[] = "LocalPreviewID";
constexpr int kEffectsLocalWidth = 640;
constexpr int kEffectsLocalHeight = 360;
// The host whose pictures the stand-in serves from its resources, and one it never reaches.
const char kEffectsPictureHost[] = "files.vemora.test";
const char kEffectsUnreachableHost[] = "unreachable.vemora.test";

} // namespace

std::vector<std::string> StandinService::_sendingSources() const
{
    std::vector<std::string> sources = _frameSources;
    // A camera stopped in a call sends no picture until it is started again.
    if (_cameraStopped)
        sources.erase(std::remove(sources.begin(), sources.end(), kEffectsLocalSourceId), sources.end());
    if (_cameraOpen && std::find(sources.begin(), sources.end(), kEffectsLocalSourceId) == sources.end())
        sources.insert(sources.begin(), kEffectsLocalSourceId);
    if (_otherSourceKind != 0 && !_otherSourcePaused)
        sources.push_back(kOtherSourcePreviewId);
    return sources;
}

void StandinService::_paintLocalFrame(ZeVideoFrame &frame)
{
    if (!_localScene)
        _localScene = std::make_unique<StandinLocalScene>(kEffectsLocalWidth, kEffectsLocalHeight, _log);
    _localScene->paint(_frameNumber, _effects);
    frame.data = _localScene->data();
    frame.size = _localScene->size();
    frame.width = _localScene->width();
    frame.height = _localScene->height();
    frame.aspectNumerator = 1;
    frame.aspectDenominator = 1;
    frame.rotation = 0;
    // Pulls and GL draws show the very picture that was pushed.
    _videoFrames.publish(kEffectsLocalSourceId, _localScene->data(), _localScene->width(), _localScene->height(), 0);
}

void StandinService::setCamera(bool open)
{
    _cameraStopped = !open;
    _videoFrames.retain(_sendingSources());
    if (_cameraOpen == open)
        return;
    _cameraOpen = open;
    _videoFrames.retain(_sendingSources());
    _scheduleFrames();
}

void StandinService::setVirtualBgMode(int mode)
{
    _effects.virtualBgMode = mode;
}

void StandinService::setVirtualBgImage(const std::string &path)
{
    _effects.virtualBgImage = path;
}

void StandinService::setBeautyEffect(int style, int level)
{
    _effects.beautyStyle = style;
    _effects.beautyLevel = level;
}

void StandinService::setFilterEffect(int style, int level)
{
    _effects.filterStyle = style;
    _effects.filterLevel = level;
}

void StandinService::setPreviewFlip(bool flip)
{
    _effects.flip = flip;
}

void StandinService::setLocalCamera(int place)
{
    _effects.camera = place;
}

bool StandinService::_backgroundPicture(const std::string &url, QByteArray *bytes, bool *fails) const
{
    const QUrl address(QString::fromStdString(url));
    *fails = address.host() == QLatin1String(kEffectsUnreachableHost);
    if (address.host() != QLatin1String(kEffectsPictureHost) || !address.path().startsWith(QLatin1String("/vbg/")))
        return false;
    QFile picture(QStringLiteral(":/standin/vbg/") + address.fileName());
    if (address.fileName().isEmpty() || !picture.open(QIODevice::ReadOnly))
        return false;
    *bytes = picture.readAll();
    return true;
}
