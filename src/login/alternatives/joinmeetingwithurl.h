#pragma once

#include "BaseWidget.h"
#include "ZeCloudConfigInterface.h"
#include "ZeEngineMetaTypes.h"

#include <QPointer>

#include <memory>

class LoginMenu;
class ProxyDialog;
class RegisterWithPhone;
class Ui_joinmeetingwithurl;
class ZeAwakeEvent;

/// The join-without-account window: the meeting number a link brought, a display name, the two
/// join options and a join button. The join is a sign-in of the kind the link asks for (external
/// identity, token or anonymous); once it succeeds the login window places the link's call. A
/// number typed by hand becomes the window's request in place of the link's, and goes to the login
/// window as a join request of its own. Its title row carries the signed-out more menu; its register
/// button (cloud switch "allowRegisterAccount", never in the private edition) opens the
/// phone-registration window in its place. Frameless, drag-movable and centred on its screen when
/// shown. GUI thread only; the link arrives as a posted event.
class joinmeetingwithurl : public BaseWidget, public ZeCloudConfigInterface
{
    Q_OBJECT
    Q_DISABLE_COPY(joinmeetingwithurl)
public:
    /// `signedIn`: the window of an edition that only joins meetings, for a signed-in user; its join
    /// button hands the number to the login window (`meetingStart`) instead of signing in.
    joinmeetingwithurl(QWidget *parent, bool autoJoin, bool signedIn);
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
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void on_joinMeetingButton_clicked();
    void on_backButton_clicked();
    void on_registerPushButton_clicked();
    void on_camera_checkBox_stateChanged(int state);
    void on_mute_checkBox_stateChanged(int state);
    void registerWithPhone_gotologin(bool back, QPoint point, bool autoSchemeJoinmMeeting);
    void onLoginResult(OrvaSDK::ZeLoginState state, int error, OrvaSDK::ZeAccountInfo info);
    void initLoginMenu();
    void onActionAbout();
    void onActionServerConfig();
    void onActionProxy();
    void onLogout();
    void _takeRequest(const ZeAwakeEvent &request);
    bool _joinTypedNumber();
    void _placeInAvailableArea();

    std::unique_ptr<Ui_joinmeetingwithurl> _ui;
    QPointer<LoginMenu> _loginMenu;
    QPointer<RegisterWithPhone> _registerWindow; // no parent: shown in this window's place
    QPointer<ProxyDialog> _proxyDialog;          // no parent; kept until the next one or this window goes
    std::unique_ptr<ZeAwakeEvent> _request;      // the window's own copy of the newest link
    const bool _signedIn;                        // joins hand the call to the login window instead
    bool _savedMicMuted = false;                 // the engine's states before the join options changed them
    bool _savedVideoMuted = false;
};
