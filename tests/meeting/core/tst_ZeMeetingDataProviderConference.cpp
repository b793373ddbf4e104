#include "MeetingTestEngine.h"
#include "OrvaSdkAdaptor.h"
#include "TransLateAdapator.h"
#include "ZeApplication.h"
#include "ZeAIVideoManager.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeMeetingAddress.h"
#include "ZeMeetingDataProvider.h"
#include "ZeTestMain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

using namespace OrvaSDK;

// The data provider's conference side: paging, management, renaming, watermark, instant-room
// texts, the two page addresses, sharing and configuration.
class tst_ZeMeetingDataProviderConference : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void pages_data();
    void pages();
    void contentAndChairman();
    void hostMicrophone_data();
    void hostMicrophone();
    void hostsUnmuteReopensOnlyWhatTheHostClosed_data();
    void hostsUnmuteReopensOnlyWhatTheHostClosed();
    void hostRename_data();
    void hostRename();
    void watermarkText_data();
    void watermarkText();
    void instantRoomTexts();
    void nonHostAddress();
    void hostAddressReplacesTheLocale();
    void managementAddressGetsTheSchedule_data();
    void managementAddressGetsTheSchedule();
    void addressesLeaveTheLogClean();
    void callCentreAddress();
    void shareConflict_data();
    void shareConflict();
    void shareOptionsAreStored();
    void configurationChanges();

private:
    void _connect(const char *number = "8000001", const char *scheduleId = "");
    MeetingTestEngine _engine;
    std::unique_ptr<ZeMeetingDataProvider> _provider;
};

void tst_ZeMeetingDataProviderConference::initTestCase()
{
    QString error;
    QVERIFY2(_engine.start(&error), qPrintable(error));
}

void tst_ZeMeetingDataProviderConference::init()
{
    _provider = std::make_unique<ZeMeetingDataProvider>();
    _provider->setClock([] { return qint64(1700000000000); });
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->userInfo.isHost = false;
    bridge->userInfo.isCochair = false;
    bridge->userInfo.clientConfig.meetingControlFlag1 = false;
}

void tst_ZeMeetingDataProviderConference::_connect(const char *number, const char *scheduleId)
{
    ZEMK::ZeMakeCallInfo call;
    call.number = QString::fromUtf8(number);
    call.name = QStringLiteral("Demo User");
    call.scheduleId = QString::fromUtf8(scheduleId);
    _provider->setMakeCallInfo(call);
    ZeCallStateInfo state;
    state.callState = ZeCallState_Connected;
    state.number = number;
    state.numberType = "CONFERENCE";
    state.displayName = "Weekly product review";
    state.meetingId = "m-1";
    state.mpvc = "mp&1";
    _provider->setCallStateInfo(state);
}

void tst_ZeMeetingDataProviderConference::pages_data()
{
    QTest::addColumn<int>("people");
    QTest::addColumn<bool>("unlimited");
    QTest::addColumn<int>("maxPage");
    QTest::newRow("alone") << 1 << false << 1;
    QTest::newRow("20 on pages of 16") << 20 << false << 3;
    QTest::newRow("200 counted as 112") << 200 << false << 8;
    QTest::newRow("200 with unlimited paging") << 200 << true << 14;
}

void tst_ZeMeetingDataProviderConference::pages()
{
    QFETCH(int, people);
    QFETCH(bool, unlimited);
    QFETCH(int, maxPage);
    ZeClientConfigResult config;
    config.flag28 = unlimited;
    _provider->setClientConfigResult(config);
    ZeConfInfo info;
    info.totalDisplayPeopleNum = people;
    _provider->setConfInfo(info);
    QCOMPARE(_provider->memberInfo().maxPage, maxPage);
    QCOMPARE(_provider->memberInfo().displayCount, people);
    // A failed client configuration changes nothing.
    config.code = 1;
    config.flag28 = !unlimited;
    _provider->setClientConfigResult(config);
    QCOMPARE(_provider->memberInfo().maxPage, maxPage);
}

