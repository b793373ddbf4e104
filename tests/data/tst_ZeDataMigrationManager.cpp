#include "UILogImpl.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeConfig.h"
#include "ZeDataMigrationManager.h"
#include "ZeLangEvent.h"
#include "ZeTestMain.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSignalSpy>
#include <QTest>

namespace {

QStringList g_lines;

void captureLine(const char *line)
{
    g_lines.append(QString::fromUtf8(line));
}

// Records the language events posted to the application object.
class LangEventSpy : public QObject
{
public:
    QStringList languages;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Type(ZeLangEvent::EventType))
            languages.append(static_cast<ZeLangEvent *>(event)->language);
        return false;
    }
};

QStringList importedKeys()
{
    return {ZeCacheKey::audioPlayName(),    ZeCacheKey::audioCaptureName(),  ZeCacheKey::videoDeviceName(),
            ZeCacheKey::autoLoginStatus(),  ZeCacheKey::serverName(),        ZeCacheKey::serverHttpPort(),
            ZeCacheKey::serverHttpsPort(),  ZeCacheKey::globalinfoAppname(), ZeCacheKey::globalinfoFirmName(),
            ZeCacheKey::privacyDisplayed(), ZeCacheKey::ssoRememberDomain(), ZeCacheKey::ssoLoginDomain(),
            ZeCacheKey::syncDBToMMKV(),     ZeCacheKey::currentAppLanguage()};
}

// Builds the older client's database at the real path through a connection of its own. Values are
// bound, never pasted into the statements.
void buildDatabase(const QMap<QString, QList<QVariantList>> &tables)
{
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(ZeConfig::databasePath());
        QVERIFY(db.open());
        for (auto it = tables.cbegin(); it != tables.cend(); ++it) {
            const int columns = it.value().isEmpty() ? 3 : it.value().first().size();
            QStringList names;
            QStringList marks;
            for (int i = 0; i < columns; ++i) {
                names << QStringLiteral("c%1").arg(i);
                marks << QStringLiteral("?");
            }
            QSqlQuery create(db);
            QVERIFY2(create.exec(QStringLiteral("create table %1 (%2)").arg(it.key(), names.join(','))),
                     qPrintable(create.lastError().text()));
            for (const QVariantList &row : it.value()) {
                QSqlQuery insert(db);
                QVERIFY(insert.prepare(QStringLiteral("insert into %1 values (%2)").arg(it.key(), marks.join(','))));
                for (const QVariant &value : row)
                    insert.addBindValue(value);
                QVERIFY2(insert.exec(), qPrintable(insert.lastError().text()));
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
}

QMap<QString, QList<QVariantList>> fullDatabase()
{
    return {
        {"audio_video_device", {{"Speaker A", "Mic A", "Camera A"}}},
        {"login_auto", {{"1"}}},
        {"server_ports", {{"old.host.test", "8080", "8443"}, {"second.host.test", "81", "444"}}},
        {"common_info", {{"Old Name", "Old Firm"}}},
        {"privacy", {{"1"}}},
        {"ssologin_info", {{"true"}}},
        {"ssologinCompany_info", {{"corp.test"}}},
    };
}

} // namespace

class tst_ZeDataMigrationManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void importsTheFirstRowOfEveryTable();
    void missingTableIsLoggedAndTheRestImported();
    void emptyTableAndShortRowsAreSkipped();
    void legacyFlags_data();
    void legacyFlags();
    void secondStartDoesNothing();
    void noOlderDatabaseCountsAsDone();
    void unreadableDatabaseIsTriedAgain();
    void emptyLanguagePostsNothing();
    void noImportedAccounts();
    void onlyRealTablesAreRead();
    void queryCutOffFailsOnlyItsTable();

private:
    void _run();
    ZeCache *_cache = nullptr;
    LangEventSpy _spy;
};

void tst_ZeDataMigrationManager::init()
{
    _cache = ZeCache::instance();
    _cache->remove(importedKeys());
    QFile::remove(ZeConfig::databasePath());
    g_lines.clear();
    _spy.languages.clear();
    qApp->installEventFilter(&_spy);
    ZeLogSink::install(&captureLine);
}

