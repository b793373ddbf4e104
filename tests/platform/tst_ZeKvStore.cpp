#include "ZeKvStore.h"
#include "ZeKvStoreSteps.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cstdio>
#include <limits>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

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

bool writeWhole(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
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
quint64 slotSequence(const QByteArray &meta, int offset)
{
    quint64 v = 0;
    if (meta.size() >= offset + int(sizeof v))
        memcpy(&v, meta.constData() + offset, sizeof v);
    return v;
}

qint64 newestSlotOffset(const QString &crcPath)
{
    const QByteArray meta = readFile(crcPath);
    return slotSequence(meta, 16) > slotSequence(meta, 64) ? 16 : 64;
}

quint64 newestSequence(const QString &crcPath)
{
    const QByteArray meta = readFile(crcPath);
    return qMax(slotSequence(meta, 16), slotSequence(meta, 64));
}

// A commit slot as the .crc file holds it: sequence, size, CRC, start, IV, then the CRC over those.
QByteArray checkedSlot(quint64 seq, quint64 size, quint32 crc)
{
    QByteArray slot(48, '\0');
    memcpy(slot.data(), &seq, 8);
    memcpy(slot.data() + 8, &size, 8);
    memcpy(slot.data() + 16, &crc, 4);
    const quint32 check = quint32(::crc32(0, reinterpret_cast<const Bytef *>(slot.constData()), 40));
    memcpy(slot.data() + 40, &check, 4);
    return slot;
}

// The last sequence number a commit slot may hold.
constexpr quint64 kHighestSequence = (quint64(1) << 48) - 1;

// Gives the newest well-formed slot of a store's .crc file the sequence number `forged`, with its
// check made again: the slot still commits the same data. False without such a slot.
bool forgeSequence(const QString &crcPath, quint64 forged)
{
    QByteArray meta = readFile(crcPath);
    qint64 newest = -1;
    quint64 newestSeq = 0;
    for (const qint64 offset : {16, 64}) {
        if (meta.size() < offset + 48)
            return false;
        quint64 seq = 0;
        quint32 check = 0;
        memcpy(&seq, meta.constData() + offset, 8);
        memcpy(&check, meta.constData() + offset + 40, 4);
        const auto *slot = reinterpret_cast<const Bytef *>(meta.constData() + offset);
        if (seq > 0 && check == quint32(::crc32(0, slot, 40)) && seq >= newestSeq) {
            newest = offset;
            newestSeq = seq;
        }
    }
    if (newest < 0)
        return false;
    QByteArray slot = meta.mid(int(newest), 48);
    memcpy(slot.data(), &forged, 8);
    const quint32 check = quint32(::crc32(0, reinterpret_cast<const Bytef *>(slot.constData()), 40));
    memcpy(slot.data() + 40, &check, 4);
    return patchFile(crcPath, newest, slot);
}

// The copies of damaged files kept beside the store, oldest first.
QStringList keptCopies(const QString &root, const QString &fileName)
{
    QStringList copies = QDir(root).entryList({fileName + QLatin1String(".damaged*")},
                                              QDir::Files | QDir::System | QDir::Dirs | QDir::NoDotAndDotDot,
                                              QDir::Name);
    for (QString &c : copies)
        c = root + QLatin1Char('/') + c;
    return copies;
}

bool resizeSparse(const QString &path, off_t size)
{
    return ::truncate(QFile::encodeName(path).constData(), size) == 0;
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

    void eachDamageIsKeptUnderItsOwnName();
    void hugeChecksumFileIsNotReadWhole();
    void zeroExtendedFileIsTrimmed_data();
    void zeroExtendedFileIsTrimmed();
    void oddCommitSlotKeepsLaterWrites_data();
    void oddCommitSlotKeepsLaterWrites();
    void lastSequenceKeepsEveryValue_data();
    void lastSequenceKeepsEveryValue();
    void restartKeepsEveryValueAtEachKillPoint_data();
    void restartKeepsEveryValueAtEachKillPoint();
    void linksAndOddFilesAreSetAside_data();
    void linksAndOddFilesAreSetAside();
    void storeOfTheFirstFormatOpens();

    void dataIsEncrypted();
    void filesAndFoldersArePrivate();
    void staleEntriesAreCompacted();
    void manyEntriesGrowTheFile();
    void growingStoreKeepsItsData();
    void secondOpenOfAnOpenStoreFails();
    void closedStoreReadsDefaultsAndOpensAgain();
    void invalidIdFails();

    void valueSurvivesSigkill();
    void writesSurviveKillsAtRandomMoments_data();
    void writesSurviveKillsAtRandomMoments();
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
    const QStringList kept = keptCopies(_root, QString::fromStdString(kId));
    QCOMPARE(kept.size(), 1);
    if (damage == QLatin1String("other-key"))
        QCOMPARE(readFile(kept.first()), original);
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

void tst_ZeKvStore::eachDamageIsKeptUnderItsOwnName()
{
    const QString name = QString::fromStdString(kId);
    const QString data = _root + QLatin1Char('/') + name;
    QList<QByteArray> damagedContents;
    for (int round = 0; round < 5; ++round) {
        {
            auto store = ZeKvStore::open(toStd(_root), kId, kKey);
            QVERIFY(store);
            QVERIFY(store->setBytes("round", std::string(40, char('a' + round))));
        }
        // Inside the check text, which every generation of the file starts with.
        QVERIFY(patchFile(data, 20, QByteArray(8, char(0x11 * (round + 1)))));
        damagedContents << readFile(data);
        ZeKvStore::OpenResult result = ZeKvStore::OpenResult::Opened;
        auto store = ZeKvStore::open(toStd(_root), kId, kKey, &result);
        QVERIFY(store);
        QCOMPARE(result, ZeKvStore::OpenResult::DiscardedDamaged);
        const QStringList kept = keptCopies(_root, name);
        const QStringList keptCrc = keptCopies(_root, name + QLatin1String(".crc"));
        // Every damage has a copy of its own, up to a few per store; the oldest go first.
        const int expected = qMin(round + 1, 3);
        QCOMPARE(kept.size(), expected);
        QCOMPARE(keptCrc.size(), expected);
        for (int i = 0; i < expected; ++i)
            QCOMPARE(readFile(kept.at(i)), damagedContents.at(round + 1 - expected + i));
    }
}

void tst_ZeKvStore::hugeChecksumFileIsNotReadWhole()
{
    const QString crc = _root + QLatin1Char('/') + QString::fromStdString(kId) + QLatin1String(".crc");
    {
        auto store = ZeKvStore::open(toStd(_root), kId, kKey);
        QVERIFY(store);
        QVERIFY(store->setInt32("v", 1));
    }
    // Damaged and sparse, far larger than memory: reading it whole cannot succeed.
    QVERIFY(patchFile(crc, 0, QByteArray(8, 'X')));
    QVERIFY(resizeSparse(crc, off_t(1) << 40));
    ZeKvStore::OpenResult result = ZeKvStore::OpenResult::Opened;
    auto store = ZeKvStore::open(toStd(_root), kId, kKey, &result);
    QVERIFY(store);
    QCOMPARE(result, ZeKvStore::OpenResult::DiscardedDamaged);
    QVERIFY(store->setInt32("after", 2));
    QCOMPARE(QFileInfo(crc).size(), qint64(4096));
    const QStringList kept = keptCopies(_root, QString::fromStdString(kId) + QLatin1String(".crc"));
    QCOMPARE(kept.size(), 1);
    QVERIFY(QFileInfo(kept.first()).size() <= 4096);
    QVERIFY(readFile(kept.first()).startsWith("XXXXXXXX"));
}

void tst_ZeKvStore::zeroExtendedFileIsTrimmed_data()
{
    QTest::addColumn<bool>("commitFile"); // the commit file extended, else the data file
    QTest::newRow("data file") << false;
    QTest::newRow("commit file") << true;
}

void tst_ZeKvStore::zeroExtendedFileIsTrimmed()
{
    QFETCH(bool, commitFile);
    const QString data = _root + QLatin1Char('/') + QString::fromStdString(kId);
    const QString crc = data + QLatin1String(".crc");
    {
        auto store = ZeKvStore::open(toStd(_root), kId, kKey);
        QVERIFY(store);
        for (int i = 0; i < 50; ++i)
            QVERIFY(store->setBytes("k" + std::to_string(i), std::string(30, char('a' + i % 26))));
    }
    QVERIFY(resizeSparse(commitFile ? crc : data, off_t(2) << 30));
    ZeKvStore::OpenResult result = ZeKvStore::OpenResult::Failed;
    auto store = ZeKvStore::open(toStd(_root), kId, kKey, &result);
    QVERIFY(store);
    QCOMPARE(result, ZeKvStore::OpenResult::Opened);
    QCOMPARE(store->count(), std::size_t(50));
    QVERIFY2(store->fileSize() <= 64 * 1024, std::to_string(store->fileSize()).c_str());
    QVERIFY(QFileInfo(data).size() <= 64 * 1024);
    QCOMPARE(QFileInfo(crc).size(), qint64(4096));
    QVERIFY(store->setInt32("after", 1));
    store.reset();
    store = ZeKvStore::open(toStd(_root), kId, kKey, &result);
    QVERIFY(store);
    QCOMPARE(result, ZeKvStore::OpenResult::Opened);
    QCOMPARE(store->count(), std::size_t(51));
    std::string s;
    QVERIFY(store->getBytes("k49", &s));
    QCOMPARE(QByteArray::fromStdString(s), QByteArray(30, char('a' + 49 % 26)));
}

void tst_ZeKvStore::oddCommitSlotKeepsLaterWrites_data()
{
    QTest::addColumn<QByteArray>("garbage"); // empty: the newest slot is forged instead
    // The newest slot at the last sequence number, still matching its data (forged, with valid
    // checks): the store starts its count again instead of refusing every write from then on.
    QTest::newRow("the newest slot at the highest sequence") << QByteArray();
    QTest::newRow("all bits set") << QByteArray(48, '\xff');
    QTest::newRow("well-formed slot with the largest sequence") << checkedSlot(~quint64(0), 20, 0x1234);
    QTest::newRow("well-formed slot with an absurd sequence") << checkedSlot(quint64(1) << 62, 20, 0x1234);
    QTest::newRow("well-formed slot at the highest sequence") << checkedSlot(kHighestSequence, 20, 0x1234);
}

void tst_ZeKvStore::oddCommitSlotKeepsLaterWrites()
{
    QFETCH(QByteArray, garbage);
    const QString crc = _root + QLatin1Char('/') + QString::fromStdString(kId) + QLatin1String(".crc");
    {
        auto store = ZeKvStore::open(toStd(_root), kId, kKey);
        QVERIFY(store);
        QVERIFY(store->setInt32("first", 1));
        QVERIFY(store->setInt32("second", 2));
    }
    const qint64 unused = newestSlotOffset(crc) == 16 ? 64 : 16;
    QVERIFY(garbage.isEmpty() ? forgeSequence(crc, kHighestSequence) : patchFile(crc, unused, garbage));
    for (int round = 0; round < 3; ++round) {
        ZeKvStore::OpenResult result = ZeKvStore::OpenResult::Failed;
        auto store = ZeKvStore::open(toStd(_root), kId, kKey, &result);
        QVERIFY(store);
        QCOMPARE(result, ZeKvStore::OpenResult::Opened);
        QCOMPARE(store->getInt32("first", 0), 1);
        QCOMPARE(store->getInt32("second", 0), 2);
        for (int earlier = 0; earlier < round; ++earlier)
            QCOMPARE(store->getInt32("later" + std::to_string(earlier), -1), earlier);
        QVERIFY(store->setInt32("later" + std::to_string(round), round));
    }
}

void tst_ZeKvStore::lastSequenceKeepsEveryValue_data()
{
    QTest::addColumn<int>("below");          // the newest slot is forged this far below the last number
    QTest::addColumn<QStringList>("writes"); // "key=value" sets the key, "-key" removes it
    QTest::addColumn<bool>("large");         // records fill the file, so a new generation needs a new file
    const QStringList two{QStringLiteral("a=1"), QStringLiteral("b=2")};
    // The first write takes the last number, the second starts the count again.
    QTest::newRow("one below, two writes") << 1 << two << false;
    QTest::newRow("one below, a write then a removal") << 1 << QStringList{"a=1", "-first"} << false;
    QTest::newRow("one below, a key written twice") << 1 << QStringList{"a=1", "a=2", "b=3"} << false;
    QTest::newRow("one below, a large store") << 1 << two << true;
    QTest::newRow("two below, three writes") << 2 << QStringList{"a=1", "b=2", "c=3"} << false;
    // The count starts again when the store opens.
    QTest::newRow("at the last number, two writes") << 0 << two << false;
    QTest::newRow("at the last number, a large store") << 0 << two << true;
}

// A store whose count reaches its last number goes on with a new generation starting the count
// again: every value written before, at and after the last number is there at each reopen.
void tst_ZeKvStore::lastSequenceKeepsEveryValue()
{
    QFETCH(int, below);
    QFETCH(QStringList, writes);
    QFETCH(bool, large);
    const QString data = _root + QLatin1Char('/') + QString::fromStdString(kId);
    const QString crc = data + QLatin1String(".crc");
    constexpr int kRecords = 3000;
    QMap<QString, int> expected{{QStringLiteral("first"), 1}, {QStringLiteral("second"), 2}};
    {
        auto store = ZeKvStore::open(toStd(_root), kId, kKey);
        QVERIFY(store);
        QVERIFY(store->setInt32("first", 1));
        QVERIFY(store->setInt32("second", 2));
        for (int i = 0; large && i < kRecords; ++i)
            QVERIFY(store->setBytes(ZeKvStoreSteps::recordKey(i), ZeKvStoreSteps::record(i)));
    }
    QVERIFY(forgeSequence(crc, kHighestSequence - quint64(below)));
    auto inode = [&data] {
        struct stat st;
        return ::stat(QFile::encodeName(data).constData(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    const ino_t forgedFile = inode();

    auto checkAll = [&](ZeKvStore &store) {
        QCOMPARE(store.count(), std::size_t(expected.size() + (large ? kRecords : 0)));
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QVERIFY2(store.getInt32(toStd(it.key()), -1) == it.value(), qPrintable(it.key()));
        std::string value;
        for (int i = 0; large && i < kRecords; ++i)
            QVERIFY(store.getBytes(ZeKvStoreSteps::recordKey(i), &value) && value == ZeKvStoreSteps::record(i));
    };
    for (int round = 0; round < 4; ++round) {
        ZeKvStore::OpenResult result = ZeKvStore::OpenResult::Failed;
        auto store = ZeKvStore::open(toStd(_root), kId, kKey, &result);
        QVERIFY(store);
        QCOMPARE(result, ZeKvStore::OpenResult::Opened);
        checkAll(*store);
        if (QTest::currentTestFailed() || round == 3)
            return;
        // The first round takes the store to and past the last number; the later ones write on
        // after the count started again.
        const QStringList roundWrites = round == 0 ? writes : QStringList{QStringLiteral("later%1=%1").arg(round)};
        for (const QString &w : roundWrites) {
            if (w.startsWith(QLatin1Char('-'))) {
                QVERIFY(store->remove(toStd(w.mid(1))));
                expected.remove(w.mid(1));
            } else {
                const QString key = w.section(QLatin1Char('='), 0, 0);
                const int value = w.section(QLatin1Char('='), 1).toInt();
                QVERIFY(store->setInt32(toStd(key), value));
                expected[key] = value;
            }
        }
        if (round == 0) {
            // The count started again, in place or, where the file has no room for a second
            // copy, in a new file.
            QVERIFY2(newestSequence(crc) < 100, std::to_string(newestSequence(crc)).c_str());
            QCOMPARE(inode() != forgedFile, large);
        }
    }
}

void tst_ZeKvStore::restartKeepsEveryValueAtEachKillPoint_data()
{
    QTest::addColumn<bool>("atOpen"); // the count starts again as the store opens, else at a write
    QTest::addColumn<bool>("large");  // records fill the file, so the new generation needs a new file
    QTest::newRow("at a write, in place") << false << false;
    QTest::newRow("at a write, in a new file") << false << true;
    QTest::newRow("at the open, in place") << true << false;
    QTest::newRow("at the open, in a new file") << true << true;
}

// The files as a process killed at each moment of starting the count again leaves them: the files
// before, with a growing part of what the restart changes in them applied in the order it writes
// them (the new generation, its commit slot, the clearing of the rest of the area, the clearing of
// the old slot; for a new file, its slot, the rename, the old slot). Each opens with every value
// written before, and goes on taking writes.
void tst_ZeKvStore::restartKeepsEveryValueAtEachKillPoint()
{
    QFETCH(bool, atOpen);
    QFETCH(bool, large);
    const QString store = QStringLiteral("/store");
    const QString data = _root + store + QLatin1Char('/') + QString::fromStdString(kId);
    const QString crc = data + QLatin1String(".crc");
    constexpr int kRecords = 3000;
    QByteArray dataBefore;
    QByteArray crcBefore;
    QByteArray dataAfter;
    QByteArray crcAfter;
    {
        auto s = ZeKvStore::open(toStd(_root + store), kId, kKey);
        QVERIFY(s);
        QVERIFY(s->setInt32("first", 1));
        for (int i = 0; large && i < kRecords; ++i)
            QVERIFY(s->setBytes(ZeKvStoreSteps::recordKey(i), ZeKvStoreSteps::record(i)));
    }
    QVERIFY(forgeSequence(crc, atOpen ? kHighestSequence : kHighestSequence - 1));
    {
        // The mapping is shared: the files read while the store is open are what a kill leaves.
        if (atOpen) {
            dataBefore = readFile(data);
            crcBefore = readFile(crc);
        }
        auto s = ZeKvStore::open(toStd(_root + store), kId, kKey);
        QVERIFY(s);
        if (!atOpen) {
            QVERIFY(s->setInt32("second", 2)); // takes the last number
            dataBefore = readFile(data);
            crcBefore = readFile(crc);
            QVERIFY(s->setInt32("under way", 3));
        }
        dataAfter = readFile(data);
        crcAfter = readFile(crc);
    }
    // The new slot, the one of the two the restart left filled.
    const int newSlot = slotSequence(crcAfter, 16) != 0 ? 16 : 64;
    QCOMPARE(slotSequence(crcAfter, newSlot), quint64(1));
    QVERIFY(slotSequence(crcAfter, newSlot == 16 ? 64 : 16) == 0);
    QByteArray crcWithNewSlot = crcBefore;
    crcWithNewSlot.replace(newSlot, 48, crcAfter.mid(newSlot, 48));

    struct KillPoint
    {
        QString name;
        QByteArray data;
        QByteArray crc;
    };
    QVector<KillPoint> points;
    if (dataAfter.size() != dataBefore.size()) {
        QVERIFY(large);
        points << KillPoint{QStringLiteral("new file written, old file in place"), dataBefore, crcWithNewSlot}
               << KillPoint{QStringLiteral("new file in place, old slot kept"), dataAfter, crcWithNewSlot};
    } else {
        QVERIFY(!large);
        // The data area runs round its end; the new generation starts where the old one ended.
        const int cap = dataAfter.size() - 16;
        quint64 size = 0;
        quint32 start = 0;
        memcpy(&size, crcAfter.constData() + newSlot + 8, 8);
        memcpy(&start, crcAfter.constData() + newSlot + 20, 4);
        auto withArea = [&](QByteArray bytes, qint64 from, qint64 n) {
            for (qint64 i = 0; i < n; ++i) {
                const int at = 16 + int((from + i) % cap);
                bytes[at] = dataAfter[at];
            }
            return bytes;
        };
        QByteArray generation = withArea(dataBefore, start, qint64(size) / 2);
        points << KillPoint{QStringLiteral("half the new generation"), generation, crcBefore};
        generation = withArea(dataBefore, start, qint64(size));
        generation.replace(4, 4, dataAfter.mid(4, 4)); // the format version
        points << KillPoint{QStringLiteral("the new generation"), generation, crcBefore}
               << KillPoint{QStringLiteral("its slot"), generation, crcWithNewSlot};
        const qint64 rest = cap - qint64(size);
        for (const int part : {1, 2, 3}) {
            points << KillPoint{QStringLiteral("%1 of the clearing in four").arg(part),
                                withArea(generation, qint64(start) + qint64(size), rest * part / 4), crcWithNewSlot};
        }
        points << KillPoint{QStringLiteral("the old generation cleared, old slot kept"), dataAfter, crcWithNewSlot};
    }
    points << KillPoint{QStringLiteral("done"), dataAfter, crcAfter};

    for (int i = 0; i < points.size(); ++i) {
        const KillPoint &point = points.at(i);
        const QString root = _root + QStringLiteral("/point%1").arg(i);
        QVERIFY(ZeKvStore::makeDirectories(toStd(root)));
        QVERIFY(writeWhole(root + QLatin1Char('/') + QString::fromStdString(kId), point.data));
        QVERIFY(writeWhole(root + QLatin1Char('/') + QString::fromStdString(kId) + QLatin1String(".crc"), point.crc));
        const bool done = i == points.size() - 1;
        for (int round = 0; round < 2; ++round) {
            const QByteArray where = (point.name + QStringLiteral(", open %1").arg(round)).toUtf8();
            ZeKvStore::OpenResult result = ZeKvStore::OpenResult::Failed;
            auto s = ZeKvStore::open(toStd(root), kId, kKey, &result);
            QVERIFY2(s, where.constData());
            QVERIFY2(result == ZeKvStore::OpenResult::Opened, where.constData());
            QVERIFY2(s->getInt32("first", -1) == 1, where.constData());
            QVERIFY2(atOpen || s->getInt32("second", -1) == 2, where.constData());
            // The write under way was not yet reported done: it may be there before the end.
            const int underWay = s->getInt32("under way", -1);
            QVERIFY2(atOpen || underWay == 3 || (!done && underWay == -1), where.constData());
            QVERIFY2(round == 0 || s->getInt32("after", -1) == 4, where.constData());
            std::string value;
            for (int r = 0; large && r < kRecords; ++r)
                QVERIFY2(s->getBytes(ZeKvStoreSteps::recordKey(r), &value) && value == ZeKvStoreSteps::record(r),
                         where.constData());
            QVERIFY2(s->setInt32("after", 4), where.constData());
        }
    }
}

void tst_ZeKvStore::linksAndOddFilesAreSetAside_data()
{
    QTest::addColumn<QString>("replaced"); // "data" or "crc"
    QTest::addColumn<QString>("by");       // "link", "folder" or "fifo"
    QTest::newRow("data file is a link") << "data" << "link";
    QTest::newRow("crc file is a link") << "crc" << "link";
    QTest::newRow("crc file is a folder") << "crc" << "folder";
    QTest::newRow("crc file is a fifo") << "crc" << "fifo";
    QTest::newRow("data file is a fifo") << "data" << "fifo";
}

void tst_ZeKvStore::linksAndOddFilesAreSetAside()
{
    QFETCH(QString, replaced);
    QFETCH(QString, by);
    const QString name = QString::fromStdString(kId) + (replaced == QLatin1String("crc") ? QLatin1String(".crc") : QString());
    const QString path = _root + QLatin1Char('/') + name;
    const QString victim = _root + QLatin1String("-victim");
    {
        auto store = ZeKvStore::open(toStd(_root), kId, kKey);
        QVERIFY(store);
        QVERIFY(store->setInt32("v", 1));
    }
    QFile v(victim);
    QVERIFY(v.open(QIODevice::WriteOnly));
    QVERIFY(v.write(QByteArray(5000, 'u')) == 5000);
    v.close();
    QVERIFY(::chmod(QFile::encodeName(victim).constData(), 0644) == 0);
    QVERIFY(QFile::remove(path));
    const QByteArray p = QFile::encodeName(path);
    if (by == QLatin1String("link"))
        QVERIFY(::symlink(QFile::encodeName(victim).constData(), p.constData()) == 0);
    else if (by == QLatin1String("folder"))
        QVERIFY(QDir().mkdir(path));
    else
        QVERIFY(::mkfifo(p.constData(), 0600) == 0);

    ZeKvStore::OpenResult result = ZeKvStore::OpenResult::Opened;
    auto store = ZeKvStore::open(toStd(_root), kId, kKey, &result);
    QVERIFY(store);
    QCOMPARE(result, ZeKvStore::OpenResult::DiscardedDamaged);
    // The file the link points to is neither changed nor made private.
    QCOMPARE(readFile(victim), QByteArray(5000, 'u'));
    QCOMPARE(mode(victim), 0644);
    // What stood in the store's place is kept aside as it was.
    const QStringList kept = keptCopies(_root, name);
    QCOMPARE(kept.size(), 1);
    const QFileInfo keptInfo(kept.first());
    QCOMPARE(keptInfo.isSymLink(), by == QLatin1String("link"));
    QCOMPARE(keptInfo.isDir(), by == QLatin1String("folder"));
    // The store now has files of its own and works.
    QVERIFY(store->setInt32("after", 2));
    store.reset();
    QVERIFY(!QFileInfo(path).isSymLink());
    QVERIFY(QFileInfo(path).isFile());
    store = ZeKvStore::open(toStd(_root), kId, kKey, &result);
    QVERIFY(store);
    QCOMPARE(result, ZeKvStore::OpenResult::Opened);
    QCOMPARE(store->getInt32("after", 0), 2);
}

// Files written by the first release of the store (kept in the source tree) must keep opening.
void tst_ZeKvStore::storeOfTheFirstFormatOpens()
{
    const QString fixture = ZeTestEnv::sourceDir() + QLatin1String("/tests/platform/data/store-v1/");
    QVERIFY(ZeKvStore::makeDirectories(toStd(_root)));
    for (const char *file : {"legacy", "legacy.crc"})
        QVERIFY(QFile::copy(fixture + QLatin1String(file), _root + QLatin1Char('/') + QLatin1String(file)));
    for (int round = 0; round < 2; ++round) {
        ZeKvStore::OpenResult result = ZeKvStore::OpenResult::Failed;
        auto store = ZeKvStore::open(toStd(_root), "legacy", kKey, &result);
        QVERIFY(store);
        QCOMPARE(result, ZeKvStore::OpenResult::Opened);
        QCOMPARE(store->count(), std::size_t(70 + round));
        QCOMPARE(store->getBool("vemora://qt.app.service/privacyDisplayed", false), true);
        QCOMPARE(store->getInt32("vemora://qt.user.service/setting/videoLightAdjustLevel", 0), -42);
        QCOMPARE(store->getUInt32("vemora://qt.app.service/meetingResume/lastTime", 0), 4000000000u);
        QCOMPARE(store->getInt64("vemora://qt.user.service/compatibility/conference/timestamp", 0),
                 std::numeric_limits<std::int64_t>::min());
        QCOMPARE(store->getUInt64("u64", 0), std::numeric_limits<std::uint64_t>::max());
        QCOMPARE(store->getFloat("f", 0), 1.5f);
        QCOMPARE(store->getDouble("d", 0), -2.25e300);
        std::string s;
        QVERIFY(store->getBytes("vemora://qt.app.service/setting/proxy", &s));
        QCOMPARE(QByteArray::fromStdString(s), QByteArray("{\"type\":1,\"host\":\"proxy.example\"}"));
        QVERIFY(store->getBytes("vemora://qt.app.service/logoUrl", &s));
        QCOMPARE(QByteArray::fromStdString(s), QByteArray("https://logo.example/299"));
        std::vector<std::string> list;
        QVERIFY(store->getBytesList("vemora://qt.user.service/setting/videovirtualbglist", &list));
        QVERIFY(list == (std::vector<std::string>{"first", std::string("nul\0in", 6), ""}));
        QVERIFY(!store->contains("removed"));
        for (int i = 0; i < 60; ++i)
            QCOMPARE(store->getInt32("entry/" + std::to_string(i), -1), i * 7);
        // Writing to it, then reopening, keeps old and new entries alike.
        QVERIFY(store->setInt32("written by this version " + std::to_string(round), round));
    }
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

// A store that only gains records grows its file in place, wherever its generation lies after
// the compactions in place of its settings' overwrites: in one piece, or round the end of the
// area, which cannot grow behind it. Every entry reads back after a reopen, and the file stays
// near its data all the way (a rewrite into a file three times the data would not).
void tst_ZeKvStore::growingStoreKeepsItsData()
{
    for (int overwrites = 0; overwrites < 120; overwrites += 7) {
        const std::string root = toStd(_root) + "/" + std::to_string(overwrites);
        auto setting = [](int i) { return std::string(40 + i % 30, char('a' + i % 26)); };
        auto record = [](int i) { return std::string(100, char('A' + i % 26)) + std::to_string(i); };
        constexpr int kRecords = 3000;
        {
            auto store = ZeKvStore::open(root, kId, kKey);
            QVERIFY(store);
            for (int i = 0; i < 20 + overwrites; ++i)
                QVERIFY(store->setBytes("setting/" + std::to_string(i % 20), setting(i)));
            for (int i = 0; i < kRecords; ++i) {
                QVERIFY(store->setBytes("record/" + std::to_string(i), record(i)));
                QVERIFY2(store->fileSize() <= 2 * store->usedSize() + 64 * 1024,
                         qPrintable(QStringLiteral("%1 overwrites, record %2: file %3 for %4 bytes of data")
                                        .arg(overwrites).arg(i).arg(store->fileSize()).arg(store->usedSize())));
            }
        }
        ZeKvStore::OpenResult result = ZeKvStore::OpenResult::Failed;
        auto store = ZeKvStore::open(root, kId, kKey, &result);
        QVERIFY(store);
        QCOMPARE(result, ZeKvStore::OpenResult::Opened);
        QCOMPARE(store->count(), std::size_t(20 + kRecords));
        std::string value;
        for (int i = 0; i < 20; ++i) {
            const int last = 20 + overwrites - 1 - ((20 + overwrites - 1 - i) % 20);
            QVERIFY(store->getBytes("setting/" + std::to_string(i), &value) && value == setting(last));
        }
        for (int i = 0; i < kRecords; ++i)
            QVERIFY(store->getBytes("record/" + std::to_string(i), &value) && value == record(i));
    }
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

// A store let go of while others may still hold the object: it answers as an empty store that
// cannot be written, and its files open again with everything written before.
void tst_ZeKvStore::closedStoreReadsDefaultsAndOpensAgain()
{
    auto store = ZeKvStore::open(toStd(_root), kId, kKey);
    QVERIFY(store);
    QVERIFY(store->setBytes("text", "kept"));
    QVERIFY(store->setInt32("n", 7));
    store->close();
    std::string s;
    QVERIFY(!store->getBytes("text", &s));
    QVERIFY(!store->readBytes("text", [](const char *, std::size_t) { QFAIL("read from a closed store"); }));
    QCOMPARE(store->getInt32("n", -1), -1);
    QVERIFY(!store->contains("n"));
    QCOMPARE(store->count(), std::size_t(0));
    QVERIFY(!store->setInt32("n", 8));
    QVERIFY(!store->remove(std::string("text")));

    ZeKvStore::OpenResult result = ZeKvStore::OpenResult::Failed;
    auto again = ZeKvStore::open(toStd(_root), kId, kKey, &result);
    QVERIFY(again);
    QCOMPARE(result, ZeKvStore::OpenResult::Opened);
    QCOMPARE(again->getInt32("n", -1), 7);
    QVERIFY(again->readBytes("text", [&s](const char *bytes, std::size_t size) { s.assign(bytes, size); }));
    QCOMPARE(QByteArray::fromStdString(s), QByteArray("kept"));
    store.reset(); // the closed object's end leaves the open store alone
    QVERIFY(again->setInt32("n", 9));
    QCOMPARE(again->getInt32("n", -1), 9);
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

void tst_ZeKvStore::writesSurviveKillsAtRandomMoments_data()
{
    QTest::addColumn<bool>("records");
    // Each writer but the first opens a store whose newest slot is forged this many numbers below
    // the last one: -1 leaves it alone, -2 picks a distance that the writer reaches before the
    // kill or around it.
    QTest::addColumn<int>("below");
    QTest::newRow("overwrites") << false << -1;
    QTest::newRow("a new record each step") << true << -1;
    QTest::newRow("overwrites at the highest sequence") << false << 0;
    QTest::newRow("overwrites one below the highest sequence") << false << 1;
    QTest::newRow("overwrites reaching the highest sequence") << false << -2;
    QTest::newRow("a new record each step reaching the highest sequence") << true << -2;
}

// Writers killed at random moments, again and again on the same store: in the middle of appends,
// of compactions, of rewrites into a new file, of the file growing in place and of opening after
// the previous kill, and of starting the count again at the highest sequence, at the open or at a
// write. Every write a writer reported as done must be there afterwards.
void tst_ZeKvStore::writesSurviveKillsAtRandomMoments()
{
    QFETCH(bool, records);
    QFETCH(int, below);
    const QString crc = _root + QLatin1Char('/') + QString::fromStdString(kId) + QLatin1String(".crc");
    const quint32 seed = QRandomGenerator::global()->generate();
    qInfo("random seed %u", seed);
    QRandomGenerator random(seed);
    const QString writer = ZeTestEnv::buildDir() + QLatin1String("/tests/tst_ZeKvStoreKillWriter");
    QVERIFY2(QFileInfo(writer).isExecutable(), qPrintable(writer));
    qint64 from = 1;
    qint64 everAcknowledged = 0;
    for (int round = 0; round < 40; ++round) {
        const qint64 killAt = from - 1 + random.bounded(round % 8 == 0 ? 1 : 400);
        if (below != -1 && round > 0) {
            // A step commits two or three writes; the kill comes a few steps after killAt.
            const quint64 distance =
                below >= 0 ? quint64(below) : quint64(random.bounded(int(2 * (killAt - from + 1) + 40)));
            QVERIFY(forgeSequence(crc, kHighestSequence - distance));
        }
        QProcess child;
        QStringList arguments{_root, QString::fromStdString(kKey), QString::number(from)};
        if (records)
            arguments << QStringLiteral("records");
        child.start(writer, arguments);
        QVERIFY(child.waitForStarted());
        qint64 acknowledged = from - 1;
        QByteArray pending;
        auto readAcks = [&] {
            pending += child.readAllStandardOutput();
            int eol;
            while ((eol = pending.indexOf('\n')) >= 0) {
                const QByteArray line = pending.left(eol);
                pending.remove(0, eol + 1);
                if (line.startsWith("ack "))
                    acknowledged = line.mid(4).toLongLong();
            }
        };
        while (acknowledged < killAt && child.state() == QProcess::Running && child.waitForReadyRead(20000))
            readAcks();
        child.kill();
        // False for a writer that ended on its own, which its exit status and errors below show.
        (void)child.waitForFinished();
        readAcks();
        QVERIFY2(child.exitStatus() == QProcess::CrashExit, child.readAllStandardError().constData());
        everAcknowledged = qMax(everAcknowledged, acknowledged);

        ZeKvStore::OpenResult result = ZeKvStore::OpenResult::Failed;
        auto store = ZeKvStore::open(toStd(_root), kId, kKey, &result);
        QVERIFY(store);
        if (everAcknowledged > 0)
            QCOMPARE(result, ZeKvStore::OpenResult::Opened);
        const qint64 n = store->getInt64("n", 0);
        QVERIFY2(n == acknowledged || n == acknowledged + 1,
                 qPrintable(QStringLiteral("round %1: n %2, acknowledged %3").arg(round).arg(n).arg(acknowledged)));
        if (records) {
            // Every acknowledged record is there; the one under way may be.
            for (qint64 j = 1; j <= acknowledged; ++j) {
                std::string stored;
                QVERIFY2(store->getBytes(ZeKvStoreSteps::recordKey(j), &stored) && stored == ZeKvStoreSteps::record(j),
                         qPrintable(QStringLiteral("round %1: record %2 lost after step %3")
                                        .arg(round).arg(j).arg(acknowledged)));
            }
            // "n" and the records, and perhaps the record under way.
            const std::size_t written = std::size_t(acknowledged) + (acknowledged > 0 ? 1 : 0);
            QVERIFY(store->count() >= written && store->count() <= std::size_t(acknowledged) + 2);
            from = qMax<qint64>(n, 1);
            continue;
        }
        // Each key holds the value of the last acknowledged step that wrote it, or of the step
        // that was under way.
        auto check = [&](const std::string &key, qint64 last, const std::string &lastValue, bool nextWrites,
                         const std::string &nextValue) {
            std::string stored;
            const bool present = store->getBytes(key, &stored);
            const bool asLast = last > 0 ? present && stored == lastValue : !present;
            const bool asNext = nextWrites && present && stored == nextValue;
            QVERIFY2(asLast || asNext, qPrintable(QStringLiteral("round %1: %2 wrong after step %3")
                                                      .arg(round).arg(QString::fromStdString(key)).arg(acknowledged)));
        };
        const qint64 next = acknowledged + 1;
        for (qint64 j = 0; j < 50; ++j) {
            qint64 last = acknowledged - ((acknowledged - j) % 50 + 50) % 50;
            if (last < 1)
                last = 0;
            check(ZeKvStoreSteps::textKey(j), last, last > 0 ? ZeKvStoreSteps::text(last) : std::string(), next % 50 == j,
                  ZeKvStoreSteps::text(next));
        }
        const qint64 lastBig = acknowledged - acknowledged % 97;
        check("big", lastBig, lastBig > 0 ? ZeKvStoreSteps::big(lastBig) : std::string(), ZeKvStoreSteps::writesBig(next),
              ZeKvStoreSteps::big(next));
        // The next writer starts again at the step under way, so every earlier step is complete.
        from = qMax<qint64>(n, 1);
    }
    if (records) {
        // The records took the store past the size where it grows by a part of its data.
        auto store = ZeKvStore::open(toStd(_root), kId, kKey);
        QVERIFY(store);
        QVERIFY2(store->usedSize() > 256 * 1024, std::to_string(store->usedSize()).c_str());
    }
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
