#include "OrvaSDK.h"
#include "ZeEngineMetaTypes.h"
#include "ZeTestMain.h"

#include <QTest>
#include <QVariant>

#include <cstddef>
#include <cstring>
#include <utility>

using namespace OrvaSDK;

namespace {

ZeArray<ZeString> makeTexts(std::initializer_list<const char *> texts)
{
    ZeArray<ZeString> array;
    array.resize(static_cast<int32_t>(texts.size()));
    int32_t i = 0;
    for (const char *text : texts)
        array[i++] = text;
    return array;
}

} // namespace

class tst_ZeEngineRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void string_copiesAreDeep();
    void string_selfAssignmentKeepsText();
    void string_defaultHasNoBufferButReadsEmpty();
    void array_copyOfEmptyOrNegativeCountIsEmpty_data();
    void array_copyOfEmptyOrNegativeCountIsEmpty();
    void array_copyIsIndependentOfSource();
    void records_startWithEmptyTextsAndNamedDefaults();
    void records_moveLeavesSourceIntact();
    void records_selfAssignmentKeepsLists();
    void groupInfo_copySharesName();
    void confInfo_copiesPairsElementByElement();
    void clientConfig_copyIsIndependent();
    void dynUpsInfo_copyDuplicatesTexts();
    void layoutDescription_data();
    void layoutDescription();
    void mediaFileEventArg_layout();
    void metaTypes_registeredByShortName_data();
    void metaTypes_registeredByShortName();
    void metaTypes_variantCarriesDeepCopy();
};

void tst_ZeEngineRecords::string_copiesAreDeep()
{
    ZeString a("hello");
    ZeString b(a);
    ZeString c;
    c = a;
    QVERIFY(a.data != b.data);
    QVERIFY(a.data != c.data);
    QCOMPARE(b.length, uint64_t(5));
    QCOMPARE(QByteArray(c.c_str()), QByteArray("hello"));

    ZeString moved(std::move(a));
    QCOMPARE(QByteArray(a.c_str()), QByteArray("hello")); // a move copies, nothing is stolen
    QCOMPARE(QByteArray(moved.c_str()), QByteArray("hello"));
    QVERIFY(moved.data != a.data);
}

void tst_ZeEngineRecords::string_selfAssignmentKeepsText()
{
    ZeString s("keep");
    ZeString &alias = s;
    s = alias;
    QCOMPARE(QByteArray(s.c_str()), QByteArray("keep"));
    s = s.data; // its own buffer as a plain text
    QCOMPARE(QByteArray(s.c_str()), QByteArray("keep"));
    QCOMPARE(s.length, uint64_t(4));
}

void tst_ZeEngineRecords::string_defaultHasNoBufferButReadsEmpty()
{
    ZeString none;
    QVERIFY(!none.data);
    QCOMPARE(none.length, uint64_t(0));
    QCOMPARE(QByteArray(none.c_str()), QByteArray());
    ZeString fromNull(static_cast<const char *>(nullptr));
    QVERIFY(fromNull.data);
    QCOMPARE(fromNull.data[0], '\0');
    ZeString copyOfNone(none);
    QCOMPARE(QByteArray(copyOfNone.c_str()), QByteArray());
}

void tst_ZeEngineRecords::array_copyOfEmptyOrNegativeCountIsEmpty_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("zero") << 0;
    QTest::newRow("negative") << -3;
}

void tst_ZeEngineRecords::array_copyOfEmptyOrNegativeCountIsEmpty()
{
    QFETCH(int, count);
    ZeString dummy("x");
    ZeArray<ZeString> source;
    source.data = &dummy; // a foreign array as the engine could hand it over
    source.count = count;
    ZeArray<ZeString> copy;
    copy = makeTexts({"old"});
    copy.copyFrom(source);
    QVERIFY(!copy.data);
    QCOMPARE(copy.size(), 0);
    source.data = nullptr; // not ours to free
    source.count = 0;
}

