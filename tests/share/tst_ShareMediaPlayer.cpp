#include "OrvaSdkAdaptor.h"
#include "ShareMediaPack.h"
#include "ShareMediaPlayer.h"
#include "StandinTestClient.h"
#include "Ui_ShareMediaPlayer.h"
#include "ZeMeetingKitConfigs.h"
#include "ZePlayerAudioBackground.h"
#include "ZePlayerMediaItem.h"
#include "ZePlayerMenu.h"
#include "ZePictureCheck.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"
#include "ZeTestMedia.h"
#include "ZeVideoCell.h"
#include "ZeWidgetShot.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QParallelAnimationGroup>
#include <QPushButton>
#include <QResource>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWidgetAction>

#include <cmath>
#include <memory>

// The media player against the stand-in engine, which reads and plays the files the test makes:
// a change of the current file and the engine requests it makes, the engine's reports and the
// time display, the controls, and a video played to its end.
class tst_ShareMediaPlayer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void fileChange_data();
    void fileChange();
    void emptyPathStops();
    void engineEvents_data();
    void engineEvents();
    void timeText_data();
    void timeText();
    void lengthText_data();
    void lengthText();
    void positionsOutsideTheFile_data();
    void positionsOutsideTheFile();
    void endOfFileMovesOn_data();
    void endOfFileMovesOn();
    void playButtonByState_data();
    void playButtonByState();
    void seekByPressAndDrag();
    void volumeLevels_data();
    void volumeLevels();
    void muteAndBack();
    void doubleClickRules_data();
    void doubleClickRules();
    void deletingAnotherRowKeepsTheFile();
    void replaceKeepsOnlyTheNewFiles();
    void closeReportsThenStops();
    void foldAndMenu();
    void videoPlaysToItsEnd();

private:
    QString media(const QString &name) const { return _media.filePath(name); }
    std::unique_ptr<ShareMediaPlayer> makePlayer(const QStringList &files);
    void inject(int type, int position, int duration = 0, bool applyVolume = false);
    int count(int slot) const { return _standin.requestCount(slot); }
    QJsonObject last(int slot) const { return QJsonDocument::fromJson(_standin.lastArguments(slot)).object(); }
    void holdCapture() { _standin.setAnswer(95, 0, {}); }

    StandinTestClient _standin;
    QDir _media;
};

namespace {

constexpr int kSlotStartSharing = 93;
constexpr int kSlotStopSharing = 94;
constexpr int kSlotStartCapture = 95;
constexpr int kSlotPause = 96;
constexpr int kSlotResume = 97;
constexpr int kSlotStopCapture = 98;
constexpr int kSlotSeek = 106;
constexpr int kSlotVolume = 107;

QList<int> playerActions(const QSignalSpy &spy)
{
    QList<int> actions;
    for (const QVariantList &args : spy)
        actions << int(args.at(0).value<ShareMediaPlayer::Action>());
    return actions;
}

bool playerTimersIdle(ShareMediaPlayer &player)
{
    return !player.shareTimerA()->isActive() && !player.shareTimerB()->isActive();
}

} // namespace

void tst_ShareMediaPlayer::initTestCase()
{
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));
    ZeMeetingKitConfigs configs;
    configs.logPath = QDir(ZeTestEnv::home()).filePath(QStringLiteral("logs"));
    QCOMPARE(OrvaSdkAdaptor::getInstance()->init(configs), 0);
    // The player's pictures come from its run-time bundle, built beside the program.
    QVERIFY(QResource::registerResource(ZeTestEnv::buildDir() + QStringLiteral("/bin/ZePlayer.rcc")));
    _media = QDir(QDir(ZeTestEnv::home()).filePath(QStringLiteral("media")));
    QVERIFY2(ZeTestMedia::writeSet(_media.path(), &error), qPrintable(error));
}

void tst_ShareMediaPlayer::init()
{
    _standin.clearAnswer(95);
}

