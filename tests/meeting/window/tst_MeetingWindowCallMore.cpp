#include "CloseMeetingAlert.h"
#include "ErrorCodeHelper.h"
#include "InvitedCallingDialog.h"
#include "MeetingCallFixture.h"
#include "MeetingNotifyWidget.h"
#include "MeetingSoundEffects.h"
#include "SoundServerWatch.h"
#include "MeetingStateWidget.h"
#include "MeetingWindow.h"
#include "NoticeTestSupport.h"
#include "OrvaSdkAdaptor.h"
#include "ZeAvatarCache.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeConfig.h"
#include "ZeImageView.h"
#include "ZeMeetingWindow.h"
#include "ZeTestEnv.h"
#include "ZeTestRun.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeToolBarButton.h"
#include "ZeToolBarController.h"
#include "ZeVideoContainerWidget.h"
#include "ZeWidgetShot.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QSoundEffect>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace OrvaSDK;

namespace {

// The argument that makes the test program run one meeting that quits the program at its end.
const char kQuitChildArgument[] = "--quit-after-call-child";

QString toastTextMeetingWindowCallMore()
{
    ZeToastDialog *toast = ZeToast::instance()->currentToast();
    return toast && toast->textLabel() ? toast->textLabel()->text() : QString();
}

int logCount(const QString &text, int from = 0)
{
    return NoticeTestSupport::logLines().mid(from).filter(text).size();
}

int enterSoundsPlayed()
{
    return logCount(QStringLiteral("startPlayAudioRing ") + ZeConfig::alertResPath());
}

// Counts the connections to the sound server that failed, as the toolkit's audio layer reports
// them (one line for each attempt); other lines go on to the handler before it.
class FailedSoundConnections
{
public:
    FailedSoundConnections() { _previous = qInstallMessageHandler(&FailedSoundConnections::_handle); }
    ~FailedSoundConnections() { qInstallMessageHandler(_previous); }
    int count() const { return _count; }

private:
    static void _handle(QtMsgType type, const QMessageLogContext &context, const QString &text)
    {
        if (text.contains(QLatin1String("pa_context_connect")))
            ++_count;
        if (_previous)
            _previous(type, context, text);
    }
    static inline std::atomic<int> _count{0}; // the audio layer may write from its own thread
    static inline QtMessageHandler _previous = nullptr;
};

// The abilities the service answers for the signed-in user, as the call scenario lists them.
const std::vector<int> kAbilities = {1, 2, 6, 7, 13, 15, 18, 21, 29};

void reportAbilities(MeetingTestEngine &engine, const std::vector<int> &abilities)
{
    engine.inject([abilities](IOrvaSDKCallbacks *cb) {
        ZeCapabilityResult result;
        result.abilities.resize(int32_t(abilities.size()));
        for (size_t i = 0; i < abilities.size(); ++i)
            result.abilities[int32_t(i)] = ZeAbilityType(abilities[i]);
        cb->onReportCapabilityResult(result);
    });
    engine.settle();
}

} // namespace

// More of the main meeting window's call road: the caller card of the outgoing page, the engine's
// disconnects and passive closes that end a meeting, the end for all with its address, quitting
// the program after the call, the member report while minimised to the floating window, the
// co-chair's waiting number and the host's camera control without its ability.
class tst_MeetingWindowCallMore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void callerCard_data();
    void callerCard();
    void disconnects_data();
    void disconnects();
    void passiveClose_data();
    void passiveClose();
    void endForAllSendsTheControlAddress();
    void quitAfterCallEndsTheProcess();
    void invitationNamesTheCaller_data();
    void invitationNamesTheCaller();
    void memberReportWhileMinimised_data();
    void memberReportWhileMinimised();
    void cochairWaitingNumber();
    void enterSoundIsOneEffectReplayed();
    void aNewSoundEndsTheOneBefore();
    void hostCameraControlNeedsItsAbility_data();
    void hostCameraControlNeedsItsAbility();

private:
    void _connect(const QString &number, const QString &password = QString());
    MeetingCallFixture _fixture;
};

