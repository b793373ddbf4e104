#include "ZeResourceManager.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QResource>
#include <QStringList>

namespace {

// Paths that tell the fixture bundles apart: one from the player bundle, one from the camera dialog's.
const QString kPlayerPath = QStringLiteral(":/icons/vinyl.png");
const QString kFeccPath = QStringLiteral(":/icons/fecc_big_circle.png");

QString shippedBundle(const QString &name)
{
    return ZeTestEnv::buildDir() + QStringLiteral("/bin/") + name;
}

} // namespace

// The manager looks beside the running program, so the fixtures are copies of the shipped bundles
// placed beside this test under names of their own, and removed again at the end.
class tst_ZeResourceManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void shippedBundlesHoldTheirPaths_data();
    void shippedBundlesHoldTheirPaths();
    void prefersTheCopyInBin();
    void fallsBackToTheProgramFolder();
    void missingBundleIsNotRecorded();
    void countsUsersPerName();
    void namesAreCaseSensitive();
    void unregistersTheFileItRegistered();
    void emptyAndUnknownNames();

private:
    void _place(const QString &shipped, const QString &target);
    QString _programDir;
    QStringList _placed;
};

void tst_ZeResourceManager::initTestCase()
{
    _programDir = QCoreApplication::applicationDirPath();
    QVERIFY(QDir().mkpath(_programDir + QStringLiteral("/bin")));
    QVERIFY2(QFile::exists(shippedBundle(QStringLiteral("ZePlayer.rcc"))), "bundles are built into bin/");
}

void tst_ZeResourceManager::cleanupTestCase()
{
    for (const QString &file : qAsConst(_placed))
        QFile::remove(file);
}

void tst_ZeResourceManager::_place(const QString &shipped, const QString &target)
{
    const QString path = _programDir + QLatin1Char('/') + target;
    QFile::remove(path);
    QVERIFY(QFile::copy(shippedBundle(shipped), path));
    _placed << path;
}

void tst_ZeResourceManager::shippedBundlesHoldTheirPaths_data()
{
    QTest::addColumn<QString>("bundle");
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("meeting kit") << "ZeMeetingkit.rcc"
                                 << QStringList{":/raw/meetingkit.version", ":/res/face/fd_scan.png"};
    QTest::newRow("virtual background") << "ZeVirtualBackground.rcc"
                                        << QStringList{":/raw/vbs.json", ":/raw/ai_video.json"};
    QTest::newRow("player") << "ZePlayer.rcc" << QStringList{kPlayerPath, ":/icons/play_normal.png"};
    QTest::newRow("share toolbar") << "ZeShareToolbar.rcc"
                                   << QStringList{":/qss/style_shareToolbar.qss", ":/icons/stopShare.png"};
    QTest::newRow("far-end camera") << "ZeFECC.rcc" << QStringList{":/qss/ZeFECCDialog.qss", kFeccPath};
}

void tst_ZeResourceManager::shippedBundlesHoldTheirPaths()
{
    QFETCH(QString, bundle);
    QFETCH(QStringList, paths);
    const QString file = shippedBundle(bundle);
    QVERIFY(QResource::registerResource(file));
    for (const QString &path : qAsConst(paths))
        QVERIFY2(QFile::exists(path), qPrintable(path));
    QVERIFY(QResource::unregisterResource(file));
    QVERIFY(!QFile::exists(paths.first()));
}

void tst_ZeResourceManager::prefersTheCopyInBin()
{
    _place(QStringLiteral("ZePlayer.rcc"), QStringLiteral("bin/tstBoth.rcc"));
    _place(QStringLiteral("ZeFECC.rcc"), QStringLiteral("tstBoth.rcc"));
    QVERIFY(ZeResourceManager::registerResource(QStringLiteral("tstBoth.rcc")));
    QVERIFY(QFile::exists(kPlayerPath));
    QVERIFY(!QFile::exists(kFeccPath));
    ZeResourceManager::unregisterResource(QStringLiteral("tstBoth.rcc"));
    QVERIFY(!QFile::exists(kPlayerPath));
}

