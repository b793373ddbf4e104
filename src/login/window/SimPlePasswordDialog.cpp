#include "SimPlePasswordDialog.h"

#include "ChangePasswordForm.h"
#include "UILogImpl.h"
#include "ZeTools.h"
#include "ui_SimPlePasswordDialog.h"

#include <QEvent>

SimPlePasswordDialog::SimPlePasswordDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , _ui(new Ui_SimPlePasswordDialog)
{
    _ui->setupUi(this);
    setFramelessStyleSheet(QStringLiteral(":/stylesheet/style_SimplePassword.qss"));
    setBackgroundEnable(true);
    setTitleBar(_ui->title);
    setFramelessAttribute(ZEFL::Moveable, false);
    const ChangePasswordForm::Widgets widgets{_ui->le_cur, _ui->lb_cur2, _ui->le_new, _ui->lb_new2,
                                              _ui->le_ver, _ui->lb_ver2, _ui->bt_ok};
    _form = std::make_unique<ChangePasswordForm>(widgets, &ZeTools::isValidPassword, "SimPlePasswordDialog");
    ChangePasswordForm::wire(this, widgets, _ui->closebt, _ui->bt_cancel, &SimPlePasswordDialog::checkEnabledBtn,
                             &SimPlePasswordDialog::onLeNewEditingFinsh, &SimPlePasswordDialog::onLeVerEditingFinsh,
                             &SimPlePasswordDialog::_onLeCurEditingFinsh, &SimPlePasswordDialog::onChangeButtonClicked,
                             &SimPlePasswordDialog::onPasswordChangeCallback);
}

SimPlePasswordDialog::~SimPlePasswordDialog()
{
    delete _ui;
}

void SimPlePasswordDialog::onChangeButtonClicked()
{
    _form->confirm();
}

void SimPlePasswordDialog::onPasswordChangeCallback(bool isSuccess, QString errorMsg)
{
    if (_form->finish(this, isSuccess, errorMsg) == ChangePasswordForm::Outcome::Refused)
        UILogImpl("UI", 3, "%s", "onPasswordChangeCallback");
}

void SimPlePasswordDialog::_onLeCurEditingFinsh()
{
    // The current password is judged by the service, not here.
}

bool SimPlePasswordDialog::onLeNewEditingFinsh()
{
    return _form->checkNewPassword();
}

bool SimPlePasswordDialog::onLeVerEditingFinsh()
{
    return _form->checkVerifyPassword();
}

void SimPlePasswordDialog::checkEnabledBtn()
{
    _form->checkEnabledBtn();
}

void SimPlePasswordDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        _ui->retranslateUi(this);
    BaseFramelessDialog::changeEvent(event);
}

#include "moc_SimPlePasswordDialog.cpp"
