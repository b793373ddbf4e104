#pragma once

#include "BaseFramelessDialog.h"

#include <memory>

class ChangePasswordForm;
class Ui_SimPlePasswordDialog;

/// Changes the signed-in account's password when the enterprise has no strong-password rule: the
/// same dialog as PassWordDialog with the simple rule (`ZeTools::isValidPassword`). GUI thread only.
class SimPlePasswordDialog : public BaseFramelessDialog
{
    Q_OBJECT
    Q_DISABLE_COPY(SimPlePasswordDialog)
public:
    explicit SimPlePasswordDialog(QWidget *parent = nullptr);
    ~SimPlePasswordDialog() override;

protected Q_SLOTS:
    void onChangeButtonClicked();
    void onPasswordChangeCallback(bool isSuccess, QString errorMsg);
    void _onLeCurEditingFinsh();
    bool onLeNewEditingFinsh();
    bool onLeVerEditingFinsh();
    void checkEnabledBtn();
    void changeEvent(QEvent *event) override;

private:
    Ui_SimPlePasswordDialog *_ui;
    std::unique_ptr<ChangePasswordForm> _form;
};
