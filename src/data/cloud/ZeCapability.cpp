#include "ZeCapability.h"

#include "OrvaSdkAdaptor.h"

#include <QMutexLocker>

QMutex ZeCapability::_mutex;
QScopedPointer<ZeCapability> ZeCapability::_self;

ZeCapability *ZeCapability::instance()
{
    if (_self.isNull()) {
        QMutexLocker locker(&_mutex);
        if (_self.isNull())
            _self.reset(new ZeCapability());
    }
    return _self.data();
}

ZeCapability::ZeCapability()
{
    // 29 is listed twice and reported twice; the service takes the list as it comes.
    static const int kLocal[] = {2, 18, 21, 10, 6, 13, 1, 7, 15, 16, 27, 29, 30, 31, 32, 29};
    for (int type : kLocal)
        _localCapability.append(static_cast<OrvaSDK::ZeAbilityType>(type));

    qRegisterMetaType<OrvaSDK::ZeCapabilityResult>("ZeCapabilityResult");
    connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigReportCapabilityResult, this,
            &ZeCapability::onReportCapabilityResult);
}

ZeCapability::~ZeCapability() = default;

QVector<OrvaSDK::ZeAbilityType> ZeCapability::localCapability() const
{
    return _localCapability;
}

void ZeCapability::updateCapability()
{
    OrvaSdkAdaptor::getInstance()->reportCapability(_localCapability);
}

bool ZeCapability::checkCapabilityState(OrvaSDK::ZeAbilityType type) const
{
    return _mixedCapability.contains(type);
}

void ZeCapability::getMixedCapabilityArray(QVector<qint64> &out) const
{
    qint64 low = 0;
    qint64 high = 0;
    for (OrvaSDK::ZeAbilityType type : _mixedCapability) {
        const int n = static_cast<int>(type);
        // The service reads a 32-bit signed bit widened with its sign, so type 62 (bit 31) sets the
        // whole upper half of the second word, and larger types reuse the shift count modulo 32.
        const int shift = (((n <= 30) ? n : n - 31) % 32 + 32) % 32;
        const qint32 bit = static_cast<qint32>(static_cast<quint32>(1) << shift);
        if (n <= 30)
            low |= static_cast<qint64>(bit);
        else
            high |= static_cast<qint64>(bit);
    }
    out.append(low);
    out.append(high);
}

bool ZeCapability::isValid() const
{
    return _lastResult.code == 0;
}

void ZeCapability::onReportCapabilityResult(const OrvaSDK::ZeCapabilityResult &result)
{
    _lastResult = result;
    if (result.abilities.count <= 0 || !result.abilities.data)
        return;
    _mixedCapability.clear();
    for (int32_t i = 0; i < result.abilities.count; ++i)
        _mixedCapability.append(result.abilities.data[i]);
    Q_EMIT sigCapabilityUpdated();
}

#include "moc_ZeCapability.cpp"