void tst_MeetingWindowCallMore::initTestCase()
{
    QString error;
    QVERIFY2(_fixture.start(&error), qPrintable(error));
    NoticeTestSupport::captureLog();
    // The program loads the service's error texts at start-up; the disconnects show them.
    ErrorCodeHelper::instance()->initErrorCode(QString());
    QVERIFY(!ErrorCodeHelper::instance()->description(QStringLiteral("SIG:424")).isEmpty());
}

void tst_MeetingWindowCallMore::cleanup()
{
    QVERIFY(_fixture.finish());
}

void tst_MeetingWindowCallMore::_connect(const QString &number, const QString &password)
{
    QVERIFY(_fixture.call(number, password));
    QVERIFY(_fixture.waitConnected());
    _fixture.engine().settle();
}

// ---- Caller card

void tst_MeetingWindowCallMore::callerCard_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("name");   // empty: no card
    QTest::addColumn<QString>("avatar"); // the address the card loads; empty: the default picture
    QTest::addColumn<QString>("numberType");

    QTest::newRow("meeting, default picture") << "8000001"
                                              << "正在呼叫Weekly product review"
                                              << ""
                                              << "CONFERENCE";
    QTest::newRow("meeting with its avatar") << "8000008"
                                             << "正在呼叫Hosted planning"
                                             << "https://avatar.vemora.test/rooms/8000008.png"
                                             << "CONFERENCE";
    QTest::newRow("a participant's number") << "10005"
                                            << "正在呼叫Dana Park"
                                            << ""
                                            << "SOFT";
    QTest::newRow("unknown number: no card") << "9999999"
                                             << ""
                                             << ""
                                             << "";
}

void tst_MeetingWindowCallMore::callerCard()
{
    QFETCH(QString, number);
    QFETCH(QString, name);
    QFETCH(QString, avatar);
    QFETCH(QString, numberType);

    const int lines = NoticeTestSupport::logLines().size();
    const int cameras = _fixture.engine().count(MeetingTestEngine::StartCamera);
    QVERIFY(_fixture.call(number));
    auto *label = _fixture.stateWidget()->findChild<QLabel *>(QStringLiteral("tv_outgoing_name"));
    auto *picture = _fixture.stateWidget()->findChild<ZeImageView *>(QStringLiteral("iv_outgoing_call"));
    QVERIFY(label);
    QVERIFY(picture);
    if (name.isEmpty()) {
        QTRY_COMPARE(logCount(QStringLiteral("Call: onUserInfoByNumber code:404"), lines), 1);
        QVERIFY2(!label->text().startsWith(QStringLiteral("正在呼叫")), qPrintable(label->text()));
        return;
    }
    QTRY_COMPARE(label->text(), name);

    const QString fallback = ZeAvatarCache::instance()->getDefaultAvatar(numberType, number);
    if (avatar.isEmpty()) {
        // The default picture is one of the program's own and shows at once, cut to a circle.
        QCOMPARE(picture->loadState(), int(ZeImageView::Succeeded));
        const int radius = qRound(qMax(picture->height(), picture->width()) * 0.5);
        QCOMPARE(picture->succeededPixmap().toImage(),
                 ZeImageView::generatePixmap(QPixmap(fallback), radius).toImage());
    } else {
        // The card's own picture is fetched; the default one stands in should it fail.
        QTRY_VERIFY(_fixture.engine().last(185).value("url").toString() == avatar);
        QTRY_COMPARE(picture->loadState(), int(ZeImageView::Failed));
        QCOMPARE(picture->failedPixmap().toImage(), QPixmap(fallback).toImage());
    }
    // A single party's card shows the local camera behind the page, as the camera setting says.
    if (numberType == QLatin1String("SOFT"))
        QTRY_VERIFY(_fixture.engine().count(MeetingTestEngine::StartCamera) > cameras);
    // The call may have connected meanwhile: the state pages, drawn apart, still hold the card.
    ZeWidgetShot::save(_fixture.stateWidget(), QStringLiteral("meeting_call_outgoing_card_") + number);
}

// ---- Disconnects and passive closes

