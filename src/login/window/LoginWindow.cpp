#include "LoginWindow.h"

#include "AutoResizeHandler.h"
#include "BaseLineEdit.h"
#include "ConfigurationManager.h"
#include "DialogContext.h"
#include "ErrorCodeHelper.h"
#include "KickoutDialog.h"
#include "LoginMenu.h"
#include "LoginWindowConfig.h"
#include "OrvaSdkAdaptor.h"
#include "PhoneAreaSelect.h"
#include "ProxyDialog.h"
#include "ServerConfigDialog.h"
#include "UIConfig.h"
#include "UILogImpl.h"
#include "ZeApp.h"
#include "ZeApplication.h"
#include "ZeApplicationObserver.h"
#include "ZeAwakeEvent.h"
#include "ZeCapability.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeConfig.h"
#include "ZeEngineMetaTypes.h"
#include "ZeEventBus.h"
#include "ZeSystemInfo.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeTools.h"
#include "ZeUiCompat.h"
#include "ui_LoginWindow.h"

#include <QApplication>
#include <QHostInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegExpValidator>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace {

const char *const kDomainPattern =
    "^(?=^.{3,255}$)[a-zA-Z0-9][-a-zA-Z0-9]{0,62}(\\.[a-zA-Z0-9][-a-zA-Z0-9]{0,62})+$";

void setPlaceholderColour(QLineEdit *edit)
{
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Active, QPalette::PlaceholderText, QColor(57, 57, 70, 153));
    edit->setPalette(palette);
}

} // namespace

bool LoginWindow_isValidDomain(const QString &host)
{
    static const QRegularExpression pattern(QString::fromLatin1(kDomainPattern));
    return pattern.match(host).hasMatch();
}

LoginWindow::LoginWindow(CreatType type, QWidget *parent)
    : BaseFramelessWidget(parent)
    , m_ui(new Ui_LoginWindow)
    , m_creatType(type)
{
    // Frameless from the start: the title bar's set-up below would otherwise change the window
    // flags of a window that has its form and style sheet, which re-polishes every widget of it.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    m_ui->setupUi(this);
    installEventFilter(this);

    ZeCloudConfigPresenter::shareInstance()->subscript(
        this, {QStringLiteral("allowRegisterAccount"), QStringLiteral("showLoginForgotPwd"),
               QStringLiteral("allowThirdCountLogin"), QStringLiteral("allowLoginType"),
               QStringLiteral("allowAnonymousConference"), QStringLiteral("serviceLicenseUrl"),
               QStringLiteral("serviceLicenseEnUrl"), QStringLiteral("privacyLicenseUrl"),
               QStringLiteral("privacyLicenseEnUrl"), QStringLiteral("showLicenseInfo")});
    ZeEventBus::instance()->requestPending(this, {ZeAwakeEvent::EventType});

    _centerOnScreen(this);
    setStyleSheet(AutoResizeHandler::readStyleSheet(QStringLiteral(":/stylesheet/style_login.qss")));
    setWindowTitle(UIConfig::getInstance()->getAppName());

    setFramelessAttribute(ZEFL::Effect, ZeSystemInfo::enableRenderVideoByTransparent());
    setFixedSize(size());
    BaseFramelessWidget::setTitleBar(m_ui->widget_5, false);
    // The style sheet's fonts and sizes are on the widgets before anything below measures text.
    ensurePolished();
    addExcludeItem(m_ui->bt_close);
    addExcludeItem(m_ui->bt_minimize);
    addExcludeItem(m_ui->bt_more);
    // The registration e-mail field shows no button at its end: its text keeps the same 10 px from
    // the right edge as from the left, which the English placeholder needs to show whole.
    m_ui->le_register3_email->setPaddingRight(10);
    // The kit may have grown the window by its border; it stays fixed at whatever size that is.
    setFixedSize(size());
    _formHeight = height();
    // A sign-in message of more lines than the form leaves room for makes the window taller while
    // it shows; it gives the height back as the message goes, however it is hidden.
    m_ui->label_login_error->installEventFilter(this);
    m_ui->le_register3_code->installEventFilter(this);

    qRegisterMetaType<OrvaSDK::ZeAccountInfo>("ZeAccountInfo");
    qRegisterMetaType<OrvaSDK::ZeLoginState>("ZeLoginState");
    qRegisterMetaType<OrvaSDK::ZeServerConfig>("ZeServerConfig");
    qRegisterMetaType<OrvaSDK::ZeBaseResult>("ZeBaseResult");
    qRegisterMetaType<OrvaSDK::ZeAuthSyncResult>("ZeAuthSyncResult");
    qRegisterMetaType<OrvaSDK::ZeNewRegisterResult>("ZeNewRegisterResult");
    qRegisterMetaType<OrvaSDK::ZeScheduleMeetingInfo>("ZeScheduleMeetingInfo");
    qRegisterMetaType<OrvaSDK::ZeClientConfigResult>("ZeClientConfigResult");

    _connectBridge();

    m_config = ConfigurationManager::getInstance()->getLoginWindowConfig();
    m_serverConfigReceived = false;
    m_connected = false;
    initWindow();

    // The pickers stay without parent until first shown, so they never take a place in the form.
    m_loginAreaSelect = new PhoneAreaSelect(0, nullptr);
    m_findPasswordAreaSelect = new PhoneAreaSelect(1, nullptr);
    m_twoStepPwdAreaSelect = new PhoneAreaSelect(1, nullptr);
    m_twoStepCodeAreaSelect = new PhoneAreaSelect(1, nullptr);
    for (PhoneAreaSelect *picker :
         {m_loginAreaSelect, m_findPasswordAreaSelect, m_twoStepPwdAreaSelect, m_twoStepCodeAreaSelect})
        picker->hide();

    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    connect(bridge, &OrvaSdkAdaptor::sigUDefaultServerConfigResult, this, &LoginWindow::onDefaultServerConfigRecvdata);
    bridge->getDefaultServerConfig();

    reloadPrivateReleted();
    ZeCapability::instance()->updateCapability();
}