void tst_ZeMeetingDataProviderConference::contentAndChairman()
{
    ZeConfInfo info;
    info.totalEpCount = 0;
    info.hasContent = 1;
    info.chairman = OrvaSdkAdaptor::getInstance()->getCallUri().toUtf8().constData();
    info.contentSenderUri = "a@x";
    info.contentValue = 3;
    _provider->setConfInfo(info);
    ZEMK::ZeConfMemberInfo member = _provider->memberInfo();
    QCOMPARE(member.confInfo.totalEpCount, 1);
    QVERIFY(member.hasContent);
    QVERIFY(!member.chairmanIsOther);
    QVERIFY(!member.hasConfTexts);
    info.chairman = "other@x";
    info.contentSenderUri = "b@x";
    info.contentValue = 4;
    info.texts.resize(1);
    _provider->setConfInfo(info);
    member = _provider->memberInfo();
    QVERIFY(member.chairmanIsOther);
    QVERIFY(member.hasConfTexts);
    QCOMPARE(member.lastContentSenderUri, QStringLiteral("a@x"));
    QCOMPARE(member.contentSenderUri, QStringLiteral("b@x"));
    QCOMPARE(member.lastContentValue, 3);
    QCOMPARE(member.contentValue, 4);
}

void tst_ZeMeetingDataProviderConference::hostMicrophone_data()
{
    QTest::addColumn<QString>("muteMic");
    QTest::addColumn<bool>("disableMute");
    QTest::addColumn<bool>("localMuted");
    QTest::addColumn<bool>("handRaised"); // the user asked to speak before the record came
    QTest::addColumn<bool>("hostMuted");
    QTest::addColumn<bool>("muted"); // the microphone afterwards, in the engine and everywhere shown
    QTest::addColumn<bool>("byHost");
    QTest::addColumn<int>("flag");
    QTest::addColumn<int>("engineMics"); // microphone requests to the engine
    QTest::newRow("mute") << QStringLiteral("mute") << false << false << false << true << true << true
                          << int(ZEMK::CMF_None) << 1;
    QTest::newRow("mute, already muted") << QStringLiteral("mute") << false << true << false << true << true << true
                                         << int(ZEMK::CMF_None) << 0;
    QTest::newRow("forcemute, hands") << QStringLiteral("forcemute") << true << false << false << true << true << true
                                      << int(ZEMK::CMF_Mute) << 1;
    // The service's record at the start of every call: a user who joined muted stays muted.
    QTest::newRow("unmute, muted") << QStringLiteral("unmute") << false << true << false << false << true << true
                                   << int(ZEMK::CMF_None) << 0;
    QTest::newRow("unmute, live") << QStringLiteral("unmute") << false << false << false << false << false << true
                                  << int(ZEMK::CMF_None) << 0;
    QTest::newRow("unmute, hands, none raised") << QStringLiteral("unmute") << true << true << false << false << true
                                                << true << int(ZEMK::CMF_Mute) << 0;
    QTest::newRow("unmute answers the raised hand") << QStringLiteral("unmute") << true << true << true << false
                                                    << false << true << int(ZEMK::CMF_UnMute) << 1;
    QTest::newRow("no decision keeps the local state") << QString() << false << true << false << true << true << false
                                                       << int(ZEMK::CMF_None) << 0;
}

