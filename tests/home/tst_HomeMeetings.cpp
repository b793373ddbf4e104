#include "CommonSettingsPage.h"
#include "DialogContext.h"
#include "HomeTestSession.h"
#include "HomeWidget.h"
#include "JoinMeetingPage.h"
#include "OrvaSdkAdaptor.h"
#include "StartMeetingPage.h"
#include "Ui_HomeWidget.h"
#include "ZeAwakeEvent.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeDialog.h"
#include "ZeEventBus.h"
#include "ZeMeetingCallWindow.h"
#include "ZeMeetingWindowImpl.h"
#include "ZeRejoinConfDialog.h"
#include "ZeTestMain.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeWidgetShot.h"

#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace OrvaSDK;

namespace {

ZeMeetingDataProvider *provider(ZeMeetingWindow *facade)
{
    return static_cast<ZeMeetingWindowImpl *>(facade)->controller()->dataProvider();
}

// The meeting's main window, which the session registers as the program does.
ZeMeetingCallWindow *callWindow(ZeMeetingWindow *facade)
{
    return homeTestLayoutWindow<ZeMeetingCallWindow>(facade);
}

bool isShareJoin(ZeMeetingWindow *facade)
{
    return provider(facade)->meetingMode() == ZEMK::ZeMeetingMode_ShareJoinMeeting;
}

} // namespace

// The home window's hand-over to the meeting facade: the start routes, incoming calls and
// invitations, the meeting end, the resume offer, leaving the session and URL-scheme joins, with
// the demo account signed in to the stand-in engine.
class tst_HomeMeetings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void routesPlaceTheirCalls_data();
    void routesPlaceTheirCalls();
    void scheduledStartTimeOnlyOnANewFacade();
    void shareScreenStartAndEarlyEnd();
    void incomingCallsAndNoDisturbance_data();
    void incomingCallsAndNoDisturbance();
    void invitationDuringAMeetingIsIgnored();
    void meetingEndRestoresTheWindow();
    void callWindowEndsOnlyWithItsOwnCall();
    void callEndsWhileAnInvitationShows();
    void declinedInvitationEndsTheMeeting();
    void invalidNumberToast_data();
    void invalidNumberToast();
    void removalNoticeOnlyWithoutANewMeeting();
    void resumeOffer_data();
    void resumeOffer();
    void schemeRequestJoinsOnce();
    void schemeRequestsThatAreDropped_data();
    void schemeRequestsThatAreDropped();
    void schemeMuteChoices_data();
    void schemeMuteChoices();
    void logoutOpensALoginWindow_data();
    void logoutOpensALoginWindow();
    void kickOutOpensALoginWindowWithTheReason();
    void keepAliveAndUserInfoError_data();
    void keepAliveAndUserInfoError();

private:
    void _setDeviceConfig(bool noDisturbInCall, bool callRecovery, bool noDisturbInHosting);
    void _endMeeting();
    QJsonObject _lastCall() const { return _session.lastArguments(HomeTestSlots::makeCall); }
    /// Runs out the home window's running single-shot timer `name` now, after checking its delay.
    void _decide(const QString &name, int delayMs);
    /// Presses the given button of the first visible standard dialog named `name` once it shows.
    void _answerDialog(const QString &name, int sign, const std::function<void(ZeDialog *)> &before = {});

    HomeTestSession _session;
    QPointer<HomeWidget> _home;
};

void tst_HomeMeetings::initTestCase()
{
    QString error;
    QVERIFY2(_session.start(&error), qPrintable(error));
}

void tst_HomeMeetings::cleanupTestCase()
{
    _session.finish();
}

void tst_HomeMeetings::init()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    if (bridge->loginState() != ZeLoginState_LoggedIn)
        QVERIFY(_session.signIn());
    ZeCache::instance()->set(false, ZeCacheKey::cameraMuteDefault());
    ZeCache::instance()->set(false, ZeCacheKey::micMuteDefault());
    _setDeviceConfig(false, false, false);
    HomeWidget::setLastAutoRejoinTime(0);
    _session.loginRequests.clear();
    _home = new HomeWidget(nullptr);
    _home->show();
    QVERIFY(QTest::qWaitForWindowExposed(_home));
    _session.settle();
    // The demo room has no password; give it one (after the window's room request was answered)
    // so that the own-room rule shows.
    bridge->userInfo.meetingRoomPassword = QStringLiteral("4321");
    HomeTestSession::clearLog();
}

