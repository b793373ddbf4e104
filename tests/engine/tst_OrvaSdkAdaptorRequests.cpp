#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "ZeConfig.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"
#include "ZeTools.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLibrary>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QTextCodec>

#include <cstdlib>
#include <functional>

using Request = std::function<void(OrvaSdkAdaptor &)>;
Q_DECLARE_METATYPE(Request)

// The bridge's requests against the stand-in engine: each wrapper must reach its own slot of the
// engine's interface once, with its arguments converted as the engine expects them.
class tst_OrvaSdkAdaptorRequests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void requestReachesItsSlot_data();
    void requestReachesItsSlot();
    void passwordStrength_data();
    void passwordStrength();
    void loginKindsAndAnonymousFlag();
    void micMuteWithoutTellingTheEngine();
    void emptyMeetingNumberAsksNoCapacity();
    void deviceConfigurationFlagsAreCached();
    void speakerVolumeIsReadOnce();
    void avatarLargerThanTheLimitIsCompressed();
    void downloadChecksFolderAndUrl();
    void otherPreviewWithoutHandleSendsNothing();
    void cameraAndPreviewShareTheDevice_data();
    void cameraAndPreviewShareTheDevice();
    void logoutForgetsTheEnterprise();

private:
    QJsonObject _lastArguments(int slot) const;

    StandinTestClient _standin;
};

namespace {

QString gbkAsJournalled(const QString &text)
{
    // The journal reads every text as UTF-8, so a GBK text shows as the UTF-8 reading of its bytes.
    return QString::fromUtf8(QTextCodec::codecForName("GBK")->fromUnicode(text));
}

void addRow(const char *name, int slot, const Request &request, const QJsonObject &expected = {})
{
    QTest::newRow(name) << slot << request << expected;
}

// A video profile with every field set.
OrvaSDK::ZeVideoProfile profile()
{
    OrvaSDK::ZeVideoProfile p;
    p.width = 1280;
    p.height = 720;
    p.frameRate = 30;
    p.bitrateKbps = 1500;
    return p;
}

} // namespace

QJsonObject tst_OrvaSdkAdaptorRequests::_lastArguments(int slot) const
{
    return QJsonDocument::fromJson(_standin.lastArguments(slot)).object();
}

void tst_OrvaSdkAdaptorRequests::initTestCase()
{
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));
    ZeMeetingKitConfigs configs;
    configs.logPath = QDir(ZeTestEnv::home()).filePath(QStringLiteral("logs"));
    QCOMPARE(OrvaSdkAdaptor::getInstance()->init(configs), 0);
}

// A row's request may answer late on the engine's thread, and some answers ask again (a sign-in
// brings the client configuration, which asks for the call history): every row starts once the
// earlier rows' answers, and whatever they queued for this thread, have run.
void tst_OrvaSdkAdaptorRequests::init()
{
    _standin.flush();
    QCoreApplication::processEvents();
    _standin.flush();
}

