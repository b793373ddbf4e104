#include "MeetingTestEngine.h"
#include "OrvaSdkAdaptor.h"
#include "TestLayoutWindow.h"
#include "ZeApp.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeMeetingDataProvider.h"
#include "ZeMeetingWindow.h"
#include "ZeMeetingWindowImpl.h"
#include "ZeRenderManager.h"
#include "ZeTestMain.h"
#include "ZeVideoFrameWatch.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QResource>
#include <QPointer>
#include <QSignalSpy>

#include <memory>

using namespace OrvaSDK;

namespace {

// The engine's reports of meeting 8000001's call: still connecting, and connected.
void reportConnecting(IOrvaSDKCallbacks *cb)
{
    ZeCallStateInfo state;
    state.callState = ZeCallState_Connecting;
    state.number = "8000001";
    cb->onCallStateChanged(state);
}

void reportConnected(IOrvaSDKCallbacks *cb)
{
    ZeCallStateInfo state;
    state.callState = ZeCallState_Connected;
    state.number = "8000001";
    state.numberType = "CONFERENCE";
    state.meetingId = "m-8000001";
    cb->onCallStateChanged(state);
}

} // namespace

// One meeting through the facade against the stand-in engine, with test layout windows as the
// makers of origins 0, 1 and 3: the notifications each window receives, the engine requests, the
// layout road and the end of the meeting.
class tst_ZeMeetingController : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void road();
    void invitationAcceptedWhileConnected();
    void invitationRejected_data();
    void invitationRejected();
    void withdrawnInvitationCannotBeRejected();
    void shareJoinRejectsInvitations();
    void engineEventsBecomeNotifications();
    void minimiseWhileOnHoldRestoresTheWaitingChoice();
    void closeAndQuitHangsUpFirst();
    void waitingRoomThenAdmitted();
    void callCentreSwitchesTheMode();
    void serviceEndsTheMeeting();
    void finishedMeetingIgnoresALateConnect();
    void versionLine();

private:
    QStringList _mainData() const;
    void _placeCall(const char *number = "8000001");
    TestLayoutWindow *_window(const QString &id) const;

    MeetingTestEngine _engine;
    std::unique_ptr<TestWindowMakers> _makers;
    QPointer<ZeMeetingWindow> _facade;
};

void tst_ZeMeetingController::initTestCase()
{
    QString error;
    QVERIFY2(_engine.start(&error), qPrintable(error));
}

void tst_ZeMeetingController::init()
{
    TestLayoutWindow::destroyed.clear();
    TestLayoutWindow::journal.clear();
    _makers = std::make_unique<TestWindowMakers>();
}

void tst_ZeMeetingController::cleanup()
{
    if (_facade)
        _facade->closeWindow(ZeMeetingWindow::FromHome);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!_facade);
    OrvaSdkAdaptor::getInstance()->dropCall();
    _engine.settle();
    _makers.reset();
}

TestLayoutWindow *tst_ZeMeetingController::_window(const QString &id) const
{
    for (TestLayoutWindow *window : _makers->made)
        if (window->windowId() == id)
            return window;
    return nullptr;
}

QStringList tst_ZeMeetingController::_mainData() const
{
    // Speaker and energy reports come on their own timers; they are not part of the road.
    QStringList out;
    for (const QString &entry : TestLayoutWindow::journal)
        if (entry.startsWith(QLatin1String("main:data:")) && entry != QLatin1String("main:data:10")
            && entry != QLatin1String("main:data:9"))
            out << entry.mid(10);
    return out;
}

void tst_ZeMeetingController::_placeCall(const char *number)
{
    _facade->makeCall(QString::fromUtf8(number), QStringLiteral("Demo User"), QString(), false, false, QString(),
                      QString(), ZeCallMode_Normal, false);
    QTRY_VERIFY(_mainData().contains(QStringLiteral("3")));
}