void tst_MeetingWindowCallMore::disconnects_data()
{
    QTest::addColumn<QByteArray>("numberType"); // of the connected call
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("generic"); // the table's text over the window, strip hidden, videos cleared
    QTest::addColumn<bool>("blackPages");
    QTest::addColumn<int>("delay");

    QTest::newRow("left, point-to-point") << QByteArray("SOFT") << "STATE:200" << false << false << 1;
    QTest::newRow("ended by the host") << QByteArray("CONFERENCE") << "SIG:424" << true << false << 2000;
    QTest::newRow("removed by the administrator") << QByteArray("CONFERENCE") << "SIG:704" << true << false << 2000;
    QTest::newRow("call-centre key") << QByteArray("CONFERENCE") << "CCC:1001" << true << true << 2000;
}

void tst_MeetingWindowCallMore::disconnects()
{
    QFETCH(QByteArray, numberType);
    QFETCH(QString, key);
    QFETCH(bool, generic);
    QFETCH(bool, blackPages);
    QFETCH(int, delay);

    _connect(QStringLiteral("8000002"), QStringLiteral("2468"));
    if (numberType != "CONFERENCE") {
        // The call turns out to be with a single party: its connected state carries no conference.
        _fixture.engine().inject([numberType](IOrvaSDKCallbacks *cb) {
            ZeCallStateInfo info;
            info.callState = ZeCallState_Connected;
            info.meetingId = "m-8000002";
            info.numberType = numberType.constData();
            cb->onCallStateChanged(info);
        });
        _fixture.engine().settle();
    }
    auto *container = _fixture.window()->findChild<ZeVideoContainerWidget *>();
    QTRY_VERIFY(container->videoCount() > 0);
    // The delay the meeting finished after, read while the window still exists: a short one
    // may run out before the test looks.
    int finishedAfter = -1;
    QPointer<MeetingWindow> window = _fixture.window();
    QObject listening; // the connection ends with this test function
    connect(_fixture.facade(), &ZeMeetingWindow::sigMeetingFinished, &listening, [window, &finishedAfter] {
        auto *timer = window ? window->findChild<QTimer *>(QStringLiteral("finishTimer")) : nullptr;
        finishedAfter = timer ? timer->interval() : -1;
    });

    const std::string reason = key.toStdString();
    _fixture.engine().inject([reason, numberType](IOrvaSDKCallbacks *cb) {
        ZeCallStateInfo info;
        info.callState = ZeCallState_Disconnected;
        info.disconnectReason = reason.c_str();
        info.number = "8000002";
        info.numberType = numberType.constData();
        cb->onCallStateChanged(info);
    });
    if (delay > 1) {
        QTimer *finish = nullptr;
        QTRY_VERIFY((finish = window->findChild<QTimer *>(QStringLiteral("finishTimer"))) != nullptr);
        QVERIFY(finish->isActive());
        auto *strip = window->findChild<MeetingNotifyWidget *>();
        if (generic) {
            // A key the table does not know leaves no text to compare.
            const QString text =
                ErrorCodeHelper::instance()->description(key).replace(QLatin1Char('\n'), QStringLiteral(" \n"));
            if (!text.isEmpty())
                QCOMPARE(toastTextMeetingWindowCallMore(), text);
            QVERIFY(!strip->isVisible());
            QCOMPARE(container->videoCount(), 0);
            QVERIFY(!_fixture.stateWidget()->isVisible());
        }
        QCOMPARE(_fixture.stateWidget()->styleSheet() == QLatin1String("QWidget{background:black}"), blackPages);
        if (key == QLatin1String("SIG:424"))
            ZeWidgetShot::save(window, QStringLiteral("meeting_call_ended_by_host"));
        QVERIFY(_fixture.finishedReasons().isEmpty());
        NoticeTestSupport::fireTimers(finish);
    }
    QTRY_COMPARE(_fixture.finishedReasons(), QStringList{key});
    QCOMPARE(finishedAfter, delay);
    QCOMPARE(_fixture.storedEndReason(), key);
    QTRY_VERIFY(_fixture.windowGone());
}

