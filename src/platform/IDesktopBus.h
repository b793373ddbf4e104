#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <QVariantList>

/// A value that has to travel as a D-Bus variant ("v"), such as the value argument of the standard
/// properties interface's "Set". A plain QVariant in an argument list goes out as its own D-Bus type.
struct ZeBusVariant
{
    QVariant value;
};
Q_DECLARE_METATYPE(ZeBusVariant)

/// The desktop's session bus as the program uses it. Every call blocks until the answer arrives or the
/// bus library's default time-out has passed. Used from the GUI thread; implementations keep no
/// state that callers could observe besides the bus itself.
class IDesktopBus
{
public:
    virtual ~IDesktopBus() = default;

    /// Whether a service of that name currently has an owner on the bus.
    virtual bool hasService(const QString &service) = 0;

    /// Calls a method and waits for its answer. Returns false when the bus cannot be reached or the
    /// answer is an error; `reply` is then left untouched. Arguments of type ZeBusVariant go out as
    /// D-Bus variants; reply arguments that are D-Bus variants come back unwrapped.
    virtual bool call(const QString &service, const QString &path, const QString &iface, const QString &method,
                      const QVariantList &args, QVariantList *reply = nullptr)
        = 0;
};
