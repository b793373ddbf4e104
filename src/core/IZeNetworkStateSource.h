#pragma once

#include <QMetaObject>

#include <functional>

class QObject;

/// Where the network detector takes the engine's connection reports from: the engine bridge, or a fake
/// in tests. Reports may be raised on any thread; `connectReports` must deliver them in the thread
/// of `context` (a queued or automatic connection with that context), so the handler runs there.
class IZeNetworkStateSource
{
public:
    virtual ~IZeNetworkStateSource() = default;

    /// The connected flag as of now.
    virtual bool isConnected() const = 0;

    /// Calls `handler` with each reported state (also a repeated one) until the connection is broken
    /// or `context` is destroyed.
    virtual QMetaObject::Connection connectReports(QObject *context, std::function<void(bool connected)> handler) = 0;
};
