#include "RegisterWithPhone.h"

#include "DialogContext.h"
#include "ErrorCodeHelper.h"
#include "LoginMenu.h"
#include "OrvaSdkAdaptor.h"
#include "PhoneAreaSelect.h"
#include "ProxyDialog.h"
#include "ServerConfigDialog.h"
#include "UILogImpl.h"
#include "ZeApplication.h"
#include "ZeCapability.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeLabelLine.h"
#include "ZeTools.h"
#include "ZeUiCompat.h"
#include "ui_RegisterWithPhone.h"

#include <QDesktopServices>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QUrl>

namespace {

// A number that already has an account: the service answers the registration code request so.
constexpr int kRegisterNumberHasAccount = 2032;
constexpr int kRegisterCountdownSeconds = 60;
constexpr int kRegisterTickMs = 1000;
// The server may send its own error texts.
constexpr int kRegisterServerMessagesAbility = 18;

const QString kRegisterServiceUrlKey = QStringLiteral("serviceLicenseUrl");
const QString kRegisterPrivacyUrlKey = QStringLiteral("privacyLicenseUrl");
const QString kRegisterServiceEnUrlKey = QStringLiteral("serviceLicenseEnUrl");
const QString kRegisterPrivacyEnUrlKey = QStringLiteral("privacyLicenseEnUrl");
const QString kRegisterShowLicenseKey = QStringLiteral("showLicenseInfo");

QString registerText(const OrvaSDK::ZeString &text)
{
    return QString::fromUtf8(text.c_str());
}

} // namespace

RegisterWithPhone::RegisterWithPhone(QWidget *parent, QPoint pos, QString name)
    : BaseWidget(parent, true, false)
    , _ui(std::make_unique<Ui_RegisterWithPhone>())
    , displayName(std::move(name))
{
    if (!pos.isNull())
        move(pos);
    _ui->setupUi(this);
    // The owner's corner only chooses the screen: the window opens centred on it.
    QScreen *screen = ZeUiCompat::screenAt(this->pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));

    ZeCloudConfigPresenter::shareInstance()->subscript(
        this, {kRegisterServiceUrlKey, kRegisterPrivacyUrlKey, kRegisterServiceEnUrlKey, kRegisterPrivacyEnUrlKey,
               kRegisterShowLicenseKey});

    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_registerWithPhone.qss")));
    // The title keeps the form's height where its font's line fits it.
    ZeLabelLine::holdLine(_ui->title_label);
    setAttribute(Qt::WA_TranslucentBackground);
    auto *shadow = new QGraphicsDropShadowEffect(_ui->content_frame);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(0, 0, 0, 77));
    shadow->setBlurRadius(10);
    _ui->content_frame->setGraphicsEffect(shadow);

    _loginMenu = new LoginMenu(this, _ui->btn_more);
    _ui->btn_more->setMenu(_loginMenu->getMenu());
    connect(_loginMenu, &LoginMenu::sigSetServerActionTriggered, this, &RegisterWithPhone::onActionServerConfig);
    connect(_loginMenu, &LoginMenu::sigSetProxyActionTriggered, this, &RegisterWithPhone::onActionProxy);
    connect(_loginMenu, &LoginMenu::sigAboutActionTriggered, this, &RegisterWithPhone::onActionAbout);

    _setAgreementText();
    connect(_ui->agreement_label, &QLabel::linkActivated, this, &RegisterWithPhone::agreementOnClick);
    _ui->login_label->setText(QStringLiteral("<style> a {color:#3876FF;text-decoration: none} </style>") + tr("已有账号，")
                              + QStringLiteral("<a href=\"login\">") + tr("登录入会") + QStringLiteral("</a>"));
    connect(_ui->login_label, &QLabel::linkActivated, this, &RegisterWithPhone::gotoLoginOnclick);

    _ui->phone_lineedit->setTextMargins(10, 0, 0, 0);
    _ui->phone_lineedit->setPlaceholderText(tr("输入手机号"));
    _ui->verification_lineedit->setTextMargins(10, 0, 0, 0);
    _ui->verification_lineedit->setPlaceholderText(tr("输入验证码"));
    const QRegularExpression digits(QStringLiteral("[0-9]+$"));
    _ui->phone_lineedit->setValidator(new QRegularExpressionValidator(digits, _ui->phone_lineedit));
    _ui->verification_lineedit->setValidator(new QRegularExpressionValidator(digits, _ui->verification_lineedit));
    _ui->error_label->setText(QStringLiteral(" "));
    _ui->arrow_button->setIcon(QIcon(QStringLiteral(":/res/sanjiaoxing@2x.png")));
    _ui->back_button->setIcon(QIcon(QStringLiteral(":/res/login/icon-back@3x.png")));

    connect(_ui->arrow_button, &QPushButton::clicked, this, &RegisterWithPhone::on_areacode_number_button_clicked);
    connect(_ui->btn_min, &QPushButton::clicked, this, &RegisterWithPhone::showMinimized);
    // A registration decision belongs to the number it was made for: another number asks anew.
    connect(_ui->phone_lineedit, &QLineEdit::textChanged, this, [this] { needRegister = true; });
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    connect(bridge, &OrvaSdkAdaptor::sigLoginResult, this, &RegisterWithPhone::onLoginResult);
    connect(bridge, &OrvaSdkAdaptor::sigVerifyCodeResult, this, &RegisterWithPhone::onVerificationCodeResult);
    connect(bridge, &OrvaSdkAdaptor::sigRegisterNewUserError, this, &RegisterWithPhone::onRegisterNewUserError);
    _timer = new QTimer(this);
    _timer->setInterval(kRegisterTickMs);
    connect(_timer, &QTimer::timeout, this, &RegisterWithPhone::timeout);
}

