// Registration (pages 5 to 7), the agreement sentence of pages 5 and 10 and the display-name
// character filter of the registration, join and profile names.
#include "BaseLineEdit.h"
#include "ErrorCodeHelper.h"
#include "LoginWindow.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeApplication.h"
#include "ZeCapability.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeTools.h"
#include "joinmeetingwithurl.h"
#include "ui_LoginWindow.h"

#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPair>
#include <QRegExpValidator>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <QUrl>
#include <QVector>

namespace {

constexpr int kPhonePage = 5;
constexpr int kProfilePage = 7;
const char *const kRegisterRedLine = "color: rgb(239, 41, 41); font-size: 12px;";
const char *const kRegisterHintLine = "color: rgba(57, 57, 70, 0.6); font-size: 12px;";
const char *const kAgreementStyle = " font: 12px;spacing:5px;color: rgba(57, 57, 70, 0.8); ";

bool licenceShown()
{
    return ZeCloudConfigPresenter::shareInstance()->getValue(QStringLiteral("showLicenseInfo"))
           == QLatin1String("true");
}

void setRedText(QLabel *label, const QString &text)
{
    label->setStyleSheet(QLatin1String(kRegisterRedLine));
    label->setText(LoginWindow::wrapToLine(label, text));
    label->show();
}

// Characters a display name may hold when the server sends no list of its own.
bool builtInNameCharacter(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 0x20 && u <= 0x7E) || (u >= 0xA0 && u <= 0xBE) || (u >= 0x2E80 && u <= 0xA4CF)
           || (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFFEF) || (u >= 0x2000 && u <= 0x201F) || u == '\r'
           || u == '\n';
}

// The server's list: character classes separated by ";", written with \uXXXX escapes.
QRegularExpression serverNamePattern(QString list)
{
    if (list.endsWith(QLatin1Char(';')))
        list.chop(1);
    static const QRegularExpression escape(QStringLiteral("\\\\u([0-9a-fA-F]{4})"));
    QString classes;
    int last = 0;
    for (auto it = escape.globalMatch(list); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        classes += list.mid(last, m.capturedStart() - last);
        classes += QChar(m.captured(1).toUShort(nullptr, 16));
        last = m.capturedEnd();
    }
    classes += list.mid(last);
    QStringList alternatives;
    for (const QString &one : classes.split(QLatin1Char(';')))
        alternatives << QLatin1Char('[') + one + QLatin1Char(']');
    return QRegularExpression(QStringLiteral("^(?:%1)$").arg(alternatives.join(QLatin1Char('|'))));
}

} // namespace

void LoginWindow::_initRegisterPages()
{
    m_ui->le_register1_countrycode->createDownArrowView();
    m_ui->le_register1_countrycode->setIconVisible(false);
    m_ui->le_register1_countrycode->setText(QStringLiteral("+86"));
    m_ui->le_register1_countryname->createDownArrowView();
    m_ui->le_register1_countryname->setText(tr("中国"));
    connect(m_ui->le_register1_countrycode, &BaseLineEdit::clicked, this, &LoginWindow::countryCodebyForgetCode);
    connect(m_ui->le_register1_countryname, &BaseLineEdit::clicked, this, &LoginWindow::countryCodebyForgetCode);
    connect(m_ui->le_register1_countryname, &BaseLineEdit::actionClicked, this, &LoginWindow::countryCodebyForgetCode);
    m_registerTimer = new QTimer(this);
    m_registerTimer->setObjectName(QStringLiteral("registerTimer"));
    connect(m_registerTimer, &QTimer::timeout, this, &LoginWindow::onTimerEvent);
    m_ui->label_register1_info->hide();
    // Links open only through the window's own check, never by the labels themselves.
    for (QLabel *label : {m_ui->lb_register1_1, m_ui->lb_setupPersonalInfo_policy}) {
        label->setOpenExternalLinks(false);
        label->setTextFormat(Qt::RichText);
        connect(label, &QLabel::linkActivated, this, &LoginWindow::_openAgreementLink);
    }
}

