#include "ZeKvStore.h"
#include "ZeTestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cstdio>
#include <limits>
#include <thread>

#include <sys/stat.h>

namespace {

const std::string kKey = "9f86d081884c7d659a2feaa0c55ad015";
const std::string kId = "appstore";

// The child mode of this binary: the parent runs one test function of it in a child process,
// with the store folder and the value in the environment.
const char kChildDirEnv[] = "ZE_KV_CHILD_DIR";

std::string toStd(const QString &s)
{
    return s.toStdString();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

bool patchFile(const QString &path, qint64 offset, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::ReadWrite) && f.seek(offset) && f.write(bytes) == bytes.size();
}

int mode(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return -1;
    return int(st.st_mode & 0777);
}

// The commit slots of a store's .crc file: their offsets and sequence numbers.
qint64 newestSlotOffset(const QString &crcPath)
{
    const QByteArray meta = readFile(crcPath);
    auto seq = [&](int offset) {
        quint64 v = 0;
        memcpy(&v, meta.constData() + offset, sizeof v);
        return v;
    };
    return seq(16) > seq(64) ? 16 : 64;
}

} // namespace

class tst_ZeKvStore : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();

    void typedValuesSurviveReopen();
    void integerWidthsConvertWhenTheyFit_data();
    void integerWidthsConvertWhenTheyFit();
    void removeAndKeys();
    void emptyKeyIsRefused();

    void damagedStoreIsDiscarded_data();
    void damagedStoreIsDiscarded();
    void uncommittedTailIsIgnored();
    void tornCommitLosesOnlyTheLastWrite();

    void dataIsEncrypted();
    void filesAndFoldersArePrivate();
    void staleEntriesAreCompacted();
    void manyEntriesGrowTheFile();
    void secondOpenOfAnOpenStoreFails();
    void invalidIdFails();

    void valueSurvivesSigkill();
    void concurrentWritersAndReaders();

    // Runs only as the child of valueSurvivesSigkill.
    void childSetThenWait();

private:
    QString _root;
    QTemporaryDir _tmp;
};

void tst_ZeKvStore::init()
{
    QVERIFY(_tmp.isValid());
    _root = _tmp.path() + QLatin1String("/") + QString::fromLatin1(QTest::currentTestFunction());
    if (QTest::currentDataTag())
        _root += QLatin1Char('-') + QString::number(qHash(QString::fromUtf8(QTest::currentDataTag())));
    QDir(_root).removeRecursively();
}

void tst_ZeKvStore::typedValuesSurviveReopen()
{
    const std::vector<std::string> list = {"first", std::string("nul\0inside", 10), ""};
    const std::string bytes(100, 'x');
    {
        ZeKvStore::OpenResult result = ZeKvStore::OpenResult::Failed;
        auto store = ZeKvStore::open(toStd(_root), kId, kKey, &result);
        QVERIFY(store);
        QCOMPARE(result, ZeKvStore::OpenResult::Created);
        QVERIFY(store->setBool("b", true));
        QVERIFY(store->setInt32("i32", -123456));
        QVERIFY(store->setUInt32("u32", 4000000000u));
        QVERIFY(store->setInt64("i64", std::numeric_limits<std::int64_t>::min()));
        QVERIFY(store->setUInt64("u64", std::numeric_limits<std::uint64_t>::max()));
        QVERIFY(store->setFloat("f", 1.5f));
        QVERIFY(store->setDouble("d", -2.25e300));
        QVERIFY(store->setBytes("s", bytes));
        QVERIFY(store->setBytesList("l", list));
        QVERIFY(store->setInt32("replaced", 1));
        QVERIFY(store->setInt32("replaced", 2));
    }
    ZeKvStore::OpenResult result = ZeKvStore::OpenResult::Failed;
    auto store = ZeKvStore::open(toStd(_root), kId, kKey, &result);
    QVERIFY(store);
    QCOMPARE(result, ZeKvStore::OpenResult::Opened);
    QCOMPARE(store->getBool("b", false), true);
    QCOMPARE(store->getInt32("i32", 0), -123456);
    QCOMPARE(store->getUInt32("u32", 0), 4000000000u);
    QCOMPARE(store->getInt64("i64", 0), std::numeric_limits<std::int64_t>::min());
    QCOMPARE(store->getUInt64("u64", 0), std::numeric_limits<std::uint64_t>::max());
    QCOMPARE(store->getFloat("f", 0), 1.5f);
    QCOMPARE(store->getDouble("d", 0), -2.25e300);
    std::string s;
    QVERIFY(store->getBytes("s", &s));
    QVERIFY(s == bytes);
    std::vector<std::string> l;
    QVERIFY(store->getBytesList("l", &l));
    QVERIFY(l == list);
    QCOMPARE(store->getInt32("replaced", 0), 2);
    QCOMPARE(store->count(), std::size_t(10));
    // Absent entries and entries of another kind give the default.
    QCOMPARE(store->getInt32("absent", 50), 50);
    QCOMPARE(store->getBool("i32", false), false);
    QCOMPARE(store->getInt32("s", 7), 7);
    QVERIFY(!store->getBytes("l", &s));
    QVERIFY(!store->getBytesList("s", &l));
}

