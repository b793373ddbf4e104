#include "OrvaSDK.h"
#include "ZeTestMain.h"

#include <QTest>

#include <cstddef>
#include <cstring>

using namespace OrvaSDK;

// The engine library calls its interfaces by virtual-table position, so a reordered, missing or
// extra declaration breaks the engine silently. These checks read the position out of the member
// pointer (Itanium C++ ABI: a virtual member pointer holds 1 + the byte offset of its table entry).

namespace {

template <typename MemberPointer>
std::ptrdiff_t slotOf(MemberPointer member)
{
    static_assert(sizeof(member) == 2 * sizeof(std::ptrdiff_t), "Itanium member pointer");
    std::ptrdiff_t raw[2];
    std::memcpy(raw, &member, sizeof raw);
    if ((raw[0] & 1) == 0)
        return -1; // not virtual
    return (raw[0] - 1) / std::ptrdiff_t(sizeof(void *));
}

struct CountingCallbacks : IOrvaSDKCallbacks
{
    int calls = 0;
};

} // namespace

class tst_ZeEngineInterface : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void requestSlots_data();
    void requestSlots();
    void overloadedRequestSlots();
    void callbackSlots_data();
    void callbackSlots();
    void callbacksHaveEmptyDefaults();
    void entryPointNames();
};

void tst_ZeEngineInterface::requestSlots_data()
{
    QTest::addColumn<int>("actual");
    QTest::addColumn<int>("expected");
    QTest::newRow("init") << int(slotOf(&IOrvaSDK::init)) << 0;
    QTest::newRow("setProxy") << int(slotOf(&IOrvaSDK::setProxy)) << 5;
    QTest::newRow("placeholder17") << int(slotOf(&IOrvaSDK::placeholder17)) << 17;
    QTest::newRow("autoLogin") << int(slotOf(&IOrvaSDK::autoLogin)) << 24;
    QTest::newRow("logout") << int(slotOf(&IOrvaSDK::logout)) << 25;
    QTest::newRow("getClientConfig") << int(slotOf(&IOrvaSDK::getClientConfig)) << 36;
    QTest::newRow("makeCall") << int(slotOf(&IOrvaSDK::makeCall)) << 50;
    QTest::newRow("dropCall") << int(slotOf(&IOrvaSDK::dropCall)) << 51;
    QTest::newRow("startCamera") << int(slotOf(&IOrvaSDK::startCamera)) << 65;
    QTest::newRow("getVideoFrame") << int(slotOf(&IOrvaSDK::getVideoFrame)) << 69;
    QTest::newRow("getDevList") << int(slotOf(&IOrvaSDK::getDevList)) << 84;
    QTest::newRow("startContentSharing") << int(slotOf(&IOrvaSDK::startContentSharing)) << 93;
    QTest::newRow("getMediaFileType") << int(slotOf(&IOrvaSDK::getMediaFileType)) << 105;
    QTest::newRow("sendSpeakingRequest") << int(slotOf(&IOrvaSDK::sendSpeakingRequest)) << 120;
    QTest::newRow("setMicMute") << int(slotOf(&IOrvaSDK::setMicMute)) << 132;
    QTest::newRow("changeLayout") << int(slotOf(&IOrvaSDK::changeLayout)) << 135;
    QTest::newRow("log") << int(slotOf(&IOrvaSDK::log)) << 140;
    QTest::newRow("logUpload") << int(slotOf(&IOrvaSDK::logUpload)) << 141;
    QTest::newRow("startCloudRecord") << int(slotOf(&IOrvaSDK::startCloudRecord)) << 160;
    QTest::newRow("updateLocale") << int(slotOf(&IOrvaSDK::updateLocale)) << 184;
    QTest::newRow("downloadFile") << int(slotOf(&IOrvaSDK::downloadFile)) << 185;
    QTest::newRow("reportCapability") << int(slotOf(&IOrvaSDK::reportCapability)) << 188;
    QTest::newRow("placeholder206") << int(slotOf(&IOrvaSDK::placeholder206)) << 206;
    QTest::newRow("setResourceRootPath") << int(slotOf(&IOrvaSDK::setResourceRootPath)) << 210;
    QTest::newRow("getMeetingInvitedPermission") << int(slotOf(&IOrvaSDK::getMeetingInvitedPermission)) << 215;
    QTest::newRow("reConnectWsRightNow (last)") << int(slotOf(&IOrvaSDK::reConnectWsRightNow)) << 217;
}

void tst_ZeEngineInterface::requestSlots()
{
    QFETCH(int, actual);
    QFETCH(int, expected);
    QCOMPARE(actual, expected);
}

