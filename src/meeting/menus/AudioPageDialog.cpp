#include "AudioPageDialog.h"

#include "AudioManager.h"
#include "ButtonHoverWatcher.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "VideoCaptureManager.h"
#include "ZeBubbleWidget.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeSystemInfo.h"

#include "ui_AudioPageDialog.h"

#include <QComboBox>
#include <QEvent>
#include <QIcon>
#include <QListView>
#include <QShowEvent>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

namespace {

// The engine settles a volume change before it reads back the new level.
constexpr int kVolumeRefreshDelayMs = 100;
// The kinds of updateAudioandvideodb (not the engine's device kinds).
constexpr int kStoreSpeaker = 0;
constexpr int kStoreMic = 1;
constexpr int kStoreCamera = 2;

const char kTipIcon[] = ":/res/SettingsPage/waitcomment.png";
const char kTipHoverIcon[] = ":/res/SettingsPage/iwaitcomment.png";

} // namespace

AudioPageDialog::AudioPageDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , _ui(new Ui::AudioPageDialog)
{
    _ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::SubWindow);
    setFramelessStyleSheet(QStringLiteral(":/stylesheet/style_audiopagedialog.qss"));
    setTitleBar(_ui->widget_topbar);
    setContentContainer(_ui->widget);
    roundCorner(_ui->widget_container, ZEFL::All);

    for (QComboBox *combo : {_ui->cb_camera, _ui->cb_mic, _ui->cb_speaker}) {
        if (QStyle *style = QStyleFactory::create(QStringLiteral("windows"))) {
            style->setParent(combo);
            combo->setStyle(style);
        }
        combo->setView(new QListView(combo));
        combo->installEventFilter(this);
    }

    connect(_ui->cb_camera, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AudioPageDialog::onCameraSelected);
    connect(_ui->cb_speaker, QOverload<int>::of(&QComboBox::activated), this,
            &AudioPageDialog::onSpeakerComboActivated);
    connect(_ui->cb_mic, QOverload<int>::of(&QComboBox::activated), this, &AudioPageDialog::onMicComboActivated);
    connect(_ui->slider_volume_out_2, &QSlider::sliderReleased, this, &AudioPageDialog::onSliderVolumeOutChange);
    connect(_ui->slider_volume_in, &QSlider::sliderReleased, this, &AudioPageDialog::onSliderVolumeInChange);
    connect(VideoCaptureManager::instance(), &VideoCaptureManager::devicesListUpdated, this,
            &AudioPageDialog::onUpdateVideoDevices);
    connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigAudioVolumeChanged, this,
            &AudioPageDialog::onAudioVolumeChanged);
    connect(AudioManager::shareInstance(), &AudioManager::sigdeviceChanged, this, &AudioPageDialog::onDeviceChanged);
    connect(_ui->cb_always_showbar, &QCheckBox::clicked, this, &AudioPageDialog::onCallingAlwaysShowBar);

    initDualWindowSettings();
    initPerModeSettings();

    // Read once: with the automatic level the engine owns the microphone volume.
    const bool autoMicLevel = ZeCache::instance()->getBool(ZeCacheKey::autoAdjustMicEnergy(), false);
    for (QWidget *control :
         {static_cast<QWidget *>(_ui->volume_setting_out_l), static_cast<QWidget *>(_ui->volume_setting_out_r),
          static_cast<QWidget *>(_ui->slider_volume_in)})
        control->setEnabled(!autoMicLevel);

    // Checked before the connection, so that opening the dialog sends nothing to the engine.
    _mirror = ZeCache::instance()->getBool(ZeCacheKey::videoMirror(), false);
    _ui->checkBox_isFlip->setChecked(_mirror);
    connect(_ui->checkBox_isFlip, &QCheckBox::stateChanged, this, &AudioPageDialog::_onMirrorChanged);

    onMicVolumeScalerChanged();
    onSpkearVolumeScalerChanged();
}

AudioPageDialog::~AudioPageDialog()
{
    disconnect(VideoCaptureManager::instance(), &VideoCaptureManager::devicesListUpdated, this,
               &AudioPageDialog::onUpdateVideoDevices);
    OrvaSdkAdaptor::getInstance()->enablePulseHelper(false);
    delete _ui;
}

ZeBubbleWidget *AudioPageDialog::dualTipBubble() const
{
    return _dualTips;
}

ZeBubbleWidget *AudioPageDialog::perModeTipBubble() const
{
    return _perModeTips;
}

// ---- Showing ----------------------------------------------------------------------------------