void tst_ZeMeetingController::road()
{
    _facade = ZeMeetingWindow::create(false);
    QCOMPARE(_makers->made.size(), 3);
    TestLayoutWindow *floating = _makers->made[0];
    TestLayoutWindow *dual = _makers->made[1];
    TestLayoutWindow *main = _makers->made[2];
    QCOMPARE(floating->windowId(), QStringLiteral("float"));
    QCOMPARE(dual->windowId(), QStringLiteral("dual"));
    QSignalSpy finished(_facade.data(), &ZeMeetingWindow::sigMeetingFinished);

    TestLayoutWindow::journal.clear();
    const int calls = _engine.count(MeetingTestEngine::MakeCall);
    _placeCall();
    QCOMPARE(_engine.count(MeetingTestEngine::MakeCall), calls + 1);
    QCOMPARE(_engine.last(MeetingTestEngine::MakeCall).value(QLatin1String("number")).toString(),
             QStringLiteral("8000001"));
    for (TestLayoutWindow *window : _makers->made)
        QCOMPARE(window->states().value(0), int(MS_MakeCall));
    // connecting: 4, 11; connected: 4, 11; then members, management (with 11), properties, and
    // the answers to the watermark (setting 1) and instant-room requests in the order asked.
    QTRY_COMPARE(_mainData().mid(0, 10), (QStringList{"4", "11", "4", "11", "5", "6", "11", "7", "8", "3"}));
    const int connected18 = TestLayoutWindow::journal.indexOf(QStringLiteral("dual:data:18"));
    QVERIFY(connected18 >= 0);
    QVERIFY(!TestLayoutWindow::journal.contains(QStringLiteral("main:data:18")));
    QVERIFY(!TestLayoutWindow::journal.contains(QStringLiteral("float:data:18")));
    QVERIFY(connected18 < TestLayoutWindow::journal.lastIndexOf(QStringLiteral("main:data:4")));

    ZeMeetingDataProvider *provider = main->controller()->dataProvider();
    QCOMPARE(provider->meetingInfo().meetingId, QStringLiteral("m-8000001"));

    // One engine request with every window's entries in list order.
    const int layouts = _engine.count(MeetingTestEngine::ChangeLayout);
    main->requestLayout();
    QCOMPARE(_engine.count(MeetingTestEngine::ChangeLayout), layouts + 1);
    QStringList views;
    for (const QJsonValue &entry : _engine.last(MeetingTestEngine::ChangeLayout).value(QLatin1String("requests")).toArray())
        views << entry.toObject().value(QLatin1String("viewId")).toString();
    QCOMPARE(views, (QStringList{"float", "dual", "main"}));

    QTRY_VERIFY(!main->responses.isEmpty());
    for (TestLayoutWindow *window : _makers->made) {
        QCOMPARE(window->responses.size(), 1);
        const ZEMK::ZeLayoutResponse &response = window->responses.first();
        QCOMPARE(response.renderOrigin, int(window->renderOrigin()));
        QCOMPARE(response.layoutMode, 1);
        QCOMPARE(response.streamList.size(), 2); // the local camera and Alice
        for (const ZeVideoStreamInfo &stream : response.streamList)
            QCOMPARE(ZEMK::toQString(stream.windowId), window->windowId());
        const ZeVideoStreamInfo &local = response.streamList.first();
        QVERIFY(local.streamFlags & ZeStreamFlag_LocalPreview);
        QCOMPARE(local.renderId, ZeRenderManager::instance()->localRenderId(window->renderOrigin()));
        QCOMPARE(ZEMK::toQString(local.displayName), QStringLiteral("Demo User"));
    }
    QVERIFY(provider->meetingInfo().participantsText.contains(QLatin1String("-AliceWang")));

    // Pushed frames reach the main window first. The bridge copies only the frames of a watched
    // source: the watch stands for a window part that draws Alice's pushed frames.
    const ZeVideoFrameWatch alice(ZEMK::toQString(main->responses.first().streamList.last().dataSourceId));
    QTRY_VERIFY(TestLayoutWindow::journal.contains(QStringLiteral("main:frame:0")));
    const int firstFrame = TestLayoutWindow::journal.indexOf(QStringLiteral("main:frame:0"));
    QCOMPARE(TestLayoutWindow::journal.mid(firstFrame, 3),
             (QStringList{"main:frame:0", "dual:frame:0", "float:frame:0"}));

    // Bob joins: one more response per window, each with his stream.
    QTRY_COMPARE(main->responses.size(), 2);
    for (TestLayoutWindow *window : _makers->made) {
        QTRY_COMPARE(window->responses.size(), 2);
        QCOMPARE(window->responses.last().streamList.size(), 3);
    }
    QVERIFY(provider->meetingInfo().participantsText.contains(QLatin1String("-BobLi")));

    // Hanging up: the call state without local video.
    TestLayoutWindow::journal.clear();
    OrvaSdkAdaptor::getInstance()->dropCall();
    QTRY_VERIFY(_mainData().contains(QStringLiteral("4")));
    _engine.settle();
    QCOMPARE(_mainData(), QStringList{"4"});

    main->controller()->meetingFinished(QStringLiteral("STATE:200"));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toString(), QStringLiteral("STATE:200"));
    QVERIFY(_facade->isMeetingFinish());

    bool facadeAfterWindows = false;
    connect(_facade.data(), &QObject::destroyed, this,
            [&facadeAfterWindows] { facadeAfterWindows = TestLayoutWindow::destroyed.size() == 3; });
    _facade->closeWindow(ZeMeetingWindow::FromHome);
    for (TestLayoutWindow *window : _makers->made)
        QCOMPARE(window->states().last(), int(MS_Closing));
    QVERIFY(TestLayoutWindow::destroyed.isEmpty());
    QVERIFY(_facade);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(TestLayoutWindow::destroyed, (QVector<QString>{"float", "dual", "main"}));
    QVERIFY(!_facade);
    QVERIFY(facadeAfterWindows);
}

