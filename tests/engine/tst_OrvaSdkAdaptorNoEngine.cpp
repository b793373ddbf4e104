#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeTestMain.h"

#include <QLibrary>
#include <QSignalSpy>
#include <QTest>

// The engine library cannot be found (LD_LIBRARY_PATH leads nowhere): start-up reports 2 and every
// request returns at once with a zero result, touching no cached state.
class tst_OrvaSdkAdaptorNoEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void initReportsNoEngine();
    void requestsAreHarmless();
    void secondInitStillFindsNone();
};

void tst_OrvaSdkAdaptorNoEngine::initTestCase()
{
    QLibrary probe(QString::fromLatin1(OrvaSDK::kEngineLibraryName));
    QVERIFY2(!probe.load(), "the engine library must not be reachable from this test");
}

void tst_OrvaSdkAdaptorNoEngine::initReportsNoEngine()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    QSignalSpy initResult(bridge, &OrvaSdkAdaptor::initResult);
    QCOMPARE(bridge->init(ZeMeetingKitConfigs()), 2);
    QCOMPARE(initResult.count(), 0);
    QVERIFY(!bridge->isSdkClosed());
    QVERIFY(!ZeLogSink::current());
    UILogImpl("UI", 2, "%s", "dropped");
    bridge->log("dropped too");
}

void tst_OrvaSdkAdaptorNoEngine::requestsAreHarmless()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    QSignalSpy micSpy(bridge, &OrvaSdkAdaptor::sigMicStatusChangd);

    bridge->setMicMute(true, true);
    bridge->setVideoMute(true);
    bridge->startCamera(true, 0);
    bridge->startPreview();
    bridge->setSpeakerVolume(30);
    bridge->anomousLogin("Guest", true);
    bridge->setEnableCallRecovery(true);
    QCOMPARE(micSpy.count(), 0);
    QVERIFY(!bridge->isMicMuted());
    QVERIFY(!bridge->isVideoMuted());
    QVERIFY(bridge->isCameraClosed());
    QVERIFY(!bridge->isInPreview());
    QVERIFY(!bridge->isAnomousLogin());
    QVERIFY(!bridge->getDeviceConfig().callRecovery);
    QCOMPARE(bridge->getLocalSpeakerVolume(), 0);

    QVERIFY(!bridge->getDevList(OrvaSDK::ZeMediaDevType_Camera));
    QVERIFY(!bridge->getMonitorList());
    QVERIFY(!bridge->getStatistics());
    QVERIFY(!bridge->getDetailStatistics());
    QVERIFY(!bridge->getAudioPeakMeters());
    QVERIFY(bridge->getTopLevelAppList().isEmpty());
    QCOMPARE(bridge->getSpeakerVolume(), 0);
    QCOMPARE(bridge->getMicVolume(), 0);
    QCOMPARE(bridge->getLastLanguageId(), 0);
    QCOMPARE(bridge->createGLRender(), quint64(0));
    QVERIFY(!bridge->getMeetingInvitedPermission());
    QCOMPARE(bridge->getMediaFileType(L"/tmp/a.mp4").type, 0);
    const OrvaSDK::ZeDynUpsInfo info = bridge->getDynUpsModuleInfoWithType(OrvaSDK::ZeDynUpsModuleType(3), "h5");
    QCOMPARE(int(info.type), 0);
    QVERIFY(info.version.isEmpty());
    OrvaSDK::ZeVideoFrame frame;
    QCOMPARE(bridge->getVideoFrame("LocalPreviewID", false, frame, OrvaSDK::ZeVideoFormat_ARGB), 0);
    QVERIFY(!frame.data);
    uint8_t *buffer = nullptr;
    int width = 0, height = 0;
    QVERIFY(!bridge->getMonitorThumbnail("m", buffer, width, height));

    // Requests without a result simply return.
    bridge->makeCall("8000001", "", OrvaSDK::ZeCallMode_Normal, "Me", "", "", false, false);
    bridge->logout();
    bridge->updateLocale(QStringLiteral("en_US"));
    QVERIFY(bridge->currentLanguage().isEmpty());
    bridge->shutdown();
    QVERIFY(!bridge->isSdkClosed());
}

void tst_OrvaSdkAdaptorNoEngine::secondInitStillFindsNone()
{
    QCOMPARE(OrvaSdkAdaptor::getInstance()->init(ZeMeetingKitConfigs()), 2);
}

ZE_TEST_MAIN(tst_OrvaSdkAdaptorNoEngine)
#include "tst_OrvaSdkAdaptorNoEngine.moc"
