#pragma once

#include "IZeWaylandCapturer.h"

#include <QObject>
#include <QPair>
#include <QVector>

#include <memory>

class IZeExternalVideoSink;
class OrvaSdkAdaptor;
class QThread;

namespace KWayland {
namespace Client {
class ConnectionThread;
class EventQueue;
class Output;
class Registry;
class RemoteAccessManager;
class RemoteBuffer;
} // namespace Client
} // namespace KWayland

/// Captures the screen on Wayland-only desktops, where the engine cannot grab it itself: connects to
/// the compositor, binds one output, copies every shared-memory frame of the compositor's remote
/// access interface and hands it to the engine's external video input.
///
/// Threads: the capturer lives on the GUI thread and is driven from there. Its compositor
/// connection runs on a thread of its own, made by each start and quit, waited for and deleted by
/// the stop that follows, so no thread or connection outlives a share. Frames are copied on the GUI
/// thread into one buffer reused across frames and handed on by tasks of the global thread pool;
/// the copy is guarded by a mutex on both sides.
class Kwayland : public QObject, public IZeWaylandCapturer
{
    Q_OBJECT
    Q_DISABLE_COPY(Kwayland)
public:
    /// `sink` receives the frames and log lines; null sends them to the engine bridge. A sink must
    /// outlive the capturer.
    explicit Kwayland(QObject *parent, IZeExternalVideoSink *sink = nullptr);
    ~Kwayland() override;

    /// Gives the bridge the capturer its content capture drives: on a Wayland-only desktop a new
    /// one with the bridge as parent, replacing one made earlier; otherwise none. Call it after
    /// each `init` of the bridge.
    static void attachTo(OrvaSdkAdaptor &bridge);

    void startContentCapture() override;
    void stopContentCapture() override;
    void pauseContentCapture() override;
    void restartContentCapture() override;
    void updateContentCaptureRegion(int top, int bottom, int left, int right) override;

    /// Takes one frame: the shared-memory file `fd` holding `height` rows of `stride` bytes. The
    /// capturer owns `fd` from here on and closes it when the next frame arrives or the share
    /// stops. Remote buffers land here once their parameters are known; tests feed shared-memory
    /// files directly.
    void processBuffer(qint32 fd, quint32 width, quint32 height, quint32 stride);

public Q_SLOTS:
    void onConnected();
    void onFailed();
    void onConnectionDied();
    void onOutputAnnounced(quint32 name, quint32 version);
    void onChanged();
    void onBufferReady(const void *output, const KWayland::Client::RemoteBuffer *buffer);
    void onParametersObtained(const KWayland::Client::RemoteBuffer *buffer);

private:
    struct FrameStore;

    void _bindOutput(quint64 generation);
    void _closeConnection(bool displayGone);
    void _releaseMapping();
    void _flush();
    void _log(const QString &line);

    IZeExternalVideoSink &_sink;
    bool _started = false;
    bool _outputBound = false;
    bool _paused = false;
    quint64 _generation = 0; // counts starts, so that a bind delay of an earlier share does nothing

    QThread *_thread = nullptr;                                // runs the connection; child of the capturer
    KWayland::Client::ConnectionThread *_connection = nullptr; // lives on _thread, deleted as it ends
    KWayland::Client::EventQueue *_queue = nullptr;
    KWayland::Client::Registry *_registry = nullptr;
    KWayland::Client::Output *_output = nullptr;
    KWayland::Client::RemoteAccessManager *_manager = nullptr;
    QVector<QPair<quint32, quint32>> _outputNames; // announced outputs: name and version, in order

    KWayland::Client::RemoteBuffer *_buffer = nullptr; // the buffer of the current frame
    qint32 _fd = 0;
    quint32 _width = 0;
    quint32 _height = 0;
    quint32 _stride = 0;
    void *_address = nullptr;
    qint64 _mappedSize = 0;
    bool _mapped = false;
    quint64 _frameCount = 0; // every buffer that carried a file descriptor

    const std::shared_ptr<FrameStore> _frames; // shared with the pool tasks in flight
};