void tst_HomeMeetings::cleanup()
{
    if (_home && _home->meetingWindow())
        _endMeeting();
    delete _home;
    for (const QPointer<QWidget> &window : _session.loginWindows)
        delete window;
    _session.loginWindows.clear();
    // A meeting the test only told the home window about goes on at the engine: its late reports
    // (connected a moment later, say) would reach the next test's window as if they were its own.
    // End it there too.
    _session.standin.engine->dropCall();
    _session.settle();
}

void tst_HomeMeetings::_setDeviceConfig(bool noDisturbInCall, bool callRecovery, bool noDisturbInHosting)
{
    _session.inject([=](IOrvaSDKCallbacks *cb) {
        ZeDeviceConfigResult config;
        config.noDisturbInCall = noDisturbInCall;
        config.callRecovery = callRecovery;
        config.noDisturbInHosting = noDisturbInHosting;
        cb->onDeviceConfigResult(config);
    });
    QTRY_COMPARE(OrvaSdkAdaptor::getInstance()->getDeviceConfig().callRecovery, callRecovery);
}

void tst_HomeMeetings::_endMeeting()
{
    _home->onMeetingEnd(QString());
    _session.settle();
}

void tst_HomeMeetings::_decide(const QString &name, int delayMs)
{
    auto *timer = _home->findChild<QTimer *>(name);
    QVERIFY2(timer && timer->isActive(), qPrintable(name));
    QCOMPARE(timer->interval(), delayMs);
    timer->stop();
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
}

void tst_HomeMeetings::_answerDialog(const QString &name, int sign, const std::function<void(ZeDialog *)> &before)
{
    auto *poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [poll, name, sign, before] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<ZeDialog *>(widget);
            if (!dialog || !dialog->isVisible() || (!name.isEmpty() && dialog->objectName() != name))
                continue;
            poll->stop();
            poll->deleteLater();
            if (before)
                before(dialog);
            Q_EMIT dialog->clickedButton(sign);
            dialog->done(sign);
            return;
        }
    });
    poll->start(20);
}

void tst_HomeMeetings::routesPlaceTheirCalls_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("callMode");
    QTest::addColumn<QString>("scheduleId");
    QTest::addColumn<QString>("liveId");
    QTest::addColumn<bool>("cameraOff");
    QTest::addColumn<bool>("micMuted");
    QTest::newRow("start, own room") << "start" << "6000001" << "4321" << 0 << "" << "" << true << false;
    QTest::newRow("start, other number") << "start" << "8000001" << "" << 0 << "" << "" << true << false;
    QTest::newRow("join page with schedule") << "schedule" << "8000001" << "" << 0 << "sched-9" << "" << true << false;
    QTest::newRow("address book, own password wins") << "address" << "6000001" << "4321" << 0 << "s1" << "" << true
                                                     << false;
    QTest::newRow("address book, its own password") << "address" << "8000002" << "2468" << 0 << "s1" << "" << true
                                                    << false;
    QTest::newRow("address book, uid= of this user") << "address" << "https://m.test/j?uid=10001" << "4321" << 0
                                                     << "s1" << "" << true << false;
    QTest::newRow("address book, uid= of another") << "address" << "https://m.test/j?uid=10002" << "2468" << 0 << "s1"
                                                   << "" << true << false;
    QTest::newRow("my meetings") << "mine" << "8000001" << "" << 0 << "s2" << "" << true << false;
    QTest::newRow("live") << "live" << "6000001" << "4321" << 0 << "" << "live-7" << true << false;
    QTest::newRow("invitation") << "invite" << "8000001" << "" << 0 << "" << "" << false << false;
    // A content-only call sends neither camera nor microphone, whatever the page's switches.
    QTest::newRow("share screen") << "share"
                                  << "8000001"
                                  << "" << 6 << ""
                                  << "" << true << true;
}

