#include "AudioManager.h"
#include "InvitedCallingDialog.h"
#include "MeetingCallFixture.h"
#include "MeetingMuteRequestDialog.h"
#include "MeetingNotifyWidget.h"
#include "MeetingSoundEffects.h"
#include "MeetingStateWidget.h"
#include "MeetingWindow.h"
#include "NoticeTestSupport.h"
#include "OrvaSdkAdaptor.h"
#include "ZeApplicationObserver.h"
#include "ZeConfig.h"
#include "ZeMeetingWindow.h"
#include "ZeTestMain.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeToolBarButton.h"
#include "ZeWidgetShot.h"

#include <QApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QTest>

#include <memory>

using namespace OrvaSDK;

namespace {

QString toastTextMeetingWindowCallMembers()
{
    ZeToastDialog *toast = ZeToast::instance()->currentToast();
    return toast && toast->textLabel() ? toast->textLabel()->text() : QString();
}

QString itemLabel(QWidget *item)
{
    auto *label = item ? item->findChild<QLabel *>() : nullptr;
    return label ? label->text() : QString();
}

} // namespace

// Participants, host rights and mute in the main meeting window: the toolbar's microphone and
// camera through the engine, mute synchronisation, the host's unmute request and camera control,
// device switches, the host button of point-to-point calls, requests to speak and invitations.
class tst_MeetingWindowCallMembers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void toolbarMicrophoneAndCameraReachTheEngine();
    void raisedHandFollowsTheMicrophoneFlag();
    void hostsUnmuteKeepsTheUsersChoice_data();
    void hostsUnmuteKeepsTheUsersChoice();
    void syncListSetsTheMicrophone_data();
    void syncListSetsTheMicrophone();
    void hostUnmuteRequestIsAnsweredToTheEngine();
    void malformedHostNoticeIsDropped();
    void hostCameraControl_data();
    void hostCameraControl();
    void deviceSwitchToasts_data();
    void deviceSwitchToasts();
    void pointToPointHostButton_data();
    void pointToPointHostButton();
    void hostAndCochairRights_data();
    void hostAndCochairRights();
    void applyToSpeakStripText_data();
    void applyToSpeakStripText();
    void invitationDuringAMeetingReplacesTheDialog();
    void invitationWithoutAMeetingUsesTheIncomingPage();

private:
    QString _micTitle() const { return _fixture.toolButton(ZeToolBarButton::TypeMicrophone)->title(); }
    MeetingCallFixture _fixture;
};

void tst_MeetingWindowCallMembers::initTestCase()
{
    QString error;
    QVERIFY2(_fixture.start(&error), qPrintable(error));
    NoticeTestSupport::captureLog();
}

void tst_MeetingWindowCallMembers::init()
{
    QVERIFY(_fixture.call(QStringLiteral("8000002"), QStringLiteral("2468")));
    QVERIFY(_fixture.waitConnected());
    _fixture.engine().settle();
}

void tst_MeetingWindowCallMembers::cleanup()
{
    QVERIFY(_fixture.finish());
}

void tst_MeetingWindowCallMembers::toolbarMicrophoneAndCameraReachTheEngine()
{
    const int mics = _fixture.engine().count(MeetingTestEngine::SetMicMute);
    const int cameras = _fixture.engine().count(MeetingTestEngine::SetVideoMute);
    QCOMPARE(_micTitle(), QStringLiteral("静音"));
    _fixture.window()->toolBarClickEvent(ZeToolBarButton::TypeMicrophone);
    QTRY_VERIFY(_fixture.engine().count(MeetingTestEngine::SetMicMute) > mics);
    QCOMPARE(_fixture.engine().last(MeetingTestEngine::SetMicMute).value("mute").toBool(), true);
    QTRY_COMPARE(_micTitle(), QStringLiteral("取消静音"));

    ZeToolBarButton *camera = _fixture.toolButton(ZeToolBarButton::TypeCamera);
    const QString before = camera->title();
    _fixture.window()->toolBarClickEvent(ZeToolBarButton::TypeCamera);
    QTRY_VERIFY(_fixture.engine().count(MeetingTestEngine::SetVideoMute) > cameras);
    QTRY_VERIFY(camera->title() != before);
}

