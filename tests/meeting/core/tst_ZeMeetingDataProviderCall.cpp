#include "MeetingTestEngine.h"
#include "OrvaSdkAdaptor.h"
#include "ZeAwakeEvent.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeMeetingDataProvider.h"
#include "ZeTestMain.h"

#include <memory>

using namespace OrvaSDK;

// The data provider's call lifecycle against the stand-in engine: what a new call, an accepted
// invitation and the call states store, remember and ask of the engine.
class tst_ZeMeetingDataProviderCall : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void muteDefaults_data();
    void muteDefaults();
    void redialKeepsTheMeetingAndDropsThePassword();
    void schemeRequestOnlyMutes_data();
    void schemeRequestOnlyMutes();
    void rejoinKeysPerState();
    void connectedFillsTheSnapshot_data();
    void connectedFillsTheSnapshot();
    void waitingRoomKeepsTheMuteChoice();
    void acceptedInvitationTakesTheCaller();
    void microphoneCyclePerFlag_data();
    void microphoneCyclePerFlag();
    void callModeReasons_data();
    void callModeReasons();
    void cpuHintOncePerMeeting_data();
    void cpuHintOncePerMeeting();
    void malformedTextsCountAsAbsent();

private:
    ZeCallStateInfo _state(int callState, const char *number = "8000001") const;
    MeetingTestEngine _engine;
    std::unique_ptr<ZeMeetingDataProvider> _provider;
    qint64 _nowMs = 0;
};

ZeCallStateInfo tst_ZeMeetingDataProviderCall::_state(int callState, const char *number) const
{
    ZeCallStateInfo info;
    info.callState = callState;
    info.number = number;
    info.numberType = "CONFERENCE";
    info.displayName = "Weekly product review";
    info.meetingId = "m-8000001";
    info.watermarkSetting = "0";
    return info;
}

void tst_ZeMeetingDataProviderCall::initTestCase()
{
    QString error;
    QVERIFY2(_engine.start(&error), qPrintable(error));
}

void tst_ZeMeetingDataProviderCall::init()
{
    ZeCache *store = ZeCache::instance();
    for (const QString &key : {ZeCacheKey::useMicCameraMuteDefault(), ZeCacheKey::cameraMuteDefault(),
                               ZeCacheKey::micMuteDefault(), ZeCacheKey::videoMuteForWaitingRoom(),
                               ZeCacheKey::audioMuteForWaitingRoom()})
        store->set(false, key);
    _nowMs = 1700000000000;
    _provider = std::make_unique<ZeMeetingDataProvider>();
    _provider->setClock([this] { return _nowMs; });
    OrvaSdkAdaptor::getInstance()->setMicMute(false, false);
}

void tst_ZeMeetingDataProviderCall::muteDefaults_data()
{
    QTest::addColumn<bool>("useDefaults");
    QTest::addColumn<bool>("ignoreAV");
    QTest::addColumn<int>("callMode");
    QTest::addColumn<bool>("cameraOff");
    QTest::addColumn<bool>("micMuted");
    // Defaults stored: camera off, microphone on. The request asks for camera on, microphone off.
    QTest::newRow("request as given") << false << false << 0 << false << true;
    QTest::newRow("defaults win") << true << false << 0 << true << false;
    QTest::newRow("ignore flag keeps the request") << true << true << 0 << false << true;
    QTest::newRow("content only mutes both") << false << true << 6 << true << true;
}

