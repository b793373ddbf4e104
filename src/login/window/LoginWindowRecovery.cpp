// Password recovery (pages 3 and 4), the sign-up password rule, the new-password hint and the
// resend countdown that registration shares.
#include "BaseLineEdit.h"
#include "ErrorCodeHelper.h"
#include "ImageButton.h"
#include "LoginWindow.h"
#include "OrvaSdkAdaptor.h"
#include "PhoneAreaSelect.h"
#include "UILogImpl.h"
#include "ZeApplication.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeTools.h"
#include "ui_LoginWindow.h"

#include <QRegExpValidator>
#include <QTimer>

namespace {

constexpr int kAccountPage = 3;
constexpr int kCodePage = 4;
const char *const kRedLine = "color: rgb(239, 41, 41); font-size: 12px;";
const char *const kHiddenIcon = ":/res/login/ic_content_hide.png";
const char *const kShownIcon = ":/res/login/ic_content_show.png";
// The symbols of which a strong password holds at least one.
const char *const kStrongSymbols = "-().&@?'\"#,/+!$%*~`^=_{}|[];:\\";

} // namespace

void LoginWindow::_initRecoveryPages()
{
    m_ui->le_countryCode->createDownArrowView();
    m_ui->le_countryCode->setIconVisible(false);
    m_ui->le_countryCode->setText(QStringLiteral("+86"));
    m_ui->le_countryName->createDownArrowView();
    m_ui->le_countryName->setText(tr("中国"));
    connect(m_ui->le_countryCode, &BaseLineEdit::clicked, this, &LoginWindow::countryCodebyForgetCode);
    connect(m_ui->le_countryName, &BaseLineEdit::clicked, this, &LoginWindow::countryCodebyForgetCode);
    connect(m_ui->le_countryName, &BaseLineEdit::actionClicked, this, &LoginWindow::countryCodebyForgetCode);
    m_ui->phoneNum->setPlaceholderText(tr("请输入您的手机号"));
    m_ui->lineEdit_verificationCode->setPlaceholderText(tr("请输入验证码"));
    m_ui->lineEdit_newCode->setPaddingRight(0);
    m_ui->lineEdit_newCode->setEchoMode(QLineEdit::Password);
    m_ui->bt_eye->setIcon(QLatin1String(kHiddenIcon));
    connect(m_ui->bt_emailFindCode, &QPushButton::clicked, this, &LoginWindow::hideEmailFindCodePage);
    m_ui->label_phoneNum->hide();

    m_findPasswordTimer = new QTimer(this);
    m_findPasswordTimer->setObjectName(QStringLiteral("findPasswordTimer"));
    connect(m_findPasswordTimer, &QTimer::timeout, this, &LoginWindow::onTimerEvent);
}

void LoginWindow::on_bt_forgetCode_clicked()
{
    m_ui->phoneNum->clear();
    m_ui->label_phoneNum->clear();
    m_ui->label_phoneNum->hide();
    m_ui->stackedWidget->setCurrentIndex(kAccountPage);
}

void LoginWindow::hideEmailFindCodePage(bool phoneMode)
{
    m_ui->label_phoneNum->clear();
    m_findPasswordMode = phoneMode ? 0 : 1;
    if (phoneMode)
        m_ui->lineEdit_verificationCode->numberInput(6);
    m_ui->label_findCode->setText(phoneMode ? tr("手机号找回密码") : tr("邮箱号找回密码"));
    m_ui->widget_11->setVisible(phoneMode);
    m_ui->widget_emailFindCode->setVisible(phoneMode);
    m_ui->phoneNum->clear();
    m_ui->phoneNum->setPlaceholderText(phoneMode ? tr("请输入您的手机号") : tr("请输入您的邮箱号"));
    const QValidator *previous = m_ui->phoneNum->validator();
    m_ui->phoneNum->setValidator(
        new QRegExpValidator(QRegExp(phoneMode ? QStringLiteral("[0-9]+$") : QStringLiteral(".*")), m_ui->phoneNum));
    delete previous;
}

