#include "OrvaSdkAdaptor.h"
#include "ConfigurationManager.h"
#include "ExceptionManager.h"
#include "IOrvaSDK.h"
#include "IZeWaylandCapturer.h"
#include "OrvaSdkEntry.h"
#include "QuickApplication.h"
#include "UILogImpl.h"
#include "ZEQUICKEVENT.h"
#include "ZeApp.h"
#include "ZeApplicationObserver.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeConfig.h"
#include "ZeDataMigrationManager.h"
#include "ZeHardware.h"
#include "ZeInstallSettings.h"
#include "ZeJson.h"
#include "ZeStatisticsManager.h"
#include "ZeSystemInfo.h"
#include "ZeTools.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>
#include <QMessageBox>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSysInfo>
#include <QTextCodec>
#include <QThread>
#include <QUrl>
#include <QUrlQuery>
#include <QtGlobal>
#include <cstring>
#include <new>
#include "OrvaSdkAdaptorSupport.h"

using namespace OrvaSdkAdaptorSupport;

// ---------------------------------------------------------------------------------------------
// Camera, preview and frames

void OrvaSdkAdaptor::setVideoProfile(OrvaSDK::ZeVideoProfile &profile)
{
    if (_engine)
        _engine->setVideoProfile(&profile);
}

void OrvaSdkAdaptor::setRenderResources(const QVector<quint64> &handles)
{
    if (!_engine)
        return;
    const OrvaSDK::ZeArray<uint64_t> array = toHandleArray(handles);
    _engine->setRenderResources(&array);
}

void OrvaSdkAdaptor::setVideoRenderConfig(bool flag, const QVector<quint64> &handles, quint64 contentHandle)
{
    if (!_engine)
        return;
    const OrvaSDK::ZeArray<uint64_t> array = toHandleArray(handles);
    _engine->setVideoRenderConfig(flag, &array, contentHandle);
}

void OrvaSdkAdaptor::setLocalPreviewFlip(bool flip)
{
    if (_engine)
        _engine->setLocalPreviewFlip(flip);
}

void OrvaSdkAdaptor::openOtherLocalPreview(quint64 handle)
{
    if (!_engine)
        return;
    if (handle != 0)
        _engine->openOtherLocalPreview(handle);
    log(QStringLiteral("%1,%2").arg(QStringLiteral("openOtherLocalPreview")).arg(handle));
}

void OrvaSdkAdaptor::closeOtherLocalPreview(quint64 handle)
{
    if (!_engine)
        return;
    if (handle != 0)
        _engine->closeOtherLocalPreview(handle);
    log(QStringLiteral("%1,%2").arg(QStringLiteral("closeOtherLocalPreview")).arg(handle));
}

// The camera device is shared by the meeting camera and the local preview: it stays on while
// either one uses it, so closing the preview never stops a camera the meeting uses.
void OrvaSdkAdaptor::startCamera(bool flag, int value)
{
    Q_UNUSED(flag)
    Q_UNUSED(value)
    if (!_engine)
        return;
    log(QStringLiteral("startCamera"));
    if (_isCameraClosed) {
        _engine->startCamera();
        _isCameraClosed = false;
    }
}

void OrvaSdkAdaptor::stopCamera(int value)
{
    Q_UNUSED(value)
    if (!_engine)
        return;
    log(QStringLiteral("stopCamera"));
    if (!_isInPreview)
        _engine->stopCamera();
    _isCameraClosed = true;
}

void OrvaSdkAdaptor::startPreview()
{
    if (!_engine)
        return;
    _isInPreview = true;
    if (_isCameraClosed)
        _engine->startCamera();
}

void OrvaSdkAdaptor::stopPreview()
{
    if (!_engine)
        return;
    _isInPreview = false;
    if (_isCameraClosed)
        _engine->stopCamera();
}

void OrvaSdkAdaptor::clearLocalPreview()
{
    if (_engine)
        _engine->clearLocalPreview();
}

