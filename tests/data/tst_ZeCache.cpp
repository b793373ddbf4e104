#include "ZeCacheKey.h"
#include "ZeCachePrivate.h"
#include "ZeConfig.h"
#include "ZeKvStore.h"
#include "ZeTestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>

#include <sys/stat.h>

namespace {

const QString kStoreKey = QStringLiteral("test store key 0123456789");
const char kChildDirEnv[] = "ZE_CACHE_CHILD_DIR";

QString appKey(const QString &path)
{
    return QStringLiteral("vemora://qt.app.service/") + path;
}

QString userKey(const QString &path)
{
    return QStringLiteral("vemora://qt.user.service/") + path;
}

int mode(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 0777);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The store files of a folder: the data files are the ones with a ".crc" file beside them.
QStringList dataFiles(const QString &folder)
{
    QStringList out;
    const QStringList crcs = QDir(folder).entryList({QStringLiteral("*.crc")}, QDir::Files);
    for (const QString &crc : crcs)
        out << folder + QLatin1Char('/') + crc.chopped(4);
    return out;
}

QStringList userFolders(const QString &dataDir)
{
    return QDir(dataDir + QLatin1String("/Cache")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace

class tst_ZeCache : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();

    void routing_data();
    void routing();
    void routingFollowsTheHost_data();
    void routingFollowsTheHost();
    void valuesSurviveReopen();
    void textReadsBackCutAtNul();
    void keysMadeAtRunTimeAreEachTheirOwn();
    void absentEntriesGiveDefaults();
    void userStoreFollowsSignIn();
    void removeList_data();
    void removeList();
    void olderUserFolderMovesOnce();
    void damagedStoreReadsDefaults_data();
    void damagedStoreReadsDefaults();
    void storesAreEncryptedWithTheStoreKey();
    void filesAndFoldersArePrivate();
    void valuesSurviveAKilledProcess();
    void switchingUsersWhileOthersUseTheStore();
    void instanceLivesInTheDataFolder();

    // Runs only as the child of valuesSurviveAKilledProcess.
    void childWriteThenWait();

private:
    std::unique_ptr<ZeCachePrivate> make(const QString &key = kStoreKey) const
    {
        return std::make_unique<ZeCachePrivate>(_dataDir, key);
    }

    QString _dataDir;
    int _run = 0;
};

void tst_ZeCache::init()
{
    _dataDir = ZeTestEnv::home() + QStringLiteral("/data-%1").arg(++_run);
}

void tst_ZeCache::routing_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("signedIn");
    QTest::addColumn<bool>("stored");
    QTest::newRow("application key") << appKey("setting/proxy") << false << true;
    QTest::newRow("application host, another scheme") << QStringLiteral("other://qt.app.service/x") << false << true;
    QTest::newRow("user key, signed in") << userKey("setting/videoMirror") << true << true;
    QTest::newRow("user key, signed out") << userKey("setting/videoMirror") << false << false;
    QTest::newRow("bare path") << QStringLiteral("setting/proxy") << true << false;
    QTest::newRow("scheme followed by a path") << QStringLiteral("vemora:setting/proxy") << true << false;
    QTest::newRow("other host") << QStringLiteral("vemora://qt.other.service/setting/proxy") << true << false;
    QTest::newRow("host as path") << QStringLiteral("vemora:/qt.app.service/setting/proxy") << true << false;
    QTest::newRow("empty key") << QString() << true << false;
}

void tst_ZeCache::routing()
{
    QFETCH(QString, key);
    QFETCH(bool, signedIn);
    QFETCH(bool, stored);
    auto cache = make();
    if (signedIn)
        cache->initWithUserId(5);
    cache->set(17, key);
    QCOMPARE(cache->getInt32(key, -1), stored ? 17 : -1);
    QCOMPARE(cache->containsKey(key), stored);
    cache->set(QStringLiteral("text"), key);
    QCOMPARE(cache->getString(key), stored ? QStringLiteral("text") : QString());
    cache->remove(key);
    QVERIFY(!cache->containsKey(key));
}

// Keys close to the two scopes' forms must land where their host says, whichever way the key is
// looked at.
void tst_ZeCache::routingFollowsTheHost_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("part");
    QTest::newRow("application scope") << QStringLiteral("vemora://qt.app.service/a/b") << "app";
    QTest::newRow("user scope") << QStringLiteral("vemora://qt.user.service/a/b") << "user";
    QTest::newRow("longer host") << QStringLiteral("vemora://qt.app.service.example/a") << "none";
    QTest::newRow("host with a suffix") << QStringLiteral("vemora://qt.user.servicex/a") << "none";
    QTest::newRow("shorter host") << QStringLiteral("vemora://qt.app.servic/a") << "none";
    QTest::newRow("host in capitals") << QStringLiteral("vemora://QT.APP.SERVICE/a") << "app";
    QTest::newRow("scheme in capitals") << QStringLiteral("VEMORA://qt.user.service/a") << "user";
    QTest::newRow("user information") << QStringLiteral("vemora://someone@qt.user.service/a") << "user";
    QTest::newRow("port") << QStringLiteral("vemora://qt.app.service:99/a") << "app";
    QTest::newRow("no path") << QStringLiteral("vemora://qt.user.service") << "user";
    QTest::newRow("query right after the host") << QStringLiteral("vemora://qt.app.service?a=1") << "app";
    QTest::newRow("Chinese path") << QStringLiteral("vemora://qt.user.service/设置/名字") << "user";
    QTest::newRow("user host as a path") << QStringLiteral("vemora:qt.user.service/a") << "none";
}

