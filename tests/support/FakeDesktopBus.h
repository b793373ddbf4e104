#pragma once

#include "IDesktopBus.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QVariantList>

#include <functional>

// A desktop bus that records every call. Services are present only when listed in `services`;
// `answer` decides each call's result and reply (without one, every call succeeds with no reply).
class FakeDesktopBus : public IDesktopBus
{
public:
    struct Call
    {
        QString service;
        QString path;
        QString iface;
        QString method;
        QVariantList args;
    };
    using Answer = std::function<bool(const Call &call, QVariantList *reply)>;

    bool hasService(const QString &service) override { return services.contains(service); }
    bool call(const QString &service, const QString &path, const QString &iface, const QString &method,
              const QVariantList &args, QVariantList *reply = nullptr) override;

    /// The calls made so far as "method(arg, arg)" texts; a ZeBusVariant argument shows as
    /// "v:<type>:<value>".
    QStringList callTexts() const;

    QSet<QString> services;
    QList<Call> calls;
    Answer answer;
};
