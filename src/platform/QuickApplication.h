#pragma once

#include <QByteArray>
#include <QObject>
#include <QVariant>
#include <QVariantList>

#include <functional>

/// The named publish/subscribe events. An object subscribes to an event name; publishing the name
/// with values later runs, on every subscriber, its slot or invokable method named "on_" followed
/// by the event name, with copies of the values. Delivery always goes through the subscriber's
/// event queue on the subscriber's own thread, never as a direct call, whatever connection type the
/// publisher passes; the values are copied when the event is published, separately for every
/// subscriber. The receiving method's parameter types must be the registered type names of the
/// published values, in the same order (a `QVariant` parameter takes any value).
///
/// Threads: publish from any thread; subscribe and unsubscribe on the subscriber's thread. The
/// subscription tables are guarded by a read-write lock. A subscriber destroyed before an event
/// reaches it receives nothing; an object that may be destroyed while another thread publishes
/// to it unsubscribes first.
class QuickApplication
{
public:
    /// Subscribes `object` to `name`. Subscribers of a higher level are served first; within a
    /// level, in subscription order. Every subscriber of the program passes -1. Subscribing again
    /// to the same name changes nothing.
    static void subscibeEvent(QObject *object, const QByteArray &name, int level = -1);
    /// Removes every subscription of `object`; without subscriptions, does nothing.
    static void UnsubscribeEvent(QObject *object);
    /// Removes the subscription of `object` to `name`.
    static void UnsubscribeEvent(QObject *object, const QByteArray &name);
    /// Whether any live object is subscribed to `name`.
    static bool hasSubscribers(const QByteArray &name);

    /// Delivers `name` with `values` to every subscriber. An empty name, or a name without
    /// subscribers, publishes nothing. The connection type is accepted for the callers' sake.
    template <typename... Values>
    static void publishEvent(const QByteArray &name, Qt::ConnectionType type, const Values &...values)
    {
        Q_UNUSED(type)
        _publish(name, [&values...] { return QVariantList{QVariant::fromValue(values)...}; });
    }

private:
    QuickApplication() = delete;
    static void _publish(const QByteArray &name, const std::function<QVariantList()> &makeValues);
    static void _deliver(QObject *object, const QByteArray &name, QVariantList values);
};