void tst_ZeKvStore::integerWidthsConvertWhenTheyFit_data()
{
    QTest::addColumn<int>("writtenAs"); // 0 int32, 1 uint32, 2 int64, 3 uint64
    QTest::addColumn<qint64>("written");
    QTest::addColumn<bool>("fitsInt32");
    QTest::addColumn<bool>("fitsUInt32");
    QTest::addColumn<bool>("fitsInt64");
    QTest::newRow("uint32 read as int64") << 1 << qint64(4000000000LL) << false << true << true;
    QTest::newRow("negative int32 read as unsigned") << 0 << qint64(-1) << true << false << true;
    QTest::newRow("int64 beyond int32") << 2 << qint64(1LL << 40) << false << false << true;
    QTest::newRow("small int64 fits everywhere") << 2 << qint64(42) << true << true << true;
    QTest::newRow("huge uint64 fits only uint64") << 3 << qint64(-1) << false << false << false;
}

void tst_ZeKvStore::integerWidthsConvertWhenTheyFit()
{
    QFETCH(int, writtenAs);
    QFETCH(qint64, written);
    QFETCH(bool, fitsInt32);
    QFETCH(bool, fitsUInt32);
    QFETCH(bool, fitsInt64);
    auto store = ZeKvStore::open(toStd(_root), kId, kKey);
    QVERIFY(store);
    bool ok = false;
    switch (writtenAs) {
    case 0:
        ok = store->setInt32("k", std::int32_t(written));
        break;
    case 1:
        ok = store->setUInt32("k", std::uint32_t(written));
        break;
    case 2:
        ok = store->setInt64("k", written);
        break;
    default:
        ok = store->setUInt64("k", std::uint64_t(written));
        break;
    }
    QVERIFY(ok);
    QCOMPARE(store->getInt32("k", 99) != 99, fitsInt32);
    QCOMPARE(store->getUInt32("k", 99) != 99, fitsUInt32);
    QCOMPARE(store->getInt64("k", 99) != 99, fitsInt64);
    if (fitsInt64)
        QCOMPARE(store->getInt64("k", 99), written);
    QCOMPARE(store->getUInt64("k", 99), writtenAs == 0 && written < 0 ? 99 : std::uint64_t(written));
}