void tst_MeetingWindowCallMembers::raisedHandFollowsTheMicrophoneFlag()
{
    // The host forces the microphone off: the button raises a hand.
    _fixture.engine().inject([](IOrvaSDKCallbacks *cb) {
        ZeConfMgmtInfo info;
        info.muteMic = "forcemute";
        info.disableMute = true; // a forced mute: the user may only raise a hand
        cb->onConfMgmtChanged(info);
    });
    QTRY_COMPARE(_micTitle(), QStringLiteral("举手发言"));
    // Raising the hand asks the host and says so.
    _fixture.window()->toolBarClickEvent(ZeToolBarButton::TypeMicrophone);
    QTRY_COMPARE(_micTitle(), QStringLiteral("取消举手"));
    QCOMPARE(toastTextMeetingWindowCallMembers(), QStringLiteral("发言请求已发送，请等待主持人同意"));
    // Lowering it offers to raise it again.
    _fixture.window()->toolBarClickEvent(ZeToolBarButton::TypeMicrophone);
    QTRY_COMPARE(_micTitle(), QStringLiteral("举手发言"));
}

void tst_MeetingWindowCallMembers::hostsUnmuteKeepsTheUsersChoice_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("userClosed");     // the user closed the microphone before the host's mute
    QTest::addColumn<QString>("muteTitle");   // the toolbar's microphone, muted
    QTest::addColumn<QString>("unmuteTitle"); // and live
    QTest::addColumn<QString>("lifted");      // the strip after the host's "unmute"
    QTest::newRow("the host's mute, Chinese") << "zh_CN" << false << "取消静音"
                                              << "静音"
                                              << "麦克风已开启";
    QTest::newRow("the user's mute, Chinese") << "zh_CN" << true << "取消静音"
                                              << "静音"
                                              << "主持人已解除静音，您的麦克风仍保持关闭";
    QTest::newRow("the host's mute, English") << "en_US" << false << "Unmute"
                                              << "Mute"
                                              << "Your mic is on";
    QTest::newRow("the user's mute, English") << "en_US" << true << "Unmute"
                                              << "Mute"
                                              << "The host has lifted the mute. Your mic stays off";
}

// The host mutes everyone and then lifts the mute: a microphone the host's mute closed opens again
// through the engine; one the user had closed stays closed. The strip tells the user which.
void tst_MeetingWindowCallMembers::hostsUnmuteKeepsTheUsersChoice()
{
    QFETCH(QString, language);
    QFETCH(bool, userClosed);
    QFETCH(QString, muteTitle);
    QFETCH(QString, unmuteTitle);
    QFETCH(QString, lifted);
    ZeApplicationObserver::instance()->setUpNewTranslator(language, true);
    const auto chinese =
        qScopeGuard([] { ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true); });
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    QVERIFY(!bridge->isMicMuted());
    if (userClosed) {
        _fixture.window()->toolBarClickEvent(ZeToolBarButton::TypeMicrophone);
        QTRY_VERIFY(bridge->isMicMuted());
    }
    const auto hostSays = [this](const char *word) {
        const QByteArray text(word);
        _fixture.engine().inject([text](IOrvaSDKCallbacks *cb) {
            ZeConfMgmtInfo info;
            info.chirmanUri = "10002@vemora.test";
            info.muteMic = text.constData();
            cb->onConfMgmtChanged(info);
        });
        _fixture.engine().settle();
    };
    hostSays("mute");
    QTRY_COMPARE(_micTitle(), muteTitle);
    QVERIFY(bridge->isMicMuted());
    const int requests = _fixture.engine().count(MeetingTestEngine::SetMicMute);

    hostSays("unmute");
    QTRY_COMPARE(toastTextMeetingWindowCallMembers(), lifted);
    QCOMPARE(bridge->isMicMuted(), userClosed);
    QCOMPARE(_micTitle(), userClosed ? muteTitle : unmuteTitle);
    QCOMPARE(_fixture.engine().count(MeetingTestEngine::SetMicMute), requests + (userClosed ? 0 : 1));
    if (!userClosed)
        QCOMPARE(_fixture.engine().last(MeetingTestEngine::SetMicMute).value("mute").toBool(), false);
    ZeToastDialog *toast = ZeToast::instance()->currentToast();
    QVERIFY(toast && toast->isVisible());
    const QString shot = QStringLiteral("meeting_call_host_unmute_%1_%2")
                             .arg(userClosed ? QStringLiteral("user_closed") : QStringLiteral("host_closed"), language);
    ZeWidgetShot::save(_fixture.window(), shot);
    ZeWidgetShot::save(toast, shot + QStringLiteral("_strip"));
}