void tst_ZeEngineRecords::array_copyIsIndependentOfSource()
{
    auto *source = new ZeArray<ZeString>(makeTexts({"a", "bb", "ccc"}));
    ZeArray<ZeString> copy(*source);
    ZeArray<ZeString> assigned;
    assigned = *source;
    QVERIFY(copy.data != source->data);
    QVERIFY(copy[1].data != (*source)[1].data);
    delete source;
    QCOMPARE(copy.size(), 3);
    QCOMPARE(QByteArray(copy[2].c_str()), QByteArray("ccc"));
    QCOMPARE(QByteArray(assigned[0].c_str()), QByteArray("a"));

    copy.copyFrom(copy);
    QCOMPARE(copy.size(), 3);
    QCOMPARE(QByteArray(copy[1].c_str()), QByteArray("bb"));
}

void tst_ZeEngineRecords::records_startWithEmptyTextsAndNamedDefaults()
{
    ZeCallStateInfo call;
    QVERIFY(call.disconnectReason.data && call.meetingId.data && call.commonStr.data);
    QCOMPARE(call.disconnectReason.length, uint64_t(0));
    QCOMPARE(call.callState, 0);
    QVERIFY(!call.invalidpwd);

    ZeUnityLayoutRequest request;
    QCOMPARE(QByteArray(request.text1), QByteArray());
    QCOMPARE(request.number1, 0);
    QCOMPARE(request.number2, -1);
    QCOMPARE(request.number3, -1);
    QCOMPARE(request.number4, -1);
    QVERIFY(!request.flag1 && !request.flag2);
    request.videoCount = 4; // the descriptive names alias the same fields
    QCOMPARE(request.number3, 4);

    ZeGroupInfo group;
    QCOMPARE(group.type, -1);
    QVERIFY(!group.isLeader);
    QCOMPARE(QByteArray(group.name), QByteArray());

    ZeSynchronousAccountInfo remembered;
    for (const char *text : {remembered.callUri, remembered.displayName, remembered.securityKey, remembered.text20}) {
        QVERIFY(text);
        QCOMPARE(text[0], '\0');
    }

    ZeInitSettings settings;
    QCOMPARE(QByteArray(settings.serverAddress), QByteArray());
    QCOMPARE(QByteArray(settings.kitText11), QByteArray());
    QVERIFY(!settings.settingsFlag1);
    QVERIFY(settings.settingsFlag2);
    QCOMPARE(settings.proxy.port, 0);
    QCOMPARE(settings.capabilities.size(), 0);

    ZeDynUpsInfo package;
    QCOMPARE(int(package.type), 0);
    QVERIFY(!package.forceUpdate && !package.fromDownLoadFinish);
}

void tst_ZeEngineRecords::records_moveLeavesSourceIntact()
{
    ZeVideoStreamInfo source;
    source.displayName = "Ada";
    source.callUri = "ada@example.test";
    source.xRatio = 0.25f;
    ZeVideoStreamInfo target(std::move(source));
    QCOMPARE(QByteArray(source.displayName.c_str()), QByteArray("Ada"));
    QCOMPARE(QByteArray(target.callUri.c_str()), QByteArray("ada@example.test"));
    QVERIFY(target.displayName.data != source.displayName.data);
    QCOMPARE(target.xRatio, 0.25f);

    ZeVideoStreamInfo assigned;
    assigned = std::move(target);
    QCOMPARE(QByteArray(target.displayName.c_str()), QByteArray("Ada"));
    QCOMPARE(QByteArray(assigned.displayName.c_str()), QByteArray("Ada"));
}

void tst_ZeEngineRecords::records_selfAssignmentKeepsLists()
{
    ZeConfMgmtInfo info;
    info.groups.resize(2);
    info.groups[1].type = 1;
    info.groups[1].name = "R3JvdXA=";
    ZeConfMgmtInfo &alias = info;
    info = alias;
    QCOMPARE(info.groups.size(), 2);
    QCOMPARE(info.groups[1].type, 1);
    QCOMPARE(QByteArray(info.groups[1].name), QByteArray("R3JvdXA="));

    ZeBlackListItem list;
    list.cpuModels = makeTexts({"cpu A", "cpu B"});
    list.hostNames = makeTexts({"host"});
    ZeBlackListItem &listAlias = list;
    list = listAlias;
    QCOMPARE(list.cpuModels.size(), 2);
    QCOMPARE(QByteArray(list.cpuModels[1].c_str()), QByteArray("cpu B"));
    QCOMPARE(list.hostNames.size(), 1);
}

