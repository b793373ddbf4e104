#include "ConfigurationManager.h"

#include <QVariant>

ConfigurationManager *ConfigurationManager::getInstance()
{
    static ConfigurationManager manager;
    return &manager;
}

QString ConfigurationManager::getLoginType() const
{
    return QStringLiteral("default");
}

ConfigurationManager::ConfigurationManager()
{
    _commonConfig.showChangePassword = _convertBoolProperty(QStringLiteral("1"));
    _commonConfig.customizedKey = QString();
    // The build's one version text and package name (the top-level CMakeLists.txt), which the
    // Debian package carries too.
    _commonConfig.versionText = QStringLiteral(ZE_VERSION_TEXT);
    _commonConfig.packageName = QStringLiteral(ZE_PACKAGE_NAME);
    _commonConfig.packageArchitecture = QStringLiteral(ZE_DEBIAN_ARCH);
    _commonConfig.iconPath =
        QStringLiteral("/opt/apps/" ZE_PACKAGE_NAME "/entries/icons/hicolor/32x32/apps/" ZE_PACKAGE_NAME ".png");
    _commonConfig.appDisplayName = QStringLiteral("Vemora");
    _commonConfig.appId = QStringLiteral("ZeVivAZ");
    // The launcher and its argument form one script text for "bash -c": a separate "reboot" would
    // become the shell's $0, and the new process would not wait for this one.
    _commonConfig.restartCommand = QStringLiteral("bash -c \"/opt/apps/" ZE_PACKAGE_NAME "/files/launch.sh reboot\"");

    _loginWindowConfig.showVerifyCodeLogin = _convertBoolProperty(QStringLiteral("1"));
    _loginWindowConfig.checkWexNetworkStatus = _convertBoolProperty(QStringLiteral("0"));
    _loginWindowConfig.showCustomName = _convertBoolProperty(QStringLiteral("0"));
    _loginWindowConfig.showCountryCode = _convertBoolProperty(QStringLiteral("1"));
    _loginWindowConfig.showForgetPassword = _convertBoolProperty(QStringLiteral("1"));
    _loginWindowConfig.accountPlaceholder = QStringLiteral(QT_TRANSLATE_NOOP("LoginWindow", "手机号/邮箱"));
    _loginWindowConfig.passwordPlaceholder = QStringLiteral(QT_TRANSLATE_NOOP("LoginWindow", "密码"));
    _loginWindowConfig.customNamePlaceholder = QStringLiteral("undefine");
    _loginWindowConfig.phonePlaceholder = QStringLiteral(QT_TRANSLATE_NOOP("LoginWindow", "请输入您的手机号"));
    _loginWindowConfig.verifyCodePlaceholder = QStringLiteral(QT_TRANSLATE_NOOP("LoginWindow", "请输入验证码"));
    _loginWindowConfig.companyName = QStringLiteral("Vemora Technologies");
    _loginWindowConfig.trayToolTip = QStringLiteral("Vemora");
    _loginWindowConfig.cdnUrl = QStringLiteral("https://static.vemora.example");
    _loginWindowConfig.accountLoginTitle = QStringLiteral(QT_TRANSLATE_NOOP("LoginWindow", "账号密码登录"));
    _loginWindowConfig.verifyCodeLoginTitle = QStringLiteral(QT_TRANSLATE_NOOP("LoginWindow", "手机验证码登录"));
}

// "0", "false" and the empty text are false; any other text is true.
bool ConfigurationManager::_convertBoolProperty(const QString &text)
{
    return QVariant(text).toBool();
}
