#include "ExceptionManager.h"
#include "ZeTestMain.h"

#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <sys/resource.h>

namespace {

const QString kChildOption = QStringLiteral("--ze-crash-child=");

QString childMode()
{
    for (const QString &arg : QCoreApplication::arguments()) {
        if (arg.startsWith(kChildOption))
            return arg.mid(kChildOption.size());
    }
    return QString();
}

QString dayName(const QDate &date)
{
    return date.toString(QStringLiteral("yyyy_MM_dd"));
}

void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("dump");
}

// Every file and folder below `root`, relative to it, sorted.
QStringList tree(const QString &root)
{
    QStringList entries;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(QDir(root).relativeFilePath(it.next()));
    entries.sort();
    return entries;
}

[[noreturn]] void childFails(const char *why)
{
    std::fprintf(stderr, "crash child: %s\n", why);
    std::_Exit(2);
}

// The crashing child: starts the crash-dump manager as the application does, then crashes.
[[noreturn]] void crashChild(const QString &mode)
{
    const struct rlimit noCore = {0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    const QString folder = qEnvironmentVariable("ZE_TEST_FOLDER");
    const QString logs = folder + QStringLiteral("/logs");
    const QString crash = logs + QStringLiteral("/crash");
    ExceptionManager *manager = ExceptionManager::instance();
    if (mode != QLatin1String("logfolder"))
        manager->setCrashDirectorySource([crash] { return crash; });
    manager->init(QCoreApplication::applicationName(), logs);
    const QString today = crash + QLatin1Char('/') + dayName(QDate::currentDate()) + QLatin1Char('/');
    if (!QFileInfo(today).isDir())
        childFails("no dump folder for today");
    if (mode == QLatin1String("removed") && !QDir(crash).removeRecursively())
        childFails("cannot remove the crash folder");
    if (mode == QLatin1String("uploaded")) {
        QFile earlier(today + QStringLiteral("earlier.dmp"));
        if (!earlier.open(QIODevice::WriteOnly))
            childFails("cannot write a dump");
        earlier.close();
        manager->checkAndUpload();
        manager->didUploadCrashDump();
        if (!manager->isCrashFolderEmpty())
            childFails("the upload left the dump");
    }
    *reinterpret_cast<volatile int *>(0x10) = 1;
    childFails("still alive after the crash");
}

} // namespace

class tst_ExceptionManager : public QObject
{
    Q_OBJECT

public:
    tst_ExceptionManager()
    {
        const QString mode = childMode();
        if (!mode.isEmpty())
            crashChild(mode);
    }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void crashFolderEmpty_data();
    void crashFolderEmpty();
    void checkAndUploadOffersDumps();
    void dumpFolderOfTheDay_data();
    void dumpFolderOfTheDay();
    void uploadRemovesOnlyTheOfferedDumps();
    void uploadLeavesOnlyTodaysFolder();
    void failedUploadKeepsTheDumps();
    void crashLeavesADumpInTheDayFolder_data();
    void crashLeavesADumpInTheDayFolder();

private:
    QTemporaryDir _dir;
    QString _crash;
    QString _today;
};

void tst_ExceptionManager::initTestCase()
{
    QVERIFY(_dir.isValid());
    _crash = _dir.filePath(QStringLiteral("logs/crash"));
    ExceptionManager::instance()->setCrashDirectorySource([this] { return _crash + QLatin1Char('/'); });
}

void tst_ExceptionManager::init()
{
    QDir(_dir.path()).removeRecursively();
    QDir().mkpath(_dir.path());
    _today = _crash + QLatin1Char('/') + dayName(QDate::currentDate()) + QLatin1Char('/');
}

void tst_ExceptionManager::cleanupTestCase()
{
    ExceptionManager::instance()->setCrashDirectorySource({});
}

