#include "AudioModeDialog.h"
#include "MeetingCallFixture.h"
#include "MeetingSoundEffects.h"
#include "MeetingStateWidget.h"
#include "MeetingWindow.h"
#include "NoticeTestSupport.h"
#include "OrvaSdkAdaptor.h"
#include "ZeApplicationObserver.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeConfig.h"
#include "ZeMeetingWindow.h"
#include "ZeTestMain.h"
#include "ZeToolBarButton.h"
#include "ZeToolBarController.h"
#include "ZeVideoContainerWidget.h"
#include "ZeWidgetShot.h"

#include <QApplication>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSoundEffect>
#include <QTest>
#include <QTimer>
#include <QUrl>

using namespace OrvaSDK;

// The road of a call through the main meeting window: outgoing page and ring, the connected
// meeting with its clock, toolbar and video, the enter sound, the password page, the waiting room
// and the engine's switch to voice only.
class tst_MeetingWindowCallRoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void outgoingCallReachesTheRunningMeeting();
    void clockFormat_data();
    void clockFormat();
    void clockStoresTheResumeTimeEvery30Ticks();
    void wrongPasswordShowsThePasswordPageAndRedials();
    void waitingRoomHoldsAndAdmits_data();
    void waitingRoomHoldsAndAdmits();
    void voiceOnlySwitchesTheCamera();

private:
    int enterSoundsPlayed() const;
    MeetingCallFixture _fixture;
};

void tst_MeetingWindowCallRoad::initTestCase()
{
    QString error;
    QVERIFY2(_fixture.start(&error), qPrintable(error));
    NoticeTestSupport::captureLog();
}

void tst_MeetingWindowCallRoad::cleanup()
{
    QVERIFY(_fixture.finish());
}

int tst_MeetingWindowCallRoad::enterSoundsPlayed() const
{
    const QString line = QStringLiteral("startPlayAudioRing ") + ZeConfig::alertResPath();
    return int(std::count_if(NoticeTestSupport::logLines().cbegin(), NoticeTestSupport::logLines().cend(),
                             [&](const QString &l) { return l.endsWith(line); }));
}

void tst_MeetingWindowCallRoad::outgoingCallReachesTheRunningMeeting()
{
    const int layouts = _fixture.engine().count(MeetingTestEngine::ChangeLayout);
    QVERIFY(_fixture.call(QStringLiteral("8000001")));

    // Calling: the outgoing page and the looping ring.
    QCOMPARE(_fixture.statePage(), int(MeetingStateWidget::Outgoing));
    QVERIFY(_fixture.stateWidget()->isVisible());
    // Asked for in any case; played where a sound server is (tst_SoundServerWatch).
    QVERIFY(_fixture.window()->sounds());
    QCOMPARE(_fixture.window()->sounds()->lastSound(), ZeConfig::ringResPath());
    QVERIFY(_fixture.window()->sounds()->lastLoops());
    if (const QSoundEffect *ring = _fixture.window()->soundPlayer()) {
        QCOMPARE(ring->source(), QUrl::fromLocalFile(ZeConfig::ringResPath()));
        QCOMPARE(ring->loopCount(), int(QSoundEffect::Infinite));
    }
    ZeWidgetShot::save(_fixture.window(), QStringLiteral("meeting_call_outgoing"));

    // Connected: pages gone, ring stopped, toolbar shown, the first layout asked for.
    QVERIFY(_fixture.waitConnected());
    QVERIFY(_fixture.window()->findChild<QWidget *>(QStringLiteral("bottom_bar"))->isVisible());
    QVERIFY(_fixture.engine().count(MeetingTestEngine::ChangeLayout) > layouts);
    auto *container = _fixture.window()->findChild<ZeVideoContainerWidget *>();
    QTRY_VERIFY(container->videoCount() >= 4); // the local camera, Alice, Bob and Chen
    ZeToolBarButton *participants = _fixture.toolButton(ZeToolBarButton::TypeParticipants);
    QVERIFY(participants);
    // Alice, Bob and Chen with the user. Dana joins a few seconds after the connection by the
    // scenario's clock: on a slow machine she may be in already, and her enter sound then played
    // before it could be counted here.
    // In the language the program started in (the system's).
    const QString members = ZeToolBarController::tr("参会者");
    const QString beforeDana = members + QStringLiteral("(4)");
    const QString withDana = members + QStringLiteral("(5)");
    QTRY_VERIFY(participants->title() == beforeDana || participants->title() == withDana);
    const bool danaLater = participants->title() == beforeDana;
    const int sounds = enterSoundsPlayed();

    _fixture.clockTimer()->stop();
    const int shown = _fixture.shownSeconds();
    _fixture.tick();
    QCOMPARE(_fixture.clockLabel()->text(), QStringLiteral("00:%1").arg(shown + 1, 2, 10, QLatin1Char('0')));

    // Dana joins: one more participant and one enter sound for her.
    QTRY_COMPARE_WITH_TIMEOUT(participants->title(), withDana, 10000);
    QTRY_VERIFY(container->videoCount() >= 5);
    if (danaLater)
        QCOMPARE(enterSoundsPlayed(), sounds + 1);
    // The enter sound, once; without a sound server no effect is made (see tst_SoundServerWatch).
    QVERIFY(_fixture.window()->sounds());
    QCOMPARE(_fixture.window()->sounds()->lastSound(), ZeConfig::alertResPath());
    QVERIFY(!_fixture.window()->sounds()->lastLoops());
    if (const QSoundEffect *enter = _fixture.window()->soundPlayer()) {
        QCOMPARE(enter->source(), QUrl::fromLocalFile(ZeConfig::alertResPath()));
        QCOMPARE(enter->loopCount(), 1);
    }
    _fixture.tick();
    ZeWidgetShot::save(_fixture.window(), QStringLiteral("meeting_call_running"));
}

