#include "AudioSettingsPage.h"

#include "AudioManager.h"
#include "ButtonHoverWatcher.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeBubbleWidget.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeConfig.h"
#include "ZeTools.h"
#include "ui_AudioSettingsPage.h"

#include <QComboBox>
#include <QEvent>
#include <QIcon>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSplitter>
#include <QStyleFactory>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {

// The level bars follow the engine's peak meters at this rate while a test runs.
constexpr int kLevelIntervalMs = 100;
// The engine applies a volume change before it reports the new value; the page reads it back
// after these delays.
constexpr int kSpeakerVolumeDelayMs = 100;
constexpr int kMicVolumeDelayMs = 150;
// After the listener test is switched off the engine keeps feeding the speaker briefly; the page
// waits so that a test started at once does not hear its tail.
constexpr unsigned long kListenerStopWaitMs = 500;
// The manual media item that switches automatic microphone level: on 1, off 2.
constexpr int kAutoMicLevelItem = 3;
constexpr int kAutoMicLevelOn = 1;
constexpr int kAutoMicLevelOff = 2;

// The test buttons keep the form's width unless a translation of their titles needs more.
constexpr int kTestButtonWidth = 104;
constexpr int kTestButtonPadding = 24;

const char kAudioTipIcon[] = ":/res/SettingsPage/waitcomment.png";
const char kAudioTipIconHovered[] = ":/res/SettingsPage/iwaitcomment.png";

} // namespace

AudioSettingsPage::AudioSettingsPage(QWidget *parent)
    : BasePagerWidget(parent)
    , _ui(new Ui_AudioSettingsPage)
    , _speakerTimer(new QTimer(this))
    , _micTimer(new QTimer(this))
    , _speakerVolumeTimer(new QTimer(this))
    , _micVolumeTimer(new QTimer(this))
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    // Before the form: its widgets are styled as they are made (a form shown in a scroll area is
    // polished at once), not styled again afterwards.
    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_settings_audio_linux.qss")));
    _ui->setupUi(this);
    _fitTestButtons();
    _ui->lb_audioManualSetting->installEventFilter(this);
    qRegisterMetaType<OrvaSDK::ZeAudioDataType>("ZeAudioDataType");

    connect(_ui->pb_speaker_check, &QPushButton::clicked, this, &AudioSettingsPage::onSpeakerClicked);
    connect(_ui->pb_mic_check, &QPushButton::clicked, this, &AudioSettingsPage::onMicClicked);
    connect(_ui->slider_volume_out, &QSlider::sliderReleased, this, &AudioSettingsPage::onSliderVolumeOutChange);
    connect(_ui->slider_volume_in, &QSlider::sliderReleased, this, &AudioSettingsPage::onSliderVolumeInChange);
    connect(_ui->cb_mute, &QCheckBox::clicked, this, &AudioSettingsPage::onMuteClicked);
    connect(bridge, &OrvaSdkAdaptor::sigAudioVolumeChanged, this, &AudioSettingsPage::onAudioVolumeChanged);

    _speakerTimer->setInterval(kLevelIntervalMs);
    _micTimer->setInterval(kLevelIntervalMs);
    connect(_speakerTimer, &QTimer::timeout, this, &AudioSettingsPage::onTimeoutOutEnergyChange);
    connect(_micTimer, &QTimer::timeout, this, &AudioSettingsPage::onTimeoutInEnergyChange);
    _speakerVolumeTimer->setSingleShot(true);
    _speakerVolumeTimer->setInterval(kSpeakerVolumeDelayMs);
    _micVolumeTimer->setSingleShot(true);
    _micVolumeTimer->setInterval(kMicVolumeDelayMs);
    connect(_speakerVolumeTimer, &QTimer::timeout, this, [this] {
        const int volume = OrvaSdkAdaptor::getInstance()->getSpeakerVolume();
        UILogImpl("UI", 2, "Audio: AudioSettingsPage::onSpkearVolumeScalerChanged volume:%d", volume);
        _ui->slider_volume_out->setValue(volume);
    });
    connect(_micVolumeTimer, &QTimer::timeout, this, [this] {
        const int volume = OrvaSdkAdaptor::getInstance()->getMicVolume();
        UILogImpl("UI", 2, "Audio: AudioSettingsPage::onMicVolumeScalerChanged scaler:%f", double(volume));
        _ui->slider_volume_in->setValue(volume);
    });

    _initAudioInfo();
    handleAudioSeniorSettings();
    reloadAudioDefault();
    connect(_ui->checkBox_mic, &QCheckBox::stateChanged, this,
            [](int state) { ZeCache::instance()->set(state == Qt::Checked, ZeCacheKey::micMuteDefault()); });

    AudioManager *devices = AudioManager::shareInstance();
    qRegisterMetaType<OrvaSDK::ZeMediaDevType>("ZeMediaDevType");
    connect(devices, &AudioManager::sigdeviceChanged, this, &AudioSettingsPage::onDeviceChanged);
    for (QSplitter *splitter : {_ui->splitter, _ui->splitter_2}) {
        if (QSplitterHandle *handle = splitter->handle(1))
            handle->setDisabled(true);
        // The list's column takes the room its test button leaves, up to the form's width.
        splitter->setStretchFactor(0, 1);
        splitter->setStretchFactor(1, 0);
    }
    auto *watcher = new ButtonHoverWatcher(
        _ui->mutecomment_btn, [this] { _showMuteBubble(); }, [this] { _hideMuteBubble(); });
    _ui->mutecomment_btn->installEventFilter(watcher);
}