void tst_MeetingWindowCallMembers::syncListSetsTheMicrophone_data()
{
    QTest::addColumn<bool>("audioMute");
    QTest::addColumn<QString>("title");
    QTest::newRow("muted") << true << "取消静音";
    QTest::newRow("live") << false << "静音";
}

void tst_MeetingWindowCallMembers::syncListSetsTheMicrophone()
{
    QFETCH(bool, audioMute);
    QFETCH(QString, title);
    _fixture.engine().inject([audioMute](IOrvaSDKCallbacks *cb) {
        ZeArray<ZeSyncMuteStatus> list;
        list.resize(1);
        list[0].callUri = "10001@vemora.test";
        list[0].audioMute = audioMute;
        cb->onSyncMuteStatus(0, list);
    });
    QTRY_COMPARE(_micTitle(), title);
}

void tst_MeetingWindowCallMembers::hostUnmuteRequestIsAnsweredToTheEngine()
{
    OrvaSdkAdaptor::getInstance()->setMicMute(true, true);
    const int requests = _fixture.engine().count(175);
    bool shown = false;
    ModalAnswer answer([&shown](QWidget *modal) {
        auto *dialog = qobject_cast<MeetingMuteRequestDialog *>(modal);
        shown = dialog != nullptr;
        if (dialog) {
            ZeWidgetShot::save(dialog, QStringLiteral("meeting_call_unmute_request"));
            dialog->onMuteRequestAction();
        }
    });
    _fixture.engine().inject([](IOrvaSDKCallbacks *cb) {
        cb->onMeetingControlMuteActionChange(
            R"({"meetingId":"m-8000002","confUri":"8000002","uri":"10001@vemora.test","encryption":"0"})");
    });
    QTRY_VERIFY(shown);
    QTRY_COMPARE(_fixture.engine().count(175), requests + 1);
    const QJsonObject args = _fixture.engine().last(175);
    QCOMPARE(args.value("text1").toString(), QStringLiteral("m-8000002"));
    QCOMPARE(args.value("text2").toString(), QStringLiteral("8000002"));
    QVERIFY(!OrvaSdkAdaptor::getInstance()->isMicMuted());
    QCOMPARE(_micTitle(), QStringLiteral("静音"));
    QCOMPARE(toastTextMeetingWindowCallMembers(), QStringLiteral("麦克风已开启"));
}

void tst_MeetingWindowCallMembers::malformedHostNoticeIsDropped()
{
    const int lines = NoticeTestSupport::logLines().size();
    _fixture.engine().inject([](IOrvaSDKCallbacks *cb) { cb->onMeetingControlMuteActionChange("[1, 2"); });
    QVERIFY(!QApplication::activeModalWidget());
    QTRY_VERIFY(NoticeTestSupport::logLines().mid(lines).filter(QStringLiteral("not a JSON object")).size() == 1);
}

void tst_MeetingWindowCallMembers::hostCameraControl_data()
{
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<bool>("forcedOff");
    QTest::addColumn<bool>("autoAccept");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<int>("replies"); // answers sent to the engine

    QTest::newRow("notice texts win over the forced flag")
        << QStringList{"主持人已关闭所有人的摄像头", "主持人已關閉", "The host turned cameras off"} << true << false
        << "主持人已关闭所有人的摄像头" << 0;
    QTest::newRow("forced off") << QStringList() << true << false << "摄像头已关闭" << 0;
    QTest::newRow("auto accept") << QStringList() << false << true << "" << 1;
}

void tst_MeetingWindowCallMembers::hostCameraControl()
{
    QFETCH(QStringList, notices);
    QFETCH(bool, forcedOff);
    QFETCH(bool, autoAccept);
    QFETCH(QString, toast);
    QFETCH(int, replies);

    const int answered = _fixture.engine().count(189);
    std::vector<std::string> texts;
    for (const QString &n : notices)
        texts.push_back(n.toStdString());
    _fixture.engine().inject([texts, forcedOff, autoAccept](IOrvaSDKCallbacks *cb) {
        ZeMeetingControlMuteChangeParam param;
        param.notices.resize(int32_t(texts.size()));
        for (size_t i = 0; i < texts.size(); ++i)
            param.notices[int32_t(i)] = texts[i].c_str();
        param.forcedOff = forcedOff;
        param.autoAccept = autoAccept;
        cb->onMeetingControlVideoMuteActionChange(param);
    });
    if (!toast.isEmpty())
        QCOMPARE(toastTextMeetingWindowCallMembers(), toast);
    QCOMPARE(_fixture.engine().count(189), answered + replies);
}