void tst_ZeCache::routingFollowsTheHost()
{
    QFETCH(QString, key);
    QFETCH(QString, part);
    auto cache = make();
    cache->initWithUserId(5);
    cache->set(QStringLiteral("值 %1").arg(key), key);
    cache->closeUserCache();
    QCOMPARE(cache->getString(key), part == QLatin1String("app") ? QStringLiteral("值 %1").arg(key) : QString());
    cache->initWithUserId(5);
    QCOMPARE(cache->containsKey(key), part != QLatin1String("none"));
    if (part != QLatin1String("none"))
        QCOMPARE(cache->getString(key), QStringLiteral("值 %1").arg(key));
}

void tst_ZeCache::valuesSurviveReopen()
{
    const std::vector<std::string> list = {"https://a.example/1.png", "", "b"};
    for (const bool user : {false, true}) {
        auto key = [user](const char *path) { return user ? userKey(path) : appKey(path); };
        {
            auto cache = make();
            cache->initWithUserId(42);
            cache->set(true, key("bool"));
            cache->set(-5, key("int"));
            cache->set(4000000000u, key("uint"));
            cache->set(-(qint64(1) << 40), key("int64"));
            cache->set(quint64(1) << 63, key("uint64"));
            cache->set(0.5f, key("float"));
            cache->set(1e100, key("double"));
            cache->set(QStringLiteral("会议 text"), key("qstring"));
            cache->set("char text", key("chars"));
            cache->set(static_cast<const char *>(nullptr), key("null chars"));
            cache->set(list, key("list"));
        }
        auto cache = make();
        cache->initWithUserId(42);
        QCOMPARE(cache->getBool(key("bool"), false), true);
        QCOMPARE(cache->getInt32(key("int"), 0), -5);
        QCOMPARE(cache->getUInt32(key("uint"), 0), 4000000000u);
        // Written as unsigned 32-bit, read as signed 64-bit: the same number.
        QCOMPARE(cache->getInt64(key("uint"), 0), qint64(4000000000LL));
        QCOMPARE(cache->getInt64(key("int64"), 0), -(qint64(1) << 40));
        QCOMPARE(cache->getUInt64(key("uint64"), 0), quint64(1) << 63);
        QCOMPARE(cache->getFloat(key("float"), 0), 0.5f);
        QCOMPARE(cache->getDouble(key("double"), 0), 1e100);
        QCOMPARE(cache->getString(key("qstring")), QStringLiteral("会议 text"));
        QCOMPARE(cache->getString(key("chars")), QStringLiteral("char text"));
        QVERIFY(cache->containsKey(key("null chars")));
        QCOMPARE(cache->getString(key("null chars")), QString());
        QVERIFY(cache->getVector(key("list")) == list);
    }
}

