#include "ZeDataMigrationManager.h"

#include "UILogImpl.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeConfig.h"
#include "ZeLangEvent.h"
#include "ZeRegularFile.h"

#include <QCoreApplication>
#include <QMutexLocker>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <sqlite3.h>

namespace {

// The import's own connection: read-only, so that nothing in an old file, however it was made, can
// be changed by reading it.
const char kConnectionName[] = "ZeDataMigration";
// Far above what years of call records of the older client take.
constexpr qint64 kMaxLegacyDatabaseBytes = 512LL * 1024 * 1024;

// SQLite calls the progress handler every this many virtual-machine steps.
constexpr int kStepsPerProgressCall = 1000;

qint64 g_queryStepLimit = ZeDataMigrationManager::defaultQueryStepLimit();

// Counts one query's work; SQLite interrupts the query once the handler returns non-zero.
struct QueryBudget
{
    qint64 steps = 0;
    bool cutOff = false;
};

int onProgress(void *context)
{
    auto *budget = static_cast<QueryBudget *>(context);
    budget->steps += kStepsPerProgressCall;
    if (budget->steps < g_queryStepLimit)
        return 0;
    budget->cutOff = true;
    return 1;
}

sqlite3 *sqliteHandle(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

enum class ValueKind { Text, Bool };

struct Column
{
    int position;
    QString (*key)();
    ValueKind kind;
};

struct LegacyTable
{
    const char *name;
    const char *statement; // fixed text: table names cannot be bound as parameters
    QVector<Column> columns;
};

// The older client wrote these two flags as text; every reader now takes them as booleans.
bool legacyFlag(const QVariant &value)
{
    const QString text = value.toString().trimmed().toLower();
    return text == QLatin1String("1") || text == QLatin1String("true") || text == QLatin1String("yes");
}

const QVector<LegacyTable> &legacyTables()
{
    static const QVector<LegacyTable> tables = {
        {"audio_video_device",
         "select * from audio_video_device",
         {{0, &ZeCacheKey::audioPlayName, ValueKind::Text},
          {1, &ZeCacheKey::audioCaptureName, ValueKind::Text},
          {2, &ZeCacheKey::videoDeviceName, ValueKind::Text}}},
        {"login_auto", "select * from login_auto", {{0, &ZeCacheKey::autoLoginStatus, ValueKind::Text}}},
        {"server_ports",
         "select * from server_ports",
         {{0, &ZeCacheKey::serverName, ValueKind::Text},
          {1, &ZeCacheKey::serverHttpPort, ValueKind::Text},
          {2, &ZeCacheKey::serverHttpsPort, ValueKind::Text}}},
        {"common_info",
         "select * from common_info",
         {{0, &ZeCacheKey::globalinfoAppname, ValueKind::Text}, {1, &ZeCacheKey::globalinfoFirmName, ValueKind::Text}}},
        {"privacy", "select * from privacy", {{0, &ZeCacheKey::privacyDisplayed, ValueKind::Bool}}},
        {"ssologin_info", "select * from ssologin_info", {{0, &ZeCacheKey::ssoRememberDomain, ValueKind::Bool}}},
        {"ssologinCompany_info",
         "select * from ssologinCompany_info",
         {{0, &ZeCacheKey::ssoLoginDomain, ValueKind::Text}}},
    };
    return tables;
}

void importTable(QSqlDatabase &db, const LegacyTable &table, const QSet<QString> &realTables, QueryBudget *budget,
                 ZeCache *cache)
{
    // A view or anything else under a table's name may run any query; only real tables are read.
    if (!realTables.contains(QLatin1String(table.name))) {
        UILogImpl("UI", 2, "SynDataBaseToMMKV:  select %s error", table.name);
        return;
    }
    QSqlQuery query(db);
    query.setForwardOnly(true);
    *budget = QueryBudget();
    const bool selected = query.exec(QLatin1String(table.statement));
    const bool hasRow = selected && query.next();
    if (budget->cutOff) {
        UILogImpl("UI", 2, "SynDataBaseToMMKV:  select %s error", table.name);
        UILogImpl("UI", 1, "SynDataBaseToMMKV:  select %s stopped after %lld steps", table.name, budget->steps);
        return;
    }
    if (!selected) {
        UILogImpl("UI", 2, "SynDataBaseToMMKV:  select %s error", table.name);
        return;
    }
    if (!hasRow)
        return;
    const int columnCount = query.record().count();
    for (const Column &column : table.columns) {
        if (column.position >= columnCount)
            continue; // an older layout without this column: keep what the store has
        const QVariant value = query.value(column.position);
        if (column.kind == ValueKind::Bool)
            cache->set(legacyFlag(value), column.key());
        else
            cache->set(value.isNull() ? QString() : value.toString(), column.key());
    }
}

// The names of the real tables, or false when the file cannot be read as a database.
bool listRealTables(QSqlDatabase &db, QueryBudget *budget, QSet<QString> *tables)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    *budget = QueryBudget();
    if (!query.exec(QStringLiteral("select name from sqlite_master where type = 'table'"
                                   " and lower(coalesce(sql, '')) not like 'create virtual table%'")))
        return false;
    while (query.next())
        tables->insert(query.value(0).toString());
    return !budget->cutOff && query.lastError().type() == QSqlError::NoError;
}

void postStoredLanguage(ZeCache *cache)
{
    const QString language = cache->getString(ZeCacheKey::currentAppLanguage());
    if (language.isEmpty() || !QCoreApplication::instance())
        return;
    QCoreApplication::postEvent(QCoreApplication::instance(), new ZeLangEvent(language), Qt::NormalEventPriority);
}

} // namespace