void LoginWindow::on_phoneNum_textChanged(const QString &text)
{
    const QString placeholder = m_findPasswordMode == 0 ? tr("请输入您的手机号") : tr("请输入您的邮箱号");
    m_ui->phoneNum->setPlaceholderText(text.isEmpty() ? placeholder : QString());
}

void LoginWindow::on_lineEdit_verificationCode_textChanged(const QString &text)
{
    m_ui->lineEdit_verificationCode->setPlaceholderText(text.isEmpty() ? tr("请输入验证码") : QString());
}

void LoginWindow::on_bt_back_2_clicked()
{
    if (m_findPasswordMode == 1)
        hideEmailFindCodePage(true);
    else
        m_ui->stackedWidget->setCurrentIndex(0);
}

void LoginWindow::setFindPasswordErrorTips(const QString &text) const
{
    m_ui->label_phoneNum->setText(wrapToLine(m_ui->label_phoneNum, text));
    m_ui->label_phoneNum->show();
}

void LoginWindow::on_bt_next_clicked()
{
    const QString typed = m_ui->phoneNum->text();
    QString account;
    if (m_findPasswordMode == 1) {
        if (typed.isEmpty() || !ZeTools::isValidEmail(typed)) {
            m_ui->label_phoneNum->setStyleSheet(QLatin1String(kRedLine));
            m_ui->label_phoneNum->setText(typed.isEmpty() ? tr("请输入邮箱") : tr("邮箱格式错误"));
            m_ui->label_phoneNum->show();
            return;
        }
        account = typed;
    } else {
        // Only the service judges the number itself.
        if (typed.isEmpty()) {
            m_ui->label_phoneNum->setStyleSheet(QLatin1String(kRedLine));
            m_ui->label_phoneNum->setText(tr("手机号输入有误，请检查后重新输入"));
            m_ui->label_phoneNum->show();
            return;
        }
        account = QStringLiteral("+%1-").arg(m_areaCode) + typed;
    }
    // The same account while its code is still fresh goes on without a new code.
    if (account == m_findPasswordAccount && m_resendCountdown != 0) {
        m_ui->stackedWidget->setCurrentIndex(kCodePage);
        return;
    }
    m_findPasswordAccount = account;
    m_findPasswordPending = true;
    OrvaSDK::ZeVerificationCodeType type = OrvaSDK::ZeVerificationCodeType_FindPassword;
    OrvaSdkAdaptor::getInstance()->sendVerifyCode(account.toUtf8().constData(), type, "",
                                                  m_findPasswordMode == 0 ? OrvaSDK::ZeVerificationCodeDevice_Sms
                                                                          : OrvaSDK::ZeVerificationCodeDevice_Email);
    m_verifyCodeSent = false;
}