void LoginWindow::_connectBridge()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    connect(m_ui->bt_account_login, &QPushButton::clicked, this, &LoginWindow::onAccountLoginChange);
    connect(m_ui->bt_verify_login, &QPushButton::clicked, this, &LoginWindow::onVerifyLoginChange);
    connect(bridge, &OrvaSdkAdaptor::sigScheduleMeetingNotification, this, &LoginWindow::onScheduleMeetingNotification);
    connect(bridge, &OrvaSdkAdaptor::sigLoginResult, this, &LoginWindow::onLoginResult);
    connect(bridge, &OrvaSdkAdaptor::sigSendVerifyCodeJson, this, &LoginWindow::onSendVerifyCodeCallback);
    connect(bridge, &OrvaSdkAdaptor::sigServerConfig, this, &LoginWindow::onServerConfig);
    connect(bridge, &OrvaSdkAdaptor::sigConnectionChanged, this, &LoginWindow::onWSConnectionChanged);
    connect(bridge, &OrvaSdkAdaptor::sigGetEnterpriseConfigResponse, this, &LoginWindow::onGetEnterprise);
    connect(bridge, &OrvaSdkAdaptor::sigVerifyCodeResult, this, &LoginWindow::onVerifyCodeResult);
    connect(bridge, &OrvaSdkAdaptor::sigCheckVerifyCodeResult, this, &LoginWindow::onCheckVerifyCodeResult);
    connect(bridge, &OrvaSdkAdaptor::sigAuthCompositeCode, this, &LoginWindow::onAuthCompositeResult);
    connect(bridge, &OrvaSdkAdaptor::sigRegisterNewUserError, this, &LoginWindow::onRegisterNewUserError);
    connect(ZeCapability::instance(), &ZeCapability::sigCapabilityUpdated, this, &LoginWindow::onCapabilityUpdated);
    connect(bridge, &OrvaSdkAdaptor::sigAuthSyncResult, this, &LoginWindow::onAuthSyncResult);
    connect(m_ui->bt_quickModifyHost, &QToolButton::clicked, this, &LoginWindow::onQuickModifyHost);
    connect(m_ui->bt_login, &QPushButton::clicked, this, &LoginWindow::onLoginClicked);
    // The window hides and the tray brings it back; a desktop without a tray has no way back, so
    // there the close button ends the program unless a meeting placed here runs.
    connect(m_ui->bt_close, &QPushButton::clicked, this,
            [this] { ZeApplicationObserver::instance()->closeMainWindow(this, m_meetingWindow != nullptr); });
    connect(m_ui->bt_minimize, &QPushButton::clicked, this, &LoginWindow::showMinimized);
    connect(m_ui->tv_account, &QComboBox::editTextChanged, this, &LoginWindow::onAccountComboEditTextChanged);
    connect(m_ui->tv_account, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { onAccountComboCurrentIndexChanged(m_ui->tv_account->itemText(index)); });
    connect(m_ui->tv_password, &QLineEdit::returnPressed, this, &LoginWindow::onLoginClicked);
    connect(m_ui->cb_auto_login, &QCheckBox::clicked, this, &LoginWindow::onAutoLoginChecked);
    connect(m_ui->cb_remember_password, &QCheckBox::clicked, this, &LoginWindow::onRemenberPwdChecked);
    connect(m_ui->bt_join_meeting_2, &QPushButton::clicked, this, &LoginWindow::onJoinMeetingClicked);
    connect(m_ui->join_resgister_btn, &QPushButton::clicked, this, &LoginWindow::on_bt_register_clicked);
    connect(bridge, &OrvaSdkAdaptor::sigClientConfigResult, this, &LoginWindow::onClientConfigCallback);
}

