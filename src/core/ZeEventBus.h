#pragma once

#include <QHash>
#include <QObject>
#include <QVector>

#include <memory>

class QEvent;
class ZeEvent;

// The in-process bus for application events that must reach windows which may not exist yet. Every
// subscriber of a type gets its own copy (ZeEvent::copy) through the Qt event loop; a stored event
// is replayed to each window that asks for it with requestPending until a consumer clears it.
//
/// GUI thread only; only creation is locked. The bus never owns receivers: a receiver must call
/// unRegister before it is destroyed. It owns every stored event. Events handed in must be ZeEvents;
/// the caller keeps its own event.
class ZeEventBus : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeEventBus)
public:
    static ZeEventBus *instance();
    ~ZeEventBus() override;

    void registerWithEvent(QObject *receiver, int type);
    void registerWithEvents(QObject *receiver, const QVector<int> &types);
    // Posts the receiver a copy of each stored event of the types, then registers it for all of them.
    void requestPending(QObject *receiver, const QVector<int> &types);
    void postEvent(QEvent *event);
    // Keeps a copy as the type's stored event (replacing an older one), then posts the event.
    void pendingEvent(QEvent *event);
    void clearPendingEvent(int type);
    void unRegister(QObject *receiver);

private:
    ZeEventBus();
    static ZeEvent *_asZeEvent(QEvent *event);

    QHash<int, QVector<QObject *>> _subscribers;         // order of registration, each receiver once
    QHash<int, std::shared_ptr<ZeEvent>> _pendingEvents; // the bus's own copies, one per type
};