void LoginWindow::_onVerifyCodeResultOfRecovery(int result)
{
    if (!m_findPasswordPending) {
        // A resend's result: its page tells a failure and gives the button back at the next tick.
        m_findPasswordResendPending = false;
        if (result != 0) {
            m_ui->label_NewPasswordErr->setStyleSheet(QLatin1String(kRedLine));
            m_ui->label_NewPasswordErr->setText(
                wrapToLine(m_ui->label_NewPasswordErr, ErrorCodeHelper::instance()->apiResponseDescription(result)));
            m_ui->label_NewPasswordErr->show();
            m_resendCountdown = 0;
        }
        return;
    }
    m_ui->label_phoneNum->setStyleSheet(QLatin1String(kRedLine));
    if (result != 0) {
        setFindPasswordErrorTips(ErrorCodeHelper::instance()->apiResponseDescription(result));
        m_findPasswordPending = false;
        return;
    }
    m_ui->label_phoneNum->clear();
    m_ui->label_phoneNum->hide();
    const bool email = m_findPasswordMode == 1;
    if (!email)
        m_ui->lineEdit_verificationCode->numberInput(6);
    m_ui->label_findCode_2->setText(email ? tr("邮箱号找回密码") : tr("手机号找回密码"));
    OrvaSdkAdaptor::getInstance()->getEnterpriseConfig(m_ui->phoneNum->text().toUtf8().constData());

    QString notice;
    if (email && ZeApplication::currentLanguage() == QLatin1String("en_US")) {
        notice = QStringLiteral("The verification code has been sent ");
    } else if (email) {
        const QString shown = m_findPasswordAccount.size() < 23 ? m_findPasswordAccount
                                                                : m_findPasswordAccount.left(11) + QStringLiteral("...")
                                                                      + m_findPasswordAccount.right(11);
        notice = tr("已向") + QLatin1Char(' ') + shown + QLatin1Char(' ') + tr("发送验证码信息");
    } else {
        notice = tr("已向") + QLatin1Char(' ') + m_findPasswordAccount + QLatin1Char(' ') + tr("发送验证码短信");
    }
    m_ui->label_notice->setText(notice);

    m_ui->bt_eye->setIcon(QLatin1String(kHiddenIcon));
    m_newPasswordVisible = false;
    m_ui->lineEdit_newCode->setEchoMode(QLineEdit::Password);
    m_ui->lineEdit_verificationCode->clear();
    m_ui->lineEdit_newCode->clear();
    m_ui->label_NewPasswordErr->clear();
    m_ui->stackedWidget->setCurrentIndex(kCodePage);
    if (!m_findPasswordTimer->isActive())
        m_findPasswordTimer->start(1000);
    m_resendCountdown = 60;
    // The button shows the count at once rather than a blank until the first tick.
    m_ui->bt_resend->setText(QString::number(m_resendCountdown) + tr("s后重新发送"));
    m_ui->bt_resend->setEnabled(false);
    m_ui->bt_resend->setStyleSheet(QStringLiteral("QToolButton{color:rgba(57,57,70,0.4)}"));
    onPasswordSecurityDidChanged();
    m_findPasswordPending = false;
}

void LoginWindow::onPasswordSecurityDidChanged()
{
    const bool strong = OrvaSdkAdaptor::getInstance()->userInfo.accountFlag13;
    m_ui->lineEdit_newCode->setPlaceholderText(strong ? tr("8-16位数字、大小写字母和字符组成")
                                                      : tr("密码由8~16位数字、大小写字母组成"));
}

void LoginWindow::onTimerEvent()
{
    // The count goes on on every page, so that "next" on page 3 knows whether the code is fresh.
    const bool counting = m_resendCountdown != 0;
    if (counting)
        --m_resendCountdown;
    const int page = m_ui->stackedWidget->currentIndex();
    if (page != kCodePage && page != kRegisterCodePage)
        return;
    const QString text = counting ? QString::number(m_resendCountdown) + tr("s后重新发送") : tr("重新发送");
    const char *colour = counting ? "color:rgba(57,57,70,0.4)" : "color:rgba(56,118,255,1)";
    if (page == kCodePage) {
        m_ui->bt_resend->setText(text);
        m_ui->bt_resend->setEnabled(!counting);
        m_ui->bt_resend->setStyleSheet(QStringLiteral("QToolButton{%1}").arg(QLatin1String(colour)));
    } else {
        m_ui->bt_register2_resend->setText(text);
        m_ui->bt_register2_resend->setEnabled(!counting);
        m_ui->bt_register2_resend->setStyleSheet(QStringLiteral("QPushButton{%1}").arg(QLatin1String(colour)));
    }
}

void LoginWindow::on_bt_resend_clicked()
{
    OrvaSDK::ZeVerificationCodeType type = OrvaSDK::ZeVerificationCodeType_FindPassword;
    OrvaSdkAdaptor::getInstance()->sendVerifyCode(m_findPasswordAccount.toUtf8().constData(), type, "",
                                                  m_findPasswordMode == 0 ? OrvaSDK::ZeVerificationCodeDevice_Sms
                                                                          : OrvaSDK::ZeVerificationCodeDevice_Email);
    m_verifyCodeSent = false;
    m_resendCountdown = 60;
    m_findPasswordResendPending = true;
}

