#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// One media file read with FFmpeg's libraries (through the media module, loaded on first use),
/// as the engine reads a shared file: what kind it
/// is, how long it lasts, and its video frames in I420 at the file's size up to a position. Used
/// on the worker thread only (the probe from any thread).
class StandinMediaFile
{
public:
    struct Kind
    {
        int32_t type = 0; ///< 0 unreadable, 1 audio (cover pictures count as audio), 3 video
        int32_t width = 0;
        int32_t height = 0;
    };
    /// Opens the file with a small probe limit and reads its stream information.
    static Kind probe(const std::string &path);

    StandinMediaFile();
    ~StandinMediaFile();
    StandinMediaFile(const StandinMediaFile &) = delete;
    StandinMediaFile &operator=(const StandinMediaFile &) = delete;

    /// False when the file cannot be opened or has neither audio nor video.
    bool open(const std::string &path);
    int64_t durationMs() const { return _durationMs; }
    bool hasAudio() const { return _hasAudio; }
    bool hasVideo() const { return _hasVideo; }
    int width() const { return _width; }
    int height() const { return _height; }

    /// Decodes video up to `positionMs`; returns 1 when a newer frame is in i420(), 0 when none
    /// is due, -1 on a decoding error.
    int decodeUntil(int64_t positionMs);
    /// The next decodeUntil() starts from `positionMs`.
    void seek(int64_t positionMs);
    const std::vector<uint8_t> &i420() const { return _i420; }

private:
    struct Impl;
    std::unique_ptr<Impl> _d;
    int64_t _durationMs = 0;
    bool _hasAudio = false;
    bool _hasVideo = false;
    int _width = 0;
    int _height = 0;
    std::vector<uint8_t> _i420;
};