void tst_ZeCache::textReadsBackCutAtNul()
{
    auto cache = make();
    const QString withNul = QStringLiteral("before") + QChar(0) + QStringLiteral("after");
    cache->set(withNul, appKey("nul"));
    QCOMPARE(cache->getString(appKey("nul")), QStringLiteral("before"));
}

// Keys made at run time may come at the address of another key of the same length (the
// catalogue's derived keys: a user id appended, here into one buffer rewritten in place); each
// must reach its own entry, in the scope its host names.
void tst_ZeCache::keysMadeAtRunTimeAreEachTheirOwn()
{
    auto cache = make();
    cache->initWithUserId(1);
    QString derivedUser = ZeCacheKey::liveRedPoint() + QStringLiteral("0000");
    QString derivedApp = appKey(QStringLiteral("derived/0000"));
    const QChar *const userChars = derivedUser.constData();
    auto id = [](int i) { return QString::number(1000 + i); };
    for (int i = 0; i < 100; ++i) {
        derivedUser.replace(derivedUser.size() - 4, 4, id(i));
        derivedApp.replace(derivedApp.size() - 4, 4, id(i));
        cache->set(i, derivedUser);
        cache->set(-i, derivedApp);
    }
    QCOMPARE(derivedUser.constData(), userChars); // the same characters' address all along
    for (int i = 0; i < 100; ++i) {
        derivedUser.replace(derivedUser.size() - 4, 4, id(i));
        derivedApp.replace(derivedApp.size() - 4, 4, id(i));
        QCOMPARE(cache->getInt32(derivedUser, 1), i);
        QCOMPARE(cache->getInt32(derivedApp, 1), -i);
    }
    cache->closeUserCache();
    QCOMPARE(cache->getInt32(derivedUser, 1), 1);
    QCOMPARE(cache->getInt32(derivedApp, 1), -99);
}

void tst_ZeCache::absentEntriesGiveDefaults()
{
    auto cache = make();
    cache->initWithUserId(1);
    QCOMPARE(cache->getString(ZeCacheKey::proxy()), QString());
    QVERIFY(cache->getVector(ZeCacheKey::videoVirtualBgList()).empty());
    QCOMPARE(cache->getInt32(ZeCacheKey::videoLightAdjustLevel(), 50), 50);
    QCOMPARE(cache->getBool(ZeCacheKey::enterSound(), true), true);
    QCOMPARE(cache->getInt64(ZeCacheKey::meetingResumeLastTime(), 0), qint64(0));
    QCOMPARE(cache->getDouble(appKey("absent"), 2.5), 2.5);
    // An entry of another type reads as absent.
    cache->set(QStringLiteral("text"), appKey("typed"));
    QCOMPARE(cache->getInt32(appKey("typed"), 9), 9);
    QVERIFY(cache->getVector(appKey("typed")).empty());
}

void tst_ZeCache::userStoreFollowsSignIn()
{
    auto cache = make();
    const QString a = ZeCacheKey::videoMirror();
    const QString b = ZeCacheKey::videoLightAdjustLevel();
    cache->set(QStringLiteral("app"), ZeCacheKey::proxy());

    // Written before anyone signed in: dropped.
    cache->set(true, a);
    cache->initWithUserId(1);
    QCOMPARE(cache->getBool(a, false), false);

    cache->set(true, a);
    cache->initWithUserId(1); // the same user again keeps the store open
    QCOMPARE(cache->getBool(a, false), true);

    cache->initWithUserId(2);
    QCOMPARE(cache->getBool(a, false), false); // user 1's value is not user 2's
    cache->set(70, b);

    cache->initWithUserId(1);
    QCOMPARE(cache->getBool(a, false), true);
    QCOMPARE(cache->getInt32(b, 50), 50);

    cache->closeUserCache();
    QCOMPARE(cache->getBool(a, false), false);
    QVERIFY(!cache->containsKey(a));
    cache->set(false, a); // dropped while closed
    cache->closeUserCache();

    cache->initWithUserId(1);
    QCOMPARE(cache->getBool(a, false), true);
    cache->initWithUserId(2);
    QCOMPARE(cache->getInt32(b, 50), 70);
    QCOMPARE(cache->getString(ZeCacheKey::proxy()), QStringLiteral("app"));
    QCOMPARE(userFolders(_dataDir).size(), 2);
}

