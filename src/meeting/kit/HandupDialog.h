#pragma once

#include "BaseFramelessDialog.h"

namespace Ui {
class HandupDialog;
}

/// Tells a participant whom the host muted, and who pressed the floating share window's
/// microphone button, to switch to the big window to raise their hand. Modal; its one button ends
/// the run. The floating window makes one per press, places it beside itself, runs it and deletes
/// it. Stays on top without the window manager. GUI thread only.
class HandupDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(HandupDialog)
public:
    explicit HandupDialog(QWidget *parent = nullptr);
    ~HandupDialog() override;

public Q_SLOTS:
    void on_pushButton_clicked();

private:
    Ui::HandupDialog *_ui = nullptr; // deleted by the destructor
};