void tst_ZeKvStore::removeAndKeys()
{
    {
        auto store = ZeKvStore::open(toStd(_root), kId, kKey);
        QVERIFY(store);
        for (const char *k : {"a", "b", "c", "d"})
            QVERIFY(store->setBool(k, true));
        QVERIFY(store->remove(std::string("a")));
        QVERIFY(!store->remove(std::string("a"))); // already gone
        QVERIFY(store->remove(std::vector<std::string>{"b", "absent", "c", "b"}));
        QVERIFY(store->remove(std::vector<std::string>{}));
        QVERIFY(!store->contains("a"));
        QVERIFY(store->contains("d"));
    }
    auto store = ZeKvStore::open(toStd(_root), kId, kKey);
    QVERIFY(store);
    QVERIFY(store->allKeys() == std::vector<std::string>{"d"});
    QVERIFY(!store->contains("b"));
    QCOMPARE(store->getBool("c", false), false);
}

void tst_ZeKvStore::emptyKeyIsRefused()
{
    auto store = ZeKvStore::open(toStd(_root), kId, kKey);
    QVERIFY(store);
    QVERIFY(!store->setBool("", true));
    QCOMPARE(store->count(), std::size_t(0));
}

void tst_ZeKvStore::damagedStoreIsDiscarded_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<int>("expected");
    const int damaged = int(ZeKvStore::OpenResult::DiscardedDamaged);
    QTest::newRow("flipped byte in the data") << "flip-data" << damaged;
    QTest::newRow("data cut inside the entries") << "truncate-data" << damaged;
    QTest::newRow("data cut to a few bytes") << "truncate-header" << damaged;
    QTest::newRow("empty data file") << "empty-data" << damaged;
    QTest::newRow("crc file missing") << "remove-crc" << damaged;
    QTest::newRow("crc file garbage") << "garbage-crc" << damaged;
    QTest::newRow("both commit slots torn") << "torn-slots" << damaged;
    QTest::newRow("other key") << "other-key" << int(ZeKvStore::OpenResult::DiscardedWrongKey);
    QTest::newRow("encrypted store opened without key") << "no-key" << int(ZeKvStore::OpenResult::DiscardedWrongKey);
}

void tst_ZeKvStore::damagedStoreIsDiscarded()
{
    QFETCH(QString, damage);
    QFETCH(int, expected);
    const QString data = _root + QLatin1String("/") + QString::fromStdString(kId);
    const QString crc = data + QLatin1String(".crc");
    {
        auto store = ZeKvStore::open(toStd(_root), kId, kKey);
        QVERIFY(store);
        for (int i = 0; i < 20; ++i)
            QVERIFY(store->setBytes("key" + std::to_string(i), std::string(40, char('a' + i))));
    }
    const QByteArray original = readFile(data);
    std::string key = kKey;
    if (damage == QLatin1String("flip-data")) {
        QVERIFY(patchFile(data, 100, QByteArray(1, char(original.at(100) ^ 0x01))));
    } else if (damage == QLatin1String("truncate-data")) {
        QVERIFY(QFile::resize(data, 200));
    } else if (damage == QLatin1String("truncate-header")) {
        QVERIFY(QFile::resize(data, 5));
    } else if (damage == QLatin1String("empty-data")) {
        QVERIFY(QFile::resize(data, 0));
    } else if (damage == QLatin1String("remove-crc")) {
        QVERIFY(QFile::remove(crc));
    } else if (damage == QLatin1String("garbage-crc")) {
        QVERIFY(patchFile(crc, 0, QByteArray(4096, '\x5a')));
    } else if (damage == QLatin1String("torn-slots")) {
        QVERIFY(patchFile(crc, 20, QByteArray(4, '\x01')));
        QVERIFY(patchFile(crc, 68, QByteArray(4, '\x01')));
    } else if (damage == QLatin1String("other-key")) {
        key = "another key";
    } else if (damage == QLatin1String("no-key")) {
        key.clear();
    }

    ZeKvStore::OpenResult result = ZeKvStore::OpenResult::Opened;
    auto store = ZeKvStore::open(toStd(_root), kId, key, &result);
    QVERIFY(store);
    QCOMPARE(int(result), expected);
    QCOMPARE(store->count(), std::size_t(0));
    QVERIFY(!store->contains("key1"));
    // The damaged data stays beside the store, untouched.
    QVERIFY(QFileInfo::exists(data + QLatin1String(".damaged")));
    if (damage == QLatin1String("other-key"))
        QCOMPARE(readFile(data + QLatin1String(".damaged")), original);
    // The store works again and its new contents survive a reopen.
    QVERIFY(store->setInt32("after", 7));
    store.reset();
    store = ZeKvStore::open(toStd(_root), kId, key, &result);
    QVERIFY(store);
    QCOMPARE(result, ZeKvStore::OpenResult::Opened);
    QCOMPARE(store->getInt32("after", 0), 7);
}