void LoginWindow::initWindow()
{
    m_joinPageCall = false;
    m_autoLoginTimer = new QTimer(this);
    m_autoLoginTimer->setObjectName(QStringLiteral("autoLoginTimer"));
    m_verifyCountdownTimer = new QTimer(this);
    m_verifyCountdownTimer->setObjectName(QStringLiteral("verifyCountdownTimer"));
    m_kickoutDialog = new KickoutDialog(nullptr);
    // The kick-out dialog comes a second after the window knows the login state.
    m_kickoutTimer = new QTimer(this);
    m_kickoutTimer->setObjectName(QStringLiteral("kickoutTimer"));
    m_kickoutTimer->setSingleShot(true);
    m_kickoutTimer->setInterval(1000);
    connect(m_kickoutTimer, &QTimer::timeout, this, &LoginWindow::_execKickoutDialog);

    m_ui->label_login_error->hide();
    m_ui->lb_verify_error->hide();
    m_ui->widget_19->hide();
    m_ui->lb_left_top_corner->hide();
    m_ui->widget_24->hide();
    m_ui->wgt_privacy->hide();
    m_ui->bt_login->setEnabled(false);

    const QRegExp digits(QStringLiteral("[0-9]+$"));
    m_ui->le_phone->setValidator(new QRegExpValidator(digits, m_ui->le_phone));
    m_ui->le_verify->setValidator(new QRegExpValidator(digits, m_ui->le_verify));
    m_ui->le_tsvc_captcha->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("^\\d{4}|\\d{6}$")), m_ui->le_tsvc_captcha));
    m_ui->tv_meeting_number->setValidator(
        new QRegExpValidator(QRegExp(ZeTools::meetingNumberRegPattern()), m_ui->tv_meeting_number));
    m_ui->phoneNum->setValidator(new QRegExpValidator(digits, m_ui->phoneNum));

    m_ui->stackedWidget->setCurrentIndex(0);
    m_ui->account_verify_stackw->setCurrentIndex(0);

    _initCodePages();

    // Account page: the combo's own line edit is replaced by one with the clear icon.
    auto *accountEdit = new BaseLineEdit(m_ui->tv_account);
    accountEdit->setStyleSheet(QStringLiteral("BaseLineEdit{font: 14px;}"));
    m_ui->tv_account->setLineEdit(accountEdit);
    setPlaceholderColour(accountEdit);
    accountEdit->setPlaceholderText(ZeApp::isPrivate() ? tr("账号/邮箱") : tr("手机号/邮箱"));
    connect(accountEdit, &QLineEdit::textChanged, this, &LoginWindow::onAccountTextChange);
    connect(m_ui->tv_password, &QLineEdit::textChanged, this, &LoginWindow::onAccountPwdChange);
    connect(m_ui->tv_domain, &QLineEdit::textChanged, this, &LoginWindow::onAccountDomChange);

    // Join page.
    connect(m_ui->bt_join_meeting, &QPushButton::clicked, this, &LoginWindow::onJoinMeetingChange);
    connect(m_ui->bt_back, &QPushButton::clicked, this, &LoginWindow::onJoinPageBackClicked);
    connect(m_ui->tv_meeting_number, &QLineEdit::textChanged, this, &LoginWindow::onMeetingTextChange);
    connect(m_ui->tv_display_name, &QLineEdit::textChanged, this, &LoginWindow::onDisplayTextChange);
    const QString hostName = ZeTools::getHostName();
    if (!hostName.isEmpty())
        m_ui->tv_display_name->setText(hostName);

    if (!_isOvik()) {
        QSizePolicy policy = m_ui->bt_register->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        m_ui->bt_register->setSizePolicy(policy);
    }
    m_ui->tv_domain->setPlaceholderText(tr("域名"));
    m_ui->tv_domain->setText(UIConfig::getInstance()->serverPort.serverName);
    m_ui->tv_password->setPlaceholderText(tr("密码"));

    connect(m_autoLoginTimer, &QTimer::timeout, this, &LoginWindow::onAutoLogin);

    initLoginMenu();
    loadLoginAccountFromDB();
    setAccountMessage();
    loadAutoLoginFromDB();

    m_areaCode = 86;
    for (QWidget *w : {static_cast<QWidget *>(m_ui->bt_forgetCode), static_cast<QWidget *>(m_ui->bt_back_2),
                       static_cast<QWidget *>(m_ui->bt_next), static_cast<QWidget *>(m_ui->bt_tsvp_forgetPwd)})
        w->setCursor(Qt::PointingHandCursor);
    m_ui->le_tsvp_pwd->setEchoMode(QLineEdit::Password);
    _initRecoveryPages();
    _initRegisterPages();

    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    connect(this, &LoginWindow::sigPasswordSecurityDidChanged, this, &LoginWindow::onPasswordSecurityDidChanged);
    connect(bridge, &OrvaSdkAdaptor::sigGetEnterpriseConfigResponse, this, [this](bool strong) {
        OrvaSdkAdaptor::getInstance()->userInfo.accountFlag13 = strong;
        Q_EMIT sigPasswordSecurityDidChanged();
    });

    updateLoginWayTabWidth();
    for (QLineEdit *edit : {static_cast<QLineEdit *>(m_ui->tv_password), m_ui->le_custom_name,
                            static_cast<QLineEdit *>(m_ui->le_phone), m_ui->le_verify})
        setPlaceholderColour(edit);
    m_ui->le_select_countryCode->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFocusPolicy(Qt::StrongFocus);

    if (_isOvik()) {
        m_ui->tv_password->setMaxLength(128);
        m_ui->le_custom_name->setMaxLength(20);
        m_ui->le_phone->setMaxLength(20);
        m_ui->le_verify->setMaxLength(20);
        m_ui->widget_24->show();
        m_ui->lb_ipv61->setPixmap(QPixmap(QStringLiteral(":res/login/icon_ipv6.png"))
                                      .scaled(m_ui->lb_ipv61->maximumSize(), Qt::KeepAspectRatio,
                                              Qt::SmoothTransformation));
    }

    // Edition switches; they override the cloud keys applied by the subscription above.
    m_ui->le_custom_name->setVisible(m_config->showCustomName);
    if (m_config->showCustomName)
        m_ui->le_custom_name->setPlaceholderText(tr(qUtf8Printable(m_config->customNamePlaceholder)));
    if (m_config->checkWexNetworkStatus)
        _checkWexNetworStatus();
    QSizePolicy privacyPolicy = m_ui->wgt_privacy->sizePolicy();
    privacyPolicy.setRetainSizeWhenHidden(true);
    m_ui->wgt_privacy->setSizePolicy(privacyPolicy);
    m_ui->bt_verify_login->setVisible(m_config->showVerifyCodeLogin);
    m_ui->le_select_countryCode->setVisible(m_config->showCountryCode);
    m_ui->login_linelabel->setVisible(m_config->showCountryCode);
    m_ui->bt_forgetCode->setVisible(m_config->showForgetPassword);
    m_ui->tv_account->lineEdit()->setPlaceholderText(tr(qUtf8Printable(m_config->accountPlaceholder)));
    m_ui->tv_password->setPlaceholderText(tr(qUtf8Printable(m_config->passwordPlaceholder)));
    m_ui->phoneNum->setPlaceholderText(tr(qUtf8Printable(m_config->phonePlaceholder)));
    m_ui->lineEdit_verificationCode->setPlaceholderText(tr(qUtf8Printable(m_config->verifyCodePlaceholder)));
    m_ui->bt_account_login->setText(tr(qUtf8Printable(m_config->accountLoginTitle)));
    m_ui->bt_verify_login->setText(tr(qUtf8Printable(m_config->verifyCodeLoginTitle)));
    updateLoginWayTabWidth();
    connect(m_ui->account_verify_stackw, &QStackedWidget::currentChanged, this,
            &LoginWindow::onAccountVerifyStackChanged);
}

