#include "ShareMediaPack.h"
#include "ZeTestMain.h"

#include <QSignalSpy>
#include <QTest>

// The media player's playlist: what comes next and before in each play mode, which file becomes
// current when files are added or deleted, and the signals the player follows.
class tst_ShareMediaPack : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nextAndPrevious_data();
    void nextAndPrevious();
    void randomDrawsFromTheList();
    void deletion_data();
    void deletion();
    void addingReportsRowsThenTheFirstFile_data();
    void addingReportsRowsThenTheFirstFile();
    void duplicatesAndNames();
    void clearReportsNoFileChange();
};

namespace {

const QStringList kPackThree{QStringLiteral("/m/a.mp4"), QStringLiteral("/m/b.wav"), QStringLiteral("/m/c.mp4")};

void fillPack(ShareMediaPack &pack, QMediaPlaylist::PlaybackMode mode, const QString &current)
{
    pack.addMedias(kPackThree);
    pack.setPlayMode(mode);
    pack.setMedia(current);
}

} // namespace

void tst_ShareMediaPack::nextAndPrevious_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("previous");
    const QString a = kPackThree.at(0), b = kPackThree.at(1), c = kPackThree.at(2);
    QTest::newRow("sequential middle") << 2 << b << c << a;
    QTest::newRow("sequential last") << 2 << c << QString() << b;
    QTest::newRow("sequential first") << 2 << a << b << QString();
    QTest::newRow("once is sequential") << 0 << c << QString() << b;
    QTest::newRow("sequential, not listed") << 2 << "/m/x.mp4" << QString() << QString();
    QTest::newRow("loop last") << 3 << c << a << b;
    QTest::newRow("loop first") << 3 << a << b << c;
    QTest::newRow("loop, not listed") << 3 << "/m/x.mp4" << a << QString();
    QTest::newRow("loop one") << 1 << b << b << b;
    QTest::newRow("loop one, none current") << 1 << QString() << QString() << QString();
}

void tst_ShareMediaPack::nextAndPrevious()
{
    QFETCH(int, mode);
    QFETCH(QString, current);
    QFETCH(QString, next);
    QFETCH(QString, previous);
    ShareMediaPack pack;
    fillPack(pack, QMediaPlaylist::PlaybackMode(mode), current);
    QCOMPARE(pack.getNext(), next);
    QCOMPARE(pack.getPrevious(), previous);

    QSignalSpy changes(&pack, &ShareMediaPack::mediaChange);
    pack.next();
    QCOMPARE(changes.count(), next.isEmpty() ? 0 : 1);
    QCOMPARE(pack.current(), next.isEmpty() ? current : next);
}

void tst_ShareMediaPack::randomDrawsFromTheList()
{
    ShareMediaPack pack;
    fillPack(pack, QMediaPlaylist::Random, QString());
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    qsrand(7);
    QVector<int> expected;
    for (int i = 0; i < 6; ++i)
        expected.append(qrand() % 3);
    qsrand(7);
    QT_WARNING_POP
    QVector<int> drawn;
    for (int i = 0; i < 6; ++i)
        drawn.append(kPackThree.indexOf(pack.getNext()));
    QCOMPARE(drawn, expected);
    // Nothing current: there is nothing before it.
    QCOMPARE(pack.getPrevious(), QString());
}

void tst_ShareMediaPack::deletion_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("current");  // index before the deletion
    QTest::addColumn<int>("position"); // given to deleteMedia
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("fileChanges");
    QTest::addColumn<int>("count");
    const QString a = kPackThree.at(0), b = kPackThree.at(1), c = kPackThree.at(2);
    QTest::newRow("sequential, current last") << 2 << 2 << 2 << QString() << 1 << 2;
    QTest::newRow("sequential, current middle") << 2 << 1 << 1 << c << 1 << 2;
    QTest::newRow("loop, current last") << 3 << 2 << 2 << a << 1 << 2;
    QTest::newRow("loop, current middle") << 3 << 1 << 1 << c << 1 << 2;
    QTest::newRow("loop one, current") << 1 << 1 << 1 << QString() << 1 << 2;
    QTest::newRow("another row") << 2 << 2 << 0 << c << 0 << 2;
    QTest::newRow("negative is the first") << 2 << 1 << -5 << b << 0 << 2;
    QTest::newRow("past the end") << 2 << 1 << 3 << b << 0 << 3;
}