void tst_ZeMeetingController::invitationAcceptedWhileConnected()
{
    _facade = ZeMeetingWindow::create(false);
    QSignalSpy accepted(_facade.data(), &ZeMeetingWindow::sigAcceptedCall);
    _placeCall();
    TestLayoutWindow *main = _window(QStringLiteral("main"));
    ZeCallInfo call;
    call.callNumber = "8000002";
    call.inviterName = QByteArray("Evan").toBase64().constData();
    _facade->onMeetingInvited(QStringLiteral("Evan Sun"), call, true, false);
    QCOMPARE(main->states().last(), int(MS_Invited));

    TestLayoutWindow::journal.clear();
    const int drops = _engine.count(MeetingTestEngine::DropCall);
    const int accepts = _engine.count(MeetingTestEngine::AcceptCall);
    _facade->acceptCall(true, false);
    QCOMPARE(TestLayoutWindow::journal.filter(QStringLiteral("main:")).mid(0, 3),
             (QStringList{"main:state:4", "main:data:8", "main:state:5"}));
    QCOMPARE(_engine.count(MeetingTestEngine::DropCall), drops + 1);
    QCOMPARE(_engine.count(MeetingTestEngine::AcceptCall), accepts + 1);
    const QJsonObject args = _engine.last(MeetingTestEngine::AcceptCall);
    QCOMPARE(args.value(QLatin1String("flag1")).toBool(), true);  // camera muted first
    QCOMPARE(args.value(QLatin1String("flag2")).toBool(), false); // then the microphone
    QCOMPARE(accepted.count(), 1);
    QCOMPARE(main->controller()->dataProvider()->meetingInfo().number, QStringLiteral("8000002"));
}

void tst_ZeMeetingController::invitationRejected_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("cameraStops");
    QTest::addColumn<int>("drops");
    QTest::newRow("meeting goes on") << true << int(MS_RejectedInMeeting) << 0 << 0;
    QTest::newRow("no call") << false << int(MS_RejectedNoCall) << 1 << 1;
}