void tst_HomeMeetings::routesPlaceTheirCalls()
{
    QFETCH(QString, route);
    QFETCH(QString, number);
    QFETCH(QString, password);
    QFETCH(int, callMode);
    QFETCH(QString, scheduleId);
    QFETCH(QString, liveId);
    QFETCH(bool, cameraOff);
    QFETCH(bool, micMuted);
    // The join page's switches: camera off, microphone open.
    _home->joinPage()->findChild<QCheckBox *>(QStringLiteral("cb_camera"))->setChecked(true);
    _home->joinPage()->findChild<QCheckBox *>(QStringLiteral("cb_mic"))->setChecked(false);
    const int calls = _session.requests(HomeTestSlots::makeCall);
    if (route == QLatin1String("start"))
        _home->onStartMeeting(number);
    else if (route == QLatin1String("schedule"))
        _home->onStartScheduleMeeting(number, scheduleId);
    else if (route == QLatin1String("address"))
        _home->onAddressMeeting(number, scheduleId, QStringLiteral("2468"), QString());
    else if (route == QLatin1String("mine"))
        _home->onStartMyMeeting(number, scheduleId, QString());
    else if (route == QLatin1String("live"))
        _home->onStartMeetingFromMyLive(number, liveId, QStringLiteral("https://live.vemora.test/m"));
    else if (route == QLatin1String("invite"))
        _home->onInvitedToMeeting(number, QStringLiteral("Alice"));
    else if (route == QLatin1String("share"))
        _home->onStartShareScreenMeeting(number, MeetingStartType_Start);
    _session.settle();
    QVERIFY(_home->meetingWindow());
    QCOMPARE(_session.requests(HomeTestSlots::makeCall), calls + 1);
    const QJsonObject call = _lastCall();
    QCOMPARE(call.value("number").toString(), number);
    QCOMPARE(call.value("password").toString(), password);
    QCOMPARE(call.value("callMode").toInt(), callMode);
    QCOMPARE(call.value("scheduleId").toString(), scheduleId);
    QCOMPARE(call.value("liveId").toString(), liveId);
    QCOMPARE(call.value("cameraOff").toBool(), cameraOff);
    QCOMPARE(call.value("micMuted").toBool(), micMuted);
    QCOMPARE(call.value("displayName").toString(),
             route == QLatin1String("invite") ? QStringLiteral("Alice") : QStringLiteral("Demo User"));
    QVERIFY(DialogContext::getInstance()->meetingWindowShowState());
    // The home window gives way to the meeting (the share-screen start decides 1500 ms later).
    if (route != QLatin1String("share"))
        QVERIFY(!_home->isVisible());
}

void tst_HomeMeetings::scheduledStartTimeOnlyOnANewFacade()
{
    const qint64 ms = 1800000000000;
    _home->onStartMyMeeting(QStringLiteral("8000001"), QStringLiteral("s"), QString::number(ms));
    const auto startTime = [this] {
        return provider(_home->meetingWindow())->meetingDataConfig().startScheduledStartTime;
    };
    QCOMPARE(startTime(), QDateTime::fromSecsSinceEpoch(ms / 1000).toString(QStringLiteral("yyyy-MM-dd hh:mm")));
    _home->onStartMyMeeting(QStringLiteral("8000001"), QStringLiteral("s"), QString::number(ms + 3600000));
    QCOMPARE(startTime(), QDateTime::fromSecsSinceEpoch(ms / 1000).toString(QStringLiteral("yyyy-MM-dd hh:mm")));
    // A start time that is no number sets nothing (and is refused in the log).
    _endMeeting();
    _home->onAddressMeeting(QStringLiteral("8000001"), QString(), QString(), QStringLiteral("soon"));
    QVERIFY(startTime().isEmpty());
}

void tst_HomeMeetings::shareScreenStartAndEarlyEnd()
{
    QSignalSpy ends(_home.data(), &HomeWidget::sigMeetingEnd);
    _home->onStartShareScreenMeeting(QStringLiteral("8000001"), MeetingStartType_Start);
    QPointer<ZeMeetingWindow> facade = _home->meetingWindow();
    QVERIFY(facade);
    QVERIFY(isShareJoin(facade));
    QVERIFY(callWindow(facade));
    QVERIFY(!callWindow(facade)->isVisible());
    QVERIFY(_home->isVisible());
    _home->onStartShareScreenMeeting(QStringLiteral("8000001"), MeetingStartType_StartFailed);
    QVERIFY(!ends.count());
    _decide(QStringLiteral("shareScreenDecisionTimer"), 1500);
    QCOMPARE(ends.count(), 1);
    QVERIFY(!_home->meetingWindow());
    QVERIFY(_home->isVisible());
    QTRY_VERIFY(!facade);

    // A start that is not refused gives way to the meeting window.
    _home->onStartShareScreenMeeting(QStringLiteral("8000001"), MeetingStartType_Start);
    facade = _home->meetingWindow();
    QVERIFY(!callWindow(facade)->isVisible());
    _decide(QStringLiteral("shareScreenDecisionTimer"), 1500);
    QVERIFY(callWindow(facade)->isVisible());
    QVERIFY(!_home->isVisible());
    QCOMPARE(ends.count(), 1);
}

