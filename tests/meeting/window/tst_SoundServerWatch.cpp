#include "MeetingSoundEffects.h"
#include "NoticeTestSupport.h"
#include "SoundServerWatch.h"
#include "ZeConfig.h"
#include "ZeTestMain.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Whether the meeting's sounds may make their effects: only once a sound server's socket is there.
// Without one, no effect is made (each would fail to connect and be retried for as long as the
// program runs), the absence is logged once, and the socket's appearance is noticed through the
// file system's change notices, with no timer.
class tst_SoundServerWatch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void noServerMakesNoEffectUntilOneAppears();
    void presentAtTheStart_data();
    void presentAtTheStart();
};

namespace {

int linesWith(const QString &text)
{
    return NoticeTestSupport::logLines().filter(text).size();
}

} // namespace

void tst_SoundServerWatch::initTestCase()
{
    NoticeTestSupport::captureLog();
}

void tst_SoundServerWatch::noServerMakesNoEffectUntilOneAppears()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    // The runtime folder has no "pulse" folder yet: the server makes both.
    const QString socket = runtime.filePath(QStringLiteral("pulse/native"));
    const int said = linesWith(QStringLiteral("no sound server"));
    SoundServerWatch watch({socket}, false);
    QVERIFY(!watch.available());
    QCOMPARE(linesWith(QStringLiteral("no sound server")), said + 1);

    MeetingSoundEffects sounds(nullptr, &watch);
    for (int join = 0; join < 30; ++join)
        sounds.play(ZeConfig::alertResPath(), false);
    sounds.play(ZeConfig::ringResPath(), true);
    QCOMPARE(sounds.effectsMade(), 0);
    QVERIFY(!sounds.current());
    // What was asked for last is known all the same.
    QCOMPARE(sounds.lastSound(), ZeConfig::ringResPath());
    QVERIFY(sounds.lastLoops());
    // Said once, however many sounds were dropped.
    QCOMPARE(linesWith(QStringLiteral("no sound server")), said + 1);

    // A file that is not a socket is no server.
    QSignalSpy changed(&watch, &SoundServerWatch::availabilityChanged);
    QVERIFY(QDir(runtime.path()).mkdir(QStringLiteral("pulse")));
    QFile plain(runtime.filePath(QStringLiteral("pulse/other")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    QLocalServer server;
    QVERIFY(server.listen(socket));
    QTRY_VERIFY(watch.available());
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first().toBool(), true);
    QCOMPARE(linesWith(QStringLiteral("a sound server appeared at ") + socket), 1);
    // The next sound makes its effect.
    sounds.play(ZeConfig::alertResPath(), false);
    QCOMPARE(sounds.effectsMade(), 1);
    QVERIFY(sounds.current());
}

void tst_SoundServerWatch::presentAtTheStart_data()
{
    QTest::addColumn<bool>("socket");
    QTest::addColumn<bool>("named");
    QTest::addColumn<bool>("available");
    QTest::newRow("a socket") << true << false << true;
    QTest::newRow("a server named outright") << false << true << true;
    QTest::newRow("neither") << false << false << false;
}

void tst_SoundServerWatch::presentAtTheStart()
{
    QFETCH(bool, socket);
    QFETCH(bool, named);
    QFETCH(bool, available);
    QTemporaryDir runtime;
    QLocalServer server;
    if (socket)
        QVERIFY(server.listen(runtime.filePath(QStringLiteral("native"))));
    const int said = linesWith(QStringLiteral("no sound server"));
    SoundServerWatch watch({runtime.filePath(QStringLiteral("native"))}, named);
    QCOMPARE(watch.available(), available);
    QCOMPARE(linesWith(QStringLiteral("no sound server")), said + (available ? 0 : 1));
}

ZE_TEST_MAIN(tst_SoundServerWatch)

#include "tst_SoundServerWatch.moc"
