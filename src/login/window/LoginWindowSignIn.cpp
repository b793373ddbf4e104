// The sign-in request of the login window and everything that follows the engine's answer.
#include "LoginWindow.h"

#include "ConfigurationManager.h"
#include "ErrorCodeHelper.h"
#include "KickoutDialog.h"
#include "LinkSignInQuestion.h"
#include "LoginWindowConfig.h"
#include "OrvaSdkAdaptor.h"
#include "RePasswordDialog.h"
#include "RegisterWithPhone.h"
#include "UIConfig.h"
#include "UILogImpl.h"
#include "ZeApp.h"
#include "ZeAwakeEvent.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeCapability.h"
#include "ZeDialog.h"
#include "ZeStatisticsManager.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ui_LoginWindow.h"

#include <QPointer>
#include <QTimer>

bool LoginWindow_isValidDomain(const QString &host);

namespace {

QString text(const OrvaSDK::ZeString &s)
{
    return QString::fromUtf8(s.c_str());
}

} // namespace

void LoginWindow::onLoginClicked()
{
    UILogImpl("UI", 3, "%s Enter", __FUNCTION__);
    if (_isOvik() && !m_agreementTicked) {
        ZeToast::instance()->show(this, tr("请先阅读并勾选协议"), ZeToast::Info, QString());
        return;
    }
    if (_isAccountLogin() && _isOvik() && UIConfig::getInstance()->internet) {
        ZeToast::instance()->show(this, tr("当前环境是互联网，请使用短信方式登录"), ZeToast::Info, QString());
        return;
    }
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->clearCallHestoryList();
    bridge->reUserInfo();

    UIConfig *server = UIConfig::getInstance();
    if (ZeApp::isPrivate()) {
        const QString domain = m_ui->tv_domain->text();
        QString host = domain;
        QString port;
        if (domain.contains(QLatin1Char(':'))) {
            const QStringList pieces = domain.split(QLatin1Char(':'));
            host = pieces.first();
            port = pieces.last();
        }
        if (!LoginWindow_isValidDomain(host)) {
            setLoginErrorTips(tr("服务器地址输入非法，请输入有效的地址或IP"));
            return;
        }
        if (!port.isEmpty())
            server->serverPort.httpsPort = port;
        server->serverPort.serverName = host;
    }
    server->updateRestServer();

    if (_isVerificationCodeLogin() && !_isOvik() && (!m_verifyCodeSent || m_verifySendFailed)) {
        UILogImpl("UI", 2, "push login but verfycode is error");
        return;
    }

    m_ui->stackedWidget->setCurrentIndex(2);
    m_account = m_ui->tv_account->currentText();
    m_password = m_ui->tv_password->text();
    if (_isAccountLogin()) {
        bridge->login(m_account.toStdString(), m_password.toStdString());
        m_twoStepInProgress = false;
        return;
    }
    const QByteArray phone = (getAreacodeString() + m_ui->le_phone->text()).toUtf8();
    m_verifyCode = m_ui->le_verify->text();
    m_account = m_ui->le_phone->text();
    const QByteArray code = m_verifyCode.toUtf8();
    const QByteArray name = m_config->showCustomName ? m_ui->le_custom_name->text().toUtf8() : QByteArray();
    bridge->loginVemoraByVerifyCode(phone.constData(), code.constData(), name.constData(), true);
    m_twoStepInProgress = false;
}

void LoginWindow::onAutoLogin()
{
    UILogImpl("UI", 3, "%s Enter", __FUNCTION__);
    m_autoLoginTimer->stop();
    if (_isAccountLogin() && _isOvik() && UIConfig::getInstance()->internet) {
        ZeToast::instance()->show(this, tr("当前环境是互联网，请使用短信方式登录"), ZeToast::Info, QString());
        return;
    }
    if (m_externalAuthPending || m_account.isEmpty() || m_password.isEmpty())
        return;
    m_ui->bt_login->setEnabled(true);
    m_ui->stackedWidget->setCurrentIndex(2);
    // Keep the password only while the user asked for it; the account itself is remembered.
    updateLoginAccountToDB(m_account, m_ui->cb_remember_password->isChecked() ? m_password : QString());
    m_twoStepInProgress = false;
    OrvaSdkAdaptor::getInstance()->autoLogin(m_account.toStdString(), m_password.toStdString());
    m_autoLoginInProgress = true;
}