void tst_MeetingWindowCallMore::passiveClose_data()
{
    QTest::addColumn<bool>("secondDisplay");
    QTest::newRow("the window system closes the window") << false;
    QTest::newRow("the second display's window closes") << true;
}

// A close the user did not start from the window's own buttons leaves without the question a host
// of the own room gets from the hang-up.
void tst_MeetingWindowCallMore::passiveClose()
{
    QFETCH(bool, secondDisplay);
    _connect(QStringLiteral("6000001"));
    QTRY_VERIFY(_fixture.toolButton(ZeToolBarButton::TypeParticipants)->title().endsWith(QLatin1String("(3)")));
    const int drops = _fixture.engine().count(MeetingTestEngine::DropCall);
    const int ends = _fixture.engine().count(52);
    if (secondDisplay)
        _fixture.window()->onDualWindowClosed();
    else
        _fixture.window()->close();
    QVERIFY(!QApplication::activeModalWidget());
    QTRY_COMPARE(_fixture.engine().count(MeetingTestEngine::DropCall), drops + 1);
    QCOMPARE(_fixture.engine().count(52), ends);
    QTRY_COMPARE(_fixture.finishedReasons(), QStringList{QStringLiteral("STATE:200")});
    QCOMPARE(_fixture.storedEndReason(), QStringLiteral("STATE:200"));
    QTRY_VERIFY(_fixture.windowGone());
}

// ---- Ending for all, quitting after the call

void tst_MeetingWindowCallMore::endForAllSendsTheControlAddress()
{
    _connect(QStringLiteral("6000001"));
    QTRY_VERIFY(_fixture.toolButton(ZeToolBarButton::TypeParticipants)->title().endsWith(QLatin1String("(3)")));
    // The management record names the meeting-control address the end goes to.
    const std::string address = "https://mgmt.vemora.test/conf/m-6000001?token=a%2Fb";
    _fixture.engine().inject([address](IOrvaSDKCallbacks *cb) {
        ZeConfMgmtInfo mgmt;
        mgmt.chirmanUri = "10002@vemora.test";
        mgmt.confMgmtUrl = address.c_str();
        mgmt.muteMic = "unmute";
        mgmt.muteSpk = "unmute";
        mgmt.commonJson = "{}";
        cb->onConfMgmtChanged(mgmt);
    });
    _fixture.engine().settle();

    const int ends = _fixture.engine().count(52);
    bool asked = false;
    ModalAnswer answer([&asked](QWidget *modal) {
        auto *chooser = qobject_cast<CloseMeetingAlert *>(modal);
        asked = chooser != nullptr;
        if (chooser)
            NoticeTestSupport::press(NoticeTestSupport::buttonWithSign(chooser, 1));
    });
    _fixture.window()->toolBarClickEvent(ZeToolBarButton::TypeHangUp);
    QTRY_VERIFY(asked);
    QTRY_COMPARE(_fixture.engine().count(52), ends + 1);
    const QJsonObject args = _fixture.engine().last(52);
    QCOMPARE(args.value("text1").toString(), QString::fromStdString(address));
    QCOMPARE(args.value("text2").toString(), QStringLiteral("6000001"));
    QTRY_COMPARE(_fixture.finishedReasons(), QStringList{QStringLiteral("STATE:200")});
}

// The child's verdict lines, read by the parent test.
namespace {
int runQuitAfterCallChild(QApplication &app)
{
    MeetingCallFixture fixture;
    QString error;
    if (!fixture.start(&error)) {
        std::printf("start failed: %s\n", qPrintable(error));
        return 2;
    }
    if (!fixture.call(QStringLiteral("8000001")) || !fixture.waitConnected()) {
        std::printf("no meeting\n");
        return 3;
    }
    // As a URL-scheme request asks the facade for it.
    fixture.facade()->setQuitWhenCallfinish(true);
    // A participant's hang-up leaves without a question, on the window's next turn of the loop.
    fixture.window()->toolBarClickEvent(ZeToolBarButton::TypeHangUp);
    // Should the quit never come, the child ends with its own code instead of hanging the test.
    QTimer::singleShot(60000, &app, [&app] { app.exit(9); });
    const int code = app.exec();
    std::printf("loop ended: %d\n", code);
    std::printf("window shown: %d\n", fixture.window() && fixture.window()->isVisible() ? 1 : 0);
    std::printf("meeting finished told: %d\n", fixture.finishedReasons().isEmpty() ? 0 : 1);
    std::printf("end reason: %s\n", qPrintable(fixture.storedEndReason()));
    std::fflush(stdout);
    // The meeting is left to the program's shutdown, which a test process does not have: end here,
    // without tearing the held meeting and the engine down behind the finished loop.
    QDir(ZeTestEnv::home()).removeRecursively();
    std::_Exit(code);
}
} // namespace

