#pragma once

#include "BaseFramelessDialog.h"

#include <memory>

class Ui_ProxyAlert;

/// The proxy dialog's small message dialog: a failed proxy connection test, with its message, an OK
/// button and a close button, both of which accept. Its owner runs it modally and destroys it
/// afterwards. GUI thread only.
class ProxyAlert : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(ProxyAlert)
public:
    explicit ProxyAlert(QWidget *parent);
    ~ProxyAlert() override;

    void setMessage(const QString &message);

private:
    std::unique_ptr<Ui_ProxyAlert> _ui;
};
