#pragma once

#include "IZeExternalVideoSink.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

// Records what the Wayland capturer hands on. Frames arrive on pool threads, log lines and the
// primary-screen question on the GUI thread.
class RecordingVideoSink : public IZeExternalVideoSink
{
public:
    struct Frame
    {
        OrvaSDK::ZeVideoData record; // `data` is not valid after the call
        QByteArray bytes;            // the frame's height x stride bytes, copied during the call
    };

    void inputExternalVideoData(OrvaSDK::ZeVideoData &frame) override
    {
        QMutexLocker lock(&_mutex);
        const int size = frame.height * frame.stride;
        _frames.append({frame, QByteArray(reinterpret_cast<const char *>(frame.data), size)});
    }
    void log(const QString &line) override { lines.append(line); }
    bool sharePrimaryScreen() const override { return primaryScreen; }

    QList<Frame> frames() const
    {
        QMutexLocker lock(&_mutex);
        return _frames;
    }
    int frameCount() const { return frames().size(); }

    QStringList lines;
    bool primaryScreen = false;

private:
    mutable QMutex _mutex;
    QList<Frame> _frames;
};