void tst_ShareMediaPlayer::cleanup()
{
    _standin.clearAnswer(95);
    OrvaSdkAdaptor::getInstance()->stopContentCapture();
    _standin.flush();
    QTest::qWait(0);
}

std::unique_ptr<ShareMediaPlayer> tst_ShareMediaPlayer::makePlayer(const QStringList &files)
{
    auto player = std::make_unique<ShareMediaPlayer>(false);
    player->updateMediaList(files);
    player->show();
    return player;
}

void tst_ShareMediaPlayer::inject(int type, int position, int duration, bool applyVolume)
{
    OrvaSDK::ZeMediaFileEventArg arg;
    arg.positionMs = position;
    arg.durationMs = duration;
    arg.applyVolume = applyVolume;
    _standin.inject([type, arg](OrvaSDK::IOrvaSDKCallbacks *cb) {
        cb->onShareMediaFileStatusChanged(OrvaSDK::ZeMediaFileEventType(type), arg);
    });
    _standin.flush();
    // The bridge has queued the report to this thread.
    QCoreApplication::processEvents();
}

// ---------------------------------------------------------------------------------------------
// File change

void tst_ShareMediaPlayer::fileChange_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QList<int>>("actions");    // emitted by the change to the second file
    QTest::addColumn<int>("startRequests");     // start-sharing requests of the second file
    QTest::addColumn<bool>("emptied");
    QTest::newRow("same kind") << "clip.mp4" << "clip #1 100%.mp4" << QList<int>{} << 1 << false;
    QTest::newRow("audio to video") << "tone.wav" << "clip.mp4" << QList<int>{6} << 2 << false;
    // An unrecognised file goes on as a new kind would: kind 0 is asked for twice.
    QTest::newRow("unrecognised after video") << "clip.mp4" << "broken.mp4" << QList<int>{} << 2 << true;
    QTest::newRow("unrecognised after audio") << "tone.wav" << "notes.avi" << QList<int>{5} << 2 << false;
}

void tst_ShareMediaPlayer::fileChange()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QList<int>, actions);
    QFETCH(int, startRequests);
    QFETCH(bool, emptied);
    holdCapture();
    const int sharesBefore = count(kSlotStartSharing);
    const int capturesBefore = count(kSlotStartCapture);
    auto player = makePlayer({media(first), media(second)});
    // The first recognised file: two identical start requests, timer A's first.
    QVERIFY(player->shareTimerA()->isActive() && player->shareTimerB()->isActive());
    QCOMPARE(count(kSlotStartCapture), capturesBefore + 1);
    QCOMPARE(last(kSlotStartCapture).value(QStringLiteral("type")).toInt(), 3);
    QCOMPARE(last(kSlotStartCapture).value(QStringLiteral("content")).toObject().value(QStringLiteral("name")).toString(),
             media(first));
    QTRY_VERIFY(playerTimersIdle(*player));
    QTRY_COMPARE(count(kSlotStartSharing), sharesBefore + 2);
    const int firstKind = player->fileKind();
    QCOMPARE(last(kSlotStartSharing).value(QStringLiteral("mode")).toInt(), firstKind);
    QCOMPARE(player->form()->titleLabel->text(), first);

    QSignalSpy spy(player.get(), &ShareMediaPlayer::mediaAction);
    const int stopsBefore = count(kSlotStopCapture);
    player->playlist()->next();
    QCOMPARE(playerActions(spy), actions);
    if (actions == QList<int>{5})
        QCOMPARE(spy.at(0).at(1).toInt(), 0);
    QVERIFY(count(kSlotStopCapture) > stopsBefore);
    QTRY_VERIFY(playerTimersIdle(*player));
    QTRY_COMPARE(count(kSlotStartSharing), sharesBefore + 2 + startRequests);
    QCOMPARE(player->playlist()->mediaCount(), emptied ? 0 : 2);
    QCOMPARE(player->rows().size(), emptied ? 0 : 2);
    QCOMPARE(player->form()->playListInfoLabel->text(), emptied ? QStringLiteral("0个本地文件") : QStringLiteral("2个本地文件"));
    if (!emptied)
        QCOMPARE(player->form()->titleLabel->text(), second);
}

