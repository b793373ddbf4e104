// First-login profile (page 10): a number that signed in by SMS code but has no account yet sets a
// name and a password and registers with the code it already typed.
#include "LoginWindow.h"
#include "OrvaSdkAdaptor.h"
#include "ZeCloudConfigPresenter.h"
#include "ui_LoginWindow.h"

#include <QTimer>

void LoginWindow::initSetupPersonalInfo()
{
    m_ui->lineEdit_setupPersonalInfo_name->setPlaceholderText(tr("请输入用户名"));
    m_ui->lineEdit__setupPersonalInfo_pwd->setPlaceholderText(tr("密码由8～16位数字、大小写字母组成"));
    m_ui->lineEdit_setupPersonalInfo_name->clear();
    m_ui->lineEdit__setupPersonalInfo_pwd->clear();
    m_ui->lb_setupPersonalInfo_error->clear();
    m_ui->codetransform->setChecked(false);
    m_ui->lineEdit__setupPersonalInfo_pwd->setEchoMode(QLineEdit::Password);
    m_ui->checkBox_2->setChecked(false);
    // With the licence shown the user must tick the agreement before going on.
    m_ui->pushButton_setupPersonalInfo_ok->setEnabled(
        ZeCloudConfigPresenter::shareInstance()->getValue(QStringLiteral("showLicenseInfo")) != QLatin1String("true"));
    _setAgreementText({m_ui->lb_setupPersonalInfo_policy, m_ui->lb_register1_1}, m_ui->lb_setupPersonalInfo_policy);
}

void LoginWindow::on_checkBox_2_stateChanged(int state)
{
    m_ui->pushButton_setupPersonalInfo_ok->setEnabled(state != Qt::Unchecked);
}

void LoginWindow::on_codetransform_toggled(bool checked)
{
    m_ui->lineEdit__setupPersonalInfo_pwd->setEchoMode(checked ? QLineEdit::Normal : QLineEdit::Password);
}

void LoginWindow::on_lineEdit_setupPersonalInfo_name_textEdited(const QString &text)
{
    if (text.isEmpty())
        return;
    if (_filterNameField(m_ui->lineEdit_setupPersonalInfo_name, m_ui->lb_setupPersonalInfo_error, text))
        return;
    m_ui->lb_setupPersonalInfo_error->clear();
    m_ui->lineEdit_setupPersonalInfo_name->setText(text.simplified());
}

void LoginWindow::on_pushButton_setupPersonalInfo_ok_clicked()
{
    m_passwordToCheck = m_ui->lineEdit__setupPersonalInfo_pwd->text();
    if (!strongPasswordAuthentication(false)) {
        m_ui->lb_setupPersonalInfo_error->setStyleSheet(QStringLiteral("color: rgb(239, 41, 41); font-size: 12px;"));
        m_ui->lb_setupPersonalInfo_error->setText(tr("密码由8-16位数字、大小写字母组成"));
        m_ui->lb_setupPersonalInfo_error->show();
        return;
    }
    const QString phone = QStringLiteral("+%1-").arg(m_areaCode) + m_ui->le_phone->text();
    OrvaSdkAdaptor::getInstance()->newUserRegistration(
        "", phone.toUtf8().constData(), m_ui->lineEdit_setupPersonalInfo_name->text().toUtf8().constData(),
        m_passwordToCheck.toUtf8().constData(), m_ui->le_verify->text().toUtf8().constData());
}

void LoginWindow::on_button_setupPersonalInfo_back_clicked()
{
    m_ui->stackedWidget->setCurrentIndex(0);
    m_ui->account_verify_stackw->setCurrentIndex(1);
    // A running send countdown ends at its next tick; the cleared code needs a new one anyway.
    m_verifyCountdown = 0;
    m_ui->le_phone->clear();
    m_ui->le_verify->clear();
    m_ui->lb_verify_error->clear();
}