void tst_ZeMeetingController::invitationRejected()
{
    QFETCH(bool, connected);
    QFETCH(int, state);
    QFETCH(int, cameraStops);
    QFETCH(int, drops);
    _facade = ZeMeetingWindow::create(false);
    if (connected)
        _placeCall();
    TestLayoutWindow *main = _window(QStringLiteral("main"));
    _facade->onMeetingInvited(QStringLiteral("Evan"), ZeCallInfo(), false, false);
    const int stops = _engine.count(MeetingTestEngine::StopCamera);
    const int dropped = _engine.count(MeetingTestEngine::DropCall);
    const int rejects = _engine.count(MeetingTestEngine::RejectCall);
    _facade->rejectCall();
    QCOMPARE(main->states().last(), state);
    QCOMPARE(_engine.count(MeetingTestEngine::RejectCall), rejects + 1);
    QCOMPARE(_engine.count(MeetingTestEngine::StopCamera), stops + cameraStops);
    QCOMPARE(_engine.count(MeetingTestEngine::DropCall), dropped + drops);
}

void tst_ZeMeetingController::withdrawnInvitationCannotBeRejected()
{
    _facade = ZeMeetingWindow::create(false);
    _facade->onMeetingInvited(QStringLiteral("Evan"), ZeCallInfo(), false, false);
    _engine.inject([](IOrvaSDKCallbacks *cb) { cb->onCallInvited(false, ZeCallInfo()); });
    TestLayoutWindow *main = _window(QStringLiteral("main"));
    QTRY_COMPARE(main->states().last(), int(MS_InviteWithdrawn));
    QVERIFY(!_window(QStringLiteral("dual"))->states().contains(int(MS_InviteWithdrawn))); // scope 2
    const int rejects = _engine.count(MeetingTestEngine::RejectCall);
    _facade->rejectCall();
    QCOMPARE(_engine.count(MeetingTestEngine::RejectCall), rejects);
    QCOMPARE(main->states().last(), int(MS_InviteWithdrawn));
}

void tst_ZeMeetingController::shareJoinRejectsInvitations()
{
    _facade = ZeMeetingWindow::create(true);
    QCOMPARE(_makers->made.size(), 1);
    TestLayoutWindow *main = _window(QStringLiteral("main"));
    ZeMeetingDataProvider *provider = main->controller()->dataProvider();

    // The own call stays connecting: the engine answers the call with "connecting" only.
    _engine.standin().setAnswer(MeetingTestEngine::MakeCall, 0, reportConnecting);
    _facade->makeCall(QStringLiteral("8000001"), QStringLiteral("Demo User"), QString(), true, true, QString(),
                      QString(), ZeCallMode_ContentOnly, false);
    QTRY_VERIFY(main->data().contains(int(MDT_CallState)));
    _engine.standin().clearAnswer(MeetingTestEngine::MakeCall);
    QCOMPARE(provider->callStateInfo().callState, int(ZeCallState_Connecting));

    // Only the invitation is refused; dropping would end the user's own call.
    int rejects = _engine.count(MeetingTestEngine::RejectCall);
    const int drops = _engine.count(MeetingTestEngine::DropCall);
    const int stops = _engine.count(MeetingTestEngine::StopCamera);
    const int statesBefore = main->states().size();
    _facade->onMeetingInvited(QStringLiteral("Evan"), ZeCallInfo(), false, false);
    QCOMPARE(_engine.count(MeetingTestEngine::RejectCall), rejects + 1);
    QCOMPARE(_engine.count(MeetingTestEngine::DropCall), drops);
    QCOMPARE(_engine.count(MeetingTestEngine::StopCamera), stops);
    QCOMPARE(main->states().size(), statesBefore);

    // Connected: rejected at once, the meeting goes on; state 2 never goes out.
    _engine.inject(reportConnected);
    QCOMPARE(provider->meetingInfo().meetingId, QStringLiteral("m-8000001"));
    rejects = _engine.count(MeetingTestEngine::RejectCall);
    _facade->onMeetingInvited(QStringLiteral("Evan"), ZeCallInfo(), false, false);
    QCOMPARE(_engine.count(MeetingTestEngine::RejectCall), rejects + 1);
    QCOMPARE(_engine.count(MeetingTestEngine::DropCall), drops);
    QCOMPARE(main->states().last(), int(MS_RejectedInMeeting));
    QVERIFY(!main->states().contains(int(MS_Invited)));
}