void tst_ShareMediaPlayer::emptyPathStops()
{
    holdCapture();
    auto player = makePlayer({media(QStringLiteral("clip.mp4"))});
    const int stops = count(kSlotStopCapture);
    Q_EMIT player->rows().at(0)->deleteMedia(player->rows().at(0));
    QCOMPARE(player->playlist()->mediaCount(), 0);
    QVERIFY(count(kSlotStopCapture) > stops);
    QCOMPARE(player->form()->titleLabel->text(), QString());
    QVERIFY(!player->form()->playBtn->isEnabled());
}

// ---------------------------------------------------------------------------------------------
// Engine events and time

void tst_ShareMediaPlayer::engineEvents_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("applyVolume");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("pausePicture");
    QTest::addColumn<bool>("turning"); // the record player's flag
    QTest::addColumn<int>("volumeRequests");
    QTest::newRow("0 duration") << "tone.wav" << 0 << false << 0 << false << true << 0;
    QTest::newRow("1 opened") << "tone.wav" << 1 << false << 4 << false << true << 0;
    QTest::newRow("2 playing, audio") << "tone.wav" << 2 << true << 1 << true << true << 1;
    QTest::newRow("2 playing, no flag") << "clip.mp4" << 2 << false << 1 << true << true << 0;
    QTest::newRow("3 paused, audio") << "tone.wav" << 3 << false << 2 << false << false << 0;
    QTest::newRow("3 paused, video") << "clip.mp4" << 3 << false << 2 << false << true << 0;
    QTest::newRow("4 stopped, audio") << "tone.wav" << 4 << false << 3 << false << false << 0;
    QTest::newRow("9 unknown") << "tone.wav" << 9 << false << 3 << false << true << 0;
}

void tst_ShareMediaPlayer::engineEvents()
{
    QFETCH(QString, file);
    QFETCH(int, type);
    QFETCH(bool, applyVolume);
    QFETCH(int, state);
    QFETCH(bool, pausePicture);
    QFETCH(bool, turning);
    QFETCH(int, volumeRequests);
    holdCapture();
    auto player = makePlayer({media(file)});
    const int volumes = count(kSlotVolume);
    inject(type, 0, 2000, applyVolume);
    QTRY_COMPARE(player->playState(), state);
    QCOMPARE(player->form()->playBtn->styleSheet().contains(QLatin1String("pause_normal")), pausePicture);
    QCOMPARE(player->form()->audioBGContainer->isPlaying(), turning);
    QCOMPARE(count(kSlotVolume), volumes + volumeRequests);
    if (volumeRequests)
        QCOMPARE(last(kSlotVolume).value(QStringLiteral("volume")).toDouble(), 0.5);
}

void tst_ShareMediaPlayer::timeText_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << "00:00";
    QTest::newRow("5:07") << qint64(307999) << "05:07";
    QTest::newRow("one second less than an hour") << qint64(3599000) << "59:59";
    QTest::newRow("an hour") << qint64(3600000) << "01:00:00";
    QTest::newRow("25 hours") << qint64((25 * 3600 + 61) * 1000) << "25:01:01";
    QTest::newRow("123 hours") << qint64(123) * 3600000 << "123:00:00";
}

void tst_ShareMediaPlayer::timeText()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(ShareMediaPlayer::timeText(ms), text);
}

