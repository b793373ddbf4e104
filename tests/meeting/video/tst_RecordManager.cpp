// The local recording manager against the stand-in engine: the recordings folder and what the
// engine receives, start, stop, status and result, and the layout elements of the recorded picture.
#include "IZeMeetingRecordLayout.h"
#include "OrvaSdkAdaptor.h"
#include "RecordManager.h"
#include "RecordModel.h"
#include "StandinTestClient.h"
#include "VideoTestSupport.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeConfig.h"
#include "ZeTestMain.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace OrvaSDK;

namespace {

constexpr int kStartLocalRecord = 162;
constexpr int kStopLocalRecord = 163;
constexpr int kSetRecordingsFilePath = 165;

// A video area of one cell position, as the container would answer.
class TestLayout : public QObject, public IZeMeetingRecordLayout
{
public:
    RectProportion rect;
    QString askedUri;
    bool askedContent = false;
    RectProportion recordVideoCellRectProportion(const QString &callUri, bool isContent) override
    {
        askedUri = callUri;
        askedContent = isContent;
        return rect;
    }
    VideoCell *recordFullScreenVideoCell() override { return nullptr; }
    QVector<VideoCell *> recordVideoCells() override { return {}; }
};

} // namespace

class tst_RecordManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void stopBeforeAnyStatusSendsAnEmptyId(); // first: no status has arrived yet
    void folderReachesTheEngineAndDefaultIsMade_data();
    void folderReachesTheEngineAndDefaultIsMade();
    void chineseFolderKeepsItsName();
    void recordingLeavesItsFileInTheFolder();
    void failedStartIsNoLongerRunning();
    void streamNumber_data();
    void streamNumber();
    void cellElement();
    void cellWithoutAddressGivesBlankElement();
    void fixedElementsCoverThePicture();
    void destroyedProviderIsForgotten();

private:
    QJsonObject _lastArgs(int slot) const { return QJsonDocument::fromJson(_standin.lastArguments(slot)).object(); }

    StandinTestClient _standin;
    QTemporaryDir _dir;
};

void tst_RecordManager::initTestCase()
{
    QString error;
    QVERIFY2(VideoTestSupport::startEngine(_standin, &error), qPrintable(error));
    _standin.engine->login("demo@vemora.test", "Demo@2024", "true");
    // The folder setting is a per-user key: wait until the signed-in user's store is open.
    QTRY_VERIFY_WITH_TIMEOUT(!OrvaSdkAdaptor::getInstance()->userInfo.displayName.isEmpty(), 10000);
    QVERIFY(_dir.isValid());
}

void tst_RecordManager::init()
{
    _standin.clearAnswer(kStartLocalRecord);
    RecordManager::instance()->setMeetingRecordLayout(nullptr);
}

void tst_RecordManager::folderReachesTheEngineAndDefaultIsMade_data()
{
    QTest::addColumn<QString>("folder");   // "" or a name under the temporary folder; "<default>"
    QTest::addColumn<QString>("expected"); // what getRecordingsFilePath answers afterwards
    QTest::newRow("the default folder is made when missing") << "<default>"
                                                             << "<default>";
    QTest::newRow("a picked folder is not made") << "picked"
                                                 << "picked";
    QTest::newRow("the empty text falls back to the default and makes it") << ""
                                                                           << "<default>";
}