void AudioPageDialog::showEvent(QShowEvent *event)
{
    BaseFramelessDialog::showEvent(event);
    QString speaker;
    QString mic;
    QString camera;
    loadAudioandvideo(speaker, mic, camera);
    UILogImpl("UI", 2, "Audio: %s dbSpeakerName:%s dbMicName:%s", "showEvent", speaker.toUtf8().constData(),
              mic.toUtf8().constData());

    // The rebuild chooses nothing; the top entry is chosen once afterwards.
    _cameras = VideoCaptureManager::instance()->devices();
    {
        const QSignalBlocker blocker(_ui->cb_camera);
        _ui->cb_camera->clear();
        for (const ZeVideoCapture &capture : qAsConst(_cameras)) {
            if (capture.devName.isEmpty())
                continue;
            const QString text = _convertCameraDisplayName(capture);
            if (capture.devName == camera)
                _ui->cb_camera->insertItem(0, text, QVariant::fromValue(capture));
            else
                _ui->cb_camera->addItem(text, QVariant::fromValue(capture));
        }
        if (_ui->cb_camera->count() > 0)
            _ui->cb_camera->setCurrentIndex(0);
    }
    if (_ui->cb_camera->count() > 0)
        onCameraSelected();

    _updateSpeakerListUI();
    _updateMicListUI();

    ZeCache *cache = ZeCache::instance();
    _ui->cb_dual_window->setChecked(cache->getBool(ZeCacheKey::dualWindow(), false));
    // Energy saving may have been switched on the home window's settings page meanwhile.
    _ui->cb_perMode->setChecked(cache->getBool(ZeCacheKey::perModeState(), false));
    _ui->widget_8->setVisible(!ZeSystemInfo::isWayland());
    _ui->widget_10->show();
    OrvaSdkAdaptor::getInstance()->enablePulseHelper(true);
    onMicVolumeScalerChanged();
    onSpkearVolumeScalerChanged();
    if (cache->getBool(ZeCacheKey::alwaysShowToolbar(), true))
        _ui->cb_always_showbar->setChecked(true);
}

void AudioPageDialog::on_bt_close_clicked()
{
    close();
}

bool AudioPageDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The wheel scrolls the dialog's lists only once the user has given them the focus.
    if (event->type() == QEvent::Wheel) {
        auto *combo = qobject_cast<QComboBox *>(watched);
        if (combo && !combo->hasFocus())
            return true;
    }
    return false;
}

void AudioPageDialog::loadAudioandvideo(QString &speaker, QString &mic, QString &camera) const
{
    ZeCache *cache = ZeCache::instance();
    speaker = cache->getString(ZeCacheKey::audioPlayName());
    mic = cache->getString(ZeCacheKey::audioCaptureName());
    camera = cache->getString(ZeCacheKey::videoDeviceName());
}

void AudioPageDialog::updateAudioandvideodb(const QString &name, int kind)
{
    switch (kind) {
    case kStoreSpeaker:
        ZeCache::instance()->set(name, ZeCacheKey::audioPlayName());
        break;
    case kStoreMic:
        ZeCache::instance()->set(name, ZeCacheKey::audioCaptureName());
        break;
    case kStoreCamera:
        ZeCache::instance()->set(name, ZeCacheKey::videoDeviceName());
        break;
    default:
        break;
    }
}

// ---- Cameras ----------------------------------------------------------------------------------

QString AudioPageDialog::_convertCameraDisplayName(const ZeVideoCapture &capture)
{
    const QString &id = capture.devId;
    const int underscore = id.indexOf(QLatin1Char('_'));
    QString text = underscore < 0 ? id : id.left(underscore);
    if (text.isEmpty())
        text = capture.devName;
    if (text.contains(QLatin1Char(':'))) {
        const QStringList pieces = text.split(QLatin1Char(':'));
        if (pieces.first().trimmed() == pieces.last().trimmed())
            text = pieces.first();
    }
    const int bracket = text.indexOf(QLatin1String(" ("));
    if (bracket > 0)
        text = text.left(bracket);
    if (!id.isEmpty())
        text += QLatin1Char('_') + id.right(1);
    return text;
}

void AudioPageDialog::onCameraSelected()
{
    const QVariant data = _ui->cb_camera->currentData();
    const ZeVideoCapture capture = data.canConvert<ZeVideoCapture>() ? data.value<ZeVideoCapture>() : ZeVideoCapture();
    VideoCaptureManager::instance()->choseDevice(capture.devId, true);
    updateAudioandvideodb(capture.devName, kStoreCamera);
}