void tst_ZeKvStore::uncommittedTailIsIgnored()
{
    const QString data = _root + QLatin1String("/") + QString::fromStdString(kId);
    std::size_t used = 0;
    {
        auto store = ZeKvStore::open(toStd(_root), kId, kKey);
        QVERIFY(store);
        QVERIFY(store->setInt32("kept", 5));
        used = store->usedSize();
    }
    // What a process killed between writing an entry and committing it leaves behind.
    QVERIFY(patchFile(data, qint64(used), QByteArray("half-written entry")));
    ZeKvStore::OpenResult result = ZeKvStore::OpenResult::Failed;
    auto store = ZeKvStore::open(toStd(_root), kId, kKey, &result);
    QVERIFY(store);
    QCOMPARE(result, ZeKvStore::OpenResult::Opened);
    QCOMPARE(store->getInt32("kept", 0), 5);
    QCOMPARE(store->count(), std::size_t(1));
    QVERIFY(store->setInt32("next", 6));
    store.reset();
    store = ZeKvStore::open(toStd(_root), kId, kKey, &result);
    QVERIFY(store);
    QCOMPARE(result, ZeKvStore::OpenResult::Opened);
    QCOMPARE(store->getInt32("next", 0), 6);
    QCOMPARE(store->getInt32("kept", 0), 5);
}

void tst_ZeKvStore::tornCommitLosesOnlyTheLastWrite()
{
    const QString crc = _root + QLatin1String("/") + QString::fromStdString(kId) + QLatin1String(".crc");
    {
        auto store = ZeKvStore::open(toStd(_root), kId, kKey);
        QVERIFY(store);
        QVERIFY(store->setInt32("first", 1));
        QVERIFY(store->setInt32("second", 2));
    }
    // A process killed in the middle of writing the newest commit slot.
    QVERIFY(patchFile(crc, newestSlotOffset(crc) + 8, QByteArray(4, '\x7f')));
    ZeKvStore::OpenResult result = ZeKvStore::OpenResult::Failed;
    auto store = ZeKvStore::open(toStd(_root), kId, kKey, &result);
    QVERIFY(store);
    QCOMPARE(result, ZeKvStore::OpenResult::Opened);
    QCOMPARE(store->getInt32("first", 0), 1);
    QVERIFY(!store->contains("second"));
    QVERIFY(store->setInt32("third", 3));
    store.reset();
    store = ZeKvStore::open(toStd(_root), kId, kKey, &result);
    QVERIFY(store);
    QCOMPARE(result, ZeKvStore::OpenResult::Opened);
    QCOMPARE(store->getInt32("first", 0), 1);
    QCOMPARE(store->getInt32("third", 0), 3);
}

