// Sign-in by SMS code: the send button and its countdown, the one receiver of every code flow's
// result, the login button on the SMS sub-page, the country code and the pre-fill from the account.
#include "BaseLineEdit.h"
#include "ErrorCodeHelper.h"
#include "LoginWindow.h"
#include "LoginWindowConfig.h"
#include "OrvaSdkAdaptor.h"
#include "PhoneAreaSelect.h"
#include "UILogImpl.h"
#include "ZeTools.h"
#include "ui_LoginWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTimer>

namespace {

// Qt reads rgba() only with an alpha; these colours are opaque, so they are written as rgb().
const char *const kSendReadyStyle = "QPushButton{color: rgb(0, 76, 255);border: none;}";
const char *const kSendCountingStyle = "QPushButton{color: rgb(155, 155, 155);border: none;}";
constexpr int kResendSeconds = 60;

} // namespace

void LoginWindow::_initCodePages()
{
    m_sendCodeButton = new QPushButton(tr("发送验证码"), m_ui->le_verify);
    m_sendCodeButton->setObjectName(QStringLiteral("bt_send_verify_code"));
    m_sendCodeButton->setCursor(Qt::PointingHandCursor);
    m_sendCodeButton->setStyleSheet(
        QStringLiteral("QPushButton{color: rgb(0, 76, 255);font-weight: 23;font-size: 12px;border: none;}"));
    auto *sendLayout = new QHBoxLayout(m_ui->le_verify);
    sendLayout->setContentsMargins(0, 0, 10, 0);
    sendLayout->addWidget(m_sendCodeButton, 0, Qt::AlignRight);
    connect(m_sendCodeButton, &QPushButton::clicked, this, &LoginWindow::onVerifySendClicked);
    connect(m_verifyCountdownTimer, &QTimer::timeout, this, &LoginWindow::onVerifyCountdown);

    // The success text stays two seconds; then the line holds the wrong-code text a failed code
    // sign-in shows.
    m_verifyMessageTimer = new QTimer(this);
    m_verifyMessageTimer->setObjectName(QStringLiteral("verifyMessageTimer"));
    m_verifyMessageTimer->setSingleShot(true);
    m_verifyMessageTimer->setInterval(2000);
    connect(m_verifyMessageTimer, &QTimer::timeout, this, [this] {
        m_ui->lb_verify_error->hide();
        setLoginVerifyErrorTips(tr("验证码错误"));
    });

    m_ui->le_select_countryCode->createDownArrowView();
    m_ui->le_select_countryCode->setText(QStringLiteral("+86"));
    m_ui->le_select_countryCode->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(m_ui->le_select_countryCode, &BaseLineEdit::clicked, this, &LoginWindow::countryCodebylogin);
    connect(m_ui->le_select_countryCode, &BaseLineEdit::actionClicked, this, &LoginWindow::countryCodebylogin);
    connect(m_ui->le_phone, &QLineEdit::textChanged, this, &LoginWindow::onPhoneleTextChange);
    connect(m_ui->le_verify, &QLineEdit::textChanged, this, &LoginWindow::onverifyleTextChange);
    _initTwoStepPages();
}

QString LoginWindow::getAreacodeString() const
{
    return m_config->showCountryCode ? QStringLiteral("+%1-").arg(m_areaCode) : QString();
}

void LoginWindow::setLoginVerifyErrorTips(const QString &text) const
{
    QLabel *line = m_ui->lb_verify_error;
    line->setContentsMargins(0, 0, 0, 0);
    line->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const QString wrapped = wrapToLine(line, text);
    // Tall enough for the wrapped lines, and no taller: repeated messages keep the same height.
    const int lines = wrapped.count(QLatin1Char('\n')) + 1;
    line->setFixedHeight(lines * line->fontMetrics().lineSpacing() + 2);
    line->setText(wrapped);
}

