#pragma once

#include "LoginSideWindow.h"

/// The phone-registration window at a position with a prefilled text. Until its registration
/// exists, its back button returns to the login page. GUI thread only.
class RegisterWithPhone : public LoginSideWindow
{
    Q_OBJECT
    Q_DISABLE_COPY(RegisterWithPhone)
public:
    RegisterWithPhone(QWidget *parent, QPoint pos, QString prefilled);
    ~RegisterWithPhone() override;

Q_SIGNALS:
    void gotoLogin(bool gotologin, QPoint pos, bool autoSchemeJoinmMeeting);
};