void tst_OrvaSdkAdaptorRequests::requestReachesItsSlot_data()
{
    using namespace OrvaSDK;
    QTest::addColumn<int>("slot");
    QTest::addColumn<Request>("request");
    QTest::addColumn<QJsonObject>("expected");

    // Proxy and network
    addRow("setProxy", 5,
           [](OrvaSdkAdaptor &b) {
               ZeNetProxy proxy;
               proxy.host = "p.example.test";
               proxy.port = 3128;
               b.setProxy(ZeProxyType_Http, proxy);
           },
           {{"type", 1},
            {"proxy", QJsonObject{{"host", "p.example.test"}, {"port", 3128}, {"user", ""}, {"password", ""}}}});
    addRow("setSocksProxyParam", 5,
           [](OrvaSdkAdaptor &b) { b.setSocksProxyParam("s.example.test", "1080", "user", "pw"); },
           {{"type", 3},
            {"proxy", QJsonObject{{"host", "s.example.test"}, {"port", 1080}, {"user", "user"}, {"password", "pw"}}}});
    addRow("setMediaProxy", 5, [](OrvaSdkAdaptor &b) { b.setMediaProxy("m.example.test", "5000"); },
           {{"type", 2},
            {"proxy", QJsonObject{{"host", "m.example.test"}, {"port", 5000}, {"user", ""}, {"password", ""}}}});
    addRow("validateSocksProxy", 6, [](OrvaSdkAdaptor &b) { b.validateSocksProxy("v.example.test", 1081, "u2", "p2"); },
           {{"proxy", QJsonObject{{"host", "v.example.test"}, {"port", 1081}, {"user", "u2"}, {"password", "p2"}}}});
    addRow("netTest", 7, [](OrvaSdkAdaptor &b) { b.netTest(); });
    addRow("getRouteList", 8, [](OrvaSdkAdaptor &b) { b.getRouteList(); });
    addRow("saveRouteCode", 9, [](OrvaSdkAdaptor &b) { b.saveRouteCode("R1"); }, {{"routeCode", "R1"}});
    addRow("deleteRouteCode", 10, [](OrvaSdkAdaptor &b) { b.deleteRouteCode(); });
    addRow("updateNetworkAddress", 183,
           [](OrvaSdkAdaptor &b) { b.updateNetworkAddress("10.0.0.2", "aa:bb:cc:dd:ee:ff"); },
           {{"address", "10.0.0.2"}, {"mac", "aa:bb:cc:dd:ee:ff"}});
    addRow("reConnectWsRightNow", 217, [](OrvaSdkAdaptor &b) { b.reConnectWsRightNow(); });

    // Account and login
    addRow("loginZeAccount", 11, [](OrvaSdkAdaptor &b) { b.loginZeAccount("a", "b", "c", "d"); },
           {{"text1", "a"}, {"text2", "b"}, {"text3", "c"}, {"text4", "d"}});
    addRow("loginExtToken two texts", 12,
           [](OrvaSdkAdaptor &b) { b.loginExtToken(QStringLiteral("a"), QStringLiteral("b")); },
           {{"text1", "a"}, {"text2", "b"}});
    addRow("loginExtUserId", 13, [](OrvaSdkAdaptor &b) { b.loginExtUserId("a", "b", "c", "d"); },
           {{"text1", "a"}, {"text2", "b"}, {"text3", "c"}, {"text4", "d"}});
    addRow("loginVemoraByVerifyCode", 15,
           [](OrvaSdkAdaptor &b) { b.loginVemoraByVerifyCode("13800000000", "123456", "t3", true); },
           {{"account", "13800000000"}, {"code", "123456"}, {"text3", "t3"}, {"flag", true}});
    addRow("loginWithExtId", 16, [](OrvaSdkAdaptor &b) { b.loginWithExtId("x1", "x2", "x3", true); },
           {{"text1", "x1"}, {"text2", "x2"}, {"text3", "x3"}, {"flag", true}});
    addRow("anomousLogin", 18, [](OrvaSdkAdaptor &b) { b.anomousLogin("Guest 张", false); },
           {{"displayName", "Guest 张"}, {"flag", false}});
    addRow(
        "token login", 19,
        [](OrvaSdkAdaptor &b) {
            ZeTokenLoginParam param;
            param.loginPath = "/path";
            param.loginToken = "tok";
            param.withMcuDetect = true;
            param.loginType = "sso";
            b.login(std::string("user"), param);
        },
        {{"userName", "user"},
         {"param",
          QJsonObject{{"loginPath", "/path"}, {"loginToken", "tok"}, {"withMcuDetect", true}, {"loginType", "sso"}}}});
    addRow("oauthCodeLogin", 20, [](OrvaSdkAdaptor &b) { b.oauthCodeLogin("a", "b", "c", "d"); },
           {{"text1", "a"}, {"text2", "b"}, {"text3", "c"}, {"text4", "d"}});
    addRow("newUserRegistration weak", 21,
           [](OrvaSdkAdaptor &b) { b.newUserRegistration("t", "138", "Name", "abc", "1234"); },
           {{"text1", "t"},
            {"phone", "138"},
            {"displayName", "Name"},
            {"password", "abc"},
            {"code", "1234"},
            {"strongPassword", "false"}});
    addRow("SSOLogin", 22, [](OrvaSdkAdaptor &b) { b.SSOLogin("a", "b"); }, {{"text1", "a"}, {"text2", "b"}});
    addRow("thirdPartyLogin", 23, [](OrvaSdkAdaptor &b) { b.thirdPartyLogin("a", "b", "c"); },
           {{"text1", "a"}, {"text2", "b"}, {"text3", "c"}});
    addRow("loginExtToken one text", 26, [](OrvaSdkAdaptor &b) { b.loginExtToken(QStringLiteral("tok")); },
           {{"token", "tok"}});
    addRow("sendVerifyCode", 27,
           [](OrvaSdkAdaptor &b) {
               ZeVerificationCodeType purpose = ZeVerificationCodeType_Register;
               b.sendVerifyCode("138", purpose, "extra", ZeVerificationCodeDevice_Email);
           },
           {{"phone", "138"}, {"extra", "extra"}, {"type", 2}, {"channel", 1}});
    addRow("checkVerifyCode", 28, [](OrvaSdkAdaptor &b) { b.checkVerifyCode("138", "999"); },
           {{"account", "138"}, {"code", "999"}});
    addRow("forgetCodeChangeCode", 29,
           [](OrvaSdkAdaptor &b) { b.forgetCodeChangeCode("138", "NewPw1!", "999", ZeVerificationCodeDevice_Email); },
           {{"account", "138"}, {"newPassword", "NewPw1!"}, {"code", "999"}, {"channel", 1}});
    addRow("changePassword", 30, [](OrvaSdkAdaptor &b) { b.changePassword("a", "b", "c", "d"); },
           {{"text1", "a"}, {"text2", "b"}, {"text3", "c"}, {"text4", "d"}});
    addRow("updateProfile name", 31,
           [](OrvaSdkAdaptor &b) { b.updateProfile(ZeUserProfileType_DisplayName, "新名字"); },
           {{"type", 0}, {"value", "新名字"}});
    addRow("getSSOInfoWithEmail", 32, [](OrvaSdkAdaptor &b) { b.getSSOInfoWithEmail("corp.test"); },
           {{"domain", "corp.test"}});
    addRow("getEnterpriseConfig", 33, [](OrvaSdkAdaptor &b) { b.getEnterpriseConfig("a@corp.test"); },
           {{"account", "a@corp.test"}});
    addRow("getUnreadNotificationMsgsCount", 34, [](OrvaSdkAdaptor &b) { b.getUnreadNotificationMsgsCount(); });
    addRow("getThirdLoginCompanyInfo", 35, [](OrvaSdkAdaptor &b) { b.getThirdLoginCompanyInfo(); });
    addRow("getAuthSync", 190, [](OrvaSdkAdaptor &b) { b.getAuthSync("srv.test"); }, {{"server", "srv.test"}});
    addRow("synchronousLoginCacheInfo", 208,
           [](OrvaSdkAdaptor &b) {
               ZeSynchronousAccountInfo info;
               info.callUri = "7@vemora.test";
               info.displayName = "Seven";
               info.userId = 7;
               b.synchronousLoginCacheInfo(info);
           },
           {{"info", QJsonObject{{"callUri", "7@vemora.test"}, {"displayName", "Seven"}, {"userId", 7}}}});
    addRow("clearCacheLoginInfo", 209, [](OrvaSdkAdaptor &b) { b.clearCacheLoginInfo(); });
    addRow("getMeetingInvitedPermission", 215, [](OrvaSdkAdaptor &b) { b.getMeetingInvitedPermission(); });

    // Server and client configuration
    addRow("getClientConfig", 36, [](OrvaSdkAdaptor &b) { b.getClientConfig("cfg"); }, {{"text", "cfg"}});
    addRow("getServerConfig", 37, [](OrvaSdkAdaptor &b) { b.getServerConfig(); });
    addRow("getUserServerConfig", 38, [](OrvaSdkAdaptor &b) { b.getUserServerConfig(); });
    addRow("getDefaultServerConfig", 39, [](OrvaSdkAdaptor &b) { b.getDefaultServerConfig(); });
    addRow("getLiveDomainUrl", 40, [](OrvaSdkAdaptor &b) { b.getLiveDomainUrl(); });
    addRow("getMeetingRoomConfig", 41, [](OrvaSdkAdaptor &b) { b.getMeetingRoomConfig(); });
    addRow("getConfigForChargeMeeting", 43, [](OrvaSdkAdaptor &b) { b.getConfigForChargeMeeting("9001"); },
           {{"number", "9001"}});
    addRow("updateConfigForChargeMeeting", 44, [](OrvaSdkAdaptor &b) { b.updateConfigForChargeMeeting("a", "b"); },
           {{"text1", "a"}, {"text2", "b"}});
    addRow("getMeetingCapacity", 45, [](OrvaSdkAdaptor &b) { b.getMeetingCapacity("9001"); }, {{"number", "9001"}});
    addRow("setEnableCallRecovery", 46, [](OrvaSdkAdaptor &b) { b.setEnableCallRecovery(true); }, {{"enable", true}});
    addRow("setNoDisturbInCall", 47, [](OrvaSdkAdaptor &b) { b.setNoDisturbInCall(true); }, {{"enable", true}});
    addRow("setNoDisturbInHosting", 48, [](OrvaSdkAdaptor &b) { b.setNoDisturbInHosting(false); }, {{"enable", false}});
    addRow("reportAppInfo", 182, [](OrvaSdkAdaptor &b) { b.reportAppInfo(1234567890123LL); },
           {{"value", 1234567890123.0}});
    addRow("reportCapability", 188,
           [](OrvaSdkAdaptor &b) {
               b.reportCapability({ZeAbilitySingleEmailFindPwd, ZeAbilityMeetingControlVideo});
           },
           {{"abilities", QJsonArray{1, 21}}});
    addRow("getCloudConfig", 214, [](OrvaSdkAdaptor &b) { b.getCloudConfig("ent-1", true); },
           {{"text", "ent-1"}, {"flag", true}});
    addRow("setLowPerfMode", 216, [](OrvaSdkAdaptor &b) { b.setLowPerfMode(true); }, {{"enable", true}});

    // Calls and meetings
    addRow("callHistory", 49, [](OrvaSdkAdaptor &b) { b.callHistory(); });
    addRow("makeCall", 50,
           [](OrvaSdkAdaptor &b) {
               b.makeCall("9999999", "pw", ZeCallMode_AudioOnly, "李雷", "live", "sch", true, false);
           },
           {{"number", "9999999"},
            {"password", "pw"},
            {"callMode", 1},
            {"displayName", "李雷"},
            {"liveId", "live"},
            {"scheduleId", "sch"},
            {"cameraOff", true},
            {"micMuted", false}});
    addRow("makeCall turns the peak meter on", 78,
           [](OrvaSdkAdaptor &b) { b.makeCall("9999998", "", ZeCallMode_Normal, "", "", "", false, false); },
           {{"enable", true}});
    addRow("dropCall", 51, [](OrvaSdkAdaptor &b) { b.dropCall(); });
    addRow("endMeeting", 52, [](OrvaSdkAdaptor &b) { b.endMeeting("a", "b"); }, {{"text1", "a"}, {"text2", "b"}});
    addRow("acceptCall", 53, [](OrvaSdkAdaptor &b) { b.acceptCall(true, false); }, {{"flag1", true}, {"flag2", false}});
    addRow("rejectCall", 54, [](OrvaSdkAdaptor &b) { b.rejectCall(); });
    addRow("queryParticipantInfo", 55, [](OrvaSdkAdaptor &b) { b.queryParticipantInfo("p@vemora.test"); },
           {{"callUri", "p@vemora.test"}});
    addRow("requestingTheLatestMeetingInterFace", 56,
           [](OrvaSdkAdaptor &b) { b.requestingTheLatestMeetingInterFace(); });
    addRow("queryMeetingConlictInfo", 57, [](OrvaSdkAdaptor &b) { b.queryMeetingConlictInfo(); });
    addRow("endConlictMeeting", 58, [](OrvaSdkAdaptor &b) { b.endConlictMeeting("m1"); }, {{"meetingId", "m1"}});
    addRow("setAudioPeakMeterEnabled", 78, [](OrvaSdkAdaptor &b) { b.setAudioPeakMeterEnabled(false); },
           {{"enable", false}});
    addRow("sendSpeakingRequest", 120, [](OrvaSdkAdaptor &b) { b.sendSpeakingRequest(); }, {{"request", true}});
    addRow("cancelSpeakingRequest", 120, [](OrvaSdkAdaptor &b) { b.cancelSpeakingRequest(); }, {{"request", false}});
    addRow("sendSpeakingEnd", 121, [](OrvaSdkAdaptor &b) { b.sendSpeakingEnd(); });
    addRow(
        "applySpeaking", 122,
        [](OrvaSdkAdaptor &b) {
            ZeApplySpeaking apply;
            apply.callUri = "x@vemora.test";
            apply.apply = true;
            apply.displayName = "bmFtZQ==";
            apply.time = 1700000000000ULL;
            b.applySpeaking(apply);
        },
        {{"apply",
          QJsonObject{
              {"callUri", "x@vemora.test"}, {"apply", true}, {"displayName", "bmFtZQ=="}, {"time", 1700000000000.0}}}});
    addRow("submitSignatureInfos", 123, [](OrvaSdkAdaptor &b) { b.submitSignatureInfos("a", "b"); },
           {{"text1", "a"}, {"text2", "b"}});
    addRow("getMeetingRoomInfoForInstant in GBK", 124,
           [](OrvaSdkAdaptor &b) { b.getMeetingRoomInfoForInstant("会议8001", "会议号", "日程", true); },
           {{"number", gbkAsJournalled("会议8001")},
            {"meetingId", gbkAsJournalled("会议号")},
            {"scheduleId", gbkAsJournalled("日程")},
            {"flag", true}});
    addRow("getSensitiveWords", 125, [](OrvaSdkAdaptor &b) { b.getSensitiveWords(); });
    addRow("getWatermarkInformation", 126, [](OrvaSdkAdaptor &b) { b.getWatermarkInformation("m1"); },
           {{"text", "m1"}});
    addRow("setUserNameInMeeting", 127, [](OrvaSdkAdaptor &b) { b.setUserNameInMeeting("a", "b", "名", "d", "e"); },
           {{"text1", "a"}, {"text2", "b"}, {"text3", "名"}, {"text4", "d"}, {"text5", "e"}});
    addRow("dialDtmf", 128, [](OrvaSdkAdaptor &b) { b.dialDtmf(1, "5", "t"); },
           {{"callIndex", 1}, {"key", "5"}, {"text3", "t"}});
    addRow("farEndHardwareControlForUri", 129,
           [](OrvaSdkAdaptor &b) { b.farEndHardwareControlForUri("f@vemora.test", ZeFECCCommand_ZoomIn, 3); },
           {{"callUri", "f@vemora.test"}, {"command", 10}, {"value", 3}});
    addRow("changeCallMode", 130, [](OrvaSdkAdaptor &b) { b.changeCallMode(1, ZeCallMode_AudioOnly, true, false); },
           {{"callIndex", 1}, {"callMode", 1}, {"flag1", true}, {"flag2", false}});
    addRow("setVideoMute", 131, [](OrvaSdkAdaptor &b) { b.setVideoMute(true); }, {{"mute", true}});
    addRow("setMicMute told", 132, [](OrvaSdkAdaptor &b) { b.setMicMute(true, true); }, {{"mute", true}});
    addRow("changeLayout", 135,
           [](OrvaSdkAdaptor &b) {
               ZeUnityLayoutRequest request;
               request.viewId = "main";
               request.layoutMode = ZeUnityLayoutMode_Gallery;
               request.pageIndex = 0;
               request.videoCount = 9;
               b.changeLayout({request});
           },
           {{"requests", QJsonArray{QJsonObject{{"viewId", "main"},
                                                {"layoutMode", 1},
                                                {"pageIndex", 0},
                                                {"videoCount", 9},
                                                {"lockedViewId", -1},
                                                {"echoContent", false},
                                                {"shareJoin", false}}}}});
    addRow("endGroup", 136, [](OrvaSdkAdaptor &b) { b.endGroup("a", "b"); }, {{"text1", "a"}, {"text2", "b"}});
    addRow("eventReport", 139, [](OrvaSdkAdaptor &b) { b.eventReport("a", "b", "c"); },
           {{"text1", "a"}, {"text2", "b"}, {"text3", "c"}});
    addRow("getHostMeetingUrl", 174, [](OrvaSdkAdaptor &b) { b.getHostMeetingUrl("m1"); }, {{"text", "m1"}});
    addRow("meetingControlMuteRequest", 175, [](OrvaSdkAdaptor &b) { b.meetingControlMuteRequest("a", "b", "c", "d"); },
           {{"text1", "a"}, {"text2", "b"}, {"text3", "c"}, {"text4", "d"}});
    addRow("getMeetingControlConfig", 176,
           [](OrvaSdkAdaptor &b) {
               QString a = QStringLiteral("m1"), c = QStringLiteral("8001");
               b.getMeetingControlConfig(a, c);
           },
           {{"text1", "m1"}, {"text2", "8001"}});
    addRow("updateEnableUnmuteQuerySettings", 177, [](OrvaSdkAdaptor &b) { b.updateEnableUnmuteQuerySettings(true); },
           {{"enable", true}});
    addRow("replyMeetingControlMuteAction", 189, [](OrvaSdkAdaptor &b) { b.replyMeetingControlMuteAction(true, "op"); },
           {{"accept", true}, {"text", "op"}});
    addRow("orientationChanged", 191, [](OrvaSdkAdaptor &b) { b.orientationChanged(90); }, {{"orientation", 90}});

    // Recording
    addRow("startCloudRecord", 160, [](OrvaSdkAdaptor &b) { b.startCloudRecord(true); }, {{"flag", true}});
    addRow("stopCloudRecord", 161, [](OrvaSdkAdaptor &b) { b.stopCloudRecord(); });
    addRow("startLocalRecord", 162,
           [](OrvaSdkAdaptor &b) {
               ZeLocalRecordBusinessInfo info;
               info.title = "周会";
               info.displayName = "Me";
               info.meetingNumber = "8001";
               b.startLocalRecord("/tmp/rec", ZeLocalRecordType_Default, ZeLocalRecordMode_Default,
                                  ZeVideoResolution_Default, true, info);
           },
           {{"path", "/tmp/rec"},
            {"type", 1},
            {"mode", 2},
            {"resolution", 3},
            {"flag", true},
            {"info", QJsonObject{{"title", "周会"}, {"displayName", "Me"}, {"meetingNumber", "8001"}}}});
    addRow("stopLocalRecord", 163, [](OrvaSdkAdaptor &b) { b.stopLocalRecord("biz"); }, {{"text", "biz"}});
    addRow("updateLocalRecordLayout", 164,
           [](OrvaSdkAdaptor &b) {
               ZeLocalRecordLayout layout;
               layout.canvasAspectWidth = 16;
               layout.canvasAspectHeight = 9;
               b.updateLocalRecordLayout(layout);
           },
           {{"layout", R"({"canvasAspectWidth": 16, "canvasAspectHeight": 9, "elementsLength": 0, "elements": []})"}});
    addRow("setRecordingsFilePath", 165,
           [](OrvaSdkAdaptor &b) {
               ZeLocalRecordStorePath path;
               path.path = "/tmp/recordings";
               path.text2 = "x";
               b.setRecordingsFilePath(path);
           },
           {{"path", QJsonObject{{"path", "/tmp/recordings"}, {"text2", "x"}}}});
    addRow("nearExpireVodNoticeRequest", 166,
           [](OrvaSdkAdaptor &b) { b.nearExpireVodNoticeRequest(true, false, true); },
           {{"flag1", true}, {"flag2", false}, {"flag3", true}});

    // Whiteboard and annotation
    addRow("startWhiteboard", 111, [](OrvaSdkAdaptor &b) { b.startWhiteboard(); });
    addRow("stopWhiteboard", 112, [](OrvaSdkAdaptor &b) { b.stopWhiteboard(); });
    addRow("cleanWhiteboard", 113, [](OrvaSdkAdaptor &b) { b.cleanWhiteboard(); });
    addRow("sendWhiteboardLine", 114,
           [](OrvaSdkAdaptor &b) {
               const ZeLinePoint points[2] = {{1, 2}, {3, 4}};
               ZeLine line;
               line.width = 4;
               line.color = "#ff0000ff";
               line.id = "l1";
               line.points = points;
               line.pointCount = 2;
               line.finished = true;
               b.sendWhiteboardLine(line);
           },
           {{"line", QJsonObject{{"width", 4},
                                 {"color", "#ff0000ff"},
                                 {"targetUri", ""},
                                 {"id", "l1"},
                                 {"pointCount", 2},
                                 {"points", QJsonArray{QJsonArray{1, 2}, QJsonArray{3, 4}}},
                                 {"finished", true},
                                 {"requestAll", false}}}});
    addRow("startAnnotation", 115, [](OrvaSdkAdaptor &b) { b.startAnnotation(); });
    addRow("stopAnnotation", 116, [](OrvaSdkAdaptor &b) { b.stopAnnotation(); });
    addRow("cleanAnnotation", 117, [](OrvaSdkAdaptor &b) { b.cleanAnnotation(); });
    addRow("sendAnnotationLine", 118,
           [](OrvaSdkAdaptor &b) {
               ZeLine line;
               line.targetUri = "t@vemora.test";
               line.requestAll = true;
               b.sendAnnotationLine(line);
           },
           {{"line", QJsonObject{{"width", 0},
                                 {"color", ""},
                                 {"targetUri", "t@vemora.test"},
                                 {"id", ""},
                                 {"pointCount", 0},
                                 {"points", QJsonArray{}},
                                 {"finished", false},
                                 {"requestAll", true}}}});
    addRow("notifyAnnotationState", 119, [](OrvaSdkAdaptor &b) { b.notifyAnnotationState(false); },
           {{"active", false}});

    // Captions and interpretation
    addRow("sendTranslationLanguageConfig", 167,
           [](OrvaSdkAdaptor &b) { b.sendTranslationLanguageConfig("a", "b", "c", "d"); },
           {{"text1", "a"}, {"text2", "b"}, {"text3", "c"}, {"text4", "d"}});
    addRow("setAICaptionLanguage", 178, [](OrvaSdkAdaptor &b) { b.setAICaptionLanguage(ZeAICaptionLanguage_English); },
           {{"language", 2}});
    addRow("openLanguageChannel", 195, [](OrvaSdkAdaptor &b) { b.openLanguageChannel(3, "en", true, false); },
           {{"languageId", 3}, {"text", "en"}, {"flag1", true}, {"flag2", false}});
    addRow("openLanguageTranslatorChanel", 196,
           [](OrvaSdkAdaptor &b) { b.openLanguageTranslatorChanel(4, "zh", true); },
           {{"languageId", 4}, {"text", "zh"}, {"flag", true}});
    addRow("resetLanguageChannel", 197, [](OrvaSdkAdaptor &b) { b.resetLanguageChannel(true); }, {{"flag", true}});
    addRow("getLastLanguageId", 198, [](OrvaSdkAdaptor &b) { b.getLastLanguageId(); });
    addRow("refeshTranslateConfig", 199, [](OrvaSdkAdaptor &b) { b.refeshTranslateConfig(true, false); },
           {{"flag1", true}, {"flag2", false}});
    addRow("refreshTranslatorConfig", 200, [](OrvaSdkAdaptor &b) { b.refreshTranslatorConfig(true); },
           {{"flag", true}});

    // Upgrade, web packages and downloads
    addRow("upgradeCheck", 90, [](OrvaSdkAdaptor &b) { b.upgradeCheck("a", "b", "c"); },
           {{"text1", "a"}, {"text2", "b"}, {"text3", "c"}});
    addRow("upgradeDownload", 91, [](OrvaSdkAdaptor &b) { b.upgradeDownload(); });
    addRow("upgradeStopDownload", 92, [](OrvaSdkAdaptor &b) { b.upgradeStopDownload(); });
    addRow("setDynUpsModuleFilePath", 179, [](OrvaSdkAdaptor &b) { b.setDynUpsModuleFilePath("/tmp/dynups"); },
           {{"folder", "/tmp/dynups"}});
    addRow("requestDynUpsModuleWithType", 180,
           [](OrvaSdkAdaptor &b) { b.requestDynUpsModuleWithType(ZeDynUpsModuleType(3), "h5"); },
           {{"type", 3}, {"text", "h5"}});
    addRow("getDynUpsModuleInfoWithType", 181,
           [](OrvaSdkAdaptor &b) {
               // The stand-in answers what it was told for a type it installed nothing of.
               const auto setRecord = reinterpret_cast<bool (*)(int, const char *)>(
                   QLibrary::resolve(QStringLiteral("librtcsdk.so"), "standinSetWebPackageRecord"));
               QVERIFY(setRecord && setRecord(3, R"({"platform":"linux","filePath":"/tmp/dynups/3"})"));
               const ZeDynUpsInfo info = b.getDynUpsModuleInfoWithType(ZeDynUpsModuleType(3), "h5");
               QCOMPARE(QByteArray(info.platform.c_str()), QByteArray("linux")); // a copy of the engine's record
               QCOMPARE(QByteArray(info.filePath.c_str()), QByteArray("/tmp/dynups/3"));
           },
           {{"type", 3}, {"text", "h5"}});
    addRow("cancelDownload", 186, [](OrvaSdkAdaptor &b) { b.cancelDownload("dl-1"); }, {{"url", "dl-1"}});

    // Diagnostics, logs and dumps
    addRow("getStatistics", 137, [](OrvaSdkAdaptor &b) { b.getStatistics(); });
    addRow("getDetailStatistics", 138, [](OrvaSdkAdaptor &b) { b.getDetailStatistics(); });
    addRow("logUpload", 141, [](OrvaSdkAdaptor &b) { b.logUpload("note"); }, {{"kind", 0}, {"text", "note"}});
    addRow("crashUpload", 141, [](OrvaSdkAdaptor &b) { b.crashUpload(); }, {{"kind", 1}, {"text", ""}});
    addRow("AElogUpload", 141, [](OrvaSdkAdaptor &b) { b.AElogUpload(); }, {{"kind", 2}, {"text", ""}});
    addRow("getDumpFlagValue", 142, [](OrvaSdkAdaptor &b) { b.getDumpFlagValue(ZeDumpType(3)); }, {{"type", 3}});
    addRow("setMediaDumpMask", 143, [](OrvaSdkAdaptor &b) { b.setMediaDumpMask(0x11); }, {{"mask", 17}});
    addRow("saveDump", 144, [](OrvaSdkAdaptor &b) { b.saveDump(); });
    addRow("saveAudioDump", 145, [](OrvaSdkAdaptor &b) { b.saveAudioDump(); });
    addRow("enableAudioDump", 146, [](OrvaSdkAdaptor &b) { b.enableAudioDump(); });
    addRow("disableAEDumper", 147, [](OrvaSdkAdaptor &b) { b.disableAEDumper(); });
    addRow("markAEDumper", 148, [](OrvaSdkAdaptor &b) { b.markAEDumper(); });
    addRow("enableAEDumper", 149, [](OrvaSdkAdaptor &b) { b.enableAEDumper("/tmp/ae", 5); },
           {{"path", "/tmp/ae"}, {"value", 5}});
    addRow("AESCTR_decrypt", 187,
           [](OrvaSdkAdaptor &b) {
               const uint8_t key[4] = {1, 2, 3, 4};
               const uint8_t input[6] = {0};
               uint8_t output[16] = {0};
               int length = 16;
               b.AESCTR_decrypt(key, 4, input, 6, output, length);
           },
           {{"keyLength", 4}, {"inputLength", 6}});
    addRow("cryptoInit", 201, [](OrvaSdkAdaptor &b) { b.cryptoInit("a", "b"); }, {{"text1", "a"}, {"text2", "b"}});
    addRow("setEncryptor", 202, [](OrvaSdkAdaptor &b) { b.setEncryptor(42); }, {{"encryptor", 42}});

    // Camera, preview and frames
    addRow("setVideoProfile", 59,
           [](OrvaSdkAdaptor &b) {
               ZeVideoProfile p = profile();
               b.setVideoProfile(p);
           },
           {{"profile", QJsonObject{{"width", 1280}, {"height", 720}, {"frameRate", 30}, {"bitrateKbps", 1500}}}});
    addRow("setRenderResources", 60,
           [](OrvaSdkAdaptor &b) {
               b.setRenderResources({11, 12});
           },
           {{"handles", QJsonArray{11, 12}}});
    addRow("setVideoRenderConfig", 61, [](OrvaSdkAdaptor &b) { b.setVideoRenderConfig(true, {21}, 22); },
           {{"flag", true}, {"handles", QJsonArray{21}}, {"contentHandle", 22}});
    addRow("setLocalPreviewFlip", 62, [](OrvaSdkAdaptor &b) { b.setLocalPreviewFlip(true); }, {{"flip", true}});
    addRow("openOtherLocalPreview", 63, [](OrvaSdkAdaptor &b) { b.openOtherLocalPreview(77); }, {{"handle", 77}});
    addRow("closeOtherLocalPreview", 64, [](OrvaSdkAdaptor &b) { b.closeOtherLocalPreview(77); }, {{"handle", 77}});
    addRow("clearLocalPreview", 67, [](OrvaSdkAdaptor &b) { b.clearLocalPreview(); });
    addRow("clearOtherLocalPreview", 68,
           [](OrvaSdkAdaptor &b) {
               quint64 handle = 78;
               b.clearOtherLocalPreview(handle);
           },
           {{"handle", 78}});
    addRow("getVideoFrame", 69,
           [](OrvaSdkAdaptor &b) {
               ZeVideoFrame frame;
               b.getVideoFrame("LocalPreviewID", false, frame, ZeVideoFormat_ARGB);
               std::free(frame.data);
           },
           {{"sourceId", "LocalPreviewID"}, {"isContent", false}, {"format", 2}});
    addRow("setManualMedia", 203,
           [](OrvaSdkAdaptor &b) {
               b.setManualMedia({ZeMediaManualItem{1, 2}, ZeMediaManualItem{3, 4}});
           },
           {{"items", QJsonArray{QJsonObject{{"name", 1}, {"type", 2}}, QJsonObject{{"name", 3}, {"type", 4}}}}});
    addRow("inputExternalVideoData", 205,
           [](OrvaSdkAdaptor &b) {
               const uint8_t pixels[16] = {0};
               ZeVideoData data;
               data.width = 2;
               data.height = 2;
               data.stride = 8;
               data.format = 2;
               data.data = pixels;
               data.x = 10;
               data.y = 20;
               data.regionWidth = 100;
               data.regionHeight = 200;
               b.inputExternalVideoData(data);
           },
           {{"frame", QJsonObject{{"width", 2},
                                  {"height", 2},
                                  {"stride", 8},
                                  {"format", 2},
                                  {"x", 10},
                                  {"y", 20},
                                  {"regionWidth", 100},
                                  {"regionHeight", 200}}}});
    addRow("convertYUV2ARGB", 207,
           [](OrvaSdkAdaptor &b) {
               uint8_t input[6] = {0};
               uint8_t output[16] = {0};
               b.convertYUV2ARGB(input, output, 6, 2, 2, 0, true);
           },
           {{"size", 6}, {"width", 2}, {"height", 2}, {"value", 0}, {"flag", true}});
    addRow("createGLRender", 211, [](OrvaSdkAdaptor &b) { b.createGLRender(); });
    addRow("destoryGLRender", 212, [](OrvaSdkAdaptor &b) { b.destoryGLRender(5); }, {{"handle", 5}});
    addRow("drawGLFrame", 213, [](OrvaSdkAdaptor &b) { b.drawGLFrame(5, "src", true, 640, 360); },
           {{"handle", 5}, {"sourceId", "src"}, {"isContent", true}, {"width", 640}, {"height", 360}});

    // Microphones, speakers and devices
    addRow("getSpeakerPeakMeter", 70, [](OrvaSdkAdaptor &b) { b.getSpeakerPeakMeter(); });
    addRow("getSpeakerVolume", 71, [](OrvaSdkAdaptor &b) { b.getSpeakerVolume(); });
    addRow("setSpeakerVolume", 72, [](OrvaSdkAdaptor &b) { b.setSpeakerVolume(40); }, {{"volume", 40}});
    addRow("getMicPeakMeter", 73, [](OrvaSdkAdaptor &b) { b.getMicPeakMeter(); });
    addRow("getMicVolume", 74, [](OrvaSdkAdaptor &b) { b.getMicVolume(); });
    addRow("setMicVolume", 75, [](OrvaSdkAdaptor &b) { b.setMicVolume(60); }, {{"volume", 60}});
    addRow("startAudioCapture", 76, [](OrvaSdkAdaptor &b) { b.startAudioCapture(); });
    addRow("stopAudioCapture", 77, [](OrvaSdkAdaptor &b) { b.stopAudioCapture(); });
    addRow("getAudioPeakMeters", 79, [](OrvaSdkAdaptor &b) { b.getAudioPeakMeters(); });
    addRow("enablePulseHelper", 82, [](OrvaSdkAdaptor &b) { b.enablePulseHelper(true); }, {{"enable", true}});
    addRow("getMonitorList", 83, [](OrvaSdkAdaptor &b) { b.getMonitorList(); });
    addRow("getDevList", 84, [](OrvaSdkAdaptor &b) { QVERIFY(b.getDevList(ZeMediaDevType_Microphone)); },
           {{"type", 1}});
    addRow("chooseDev", 86, [](OrvaSdkAdaptor &b) { b.chooseDev(ZeMediaDevType_Speaker, "spk-1", "", false); },
           {{"type", 2}, {"devId", "spk-1"}, {"text2", ""}, {"flag", false}});
    addRow("startPlayWavFile in GBK", 87, [](OrvaSdkAdaptor &b) { b.startPlayWavFile("/tmp/铃声.wav", 1); },
           {{"path", gbkAsJournalled("/tmp/铃声.wav")}, {"value", 1}});
    addRow("stopPlayWavfile", 88, [](OrvaSdkAdaptor &b) { b.stopPlayWavfile(); });
    addRow("enableListnerTest", 89, [](OrvaSdkAdaptor &b) { b.enableListnerTest(true); }, {{"enable", true}});
    addRow("needSpeakerChanged", 109, [](OrvaSdkAdaptor &b) { b.needSpeakerChanged(true); }, {{"flag", true}});
    addRow("audioCaptureLimitSourceKey", 168, [](OrvaSdkAdaptor &b) { b.audioCaptureLimitSourceKey(7, true, false); },
           {{"key", 7}, {"flag1", true}, {"flag2", false}});
    addRow("clearAudioCaptureLimitSourceKey", 169, [](OrvaSdkAdaptor &b) { b.clearAudioCaptureLimitSourceKey(true); },
           {{"flag", true}});
    addRow("closeExtraMediaSession", 170, [](OrvaSdkAdaptor &b) { b.closeExtraMediaSession(3); }, {{"sessionId", 3}});
    addRow("openExtraMediaSession", 171,
           [](OrvaSdkAdaptor &b) {
               b.openExtraMediaSession(ZeSessionInfo{3, 1, "s"});
           },
           {{"session", QJsonObject{{"sessionId", 3}, {"type", 1}, {"text", "s"}}}});
    addRow("updataExtraMediaSession", 172,
           [](OrvaSdkAdaptor &b) {
               b.updataExtraMediaSession(ZeSessionInfo{4, 2, "t"});
           },
           {{"session", QJsonObject{{"sessionId", 4}, {"type", 2}, {"text", "t"}}}});
    addRow("setAudioCompressLimit", 173, [](OrvaSdkAdaptor &b) { b.setAudioCompressLimit(2, 0.5f); },
           {{"value", 2}, {"limit", 0.5}});

    // Content capture and sharing
    addRow("startContentSharing drops its second flag", 93,
           [](OrvaSdkAdaptor &b) { b.startContentSharing(ZeDualStreamMode_Screen, true, true); },
           {{"mode", 2}, {"flag1", true}, {"flag2", false}});
    addRow("stopContentSharing", 94, [](OrvaSdkAdaptor &b) { b.stopContentSharing(); });
    addRow("startContentCapture", 95,
           [](OrvaSdkAdaptor &b) {
               ZeContentInfo content;
               content.name = "窗口";
               content.windowHandle = 99;
               content.audio = true;
               b.startContentCapture(ZeContentCaptureType_AppWindow, content, true);
           },
           {{"type", 1},
            {"flag", true},
            {"content", QJsonObject{{"name", "窗口"},
                                    {"windowHandle", 99},
                                    {"audio", true},
                                    {"x", 0},
                                    {"y", 0},
                                    {"width", 0},
                                    {"height", 0},
                                    {"flag1", false},
                                    {"fluencyFirst", false}}}});
    addRow("pauseContentCapture", 96, [](OrvaSdkAdaptor &b) { b.pauseContentCapture(); });
    addRow("resumeContentCapture", 97, [](OrvaSdkAdaptor &b) { b.resumeContentCapture(); });
    addRow("stopContentCapture", 98, [](OrvaSdkAdaptor &b) { b.stopContentCapture(); });
    addRow("setNotIgnoreCaptureWnd", 99, [](OrvaSdkAdaptor &b) { b.setNotIgnoreCaptureWnd(12); }, {{"window", 12}});
    addRow("setNotExcludeWnd", 100, [](OrvaSdkAdaptor &b) { b.setNotExcludeWnd(13); }, {{"window", 13}});
    addRow("getTopLevelAppList", 101, [](OrvaSdkAdaptor &b) { b.getTopLevelAppList(); });
    addRow("getAppWindowVisibleArea", 102,
           [](OrvaSdkAdaptor &b) {
               int x = 0, y = 0, w = 0, h = 0;
               b.getAppWindowVisibleArea(55, x, y, w, h);
           },
           {{"window", 55}});
    addRow("getMonitorThumbnail", 103,
           [](OrvaSdkAdaptor &b) {
               uint8_t *buffer = nullptr;
               int w = 0, h = 0;
               QVERIFY(!b.getMonitorThumbnail("mon-1", buffer, w, h));
           },
           {{"monitorId", "mon-1"}});
    addRow("updateContentCaptureRegion", 104,
           [](OrvaSdkAdaptor &b) { b.updateContentCaptureRegion("src", 1, 2, 3, 4); },
           {{"sourceId", "src"}, {"top", 1}, {"bottom", 2}, {"left", 3}, {"right", 4}});
    addRow("getMediaFileType", 105, [](OrvaSdkAdaptor &b) { QCOMPARE(b.getMediaFileType(L"/tmp/片.mp4").type, 0); },
           {{"path", "/tmp/片.mp4"}});
    addRow("seekContentCapture", 106, [](OrvaSdkAdaptor &b) { b.seekContentCapture(1500); }, {{"position", 1500}});
    addRow("adjustContentVolume", 107, [](OrvaSdkAdaptor &b) { b.adjustContentVolume(0.25f); }, {{"volume", 0.25}});
    addRow("setEnableMutilContent", 108, [](OrvaSdkAdaptor &b) { b.setEnableMutilContent(true); }, {{"enable", true}});
    addRow("setEnableDualScreenMode", 110, [](OrvaSdkAdaptor &b) { b.setEnableDualScreenMode(true); },
           {{"enable", true}});
    addRow("putContentData", 204,
           [](OrvaSdkAdaptor &b) {
               const uint8_t data[8] = {0};
               b.putContentData(data, 8, 2, 1, 2);
           },
           {{"size", 8}, {"width", 2}, {"height", 1}, {"format", 2}});

    // Camera effects and AI face
    addRow("enableEB", 150, [](OrvaSdkAdaptor &b) { b.enableEB(true); }, {{"enable", true}});
    addRow("startAIFace", 151, [](OrvaSdkAdaptor &b) { b.startAIFace(true, ZeFaceType_ElectronicNameplate); },
           {{"enable", true}, {"type", 2}});
    addRow("setVirtualBgMode", 153, [](OrvaSdkAdaptor &b) { b.setVirtualBgMode(ZeVirtualBgMode_Blur); }, {{"mode", 1}});
    addRow("setVirtualBgImg in UTF-8", 154, [](OrvaSdkAdaptor &b) { b.setVirtualBgImg("/tmp/背景.png"); },
           {{"path", "/tmp/背景.png"}});
    addRow("setVideoFilterEffect", 155, [](OrvaSdkAdaptor &b) { b.setVideoFilterEffect(ZeFilterStyle(5), 70); },
           {{"style", 5}, {"level", 70}});
    addRow("setVideoBeautyEffect", 156, [](OrvaSdkAdaptor &b) { b.setVideoBeautyEffect(ZeBeautyStyle_Whiten, 30); },
           {{"style", 2}, {"level", 30}});
    addRow("setVideoDenoiserOptions", 157,
           [](OrvaSdkAdaptor &b) {
               b.setVideoDenoiserOptions(true, ZeVideoDenoiserOptions{1, 2});
           },
           {{"enable", true}, {"options", QJsonObject{{"mode", 1}, {"level", 2}}}});
    addRow("setVideoLowLightEnhanceOptions", 158,
           [](OrvaSdkAdaptor &b) {
               b.setVideoLowLightEnhanceOptions(false, ZeVideoLowLightEnhanceOptions{3, 4});
           },
           {{"enable", false}, {"options", QJsonObject{{"mode", 3}, {"level", 4}}}});
    addRow("setRemoteContentSharpenEnabled", 159, [](OrvaSdkAdaptor &b) { b.setRemoteContentSharpenEnabled(true); },
           {{"enable", true}});
}

