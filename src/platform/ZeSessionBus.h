#pragma once

#include "IDesktopBus.h"

// The real D-Bus session bus of the user's desktop. The only place that includes QtDBus.
class ZeSessionBus : public IDesktopBus
{
public:
    bool hasService(const QString &service) override;
    bool call(const QString &service, const QString &path, const QString &iface, const QString &method,
              const QVariantList &args, QVariantList *reply = nullptr) override;
};