void tst_ZeMeetingDataProviderConference::hostMicrophone()
{
    QFETCH(QString, muteMic);
    QFETCH(bool, disableMute);
    QFETCH(bool, localMuted);
    QFETCH(bool, handRaised);
    QFETCH(bool, hostMuted);
    QFETCH(bool, muted);
    QFETCH(bool, byHost);
    QFETCH(int, flag);
    QFETCH(int, engineMics);
    OrvaSdkAdaptor::getInstance()->setMicMute(localMuted, true);
    ZEMK::ZeVideoInfo local = _provider->localVideoInfo();
    local.isAudioMute = localMuted;
    _provider->setLocalVideoInfo(local, ZEMK::VIUT_SyncUi);
    if (handRaised)
        _provider->setMeetingConfMgmtMuteFlag(ZEMK::CMF_RequestUnMute);
    const int requestsBefore = _engine.count(MeetingTestEngine::SetMicMute);
    ZeConfMgmtInfo info;
    info.muteMic = muteMic.toUtf8().constData();
    info.disableMute = disableMute;
    info.chirmanUri = "chair@x";
    info.disableContent = true;
    _provider->setConfMgmtInfo(info);
    const ZEMK::ZeConfMgmtData mgmt = _provider->meetingConfMgmtInfo();
    QCOMPARE(mgmt.hostMuted, hostMuted);
    QCOMPARE(mgmt.muteChangedByHost, byHost);
    QCOMPARE(int(mgmt.micMuteFlag), flag);
    QCOMPARE(_provider->localVideoInfo().isAudioMute, muted);
    QCOMPARE(OrvaSdkAdaptor::getInstance()->isMicMuted(), muted);
    // Whatever changed, changed through the engine, which was asked for what is shown.
    QCOMPARE(_engine.count(MeetingTestEngine::SetMicMute) - requestsBefore, engineMics);
    if (engineMics > 0)
        QCOMPARE(_engine.last(MeetingTestEngine::SetMicMute).value("mute").toBool(), muted);
    QVERIFY(_provider->memberInfo().chairmanIsOther);
    QVERIFY(_provider->shareInfo()->disableContent);
}

void tst_ZeMeetingDataProviderConference::hostsUnmuteReopensOnlyWhatTheHostClosed_data()
{
    // Steps: "mute" and "unmute" are the host's records, "toggle" the user's microphone button.
    QTest::addColumn<bool>("startMuted");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("muted");   // after the last step, in the engine and in the record
    QTest::addColumn<int>("openings"); // microphone requests to the engine at the last step, each to open it
    QTest::addColumn<bool>("lifted");  // the last record lifted the host's mute
    const QStringList muteThenUnmute{"mute", "unmute"};
    QTest::newRow("the host's mute is lifted") << false << muteThenUnmute << false << 1 << true;
    QTest::newRow("the user had closed it") << true << muteThenUnmute << true << 0 << true;
    QTest::newRow("the user opened and closed it in between")
        << false << QStringList{"mute", "toggle", "toggle", "unmute"} << true << 0 << true;
    QTest::newRow("the host says mute twice") << false << QStringList{"mute", "mute", "unmute"} << false << 1 << true;
    QTest::newRow("the start of a call, joined muted") << true << QStringList{"unmute"} << true << 0 << false;
    QTest::newRow("a second unmute lifts nothing")
        << false << QStringList{"mute", "unmute", "unmute"} << false << 0 << false;
}

// A host's "unmute" reopens, through the engine, a microphone that the host's mute closed and that
// stayed closed since; a microphone the user closed stays closed.
void tst_ZeMeetingDataProviderConference::hostsUnmuteReopensOnlyWhatTheHostClosed()
{
    QFETCH(bool, startMuted);
    QFETCH(QStringList, steps);
    QFETCH(bool, muted);
    QFETCH(int, openings);
    QFETCH(bool, lifted);
    _connect();
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->setMicMute(startMuted, true);
    ZEMK::ZeVideoInfo local = _provider->localVideoInfo();
    local.isAudioMute = startMuted;
    _provider->setLocalVideoInfo(local, ZEMK::VIUT_SyncUi);
    int before = 0;
    for (const QString &step : steps) {
        before = _engine.count(MeetingTestEngine::SetMicMute);
        if (step == QLatin1String("toggle")) {
            _provider->audioOperation(true);
            continue;
        }
        ZeConfMgmtInfo info;
        info.chirmanUri = "chair@x";
        info.muteMic = step.toUtf8().constData();
        _provider->setConfMgmtInfo(info);
    }
    QCOMPARE(bridge->isMicMuted(), muted);
    QCOMPARE(_provider->localVideoInfo().isAudioMute, muted);
    QCOMPARE(_engine.count(MeetingTestEngine::SetMicMute) - before, openings);
    if (openings > 0)
        QCOMPARE(_engine.last(MeetingTestEngine::SetMicMute).value("mute").toBool(), false);
    const ZEMK::ZeConfMgmtData mgmt = _provider->meetingConfMgmtInfo();
    QCOMPARE(mgmt.muteLifted, lifted);
    QVERIFY(!mgmt.hostMuted);
    QVERIFY(!mgmt.micClosedByHost);
}

