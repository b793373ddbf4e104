#pragma once

#include "ZeEngineEnums.h"
#include "ZeMediaRecords.h"
#include "ZeVideoCapture.h"

#include <QList>
#include <QObject>
#include <QString>

/// The program's cameras. It turns the engine's camera list into records for the pages, decides
/// the current camera and switches the engine's capture to it, closing and reopening the camera
/// where needed. Hot-plugging is followed at once: a newly plugged camera becomes current, and when
/// one is unplugged the first remaining camera does. GUI thread only.
class VideoCaptureManager : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(VideoCaptureManager)
public:
    static VideoCaptureManager *instance();
    static VideoCaptureManager &GetInstance();
    ~VideoCaptureManager() override;

    const QList<ZeVideoCapture> &devices() const { return _captures; }
    /// The user picked a camera; `muteWhileSwitching` mutes the user's video around a reopen.
    void choseDevice(const QString &devId, bool muteWhileSwitching);
    /// The selected record, or the first; the list must not be empty.
    ZeVideoCapture &currentDevice();
    void updateCapture(const QString &devId, const QString &devName, bool cameraChanged);
    void updateVideoChooseDevice(const QString &devName);

    QString currentDeviceId() const { return _currentId; }
    QString currentDeviceName() const { return _currentName; }

Q_SIGNALS:
    void devicesListUpdated();

private Q_SLOTS:
    void deviceChanged(OrvaSDK::ZeMediaDevType type);

private:
    VideoCaptureManager();
    void _handleListChange();
    void _setCurrent(const OrvaSDK::ZeMediaDevInfo &info);

    QList<ZeVideoCapture> _captures;
    QList<OrvaSDK::ZeMediaDevInfo> _lastList; // to tell added and removed cameras apart
    QString _currentId;
    QString _currentName;
    bool _muteWhileSwitching = false;
};