void tst_MeetingWindowCallMore::quitAfterCallEndsTheProcess()
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kQuitChildArgument)});
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
    QVERIFY2(child.waitForFinished(90000), "the program did not end after the call");
    const QString out = QString::fromUtf8(child.readAllStandardOutput());
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QVERIFY2(child.exitCode() == 0, qPrintable(out));
    // The loop ended by the quit, the window hidden first, the controller never told.
    const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(lines.contains(QStringLiteral("loop ended: 0")), qPrintable(out));
    QVERIFY2(lines.contains(QStringLiteral("window shown: 0")), qPrintable(out));
    QVERIFY2(lines.contains(QStringLiteral("meeting finished told: 0")), qPrintable(out));
    QVERIFY2(lines.contains(QStringLiteral("end reason: STATE:200")), qPrintable(out));
}

// ---- Invitations

void tst_MeetingWindowCallMore::invitationNamesTheCaller_data()
{
    QTest::addColumn<bool>("inMeeting");
    QTest::newRow("no meeting: the incoming page") << false;
    QTest::newRow("in a meeting: the invitation dialog") << true;
}

// The home window hands an invitation on with the user's own name; the caller's name is the one
// the engine's call record carries.
void tst_MeetingWindowCallMore::invitationNamesTheCaller()
{
    QFETCH(bool, inMeeting);
    ZeCallInfo call;
    call.text1 = "10002@vemora.test";
    call.callNumber = "8000001";
    const QByteArray caller = QByteArray("Alice Wang").toBase64();
    call.inviterName = caller.constData();
    if (!inMeeting) {
        QVERIFY(_fixture.invite(QStringLiteral("Demo User"), QStringLiteral("10002@vemora.test")));
        QTRY_COMPARE(_fixture.statePage(), int(MeetingStateWidget::Incoming));
        // The fixture's invitation carries no caller: hand on the engine's record as home does.
        _fixture.facade()->onMeetingInvited(QStringLiteral("Demo User"), call, false, false);
        auto *name = _fixture.stateWidget()->findChild<QLabel *>(QStringLiteral("tv_invite_name"));
        QVERIFY(name);
        QTRY_COMPARE(name->text(), QStringLiteral("Alice Wang邀请您视频通话"));
        return;
    }
    _connect(QStringLiteral("8000002"), QStringLiteral("2468"));
    QString shown;
    ModalAnswer answer([&shown](QWidget *modal) {
        auto *dialog = qobject_cast<InvitedCallingDialog *>(modal);
        if (!dialog)
            return;
        shown = dialog->findChild<QLabel *>(QStringLiteral("invitedCallName"))->text();
        dialog->reject();
    });
    _fixture.facade()->onMeetingInvited(QStringLiteral("Demo User"), call, false, false);
    QTRY_VERIFY(answer.answered());
    QVERIFY2(shown.contains(QLatin1String("Alice Wang")), qPrintable(shown));
}

// ---- Members, host and camera control

void tst_MeetingWindowCallMore::memberReportWhileMinimised_data()
{
    QTest::addColumn<bool>("minimised");
    QTest::newRow("shown: the whole report") << false;
    QTest::newRow("minimised to the floating window: the toolbar only") << true;
}