void OrvaSdkAdaptor::clearOtherLocalPreview(quint64 &handle)
{
    if (_engine && handle != 0) {
        const uint64_t value = handle;
        _engine->clearOtherLocalPreview(&value);
    }
}

int OrvaSdkAdaptor::getVideoFrame(const QString &sourceId, bool isContent, OrvaSDK::ZeVideoFrame &frame,
                                  OrvaSDK::ZeVideoFormat format)
{
    if (!_engine)
        return 0;
    return getVideoFrameUtf8(sourceId.toUtf8(), isContent, frame, format);
}

int OrvaSdkAdaptor::getVideoFrameUtf8(const QByteArray &sourceIdUtf8, bool isContent, OrvaSDK::ZeVideoFrame &frame,
                                      OrvaSDK::ZeVideoFormat format)
{
    if (!_engine)
        return 0;
    return _engine->getVideoFrame(sourceIdUtf8.constData(), isContent, &frame, format);
}

void OrvaSdkAdaptor::setManualMedia(const QVector<OrvaSDK::ZeMediaManualItem> &items)
{
    if (!_engine)
        return;
    const OrvaSDK::ZeArray<OrvaSDK::ZeMediaManualItem> array = toZeArray(items);
    _engine->setManualMedia(&array);
}

void OrvaSdkAdaptor::inputExternalVideoData(OrvaSDK::ZeVideoData &frame)
{
    if (_engine)
        _engine->inputExternalVideoData(&frame);
}

int OrvaSdkAdaptor::convertYUV2ARGB(const uint8_t *input, uint8_t *output, quint64 size, int width, int height,
                                    int value, bool flag)
{
    return _engine ? _engine->convertYUV2ARGB(input, output, size, width, height, value, flag) : 0;
}

quint64 OrvaSdkAdaptor::createGLRender()
{
    return _engine ? _engine->createGLRender() : 0;
}

void OrvaSdkAdaptor::destoryGLRender(quint64 handle)
{
    if (_engine)
        _engine->destoryGLRender(handle);
}

void OrvaSdkAdaptor::drawGLFrame(quint64 handle, const std::string &sourceId, bool isContent, int width, int height)
{
    if (_engine)
        _engine->drawGLFrame(handle, sourceId.c_str(), isContent, width, height);
}

// ---------------------------------------------------------------------------------------------
// Microphones, speakers and devices

int OrvaSdkAdaptor::getSpeakerPeakMeter()
{
    return _engine ? _engine->getSpeakerPeakMeter() : 0;
}

int OrvaSdkAdaptor::getSpeakerVolume()
{
    if (!_engine)
        return 0;
    const int volume = _engine->getSpeakerVolume();
    _speakerVolume = volume;
    return volume;
}

void OrvaSdkAdaptor::setSpeakerVolume(int volume)
{
    if (!_engine)
        return;
    _speakerVolume = volume;
    _engine->setSpeakerVolume(volume);
}

int OrvaSdkAdaptor::getLocalSpeakerVolume()
{
    if (!_engine)
        return 0;
    const int cached = _speakerVolume;
    return cached >= 0 ? cached : getSpeakerVolume();
}

int OrvaSdkAdaptor::getMicPeakMeter()
{
    return _engine ? _engine->getMicPeakMeter() : 0;
}

int OrvaSdkAdaptor::getMicVolume()
{
    return _engine ? _engine->getMicVolume() : 0;
}

void OrvaSdkAdaptor::setMicVolume(int volume)
{
    if (_engine)
        _engine->setMicVolume(volume);
}

void OrvaSdkAdaptor::startAudioCapture()
{
    if (!_engine)
        return;
    log(QStringLiteral("startAudioCapture"));
    _engine->startAudioCapture();
}

void OrvaSdkAdaptor::stopAudioCapture()
{
    if (!_engine)
        return;
    log(QStringLiteral("stopAudioCapture"));
    _engine->stopAudioCapture();
}

const OrvaSDK::ZeAudioMeterInfo *OrvaSdkAdaptor::getAudioPeakMeters()
{
    return _engine ? _engine->getAudioPeakMeters() : nullptr;
}