RegisterWithPhone::~RegisterWithPhone()
{
    ZeCloudConfigPresenter::shareInstance()->unSubscript(this);
    disconnect(_ui->agreement_label, nullptr, this, nullptr);
    disconnect(_ui->login_label, nullptr, this, nullptr);
}

PhoneAreaSelect *RegisterWithPhone::picker() const
{
    return _picker;
}

void RegisterWithPhone::_setAgreementText()
{
    ZeCloudConfigPresenter *cloud = ZeCloudConfigPresenter::shareInstance();
    const bool english = ZeApplication::currentLanguage() == QLatin1String("en_US");
    const QString privacy = cloud->getValue(english ? kRegisterPrivacyEnUrlKey : kRegisterPrivacyUrlKey);
    const QString service = cloud->getValue(english ? kRegisterServiceEnUrlKey : kRegisterServiceUrlKey);
    const QString link = QStringLiteral("<a href=\"%1\"><span style=\" text-decoration: none; color:#3876FF;\">");
    const QString text = tr("点击验证即表示同意") + link + tr("《服务协议》") + QStringLiteral("</span></a>") + tr("和")
        + QString(link).replace(QLatin1String("%1"), QLatin1String("%2")) + tr("《隐私政策》")
        + QStringLiteral("</span></a>");
    _ui->agreement_label->setText(text.arg(service, privacy));
}

void RegisterWithPhone::onCloudConfigChanged(QMap<QString, QString> changed)
{
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        if (it.key() == kRegisterShowLicenseKey)
            _ui->agreement_label->setVisible(it.value() == QLatin1String("true"));
        else if (it.key() == kRegisterServiceUrlKey || it.key() == kRegisterPrivacyUrlKey
                 || it.key() == kRegisterServiceEnUrlKey || it.key() == kRegisterPrivacyEnUrlKey)
            _setAgreementText();
    }
}

void RegisterWithPhone::agreementOnClick(const QString &link)
{
    const QUrl url(link, QUrl::TolerantMode);
    if (url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        UILogImpl("UI", 1, "%s refused an agreement link that is not an https address with a host", __FUNCTION__);
        return;
    }
    QDesktopServices::openUrl(url);
}

void RegisterWithPhone::on_areacode_number_button_clicked()
{
    // One picker at a time: the one of the last click goes.
    delete _picker.data();
    auto *picker = new PhoneAreaSelect(0, _ui->content_frame);
    _picker = picker;
    picker->selectCallback = [this](int code, const QString &) {
        _ui->areacode_number_button->setText(QStringLiteral("+") + QString::number(code));
        needRegister = true;
    };
    const QRect frame = _ui->phonecontent_frame->geometry();
    picker->move(_ui->phonecontent_frame->mapTo(_ui->content_frame, QPoint(0, frame.height())));
    picker->show();
    picker->raise();
    picker->resizeContent(frame.width(), 230);
}

QString RegisterWithPhone::_phoneNumber() const
{
    return _ui->areacode_number_button->text() + QLatin1Char('-') + _ui->phone_lineedit->text();
}

void RegisterWithPhone::on_sendcode_button_clicked()
{
    const QString phone = _phoneNumber();
    if (!ZeTools::isValidPhone(phone)) {
        _ui->error_label->setText(tr("请输入正确的手机号码"));
        _ui->error_label->show();
        return;
    }
    _ui->error_label->setText(QStringLiteral(" "));
    _countdown = kRegisterCountdownSeconds;
    OrvaSDK::ZeVerificationCodeType purpose = OrvaSDK::ZeVerificationCodeType_Register;
    OrvaSdkAdaptor::getInstance()->sendVerifyCode(phone.toUtf8().constData(), purpose, "",
                                                  OrvaSDK::ZeVerificationCodeDevice_Sms);
    _ui->sendcode_button->setStyleSheet(QStringLiteral("QPushButton{color: rgba(57, 57, 70, 0.5);}"));
    _ui->sendcode_button->setText(QString::number(_countdown) + tr("s后重新发送"));
    _ui->sendcode_button->setEnabled(false);
    _timer->start();
}

