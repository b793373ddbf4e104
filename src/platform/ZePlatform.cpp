#include "ZePlatform.h"

#include "IDesktopBus.h"
#include "ZeSessionBus.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

struct BusHolder
{
    QMutex mutex;
    std::unique_ptr<IDesktopBus> bus;
};

BusHolder &holder()
{
    static BusHolder h;
    return h;
}

} // namespace

IDesktopBus *ZePlatform::desktopBus()
{
    BusHolder &h = holder();
    QMutexLocker lock(&h.mutex);
    if (!h.bus)
        h.bus = std::make_unique<ZeSessionBus>();
    return h.bus.get();
}

void ZePlatform::setDesktopBus(std::unique_ptr<IDesktopBus> bus)
{
    BusHolder &h = holder();
    QMutexLocker lock(&h.mutex);
    h.bus = std::move(bus);
}
