#pragma once

#include "BaseFramelessWidget.h"
#include "RegisterWithPhone.h"
#include "ThirdLoginWindow.h"
#include "joinmeetingwithurl.h"
#include "ZeAccountRecords.h"
#include "ZeCallRecords.h"
#include "ZeCloudConfigInterface.h"
#include "ZeEngineEnums.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QString>

class HomeWidget;
class KickoutDialog;
class LoginMenu;
class QTimer;
class Ui_LoginWindow;
class ZeAwakeEvent;
class ZeDialog;
class ZeMeetingWindow;
struct LoginWindowConfig;

/// The first window of the program and the window every logout, kick-out and keep-alive time-out
/// returns to: the sign-in form with its page stack, the remembered accounts, the "more" menu, the
/// receiver of URL-scheme requests (event 1002) and the hand-over to the home window. GUI thread
/// only; after a successful sign-in it shows the home window, closes and deletes itself later.
class LoginWindow : public BaseFramelessWidget, public ZeCloudConfigInterface
{
    Q_OBJECT
    Q_DISABLE_COPY(LoginWindow)
public:
    /// Why the window is made: only a program start signs in automatically, and only a window made
    /// after a kick-out or keep-alive time-out shows the kick-out dialog.
    enum CreatType
    {
        CreatType_Start = 0,
        CreatType_Logout = 1,
        CreatType_Kickout = 2,
    };
    Q_ENUM(CreatType)

    explicit LoginWindow(CreatType type, QWidget *parent = nullptr);
    ~LoginWindow() override;

    /// Keeps the reason that the kick-out dialog explains.
    void setKickoutByAuthFail(OrvaSDK::ZeKickOutReason reason);
    /// For a window made after a kick-out: runs the kick-out dialog once, 1000 ms later.
    void showKeepAliveTimeOutTips();
    /// Handles the kept URL-scheme request again, once the privacy notice has been accepted.
    void reHandleSchema();

    bool eventFilter(QObject *watched, QEvent *event) override;
    void onCloudConfigChanged(QMap<QString, QString> changed) override;

    // Shown error lines of the account page.
    void setLoginErrorTips(const QString &text);
    void hideLoginError();
    void updateLoginWayTabWidth();
    void reloadPrivateReleted();
    void initLoginMenu();
    bool _isAccountLogin() const;
    bool _isVerificationCodeLogin() const;

    // Remembered accounts.
    void loadLoginAccountFromDB();
    void setAccountMessage();
    void loadAutoLoginFromDB();
    void updateLoginAccountToDB(const QString &account, const QString &password);
    void updateAutoLoginToDB(bool on);
    void deleteAccountInfo(QString &account);

    // Seams of the SMS, recovery, registration and two-step flows, which fill them in.
    QString getAreacodeString() const;
    void setLoginVerifyErrorTips(const QString &text) const;

public Q_SLOTS:
    void onAccountLoginChange();
    void onVerifyLoginChange();
    void onAutoLoginChecked(bool checked);
    void onRemenberPwdChecked(bool checked);
    void on_cb_agree_policy_clicked(bool checked);
    void onGetEnterprise(bool ifEnhanceword);
    void onActionAbout();
    void onActionServerConfig();
    void onActionProxy();
    void onQuickModifyHost();
    void onAccountDomChange();
    void onCapabilityUpdated();
    void onAuthSyncResult(OrvaSDK::ZeAuthSyncResult result);
    void onAuthCompositeResult(int code);
    void onDefaultServerConfigRecvdata(QString response);

    // Sign-in and its result.
    void onLoginClicked();
    void onLoginResult(OrvaSDK::ZeLoginState state, int error, OrvaSDK::ZeAccountInfo info);
    void onAutoLogin();
    void onChangePWResult(bool isSuccess, QString curPWD, QString curAccount);

    // Hand-over, scheme requests and meetings placed here.
    void onServerConfig(OrvaSDK::ZeServerConfig serverConf);
    void onWSConnectionChanged(bool connected, QString localIP);
    void onClientConfigCallback(OrvaSDK::ZeClientConfigResult result);
    void onScheduleMeetingNotification(OrvaSDK::ZeScheduleMeetingInfo model);
    void onMeetingStart(QString number, QString password, bool audioMute, bool cameraMute, bool isVerifyPassword);
    void onMeetingEnd(QString reason);
    void onLogout();
    void joinMeetingClose(QPoint pos, bool autoSchemeJoinMeeting);
    void registerWindowClose(bool gotoLogin, QPoint pos, bool autoSchemeJoinMeeting);
    void onJoinMeetingChange();
    void onJoinPageBackClicked();
    void onMeetingTextChange(const QString &text);
    void onJoinMeetingClicked();
    void on_bt_other_login_clicked();