void tst_ZeResourceManager::fallsBackToTheProgramFolder()
{
    _place(QStringLiteral("ZeFECC.rcc"), QStringLiteral("tstTop.rcc"));
    QVERIFY(ZeResourceManager::registerResource(QStringLiteral("tstTop.rcc")));
    QVERIFY(QFile::exists(kFeccPath));
    ZeResourceManager::unregisterResource(QStringLiteral("tstTop.rcc"));
    QVERIFY(!QFile::exists(kFeccPath));
}

void tst_ZeResourceManager::missingBundleIsNotRecorded()
{
    const QString name = QStringLiteral("tstLate.rcc");
    QVERIFY(!ZeResourceManager::registerResource(name));
    // The next user tries again and finds the bundle that has appeared meanwhile.
    _place(QStringLiteral("ZePlayer.rcc"), QStringLiteral("bin/") + name);
    QVERIFY(ZeResourceManager::registerResource(name));
    QVERIFY(QFile::exists(kPlayerPath));
    ZeResourceManager::unregisterResource(name);
    QVERIFY(!QFile::exists(kPlayerPath));
}

void tst_ZeResourceManager::countsUsersPerName()
{
    const QString name = QStringLiteral("tstShared.rcc");
    _place(QStringLiteral("ZePlayer.rcc"), QStringLiteral("bin/") + name);
    QVERIFY(ZeResourceManager::registerResource(name)); // first share window
    QVERIFY(ZeResourceManager::registerResource(name)); // second share window
    ZeResourceManager::unregisterResource(name);        // the first one goes
    QVERIFY2(QFile::exists(kPlayerPath), "the second window still uses the bundle");
    ZeResourceManager::unregisterResource(name);
    QVERIFY(!QFile::exists(kPlayerPath));
    ZeResourceManager::unregisterResource(name);        // one more than registered: no-op
    QVERIFY(ZeResourceManager::registerResource(name)); // a third window registers it again
    QVERIFY(QFile::exists(kPlayerPath));
    ZeResourceManager::unregisterResource(name);
    QVERIFY(!QFile::exists(kPlayerPath));
}

void tst_ZeResourceManager::namesAreCaseSensitive()
{
    _place(QStringLiteral("ZePlayer.rcc"), QStringLiteral("bin/tstCase.rcc"));
    _place(QStringLiteral("ZeFECC.rcc"), QStringLiteral("bin/TSTCASE.rcc"));
    QVERIFY(ZeResourceManager::registerResource(QStringLiteral("tstCase.rcc")));
    QVERIFY(ZeResourceManager::registerResource(QStringLiteral("TSTCASE.rcc")));
    QVERIFY(QFile::exists(kPlayerPath));
    QVERIFY(QFile::exists(kFeccPath));
    ZeResourceManager::unregisterResource(QStringLiteral("TSTCASE.rcc"));
    QVERIFY(QFile::exists(kPlayerPath));
    QVERIFY(!QFile::exists(kFeccPath));
    ZeResourceManager::unregisterResource(QStringLiteral("tstCase.rcc"));
    QVERIFY(!QFile::exists(kPlayerPath));
}

void tst_ZeResourceManager::unregistersTheFileItRegistered()
{
    const QString name = QStringLiteral("tstMoved.rcc");
    _place(QStringLiteral("ZeFECC.rcc"), name);
    QVERIFY(ZeResourceManager::registerResource(name));
    // A copy appearing in bin afterwards must not keep the registered one in the tree.
    _place(QStringLiteral("ZePlayer.rcc"), QStringLiteral("bin/") + name);
    ZeResourceManager::unregisterResource(name);
    QVERIFY(!QFile::exists(kFeccPath));
    QVERIFY(!QFile::exists(kPlayerPath));
}

void tst_ZeResourceManager::emptyAndUnknownNames()
{
    QVERIFY(!ZeResourceManager::registerResource(QString()));
    ZeResourceManager::unregisterResource(QString());
    ZeResourceManager::unregisterResource(QStringLiteral("neverRegistered.rcc"));
}

ZE_TEST_MAIN(tst_ZeResourceManager)
#include "tst_ZeResourceManager.moc"