void tst_ZeEngineRecords::groupInfo_copySharesName()
{
    static const char name[] = "Z3JvdXA=";
    ZeGroupInfo group;
    group.name = name;
    ZeGroupInfo copy = group;
    QCOMPARE(copy.name, name); // the pointer itself, not a duplicate
}

void tst_ZeEngineRecords::confInfo_copiesPairsElementByElement()
{
    ZeConfInfo info;
    info.chairman = "chair";
    info.pairs.resize(3);
    for (int32_t i = 0; i < 3; ++i)
        info.pairs[i] = {i * 10, -i};
    info.texts = makeTexts({"t"});
    ZeConfInfo copy(info);
    QCOMPARE(copy.pairs.size(), 3);
    QVERIFY(copy.pairs.data != info.pairs.data);
    QCOMPARE(copy.pairs[2].first, int64_t(20));
    QCOMPARE(copy.pairs[2].second, int64_t(-2));
    QCOMPARE(QByteArray(copy.texts[0].c_str()), QByteArray("t"));
}

void tst_ZeEngineRecords::clientConfig_copyIsIndependent()
{
    ZeClientConfigResult empty;
    ZeClientConfigResult emptyCopy(empty);
    QCOMPARE(emptyCopy.hiddenInviteChannels.size(), 0);
    QCOMPARE(emptyCopy.customization.lowPerformanceList.gpuNames.size(), 0);
    QCOMPARE(emptyCopy.entries.size(), 0);

    auto *source = new ZeClientConfigResult;
    source->customization.translucentWindowBlackList.cpuModels = makeTexts({"model X"});
    source->customization.showRecording() = true;
    source->hiddenInviteChannels = makeTexts({"wx", "mail"});
    source->entries.resize(1);
    source->entries[0].name = "course";
    source->entries[0].enabled = true;
    source->entries[0].value = "https://training.example.test";
    source->block31.bytes[31] = 7;
    ZeClientConfigResult copy;
    copy = *source;
    delete source;
    QCOMPARE(QByteArray(copy.customization.translucentWindowBlackList.cpuModels[0].c_str()), QByteArray("model X"));
    QVERIFY(copy.customization.showRecording());
    QCOMPARE(copy.hiddenInviteChannels.size(), 2);
    QCOMPARE(QByteArray(copy.hiddenInviteChannels[0].c_str()), QByteArray("wx"));
    QCOMPARE(QByteArray(copy.entries[0].value.c_str()), QByteArray("https://training.example.test"));
    QCOMPARE(int(copy.block31.bytes[31]), 7);
}

void tst_ZeEngineRecords::dynUpsInfo_copyDuplicatesTexts()
{
    ZeDynUpsInfo info;
    info.platform = "linux";
    info.version = "1.2";
    info.filePath = "/tmp/pkg";
    info.entry = "{\"index\":\"index.html\"}";
    ZeDynUpsInfo copy(info);
    QVERIFY(copy.platform.data != info.platform.data);
    QVERIFY(copy.version.data != info.version.data);
    QVERIFY(copy.filePath.data != info.filePath.data);
    QVERIFY(copy.entry.data != info.entry.data);
    QCOMPARE(QByteArray(copy.entry.c_str()), QByteArray("{\"index\":\"index.html\"}"));
}

void tst_ZeEngineRecords::layoutDescription_data()
{
    QTest::addColumn<int>("elements");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("no elements") << 0
                                 << QByteArray("{\"canvasAspectWidth\": 16, \"canvasAspectHeight\": 9, "
                                               "\"elementsLength\": 0, \"elements\": []}");
    QTest::newRow("one element")
        << 1
        << QByteArray("{\"canvasAspectWidth\": 16, \"canvasAspectHeight\": 9, \"elementsLength\": 1, \"elements\": "
                      "[{\"displayName\": \"A\", \"isVideoReceived\": true, \"isAudioMute\": false, \"left\": 0, "
                      "\"top\": 0, \"width\": 0.5, \"height\": 0.5, \"sourceInfo\": {\"sourceId\": \"s1\", "
                      "\"channelId\": 2, \"bLocalVideoSource\": 0, \"bContent\": 0}}]}");
    QTest::newRow("two elements, flags and six digits")
        << 2
        << QByteArray("{\"canvasAspectWidth\": 16, \"canvasAspectHeight\": 9, \"elementsLength\": 2, \"elements\": "
                      "[{\"displayName\": \"A\", \"isVideoReceived\": true, \"isAudioMute\": false, \"left\": 0, "
                      "\"top\": 0, \"width\": 0.5, \"height\": 0.5, \"sourceInfo\": {\"sourceId\": \"s1\", "
                      "\"channelId\": 2, \"bLocalVideoSource\": 0, \"bContent\": 0}},"
                      "{\"displayName\": \"\", \"isVideoReceived\": false, \"isAudioMute\": true, \"left\": 0.333333, "
                      "\"top\": 0.25, \"width\": 0.666667, \"height\": 1, \"sourceInfo\": {\"sourceId\": \"\", "
                      "\"channelId\": 0, \"bLocalVideoSource\": 1, \"bContent\": 1}}]}");
}