void tst_OrvaSdkAdaptorRequests::requestReachesItsSlot()
{
    QFETCH(int, slot);
    QFETCH(Request, request);
    QFETCH(QJsonObject, expected);

    const int before = _standin.requestCount(slot);
    request(*OrvaSdkAdaptor::getInstance());
    QCOMPARE(_standin.requestCount(slot), before + 1);
    const QJsonObject arguments = _lastArguments(slot);
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        QVERIFY2(arguments.contains(it.key()), qPrintable(it.key()));
        QCOMPARE(arguments.value(it.key()), it.value());
    }
}

void tst_OrvaSdkAdaptorRequests::passwordStrength_data()
{
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("strong");

    // A stored password of an older client is 128 characters long; its strength is that of the
    // imported account record (none here: not strong).
    const QString migrated = QStringLiteral("Aa1@") + QString(124, QLatin1Char('f'));
    const QString strong = QStringLiteral("Vemora@2024");
    QVERIFY(ZeTools::isEnhancePassword(strong));
    for (bool automatic : {false, true}) {
        const QByteArray kind = automatic ? "autoLogin: " : "login: ";
        QTest::newRow(kind + "weak password") << automatic << "a@x.test"
                                              << "abc" << false;
        QTest::newRow(kind + "strong password") << automatic << "a@x.test" << strong << true;
        QTest::newRow(kind + "migrated password, no imported record") << automatic << "old@x.test" << migrated << false;
        // The length of the account says nothing about the password: a 128-character account with a
        // strong password is strong, not looked up as a migrated one.
        QTest::newRow(kind + "long account, strong password")
            << automatic << QString(128, QLatin1Char('a')) << strong << true;
    }
}