void tst_RecordManager::folderReachesTheEngineAndDefaultIsMade()
{
    QFETCH(QString, folder);
    QFETCH(QString, expected);
    const QString defaultFolder = ZeConfig::recordDirectory();
    const auto resolve = [&](const QString &name) {
        if (name == QLatin1String("<default>"))
            return defaultFolder;
        return name.isEmpty() ? QString() : _dir.filePath(name);
    };
    QDir(defaultFolder).removeRecursively();
    QVERIFY(!QFileInfo::exists(defaultFolder));

    const int before = _standin.requestCount(kSetRecordingsFilePath);
    RecordManager::instance()->setRecordingsFilePath(resolve(folder));

    QVERIFY(_standin.waitForRequest(kSetRecordingsFilePath, before + 1, 5000));
    QCOMPARE(_lastArgs(kSetRecordingsFilePath).value("path").toObject().value("path").toString(), resolve(folder));
    QCOMPARE(RecordManager::instance()->getRecordingsFilePath(), resolve(expected));
    if (resolve(expected) == defaultFolder)
        QVERIFY2(QFileInfo::exists(defaultFolder), "the default folder in use is made");
    else
        QVERIFY2(!QFileInfo::exists(resolve(folder)), "a folder the user picked is never made here");
}

void tst_RecordManager::chineseFolderKeepsItsName()
{
    // The engine opens the folder with the file-name encoding; any other encoding names a
    // different folder and the recording is lost.
    const QString folder = _dir.filePath(QStringLiteral("会议录制"));
    QVERIFY(QDir().mkpath(folder));
    RecordManager::instance()->setRecordingsFilePath(folder);
    RecordManager::instance()->startLocalRecord(QStringLiteral("id-zh"), ZeLocalRecordType(1), ZeLocalRecordMode(2),
                                                ZeVideoResolution(3), false, ZeLocalRecordBusinessInfo());
    QSignalSpy results(RecordManager::instance(), &RecordManager::sigLocalRecordResult);
    QSignalSpy status(RecordManager::instance(), &RecordManager::sigLocalRecordStatusChanged);
    QTRY_COMPARE_WITH_TIMEOUT(status.count(), 1, 5000);
    RecordManager::instance()->stopLocalRecord();
    QTRY_COMPARE_WITH_TIMEOUT(results.count(), 1, 5000);
    QVERIFY2(results.at(0).at(0).toBool(), qPrintable(results.at(0).at(3).toString()));
    const QString file = results.at(0).at(2).toString();
    QCOMPARE(QFileInfo(file).absolutePath(), folder);
    QVERIFY(QFileInfo::exists(file));
}

void tst_RecordManager::stopBeforeAnyStatusSendsAnEmptyId()
{
    RecordManager *manager = RecordManager::instance();
    QSignalSpy results(manager, &RecordManager::sigLocalRecordResult);
    const int before = _standin.requestCount(kStopLocalRecord);
    manager->stopLocalRecord();
    QVERIFY(_standin.waitForRequest(kStopLocalRecord, before + 1, 5000));
    QCOMPARE(_lastArgs(kStopLocalRecord).value("text").toString(), QString());
    QVERIFY(!manager->isLocalRecordRunning());
    // The stand-in knows of no recording either and says so.
    QTRY_COMPARE_WITH_TIMEOUT(results.count(), 1, 5000);
    QVERIFY(!results.at(0).at(0).toBool());
}