void RegisterWithPhone::timeout()
{
    --_countdown;
    _ui->sendcode_button->setText(QString::number(_countdown) + tr("s后重新发送"));
    if (_countdown <= 0) {
        _timer->stop();
        _restSendButton();
    }
}

void RegisterWithPhone::_restSendButton()
{
    _ui->sendcode_button->setStyleSheet(QStringLiteral("QPushButton{color: #3876FF;}"));
    _ui->sendcode_button->setText(tr("发送验证码"));
    _ui->sendcode_button->setEnabled(!_verifying);
}

void RegisterWithPhone::updateUI()
{
    _restSendButton();
    _ui->verification_lineedit->clear();
    _timer->stop();
}

void RegisterWithPhone::onVerificationCodeResult(int result, QString jsonStr)
{
    Q_UNUSED(jsonStr)
    if (result != kRegisterNumberHasAccount)
        return;
    OrvaSDK::ZeVerificationCodeType purpose = OrvaSDK::ZeVerificationCodeType_Login;
    OrvaSdkAdaptor::getInstance()->sendVerifyCode(_phoneNumber().toUtf8().constData(), purpose, "",
                                                  OrvaSDK::ZeVerificationCodeDevice_Sms);
    needRegister = false;
}

void RegisterWithPhone::on_verification_button_clicked()
{
    // The window stays in view while the answer is awaited, which may never come: only the two
    // buttons wait for it.
    _verifying = true;
    _ui->verification_button->setEnabled(false);
    _ui->sendcode_button->setEnabled(false);
    const QByteArray phone = _phoneNumber().toUtf8();
    const QByteArray code = _ui->verification_lineedit->text().toUtf8();
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    if (needRegister)
        bridge->newUserRegistration("", phone.constData(), displayName.toUtf8().constData(), "", code.constData());
    else
        bridge->loginVemoraByVerifyCode(phone.constData(), code.constData(), "", false);
}

void RegisterWithPhone::_verificationEnded()
{
    _verifying = false;
    _ui->verification_button->setEnabled(true);
    _ui->sendcode_button->setEnabled(!_timer->isActive());
    show();
}

void RegisterWithPhone::onLoginResult(OrvaSDK::ZeLoginState state, int error, OrvaSDK::ZeAccountInfo info)
{
    if (state == OrvaSDK::ZeLoginState_LoggedIn && error == 0) {
        UserInfo &user = OrvaSdkAdaptor::getInstance()->userInfo;
        user.callUri = registerText(info.callUri);
        user.displayName = registerText(info.displayName);
        user.profile = registerText(info.profile);
        user.userId = info.userId;
        user.deviceId = QString::number(info.deviceId);
        user.accountText7 = registerText(info.text7);
        user.accountText8 = registerText(info.text8);
        user.clearLoginCacheOnExit = info.clearLoginCacheOnExit;
        // The number signed in with is the account the password dialogs and the resume check name.
        user.loginText1 = _phoneNumber();
        user.loginText2.clear();
        deleteLater();
        return;
    }
    if (state != OrvaSDK::ZeLoginState_LoggedOut)
        return;
    _verificationEnded();
    if (error == 0) {
        _ui->error_label->setText(QStringLiteral(" "));
        return;
    }
    _ui->error_label->setText(ErrorCodeHelper::instance()->apiResponseDescription(error));
    _ui->error_label->show();
}

void RegisterWithPhone::onRegisterNewUserError(OrvaSDK::ZeNewRegisterResult result)
{
    _verificationEnded();
    const QString message = registerText(result.message);
    if (ZeCapability::instance()->checkCapabilityState(OrvaSDK::ZeAbilityType(kRegisterServerMessagesAbility))
        && !message.isEmpty())
        _ui->error_label->setText(message);
    else
        _ui->error_label->setText(ErrorCodeHelper::instance()->apiResponseDescription(result.code));
    _ui->error_label->show();
}

void RegisterWithPhone::on_back_button_clicked()
{
    Q_EMIT gotoLogin(false, frameGeometry().topLeft(), false);
}

void RegisterWithPhone::on_btn_close_clicked()
{
    // Closing must not leave the owner hidden with no window on screen: it goes back as Back does.
    on_back_button_clicked();
}

void RegisterWithPhone::gotoLoginOnclick()
{
    Q_EMIT gotoLogin(true, frameGeometry().topLeft(), true);
}

void RegisterWithPhone::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (auto *app = qobject_cast<ZeApplication *>(QCoreApplication::instance()))
        app->setActivationWindow(this, true);
}

void RegisterWithPhone::onActionServerConfig()
{
    ServerConfigDialog dialog(nullptr);
    dialog.exec();
}

void RegisterWithPhone::onActionProxy()
{
    ProxyDialog dialog(nullptr);
    dialog.exec();
}

void RegisterWithPhone::onActionAbout()
{
    DialogContext::getInstance()->onAboutExec();
}

#include "moc_RegisterWithPhone.cpp"