LoginWindow::~LoginWindow()
{
    ZeCloudConfigPresenter::shareInstance()->unSubscript(this);
    ZeEventBus::instance()->unRegister(this);
    for (PhoneAreaSelect *picker :
         {m_loginAreaSelect, m_findPasswordAreaSelect, m_twoStepPwdAreaSelect, m_twoStepCodeAreaSelect}) {
        picker->selectCallback = nullptr;
        delete picker;
    }
    if (m_loginMenu)
        m_loginMenu->deleteLater();
    delete m_ui;
    delete m_kickoutDialog;
    delete m_pendingScheme;
    delete m_proxyDialog;
}

bool LoginWindow::_isOvik() const
{
    return ConfigurationManager::getInstance()->getLoginType() == QLatin1String("ovik");
}

bool LoginWindow::_isAccountLogin() const
{
    return m_ui->account_verify_stackw->currentIndex() == 0;
}

bool LoginWindow::_isVerificationCodeLogin() const
{
    return m_ui->account_verify_stackw->currentIndex() == 1;
}

void LoginWindow::_centerOnScreen(QWidget *window)
{
    QScreen *screen = ZeUiCompat::screenAt(window->pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    window->setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window->size(), screen->availableGeometry()));
}

void LoginWindow::onCloudConfigChanged(QMap<QString, QString> changed)
{
    const QLatin1String on("true");
    for (auto it = changed.constBegin(); it != changed.constEnd(); ++it) {
        const QString &key = it.key();
        const QString &value = it.value();
        if (key == QLatin1String("allowRegisterAccount")) {
            m_ui->bt_register->setVisible(value == on);
            m_ui->join_resgister_btn->setVisible(value == on);
        } else if (key == QLatin1String("showLoginForgotPwd")) {
            m_ui->bt_forgetCode->setVisible(value == on);
        } else if (key == QLatin1String("allowThirdCountLogin")) {
            m_ui->bt_other_login->setVisible(value == on);
        } else if (key == QLatin1String("allowLoginType")) {
            m_ui->bt_verify_login->setVisible(value.contains(QLatin1String("allowVerificationLogin")));
            m_ui->bt_account_login->setVisible(value.contains(QLatin1String("allowAccountPasswordLogin")));
        } else if (key == QLatin1String("allowAnonymousConference")) {
            m_ui->bt_join_meeting->setVisible(value == on);
        } else if (key == QLatin1String("showLicenseInfo")) {
            const bool show = value == on;
            m_ui->widget_13->setVisible(show);
            m_ui->widget_22->setVisible(show);
            m_ui->wgt_privacy->setVisible(show);
            // With the agreement shown the user must tick it before going on.
            m_ui->bt_register1_next->setEnabled(!show);
            m_ui->pushButton_setupPersonalInfo_ok->setEnabled(!show);
        } else if (key == QLatin1String("serviceLicenseEnUrl") || key == QLatin1String("serviceLicenseUrl")
                   || key == QLatin1String("privacyLicenseUrl") || key == QLatin1String("privacyLicenseEnUrl")) {
            // The subscription calls here from the constructor, before the form is complete.
            if (m_config)
                refreshService();
        }
        _updateLinkSeparator();
    }
}

