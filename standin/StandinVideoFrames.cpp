#include "StandinVideoFrames.h"

#include <libyuv/convert_argb.h>
#include <libyuv/rotate.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

using namespace OrvaSDK;

namespace {

size_t i420Size(int width, int height)
{
    return size_t(width) * size_t(height) * 3 / 2;
}

libyuv::RotationMode rotationMode(int rotation)
{
    switch (((rotation % 4) + 4) % 4) {
    case 1:
        return libyuv::kRotate90;
    case 2:
        return libyuv::kRotate180;
    case 3:
        return libyuv::kRotate270;
    default:
        return libyuv::kRotate0;
    }
}

} // namespace

void StandinVideoFrames::publish(const std::string &source, const uint8_t *i420, int width, int height, int rotation)
{
    if (!i420 || width < 2 || height < 2)
        return;
    std::lock_guard<std::mutex> lock(_mutex);
    Picture &picture = _pictures[source];
    picture.i420.assign(i420, i420 + i420Size(width, height));
    picture.width = width;
    picture.height = height;
    picture.rotation = ((rotation % 4) + 4) % 4;
}

void StandinVideoFrames::retain(const std::vector<std::string> &sources)
{
    std::lock_guard<std::mutex> lock(_mutex);
    for (auto it = _pictures.begin(); it != _pictures.end();) {
        if (std::find(sources.begin(), sources.end(), it->first) == sources.end())
            it = _pictures.erase(it);
        else
            ++it;
    }
}

void StandinVideoFrames::_turnUpright(const Picture &picture, int *width, int *height)
{
    const int w = picture.width;
    const int h = picture.height;
    const bool swap = picture.rotation % 2 == 1;
    *width = swap ? h : w;
    *height = swap ? w : h;
    _turned.resize(i420Size(w, h));
    const uint8_t *src = picture.i420.data();
    uint8_t *dst = _turned.data();
    const int dw = *width;
    const int dh = *height;
    libyuv::I420Rotate(src, w, src + w * h, w / 2, src + w * h * 5 / 4, w / 2, dst, dw, dst + dw * dh, dw / 2,
                       dst + dw * dh * 5 / 4, dw / 2, w, h, rotationMode(picture.rotation));
}

bool StandinVideoFrames::pull(const std::string &source, ZeVideoFormat format, ZeVideoFrame *frame)
{
    if (!frame)
        return false;
    std::lock_guard<std::mutex> lock(_mutex);
    const auto it = _pictures.find(source);
    if (it == _pictures.end())
        return false;
    const Picture &picture = it->second;
    uint8_t *bytes = nullptr;
    uint64_t size = 0;
    if (format == ZeVideoFormat_ARGB) {
        int w = picture.width;
        int h = picture.height;
        // An upright picture is converted as it is; only a turned one is turned first.
        const uint8_t *t = picture.i420.data();
        if (picture.rotation != 0) {
            _turnUpright(picture, &w, &h);
            t = _turned.data();
        }
        size = uint64_t(w) * uint64_t(h) * 4;
        bytes = static_cast<uint8_t *>(std::malloc(size)); // the client frees it
        if (!bytes)
            return false;
        libyuv::J420ToARGB(t, w, t + w * h, w / 2, t + w * h * 5 / 4, w / 2, bytes, w * 4, w, h);
    } else {
        size = picture.i420.size();
        bytes = static_cast<uint8_t *>(std::malloc(size));
        if (!bytes)
            return false;
        std::memcpy(bytes, picture.i420.data(), size);
    }
    frame->data = bytes;
    frame->size = size;
    frame->width = picture.width;
    frame->height = picture.height;
    frame->aspectNumerator = 1;
    frame->aspectDenominator = 1;
    frame->rotation = picture.rotation;
    return true;
}

bool StandinVideoFrames::uprightRgba(const std::string &source, std::vector<uint8_t> &rgba, int *width, int *height)
{
    std::lock_guard<std::mutex> lock(_mutex);
    const auto it = _pictures.find(source);
    if (it == _pictures.end())
        return false;
    _turnUpright(it->second, width, height);
    const int w = *width;
    const int h = *height;
    rgba.resize(size_t(w) * size_t(h) * 4);
    const uint8_t *t = _turned.data();
    // ABGR in libyuv's word order is R, G, B, A in memory: GL's RGBA.
    libyuv::J420ToABGR(t, w, t + w * h, w / 2, t + w * h * 5 / 4, w / 2, rgba.data(), w * 4, w, h);
    return true;
}
