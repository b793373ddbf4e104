#pragma once

#include "BaseFramelessWidget.h"
#include "RegisterWithPhone.h"
#include "ThirdLoginWindow.h"
#include "ZeAccountRecords.h"
#include "ZeCallRecords.h"
#include "ZeCloudConfigInterface.h"
#include "ZeEngineEnums.h"
#include "joinmeetingwithurl.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class HomeWidget;
class KickoutDialog;
class LoginMenu;
class PhoneAreaSelect;
class ProxyDialog;
class QFontMetrics;
class QLabel;
class QLineEdit;
class QPushButton;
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

    // SMS sign-in and the code flows that share its result handler.
    void setLoginVerifyErrorTips(const QString &text) const;
    /// `text` wrapped to a message line's width; a line never shown yet spans its page's column.
    static QString wrapToLine(const QLabel *label, const QString &text);
    /// The registration's password rule as the field's placeholder, or under the fields where the
    /// field would cut it; again as the field is laid out.
    void fitPasswordRule();
    // Two-step verification.
    void setTwoStepPwdLoginErrorTips(const QString &text) const;
    void setTwoStepVerifyLoginErrorTips(const QString &text) const;
    void initPasswordDblVerifyTips() const;
    // Password recovery: the sign-up password rule examines `m_passwordToCheck`.
    void setFindPasswordErrorTips(const QString &text) const;
    bool strongPasswordAuthentication(bool strong) const;
    // Registration: the agreement sentence of pages 5 and 10.
    void initRegisterTips();
    void refreshService();
    // First-login profile.
    void initSetupPersonalInfo();
    /// The display-name character filter: `text` with its white space simplified and, with the
    /// server's list (`m_defaultServerConfigText`) or the built-in ranges, every character that is not
    /// allowed removed.
    QString filterDisplayName(const QString &text) const;
    /// The agreement sentence laid out for `width` in `metrics`: the text with its two links.
    QString agreementText(const QFontMetrics &metrics, int width) const;
    /// Breaks "a#b#c#d" into lines of about `width` pixels with "<br/>"; the "#" separators take no
    /// room, and the links b and d are never split (a line ends before one, or takes it whole).
    /// Odd metrics (a zero width or character width) leave the text whole.
    static QString breakAgreementPieces(const QString &plain, int textWidth, int width);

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

    // SMS sign-in; `onVerifyCodeResult` is the one receiver of every code flow's result.
    QString getAreacodeString() const;
    void onSendVerifyCodeCallback(QString jsonStr);
    void onVerifyCodeResult(int result, QString jsonStr);
    void onVerifySendClicked();
    void onVerifyCountdown();
    void onPhoneleTextChange(const QString &text);
    void onverifyleTextChange(const QString &text);
    void on_le_custom_name_textChanged(const QString &text);
    void countryCodebylogin();
    void onAccountVerifyStackChanged(int index);

    // Two-step verification (pages 8 and 9).
    void onTwoStepVerifySendClicked();
    void onTwoStepVerifyCountdown();
    void onTwoStepVerifyLoginClicked();
    void on_bt_tsvc_back_clicked();
    void on_bt_tsvp_back_clicked();

    // Password recovery (pages 3 and 4) and the resend countdown shared with registration.
    void on_bt_forgetCode_clicked();
    void hideEmailFindCodePage(bool phoneMode);
    void on_phoneNum_textChanged(const QString &text);
    void on_bt_back_2_clicked();
    void on_bt_next_clicked();
    void on_lineEdit_verificationCode_textChanged(const QString &text);
    void on_bt_eye_clicked(bool checked);
    void on_bt_back_3_clicked();
    void on_bt_resend_clicked();
    void on_bt_finish_clicked();
    void onPasswordSecurityDidChanged();
    void onTimerEvent();
    void countryCodebyForgetCode();

    // Registration (pages 5 to 7).
    void on_bt_register_clicked();
    void on_checkBox_clicked(bool checked);
    void on_bt_register1_back_clicked();
    void on_bt_register1_next_clicked();
    void on_bt_register2_back_clicked();
    void on_bt_register2_resend_clicked();
    void on_bt_register2_next_clicked();
    void on_bt_register3_back_clicked();
    void on_bt_register3_finish_clicked();
    void on_code_switch_toggled(bool checked);
    void on_le_register3_name_textEdited(const QString &text);
    void onCheckVerifyCodeResult(int code);
    void onRegisterNewUserError(OrvaSDK::ZeNewRegisterResult result);
    void onDisplayTextChange(const QString &text);

    // First-login profile (page 10).
    void on_checkBox_2_stateChanged(int state);
    void on_codetransform_toggled(bool checked);
    void on_lineEdit_setupPersonalInfo_name_textEdited(const QString &text);
    void on_pushButton_setupPersonalInfo_ok_clicked();
    void on_button_setupPersonalInfo_back_clicked();

Q_SIGNALS:
    void sigPasswordSecurityDidChanged();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void onScreenChanged(const QScreen *screen) override;
    void onLogicalDotsPerInchChanged() override;

