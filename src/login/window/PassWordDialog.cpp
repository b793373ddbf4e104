#include "PassWordDialog.h"

#include "ChangePasswordForm.h"
#include "OrvaSdkAdaptor.h"
#include "ui_PassWordDialog.h"

#include <QEvent>

PassWordDialog::PassWordDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , _ui(new Ui_PassWordDialog)
{
    _ui->setupUi(this);
    setFramelessStyleSheet(QStringLiteral(":/stylesheet/style_password.qss"));
    setBackgroundEnable(true);
    setTitleBar(_ui->title);
    setFramelessAttribute(ZEFL::Moveable, false);
    const ChangePasswordForm::Widgets widgets{_ui->mainCurPasswordEntry,    _ui->labelCurPassword2,
                                              _ui->mainNewPasswordEntry,    _ui->labelNewPassword2,
                                              _ui->mainVerifyPasswordEntry, _ui->labelVerifyPassword2,
                                              _ui->generalChangepwdOKButton};
    _form = std::make_unique<ChangePasswordForm>(widgets, &PassWordDialog::passwordCheckIsStrong, "PassWordDialog");
    ChangePasswordForm::wire(this, widgets, _ui->closeButton, _ui->generalChangepwdCancelButton,
                             &PassWordDialog::checkEnabledBtn, &PassWordDialog::onNewPasswordEditingFinsh,
                             &PassWordDialog::onVerifyPasswordEditingFinsh, &PassWordDialog::_onLeCurEditingFinsh,
                             &PassWordDialog::onChangeButtonClicked, &PassWordDialog::onPasswordChangeCallback);
}

PassWordDialog::~PassWordDialog()
{
    delete _ui;
}

bool PassWordDialog::passwordCheckIsStrong(const QString &password)
{
    enum { Lower = 1, Upper = 2, Digit = 4, Other = 8 };
    const int n = password.size();
    if (n < 8 || n > 64)
        return false;
    const OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    const int required = bridge->userInfo.accountFlag13 ? (Lower | Upper | Digit | Other) : (Lower | Upper | Digit);
    int found = 0;
    for (const QChar c : password) {
        const ushort u = c.unicode();
        if (u >= 'a' && u <= 'z')
            found |= Lower;
        else if (u >= 'A' && u <= 'Z')
            found |= Upper;
        else if (u >= '0' && u <= '9')
            found |= Digit;
        else if (u != ' ' && bridge->userInfo.accountFlag13)
            found |= Other;
    }
    return found == required;
}

void PassWordDialog::onChangeButtonClicked()
{
    _form->confirm();
}

void PassWordDialog::onPasswordChangeCallback(bool isSuccess, QString errorMsg)
{
    (void)_form->finish(this, isSuccess, errorMsg);
}

void PassWordDialog::_onLeCurEditingFinsh()
{
    // The current password is judged by the service, not here.
}

bool PassWordDialog::onNewPasswordEditingFinsh()
{
    return _form->checkNewPassword();
}

bool PassWordDialog::onVerifyPasswordEditingFinsh()
{
    return _form->checkVerifyPassword();
}

void PassWordDialog::checkEnabledBtn()
{
    _form->checkEnabledBtn();
}

void PassWordDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        _ui->retranslateUi(this);
    BaseFramelessDialog::changeEvent(event);
}

#include "moc_PassWordDialog.cpp"
