#include "StandinTestClient.h"
#include "ZeTestMain.h"

#include <QTest>

#include <map>
#include <mutex>

using namespace OrvaSDK;

namespace {

const char kAnnEvan[] = "10006@vemora.test";
const char kAnnUser[] = "42@vemora.test";
const char kAnnGina[] = "10008@vemora.test";

struct AnnReceived
{
    int seq = 0;
    int width = 0;
    std::string colour;
    std::string key;
    std::string target;
    std::vector<std::pair<int, int>> points;
    bool finished = false;
};

// Also keeps every received annotation chunk and visible-area report whole.
class AnnRecorder : public StandinRecorder
{
public:
    void onAnnotationReceiveLine(const IZePaintLineParam &line) override
    {
        AnnReceived copy;
        copy.seq = line.number1;
        copy.width = line.number2;
        copy.colour = line.color.c_str();
        copy.key = line.text2.c_str();
        copy.target = line.text3.c_str();
        for (const ZePaintPoint &p : line.points)
            copy.points.emplace_back(p.x, p.y);
        copy.finished = line.flag;
        std::lock_guard<std::mutex> lock(_mutex);
        _lines.push_back(std::move(copy));
    }
    void onAppWindowVisibleArea(int x, int y, int w, int h) override
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _areas.push_back({x, y, w, h});
    }
    std::vector<AnnReceived> lines() const
    {
        std::lock_guard<std::mutex> lock(_mutex);
        return _lines;
    }
    std::vector<std::vector<int>> areas() const
    {
        std::lock_guard<std::mutex> lock(_mutex);
        return _areas;
    }

private:
    mutable std::mutex _mutex;
    std::vector<AnnReceived> _lines;
    std::vector<std::vector<int>> _areas;
};

} // namespace

// Runs with RTCSDK_STANDIN_SCENARIO naming scenario_annotation.json: Frank annotates the user's
// share while annotation runs, strokes the user aims at Evan's share show in its pictures, and a
// shared window's visible area is reported and follows a move.
class tst_StandinAnnotation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void annotatorDrawsOnTheUsersShare();
    void strokesPaintIntoTheParticipantsContent();
    void sharersOwnStrokesComeWithTheFirstView();
    void sharedWindowAreaIsReported();

private:
    // The middle row's luma at the middle of the latest frame of `source`, or -1.
    int _middleLuma(const std::string &source) const;
    StandinTestClient _client;
    AnnRecorder _recorder;
    ZeInitSettings _settings;
};

void tst_StandinAnnotation::initTestCase()
{
    QVERIFY(!qgetenv("RTCSDK_STANDIN_SCENARIO").isEmpty());
    QString error;
    QVERIFY2(_client.load(&error), qPrintable(error));
    QCOMPARE(_client.engine->init(&_recorder, &_settings), 0);
    _client.engine->login("tester", "T3st!pass", "");
    QTRY_VERIFY_WITH_TIMEOUT(_recorder.count("onLoginStateChanged") >= 1, 5000);
    _client.engine->makeCall("8300001", "", ZeCallMode(0), "Tess", "", "", false, false);
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            for (const StandinEvent &e : _recorder.all("onCallStateChanged")) {
                if (e.number == ZeCallState_Connected)
                    return true;
            }
            return false;
        }(),
        5000);
}

void tst_StandinAnnotation::cleanupTestCase()
{
    _client.stop();
}

void tst_StandinAnnotation::annotatorDrawsOnTheUsersShare()
{
    _client.engine->startAnnotation();
    _client.engine->startContentSharing(ZeDualStreamMode(0), false, false);
    const auto finishedStrokes = [&] {
        int finished = 0;
        for (const AnnReceived &line : _recorder.lines())
            finished += line.finished ? 1 : 0;
        return finished;
    };
    QTRY_VERIFY_WITH_TIMEOUT(finishedStrokes() >= 2, 10000);
    _client.engine->stopAnnotation();
    _client.engine->stopContentSharing();

    std::map<std::string, std::vector<AnnReceived>> byKey;
    for (const AnnReceived &line : _recorder.lines())
        byKey[line.key].push_back(line);
    QVERIFY(byKey.size() >= 2);
    for (const auto &entry : byKey) {
        const std::vector<AnnReceived> &chunks = entry.second;
        if (!chunks.back().finished)
            continue; // the stroke the stop cut short
        QVERIFY(chunks.size() >= 2);
        for (size_t i = 0; i < chunks.size(); ++i) {
            const AnnReceived &chunk = chunks[i];
            QVERIFY(!chunk.points.empty() && chunk.points.size() <= 16);
            QCOMPARE(chunk.seq, chunks.front().seq);
            QCOMPARE(chunk.finished, i + 1 == chunks.size());
            QCOMPARE(chunk.target, std::string(kAnnUser));
            QCOMPARE(chunk.colour, std::string("#2081bfff"));
            // The client draws a continuation from the point it stopped at: the chunk starts there.
            if (i > 0)
                QVERIFY(chunk.points.front() == chunks[i - 1].points.back());
            for (const auto &point : chunk.points)
                QVERIFY(point.first >= 0 && point.first <= 1000 && point.second >= 0 && point.second <= 1000);
        }
    }
}