void tst_ZeDataMigrationManager::cleanup()
{
    ZeDataMigrationManager::setQueryStepLimit(0);
    ZeLogSink::install(nullptr);
    qApp->removeEventFilter(&_spy);
}

void tst_ZeDataMigrationManager::_run()
{
    ZeDataMigrationManager::instance()->synchronousDataBaseToMMKV();
    QCoreApplication::sendPostedEvents();
}

void tst_ZeDataMigrationManager::importsTheFirstRowOfEveryTable()
{
    buildDatabase(fullDatabase());
    _cache->set(QStringLiteral("en_US"), ZeCacheKey::currentAppLanguage());

    _run();

    QCOMPARE(_cache->getString(ZeCacheKey::audioPlayName()), QString("Speaker A"));
    QCOMPARE(_cache->getString(ZeCacheKey::audioCaptureName()), QString("Mic A"));
    QCOMPARE(_cache->getString(ZeCacheKey::videoDeviceName()), QString("Camera A"));
    QCOMPARE(_cache->getString(ZeCacheKey::autoLoginStatus()), QString("1"));
    QCOMPARE(_cache->getString(ZeCacheKey::serverName()), QString("old.host.test"));
    QCOMPARE(_cache->getString(ZeCacheKey::serverHttpPort()), QString("8080"));
    QCOMPARE(_cache->getString(ZeCacheKey::serverHttpsPort()), QString("8443"));
    QCOMPARE(_cache->getString(ZeCacheKey::globalinfoAppname()), QString("Old Name"));
    QCOMPARE(_cache->getString(ZeCacheKey::globalinfoFirmName()), QString("Old Firm"));
    QCOMPARE(_cache->getBool(ZeCacheKey::privacyDisplayed(), false), true);
    QCOMPARE(_cache->getBool(ZeCacheKey::ssoRememberDomain(), false), true);
    QCOMPARE(_cache->getString(ZeCacheKey::ssoLoginDomain()), QString("corp.test"));
    QCOMPARE(_cache->getBool(ZeCacheKey::syncDBToMMKV(), false), true);
    QCOMPARE(_spy.languages, QStringList{"en_US"});
    QCOMPARE(g_lines, QStringList());
    QVERIFY(QFile::exists(ZeConfig::databasePath())); // the login window keeps using it
}

void tst_ZeDataMigrationManager::missingTableIsLoggedAndTheRestImported()
{
    auto tables = fullDatabase();
    tables.remove("privacy");
    tables.remove("login_auto");
    buildDatabase(tables);
    _cache->set(QStringLiteral("kept"), ZeCacheKey::autoLoginStatus());

    _run();

    QCOMPARE(g_lines, (QStringList{"UI SynDataBaseToMMKV:  select login_auto error",
                                   "UI SynDataBaseToMMKV:  select privacy error"}));
    QCOMPARE(_cache->getString(ZeCacheKey::autoLoginStatus()), QString("kept"));
    QCOMPARE(_cache->getBool(ZeCacheKey::privacyDisplayed(), false), false);
    QCOMPARE(_cache->getBool(ZeCacheKey::ssoRememberDomain(), false), true);
    QCOMPARE(_cache->getString(ZeCacheKey::ssoLoginDomain()), QString("corp.test"));
    QCOMPARE(_cache->getBool(ZeCacheKey::syncDBToMMKV(), false), true);
}

void tst_ZeDataMigrationManager::emptyTableAndShortRowsAreSkipped()
{
    auto tables = fullDatabase();
    tables["audio_video_device"] = {};
    tables["common_info"] = {{"Only Name"}};         // an older layout with one column
    tables["ssologinCompany_info"] = {{QVariant()}}; // NULL
    buildDatabase(tables);
    _cache->set(QStringLiteral("Firm Before"), ZeCacheKey::globalinfoFirmName());
    _cache->set(QStringLiteral("Speaker Before"), ZeCacheKey::audioPlayName());
    _cache->set(QStringLiteral("domain.before"), ZeCacheKey::ssoLoginDomain());

    _run();

    QCOMPARE(g_lines, QStringList());
    QCOMPARE(_cache->getString(ZeCacheKey::audioPlayName()), QString("Speaker Before"));
    QCOMPARE(_cache->getString(ZeCacheKey::globalinfoAppname()), QString("Only Name"));
    QCOMPARE(_cache->getString(ZeCacheKey::globalinfoFirmName()), QString("Firm Before"));
    QCOMPARE(_cache->getString(ZeCacheKey::ssoLoginDomain()), QString());
}