void tst_ExceptionManager::crashFolderEmpty_data()
{
    QTest::addColumn<QStringList>("files");    // relative to the crash folder
    QTest::addColumn<QStringList>("folders");  // relative to the crash folder
    QTest::addColumn<QStringList>("links");    // name, target pairs
    QTest::addColumn<bool>("noCrashFolder");
    QTest::addColumn<bool>("empty");
    QTest::newRow("no crash folder") << QStringList() << QStringList() << QStringList() << true << true;
    QTest::newRow("only empty day folders")
        << QStringList() << QStringList{"2024_03_06", "2024_03_07"} << QStringList() << false << true;
    QTest::newRow("other files only") << QStringList{"2024_03_07/notes.txt", "a.dmp.txt"} << QStringList()
                                      << QStringList() << false << true;
    QTest::newRow("dump in a day folder") << QStringList{"2024_03_07/x.dmp"} << QStringList() << QStringList()
                                          << false << false;
    QTest::newRow("dump three folders deep") << QStringList{"a/b/c/x.dmp"} << QStringList() << QStringList()
                                             << false << false;
    QTest::newRow("extension in capitals") << QStringList{"2024_03_07/X.DMP"} << QStringList() << QStringList()
                                           << false << false;
    QTest::newRow("link named .dmp") << QStringList{"elsewhere/target"} << QStringList()
                                     << QStringList{"2024_03_07/x.dmp", "elsewhere/target"} << false << true;
}

void tst_ExceptionManager::crashFolderEmpty()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(QStringList, links);
    QFETCH(bool, noCrashFolder);
    QFETCH(bool, empty);
    if (!noCrashFolder)
        QVERIFY(QDir().mkpath(_crash));
    for (const QString &file : files)
        touch(_crash + QLatin1Char('/') + file);
    for (const QString &folder : folders)
        QVERIFY(QDir().mkpath(_crash + QLatin1Char('/') + folder));
    for (int i = 0; i + 1 < links.size(); i += 2) {
        QDir().mkpath(QFileInfo(_crash + QLatin1Char('/') + links.at(i)).absolutePath());
        QVERIFY(QFile::link(_crash + QLatin1Char('/') + links.at(i + 1), _crash + QLatin1Char('/') + links.at(i)));
    }
    ExceptionManager *manager = ExceptionManager::instance();
    QCOMPARE(manager->isCrashFolderEmpty(), empty);

    QSignalSpy upload(manager, &ExceptionManager::uploadCrashDump);
    manager->checkAndUpload();
    QCOMPARE(upload.size(), empty ? 0 : 1);
}

void tst_ExceptionManager::checkAndUploadOffersDumps()
{
    ExceptionManager *manager = ExceptionManager::instance();
    QCOMPARE(manager->crashDirectory(), _crash); // the trailing separator is dropped
    QSignalSpy upload(manager, &ExceptionManager::uploadCrashDump);
    touch(_crash + QStringLiteral("/2024_03_07/a.dmp"));
    manager->checkAndUpload();
    manager->checkAndUpload();
    QCOMPARE(upload.size(), 2); // offered again until an upload succeeds
}

void tst_ExceptionManager::dumpFolderOfTheDay_data()
{
    QTest::addColumn<QStringList>("before"); // relative to the crash folder; a trailing / marks a folder
    QTest::addColumn<QStringList>("after");
    const QString today = dayName(QDate::currentDate());
    QTest::newRow("first start") << QStringList() << QStringList{today};
    QTest::newRow("second start on the same day clears old empty folders")
        << QStringList{"2000_01_01/", today + "/", "2000_01_01/notes.txt"} << QStringList{today};
    QTest::newRow("new day keeps old empty folders")
        << QStringList{"2000_01_01/"} << QStringList{"2000_01_01", today};
    QTest::newRow("dumps present: nothing removed")
        << QStringList{"2000_01_01/x.dmp", "1999_12_31/", today + "/"}
        << QStringList{"1999_12_31", "2000_01_01", "2000_01_01/x.dmp", today};
    QTest::newRow("dumps present, new day")
        << QStringList{"2000_01_01/x.dmp"} << QStringList{"2000_01_01", "2000_01_01/x.dmp", today};
}

