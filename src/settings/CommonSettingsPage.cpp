// The general settings page: construction, cloud switches, events, profile (display name and
// e-mail), password, face labels and logout.
#include "CommonSettingsPage.h"

#include "AIFaceManager.h"
#include "ConfigurationManager.h"
#include "ErrorCodeHelper.h"
#include "NetTestDTDialog.h"
#include "NetTestDialog.h"
#include "OrvaSdkAdaptor.h"
#include "QuickApplication.h"
#include "UIConfig.h"
#include "UILogImpl.h"
#include "ZeApp.h"
#include "ZeApplication.h"
#include "ZeBubbleWidget.h"
#include "ZeCapability.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeDialog.h"
#include "ZeSystemInfo.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeTools.h"
#include "ui_CommonSettingsPage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExp>
#include <QTimer>

namespace {

// Refused names and other profile failures lock the name field this long, so that the user sees
// the restored name before typing again.
constexpr int kChangeNameLockMs = 3000;
// How long the removed-characters note stays under the name field.
constexpr int kSymbolNoteMs = 3000;
constexpr int kNameMaxLength = 40;
constexpr int kNameMinLength = 2;
constexpr int kNameRefused = 3069;
constexpr int kEmailExists = 600001;

const char *const kCommonCloudKeys[] = {"showChangePassword", "showMailbox", "showNetTest", "showServerConfig",
                                        "commonShareSettingSwitchPC"};

// The built-in rule: every character outside Latin, Latin-1 punctuation, CJK, CJK compatibility
// forms, full-width forms and general punctuation; written with escapes as the engine's rules are.
const char kBuiltInNameRule[] = "[^\\u0020-\\u007E\\u00A0-\\u00BE\\u2E80-\\uA4CF\\uFE30-\\uFE4F\\uFF00-\\uFFEF"
                                "\\u2000-\\u201F\r\n]";

// Qt reads an alpha only in the rgba() form.
const QString kToastBackground = QStringLiteral("rgba(57,57,70,0.8)");
const QString kToastColour = QStringLiteral("white");
const QString kToastIcon = QStringLiteral(":/res/login/proxy_socks5_test_error.png");

CommonSettingsPage::ChangePwdDialogMaker &pwdDialogMaker()
{
    static CommonSettingsPage::ChangePwdDialogMaker maker;
    return maker;
}

// Replaces every "\uXXXX" escape of the rule text by its character.
QString unescapeNameRule(const QString &rule)
{
    QString out;
    out.reserve(rule.size());
    int i = 0;
    while (i < rule.size()) {
        if (rule.at(i) == QLatin1Char('\\') && i + 6 <= rule.size() && rule.at(i + 1) == QLatin1Char('u')) {
            bool ok = false;
            const ushort code = rule.midRef(i + 2, 4).toUShort(&ok, 16);
            if (ok) {
                out.append(QChar(code));
                i += 6;
                continue;
            }
        }
        out.append(rule.at(i));
        ++i;
    }
    return out;
}

bool cloudOn(const QString &value)
{
    return value == QLatin1String("true");
}

void unsubscribeCommonPage(QObject *page)
{
    QuickApplication::UnsubscribeEvent(page);
}

} // namespace

