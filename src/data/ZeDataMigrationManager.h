#pragma once

#include <QList>
#include <QMutex>
#include <QScopedPointer>
#include <QString>

/// An account record imported from an older version.
struct CacheUserInfo
{
    QString account;
    QString password;
    bool first = false;
    bool autoLogin = false;
    bool enhancedPassword = false; ///< the password is an enhanced password
};

/// Imports, once per installation, the settings that older versions kept in the SQLite database
/// "linux_pc_client.db" into the application store, then re-applies a stored language. Start-up
/// runs the import on the GUI thread before the server settings are read from the store.
class ZeDataMigrationManager
{
    Q_DISABLE_COPY(ZeDataMigrationManager)
public:
    static ZeDataMigrationManager *instance();
    ~ZeDataMigrationManager();

    /// Runs the import unless it has run before. An older database that exists but cannot be read
    /// is left for the next start; a missing one counts as imported. The database is opened
    /// read-only and only its real tables are read.
    void synchronousDataBaseToMMKV();

    /// The work one statement of the import may do, in SQLite virtual-machine steps; a statement
    /// cut off counts as a failed import of its table. Plenty for reading a first row of a settings
    /// table. Tests lower it; zero or less restores the default.
    static constexpr qint64 defaultQueryStepLimit() { return 20 * 1000 * 1000; }
    static void setQueryStepLimit(qint64 steps);

    /// The last imported record of the account (exact match), or an empty record.
    CacheUserInfo synchronizedUserInfo(const QString &account) const;

private:
    ZeDataMigrationManager();

    static QMutex _mutex;
    static QScopedPointer<ZeDataMigrationManager> _self;

    QList<CacheUserInfo> _userInfos; // no import step fills it yet
};