void tst_ShareMediaPack::deletion()
{
    QFETCH(int, mode);
    QFETCH(int, current);
    QFETCH(int, position);
    QFETCH(QString, after);
    QFETCH(int, fileChanges);
    QFETCH(int, count);
    ShareMediaPack pack;
    fillPack(pack, QMediaPlaylist::PlaybackMode(mode), kPackThree.at(current));
    QSignalSpy changes(&pack, &ShareMediaPack::mediaChange);
    QSignalSpy lists(&pack, &ShareMediaPack::mediaListChange);
    pack.deleteMedia(position);
    QCOMPARE(pack.current(), after);
    QCOMPARE(changes.count(), fileChanges);
    QCOMPARE(pack.mediaCount(), count);
    QCOMPARE(lists.count(), count == 3 ? 0 : 1);
}

void tst_ShareMediaPack::addingReportsRowsThenTheFirstFile_data()
{
    QTest::addColumn<bool>("hasCurrent");
    QTest::newRow("to an empty list") << false;
    QTest::newRow("to a list with a current file") << true;
}

void tst_ShareMediaPack::addingReportsRowsThenTheFirstFile()
{
    QFETCH(bool, hasCurrent);
    ShareMediaPack pack;
    if (hasCurrent)
        pack.addMedias({QStringLiteral("/m/first.mp4")});
    QStringList order;
    connect(&pack, &ShareMediaPack::mediaAdded, this,
            [&order](int index, const QString &name) { order << QStringLiteral("added %1 %2").arg(index).arg(name); });
    connect(&pack, &ShareMediaPack::mediaChange, this, [&order](const QString &media) { order << "change " + media; });
    connect(&pack, &ShareMediaPack::mediaListChange, this, [&order](bool, bool) { order << QStringLiteral("list"); });
    pack.addMedias({QStringLiteral("/m/a.mp4"), QStringLiteral("/m/b.wav")});
    const int s = hasCurrent ? 1 : 0;
    QStringList expected{QStringLiteral("added %1 a.mp4").arg(s), QStringLiteral("added %1 b.wav").arg(s + 1)};
    if (!hasCurrent)
        expected << QStringLiteral("change /m/a.mp4") << QStringLiteral("list");
    expected << QStringLiteral("list");
    QCOMPARE(order, expected);

    order.clear();
    pack.addMedias({});
    QVERIFY(order.isEmpty());
}

void tst_ShareMediaPack::duplicatesAndNames()
{
    ShareMediaPack pack;
    QSignalSpy added(&pack, &ShareMediaPack::mediaAdded);
    const QString odd = QStringLiteral("/m/clip #1 100%.mp4");
    pack.addMedias({odd, kPackThree.at(0), odd});
    QCOMPARE(pack.mediaCount(), 3);
    QCOMPARE(added.at(0).at(1).toString(), QStringLiteral("clip #1 100%.mp4"));
    pack.setMedia(odd);
    QCOMPARE(pack.index(), 0);
    QCOMPARE(pack.getNext(), kPackThree.at(0));
}

void tst_ShareMediaPack::clearReportsNoFileChange()
{
    ShareMediaPack pack;
    fillPack(pack, QMediaPlaylist::Sequential, kPackThree.at(1));
    QSignalSpy changes(&pack, &ShareMediaPack::mediaChange);
    QSignalSpy lists(&pack, &ShareMediaPack::mediaListChange);
    pack.clear();
    QCOMPARE(changes.count(), 0);
    QCOMPARE(lists.count(), 1);
    QCOMPARE(lists.at(0), (QVariantList{false, false}));
    QCOMPARE(pack.index(), -1);
    QCOMPARE(pack.mediaCount(), 0);
}

ZE_TEST_MAIN(tst_ShareMediaPack)
#include "tst_ShareMediaPack.moc"