CommonSettingsPage::CommonSettingsPage(QWidget *parent)
    : BasePagerWidget(parent)
    , _ui(new Ui_CommonSettingsPage)
    , _changeNameTimer(new QTimer(this))
    , _symbolTimer(new QTimer(this))
    , _lowPerfTimer(new QTimer(this))
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    // Before the form: its widgets are styled as they are made (a form shown in a scroll area is
    // polished at once), not styled again afterwards.
    setStyleSheet(readStyleSheet(QStringLiteral(":/stylesheet/style_settings_common.qss")));
    _ui->setupUi(this);
    connect(this, &QObject::destroyed, this, &unsubscribeCommonPage, Qt::DirectConnection);
    QuickApplication::subscibeEvent(this, QByteArrayLiteral("sigLowPerfMode"), -1);

    QList<QString> keys;
    for (const char *key : kCommonCloudKeys)
        keys << QLatin1String(key);
    ZeCloudConfigPresenter::shareInstance()->subscript(this, keys);

    qRegisterMetaType<OrvaSDK::ZeUserProfileType>("ZeUserProfileType");
    qRegisterMetaType<OrvaSDK::ZeNetTestResult>("ZeNetTestResult");
    qRegisterMetaType<OrvaSDK::ZeRouteListResult>("ZeRouteListResult");
    qRegisterMetaType<OrvaSDK::ZeBaseResult>("ZeBaseResult");
    qRegisterMetaType<OrvaSDK::ZeUpdateProfileResult>("ZeUpdateProfileResult");
    qRegisterMetaType<OrvaSDK::ZeClientConfigResult>("ZeClientConfigResult");

    _ui->error_label->hide();
    _ui->et_name->setText(bridge->userInfo.displayName);
    _lastName = bridge->userInfo.displayName;
    refreshHost();
    _ui->lb_name_error->hide();

    refreshEmailStatus();
    loadAutoLoginState();
    connect(bridge, &OrvaSdkAdaptor::sigClientConfigResult, this, &CommonSettingsPage::onClientConfigCallback);
    loadLang();
    loadFace();
    _ui->cb_share_enhance->hide();
    _ui->lb_symbol->clear();
    _ui->lb_symbol->hide();
    _initCallOptions();

    _changeNameTimer->setSingleShot(true);
    _changeNameTimer->setInterval(kChangeNameLockMs);
    _symbolTimer->setSingleShot(true);
    _symbolTimer->setInterval(kSymbolNoteMs);
    _ui->et_name->setMaxLength(kNameMaxLength);
    connect(_ui->et_name, &QLineEdit::editingFinished, this, &CommonSettingsPage::onNameEditingFinished);
    connect(_ui->et_name, &QLineEdit::textEdited, this, &CommonSettingsPage::onNametextEdited);

    connect(_ui->bt_change_email, &QPushButton::clicked, this, &CommonSettingsPage::onEmailClicked);
    connect(_ui->bt_change_host, &QPushButton::clicked, this, &CommonSettingsPage::onChangeHostClicked);
    connect(_ui->bt_reset_host, &QPushButton::clicked, this, &CommonSettingsPage::onResetHostClicked);
    connect(_ui->bt_set_proxy, &QPushButton::clicked, this, &CommonSettingsPage::onSetProxyClicked);
    connect(_ui->bt_net_test, &QPushButton::clicked, this, &CommonSettingsPage::onNetTestClicked);
    connect(_ui->bt_change_pwd, &QPushButton::clicked, this, &CommonSettingsPage::onPasswordClicked);
    connect(_ui->cb_auto_login, &QCheckBox::clicked, this, &CommonSettingsPage::updateAutoLoginToDB);
    connect(_ui->bt_logout, &QPushButton::clicked, this, &CommonSettingsPage::onLogoutClicked);
    connect(bridge, &OrvaSdkAdaptor::sigUserNameChanged, this,
            [this] { _ui->et_name->setText(OrvaSdkAdaptor::getInstance()->userInfo.displayName); });
    connect(bridge, &OrvaSdkAdaptor::sigUpdateProfileResult, this, &CommonSettingsPage::onUpdateProfileResult);
    connect(bridge, &OrvaSdkAdaptor::sigValidateMailSuccess, this, [this] {
        OrvaSdkAdaptor::getInstance()->userInfo.setEmailValidated(true);
        refreshEmailStatus();
    });
    connect(bridge, &OrvaSdkAdaptor::sigUDefaultServerConfigResult, this,
            [this](const QString &rule) { _defaultNameCharacters = rule; });
    connect(bridge, &OrvaSdkAdaptor::sigUserServerConfigResult, this,
            [this](const QString &rule) { _enterpriseNameCharacters = rule; });
    connect(bridge, &OrvaSdkAdaptor::sigNetTestJson, this, &CommonSettingsPage::onNetTestCallback);
    connect(bridge, &OrvaSdkAdaptor::sigGetRouteListResult, this, &CommonSettingsPage::onRouteListRecvdata);
    connect(bridge, &OrvaSdkAdaptor::sigSaveRouteCodeResult, this, [this](int code) {
        if (code == 0)
            return;
        UILogImpl("UI", 1, "%s: saving the route failed, code %d", "CommonSettingsPage", code);
        ZeToast::instance()->show(this, ErrorCodeHelper::instance()->apiResponseDescription(code));
    });
    connect(bridge, &OrvaSdkAdaptor::sigDeleteRouteCodeResult, this, [this](int code) {
        if (code == 0)
            return;
        UILogImpl("UI", 1, "%s: deleting the route failed, code %d", "CommonSettingsPage", code);
        ZeToast::instance()->show(this, ErrorCodeHelper::instance()->apiResponseDescription(code));
    });
    connect(_changeNameTimer, &QTimer::timeout, this, [this] {
        _ui->lb_name_error->hide();
        _ui->et_name->setEnabled(true);
    });
    connect(_symbolTimer, &QTimer::timeout, this, &CommonSettingsPage::slotHideFinishedLabel);

    loadRoute();
    _strongPassword = bridge->userInfo.strongPassword();
    _initDualWindowSettings();
    _initMultiShareContentSettings();
    _initPerModeSettings();
    refreshShareCaptureAudio();
    _initTipBubbles();

    connect(bridge, &OrvaSdkAdaptor::sigGetEnterpriseConfigResponse, this,
            [this](bool strong) { _strongPassword = strong; });
    bridge->getEnterpriseConfig(bridge->userInfo.accountName().toUtf8().constData());

    if (ZeApp::isPrivate()) {
        _ui->bt_change_email->hide();
        _ui->et_email->setEnabled(false);
        _ui->lb_emailNote->hide();
    }
    const bool routes = ZeCapability::instance()->checkCapabilityState(OrvaSDK::ZeAbilityChangeSitePath);
    _ui->label_2->setVisible(routes);
    _ui->cob_route->setVisible(routes);
    _ui->widget_share->hide();
    _ui->face_view->show();
    _ui->cob_lang->hide();
    _ui->tv_title_lang->hide();
    if (ZeSystemInfo::isWayland()) {
        _ui->label_3->hide();
        _ui->widget_3->hide();
    }
    if (ConfigurationManager::getInstance()->getLoginType() == QLatin1String("ovik")) {
        _ui->horizontalLayout_6->deleteLater();
        _ui->bt_net_test->hide();
        _ui->tv_title_net->hide();
    }
    _ui->bt_change_pwd->setVisible(ConfigurationManager::getInstance()->getCommonConfig()->showChangePassword);
}

