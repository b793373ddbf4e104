#pragma once

#include "RecordModel.h"
#include "RecordParam.h"
#include "ZeEngineMetaTypes.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>

/// The recording logic of one recording view: starts and stops cloud recording through the
/// bridge and local recording through the local recording manager, keeps the shared model's
/// conditions up to date from named events, and decides the record button's look. It never calls
/// its view: results leave as named events ("sigSetMeetingwindowRecordAction" and the cloud
/// reactions). The share toolbar's presenter ignores the engine's state answers so that they are
/// handled once. Owned by its view; GUI thread only.
class RecordPresenter : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(RecordPresenter)
public:
    RecordPresenter();
    ~RecordPresenter() override;

    void setIsShowFromShareToolBar(bool fromShareToolBar);

    /// Starts or stops by the engine's state: 0 or 3 start, 1, 2 or 4 stop, otherwise nothing.
    void handleCloudRecording();
    void startCloudRecording();
    /// Reports state 0 at once; the engine's next state report corrects the model.
    void stopCloudRecording();
    void startLocalRecording(const RecordParam &param);
    void stopLocalRecording();
    /// Sends the layout the local recording must follow, only while one runs.
    void updateLocalRecordLayoutIfNeeded(const RecordParam &param);
    void updateCloudRecordingStateWhenAcceptedCall();
    bool getCloudRecordParam(cloudRecordParamType type) const;
    void refreshRecordButtonState();

    /// "<display name>_<MM月dd日_HH:mm>_<meeting number>".
    QString generateLocalRecordingTitle() const;

public Q_SLOTS:
    void on_sigRecvCloudRecordResponse(OrvaSDK::ZeCloudRecordState response, int err, QString reason,
                                       QString recordInfo);
    void on_sigRecordErrorResponse(OrvaSDK::ZeBaseResult response);
    void on_sigCloudRecordPermissionChanged(bool authorized);
    void on_sigClientConfigResult(OrvaSDK::ZeClientConfigResult result);
    void on_sigAcceptCall(bool flag);
    void on_sigConfMgmtChanged(OrvaSDK::ZeConfMgmtInfo confMgmtInfo);
    void on_sigMeetingRoomInfoForInstant(OrvaSDK::ZeMeetingRoomInfoForInstant meetingRoomInfoForInstant);
    void on_sigShareToolbarIsShowed(bool isShowed);

private:
    QSharedPointer<RecordModel> _model;
    bool _isShowFromShareToolBar = false;
};