void tst_ZeMeetingDataProviderCall::muteDefaults()
{
    QFETCH(bool, useDefaults);
    QFETCH(bool, ignoreAV);
    QFETCH(int, callMode);
    QFETCH(bool, cameraOff);
    QFETCH(bool, micMuted);
    ZeCache::instance()->set(useDefaults, ZeCacheKey::useMicCameraMuteDefault());
    ZeCache::instance()->set(true, ZeCacheKey::cameraMuteDefault());
    ZeCache::instance()->set(false, ZeCacheKey::micMuteDefault());

    ZEMK::ZeMakeCallInfo call;
    call.number = QStringLiteral("8000001");
    call.name = QStringLiteral("Demo");
    call.pwd = QStringLiteral("secret");
    call.videoMute = false;
    call.audioMute = true;
    call.callMode = ZeCallMode(callMode);
    call.ignoreAV = ignoreAV;
    _provider->setMakeCallInfo(call);
    const int before = _engine.count(MeetingTestEngine::MakeCall);
    _provider->adapterMakeCall();
    QCOMPARE(_engine.count(MeetingTestEngine::MakeCall), before + 1);
    const QJsonObject args = _engine.last(MeetingTestEngine::MakeCall);
    QCOMPARE(args.value(QLatin1String("cameraOff")).toBool(), cameraOff);
    QCOMPARE(args.value(QLatin1String("micMuted")).toBool(), micMuted);
    QCOMPARE(args.value(QLatin1String("number")).toString(), QStringLiteral("8000001"));
    QCOMPARE(args.value(QLatin1String("callMode")).toInt(), callMode);
    // The choice is also what the waiting room starts from.
    QCOMPARE(ZeCache::instance()->getBool(ZeCacheKey::videoMuteForWaitingRoom(), !cameraOff), cameraOff);
    QCOMPARE(_provider->localVideoInfo().videoState, cameraOff ? 1 : 5);
    _engine.settle();
    OrvaSdkAdaptor::getInstance()->dropCall();
    _engine.settle();
}

void tst_ZeMeetingDataProviderCall::redialKeepsTheMeetingAndDropsThePassword()
{
    ZEMK::ZeMakeCallInfo call;
    call.number = QStringLiteral("8000002");
    call.name = QStringLiteral("Demo");
    call.pwd = QStringLiteral("2468");
    call.liveId = QStringLiteral("live-1");
    call.scheduleId = QStringLiteral("sch-9");
    call.callMode = ZeCallMode_AudioOnly;
    call.videoMute = true;
    call.audioMute = true;
    _provider->setMakeCallInfo(call);
    const ZEMK::ZeMakeCallInfo again = _provider->newMakeCallInfo(nullptr);
    QCOMPARE(again.number, call.number);
    QCOMPARE(again.name, call.name);
    QCOMPARE(again.liveId, call.liveId);
    QCOMPARE(again.scheduleId, call.scheduleId);
    QCOMPARE(again.callMode, call.callMode);
    QVERIFY(again.videoMute && again.audioMute);
    QVERIFY(again.pwd.isEmpty());
    QVERIFY(!again.ignoreAV);
    // A new call replaces the snapshot; only the paging choice carries over.
    ZEMK::ZeMeetingInfo info = _provider->meetingInfo();
    info.unlimitedPaging = true;
    info.displayTitle = QStringLiteral("old");
    _provider->setMeetingInfo(info);
    _provider->setMakeCallInfo(call);
    QVERIFY(_provider->meetingInfo().unlimitedPaging);
    QVERIFY(_provider->meetingInfo().displayTitle.isEmpty());
}

void tst_ZeMeetingDataProviderCall::schemeRequestOnlyMutes_data()
{
    QTest::addColumn<bool>("cameraWasOff");
    QTest::addColumn<bool>("micWasMuted");
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("cameraOff");
    QTest::addColumn<bool>("micMuted");
    QTest::addColumn<int>("callMode");
    QTest::newRow("no choice keeps both off") << true << true << QString() << true << true << 0;
    QTest::newRow("no choice keeps both on") << false << false << QString() << false << false << 0;
    QTest::newRow("asks to mute") << false << false << QStringLiteral("&autoVideoMute=true&autoAudioMute=true")
                                  << true << true << 0;
    QTest::newRow("cannot unmute") << true << true << QStringLiteral("&autoVideoMute=false&autoAudioMute=0") << true
                                   << true << 0;
    QTest::newRow("content only") << false << false << QStringLiteral("&contentOnlyMode=true") << false << false << 6;
}