CommonSettingsPage::~CommonSettingsPage()
{
    ZeCloudConfigPresenter::shareInstance()->unSubscript(this);
    delete _ui;
    for (QWidget *dialog : std::initializer_list<QWidget *>{_netTestDTDialog.data(), _netTestDialog.data(),
                                                            _emailDialog.data(), _simplePwdDialog.data(),
                                                            _strongPwdDialog.data()}) {
        if (dialog) {
            dialog->close();
            delete dialog;
        }
    }
}

void CommonSettingsPage::onCloudConfigChanged(QMap<QString, QString> changed)
{
    for (auto it = changed.cbegin(); it != changed.cend(); ++it) {
        const bool on = cloudOn(it.value());
        if (it.key() == QLatin1String("showChangePassword")) {
            _ui->bt_change_pwd->setVisible(on);
        } else if (it.key() == QLatin1String("showMailbox")) {
            _ui->bt_change_email->setVisible(on);
        } else if (it.key() == QLatin1String("showNetTest")) {
            _ui->bt_net_test->setVisible(on);
        } else if (it.key() == QLatin1String("showServerConfig")) {
            for (QWidget *w : std::initializer_list<QWidget *>{_ui->fl_http_port, _ui->fl_https_port, _ui->fl_host,
                                                               _ui->tv_content_host, _ui->tv_title_host,
                                                               _ui->bt_change_host, _ui->bt_reset_host})
                w->setVisible(on);
        } else if (it.key() == QLatin1String("commonShareSettingSwitchPC")) {
            _ui->widget_share_content->setVisible(on);
        }
    }
}