void tst_ZeMeetingDataProviderConference::hostRename_data()
{
    const QString own = OrvaSdkAdaptor::getInstance()->getCallUri();
    const QString name = QString::fromLatin1(QByteArray("新名字").toBase64());
    const auto rename = [](const QString &uri, const QString &tmpName) {
        const QString inner = QStringLiteral("{\"uri\":\"%1\",\"tmpName\":\"%2\"}").arg(uri, tmpName);
        return QString::fromUtf8(
            QJsonDocument(QJsonObject{{QStringLiteral("rename"), inner}}).toJson(QJsonDocument::Compact));
    };
    QTest::addColumn<QString>("commonJson");
    QTest::addColumn<QString>("given");
    QTest::newRow("own uri") << rename(own, name) << QStringLiteral("新名字");
    QTest::newRow("someone else") << rename(QStringLiteral("x@y"), name) << QString();
    QTest::newRow("empty name") << rename(own, QString()) << QString();
    QTest::newRow("not Base64") << rename(own, QStringLiteral("@@")) << QString();
    QTest::newRow("broken JSON") << QStringLiteral("{\"rename\":") << QString();
    QTest::newRow("rename not text") << QStringLiteral("{\"rename\":{}}") << QString();
}

void tst_ZeMeetingDataProviderConference::hostRename()
{
    QFETCH(QString, commonJson);
    QFETCH(QString, given);
    ZeConfMgmtInfo info;
    info.commonJson = commonJson.toUtf8().constData();
    _provider->setConfMgmtInfo(info);
    QCOMPARE(_provider->meetingConfMgmtInfo().hostGivenName, given);
    if (!given.isEmpty())
        QCOMPARE(QString::fromUtf8(_provider->localVideoInfo().displayName.c_str()), given);
}

void tst_ZeMeetingDataProviderConference::watermarkText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("dialling prefix removed") << QStringLiteral("+86-13800000000 Demo") << QStringLiteral("13800000000 Demo");
    QTest::newRow("five digits are no prefix") << QStringLiteral("+12345-1") << QStringLiteral("+12345-1");
    QTest::newRow("empty: name and account") << QString() << QStringLiteral("Demo User demo@vemora.test");
}

void tst_ZeMeetingDataProviderConference::watermarkText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    ZeWatermarkInfo info;
    info.text = text.toUtf8().constData();
    info.kind = 1;
    _provider->setWatermarkInfo(info);
    QCOMPARE(ZEMK::toQString(_provider->watermarkInfo().text), shown);
    QCOMPARE(_provider->watermarkInfo().kind, 1);
}

