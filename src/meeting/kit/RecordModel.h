#pragma once

#include "ZeEngineMetaTypes.h"

#include <QObject>

#include <array>

/// The cloud-recording conditions the model keeps, one flag each.
enum cloudRecordParamType {
    CloudRecordDisabledByClientConfig = 0,    ///< the client configuration forbids cloud recording
    CloudRecordStartByMySelf = 1,             ///< running, started from this client
    CloudRecordStartByOthers = 2,             ///< running, started or now held by another participant
    CloudRecordDisabledByConfMgmt = 3,        ///< conference management forbids recording
    CloudRecordDisabledByCheckPermission = 4, ///< the engine says this user may not record in the cloud
    CloudRecordStartRequestedByMySelf = 5,    ///< this client asked to start and has not asked to stop
};

/// The recording state every recording view shares: the engine's last call-state record, the last
/// cloud-recording state and the six conditions. One per process, made and owned by the local
/// recording manager, so it outlives meetings; the meeting window's reset event clears it between
/// meetings. It changes only through its named-event slots and the presenters' setters. GUI thread.
class RecordModel : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(RecordModel)
public:
    RecordModel();
    ~RecordModel() override;

    OrvaSDK::ZeCallStateInfo getCallStateInfo() const;
    bool getCloudRecordParam(const cloudRecordParamType &type) const;
    /// Publishes nothing: the presenter that changes a condition refreshes the button itself.
    void setCloudRecordParam(const cloudRecordParamType &type, bool value);
    OrvaSDK::ZeCloudRecordState getCloudRecordState() const;
    /// Stores the state and publishes it as "sigSetCloudRecordState" (the model receives it too).
    void setCloudRecordState(const OrvaSDK::ZeCloudRecordState &state);

public Q_SLOTS:
    void on_sigConfStateChanged(OrvaSDK::ZeCallStateInfo callStateInfo);
    void on_sigSetCloudRecordState(OrvaSDK::ZeCloudRecordState state);
    /// The meeting window is gone: the next meeting starts without a recording.
    void on_sigCloudReocordReset(bool flag);

private:
    OrvaSDK::ZeCallStateInfo _callStateInfo;
    OrvaSDK::ZeCloudRecordState _cloudRecordState = OrvaSDK::ZeCloudRecordState(0);
    std::array<bool, 6> _cloudRecordParams{};
};
