#pragma once

#include "BaseFramelessDialog.h"

/// The server-address dialog, run modally by its caller; `sigOKButtonClicked` follows once it has
/// stored a new address. Until its form exists it stores nothing and only closes. GUI thread only.
class ServerConfigDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(ServerConfigDialog)
public:
    explicit ServerConfigDialog(QWidget *parent = nullptr);
    ~ServerConfigDialog() override;

Q_SIGNALS:
    void sigOKButtonClicked();
};