void tst_MeetingWindowCallRoad::clockFormat_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("first tick") << 1 << "00:01";
    QTest::newRow("last minute of the first hour") << 3599 << "59:59";
    QTest::newRow("one hour") << 3600 << "01:00:00";
    QTest::newRow("ten hours") << 36000 << "10:00:00";
}

// The running clock's label is checked by the road and the waiting room; ten hours of ticks
// (and the stored resume time every 30 of them) are too many to tick through here.
void tst_MeetingWindowCallRoad::clockFormat()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(MeetingWindow::clockText(seconds), text);
}

void tst_MeetingWindowCallRoad::clockStoresTheResumeTimeEvery30Ticks()
{
    QVERIFY(_fixture.call(QStringLiteral("8000002"), QStringLiteral("2468")));
    QVERIFY(_fixture.waitConnected());
    _fixture.clockTimer()->stop();
    ZeCache::instance()->set(0u, ZeCacheKey::meetingResumeLastTime());
    const int shown = _fixture.shownSeconds();
    const int toNext = 30 - shown % 30;
    _fixture.tick(toNext - 1);
    QCOMPARE(ZeCache::instance()->getInt64(ZeCacheKey::meetingResumeLastTime(), -1), qint64(0));
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    _fixture.tick();
    const qint64 stored = ZeCache::instance()->getInt64(ZeCacheKey::meetingResumeLastTime(), -1);
    QVERIFY2(stored >= before && stored <= QDateTime::currentSecsSinceEpoch(), qPrintable(QString::number(stored)));
}

void tst_MeetingWindowCallRoad::wrongPasswordShowsThePasswordPageAndRedials()
{
    const int calls = _fixture.engine().count(MeetingTestEngine::MakeCall);
    QVERIFY(_fixture.call(QStringLiteral("8000002")));
    QTRY_COMPARE(_fixture.statePage(), int(MeetingStateWidget::Password));
    QTRY_VERIFY(_fixture.stateWidget()->isVisible());
    QVERIFY(_fixture.finishedReasons().isEmpty());
    ZeWidgetShot::save(_fixture.window(), QStringLiteral("meeting_call_password"));

    auto *password = _fixture.stateWidget()->findChild<QLineEdit *>(QStringLiteral("et_password"));
    QVERIFY(password);
    QTest::keyClicks(password, QStringLiteral("2468"));
    Q_EMIT _fixture.stateWidget()->sigPasswordConfirm(password->text());
    QCOMPARE(_fixture.engine().count(MeetingTestEngine::MakeCall), calls + 2);
    QCOMPARE(_fixture.engine().last(MeetingTestEngine::MakeCall).value("number").toString(), QStringLiteral("8000002"));
    QVERIFY(_fixture.window()->sounds());
    QCOMPARE(_fixture.window()->sounds()->lastSound(), ZeConfig::ringResPath());
    QVERIFY(_fixture.waitConnected());
}

