#pragma once

#include "ZeMediaRecords.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

/// The current picture of every source that has video, shared between the worker thread that
/// paints and pushes frames and the client's threads that pull them or draw them with GL. Pulled
/// pictures are the same I420 frame the source pushes, converted with libyuv and turned upright.
class StandinVideoFrames
{
public:
    struct Picture
    {
        std::vector<uint8_t> i420;
        int width = 0;
        int height = 0;
        int rotation = 0; ///< quarter turns the picture must be turned to stand upright
    };

    /// Stores a copy of a source's newest I420 frame (the buffer is reused across frames).
    void publish(const std::string &source, const uint8_t *i420, int width, int height, int rotation);
    /// Forgets every source not in `sources` (they have no video any more).
    void retain(const std::vector<std::string> &sources);
    /// Fills `frame` with a malloc'd copy in the asked format (the caller frees it); false for an
    /// unknown source or one without video. ARGB pixels are turned upright: a turned source's
    /// buffer holds height x width pixels, its record keeps the source's size and rotation.
    bool pull(const std::string &source, OrvaSDK::ZeVideoFormat format, OrvaSDK::ZeVideoFrame *frame);
    /// The upright picture as RGBA bytes, for drawing; false as pull().
    bool uprightRgba(const std::string &source, std::vector<uint8_t> &rgba, int *width, int *height);

private:
    // Turns `picture` upright into `_turned` (I420); returns its plane layout's size.
    void _turnUpright(const Picture &picture, int *width, int *height);

    std::mutex _mutex;
    std::map<std::string, Picture> _pictures;
    std::vector<uint8_t> _turned; // scratch, reused
};