void AudioPageDialog::onUpdateVideoDevices()
{
    const QList<ZeVideoCapture> devices = VideoCaptureManager::instance()->devices();
    const auto contains = [](const QList<ZeVideoCapture> &list, const QString &id) {
        const QByteArray bytes = id.toUtf8();
        for (const ZeVideoCapture &capture : list) {
            if (capture.devId.toUtf8() == bytes)
                return true;
        }
        return false;
    };
    if (devices.size() > _cameras.size()) {
        for (const ZeVideoCapture &capture : devices) {
            if (contains(_cameras, capture.devId))
                continue;
            // The camera manager has already switched to the new camera; the list only follows.
            _cameras = devices;
            const QSignalBlocker blocker(_ui->cb_camera);
            _ui->cb_camera->insertItem(0, _convertCameraDisplayName(capture), QVariant::fromValue(capture));
            _ui->cb_camera->setCurrentIndex(0);
            return;
        }
        return;
    }
    if (devices.size() < _cameras.size()) {
        for (const ZeVideoCapture &capture : qAsConst(_cameras)) {
            if (contains(devices, capture.devId))
                continue;
            const int index = _ui->cb_camera->findText(_convertCameraDisplayName(capture), Qt::MatchExactly);
            if (index >= 0)
                _ui->cb_camera->removeItem(index);
        }
        _cameras = devices;
        if (_ui->cb_camera->count() > 0)
            _ui->cb_camera->setCurrentIndex(0);
    }
}

// ---- Speakers and microphones -----------------------------------------------------------------

void AudioPageDialog::_fillAudioList(QComboBox *combo, const QList<OrvaSDK::ZeMediaDevInfo> &devs)
{
    combo->clear();
    int current = 0;
    for (int i = 0; i < devs.size(); ++i) {
        const OrvaSDK::ZeMediaDevInfo &dev = devs.at(i);
        const QString name = QString::fromUtf8(dev.name ? dev.name : "");
        combo->addItem(name == QLatin1String(AudioManager::systemDefaultName()) ? tr("系统默认") : name,
                       QVariant::fromValue(dev));
        if (dev.selected)
            current = i;
    }
    if (combo->count() > 0)
        combo->setCurrentIndex(current);
}

void AudioPageDialog::_updateSpeakerListUI()
{
    _updateSpeakerListUI(AudioManager::shareInstance()->getDevsList(OrvaSDK::ZeMediaDevType_Speaker));
}

void AudioPageDialog::_updateSpeakerListUI(const QList<OrvaSDK::ZeMediaDevInfo> &devs)
{
    _fillAudioList(_ui->cb_speaker, devs);
}

void AudioPageDialog::_updateMicListUI()
{
    _updateMicListUI(AudioManager::shareInstance()->getDevsList(OrvaSDK::ZeMediaDevType_Microphone));
}

void AudioPageDialog::_updateMicListUI(const QList<OrvaSDK::ZeMediaDevInfo> &devs)
{
    _fillAudioList(_ui->cb_mic, devs);
}

void AudioPageDialog::onSpeakerComboActivated(int index)
{
    UILogImpl("UI", 2, "Audio: %s index:%d text:%s", "onSpeakerComboActivated", index,
              _ui->cb_speaker->itemText(index).toUtf8().constData());
    AudioManager::shareInstance()->chooseDev(OrvaSDK::ZeMediaDevType_Speaker, index);
}

void AudioPageDialog::onMicComboActivated(int index)
{
    UILogImpl("UI", 2, "Audio: %s index:%d text:%s", "onMicComboActivated", index,
              _ui->cb_mic->itemText(index).toUtf8().constData());
    AudioManager::shareInstance()->chooseDev(OrvaSDK::ZeMediaDevType_Microphone, index);
}

void AudioPageDialog::onDeviceChanged(const OrvaSDK::ZeMediaDevType &devType, QList<OrvaSDK::ZeMediaDevInfo> &devs)
{
    UILogImpl("UI", 2, "%s devType:%d", "onDeviceChanged", int(devType));
    if (devType == OrvaSDK::ZeMediaDevType_Microphone)
        _updateMicListUI(devs);
    else if (devType == OrvaSDK::ZeMediaDevType_Speaker)
        _updateSpeakerListUI(devs);
}

// ---- Volumes and mirroring --------------------------------------------------------------------

void AudioPageDialog::onSliderVolumeOutChange()
{
    OrvaSdkAdaptor::getInstance()->setSpeakerVolume(_ui->slider_volume_out_2->value());
}

void AudioPageDialog::onSliderVolumeInChange()
{
    OrvaSdkAdaptor::getInstance()->setMicVolume(_ui->slider_volume_in->value());
}

void AudioPageDialog::onSpkearVolumeScalerChanged()
{
    QTimer::singleShot(kVolumeRefreshDelayMs, this, [this] {
        const int volume = OrvaSdkAdaptor::getInstance()->getSpeakerVolume();
        UILogImpl("UI", 2, "%s volume:%d", "onSpkearVolumeScalerChanged", volume);
        _ui->slider_volume_out_2->setValue(volume);
    });
}

