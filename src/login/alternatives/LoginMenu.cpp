#include "LoginMenu.h"

#include <QMenu>

LoginMenu::LoginMenu(QWidget *owner, QWidget *anchor)
    : QObject(owner)
    , _menu(std::make_unique<QMenu>())
{
    Q_UNUSED(anchor)
}

LoginMenu::~LoginMenu() = default;

QMenu *LoginMenu::getMenu() const
{
    return _menu.get();
}

#include "moc_LoginMenu.cpp"
