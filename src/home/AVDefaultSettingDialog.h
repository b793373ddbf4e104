#pragma once

#include "BaseFramelessDialog.h"

#include <memory>

namespace Ui {
class AVDefaultSettingDialog;
}

/// A stand-alone form of the default-join-mode question: two check boxes, "暂不设置" and "确定".
/// The answer comes 50 ms after the dialog has closed, so that the receiver acts on a closed
/// dialog. The join page asks the same question with the standard message dialog. GUI thread only.
class AVDefaultSettingDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(AVDefaultSettingDialog)
public:
    explicit AVDefaultSettingDialog(QWidget *parent = nullptr);
    ~AVDefaultSettingDialog() override;

    /// Sets both boxes (a box whose state changes reports its own signal) and remembers the states.
    void loadAVDefaultSettingFromJoinMeetingPage(bool isVideoMute, bool isAudioMute);

Q_SIGNALS:
    void sigAVDefaultSettingDidChanged(bool isVideoMute, bool isAudioMute, bool saveToDB);
    void sigAudioMuteDidChanged(bool isAudioMute);
    void sigVideoMuteDidChanged(bool isVideoMute);

protected:
    void changeEvent(QEvent *event) override;

private:
    void _answerLater(bool saveToDB);

    std::unique_ptr<Ui::AVDefaultSettingDialog> _ui;
    bool _videoMute = false;
    bool _audioMute = false;
};