void tst_ZeKvStore::dataIsEncrypted()
{
    const std::string secret = "vemora://qt.app.service/setting/proxy";
    const std::string value = "plain proxy value 1234";
    for (const bool encrypted : {true, false}) {
        const QString root = _root + (encrypted ? QLatin1String("/enc") : QLatin1String("/plain"));
        {
            auto store = ZeKvStore::open(toStd(root), kId, encrypted ? kKey : std::string());
            QVERIFY(store);
            QCOMPARE(store->isEncrypted(), encrypted);
            QVERIFY(store->setBytes(secret, value));
        }
        const QByteArray raw = readFile(root + QLatin1String("/") + QString::fromStdString(kId));
        QVERIFY(!raw.isEmpty());
        // The clear store shows that the check would see the texts if they were there.
        QCOMPARE(raw.contains(QByteArray::fromStdString(secret)), !encrypted);
        QCOMPARE(raw.contains(QByteArray::fromStdString(value)), !encrypted);
        QVERIFY(!raw.contains(QByteArray::fromStdString(kKey)));
    }
}

void tst_ZeKvStore::filesAndFoldersArePrivate()
{
    const QString nested = _root + QLatin1String("/a/b");
    auto store = ZeKvStore::open(toStd(nested), kId, kKey);
    QVERIFY(store);
    QVERIFY(store->setBool("x", true));
    QCOMPARE(mode(_root), 0700);
    QCOMPARE(mode(_root + QLatin1String("/a")), 0700);
    QCOMPARE(mode(nested), 0700);
    QCOMPARE(mode(nested + QLatin1String("/") + QString::fromStdString(kId)), 0600);
    QCOMPARE(mode(nested + QLatin1String("/") + QString::fromStdString(kId) + QLatin1String(".crc")), 0600);
}

void tst_ZeKvStore::staleEntriesAreCompacted()
{
    const std::string value(200, 'v');
    {
        auto store = ZeKvStore::open(toStd(_root), kId, kKey);
        QVERIFY(store);
        QVERIFY(store->setBool("other", true));
        for (int i = 0; i < 5000; ++i)
            QVERIFY(store->setBytes("same", value + std::to_string(i)));
        // 5000 writes of ~200 bytes would need 1 MB; the rewrites keep the file at its smallest size.
        QVERIFY2(store->fileSize() <= 128 * 1024, std::to_string(store->fileSize()).c_str());
        QVERIFY(store->remove(std::string("other")));
    }
    auto store = ZeKvStore::open(toStd(_root), kId, kKey);
    QVERIFY(store);
    std::string s;
    QVERIFY(store->getBytes("same", &s));
    QVERIFY(s == value + "4999");
    QVERIFY(!store->contains("other"));
    QCOMPARE(store->count(), std::size_t(1));
}

void tst_ZeKvStore::manyEntriesGrowTheFile()
{
    {
        auto store = ZeKvStore::open(toStd(_root), kId, kKey);
        QVERIFY(store);
        for (int i = 0; i < 3000; ++i)
            QVERIFY(store->setInt64("entry/" + std::to_string(i), i * 1000003LL));
        QVERIFY(store->setBytes("big", std::string(300000, 'b')));
    }
    auto store = ZeKvStore::open(toStd(_root), kId, kKey);
    QVERIFY(store);
    QCOMPARE(store->count(), std::size_t(3001));
    for (int i = 0; i < 3000; ++i)
        QCOMPARE(store->getInt64("entry/" + std::to_string(i), -1), i * 1000003LL);
    std::string big;
    QVERIFY(store->getBytes("big", &big));
    QCOMPARE(big.size(), std::size_t(300000));
}

void tst_ZeKvStore::secondOpenOfAnOpenStoreFails()
{
    auto first = ZeKvStore::open(toStd(_root), kId, kKey);
    QVERIFY(first);
    QVERIFY(first->setInt32("v", 1));
    ZeKvStore::OpenResult result = ZeKvStore::OpenResult::Opened;
    QVERIFY(!ZeKvStore::open(toStd(_root), kId, kKey, &result));
    QCOMPARE(result, ZeKvStore::OpenResult::Failed);
    first.reset();
    auto again = ZeKvStore::open(toStd(_root), kId, kKey, &result);
    QVERIFY(again);
    QCOMPARE(again->getInt32("v", 0), 1);
}