void tst_HomeMeetings::incomingCallsAndNoDisturbance_data()
{
    QTest::addColumn<bool>("inMeeting");
    QTest::addColumn<bool>("noDisturbInCall");
    QTest::addColumn<bool>("rejected");
    QTest::newRow("idle") << false << true << false;
    QTest::newRow("in a meeting, disturbance allowed") << true << false << false;
    QTest::newRow("in a meeting, no disturbance") << true << true << true;
}

void tst_HomeMeetings::incomingCallsAndNoDisturbance()
{
    QFETCH(bool, inMeeting);
    QFETCH(bool, noDisturbInCall);
    QFETCH(bool, rejected);
    _setDeviceConfig(noDisturbInCall, false, false);
    if (inMeeting)
        _home->onStartMeeting(QStringLiteral("8000001"));
    QPointer<ZeMeetingWindow> before = _home->meetingWindow();
    const int rejects = _session.requests(HomeTestSlots::rejectCall);
    const int accepts = _session.requests(HomeTestSlots::acceptCall);
    ZeCallInfo info;
    info.callNumber = "8000002";
    _home->onCallInvited(info);
    _session.settle();
    if (!rejected) {
        // The meeting window offers the invitation; nothing is accepted until the user does.
        ZeMeetingCallWindow *window = callWindow(_home->meetingWindow());
        QVERIFY(window);
        QTRY_VERIFY(window->isVisible());
        QCOMPARE(_session.requests(HomeTestSlots::acceptCall), accepts);
        QPushButton *accept = window->findChild<QPushButton *>(QStringLiteral("bt_accept"));
        QVERIFY(accept && accept->isVisible());
        if (!inMeeting)
            ZeWidgetShot::saveFromScreen(window, QStringLiteral("meeting_call_window_invitation"));
        QTest::mouseClick(accept, Qt::LeftButton);
        _session.settle();
        QVERIFY(!accept->isVisible());
    }
    QCOMPARE(_session.requests(HomeTestSlots::rejectCall), rejects + (rejected ? 1 : 0));
    QCOMPARE(_session.requests(HomeTestSlots::acceptCall), accepts + (rejected ? 0 : 1));
    QVERIFY(_home->meetingWindow());
    if (inMeeting)
        QCOMPARE(_home->meetingWindow(), before.data());
}

void tst_HomeMeetings::invitationDuringAMeetingIsIgnored()
{
    _home->onStartMeeting(QStringLiteral("8000001"));
    ZeMeetingWindow *facade = _home->meetingWindow();
    const int calls = _session.requests(HomeTestSlots::makeCall);
    _home->onInvitedToMeeting(QStringLiteral("8000002"), QStringLiteral("Evan"));
    QCOMPARE(_session.requests(HomeTestSlots::makeCall), calls);
    QCOMPARE(_home->meetingWindow(), facade);
}

void tst_HomeMeetings::meetingEndRestoresTheWindow()
{
    ZeCache *cache = ZeCache::instance();
    _setDeviceConfig(false, true, false);
    QSignalSpy ends(_home.data(), &HomeWidget::sigMeetingEnd);
    QSignalSpy history(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigCallHistory);
    _home->joinPage()->findChild<QLineEdit *>(QStringLiteral("et_meeting_number"))->setText(QStringLiteral("8000001"));
    QTest::mouseClick(_home->joinPage()->findChild<QPushButton *>(QStringLiteral("bt_join_meeting")), Qt::LeftButton);
    QPointer<ZeMeetingWindow> facade = _home->meetingWindow();
    QVERIFY(facade);
    QVERIFY(!_home->isVisible());
    // Connected: the meeting is kept for recovery.
    QTRY_COMPARE(cache->getString(ZeCacheKey::currentConfNumber()), QStringLiteral("8000001"));
    QVERIFY(cache->containsKey(ZeCacheKey::currentConfTimestamp()));
    // Hanging up in the meeting window brings the home window back with fresh history.
    history.clear();
    ZeMeetingCallWindow *window = callWindow(facade);
    QVERIFY(window);
    QTRY_VERIFY(window->isVisible());
    QTRY_COMPARE(window->findChild<QLabel *>(QStringLiteral("lb_state"))->text(), QStringLiteral("会议中"));
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lb_meeting"))->text(), QStringLiteral("会议号：8000001"));
    ZeWidgetShot::saveFromScreen(window, QStringLiteral("meeting_call_window_connected"));
    QPushButton *hangUp = window->findChild<QPushButton *>(QStringLiteral("bt_hangup"));
    QVERIFY(hangUp && hangUp->isVisible());
    QTest::mouseClick(hangUp, Qt::LeftButton);
    QTRY_COMPARE(ends.count(), 1);
    QVERIFY(_home->isVisible());
    QVERIFY(!_home->meetingWindow());
    QVERIFY(!DialogContext::getInstance()->meetingWindowShowState());
    QTRY_VERIFY(!history.isEmpty());
    QVERIFY(!cache->containsKey(ZeCacheKey::currentConfNumber()));
    QVERIFY(!cache->containsKey(ZeCacheKey::currentConfTimestamp()));
    QVERIFY(_home->joinPage()->findChild<QLineEdit *>(QStringLiteral("et_meeting_number"))->text().isEmpty());
    QTRY_VERIFY(!facade);
}