void tst_MeetingWindowCallMore::memberReportWhileMinimised()
{
    QFETCH(bool, minimised);
    _connect(QStringLiteral("8000002"), QStringLiteral("2468"));
    ZeToolBarButton *participants = _fixture.toolButton(ZeToolBarButton::TypeParticipants);
    QVERIFY(participants->title().startsWith(QStringLiteral("参会者(")));
    auto *container = _fixture.window()->findChild<ZeVideoContainerWidget *>();
    // A speaker view that the report of a lone participant turns back into the gallery.
    container->setLayoutMode(1, false);
    if (minimised)
        _fixture.window()->handleMinimized(true);
    const int sounds = enterSoundsPlayed();

    // One participant joined (one entry): the enter sound's report; one is shown.
    _fixture.engine().inject([](IOrvaSDKCallbacks *cb) {
        ZeConfInfo info;
        info.totalPeopleNum = 7;
        info.totalEpCount = 7;
        info.totalDisplayPeopleNum = 1;
        info.pairs.resize(1);
        cb->onConfInfoChanged(info);
    });
    QTRY_COMPARE(participants->title(), QStringLiteral("参会者(7)"));
    _fixture.engine().settle();
    if (minimised) {
        QCOMPARE(enterSoundsPlayed(), sounds);
        QCOMPARE(container->layoutMode(), 1);
    } else {
        QCOMPARE(enterSoundsPlayed(), sounds + 1);
        QCOMPARE(container->layoutMode(), 0);
    }
}

// Every join asks for the enter sound; a large meeting fills with joins. The sound has one effect,
// made once and replayed: at most one effect, one connection attempt, for each sound file, and
// none at all without a sound server (tst_SoundServerWatch).
void tst_MeetingWindowCallMore::enterSoundIsOneEffectReplayed()
{
    _connect(QStringLiteral("8000002"), QStringLiteral("2468"));
    const FailedSoundConnections failed;
    const int played = enterSoundsPlayed();
    constexpr int kJoins = 20;
    for (int i = 0; i < kJoins; ++i) {
        // One participant in (one entry), then a plain report: the next join sounds again.
        _fixture.engine().inject([i](IOrvaSDKCallbacks *cb) {
            ZeConfInfo info;
            info.totalPeopleNum = 3 + i;
            info.totalEpCount = 3 + i;
            info.pairs.resize(1);
            cb->onConfInfoChanged(info);
            info.pairs.clear();
            cb->onConfInfoChanged(info);
        });
    }
    _fixture.engine().settle();
    QTRY_COMPARE(enterSoundsPlayed(), played + kJoins);
    const MeetingSoundEffects *sounds = _fixture.window()->sounds();
    QVERIFY(sounds);
    QCOMPARE(sounds->lastSound(), ZeConfig::alertResPath());
    QVERIFY(!sounds->lastLoops());
    // The ring of the call and the enter sound: at most one effect, one connection attempt, each.
    QVERIFY2(sounds->effectsMade() <= 2, qPrintable(QString::number(sounds->effectsMade())));
    QVERIFY2(failed.count() <= 2, qPrintable(QString::number(failed.count())));
}

// A participant comes in while the ring's file still loads: the one player ends the ring and
// plays the enter sound, as it does for any new sound.
void tst_MeetingWindowCallMore::aNewSoundEndsTheOneBefore()
{
    // A server named outright: the effects are made, whether they reach one or not.
    SoundServerWatch server({}, true);
    MeetingSoundEffects sounds(nullptr, &server);
    sounds.play(ZeConfig::ringResPath(), true);
    const QSoundEffect *ring = sounds.current();
    QVERIFY(ring);
    sounds.play(ZeConfig::alertResPath(), false);
    const QSoundEffect *enter = sounds.current();
    QVERIFY(enter);
    QCOMPARE(enter->source(), QUrl::fromLocalFile(ZeConfig::alertResPath()));
    QCOMPARE(enter->loopCount(), 1);
    QVERIFY(!ring->isPlaying());
    // The ring again: its effect is replayed, and no third one is made.
    sounds.play(ZeConfig::ringResPath(), true);
    QCOMPARE(sounds.current(), ring);
    QCOMPARE(ring->loopCount(), int(QSoundEffect::Infinite));
    QVERIFY(!enter->isPlaying());
    QCOMPARE(sounds.effectsMade(), 2);
    sounds.stop();
    QVERIFY(!sounds.current());
    QVERIFY(!ring->isPlaying());
}