void tst_ZeCache::removeList_data()
{
    QTest::addColumn<QStringList>("removed"); // names: appA, appC, userB, absent
    QTest::addColumn<QStringList>("remaining");
    QTest::newRow("first key of the application store") << QStringList{"appA", "userB"}
                                                         << QStringList{"appC", "userB"};
    QTest::newRow("first key of the user store") << QStringList{"userB", "appA"} << QStringList{"appA", "appC"};
    QTest::newRow("empty list") << QStringList{} << QStringList{"appA", "appC", "userB"};
    QTest::newRow("two application keys") << QStringList{"appA", "appC"} << QStringList{"userB"};
    QTest::newRow("absent keys are skipped") << QStringList{"absent", "appC", "appC"} << QStringList{"appA", "userB"};
}

void tst_ZeCache::removeList()
{
    QFETCH(QStringList, removed);
    QFETCH(QStringList, remaining);
    const QMap<QString, QString> keys = {
        {"appA", ZeCacheKey::meetingResumeNum()},
        {"appC", ZeCacheKey::meetingResumeAccount()},
        {"userB", ZeCacheKey::currentConfNumber()},
        {"absent", appKey("absent")},
    };
    auto cache = make();
    cache->initWithUserId(3);
    for (const char *name : {"appA", "appC", "userB"})
        cache->set(true, keys[name]);
    QStringList list;
    for (const QString &name : removed)
        list << keys[name];
    cache->remove(list);
    cache.reset();
    cache = make(); // the removal is in the files
    cache->initWithUserId(3);
    for (const char *name : {"appA", "appC", "userB"})
        QCOMPARE(cache->containsKey(keys[name]), remaining.contains(name));
}

void tst_ZeCache::olderUserFolderMovesOnce()
{
    // Learn user 7's folder name from a sign-in in another data folder.
    const QString probeDir = _dataDir + QLatin1String("-probe");
    QString digest;
    {
        ZeCachePrivate probe(probeDir, kStoreKey);
        probe.initWithUserId(7);
        const QStringList folders = userFolders(probeDir);
        QCOMPARE(folders.size(), 1);
        digest = folders.first();
    }
    QCOMPARE(digest.size(), 32);

    // An earlier version's folder with the store and a nested folder in it.
    const QString older = _dataDir + QLatin1String("/Cache") + digest;
    {
        auto store = ZeKvStore::open(QFile::encodeName(older).toStdString(), digest.toStdString(),
                                     kStoreKey.toStdString());
        QVERIFY(store);
        QVERIFY(store->setBool(ZeCacheKey::videoMirror().toStdString(), true));
    }
    QVERIFY(QDir().mkpath(older + QLatin1String("/sub")));
    QFile extra(older + QLatin1String("/sub/extra.txt"));
    QVERIFY(extra.open(QIODevice::WriteOnly));
    extra.write("x");
    extra.close();

    auto cache = make();
    cache->initWithUserId(7);
    QCOMPARE(cache->getBool(ZeCacheKey::videoMirror(), false), true);
    QVERIFY(!QFileInfo::exists(older));
    const QString folder = _dataDir + QLatin1String("/Cache/") + digest;
    QVERIFY(QFileInfo::exists(folder + QLatin1String("/sub/extra.txt")));

    // Once the account's folder exists, the older location is not looked at again.
    QVERIFY(QDir().mkpath(older));
    cache->closeUserCache();
    cache->initWithUserId(7);
    QVERIFY(QFileInfo::exists(older));
    QCOMPARE(cache->getBool(ZeCacheKey::videoMirror(), false), true);
}