AudioSettingsPage::~AudioSettingsPage()
{
    UILogImpl("UI", 3, "%s Enter", "~AudioSettingsPage");
    delete _ui;
}

void AudioSettingsPage::_initAudioInfo()
{
    for (QComboBox *combo : {_ui->cb_speaker, _ui->cb_mic}) {
        combo->setStyle(QStyleFactory::create(QStringLiteral("windows")));
        combo->setView(new QListView(combo));
        combo->installEventFilter(this);
    }
    _ui->lb_speaker_tips->setVisible(_speakerTesting);
    // The tip keeps its room while hidden: showing it when a test starts must not push the
    // microphone block, with the button just clicked, down under the pointer.
    QSizePolicy tipPolicy = _ui->lb_mic_tips->sizePolicy();
    tipPolicy.setRetainSizeWhenHidden(true);
    _ui->lb_mic_tips->setSizePolicy(tipPolicy);
    _ui->lb_mic_tips->setVisible(_micTesting);
    QString tip = _ui->lb_mic_tips->text();
    _ui->lb_mic_tips->setText(ZeTools::textWrapContent(_ui->lb_mic_tips, tip));
    connect(_ui->cb_speaker, QOverload<int>::of(&QComboBox::activated), this,
            &AudioSettingsPage::onSpeakerComboActivated);
    connect(_ui->cb_mic, QOverload<int>::of(&QComboBox::activated), this, &AudioSettingsPage::onMicComboActivated);
}

// ---- Devices ------------------------------------------------------------------------------------

void AudioSettingsPage::_fillDeviceCombo(QComboBox *combo, const QList<OrvaSDK::ZeMediaDevInfo> &devices)
{
    combo->clear();
    if (devices.isEmpty()) {
        combo->setCurrentIndex(0);
        return;
    }
    int current = 0;
    for (int i = 0; i < devices.size(); ++i) {
        const OrvaSDK::ZeMediaDevInfo &device = devices.at(i);
        const QString name = QString::fromUtf8(device.name);
        combo->addItem(name == QLatin1String("System Default") ? tr("系统默认") : name,
                       QVariant::fromValue(device));
        if (device.selected)
            current = i;
    }
    combo->setCurrentIndex(current);
}

void AudioSettingsPage::_updateSpeakerComboUI()
{
    _fillDeviceCombo(_ui->cb_speaker, AudioManager::shareInstance()->getDevsList(OrvaSDK::ZeMediaDevType_Speaker));
}

void AudioSettingsPage::_updateMicComboUI()
{
    _fillDeviceCombo(_ui->cb_mic, AudioManager::shareInstance()->getDevsList(OrvaSDK::ZeMediaDevType_Microphone));
}

void AudioSettingsPage::onDeviceChanged(const OrvaSDK::ZeMediaDevType &devType, QList<OrvaSDK::ZeMediaDevInfo> &devs)
{
    UILogImpl("UI", 2, "%s devType:%d", "onDeviceChanged", int(devType));
    if (devType == OrvaSDK::ZeMediaDevType_Microphone) {
        _fillDeviceCombo(_ui->cb_mic, devs);
        if (isVisible())
            OrvaSdkAdaptor::getInstance()->startAudioCapture();
    } else if (devType == OrvaSDK::ZeMediaDevType_Speaker) {
        _fillDeviceCombo(_ui->cb_speaker, devs);
    }
}

void AudioSettingsPage::onSpeakerComboActivated(int index)
{
    UILogImpl("UI", 2, "Audio: %s index:%d text:%s", "onSpeakerComboActivated", index,
              _ui->cb_speaker->itemText(index).toUtf8().constData());
    AudioManager::shareInstance()->chooseDev(OrvaSDK::ZeMediaDevType_Speaker, index);
}

void AudioSettingsPage::onMicComboActivated(int index)
{
    UILogImpl("UI", 2, "Audio: %s index:%d text:%s", "onMicComboActivated", index,
              _ui->cb_mic->itemText(index).toUtf8().constData());
    AudioManager::shareInstance()->chooseDev(OrvaSDK::ZeMediaDevType_Microphone, index);
}