// A link handed to a running meeting: the new call keeps the user's camera and microphone unless
// the link switches one off, and the stored defaults (which say "on" here) switch nothing back on.
void tst_ZeMeetingDataProviderCall::schemeRequestOnlyMutes()
{
    QFETCH(bool, cameraWasOff);
    QFETCH(bool, micWasMuted);
    QFETCH(QString, query);
    QFETCH(bool, cameraOff);
    QFETCH(bool, micMuted);
    QFETCH(int, callMode);
    ZeCache::instance()->set(true, ZeCacheKey::useMicCameraMuteDefault());
    ZEMK::ZeMakeCallInfo current;
    current.number = QStringLiteral("8000002");
    current.name = QStringLiteral("Me in this meeting");
    current.videoMute = cameraWasOff;
    current.audioMute = micWasMuted;
    current.ignoreAV = true;
    _provider->setMakeCallInfo(current);
    // The service's start-of-call record lifts the microphone's mute: a record, not the user's say.
    OrvaSDK::ZeConfMgmtInfo lifted;
    lifted.muteMic = "unmute";
    _provider->setConfMgmtInfo(lifted);
    OrvaSdkAdaptor::getInstance()->userInfo.displayName.clear();

    ZeAwakeEvent request(QStringLiteral("vemora://joinmeeting?number=8000001&displayName=Web&pwd=p1") + query,
                         ZeAwakeJoinMeeting);
    const ZEMK::ZeMakeCallInfo info = _provider->newMakeCallInfo(&request);
    QCOMPARE(info.number, QStringLiteral("8000001"));
    QCOMPARE(info.pwd, QStringLiteral("p1"));
    QCOMPARE(info.videoMute, cameraOff);
    QCOMPARE(info.audioMute, micMuted);
    QCOMPARE(int(info.callMode), callMode);
    QVERIFY(info.ignoreAV);
    // Without an account the name stays the one of this meeting; signed in, it is the account's.
    QCOMPARE(info.name, QStringLiteral("Me in this meeting"));
    OrvaSdkAdaptor::getInstance()->userInfo.displayName = QStringLiteral("Demo User");
    QCOMPARE(_provider->newMakeCallInfo(&request).name, QStringLiteral("Demo User"));
    OrvaSdkAdaptor::getInstance()->userInfo.displayName.clear();
}

void tst_ZeMeetingDataProviderCall::rejoinKeysPerState()
{
    ZeCache *store = ZeCache::instance();
    store->set(QStringLiteral("stale"), ZeCacheKey::meetingResumeNum());
    _provider->setCallStateInfo(_state(ZeCallState_Connecting));
    QCOMPARE(store->getString(ZeCacheKey::meetingResumeNum()), QString());
    QVERIFY(!_provider->localVideoInfo().enableAvatar);

    _nowMs = 1700000100000;
    _provider->setCallStateInfo(_state(ZeCallState_Connected));
    QCOMPARE(store->getString(ZeCacheKey::meetingResumeNum()), QStringLiteral("8000001"));
    QCOMPARE(store->getString(ZeCacheKey::meetingResumeAccount()), QStringLiteral("demo@vemora.test"));
    QCOMPARE(store->getInt64(ZeCacheKey::meetingResumeLastTime(), 0), qint64(1700000100));
    QCOMPARE(store->getString(ZeCacheKey::meetingResumeEndReason()), QString());

    OrvaSdkAdaptor::getInstance()->userInfo.isHost = true;
    _nowMs = 1700000200000;
    ZeCallStateInfo ended = _state(ZeCallState_Disconnected);
    ended.disconnectReason = "SIG:422";
    _provider->setCallStateInfo(ended);
    QCOMPARE(store->getString(ZeCacheKey::meetingResumeEndReason()), QStringLiteral("SIG:422"));
    QCOMPARE(store->getInt64(ZeCacheKey::meetingResumeLastTime(), 0), qint64(1700000200));
    QVERIFY(!OrvaSdkAdaptor::getInstance()->isMeetingHost());

    // A call without a meeting number leaves no number to rejoin and keeps the engine's kind.
    ZeCallStateInfo p2p = _state(ZeCallState_Connected, "");
    p2p.numberType = "PEER";
    _provider->setCallStateInfo(p2p);
    QCOMPARE(store->getString(ZeCacheKey::meetingResumeNum()), QString());
    QCOMPARE(_provider->meetingInfo().callType, QStringLiteral("PEER"));
}