void tst_OrvaSdkAdaptorRequests::passwordStrength()
{
    QFETCH(bool, automatic);
    QFETCH(QString, account);
    QFETCH(QString, password);
    QFETCH(bool, strong);

    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    if (automatic) {
        bridge->autoLogin(account.toStdString(), password.toStdString());
        const QJsonObject arguments = _lastArguments(24);
        QCOMPARE(arguments.value("strongPassword"), QJsonValue(strong));
        QCOMPARE(arguments.value("password").toString(), password);
    } else {
        bridge->login(account.toStdString(), password.toStdString());
        const QJsonObject arguments = _lastArguments(14);
        QCOMPARE(arguments.value("strongPassword").toString(), QString::fromLatin1(strong ? "true" : "false"));
        QCOMPARE(arguments.value("account").toString(), account);
    }
}

void tst_OrvaSdkAdaptorRequests::loginKindsAndAnonymousFlag()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->anomousLogin("Guest", true);
    QVERIFY(bridge->isAnomousLogin());
    bridge->login(std::string("a@x.test"), std::string("abc"));
    QVERIFY(!bridge->isAnomousLogin());
    QCOMPARE(bridge->getLoginType(), OrvaSdkAdaptor::LoginTypePassword);
    bridge->anomousLogin("Guest", true);
    bridge->loginVemoraByVerifyCode("13800000000", "1", "", false);
    QVERIFY(!bridge->isAnomousLogin());
    QCOMPARE(bridge->getLoginType(), OrvaSdkAdaptor::LoginTypeVerifyCode);
    bridge->anomousLogin("Guest", true);
    OrvaSDK::ZeTokenLoginParam param;
    bridge->login(std::string("user"), param);
    QVERIFY(!bridge->isAnomousLogin());
    bridge->anomousLogin("Guest", true);
    bridge->autoLogin("a@x.test", "abc");
    QVERIFY(!bridge->isAnomousLogin());
}