void LoginWindow::on_bt_register_clicked()
{
    m_ui->bt_register1_next->setEnabled(!licenceShown());
    m_ui->le_register1_countrycode->setText(QStringLiteral("+86"));
    m_ui->le_register1_countryname->setText(tr("中国"));
    const QValidator *previous = m_ui->le_register1_phonenum->validator();
    m_ui->le_register1_phonenum->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("[0-9]+$")), m_ui->le_register1_phonenum));
    delete previous;
    m_ui->le_register1_phonenum->setPlaceholderText(tr("请输入您的手机号"));
    m_ui->stackedWidget->setCurrentIndex(kPhonePage);
}

void LoginWindow::on_checkBox_clicked(bool checked)
{
    m_ui->bt_register1_next->setEnabled(checked);
}

void LoginWindow::on_bt_register1_back_clicked()
{
    m_ui->stackedWidget->setCurrentIndex(0);
    m_ui->le_register1_phonenum->clear();
    m_ui->label_register1_info->hide();
    m_ui->checkBox->setChecked(false);
    m_ui->lb_verify_error->clear();
}

void LoginWindow::on_bt_register1_next_clicked()
{
    // The number is not checked here: the service's answer decides.
    m_registerPending = true;
    m_registerPhone = QStringLiteral("+%1-").arg(m_areaCode) + m_ui->le_register1_phonenum->text();
    OrvaSDK::ZeVerificationCodeType type = OrvaSDK::ZeVerificationCodeType_Register;
    OrvaSdkAdaptor::getInstance()->sendVerifyCode(m_registerPhone.toUtf8().constData(), type, "",
                                                  OrvaSDK::ZeVerificationCodeDevice_Sms);
    m_verifyCodeSent = false;
    m_ui->le_register2_verificationcode->clear();
}

void LoginWindow::_onVerifyCodeResultOfRegister(int result)
{
    ErrorCodeHelper *errors = ErrorCodeHelper::instance();
    if (!m_registerPending) {
        // A resend's result: its page tells a failure and gives the button back at the next tick.
        m_registerResendPending = false;
        if (result != 0) {
            setRedText(m_ui->lb_register2__warning, errors->apiResponseDescription(result));
            m_resendCountdown = 0;
        }
        return;
    }
    if (result != 0) {
        setRedText(m_ui->label_register1_info, errors->apiResponseDescription(result));
        m_registerPending = false;
        return;
    }
    m_ui->label_register1_info->clear();
    m_ui->lb_register2__warning->clear();
    m_ui->le_register2_verificationcode->setPlaceholderText(tr("请输入验证码"));
    m_ui->le_register2_verificationcode->numberInput(6);
    m_ui->lb_register2_notice->setText(ZeTools::joinLabel(tr("已向"), m_registerPhone) + tr("发送验证码短信"));
    m_ui->stackedWidget->setCurrentIndex(kRegisterCodePage);
    m_ui->lb_register2__warning->setStyleSheet(QLatin1String(kRegisterRedLine));
    if (m_registerTimer->isActive()) {
        m_registerTimer->stop();
        m_resendCountdown = 0;
    }
    m_registerTimer->start(1000);
    m_registerPending = false;
    m_resendCountdown = 60;
    // The button shows the count at once rather than a blank until the first tick.
    m_ui->bt_register2_resend->setText(QString::number(m_resendCountdown) + tr("s后重新发送"));
    m_ui->bt_register2_resend->setEnabled(false);
    m_ui->bt_register2_resend->setStyleSheet(QStringLiteral("QPushButton{color:rgba(57,57,70,0.4)}"));
}

void LoginWindow::on_bt_register2_back_clicked()
{
    if (m_registerTimer->isActive()) {
        m_resendCountdown = 0;
        m_registerTimer->stop();
        m_ui->bt_register2_resend->setText(tr("发送"));
    }
    m_ui->stackedWidget->setCurrentIndex(kPhonePage);
}

