#include "ZeEventBus.h"

#include "ZeEvent.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>

namespace {

std::unique_ptr<ZeEventBus> &busHolder()
{
    static std::unique_ptr<ZeEventBus> holder;
    return holder;
}

} // namespace

ZeEventBus::ZeEventBus() = default;

ZeEventBus::~ZeEventBus() = default;

ZeEventBus *ZeEventBus::instance()
{
    std::unique_ptr<ZeEventBus> &holder = busHolder();
    if (!holder) {
        static QMutex mutex;
        QMutexLocker locker(&mutex);
        if (!holder)
            holder.reset(new ZeEventBus);
    }
    return holder.get();
}

ZeEvent *ZeEventBus::_asZeEvent(QEvent *event)
{
    // Every event of the program's own types is a ZeEvent; anything else cannot be copied.
    return dynamic_cast<ZeEvent *>(event);
}

void ZeEventBus::registerWithEvent(QObject *receiver, int type)
{
    if (!receiver)
        return;
    QVector<QObject *> &receivers = _subscribers[type];
    if (!receivers.contains(receiver))
        receivers.append(receiver);
}

void ZeEventBus::registerWithEvents(QObject *receiver, const QVector<int> &types)
{
    for (int type : types)
        registerWithEvent(receiver, type);
}

void ZeEventBus::requestPending(QObject *receiver, const QVector<int> &types)
{
    if (!receiver)
        return;
    for (int type : types) {
        const auto stored = _pendingEvents.constFind(type);
        if (stored != _pendingEvents.constEnd())
            QCoreApplication::postEvent(receiver, stored.value()->copy(), Qt::NormalEventPriority);
    }
    registerWithEvents(receiver, types);
}

void ZeEventBus::postEvent(QEvent *event)
{
    ZeEvent *source = _asZeEvent(event);
    if (!source)
        return;
    const auto found = _subscribers.constFind(static_cast<int>(event->type()));
    if (found == _subscribers.constEnd())
        return;
    // A copy of the list: a receiver's postEvent never re-enters, but the list must not change under us.
    const QVector<QObject *> receivers = found.value();
    for (QObject *receiver : receivers)
        QCoreApplication::postEvent(receiver, source->copy(), Qt::NormalEventPriority);
}

void ZeEventBus::pendingEvent(QEvent *event)
{
    ZeEvent *source = _asZeEvent(event);
    if (!source)
        return;
    _pendingEvents.insert(static_cast<int>(event->type()), std::shared_ptr<ZeEvent>(source->copy()));
    postEvent(event);
}

void ZeEventBus::clearPendingEvent(int type)
{
    _pendingEvents.remove(type);
}

void ZeEventBus::unRegister(QObject *receiver)
{
    for (auto it = _subscribers.begin(); it != _subscribers.end(); ++it)
        it.value().removeAll(receiver);
}

#include "moc_ZeEventBus.cpp"
