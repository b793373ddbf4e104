#pragma once

#include <cstddef>
#include <cstdint>

// What the stand-in reads of its media module (librtcsdk-media.so), the one part of it that links
// FFmpeg's libraries. The module is loaded the first time a media file is probed or opened: most
// runs share no file, and FFmpeg with the libraries it pulls in (codecs, containers, network
// protocols, some eighty) would otherwise be loaded, relocated and initialised with the engine, on
// the way to the program's first window. Plain C types only: the two sides meet through dlsym.
extern "C" {

struct StandinMediaDecoder;

struct StandinMediaStreamInfo
{
    int32_t type;       ///< probe: 0 unreadable, 1 audio (cover pictures count as audio), 3 video
    int32_t width;      ///< of the first usable video stream, 0 without one
    int32_t height;
    int64_t durationMs; ///< open only
    int32_t hasAudio;   ///< open only
    int32_t hasVideo;   ///< open only: a video stream with a decoder that opened
};

struct StandinMediaModuleApi
{
    /// Fills `info` (type, width and height) from a small probe of the file.
    void (*probe)(const char *path, StandinMediaStreamInfo *info);
    /// Opens the file for decoding and fills `info`; null when it cannot be opened. `*usable` is
    /// false for a file with neither audio nor video (the decoder is still returned).
    StandinMediaDecoder *(*open)(const char *path, StandinMediaStreamInfo *info, int32_t *usable);
    void (*close)(StandinMediaDecoder *decoder);
    /// Decodes video up to `positionMs` into `i420` (`size` bytes, the file's size in I420): 1 when
    /// a newer frame is there, 0 when none is due, -1 on a decoding error.
    int32_t (*decodeUntil)(StandinMediaDecoder *decoder, int64_t positionMs, uint8_t *i420, size_t size);
    void (*seek)(StandinMediaDecoder *decoder, int64_t positionMs);
};

/// The module's one export.
const StandinMediaModuleApi *standinMediaModuleApi();
typedef const StandinMediaModuleApi *(*StandinMediaModuleEntry)();
}