private:
    /// The window's height: the form's, or taller while the sign-in message needs it.
    void _fitErrorHeight();
    /// The stack page of the registration's SMS code, which password recovery also leaves.
    static constexpr int kRegisterCodePage = 6;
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

    // SMS sign-in and the code flows (LoginWindowSms.cpp and the files of each flow).
    void _initCodePages();
    void _initRecoveryPages();
    void _initRegisterPages();
    void _sendButtonReady();
    void _showLoginVerifyError(const QString &text);
    void _onVerifyCodeResultOfSms(int result);
    void _onVerifyCodeResultOfRecovery(int result);
    void _onVerifyCodeResultOfRegister(int result);
    void _onVerifyCodeResultOfTwoStep(int result);
    void _jumpToTwoStepVerifyPage(const QString &json);
    void _initTwoStepPages();
    /// Adopts and shows a picker at `pos` (window coordinates) with `size`, or hides it when shown.
    void _toggleAreaSelect(PhoneAreaSelect *picker, const QPoint &pos, const QSize &size,
                           const std::function<void(int, QString)> &chosen);
    /// Applies the display-name filter to an edited field; true when characters were removed.
    bool _filterNameField(QLineEdit *field, QLabel *messageLine, const QString &text);
    void _setAgreementText(const QList<QLabel *> &targets, QLabel *layoutLabel);
    void _openAgreementLink(const QString &link);

    // Hand-over.
    void handleScheme(QEvent *event);
    void _showHome();
    void _createMeetingAndShow();
    void _makeAnnoymouseCall();
    bool _hasNumberedScheme() const;
    void _clearPendingScheme();
    // A question a link asks, answered or withdrawn by a newer link (which is taken right after).
    enum class LinkAnswer
    {
        Confirmed,
        Declined,
        Withdrawn,
    };
    LinkAnswer _askAboutLink(const std::function<bool()> &question);
    void _takeLinkAfterQuestion();
    bool _confirmServerChange(const QString &host);
    bool _confirmTokenLogin(const QString &userName);
    /// False when the request is no longer the window's when its question closed.
    bool _applySchemeServer(const ZeAwakeEvent &request);
    void _handleSignOnLink();
    ZeMeetingWindow *_newMeetingWindow(bool contentOnly);

    Ui_LoginWindow *m_ui = nullptr;
    CreatType m_creatType;
    const LoginWindowConfig *m_config = nullptr;
    KickoutDialog *m_kickoutDialog = nullptr;
    OrvaSDK::ZeKickOutReason m_kickoutReason = OrvaSDK::ZeKickOutReason_Network;
    QPointer<LoginMenu> m_loginMenu;
    ProxyDialog *m_proxyDialog = nullptr; // the last one opened from the menu, kept until the next
    int m_loginState = OrvaSDK::ZeLoginState_LoggedOut;
    QString m_lastFailedAccount;
    int m_failCount = 0;
    int _formHeight = 0; // the window's fixed height as built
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
    // One link at a time: a link that arrives while a question about the pending one is open
    // waits here, and replaces the pending one once that question has closed.
    std::unique_ptr<ZeAwakeEvent> m_linkAfterQuestion;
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

    // SMS sign-in.
    int m_areaCode = 86;
    bool m_verifyCodeSent = false;
    bool m_verifySendFailed = false;
    QPushButton *m_sendCodeButton = nullptr;
    int m_verifyCountdown = 0;
    QTimer *m_verifyMessageTimer = nullptr; // puts the wrong-code text back 2000 ms after a send
    // The four country-code pickers, made without parent; the window adopts them when first shown.
    PhoneAreaSelect *m_loginAreaSelect = nullptr;
    PhoneAreaSelect *m_findPasswordAreaSelect = nullptr;
    PhoneAreaSelect *m_twoStepPwdAreaSelect = nullptr;
    PhoneAreaSelect *m_twoStepCodeAreaSelect = nullptr;

    // Two-step verification.
    QTimer *m_twoStepCountdownTimer = nullptr;
    int m_twoStepCountdown = 0;
    bool m_twoStepCodePending = false;

    // Password recovery and the resend countdown it shares with registration.
    int m_findPasswordMode = 0; // 0 by phone, 1 by e-mail
    QString m_findPasswordAccount;
    QString m_findPasswordCode;
    QString m_passwordToCheck;
    bool m_findPasswordPending = false;
    bool m_findPasswordResendPending = false; // a resend's result belongs to page 4
    QTimer *m_findPasswordTimer = nullptr;
    int m_resendCountdown = 0;
    bool m_newPasswordVisible = false;

    // Registration.
    bool m_registerPending = false;
    bool m_registerResendPending = false; // a resend's result belongs to page 6
    QString m_registerPhone;
    QTimer *m_registerTimer = nullptr;
    bool m_nameFilterRunning = false; // the filter's own correction of the join page's name

    QList<QPair<QString, QString>> _historyUserInfo; // remembered (account, password), newest first
    QMetaObject::Connection _passwordPolicyConnection;
};