void tst_ZeEngineRecords::layoutDescription()
{
    QFETCH(int, elements);
    QFETCH(QByteArray, expected);
    ZeLocalRecordLayout layout;
    layout.canvasAspectWidth = 16;
    layout.canvasAspectHeight = 9;
    layout.elements.resize(elements);
    if (elements > 0) {
        ZeLocalRecordLayoutElement &e = layout.elements[0];
        e.displayName = "A";
        e.isVideoReceived = true;
        e.width = 0.5f;
        e.height = 0.5f;
        e.sourceInfo.sourceId = "s1";
        e.sourceInfo.channelId = 2;
    }
    if (elements > 1) {
        ZeLocalRecordLayoutElement &e = layout.elements[1];
        e.displayName = ZeString(); // a text without data is written as the empty text
        e.sourceInfo.sourceId = ZeString();
        e.isAudioMute = true;
        e.left = 1.0f / 3;
        e.top = 0.25f;
        e.width = 2.0f / 3;
        e.height = 1.0f;
        e.sourceInfo.bLocalVideoSource = true;
        e.sourceInfo.bContent = true;
    }
    QCOMPARE(QByteArray::fromStdString(layout.description()), expected);
}

void tst_ZeEngineRecords::mediaFileEventArg_layout()
{
    QCOMPARE(sizeof(ZeMediaFileEventArg), size_t(32));
    QCOMPARE(offsetof(ZeMediaFileEventArg, positionMs), size_t(4));
    QCOMPARE(offsetof(ZeMediaFileEventArg, durationMs), size_t(8));
    QCOMPARE(offsetof(ZeMediaFileEventArg, applyVolume), size_t(29));
    QCOMPARE(alignof(ZeClientConfigBlock), size_t(16));
    QCOMPARE(sizeof(ZeClientConfigBlock), size_t(32));
}

void tst_ZeEngineRecords::metaTypes_registeredByShortName_data()
{
    QTest::addColumn<QByteArray>("name");
    for (const char *name : {"ZeCallStateInfo", "ZeLoginState", "ZeKickOutReason", "ZeAccountInfo", "ZeClientConfigResult",
                             "std::vector<ZeVideoStreamInfo>", "QVector<ZeSpeakersInfoPut>", "ZeDynUpsInfo",
                             "ZeDynUpsModuleType", "ZeCloudRecordState", "std::string", "OrvaSDK::ZeFace"})
        QTest::newRow(name) << QByteArray(name);
}

void tst_ZeEngineRecords::metaTypes_registeredByShortName()
{
    QFETCH(QByteArray, name);
    zeRegisterEngineMetaTypes();
    zeRegisterEngineMetaTypes(); // a second call is harmless
    QVERIFY2(QMetaType::type(name.constData()) != QMetaType::UnknownType, name.constData());
}

void tst_ZeEngineRecords::metaTypes_variantCarriesDeepCopy()
{
    zeRegisterEngineMetaTypes();
    auto *info = new ZeCallStateInfo;
    info->callState = ZeCallState_Disconnected;
    info->disconnectReason = "SIG:491";
    QVariant variant = QVariant::fromValue(*info);
    delete info;
    const ZeCallStateInfo back = variant.value<ZeCallStateInfo>();
    QCOMPARE(back.callState, 1);
    QCOMPARE(QByteArray(back.disconnectReason.c_str()), QByteArray("SIG:491"));
    QCOMPARE(QMetaType::type("ZeCallStateInfo"), variant.userType());
}

ZE_TEST_MAIN(tst_ZeEngineRecords)
#include "tst_ZeEngineRecords.moc"
