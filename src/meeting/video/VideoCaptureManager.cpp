#include "VideoCaptureManager.h"

#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeEngineMetaTypes.h"
#include "ZeMediaDeviceCopy.h"

using OrvaSDK::ZeMediaDevInfo;

namespace {

const char kCameraTag[] = "UI";

QString idOf(const ZeMediaDevInfo &info)
{
    return QString::fromUtf8(info.id ? info.id : "");
}

QString cameraNameOf(const ZeMediaDevInfo &info)
{
    return QString::fromUtf8(info.name ? info.name : "");
}

// The entries of `list` whose identifier `other` lacks.
QList<ZeMediaDevInfo> missingFrom(const QList<ZeMediaDevInfo> &list, const QList<ZeMediaDevInfo> &other)
{
    QList<ZeMediaDevInfo> result;
    for (const ZeMediaDevInfo &info : list) {
        bool found = false;
        for (const ZeMediaDevInfo &o : other)
            found = found || idOf(o) == idOf(info);
        if (!found)
            result.append(info);
    }
    return result;
}

} // namespace

VideoCaptureManager *VideoCaptureManager::instance()
{
    return &GetInstance();
}

VideoCaptureManager &VideoCaptureManager::GetInstance()
{
    static VideoCaptureManager manager;
    return manager;
}

VideoCaptureManager::VideoCaptureManager()
{
    qRegisterMetaType<QList<ZeVideoCapture>>("QList<ZeVideoCapture>");
    qRegisterMetaType<OrvaSDK::ZeMediaDevType>("ZeMediaDevType");
    _handleListChange();
    connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigDeviceChanged, this,
            &VideoCaptureManager::deviceChanged);
}

VideoCaptureManager::~VideoCaptureManager() = default;

void VideoCaptureManager::deviceChanged(OrvaSDK::ZeMediaDevType type)
{
    // Cameras need no settling: the engine reports each one once.
    if (type == OrvaSDK::ZeMediaDevType_Camera)
        _handleListChange();
}

void VideoCaptureManager::_setCurrent(const ZeMediaDevInfo &info)
{
    _currentId = idOf(info);
    _currentName = cameraNameOf(info);
}

void VideoCaptureManager::_handleListChange()
{
    const QList<ZeMediaDevInfo> list =
        ZeMediaDeviceCopy::list(OrvaSdkAdaptor::getInstance()->getDevList(OrvaSDK::ZeMediaDevType_Camera));
    for (int i = 0; i < _lastList.size(); ++i)
        UILogImpl(kCameraTag, 2, "video: _curList(%d) devId:%s devName:%s isSelected:%d", i, _lastList[i].id,
                  _lastList[i].name, _lastList[i].selected ? 1 : 0);
    for (int i = 0; i < list.size(); ++i)
        UILogImpl(kCameraTag, 2, "video: list(%d) devId:%s devName:%s isSelected:%d", i, list[i].id, list[i].name,
                  list[i].selected ? 1 : 0);

    if (list.isEmpty() && _lastList.isEmpty()) {
        // No camera at all.
    } else if (_lastList.isEmpty()) {
        _lastList = list;
        _setCurrent(list.first());
        updateCapture(_currentId, _currentName, true);
    } else if (list.size() > _lastList.size()) {
        const QList<ZeMediaDevInfo> added = missingFrom(list, _lastList);
        if (added.size() != 1) {
            UILogImpl(kCameraTag, 2, "video: added devices(%d) exception", added.size());
        } else {
            _setCurrent(added.first());
            updateCapture(_currentId, _currentName, true);
        }
        _lastList = list;
    } else if (list.size() == _lastList.size()) {
        // The same cameras, as far as a count tells.
    } else {
        if (missingFrom(_lastList, list).size() != 1)
            UILogImpl(kCameraTag, 2, "%s", "video: sub devices exception");
        _lastList = list;
        if (!list.isEmpty()) {
            const ZeMediaDevInfo &first = list.first();
            if (idOf(first) != _currentId) {
                _setCurrent(first);
                updateCapture(_currentId, _currentName, true);
            } else {
                updateCapture(_currentId, _currentName, false);
            }
        }
    }

    _captures.clear();
    for (const ZeMediaDevInfo &info : list) {
        ZeVideoCapture capture;
        capture.devId = idOf(info);
        capture.devName = cameraNameOf(info);
        capture.isSelected = capture.devId == _currentId;
        _captures.append(capture);
    }
    for (int i = 0; i < _captures.size(); ++i)
        UILogImpl(kCameraTag, 2, "video: capturesList(%d) devId:%s devName:%s isSelected:%d", i,
                  _captures[i].devId.toUtf8().constData(), _captures[i].devName.toUtf8().constData(),
                  _captures[i].isSelected ? 1 : 0);
    Q_EMIT devicesListUpdated();
}

void VideoCaptureManager::updateCapture(const QString &devId, const QString &devName, bool cameraChanged)
{
    const QByteArray id = devId.toUtf8();
    UILogImpl(kCameraTag, 2, "video: updateCapture devId:%s, camera changed: %d", id.constData(), cameraChanged ? 1 : 0);
    if (devId.isEmpty())
        return;
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    // A camera the user closed stays closed across a switch, unless a preview shows it.
    const bool needOpen = cameraChanged && (!bridge->isCameraClosed() || bridge->isInPreview());
    UILogImpl(kCameraTag, 2, "video: updateCapture needOpen:%d", needOpen ? 1 : 0);
    if (!devName.isEmpty())
        updateVideoChooseDevice(devName);
    if (needOpen) {
        bridge->stopCamera(1);
        if (_muteWhileSwitching)
            bridge->setVideoMute(true);
    }
    bridge->chooseDev(OrvaSDK::ZeMediaDevType_Camera, id.constData(), "", false);
    if (needOpen) {
        bridge->startCamera(false, 1);
        if (_muteWhileSwitching)
            bridge->setVideoMute(false);
    }
}

void VideoCaptureManager::updateVideoChooseDevice(const QString &devName)
{
    ZeCache::instance()->set(devName, ZeCacheKey::videoDeviceName());
}

void VideoCaptureManager::choseDevice(const QString &devId, bool muteWhileSwitching)
{
    _muteWhileSwitching = muteWhileSwitching;
    if (devId.isEmpty())
        return;
    for (ZeVideoCapture &capture : _captures) {
        if (capture.devId != devId) {
            capture.isSelected = false;
            continue;
        }
        if (capture.isSelected)
            continue;
        ZeCache::instance()->set(devId, ZeCacheKey::captureVideo());
        updateCapture(devId, QString(), true);
        capture.isSelected = true;
        _currentId = capture.devId;
        _currentName = capture.devName;
    }
}

ZeVideoCapture &VideoCaptureManager::currentDevice()
{
    Q_ASSERT(!_captures.isEmpty());
    for (ZeVideoCapture &capture : _captures) {
        if (capture.isSelected)
            return capture;
    }
    return _captures.first();
}

#include "moc_VideoCaptureManager.cpp"
