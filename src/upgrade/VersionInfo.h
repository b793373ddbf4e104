#pragma once

#include <QString>

namespace OrvaSDK {
struct ZeUpgradeCheckResult;
}

/// The dialog context's record of the offered client version, filled from successful check
/// results: a text of a result that is empty keeps the stored one, so a later answer never blanks
/// out a known version, package name or hash. GUI thread only (the hint check gets copies).
struct VersionInfo
{
    QString version;
    int minVersionNumber = 0;
    QString packageName;
    QString packageDir; ///< the application's package folder, once a result named a download
    QString releaseNote;
    QString sha256;
    QString packagePath; ///< set when a download finished and passed its check

    /// Takes a successful result; `packageFolder` becomes `packageDir` when the result names a
    /// download path.
    void fill(const OrvaSDK::ZeUpgradeCheckResult &result, const QString &packageFolder);
    /// `packageDir` + "/" + `packageName`; empty while either is unknown.
    QString packageFile() const;

    /// "a.b.c[.d...]" as a × 10000 + b × 100 + c; a missing part, or one that is not a number,
    /// counts 0.
    static int versionNumber(const QString &version);
    /// The fourth part read the same way; 0 when it is missing.
    static int buildNumber(const QString &version);
};