void LoginWindow::_updateLinkSeparator()
{
    m_ui->line_label->setVisible(!m_ui->bt_join_meeting->isHidden() && !m_ui->bt_other_login->isHidden());
}

void LoginWindow::onCapabilityUpdated()
{
    ZeCapability *capability = ZeCapability::instance();
    UILogImpl("UI", 2,
              "%s valid:%d public:%d v6:%d emailFindPwd:%d imDocument:%d imImage:%d sitePath:%d gateway:%d "
              "dynamicError:%d controlVideo:%d",
              __FUNCTION__, capability->isValid(), capability->checkCapabilityState(OrvaSDK::ZeAbilityPublicServer),
              capability->checkCapabilityState(OrvaSDK::ZeAbilityPrivateServerV6),
              capability->checkCapabilityState(OrvaSDK::ZeAbilitySingleEmailFindPwd),
              capability->checkCapabilityState(OrvaSDK::ZeAbilityIMSendDocument),
              capability->checkCapabilityState(OrvaSDK::ZeAbilityIMSendImage),
              capability->checkCapabilityState(OrvaSDK::ZeAbilityChangeSitePath),
              capability->checkCapabilityState(OrvaSDK::ZeAbilityAPIGateway),
              capability->checkCapabilityState(OrvaSDK::ZeAbilityDynamicErrorCode),
              capability->checkCapabilityState(OrvaSDK::ZeAbilityMeetingControlVideo));
    const QString host = UIConfig::getInstance()->serverPort.serverName;
    const bool privateServer = capability->isValid() ? !capability->checkCapabilityState(OrvaSDK::ZeAbilityPublicServer)
                                                     : ZeApp::isPrivate();
    if (privateServer) {
        ZeApp::setPrivateFromCapability(ZeApp::PrivateDeployment);
        OrvaSdkAdaptor::getInstance()->getAuthSync(host);
    } else {
        ZeApp::setPrivateFromCapability(ZeApp::PublicService);
    }
    m_ui->bt_emailFindCode->setVisible(capability->checkCapabilityState(OrvaSDK::ZeAbilitySingleEmailFindPwd));
    reloadPrivateReleted();
}

