#include "StandinNoteRecorder.h"
#include "StandinTestClient.h"
#include "ZeTestMain.h"

#include <QTest>

#include <algorithm>
#include <iterator>
#include <string>

using namespace OrvaSDK;

namespace {

// The offers, withdrawals and call states in the order they came, one line each.
class CallRecorder : public StandinNoteRecorder
{
public:
    void onCallInvited(bool invited, const ZeCallInfo &info) override
    {
        StandinRecorder::onCallInvited(invited, info);
        addNote(std::string(invited ? "invited " : "withdrawn") + info.callNumber.c_str());
    }
    void onCallStateChanged(const ZeCallStateInfo &info) override
    {
        StandinRecorder::onCallStateChanged(info);
        addNote("state " + std::to_string(info.callState) + " " + info.disconnectReason.c_str() + " "
                + info.number.c_str() + " " + info.displayName.c_str());
    }
    void onConfInOutNotification(const ZeArray<ZeInOutInfo> &infos) override
    {
        for (int32_t i = 0; i < infos.size(); ++i)
            addNote(std::string(infos[i].text2.c_str()) + " " + infos[i].text1.c_str());
    }
};

} // namespace

// Runs with RTCSDK_STANDIN_SCENARIO naming scenario_withdrawn.json: a caller who hangs up before
// the call is answered. The service ends the call it offered, as it ends any call, unless the
// offer came into a running meeting, which goes on.
class tst_StandinWithdrawnCall : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void withdrawnCallWithoutAMeetingEnds();
    void withdrawnCallDuringAMeetingLeavesItRunning();
    void answeredCallIsNotWithdrawn_data();
    void answeredCallIsNotWithdrawn();

private:
    bool _waitForNote(const std::string &note)
    {
        return QTest::qWaitFor([&] { return _recorder.noteCount(note) > 0; }, 5000);
    }

    StandinTestClient _client;
    CallRecorder _recorder;
    ZeInitSettings _settings;
};

void tst_StandinWithdrawnCall::initTestCase()
{
    QVERIFY(!qgetenv("RTCSDK_STANDIN_SCENARIO").isEmpty());
    QString error;
    QVERIFY2(_client.load(&error), qPrintable(error));
    QCOMPARE(_client.engine->init(&_recorder, &_settings), 0);
}

void tst_StandinWithdrawnCall::cleanupTestCase()
{
    _client.stop();
}

void tst_StandinWithdrawnCall::init()
{
    _client.reset();
    _recorder.clear();
    _recorder.clearNotes();
}

void tst_StandinWithdrawnCall::withdrawnCallWithoutAMeetingEnds()
{
    _client.engine->autoLogin("tester", "T3st!pass", true);
    QVERIFY(_waitForNote("state 1 SIG:487 8300001 Caller One"));
    const std::vector<std::string> notes = _recorder.notes();
    const std::vector<std::string> expected = {"invited 8300001", "withdrawn", "state 1 SIG:487 8300001 Caller One"};
    QCOMPARE(notes, expected);
    // The call is over: an answer now finds nothing to join.
    _client.engine->acceptCall(false, false);
    _client.flush();
    QCOMPARE(_recorder.notes(), expected);
}

void tst_StandinWithdrawnCall::withdrawnCallDuringAMeetingLeavesItRunning()
{
    _client.engine->autoLogin("tester", "T3st!pass", true);
    QVERIFY(_waitForNote("invited 8300001"));
    _client.engine->rejectCall();
    // Whatever the first offer brought has come by now; only the meeting's own events follow.
    _client.flush();
    _recorder.clearNotes();
    _client.engine->makeCall("8300002", "", ZeCallMode(0), "Tess", "", "", false, false);
    QVERIFY(_waitForNote("invited 8300003"));
    QVERIFY(_waitForNote("withdrawn"));
    _client.flush();
    const std::vector<std::string> notes = _recorder.notes();
    const auto withdrawn = std::find(notes.begin(), notes.end(), std::string("withdrawn"));
    // Nothing after the withdrawal: the running meeting is not ended with it.
    QCOMPARE(std::distance(withdrawn, notes.end()), std::ptrdiff_t(1));
    QCOMPARE(_recorder.count("onCallStateChanged"), 2); // connecting, connected
    QVERIFY(_recorder.sawCallState(ZeCallState_Connected));
    _client.engine->dropCall();
}

void tst_StandinWithdrawnCall::answeredCallIsNotWithdrawn_data()
{
    QTest::addColumn<bool>("accept");
    QTest::newRow("accepted") << true;
    QTest::newRow("declined") << false;
}

void tst_StandinWithdrawnCall::answeredCallIsNotWithdrawn()
{
    QFETCH(bool, accept);
    _client.engine->autoLogin("tester", "T3st!pass", true);
    QVERIFY(_waitForNote("invited 8300001"));
    if (accept) {
        _client.engine->acceptCall(false, false);
    } else {
        _client.engine->rejectCall();
        _client.engine->makeCall("8300001", "", ZeCallMode(0), "Tess", "", "", false, false);
    }
    // The late joiner comes 200 ms after the connection, long after the caller's moment to hang up
    // (60 ms after the offer): the service's timers run in the order they are due.
    QVERIFY(_waitForNote("in Late Joiner"));
    QCOMPARE(_recorder.noteCount("withdrawn"), 0);
    QVERIFY(_recorder.sawCallState(ZeCallState_Connected));
    QVERIFY(!_recorder.sawCallState(ZeCallState_Disconnected));
    _client.engine->dropCall();
}

ZE_TEST_MAIN(tst_StandinWithdrawnCall)
#include "tst_StandinWithdrawnCall.moc"