void LoginWindow::_copyAccountRecord(const OrvaSDK::ZeAccountInfo &info, bool withUserId)
{
    UserInfo &user = OrvaSdkAdaptor::getInstance()->userInfo;
    user.callUri = text(info.callUri);
    user.displayName = text(info.displayName);
    user.profile = text(info.profile);
    if (withUserId)
        user.userId = info.userId;
    user.deviceId = QString::number(info.deviceId);
    user.accountText7 = text(info.text7);
    user.accountText8 = text(info.text8);
    user.accountFlag9 = info.flag9;
    user.accountFlag11 = info.flag11;
    user.clearLoginCacheOnExit = info.clearLoginCacheOnExit;
    user.accountFlag13 = info.flag13;
    user.accountFlag14 = info.flag14;
    user.accountText15 = text(info.text15);
    user.email = text(info.email());
    user.accountNumber19 = info.number19;
    user.accountText20 = text(info.text20);
    user.accountFlag21 = info.flag21;
    user.isHost = false;
    user.isCochair = false;
}

void LoginWindow::onLoginResult(OrvaSDK::ZeLoginState state, int error, OrvaSDK::ZeAccountInfo info)
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    if (m_joinWindow) {
        // The join-without-account window's own anonymous or link login.
        if (state == OrvaSDK::ZeLoginState_LoggedIn && error == 0)
            _copyAccountRecord(info, true);
        if (bridge->getSDKSchemeLoginStatus() && m_pendingScheme && !m_pendingScheme->externalId().isEmpty()
            && state == OrvaSDK::ZeLoginState_LoggedOut && error != 0)
            _showExternalIdDialog();
        return;
    }
    m_loginState = state;
    if (state == OrvaSDK::ZeLoginState_LoggedIn && error == 0) {
        UserInfo &user = bridge->userInfo;
        ZeCache::instance()->set(QString(), ZeCacheKey::logoUrl());
        if (!m_autoLoginInProgress)
            bridge->clearDynUpsCache();
        if (m_registerWindow) {
            m_registerWindow->hide();
            m_registerWindow->deleteLater();
            m_registerWindow = nullptr;
        }
        if (info.clearLoginCacheOnExit) {
            user.isHost = false;
            user.isCochair = false;
            m_ui->stackedWidget->setCurrentIndex(0);
            _copyAccountRecord(info, false);
            user.loginText2 = m_password;
            user.loginText1 = m_account;
            Q_EMIT sigPasswordSecurityDidChanged();
            if (!m_joinPageCall)
                _runForcedPasswordChange();
            return;
        }
        if (_isAccountLogin()) {
            const int page = m_ui->stackedWidget->currentIndex();
            if (page == 2 || page == 7 || page == 9) {
                if (page == 7) {
                    m_account = m_ui->le_register1_phonenum->text();
                    m_password = m_ui->le_register3_code->text();
                }
                updateLoginAccountToDB(m_account, m_ui->cb_remember_password->isChecked() ? m_password : QString());
            }
            updateAutoLoginToDB(m_ui->cb_auto_login->isChecked());
            user.loginText2 = m_password;
            user.loginText1 = m_account;
        } else {
            updateAutoLoginToDB(false);
        }
        _copyAccountRecord(info, true);
        Q_EMIT sigPasswordSecurityDidChanged();
        // A scheme request never switches automatic login on: only the box writes that record.
        bridge->updateEnableUnmuteQuerySettings(ZeCache::instance()->getBool(ZeCacheKey::requestUnmute(), false));
        ZeStatisticsManager::instance()->report(ZESTATSCAT_OperSetting, QStringLiteral("mmsCapabilities"),
                                                QVariantMap{{QStringLiteral("languageSelection"), true}});
        bridge->getMeetingRoomConfig();
        disconnect(bridge, &OrvaSdkAdaptor::sigGetEnterpriseConfigResponse, this, nullptr);
        m_autoLoginInProgress = false;
        return;
    }
    if (state != OrvaSDK::ZeLoginState_LoggedOut)
        return;

    m_autoLoginInProgress = false;
    if (!m_twoStepInProgress)
        m_ui->stackedWidget->setCurrentIndex(0);
    const QString current = m_ui->tv_account->currentText();
    if (error == 2001 || error == 2004) {
        if (current == m_lastFailedAccount) {
            ++m_failCount;
        } else {
            m_lastFailedAccount = current;
            m_failCount = 1;
        }
    }
    if (error == 0) {
        if (m_creatType == CreatType_Kickout)
            _runKickoutSequence();
        return;
    }
    UILogImpl("UI", 2, "Login: error:%d currentIndex:%d _loginclickcount account: %s, errorCount:%d", error,
              m_ui->account_verify_stackw->currentIndex(), qUtf8Printable(m_lastFailedAccount), m_failCount);
    if (_isVerificationCodeLogin() && m_ui->stackedWidget->currentIndex() != 8)
        _showVerifyFailure(error, info);
    else
        _showAccountFailure(error, info);

    if (text(info.text17) == QLatin1String("sso")) {
        UILogImpl("UI", 2, "sso: login fail & update sdk server");
        UIConfig::getInstance()->updateRestServer();
    }
    if (m_twoStepInProgress) {
        const QString description = ErrorCodeHelper::instance()->apiResponseDescription(error);
        const int page = m_ui->stackedWidget->currentIndex();
        if (page == 9)
            setTwoStepVerifyLoginErrorTips(description);
        else if (page == 8)
            setTwoStepPwdLoginErrorTips(description);
        if (error == 2040) {
            _connectPasswordPolicy();
            OrvaSdkAdaptor::getInstance()->getEnterpriseConfig(m_ui->le_tsvp_account->text().toUtf8().constData());
        }
    }
}