void tst_ZeDataMigrationManager::legacyFlags_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<bool>("expected");
    QTest::newRow("text 1") << QVariant("1") << true;
    QTest::newRow("text 0") << QVariant("0") << false;
    QTest::newRow("integer 1") << QVariant(1) << true;
    QTest::newRow("true") << QVariant("true") << true;
    QTest::newRow("TRUE with blanks") << QVariant(" TRUE ") << true;
    QTest::newRow("false") << QVariant("false") << false;
    QTest::newRow("empty") << QVariant("") << false;
    QTest::newRow("NULL") << QVariant() << false;
    QTest::newRow("other text") << QVariant("displayed") << false;
}

void tst_ZeDataMigrationManager::legacyFlags()
{
    QFETCH(QVariant, stored);
    QFETCH(bool, expected);
    buildDatabase({{"privacy", {{stored}}}, {"ssologin_info", {{stored}}}});
    _cache->set(!expected, ZeCacheKey::privacyDisplayed());
    _cache->set(!expected, ZeCacheKey::ssoRememberDomain());

    _run();

    // Read back through the typed getter with the opposite default: the value must be a stored boolean.
    QCOMPARE(_cache->getBool(ZeCacheKey::privacyDisplayed(), !expected), expected);
    QCOMPARE(_cache->getBool(ZeCacheKey::ssoRememberDomain(), !expected), expected);
}

void tst_ZeDataMigrationManager::secondStartDoesNothing()
{
    buildDatabase(fullDatabase());
    _run();
    QCOMPARE(_cache->getString(ZeCacheKey::serverName()), QString("old.host.test"));

    _cache->set(QStringLiteral("changed.since"), ZeCacheKey::serverName());
    _cache->set(QStringLiteral("zh_TW"), ZeCacheKey::currentAppLanguage());
    g_lines.clear();
    QFile::remove(ZeConfig::databasePath());
    buildDatabase({{"server_ports", {{"other.test", "1", "2"}}}});

    _run();

    QCOMPARE(_cache->getString(ZeCacheKey::serverName()), QString("changed.since"));
    QCOMPARE(g_lines, QStringList());
    QCOMPARE(_spy.languages, QStringList());
}

void tst_ZeDataMigrationManager::noOlderDatabaseCountsAsDone()
{
    _run();
    QCOMPARE(_cache->getBool(ZeCacheKey::syncDBToMMKV(), false), true);
    QVERIFY(!QFile::exists(ZeConfig::databasePath()));
    QCOMPARE(g_lines, QStringList());

    // A database that appears later is not imported any more.
    buildDatabase(fullDatabase());
    _run();
    QCOMPARE(_cache->getString(ZeCacheKey::serverName()), QString());
}

void tst_ZeDataMigrationManager::unreadableDatabaseIsTriedAgain()
{
    {
        QFile file(ZeConfig::databasePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'x'));
    }
    _cache->set(QStringLiteral("en_US"), ZeCacheKey::currentAppLanguage());

    _run();

    QCOMPARE(g_lines, QStringList{"UI SynDataBaseToMMKV:  win db connect failed!"});
    QCOMPARE(_cache->getBool(ZeCacheKey::syncDBToMMKV(), false), false);
    QCOMPARE(_spy.languages, QStringList());
    QCOMPARE(QFile(ZeConfig::databasePath()).size(), qint64(4096)); // left as it was

    QFile::remove(ZeConfig::databasePath());
    buildDatabase(fullDatabase());
    _run();
    QCOMPARE(_cache->getString(ZeCacheKey::serverName()), QString("old.host.test"));
    QCOMPARE(_cache->getBool(ZeCacheKey::syncDBToMMKV(), false), true);
    QCOMPARE(_spy.languages, QStringList{"en_US"});
}

