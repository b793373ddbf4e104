#include "AIFaceManager.h"

#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeEngineText.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeStatisticsManager.h"

#include <QMutex>
#include <QScopedPointer>

#include <cstring>

namespace {

using ZeEngineText::toQString;

constexpr int kCallConnected = 0;
constexpr int kCallDisconnected = 1;

} // namespace

AIFaceManager *AIFaceManager::instance()
{
    static QMutex mutex;
    static QScopedPointer<AIFaceManager> self;
    if (!self) {
        QMutexLocker locker(&mutex);
        if (!self)
            self.reset(new AIFaceManager());
    }
    return self.data();
}

AIFaceManager::AIFaceManager()
    : QObject(nullptr)
{
    qRegisterMetaType<OrvaSDK::ZeFace>("OrvaSDK::ZeFace");
    qRegisterMetaType<OrvaSDK::ZeFace>("ZeFace");
    qRegisterMetaType<QList<FaceInfo>>("QList<FaceInfo>");
    qRegisterMetaType<OrvaSDK::ZeFaceDetailInfo>("ZeFaceDetailInfo");
    qRegisterMetaType<OrvaSDK::ZeArray<OrvaSDK::ZeFaceDetailInfo>>("ZeArray<ZeFaceDetailInfo>");
    qRegisterMetaType<OrvaSDK::ZeFacePosition>("ZeFacePosition");
    UILogImpl("UI", 2, "%s", "AIFaceManager init");
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    connect(bridge, &OrvaSdkAdaptor::sigConfStateChanged, this, &AIFaceManager::onConfStateChanged);
    connect(bridge, &OrvaSdkAdaptor::sigCanUseFaceRecognition, this, &AIFaceManager::onCanUseFaceRecognition);
    connect(bridge, &OrvaSdkAdaptor::sigAIFaceInfoResult, this, &AIFaceManager::onRecvFaceInfo);
}

bool AIFaceManager::getEnableEB() const
{
    if (!_authorised)
        return false;
    return ZeCache::instance()->getBool(ZeCacheKey::faceDetectEnable(), false);
}

void AIFaceManager::startAIFace(bool enable, OrvaSDK::ZeFaceType type)
{
    if (!_authorised) {
        OrvaSdkAdaptor::getInstance()->log("Face => not auth for startAIFace");
        return;
    }
    UILogImpl("UI", 2, "Face => startAIFace %d, type %d", enable ? 1 : 0, int(type));
    if (type == OrvaSDK::ZeFaceType_FarEndDetection)
        _detecting = enable;
    OrvaSdkAdaptor::getInstance()->startAIFace(enable, type);
}

void AIFaceManager::switchEB(bool enable)
{
    if (!_authorised) {
        OrvaSdkAdaptor::getInstance()->log("Face => not auth for switchEB");
        return;
    }
    UILogImpl("UI", 2, "Face => switchEB %d", enable ? 1 : 0);
    ZeCache::instance()->set(enable, ZeCacheKey::faceDetectEnable());
    OrvaSdkAdaptor::getInstance()->enableEB(enable);
    Q_EMIT sigFaceEBChanged(enable);
}

void AIFaceManager::lfdChecked(bool checked)
{
    _fdChecked = checked;
    startAIFace(checked, OrvaSDK::ZeFaceType_FarEndDetection);
    Q_EMIT sigFDChanged(checked);
}

void AIFaceManager::lebChecked(bool checked)
{
    startAIFace(checked, OrvaSDK::ZeFaceType_ElectronicNameplate);
    Q_EMIT sigEBChanged(checked);
}

void AIFaceManager::notiFDMode(int mode)
{
    UILogImpl("UI", 2, "Face => notiFDMode %d", mode);
    _fdMode = mode;
    Q_EMIT sigFDMode(mode);
}

void AIFaceManager::onCanUseFaceRecognition(bool enable, QString enterprise)
{
    UILogImpl("UI", 2, "Face => auth %d enterprise %s", enable ? 1 : 0, enterprise.toUtf8().constData());
    _authorised = enable;
    switchEB(getEnableEB());
    Q_EMIT sigFaceAuthChanged(enable);
}

void AIFaceManager::onConfStateChanged(OrvaSDK::ZeCallStateInfo callStateInfo)
{
    if (callStateInfo.callState == kCallConnected) {
        _inCall = true;
        _faceInfos.clear();
        if (std::strcmp(callStateInfo.numberType.c_str(), "CONFERENCE") == 0 && getEnableEB())
            lebChecked(true);
    } else if (callStateInfo.callState == kCallDisconnected) {
        _inCall = false;
        _detecting = false;
    }
}

void AIFaceManager::onRecvFaceInfo(OrvaSDK::ZeFace face)
{
    UILogImpl("UI", 3, "AIFaceManager::onRecvFaceInfo %d", face.isLocal ? 1 : 0);
    if (!_inCall)
        return;
    const int count = face.details.data ? face.details.count : 0;
    UILogImpl("UI", 3, "Face => onRecvFace %d, count %d", face.faceType, count);
    const bool detection = unsigned(face.faceType) <= 1u;
    if (!(detection && !_fdChecked))
        Q_EMIT sigFaceChanged(face);
    if (count < 1)
        return;
    for (int i = 0; i < count; ++i) {
        const OrvaSDK::ZeFaceDetailInfo &detail = face.details.data[i];
        FaceInfo info;
        info.faceId = detail.faceId;
        info.name = toQString(detail.text1);
        info.text2 = toQString(detail.text2);
        info.text3 = toQString(detail.text3);
        info.text4 = toQString(detail.text4);
        info.enterprise = toQString(detail.text5);
        info.text6 = toQString(detail.text6);
        info.trailingValue = detail.trailingValue;
        UILogImpl("UI", 3, "AIFaceManager::onRecvFaceInfo--detail  %d %s %s", int(info.name.size()),
                  info.name.toUtf8().constData(), info.enterprise.toUtf8().constData());
        _faceInfos.insert(info.faceId, info);
    }
    UILogImpl("UI", 3, "%s", "AIFaceManager::onRecvFaceInfo emit");
    Q_EMIT sigFaceInfoChanged(_faceInfos.values());
    ZeStatisticsManager::instance()->report(ZESTATSCAT_StaConfStatus, QStringLiteral("faceRecognition"));
}

#include "moc_AIFaceManager.cpp"