void tst_HomeMeetings::callWindowEndsOnlyWithItsOwnCall()
{
    const auto state = [this] {
        ZeMeetingCallWindow *window = callWindow(_home->meetingWindow());
        return window ? window->findChild<QLabel *>(QStringLiteral("lb_state"))->text() : QString();
    };
    QSignalSpy ends(_home.data(), &HomeWidget::sigMeetingEnd);
    _home->onStartMeeting(QStringLiteral("8000001"));
    QTRY_COMPARE(state(), QStringLiteral("会议中"));
    // Closed from home while connected: the window leaves the call, and the engine reports that
    // call's end only after the next meeting was placed.
    const int drops = _session.requests(HomeTestSlots::dropCall);
    _home->onMeetingEnd(QString());
    QCOMPARE(_session.requests(HomeTestSlots::dropCall), drops + 1);
    _home->onStartMeeting(QStringLiteral("8000001"));
    QPointer<ZeMeetingWindow> next = _home->meetingWindow();
    _session.settle();
    QTRY_COMPARE(state(), QStringLiteral("会议中"));
    QCOMPARE(ends.count(), 1);
    QVERIFY(next);
    QCOMPARE(_home->meetingWindow(), next.data());
}

void tst_HomeMeetings::callEndsWhileAnInvitationShows()
{
    QSignalSpy ends(_home.data(), &HomeWidget::sigMeetingEnd);
    _setDeviceConfig(false, false, false);
    _home->onStartMeeting(QStringLiteral("8000001"));
    ZeMeetingCallWindow *window = callWindow(_home->meetingWindow());
    QVERIFY(window);
    QTRY_COMPARE(window->findChild<QLabel *>(QStringLiteral("lb_state"))->text(), QStringLiteral("会议中"));
    ZeCallInfo info;
    info.callNumber = "8000002";
    _home->onCallInvited(info);
    _session.settle();
    QTRY_VERIFY(window->findChild<QPushButton *>(QStringLiteral("bt_accept"))->isVisible());
    // The running meeting ends at the engine while the invitation is still on the window: the
    // meeting is over, once, and the window lets go of its controller without touching it again.
    _session.standin.engine->dropCall();
    QTRY_COMPARE(ends.count(), 1);
    _session.settle();
    QVERIFY(!_home->meetingWindow());
    QVERIFY(_home->isVisible());
}

void tst_HomeMeetings::declinedInvitationEndsTheMeeting()
{
    QSignalSpy ends(_home.data(), &HomeWidget::sigMeetingEnd);
    ZeCallInfo info;
    info.callNumber = "8000002";
    _home->onCallInvited(info);
    ZeMeetingCallWindow *window = callWindow(_home->meetingWindow());
    QVERIFY(window);
    QTRY_VERIFY(window->isVisible());
    const int rejects = _session.requests(HomeTestSlots::rejectCall);
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("bt_decline")), Qt::LeftButton);
    _session.settle();
    QCOMPARE(_session.requests(HomeTestSlots::rejectCall), rejects + 1);
    // Without a call of its own the meeting was only the invitation: it is over.
    QTRY_COMPARE(ends.count(), 1);
    QVERIFY(!_home->meetingWindow());
    QVERIFY(_home->isVisible());
}

void tst_HomeMeetings::invalidNumberToast_data()
{
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("toast");
    QTest::newRow("4115") << R"({"errorCode":4115})" << true;
    QTest::newRow("8002 as text") << R"({"errorCode":"8002"})" << true;
    QTest::newRow("other code") << R"({"errorCode":1005})" << false;
    QTest::newRow("empty object") << "{}" << false;
    QTest::newRow("not JSON") << "{errorCode:4115" << false;
    QTest::newRow("array") << "[4115]" << false;
    QTest::newRow("plain reason") << "STATE:200" << false;
}