QString LoginWindow::wrapToLine(const QLabel *label, const QString &text)
{
    // A hidden line keeps the width it had before the page was laid out; the column it sits in is
    // its parent's width less the layout's margins.
    int width = label->width();
    if (const QWidget *parent = label->parentWidget()) {
        int column = parent->contentsRect().width();
        if (const QLayout *layout = parent->layout())
            column -= layout->contentsMargins().left() + layout->contentsMargins().right();
        if (label->maximumWidth() < column)
            column = label->maximumWidth();
        width = qMax(width, column);
    }
    QString wrapped = text;
    ZeTools::textWrapContent(wrapped, label->fontMetrics(), width);
    return wrapped;
}

void LoginWindow::_showLoginVerifyError(const QString &text)
{
    setLoginVerifyErrorTips(text);
    m_ui->lb_verify_error->show();
}

void LoginWindow::_sendButtonReady()
{
    m_sendCodeButton->setEnabled(true);
    m_sendCodeButton->setStyleSheet(QLatin1String(kSendReadyStyle));
    m_sendCodeButton->setText(tr("发送验证码"));
}

void LoginWindow::onVerifySendClicked()
{
    const QString prefix = getAreacodeString();
    const QString phone = prefix + m_ui->le_phone->text();
    // Other countries' numbers are left to the service; only mainland numbers are checked here.
    if (prefix.contains(QLatin1String("+86")) && !ZeTools::isValidPhone(phone)) {
        _showLoginVerifyError(tr("手机号输入有误，请重新输入"));
        return;
    }
    m_ui->lb_verify_error->hide();
    setLoginVerifyErrorTips(tr("验证码错误"));
    const QByteArray name = m_config->showCustomName ? m_ui->le_custom_name->text().toUtf8() : QByteArray();
    OrvaSDK::ZeVerificationCodeType type = OrvaSDK::ZeVerificationCodeType_Login;
    OrvaSdkAdaptor::getInstance()->sendVerifyCode(phone.toUtf8().constData(), type, name.constData(),
                                                  OrvaSDK::ZeVerificationCodeDevice_Sms);
    m_verifyCodeSent = false;
    m_verifyMessageTimer->stop();

    m_sendCodeButton->setStyleSheet(QLatin1String(kSendCountingStyle));
    m_sendCodeButton->setEnabled(false);
    m_verifyCountdown = kResendSeconds;
    m_sendCodeButton->setText(QString::number(m_verifyCountdown) + tr("秒后可重新发送"));
    m_verifyCountdownTimer->start(1000);
    _showLoginVerifyError(tr("验证码已发送"));
}

void LoginWindow::onVerifyCountdown()
{
    --m_verifyCountdown;
    if (m_verifyCountdown < 1) {
        _sendButtonReady();
        m_verifyCountdownTimer->stop();
        return;
    }
    m_sendCodeButton->setText(QString::number(m_verifyCountdown) + tr("秒后可重新发送"));
}

void LoginWindow::onSendVerifyCodeCallback(QString jsonStr)
{
    // Every code flow reacts to the result signal alone.
    Q_UNUSED(jsonStr)
}

void LoginWindow::onVerifyCodeResult(int result, QString jsonStr)
{
    Q_UNUSED(jsonStr)
    UILogImpl("UI", 2, "%s result:%d recovery:%d register:%d twoStep:%d", __FUNCTION__, result,
              m_findPasswordPending || m_findPasswordResendPending, m_registerPending || m_registerResendPending,
              m_twoStepCodePending);
    m_verifyCodeSent = true;
    if (m_findPasswordPending || m_findPasswordResendPending)
        _onVerifyCodeResultOfRecovery(result);
    else if (m_registerPending || m_registerResendPending)
        _onVerifyCodeResultOfRegister(result);
    else if (m_twoStepCodePending)
        _onVerifyCodeResultOfTwoStep(result);
    else
        _onVerifyCodeResultOfSms(result);
}

void LoginWindow::_onVerifyCodeResultOfSms(int result)
{
    if (result != 0) {
        // A late failure shown on another page changes nothing there.
        if (m_ui->stackedWidget->currentIndex() != 0 || m_ui->account_verify_stackw->currentIndex() != 1)
            return;
        m_verifySendFailed = true;
        _showLoginVerifyError(ErrorCodeHelper::instance()->apiResponseDescription(result));
        _sendButtonReady();
        m_verifyCountdownTimer->stop();
        return;
    }
    m_verifySendFailed = false;
    m_verifyMessageTimer->start();
}