ZeDialog *CommonSettingsPage::emailDialog() const
{
    return _emailDialog;
}

NetTestDialog *CommonSettingsPage::netTestDialog() const
{
    return _netTestDialog;
}

NetTestDTDialog *CommonSettingsPage::netTestDetailsDialog() const
{
    return _netTestDTDialog;
}

void CommonSettingsPage::forbidChangeName(bool forbid)
{
    _ui->et_name->setEnabled(!forbid);
}

void CommonSettingsPage::setChangePwdDialogMaker(ChangePwdDialogMaker maker)
{
    pwdDialogMaker() = std::move(maker);
}

void CommonSettingsPage::closeReady()
{
    for (QWidget *dialog : {_strongPwdDialog.data(), _simplePwdDialog.data()}) {
        if (dialog && dialog->isVisible())
            dialog->close();
    }
}

void CommonSettingsPage::showChangePwdDialog()
{
    QPointer<QWidget> &dialog = _strongPassword ? _strongPwdDialog : _simplePwdDialog;
    if (!dialog) {
        if (!pwdDialogMaker()) {
            UILogImpl("UI", 1, "%s::%s: no change-password dialog maker registered", "CommonSettingsPage",
                      __FUNCTION__);
            return;
        }
        dialog = pwdDialogMaker()(_strongPassword, window());
        if (!dialog)
            return;
    }
    dialog->show();
    dialog->raise();
}

void CommonSettingsPage::onPasswordClicked()
{
    showChangePwdDialog();
}

void CommonSettingsPage::commonSettingViewAppear()
{
    UILogImpl("UI", 3, "%s::%s", "CommonSettingsPage", __FUNCTION__);
    refreshEmailStatus();
    refreshShareCaptureAudio();
}

void CommonSettingsPage::commonSettingViewDisappear()
{
    UILogImpl("UI", 3, "%s::%s", "CommonSettingsPage", __FUNCTION__);
    refreshEmailStatus();
}

bool CommonSettingsPage::eventFilter(QObject *watched, QEvent *event)
{
    // The lists never take the focus, so a wheel passing over them must not change the route.
    if (event->type() == QEvent::Wheel) {
        auto *combo = qobject_cast<QComboBox *>(watched);
        if (combo && !combo->hasFocus())
            return true;
    }
    return BasePagerWidget::eventFilter(watched, event);
}

void CommonSettingsPage::showEvent(QShowEvent *event)
{
    _reloadStoredOptions();
    BasePagerWidget::showEvent(event);
}

void CommonSettingsPage::hideEvent(QHideEvent *event)
{
    refreshHost();
    BasePagerWidget::hideEvent(event);
}

void CommonSettingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        _ui->retranslateUi(this);
        resetRouteItemText();
        refreshEmailStatus();
    }
    BasePagerWidget::changeEvent(event);
}

// ---- Display name -------------------------------------------------------------------------------

