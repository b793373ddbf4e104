#include "StandinNoteRecorder.h"
#include "StandinTestClient.h"
#include "ZeTestMain.h"

#include <QTest>

#include <algorithm>

using namespace OrvaSDK;

namespace {

// Records the whiteboard's callbacks one line each: "start <name> <id>", "line <stroke> <seq>
// <points> <finished> <first x>,<first y>", "clean", "stop".
class WhiteboardRecorder : public StandinNoteRecorder
{
public:
    void onWhiteboardStart(const ZeWhiteBoardInfo &info) override
    {
        addNote(std::string("start ") + info.sharerName.c_str() + " " + info.sharerId.c_str());
    }
    void onWhiteboardReceiveLine(const IZePaintLineParam &line) override
    {
        // The board's number in the key depends on the boards before; the stroke's part does not.
        const std::string key = line.text2.c_str();
        const std::string stroke = key.rfind("standin-wb-", 0) == 0 ? key.substr(key.rfind('-') + 1) : "?" + key;
        std::string note = "line " + stroke + " " + std::to_string(line.number1) + " "
                           + std::to_string(line.points.size()) + " " + (line.flag ? "1" : "0");
        if (line.points.size() > 0)
            note += " " + std::to_string(line.points[0].x) + "," + std::to_string(line.points[0].y);
        addNote(note);
    }
    void onWhiteboardClean() override { addNote("clean"); }
    void onWhiteboardStop() override { addNote("stop"); }
};

bool wbsHas(const std::vector<std::string> &notes, const std::string &note)
{
    return std::find(notes.begin(), notes.end(), note) != notes.end();
}

} // namespace

// Runs with RTCSDK_STANDIN_SCENARIO naming scenario_whiteboard.json: a participant's board that
// starts, draws its strokes in chunks, is kept for a request, and is cleaned and stopped by the
// scenario; and the answer to the user's own start, with the name the user joined under.
class tst_StandinWhiteboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void participantBoard();
    void ownBoardNamesTheUser();

private:
    void _call(const char *number);
    bool _waitForNote(const std::string &note)
    {
        return QTest::qWaitFor([&] { return wbsHas(_recorder.notes(), note); }, 10000);
    }
    void _requestAll()
    {
        ZeLine request;
        request.requestAll = true;
        _client.engine->sendWhiteboardLine(&request);
        _client.flush();
    }

    StandinTestClient _client;
    WhiteboardRecorder _recorder;
    ZeInitSettings _settings;
};

void tst_StandinWhiteboard::initTestCase()
{
    QVERIFY(!qgetenv("RTCSDK_STANDIN_SCENARIO").isEmpty());
    QString error;
    QVERIFY2(_client.load(&error), qPrintable(error));
    QCOMPARE(_client.engine->init(&_recorder, &_settings), 0);
}

void tst_StandinWhiteboard::init()
{
    _client.reset();
    _client.engine->autoLogin("tester", "T3st!pass", true);
    QVERIFY(QTest::qWaitFor([&] { return _recorder.count("onLoginStateChanged") >= 1; }, 5000));
    _recorder.clear();
    _recorder.clearNotes();
}

void tst_StandinWhiteboard::_call(const char *number)
{
    _client.engine->makeCall(number, "", ZeCallMode(0), "Tess", "", "", false, false);
    QVERIFY(QTest::qWaitFor([&] { return _recorder.sawCallState(ZeCallState_Connected); }, 5000));
}

void tst_StandinWhiteboard::participantBoard()
{
    _call("8200061");
    QVERIFY(_waitForNote("start Evan 6@vemora.test"));
    // The first stroke's 20 points come as 16 and 4, the second's 2 whole; each chunk keeps its
    // stroke's number while they interleave.
    QVERIFY(_waitForNote("line 2 2 2 1 100,900"));
    QVERIFY(_waitForNote("line 1 1 4 1 800,800"));
    std::vector<std::string> notes = _recorder.notes();
    QVERIFY(wbsHas(notes, "line 1 1 16 0 0,0"));
    QCOMPARE(std::count_if(notes.begin(), notes.end(), [](const std::string &n) { return n.rfind("line", 0) == 0; }),
             3);

    // Both are kept for a later request, in the order they were finished.
    _recorder.clearNotes();
    _requestAll();
    const std::vector<std::string> again = {"line 2 1 2 1 100,900", "line 1 2 16 0 0,0",
                                            "line 1 2 4 1 800,800"};
    QCOMPARE(_recorder.notes(), again);

    // The scenario cleans, then stops; a request after that finds nothing.
    QVERIFY(_waitForNote("stop"));
    notes = _recorder.notes();
    QCOMPARE(std::vector<std::string>(notes.end() - 2, notes.end()), (std::vector<std::string>{"clean", "stop"}));
    _recorder.clearNotes();
    _requestAll();
    QVERIFY(_recorder.notes().empty());
    _client.engine->dropCall();
}

void tst_StandinWhiteboard::ownBoardNamesTheUser()
{
    _call("8200062");
    _client.engine->startWhiteboard();
    QVERIFY(_waitForNote("start Tess 42@vemora.test"));
    _client.engine->stopWhiteboard();
    QVERIFY(_waitForNote("stop"));
    _client.engine->dropCall();
}

ZE_TEST_MAIN(tst_StandinWhiteboard)

#include "tst_StandinWhiteboard.moc"