    // Remembered accounts.
    void onAccountComboEditTextChanged(const QString &text);
    void onAccountComboCurrentIndexChanged(const QString &account);
    void onAccountTextChange(const QString &text);
    void onAccountPwdChange(const QString &text);
    void onRemoveAccountRow(int row);

    // Placeholders of the SMS and registration flows, which their issue fills in.
    void onSendVerifyCodeCallback(QString jsonStr);
    void onVerifyCodeResult(int result, QString jsonStr);
    void onCheckVerifyCodeResult(int code);
    void onRegisterNewUserError(OrvaSDK::ZeNewRegisterResult result);
    void on_bt_register_clicked();

Q_SIGNALS:
    void sigPasswordSecurityDidChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void onScreenChanged(const QScreen *screen) override;
    void onLogicalDotsPerInchChanged() override;

private:
    void initWindow();
    void _connectBridge();
    void _centerOnScreen(QWidget *window);
    void _showLeftCornerNetstatusType(bool office);
    void _checkWexNetworStatus();
    bool _isOvik() const;
    void _updateLinkSeparator();

    // Sign-in.
    void _copyAccountRecord(const OrvaSDK::ZeAccountInfo &info, bool withUserId);
    void _showAccountFailure(int error, const OrvaSDK::ZeAccountInfo &info);
    void _showVerifyFailure(int error, const OrvaSDK::ZeAccountInfo &info);
    void _connectPasswordPolicy();
    void _onPasswordPolicyAnswer(bool strong);
    void _runForcedPasswordChange();
    void _runKickoutSequence();
    void _execKickoutDialog();
    QString _serverText(const OrvaSDK::ZeAccountInfo &info) const;
    void _showExternalIdDialog();

    // Hand-over.
    void handleScheme(QEvent *event);
    void _showHome();
    void _createMeetingAndShow();
    void _makeAnnoymouseCall();
    bool _hasNumberedScheme() const;
    void _clearPendingScheme();
    bool _confirmServerChange(const QString &host);
    bool _confirmTokenLogin(const QString &userName);
    void _applySchemeServer(const ZeAwakeEvent &request);
    ZeMeetingWindow *_newMeetingWindow(bool contentOnly);

    Ui_LoginWindow *m_ui = nullptr;
    CreatType m_creatType;
    const LoginWindowConfig *m_config = nullptr;
    KickoutDialog *m_kickoutDialog = nullptr;
    OrvaSDK::ZeKickOutReason m_kickoutReason = OrvaSDK::ZeKickOutReason_Network;
    QPointer<LoginMenu> m_loginMenu;
    int m_loginState = OrvaSDK::ZeLoginState_LoggedOut;
    QString m_lastFailedAccount;
    int m_failCount = 0;
    QString m_account;
    QString m_password;
    QString m_verifyCode;
    QTimer *m_autoLoginTimer = nullptr;
    QTimer *m_verifyCountdownTimer = nullptr;
    QTimer *m_kickoutTimer = nullptr;
    bool m_autoLoginInProgress = false;
    bool m_twoStepInProgress = false;
    bool m_agreementTicked = false;
    bool m_skipDomainEdit = false;
    bool m_enterpriseStrong = false;
    QString m_defaultServerConfigText;

    ZeMeetingWindow *m_meetingWindow = nullptr; // owned until its meeting ends
    HomeWidget *m_homeWidget = nullptr;         // not owned once shown: it outlives this window
    QPointer<joinmeetingwithurl> m_joinWindow;
    QPointer<RegisterWithPhone> m_registerWindow;
    QPointer<ThirdLoginWindow> m_thirdLoginWindow;
    ZeAwakeEvent *m_pendingScheme = nullptr;
    QString m_schemeDisplayName;
    bool m_joinPageCall = false;
    bool m_serverConfigReceived = false;
    bool m_connected = false;
    bool m_clientConfigReceived = false;
    bool m_schemeCallMade = false;
    bool m_externalAuthPending = false;
    OrvaSDK::ZeScheduleMeetingInfo m_scheduleNotice;
    QPointer<ZeDialog> m_externalIdDialog;
    bool m_kickoutPending = false; // one kick-out dialog run at a time

    // SMS page state that the password sign-in reads; the SMS flow sets it.
    int m_areaCode = 86;
    bool m_verifyCodeSent = false;
    bool m_verifySendFailed = false;

    QList<QPair<QString, QString>> _historyUserInfo; // remembered (account, password), newest first
    QMetaObject::Connection _passwordPolicyConnection;
};