QString LoginWindow::_serverText(const OrvaSDK::ZeAccountInfo &info) const
{
    const QString message = text(info.text16);
    if (!message.isEmpty() && ZeCapability::instance()->checkCapabilityState(OrvaSDK::ZeAbilityDynamicErrorCode))
        return message;
    return QString();
}

void LoginWindow::_showVerifyFailure(int error, const OrvaSDK::ZeAccountInfo &info)
{
    m_ui->lb_verify_error->show();
    ErrorCodeHelper *errors = ErrorCodeHelper::instance();
    if (error == 3403 && _isOvik()) {
        setLoginVerifyErrorTips(text(info.text16));
        return;
    }
    if (error == 2043) {
        _jumpToTwoStepVerifyPage(text(info.text16));
        return;
    }
    if (error == 2004) {
        // The number has no account yet: it sets one up with the code it already typed.
        initSetupPersonalInfo();
        m_ui->stackedWidget->setCurrentIndex(10);
        return;
    }
    // Every other code gets its description, never a fixed "wrong code" text that would hide why.
    setLoginVerifyErrorTips(errors->apiResponseDescription(error));
}

void LoginWindow::_showAccountFailure(int error, const OrvaSDK::ZeAccountInfo &info)
{
    ErrorCodeHelper *errors = ErrorCodeHelper::instance();
    const QString hint = ZeApp::isPrivate() ? tr("用户名或密码不正确") : tr("如果忘记密码请点击“忘记了”找回密码");
    const QString server = _serverText(info);
    const QString current = m_ui->tv_account->currentText();
    if (error == 3080 || error == 2040) {
        setLoginErrorTips(server.isEmpty() ? errors->apiResponseDescription(3080) : server);
        _connectPasswordPolicy();
        OrvaSdkAdaptor::getInstance()->getEnterpriseConfig(
            (m_ui->stackedWidget->currentIndex() == 8 ? m_ui->le_tsvp_account->text() : current).toUtf8().constData());
    } else if (error == 2043) {
        _jumpToTwoStepVerifyPage(text(info.text16));
    } else if (error == 1030 || error == 4103) {
        m_lastFailedAccount.clear();
        m_failCount = 0;
        setLoginErrorTips(server.isEmpty() ? errors->apiResponseDescription(4103) : server);
    } else if (error == 4104) {
        const QString message = text(info.text16);
        if (errors->isSupportDynamicErrorMsg(4104) && !message.isEmpty())
            setLoginErrorTips(message);
        else
            setLoginErrorTips(hint);
    } else if (error == 3403 && _isOvik()) {
        setLoginErrorTips(text(info.text16));
    } else if (error == 5705) {
        setLoginErrorTips(tr("您的登录认证已经失效，请重新登录"));
    } else if (current == m_lastFailedAccount && m_failCount > 2) {
        setLoginErrorTips(hint);
    } else if (error == 28) {
        setLoginErrorTips(tr("无法连接服务器，请稍后重试"));
    } else if (error == 5 || (error == 1001 && text(info.text17) == QLatin1String("sso"))) {
        setLoginErrorTips(tr("登录超时，请检查您的网络或者本机防火墙配置"));
    } else {
        setLoginErrorTips(server.isEmpty() ? errors->apiResponseDescription(error) : server);
    }
}

