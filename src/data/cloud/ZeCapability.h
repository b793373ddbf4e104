#pragma once

#include "ZeEngineEnums.h"
#include "ZeEngineMetaTypes.h"

#include <QMutex>
#include <QObject>
#include <QScopedPointer>
#include <QVector>

/// The abilities the client reports to the service (the local list) and the ability list of the
/// service's last answer (the mixed list), kept as it came. Lives on the GUI thread; the answer,
/// emitted by the bridge on an engine thread, is queued to it. The lists take no lock.
class ZeCapability : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeCapability)
public:
    static ZeCapability *instance();
    ~ZeCapability() override;

    /// The abilities put into the engine's start-up settings.
    QVector<OrvaSDK::ZeAbilityType> localCapability() const;
    /// Reports the local list again; the answer arrives later.
    void updateCapability();
    /// Whether the service's last answer with abilities named the type.
    bool checkCapabilityState(OrvaSDK::ZeAbilityType type) const;
    /// Appends two bit words of the mixed list to `out`: types 0 to 30 set bits 0 to 30 of the
    /// first word, types 31 to 61 bits 0 to 30 of the second (larger types wrap, see the .cpp).
    void getMixedCapabilityArray(QVector<qint64> &out) const;
    /// Whether the last answer's result code is 0 (also true before any answer).
    bool isValid() const;

public Q_SLOTS:
    void onReportCapabilityResult(const OrvaSDK::ZeCapabilityResult &result);

Q_SIGNALS:
    /// An answer carrying abilities has replaced the mixed list.
    void sigCapabilityUpdated();

private:
    ZeCapability();

    static QMutex _mutex;
    static QScopedPointer<ZeCapability> _self;

    QVector<OrvaSDK::ZeAbilityType> _localCapability;
    OrvaSDK::ZeCapabilityResult _lastResult;
    QVector<OrvaSDK::ZeAbilityType> _mixedCapability;
};