void AudioPageDialog::onMicVolumeScalerChanged()
{
    QTimer::singleShot(kVolumeRefreshDelayMs, this, [this] {
        const int volume = OrvaSdkAdaptor::getInstance()->getMicVolume();
        UILogImpl("UI", 2, "%s volume:%d", "onMicVolumeScalerChanged", volume);
        _ui->slider_volume_in->setValue(volume);
    });
}

void AudioPageDialog::onAudioVolumeChanged(OrvaSDK::ZeAudioDataType audioype, bool changedBySelf)
{
    Q_UNUSED(changedBySelf)
    if (audioype == OrvaSDK::ZeAudioDataType_Speaker)
        onSpkearVolumeScalerChanged();
    else
        onMicVolumeScalerChanged();
}

void AudioPageDialog::_onMirrorChanged(int state)
{
    _mirror = state != Qt::Unchecked;
    OrvaSdkAdaptor::getInstance()->setLocalPreviewFlip(_mirror);
    ZeCache::instance()->set(_mirror, ZeCacheKey::videoMirror());
}

// ---- Options ----------------------------------------------------------------------------------

void AudioPageDialog::setShareAdioOption(bool capture)
{
    _shareAudio = capture;
    _ui->checkBox_share->setChecked(capture);
    UILogImpl("UI", 3, "track audio capture value, set cache:%d", capture ? 1 : 0);
}

void AudioPageDialog::on_checkBox_share_stateChanged(int arg1)
{
    // Follows the box's state, not clicks: the owner's own echo reports through here too.
    _shareAudio = arg1 != Qt::Unchecked;
    UILogImpl("UI", 3, "track audio capture value, value change:%d", _shareAudio ? 1 : 0);
    Q_EMIT sigAudioCaptureWhenShare(_shareAudio);
}

void AudioPageDialog::onCallingAlwaysShowBar(bool always)
{
    Q_EMIT sigToolBarAlwaysShow(always);
}

void AudioPageDialog::_showTip(QPointer<ZeBubbleWidget> &bubble, QWidget *button, QWidget *parent,
                               const QString &text)
{
    static_cast<QPushButton *>(button)->setIcon(QIcon(QLatin1String(kTipHoverIcon)));
    if (!bubble)
        bubble = new ZeBubbleWidget(QString(), parent, ZeBubbleWidget::BottomCentred);
    bubble->setText(text);
    bubble->show();
    const QPoint global = button->mapToGlobal(QPoint(0, 0));
    bubble->move(global.x() + button->width() / 2 - bubble->width() / 2, global.y() - bubble->height());
}

void AudioPageDialog::_hideTip(const QPointer<ZeBubbleWidget> &bubble, QWidget *button)
{
    if (bubble)
        bubble->hide();
    static_cast<QPushButton *>(button)->setIcon(QIcon(QLatin1String(kTipIcon)));
}

void AudioPageDialog::initDualWindowSettings()
{
    _ui->cb_dual_window->setChecked(ZeCache::instance()->getBool(ZeCacheKey::dualWindow(), false));
    connect(_ui->cb_dual_window, &QCheckBox::clicked, this, [this] {
        const bool on = _ui->cb_dual_window->isChecked();
        ZeCache::instance()->set(on, ZeCacheKey::dualWindow());
        Q_EMIT sigDualWindowDisplayChanged(on);
    });
    QPushButton *button = _ui->bt_dual_tips;
    auto *watcher = new ButtonHoverWatcher(
        button,
        [this, button] {
            _showTip(_dualTips, button, _ui->widget_container,
                     tr("在两个显示器上分别显示参会者的视频和屏幕共享内容"));
        },
        [this, button] { _hideTip(_dualTips, button); });
    button->installEventFilter(watcher);
}

void AudioPageDialog::initPerModeSettings()
{
    _ui->cb_perMode->setChecked(ZeCache::instance()->getBool(ZeCacheKey::perModeState(), false));
    connect(_ui->cb_perMode, &QCheckBox::clicked, this, [](bool checked) {
        ZeCache *cache = ZeCache::instance();
        cache->set(checked, ZeCacheKey::perModeState());
        cache->set(true, ZeCacheKey::perModeUserHaveBeenChecked());
        OrvaSdkAdaptor::getInstance()->setLowPerfMode(checked);
    });
    QPushButton *button = _ui->pb_perMode;
    auto *watcher = new ButtonHoverWatcher(
        button, [this, button] { _showTip(_perModeTips, button, this, tr("当前设备性能不足时，优先保障音视频不卡顿")); },
        [this, button] { _hideTip(_perModeTips, button); });
    button->installEventFilter(watcher);
}

#include "moc_AudioPageDialog.cpp"