void LoginWindow::_connectPasswordPolicy()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    disconnect(bridge, &OrvaSdkAdaptor::sigGetEnterpriseConfigResponse, this, nullptr);
    _passwordPolicyConnection = connect(bridge, &OrvaSdkAdaptor::sigGetEnterpriseConfigResponse, this,
                                        &LoginWindow::_onPasswordPolicyAnswer);
}

void LoginWindow::_onPasswordPolicyAnswer(bool strong)
{
    OrvaSdkAdaptor::getInstance()->userInfo.accountFlag13 = strong;
    Q_EMIT sigPasswordSecurityDidChanged();
    _runForcedPasswordChange();
    m_ui->label_login_error->hide();
}

void LoginWindow::_runForcedPasswordChange()
{
    const auto type = _isAccountLogin() ? RePasswordDialog::PasswordLogin : RePasswordDialog::VerifyCodeLogin;
    RePasswordDialog dialog(m_account, m_password, m_verifyCode, type, m_twoStepInProgress, nullptr);
    dialog.setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    connect(&dialog, &RePasswordDialog::sgPasswordChange, this, &LoginWindow::onChangePWResult);
    _centerOnScreen(&dialog);
    dialog.exec();
}

void LoginWindow::onChangePWResult(bool isSuccess, QString curPWD, QString curAccount)
{
    if (!isSuccess)
        return;
    // The new password is kept only while the user asked to remember passwords.
    updateLoginAccountToDB(curAccount, m_ui->cb_remember_password->isChecked() ? curPWD : QString());
    m_ui->label_login_error->hide();
    m_password = curPWD;
    // Sign in again once the dialog's modal loop has ended.
    QTimer::singleShot(0, this, &LoginWindow::onAutoLogin);
}

void LoginWindow::setKickoutByAuthFail(OrvaSDK::ZeKickOutReason reason)
{
    m_kickoutReason = reason;
}

void LoginWindow::showKeepAliveTimeOutTips()
{
    _runKickoutSequence();
}

void LoginWindow::_runKickoutSequence()
{
    // One pending run per window: a second request while the first waits or runs is dropped.
    if (m_creatType != CreatType_Kickout || m_kickoutPending)
        return;
    m_kickoutPending = true;
    m_kickoutDialog->setKickoutByAuthFail(m_kickoutReason);
    m_kickoutTimer->start();
}

void LoginWindow::_execKickoutDialog()
{
    const int result = m_kickoutDialog->exec();
    m_creatType = CreatType_Start;
    m_kickoutPending = false;
    if (result == QDialog::Accepted)
        onLoginClicked();
}

void LoginWindow::_showExternalIdDialog()
{
    auto *dialog = new ZeDialog(ZeDialog::ContentPlain, ZeDialog::BottomButtons, this, false);
    m_externalIdDialog = dialog;
    dialog->setMessage(tr("externalId参数错误，请检查参数是否正确！"));
    dialog->setWindowName(tr("链接请求"));
    dialog->addButton(tr("确定"), ZeDialogButton::Primary);
    dialog->setFixedHeight(148);
    LinkSignInQuestion::answerEscapeWith(dialog, 0);
    connect(dialog, &ZeDialog::clickedButton, this, [this, dialog](int) {
        dialog->deleteClose();
        m_externalIdDialog = nullptr;
        show();
    });
    dialog->showCenter(this, true);
}
