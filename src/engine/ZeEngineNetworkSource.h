#pragma once

#include "IZeNetworkStateSource.h"

/// The engine bridge as the network detector's source: the bridge's connected flag and its
/// connection reports. Reports raised on engine threads reach the handler in the context's thread.
class ZeEngineNetworkSource : public IZeNetworkStateSource
{
public:
    bool isConnected() const override;
    QMetaObject::Connection connectReports(QObject *context, std::function<void(bool connected)> handler) override;
};
