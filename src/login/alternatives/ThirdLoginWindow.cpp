#include "ThirdLoginWindow.h"

ThirdLoginWindow::ThirdLoginWindow(QWidget *parent, QPoint pos)
    : LoginSideWindow(tr("其他账号登录"), parent, pos)
{
    connect(this, &LoginSideWindow::backClicked, this, [this] { Q_EMIT sigThirdLoginWindowClose(false, this->pos()); });
}

ThirdLoginWindow::~ThirdLoginWindow() = default;

#include "moc_ThirdLoginWindow.cpp"
