#pragma once

#include "LoginSideWindow.h"

/// The single-sign-on window at the login window's position. Until its sign-in exists, its back
/// button closes it without a sign-in. GUI thread only.
class ThirdLoginWindow : public LoginSideWindow
{
    Q_OBJECT
    Q_DISABLE_COPY(ThirdLoginWindow)
public:
    ThirdLoginWindow(QWidget *parent, QPoint pos);
    ~ThirdLoginWindow() override;

Q_SIGNALS:
    void sigThirdLoginWindowClose(bool isLogin, QPoint pos);
};
