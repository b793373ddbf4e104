#pragma once

#include "BaseFramelessDialog.h"
#include "ZeEngineEnums.h"
#include "ZeMediaRecords.h"
#include "ZeVideoCapture.h"

#include <QList>
#include <QPointer>
#include <QString>

class QComboBox;
class QShowEvent;
class ZeBubbleWidget;

namespace Ui {
class AudioPageDialog;
}

/// The settings dialog a participant opens inside a meeting: microphone, speaker and camera while
/// the call runs, the two volumes, mirroring, and four meeting options (computer sound while
/// sharing, dual screens, always showing the meeting controls, energy saving). Devices are chosen
/// through the audio and camera managers, volumes and mirroring through the engine bridge; the
/// sharing, dual-screen and toolbar options are only reported to the owner by signals. The meeting
/// window makes it once, with no parent, shows it again at every request and deletes it with
/// itself; while it exists it follows device and volume changes. GUI thread only.
class AudioPageDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(AudioPageDialog)
public:
    explicit AudioPageDialog(QWidget *parent = nullptr);
    ~AudioPageDialog() override;

    /// The owner's value of capturing the computer's sound while sharing; a change of the box
    /// reports itself through sigAudioCaptureWhenShare.
    void setShareAdioOption(bool capture);

    /// The name a camera is listed under: the device id's stem (or the device name), a
    /// "name: name" pair folded, an " (n)" suffix cut, then "_" and the id's last character.
    static QString _convertCameraDisplayName(const ZeVideoCapture &capture);

    /// The two tip bubbles, once the pointer has rested on their buttons.
    ZeBubbleWidget *dualTipBubble() const;
    ZeBubbleWidget *perModeTipBubble() const;

Q_SIGNALS:
    void sigAudioCaptureWhenShare(bool capture);
    void sigDualWindowDisplayChanged(bool displayed);
    void sigToolBarAlwaysShow(bool always);

private Q_SLOTS:
    void onCameraSelected();
    void onSpeakerComboActivated(int index);
    void onMicComboActivated(int index);
    void onSliderVolumeOutChange();
    void onSliderVolumeInChange();
    void onSpkearVolumeScalerChanged();
    void onMicVolumeScalerChanged();
    void onAudioVolumeChanged(OrvaSDK::ZeAudioDataType audioype, bool changedBySelf);
    void onUpdateVideoDevices();
    void onDeviceChanged(const OrvaSDK::ZeMediaDevType &devType, QList<OrvaSDK::ZeMediaDevInfo> &devs);
    void on_bt_close_clicked();
    void on_checkBox_share_stateChanged(int arg1);
    void onCallingAlwaysShowBar(bool always);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void initDualWindowSettings();
    void initPerModeSettings();
    void loadAudioandvideo(QString &speaker, QString &mic, QString &camera) const;
    void updateAudioandvideodb(const QString &name, int kind);
    void _updateSpeakerListUI();
    void _updateSpeakerListUI(const QList<OrvaSDK::ZeMediaDevInfo> &devs);
    void _updateMicListUI();
    void _updateMicListUI(const QList<OrvaSDK::ZeMediaDevInfo> &devs);
    void _fillAudioList(QComboBox *combo, const QList<OrvaSDK::ZeMediaDevInfo> &devs);
    void _onMirrorChanged(int state);
    void _showTip(QPointer<ZeBubbleWidget> &bubble, QWidget *button, QWidget *parent, const QString &text);
    void _hideTip(const QPointer<ZeBubbleWidget> &bubble, QWidget *button);

    Ui::AudioPageDialog *_ui;
    QList<ZeVideoCapture> _cameras; // as last shown
    bool _mirror = false;
    bool _shareAudio = false;
    QPointer<ZeBubbleWidget> _dualTips;    // child of widget_container, made on first hover
    QPointer<ZeBubbleWidget> _perModeTips; // child of the dialog, made on first hover
};
