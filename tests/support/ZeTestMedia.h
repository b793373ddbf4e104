#pragma once

#include <QString>

/// Media files for the tests of media-file sharing, made with FFmpeg's libraries into a folder of
/// the test's private home. Nothing binary is committed.
class ZeTestMedia
{
public:
    /// An MPEG-4 video in MP4, red in its first second and blue in the next ones.
    static bool writeVideo(const QString &path, int width, int height, int fps, int durationMs, QString *error);
    /// A mono 16-bit WAV of a tone.
    static bool writeWav(const QString &path, int sampleRate, int durationMs, QString *error);
    /// `size` bytes of a fixed pseudo-random sequence.
    static bool writeRandom(const QString &path, int size, QString *error);
    static bool writeText(const QString &path, const QByteArray &bytes, QString *error);

    /// The usual set in `folder`: "clip.mp4" (2 s, 320 x 240, 10 frames a second), "tone.wav"
    /// (2 s, 8 kHz), "full-hd.mp4" (one frame of 1920 x 1080), "too-high.mp4" (1920 x 1088),
    /// "broken.mp4" (4 KiB of random bytes), "empty.mp3", "notes.avi" (text) and
    /// "clip #1 100%.mp4" (the video again).
    static bool writeSet(const QString &folder, QString *error);

    /// The colour the video shows at a time (its first second red, then blue).
    static bool isRedSecond(int ms) { return ms < 1000; }
};