void tst_ExceptionManager::dumpFolderOfTheDay()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    for (const QString &entry : before) {
        if (entry.endsWith(QLatin1Char('/')))
            QVERIFY(QDir().mkpath(_crash + QLatin1Char('/') + entry));
        else
            touch(_crash + QLatin1Char('/') + entry);
    }
    QCOMPARE(ExceptionManager::instance()->generateDumpFolder(), _today);
    QCOMPARE(tree(_crash), after);
}

void tst_ExceptionManager::uploadRemovesOnlyTheOfferedDumps()
{
    ExceptionManager *manager = ExceptionManager::instance();
    touch(_crash + QStringLiteral("/2000_01_01/old.dmp"));
    touch(_today + QStringLiteral("first.dmp"));
    manager->checkAndUpload();
    touch(_today + QStringLiteral("written-during-upload.dmp"));
    manager->didUploadCrashDump();
    QCOMPARE(tree(_crash), (QStringList{dayName(QDate::currentDate()),
                                        dayName(QDate::currentDate()) + "/written-during-upload.dmp"}));
    QVERIFY(!manager->isCrashFolderEmpty());
}

void tst_ExceptionManager::uploadLeavesOnlyTodaysFolder()
{
    ExceptionManager *manager = ExceptionManager::instance();
    touch(_crash + QStringLiteral("/2000_01_01/old.dmp"));
    touch(_crash + QStringLiteral("/2000_01_02/notes.txt"));
    manager->checkAndUpload();
    manager->didUploadCrashDump();
    QCOMPARE(tree(_crash), QStringList{dayName(QDate::currentDate())});
    QVERIFY(manager->isCrashFolderEmpty());
}

void tst_ExceptionManager::failedUploadKeepsTheDumps()
{
    ExceptionManager *manager = ExceptionManager::instance();
    touch(_today + QStringLiteral("a.dmp"));
    manager->checkAndUpload(); // the engine reports failure: nothing more is called
    manager->checkAndUpload();
    QVERIFY(QFile::exists(_today + QStringLiteral("a.dmp")));
    // A success report without an offer removes nothing.
    QDir(_crash).removeRecursively();
    manager->checkAndUpload(); // nothing to offer
    touch(_today + QStringLiteral("b.dmp"));
    manager->didUploadCrashDump();
    QVERIFY(QFile::exists(_today + QStringLiteral("b.dmp")));
}

void tst_ExceptionManager::crashLeavesADumpInTheDayFolder_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("crash folder from the hook") << "hook";
    QTest::newRow("crash folder inside the log folder") << "logfolder";
    QTest::newRow("crash folder removed after start") << "removed";
    QTest::newRow("after an upload") << "uploaded";
}

void tst_ExceptionManager::crashLeavesADumpInTheDayFolder()
{
    QFETCH(QString, mode);
    const QDate before = QDate::currentDate();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZE_TEST_FOLDER"), _dir.path());
    env.insert(QStringLiteral("TMPDIR"), _dir.path());
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(_dir.path());
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {kChildOption + mode});
    QVERIFY(child.waitForFinished(30000));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::CrashExit, output.constData());
    QCOMPARE(child.exitCode(), SIGSEGV);

    QStringList dumps;
    for (const QDate &date : {before, QDate::currentDate()}) {
        const QString day = _crash + QLatin1Char('/') + dayName(date);
        dumps = QDir(day).entryList({QStringLiteral("*.dmp")}, QDir::Files);
        if (!dumps.isEmpty())
            break;
    }
    QVERIFY2(dumps.size() == 1, output.constData());
    QVERIFY(!ExceptionManager::instance()->isCrashFolderEmpty());
    QSignalSpy upload(ExceptionManager::instance(), &ExceptionManager::uploadCrashDump);
    ExceptionManager::instance()->checkAndUpload();
    QCOMPARE(upload.size(), 1);
}

ZE_TEST_MAIN(tst_ExceptionManager)
#include "tst_ExceptionManager.moc"