void LoginWindow::on_bt_register2_resend_clicked()
{
    OrvaSDK::ZeVerificationCodeType type = OrvaSDK::ZeVerificationCodeType_Register;
    OrvaSdkAdaptor::getInstance()->sendVerifyCode(m_registerPhone.toUtf8().constData(), type, "",
                                                  OrvaSDK::ZeVerificationCodeDevice_Sms);
    m_verifyCodeSent = false;
    m_resendCountdown = 60;
    m_ui->lb_register2__warning->clear();
    m_registerResendPending = true;
}

void LoginWindow::on_bt_register2_next_clicked()
{
    OrvaSdkAdaptor::getInstance()->checkVerifyCode(m_registerPhone.toUtf8().constData(),
                                                   m_ui->le_register2_verificationcode->text().toUtf8().constData());
}

void LoginWindow::onCheckVerifyCodeResult(int code)
{
    if (code != 0) {
        setRedText(m_ui->lb_register2__warning, ErrorCodeHelper::instance()->apiResponseDescription(code));
        return;
    }
    m_ui->le_register3_name->setPlaceholderText(tr("请输入您的名称"));
    m_ui->le_register3_code->setPlaceholderText(tr("密码由8-16位数字、大小写字母组成"));
    m_ui->le_register3_email->setPlaceholderText(tr("请输入您的企业邮箱"));
    m_ui->le_register3_name->clear();
    m_ui->le_register3_code->clear();
    m_ui->le_register3_code->setEchoMode(QLineEdit::Password);
    m_ui->code_switch->setChecked(false);
    m_ui->le_register3_email->clear();
    m_ui->bt_register3_warning->clear();
    m_ui->stackedWidget->setCurrentIndex(kProfilePage);
    fitPasswordRule();
}

void LoginWindow::fitPasswordRule()
{
    // The password rule is the field's placeholder where it fits the field, as in Chinese; where
    // it would be cut (a longer language), the field asks for the password and the rule stands
    // whole under the fields, where a failed check shows it in red.
    QLineEdit *field = m_ui->le_register3_code;
    QLabel *hint = m_ui->bt_register3_warning;
    const QString rule = tr("密码由8-16位数字、大小写字母组成");
    QStyleOptionFrame option;
    option.initFrom(field);
    option.rect = field->contentsRect();
    option.lineWidth =
        field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    const QRect room = field->style()
                           ->subElementRect(QStyle::SE_LineEditContents, &option, field)
                           .marginsRemoved(field->textMargins());
    // QLineEdit keeps two pixels on either side of its text.
    const bool fits = field->fontMetrics().horizontalAdvance(rule) <= room.width() - 4;
    field->setPlaceholderText(fits ? rule : tr("密码"));
    const bool hinting = hint->styleSheet() == QLatin1String(kRegisterHintLine);
    if (!fits && (hint->text().isEmpty() || hinting)) {
        hint->setStyleSheet(QLatin1String(kRegisterHintLine));
        hint->setText(wrapToLine(hint, rule));
        hint->show();
    } else if (fits && hinting) {
        hint->clear();
    }
}

void LoginWindow::on_bt_register3_back_clicked()
{
    m_ui->stackedWidget->setCurrentIndex(kRegisterCodePage);
}

void LoginWindow::on_code_switch_toggled(bool checked)
{
    m_ui->le_register3_code->setEchoMode(checked ? QLineEdit::Normal : QLineEdit::Password);
}

