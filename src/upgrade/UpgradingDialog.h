#pragma once

#include <QDialog>

class QTimer;

namespace Ui {
class UpgradingDialog;
}

/// The installing dialog: a white box with a turning spinner that the dialog context runs
/// modally while the install thread works. Closing it with its button ends only the wait, not the
/// installation, whose outcome still comes up in a hint dialog. A plain dialog, not a frameless
/// one. GUI thread only.
class UpgradingDialog : public QDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(UpgradingDialog)
public:
    explicit UpgradingDialog(QWidget *parent = nullptr);
    ~UpgradingDialog() override;

    int angle() const { return _angle; }
    /// Turns the spinner every 200 ms; tests drive it.
    QTimer *spinTimer() const { return _timer; }

protected:
    void paintEvent(QPaintEvent *event) override;

private Q_SLOTS:
    void onTimeout();

private:
    Ui::UpgradingDialog *_ui;
    int _angle = 0; ///< whole degrees
    QTimer *_timer;
};