void tst_ZeCache::damagedStoreReadsDefaults_data()
{
    QTest::addColumn<bool>("user");
    QTest::addColumn<QString>("damage");
    for (const bool user : {false, true}) {
        const char *part = user ? "user store, " : "application store, ";
        QTest::newRow(QByteArray(part).append("flipped byte").constData()) << user << "flip";
        QTest::newRow(QByteArray(part).append("truncated").constData()) << user << "truncate";
        QTest::newRow(QByteArray(part).append("checksums lost").constData()) << user << "crc";
        QTest::newRow(QByteArray(part).append("other store key").constData()) << user << "key";
    }
}

void tst_ZeCache::damagedStoreReadsDefaults()
{
    QFETCH(bool, user);
    QFETCH(QString, damage);
    const QString key = user ? ZeCacheKey::videoLightAdjustLevel() : ZeCacheKey::encodeSpeed();
    {
        auto cache = make();
        cache->initWithUserId(11);
        for (int i = 0; i < 30; ++i)
            cache->set(QString(60, QLatin1Char('v')), key + QString::number(i));
        cache->set(80, key);
    }
    const QString folder = user ? _dataDir + QLatin1String("/Cache/") + userFolders(_dataDir).first()
                                : _dataDir + QLatin1String("/Cache");
    const QStringList files = dataFiles(folder);
    QCOMPARE(files.size(), 1);
    const QString file = files.first();
    QString storeKey = kStoreKey;
    if (damage == QLatin1String("flip")) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.seek(200));
        char c = 0;
        QVERIFY(f.getChar(&c));
        QVERIFY(f.seek(200));
        QVERIFY(f.putChar(char(c ^ 0x20)));
    } else if (damage == QLatin1String("truncate")) {
        QVERIFY(QFile::resize(file, 300));
    } else if (damage == QLatin1String("crc")) {
        QVERIFY(QFile::remove(file + QLatin1String(".crc")));
    } else {
        storeKey = QStringLiteral("another key");
    }

    auto cache = make(storeKey);
    cache->initWithUserId(11);
    QCOMPARE(cache->getInt32(key, 50), 50);
    QVERIFY(!cache->containsKey(key + QLatin1String("3")));
    cache->set(81, key);
    cache.reset();
    cache = make(storeKey);
    cache->initWithUserId(11);
    QCOMPARE(cache->getInt32(key, 50), 81);
}

void tst_ZeCache::storesAreEncryptedWithTheStoreKey()
{
    const QString value = QStringLiteral("{\"proxy\":\"plain-host.example\"}");
    {
        auto cache = make();
        cache->initWithUserId(12);
        cache->set(value, ZeCacheKey::proxy());
        cache->set(value, ZeCacheKey::selectedRemoteVirtualBgUrl());
    }
    QStringList files = dataFiles(_dataDir + QLatin1String("/Cache"));
    files += dataFiles(_dataDir + QLatin1String("/Cache/") + userFolders(_dataDir).first());
    QCOMPARE(files.size(), 2);
    for (const QString &file : qAsConst(files)) {
        for (const QString &suffix : {QString(), QStringLiteral(".crc")}) {
            const QByteArray raw = readFile(file + suffix);
            QVERIFY(!raw.isEmpty());
            QVERIFY(!raw.contains("plain-host.example"));
            QVERIFY(!raw.contains("qt.app.service"));
            QVERIFY(!raw.contains("qt.user.service"));
            QVERIFY(!raw.contains(kStoreKey.toUtf8()));
        }
    }
}

void tst_ZeCache::filesAndFoldersArePrivate()
{
    auto cache = make();
    cache->initWithUserId(13);
    cache->set(true, ZeCacheKey::enterSound());
    cache->set(true, ZeCacheKey::videoMirror());
    const QString cacheDir = _dataDir + QLatin1String("/Cache");
    const QString userDir = cacheDir + QLatin1Char('/') + userFolders(_dataDir).first();
    QCOMPARE(mode(cacheDir), 0700);
    QCOMPARE(mode(userDir), 0700);
    for (const QString &folder : {cacheDir, userDir}) {
        const QStringList files = dataFiles(folder);
        QCOMPARE(files.size(), 1);
        QCOMPARE(mode(files.first()), 0600);
        QCOMPARE(mode(files.first() + QLatin1String(".crc")), 0600);
    }
}