// ---- Volumes ------------------------------------------------------------------------------------

void AudioSettingsPage::onSliderVolumeOutChange()
{
    OrvaSdkAdaptor::getInstance()->setSpeakerVolume(_ui->slider_volume_out->value());
}

void AudioSettingsPage::onSliderVolumeInChange()
{
    OrvaSdkAdaptor::getInstance()->setMicVolume(_ui->slider_volume_in->value());
}

void AudioSettingsPage::onAudioVolumeChanged(OrvaSDK::ZeAudioDataType audioype, bool)
{
    UILogImpl("UI", 2, "Audio: %s type:%d", "onAudioVolumeChanged", int(audioype));
    if (audioype == OrvaSDK::ZeAudioDataType_Speaker)
        _speakerVolumeTimer->start();
    else
        _micVolumeTimer->start();
}

// ---- Tests --------------------------------------------------------------------------------------

void AudioSettingsPage::onSpeakerClicked()
{
    if (_speakerTesting) {
        _stopSpeakerTest();
        return;
    }
    _stopMicTest();
    _speakerTesting = true;
    OrvaSdkAdaptor::getInstance()->startPlayWavFile(ZeConfig::ringResPath(), 0);
    _ui->pb_speaker_check->setText(tr("停止"));
    _speakerTimer->start();
    _ui->lb_speaker_tips->setVisible(true);
}

void AudioSettingsPage::_stopSpeakerTest()
{
    if (_speakerTesting) {
        OrvaSdkAdaptor::getInstance()->stopPlayWavfile();
        _ui->pb_speaker_check->setText(tr("检测扬声器"));
        _speakerTimer->stop();
        _ui->pb_volume_out->setValue(0);
        _speakerTesting = false;
    }
    _ui->lb_speaker_tips->hide();
}

void AudioSettingsPage::onMicClicked()
{
    if (_micTesting) {
        _stopMicTest();
        return;
    }
    _stopSpeakerTest();
    _micTesting = true;
    OrvaSdkAdaptor::getInstance()->enableListnerTest(true);
    _ui->pb_mic_check->setText(tr("停止"));
    _micTimer->start();
    _ui->pb_volume_in->setValue(0);
    _ui->lb_mic_tips->setVisible(true);
}

void AudioSettingsPage::_stopMicTest()
{
    if (_micTesting) {
        OrvaSdkAdaptor::getInstance()->enableListnerTest(false);
        QThread::msleep(kListenerStopWaitMs);
        _micTesting = false;
        _ui->pb_mic_check->setText(tr("检测麦克风"));
        _micTimer->stop();
        _ui->pb_volume_in->setValue(0);
        if (_bubble)
            _bubble->hide();
    }
    _ui->lb_mic_tips->setVisible(_micTesting);
}

void AudioSettingsPage::onTimeoutOutEnergyChange()
{
    _ui->pb_volume_out->setValue(OrvaSdkAdaptor::getInstance()->getSpeakerPeakMeter());
}

void AudioSettingsPage::onTimeoutInEnergyChange()
{
    _ui->pb_volume_in->setValue(OrvaSdkAdaptor::getInstance()->getMicPeakMeter());
}

void AudioSettingsPage::leaveAudioPage()
{
    _stopMicTest();
    _stopSpeakerTest();
}

void AudioSettingsPage::stopAll()
{
    leaveAudioPage();
}

// ---- Automatic level, echo and meeting defaults -------------------------------------------------

void AudioSettingsPage::_setMicVolumeEnabled(bool enabled)
{
    for (QWidget *w : std::initializer_list<QWidget *>{_ui->slider_volume_in, _ui->volume_setting_out_l,
                                                       _ui->volume_setting_out_r})
        w->setEnabled(enabled);
}

void AudioSettingsPage::_sendAutoMicLevel()
{
    OrvaSDK::ZeMediaManualItem item;
    item.name = kAutoMicLevelItem;
    item.type = ZeCache::instance()->getBool(ZeCacheKey::autoAdjustMicEnergy(), false) ? kAutoMicLevelOn
                                                                                      : kAutoMicLevelOff;
    OrvaSdkAdaptor::getInstance()->setManualMedia({item});
}

void AudioSettingsPage::handleAudioSeniorSettings()
{
    ZeCache *cache = ZeCache::instance();
    const bool autoLevel = cache->getBool(ZeCacheKey::autoAdjustMicEnergy(), false);
    connect(_ui->cb_autoAdjustMicEnergy, &QCheckBox::clicked, this, [this](bool checked) {
        _setMicVolumeEnabled(!checked);
        ZeCache::instance()->set(checked, ZeCacheKey::autoAdjustMicEnergy());
        _sendAutoMicLevel();
    });
    _ui->cb_autoAdjustMicEnergy->setChecked(autoLevel);
    _setMicVolumeEnabled(!autoLevel);
    cache->set(autoLevel, ZeCacheKey::autoAdjustMicEnergy());
    _sendAutoMicLevel();

    const bool echoMute = cache->getBool(ZeCacheKey::echoAutoMute(), true);
    connect(_ui->cb_echoAutoMute, &QCheckBox::clicked, this,
            [](bool checked) { ZeCache::instance()->set(checked, ZeCacheKey::echoAutoMute()); });
    _ui->cb_echoAutoMute->setChecked(echoMute);
    cache->set(echoMute, ZeCacheKey::echoAutoMute());
}

