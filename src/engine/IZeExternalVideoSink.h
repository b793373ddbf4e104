#pragma once

#include "ZeRequestRecords.h"

#include <QString>

/// Where the Wayland capturer's frames and log lines go: the engine bridge in the program, a
/// recorder in tests.
///
/// Threads: `inputExternalVideoData` is called on the global thread pool's threads, one frame at
/// a time per capturer, and the record's data is valid only during the call. `log` and
/// `sharePrimaryScreen` are called on the GUI thread. The capturer stops using the sink before its
/// own destructor returns, so a sink must only outlive the capturer that uses it.
class IZeExternalVideoSink
{
public:
    virtual ~IZeExternalVideoSink() = default;

    /// Hands one frame to the engine's external video input.
    virtual void inputExternalVideoData(OrvaSDK::ZeVideoData &frame) = 0;
    /// Writes one line to the engine's log.
    virtual void log(const QString &line) = 0;
    /// Whether the share takes the primary screen, that is the first output the compositor
    /// announces, rather than the last one.
    virtual bool sharePrimaryScreen() const = 0;
};
