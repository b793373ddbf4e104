#pragma once

#include <QMetaType>

/// Who asked for the client version check whose result is being handled. It decides what a newer
/// version opens: the compact upgrade dialog (none, the about dialog), only a signal for the home
/// window's hint (its silent check), or the detail dialog (the about settings page, and any check
/// asked for while a download runs).
enum UpgradeCheckFromType {
    UpgradeCheckFromNone = 0,
    UpgradeCheckFromAboutDialog = 1,
    UpgradeCheckFromHome = 2,
    UpgradeCheckFromAboutPage = 3,
};
Q_DECLARE_METATYPE(UpgradeCheckFromType)