void tst_MeetingWindowCallMembers::deviceSwitchToasts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("toast");
    QTest::newRow("microphone") << int(ZeMediaDevType_Microphone) << QByteArray("Headset")
                                << "设备已切换为: 麦克风(Headset)";
    QTest::newRow("speaker without a name") << int(ZeMediaDevType_Speaker) << QByteArray()
                                            << "设备已切换为: 扬声器(系统默认)";
}

void tst_MeetingWindowCallMembers::deviceSwitchToasts()
{
    QFETCH(int, type);
    QFETCH(QByteArray, name);
    QFETCH(QString, toast);
    ZeMediaDevInfo device;
    device.id = "dev-1";
    device.name = name.constData();
    ZeArray<ZeMediaDevInfo> list;
    Q_EMIT AudioManager::shareInstance()->sigDeviceChangedForMeeting(ZeMediaDevType(type), device, list);
    QCOMPARE(toastTextMeetingWindowCallMembers(), toast);
}

void tst_MeetingWindowCallMembers::pointToPointHostButton_data()
{
    QTest::addColumn<QByteArray>("numberType");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("soft client") << QByteArray("SOFT") << false;
    QTest::newRow("desk endpoint") << QByteArray("DESK") << false;
    QTest::newRow("other endpoint: the normal rules") << QByteArray("H323") << true;
    QTest::newRow("conference") << QByteArray("CONFERENCE") << true;
}

void tst_MeetingWindowCallMembers::pointToPointHostButton()
{
    QFETCH(QByteArray, numberType);
    QFETCH(bool, enabled);
    _fixture.engine().inject([numberType](IOrvaSDKCallbacks *cb) {
        // A point-to-point call carries no conference number.
        ZeCallStateInfo info;
        info.callState = ZeCallState_Connected;
        info.number = numberType == "CONFERENCE" ? "8000002" : "";
        info.meetingId = "m-8000002";
        info.numberType = numberType.constData();
        cb->onCallStateChanged(info);
    });
    QTRY_COMPARE(_fixture.toolButton(ZeToolBarButton::TypeParticipants)->isEnabled(), enabled);
}

void tst_MeetingWindowCallMembers::hostAndCochairRights_data()
{
    QTest::addColumn<bool>("cochair");
    QTest::newRow("host") << false;
    QTest::newRow("co-chair") << true;
}

void tst_MeetingWindowCallMembers::hostAndCochairRights()
{
    QFETCH(bool, cochair);
    ZeToolBarButton *participants = _fixture.toolButton(ZeToolBarButton::TypeParticipants);
    QVERIFY(participants->title().startsWith(QStringLiteral("参会者")));
    const auto grant = [this, cochair](bool on) {
        // A co-chair change comes with a modal notice: its "知道了" lets the test go on.
        std::unique_ptr<ModalAnswer> notice;
        if (cochair)
            notice = std::make_unique<ModalAnswer>([](QWidget *modal) {
                QTest::mouseClick(NoticeTestSupport::buttonWithSign(modal, 0), Qt::LeftButton);
            });
        _fixture.engine().inject([cochair, on](IOrvaSDKCallbacks *cb) {
            if (cochair)
                cb->onCoChairAuthorityChanged(on);
            else
                cb->onHostAuthorityChanged(on);
        });
        if (notice)
            QTRY_VERIFY(notice->answered());
    };
    grant(true);
    QTRY_VERIFY(participants->title().startsWith(QStringLiteral("主持会议")));
    grant(false);
    QTRY_VERIFY(participants->title().startsWith(QStringLiteral("参会者")));
}

void tst_MeetingWindowCallMembers::applyToSpeakStripText_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text"); // empty: no item; "=en": the English form
    QTest::newRow("none") << "zh_CN" << 0 << "";
    QTest::newRow("one") << "zh_CN" << 1 << "Frank申请发言";
    QTest::newRow("two, Chinese") << "zh_CN" << 2 << "Frank等2人申请发言";
    QTest::newRow("two, English") << "en_US" << 2 << "=en";
}

