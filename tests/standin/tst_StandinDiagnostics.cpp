#include "StandinTestClient.h"
#include "ZeTestMain.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

using namespace OrvaSDK;

// What the diagnostics windows read of the stand-in engine: the call statistics and detail blocks
// built from the running call, the kept media-dump mask and the scenario's network test.

namespace {

const char kAccount[] = "tester";
const char kPassword[] = "T3st!pass";
const char kMeeting[] = "8200001";
const char kChineseName[] = "王小明";

QString nameOf(const char *text)
{
    return QString::fromUtf8(text ? text : "");
}

QString fromBase64(const char *text)
{
    return QString::fromUtf8(QByteArray::fromBase64(QByteArray(text ? text : "")));
}

} // namespace

class tst_StandinDiagnostics : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void statistics_followTheCall_data();
    void statistics_followTheCall();
    void statistics_probeFiguresVaryInRange();
    void statistics_contentWhileSharing();
    void statistics_emptyOutsideACall();
    void detail_blocksOfTheCall();
    void dumps_maskKeptAndAudioDumpLogged();
    void netTest_answersAsTheScenarioSays();

private:
    bool _signIn();
    bool _join(bool cameraOff, bool micMuted);

    QTemporaryDir _dir;
    StandinTestClient _client;
    StandinRecorder _recorder;
    ZeInitSettings _settings;
    QByteArray _logPath;
};

bool tst_StandinDiagnostics::_signIn()
{
    _client.engine->login(kAccount, kPassword, "true");
    return QTest::qWaitFor([this] { return _recorder.count("onReportCapabilityResult") >= 1; }, 5000);
}

bool tst_StandinDiagnostics::_join(bool cameraOff, bool micMuted)
{
    _client.engine->makeCall(kMeeting, "", ZeCallMode_Normal, "Tess Tester", "", "", cameraOff, micMuted);
    return QTest::qWaitFor([this] { return _recorder.count("onRosterChanged") >= 1; }, 5000);
}

void tst_StandinDiagnostics::initTestCase()
{
    QVERIFY(_dir.isValid());
    qputenv("RTCSDK_STANDIN_JOURNAL", QFile::encodeName(_dir.filePath(QStringLiteral("journal.jsonl"))));
    QString error;
    QVERIFY2(_client.load(&error), qPrintable(error));
    _logPath = QFile::encodeName(_dir.filePath(QStringLiteral("log")));
    _settings.logPath = _logPath.constData();
    QCOMPARE(_client.engine->init(&_recorder, &_settings), 0);
}

void tst_StandinDiagnostics::init()
{
    _client.reset();
    _client.flush();
    _recorder.clear();
}

void tst_StandinDiagnostics::statistics_followTheCall_data()
{
    QTest::addColumn<bool>("cameraOff");
    QTest::addColumn<bool>("micMuted");
    QTest::newRow("camera and microphone on") << false << false;
    QTest::newRow("camera off, microphone muted") << true << true;
}

void tst_StandinDiagnostics::statistics_followTheCall()
{
    QFETCH(bool, cameraOff);
    QFETCH(bool, micMuted);
    QVERIFY(_signIn());
    QVERIFY(_join(cameraOff, micMuted));

    const ZeStatistics *record = _client.engine->getStatistics();
    QVERIFY(record);
    const ZeAVSessionStatistics &people = record->peopleStats;
    QCOMPARE(people.audioTxStreams.size(), micMuted ? 0 : 1);
    QCOMPARE(people.videoTxStreams.size(), cameraOff ? 0 : 1);
    if (!cameraOff) {
        QCOMPARE(nameOf(people.videoTxStreams[0].participantName), QStringLiteral("Tess Tester"));
        QCOMPARE(nameOf(people.videoTxStreams[0].resolutionText), QStringLiteral("640x360"));
        QCOMPARE(people.videoTxStreams[0].frameRateFps, 25); // a frame every 40 ms
    }
    // Received audio names are plain UTF-8, received video names Base64 of UTF-8.
    QStringList audioNames;
    for (int i = 0; i < people.audioRxStreams.size(); ++i)
        audioNames << nameOf(people.audioRxStreams[i].participantName);
    QCOMPARE(audioNames, (QStringList{QString::fromUtf8(kChineseName), QStringLiteral("Bob Li")}));
    QStringList videoNames;
    for (int i = 0; i < people.videoRxStreams.size(); ++i) {
        videoNames << fromBase64(people.videoRxStreams[i].participantName);
        QCOMPARE(nameOf(people.videoRxStreams[i].codecName), QStringLiteral("H264"));
    }
    QCOMPARE(videoNames, (QStringList{QString::fromUtf8(kChineseName), QStringLiteral("Chen Hao")}));
    QCOMPARE(record->contentStats.videoRxStreams.size(), 0);
    QCOMPARE(nameOf(record->encryptionName), QStringLiteral("SM4"));
    QCOMPARE(record->rxBandwidthKbps, 4096);
    QCOMPARE(record->txBandwidthKbps, 2048);
}