void tst_MeetingWindowCallRoad::waitingRoomHoldsAndAdmits_data()
{
    QTest::addColumn<QString>("language"); // the program's, which it gives the engine
    QTest::addColumn<QString>("notice");   // the service's, in that language
    QTest::newRow("Chinese") << "zh_CN" << QStringLiteral("请稍候，主持人即将邀请您入会");
    QTest::newRow("English") << "en_US" << QStringLiteral("Please wait, the host will let you in shortly");
}

// The scenario holds the user for six seconds, enough for the checks of the held page on a loaded
// machine before the admission comes. The page shows the service's notice in the language the
// program speaks to the service.
void tst_MeetingWindowCallRoad::waitingRoomHoldsAndAdmits()
{
    QFETCH(QString, language);
    QFETCH(QString, notice);
    const QString started = ZeApplicationObserver::instance()->currentLanguage();
    ZeApplicationObserver::instance()->setUpNewTranslator(language, true);
    OrvaSdkAdaptor::getInstance()->updateLocale(language);
    const auto restore = qScopeGuard([started] {
        ZeApplicationObserver::instance()->setUpNewTranslator(started, true);
        OrvaSdkAdaptor::getInstance()->updateLocale(started);
    });
    QVERIFY(_fixture.call(QStringLiteral("8000003")));
    auto *container = _fixture.window()->findChild<ZeVideoContainerWidget *>();
    QTRY_COMPARE(_fixture.statePage(), int(MeetingStateWidget::WaitingRoom));
    QVERIFY(_fixture.stateWidget()->isVisible());
    QCOMPARE(_fixture.engine().last(MeetingTestEngine::ChangeCallMode).value("callMode").toInt(), 7);
    QCOMPARE(container->layoutMode(), 16);
    // On hold the clock shows nothing.
    _fixture.clockTimer()->stop();
    _fixture.tick();
    QVERIFY(_fixture.clockLabel()->text().isEmpty());
    QTRY_COMPARE(_fixture.stateWidget()->findChild<QLabel *>(QStringLiteral("lb_tips"))->text(), notice);
    ZeWidgetShot::save(_fixture.window(), QStringLiteral("meeting_call_waiting_room_") + language);

    // Admitted: the call mode comes back and the meeting shows.
    QTRY_VERIFY_WITH_TIMEOUT(!_fixture.stateWidget()->isVisible(), 30000);
    QCOMPARE(_fixture.engine().last(MeetingTestEngine::ChangeCallMode).value("callMode").toInt(), 0);
    _fixture.tick();
    QVERIFY(!_fixture.clockLabel()->text().isEmpty());
}

void tst_MeetingWindowCallRoad::voiceOnlySwitchesTheCamera()
{
    QVERIFY(_fixture.call(QStringLiteral("8000002"), QStringLiteral("2468")));
    QVERIFY(_fixture.waitConnected());
    ZeToolBarButton *camera = _fixture.toolButton(ZeToolBarButton::TypeCamera);
    QVERIFY(camera);
    QTRY_VERIFY(camera->isEnabled());

    _fixture.engine().inject([](IOrvaSDKCallbacks *cb) { cb->onConfCallModeChanged(0, ZeCallMode_AudioOnly, "SIG::717"); });
    QTRY_VERIFY(!camera->isEnabled());
    QVERIFY(OrvaSdkAdaptor::getInstance()->isCameraClosed());
    AudioModeDialog *notice = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        notice = notice ? notice : qobject_cast<AudioModeDialog *>(widget);
    QVERIFY(notice);
    QVERIFY(notice->isVisible());
    AudioModeDialog limited;
    limited.setDialogType(AudioModeDialog::AudioModeLimited);
    QCOMPARE(notice->getCurrentTitle(), limited.getCurrentTitle());

    _fixture.engine().inject([](IOrvaSDKCallbacks *cb) { cb->onConfCallModeChanged(0, ZeCallMode_Normal, "SIG::718"); });
    QTRY_VERIFY(camera->isEnabled());
    AudioModeDialog lifted;
    lifted.setDialogType(AudioModeDialog::AudioModeLifted);
    QCOMPARE(notice->getCurrentTitle(), lifted.getCurrentTitle());
}

ZE_TEST_MAIN(tst_MeetingWindowCallRoad)
#include "tst_MeetingWindowCallRoad.moc"