void tst_OrvaSdkAdaptorRequests::micMuteWithoutTellingTheEngine()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    QSignalSpy spy(bridge, &OrvaSdkAdaptor::sigMicStatusChangd);
    const int before = _standin.requestCount(132);
    bridge->setMicMute(true, false);
    QCOMPARE(_standin.requestCount(132), before);
    QVERIFY(bridge->isMicMuted());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    bridge->setMicMute(false, true);
    QCOMPARE(_standin.requestCount(132), before + 1);
    QVERIFY(!bridge->isMicMuted());
    QCOMPARE(spy.count(), 2);

    bridge->setVideoMute(true);
    QVERIFY(bridge->isVideoMuted());
    bridge->setVideoMute(false);
    QVERIFY(!bridge->isVideoMuted());
}

void tst_OrvaSdkAdaptorRequests::emptyMeetingNumberAsksNoCapacity()
{
    const int before = _standin.requestCount(45);
    OrvaSdkAdaptor::getInstance()->getMeetingCapacity(QString());
    QCOMPARE(_standin.requestCount(45), before);
}

void tst_OrvaSdkAdaptorRequests::deviceConfigurationFlagsAreCached()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    // The stand-in reports its device configuration (the scenario's remote video count) on its own
    // worker once the session starts; wait for it so that it cannot overwrite the flags set below.
    QTRY_COMPARE_WITH_TIMEOUT(bridge->getDeviceConfig().number3, 9, 10000);
    bridge->setEnableCallRecovery(true);
    bridge->setNoDisturbInCall(true);
    bridge->setNoDisturbInHosting(true);
    OrvaSDK::ZeDeviceConfigResult config = bridge->getDeviceConfig();
    QVERIFY(config.callRecovery && config.noDisturbInCall && config.noDisturbInHosting);
    QCOMPARE(config.number3, 9);
    bridge->setNoDisturbInCall(false);
    config = bridge->getDeviceConfig();
    QVERIFY(config.callRecovery && !config.noDisturbInCall && config.noDisturbInHosting);
}

