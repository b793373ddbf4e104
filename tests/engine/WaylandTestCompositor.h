#pragma once

#include "WaylandFrameFiles.h"

#include <QObject>
#include <QTimer>
#include <QVector>

#include <KWayland/Server/display.h>
#include <KWayland/Server/output_interface.h>
#include <KWayland/Server/remote_access_interface.h>
#include <wayland-server-core.h>

#include <memory>
#include <vector>

// A Wayland compositor of the test's own on a private socket, with outputs of 1920 x 1080 and the
// remote access interface through which it sends frames. It runs on the test's thread, from the
// same event loop.
class WaylandTestCompositor
{
public:
    WaylandTestCompositor(int outputCount, const char *socketName)
    {
        display.setSocketName(QLatin1String(socketName));
        display.start();
        for (int i = 0; i < outputCount; ++i) {
            KWayland::Server::OutputInterface *output = display.createOutput(&display);
            output->setManufacturer(QStringLiteral("ze"));
            output->setModel(QStringLiteral("output %1").arg(i));
            output->addMode(QSize(1920, 1080), KWayland::Server::OutputInterface::ModeFlag::Current
                                                   | KWayland::Server::OutputInterface::ModeFlag::Preferred);
            output->create();
            outputs.append(output);
        }
        manager = display.createRemoteAccessManager(&display);
        manager->create();
        QObject::connect(manager, &KWayland::Server::RemoteAccessManagerInterface::bufferReleased, manager,
                         [this](const KWayland::Server::BufferHandle *buffer) { _release(buffer); });
        // A compositor sends when the event loop is about to block, which a polling test loop never
        // is; this one sends on a short timer instead. The capturer gets no such help.
        _pump.setInterval(5);
        QObject::connect(&_pump, &QTimer::timeout, &display, [this] { wl_display_flush_clients(display); });
        _pump.start();
    }
    ~WaylandTestCompositor()
    {
        // The manager reads its buffers as it goes, so it goes first, without telling the test.
        QObject::disconnect(manager, nullptr, nullptr, nullptr);
        delete manager;
        for (const auto &buffer : _buffers)
            close(buffer->fd());
    }

    // How often the clients bound output `index`.
    int bindings(int index) const
    {
        int count = 0;
        for (KWayland::Server::ClientConnection *client : display.connections())
            count += outputs.at(index)->clientResources(client).size();
        return count;
    }
    int boundOutput() const
    {
        for (int i = 0; i < outputs.size(); ++i) {
            if (bindings(i) > 0)
                return i;
        }
        return -1;
    }

    // Sends a frame of `height` rows of `stride` bytes filled as frameBytes(…, seed) on output
    // `index`; returns the buffer, which stays open until the client releases it.
    const KWayland::Server::BufferHandle *sendFrame(int index, quint32 width, quint32 height, quint32 stride, int seed)
    {
        auto buffer = std::make_unique<KWayland::Server::BufferHandle>();
        buffer->setFd(frameFile("ze-compositor-frame", int(height * stride), seed));
        buffer->setSize(width, height);
        buffer->setStride(stride);
        buffer->setFormat(0);
        manager->sendBufferReady(outputs.at(index), buffer.get());
        _buffers.push_back(std::move(buffer));
        return _buffers.back().get();
    }
    int openBuffers() const { return int(_buffers.size()); }

    KWayland::Server::Display display;
    QVector<KWayland::Server::OutputInterface *> outputs;
    KWayland::Server::RemoteAccessManagerInterface *manager = nullptr;
    QVector<const KWayland::Server::BufferHandle *> released;

private:
    void _release(const KWayland::Server::BufferHandle *buffer)
    {
        released.append(buffer);
        // The compositor still reads the buffer after announcing its release.
        QTimer::singleShot(0, &display, [this, buffer] {
            for (auto it = _buffers.begin(); it != _buffers.end(); ++it) {
                if (it->get() == buffer) {
                    close(buffer->fd());
                    _buffers.erase(it);
                    return;
                }
            }
        });
    }

    std::vector<std::unique_ptr<KWayland::Server::BufferHandle>> _buffers;
    QTimer _pump;
};