void tst_ZeMeetingDataProviderCall::connectedFillsTheSnapshot_data()
{
    QTest::addColumn<QString>("watermark");
    QTest::addColumn<int>("watermarkRequests");
    QTest::addColumn<bool>("displayConfNo");
    QTest::addColumn<int>("callnewtype");
    QTest::addColumn<QString>("title");
    QTest::newRow("watermark 1") << QStringLiteral("1") << 1 << false << 0 << QString();
    QTest::newRow("watermark 2") << QStringLiteral("2") << 0 << false << 0 << QString();
    QTest::newRow("watermark 3") << QStringLiteral("3") << 1 << false << 0 << QString();
    QTest::newRow("no number text") << QStringLiteral("x") << 0 << false << 0 << QString();
    QTest::newRow("title with number") << QStringLiteral("0") << 0 << true << 0
                                       << QStringLiteral("Weekly product review(8000001)");
    QTest::newRow("call centre title") << QStringLiteral("0") << 0 << false << 1
                                       << QStringLiteral("Weekly product review(8000001)");
}

void tst_ZeMeetingDataProviderCall::connectedFillsTheSnapshot()
{
    QFETCH(QString, watermark);
    QFETCH(int, watermarkRequests);
    QFETCH(bool, displayConfNo);
    QFETCH(int, callnewtype);
    QFETCH(QString, title);
    ZeCallStateInfo state = _state(ZeCallState_Connected);
    state.watermarkSetting = watermark.toUtf8().constData();
    state.callnewtype = callnewtype;
    state.mpvc = "mp-1";
    if (displayConfNo)
        state.commonStr = "{\"confAuxProperties\":\"{\\\"displayConfNo\\\":true}\"}";
    const int watermarkBefore = _engine.count(MeetingTestEngine::GetWatermarkInformation);
    const int roomBefore = _engine.count(MeetingTestEngine::GetMeetingRoomInfoForInstant);
    const int wordsBefore = _engine.count(MeetingTestEngine::GetSensitiveWords);
    _provider->setCallStateInfo(state);
    const ZEMK::ZeMeetingInfo info = _provider->meetingInfo();
    QCOMPARE(info.number, QStringLiteral("8000001"));
    QCOMPARE(info.meetingId, QStringLiteral("m-8000001"));
    QCOMPARE(info.mpvc, QStringLiteral("mp-1"));
    QCOMPARE(info.callType, QStringLiteral("CONFERENCE"));
    QCOMPARE(info.displayConfNo, displayConfNo);
    QCOMPARE(info.displayTitle, title);
    QCOMPARE(info.watermarkSetting, watermark.toInt());
    QCOMPARE(_engine.count(MeetingTestEngine::GetWatermarkInformation), watermarkBefore + watermarkRequests);
    QCOMPARE(_engine.count(MeetingTestEngine::GetMeetingRoomInfoForInstant), roomBefore + 1);
    QCOMPARE(_engine.count(MeetingTestEngine::GetSensitiveWords), wordsBefore + 1);
    if (watermarkRequests)
        QCOMPARE(_engine.last(MeetingTestEngine::GetWatermarkInformation).value(QLatin1String("text")).toString(),
                 QStringLiteral("8000001"));
}

void tst_ZeMeetingDataProviderCall::waitingRoomKeepsTheMuteChoice()
{
    ZEMK::ZeMakeCallInfo call;
    call.number = QStringLiteral("8000001");
    call.videoMute = false;
    call.audioMute = false;
    _provider->setMakeCallInfo(call);
    ZeCallStateInfo held = _state(ZeCallState_Connected);
    held.isOnHold = true;
    _provider->setCallStateInfo(held);
    QVERIFY(_provider->isOnHold());
    QVERIFY(!_provider->dualWindowInfo()->inMeeting);

    // While waiting the user mutes: the choice is kept, nothing reaches the engine.
    const int starts = _engine.count(MeetingTestEngine::StartCamera);
    const int mics = _engine.count(MeetingTestEngine::SetMicMute);
    ZEMK::ZeVideoInfo local = _provider->localVideoInfo();
    local.isAudioMute = true;
    _provider->setLocalVideoInfo(local, ZEMK::VIUT_Audio);
    QVERIFY(ZeCache::instance()->getBool(ZeCacheKey::audioMuteForWaitingRoom(), false));
    QCOMPARE(_engine.count(MeetingTestEngine::StartCamera), starts);
    QCOMPARE(_engine.count(MeetingTestEngine::SetMicMute), mics);

    // Admitted: the waiting choice is applied.
    _provider->setCallStateInfo(_state(ZeCallState_Connected));
    QVERIFY(!_provider->isOnHold());
    QVERIFY(_provider->dualWindowInfo()->inMeeting);
    QVERIFY(_provider->localVideoInfo().isAudioMute);
    QVERIFY(OrvaSdkAdaptor::getInstance()->isMicMuted());
    QVERIFY(_engine.count(MeetingTestEngine::StartCamera) > starts); // camera on, as chosen
    // A link now moves the user on with the waiting room's choice, whatever the service records.
    OrvaSDK::ZeConfMgmtInfo lifted;
    lifted.muteMic = "unmute";
    _provider->setConfMgmtInfo(lifted);
    ZeAwakeEvent link(QStringLiteral("vemora://joinmeeting?number=8000002"), ZeAwakeJoinMeeting);
    QVERIFY(_provider->newMakeCallInfo(&link).audioMute);
    QVERIFY(!_provider->newMakeCallInfo(&link).videoMute);
}

