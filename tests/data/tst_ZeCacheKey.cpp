#include "ZeCacheKey.h"
#include "ZeCachePrivate.h"
#include "ZeTestMain.h"

#include <QSignalSpy>
#include <QTest>

class tst_ZeCacheKey : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void catalogue_data();
    void catalogue();
    void keysRouteToTheirStore_data();
    void keysRouteToTheirStore();
};

void tst_ZeCacheKey::catalogue_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("defaultValue"); // invalid: nobody reads the key
    QTest::newRow("errorCodePath") << ZeCacheKey::errorCodePath() << QStringLiteral("vemora://qt.app.service/errorCode/cachePath") << QVariant(QString());
    QTest::newRow("privacyDisplayed") << ZeCacheKey::privacyDisplayed() << QStringLiteral("vemora://qt.app.service/privacyDisplayed") << QVariant(false);
    QTest::newRow("syncDBToMMKV") << ZeCacheKey::syncDBToMMKV() << QStringLiteral("vemora://qt.app.service/synchronized/dataBaseToMMKV") << QVariant(false);
    QTest::newRow("autoLoginStatus") << ZeCacheKey::autoLoginStatus() << QStringLiteral("vemora://qt.app.service/login/autoLoginStatus") << QVariant(QString());
    QTest::newRow("ssoLoginDomain") << ZeCacheKey::ssoLoginDomain() << QStringLiteral("vemora://qt.app.service/login/sso_Domain") << QVariant(QString());
    QTest::newRow("ssoRememberDomain") << ZeCacheKey::ssoRememberDomain() << QStringLiteral("vemora://qt.app.service/login/sso_RememberDomain") << QVariant(false);
    QTest::newRow("logoUrl") << ZeCacheKey::logoUrl() << QStringLiteral("vemora://qt.app.service/logoUrl") << QVariant(QString());
    QTest::newRow("serverName") << ZeCacheKey::serverName() << QStringLiteral("vemora://qt.app.service/serverConfig/serverName") << QVariant(QString());
    QTest::newRow("serverHttpPort") << ZeCacheKey::serverHttpPort() << QStringLiteral("vemora://qt.app.service/serverConfig/httpPort") << QVariant(QString());
    QTest::newRow("serverHttpsPort") << ZeCacheKey::serverHttpsPort() << QStringLiteral("vemora://qt.app.service/serverConfig/httpsPort") << QVariant(QString());
    QTest::newRow("globalinfoAppname") << ZeCacheKey::globalinfoAppname() << QStringLiteral("vemora://qt.app.service/globalInfo/appName") << QVariant(QString());
    QTest::newRow("globalinfoFirmName") << ZeCacheKey::globalinfoFirmName() << QStringLiteral("vemora://qt.app.service/globalInfo/firmName") << QVariant();
    QTest::newRow("currentAppLanguage") << ZeCacheKey::currentAppLanguage() << QStringLiteral("vemora://qt.app.service/setting/lang") << QVariant(QString());
    QTest::newRow("audioPlayName") << ZeCacheKey::audioPlayName() << QStringLiteral("vemora://qt.app.service/deviceConfig/audioPlayName") << QVariant(QString());
    QTest::newRow("audioCaptureName") << ZeCacheKey::audioCaptureName() << QStringLiteral("vemora://qt.app.service/deviceConfig/audioCaptureName") << QVariant(QString());
    QTest::newRow("videoDeviceName") << ZeCacheKey::videoDeviceName() << QStringLiteral("vemora://qt.app.service/deviceConfig/videoDeviceName") << QVariant(QString());
    QTest::newRow("captureVideo") << ZeCacheKey::captureVideo() << QStringLiteral("vemora://qt.app.service/capture/video") << QVariant();
    QTest::newRow("proxy") << ZeCacheKey::proxy() << QStringLiteral("vemora://qt.app.service/setting/proxy") << QVariant(QString());
    QTest::newRow("enterSound") << ZeCacheKey::enterSound() << QStringLiteral("vemora://qt.app.service/setting/enterSound") << QVariant(true);
    QTest::newRow("meetingResumeNum") << ZeCacheKey::meetingResumeNum() << QStringLiteral("vemora://qt.app.service/meetingResume/num") << QVariant(QString());
    QTest::newRow("meetingResumeAccount") << ZeCacheKey::meetingResumeAccount() << QStringLiteral("vemora://qt.app.service/meetingResume/account") << QVariant(QString());
    QTest::newRow("meetingResumeEndReason") << ZeCacheKey::meetingResumeEndReason() << QStringLiteral("vemora://qt.app.service/meetingResume/endReason") << QVariant(QString());
    QTest::newRow("meetingResumeLastTime") << ZeCacheKey::meetingResumeLastTime() << QStringLiteral("vemora://qt.app.service/meetingResume/lastTime") << QVariant(qint64(0));
    QTest::newRow("encodeSpeed") << ZeCacheKey::encodeSpeed() << QStringLiteral("vemora://qt.app.service/setting/encodeSpeed") << QVariant(int(0));
    QTest::newRow("encodeSpeedData") << ZeCacheKey::encodeSpeedData() << QStringLiteral("vemora://qt.app.service/setting/encodeSpeedData") << QVariant(int(0));
    QTest::newRow("decodeSpeed") << ZeCacheKey::decodeSpeed() << QStringLiteral("vemora://qt.app.service/setting/decodeSpeed") << QVariant(int(0));
    QTest::newRow("decodeSpeedData") << ZeCacheKey::decodeSpeedData() << QStringLiteral("vemora://qt.app.service/setting/decodeSpeedData") << QVariant(int(0));
    QTest::newRow("cpature") << ZeCacheKey::cpature() << QStringLiteral("vemora://qt.app.service/setting/cpature") << QVariant(int(0));
    QTest::newRow("cpatureData") << ZeCacheKey::cpatureData() << QStringLiteral("vemora://qt.app.service/setting/cpatureData") << QVariant(int(0));
    QTest::newRow("render") << ZeCacheKey::render() << QStringLiteral("vemora://qt.app.service/setting/render") << QVariant(int(0));
    QTest::newRow("renderData") << ZeCacheKey::renderData() << QStringLiteral("vemora://qt.app.service/setting/renderData") << QVariant(int(0));
    QTest::newRow("cameraMuteDefault") << ZeCacheKey::cameraMuteDefault() << QStringLiteral("vemora://qt.user.service/setting/cameraMuteDefault") << QVariant(false);
    QTest::newRow("micMuteDefault") << ZeCacheKey::micMuteDefault() << QStringLiteral("vemora://qt.user.service/setting/micMuteDefault") << QVariant(false);
    QTest::newRow("useMicCameraMuteDefault") << ZeCacheKey::useMicCameraMuteDefault() << QStringLiteral("vemora://qt.user.service/setting/useMicCameraMuteDefault") << QVariant(false);
    QTest::newRow("cameraMicGuideDisplayed") << ZeCacheKey::cameraMicGuideDisplayed() << QStringLiteral("vemora://qt.user.service/setting/cameraMicGuideDisplayed") << QVariant(false);
    QTest::newRow("usedFirstVideo") << ZeCacheKey::usedFirstVideo() << QStringLiteral("vemora://qt.user.service/setting/usedFristVideo") << QVariant(false);
    QTest::newRow("firstVideoUserIds") << ZeCacheKey::firstVideoUserIds() << QStringLiteral("vemora://qt.app.service/firstVideoUserIds") << QVariant(QString());
    QTest::newRow("cameraMicSettingDisplayed") << ZeCacheKey::cameraMicSettingDisplayed() << QStringLiteral("vemora://qt.user.service/setting/cameraMicSettingDisplayed") << QVariant(false);
    QTest::newRow("requestUnmute") << ZeCacheKey::requestUnmute() << QStringLiteral("vemora://qt.user.service/setting/requestUnmute") << QVariant(false);
    QTest::newRow("videoMuteForWaitingRoom") << ZeCacheKey::videoMuteForWaitingRoom() << QStringLiteral("vemora://qt.user.service/setting/videoMuteOfWaitingRoom") << QVariant(false);
    QTest::newRow("audioMuteForWaitingRoom") << ZeCacheKey::audioMuteForWaitingRoom() << QStringLiteral("vemora://qt.user.service/setting/audioMuteOfWaitingRoom") << QVariant(false);
    QTest::newRow("videoMirror") << ZeCacheKey::videoMirror() << QStringLiteral("vemora://qt.user.service/setting/videoMirror") << QVariant(false);
    QTest::newRow("videoDenoising") << ZeCacheKey::videoDenoising() << QStringLiteral("vemora://qt.user.service/setting/videoDenoising") << QVariant();
    QTest::newRow("videoLightAdjustSwitch") << ZeCacheKey::videoLightAdjustSwitch() << QStringLiteral("vemora://qt.user.service/setting/videoLightAdjustSwitch") << QVariant(false);
    QTest::newRow("videoLightAdjust") << ZeCacheKey::videoLightAdjust() << QStringLiteral("vemora://qt.user.service/setting/videoLightAdjust") << QVariant(int(0));
    QTest::newRow("videoLightAdjustLevel") << ZeCacheKey::videoLightAdjustLevel() << QStringLiteral("vemora://qt.user.service/setting/videoLightAdjustLevel") << QVariant(int(50));
    QTest::newRow("faceDetectEnable") << ZeCacheKey::faceDetectEnable() << QStringLiteral("vemora://qt.user.service/settings/faceDetect/enable") << QVariant(false);
    QTest::newRow("videoVirtualBg") << ZeCacheKey::videoVirtualBg() << QStringLiteral("vemora://qt.user.service/setting/videovirtualbg") << QVariant(QString());
    QTest::newRow("videoBeauty") << ZeCacheKey::videoBeauty() << QStringLiteral("vemora://qt.user.service/setting/videobeauty") << QVariant(QString());
    QTest::newRow("videoFilter") << ZeCacheKey::videoFilter() << QStringLiteral("vemora://qt.user.service/setting/videofilter") << QVariant(QString());
    QTest::newRow("videoVirtualBgList") << ZeCacheKey::videoVirtualBgList() << QStringLiteral("vemora://qt.user.service/setting/videovirtualbglist") << QVariant(QStringList());
    QTest::newRow("selectedRemoteVirtualBgUrl") << ZeCacheKey::selectedRemoteVirtualBgUrl() << QStringLiteral("vemora://qt.user.service/setting/selectedRemoteVirtualBgUrl") << QVariant(QString());
    QTest::newRow("remoteVirtualBgUrls") << ZeCacheKey::remoteVirtualBgUrls() << QStringLiteral("vemora://qt.user.service/setting/remoteVirtualBgUrls") << QVariant(QStringList());
    QTest::newRow("useOsHandle") << ZeCacheKey::useOsHandle() << QStringLiteral("vemora://qt.user.service/setting/useOsHandle") << QVariant(int(0));
    QTest::newRow("useOsHandleData") << ZeCacheKey::useOsHandleData() << QStringLiteral("vemora://qt.user.service/setting/useOsHandleData") << QVariant(int(2));
    QTest::newRow("cleanReplyVoice") << ZeCacheKey::cleanReplyVoice() << QStringLiteral("vemora://qt.user.service/setting/cleanReplyVoice") << QVariant(int(0));
    QTest::newRow("cleanReplyVoiceData") << ZeCacheKey::cleanReplyVoiceData() << QStringLiteral("vemora://qt.user.service/setting/cleanReplyVoiceData") << QVariant(int(0));
    QTest::newRow("backNoise") << ZeCacheKey::backNoise() << QStringLiteral("vemora://qt.user.service/setting/backNoise") << QVariant(int(0));
    QTest::newRow("backNoiseData") << ZeCacheKey::backNoiseData() << QStringLiteral("vemora://qt.user.service/setting/backNoiseData") << QVariant(int(0));
    QTest::newRow("enhanceVoice") << ZeCacheKey::enhanceVoice() << QStringLiteral("vemora://qt.user.service/setting/enhanceVoice") << QVariant(false);
    QTest::newRow("enhanceVoicePermission") << ZeCacheKey::enhanceVoicePermission() << QStringLiteral("vemora://qt.user.service/setting/enhanceVoicePermission") << QVariant(false);
    QTest::newRow("autoAdjustMicEnergy") << ZeCacheKey::autoAdjustMicEnergy() << QStringLiteral("vemora://qt.user.service/setting/autoAdjustMicEnergy") << QVariant(false);
    QTest::newRow("echoAutoMute") << ZeCacheKey::echoAutoMute() << QStringLiteral("vemora://qt.user.service/setting/echoAutoMute") << QVariant(true);
    QTest::newRow("alwaysShowToolbar") << ZeCacheKey::alwaysShowToolbar() << QStringLiteral("vemora://qt.user.service/setting/alwaysShowToolbar") << QVariant(true);
    QTest::newRow("dualWindow") << ZeCacheKey::dualWindow() << QStringLiteral("vemora://qt.user.service/setting/dualWindow") << QVariant(false);
    QTest::newRow("multiShareWindow") << ZeCacheKey::multiShareWindow() << QStringLiteral("vemora://qt.user.service/setting/multiShareWindow") << QVariant(false);
    QTest::newRow("echoLocalShareWindow") << ZeCacheKey::echoLocalShareWindow() << QStringLiteral("vemora://qt.user.service/setting/echoLocalShareWindow") << QVariant(false);
    QTest::newRow("shareContentOptions") << ZeCacheKey::shareContentOptions() << QStringLiteral("vemora://qt.user.service/shareContent/options") << QVariant(int(0));
    QTest::newRow("perModeState") << ZeCacheKey::perModeState() << QStringLiteral("vemora://qt.user.service/setting/perModeState") << QVariant(false);
    QTest::newRow("perModeUserHaveBeenChecked") << ZeCacheKey::perModeUserHaveBeenChecked() << QStringLiteral("vemora://qt.user.service/setting/perModeUserHaveBeenChecked") << QVariant(false);
    QTest::newRow("localRecordingFilePath") << ZeCacheKey::localRecordingFilePath() << QStringLiteral("vemora://qt.user.service/setting/localRecordingFilePath") << QVariant(QString());
    QTest::newRow("notShowPwdWillExpired") << ZeCacheKey::notShowPwdWillExpired() << QStringLiteral("vemora://qt.user.service/setting/notShowPwdWillExpired") << QVariant(false);
    QTest::newRow("scheduleMeetingRedPoint") << ZeCacheKey::scheduleMeetingRedPoint() << QStringLiteral("vemora://qt.user.service/scheduleMeetingRedPoint") << QVariant(false);
    QTest::newRow("liveRedPoint") << ZeCacheKey::liveRedPoint() << QStringLiteral("vemora://qt.user.service/setting/liveRedPoint") << QVariant(QString());
    QTest::newRow("uiconfigPreSaleEntry") << ZeCacheKey::uiconfigPreSaleEntry() << QStringLiteral("vemora://qt.user.service/uiConfig/188") << QVariant(true);
    QTest::newRow("uiconfigProfileGuidance") << ZeCacheKey::uiconfigProfileGuidance() << QStringLiteral("vemora://qt.user.service/uiConfig/profileGuidance") << QVariant();
    QTest::newRow("uiconfigProfileEnterprise") << ZeCacheKey::uiconfigProfileEnterprise() << QStringLiteral("vemora://qt.user.service/uiConfig/profileEnterprise") << QVariant();
    QTest::newRow("uiconfigFeedbackService") << ZeCacheKey::uiconfigFeedbackService() << QStringLiteral("vemora://qt.user.service/uiConfig/feedbackService") << QVariant(true);
    QTest::newRow("uiconfigVideoServiceEntry") << ZeCacheKey::uiconfigVideoServiceEntry() << QStringLiteral("vemora://qt.user.service/uiConfig/feedback288") << QVariant(true);
    QTest::newRow("uiconfigStartMeetingInvite") << ZeCacheKey::uiconfigStartMeetingInvite() << QStringLiteral("vemora://qt.user.service/uiConfig/startMeeting_Invite") << QVariant(true);
    QTest::newRow("uiconfigStartMeetingWx") << ZeCacheKey::uiconfigStartMeetingWx() << QStringLiteral("vemora://qt.user.service/uiConfig/startMeeting_Wx") << QVariant(true);
    QTest::newRow("uiconfigMeetingInvite") << ZeCacheKey::uiconfigMeetingInvite() << QStringLiteral("vemora://qt.user.service/uiConfig/meeting_Invite") << QVariant(true);
    QTest::newRow("wsTimestamp") << ZeCacheKey::wsTimestamp() << QStringLiteral("vemora://qt.user.service/setting/wsTimeStamp") << QVariant(QString());
    QTest::newRow("nameSupportCharacters") << ZeCacheKey::nameSupportCharacters() << QStringLiteral("vemora://qt.user.service/nameSupportCharacters") << QVariant(QString());
    QTest::newRow("nameDefaultSupportCharacters") << ZeCacheKey::nameDefaultSupportCharacters() << QStringLiteral("vemora://qt.user.service/nameDefaultSupportCharacters") << QVariant(QString());
    QTest::newRow("currentConfNumber") << ZeCacheKey::currentConfNumber() << QStringLiteral("vemora://qt.user.service/compatibility/conference/number") << QVariant();
    QTest::newRow("currentConfTimestamp") << ZeCacheKey::currentConfTimestamp() << QStringLiteral("vemora://qt.user.service/compatibility/conference/timestamp") << QVariant();
    QTest::newRow("h5ConfigInfo") << ZeCacheKey::h5ConfigInfo() << QStringLiteral("vemora://qt.user.service/h5ConfigInfo") << QVariant();
    QTest::newRow("routeCode") << ZeCacheKey::routeCode() << QStringLiteral("vemora://qt.user.service/setting/routeCode") << QVariant(QString());
}

void tst_ZeCacheKey::catalogue()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(QVariant, defaultValue);
    QCOMPARE(key, text);
    const QVariant actual = ZeCacheKey::defaultValue(key);
    QCOMPARE(actual.isValid(), defaultValue.isValid());
    if (defaultValue.isValid()) {
        QCOMPARE(actual.userType(), defaultValue.userType());
        QCOMPARE(actual, defaultValue);
    }
}

void tst_ZeCacheKey::keysRouteToTheirStore_data()
{
    catalogue_data();
}

// With nobody signed in, application keys are stored and per-user keys are dropped.
void tst_ZeCacheKey::keysRouteToTheirStore()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    static ZeCachePrivate cache(ZeTestEnv::home() + QLatin1String("/route"), QStringLiteral("k"));
    cache.set(QStringLiteral("x"), key);
    QCOMPARE(cache.containsKey(key), text.startsWith(QLatin1String("vemora://qt.app.service/")));
    cache.initWithUserId(1);
    cache.set(QStringLiteral("x"), key);
    QVERIFY(cache.containsKey(key));
    cache.closeUserCache();
}

ZE_TEST_MAIN(tst_ZeCacheKey)
#include "tst_ZeCacheKey.moc"