void tst_ZeMeetingController::engineEventsBecomeNotifications()
{
    _facade = ZeMeetingWindow::create(false);
    _placeCall();
    TestLayoutWindow *main = _window(QStringLiteral("main"));
    ZeMeetingDataProvider *provider = main->controller()->dataProvider();

    // A microphone energy equal to the stored one sends nothing.
    TestLayoutWindow::journal.clear();
    const int energy = provider->localVideoInfo().micVolume;
    _engine.inject([energy](IOrvaSDKCallbacks *cb) { cb->onMicEnergyChanged(energy); });
    QVERIFY(TestLayoutWindow::journal.filter(QStringLiteral("main:data:10")).isEmpty());
    _engine.inject([energy](IOrvaSDKCallbacks *cb) { cb->onMicEnergyChanged(energy + 7); });
    QVERIFY(TestLayoutWindow::journal.contains(QStringLiteral("main:data:10")));
    QCOMPARE(provider->localVideoInfo().micVolume, energy + 7);

    // Hand-raise cancellation only under a host mute.
    provider->setMeetingConfMgmtMuteFlag(ZEMK::CMF_UnMute);
    _engine.inject([](IOrvaSDKCallbacks *cb) { cb->onConfHandupCancelledResult(); });
    QVERIFY(!main->states().contains(int(MS_HandUpCancelled)));
    provider->setMeetingConfMgmtMuteFlag(ZEMK::CMF_RequestUnMute);
    _engine.inject([](IOrvaSDKCallbacks *cb) { cb->onConfHandupCancelledResult(); });
    QCOMPARE(main->states().last(), int(MS_HandUpCancelled));
    QCOMPARE(provider->meetingInfo().confMgmt.micMuteFlag, ZEMK::CMF_Mute);

    // A call-mode change and the device configuration's page size.
    _engine.inject([](IOrvaSDKCallbacks *cb) { cb->onConfCallModeChanged(0, ZeCallMode_AudioOnly, "SIG::717"); });
    QCOMPARE(main->states().last(), int(MS_ChangeCallMode));
    QCOMPARE(provider->changeCallModeReason(), ZEMK::CR_SIG_717);
    ZeDeviceConfigResult device;
    device.number3 = 9;
    static_cast<ZeMeetingWindowImpl *>(_facade.data())->controller()->onDeviceConfig(device);
    QCOMPARE(provider->memberInfo().perPage, 9);

    // The microphone button sends 11 and then 14 (toolbar) or 13.
    TestLayoutWindow::journal.clear();
    provider->setMeetingConfMgmtMuteFlag(ZEMK::CMF_None);
    main->controller()->audioOperation(true);
    QCOMPARE(_mainData(), (QStringList{"11", "14"}));
    TestLayoutWindow::journal.clear();
    provider->setMeetingConfMgmtMuteFlag(ZEMK::CMF_Mute);
    main->controller()->audioOperation(false);
    QCOMPARE(_mainData(), QStringList{"13"});

    // An empty layout request list does not reach the engine.
    for (TestLayoutWindow *window : _makers->made)
        window->asksForLayout = false;
    const int layouts = _engine.count(MeetingTestEngine::ChangeLayout);
    main->requestLayout();
    QCOMPARE(_engine.count(MeetingTestEngine::ChangeLayout), layouts);

    // A repeated dial of the running meeting sends no state 1 but still calls the engine.
    const int calls = _engine.count(MeetingTestEngine::MakeCall);
    const int ones = main->states().count(int(MS_MakeCall));
    ZEMK::ZeMakeCallInfo again = provider->newMakeCallInfo(nullptr);
    main->controller()->makeCall(again);
    QCOMPARE(main->states().count(int(MS_MakeCall)), ones);
    QCOMPARE(_engine.count(MeetingTestEngine::MakeCall), calls + 1);
}

