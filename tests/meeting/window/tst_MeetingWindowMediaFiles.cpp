#include "MeetingShareFixture.h"
#include "MeetingWindow.h"
#include "OrvaSdkAdaptor.h"
#include "ShareMediaPack.h"
#include "ShareMediaPlayer.h"
#include "Ui_ShareMediaPlayer.h"
#include "ZeShareSelectionWidget.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"
#include "ZeTestMedia.h"
#include "ZeWidgetShot.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QResource>
#include <QScreen>
#include <QTest>

// Sharing media files from the meeting window: the picker's tile, the file dialog and its checks,
// the player the window owns, its actions, and the end of the share.
class tst_MeetingWindowMediaFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void tileOpensTheDialogAndThePlayer();
    void refusedFiles_data();
    void refusedFiles();
    void secondPickReplacesTheFiles();
    void addButtonAppends();
    void closingThePlayerEndsTheShare_data();
    void closingThePlayerEndsTheShare();
    void contentStoppedClosesThePlayer_data();
    void contentStoppedClosesThePlayer();

private:
    QString media(const QString &name) const { return _media.filePath(name); }
    /// Joins, and picks `files` through the picker's media-file tile.
    bool pick(const QStringList &files);

    MeetingShareFixture _fixture;
    QDir _media;
    QStringList _nextChoice;
    QStringList _dialogs; // caption | folder | filter | parent class, per dialog
};

void tst_MeetingWindowMediaFiles::initTestCase()
{
    QString error;
    QVERIFY2(_fixture.start(&error), qPrintable(error));
    QVERIFY(QResource::registerResource(ZeTestEnv::buildDir() + QStringLiteral("/bin/ZePlayer.rcc")));
    _media = QDir(QDir(ZeTestEnv::home()).filePath(QStringLiteral("media")));
    QVERIFY2(ZeTestMedia::writeSet(_media.path(), &error), qPrintable(error));
    MeetingWindow::setMediaFileChooser(
        [this](QWidget *parent, const QString &caption, const QString &folder, const QString &filter) {
            _dialogs << QStringList{caption, folder, filter,
                                    QString::fromLatin1(parent ? parent->metaObject()->className() : "none")}
                            .join(QLatin1Char('|'));
            return _nextChoice;
        });
}

void tst_MeetingWindowMediaFiles::cleanupTestCase()
{
    MeetingWindow::setMediaFileChooser({});
    _fixture.stop();
}

void tst_MeetingWindowMediaFiles::cleanup()
{
    _fixture.close();
    _dialogs.clear();
}

bool tst_MeetingWindowMediaFiles::pick(const QStringList &files)
{
    if (!_fixture.window() && !_fixture.join()) {
        qWarning("the meeting was not joined");
        return false;
    }
    _nextChoice = files;
    return _fixture.openPicker() && _fixture.choose(ShareSourceType_MediaFile);
}