void OrvaSdkAdaptor::enablePulseHelper(bool enable)
{
    if (!_engine)
        return;
    log(QStringLiteral("enablePulseHelper : %1").arg(enable ? 1 : 0));
    _engine->enablePulseHelper(enable);
}

const OrvaSDK::ZeArray<OrvaSDK::ZeMonitorInfo> *OrvaSdkAdaptor::getMonitorList()
{
    return _engine ? _engine->getMonitorList() : nullptr;
}

const OrvaSDK::ZeArray<OrvaSDK::ZeMediaDevInfo> *OrvaSdkAdaptor::getDevList(OrvaSDK::ZeMediaDevType type)
{
    return _engine ? _engine->getDevList(type) : nullptr;
}

void OrvaSdkAdaptor::chooseDev(OrvaSDK::ZeMediaDevType type, const char *devId, const char *text2, bool flag)
{
    if (!_engine)
        return;
    if (type == OrvaSDK::ZeMediaDevType_Speaker)
        _isAudioDeviceMuted = false;
    _engine->chooseDev(type, devId, text2, flag);
    log(QStringLiteral("Device => type %1, change to %2")
            .arg(static_cast<int>(type))
            .arg(QString::fromUtf8(OrvaSDK::zeText(devId))));
}

void OrvaSdkAdaptor::startPlayWavFile(const QString &filePath, int value)
{
    if (!_engine)
        return;
    const QByteArray path = toGbk(filePath);
    _engine->startPlayWavFile(path.constData(), value);
    log(QStringLiteral("[#214599] %1 filePath = %2").arg(QStringLiteral("startPlayWavFile"), filePath));
}

void OrvaSdkAdaptor::stopPlayWavfile()
{
    if (!_engine)
        return;
    _engine->stopPlayWavfile();
    log(QStringLiteral("[#214599] %1").arg(QStringLiteral("stopPlayWavfile")));
}

void OrvaSdkAdaptor::enableListnerTest(bool enable)
{
    if (_engine)
        _engine->enableListnerTest(enable);
}

void OrvaSdkAdaptor::needSpeakerChanged(bool flag)
{
    if (_engine)
        _engine->needSpeakerChanged(flag);
}

void OrvaSdkAdaptor::audioCaptureLimitSourceKey(int key, bool flag1, bool flag2)
{
    if (_engine)
        _engine->audioCaptureLimitSourceKey(key, flag1, flag2);
}

void OrvaSdkAdaptor::clearAudioCaptureLimitSourceKey(bool flag)
{
    if (_engine)
        _engine->clearAudioCaptureLimitSourceKey(flag);
}

void OrvaSdkAdaptor::closeExtraMediaSession(int sessionId)
{
    if (_engine)
        _engine->closeExtraMediaSession(sessionId);
}

void OrvaSdkAdaptor::openExtraMediaSession(OrvaSDK::ZeSessionInfo session)
{
    if (_engine)
        _engine->openExtraMediaSession(&session);
}

void OrvaSdkAdaptor::updataExtraMediaSession(OrvaSDK::ZeSessionInfo session)
{
    if (_engine)
        _engine->updataExtraMediaSession(&session);
}

void OrvaSdkAdaptor::setAudioCompressLimit(int value, float limit)
{
    if (_engine)
        _engine->setAudioCompressLimit(value, limit);
}

OrvaSDK::ZeAudioPCMFormat OrvaSdkAdaptor::getAudioPCMFormat() const
{
    return OrvaSDK::ZeAudioPCMFormat();
}

void OrvaSdkAdaptor::deviceChanged(OrvaSDK::ZeMediaDevType devType, OrvaSDK::ZeMediaDevInfo devInfo,
                                   OrvaSDK::ZeArray<OrvaSDK::ZeMediaDevInfo> &devs)
{
    Q_EMIT sigDeviceChangedForMeeting(devType, devInfo, devs);
}

