#pragma once

#include <QString>
#include <QStringList>

/// The file side of a client upgrade: which package names the client accepts from the service,
/// the package's SHA-256, what the Debian package says it is, the folder it is kept in and the
/// privileged command that installs it. Stateless; the hashing and the package-field query block
/// and belong on the install thread or a pool thread (the hash also runs on the GUI thread once a
/// download has finished).
class UpgradePackage
{
public:
    UpgradePackage() = delete;

    /// The service's package name is used only as one plain file name directly inside `folder`:
    /// not empty, at most 255 bytes, no "/" or "\", not "." or "..", no control characters. Any
    /// other name would let the service's answer pick what the client removes or installs.
    static bool isPlainFileName(const QString &name, const QString &folder);

    /// The lower-case hexadecimal SHA-256 of the file, read in pieces; "error" when it does not
    /// exist or cannot be read.
    static QString fileSha256(const QString &path);

    /// A field of the Debian package's control file ("Package"), read with dpkg-deb without a
    /// shell and without privilege; empty when the file is no package or the tool fails.
    static QString debField(const QString &path, const QString &field);

    /// The privileged installer: "/usr/bin/pkexec", unless VEMORA_INSTALL_COMMAND names another
    /// program (tests, and a build run from its folder, name a stand-in installer). Read at every
    /// installation.
    static QString installProgram();
    /// The installer's arguments: the package tool, its install option and the package path as one
    /// argument, whatever characters it holds.
    static QStringList installArguments(const QString &path);

    /// Removes every plain file directly inside the folder; sub-folders stay. Returns how many
    /// files were removed.
    static int clearFolder(const QString &folder);
    /// Makes the folder readable and writable by its owner only, so that nobody else can swap a
    /// package between its check and its installation.
    static bool restrictFolder(const QString &folder);

    static constexpr const char *kHashError = "error";
};