// A length is rounded to its nearest second, a position (above) is not: the last frame of a
// 12-second clip at 25 frames a second starts at 11.96 s.
void tst_ShareMediaPlayer::lengthText_data()
{
    QTest::addColumn<qint64>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("300 frames at 25 a second") << qint64(11960) << "00:12";
    QTest::newRow("12 s") << qint64(12000) << "00:12";
    QTest::newRow("just under half a second over") << qint64(12499) << "00:12";
    QTest::newRow("half a second over") << qint64(12500) << "00:13";
    QTest::newRow("nothing") << qint64(0) << "00:00";
    QTest::newRow("an hour less a frame") << qint64(3599960) << "01:00:00";
}

void tst_ShareMediaPlayer::lengthText()
{
    QFETCH(qint64, ms);
    QFETCH(QString, text);
    QCOMPARE(ShareMediaPlayer::lengthText(ms), text);
}

void tst_ShareMediaPlayer::positionsOutsideTheFile_data()
{
    QTest::addColumn<int>("duration");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("knob"); // "start", "end" or "middle"
    QTest::addColumn<QString>("label");
    QTest::newRow("middle") << 2000 << 1000 << "middle"
                            << "<font color = #e5ffffff >00:01/</font><font color = #99ffffff >00:02</font>";
    QTest::newRow("past the end") << 2000 << 9000 << "end"
                                  << "<font color = #e5ffffff >00:09/</font><font color = #99ffffff >00:02</font>";
    QTest::newRow("negative") << 2000 << -500 << "start"
                              << "<font color = #e5ffffff >00:00/</font><font color = #99ffffff >00:02</font>";
    QTest::newRow("unknown length") << 0 << 1000 << "start"
                                    << "<font color = #e5ffffff >00:01/</font><font color = #99ffffff >00:00</font>";
    QTest::newRow("negative length") << -10 << 1000 << "start"
                                     << "<font color = #e5ffffff >00:01/</font><font color = #99ffffff >00:00</font>";
}

void tst_ShareMediaPlayer::positionsOutsideTheFile()
{
    QFETCH(int, duration);
    QFETCH(int, position);
    QFETCH(QString, knob);
    QFETCH(QString, label);
    holdCapture();
    auto player = makePlayer({media(QStringLiteral("clip.mp4"))});
    QVERIFY(QTest::qWaitForWindowExposed(player.get()));
    inject(0, 0, duration);
    inject(5, position, duration);
    QTRY_COMPARE(player->timeLabel()->text(), label);
    const int span = player->form()->timeAxis->width() - player->seekKnob()->width();
    const int x = player->seekKnob()->x();
    if (knob == QLatin1String("start"))
        QCOMPARE(x, 0);
    else if (knob == QLatin1String("end"))
        QCOMPARE(x, span);
    else
        QCOMPARE(x, span / 2);
    QVERIFY(player->form()->timeAxis->styleSheet().contains(
        QStringLiteral("stop:%1 #53bbff").arg(QString::number(double(float(x) / float(player->form()->timeAxis->width()))))));
}

void tst_ShareMediaPlayer::endOfFileMovesOn_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("after");
    QTest::newRow("to the next file") << 0 << "tone.wav";
    QTest::newRow("last file, sequential") << 1 << "tone.wav";
}

void tst_ShareMediaPlayer::endOfFileMovesOn()
{
    QFETCH(int, current);
    QFETCH(QString, after);
    holdCapture();
    auto player = makePlayer({media(QStringLiteral("clip.mp4")), media(QStringLiteral("tone.wav"))});
    if (current == 1)
        player->playlist()->next();
    QSignalSpy changes(player->playlist(), &ShareMediaPack::mediaChange);
    inject(0, 0, 2000);
    inject(5, 2000, 2000);
    QTRY_VERIFY(player->nextFileTimer()->isActive());
    QCOMPARE(player->nextFileTimer()->interval(), 500);
    QTRY_VERIFY(!player->nextFileTimer()->isActive());
    QCOMPARE(changes.count(), current == 0 ? 1 : 0);
    QCOMPARE(player->playlist()->current(), media(after));
}

// ---------------------------------------------------------------------------------------------
// Controls