void LoginWindow::reloadPrivateReleted()
{
    m_ui->tv_account->lineEdit()->setPlaceholderText(tr(qUtf8Printable(m_config->accountPlaceholder)));
    m_ui->bt_forgetCode->setVisible(m_config->showForgetPassword);
    m_ui->bt_verify_login->setVisible(m_config->showVerifyCodeLogin);
    const bool privateEdition = ZeApp::isPrivate();
    m_ui->widget_19->setVisible(privateEdition);
    if (privateEdition) {
        m_skipDomainEdit = true;
        m_ui->tv_domain->setText(UIConfig::getInstance()->serverPort.serverName);
    }
}

void LoginWindow::onAuthSyncResult(OrvaSDK::ZeAuthSyncResult result)
{
    UILogImpl("UI", 2, "(TCC) onAuthSyncResult error = %d, authType = %d, authThirdUrl = %s", result.error,
              result.authType, result.authThirdUrl.c_str());
    const bool privateEdition = ZeApp::isPrivate();
    bool accountTab = true;
    if (result.error != 0) {
        m_ui->bt_verify_login->setVisible(privateEdition ? m_config->showVerifyCodeLogin : true);
        if (!privateEdition)
            m_ui->bt_account_login->show();
    } else if (result.authType == 1) {
        m_ui->bt_verify_login->setVisible(m_config->showVerifyCodeLogin);
    } else if (result.authType == 2) {
        m_ui->bt_account_login->hide();
        accountTab = false;
    } else {
        if (!privateEdition)
            m_ui->bt_verify_login->show();
        m_ui->bt_account_login->show();
    }
    m_ui->account_verify_stackw->setCurrentIndex(accountTab ? 0 : 1);
    (accountTab ? m_ui->bt_account_login : m_ui->bt_verify_login)->setChecked(true);
}

void LoginWindow::onAuthCompositeResult(int code)
{
    ZeToast::instance()->show(this, ErrorCodeHelper::instance()->apiResponseDescription(code), ZeToast::Info,
                              QString());
}

void LoginWindow::onAccountLoginChange()
{
    m_ui->account_verify_stackw->setCurrentIndex(0);
    _showLeftCornerNetstatusType(true);
    const bool ready = !m_ui->tv_account->currentText().isEmpty() && !m_ui->tv_password->text().isEmpty();
    m_ui->bt_login->setEnabled(ready);
    if (!ready)
        m_ui->label_login_error->hide();
    updateLoginWayTabWidth();
}

void LoginWindow::onVerifyLoginChange()
{
    m_ui->lb_verify_error->clear();
    m_ui->account_verify_stackw->setCurrentIndex(1);
    _showLeftCornerNetstatusType(false);
    m_ui->bt_login->setEnabled(!m_ui->le_phone->text().isEmpty() && !m_ui->le_verify->text().isEmpty()
                               && m_verifyCodeSent);
    updateLoginWayTabWidth();
}

