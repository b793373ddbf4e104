#include "FakeDesktopBus.h"

#include <QStringList>

bool FakeDesktopBus::call(const QString &service, const QString &path, const QString &iface, const QString &method,
                          const QVariantList &args, QVariantList *reply)
{
    const Call made{service, path, iface, method, args};
    calls.append(made);
    if (!answer)
        return true;
    QVariantList answered;
    if (!answer(made, &answered))
        return false;
    if (reply)
        *reply = answered;
    return true;
}

QStringList FakeDesktopBus::callTexts() const
{
    QStringList texts;
    for (const Call &c : calls) {
        QStringList args;
        for (const QVariant &arg : c.args) {
            if (arg.userType() == qMetaTypeId<ZeBusVariant>()) {
                const QVariant inner = arg.value<ZeBusVariant>().value;
                args.append(QStringLiteral("v:%1:%2").arg(QString::fromLatin1(inner.typeName()), inner.toString()));
            } else {
                args.append(arg.toString());
            }
        }
        texts.append(QStringLiteral("%1(%2)").arg(c.method, args.join(QStringLiteral(", "))));
    }
    return texts;
}