void tst_ShareMediaPlayer::playButtonByState_data()
{
    QTest::addColumn<int>("event"); // the engine's last report
    QTest::addColumn<int>("slot");  // the request the play button makes
    QTest::addColumn<QList<int>>("actions");
    QTest::newRow("playing: pause") << 2 << kSlotPause << QList<int>{2};
    QTest::newRow("paused: resume") << 3 << kSlotResume << QList<int>{3};
    QTest::newRow("ready: start") << 0 << kSlotStartCapture << QList<int>{3};
    QTest::newRow("stopped: restart the file") << 4 << kSlotStartCapture << QList<int>{};
}

void tst_ShareMediaPlayer::playButtonByState()
{
    QFETCH(int, event);
    QFETCH(int, slot);
    QFETCH(QList<int>, actions);
    holdCapture();
    auto player = makePlayer({media(QStringLiteral("clip.mp4"))});
    inject(event, 0, 2000);
    QTRY_VERIFY(player->playState() != ShareMediaPlayer::Stopped || event == 4);
    QTRY_VERIFY(playerTimersIdle(*player));
    QSignalSpy spy(player.get(), &ShareMediaPlayer::mediaAction);
    const int before = count(slot);
    QTest::mouseClick(player->form()->playBtn, Qt::LeftButton);
    QCOMPARE(count(slot), before + 1);
    QCOMPARE(playerActions(spy), actions);
}

void tst_ShareMediaPlayer::seekByPressAndDrag()
{
    holdCapture();
    auto player = makePlayer({media(QStringLiteral("clip.mp4"))});
    QVERIFY(QTest::qWaitForWindowExposed(player.get()));
    inject(0, 0, 2000);
    QTRY_COMPARE(player->duration(), qint64(2000));
    QWidget *axis = player->form()->timeAxis;
    QWidget *container = player->form()->timeAxisContainer;
    const int span = axis->width() - player->seekKnob()->width();
    const QPoint middle = axis->geometry().center();
    QTest::mousePress(container, Qt::LeftButton, Qt::NoModifier, middle);
    QCOMPARE(player->seekKnob()->x(), middle.x() - 7);
    const int seeks = count(kSlotSeek);
    QTest::mouseRelease(container, Qt::LeftButton, Qt::NoModifier, middle);
    QCOMPARE(count(kSlotSeek), seeks + 1);
    QCOMPARE(qint64(last(kSlotSeek).value(QStringLiteral("position")).toDouble()),
             qint64(double(middle.x() - 7) / span * 2000));

    // Pressed at the very left, dragged past the right end: the knob stays on the bar.
    QTest::mousePress(container, Qt::LeftButton, Qt::NoModifier, QPoint(0, middle.y()));
    QCOMPARE(player->seekKnob()->x(), 0);
    QMouseEvent drag(QEvent::MouseMove, QPoint(axis->width() + 50, middle.y()),
                     container->mapToGlobal(QPoint(axis->width() + 50, middle.y())), Qt::LeftButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(container, &drag);
    QCOMPARE(player->seekKnob()->x(), span);
    QTest::mouseRelease(container, Qt::LeftButton, Qt::NoModifier, QPoint(axis->width() + 50, middle.y()));
    QCOMPARE(qint64(last(kSlotSeek).value(QStringLiteral("position")).toDouble()), qint64(2000));
}

void tst_ShareMediaPlayer::volumeLevels_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QString>("style");
    QTest::newRow("0.7 high") << 0.7 << "image: url(:/icons/mic_high.png);  border: 0px;";
    QTest::newRow("0.3 middle") << 0.3 << "image: url(:/icons/mic_mid.png);  border: 0px;";
    QTest::newRow("0.1 low") << 0.1 << "image: url(:/icons/mic_low.png);  border: 0px;";
    QTest::newRow("0 muted icon") << 0.0 << "image: url(:/icons/mic_mute.png);  border: 0px;";
}

