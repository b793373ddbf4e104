#include "ZeMeetingRecords.h"
#include "ZeTestMain.h"

#include <QMetaType>

class tst_ZeMeetingRecords : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaultMeetingInfo();
    void makeCallDescription();
    void makeCallDescriptionKeepsPercentTexts();
    void videoInfoDescription();
    void viewConfigDescription();
    void meetingConfigDescription();
    void copiesAreDeep();
    void enumerationsRegisteredByName();
};

void tst_ZeMeetingRecords::defaultMeetingInfo()
{
    const ZEMK::ZeMeetingInfo info;
    QVERIFY(info.cameraEnabled);
    QVERIFY(info.inviteInfo.showLink);
    QCOMPARE(info.memberInfo.perPage, 16);
    QCOMPARE(info.memberInfo.maxPage, 1);
    QCOMPARE(info.confMgmt.micMuteFlag, ZEMK::CMF_None);
    for (const QString &text : {info.meetingId, info.number, info.name, info.pwd, info.displayTitle, info.callType,
                                info.inviteInfo.inviteLink, info.memberInfo.cccCallUri})
        QVERIFY(text.isEmpty());
    const ZEMK::ZeVideoInfo video;
    QVERIFY(video.videoMute);
    QVERIFY(video.enableAvatar);
    QCOMPARE(ZEMK::ZeLayoutResponse().renderOrigin, -1);
}

void tst_ZeMeetingRecords::makeCallDescription()
{
    ZEMK::ZeMakeCallInfo info;
    info.number = QStringLiteral("8000001");
    info.name = QStringLiteral("张三");
    info.pwd = QStringLiteral("s3cr3tPwd");
    info.videoMute = true;
    info.scheduleId = QStringLiteral("sch-1");
    info.callMode = OrvaSDK::ZeCallMode_ContentOnly;
    const QString text = info.description();
    QCOMPARE(text, QStringLiteral("makeCallInfo: {number:8000001, name:\"张三\", vm:1, am:0, liveId:\"\", "
                                  "scheduleId:\"sch-1\", callMode:6, ignoreAV:0}"));
    QVERIFY(!text.contains(QLatin1String("s3cr")));
}

void tst_ZeMeetingRecords::makeCallDescriptionKeepsPercentTexts()
{
    ZEMK::ZeMakeCallInfo info;
    info.name = QStringLiteral("%1 %7");
    info.liveId = QStringLiteral("%2");
    QVERIFY(info.description().contains(QLatin1String("name:\"%1 %7\", vm:0, am:0, liveId:\"%2\"")));
}

void tst_ZeMeetingRecords::videoInfoDescription()
{
    ZEMK::ZeVideoInfo info;
    info.displayName = "Li";
    info.callUri = "100@soft";
    info.isAudioMute = true;
    info.flipping = true;
    QCOMPARE(info.description(),
             QStringLiteral("videoInfo: {displayName:\"Li\", callUri:\"100@soft\", vm:1, am:1, flipping:1, "
                            "audioOnly:0, }"));
}

void tst_ZeMeetingRecords::viewConfigDescription()
{
    ZEMK::ZeUiViewConfigData config;
    QCOMPARE(QString::fromStdString(config.description()),
             QStringLiteral("{\"inviteVisible\": 1, \"showInviteLink\": \"1\", \"recordBtnVisible\": \"1\", "
                            "\"remoteControlCameraBtnVisible\": \"1\", \"keyBoardBtnVisible\": \"1\", "
                            "\"aiVirtualBGSelfUploadVisible\": 1, }"));
    config.recordBtnVisible = false;
    QVERIFY(QString::fromStdString(config.description()).contains(QLatin1String("\"recordBtnVisible\": \"0\"")));
}

void tst_ZeMeetingRecords::meetingConfigDescription()
{
    ZEMK::ZeMeetingConfigData config;
    config.schemeTopic = QStringLiteral("topic");
    config.quitWhenCallFinish = true;
    config.meetingTitle = QStringLiteral("周会");
    config.liveUrl = QStringLiteral("https://live/x");
    QCOMPARE(QString::fromStdString(config.description()),
             QStringLiteral("{\"schemeTopic\": topic, \"quitWhenCallFinish\": \"1\", \"whiteboardSavePath\": \"\", "
                            "\"strInviteLink\": \"\", \"meetingTitle\": \"周会\", \"cameraFlip\": 0, "
                            "\"startScheduledStartTime\": , \"liveUrl\": https://live/x, }"));
}

// A copy of a meeting snapshot must not share engine text buffers with its source: the data
// provider hands copies to windows while it keeps changing its own.
void tst_ZeMeetingRecords::copiesAreDeep()
{
    ZEMK::ZeMeetingInfo info;
    info.memberInfo.confInfo.chairman = "chair@x";
    info.confMgmt.mgmtInfo.confMgmtUrl = "https://ctl";
    ZEMK::ZeMeetingInfo copy = info;
    QVERIFY(copy.memberInfo.confInfo.chairman.data != info.memberInfo.confInfo.chairman.data);
    info.memberInfo.confInfo.chairman = "other@x";
    QCOMPARE(QString::fromUtf8(copy.memberInfo.confInfo.chairman.c_str()), QStringLiteral("chair@x"));
    copy = info;
    QCOMPARE(QString::fromUtf8(copy.memberInfo.confInfo.chairman.c_str()), QStringLiteral("other@x"));
    QCOMPARE(QString::fromUtf8(copy.confMgmt.mgmtInfo.confMgmtUrl.c_str()), QStringLiteral("https://ctl"));

    ZEMK::ZeMeetingInviteInfo invite;
    invite.callInfo.callNumber = "8000002";
    const ZEMK::ZeMeetingInviteInfo inviteCopy = invite;
    QVERIFY(inviteCopy.callInfo.callNumber.data != invite.callInfo.callNumber.data);
    QCOMPARE(QString::fromUtf8(inviteCopy.callInfo.callNumber.c_str()), QStringLiteral("8000002"));
}

void tst_ZeMeetingRecords::enumerationsRegisteredByName()
{
    ZEMK::registerMeetingKitMetaTypes();
    for (const char *name : {"ZEMK::ZeMeetingMode", "ZEMK::ZeMeetingWindowCloseFrom", "ZEMK::ZeConfMicMuteFlag",
                             "ZEMK::CallReason"})
        QVERIFY2(QMetaType::type(name) != QMetaType::UnknownType, name);
}

ZE_TEST_MAIN(tst_ZeMeetingRecords)
#include "tst_ZeMeetingRecords.moc"
