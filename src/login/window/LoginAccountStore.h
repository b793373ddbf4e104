#pragma once

#include <QList>
#include <QPair>
#include <QString>

/// The accounts remembered on this computer: the table `login_info` of the legacy database, one
/// row per account with its kept password (or none). Kept passwords are stored protected
/// (AES-256-GCM under a random key that lives in the encrypted application store, so the database
/// file alone never reveals them); rows of older installations in the XOR-scrambled form are still
/// read, and are written protected the next time their account is saved.
///
/// Every operation opens the default connection of `ZeConfig::database`, runs synchronously and
/// closes it again; failures are logged, never shown, and never log a password. A database that
/// SQLite finds damaged (malformed pages anywhere in it, an I/O error, no database at all) is set
/// aside under a dated name (with its journals, as `ZeDamagedFile` keeps the stores' damaged
/// files) and made again empty, and the operation runs once more on the new one, so that accounts
/// are remembered again. Anything but a regular file in the database's place or a journal's (a
/// link, a folder, a FIFO) is set aside before SQLite opens it: no link is ever followed, so no
/// other file is written. A busy or unreadable database is left alone. GUI thread only.
class LoginAccountStore
{
public:
    using Entry = QPair<QString, QString>; // account, clear password ("" when none is kept)

    /// Remembered accounts, newest first; creates the table when it is missing. Empty when the
    /// database cannot be opened or read.
    static QList<Entry> load();
    /// Forgets the account's row and writes it again as the newest, in one transaction: when the
    /// new row cannot be written the old one stays. An empty account is refused.
    static bool save(const QString &account, const QString &password);
    /// Forgets the account's row.
    static bool remove(const QString &account);
    /// Whether the account's row keeps a password.
    static bool holdsPassword(const QString &account);

    /// The column text for a clear password: "v2:" followed by Base64 of nonce, ciphertext and tag;
    /// empty for an empty password or when no key can be had.
    static QString protect(const QString &password);
    /// The clear password of a column text in either form; empty when it does not decode.
    static QString unprotect(const QString &stored);
    /// The scramble of older installations: Base64 of the local 8-bit bytes, each character XORed
    /// with the key character; its own inverse for the XOR step.
    static QString legacyScramble(const QString &password, QChar key);
    static QString _toXOREncryptUncrypt(const QString &text, QChar key);

private:
    LoginAccountStore() = delete;
};
