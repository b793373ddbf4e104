#pragma once

#include "CommonConfig.h"
#include "LoginWindowConfig.h"

#include <QString>

// The compiled-in constants of this edition. Made on first use, filled once in the constructor
// and never changed afterwards, so any thread may read the records.
class ConfigurationManager
{
    Q_DISABLE_COPY(ConfigurationManager)
public:
    static ConfigurationManager *getInstance();

    const CommonConfig *getCommonConfig() const { return _pCommonConfig; }
    const LoginWindowConfig *getLoginWindowConfig() const { return _pLoginWindowConfig; }

    // "default" in this edition; "ovik" would be a customer's own authentication system.
    QString getLoginType() const;

private:
    ConfigurationManager();
    static bool _convertBoolProperty(const QString &text);

    CommonConfig _commonConfig;
    LoginWindowConfig _loginWindowConfig;
    CommonConfig *const _pCommonConfig = &_commonConfig;
    LoginWindowConfig *const _pLoginWindowConfig = &_loginWindowConfig;
};
