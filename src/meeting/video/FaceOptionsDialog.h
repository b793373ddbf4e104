#pragma once

#include "BaseFramelessDialog.h"

class QScreen;
namespace Ui {
class FaceOptionsDialog;
}

/// Where a participant sets face recognition: the local nameplate broadcast, far-end face
/// information and its display mode. Made once by the meeting window and only hidden between
/// showings; OK hands every decision to the face manager, Cancel restores the stored choices.
class FaceOptionsDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(FaceOptionsDialog)
public:
    explicit FaceOptionsDialog(QWidget *parent = nullptr);
    ~FaceOptionsDialog() override;

    bool getFDChecked() const { return _fdChecked; }
    bool getEBChecked() const { return _ebChecked; }
    /// The display mode while far-end face information is shown, else -1.
    int getFDMode() const { return _fdChecked ? _fdMode : -1; }
    /// True while a screen change re-lays the dialog out.
    bool isBusy() const { return _busy != 0; }

public Q_SLOTS:
    void onOkButtonClicked(bool checked = false);
    void onCancelButtonClicked(bool checked = false);
    void onClickFD(int state);

protected:
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void _onScreenChanged(QScreen *screen);

private:
    void _resetUI(bool resize);
    void updateConfig();

    Ui::FaceOptionsDialog *_ui;
    bool _fdChecked = false;
    bool _ebChecked = false;
    int _fdMode = 0;
    int _busy = 0;
};