void tst_ZeMeetingDataProviderConference::instantRoomTexts()
{
    ZeMeetingRoomInfoForInstant room;
    room.text4 = "extra1";
    room.text5 = "extra2";
    room.text6 = "https://join/8000001";
    room.text7 = "extra3";
    room.text10 = QByteArray("会议详情").toBase64().constData();
    room.text11 = QByteArray("周会").toBase64().constData();
    _provider->setMeetingRoomInfoForInstant(room); // not a conference yet: stored only
    QVERIFY(_provider->linkInviteInfo().inviteLink.isEmpty());

    _connect();
    _provider->setMeetingRoomInfoForInstant(room);
    const ZEMK::ZeMeetingInfo info = _provider->meetingInfo();
    QCOMPARE(info.inviteInfo.inviteTitle, QStringLiteral("周会"));
    QCOMPARE(info.inviteInfo.inviteDetail, QStringLiteral("会议详情"));
    QCOMPARE(info.inviteInfo.inviteExtra3, QStringLiteral("extra3"));
    QCOMPARE(info.displayTitle, QStringLiteral("周会"));
    QVERIFY(_provider->showInviteInfoVisible());
    QCOMPARE(_provider->meetingName(), QStringLiteral("周会"));

    ZEMK::ZeMeetingConfigData config;
    config.strInviteLink = QStringLiteral("https://custom");
    config.schemeTopic = QStringLiteral("topic");
    _provider->setMeetingConfig(config);
    ZEMK::ZeUiViewConfigData view;
    view.showInviteLink = false;
    _provider->setViewConfig(view);
    const InviteInfo link = _provider->linkInviteInfo();
    QCOMPARE(link.inviteLink, QStringLiteral("https://custom"));
    QVERIFY(!link.showLink);
    QCOMPARE(link.inviteNumber, QStringLiteral("8000001"));
    QCOMPARE(_provider->meetingName(), QStringLiteral("topic"));

    room.text11 = "%%%"; // no Base64: the title falls back to the call's name
    _provider->setMeetingRoomInfoForInstant(room);
    QCOMPARE(_provider->meetingInfo().displayTitle, _provider->meetingInfo().name);
}

void tst_ZeMeetingDataProviderConference::nonHostAddress()
{
    _connect("8000001", "sch 1");
    const QString url = _provider->confMgmtUrl();
    const QString members = ZEMK::toQString(OrvaSdkAdaptor::getInstance()->serverConfig().text2);
    QVERIFY2(url.startsWith(members + QStringLiteral("?10001&")), qPrintable(url));
    const QUrlQuery query(QUrl(url).query());
    QStringList keys;
    for (const auto &item : query.queryItems())
        keys << item.first;
    QCOMPARE(keys, (QStringList{QStringLiteral("10001"), QStringLiteral("version"), QStringLiteral("platform"),
                                QStringLiteral("securityKey"), QStringLiteral("random"), QStringLiteral("locale"),
                                QStringLiteral("conferenceNo"), QStringLiteral("scheduledMeetingId"),
                                QStringLiteral("meetingId"), QStringLiteral("mpvc")}));
    QCOMPARE(query.queryItemValue(QStringLiteral("securityKey")), QStringLiteral("sk-demo-10001"));
    QCOMPARE(query.queryItemValue(QStringLiteral("platform")), QStringLiteral("pc"));
    const int random = query.queryItemValue(QStringLiteral("random")).toInt();
    QVERIFY(random >= 1000 && random <= 10999);
    QCOMPARE(query.queryItemValue(QStringLiteral("locale")),
             ZeApplication::currentLanguage().replace(QLatin1Char('_'), QLatin1Char('-')));
    // Values are encoded, so a value cannot add items of its own.
    QCOMPARE(query.queryItemValue(QStringLiteral("mpvc"), QUrl::FullyDecoded), QStringLiteral("mp&1"));
    QCOMPARE(query.queryItemValue(QStringLiteral("scheduledMeetingId"), QUrl::FullyDecoded), QStringLiteral("sch 1"));

    // Without a schedule, meeting id or mpvc those items are left out.
    _provider->setMakeCallInfo(ZEMK::ZeMakeCallInfo());
    const QUrlQuery bare(QUrl(_provider->confMgmtUrl()).query());
    QVERIFY(!bare.hasQueryItem(QStringLiteral("conferenceNo")));
    QVERIFY(!bare.hasQueryItem(QStringLiteral("mpvc")));
}

