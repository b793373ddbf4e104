#pragma once

#include "LoginSideWindow.h"
#include "ZeCloudConfigInterface.h"
#include "ZeEngineMetaTypes.h"

#include <QPointer>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class LoginMenu;
class ProxyDialog;
class QPushButton;
class RegisterWithPhone;
class ZeAwakeEvent;

/// The join-without-account window: the meeting number a link brought, a display name, the two
/// join options and a join button. The join is a sign-in of the kind the link asks for (external
/// identity, token or anonymous); once it succeeds the login window places the link's call. Its
/// title row carries the signed-out more menu; its register button (cloud switch
/// "allowRegisterAccount", never in the private edition) opens the phone-registration window in its
/// place. GUI thread only; the link arrives as a posted event.
class joinmeetingwithurl : public LoginSideWindow, public ZeCloudConfigInterface
{
    Q_OBJECT
    Q_DISABLE_COPY(joinmeetingwithurl)
public:
    joinmeetingwithurl(QWidget *parent, bool autoJoin, bool handOver);
    ~joinmeetingwithurl() override;

    /// Takes a non-empty name for its name field; an empty one is ignored.
    void setDisplayName(const QString &name);
    QString displayName() const;
    /// Joins a second after the call, as a click on the join button would.
    void autoJoinMeeting();
    bool hasResiterWithPhone() const;
    void destroyRegitsterWindow();
    void setResiterWithPhoneHidden(bool hidden);
    void showResiterPhoneWindow();
    void setErrorInfo(const QString &reason);
    /// The registration window this window opened, null when none is open.
    RegisterWithPhone *registerWindow() const;

    void onCloudConfigChanged(QMap<QString, QString> changed) override;

Q_SIGNALS:
    void joinWithUrlEnd(QPoint pos, bool autoSchemeJoinmMeeting);
    void meetingStart(QString number, QString password, bool audioMute, bool cameraMute, bool isVerifyPassword);
    void logout();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void on_joinMeetingButton_clicked();
    void on_backButton_clicked();
    void onLoginResult(OrvaSDK::ZeLoginState state, int error, OrvaSDK::ZeAccountInfo info);
    void _takeRequest(const ZeAwakeEvent &request);
    void on_registerPushButton_clicked();
    void registerWithPhone_gotologin(bool back, QPoint point, bool autoSchemeJoinmMeeting);
    void initLoginMenu();
    void onActionAbout();
    void onActionServerConfig();
    void onActionProxy();

    QLineEdit *_number;
    QLineEdit *_name;
    QLabel *_error;
    QCheckBox *_camera;
    QCheckBox *_mute;
    QPushButton *_join;
    QPushButton *_more;
    QPushButton *_minimum;
    QPushButton *_close;
    QPushButton *_register;
    QPointer<LoginMenu> _loginMenu;
    QPointer<RegisterWithPhone> _registerWindow; // no parent: shown in this window's place
    QPointer<ProxyDialog> _proxyDialog;          // no parent; kept until the next one or this window goes
    std::unique_ptr<ZeAwakeEvent> _request; // the window's own copy of the newest link
    const bool _signedIn;                   // joins hand the call to the login window instead
    bool _savedMicMuted = false;            // the engine's states before the join options changed them
    bool _savedVideoMuted = false;
};
