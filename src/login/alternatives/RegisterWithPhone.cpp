#include "RegisterWithPhone.h"

RegisterWithPhone::RegisterWithPhone(QWidget *parent, QPoint pos, QString prefilled)
    : LoginSideWindow(tr("注册账号"), parent, pos)
{
    Q_UNUSED(prefilled)
    connect(this, &LoginSideWindow::backClicked, this, [this] { Q_EMIT gotoLogin(true, this->pos(), false); });
}

RegisterWithPhone::~RegisterWithPhone() = default;

#include "moc_RegisterWithPhone.cpp"
