#include "StandinNoteRecorder.h"
#include "StandinTestClient.h"
#include "ZeTestMain.h"

#include <QTest>


using namespace OrvaSDK;

namespace {

// Also records the notices and answers the meeting rules bring.
class RulesRecorder : public StandinNoteRecorder
{
public:
    void onHowlingDetected(bool detected) override { addNote(detected ? "howling" : "no howling"); }
    void onMeetingControlVideoMuteActionChange(const ZeMeetingControlMuteChangeParam &param) override
    {
        // The host's question carries no notice texts and is neither forced nor accepted in advance.
        const bool question = param.notices.isEmpty() && !param.forcedOff && !param.autoAccept;
        addNote(question ? "camera request asks" : "camera request informs");
    }
    void onGetMeetingConlictInfoResult(const ZeMeetingConlictInfo &info) override
    {
        addNote("conflict " + std::string(info.meetingId.c_str()) + " " + info.number.c_str() + " " + info.title.c_str());
    }
    void onEndMeetingConflictResult(const ZeBaseResult &result) override
    {
        addNote("conflict ended " + std::to_string(result.code));
    }
    void onGetScheduledMeetingInfoResult(const ZeTheLatestMeetingResult &result) override
    {
        addNote("latest " + std::to_string(result.code) + " " + std::to_string(result.startTime) + " " +
              result.number.c_str());
    }
};

} // namespace

// Runs with RTCSDK_STANDIN_SCENARIO naming scenario_meeting_rules.json: meeting passwords that lock
// after three wrong tries, meetings that refuse a call, and the notices a running meeting sends.
class tst_StandinMeetingRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void passwordTriesLockTheMeeting();
    void meetingRefusesTheCall_data();
    void meetingRefusesTheCall();
    void conflictIsAnsweredAndEnded();
    void runningMeetingSendsItsNotices();
    void latestMeetingIsTheScheduledOne();

private:
    // Leaves the call and waits until its end is reported, so the next call starts afresh.
    void _drop()
    {
        _recorder.clear();
        _client.engine->dropCall();
        QVERIFY(QTest::qWaitFor([&] { return _recorder.count("onCallStateChanged") >= 1; }, 5000));
    }
    // Calls and returns the call's end (state, code, reason) or its connection.
    StandinEvent _call(const char *number, const char *password, bool cameraOff = false);
    bool _waitForNote(const std::string &prefix)
    {
        return QTest::qWaitFor(
            [&] {
                for (const std::string &note : _recorder.notes()) {
                    if (note.rfind(prefix, 0) == 0)
                        return true;
                }
                return false;
            },
            5000);
    }

    StandinTestClient _client;
    RulesRecorder _recorder;
    ZeInitSettings _settings;
};

void tst_StandinMeetingRules::initTestCase()
{
    QVERIFY(!qgetenv("RTCSDK_STANDIN_SCENARIO").isEmpty());
    QString error;
    QVERIFY2(_client.load(&error), qPrintable(error));
    QCOMPARE(_client.engine->init(&_recorder, &_settings), 0);
}

void tst_StandinMeetingRules::init()
{
    _client.reset();
    _client.engine->autoLogin("tester", "T3st!pass", true);
    QVERIFY(QTest::qWaitFor([&] { return _recorder.count("onLoginStateChanged") >= 1; }, 5000));
    _recorder.clear();
    _recorder.clearNotes();
}

StandinEvent tst_StandinMeetingRules::_call(const char *number, const char *password, bool cameraOff)
{
    _recorder.clear();
    _client.engine->makeCall(number, password, ZeCallMode(0), "Tess", "", "", cameraOff, false);
    StandinEvent last;
    last.number = -1; // neither an end nor a connection came
    const bool ended = QTest::qWaitFor(
        [&] {
            for (const StandinEvent &event : _recorder.all("onCallStateChanged")) {
                if (event.number != ZeCallState_Connecting) {
                    last = event;
                    return true;
                }
            }
            return false;
        },
        5000);
    Q_UNUSED(ended)
    return last;
}

