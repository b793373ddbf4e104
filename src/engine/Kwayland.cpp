#include "Kwayland.h"

#include "IZeExternalVideoSink.h"
#include "OrvaSdkAdaptor.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <KWayland/Client/connection_thread.h>
#include <KWayland/Client/event_queue.h>
#include <KWayland/Client/output.h>
#include <KWayland/Client/registry.h>
#include <KWayland/Client/remote_access.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <vector>

using namespace KWayland::Client;

namespace {

// The compositor announces its outputs one by one right after the registry is set up; waiting a
// second lets all of them arrive before one is chosen.
constexpr int kOutputSettleMs = 1000;
// A capture thread runs only an event loop and ends at once; this bounds a hung compositor socket.
constexpr unsigned long kThreadStopMs = 3000;
// Frames 1 to 10 are logged to show that capture started, then one in 300 (10 s at 30 frames/s).
constexpr quint64 kFirstFramesLogged = 10;
constexpr quint64 kFrameLogInterval = 300;
// The engine's external input takes 32-bit pixels.
constexpr quint32 kBytesPerPixel = 4;
constexpr int kRecordNumber1 = 1;
constexpr int kRecordFormat = 2;

// Frames and log lines go to the engine bridge in the program.
class BridgeSink : public IZeExternalVideoSink
{
public:
    void inputExternalVideoData(OrvaSDK::ZeVideoData &frame) override
    {
        OrvaSdkAdaptor::getInstance()->inputExternalVideoData(frame);
    }
    void log(const QString &line) override { OrvaSdkAdaptor::getInstance()->log(line); }
    bool sharePrimaryScreen() const override { return OrvaSdkAdaptor::getInstance()->getWaylandSharePrimaryScreen(); }
};

IZeExternalVideoSink &bridgeSink()
{
    static BridgeSink sink;
    return sink;
}

} // namespace

// The frame copy and everything a pool task reads. The capturer writes it on the GUI thread; tasks
// hold it by shared pointer, so a task still queued when the capturer goes finds the sink cleared.
struct Kwayland::FrameStore
{
    QMutex mutex;
    IZeExternalVideoSink *sink = nullptr; // null once the capturer is gone
    std::vector<uint8_t> bytes;           // grows to the largest frame, never shrinks
    int width = 0;
    int height = 0;
    int stride = 0;
    int x = 0;
    int y = 0;
    int regionWidth = 0;
    int regionHeight = 0;

    void deliver()
    {
        QMutexLocker lock(&mutex);
        if (!sink || bytes.empty())
            return;
        OrvaSDK::ZeVideoData record;
        record.number1 = kRecordNumber1;
        record.width = width;
        record.height = height;
        record.stride = stride;
        record.format = kRecordFormat;
        record.data = bytes.data();
        record.value7 = 0;
        record.x = x;
        record.y = y;
        record.regionWidth = regionWidth;
        record.regionHeight = regionHeight;
        // The engine copies the frame during the call; the lock keeps the next copy out meanwhile.
        sink->inputExternalVideoData(record);
    }
};

Kwayland::Kwayland(QObject *parent, IZeExternalVideoSink *sink)
    : QObject(parent)
    , _sink(sink ? *sink : bridgeSink())
    , _frames(std::make_shared<FrameStore>())
{
    _frames->sink = &_sink;
    // The capturer lives with the bridge, until the process's static objects go: a share still
    // running as the program's loop ends takes its connection's thread down then.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &Kwayland::stopContentCapture);
}

Kwayland::~Kwayland()
{
    _closeConnection(false);
    _releaseMapping();
    QMutexLocker lock(&_frames->mutex);
    _frames->sink = nullptr;
    std::vector<uint8_t>().swap(_frames->bytes);
}

void Kwayland::attachTo(OrvaSdkAdaptor &bridge)
{
    const QList<Kwayland *> earlier = bridge.findChildren<Kwayland *>(QString(), Qt::FindDirectChildrenOnly);
    bridge.setWaylandCapturer(nullptr);
    qDeleteAll(earlier);
    if (bridge.isWayland())
        bridge.setWaylandCapturer(new Kwayland(&bridge));
}