void LoginWindow::on_bt_register3_finish_clicked()
{
    const QString name = m_ui->le_register3_name->text();
    const QString password = m_ui->le_register3_code->text();
    const QString code = m_ui->le_register2_verificationcode->text();
    const QString email = m_ui->le_register3_email->text();
    m_passwordToCheck = password;
    if (!strongPasswordAuthentication(false)) {
        setRedText(m_ui->bt_register3_warning, tr("密码由8-16位数字、大小写字母组成"));
        return;
    }
    if (!email.isEmpty() && !ZeTools::isValidEmail(email)) {
        setRedText(m_ui->bt_register3_warning, tr("邮件格式错误"));
        return;
    }
    // One registration at a time: a failure gives the button back.
    m_ui->bt_register3_finish->setEnabled(false);
    const QString phone = QStringLiteral("+%1-").arg(m_areaCode) + m_ui->le_register1_phonenum->text();
    OrvaSdkAdaptor::getInstance()->newUserRegistration(email.toUtf8().constData(), phone.toUtf8().constData(),
                                                       name.toUtf8().constData(), password.toUtf8().constData(),
                                                       code.toUtf8().constData());
}

void LoginWindow::onRegisterNewUserError(OrvaSDK::ZeNewRegisterResult result)
{
    m_ui->bt_register3_finish->setEnabled(true);
    UILogImpl("UI", 2, "onAuthCompositeResult str = %s code = %d", result.text.c_str(), result.code);
    if (m_joinWindow && m_joinWindow->hasResiterWithPhone())
        return;
    const QString own = QString::fromUtf8(result.message.c_str());
    const bool serverWords =
        ZeCapability::instance()->checkCapabilityState(OrvaSDK::ZeAbilityDynamicErrorCode) && result.showMessage;
    ZeToast::instance()->show(this,
                              serverWords ? own : ErrorCodeHelper::instance()->apiResponseDescription(result.code),
                              ZeToast::Info, QString());
}

void LoginWindow::initRegisterTips()
{
    m_ui->label_register1_info->hide();
    _setAgreementText({m_ui->lb_register1_1}, m_ui->lb_register1_1);
}

void LoginWindow::refreshService()
{
    _setAgreementText({m_ui->lb_register1_1, m_ui->lb_setupPersonalInfo_policy}, m_ui->lb_setupPersonalInfo_policy);
}

QString LoginWindow::breakAgreementPieces(const QString &plain, int textWidth, int width)
{
    if (width <= 0 || textWidth <= width || plain.isEmpty())
        return plain;
    const int lines = (2 * textWidth + width) / (2 * width); // to the nearest whole number, halves up
    const int average = textWidth / plain.size();
    if (lines <= 0 || average <= 0)
        return plain;
    const int slice = width / average;
    // The second and the fourth piece are the links: a break inside one would split the text the
    // user clicks over two lines. Where they lie in `plain`, as [start, end).
    QVector<QPair<int, int>> links;
    for (int at = 0, piece = 0, start = 0; at <= plain.size(); ++at) {
        if (at < plain.size() && plain.at(at) != QLatin1Char('#'))
            continue;
        if (piece == 1 || piece == 3)
            links.append({start, at});
        ++piece;
        start = at + 1;
    }
    QString result;
    for (int at = 0; at < plain.size();) {
        // The separators take no room on the line.
        const int separators = plain.mid(at, slice).count(QLatin1Char('#'));
        int end = at + qMax(1, slice - separators);
        for (const QPair<int, int> &link : qAsConst(links)) {
            if (link.first < end && end < link.second) {
                // The line ends before the link, or takes it whole when it begins the line.
                end = link.first > at ? link.first : link.second;
                break;
            }
        }
        result += plain.mid(at, end - at) + QStringLiteral("<br/>");
        at = end;
    }
    return result;
}

