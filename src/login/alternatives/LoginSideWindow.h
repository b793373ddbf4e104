#pragma once

#include "BaseFramelessWidget.h"

class QLabel;
class QPushButton;

/// The frame the login window's side windows share until each gets its own form: a title and a
/// back button at the login window's size and position. GUI thread only.
class LoginSideWindow : public BaseFramelessWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(LoginSideWindow)
public:
    LoginSideWindow(const QString &title, QWidget *parent, const QPoint &pos);
    ~LoginSideWindow() override;

Q_SIGNALS:
    void backClicked();

protected:
    QLabel *_title;
    QPushButton *_back;
};