void tst_StandinDiagnostics::statistics_probeFiguresVaryInRange()
{
    QVERIFY(_signIn());
    QVERIFY(_join(false, false));
    QSet<int> rtts;
    QSet<int> bitrates;
    for (int i = 0; i < 20; ++i) {
        const ZeStatistics *record = _client.engine->getStatistics();
        QVERIFY(record->rttMs >= 20 && record->rttMs <= 60);
        QVERIFY(record->rxLossPercent >= 0 && record->rxLossPercent <= 3);
        QVERIFY(record->txJitterMs >= 2 && record->txJitterMs <= 10);
        const int kbps = record->peopleStats.videoTxStreams[0].bitrateKbps;
        QVERIFY(kbps >= 300 && kbps <= 900);
        rtts.insert(record->rttMs);
        bitrates.insert(kbps);
    }
    QVERIFY(rtts.size() > 1);
    QVERIFY(bitrates.size() > 1);
}

void tst_StandinDiagnostics::statistics_contentWhileSharing()
{
    QVERIFY(_signIn());
    QVERIFY(_join(false, false));
    _client.setRemoteContent("20003@vemora.test", true);
    _client.flush();
    const ZeStatistics *record = _client.engine->getStatistics();
    QCOMPARE(record->contentStats.videoRxStreams.size(), 1);
    const ZeVideoStreamStatistics &content = record->contentStats.videoRxStreams[0];
    QCOMPARE(fromBase64(content.participantName), QStringLiteral("Chen Hao"));
    QCOMPARE(nameOf(content.resolutionText), QStringLiteral("1280x720"));
    QCOMPARE(content.frameRateFps, 15);

    _client.setRemoteContent("20003@vemora.test", false);
    _client.flush();
    QCOMPARE(_client.engine->getStatistics()->contentStats.videoRxStreams.size(), 0);
}

void tst_StandinDiagnostics::statistics_emptyOutsideACall()
{
    const ZeStatistics *before = _client.engine->getStatistics();
    QVERIFY(before);
    QCOMPARE(before->peopleStats.audioRxStreams.size(), 0);
    QCOMPARE(before->peopleStats.videoTxStreams.size(), 0);
    QCOMPARE(before->rxBandwidthKbps, 0);
    QCOMPARE(nameOf(before->encryptionName), QString());
    const ZeDetailStatistics *detail = _client.engine->getDetailStatistics();
    QVERIFY(detail);
    QCOMPARE(nameOf(detail->ROSTER.c_str()), QString());

    QVERIFY(_signIn());
    QVERIFY(_join(false, false));
    _recorder.clear();
    _client.engine->dropCall();
    QVERIFY(QTest::qWaitFor([this] { return _recorder.count("onCallStateChanged") >= 1; }, 5000));
    QCOMPARE(_client.engine->getStatistics()->peopleStats.videoRxStreams.size(), 0);
}

void tst_StandinDiagnostics::detail_blocksOfTheCall()
{
    QVERIFY(_signIn());
    QVERIFY(_join(true, false));
    const ZeDetailStatistics *detail = _client.engine->getDetailStatistics();
    QVERIFY(detail);
    const QString roster = nameOf(detail->ROSTER.c_str());
    QVERIFY2(roster.contains(QString::fromUtf8(kChineseName)), qPrintable(roster));
    QVERIFY(roster.contains(QStringLiteral("Tess Tester")));
    QVERIFY(nameOf(detail->ETC.c_str()).contains(QStringLiteral("encryption: SM4")));
    QVERIFY(nameOf(detail->ATX.c_str()).contains(QStringLiteral("42@vemora.test")));
    QCOMPARE(nameOf(detail->VTX.c_str()), QString()); // the camera is off
    const QString received = nameOf(detail->VRX.c_str());
    QVERIFY(received.contains(QStringLiteral("20001@vemora.test")));
    QVERIFY(!received.contains(QStringLiteral("20002@vemora.test"))); // Bob's camera is off
    QCOMPARE(nameOf(detail->CVRX.c_str()), QString());
}

void tst_StandinDiagnostics::dumps_maskKeptAndAudioDumpLogged()
{
    _client.engine->setMediaDumpMask(0x2424);
    _client.engine->saveAudioDump();
    QFile file(QDir(QFile::decodeName(_logPath)).filePath(QStringLiteral("rtcsdk.log")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("[standin] saveAudioDump, media dump mask 9252\n"));
    QCOMPARE(_client.requestCount(143), 1);
    QCOMPARE(_client.requestCount(145), 1);
}

void tst_StandinDiagnostics::netTest_answersAsTheScenarioSays()
{
    _client.engine->netTest();
    QTRY_COMPARE(_recorder.count("onNetTestResult"), 1);
    const StandinEvent answer = _recorder.all("onNetTestResult").front();
    QCOMPARE(answer.number, int64_t(7));
    QCOMPARE(QByteArray::fromStdString(answer.text), QByteArray("network test failed"));
    QCOMPARE(QByteArray::fromStdString(answer.text2), QByteArray("3 2 1.5 2.5 0.25 0.5 1 2 30 31"));
    _client.flush();
    QCOMPARE(_recorder.count("onNetTestResult"), 1); // one answer per test
}

ZE_TEST_MAIN(tst_StandinDiagnostics)
#include "tst_StandinDiagnostics.moc"
