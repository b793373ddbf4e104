#include "ZeSessionBus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>

bool ZeSessionBus::hasService(const QString &service)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDBusConnectionInterface *daemon = bus.interface();
    if (!daemon)
        return false;
    const QDBusReply<bool> registered = daemon->isServiceRegistered(service);
    return registered.isValid() && registered.value();
}

bool ZeSessionBus::call(const QString &service, const QString &path, const QString &iface, const QString &method,
                        const QVariantList &args, QVariantList *reply)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QVariantList wireArgs;
    wireArgs.reserve(args.size());
    for (const QVariant &arg : args) {
        if (arg.userType() == qMetaTypeId<ZeBusVariant>())
            wireArgs.append(QVariant::fromValue(QDBusVariant(arg.value<ZeBusVariant>().value)));
        else
            wireArgs.append(arg);
    }
    QDBusMessage message = QDBusMessage::createMethodCall(service, path, iface, method);
    message.setArguments(wireArgs);
    const QDBusMessage answer = bus.call(message, QDBus::Block);
    if (answer.type() != QDBusMessage::ReplyMessage)
        return false;
    if (reply) {
        QVariantList values;
        const QVariantList raw = answer.arguments();
        values.reserve(raw.size());
        for (const QVariant &value : raw) {
            if (value.userType() == qMetaTypeId<QDBusVariant>())
                values.append(value.value<QDBusVariant>().variant());
            else
                values.append(value);
        }
        *reply = values;
    }
    return true;
}