void tst_RecordManager::recordingLeavesItsFileInTheFolder()
{
    RecordManager *manager = RecordManager::instance();
    const QString folder = _dir.filePath(QStringLiteral("recordings"));
    QVERIFY(QDir().mkpath(folder));
    manager->setRecordingsFilePath(folder);
    QSignalSpy status(manager, &RecordManager::sigLocalRecordStatusChanged);
    QSignalSpy results(manager, &RecordManager::sigLocalRecordResult);

    ZeLocalRecordBusinessInfo info;
    info.title = "标题";
    info.displayName = "Demo User";
    info.meetingNumber = "8000001";
    const int before = _standin.requestCount(kStartLocalRecord);
    manager->startLocalRecord(QStringLiteral("0123456789abcdef0123456789abcdef"), ZeLocalRecordType(1),
                              ZeLocalRecordMode(2), ZeVideoResolution(3), false, info);
    QVERIFY2(manager->isLocalRecordRunning(), "running as soon as the request is handed over");
    QVERIFY(_standin.waitForRequest(kStartLocalRecord, before + 1, 5000));
    const QJsonObject start = _lastArgs(kStartLocalRecord);
    QCOMPARE(start.value("path").toString(), QStringLiteral("0123456789abcdef0123456789abcdef"));
    QCOMPARE(start.value("type").toInt(), 1);
    QCOMPARE(start.value("mode").toInt(), 2);
    QCOMPARE(start.value("resolution").toInt(), 3);
    QCOMPARE(start.value("info").toObject().value("title").toString(), QStringLiteral("标题"));

    QTRY_COMPARE_WITH_TIMEOUT(status.count(), 1, 5000);
    const QString bizId = status.at(0).at(1).toString();
    QVERIFY(status.at(0).at(0).toBool());
    QVERIFY(bizId.startsWith(QLatin1String("lr-")));

    manager->stopLocalRecord();
    QVERIFY(!manager->isLocalRecordRunning());
    QCOMPARE(_lastArgs(kStopLocalRecord).value("text").toString(), bizId);
    QTRY_COMPARE_WITH_TIMEOUT(results.count(), 1, 5000);
    QCOMPARE(status.count(), 2);
    QVERIFY(!status.at(1).at(0).toBool());
    QVERIFY(results.at(0).at(0).toBool());
    QCOMPARE(results.at(0).at(3).toString(), bizId);
    const QString file = results.at(0).at(2).toString();
    QCOMPARE(QFileInfo(file).absolutePath(), folder);
    QVERIFY2(QFileInfo(file).size() > 0, qPrintable(file));
}

void tst_RecordManager::failedStartIsNoLongerRunning()
{
    RecordManager *manager = RecordManager::instance();
    _standin.setAnswer(kStartLocalRecord, 0, [](IOrvaSDKCallbacks *cb) {
        cb->onLocalRecordResult(false, ZeLocalRecordErrorType(3), "", "");
    });
    QSignalSpy results(manager, &RecordManager::sigLocalRecordResult);
    manager->startLocalRecord(QStringLiteral("id-fail"), ZeLocalRecordType(1), ZeLocalRecordMode(2),
                              ZeVideoResolution(3), false, ZeLocalRecordBusinessInfo());
    QVERIFY(manager->isLocalRecordRunning());
    QTRY_COMPARE_WITH_TIMEOUT(results.count(), 1, 5000);
    QCOMPARE(results.at(0).at(1).value<ZeLocalRecordErrorType>(), ZeLocalRecordErrorType(3));
    QVERIFY2(!manager->isLocalRecordRunning(), "a recording that never started must not show as running");
}

void tst_RecordManager::streamNumber_data()
{
    QTest::addColumn<QString>("dataSourceId");
    QTest::addColumn<int>("number");
    QTest::newRow("one underscore and digits") << "p0@x_12" << 12;
    QTest::newRow("two underscores") << "a_b_12" << 0;
    QTest::newRow("no underscore") << "standin-p1" << 0;
    QTest::newRow("not a number") << "a_x1" << 0;
    QTest::newRow("empty second part") << "a_" << 0;
}

void tst_RecordManager::streamNumber()
{
    QFETCH(QString, dataSourceId);
    QFETCH(int, number);
    QCOMPARE(RecordManager::streamNumber(dataSourceId), number);
}

