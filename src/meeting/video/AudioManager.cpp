#include "AudioManager.h"

#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeEngineMetaTypes.h"
#include "ZeMediaDeviceCopy.h"

#include <QMutex>
#include <QMutexLocker>
#include <QTimer>

using OrvaSDK::ZeMediaDevInfo;
using OrvaSDK::ZeMediaDevType;

namespace {

const char kTag[] = "UI";
// Device changes come in bursts while a device is plugged; the list is read once they settle.
constexpr int kSettleMs = 2000;

QString deviceNameOf(const ZeMediaDevInfo &info)
{
    return QString::fromUtf8(info.name ? info.name : "");
}

QString keyOf(ZeMediaDevType type)
{
    return type == OrvaSDK::ZeMediaDevType_Microphone ? ZeCacheKey::audioCaptureName() : ZeCacheKey::audioPlayName();
}

bool isMic(ZeMediaDevType type)
{
    return type == OrvaSDK::ZeMediaDevType_Microphone;
}

// The last entry of the list whose name is `name`, -1 when none.
int lastNamed(const OrvaSDK::ZeArray<ZeMediaDevInfo> &list, const QString &name)
{
    int found = -1;
    for (int32_t i = 0; i < list.size(); ++i) {
        if (deviceNameOf(list[i]) == name)
            found = i;
    }
    return found;
}

} // namespace

QScopedPointer<AudioManager> AudioManager::_self;

AudioManager *AudioManager::shareInstance()
{
    static QMutex mutex;
    if (!_self) {
        QMutexLocker locker(&mutex);
        if (!_self) {
            _self.reset(new AudioManager());
            _self->init();
        }
    }
    return _self.data();
}

AudioManager::AudioManager()
    : _systemDefault(QLatin1String(systemDefaultName()))
{
    _speaker.type = OrvaSDK::ZeMediaDevType_Speaker;
    _mic.type = OrvaSDK::ZeMediaDevType_Microphone;
}

AudioManager::~AudioManager() = default;

void AudioManager::init()
{
    static bool bInited = false;
    UILogImpl(kTag, 2, "Audio: %s bInited:%d", __FUNCTION__, bInited ? 1 : 0);
    if (bInited)
        return;
    bInited = true;
    _initDevsList();
    qRegisterMetaType<OrvaSDK::ZeAudioDataType>("ZeAudioDataType");
    qRegisterMetaType<OrvaSDK::ZeMediaDevType>("ZeMediaDevType");
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    connect(bridge, &OrvaSdkAdaptor::sigAudioVolumeChanged, this, &AudioManager::onAudioVolumeChanged);
    connect(bridge, &OrvaSdkAdaptor::sigDeviceChanged, this, &AudioManager::onDeviceChanged);
}

const AudioManager::Kind *AudioManager::_kindOf(ZeMediaDevType type) const
{
    if (type == OrvaSDK::ZeMediaDevType_Microphone)
        return &_mic;
    if (type == OrvaSDK::ZeMediaDevType_Speaker)
        return &_speaker;
    return nullptr;
}

QList<ZeMediaDevInfo> AudioManager::getDevsList(ZeMediaDevType type) const
{
    const Kind *kind = _kindOf(type);
    return kind ? kind->shownList : QList<ZeMediaDevInfo>();
}

QTimer *AudioManager::settleTimer(ZeMediaDevType type) const
{
    const Kind *kind = _kindOf(type);
    return kind ? kind->settleTimer : nullptr;
}

void AudioManager::_storeName(Kind &kind, const QString &name)
{
    kind.storedName = name;
    ZeCache::instance()->set(name, keyOf(kind.type));
}

void AudioManager::_rebuildShown(Kind &kind, bool systemDefaultSelected,
                                 const std::function<bool(int, const ZeMediaDevInfo &)> &selected)
{
    kind.shownList.clear();
    kind.shownList.append(
        ZeMediaDeviceCopy::make(systemDefaultId(), systemDefaultName(), systemDefaultSelected, false));
    for (int32_t i = 0; i < kind.engineList.size(); ++i) {
        ZeMediaDevInfo info = kind.engineList[i];
        info.selected = selected(i, info);
        kind.shownList.append(info);
    }
}

// ---- Start-up ----

void AudioManager::_initDevsList()
{
    ZeCache *cache = ZeCache::instance();
    _speaker.storedName = cache->getString(ZeCacheKey::audioPlayName());
    _mic.storedName = cache->getString(ZeCacheKey::audioCaptureName());
    UILogImpl(kTag, 2, "Audio: %s dbSpeakerName:%s dbMicName:%s", __FUNCTION__,
              _speaker.storedName.toUtf8().constData(), _mic.storedName.toUtf8().constData());
    _initKind(_speaker);
    _initKind(_mic);
}

