#include "StandinNoteRecorder.h"
#include "StandinTestClient.h"
#include "ZeTestMain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>


using namespace OrvaSDK;

namespace {

// Also records what the meeting notices are fed, one line each.
class NoticeRecorder : public StandinNoteRecorder
{
public:
    void onConfInOutNotification(const ZeArray<ZeInOutInfo> &infos) override
    {
        for (int32_t i = 0; i < infos.size(); ++i)
            addNote(std::string("inout ") + infos[i].text1.c_str() + " " + infos[i].text2.c_str());
    }
    void onHostAuthorityChanged(bool isHost) override { addNote(isHost ? "host" : "not host"); }
    void onApplySpeakingResult(int callIndex, const ZeApplySpeakInfo &info) override
    {
        addNote("speak " + std::to_string(callIndex) + " " + info.type.c_str() + " " + info.callUri.c_str() + " "
              + info.displayName.c_str() + (info.time > 1600000000000 ? " timed" : " untimed"));
    }
    void onMeetingControlMuteActionChange(const char *operation) override
    {
        addNote(std::string("unmute request ") + operation);
    }
    void onMeetingControlMuteResult(const ZeBaseResult &result) override
    {
        addNote("unmute answered " + std::to_string(result.code));
    }
    void onConfCallModeChanged(int callIndex, ZeCallMode callMode, const char *reason) override
    {
        addNote("call mode " + std::to_string(callIndex) + " " + std::to_string(int(callMode)) + " " + reason);
    }
    void onCallInvited(bool invited, const ZeCallInfo &info) override
    {
        StandinRecorder::onCallInvited(invited, info);
        addNote(std::string(invited ? "invited " : "withdrawn ") + info.callNumber.c_str() + " " + info.text1.c_str());
    }
    void onGetParticipantInfoResult(const ZeCallableInfo &info) override
    {
        addNote(std::string("participant ") + info.callUri.c_str() + " " + info.avatarUrl.c_str());
    }
};

} // namespace

// Runs with RTCSDK_STANDIN_SCENARIO naming scenario_notices.json: join and leave kinds, a hosted
// meeting with requests to speak, the host's unmute request, voice-only changes and an invitation
// during a call with the caller's avatar.
class tst_StandinNotices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void joinsAndLeavesCarryTheKindWord();
    void hostedMeetingHasRequestsToSpeak();
    void hostAsksOnlyAMutedUserToUnmute();
    void voiceOnlyIsSetAndLifted();
    void otherHostGivesNoAuthority();
    void invitationDuringACall();

private:
    void _call(const char *number, bool micMuted);
    void _drop()
    {
        _recorder.clear();
        _client.engine->dropCall();
        QVERIFY(QTest::qWaitFor([&] { return _recorder.count("onCallStateChanged") >= 1; }, 5000));
    }
    bool _waitForNote(const std::string &note)
    {
        return QTest::qWaitFor([&] { return _index(note) >= 0; }, 5000);
    }
    // Where the note is among those recorded, or -1.
    int _index(const std::string &note) const
    {
        const std::vector<std::string> notes = _recorder.notes();
        for (size_t i = 0; i < notes.size(); ++i) {
            if (notes[i] == note)
                return int(i);
        }
        return -1;
    }
    std::vector<std::string> _startingWith(const std::string &prefix) const
    {
        std::vector<std::string> found;
        for (const std::string &note : _recorder.notes()) {
            if (note.rfind(prefix, 0) == 0)
                found.push_back(note);
        }
        return found;
    }

    StandinTestClient _client;
    NoticeRecorder _recorder;
    ZeInitSettings _settings;
};

void tst_StandinNotices::initTestCase()
{
    QVERIFY(!qgetenv("RTCSDK_STANDIN_SCENARIO").isEmpty());
    QString error;
    QVERIFY2(_client.load(&error), qPrintable(error));
    QCOMPARE(_client.engine->init(&_recorder, &_settings), 0);
}

void tst_StandinNotices::init()
{
    _client.reset();
    _client.engine->autoLogin("tester", "T3st!pass", true);
    QVERIFY(QTest::qWaitFor([&] { return _recorder.count("onLoginStateChanged") >= 1; }, 5000));
    _recorder.clear();
    _recorder.clearNotes();
}