QString LoginWindow::agreementText(const QFontMetrics &metrics, int width) const
{
    const QString plain =
        QStringLiteral("%1#%2#%3#%4").arg(tr("我已阅读并同意"), tr("《服务协议》"), tr("和"), tr("《隐私政策》"));
    // A sentence of words the label wraps between them, as it wraps any text: breaking it every so
    // many characters, as a sentence of ideographs may be, would break its words in two.
    const bool words = plain.contains(QLatin1Char(' '));
    const QStringList pieces =
        (words ? plain : breakAgreementPieces(plain, ZeTools::horizontalAdvance(metrics, plain), width))
            .split(QLatin1Char('#'));
    const bool english = ZeApplication::currentLanguage() == QLatin1String("en_US");
    ZeCloudConfigPresenter *cloud = ZeCloudConfigPresenter::shareInstance();
    const QString service =
        cloud->getValue(english ? QStringLiteral("serviceLicenseEnUrl") : QStringLiteral("serviceLicenseUrl"));
    const QString privacy =
        cloud->getValue(english ? QStringLiteral("privacyLicenseEnUrl") : QStringLiteral("privacyLicenseUrl"));
    return QStringLiteral("<html><head/><body><p> %1 <a href=\"%2\"><span style = \" text-decoration:none\">%3 "
                          "</span></a>%4 <a href=\"%5\"><span style=\"text-decoration:none\">%6 </span></a></p>"
                          "</body></html>")
        .arg(pieces.value(0), service.toHtmlEscaped(), pieces.value(1), pieces.value(2), privacy.toHtmlEscaped(),
             pieces.value(3));
}

void LoginWindow::_setAgreementText(const QList<QLabel *> &targets, QLabel *layoutLabel)
{
    const QString text = agreementText(layoutLabel->fontMetrics(), layoutLabel->width());
    for (QLabel *label : targets) {
        label->setWordWrap(true);
        label->setText(text);
        label->setStyleSheet(QLatin1String(kAgreementStyle));
    }
}

void LoginWindow::_openAgreementLink(const QString &link)
{
    const QUrl url(link);
    if (!url.isValid() || url.scheme() != QLatin1String("https")) {
        UILogImpl("UI", 1, "%s: refused a link that is not https", __FUNCTION__);
        return;
    }
    QDesktopServices::openUrl(url);
}

QString LoginWindow::filterDisplayName(const QString &text) const
{
    const QString simplified = text.simplified();
    QString kept;
    if (!m_defaultServerConfigText.isEmpty()) {
        const QRegularExpression allowed = serverNamePattern(m_defaultServerConfigText);
        if (allowed.isValid()) {
            for (const QChar c : simplified) {
                if (allowed.match(QString(c)).hasMatch())
                    kept += c;
            }
            return kept;
        }
        UILogImpl("UI", 1, "%s: the server's name characters are no pattern; the built-in ranges apply", __FUNCTION__);
    }
    for (const QChar c : simplified) {
        if (builtInNameCharacter(c))
            kept += c;
    }
    return kept;
}

bool LoginWindow::_filterNameField(QLineEdit *field, QLabel *messageLine, const QString &text)
{
    const QString simplified = text.simplified();
    const QString filtered = filterDisplayName(text);
    if (filtered == simplified)
        return false;
    setRedText(messageLine, tr("不支持输入表情和特殊符号"));
    field->setText(filtered);
    return true;
}

void LoginWindow::on_le_register3_name_textEdited(const QString &text)
{
    if (text.isEmpty())
        return;
    _filterNameField(m_ui->le_register3_name, m_ui->bt_register3_warning, text);
}

void LoginWindow::onDisplayTextChange(const QString &text)
{
    if (text.isEmpty()) {
        m_ui->bt_join_meeting_2->setEnabled(false);
        return;
    }
    if (!m_ui->tv_meeting_number->text().isEmpty())
        m_ui->bt_join_meeting_2->setEnabled(true);
    // The filter's own correction is not filtered again, so its message stays until the next edit.
    if (m_nameFilterRunning)
        return;
    m_nameFilterRunning = true;
    if (!_filterNameField(m_ui->tv_display_name, m_ui->lb_joinmeeting_error, text))
        m_ui->lb_joinmeeting_error->clear();
    m_nameFilterRunning = false;
}
