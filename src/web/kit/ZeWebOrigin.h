#pragma once

#include <QString>
#include <QStringList>

class QUrl;

/// Decides which pages are the service's own, and so may use the page bridge (which hands out the
/// gateway token, its signing secret and the security key) and ask for native actions. Trusted
/// are: `https` addresses without user information on a host named by the server configuration's
/// texts or by the live domain (host compared in lower case, any port); `file:` addresses whose
/// canonical path (symbolic links resolved) lies inside the canonical web-package folder; `qrc:`
/// addresses without a host. Nothing else, plain `http` included.
///
/// Static; the host list is read from the engine bridge on each call. GUI thread or any thread
/// that may read the bridge's copies.
class ZeWebOrigin
{
public:
    /// Whether a page at `url` is trusted, with the current server configuration and package
    /// folder.
    static bool isTrusted(const QUrl &url);
    /// The same rule with the service hosts (lower case) and the package folder given.
    static bool isTrusted(const QUrl &url, const QStringList &serviceHosts, const QString &packageFolder);

    /// Whether `url` is a `file:` address of an existing file inside the package folder.
    static bool isPackageFile(const QUrl &url);
    static bool isPackageFile(const QUrl &url, const QString &packageFolder);
    /// Whether the canonical form of `path` (an existing file or folder) lies inside the
    /// canonical form of `folder`, or is that folder itself when `allowSame` is set.
    static bool isInsideFolder(const QString &path, const QString &folder, bool allowSame = false);

    /// The hosts, in lower case and without duplicates, of the fourteen server-configuration texts
    /// and of the live domain.
    static QStringList serviceHosts();
    /// The host named by one configuration text: an address, or a bare host name; empty when the
    /// text names none.
    static QString hostOf(const QString &text);

    /// The scheme, host and port of `url` only, for log lines (never a path, query or user).
    static QString forLog(const QUrl &url);

private:
    ZeWebOrigin() = delete;
};
