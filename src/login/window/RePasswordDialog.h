#pragma once

#include "BaseFramelessDialog.h"

class Ui_RePasswordDialog;

/// Makes the user set a new password before the account can be used: after a sign-in whose account
/// must change its initial password, or one refused because the enterprise raised its password
/// rules. The login window runs it modally with the values of the sign-in and learns the outcome
/// through `sgPasswordChange`. GUI thread only.
class RePasswordDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(RePasswordDialog)
public:
    enum LoginType
    {
        PasswordLogin = 0,
        VerifyCodeLogin = 1,
    };
    Q_ENUM(LoginType)

    RePasswordDialog(const QString &account, const QString &oldPassword, const QString &verifyCode,
                     LoginType loginType, bool twoStepVerified, QWidget *parent = nullptr);
    ~RePasswordDialog() override;

Q_SIGNALS:
    void sgPasswordChange(bool isSuccess, QString curPWD, QString curAccount);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

protected Q_SLOTS:
    bool onNewPasswordEditingFinsh();
    bool onVerifyPasswordEditingFinsh();
    void onNewPasswordEdit(QString text);
    void onVerPasswordEdit(QString text);
    void onChangeButtonClicked();
    void onPasswordChangeCallback(bool isSuccess, QString errorMsg);
    void on_switch_toggled(bool checked);
    void onCancleClicked();

private:
    Ui_RePasswordDialog *_ui;
    const QString m_account;
    const QString m_oldPassword;
    const QString m_verifyCode;
    const LoginType m_loginType;
    const bool m_twoStepVerified;
    bool _pending = false; // a request of this dialog waits for its result
};
