#pragma once

#include "ZeEngineEnums.h"

#include <QPair>
#include <QString>
#include <QVector>

#include <functional>

/// What the bridge needs of services that are set up above it (server settings, error texts,
/// capabilities). The application fills the hooks before `init`; a hook left
/// empty gives the documented default. Hooks are read from the GUI thread and from engine
/// callback threads, so they must be set before the engine starts and not changed afterwards.
struct ZeEngineHooks
{
    /// The stored server host and port text; without it the engine gets an empty server address.
    std::function<QPair<QString, QString>()> serverHostAndPort;
    /// The capability list the client reports to the engine; without it the list is empty.
    std::function<QVector<OrvaSDK::ZeAbilityType>()> localCapability;
    /// Loads the error texts from the file at the path (the built-in table for an empty path).
    std::function<void(const QString &path)> initErrorCode;
    /// Stops the periodic refresh of the error texts.
    std::function<void()> stopErrorCodeCycleCheck;
    /// Whether the service's last capability report holds the ability; without it, false.
    std::function<bool(OrvaSDK::ZeAbilityType)> checkCapabilityState;
    /// Whether a changed server waits to be applied after logout, and clearing that mark.
    std::function<bool()> isNeedUpdateServer;
    std::function<void(bool)> setNeedUpdateServer;
    /// Hands the stored server to the engine as its REST server; run on the GUI thread.
    std::function<void()> updateRestServer;
};