void tst_HomeMeetings::invalidNumberToast()
{
    QFETCH(QString, reason);
    QFETCH(bool, toast);
    _home->onStartMeeting(QStringLiteral("8000001"));
    ZeToast::instance()->onATimerOut();
    _home->onMeetingEnd(reason);
    ZeToastDialog *shown = ZeToast::instance()->currentToast();
    const bool invalid = shown && shown->isVisible()
                         && shown->findChild<QLabel *>() && shown->findChild<QLabel *>()->text()
                                                                == QStringLiteral("连接号码无效，请核对后重新输入");
    QCOMPARE(invalid, toast);
    QVERIFY(_home->isVisible());
}

void tst_HomeMeetings::removalNoticeOnlyWithoutANewMeeting()
{
    _home->onStartMeeting(QStringLiteral("8000001"));
    bool shown = false;
    _answerDialog(QStringLiteral("rejoinNotice"), 0, [&shown](ZeDialog *notice) {
        shown = true;
        ZeWidgetShot::saveFromScreen(notice, QStringLiteral("home_removal_notice"));
    });
    _home->onMeetingEnd(QStringLiteral("SIG:422"));
    QTRY_VERIFY(shown);

    // A meeting started within the notice's delay suppresses it.
    _home->onStartMeeting(QStringLiteral("8000001"));
    _home->onMeetingEnd(QStringLiteral("SIG:422"));
    _home->onStartMeeting(QStringLiteral("8000001"));
    _decide(QStringLiteral("removalNoticeTimer"), 1000);
    QVERIFY(HomeTestSession::logged(QStringLiteral("removal notice skipped")));
    QVERIFY(!_home->rejoinNotice());
}

void tst_HomeMeetings::resumeOffer_data()
{
    QTest::addColumn<int>("secondsAgo");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("recovery");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<bool>("rejoined");
    QTest::newRow("crash 60 s ago") << 60 << "" << true << true << true;
    QTest::newRow("network loss 60 s ago") << 60 << "SIG:496" << true << false << true;
    QTest::newRow("crash 200 s ago") << 200 << "" << true << false << false;
    QTest::newRow("left normally") << 60 << "STATE:200" << true << false << false;
    QTest::newRow("recovery off") << 60 << "" << false << false << false;
}

void tst_HomeMeetings::resumeOffer()
{
    QFETCH(int, secondsAgo);
    QFETCH(QString, reason);
    QFETCH(bool, recovery);
    QFETCH(bool, offered);
    QFETCH(bool, rejoined);
    delete _home;
    _setDeviceConfig(false, recovery, false);
    ZeCache *cache = ZeCache::instance();
    cache->set(OrvaSdkAdaptor::getInstance()->userInfo.accountText7, ZeCacheKey::meetingResumeAccount());
    cache->set(QStringLiteral("8000001"), ZeCacheKey::meetingResumeNum());
    cache->set(reason, ZeCacheKey::meetingResumeEndReason());
    cache->set(uint(QDateTime::currentSecsSinceEpoch() - secondsAgo), ZeCacheKey::meetingResumeLastTime());
    bool asked = false;
    // The offer runs modally: accept it from the event loop as soon as it shows.
    auto *poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [poll, &asked] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *offer = qobject_cast<ZeRejoinConfDialog *>(widget);
            if (!offer || !offer->isVisible())
                continue;
            poll->stop();
            poll->deleteLater();
            asked = true;
            ZeWidgetShot::saveFromScreen(offer, QStringLiteral("home_rejoin_offer"));
            QTest::mouseClick(offer->findChild<QPushButton *>(QStringLiteral("okBtn")), Qt::LeftButton);
            return;
        }
    });
    poll->start(10);
    const QPointer<QTimer> pollGuard = poll;
    const int calls = _session.requests(HomeTestSlots::makeCall);
    _home = new HomeWidget(nullptr);
    _home->show();
    QTRY_VERIFY(HomeTestSession::logged(QStringLiteral("_meetingResume")));
    if (offered)
        QTRY_VERIFY(asked);
    QTRY_COMPARE(_session.requests(HomeTestSlots::makeCall), calls + (rejoined ? 1 : 0));
    QCOMPARE(asked, offered);
    if (rejoined)
        QCOMPARE(_lastCall().value("number").toString(), QStringLiteral("8000001"));
    cache->remove(ZeCacheKey::meetingResumeAccount());
    delete pollGuard.data();
}