void tst_ShareMediaPlayer::volumeLevels()
{
    QFETCH(double, ratio);
    QFETCH(QString, style);
    holdCapture();
    auto player = makePlayer({media(QStringLiteral("clip.mp4"))});
    QVERIFY(QTest::qWaitForWindowExposed(player.get()));
    QCOMPARE(player->form()->micBtn->styleSheet(), QStringLiteral("image: url(:/icons/mic_mid.png); border: 0px;"));
    QWidget *container = player->form()->volumeAxisContainer;
    const int span = player->form()->volumeAxis->width() - player->form()->volumeSlider->width();
    // A press centres the knob on the cursor: aim so that its left edge lands at ratio x span.
    const int x = int(std::lround(ratio * span));
    const QPoint at(x == 0 ? 0 : x + player->form()->volumeSlider->width() / 2, player->form()->volumeAxis->geometry().center().y());
    QTest::mousePress(container, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(container, Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(player->form()->micBtn->styleSheet(), style);
    QCOMPARE(last(kSlotVolume).value(QStringLiteral("volume")).toDouble(), double(float(x) / float(span)));
    QVERIFY(!player->isMuted());
}

void tst_ShareMediaPlayer::muteAndBack()
{
    holdCapture();
    auto player = makePlayer({media(QStringLiteral("clip.mp4"))});
    QVERIFY(QTest::qWaitForWindowExposed(player.get()));
    QTest::mouseClick(player->form()->micBtn, Qt::LeftButton);
    QVERIFY(player->isMuted());
    QCOMPARE(last(kSlotVolume).value(QStringLiteral("volume")).toDouble(), 0.0);
    QCOMPARE(player->form()->micBtn->styleSheet(), ShareMediaPlayer::micStyle(ShareMediaPlayer::VolumeMuted));
    QCOMPARE(player->form()->volumeSlider->x(), 0);
    QTest::mouseClick(player->form()->micBtn, Qt::LeftButton);
    QVERIFY(!player->isMuted());
    QCOMPARE(last(kSlotVolume).value(QStringLiteral("volume")).toDouble(), 0.5);
    QCOMPARE(player->form()->micBtn->styleSheet(), ShareMediaPlayer::micStyle(ShareMediaPlayer::VolumeMiddle));
    QCOMPARE(player->form()->volumeSlider->x(), 30);
}

void tst_ShareMediaPlayer::doubleClickRules_data()
{
    QTest::addColumn<int>("event");
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("switches");
    QTest::newRow("playing, another row") << 2 << 1 << true;
    QTest::newRow("playing, the current row") << 2 << 0 << false;
    QTest::newRow("stopped, the current row") << 4 << 0 << true;
    QTest::newRow("paused, another row") << 3 << 1 << false;
}

void tst_ShareMediaPlayer::doubleClickRules()
{
    QFETCH(int, event);
    QFETCH(int, row);
    QFETCH(bool, switches);
    holdCapture();
    auto player = makePlayer({media(QStringLiteral("clip.mp4")), media(QStringLiteral("clip #1 100%.mp4"))});
    inject(event, 0, 2000);
    QTRY_VERIFY(player->playState() == (event == 2 ? 1 : event == 3 ? 2 : 3));
    QSignalSpy changes(player->playlist(), &ShareMediaPack::mediaChange);
    QMetaObject::invokeMethod(player.get(), "on_playListWidget_cellDoubleClicked", Q_ARG(int, row), Q_ARG(int, 0));
    QCOMPARE(changes.count(), switches ? 1 : 0);
    QCOMPARE(player->rows().at(row)->itemState() == ZePlayerMediaItem::Current, switches || row == 0);
}

void tst_ShareMediaPlayer::deletingAnotherRowKeepsTheFile()
{
    holdCapture();
    auto player = makePlayer({media(QStringLiteral("clip.mp4")), media(QStringLiteral("tone.wav")),
                              media(QStringLiteral("clip #1 100%.mp4"))});
    QSignalSpy changes(player->playlist(), &ShareMediaPack::mediaChange);
    ZePlayerMediaItem *other = player->rows().at(2);
    Q_EMIT other->deleteMedia(other);
    QCOMPARE(changes.count(), 0);
    QCOMPARE(player->playlist()->current(), media(QStringLiteral("clip.mp4")));
    QCOMPARE(player->rows().size(), 2);
    QCOMPARE(player->form()->playListWidget->rowCount(), 2);

    // The current row moves playback on to the file after it.
    ZePlayerMediaItem *current = player->rows().at(0);
    Q_EMIT current->deleteMedia(current);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(player->playlist()->current(), media(QStringLiteral("tone.wav")));
    QCOMPARE(player->rows().size(), 1);
}

void tst_ShareMediaPlayer::replaceKeepsOnlyTheNewFiles()
{
    holdCapture();
    auto player = makePlayer({media(QStringLiteral("clip.mp4")), media(QStringLiteral("tone.wav")),
                              media(QStringLiteral("full-hd.mp4"))});
    player->replaceMediaList({media(QStringLiteral("clip #1 100%.mp4")), media(QStringLiteral("tone.wav"))});
    QCOMPARE(player->playlist()->mediaCount(), 2);
    QCOMPARE(player->playlist()->at(0), media(QStringLiteral("clip #1 100%.mp4")));
    QCOMPARE(player->playlist()->current(), media(QStringLiteral("clip #1 100%.mp4")));
    QCOMPARE(player->rows().size(), 2);
    QCOMPARE(player->rows().at(0)->itemState(), ZePlayerMediaItem::Current);
    QCOMPARE(player->rows().at(0)->titleLabel()->text(), QStringLiteral("· clip #1 100%.mp4"));
    QCOMPARE(player->form()->playListInfoLabel->text(), QStringLiteral("2个本地文件"));
}

void tst_ShareMediaPlayer::closeReportsThenStops()
{
    holdCapture();
    auto player = makePlayer({media(QStringLiteral("clip.mp4"))});
    QStringList order;
    const int stops = count(kSlotStopCapture);
    connect(player.get(), &ShareMediaPlayer::mediaAction, this, [&](ShareMediaPlayer::Action action) {
        order << QStringLiteral("action %1, stops %2").arg(int(action)).arg(count(kSlotStopCapture) - stops);
    });
    QTest::mouseClick(player->form()->closeBtn, Qt::LeftButton);
    QCOMPARE(order, QStringList{QStringLiteral("action 4, stops 0")});
    QCOMPARE(count(kSlotStopCapture), stops + 1);
    QCOMPARE(player->playlist()->mediaCount(), 0);
    QVERIFY(!player->isVisible());

    // A later first hand-over never asks to replace a share; a player made while sharing asks
    // once, when files are added to a list that has some.
    ShareMediaPlayer sharing(true);
    QSignalSpy spy(&sharing, &ShareMediaPlayer::mediaAction);
    sharing.updateMediaList({media(QStringLiteral("clip.mp4"))});
    QVERIFY(!playerActions(spy).contains(5));
    sharing.updateMediaList({media(QStringLiteral("clip #1 100%.mp4"))});
    sharing.updateMediaList({media(QStringLiteral("clip #1 100%.mp4"))});
    QCOMPARE(playerActions(spy).count(5), 1);
}

void tst_ShareMediaPlayer::foldAndMenu()
{
    holdCapture();
    auto player = makePlayer({media(QStringLiteral("tone.wav")), media(QStringLiteral("clip.mp4"))});
    QVERIFY(QTest::qWaitForWindowExposed(player.get()));
    inject(0, 0, 2000);
    inject(2, 0, 2000);
    inject(5, 700, 2000);
    QTRY_COMPARE(player->playState(), 1);
    QVERIFY(player->form()->audioBGContainer->isVisible());
    for (int i = 0; i < 40; ++i) // the record turns and the arm swings in for the picture
        player->form()->audioBGContainer->repaint();
    ZeWidgetShot::save(player.get(), QStringLiteral("player_audio"));

    QTest::mousePress(player->foldButton(), Qt::LeftButton);
    QVERIFY(player->isFolded());
    QVERIFY(player->foldAnimation());
    player->foldAnimation()->setCurrentTime(100);
    QTRY_COMPARE(player->form()->playListContainer->width(), 0);
    QCOMPARE(player->foldButton()->x(), 0);
    QVERIFY(player->foldButton()->styleSheet().contains(QLatin1String("expand_normal")));
    ZeWidgetShot::save(player.get(), QStringLiteral("player_folded"));
    QTest::mousePress(player->foldButton(), Qt::LeftButton);
    player->foldAnimation()->setCurrentTime(100);
    QTRY_COMPARE(player->form()->playListContainer->width(), 220);
    QVERIFY(player->foldButton()->styleSheet().contains(QLatin1String("fold_normal")));

    // The play-mode menu: shown below its button, the choice goes to the playlist.
    QTimer::singleShot(0, this, [&player] {
        auto *menu = player->findChild<ZePlayerMenu *>();
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        ZeWidgetShot::saveFromScreen(player.get(), QStringLiteral("player_menu_open"));
        QWidget *loop = qobject_cast<QWidgetAction *>(menu->actions().at(2))->defaultWidget();
        QTest::mousePress(loop, Qt::LeftButton, Qt::NoModifier, loop->rect().center());
    });
    QTest::mouseClick(player->form()->playModeBtn, Qt::LeftButton);
    QCOMPARE(player->playMode(), QMediaPlaylist::Loop);
    QCOMPARE(player->playlist()->playMode(), QMediaPlaylist::Loop);
    QVERIFY(player->form()->playModeBtn->styleSheet().contains(QLatin1String("loop_play_normal")));
}

// ---------------------------------------------------------------------------------------------
// The road: the stand-in plays the video to its end

void tst_ShareMediaPlayer::videoPlaysToItsEnd()
{
    auto player = makePlayer({media(QStringLiteral("clip.mp4")), media(QStringLiteral("tone.wav"))});
    QVERIFY(QTest::qWaitForWindowExposed(player.get()));
    QTRY_COMPARE(player->playState(), 1);
    QVERIFY2(player->duration() >= 1900 && player->duration() <= 2000, qPrintable(QString::number(player->duration())));
    QVERIFY(player->videoCell());
    QVERIFY(player->videoCell()->isVisible());
    // The content cell shows the local content, red in the video's first second and then blue, as
    // the window paints it (its own picture: under Xvfb without a compositing manager the cell's
    // translucent cover window hides its native GL surface on the screen).
    const auto shows = [&player](QRgb colour) {
        const QImage picture = ZePictureCheck::grabbedPicture(player.get());
        return ZePictureCheck::colourShare(picture, ZePictureCheck::areaIn(player->videoCell(), 0.2), colour, 80) > 0.9;
    };
    QTRY_VERIFY(shows(qRgb(255, 0, 0)));
    QTRY_VERIFY(player->timeLabel()->text().contains(QLatin1String("00:01/")));
    QTRY_VERIFY(shows(qRgb(0, 0, 255)));
    QVERIFY(player->seekKnob()->x() > 0);
    ZeWidgetShot::save(player.get(), QStringLiteral("player_video"));
    // The end of the video moves on to the WAV, which shows the record player.
    QTRY_COMPARE_WITH_TIMEOUT(player->playlist()->current(), media(QStringLiteral("tone.wav")), 10000);
    QTRY_COMPARE(player->fileKind(), 1);
    QVERIFY(player->form()->audioBGContainer->isVisible());
    QVERIFY(!player->videoCell());
}

ZE_TEST_MAIN(tst_ShareMediaPlayer)
#include "tst_ShareMediaPlayer.moc"
