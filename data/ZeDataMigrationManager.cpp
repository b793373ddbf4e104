#include "ZeDataMigrationManager.h"

#include "UILogImpl.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeConfig.h"
#include "ZeLangEvent.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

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

void importTable(QSqlDatabase &db, const LegacyTable &table, ZeCache *cache)
{
    QSqlQuery query(db);
    if (!query.exec(QLatin1String(table.statement))) {
        UILogImpl("UI", 2, "SynDataBaseToMMKV:  select %s error", table.name);
        return;
    }
    if (!query.next())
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
    // only create an empty file.
    if (!QFile::exists(ZeConfig::databasePath())) {
        cache->set(true, ZeCacheKey::syncDBToMMKV());
        postStoredLanguage(cache);
        return;
    }

    {
        QSqlDatabase db = ZeConfig::database();
        const bool wasOpen = db.isOpen();
        // A database that is locked or not a database at all fails the first statement, not the
        // open; either way the import is left for the next start instead of being marked done.
        bool readable = wasOpen || db.open();
        if (readable) {
            QSqlQuery probe(db);
            readable = probe.exec(QStringLiteral("select count(*) from sqlite_master"));
        }
        if (!readable) {
            UILogImpl("UI", 2, "SynDataBaseToMMKV:  win db connect failed!");
            if (!wasOpen)
                db.close();
            return;
        }

        for (const LegacyTable &table : legacyTables())
            importTable(db, table, cache);
        cache->set(true, ZeCacheKey::syncDBToMMKV());
        if (!wasOpen)
            db.close();
    }

    postStoredLanguage(cache);
}

CacheUserInfo ZeDataMigrationManager::synchronizedUserInfo(const QString &account) const
{
    for (auto it = _userInfos.crbegin(); it != _userInfos.crend(); ++it) {
        if (it->account == account)
            return *it;
    }
    return CacheUserInfo();
}