void tst_MeetingWindowMediaFiles::tileOpensTheDialogAndThePlayer()
{
    QVERIFY(_fixture.join());
    const int sharesBefore = _fixture.session.requests(MeetingShareSlots::startContentSharing);
    QVERIFY(pick({media(QStringLiteral("clip.mp4")), media(QStringLiteral("tone.wav"))}));
    QCOMPARE(_dialogs.size(), 1);
    const QStringList dialog = _dialogs.first().split(QLatin1Char('|'));
    QCOMPARE(dialog.at(0), QStringLiteral("打开"));
    QCOMPARE(dialog.at(2),
             QStringLiteral("Media Files(*.wmv *.mp4 *.mpeg *.avi *.mov *.rmvb *.mkv *.3gp *.mp3 *.wav *.wma)"));
    QCOMPARE(dialog.at(3), QStringLiteral("ZeShareSelectionWidget"));

    QTRY_VERIFY(_fixture.window()->mediaPlayer());
    ShareMediaPlayer *player = _fixture.window()->mediaPlayer();
    QTRY_VERIFY(player->isVisible());
    QCOMPARE(player->windowTitle(), QStringLiteral("媒体播放器"));
    QCOMPARE(player->form()->playListInfoLabel->text(), QStringLiteral("2个本地文件"));
    const QScreen *screen = QGuiApplication::screenAt(_fixture.window()->geometry().center());
    QVERIFY(screen);
    QTRY_COMPARE(player->frameGeometry().center(), screen->availableGeometry().center());
    QTRY_COMPARE(player->playState(), int(ShareMediaPlayer::Playing));
    QTRY_VERIFY(_fixture.session.requests(MeetingShareSlots::startContentSharing) >= sharesBefore + 2);
    QTRY_COMPARE(_fixture.kind(), 2);
    QTRY_VERIFY(_fixture.window()->isMinimized());
    ZeWidgetShot::saveFromScreen(player, QStringLiteral("meeting_media_player"));

    // The share bar's pause and resume reach the player.
    QVERIFY(_fixture.window()->handleMediaShareBarEvent(133));
    QTRY_COMPARE(player->playState(), int(ShareMediaPlayer::PausedState));
    QVERIFY(_fixture.window()->handleMediaShareBarEvent(134));
    QTRY_COMPARE(player->playState(), int(ShareMediaPlayer::Playing));
    // Its stop ends the share and the player.
    QPointer<ShareMediaPlayer> gone = player;
    QVERIFY(_fixture.window()->handleMediaShareBarEvent(132));
    QVERIFY(!_fixture.window()->mediaPlayer());
    QTRY_VERIFY(gone.isNull());
    QTRY_COMPARE(_fixture.kind(), 0);
}

void tst_MeetingWindowMediaFiles::refusedFiles_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<bool>("opens");
    QTest::newRow("random bytes") << QStringList{QStringLiteral("broken.mp4")} << "无法识别该文件" << false;
    QTest::newRow("empty and text") << QStringList{QStringLiteral("empty.mp3"), QStringLiteral("notes.avi")}
                                    << "无法识别该文件" << false;
    QTest::newRow("above 1080p") << QStringList{QStringLiteral("too-high.mp4")}
                                 << "视频分辨率过高，目前不支持超过1080p的视频共享" << false;
    QTest::newRow("1080p passes, one refused") << QStringList{QStringLiteral("full-hd.mp4"), QStringLiteral("notes.avi")}
                                               << "无法识别该文件" << true;
}

void tst_MeetingWindowMediaFiles::refusedFiles()
{
    QFETCH(QStringList, files);
    QFETCH(QString, toast);
    QFETCH(bool, opens);
    QStringList paths;
    for (const QString &file : files)
        paths << media(file);
    const int captures = _fixture.session.requests(MeetingShareSlots::startContentCapture);
    QVERIFY(pick(paths));
    QTRY_VERIFY(_fixture.toasts().contains(toast));
    ZeWidgetShot::saveFromScreen(_fixture.window(), QStringLiteral("meeting_media_toast_") + QTest::currentDataTag());
    QCOMPARE(bool(_fixture.window()->mediaPlayer()), opens);
    if (opens)
        QCOMPARE(_fixture.window()->mediaPlayer()->playlist()->mediaCount(), 1);
    else
        QCOMPARE(_fixture.session.requests(MeetingShareSlots::startContentCapture), captures);
}

void tst_MeetingWindowMediaFiles::secondPickReplacesTheFiles()
{
    QVERIFY(pick({media(QStringLiteral("clip.mp4")), media(QStringLiteral("tone.wav"))}));
    QTRY_VERIFY(_fixture.window()->mediaPlayer());
    QPointer<ShareMediaPlayer> player = _fixture.window()->mediaPlayer();
    _nextChoice = QStringList{media(QStringLiteral("clip #1 100%.mp4"))};
    QVERIFY(pick(_nextChoice));
    QTRY_VERIFY(_fixture.window()->mediaPlayer());
    QCOMPARE(_fixture.window()->mediaPlayer(), player.data());
    QCOMPARE(player->playlist()->mediaCount(), 1);
    QCOMPARE(player->playlist()->current(), media(QStringLiteral("clip #1 100%.mp4")));
    QCOMPARE(player->form()->titleLabel->text(), QStringLiteral("clip #1 100%.mp4"));
    // The dialog opened in the folder of the files picked before.
    QCOMPARE(_dialogs.last().split(QLatin1Char('|')).at(1), _media.absolutePath());
}