void tst_ZeMeetingDataProviderCall::acceptedInvitationTakesTheCaller()
{
    ZEMK::ZeMeetingInviteInfo invite;
    invite.displayName = QStringLiteral("Alice");
    invite.callInfo.text1 = "plain";
    invite.callInfo.inviterName = QByteArray("爱丽丝").toBase64().constData();
    invite.callInfo.callNumber = "8000002";
    _provider->setMeetingInviteInfo(invite);
    QCOMPARE(_provider->inviteInfo().decodedText, QStringLiteral("爱丽丝"));
    QCOMPARE(_provider->inviteInfo().plainText, QStringLiteral("plain"));
    _provider->setAcceptCallInfo(true, false);
    const ZEMK::ZeMeetingInfo info = _provider->meetingInfo();
    QCOMPARE(info.number, QStringLiteral("8000002"));
    QCOMPARE(info.name, QStringLiteral("Alice"));
    QVERIFY(_provider->localVideoInfo().isAudioMute);
    QVERIFY(!_provider->localVideoInfo().videoMute);
    QCOMPARE(QString::fromUtf8(_provider->localVideoInfo().displayName.c_str()), QStringLiteral("Alice"));

    // Connected without a display name: the remote side is named from the invitation.
    ZeCallStateInfo state = _state(ZeCallState_Connected, "8000002");
    state.displayName = "";
    _provider->setCallStateInfo(state);
    QCOMPARE(_provider->meetingInfo().remoteName, QStringLiteral("爱丽丝"));
}

void tst_ZeMeetingDataProviderCall::microphoneCyclePerFlag_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("after");
    QTest::addColumn<int>("slot");
    QTest::newRow("none toggles") << int(ZEMK::CMF_None) << int(ZEMK::CMF_None) << int(MeetingTestEngine::SetMicMute);
    QTest::newRow("muted raises a hand") << int(ZEMK::CMF_Mute) << int(ZEMK::CMF_RequestUnMute)
                                         << int(MeetingTestEngine::SendSpeakingRequest);
    QTest::newRow("pending hand is lowered") << int(ZEMK::CMF_RequestUnMute) << int(ZEMK::CMF_Mute)
                                             << int(MeetingTestEngine::SendSpeakingRequest);
    QTest::newRow("speaking turn ends") << int(ZEMK::CMF_UnMute) << int(ZEMK::CMF_Mute)
                                        << int(MeetingTestEngine::SendSpeakingEnd);
}

void tst_ZeMeetingDataProviderCall::microphoneCyclePerFlag()
{
    QFETCH(int, flag);
    QFETCH(int, after);
    QFETCH(int, slot);
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    _provider->setMeetingConfMgmtMuteFlag(ZEMK::ZeConfMicMuteFlag(flag));
    const bool mutedBefore = bridge->isMicMuted();
    const int before = _engine.count(slot);
    _provider->audioOperation(true);
    QCOMPARE(int(_provider->meetingInfo().confMgmt.micMuteFlag), after);
    QCOMPARE(int(_provider->meetingInfo().confMgmt.lastMicMuteFlag), flag);
    QVERIFY(_engine.count(slot) > before);
    if (flag == ZEMK::CMF_None) {
        // Engine, bridge and the local record agree on the toggled state.
        QCOMPARE(bridge->isMicMuted(), !mutedBefore);
        QCOMPARE(_provider->localVideoInfo().isAudioMute, !mutedBefore);
        QCOMPARE(_engine.last(MeetingTestEngine::SetMicMute).value(QLatin1String("mute")).toBool(), !mutedBefore);
    } else {
        QCOMPARE(bridge->isMicMuted(), mutedBefore);
    }
}