void Kwayland::startContentCapture()
{
    if (_started)
        return;
    _started = true;
    // A share paused when it ended must not leave the next one paused.
    _paused = false;
    ++_generation;
    _outputNames.clear();

    _thread = new QThread(this);
    _connection = new ConnectionThread; // moved to _thread below, deleted there as it finishes
    connect(_connection, &ConnectionThread::connected, this, &Kwayland::onConnected);
    connect(_connection, &ConnectionThread::connectionDied, this, &Kwayland::onConnectionDied);
    connect(_connection, &ConnectionThread::failed, this, &Kwayland::onFailed);
    // A protocol error ends the display just as a compositor that went away.
    connect(_connection, &ConnectionThread::errorOccurred, this, &Kwayland::onConnectionDied);
    connect(_thread, &QThread::finished, _connection, &QObject::deleteLater);
    _thread->start(QThread::InheritPriority);
    _connection->moveToThread(_thread);
    _connection->initConnection();
}

void Kwayland::stopContentCapture()
{
    if (!_started)
        return;
    _started = false;
    _outputBound = false;
    _outputNames.clear();
    _closeConnection(false);
    // The compositor's last frame is not needed once the share is over.
    _releaseMapping();
    QMutexLocker lock(&_frames->mutex);
    _frames->x = 0;
    _frames->y = 0;
    _frames->regionWidth = 0;
    _frames->regionHeight = 0;
}

void Kwayland::pauseContentCapture()
{
    _paused = true;
}

void Kwayland::restartContentCapture()
{
    _paused = false;
}

void Kwayland::updateContentCaptureRegion(int top, int bottom, int left, int right)
{
    if (right < left || bottom < top) {
        _log(QStringLiteral("wayland capture region refused, top = %1 bottom = %2 left = %3 right = %4")
                 .arg(top)
                 .arg(bottom)
                 .arg(left)
                 .arg(right));
        return;
    }
    QMutexLocker lock(&_frames->mutex);
    _frames->x = left;
    _frames->y = top;
    _frames->regionWidth = right - left;
    _frames->regionHeight = bottom - top;
}

void Kwayland::onConnected()
{
    if (!_connection || _queue)
        return;
    _queue = new EventQueue(this);
    _queue->setup(_connection);
    _registry = new Registry(this);
    connect(_registry, &Registry::outputAnnounced, this, &Kwayland::onOutputAnnounced);
    _registry->create(_connection);
    _registry->setEventQueue(_queue);
    _registry->setup();
    _flush();
}

void Kwayland::onFailed()
{
    _log(QStringLiteral("wayland connection failed"));
    _closeConnection(true);
}

void Kwayland::onConnectionDied()
{
    _log(QStringLiteral("wayland connection died"));
    _closeConnection(true);
}

void Kwayland::onOutputAnnounced(quint32 name, quint32 version)
{
    _outputNames.append(qMakePair(name, version));
    const quint64 generation = _generation;
    QTimer::singleShot(kOutputSettleMs, this, [this, generation] { _bindOutput(generation); });
}

void Kwayland::_bindOutput(quint64 generation)
{
    if (generation != _generation || !_started || _outputBound || _outputNames.isEmpty() || !_registry)
        return;
    _outputBound = true;
    const QPair<quint32, quint32> chosen = _sink.sharePrimaryScreen() ? _outputNames.first() : _outputNames.last();
    _output = new Output(this);
    _output->setup(_registry->bindOutput(chosen.first, chosen.second));
    connect(_output, &Output::changed, this, &Kwayland::onChanged);
    _flush();
}

void Kwayland::onChanged()
{
    // Every change of the output's mode or geometry comes here; one manager serves them all.
    if (!_registry || _manager)
        return;
    const Registry::AnnouncedInterface manager = _registry->interface(Registry::Interface::RemoteAccessManager);
    if (manager.name == 0 && manager.version == 0)
        return;
    _manager = _registry->createRemoteAccessManager(manager.name, manager.version, this);
    connect(_manager, &RemoteAccessManager::bufferReady, this, &Kwayland::onBufferReady);
    _flush();
}

void Kwayland::onBufferReady(const void *output, const RemoteBuffer *buffer)
{
    Q_UNUSED(output)
    if (!buffer)
        return;
    connect(buffer, &RemoteBuffer::parametersObtained, this, [this, buffer] { onParametersObtained(buffer); });
    // The manager has just asked for the buffer's parameters.
    _flush();
}

void Kwayland::onParametersObtained(const RemoteBuffer *buffer)
{
    if (!buffer)
        return;
    // The manager hands its buffers out as const, but each is ours to release once its frame has
    // been replaced; the compositor holds the frame until then.
    RemoteBuffer *previous = _buffer;
    _buffer = const_cast<RemoteBuffer *>(buffer);
    processBuffer(buffer->fd(), buffer->width(), buffer->height(), buffer->stride());
    if (previous && previous != _buffer) {
        delete previous;
        _flush();
    }
}