void LoginWindow::on_bt_eye_clicked(bool checked)
{
    Q_UNUSED(checked)
    m_newPasswordVisible = !m_newPasswordVisible;
    m_ui->bt_eye->setIcon(QLatin1String(m_newPasswordVisible ? kShownIcon : kHiddenIcon));
    m_ui->lineEdit_newCode->setEchoMode(m_newPasswordVisible ? QLineEdit::Normal : QLineEdit::Password);
}

void LoginWindow::on_bt_back_3_clicked()
{
    m_ui->stackedWidget->setCurrentIndex(kAccountPage);
}

void LoginWindow::on_bt_finish_clicked()
{
    m_passwordToCheck = m_ui->lineEdit_newCode->text();
    m_findPasswordCode = m_ui->lineEdit_verificationCode->text();
    const bool strong = OrvaSdkAdaptor::getInstance()->userInfo.accountFlag13;
    const bool passed = strongPasswordAuthentication(strong);
    const bool codeLengthOk = m_findPasswordCode.size() == 4 || m_findPasswordCode.size() == 6;
    if (passed && !codeLengthOk) {
        ZeToast::instance()->show(this, tr("验证码不正确，请检查后重新输入"), ZeToast::Info, QString());
        return;
    }
    if (passed) {
        m_account = m_findPasswordAccount;
        m_password = m_passwordToCheck;
        OrvaSdkAdaptor::getInstance()->forgetCodeChangeCode(
            m_findPasswordAccount.toUtf8().constData(), m_passwordToCheck.toUtf8().constData(),
            m_findPasswordCode.toUtf8().constData(),
            m_findPasswordMode == 0 ? OrvaSDK::ZeVerificationCodeDevice_Sms : OrvaSDK::ZeVerificationCodeDevice_Email);
        return;
    }
    m_ui->label_NewPasswordErr->setStyleSheet(QLatin1String(kRedLine));
    const QString text = strong ? tr("8-16位数字、大小写字母和字符组成") : tr("密码由8~16位数字、大小写字母组成");
    m_ui->label_NewPasswordErr->setText(wrapToLine(m_ui->label_NewPasswordErr, text));
    m_ui->label_NewPasswordErr->show();
}

bool LoginWindow::strongPasswordAuthentication(bool strong) const
{
    const QString &password = m_passwordToCheck;
    if (password.size() < 8 || password.size() > 16)
        return false;
    bool upper = false;
    bool lower = false;
    bool digit = false;
    bool symbol = false;
    const QString symbols = QString::fromLatin1(kStrongSymbols);
    for (const QChar c : password) {
        const ushort u = c.unicode();
        upper = upper || (u >= 'A' && u <= 'Z');
        lower = lower || (u >= 'a' && u <= 'z');
        digit = digit || (u >= '0' && u <= '9');
        symbol = symbol || symbols.contains(c);
    }
    return upper && lower && digit && (!strong || symbol);
}

void LoginWindow::countryCodebyForgetCode()
{
    const bool registration = m_ui->stackedWidget->currentIndex() == 5;
    QWidget *anchor = registration ? m_ui->widget_12 : m_ui->widget_11;
    const QRect area(anchor->mapTo(this, QPoint(0, 0)), anchor->size());
    _toggleAreaSelect(m_findPasswordAreaSelect, QPoint(area.left() - 2, area.bottom() + 4),
                      QSize(anchor->width() + 4, 195), [this, registration](int code, const QString &name) {
                          m_areaCode = code;
                          const QString shown = QStringLiteral("+%1").arg(code);
                          (registration ? m_ui->le_register1_countrycode : m_ui->le_countryCode)->setText(shown);
                          (registration ? m_ui->le_register1_countryname : m_ui->le_countryName)->setText(name);
                      });
}