void tst_StandinNotices::_call(const char *number, bool micMuted)
{
    _recorder.clear();
    _client.engine->makeCall(number, "", ZeCallMode(0), "Tess", "", "", false, micMuted);
    QVERIFY(QTest::qWaitFor([&] { return _recorder.sawCallState(ZeCallState_Connected); }, 5000));
}

void tst_StandinNotices::joinsAndLeavesCarryTheKindWord()
{
    _call("8200001", false);
    QVERIFY(_waitForNote("inout Dana out"));
    QVERIFY(_index("inout Dana in") >= 0);
    QVERIFY(_index("inout Dana in") < _index("inout Dana out"));
    QVERIFY(_startingWith("host").empty());
    _drop();
}

void tst_StandinNotices::hostedMeetingHasRequestsToSpeak()
{
    _call("8200002", false);
    QVERIFY(_waitForNote("speak 0 endSpeak 8@vemora.test Frank timed"));
    QVERIFY(_index("host") >= 0);
    QVERIFY(_index("speak 0 requestSpeak 8@vemora.test Frank timed") >= 0);
    QVERIFY(_index("speak 0 requestSpeak 8@vemora.test Frank timed")
            < _index("speak 0 endSpeak 8@vemora.test Frank timed"));
    // Grace has not joined yet when her request would come: only those present ask.
    QVERIFY(_startingWith("speak 0 requestSpeak 9@").empty());
    _drop();
}

void tst_StandinNotices::hostAsksOnlyAMutedUserToUnmute()
{
    _call("8200002", true);
    QVERIFY(QTest::qWaitFor([&] { return !_startingWith("unmute request ").empty(); }, 5000));
    const std::string text = _startingWith("unmute request ").front().substr(15);
    const QJsonObject request = QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
    QCOMPARE(request.value("meetingId").toString(), QStringLiteral("m-8200002"));
    QCOMPARE(request.value("confUri").toString(), QStringLiteral("8200002"));
    QCOMPARE(request.value("uri").toString(), QStringLiteral("42@vemora.test"));
    QVERIFY(request.contains("encryption"));
    _client.engine->meetingControlMuteRequest("m-8200002", "8200002", "42@vemora.test", "0");
    QVERIFY(_waitForNote("unmute answered 0"));
    _drop();

    // With the microphone on, nothing is asked before the later notices come.
    _recorder.clearNotes();
    _call("8200002", false);
    QVERIFY(_waitForNote("call mode 0 1 SIG::717"));
    QVERIFY(_startingWith("unmute request ").empty());
    _drop();
}

void tst_StandinNotices::voiceOnlyIsSetAndLifted()
{
    _call("8200002", false);
    QVERIFY(_waitForNote("call mode 0 1 SIG::718"));
    QVERIFY(_index("call mode 0 1 SIG::717") >= 0);
    QVERIFY(_index("call mode 0 1 SIG::717") < _index("call mode 0 1 SIG::718"));
    _drop();
}

void tst_StandinNotices::otherHostGivesNoAuthority()
{
    _call("8200003", false);
    QVERIFY(_waitForNote("call mode 0 1 SIG::717"));
    QVERIFY(_startingWith("host").empty());
    // The invitation belongs to another meeting.
    QVERIFY(_startingWith("invited").empty());
    _drop();
}

void tst_StandinNotices::invitationDuringACall()
{
    _call("8200001", false);
    QVERIFY(_waitForNote("invited 8200003 10@vemora.test"));
    _client.engine->queryParticipantInfo("10@vemora.test");
    QVERIFY(_waitForNote("participant 10@vemora.test https://avatar.vemora.test/evan.png"));
    // Somebody the scenario does not know has no avatar.
    _client.engine->queryParticipantInfo("99@vemora.test");
    QVERIFY(_waitForNote("participant 99@vemora.test "));
    _client.engine->rejectCall();
    _drop();
}

ZE_TEST_MAIN(tst_StandinNotices)
#include "tst_StandinNotices.moc"