void tst_ZeCache::valuesSurviveAKilledProcess()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildDirEnv), _dataDir);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("childWriteThenWait")});
    QVERIFY(child.waitForStarted());
    QByteArray output;
    while (!output.contains("ZE-CHILD-READY") && child.waitForReadyRead(20000))
        output += child.readAll();
    QVERIFY2(output.contains("ZE-CHILD-READY"), output.constData());
    child.kill();
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    auto cache = make();
    cache->initWithUserId(9);
    QCOMPARE(cache->getString(ZeCacheKey::meetingResumeNum()), QStringLiteral("90012345"));
    QCOMPARE(cache->getInt64(ZeCacheKey::meetingResumeLastTime(), 0), qint64(1700000000));
    QCOMPARE(cache->getBool(ZeCacheKey::micMuteDefault(), false), true);
}

void tst_ZeCache::childWriteThenWait()
{
    const QString dir = qEnvironmentVariable(kChildDirEnv);
    if (dir.isEmpty())
        QSKIP("runs only as the child of valuesSurviveAKilledProcess");
    ZeCachePrivate cache(dir, kStoreKey);
    cache.initWithUserId(9);
    cache.set(QStringLiteral("90012345"), ZeCacheKey::meetingResumeNum());
    cache.set(1700000000u, ZeCacheKey::meetingResumeLastTime());
    cache.set(true, ZeCacheKey::micMuteDefault());
    std::fputs("ZE-CHILD-READY\n", stdout);
    std::fflush(stdout);
    std::getchar(); // killed while waiting here
}

void tst_ZeCache::switchingUsersWhileOthersUseTheStore()
{
    auto cache = make();
    cache->initWithUserId(1);
    cache->set(QStringLiteral("kept"), ZeCacheKey::videoVirtualBg());
    std::atomic<bool> stop{false};
    std::atomic<int> bad{0};
    std::vector<std::thread> users;
    for (int t = 0; t < 3; ++t) {
        users.emplace_back([&cache, &stop, &bad, t] {
            const QString key = ZeCacheKey::videoLightAdjustLevel() + QString::number(t);
            for (int i = 0; !stop.load(); ++i) {
                cache->set(i, key);
                const int read = cache->getInt32(key, -1);
                if (read != -1 && read > i) // another user's store, or a default: never a future value
                    ++bad;
                cache->containsKey(ZeCacheKey::videoVirtualBg());
                cache->getString(ZeCacheKey::videoVirtualBg());
                cache->set(i, ZeCacheKey::encodeSpeed());
                cache->remove(QStringList{key + QLatin1String("x"), key});
            }
        });
    }
    // The engine switches and closes the user store on its own threads meanwhile.
    std::thread engine([&cache] {
        for (int i = 0; i < 300; ++i) {
            if (i % 3 == 2)
                cache->closeUserCache();
            else
                cache->initWithUserId(1 + i % 2);
        }
    });
    engine.join();
    stop = true;
    for (auto &th : users)
        th.join();
    QCOMPARE(bad.load(), 0);
    cache->initWithUserId(1);
    QCOMPARE(cache->getString(ZeCacheKey::videoVirtualBg()), QStringLiteral("kept"));
    cache->initWithUserId(2);
    QCOMPARE(cache->getString(ZeCacheKey::videoVirtualBg()), QString());
}

void tst_ZeCache::instanceLivesInTheDataFolder()
{
    ZeCache *cache = ZeCache::instance();
    QVERIFY(cache);
    QCOMPARE(ZeCache::instance(), cache);
    cache->set(QStringLiteral("TRUE"), ZeCacheKey::autoLoginStatus());
    QCOMPARE(cache->getString(ZeCacheKey::autoLoginStatus()), QStringLiteral("TRUE"));
    const QStringList files = dataFiles(ZeConfig::appDataDirectory() + QLatin1String("/Cache"));
    QCOMPARE(files.size(), 1);
    QVERIFY(!readFile(files.first()).contains("TRUE"));
}

ZE_TEST_MAIN(tst_ZeCache)
#include "tst_ZeCache.moc"