void tst_StandinMeetingRules::passwordTriesLockTheMeeting()
{
    struct Try
    {
        const char *password;
        int64_t code;
    };
    // No password is the prompt, not a try; the third wrong one in a row locks the meeting for a
    // minute, during which even the right one is refused.
    const Try tries[] = {{"", 1005}, {"1111", 1005}, {"2222", 1005}, {"", 1005}, {"3333", 1010}, {"2468", 1010},
                         {"4444", 1010}};
    for (const Try &t : tries) {
        const StandinEvent end = _call("8100001", t.password);
        QCOMPARE(end.number, int64_t(ZeCallState_Disconnected));
        QCOMPARE(end.number2, t.code);
        QCOMPARE(end.text, std::string("InvalidConfPasswd"));
    }
}

void tst_StandinMeetingRules::meetingRefusesTheCall_data()
{
    QTest::addColumn<QByteArray>("number");
    QTest::addColumn<bool>("cameraOff");
    QTest::addColumn<QByteArray>("reason"); // empty: the call connects
    QTest::newRow("camera required, camera off") << QByteArray("8100002") << true << QByteArray("SIG:402");
    QTest::newRow("camera required, camera on") << QByteArray("8100002") << false << QByteArray();
    QTest::newRow("not started") << QByteArray("8100003") << false << QByteArray("CHARGE:671");
    QTest::newRow("host's other meeting runs") << QByteArray("8100004") << false << QByteArray("CHARGE:670");
}

void tst_StandinMeetingRules::meetingRefusesTheCall()
{
    QFETCH(QByteArray, number);
    QFETCH(bool, cameraOff);
    QFETCH(QByteArray, reason);
    const StandinEvent end = _call(number.constData(), "", cameraOff);
    if (reason.isEmpty()) {
        QCOMPARE(end.number, int64_t(ZeCallState_Connected));
        _drop();
    } else {
        QCOMPARE(end.number, int64_t(ZeCallState_Disconnected));
        QCOMPARE(QByteArray::fromStdString(end.text), reason);
    }
}

void tst_StandinMeetingRules::conflictIsAnsweredAndEnded()
{
    QCOMPARE(QByteArray::fromStdString(_call("8100004", "").text), QByteArray("CHARGE:670"));
    _client.engine->queryMeetingConlictInfo();
    QVERIFY(_waitForNote("conflict m-"));
    QCOMPARE(_recorder.notes().back(), std::string("conflict m-9100001 9100001 主持人的另一场会议"));
    _client.engine->endConlictMeeting("m-9100001");
    QVERIFY(_waitForNote("conflict ended 0"));
    QCOMPARE(_call("8100004", "").number, int64_t(ZeCallState_Connected));
    _drop();
}

void tst_StandinMeetingRules::runningMeetingSendsItsNotices()
{
    QCOMPARE(_call("8100005", "", true).number, int64_t(ZeCallState_Connected));
    QVERIFY(_waitForNote("camera request asks"));
    QVERIFY(_waitForNote("howling"));
    _drop();

    // With the camera on, the host has nothing to ask: its request would have come before the echo.
    QCOMPARE(_call("8100005", "", false).number, int64_t(ZeCallState_Connected));
    _recorder.clearNotes();
    QVERIFY(_waitForNote("howling"));
    _client.flush();
    for (const std::string &note : _recorder.notes())
        QVERIFY(note.rfind("camera request", 0) != 0);
    _drop();
}

void tst_StandinMeetingRules::latestMeetingIsTheScheduledOne()
{
    _client.engine->requestingTheLatestMeetingInterFace();
    QVERIFY(_waitForNote("latest "));
    QCOMPARE(_recorder.notes().back(), std::string("latest 0 1797580800000 8100006"));
}

ZE_TEST_MAIN(tst_StandinMeetingRules)
#include "tst_StandinMeetingRules.moc"
