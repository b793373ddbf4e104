#pragma once

#include "BaseWidget.h"
#include "ZeCloudConfigInterface.h"
#include "ZeEngineMetaTypes.h"

#include <QPointer>

#include <memory>

class LoginMenu;
class PhoneAreaSelect;
class QTimer;
class Ui_RegisterWithPhone;

/// The "verify phone number" window: a person without an account proves a mobile number with an
/// SMS code and gets an account, or signs in to the number's account when it has one (the service
/// answers the registration code request with 2032). The send button counts down 60 seconds after
/// a code was sent; the verify button registers or signs in and stays disabled, as does the send
/// button, until the outcome. A successful login deletes the window (owners keep it in a
/// `QPointer`); the back button, the close button and the login link report `gotoLogin`.
/// Agreement links open only at https addresses with a host. GUI thread only.
class RegisterWithPhone : public BaseWidget, public ZeCloudConfigInterface
{
    Q_OBJECT
    Q_DISABLE_COPY(RegisterWithPhone)
public:
    RegisterWithPhone(QWidget *parent, QPoint pos, QString displayName);
    ~RegisterWithPhone() override;

    /// Puts the send button back to rest, empties the code field and stops the countdown.
    void updateUI();
    /// The countdown timer, for its owner's tests to drive.
    QTimer *countdownTimer() const { return _timer; }
    bool needsRegistration() const { return needRegister; }
    PhoneAreaSelect *picker() const;

    void onCloudConfigChanged(QMap<QString, QString> changed) override;

Q_SIGNALS:
    void gotoLogin(bool gotologin, QPoint pos, bool autoSchemeJoinmMeeting);

protected Q_SLOTS:
    void timeout();

protected:
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void on_areacode_number_button_clicked();
    void on_sendcode_button_clicked();
    void on_verification_button_clicked();
    void on_back_button_clicked();
    void on_btn_close_clicked();
    void onLoginResult(OrvaSDK::ZeLoginState state, int error, OrvaSDK::ZeAccountInfo info);
    void onVerificationCodeResult(int result, QString jsonStr);
    void onRegisterNewUserError(OrvaSDK::ZeNewRegisterResult result);
    void gotoLoginOnclick();
    void agreementOnClick(const QString &link);
    void onActionAbout();
    void onActionServerConfig();
    void onActionProxy();

private:
    QString _phoneNumber() const;
    void _setAgreementText();
    void _restSendButton();
    /// The verification is over: the window takes input again.
    void _verificationEnded();

    std::unique_ptr<Ui_RegisterWithPhone> _ui;
    int _countdown = 60;
    QTimer *_timer = nullptr;
    bool needRegister = true;
    bool _verifying = false;
    QString displayName;
    LoginMenu *_loginMenu = nullptr;
    QPointer<PhoneAreaSelect> _picker; // child of the content frame
};
