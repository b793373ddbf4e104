#pragma once

#include "BaseFramelessDialog.h"
#include "ZeEngineEnums.h"

class Ui_KickoutDialog;

/// The notice that the user was signed out from outside (kick-out or keep-alive time-out). It names
/// the reason and closes with 1 for "sign in again" or 0 for "acknowledge". The login window keeps
/// one for its whole life and runs it modally. GUI thread only.
class KickoutDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(KickoutDialog)
public:
    explicit KickoutDialog(QWidget *parent = nullptr);
    ~KickoutDialog() override;

    /// Chooses the text for the reason; the last call before the dialog shows wins.
    void setKickoutByAuthFail(OrvaSDK::ZeKickOutReason reason);

private:
    Ui_KickoutDialog *_ui;
};