void Kwayland::processBuffer(qint32 fd, quint32 width, quint32 height, quint32 stride)
{
    _releaseMapping();
    if (fd <= 0)
        return;
    const qint64 size = qint64(height) * stride;
    ++_frameCount;
    _fd = fd;
    _width = width;
    _height = height;
    _stride = stride;
    if (_paused)
        return;

    // The compositor's numbers are checked before the file is read: a stride too short for the
    // width, or a file shorter than the frame, would make the copy read past the mapping.
    if (size <= 0 || width == 0 || qint64(stride) < qint64(width) * kBytesPerPixel) {
        _log(QStringLiteral("wayland processBuffer refused _width = %1 _height = %2 bufLen = %3")
                 .arg(width)
                 .arg(height)
                 .arg(stride));
        return;
    }
    const off_t fileSize = ::lseek(fd, 0, SEEK_END);
    if (fileSize >= 0 && fileSize < size) {
        _log(QStringLiteral("wayland processBuffer refused, file of %1 bytes for %2").arg(fileSize).arg(size));
        return;
    }
    void *address = ::mmap(nullptr, size_t(size), PROT_READ, MAP_SHARED, fd, 0);
    if (address == MAP_FAILED)
        return;
    _address = address;
    _mappedSize = size;
    _mapped = true;

    {
        QMutexLocker lock(&_frames->mutex);
        if (_frames->bytes.size() < size_t(size))
            _frames->bytes.resize(size_t(size));
        std::memcpy(_frames->bytes.data(), _address, size_t(size));
        _frames->width = int(width);
        _frames->height = int(height);
        _frames->stride = int(stride);
    }

    if (_frameCount <= kFirstFramesLogged)
        _log(QStringLiteral("wayland processBuffer first frame to 10 _width = %1 _height = %2 bufLen = %3")
                 .arg(width)
                 .arg(height)
                 .arg(stride));
    else if (_frameCount % kFrameLogInterval == 0)
        _log(QStringLiteral("wayland processBuffer _width = %1 _height = %2 bufLen = %3")
                 .arg(width)
                 .arg(height)
                 .arg(stride));

    const std::shared_ptr<FrameStore> frames = _frames;
    QThreadPool::globalInstance()->start([frames] { frames->deliver(); });
}

void Kwayland::_releaseMapping()
{
    if (_mapped) {
        ::munmap(_address, size_t(_mappedSize));
        _address = nullptr;
        _mappedSize = 0;
        _mapped = false;
    }
    if (_fd > 0)
        ::close(_fd);
    _fd = 0;
}

void Kwayland::_closeConnection(bool displayGone)
{
    // Wayland objects go before the connection that carries them. When the display is gone they
    // can only be destroyed locally; otherwise they are released towards the compositor.
    if (_buffer) {
        if (displayGone)
            _buffer->destroy();
        delete _buffer;
        _buffer = nullptr;
    }
    if (_manager) {
        disconnect(_manager, nullptr, this, nullptr);
        if (displayGone) {
            const QList<RemoteBuffer *> pending = _manager->findChildren<RemoteBuffer *>();
            for (RemoteBuffer *buffer : pending)
                buffer->destroy();
            _manager->destroy();
        } else {
            _manager->release();
        }
        delete _manager;
        _manager = nullptr;
    }
    if (_output) {
        disconnect(_output, nullptr, this, nullptr);
        if (displayGone)
            _output->destroy();
        delete _output;
        _output = nullptr;
    }
    if (_registry) {
        disconnect(_registry, nullptr, this, nullptr);
        if (displayGone)
            _registry->destroy();
        else
            _registry->release();
        delete _registry;
        _registry = nullptr;
    }
    if (_queue) {
        if (displayGone)
            _queue->destroy();
        else
            _queue->release();
        delete _queue;
        _queue = nullptr;
    }
    if (_thread) {
        if (_connection)
            disconnect(_connection, nullptr, this, nullptr);
        _thread->quit();
        if (!_thread->wait(kThreadStopMs)) {
            _thread->terminate();
            _thread->wait();
        }
        delete _thread;
        _thread = nullptr;
        _connection = nullptr; // deleted on its thread as the thread finished
    }
}

void Kwayland::_flush()
{
    // The connection sends on its own only when the GUI thread's event loop is about to block;
    // requests made here must not wait for that while the loop is busy.
    if (_connection)
        _connection->flush();
}

void Kwayland::_log(const QString &line)
{
    _sink.log(line);
}

#include "moc_Kwayland.cpp"