void tst_ZeMeetingDataProviderConference::hostAddressReplacesTheLocale()
{
    _connect();
    OrvaSdkAdaptor::getInstance()->userInfo.isHost = true;
    ZeConfMgmtInfo info;
    info.confMgmtUrl = "https://ctl.example/console?token=abc&locale=en_US&conferenceNo=8000001";
    _provider->setConfMgmtInfo(info);
    const QUrlQuery query(QUrl(_provider->confMgmtUrl()).query());
    QCOMPARE(query.allQueryItemValues(QStringLiteral("locale")),
             QStringList{ZeApplication::currentLanguage().replace(QLatin1Char('_'), QLatin1Char('-'))});
    QCOMPARE(query.queryItemValue(QStringLiteral("token")), QStringLiteral("abc"));
    QCOMPARE(query.queryItemValue(QStringLiteral("conferenceNo")), QStringLiteral("8000001"));
}

void tst_ZeMeetingDataProviderConference::managementAddressGetsTheSchedule_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("stored");
    QTest::newRow("with query") << QStringLiteral("https://ctl/c?a=1")
                                << QStringLiteral("https://ctl/c?a=1&scheduledMeetingId=s%201%26x");
    QTest::newRow("without query") << QStringLiteral("https://ctl/c")
                                   << QStringLiteral("https://ctl/c?scheduledMeetingId=s%201%26x");
}

void tst_ZeMeetingDataProviderConference::managementAddressGetsTheSchedule()
{
    QFETCH(QString, url);
    QFETCH(QString, stored);
    _connect("8000001", "s 1&x");
    ZeConfMgmtInfo info;
    info.confMgmtUrl = url.toUtf8().constData();
    _provider->setConfMgmtInfo(info);
    QCOMPARE(ZEMK::toQString(_provider->meetingConfMgmtInfo().mgmtInfo.confMgmtUrl), stored);
}

void tst_ZeMeetingDataProviderConference::addressesLeaveTheLogClean()
{
    QCOMPARE(ZeMeetingAddress::forLog(QStringLiteral("https://h.example/p/q?token=abc&x=1#frag")),
             QStringLiteral("https://h.example/p/q?token&x"));
    QCOMPARE(ZeMeetingAddress::forLog(QStringLiteral("https://u:pw@h.example/p")), QStringLiteral("https://h.example/p"));
    ZeMeetingAddress address(QStringLiteral("https://m/p?1"));
    address.add(QStringLiteral("securityKey"), QStringLiteral("sk"));
    address.add(QStringLiteral("a"), QStringLiteral("b"));
    QCOMPARE(address.text(QStringLiteral("securityKey")), QStringLiteral("https://m/p?1&securityKey=&a=b"));
    QCOMPARE(address.text(), QStringLiteral("https://m/p?1&securityKey=sk&a=b"));
}

void tst_ZeMeetingDataProviderConference::callCentreAddress()
{
    _connect("4001", "");
    const QString url = _provider->cccUrl();
    const QString page = ZEMK::toQString(OrvaSdkAdaptor::getInstance()->serverConfig().text10);
    QCOMPARE(url, QStringLiteral("%1?uri=%2&customer_number=4001&t=1700000000&buttonType=windows")
                      .arg(page, OrvaSdkAdaptor::getInstance()->userInfo.callUri));
}

void tst_ZeMeetingDataProviderConference::shareConflict_data()
{
    QTest::addColumn<bool>("contentLive");
    QTest::addColumn<bool>("hasContent");
    QTest::addColumn<int>("shareState");
    QTest::addColumn<bool>("special");
    QTest::addColumn<bool>("shareFlag");
    QTest::addColumn<bool>("conflict");
    QTest::newRow("live content never conflicts") << true << true << 1 << false << false << false;
    QTest::newRow("someone shares") << false << true << 0 << false << false << true;
    QTest::newRow("nothing shared") << false << false << 0 << false << false << false;
    QTest::newRow("own screen") << false << false << 2 << false << false << false;
    QTest::newRow("own whiteboard") << false << false << 1 << false << false << true;
    QTest::newRow("whiteboard, special source") << false << false << 1 << true << false << false;
    QTest::newRow("whiteboard, replaceable") << false << false << 1 << false << true << false;
}

