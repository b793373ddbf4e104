#pragma once

#include <QMetaType>

/// The look the dialog context gives the two upgrade dialogs, carried back by their button
/// signals so that the context knows which step the user answered.
enum UpgradeDialogType {
    UpgradeDialogTypeLatest = 0,         ///< the running version is the latest
    UpgradeDialogTypeNewVersion = 1,     ///< a newer version is offered
    UpgradeDialogTypeForce = 2,          ///< the running version is below the minimum
    UpgradeDialogTypeDownloading = 3,    ///< the package is downloading
    UpgradeDialogTypeDownLoaded = 4,     ///< the package is downloaded and verified
    UpgradeDialogTypeDownloadFailed = 5, ///< the download or its verification failed
    UpgradeDialogTypeInstallFailed = 6,  ///< after a failed installation
    UpgradeDialogTypeOpenUrl = 7,        ///< in-app upgrade is off: the download page was opened
};
Q_DECLARE_METATYPE(UpgradeDialogType)