void tst_ZeMeetingDataProviderCall::callModeReasons_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("callReason");
    QTest::addColumn<bool>("cameraEnabled");
    QTest::addColumn<int>("engineCalls");
    QTest::newRow("717 audio only") << 1 << QStringLiteral("SIG::717") << int(ZEMK::CR_SIG_717) << false << 1;
    QTest::newRow("717 other mode") << 0 << QStringLiteral("SIG::717") << int(ZEMK::CR_None) << true << 0;
    QTest::newRow("718") << 0 << QStringLiteral("SIG::718") << int(ZEMK::CR_SIG_718) << true << 1;
    QTest::newRow("other reason") << 1 << QStringLiteral("SIG::700") << int(ZEMK::CR_None) << true << 0;
}

void tst_ZeMeetingDataProviderCall::callModeReasons()
{
    QFETCH(int, mode);
    QFETCH(QString, reason);
    QFETCH(int, callReason);
    QFETCH(bool, cameraEnabled);
    QFETCH(int, engineCalls);
    const int before = _engine.count(MeetingTestEngine::ChangeCallMode);
    _provider->needChangeCallMode(0, ZeCallMode(mode), reason.toStdString());
    QCOMPARE(int(_provider->changeCallModeReason()), callReason);
    QCOMPARE(_provider->meetingInfo().cameraEnabled, cameraEnabled);
    QCOMPARE(int(_provider->meetingInfo().callMode), mode);
    QCOMPARE(_engine.count(MeetingTestEngine::ChangeCallMode), before + engineCalls);
}

void tst_ZeMeetingDataProviderCall::cpuHintOncePerMeeting_data()
{
    QTest::addColumn<int>("afterSecs");
    QTest::addColumn<int>("appCpu");
    QTest::addColumn<int>("totalCpu");
    QTest::addColumn<bool>("hint");
    QTest::newRow("busy machine, light app") << 60 << 40 << 96 << true;
    QTest::newRow("too early") << 59 << 40 << 96 << false;
    QTest::newRow("the app is the cause") << 60 << 41 << 99 << false;
    QTest::newRow("machine not busy") << 60 << 10 << 95 << false;
}

void tst_ZeMeetingDataProviderCall::cpuHintOncePerMeeting()
{
    QFETCH(int, afterSecs);
    QFETCH(int, appCpu);
    QFETCH(int, totalCpu);
    QFETCH(bool, hint);
    _provider->setMakeCallInfo(ZEMK::ZeMakeCallInfo());
    _nowMs += qint64(afterSecs) * 1000;
    QCOMPARE(_provider->needResUsageReport(appCpu, totalCpu, 0, 0), hint);
    QVERIFY(!_provider->needResUsageReport(appCpu, totalCpu, 0, 0) || !hint);
    // A new meeting may hint again.
    _provider->setMakeCallInfo(ZEMK::ZeMakeCallInfo());
    _nowMs += qint64(afterSecs) * 1000;
    QCOMPARE(_provider->needResUsageReport(appCpu, totalCpu, 0, 0), hint);
}

void tst_ZeMeetingDataProviderCall::malformedTextsCountAsAbsent()
{
    const char *texts[] = {"{not json", "[1,2]", "{\"confAuxProperties\":\"{broken\"}", "{\"confAuxProperties\":5}"};
    for (const char *text : texts) {
        ZeCallStateInfo state = _state(ZeCallState_Connecting);
        state.commonStr = text;
        _provider->setCallStateInfo(state);
        QVERIFY2(!_provider->meetingInfo().displayConfNo, text);
    }
    ZEMK::ZeMeetingInviteInfo invite;
    invite.callInfo.inviterName = "@@not base64@@";
    _provider->setMeetingInviteInfo(invite);
    QVERIFY(_provider->inviteInfo().decodedText.isEmpty());
    invite.callInfo.inviterName = QByteArray("\xff\xfe\xfd", 3).toBase64().constData();
    _provider->setMeetingInviteInfo(invite);
    QVERIFY(_provider->inviteInfo().decodedText.isEmpty());
}

ZE_TEST_MAIN(tst_ZeMeetingDataProviderCall)
#include "tst_ZeMeetingDataProviderCall.moc"
