#include "RecordModel.h"

#include "QuickApplication.h"
#include "ZEQUICKEVENT.h"

RecordModel::RecordModel()
    : QObject(nullptr)
{
    zeRegisterEngineMetaTypes();
    connect(this, &QObject::destroyed, this, [](QObject *self) { QuickApplication::UnsubscribeEvent(self); });
    for (const QString &name :
         {ZEQUICKEVENT::sigConfStateChanged, ZEQUICKEVENT::sigSetCloudRecordState, ZEQUICKEVENT::sigCloudReocordReset})
        QuickApplication::subscibeEvent(this, name.toLatin1(), -1);
}

RecordModel::~RecordModel()
{
    // The destroyed signal comes after the QObject part is gone; unsubscribe here as well so that
    // a publisher on another thread never finds a half-destroyed subscriber.
    QuickApplication::UnsubscribeEvent(this);
}

OrvaSDK::ZeCallStateInfo RecordModel::getCallStateInfo() const
{
    return _callStateInfo;
}

bool RecordModel::getCloudRecordParam(const cloudRecordParamType &type) const
{
    const auto index = static_cast<size_t>(type);
    return index < _cloudRecordParams.size() && _cloudRecordParams[index];
}

void RecordModel::setCloudRecordParam(const cloudRecordParamType &type, bool value)
{
    const auto index = static_cast<size_t>(type);
    if (index < _cloudRecordParams.size())
        _cloudRecordParams[index] = value;
}

OrvaSDK::ZeCloudRecordState RecordModel::getCloudRecordState() const
{
    return _cloudRecordState;
}

void RecordModel::setCloudRecordState(const OrvaSDK::ZeCloudRecordState &state)
{
    _cloudRecordState = state;
    QuickApplication::publishEvent(ZEQUICKEVENT::sigSetCloudRecordState.toLatin1(), Qt::AutoConnection, state);
}

void RecordModel::on_sigConfStateChanged(OrvaSDK::ZeCallStateInfo callStateInfo)
{
    _callStateInfo = callStateInfo;
}

void RecordModel::on_sigSetCloudRecordState(OrvaSDK::ZeCloudRecordState state)
{
    _cloudRecordState = state;
}

void RecordModel::on_sigCloudReocordReset(bool flag)
{
    Q_UNUSED(flag)
    _cloudRecordParams.fill(false);
    _cloudRecordState = OrvaSDK::ZeCloudRecordState(0);
}

#include "moc_RecordModel.cpp"