void tst_ZeEngineInterface::overloadedRequestSlots()
{
    using PasswordLogin = void (IOrvaSDK::*)(const char *, const char *, const char *);
    using TokenLogin = void (IOrvaSDK::*)(const char *, const ZeTokenLoginParam *);
    using TwoTexts = void (IOrvaSDK::*)(const char *, const char *);
    using OneText = void (IOrvaSDK::*)(const char *);
    QCOMPARE(slotOf(PasswordLogin(&IOrvaSDK::login)), std::ptrdiff_t(14));
    QCOMPARE(slotOf(TokenLogin(&IOrvaSDK::login)), std::ptrdiff_t(19));
    QCOMPARE(slotOf(TwoTexts(&IOrvaSDK::loginExtToken)), std::ptrdiff_t(12));
    QCOMPARE(slotOf(OneText(&IOrvaSDK::loginExtToken)), std::ptrdiff_t(26));
}

void tst_ZeEngineInterface::callbackSlots_data()
{
    QTest::addColumn<int>("actual");
    QTest::addColumn<int>("expected");
    QTest::newRow("onError (first)") << int(slotOf(&IOrvaSDKCallbacks::onError)) << 0;
    QTest::newRow("onNetworkStateChanged") << int(slotOf(&IOrvaSDKCallbacks::onNetworkStateChanged)) << 2;
    QTest::newRow("onLoginStateChanged") << int(slotOf(&IOrvaSDKCallbacks::onLoginStateChanged)) << 8;
    QTest::newRow("onServerConfigChanged") << int(slotOf(&IOrvaSDKCallbacks::onServerConfigChanged)) << 16;
    QTest::newRow("onClientConfigResult") << int(slotOf(&IOrvaSDKCallbacks::onClientConfigResult)) << 19;
    QTest::newRow("onUserConfigResponse") << int(slotOf(&IOrvaSDKCallbacks::onUserConfigResponse)) << 28;
    QTest::newRow("onMeetingRoomConfigResult") << int(slotOf(&IOrvaSDKCallbacks::onMeetingRoomConfigResult)) << 29;
    QTest::newRow("onApiGatewayInfoChanged") << int(slotOf(&IOrvaSDKCallbacks::onApiGatewayInfoChanged)) << 40;
    QTest::newRow("onCallStateChanged") << int(slotOf(&IOrvaSDKCallbacks::onCallStateChanged)) << 45;
    QTest::newRow("onMicDataByAEReady") << int(slotOf(&IOrvaSDKCallbacks::onMicDataByAEReady)) << 57;
    QTest::newRow("onVideoFrameReady") << int(slotOf(&IOrvaSDKCallbacks::onVideoFrameReady)) << 58;
    QTest::newRow("onContentStateChanged") << int(slotOf(&IOrvaSDKCallbacks::onContentStateChanged)) << 69;
    QTest::newRow("onSpeakersChanged") << int(slotOf(&IOrvaSDKCallbacks::onSpeakersChanged)) << 107;
    QTest::newRow("onRosterChanged") << int(slotOf(&IOrvaSDKCallbacks::onRosterChanged)) << 108;
    QTest::newRow("onVideoStreamChanged") << int(slotOf(&IOrvaSDKCallbacks::onVideoStreamChanged)) << 109;
    QTest::newRow("onConfInfoChanged") << int(slotOf(&IOrvaSDKCallbacks::onConfInfoChanged)) << 110;
    QTest::newRow("onCanUseVideoFilters") << int(slotOf(&IOrvaSDKCallbacks::onCanUseVideoFilters)) << 114;
    QTest::newRow("onDownloadStatusChanged") << int(slotOf(&IOrvaSDKCallbacks::onDownloadStatusChanged)) << 130;
    QTest::newRow("onReportCapabilityResult") << int(slotOf(&IOrvaSDKCallbacks::onReportCapabilityResult)) << 132;
    QTest::newRow("onExDevicesChanged") << int(slotOf(&IOrvaSDKCallbacks::onExDevicesChanged)) << 133;
    QTest::newRow("onMeetingInvitedPermisssion (last)")
        << int(slotOf(&IOrvaSDKCallbacks::onMeetingInvitedPermisssion)) << 142;
}

void tst_ZeEngineInterface::callbackSlots()
{
    QFETCH(int, actual);
    QFETCH(int, expected);
    QCOMPARE(actual, expected);
}

void tst_ZeEngineInterface::callbacksHaveEmptyDefaults()
{
    // The interface holds no data: a bare implementation is one table pointer.
    QCOMPARE(sizeof(IOrvaSDKCallbacks), sizeof(void *));
    CountingCallbacks callbacks;
    IOrvaSDKCallbacks *engineSide = &callbacks;
    engineSide->onError(ZeError(7));
    engineSide->onNetworkStateChanged(true, nullptr);
    ZeArray<ZeVideoStreamInfo> streams;
    engineSide->onVideoStreamChanged(streams);
    engineSide->onExDevicesChanged();
    QCOMPARE(callbacks.calls, 0);
}

void tst_ZeEngineInterface::entryPointNames()
{
    QCOMPARE(QByteArray(kEngineLibraryName), QByteArray("librtcsdk.so"));
    QCOMPARE(QByteArray(kEngineEntryPointName), QByteArray("getOrvaSdkInstance"));
}

ZE_TEST_MAIN(tst_ZeEngineInterface)
#include "tst_ZeEngineInterface.moc"
