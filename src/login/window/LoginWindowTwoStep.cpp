// Two-step verification: the password page (8) after a code sign-in and the SMS-code page (9)
// after a password sign-in, both entered from the login result's second-factor error.
#include "ErrorCodeHelper.h"
#include "LoginWindow.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeJson.h"
#include "ZeTools.h"
#include "ui_LoginWindow.h"

#include <QAction>
#include <QIcon>
#include <QTimer>

namespace {

constexpr int kPasswordPage = 8;
constexpr int kTwoStepCodePage = 9;

void setWrappedText(QLabel *label, const QString &text)
{
    label->setText(LoginWindow::wrapToLine(label, text));
}

} // namespace

void LoginWindow::_initTwoStepPages()
{
    m_twoStepCountdownTimer = new QTimer(this);
    m_twoStepCountdownTimer->setObjectName(QStringLiteral("twoStepCountdownTimer"));
    const QIcon arrow(QStringLiteral(":/res/home/arraw_down@2x.png"));
    for (QLineEdit *country : {m_ui->le_tsvc_countryCode, m_ui->le_tsvp_countryCode}) {
        country->setFocusPolicy(Qt::NoFocus);
        country->addAction(arrow, QLineEdit::TrailingPosition);
        country->setText(QStringLiteral("+86"));
    }
    m_ui->le_tsvc_captcha->setPlaceholderText(tr("输入验证码"));
    m_ui->le_tsvc_account->setFocusPolicy(Qt::NoFocus);
    m_ui->le_tsvp_account->setFocusPolicy(Qt::NoFocus);
    m_ui->le_tsvp_pwd->setPlaceholderText(tr("输入密码"));
    m_ui->le_tsvp_pwd->setEchoMode(QLineEdit::Password);
    m_ui->bt_tsvp_forgetPwd->setCursor(Qt::PointingHandCursor);
    connect(m_ui->bt_tsvc_getCaptcha, &QToolButton::clicked, this, &LoginWindow::onTwoStepVerifySendClicked);
    connect(m_twoStepCountdownTimer, &QTimer::timeout, this, &LoginWindow::onTwoStepVerifyCountdown);
    connect(m_ui->bt_tsvc_login, &QPushButton::clicked, this, &LoginWindow::onTwoStepVerifyLoginClicked);
    connect(m_ui->bt_tsvp_login, &QPushButton::clicked, this, &LoginWindow::onTwoStepVerifyLoginClicked);
    connect(m_ui->bt_tsvp_forgetPwd, &QToolButton::clicked, this, &LoginWindow::on_bt_forgetCode_clicked);
}

void LoginWindow::_jumpToTwoStepVerifyPage(const QString &json)
{
    QString code;
    QString number;
    bool parsed = false;
    const QVariantMap record = ZeJson::parse(json, &parsed).toMap();
    if (parsed && record.contains(QStringLiteral("account"))) {
        const QStringList parts = record.value(QStringLiteral("account")).toString().split(QLatin1Char('-'));
        code = parts.first();
        number = parts.size() > 1 ? parts.last() : QString();
    }
    if (number.isEmpty()) {
        // Without a number in the record, the account the user typed gives it, split as the SMS
        // sub-page splits it; a code that cannot be read keeps the country code of before, so that
        // the second sign-in never goes out with "+0-".
        const int before = m_areaCode;
        const QString phoneBefore = m_ui->le_phone->text();
        const QString countryBefore = m_ui->le_select_countryCode->text();
        if (_isAccountLogin()) {
            const QString account = m_ui->tv_account->currentText();
            QString digits = account;
            digits.remove(QLatin1Char('+')).remove(QLatin1Char('-'));
            if (ZeTools::isPureNumeric(digits)) {
                // The pre-fill writes the SMS sub-page's fields; they are put back afterwards.
                onAccountVerifyStackChanged(1);
                number = m_ui->le_phone->text();
                code = m_ui->le_select_countryCode->text();
                m_ui->le_phone->setText(phoneBefore);
                m_ui->le_select_countryCode->setText(countryBefore);
            }
        }
        if (m_areaCode <= 0 || number.isEmpty()) {
            m_areaCode = before;
            code.clear();
        }
    } else {
        bool ok = false;
        const int areaCode = code.toInt(&ok);
        m_areaCode = ok && areaCode > 0 ? areaCode : m_areaCode;
    }
    const QString shownCode = code.isEmpty() ? QStringLiteral("+%1").arg(m_areaCode) : code;
    if (!_isAccountLogin()) {
        m_ui->le_tsvp_countryCode->setText(shownCode);
        m_ui->le_tsvp_countryCode->setEnabled(false);
        m_ui->le_tsvp_account->setText(number.isEmpty() ? m_ui->le_phone->text() : number);
        m_ui->stackedWidget->setCurrentIndex(kPasswordPage);
    } else {
        m_ui->le_tsvc_countryCode->setText(shownCode);
        m_ui->le_tsvc_countryCode->setEnabled(false);
        m_ui->le_tsvc_account->setText(number);
        m_ui->stackedWidget->setCurrentIndex(kTwoStepCodePage);
    }
    m_ui->lb_tsvp_error->hide();
    m_ui->lb_tsvc_error->hide();
}

