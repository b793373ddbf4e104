#pragma once

#include "BaseFramelessDialog.h"

namespace Ui {
class AudioModeDialog;
}

/// Tells the user that the meeting went voice-only because the room used up its call time, or that
/// the limit was lifted. It asks nothing: both buttons close it, and it is shown again for the next
/// change. GUI thread only.
class AudioModeDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(AudioModeDialog)
public:
    /// 1: switched to voice mode by the call-time limit; 0: the limit was lifted.
    enum DialogType : int {
        AudioModeLifted = 0,
        AudioModeLimited = 1,
    };

    explicit AudioModeDialog(QWidget *parent = nullptr);
    ~AudioModeDialog() override;

    void setDialogType(DialogType type);
    /// Any type other than 1 reads as lifted.
    QString getCurrentTitle() const;
    QString getCurrentDesc() const;

private:
    Ui::AudioModeDialog *_ui;
    int _type = AudioModeLifted;
};
