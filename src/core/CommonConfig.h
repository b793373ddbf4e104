#pragma once

#include <QString>

// Compiled-in values shared by the whole edition; filled once by ConfigurationManager.
struct CommonConfig
{
    bool showChangePassword = false; // the general settings page hides its change-password button when false
    QString customizedKey;           // appended to service addresses as "customizedkey=" when not empty
    QString versionText;
    QString iconPath;       // window and tray icon
    QString appDisplayName; // also the fallback name of the server settings
    QString appId;          // single-instance id
    QString restartCommand; // started detached for a restart
    QString packageName;    // the Debian package of the client, which an upgrade must be
    QString packageArchitecture; // the Debian architecture the client was built for ("amd64")
};
