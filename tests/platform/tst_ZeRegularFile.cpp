#include "ZeRegularFile.h"
#include "ZeTestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include <sys/stat.h>

// Files of the user's folders that may have been replaced between two starts: what is taken, and
// what is refused at once instead of blocking or reading without end.
class tst_ZeRegularFile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void kinds_data();
    void kinds();

private:
    std::unique_ptr<QTemporaryDir> _folder;
    std::unique_ptr<QTemporaryDir> _elsewhere;
};

namespace {

enum Kind { Regular, Missing, NamedPipe, Folder, LinkInside, LinkBelow, LinkOut, LinkToDevice, LinkToNothing, Large };

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

void tst_ZeRegularFile::init()
{
    _folder = std::make_unique<QTemporaryDir>();
    _elsewhere = std::make_unique<QTemporaryDir>();
    QVERIFY(_folder->isValid() && _elsewhere->isValid());
}

void tst_ZeRegularFile::kinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reason");
    using S = ZeRegularFile::Status;
    QTest::newRow("regular file") << int(Regular) << int(S::Read) << "";
    QTest::newRow("nothing there") << int(Missing) << int(S::Missing) << "";
    QTest::newRow("named pipe") << int(NamedPipe) << int(S::Refused) << "not a regular file";
    QTest::newRow("folder") << int(Folder) << int(S::Refused) << "not a regular file";
    QTest::newRow("link to a file beside it") << int(LinkInside) << int(S::Read) << "";
    QTest::newRow("link to a file below it") << int(LinkBelow) << int(S::Read) << "";
    QTest::newRow("link out of the folder") << int(LinkOut) << int(S::Refused) << "a link out of its folder";
    QTest::newRow("link to /dev/zero") << int(LinkToDevice) << int(S::Refused) << "a link out of its folder";
    QTest::newRow("link to nothing") << int(LinkToNothing) << int(S::Refused) << "a link to nothing";
    QTest::newRow("larger than the limit") << int(Large) << int(S::Refused) << "larger than 64 bytes";
}

void tst_ZeRegularFile::kinds()
{
    QFETCH(int, kind);
    QFETCH(int, status);
    QFETCH(QString, reason);
    const QByteArray content = R"({"enterpriseid":"E1"})";
    const QString path = _folder->filePath(QStringLiteral("all_config.json"));
    switch (Kind(kind)) {
    case Regular:
        QVERIFY(writeFile(path, content));
        break;
    case Missing:
        break;
    case NamedPipe:
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        break;
    case Folder:
        QVERIFY(QDir().mkpath(path));
        break;
    case LinkInside:
        QVERIFY(writeFile(_folder->filePath(QStringLiteral("real.json")), content));
        QVERIFY(QFile::link(QStringLiteral("real.json"), path));
        break;
    case LinkBelow:
        QVERIFY(QDir(_folder->path()).mkpath(QStringLiteral("sub")));
        QVERIFY(writeFile(_folder->filePath(QStringLiteral("sub/real.json")), content));
        QVERIFY(QFile::link(_folder->filePath(QStringLiteral("sub/real.json")), path));
        break;
    case LinkOut:
        QVERIFY(writeFile(_elsewhere->filePath(QStringLiteral("real.json")), content));
        QVERIFY(QFile::link(_elsewhere->filePath(QStringLiteral("real.json")), path));
        break;
    case LinkToDevice:
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        break;
    case LinkToNothing:
        QVERIFY(QFile::link(_folder->filePath(QStringLiteral("gone.json")), path));
        break;
    case Large:
        QVERIFY(writeFile(path, QByteArray(65, ' ')));
        break;
    }
    QByteArray bytes = "stale";
    QString why;
    QCOMPARE(int(ZeRegularFile::read(path, 64, &bytes, &why)), status);
    QCOMPARE(int(ZeRegularFile::check(path, 64, nullptr)), status);
    if (status == int(ZeRegularFile::Status::Read))
        QCOMPARE(bytes, content);
    else
        QCOMPARE(bytes, QByteArray("stale"));
    QCOMPARE(why, reason);
}

ZE_TEST_MAIN(tst_ZeRegularFile)
#include "tst_ZeRegularFile.moc"