void tst_MeetingWindowCallMore::cochairWaitingNumber()
{
    _connect(QStringLiteral("8000002"), QStringLiteral("2468"));
    ZeToolBarController *toolBar = _fixture.toolBar();
    // Three people wait; a participant's toolbar does not count them.
    _fixture.engine().inject([](IOrvaSDKCallbacks *cb) {
        ZeConfInfo info;
        info.totalPeopleNum = 2;
        info.totalEpCount = 2;
        info.totalDisplayPeopleNum = 2;
        info.holdcount = 3;
        cb->onConfInfoChanged(info);
    });
    _fixture.engine().settle();
    QCOMPARE(toolBar->getHostWaitingNumber(), 0);

    const auto cochair = [this](bool granted) {
        // The change comes with a modal notice: its "知道了" lets the test go on.
        ModalAnswer notice([](QWidget *modal) {
            QTest::mouseClick(NoticeTestSupport::buttonWithSign(modal, 0), Qt::LeftButton);
        });
        _fixture.engine().inject([granted](IOrvaSDKCallbacks *cb) { cb->onCoChairAuthorityChanged(granted); });
        QTRY_VERIFY(notice.answered());
        _fixture.engine().settle();
    };
    cochair(true);
    QTRY_COMPARE(toolBar->getHostWaitingNumber(), 3);
    QTRY_VERIFY(_fixture.toolButton(ZeToolBarButton::TypeParticipants)->title().startsWith(QStringLiteral("主持会议")));
    cochair(false);
    QTRY_COMPARE(toolBar->getHostWaitingNumber(), 0);
    QTRY_VERIFY(_fixture.toolButton(ZeToolBarButton::TypeParticipants)->title().startsWith(QStringLiteral("参会者")));
}

void tst_MeetingWindowCallMore::hostCameraControlNeedsItsAbility_data()
{
    QTest::addColumn<bool>("ability");
    QTest::newRow("with the ability: the camera goes off") << true;
    QTest::newRow("without it: only logged") << false;
}

void tst_MeetingWindowCallMore::hostCameraControlNeedsItsAbility()
{
    QFETCH(bool, ability);
    _connect(QStringLiteral("8000002"), QStringLiteral("2468"));
    std::vector<int> abilities = kAbilities;
    if (!ability)
        abilities.erase(std::find(abilities.begin(), abilities.end(), 21));
    reportAbilities(_fixture.engine(), abilities);

    const int lines = NoticeTestSupport::logLines().size();
    const int cameras = _fixture.engine().count(MeetingTestEngine::SetVideoMute);
    _fixture.engine().inject([](IOrvaSDKCallbacks *cb) {
        ZeMeetingControlMuteChangeParam param;
        param.forcedOff = true;
        cb->onMeetingControlVideoMuteActionChange(param);
    });
    _fixture.engine().settle();
    reportAbilities(_fixture.engine(), kAbilities);

    const QString refused =
        QStringLiteral("meetingControlVideoMuteAction dose not have meeting control video mute ability!");
    if (ability) {
        QCOMPARE(toastTextMeetingWindowCallMore(), QStringLiteral("摄像头已关闭"));
        QTRY_VERIFY(_fixture.engine().count(MeetingTestEngine::SetVideoMute) > cameras);
        QCOMPARE(logCount(refused, lines), 0);
    } else {
        QTRY_COMPARE(logCount(refused, lines), 1);
        QVERIFY(toastTextMeetingWindowCallMore() != QStringLiteral("摄像头已关闭"));
        QCOMPARE(_fixture.engine().count(MeetingTestEngine::SetVideoMute), cameras);
    }
}

int main(int argc, char *argv[])
{
    ZeTestEnv::setUp();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (argc > 1 && qstrcmp(argv[1], kQuitChildArgument) == 0)
        return runQuitAfterCallChild(app);
    tst_MeetingWindowCallMore tc;
    QTEST_SET_MAIN_SOURCE_PATH
    return ZeTestRun::exec(&tc, argc, argv);
}

#include "tst_MeetingWindowCallMore.moc"
