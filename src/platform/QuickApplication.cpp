#include "QuickApplication.h"

#include <QHash>
#include <QMetaMethod>
#include <QPointer>
#include <QReadLocker>
#include <QReadWriteLock>
#include <QVector>
#include <QWriteLocker>

#include <algorithm>

namespace {

// QMetaMethod::invoke takes at most ten arguments.
constexpr int kMaxValues = 10;

struct Subscriber
{
    QPointer<QObject> object;
    QObject *key = nullptr; // identifies the subscriber after the object is gone
    int level = -1;
};

struct Tables
{
    QReadWriteLock lock;
    QHash<QByteArray, QVector<Subscriber>> byName;
};

Tables &tables()
{
    // Never destroyed: singletons that subscribe are torn down by the exit handlers in any order,
    // and each unsubscribes in its destructor, so the tables must outlive every one of them.
    static Tables *instance = new Tables;
    return *instance;
}

void dropDeadSubscribers(QVector<Subscriber> &list)
{
    list.erase(std::remove_if(list.begin(), list.end(), [](const Subscriber &s) { return s.object.isNull(); }),
               list.end());
}

} // namespace

void QuickApplication::subscibeEvent(QObject *object, const QByteArray &name, int level)
{
    if (!object || name.isEmpty())
        return;
    Tables &t = tables();
    QWriteLocker locker(&t.lock);
    QVector<Subscriber> &list = t.byName[name];
    dropDeadSubscribers(list);
    for (const Subscriber &s : qAsConst(list)) {
        if (s.key == object)
            return;
    }
    // After every subscriber of the same or a higher level: equal levels keep subscription order.
    auto position = std::find_if(list.begin(), list.end(), [level](const Subscriber &s) { return s.level < level; });
    list.insert(position, Subscriber{QPointer<QObject>(object), object, level});
}

void QuickApplication::UnsubscribeEvent(QObject *object)
{
    if (!object)
        return;
    Tables &t = tables();
    QWriteLocker locker(&t.lock);
    for (auto it = t.byName.begin(); it != t.byName.end();) {
        QVector<Subscriber> &list = it.value();
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [object](const Subscriber &s) { return s.key == object || s.object.isNull(); }),
                   list.end());
        it = list.isEmpty() ? t.byName.erase(it) : std::next(it);
    }
}

void QuickApplication::UnsubscribeEvent(QObject *object, const QByteArray &name)
{
    if (!object)
        return;
    Tables &t = tables();
    QWriteLocker locker(&t.lock);
    auto it = t.byName.find(name);
    if (it == t.byName.end())
        return;
    QVector<Subscriber> &list = it.value();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [object](const Subscriber &s) { return s.key == object || s.object.isNull(); }),
               list.end());
    if (list.isEmpty())
        t.byName.erase(it);
}

bool QuickApplication::hasSubscribers(const QByteArray &name)
{
    Tables &t = tables();
    QReadLocker locker(&t.lock);
    const auto it = t.byName.constFind(name);
    if (it == t.byName.constEnd())
        return false;
    return std::any_of(it->cbegin(), it->cend(), [](const Subscriber &s) { return !s.object.isNull(); });
}

void QuickApplication::_publish(const QByteArray &name, const std::function<QVariantList()> &makeValues)
{
    if (name.isEmpty())
        return;
    Tables &t = tables();
    QReadLocker locker(&t.lock);
    const auto it = t.byName.constFind(name);
    if (it == t.byName.constEnd())
        return;
    for (const Subscriber &subscriber : *it) {
        QPointer<QObject> target = subscriber.object;
        if (target.isNull())
            continue;
        // Every subscriber gets copies of its own, made now.
        QVariantList values = makeValues();
        QMetaObject::invokeMethod(
            target.data(),
            [target, name, values]() {
                if (!target.isNull())
                    _deliver(target.data(), name, values);
            },
            Qt::QueuedConnection);
    }
}

void QuickApplication::_deliver(QObject *object, const QByteArray &name, QVariantList values)
{
    if (values.size() > kMaxValues)
        return;
    const QByteArray methodName = QByteArrayLiteral("on_") + name;
    const QMetaObject *meta = object->metaObject();
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.name() != methodName || method.parameterCount() != values.size())
            continue;
        const QList<QByteArray> typeNames = method.parameterTypes();
        QGenericArgument arguments[kMaxValues];
        bool matches = true;
        for (int j = 0; j < values.size() && matches; ++j) {
            const int type = method.parameterType(j);
            if (type == QMetaType::QVariant) {
                arguments[j] = QGenericArgument(typeNames.at(j).constData(), &values[j]);
                continue;
            }
            if (type == QMetaType::UnknownType || (values[j].userType() != type && !values[j].convert(type))) {
                matches = false;
                break;
            }
            arguments[j] = QGenericArgument(typeNames.at(j).constData(), values[j].constData());
        }
        if (!matches)
            continue;
        method.invoke(object, Qt::DirectConnection, arguments[0], arguments[1], arguments[2], arguments[3],
                      arguments[4], arguments[5], arguments[6], arguments[7], arguments[8], arguments[9]);
        return;
    }
}
