#pragma once

#include "BaseFramelessDialog.h"

#include <memory>

class ChangePasswordForm;
class Ui_PassWordDialog;

/// Changes the signed-in account's password when the enterprise requires strong passwords. The
/// settings page shows it without blocking. GUI thread only.
class PassWordDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(PassWordDialog)
public:
    explicit PassWordDialog(QWidget *parent = nullptr);
    ~PassWordDialog() override;

    /// The strength rule: 8 to 64 UTF-16 units with a lower-case and an upper-case ASCII letter and
    /// an ASCII digit, and, while the enterprise requires strong passwords, one other character
    /// (a space counts as none).
    static bool passwordCheckIsStrong(const QString &password);

public Q_SLOTS:
    void onChangeButtonClicked();
    void onPasswordChangeCallback(bool isSuccess, QString errorMsg);
    void _onLeCurEditingFinsh();
    bool onNewPasswordEditingFinsh();
    bool onVerifyPasswordEditingFinsh();
    void checkEnabledBtn();

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui_PassWordDialog *_ui;
    std::unique_ptr<ChangePasswordForm> _form;
};