QString CommonSettingsPage::filterName(const QString &name, const QString &enterpriseRule,
                                       const QString &defaultRule)
{
    const QString engineRule = !enterpriseRule.isEmpty() ? enterpriseRule : defaultRule;
    if (engineRule.isEmpty()) {
        QString filtered = name;
        filtered.remove(QRegExp(unescapeNameRule(QLatin1String(kBuiltInNameRule))));
        return filtered;
    }
    QString bodies = unescapeNameRule(engineRule);
    if (bodies.endsWith(QLatin1Char(';')))
        bodies.chop(1);
    bodies.replace(QLatin1Char(';'), QLatin1String("]|["));
    QRegExp allowed(QLatin1Char('[') + bodies + QLatin1Char(']'));
    if (!allowed.isValid()) {
        UILogImpl("UI", 1, "%s: the name rule is not a valid pattern, the name is kept", "CommonSettingsPage");
        return name;
    }
    QString filtered;
    int at = 0;
    while (at < name.size()) {
        const int found = allowed.indexIn(name, at);
        if (found < 0)
            break;
        const int length = allowed.matchedLength();
        if (length <= 0) {
            // A rule that matches the empty text keeps nothing here; moving on by one character
            // keeps the scan from standing still.
            at = found + 1;
            continue;
        }
        filtered += name.midRef(found, length);
        at = found + length;
    }
    return filtered;
}

void CommonSettingsPage::onNametextEdited(const QString &text)
{
    if (text.isEmpty())
        return;
    QString name = text;
    if (name.startsWith(QLatin1Char(' ')) || name.endsWith(QLatin1Char(' '))) {
        name = name.trimmed();
        _ui->et_name->setText(name);
    }
    const QString filtered = filterName(name, _enterpriseNameCharacters, _defaultNameCharacters);
    if (filtered == name)
        return;
    _ui->et_name->setText(filtered);
    _ui->lb_symbol->setText(tr("不支持输入表情和特殊符号"));
    _ui->lb_symbol->show();
    _symbolTimer->start();
}

void CommonSettingsPage::slotHideFinishedLabel()
{
    _ui->lb_symbol->clear();
    _ui->lb_symbol->hide();
}

void CommonSettingsPage::onNameEditingFinished()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    const QString name = _ui->et_name->text();
    if (name.size() < kNameMinLength) {
        _ui->et_name->setText(bridge->userInfo.displayName);
        return;
    }
    // Leaving the field unchanged (for example towards the e-mail button) sends nothing, so that no
    // name answer can arrive in the middle of an e-mail change.
    if (name == _lastName)
        return;
    bridge->updateProfile(OrvaSDK::ZeUserProfileType_DisplayName, name.toUtf8().constData());
}

void CommonSettingsPage::onUpdateProfileResult(const OrvaSDK::ZeUpdateProfileResult &result)
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    // Answers are told apart by their type: a name answer and an e-mail answer may both be on
    // their way.
    if (result.profileType == OrvaSDK::ZeUserProfileType_Avatar)
        return;
    if (result.code != 0) {
        _showProfileFailure(result);
        return;
    }
    if (result.profileType == OrvaSDK::ZeUserProfileType_DisplayName) {
        bridge->userInfo.displayName = _ui->et_name->text();
        _lastName = bridge->userInfo.displayName;
        return;
    }
    bridge->userInfo.email = _ui->et_email->text();
    bridge->userInfo.setEmailValidated(false);
    refreshEmailStatus();
    _showEmailChangedDialog();
}

void CommonSettingsPage::_showProfileFailure(const OrvaSDK::ZeUpdateProfileResult &result)
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    QString message = QString::fromUtf8(result.text.c_str());
    const bool isName = result.profileType == OrvaSDK::ZeUserProfileType_DisplayName;
    UILogImpl("UI", 1, "%s: profile update of type %d failed, code %d", "CommonSettingsPage", result.profileType,
              result.code);
    bool shownBesideName = false;
    if (message.isEmpty()) {
        if (result.code == kNameRefused && isName) {
            message = tr("无法使用该名称，请重新输入");
            bridge->userInfo.displayName = _lastName;
            const QPoint at = _ui->et_name->mapTo(this, QPoint(0, 0)) + QPoint(205, -30);
            ZeToast::instance()->showCustomToast(message, this, ZeToast::AtPoint, kToastColour, kToastBackground,
                                                 false, kToastIcon, false, at);
            shownBesideName = true;
        } else if (result.code == kEmailExists) {
            ZeToast::instance()->show(this, tr("邮箱已存在，请重新输入"));
            return;
        } else {
            message = ErrorCodeHelper::instance()->apiResponseDescription(result.code);
        }
    }
    if (!shownBesideName)
        ZeToast::instance()->showCustomToast(message, this, ZeToast::Top, kToastColour, kToastBackground, false,
                                             kToastIcon);
    if (!isName)
        return;
    _ui->et_name->setText(bridge->userInfo.displayName);
    _changeNameTimer->start();
    _ui->et_name->setEnabled(false);
    _lastName = bridge->userInfo.displayName;
}