QMutex ZeDataMigrationManager::_mutex;
QScopedPointer<ZeDataMigrationManager> ZeDataMigrationManager::_self;

ZeDataMigrationManager *ZeDataMigrationManager::instance()
{
    if (_self.isNull()) {
        QMutexLocker locker(&_mutex);
        if (_self.isNull())
            _self.reset(new ZeDataMigrationManager());
    }
    return _self.data();
}

ZeDataMigrationManager::ZeDataMigrationManager() = default;
ZeDataMigrationManager::~ZeDataMigrationManager() = default;

void ZeDataMigrationManager::synchronousDataBaseToMMKV()
{
    ZeCache *cache = ZeCache::instance();
    if (cache->getBool(ZeCacheKey::syncDBToMMKV(), false))
        return;

    // Without an older database there is nothing to import, and opening the connection would
    // only create an empty file. SQLite opens what it is given and would wait on a named pipe in
    // the database's place: only a regular file is handed to it.
    QString refusal;
    switch (ZeRegularFile::check(ZeConfig::databasePath(), kMaxLegacyDatabaseBytes, &refusal)) {
    case ZeRegularFile::Status::Missing:
        cache->set(true, ZeCacheKey::syncDBToMMKV());
        postStoredLanguage(cache);
        return;
    case ZeRegularFile::Status::Refused:
        UILogImpl("UI", 1, "SynDataBaseToMMKV: the older database was not read: %s", refusal.toUtf8().constData());
        return;
    case ZeRegularFile::Status::Read:
        break;
    }

    bool readable = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(kConnectionName));
        db.setDatabaseName(ZeConfig::databasePath());
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QueryBudget budget;
        QSet<QString> realTables;
        // A database that is locked or not a database at all fails the first statement, not the
        // open; either way the import is left for the next start instead of being marked done.
        readable = db.open();
        sqlite3 *handle = readable ? sqliteHandle(db) : nullptr;
        // Every statement's work is bounded, so a damaged or hostile file cannot hold the start.
        if (handle)
            sqlite3_progress_handler(handle, kStepsPerProgressCall, &onProgress, &budget);
        readable = handle && listRealTables(db, &budget, &realTables);
        if (readable) {
            for (const LegacyTable &table : legacyTables())
                importTable(db, table, realTables, &budget, cache);
            cache->set(true, ZeCacheKey::syncDBToMMKV());
        }
        if (handle)
            sqlite3_progress_handler(handle, 0, nullptr, nullptr);
        db.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(kConnectionName));
    if (!readable) {
        UILogImpl("UI", 2, "SynDataBaseToMMKV:  win db connect failed!");
        return;
    }

    postStoredLanguage(cache);
}

void ZeDataMigrationManager::setQueryStepLimit(qint64 steps)
{
    g_queryStepLimit = steps > 0 ? steps : defaultQueryStepLimit();
}

CacheUserInfo ZeDataMigrationManager::synchronizedUserInfo(const QString &account) const
{
    for (auto it = _userInfos.crbegin(); it != _userInfos.crend(); ++it) {
        if (it->account == account)
            return *it;
    }
    return CacheUserInfo();
}