void AudioManager::_initKind(Kind &kind)
{
    const bool systemDefault = kind.storedName == _systemDefault;
    const OrvaSDK::ZeArray<ZeMediaDevInfo> *devs = OrvaSdkAdaptor::getInstance()->getDevList(kind.type);
    QString title = QStringLiteral("initAudioInfo speaker list");
    if (isMic(kind.type))
        title = systemDefault ? QStringLiteral("initAudioInfo mic list") : QStringLiteral("initAudioInfo mic list 02");
    _dumpDevsList(devs, title);
    kind.engineList = ZeMediaDeviceCopy::array(devs);

    const auto none = [](int, const ZeMediaDevInfo &) { return false; };
    if (systemDefault) {
        _rebuildShown(kind, true, none);
        return;
    }
    const int dbIndex = lastNamed(kind.engineList, kind.storedName);
    int selectedIndex = -1;
    for (int32_t i = 0; i < kind.engineList.size(); ++i) {
        if (kind.engineList[i].selected)
            selectedIndex = i;
    }
    UILogImpl(kTag, 2, "Audio: %s dbIndex:%d selectedIndex:%d", __FUNCTION__, dbIndex, selectedIndex);
    if (dbIndex == -1) {
        // Nothing stored yet, or the stored device is gone: the system decides.
        _storeName(kind, _systemDefault);
        _rebuildShown(kind, true, none);
    } else if (dbIndex == selectedIndex) {
        _rebuildShown(kind, false, [](int, const ZeMediaDevInfo &info) { return info.selected; });
    } else {
        _rebuildShown(kind, false, [dbIndex](int i, const ZeMediaDevInfo &) { return i == dbIndex; });
        OrvaSdkAdaptor::getInstance()->chooseDev(kind.type, kind.engineList[dbIndex].id, "", false);
    }
}

// ---- Hot-plugging ----

void AudioManager::onDeviceChanged(ZeMediaDevType devType)
{
    UILogImpl(kTag, 2, "%s devType:%d", __FUNCTION__, int(devType));
    if (devType != OrvaSDK::ZeMediaDevType_Microphone && devType != OrvaSDK::ZeMediaDevType_Speaker)
        return;
    Kind &kind = _kind(devType);
    if (kind.settleTimer) {
        kind.settleTimer->stop();
        delete kind.settleTimer;
    }
    kind.settleTimer = new QTimer(this);
    kind.settleTimer->setObjectName(isMic(devType) ? QStringLiteral("micSettleTimer")
                                                   : QStringLiteral("speakerSettleTimer"));
    QTimer *timer = kind.settleTimer;
    connect(timer, &QTimer::timeout, this, [this, timer, devType] {
        timer->stop();
        if (isMic(devType))
            _onMicDeviceChange();
        else
            _onSpeakerDeviceChange();
    });
    timer->start(kSettleMs);
}

void AudioManager::_onSpeakerDeviceChange()
{
    _onKindDeviceChange(_speaker);
}

void AudioManager::_onMicDeviceChange()
{
    _onKindDeviceChange(_mic);
}

void AudioManager::_onKindDeviceChange(Kind &kind)
{
    const bool mic = isMic(kind.type);
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    const OrvaSDK::ZeArray<ZeMediaDevInfo> *devs = bridge->getDevList(kind.type);
    if (!devs || devs->size() == 0) {
        UILogImpl(kTag, 2, mic ? "Audio: %s no mic devs" : "Audio: %s no speaker devs", __FUNCTION__);
        return;
    }
    _dumpDevsList(devs, mic ? QStringLiteral("mic devs list change") : QStringLiteral("speaker devs list change"));
    _dumpDevsList(&kind.engineList,
                  mic ? QStringLiteral("last mic devs list") : QStringLiteral("last speaker devs list"));
    UILogImpl(kTag, 2, mic ? "Audio: %s dbMicName:%s" : "Audio: %s dbSpeakerName:%s", __FUNCTION__,
              kind.storedName.toUtf8().constData());

    OrvaSDK::ZeArray<ZeMediaDevInfo> list = ZeMediaDeviceCopy::array(devs);
    ZeMediaDevInfo defaultDevice = ZeMediaDeviceCopy::make("", "", false, false);
    for (const ZeMediaDevInfo &info : list) {
        if (info.isDefault)
            defaultDevice = info;
    }
    const int dbIndex = lastNamed(list, kind.storedName);
    kind.engineList = list;

    const auto none = [](int, const ZeMediaDevInfo &) { return false; };
    const auto switchToDefault = [&] {
        bridge->chooseDev(kind.type, defaultDevice.id, "", false);
        if (mic)
            bridge->startAudioCapture();
        OrvaSDK::ZeArray<ZeMediaDevInfo> devices = kind.engineList;
        Q_EMIT sigDeviceChangedForMeeting(kind.type, defaultDevice, devices);
    };
    if (kind.storedName == _systemDefault) {
        _rebuildShown(kind, true, none);
        switchToDefault();
    } else if (dbIndex == -1) {
        // The chosen device is gone; plugging it back later does not win it back.
        switchToDefault();
        _storeName(kind, _systemDefault);
        _rebuildShown(kind, true, none);
    } else {
        _rebuildShown(kind, false, [dbIndex](int i, const ZeMediaDevInfo &) { return i == dbIndex; });
    }
    QList<ZeMediaDevInfo> shown = kind.shownList;
    Q_EMIT sigdeviceChanged(kind.type, shown);
}