void LoginWindow::updateLoginWayTabWidth()
{
    for (QPushButton *tab : {m_ui->bt_account_login, m_ui->bt_verify_login}) {
        const QFontMetrics metrics(tab->font());
        tab->setFixedWidth(ZeTools::horizontalAdvance(metrics, tab->text()) + metrics.lineSpacing());
    }
}

void LoginWindow::_showLeftCornerNetstatusType(bool office)
{
    if (!_isOvik()) {
        m_ui->lb_left_top_corner->hide();
        return;
    }
    const QString picture = ZeConfig::resPath() + (office ? "network_office.png" : "network_internet.png");
    m_ui->lb_left_top_corner->setPixmap(
        QPixmap(picture).scaled(m_ui->lb_left_top_corner->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    m_ui->lb_left_top_corner->show();
}

void LoginWindow::_checkWexNetworStatus()
{
    _showLeftCornerNetstatusType(true);
    const QHostInfo info = QHostInfo::fromName(UIConfig::getInstance()->serverPort.serverName);
    if (info.addresses().isEmpty()) {
        OrvaSdkAdaptor::getInstance()->log("_checkWexNetworStatus No network");
        return;
    }
    const QString address = info.addresses().first().toString();
    static const char *const octet = "(1\\d{2}|2[0-4]\\d|25[0-5]|[1-9]\\d|[0-9])";
    const QStringList patterns{
        QStringLiteral("^10\\.%1\\.%1\\.%1$").arg(QLatin1String(octet)),
        QStringLiteral("^172\\.(1[6789]|2[0-9]|3[01])\\.%1\\.%1$").arg(QLatin1String(octet)),
        QStringLiteral("^192\\.168\\.%1\\.%1$").arg(QLatin1String(octet)),
        QStringLiteral("^169\\.254\\.%1\\.(1\\d{2}|2[0-4]\\d|25[0-4]|[1-9]\\d|[1-9])$").arg(QLatin1String(octet))};
    OrvaSdkAdaptor::getInstance()->log(QStringLiteral("currentIPAddress: ") + address);
    bool office = false;
    for (const QString &p : patterns)
        office = office || QRegularExpression(p).match(address).hasMatch();
    UIConfig::getInstance()->internet = !office;
}

void LoginWindow::onAccountDomChange()
{
    if (m_skipDomainEdit) {
        m_skipDomainEdit = false;
        return;
    }
    m_ui->bt_login->setEnabled(false);
}

void LoginWindow::onQuickModifyHost()
{
    const QString domain = m_ui->tv_domain->text();
    if (domain.isEmpty()) {
        m_ui->bt_login->setEnabled(false);
        hideLoginError();
        return;
    }
    if (!LoginWindow_isValidDomain(domain.section(QLatin1Char(':'), 0, 0))) {
        setLoginErrorTips(tr("服务器地址输入非法，请输入有效的地址或IP"));
        return;
    }
    m_ui->label_login_error->hide();
    UIConfig::getInstance()->serverPort.serverName = domain;
    UIConfig::getInstance()->updateRestServer();
    if (!m_ui->tv_account->currentText().isEmpty())
        m_ui->bt_login->setEnabled(true);
}

void LoginWindow::setLoginErrorTips(const QString &text)
{
    QString wrapped = text;
    m_ui->label_login_error->setText(ZeTools::textWrapContent(m_ui->label_login_error, wrapped));
    m_ui->label_login_error->show();
    _fitErrorHeight();
}

void LoginWindow::_fitErrorHeight()
{
    QLabel *label = m_ui->label_login_error;
    const bool shown = label->isVisibleTo(this);
    // While it shows, the message's lines are its least height (the form lets the layout squeeze
    // it to nothing); the window grows where the form's height cannot give it them.
    label->setMinimumHeight(shown ? label->sizeHint().height() : 0);
    // The frame's own least height is the form's: what its contents need is its layout's.
    QLayout *frame = m_ui->trueWidget->layout();
    frame->invalidate();
    const int margins = height() - m_ui->trueWidget->height();
    const int target = shown ? std::max(_formHeight, frame->minimumSize().height() + margins) : _formHeight;
    if (target != height())
        setFixedHeight(target);
}

void LoginWindow::hideLoginError()
{
    m_ui->login_linelabel->hide();
    if (auto *gap = m_ui->verticalSpacer_login_gap) {
        gap->changeSize(20, 40, QSizePolicy::Minimum, QSizePolicy::Minimum);
        m_ui->page_3->layout()->invalidate();
    }
}

void LoginWindow::initLoginMenu()
{
    if (m_loginMenu) {
        disconnect(m_loginMenu, nullptr, this, nullptr);
        m_ui->bt_more->setMenu(nullptr);
        m_loginMenu->deleteLater();
    }
    m_loginMenu = new LoginMenu(this, m_ui->bt_more);
    m_ui->bt_more->setMenu(m_loginMenu->getMenu());
    connect(m_loginMenu, &LoginMenu::sigAboutActionTriggered, this, &LoginWindow::onActionAbout);
    connect(m_loginMenu, &LoginMenu::sigSetServerActionTriggered, this, &LoginWindow::onActionServerConfig);
    connect(m_loginMenu, &LoginMenu::sigSetProxyActionTriggered, this, &LoginWindow::onActionProxy);
}

void LoginWindow::onActionAbout()
{
    UILogImpl("UI", 2, "%s", __FUNCTION__);
    DialogContext::getInstance()->onAboutExec();
}

void LoginWindow::onActionServerConfig()
{
    ServerConfigDialog dialog(nullptr);
    connect(&dialog, &ServerConfigDialog::sigOKButtonClicked, this, [this] {
        if (ZeApp::isPrivate()) {
            m_skipDomainEdit = true;
            m_ui->tv_domain->setText(UIConfig::getInstance()->serverPort.serverName);
        }
        m_lastFailedAccount.clear();
        m_failCount = 0;
        m_ui->label_login_error->hide();
    });
    dialog.exec();
}

void LoginWindow::onActionProxy()
{
    UILogImpl("UI", 2, "%s", __FUNCTION__);
    delete m_proxyDialog;
    m_proxyDialog = new ProxyDialog(nullptr); // kept until the next one or this window goes
    m_proxyDialog->exec();
}

void LoginWindow::onAutoLoginChecked(bool checked)
{
    if (checked)
        m_ui->cb_remember_password->setChecked(true);
}

void LoginWindow::onRemenberPwdChecked(bool checked)
{
    if (!checked)
        m_ui->cb_auto_login->setChecked(false);
}

void LoginWindow::on_cb_agree_policy_clicked(bool checked)
{
    m_agreementTicked = checked;
}

void LoginWindow::onGetEnterprise(bool ifEnhanceword)
{
    m_enterpriseStrong = ifEnhanceword;
}

void LoginWindow::onDefaultServerConfigRecvdata(QString response)
{
    m_defaultServerConfigText = response;
}

bool LoginWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_ui->label_login_error && event->type() == QEvent::HideToParent)
        _fitErrorHeight();
    if (watched == m_ui->le_register3_code && event->type() == QEvent::Resize && m_ui->le_register3_code->isVisible())
        fitPasswordRule();
    const int type = static_cast<int>(event->type());
    if (type > 1000) {
        UILogImpl("UI", 2, "scheme: %s type: %d awake:%d", __FUNCTION__, type, ZeAwakeEvent::EventType);
        if (type == ZeAwakeEvent::EventType)
            handleScheme(event);
    }
    return QObject::eventFilter(watched, event);
}

void LoginWindow::showEvent(QShowEvent *event)
{
    BaseFramelessWidget::showEvent(event);
    // A second start of the program brings the window the user works in to the front.
    if (ZeApplication *app = ZeApplication::instance())
        app->setActivationWindow(this, true);
    updateLoginWayTabWidth();
    initRegisterTips();
    initPasswordDblVerifyTips();
}

void LoginWindow::hideEvent(QHideEvent *event)
{
    Q_UNUSED(event)
}

void LoginWindow::mousePressEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    for (PhoneAreaSelect *picker : {m_loginAreaSelect, m_findPasswordAreaSelect}) {
        if (picker->isVisible())
            picker->hide();
    }
}

void LoginWindow::onScreenChanged(const QScreen *screen)
{
    BaseFramelessWidget::onScreenChanged(screen);
    initLoginMenu();
}

void LoginWindow::onLogicalDotsPerInchChanged()
{
    BaseFramelessWidget::onLogicalDotsPerInchChanged();
    initLoginMenu();
}

#include "moc_LoginWindow.cpp"