void tst_OrvaSdkAdaptorRequests::speakerVolumeIsReadOnce()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    // A volume was cached by the sweep (setSpeakerVolume 40, then getSpeakerVolume).
    bridge->setSpeakerVolume(30);
    const int before = _standin.requestCount(71);
    QCOMPARE(bridge->getLocalSpeakerVolume(), 30);
    QCOMPARE(bridge->getLocalSpeakerVolume(), 30);
    QCOMPARE(_standin.requestCount(71), before);
    bridge->getSpeakerVolume();
    QCOMPARE(_standin.requestCount(71), before + 1);
}

void tst_OrvaSdkAdaptorRequests::avatarLargerThanTheLimitIsCompressed()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    const QString folder = ZeTestEnv::home();

    QImage small(64, 64, QImage::Format_RGB32);
    small.fill(Qt::red);
    const QString smallPath = QDir(folder).filePath(QStringLiteral("small.png"));
    QVERIFY(small.save(smallPath));
    bridge->updateProfile(OrvaSDK::ZeUserProfileType_Avatar, smallPath.toUtf8().constData());
    QCOMPARE(_lastArguments(31).value("type").toInt(), 2);
    QCOMPARE(_lastArguments(31).value("value").toString(), smallPath);
    QVERIFY(bridge->avatarUploadPath().isEmpty());

    // An uncompressed picture above 5242880 bytes.
    QImage large(1400, 1400, QImage::Format_RGB888);
    for (int y = 0; y < large.height(); ++y) {
        uchar *line = large.scanLine(y);
        for (int x = 0; x < large.width() * 3; ++x)
            line[x] = uchar((x * 7 + y * 13) & 0xff);
    }
    const QString largePath = QDir(folder).filePath(QStringLiteral("large.bmp"));
    QVERIFY(large.save(largePath, "BMP"));
    QVERIFY(QFileInfo(largePath).size() > 5242880);
    // Hold the engine's answer back: it removes the compressed copy.
    _standin.setAnswer(31, 0, StandinCallback());
    bridge->updateProfile(OrvaSDK::ZeUserProfileType_Avatar, largePath.toUtf8().constData());
    const QString sent = _lastArguments(31).value("value").toString();
    QVERIFY(sent != largePath);
    QCOMPARE(QString::fromUtf8(bridge->avatarUploadPath()), sent);
    const QImage compressed(sent);
    QVERIFY(!compressed.isNull());
    QVERIFY(compressed.width() <= 270 && compressed.height() <= 270);
    _standin.clearAnswer(31);

    // The answer for the picture removes the copy and forgets it.
    _standin.inject([](OrvaSDK::IOrvaSDKCallbacks *cb) {
        OrvaSDK::ZeUpdateProfileResult result;
        result.profileType = OrvaSDK::ZeUserProfileType_Avatar;
        cb->onUpdateProfileResult(result);
    });
    _standin.flush();
    QVERIFY(!QFile::exists(sent));
    QVERIFY(bridge->avatarUploadPath().isEmpty());
    QVERIFY(QFile::exists(largePath));
}