void tst_ZeMeetingController::minimiseWhileOnHoldRestoresTheWaitingChoice()
{
    _facade = ZeMeetingWindow::create(false);
    TestLayoutWindow *main = _window(QStringLiteral("main"));
    ZeMeetingDataProvider *provider = main->controller()->dataProvider();
    ZEMK::ZeMeetingInfo info = provider->meetingInfo();
    info.memberInfo.onHold = true;
    provider->setMeetingInfo(info);
    ZeCache::instance()->set(true, ZeCacheKey::audioMuteForWaitingRoom());
    ZEMK::ZeVideoInfo local = provider->localVideoInfo();
    local.isAudioMute = false;
    provider->setLocalVideoInfo(local, ZEMK::VIUT_SyncUi);
    ZeCache::instance()->set(true, ZeCacheKey::audioMuteForWaitingRoom());
    main->updateMeetingState(MS_MainMinimizedForShare, ZeMeetingNotifyScope_Floating);
    QVERIFY(provider->localVideoInfo().isAudioMute);
    QVERIFY(main->controller()->testMeetingPendState(MPS_MainMinimized));
    QVERIFY(_window(QStringLiteral("float"))->states().contains(int(MS_MainMinimizedForShare)));
    QVERIFY(!main->states().contains(int(MS_MainMinimizedForShare)));
}