void tst_ZeKvStore::invalidIdFails()
{
    for (const char *id : {"", ".", "..", "../escape", "a/b"}) {
        ZeKvStore::OpenResult result = ZeKvStore::OpenResult::Opened;
        QVERIFY2(!ZeKvStore::open(toStd(_root), id, kKey, &result), id);
        QCOMPARE(result, ZeKvStore::OpenResult::Failed);
    }
    QVERIFY(!QFileInfo::exists(_tmp.path() + QLatin1String("/escape")));
}

void tst_ZeKvStore::valueSurvivesSigkill()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kChildDirEnv), _root);
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("childSetThenWait")});
    QVERIFY(child.waitForStarted());
    QByteArray output;
    while (!output.contains("ZE-CHILD-READY") && child.waitForReadyRead(20000))
        output += child.readAll();
    QVERIFY2(output.contains("ZE-CHILD-READY"), output.constData());
    child.kill(); // SIGKILL: no destructor, no unmap, no flush
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    ZeKvStore::OpenResult result = ZeKvStore::OpenResult::Failed;
    auto store = ZeKvStore::open(toStd(_root), kId, kKey, &result);
    QVERIFY(store);
    QCOMPARE(result, ZeKvStore::OpenResult::Opened);
    QCOMPARE(store->getInt32("early", 0), 1);
    std::string s;
    QVERIFY(store->getBytes("last", &s));
    QCOMPARE(QByteArray::fromStdString(s), QByteArray("written right before the kill"));
}

void tst_ZeKvStore::childSetThenWait()
{
    const QString dir = qEnvironmentVariable(kChildDirEnv);
    if (dir.isEmpty())
        QSKIP("runs only as the child of valueSurvivesSigkill");
    auto store = ZeKvStore::open(toStd(dir), kId, kKey);
    QVERIFY(store);
    QVERIFY(store->setInt32("early", 1));
    for (int i = 0; i < 200; ++i) // enough to grow and rewrite the file on the way
        QVERIFY(store->setBytes("filler", std::string(100, char('a' + i % 26))));
    QVERIFY(store->setBytes("last", "written right before the kill"));
    std::fputs("ZE-CHILD-READY\n", stdout);
    std::fflush(stdout);
    std::getchar(); // the parent kills the process while it waits here
}

void tst_ZeKvStore::concurrentWritersAndReaders()
{
    constexpr int kThreads = 4;
    constexpr int kPerThread = 500;
    {
        auto store = ZeKvStore::open(toStd(_root), kId, kKey);
        QVERIFY(store);
        std::atomic<int> failures{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t) {
            threads.emplace_back([&store, &failures, t] {
                for (int i = 0; i < kPerThread; ++i) {
                    const std::string key = "t" + std::to_string(t) + "/" + std::to_string(i);
                    if (!store->setInt32(key, i) || store->getInt32(key, -1) != i)
                        ++failures;
                    if (!store->setBytes("shared", std::string(64, char('a' + t))))
                        ++failures;
                    std::string shared;
                    if (!store->getBytes("shared", &shared) || shared.size() != 64)
                        ++failures;
                    if (i % 50 == 0 && !store->remove(std::string(key)))
                        ++failures;
                }
            });
        }
        for (auto &th : threads)
            th.join();
        QCOMPARE(failures.load(), 0);
    }
    auto store = ZeKvStore::open(toStd(_root), kId, kKey);
    QVERIFY(store);
    QCOMPARE(store->count(), std::size_t(kThreads * (kPerThread - kPerThread / 50) + 1));
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kPerThread; ++i) {
            const std::string key = "t" + std::to_string(t) + "/" + std::to_string(i);
            QCOMPARE(store->getInt32(key, -1), i % 50 == 0 ? -1 : i);
        }
    }
}

ZE_TEST_MAIN(tst_ZeKvStore)
#include "tst_ZeKvStore.moc"