void AudioSettingsPage::reloadAudioDefault()
{
    ZeCache *cache = ZeCache::instance();
    _ui->checkBox_mic->setChecked(cache->getBool(ZeCacheKey::micMuteDefault(), false));
    _ui->cb_mute->setChecked(cache->getBool(ZeCacheKey::requestUnmute(), false));
}

void AudioSettingsPage::onMuteClicked()
{
    const bool checked = _ui->cb_mute->isChecked();
    ZeCache::instance()->set(checked, ZeCacheKey::requestUnmute());
    OrvaSdkAdaptor::getInstance()->updateEnableUnmuteQuerySettings(checked);
}

void AudioSettingsPage::_showMuteBubble()
{
    _ui->mutecomment_btn->setIcon(QIcon(QLatin1String(kAudioTipIconHovered)));
    if (!_bubble)
        _bubble = new ZeBubbleWidget(QString(), this, ZeBubbleWidget::BottomCentred);
    _bubble->setText(tr("主持人解除本地静音时，需要本人确认"));
    _bubble->show();
    QPushButton *button = _ui->mutecomment_btn;
    const QPoint global = button->mapToGlobal(QPoint(0, 0));
    _bubble->move(global.x() + button->width() / 2 - _bubble->width() / 2, global.y() - _bubble->height());
}

void AudioSettingsPage::_hideMuteBubble()
{
    if (_bubble)
        _bubble->hide();
    _ui->mutecomment_btn->setIcon(QIcon(QLatin1String(kAudioTipIcon)));
}

// ---- Events -------------------------------------------------------------------------------------

bool AudioSettingsPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel) {
        auto *combo = qobject_cast<QComboBox *>(watched);
        if (combo && !combo->hasFocus())
            return true;
    }
    if (watched == _ui->lb_audioManualSetting && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        Q_EMIT clickMediaManual(ZeMediaManualType_Audio);
        return true;
    }
    return BasePagerWidget::eventFilter(watched, event);
}

void AudioSettingsPage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}

void AudioSettingsPage::showEvent(QShowEvent *event)
{
    UILogImpl("UI", 3, "%s Enter", "showEvent");
    OrvaSdkAdaptor::getInstance()->enablePulseHelper(true);
    _updateSpeakerComboUI();
    _updateMicComboUI();
    _speakerVolumeTimer->start();
    _micVolumeTimer->start();
    AudioManager::shareInstance()->startAudioCapture();
    BasePagerWidget::showEvent(event);
}

void AudioSettingsPage::hideEvent(QHideEvent *event)
{
    leaveAudioPage();
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->enablePulseHelper(false);
    bridge->stopAudioCapture();
    UILogImpl("UI", 2, "%s", "hideEvent");
    BasePagerWidget::hideEvent(event);
}

void AudioSettingsPage::_fitTestButtons()
{
    // Wide enough for every title of both buttons, so that starting a test moves nothing and the
    // two rows stay aligned.
    _ui->pb_speaker_check->ensurePolished();
    const QFontMetrics metrics = _ui->pb_speaker_check->fontMetrics();
    int text = 0;
    for (const QString &title : {tr("检测扬声器"), tr("检测麦克风"), tr("停止")})
        text = std::max(text, ZeTools::horizontalAdvance(metrics, title));
    for (QPushButton *button : {_ui->pb_speaker_check, _ui->pb_mic_check})
        button->setFixedWidth(std::max(kTestButtonWidth, text + kTestButtonPadding));
    // The lists beside the buttons are as wide as the form makes them (526) where the page has the
    // room, and give way to the buttons where it has not: the form's fixed widths overran the
    // page by a few pixels already, the list's arrow hidden under its button, and a wider English
    // button would cover more of it.
    for (QWidget *beside : std::initializer_list<QWidget *>{_ui->widget_3, _ui->cb_speaker, _ui->cb_mic,
                                                            _ui->pb_volume_out})
        beside->setMinimumWidth(0);
}

void AudioSettingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        _ui->retranslateUi(this);
        _fitTestButtons();
        _updateMicComboUI();
        _updateSpeakerComboUI();
    }
    BasePagerWidget::changeEvent(event);
}

#include "moc_AudioSettingsPage.cpp"