void LoginWindow::onPhoneleTextChange(const QString &text)
{
    if (text.isEmpty() || !m_verifyCodeSent) {
        m_ui->bt_login->setEnabled(false);
        m_ui->label_login_error->hide();
        return;
    }
    m_ui->bt_login->setEnabled(!m_ui->le_verify->text().isEmpty()
                               && (!m_config->showCustomName || !m_ui->le_custom_name->text().isEmpty()));
}

void LoginWindow::onverifyleTextChange(const QString &text)
{
    if (text.isEmpty() || !m_verifyCodeSent) {
        m_ui->bt_login->setEnabled(false);
        return;
    }
    m_ui->bt_login->setEnabled(!m_ui->le_phone->text().isEmpty()
                               && (!m_config->showCustomName || !m_ui->le_custom_name->text().isEmpty()));
}

void LoginWindow::on_le_custom_name_textChanged(const QString &text)
{
    if (text.isEmpty() || !m_verifyCodeSent) {
        m_ui->bt_login->setEnabled(false);
        return;
    }
    if (m_config->showCustomName)
        m_ui->bt_login->setEnabled(!m_ui->le_phone->text().isEmpty() && !m_ui->le_verify->text().isEmpty());
}

void LoginWindow::_toggleAreaSelect(PhoneAreaSelect *picker, const QPoint &pos, const QSize &size,
                                    const std::function<void(int, QString)> &chosen)
{
    if (picker->isVisible()) {
        picker->hide();
        return;
    }
    if (picker->parentWidget() != this)
        picker->setParent(this);
    picker->move(pos);
    picker->show();
    picker->raise();
    picker->resizeContent(size.width(), size.height());
    picker->selectCallback = chosen;
}

void LoginWindow::countryCodebylogin()
{
    QWidget *row = m_ui->Widget_VerigyCode_login;
    const QPoint corner = row->mapTo(this, QPoint(0, 0));
    _toggleAreaSelect(m_loginAreaSelect, QPoint(corner.x() - 2, corner.y() + row->height() + 3),
                      QSize(row->width() + 4, m_loginAreaSelect->height()), [this](int code, const QString &) {
                          m_areaCode = code;
                          m_ui->le_select_countryCode->setText(QStringLiteral("+%1").arg(code));
                      });
}

void LoginWindow::onAccountVerifyStackChanged(int index)
{
    const QString account = m_ui->tv_account->currentText();
    if (index != 1 || account.isEmpty())
        return;
    QString digits = account;
    digits.remove(QLatin1Char('+')).remove(QLatin1Char('-'));
    if (!ZeTools::isPureNumeric(digits)) {
        m_ui->le_phone->clear();
        return;
    }
    QString code = QStringLiteral("+86");
    QString phone;
    if (!account.contains(QLatin1Char('-'))) {
        if (!account.contains(QLatin1Char('+'))) {
            phone = account;
        } else if (account.startsWith(QLatin1Char('+'))) {
            const QString known = m_loginAreaSelect->matchCountryCode(digits);
            if (!known.isEmpty()) {
                code = account.left(known.size() + 1);
                phone = account.mid(known.size() + 1);
            }
        }
    } else if (account.startsWith(QLatin1Char('-'))) {
        phone = account.mid(1);
    } else {
        const QStringList parts = account.split(QLatin1Char('-'));
        if (parts.size() >= 2 && !parts.at(1).isEmpty()) {
            code = parts.at(0);
            phone = parts.at(1);
        }
    }
    if (!code.isEmpty() && !code.contains(QLatin1Char('+')))
        code.prepend(QLatin1Char('+'));
    m_areaCode = code.toInt(); // "+86" reads as 86; anything else that is not a number as 0
    m_ui->le_select_countryCode->setText(code);
    m_ui->le_phone->setText(phone);
}