void tst_ZeMeetingController::closeAndQuitHangsUpFirst()
{
    _facade = ZeMeetingWindow::create(false);
    _placeCall();
    const int stops = _engine.count(MeetingTestEngine::StopCamera);
    const int drops = _engine.count(MeetingTestEngine::DropCall);
    // The application quitting closes the meeting with close origin 3.
    QVERIFY(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    QCOMPARE(_engine.count(MeetingTestEngine::StopCamera), stops + 1);
    QCOMPARE(_engine.count(MeetingTestEngine::DropCall), drops + 1);
    for (TestLayoutWindow *window : _makers->made) {
        QCOMPARE(window->states().last(), int(MS_Closing));
        QVERIFY(window->destroyRequested);
    }
    auto *impl = static_cast<ZeMeetingWindowImpl *>(_facade.data());
    QCOMPARE(impl->controller()->dataProvider()->meetingWindowCloseFrom(), ZEMK::ZeMeetingWindowCloseForm_CloseAndQuit);
}

void tst_ZeMeetingController::waitingRoomThenAdmitted()
{
    _facade = ZeMeetingWindow::create(false);
    TestLayoutWindow *main = _window(QStringLiteral("main"));
    ZeMeetingDataProvider *provider = main->controller()->dataProvider();
    _facade->makeCall(QStringLiteral("8000003"), QStringLiteral("Demo User"), QString(), true, false, QString(),
                      QString(), ZeCallMode_Normal, false);
    QTRY_VERIFY(provider->isOnHold());
    QVERIFY(!provider->dualWindowInfo()->inMeeting);
    QCOMPARE(ZEMK::toQString(provider->callStateInfo().holdText), QStringLiteral("please wait"));
    // The waiting room of this meeting keeps the camera on.
    QVERIFY(provider->callStateInfo().flag14);
    QTRY_VERIFY(!provider->isOnHold());
    QVERIFY(provider->dualWindowInfo()->inMeeting);
    // Admitted with the choice made before the call: camera off, microphone on.
    QVERIFY(provider->localVideoInfo().videoMute);
    QVERIFY(!provider->localVideoInfo().isAudioMute);
}

void tst_ZeMeetingController::callCentreSwitchesTheMode()
{
    _facade = ZeMeetingWindow::create(false);
    TestLayoutWindow *main = _window(QStringLiteral("main"));
    ZeMeetingDataProvider *provider = main->controller()->dataProvider();
    _placeCall("4000001");
    QCOMPARE(provider->meetingMode(), ZEMK::ZeMeetingMode_CCC);
    // The windows learn the new mode; none is made.
    QCOMPARE(_makers->made.size(), 3);
    for (TestLayoutWindow *window : _makers->made)
        QCOMPARE(TestLayoutWindow::journal.count(window->windowId() + QStringLiteral(":mode:0")), 2);
    QVERIFY(!TestLayoutWindow::journal.contains(QStringLiteral("dual:data:18")));
    main->requestLayout();
    QTRY_VERIFY(!main->responses.isEmpty());
    QCOMPARE(provider->memberInfo().cccCallUri, QStringLiteral("4000001@IVR"));
    QVERIFY(provider->cccUrl().contains(QLatin1String("customer_number=4000001")));
}

void tst_ZeMeetingController::serviceEndsTheMeeting()
{
    _facade = ZeMeetingWindow::create(false);
    TestLayoutWindow *main = _window(QStringLiteral("main"));
    ZeMeetingDataProvider *provider = main->controller()->dataProvider();
    _placeCall("8000004");
    QTRY_COMPARE(provider->callStateInfo().callState, int(ZeCallState_Disconnected));
    QCOMPARE(ZEMK::toQString(provider->callStateInfo().disconnectReason), QStringLiteral("SIG:422"));
    QCOMPARE(ZeCache::instance()->getString(ZeCacheKey::meetingResumeEndReason()), QStringLiteral("SIG:422"));
}

void tst_ZeMeetingController::finishedMeetingIgnoresALateConnect()
{
    _facade = ZeMeetingWindow::create(false);
    TestLayoutWindow *main = _window(QStringLiteral("main"));
    ZeMeetingDataProvider *provider = main->controller()->dataProvider();
    // The call stays connecting, and the user leaves before it connects.
    _engine.standin().setAnswer(MeetingTestEngine::MakeCall, 0, reportConnecting);
    _facade->makeCall(QStringLiteral("8000001"), QStringLiteral("Demo User"), QString(), false, false, QString(),
                      QString(), ZeCallMode_Normal, false);
    QTRY_COMPARE(provider->callStateInfo().callState, int(ZeCallState_Connecting));
    _engine.standin().clearAnswer(MeetingTestEngine::MakeCall);
    OrvaSdkAdaptor::getInstance()->stopCamera(1);
    main->controller()->meetingFinished(QStringLiteral("STATE:200"));

    // The engine's report that the call connected comes after: the finished meeting stays as it
    // was, and the camera stays off.
    const int cameras = _engine.count(MeetingTestEngine::StartCamera);
    const int notices = main->data().size();
    _engine.inject(reportConnected);
    QCOMPARE(provider->callStateInfo().callState, int(ZeCallState_Connecting));
    QCOMPARE(_engine.count(MeetingTestEngine::StartCamera), cameras);
    QVERIFY(OrvaSdkAdaptor::getInstance()->isCameraClosed());
    QCOMPARE(main->data().size(), notices);
}

void tst_ZeMeetingController::versionLine()
{
    _facade = ZeMeetingWindow::create(false);
    auto *impl = static_cast<ZeMeetingWindowImpl *>(_facade.data());
    // The bundle is not registered in this test: only the failure line, no crash.
    impl->controller()->logMeetingKitVersion();
    QVERIFY(QResource::registerResource(QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/ZeMeetingkit.rcc")));
    QFile file(QStringLiteral(":/raw/meetingkit.version"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject version = QJsonDocument::fromJson(file.readAll()).object();
    const QString kitVersion = version.value(QLatin1String("meetingkit version")).toString();
    QVERIFY2(ZeApp::appVersion().startsWith(kitVersion) && !kitVersion.isEmpty(), qPrintable(kitVersion));
    // Other lines reach the engine's log at their own time, so the line itself is not compared.
    impl->controller()->logMeetingKitVersion();
}

ZE_TEST_MAIN(tst_ZeMeetingController)
#include "tst_ZeMeetingController.moc"