void tst_ZeDataMigrationManager::emptyLanguagePostsNothing()
{
    buildDatabase(fullDatabase());
    _run();
    QCOMPARE(_cache->getBool(ZeCacheKey::syncDBToMMKV(), false), true);
    QCOMPARE(_spy.languages, QStringList());
}

void tst_ZeDataMigrationManager::noImportedAccounts()
{
    buildDatabase(fullDatabase());
    _run();
    for (const QString &account : {QString(), QStringLiteral("alice")}) {
        const CacheUserInfo info = ZeDataMigrationManager::instance()->synchronizedUserInfo(account);
        QVERIFY(info.account.isEmpty());
        QVERIFY(info.password.isEmpty());
        QVERIFY(!info.first && !info.autoLogin && !info.enhancedPassword);
    }
}

void tst_ZeDataMigrationManager::onlyRealTablesAreRead()
{
    auto tables = fullDatabase();
    tables.remove("server_ports");
    tables.remove("privacy");
    buildDatabase(tables);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fixture"));
        db.setDatabaseName(ZeConfig::databasePath());
        QVERIFY(db.open());
        QSqlQuery create(db);
        // Selecting from this view never ends: the recursion yields no row and never stops.
        QVERIFY2(create.exec("create view server_ports as with recursive r(n) as (select 1 union all select n + 1 "
                             "from r) select n, n, n from r where n < 0"),
                 qPrintable(create.lastError().text()));
        QVERIFY(create.exec("create view privacy as select '1'"));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fixture"));
    _cache->set(QStringLiteral("kept.host"), ZeCacheKey::serverName());

    _run();

    QCOMPARE(g_lines, (QStringList{"UI SynDataBaseToMMKV:  select server_ports error",
                                   "UI SynDataBaseToMMKV:  select privacy error"}));
    QCOMPARE(_cache->getString(ZeCacheKey::serverName()), QString("kept.host"));
    QCOMPARE(_cache->getBool(ZeCacheKey::privacyDisplayed(), false), false);
    QCOMPARE(_cache->getString(ZeCacheKey::audioPlayName()), QString("Speaker A"));
    QCOMPARE(_cache->getString(ZeCacheKey::ssoLoginDomain()), QString("corp.test"));
    QCOMPARE(_cache->getBool(ZeCacheKey::syncDBToMMKV(), false), true);
}

void tst_ZeDataMigrationManager::queryCutOffFailsOnlyItsTable()
{
    // A row this wide takes more steps to read than the lowered limit allows; the other tables'
    // rows take far fewer.
    QVariantList wide{"Wide Name", "Wide Firm"};
    while (wide.size() < 1500)
        wide << QVariant(wide.size());
    auto tables = fullDatabase();
    tables["common_info"] = {wide};
    buildDatabase(tables);
    ZeDataMigrationManager::setQueryStepLimit(1);

    _run();

    QCOMPARE(g_lines.size(), 2);
    QCOMPARE(g_lines.at(0), QStringLiteral("UI SynDataBaseToMMKV:  select common_info error"));
    QVERIFY(g_lines.at(1).contains(QStringLiteral("select common_info stopped after")));
    QCOMPARE(_cache->getString(ZeCacheKey::globalinfoAppname()), QString());
    QCOMPARE(_cache->getString(ZeCacheKey::serverName()), QString("old.host.test"));
    QCOMPARE(_cache->getString(ZeCacheKey::ssoLoginDomain()), QString("corp.test"));
    QCOMPARE(_cache->getBool(ZeCacheKey::syncDBToMMKV(), false), true);

    // Under the normal limit the same row is read.
    _cache->set(false, ZeCacheKey::syncDBToMMKV());
    ZeDataMigrationManager::setQueryStepLimit(0);
    g_lines.clear();
    _run();
    QCOMPARE(g_lines, QStringList());
    QCOMPARE(_cache->getString(ZeCacheKey::globalinfoAppname()), QString("Wide Name"));
}

ZE_TEST_MAIN(tst_ZeDataMigrationManager)
#include "tst_ZeDataMigrationManager.moc"