void tst_MeetingWindowMediaFiles::addButtonAppends()
{
    QVERIFY(pick({media(QStringLiteral("clip.mp4"))}));
    QTRY_VERIFY(_fixture.window()->mediaPlayer());
    ShareMediaPlayer *player = _fixture.window()->mediaPlayer();
    _nextChoice = QStringList{media(QStringLiteral("tone.wav")), media(QStringLiteral("broken.mp4"))};
    QTest::mouseClick(player->form()->addBtn, Qt::LeftButton);
    QCOMPARE(player->playlist()->mediaCount(), 2);
    QCOMPARE(player->playlist()->current(), media(QStringLiteral("clip.mp4")));
    QCOMPARE(_dialogs.last().split(QLatin1Char('|')).at(3), QStringLiteral("MeetingWindow"));
    QTRY_VERIFY(_fixture.toasts().contains(QStringLiteral("无法识别该文件")));
}

void tst_MeetingWindowMediaFiles::closingThePlayerEndsTheShare_data()
{
    QTest::addColumn<bool>("confirmed"); // the engine has reported the share's start
    QTest::newRow("a running share") << true;
    QTest::newRow("a start the engine has not confirmed") << false;
}

void tst_MeetingWindowMediaFiles::closingThePlayerEndsTheShare()
{
    QFETCH(bool, confirmed);
    QVERIFY(_fixture.join());
    if (!confirmed)
        _fixture.answer(MeetingShareSlots::startContentSharing); // recorded, not answered
    const int starts = _fixture.session.requests(MeetingShareSlots::startContentSharing);
    QVERIFY(pick({media(QStringLiteral("clip.mp4"))}));
    QTRY_VERIFY(_fixture.window()->mediaPlayer());
    QTRY_COMPARE(_fixture.kind(), 2);
    QPointer<ShareMediaPlayer> player = _fixture.window()->mediaPlayer();
    // The player asks for the share once its start timers have run.
    QTRY_VERIFY(_fixture.session.requests(MeetingShareSlots::startContentSharing) > starts);
    if (confirmed)
        QTRY_VERIFY(OrvaSdkAdaptor::getInstance()->isContentSharing());
    const int stops = _fixture.session.requests(MeetingShareSlots::stopContentSharing);
    QTest::mouseClick(player->form()->closeBtn, Qt::LeftButton);
    QVERIFY(!_fixture.window()->mediaPlayer());
    QVERIFY(player); // deleted later: the close is still being delivered
    QTRY_VERIFY(player.isNull());
    QTRY_VERIFY(_fixture.session.requests(MeetingShareSlots::stopContentSharing) > stops);
    QTRY_COMPARE(_fixture.kind(), 0);
    QTRY_VERIFY(!OrvaSdkAdaptor::getInstance()->isContentSharing());
}

void tst_MeetingWindowMediaFiles::contentStoppedClosesThePlayer_data()
{
    QTest::addColumn<bool>("replacing"); // the player switches the kind of file: the stop is ignored
    QTest::newRow("the share ends") << false;
    QTest::newRow("while the player switches files") << true;
}

void tst_MeetingWindowMediaFiles::contentStoppedClosesThePlayer()
{
    QFETCH(bool, replacing);
    QVERIFY(pick({media(QStringLiteral("tone.wav")), media(QStringLiteral("clip.mp4"))}));
    QTRY_VERIFY(_fixture.window()->mediaPlayer());
    QTRY_COMPARE(_fixture.kind(), 2);
    QPointer<ShareMediaPlayer> player = _fixture.window()->mediaPlayer();
    if (replacing)
        player->playlist()->next(); // audio to video: action 6
    _fixture.reportContentState(0);
    if (replacing) {
        QTest::qWait(0);
        QVERIFY(player);
        QCOMPARE(_fixture.window()->mediaPlayer(), player.data());
    } else {
        QTRY_VERIFY(player.isNull());
        QVERIFY(!_fixture.window()->mediaPlayer());
    }
}

ZE_TEST_MAIN(tst_MeetingWindowMediaFiles)
#include "tst_MeetingWindowMediaFiles.moc"