// ---- E-mail -------------------------------------------------------------------------------------

void CommonSettingsPage::refreshEmailStatus()
{
    const UserInfo &user = OrvaSdkAdaptor::getInstance()->userInfo;
    if (user.email.isEmpty()) {
        _ui->tv_title_email->setText(tr("邮箱（未设置）"));
        _ui->bt_change_email->setText(tr("设置"));
        return;
    }
    _ui->et_email->setText(user.email);
    if (user.emailValidated()) {
        _ui->tv_title_email->setText(tr("邮箱（已验证）"));
        _ui->bt_change_email->setText(tr("修改"));
    } else {
        _ui->tv_title_email->setText(tr("邮箱（未验证）"));
        _ui->bt_change_email->setText(tr("验证"));
    }
}

void CommonSettingsPage::onEmailClicked()
{
    const QString address = _ui->et_email->text();
    if (!ZeTools::isValidEmail(address)) {
        ZeToast::instance()->show(this, tr("邮箱格式有误"));
        return;
    }
    OrvaSdkAdaptor::getInstance()->updateProfile(OrvaSDK::ZeUserProfileType_Email, address.toUtf8().constData());
}

void CommonSettingsPage::_showEmailChangedDialog()
{
    if (_emailDialog) {
        _emailDialog->close();
        delete _emailDialog;
    }
    _emailDialog = new ZeDialog(ZeDialog::ContentMessage, ZeDialog::BottomButtons, window());
    _emailDialog->setWindowTitle(tr("提示"));
    _emailDialog->setTitle(tr("验证邮箱"));
    _emailDialog->setMessage(tr("邮箱已修改成功，验证邮件已发送至您的邮箱，请查收。点击邮件中的“激活”按钮，完成邮箱验证。"));
    _emailDialog->addButton(tr("确定"), ZeDialogButton::Primary);
    _emailDialog->setFixedHeight(ZeApplication::currentLanguage() == QLatin1String("en_US") ? 196 : 176);
    _emailDialog->showCenter(this, true);
}

// ---- Face labels and logout ---------------------------------------------------------------------

void CommonSettingsPage::loadFace()
{
    AIFaceManager *faces = AIFaceManager::instance();
    _ui->eb_check->setChecked(faces->getEnableEB());
    connect(faces, &AIFaceManager::sigFaceAuthChanged, this, [this](bool on) { _ui->face_view->setVisible(on); });
    connect(faces, &AIFaceManager::sigFaceEBChanged, _ui->eb_check, &QCheckBox::setChecked);
    connect(_ui->eb_check, &QCheckBox::clicked, faces, &AIFaceManager::switchEB);
}

void CommonSettingsPage::onLogoutClicked()
{
    ZeDialog dialog(ZeDialog::ContentMessage, ZeDialog::BottomButtons);
    dialog.setSubTitle(tr("退出登录"));
    dialog.setMessage(tr("您确定要退出登录吗？"));
    dialog.addButton(tr("取消"), ZeDialogButton::Secondary);
    dialog.addButton(tr("确定"), ZeDialogButton::Primary);
    int chosen = -1;
    connect(&dialog, &ZeDialog::clickedButton, this, [&chosen](int sign) { chosen = sign; });
    dialog.showCenter(QApplication::activeWindow(), true);
    if (chosen != 1)
        return;
    UILogImpl("UI", 2, "Logout: %s", "operator()");
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->logout();
    bridge->clearCallHestoryList();
    bridge->reUserInfo();
    Q_EMIT sigLogout();
}

#include "moc_CommonSettingsPage.cpp"