// ---------------------------------------------------------------------------------------------
// Content capture and sharing

void OrvaSdkAdaptor::startContentSharing(OrvaSDK::ZeDualStreamMode mode, bool flag1, bool flag2)
{
    Q_UNUSED(flag2)
    if (_engine)
        _engine->startContentSharing(mode, flag1, false);
}

void OrvaSdkAdaptor::stopContentSharing()
{
    if (!_engine)
        return;
    _isContentSharing = false;
    _engine->stopContentSharing();
}

void OrvaSdkAdaptor::startContentCapture(OrvaSDK::ZeContentCaptureType type, OrvaSDK::ZeContentInfo &content, bool flag)
{
    if (!_engine)
        return;
    if (_isWayland) {
        log(QStringLiteral("_isWayland : startContentCapture"));
        if (_waylandCapturer)
            _waylandCapturer->startContentCapture();
    }
    _engine->startContentCapture(type, &content, flag);
}

void OrvaSdkAdaptor::pauseContentCapture()
{
    if (!_engine)
        return;
    if (_isWayland && _waylandCapturer)
        _waylandCapturer->pauseContentCapture();
    _engine->pauseContentCapture();
}

void OrvaSdkAdaptor::resumeContentCapture()
{
    if (!_engine)
        return;
    if (_isWayland && _waylandCapturer)
        _waylandCapturer->restartContentCapture();
    _engine->resumeContentCapture();
}

void OrvaSdkAdaptor::_stopWaylandCapture()
{
    if (_waylandCapturer)
        _waylandCapturer->stopContentCapture();
}

void OrvaSdkAdaptor::stopContentCapture()
{
    if (!_engine)
        return;
    if (_isWayland) {
        log(QStringLiteral("_isWayland : stopContentCapture"));
        // The capturer's compositor connection belongs to the GUI thread; a stop asked for by an
        // engine thread (the content-state callback) runs there from the event queue.
        if (QThread::currentThread() == thread())
            _stopWaylandCapture();
        else
            QMetaObject::invokeMethod(this, &OrvaSdkAdaptor::_stopWaylandCapture, Qt::QueuedConnection);
    }
    _engine->stopContentCapture();
}

void OrvaSdkAdaptor::stopScreenCapture()
{
    // Screen capture ends with content capture; nothing else to stop.
}

void OrvaSdkAdaptor::setNotIgnoreCaptureWnd(quint64 window)
{
    if (_engine)
        _engine->setNotIgnoreCaptureWnd(window);
}

void OrvaSdkAdaptor::setNotExcludeWnd(quint64 window)
{
    if (_engine)
        _engine->setNotExcludeWnd(window);
}

OrvaSDK::ZeArray<OrvaSDK::ZeAppWindowInfo> OrvaSdkAdaptor::getTopLevelAppList()
{
    OrvaSDK::ZeArray<OrvaSDK::ZeAppWindowInfo> list;
    if (!_engine)
        return list;
    if (const OrvaSDK::ZeArray<OrvaSDK::ZeAppWindowInfo> *engineList = _engine->getTopLevelAppList())
        list = *engineList;
    return list;
}

void OrvaSdkAdaptor::getAppWindowVisibleArea(quint64 window, int &x, int &y, int &width, int &height)
{
    if (_engine)
        _engine->getAppWindowVisibleArea(window, &x, &y, &width, &height);
}

bool OrvaSdkAdaptor::getMonitorThumbnail(const std::string &monitorId, uint8_t *&buffer, int &width, int &height)
{
    bool ok = false;
    if (_engine)
        _engine->getMonitorThumbnail(monitorId.c_str(), &buffer, &width, &height, &ok);
    return ok;
}

void OrvaSdkAdaptor::updateContentCaptureRegion(const std::string &sourceId, int top, int bottom, int left, int right)
{
    if (!_engine)
        return;
    if (_isWayland && _waylandCapturer)
        _waylandCapturer->updateContentCaptureRegion(top, bottom, left, right);
    _engine->updateContentCaptureRegion(sourceId.c_str(), top, bottom, left, right);
}

