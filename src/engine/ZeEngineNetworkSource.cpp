#include "ZeEngineNetworkSource.h"

#include "OrvaSdkAdaptor.h"

bool ZeEngineNetworkSource::isConnected() const
{
    return OrvaSdkAdaptor::getInstance()->isConnected();
}

QMetaObject::Connection ZeEngineNetworkSource::connectReports(QObject *context,
                                                              std::function<void(bool connected)> handler)
{
    // The local address rides along with every report; the detector only wants the state.
    return QObject::connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigConnectionChanged, context,
                            [handler = std::move(handler)](bool connected, const QString &) { handler(connected); });
}