// ---- The user's choice ----

void AudioManager::chooseDev(ZeMediaDevType type, int index)
{
    if (type != OrvaSDK::ZeMediaDevType_Microphone && type != OrvaSDK::ZeMediaDevType_Speaker)
        return;
    Kind &kind = _kind(type);
    if (index < 0 || index >= kind.shownList.size()) {
        UILogImpl(kTag, 2, "Audio: %s index:%d out of the list, ignored", __FUNCTION__, index);
        return;
    }
    const ZeMediaDevInfo entry = kind.shownList.at(index);
    if (deviceNameOf(entry) == kind.storedName)
        return;
    const bool mic = isMic(type);
    UILogImpl(kTag, 2, mic ? "Audio: %s micName:%s default:%s" : "Audio: %s speakerName:%s default:%s", __FUNCTION__,
              entry.name, systemDefaultName());
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    if (index > 0) {
        _storeName(kind, deviceNameOf(entry));
        bridge->chooseDev(type, entry.id, "", mic);
    } else {
        _storeName(kind, _systemDefault);
        const char *id = "";
        for (const ZeMediaDevInfo &info : kind.engineList) {
            if (info.isDefault)
                id = info.id;
        }
        bridge->chooseDev(type, id, "", mic);
    }
    if (mic)
        bridge->startAudioCapture();
    const QString stored = kind.storedName;
    _rebuildShown(kind, stored == _systemDefault,
                  [stored](int, const ZeMediaDevInfo &info) { return deviceNameOf(info) == stored; });
}

// ---- Forwards ----

void AudioManager::onAudioVolumeChanged(OrvaSDK::ZeAudioDataType audioype, bool changedBySelf)
{
    Q_EMIT sigAudioVolumeChanged(audioype, changedBySelf);
}

void AudioManager::startAudioCapture()
{
    OrvaSdkAdaptor::getInstance()->startAudioCapture();
}

void AudioManager::stopAudioCapture()
{
    OrvaSdkAdaptor::getInstance()->stopAudioCapture();
}

float AudioManager::GetSpeakerEndpointVolumeScaler()
{
    return float(OrvaSdkAdaptor::getInstance()->getSpeakerVolume());
}

float AudioManager::GetMicEndpointVolumeScaler()
{
    return float(OrvaSdkAdaptor::getInstance()->getMicVolume());
}

void AudioManager::SetSpeakerEndpointVolumeScaler(float volume)
{
    OrvaSdkAdaptor::getInstance()->setSpeakerVolume(int(volume));
}

void AudioManager::SetMicEndpointVolumeScaler(float volume)
{
    OrvaSdkAdaptor::getInstance()->setMicVolume(int(volume));
}

void AudioManager::startPlayWavFile(const QString &filePath, int value)
{
    OrvaSdkAdaptor::getInstance()->startPlayWavFile(filePath, value);
}

void AudioManager::stopPlayWavfile()
{
    OrvaSdkAdaptor::getInstance()->stopPlayWavfile();
}

int AudioManager::getSpeakerPeakMeter()
{
    return OrvaSdkAdaptor::getInstance()->getSpeakerPeakMeter();
}

int AudioManager::getMicPeakMeter()
{
    return OrvaSdkAdaptor::getInstance()->getMicPeakMeter();
}

void AudioManager::enableListnerTest(bool enable)
{
    OrvaSdkAdaptor::getInstance()->enableListnerTest(enable);
}

// ---- Log ----

void AudioManager::_dumpDevsList(const OrvaSDK::ZeArray<ZeMediaDevInfo> *devs, const QString &title) const
{
    UILogImpl(kTag, 2, "Audio: ↓↓↓↓↓↓↓↓↓↓↓↓↓↓↓↓↓↓ AudioSettingsPage %s ↓↓↓↓↓↓↓↓↓↓↓↓↓↓↓↓↓↓", title.toUtf8().constData());
    if (devs) {
        for (int32_t i = 0; i < devs->size(); ++i) {
            const ZeMediaDevInfo &info = (*devs)[i];
            UILogImpl(kTag, 2, "Audio: device[%d] %s %s %d isDefault: %d", i, info.id ? info.id : "",
                      info.name ? info.name : "", info.selected ? 1 : 0, info.isDefault ? 1 : 0);
        }
    }
    UILogImpl(kTag, 2, "Audio: %s", QString(50, QChar(0x2191)).toUtf8().constData());
}

#include "moc_AudioManager.cpp"
