#pragma once

/// Where the client upgrade stands, as `DialogContext::sigUpgradeState` carries it (a plain int)
/// to the about dialog and the about settings page.
enum UpgradeState {
    UpgradeStateIdle = 0,
    UpgradeStateChecking = 1,
    UpgradeStateDownloading = 2,
    UpgradeStateInstalling = 3,
    /// A package finished downloading and passed its check, or an installation ended either way.
    UpgradeStateFinished = 4,
};
