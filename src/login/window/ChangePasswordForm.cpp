#include "ChangePasswordForm.h"

#include "ErrorCodeHelper.h"
#include "LoginAccountStore.h"
#include "OrvaSdkAdaptor.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

ChangePasswordForm::ChangePasswordForm(const Widgets &widgets, std::function<bool(const QString &)> rule,
                                       const char *context)
    : _w(widgets)
    , _rule(std::move(rule))
    , _context(context)
{
}

namespace {

// The form shows its texts in the dialog's context, which lupdate cannot follow: these marks put
// them in the tables of both dialogs that use the form.
[[maybe_unused]] const char *const kDialogTexts[] = {
    QT_TRANSLATE_NOOP("PassWordDialog", "密码由8-16位数字、大小写字母组成"),
    QT_TRANSLATE_NOOP("PassWordDialog", "您修改的密码与上次相同，请重新输入修改的密码"),
    QT_TRANSLATE_NOOP("PassWordDialog", "密码输入有误，请重新输入"),
    QT_TRANSLATE_NOOP("SimPlePasswordDialog", "密码由8-16位数字、大小写字母组成"),
    QT_TRANSLATE_NOOP("SimPlePasswordDialog", "您修改的密码与上次相同，请重新输入修改的密码"),
    QT_TRANSLATE_NOOP("SimPlePasswordDialog", "密码输入有误，请重新输入"),
};

} // namespace

QString ChangePasswordForm::_tr(const char *text) const
{
    return QCoreApplication::translate(_context, text);
}

void ChangePasswordForm::checkEnabledBtn()
{
    const QString signInPassword = OrvaSdkAdaptor::getInstance()->userInfo.loginText2;
    const QString current = _w.current->text();
    const QString fresh = _w.newPassword->text();
    const QString verify = _w.verify->text();
    if (current.isEmpty() || current == signInPassword)
        _w.currentError->hide();
    const bool freshPasses = !fresh.isEmpty() && _rule(fresh);
    if (fresh.isEmpty() || (freshPasses && fresh != signInPassword))
        _w.newError->hide();
    if (verify.isEmpty() || verify == fresh)
        _w.verifyError->hide();
    _w.confirm->setEnabled(!current.isEmpty() && !fresh.isEmpty() && !verify.isEmpty() && freshPasses);
}

bool ChangePasswordForm::checkNewPassword()
{
    const QString fresh = _w.newPassword->text();
    if (!_rule(fresh)) {
        _w.newError->setText(_tr("密码由8-16位数字、大小写字母组成"));
        _w.newError->show();
        return false;
    }
    if (fresh == OrvaSdkAdaptor::getInstance()->userInfo.loginText2) {
        _w.newError->setText(_tr("您修改的密码与上次相同，请重新输入修改的密码"));
        _w.newError->show();
        return false;
    }
    _w.newError->hide();
    return true;
}

bool ChangePasswordForm::checkVerifyPassword()
{
    const bool same = _w.verify->text() == _w.newPassword->text();
    _w.verifyError->setVisible(!same);
    return same;
}

void ChangePasswordForm::confirm()
{
    _w.currentError->hide();
    if (!checkNewPassword() || !checkVerifyPassword())
        return;
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    const QByteArray account = bridge->userInfo.loginText1.toUtf8();
    const QByteArray current = _w.current->text().toUtf8();
    _sentPassword = _w.newPassword->text();
    const QByteArray fresh = _sentPassword.toUtf8();
    _pending = true;
    bridge->changePassword(account.constData(), current.constData(), fresh.constData(), "");
}

ChangePasswordForm::Outcome ChangePasswordForm::finish(QDialog *dialog, bool isSuccess, const QString &errorMsg)
{
    if (!_takeResult())
        return Outcome::NotMine;
    if (isSuccess) {
        _applySuccess();
        dialog->accept();
        return Outcome::Accepted;
    }
    _showFailure(errorMsg);
    return Outcome::Refused;
}

bool ChangePasswordForm::_takeResult()
{
    const bool mine = _pending;
    _pending = false;
    return mine;
}

void ChangePasswordForm::_showFailure(const QString &errorMsg)
{
    if (errorMsg.contains(QLatin1String("1000016")))
        _w.currentError->setText(ErrorCodeHelper::instance()->apiResponseDescription(1000016));
    else if (errorMsg.contains(QLatin1String("1000017")))
        _w.currentError->setText(ErrorCodeHelper::instance()->apiResponseDescription(1000017));
    else
        _w.currentError->setText(_tr("密码输入有误，请重新输入"));
    _w.currentError->show();
}

void ChangePasswordForm::_applySuccess()
{
    UserInfo &user = OrvaSdkAdaptor::getInstance()->userInfo;
    user.loginText2 = _sentPassword;
    // Only a row that kept the old password keeps the new one; a row without one stays without.
    if (!user.loginText1.isEmpty() && LoginAccountStore::holdsPassword(user.loginText1))
        LoginAccountStore::save(user.loginText1, _sentPassword);
}
