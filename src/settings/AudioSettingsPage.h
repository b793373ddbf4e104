#pragma once

#include "BasePagerWidget.h"
#include "ZeEngineMetaTypes.h"
#include "ZeMediaManualType.h"

#include <QList>

class QComboBox;
class QTimer;
class Ui_AudioSettingsPage;
class ZeBubbleWidget;

/// The audio page of the home window's settings stack, made once by the home window and kept:
/// speaker and microphone choice and volumes, the speaker test (a ring sound) and the microphone
/// test (the engine's listener test) with their level bars, automatic microphone level, automatic
/// mute on echo, two meeting defaults and the link to the manual media page. At most one test
/// runs at a time. GUI thread only; device and volume reports of the engine are queued to it.
class AudioSettingsPage : public BasePagerWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(AudioSettingsPage)
public:
    explicit AudioSettingsPage(QWidget *parent = nullptr);
    ~AudioSettingsPage() override;

    /// Sets the two meeting defaults from the store; the home window calls it whenever its
    /// settings stack switches to this page.
    void reloadAudioDefault();
    /// Ends any test (an incoming call was taken).
    void stopAll();
    /// Stops the microphone test, then the speaker test.
    void leaveAudioPage();

    void onPagerStateChanged(bool) override {}

    // For tests: the form, the level and volume timers and the bubble.
    Ui_AudioSettingsPage *form() const { return _ui; }
    QTimer *speakerLevelTimer() const { return _speakerTimer; }
    QTimer *micLevelTimer() const { return _micTimer; }
    QTimer *speakerVolumeTimer() const { return _speakerVolumeTimer; }
    QTimer *micVolumeTimer() const { return _micVolumeTimer; }
    ZeBubbleWidget *tipBubble() const { return _bubble; }
    bool speakerTesting() const { return _speakerTesting; }
    bool micTesting() const { return _micTesting; }

public Q_SLOTS:
    void onSpeakerClicked();
    void onMicClicked();
    void onSpeakerComboActivated(int index);
    void onMicComboActivated(int index);
    void onSliderVolumeOutChange();
    void onSliderVolumeInChange();
    void onTimeoutOutEnergyChange();
    void onTimeoutInEnergyChange();
    void onMuteClicked();
    void onDeviceChanged(const OrvaSDK::ZeMediaDevType &devType, QList<OrvaSDK::ZeMediaDevInfo> &devs);
    void onAudioVolumeChanged(OrvaSDK::ZeAudioDataType audioype, bool changedBySelf);

Q_SIGNALS:
    /// Opens the manual media page's panel; this page asks only for the audio panel.
    void clickMediaManual(ZeMediaManualType type);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void _initAudioInfo();
    void handleAudioSeniorSettings();
    void _sendAutoMicLevel();
    void _setMicVolumeEnabled(bool enabled);
    static void _fillDeviceCombo(QComboBox *combo, const QList<OrvaSDK::ZeMediaDevInfo> &devices);
    void _updateSpeakerComboUI();
    void _updateMicComboUI();
    void _stopSpeakerTest();
    void _stopMicTest();
    void _fitTestButtons();
    void _showMuteBubble();
    void _hideMuteBubble();

    Ui_AudioSettingsPage *_ui;
    QTimer *_speakerTimer;       // child: the speaker level every 100 ms during its test
    QTimer *_micTimer;           // child: the microphone level every 100 ms during its test
    QTimer *_speakerVolumeTimer; // child, single shot: reads the engine's speaker volume
    QTimer *_micVolumeTimer;     // child, single shot: reads the engine's microphone volume
    bool _speakerTesting = false;
    bool _micTesting = false;
    ZeBubbleWidget *_bubble = nullptr; // child, made on the first hover over the unmute help
};
