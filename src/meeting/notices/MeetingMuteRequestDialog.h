#pragma once

#include "BaseFramelessDialog.h"

#include <QVariantMap>

class QTimer;
namespace Ui {
class MeetingMuteRequestDialog;
}

/// What the host's request to unmute says (translated in the dialog's context where shown).
extern const char g_strHostUnmuteText[];

/// Asks whether to unmute because the host asked for it. The request lapses by itself after a
/// minute, showing the seconds left during the last five. It unmutes nothing itself: acceptance is
/// reported with the request as loaded, and the meeting window closes the dialog and unmutes.
/// GUI thread only.
class MeetingMuteRequestDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(MeetingMuteRequestDialog)
public:
    explicit MeetingMuteRequestDialog(QWidget *parent = nullptr);
    ~MeetingMuteRequestDialog() override;

    /// Prepares one request and restarts the countdown; does not show the dialog.
    void loadMuteData(QVariantMap info);

    QTimer *countdownTimer() const { return _timer; }

public Q_SLOTS:
    void onMuteRequestAction();
    void onChangePrompt();

Q_SIGNALS:
    void sgUnmute(QVariantMap info);

private:
    Ui::MeetingMuteRequestDialog *_ui;
    QVariantMap _info;
    QTimer *_timer = nullptr; // runs while a request counts down
    int _secondsLeft = 60;
};