void LoginWindow::onTwoStepVerifySendClicked()
{
    if (m_ui->le_tsvc_account->text().isEmpty())
        return;
    const QByteArray phone = (getAreacodeString() + m_ui->le_tsvc_account->text()).toUtf8();
    OrvaSDK::ZeVerificationCodeType type = OrvaSDK::ZeVerificationCodeType_Login;
    OrvaSdkAdaptor::getInstance()->sendVerifyCode(phone.constData(), type, "", OrvaSDK::ZeVerificationCodeDevice_Sms);
    m_verifyCodeSent = false;
    m_ui->bt_tsvc_getCaptcha->setEnabled(false);
    m_twoStepCountdown = 60;
    m_ui->bt_tsvc_getCaptcha->setText(QString::number(m_twoStepCountdown) + tr("秒后可重新发送"));
    m_twoStepCountdownTimer->start(1000);
    m_twoStepCodePending = true;
}

void LoginWindow::onTwoStepVerifyCountdown()
{
    --m_twoStepCountdown;
    if (m_twoStepCountdown > 0) {
        m_ui->bt_tsvc_getCaptcha->setText(QString::number(m_twoStepCountdown) + tr("秒后可重新发送"));
        return;
    }
    m_ui->bt_tsvc_getCaptcha->setEnabled(true);
    m_ui->bt_tsvc_getCaptcha->setText(tr("发送验证码"));
    m_twoStepCountdownTimer->stop();
}

void LoginWindow::_onVerifyCodeResultOfTwoStep(int result)
{
    // A failed request does not end the countdown: the service limits how often codes are sent.
    setTwoStepVerifyLoginErrorTips(result != 0 ? ErrorCodeHelper::instance()->apiResponseDescription(result)
                                               : tr("验证码已发送"));
    m_twoStepCodePending = false;
}

void LoginWindow::onTwoStepVerifyLoginClicked()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    const int page = m_ui->stackedWidget->currentIndex();
    if (page == kPasswordPage) {
        const QByteArray account = (getAreacodeString() + m_ui->le_tsvp_account->text()).toUtf8();
        const QString password = m_ui->le_tsvp_pwd->text();
        if (password.isEmpty()) {
            setTwoStepPwdLoginErrorTips(tr("请输入密码"));
            return;
        }
        bridge->login(account.toStdString(), password.toStdString());
        // The password completes a code sign-in, so the session stays a code sign-in.
        bridge->setLoginType(OrvaSdkAdaptor::LoginTypeVerifyCode);
        m_twoStepInProgress = true;
    } else if (page == kTwoStepCodePage) {
        const QByteArray account = (getAreacodeString() + m_ui->le_tsvc_account->text()).toUtf8();
        if (m_ui->le_tsvc_account->text().isEmpty()) {
            setTwoStepVerifyLoginErrorTips(tr("请输入手机号"));
            return;
        }
        if (m_ui->le_tsvc_captcha->text().isEmpty()) {
            setTwoStepVerifyLoginErrorTips(tr("请输入验证码"));
            return;
        }
        m_verifyCode = m_ui->le_tsvc_captcha->text();
        bridge->loginVemoraByVerifyCode(account.constData(), m_verifyCode.toUtf8().constData(), "", true);
        m_twoStepInProgress = true;
    }
}

void LoginWindow::setTwoStepPwdLoginErrorTips(const QString &text) const
{
    setWrappedText(m_ui->lb_tsvp_error, text);
    m_ui->lb_tsvp_error->show();
}

void LoginWindow::setTwoStepVerifyLoginErrorTips(const QString &text) const
{
    setWrappedText(m_ui->lb_tsvc_error, text);
    m_ui->lb_tsvc_error->show();
}

void LoginWindow::on_bt_tsvc_back_clicked()
{
    m_ui->stackedWidget->setCurrentIndex(0);
    m_ui->label_login_error->clear();
    m_ui->lb_verify_error->clear();
}

void LoginWindow::on_bt_tsvp_back_clicked()
{
    m_ui->stackedWidget->setCurrentIndex(0);
    m_ui->lb_tsvc_error->clear();
    m_ui->lb_tsvp_error->clear();
}

void LoginWindow::initPasswordDblVerifyTips() const
{
    for (QLabel *tips : {m_ui->lb_tsvc_tips, m_ui->lb_tsvp_tips})
        setWrappedText(tips, tips->text());
}