void tst_MeetingWindowCallMembers::applyToSpeakStripText()
{
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, text);
    OrvaSdkAdaptor::getInstance()->userInfo.clientConfig.flag6 = true;
    ZeApplicationObserver::instance()->setUpNewTranslator(language, true);
    const char *const names[] = {"Frank", "Grace"};
    for (int i = 0; i < count; ++i) {
        const std::string name = names[i];
        const std::string uri = std::to_string(20001 + i) + "@vemora.test";
        _fixture.engine().inject([name, uri, i](IOrvaSDKCallbacks *cb) {
            ZeApplySpeakInfo info;
            info.type = "requestSpeak";
            info.callUri = uri.c_str();
            info.displayName = name.c_str();
            info.time = 1700000000000 + i;
            cb->onApplySpeakingResult(0, info);
        });
    }
    // In English the count goes without "等" (and the words are the English ones).
    if (text == QLatin1String("=en"))
        text = QStringLiteral("Frank2") + MeetingWindow::tr("人") + MeetingWindow::tr("申请发言");
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true);
    OrvaSdkAdaptor::getInstance()->userInfo.clientConfig.flag6 = false;
    MeetingNotifyWidget *strip = _fixture.window()->findChild<MeetingNotifyWidget *>();
    QWidget *item = strip->notifyItem(MeetingNotifyWidget::ApplySpeakNotify);
    if (text.isEmpty()) {
        QVERIFY(!item);
        return;
    }
    QVERIFY(item);
    QCOMPARE(itemLabel(item), text);
}

void tst_MeetingWindowCallMembers::invitationDuringAMeetingReplacesTheDialog()
{
    const int rejects = _fixture.engine().count(MeetingTestEngine::RejectCall);
    const auto invite = [this](const QString &name) {
        ZeCallInfo call;
        call.text1 = "10006@vemora.test";
        call.callNumber = "8000001";
        _fixture.facade()->onMeetingInvited(name, call, false, false);
    };
    QStringList names;
    std::unique_ptr<ModalAnswer> second;
    ModalAnswer first([&](QWidget *modal) {
        auto *dialog = qobject_cast<InvitedCallingDialog *>(modal);
        if (!dialog)
            return;
        names << dialog->findChild<QLabel *>(QStringLiteral("invitedCallName"))->text();
        second = std::make_unique<ModalAnswer>([&](QWidget *next) {
            auto *replacing = qobject_cast<InvitedCallingDialog *>(next);
            if (!replacing)
                return;
            names << replacing->findChild<QLabel *>(QStringLiteral("invitedCallName"))->text();
            ZeWidgetShot::save(replacing, QStringLiteral("meeting_call_invitation"));
            replacing->reject();
        });
        invite(QStringLiteral("Grace Wu"));
    });
    invite(QStringLiteral("Evan Sun"));
    QCOMPARE(names.size(), 2);
    QVERIFY2(names.at(0).contains(QLatin1String("Evan")) && names.at(1).contains(QLatin1String("Grace")),
             qPrintable(names.join(QLatin1Char('|'))));
    QTRY_COMPARE(_fixture.engine().count(MeetingTestEngine::RejectCall), rejects + 1);
    QVERIFY(!_fixture.windowGone());
    QVERIFY(_fixture.finishedReasons().isEmpty());
}

// Without a running meeting the invitation shows on the incoming page; the page's accept reaches
// the engine and a withdrawal hides the page.
void tst_MeetingWindowCallMembers::invitationWithoutAMeetingUsesTheIncomingPage()
{
    QVERIFY(_fixture.finish());
    _fixture.engine().inject([](IOrvaSDKCallbacks *cb) {
        ZeCallInfo call;
        call.text1 = "10006@vemora.test";
        call.callNumber = "8000002";
        cb->onCallInvited(true, call);
    });
    QVERIFY(_fixture.invite(QStringLiteral("Evan Sun"), QStringLiteral("10006@vemora.test")));
    QTRY_COMPARE(_fixture.statePage(), int(MeetingStateWidget::Incoming));
    QVERIFY(_fixture.stateWidget()->isVisible());
    QVERIFY(_fixture.window()->sounds());
    QCOMPARE(_fixture.window()->sounds()->lastSound(), ZeConfig::ringResPath());
    QVERIFY(!QApplication::activeModalWidget());
    ZeWidgetShot::save(_fixture.window(), QStringLiteral("meeting_call_incoming"));

    const int accepts = _fixture.engine().count(MeetingTestEngine::AcceptCall);
    Q_EMIT _fixture.stateWidget()->sigInviateAccept();
    QTRY_COMPARE(_fixture.engine().count(MeetingTestEngine::AcceptCall), accepts + 1);
}

ZE_TEST_MAIN(tst_MeetingWindowCallMembers)
#include "tst_MeetingWindowCallMembers.moc"
