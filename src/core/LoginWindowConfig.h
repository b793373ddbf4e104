#pragma once

#include <QString>

// Compiled-in switches and texts of the login window; filled once by ConfigurationManager. The
// texts are simplified-Chinese source texts that the login window translates.
struct LoginWindowConfig
{
    bool showVerifyCodeLogin = false;   // the switch to sign-in with phone number and code
    bool checkWexNetworkStatus = false; // the Wex customer's network-status check at start
    bool showCustomName = false;        // the custom user-name box
    bool showCountryCode = false;       // the country-code selector and its separator line
    bool showForgetPassword = false;    // the forgotten-password button
    QString accountPlaceholder;
    QString passwordPlaceholder;
    QString customNamePlaceholder;
    QString phonePlaceholder;
    QString verifyCodePlaceholder;
    QString companyName; // the company line of the About dialog and page
    QString trayToolTip;
    QString cdnUrl; // base of the static pages, https, no trailing slash
    QString accountLoginTitle;
    QString verifyCodeLoginTitle;
};