void tst_RecordManager::cellElement()
{
    TestLayout layout;
    layout.rect = RectProportion{0.5F, 0.0F, 0.6F, 0.5F}; // reaches past the right edge: logged, kept
    RecordManager *manager = RecordManager::instance();
    manager->setMeetingRecordLayout(&layout);
    const ZeVideoStreamInfo info =
        VideoTestSupport::stream(QStringLiteral("alice@x"), 5, true, QStringLiteral("王芳"), QStringLiteral("s_3"));
    const ZeLocalRecordLayoutElement e = manager->getRecordLayoutElementWithVideoCell(info, false);
    QCOMPARE(layout.askedUri, QStringLiteral("alice@x"));
    QVERIFY(layout.askedContent);
    QCOMPARE(QString::fromUtf8(e.sourceInfo.sourceId.c_str()), QStringLiteral("alice@x"));
    QCOMPARE(QString::fromUtf8(e.displayName.c_str()), QStringLiteral("王芳"));
    QCOMPARE(e.sourceInfo.channelId, 0);
    QVERIFY(!e.sourceInfo.bLocalVideoSource);
    QVERIFY(e.sourceInfo.bContent);
    QVERIFY(e.isVideoReceived);
    QCOMPARE(e.left, 0.5F);
    QCOMPARE(e.width, 0.6F);
    QCOMPARE(e.height, 0.5F);

    const ZeLocalRecordLayoutElement muted =
        manager->getRecordLayoutElementWithVideoCell(VideoTestSupport::stream(QStringLiteral("bob@x"), 1), true);
    QVERIFY2(!muted.isVideoReceived, "only video state 5 counts as received");
    QVERIFY(muted.sourceInfo.bLocalVideoSource);
}

void tst_RecordManager::cellWithoutAddressGivesBlankElement()
{
    TestLayout layout;
    layout.rect = RectProportion{0.1F, 0.1F, 0.2F, 0.2F};
    RecordManager::instance()->setMeetingRecordLayout(&layout);
    ZeVideoStreamInfo info = VideoTestSupport::stream(QStringLiteral("x@y"), 5);
    info.callUri = "";
    const ZeLocalRecordLayoutElement e = RecordManager::instance()->getRecordLayoutElementWithVideoCell(info, true);
    QVERIFY(layout.askedUri.isEmpty());
    QCOMPARE(QString::fromUtf8(e.sourceInfo.sourceId.c_str()), QString());
    QVERIFY(!e.sourceInfo.bLocalVideoSource);
    QVERIFY(!e.isVideoReceived);
    QVERIFY(e.isAudioMute);
    QCOMPARE(e.width, 0.0F);
}

void tst_RecordManager::fixedElementsCoverThePicture()
{
    RecordManager *manager = RecordManager::instance();
    const ZeLocalRecordLayoutElement content = manager->getSelfContentRecordLayoutElement();
    const ZeLocalRecordLayoutElement preview = manager->getLocalPreviewRecordLayoutElementWhenOnhold();
    for (const ZeLocalRecordLayoutElement &e : {content, preview}) {
        QCOMPARE(e.left, 0.0F);
        QCOMPARE(e.top, 0.0F);
        QCOMPARE(e.width, 1.0F);
        QCOMPARE(e.height, 1.0F);
        QVERIFY(e.sourceInfo.bLocalVideoSource);
        QVERIFY(e.isAudioMute);
        QCOMPARE(QString::fromUtf8(e.displayName.c_str()), OrvaSdkAdaptor::getInstance()->userInfo.displayName);
    }
    QVERIFY(content.sourceInfo.bContent && content.isVideoReceived);
    QVERIFY(!preview.sourceInfo.bContent && !preview.isVideoReceived);

    const ZeArray<ZeLocalRecordLayoutElement> array = manager->convertToZeArray({content, preview});
    QCOMPARE(array.size(), 2);
    QVERIFY(array[0].sourceInfo.bContent);
    QVERIFY(!array[1].sourceInfo.bContent);
}

void tst_RecordManager::destroyedProviderIsForgotten()
{
    auto layout = std::make_unique<TestLayout>();
    RecordManager::instance()->setMeetingRecordLayout(layout.get());
    QCOMPARE(RecordManager::instance()->recordLayout(), static_cast<IZeMeetingRecordLayout *>(layout.get()));
    layout.reset();
    QCOMPARE(RecordManager::instance()->recordLayout(), nullptr);
}

ZE_TEST_MAIN(tst_RecordManager)
#include "tst_RecordManager.moc"