void tst_OrvaSdkAdaptorRequests::downloadChecksFolderAndUrl()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    const QString folder = QDir(ZeTestEnv::home()).filePath(QStringLiteral("下载"));
    QVERIFY(QDir().mkpath(folder));
    const QString file = QDir(ZeTestEnv::home()).filePath(QStringLiteral("plain-file"));
    QFile plain(file);
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();

    const int before = _standin.requestCount(185);
    bridge->downloadFile(QStringLiteral("https://files.example.test/a.txt"), file);
    bridge->downloadFile(QStringLiteral("https://files.example.test/a.txt"), folder + QStringLiteral("/missing"));
    bridge->downloadFile(QStringLiteral("http://exa mple.test:99999/%zz"), folder);
    QCOMPARE(_standin.requestCount(185), before);

    bridge->downloadFile(QStringLiteral("https://files.example.test/a.txt"), folder);
    QCOMPARE(_standin.requestCount(185), before + 1);
    QCOMPARE(_lastArguments(185).value("url").toString(), QStringLiteral("https://files.example.test/a.txt"));
    QCOMPARE(_lastArguments(185).value("saveFolder").toString(), gbkAsJournalled(folder));
}

void tst_OrvaSdkAdaptorRequests::otherPreviewWithoutHandleSendsNothing()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    const int open = _standin.requestCount(63), close = _standin.requestCount(64), clear = _standin.requestCount(68);
    const int lines = _standin.requestCount(140);
    bridge->openOtherLocalPreview(0);
    bridge->closeOtherLocalPreview(0);
    quint64 handle = 0;
    bridge->clearOtherLocalPreview(handle);
    QCOMPARE(_standin.requestCount(63), open);
    QCOMPARE(_standin.requestCount(64), close);
    QCOMPARE(_standin.requestCount(68), clear);
    QCOMPARE(_standin.requestCount(140), lines + 2); // both still log
    QCOMPARE(_lastArguments(140).value("line").toString(), QStringLiteral("closeOtherLocalPreview,0"));
}