int tst_StandinAnnotation::_middleLuma(const std::string &source) const
{
    const std::vector<StandinFrame> frames = _recorder.frames();
    for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
        if (it->source == source && int(it->luma.size()) >= 2 * it->width)
            return it->luma[size_t(it->width + it->width / 2)];
    }
    return -1;
}

void tst_StandinAnnotation::strokesPaintIntoTheParticipantsContent()
{
    _client.setRemoteContent(kAnnEvan, true);
    ZeArray<ZeUnityLayoutRequest> requests;
    requests.resize(1);
    requests[0].viewId = "main-window";
    requests[0].layoutMode = ZeUnityLayoutMode_Content6; // the content alone
    _client.engine->changeLayout(&requests);
    const std::string content = "standin-c0"; // Evan is the meeting's first participant
    QTRY_VERIFY_WITH_TIMEOUT(_middleLuma(content) > 16, 5000);

    // A stroke across the middle of Evan's share shows in its pictures.
    ZeLinePoint points[] = {{0, 500}, {1000, 500}};
    ZeLine line;
    line.width = 18;
    line.color = "#2081bfff";
    line.targetUri = kAnnEvan;
    line.id = "0123456789abcdef0123456789abcdef";
    line.points = points;
    line.pointCount = 2;
    line.finished = true;
    _client.engine->sendAnnotationLine(&line);
    QTRY_COMPARE_WITH_TIMEOUT(_middleLuma(content), 16, 5000);
    // A clean takes it out of the pictures.
    _client.engine->cleanAnnotation();
    QTRY_VERIFY_WITH_TIMEOUT(_middleLuma(content) > 16, 5000);
    // So does the end of the share: a new share of Evan's starts clean.
    _client.engine->sendAnnotationLine(&line);
    QTRY_COMPARE_WITH_TIMEOUT(_middleLuma(content), 16, 5000);
    _client.setRemoteContent(kAnnEvan, false);
    _client.setRemoteContent(kAnnEvan, true);
    _recorder.clear();
    QTRY_VERIFY_WITH_TIMEOUT(_middleLuma(content) > 16, 5000);
    _client.setRemoteContent(kAnnEvan, false);
}

void tst_StandinAnnotation::sharersOwnStrokesComeWithTheFirstView()
{
    // Gina's share carries her stroke across its middle from its first picture, and the first
    // view (not only the content layouts) shows her share.
    _client.setRemoteContent(kAnnGina, true);
    _recorder.clear();
    ZeArray<ZeUnityLayoutRequest> requests;
    requests.resize(1);
    requests[0].viewId = "main-window";
    requests[0].layoutMode = ZeUnityLayoutMode(0); // the first view
    _client.engine->changeLayout(&requests);
    const std::string content = "standin-c2"; // Gina is the meeting's third participant
    QTRY_COMPARE_WITH_TIMEOUT(_middleLuma(content), 16, 5000);
    // A clean of the viewers' strokes leaves the sharer's own.
    _client.engine->cleanAnnotation();
    _recorder.clear();
    QTRY_COMPARE_WITH_TIMEOUT(_middleLuma(content), 16, 5000);
    _client.setRemoteContent(kAnnGina, false);
}

void tst_StandinAnnotation::sharedWindowAreaIsReported()
{
    ZeContentInfo window;
    window.windowHandle = 4097;
    _client.engine->startContentCapture(ZeContentCaptureType_AppWindow, &window, false);
    QTRY_VERIFY_WITH_TIMEOUT(!_recorder.areas().empty(), 5000);
    QCOMPARE(_recorder.areas().back(), (std::vector<int>{200, 150, 800, 600}));
    // The window moves half off the screen: the next report says so.
    QVERIFY(_client.setAppWindows(R"([{"id": 1, "handle": 4097, "title": "Slides", "area": [-32000, -32000, 800, 600]}])"));
    QTRY_VERIFY_WITH_TIMEOUT(_recorder.areas().back() == (std::vector<int>{-32000, -32000, 800, 600}), 5000);
    _client.engine->stopContentCapture();
}

ZE_TEST_MAIN(tst_StandinAnnotation)
#include "tst_StandinAnnotation.moc"
