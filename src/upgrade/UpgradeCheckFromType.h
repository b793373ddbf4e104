#pragma once

#include <QMetaType>

/// Who asked for a client version check: the about page's button, the login window, the home
/// window's silent check at start-up.
enum UpgradeCheckFromType {
    UpgradeCheckFrom_None = 0,
    UpgradeCheckFrom_AboutPage = 1,
    UpgradeCheckFrom_HomeSilent = 2,
    UpgradeCheckFrom_Login = 3,
};
Q_DECLARE_METATYPE(UpgradeCheckFromType)