void tst_HomeMeetings::schemeRequestJoinsOnce()
{
    delete _home;
    const int calls = _session.requests(HomeTestSlots::makeCall);
    ZeAwakeEvent request(QStringLiteral("vemora://joinmeeting?number=8000002&pwd=2468&contentOnlyMode=true"),
                         ZeAwakeJoinMeeting);
    ZeEventBus::instance()->pendingEvent(&request);
    _home = new HomeWidget(nullptr);
    QTRY_COMPARE(_session.requests(HomeTestSlots::makeCall), calls + 1);
    QCOMPARE(_lastCall().value("number").toString(), QStringLiteral("8000002"));
    QCOMPARE(_lastCall().value("password").toString(), QStringLiteral("2468"));
    QCOMPARE(_lastCall().value("callMode").toInt(), 6);
    QVERIFY(isShareJoin(_home->meetingWindow()));
    _endMeeting();
    // The request was consumed: a later home window does not repeat the call.
    delete _home;
    _home = new HomeWidget(nullptr);
    _session.settle();
    QCOMPARE(_session.requests(HomeTestSlots::makeCall), calls + 1);
    QVERIFY(!_home->meetingWindow());
}

void tst_HomeMeetings::schemeRequestsThatAreDropped_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("inMeeting");
    QTest::newRow("activate only") << "vemora://other?number=8000001" << int(ZeAwakeActivate) << false;
    QTest::newRow("external sign-in") << "vemora://thridauth?number=8000001" << int(ZeAwakeThirdLogin) << false;
    QTest::newRow("no number") << "vemora://joinmeeting?pwd=1" << int(ZeAwakeJoinMeeting) << false;
    QTest::newRow("malformed") << "vemora://joinmeeting?%%%&&=" << int(ZeAwakeJoinMeeting) << false;
    QTest::newRow("during a meeting") << "vemora://joinmeeting?number=8000002" << int(ZeAwakeJoinMeeting) << true;
}

void tst_HomeMeetings::schemeRequestsThatAreDropped()
{
    QFETCH(QString, url);
    QFETCH(int, kind);
    QFETCH(bool, inMeeting);
    if (inMeeting)
        _home->onStartMeeting(QStringLiteral("8000001"));
    const int calls = _session.requests(HomeTestSlots::makeCall);
    ZeAwakeEvent request(url, ZeAwakeType(kind));
    ZeEventBus::instance()->pendingEvent(&request);
    QTRY_VERIFY(HomeTestSession::logged(QStringLiteral("scheme: handleScheme clearPending")));
    _session.settle();
    QCOMPARE(_session.requests(HomeTestSlots::makeCall), calls);
}

void tst_HomeMeetings::schemeMuteChoices_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("pageCameraOff");
    QTest::addColumn<bool>("pageMicMuted");
    QTest::addColumn<bool>("cameraOff");
    QTest::addColumn<bool>("micMuted");
    QTest::newRow("no choice: the page's switches") << "" << true << false << true << false;
    QTest::newRow("microphone only") << "&autoAudioMute=true" << false << false << false << true;
    QTest::newRow("both muted") << "&autoAudioMute=true&autoVideoMute=true" << false << false << true << true;
    QTest::newRow("a link cannot unmute") << "&autoAudioMute=false&autoVideoMute=false" << true << true << true
                                          << true;
}

void tst_HomeMeetings::schemeMuteChoices()
{
    QFETCH(QString, query);
    QFETCH(bool, pageCameraOff);
    QFETCH(bool, pageMicMuted);
    QFETCH(bool, cameraOff);
    QFETCH(bool, micMuted);
    _home->joinPage()->findChild<QCheckBox *>(QStringLiteral("cb_camera"))->setChecked(pageCameraOff);
    _home->joinPage()->findChild<QCheckBox *>(QStringLiteral("cb_mic"))->setChecked(pageMicMuted);
    const int calls = _session.requests(HomeTestSlots::makeCall);
    ZeAwakeEvent request(QStringLiteral("vemora://joinmeeting?number=8000001") + query, ZeAwakeJoinMeeting);
    ZeEventBus::instance()->postEvent(&request);
    QTRY_COMPARE(_session.requests(HomeTestSlots::makeCall), calls + 1);
    QCOMPARE(_lastCall().value("cameraOff").toBool(), cameraOff);
    QCOMPARE(_lastCall().value("micMuted").toBool(), micMuted);
    QCOMPARE(_lastCall().value("callMode").toInt(), 0);
}

void tst_HomeMeetings::logoutOpensALoginWindow_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("leaves");
    QTest::newRow("confirmed") << 1 << true;
    QTest::newRow("cancelled") << 0 << false;
}