void tst_OrvaSdkAdaptorRequests::cameraAndPreviewShareTheDevice_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("starts");
    QTest::addColumn<int>("stops");
    QTest::addColumn<bool>("cameraClosed");
    QTest::addColumn<bool>("inPreview");

    QTest::newRow("preview alone") << QStringList{"startPreview", "stopPreview"} << 1 << 1 << true << false;
    QTest::newRow("camera alone") << QStringList{"startCamera", "stopCamera"} << 1 << 1 << true << false;
    QTest::newRow("camera started twice") << QStringList{"startCamera", "startCamera"} << 1 << 0 << false << false;
    QTest::newRow("preview while the camera is on")
        << QStringList{"startCamera", "startPreview", "stopPreview"} << 1 << 0 << false << false;
    QTest::newRow("camera stopped while previewing")
        << QStringList{"startCamera", "startPreview", "stopCamera"} << 1 << 0 << true << true;
    QTest::newRow("then the preview closes the device")
        << QStringList{"startCamera", "startPreview", "stopCamera", "stopPreview"} << 1 << 1 << true << false;
    QTest::newRow("camera stopped with nothing open") << QStringList{"stopCamera"} << 0 << 1 << true << false;
    QTest::newRow("meeting camera during a preview")
        << QStringList{"startPreview", "startCamera", "stopPreview"} << 2 << 0 << false << false;
}

void tst_OrvaSdkAdaptorRequests::cameraAndPreviewShareTheDevice()
{
    QFETCH(QStringList, steps);
    QFETCH(int, starts);
    QFETCH(int, stops);
    QFETCH(bool, cameraClosed);
    QFETCH(bool, inPreview);

    // Back to the start state: nothing uses the camera.
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->stopPreview();
    bridge->stopCamera(0);
    QVERIFY(bridge->isCameraClosed());
    QVERIFY(!bridge->isInPreview());

    const int started = _standin.requestCount(65), stopped = _standin.requestCount(66);
    for (const QString &step : steps) {
        if (step == QLatin1String("startPreview"))
            bridge->startPreview();
        else if (step == QLatin1String("stopPreview"))
            bridge->stopPreview();
        else if (step == QLatin1String("startCamera"))
            bridge->startCamera(true, 0);
        else if (step == QLatin1String("stopCamera"))
            bridge->stopCamera(0);
        else
            QFAIL(qPrintable(step));
    }
    QCOMPARE(_standin.requestCount(65) - started, starts);
    QCOMPARE(_standin.requestCount(66) - stopped, stops);
    QCOMPARE(bridge->isCameraClosed(), cameraClosed);
    QCOMPARE(bridge->isInPreview(), inPreview);
}

void tst_OrvaSdkAdaptorRequests::logoutForgetsTheEnterprise()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    const int before = _standin.requestCount(25);
    bridge->logout();
    QCOMPARE(_standin.requestCount(25), before + 1);
    const OrvaSDK::ZeEnterpriseInfoResult info = bridge->getEnterpriseInfo();
    QCOMPARE(info.number, 0);
    QVERIFY(info.displayName.isEmpty());
}

ZE_TEST_MAIN(tst_OrvaSdkAdaptorRequests)
#include "tst_OrvaSdkAdaptorRequests.moc"
