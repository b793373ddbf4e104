#pragma once

#include "BaseFramelessDialog.h"

#include <memory>

class QTimer;

namespace Ui {
class ShareConfidentialityTipsWidget;
}

/// The modal safety warning shown before a screen, a region or a window is shared in a meeting
/// whose information holds one of the service's sensitive words: it warns against money transfers
/// while sharing and against fraudsters asking for a shared screen. Its button stays inactive for a
/// five-second countdown; a click after it emits `confirm()`, on which the meeting window starts
/// the chosen share and deletes the dialog. It has no close button. GUI thread only.
class ShareConfidentialityTipsWidget : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(ShareConfidentialityTipsWidget)
public:
    static constexpr int kCountdownSeconds = 5;

    /// Placed centred under the anchor's top edge (the share picker); without an anchor it keeps
    /// the default position.
    ShareConfidentialityTipsWidget(QWidget *parent, QWidget *anchor);
    ~ShareConfidentialityTipsWidget() override;

    int remainingSeconds() const { return _remainingSeconds; }
    /// The countdown's timer; null once the countdown is over.
    QTimer *countdownTimer() const { return _countdownTimer; }

Q_SIGNALS:
    void confirm();

private Q_SLOTS:
    // Connected by name to the form.
    void on_confirmBtn_clicked();

private:
    void _onCountdownTick();
    void _applyButtonLook(bool active);
    void _updateButtonText();

    std::unique_ptr<Ui::ShareConfidentialityTipsWidget> const _ui;
    QTimer *_countdownTimer = nullptr; // child, alive only while counting
    int _remainingSeconds = kCountdownSeconds;
};
