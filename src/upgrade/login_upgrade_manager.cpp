#include "login_upgrade_manager.h"

QScopedPointer<login_upgrade_manager> login_upgrade_manager::_self;

login_upgrade_manager::login_upgrade_manager() = default;

login_upgrade_manager::~login_upgrade_manager() = default;

login_upgrade_manager *login_upgrade_manager::getInstance()
{
    if (!_self)
        _self.reset(new login_upgrade_manager);
    return _self.data();
}

#include "moc_login_upgrade_manager.cpp"