void tst_ZeMeetingDataProviderConference::shareConflict()
{
    QFETCH(bool, contentLive);
    QFETCH(bool, hasContent);
    QFETCH(int, shareState);
    QFETCH(bool, special);
    QFETCH(bool, shareFlag);
    QFETCH(bool, conflict);
    ZeConfProperty property;
    property.enableContentLive = contentLive;
    _provider->setConfProperty(property);
    ZeConfInfo info;
    info.hasContent = hasContent ? 1 : 0;
    _provider->setConfInfo(info);
    _provider->shareInfo()->shareState = shareState;
    _provider->shareInfo()->shareFlag = shareFlag;
    QCOMPARE(_provider->isShareConflicted(special), conflict);
}

void tst_ZeMeetingDataProviderConference::shareOptionsAreStored()
{
    ZeCache::instance()->set(0, ZeCacheKey::shareContentOptions());
    _provider = std::make_unique<ZeMeetingDataProvider>();
    _provider->updateShareOptions(ZeShareOption_ComputerSound, true);
    _provider->updateShareOptions(ZeShareOption_HideVideoWindow, true);
    _provider->updateShareOptions(ZeShareOption_ComputerSound, false);
    QCOMPARE(_provider->shareInfo()->shareOptions, int(ZeShareOption_HideVideoWindow));
    QCOMPARE(ZeCache::instance()->getInt32(ZeCacheKey::shareContentOptions(), -1), int(ZeShareOption_HideVideoWindow));
    // The next meeting starts from the stored options.
    ZeMeetingDataProvider next;
    QCOMPARE(next.shareInfo()->shareOptions, int(ZeShareOption_HideVideoWindow));
    ZeCache::instance()->set(0, ZeCacheKey::shareContentOptions());
}

void tst_ZeMeetingDataProviderConference::configurationChanges()
{
    ZeAIVideoManager *effects = ZeAIVideoManager::instance();
    effects->setAddUploadBtnVisible(true);
    ZEMK::ZeUiViewConfigData view;
    view.recordBtnVisible = false;
    _provider->setViewConfig(view);
    QVERIFY(effects->addUploadBtnVisible());
    QVERIFY(!_provider->viewConfig().recordBtnVisible);
    QVERIFY(_provider->viewConfigLast().recordBtnVisible);
    view.aiVirtualBGSelfUploadVisible = false;
    _provider->setViewConfig(view);
    QVERIFY(!effects->addUploadBtnVisible());

    const int flips = _engine.count(MeetingTestEngine::SetLocalPreviewFlip);
    ZEMK::ZeMeetingConfigData config;
    config.meetingTitle = QStringLiteral("t");
    _provider->setMeetingConfig(config);
    QCOMPARE(_engine.count(MeetingTestEngine::SetLocalPreviewFlip), flips);
    config.cameraFlip = true;
    _provider->setMeetingConfig(config);
    QCOMPARE(_engine.count(MeetingTestEngine::SetLocalPreviewFlip), flips + 1);
    QCOMPARE(_engine.last(MeetingTestEngine::SetLocalPreviewFlip).value(QLatin1String("flip")).toBool(), false);
    QVERIFY(ZeCache::instance()->getBool(ZeCacheKey::videoMirror(), false));
    QCOMPARE(_provider->meetingDataConfigLast().meetingTitle, QStringLiteral("t"));
    QVERIFY(!_provider->meetingDataConfigLast().cameraFlip);

    ZeConfProperty property;
    property.disableCamera = true;
    property.MeetingDisableVB = true;
    _provider->setConfProperty(property);
    QVERIFY(!_provider->meetingInfo().cameraEnabled);
    QVERIFY(effects->meetingDisablesVirtualBackground());
}

ZE_TEST_MAIN(tst_ZeMeetingDataProviderConference)
#include "tst_ZeMeetingDataProviderConference.moc"