void tst_HomeMeetings::logoutOpensALoginWindow()
{
    QFETCH(int, button);
    QFETCH(bool, leaves);
    const int logouts = _session.requests(HomeTestSlots::logout);
    bool asked = false;
    _answerDialog(QString(), button, [&asked](ZeDialog *) { asked = true; });
    QTest::mouseClick(_home->form()->ckbt_set, Qt::LeftButton);
    QTest::mouseClick(_home->commonSettingsPage()->findChild<QPushButton *>(QStringLiteral("bt_logout")),
                      Qt::LeftButton);
    QVERIFY(asked);
    _session.settle();
    if (!leaves) {
        QVERIFY(_home);
        QVERIFY(_session.loginRequests.isEmpty());
        QCOMPARE(_session.requests(HomeTestSlots::logout), logouts);
        return;
    }
    QTRY_VERIFY(!_home);
    QCOMPARE(_session.loginRequests.size(), 1);
    QCOMPARE(_session.loginRequests.at(0).kind, 1);
    QVERIFY(!_session.loginRequests.at(0).hasKickoutReason);
    QCOMPARE(_session.requests(HomeTestSlots::logout), logouts + 1);
    QVERIFY(OrvaSdkAdaptor::getInstance()->currentCallHestoryList().isEmpty());
}

void tst_HomeMeetings::kickOutOpensALoginWindowWithTheReason()
{
    QVERIFY(!OrvaSdkAdaptor::getInstance()->currentCallHestoryList().isEmpty());
    const int logouts = _session.requests(HomeTestSlots::logout);
    _home->onStartMeeting(QStringLiteral("8000001"));
    QPointer<ZeMeetingWindow> facade = _home->meetingWindow();
    _home->onkicKout(ZeKickOutReason_SignedInElsewhere);
    QVERIFY(_home);
    QVERIFY(_session.loginRequests.isEmpty());
    QTRY_VERIFY(!_home);
    QCOMPARE(_session.loginRequests.size(), 1);
    QCOMPARE(_session.loginRequests.at(0).kind, 2);
    QVERIFY(_session.loginRequests.at(0).hasKickoutReason);
    QCOMPARE(int(_session.loginRequests.at(0).kickoutReason), int(ZeKickOutReason_SignedInElsewhere));
    QVERIFY(!_session.loginRequests.at(0).showKeepAliveTimeOutTips);
    QCOMPARE(_session.requests(HomeTestSlots::logout), logouts + 1);
    // The meeting still open at the kick-out was closed first; the next account sees no history.
    QTRY_VERIFY(!facade);
    QVERIFY(OrvaSdkAdaptor::getInstance()->currentCallHestoryList().isEmpty());
}

void tst_HomeMeetings::keepAliveAndUserInfoError_data()
{
    QTest::addColumn<bool>("userInfoError");
    QTest::addColumn<bool>("inMeeting");
    QTest::addColumn<bool>("waitsForTheMeeting");
    QTest::newRow("keep-alive, idle") << false << false << false;
    QTest::newRow("keep-alive, in a meeting") << false << true << true;
    QTest::newRow("user-info error, idle") << true << false << false;
    QTest::newRow("user-info error, in a meeting") << true << true << false;
}

void tst_HomeMeetings::keepAliveAndUserInfoError()
{
    QFETCH(bool, userInfoError);
    QFETCH(bool, inMeeting);
    QFETCH(bool, waitsForTheMeeting);
    if (inMeeting)
        _home->onStartMeeting(QStringLiteral("8000001"));
    QPointer<ZeMeetingWindow> facade = _home->meetingWindow();
    _session.inject([userInfoError](IOrvaSDKCallbacks *cb) {
        if (userInfoError)
            cb->onGetUserFullInfo(ZeAccountInfo(), 10002000);
        else
            cb->onKeepAliveTimeOut();
    });
    if (waitsForTheMeeting) {
        QVERIFY(_home);
        QVERIFY(_session.loginRequests.isEmpty());
        _home->onMeetingEnd(QStringLiteral("STATE:200"));
    }
    QTRY_VERIFY(!_home);
    QTRY_VERIFY(!facade);
    QCOMPARE(_session.loginRequests.size(), 1);
    QCOMPARE(_session.loginRequests.at(0).kind, 2);
    QCOMPARE(int(_session.loginRequests.at(0).kickoutReason), 4022);
    QVERIFY(_session.loginRequests.at(0).showKeepAliveTimeOutTips);
}

ZE_TEST_MAIN(tst_HomeMeetings)
#include "tst_HomeMeetings.moc"