OrvaSDK::ZeMediaFileType OrvaSdkAdaptor::getMediaFileType(const wchar_t *path)
{
    return _engine ? _engine->getMediaFileType(path) : OrvaSDK::ZeMediaFileType();
}

void OrvaSdkAdaptor::seekContentCapture(qint64 position)
{
    if (_engine)
        _engine->seekContentCapture(position);
}

void OrvaSdkAdaptor::adjustContentVolume(float volume)
{
    if (_engine)
        _engine->adjustContentVolume(volume);
}

void OrvaSdkAdaptor::setEnableMutilContent(bool enable)
{
    if (_engine)
        _engine->setEnableMutilContent(enable);
}

void OrvaSdkAdaptor::setEnableDualScreenMode(bool enable)
{
    if (_engine)
        _engine->setEnableDualScreenMode(enable);
}

void OrvaSdkAdaptor::putContentData(const uint8_t *data, quint64 size, int width, int height, int format)
{
    if (!_engine)
        return;
    log(QStringLiteral("putContentData"));
    _engine->putContentData(data, size, width, height, format);
}

// ---------------------------------------------------------------------------------------------
// Camera effects and AI face

void OrvaSdkAdaptor::enableEB(bool enable)
{
    if (_engine)
        _engine->enableEB(enable);
}

void OrvaSdkAdaptor::startAIFace(bool enable, OrvaSDK::ZeFaceType type)
{
    if (!_engine)
        return;
    if (enable && type == OrvaSDK::ZeFaceType_FarEndDetection)
        _isAIFaceStarted = true;
    _engine->startAIFace(enable, type);
}

void OrvaSdkAdaptor::setVirtualBgMode(OrvaSDK::ZeVirtualBgMode mode)
{
    if (_engine)
        _engine->setVirtualBgMode(mode);
}

void OrvaSdkAdaptor::setVirtualBgImg(const QString &path)
{
    if (!_engine)
        return;
    const QByteArray a = path.toUtf8();
    _engine->setVirtualBgImg(a.constData());
}

void OrvaSdkAdaptor::setVideoFilterEffect(OrvaSDK::ZeFilterStyle style, int level)
{
    if (_engine)
        _engine->setVideoFilterEffect(style, level);
}

void OrvaSdkAdaptor::setVideoBeautyEffect(OrvaSDK::ZeBeautyStyle style, int level)
{
    if (_engine)
        _engine->setVideoBeautyEffect(style, level);
}

void OrvaSdkAdaptor::setVideoDenoiserOptions(bool enable, OrvaSDK::ZeVideoDenoiserOptions options)
{
    if (!_engine)
        return;
    log(QStringLiteral("(ManualMedia) %1 enabled:%2 mode:%3 level:%4")
            .arg(QStringLiteral("setVideoDenoiserOptions"))
            .arg(enable ? 1 : 0)
            .arg(options.mode)
            .arg(options.level));
    _engine->setVideoDenoiserOptions(enable, &options);
}

void OrvaSdkAdaptor::setVideoLowLightEnhanceOptions(bool enable, OrvaSDK::ZeVideoLowLightEnhanceOptions options)
{
    if (!_engine)
        return;
    log(QStringLiteral("(ManualMedia) %1 enabled:%2 mode:%3 level:%4")
            .arg(QStringLiteral("setVideoLowLightEnhanceOptions"))
            .arg(enable ? 1 : 0)
            .arg(options.mode)
            .arg(options.level));
    _engine->setVideoLowLightEnhanceOptions(enable, &options);
}

void OrvaSdkAdaptor::setRemoteContentSharpenEnabled(bool enable)
{
    if (!_engine)
        return;
    log(QStringLiteral("(ManualMedia) %1 enabled:%2 ")
            .arg(QStringLiteral("setRemoteContentSharpenEnabled"))
            .arg(enable ? 1 : 0));
    _engine->setRemoteContentSharpenEnabled(enable);
}
