#pragma once

#include "LoginSideWindow.h"
#include "ZeEngineMetaTypes.h"

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ZeAwakeEvent;

/// The join-without-account window: the meeting number a link brought, a display name, the two
/// join options and a join button. The join is a sign-in of the kind the link asks for (external
/// identity, token or anonymous); once it succeeds the login window places the link's call. It has
/// no phone-registration window yet. GUI thread only; the link arrives as a posted event.
class joinmeetingwithurl : public LoginSideWindow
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

    QLineEdit *_number;
    QLineEdit *_name;
    QLabel *_error;
    QCheckBox *_camera;
    QCheckBox *_mute;
    QPushButton *_join;
    std::unique_ptr<ZeAwakeEvent> _request; // the window's own copy of the newest link
    const bool _signedIn;                   // joins hand the call to the login window instead
    bool _savedMicMuted = false;            // the engine's states before the join options changed them
    bool _savedVideoMuted = false;
};
