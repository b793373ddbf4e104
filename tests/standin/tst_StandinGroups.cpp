#include "StandinNoteRecorder.h"
#include "StandinTestClient.h"
#include "ZeTestMain.h"

#include <QByteArray>
#include <QTest>


using namespace OrvaSDK;

namespace {

constexpr int kEndGroupSlot = 136;
// The meeting whose entries wait for the client's requests instead of the clock.
const char kCuedMeeting[] = "8200055";
const char kCuedGroup[] = "group=1/admin/分组 B";

// Also records what the meeting window's groups, bubbles and tips are fed, one line each.
class GroupRecorder : public StandinNoteRecorder
{
public:
    void onConfMgmtChanged(const ZeConfMgmtInfo &info) override
    {
        std::string note = std::string("mgmt spk=") + info.muteSpk.c_str() + " mic=" + info.muteMic.c_str()
                           + " fecc=" + (info.feccIsDisabled ? "off" : "on");
        for (const ZeGroupInfo &group : info.groups)
            note += " group=" + std::to_string(group.type) + (group.isLeader ? "/admin/" : "/member/")
                    + QByteArray::fromBase64(QByteArray(group.name)).toStdString();
        addNote(note);
    }
    void onConfInfoChanged(const ZeConfInfo &info) override
    {
        StandinRecorder::onConfInfoChanged(info);
        addNote("conf hold=" + std::to_string(info.holdcount) + " content=" + std::to_string(info.contentValue));
    }
    void onConfPropertyChanged(const ZeConfProperty &property) override
    {
        addNote(std::string("property onHold=") + (property.flag3 ? "1" : "0"));
        addNote(std::string("property live=") + (property.enableContentLive ? "1" : "0"));
    }
    void onNetworkIndicatorLevelChanged(int level) override { addNote("level " + std::to_string(level)); }
    void onLiveStatusNotification(int callIndex, bool isStart, const char *uri, const char *callUri) override
    {
        addNote("live " + std::to_string(callIndex) + (isStart ? " start " : " end ") + uri + " " + callUri);
    }
    void onGetCloudConfig(const ZeCloudConfigResult &result) override
    {
        addNote(std::string("cloud config ") + result.text.c_str());
    }
    void onEndDynamicGroupResult(const ZeBaseResult &result) override
    {
        addNote("end group " + std::to_string(result.code));
    }
};

} // namespace

// Runs with RTCSDK_STANDIN_SCENARIO naming scenario_groups.json: group entries in the management
// records and ending a group, the waiting and content counts, the content-on-hold property,
// network levels, the listening word, far-end camera control, live notices and the encryption
// text of the statistics, and entries that wait for a request of the call.
class tst_StandinGroups : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void groupEntriesFollowTheScenario();
    void endingAGroupReturnsToTheMainMeeting();
    void endingAGroupCanFail();
    void countsLevelsAndLiveNotices();
    void meetingWithoutTheKeys();
    void cuedEntriesWaitForTheirRequest();
    void eachCallCountsTheRequestsAnew();
    void contentSwitchesOutlastAParticipantsShare();
    void encryptionTextFollowsTheMeeting_data();
    void encryptionTextFollowsTheMeeting();

private:
    void _call(const char *number);
    void _drop();
    bool _waitForNote(const std::string &note)
    {
        return QTest::qWaitFor([&] { return _index(note) >= 0; }, 5000);
    }
    int _index(const std::string &note) const
    {
        const std::vector<std::string> notes = _recorder.notes();
        for (size_t i = 0; i < notes.size(); ++i) {
            if (notes[i] == note)
                return int(i);
        }
        return -1;
    }
    int _containing(const std::string &part) const
    {
        int count = 0;
        for (const std::string &note : _recorder.notes())
            count += note.find(part) != std::string::npos ? 1 : 0;
        return count;
    }
    void _dial() { _client.engine->dialDtmf(0, "10@vemora.test", "5"); }
    void _groupComesWithTheSecondKey();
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
    GroupRecorder _recorder;
    ZeInitSettings _settings;
};

void tst_StandinGroups::initTestCase()
{
    QVERIFY(!qgetenv("RTCSDK_STANDIN_SCENARIO").isEmpty());
    QString error;
    QVERIFY2(_client.load(&error), qPrintable(error));
    QCOMPARE(_client.engine->init(&_recorder, &_settings), 0);
}

void tst_StandinGroups::init()
{
    _client.reset();
    _client.engine->autoLogin("tester", "T3st!pass", true);
    QVERIFY(QTest::qWaitFor([&] { return _recorder.count("onLoginStateChanged") >= 1; }, 5000));
    _recorder.clear();
    _recorder.clearNotes();
}

void tst_StandinGroups::_call(const char *number)
{
    _recorder.clear();
    _client.engine->makeCall(number, "", ZeCallMode(0), "Tess", "", "", false, false);
    QVERIFY(QTest::qWaitFor([&] { return _recorder.sawCallState(ZeCallState_Connected); }, 5000));
}

void tst_StandinGroups::_drop()
{
    _recorder.clear();
    _client.engine->dropCall();
    QVERIFY(QTest::qWaitFor([&] { return _recorder.count("onCallStateChanged") >= 1; }, 5000));
}

void tst_StandinGroups::groupEntriesFollowTheScenario()
{
    _call("8200052");
    // In the scenario's order: the entry, listening forbidden, the admin right, listening allowed;
    // each record carries the group entry current at its time and no mute word.
    const std::vector<std::string> expected = {
        "mgmt spk=unmute mic=unmute fecc=off",
        "mgmt spk=unmute mic= fecc=off group=1/member/分组 A",
        "mgmt spk=on mic= fecc=off group=1/member/分组 A",
        "mgmt spk=on mic= fecc=off group=1/admin/分组 A",
        "mgmt spk=off mic= fecc=off group=1/admin/分组 A",
    };
    QVERIFY(_waitForNote(expected.back()));
    QCOMPARE(_startingWith("mgmt"), expected);
    _drop();
}

void tst_StandinGroups::endingAGroupReturnsToTheMainMeeting()
{
    _call("8200052");
    QVERIFY(_waitForNote("mgmt spk=on mic= fecc=off group=1/admin/分组 A"));
    const int before = _client.requestCount(kEndGroupSlot);
    _client.engine->endGroup("m-8200052", "8200052");
    QCOMPARE(_client.requestCount(kEndGroupSlot), before + 1);
    QVERIFY(_waitForNote("end group 0"));
    // Back in the main meeting after the answer: a type-0 entry without a name or a right.
    const auto returned = [this] {
        const std::vector<std::string> notes = _recorder.notes();
        const int answer = _index("end group 0");
        for (size_t i = size_t(answer) + 1; i < notes.size(); ++i) {
            if (notes[i].find("group=0/member/") != std::string::npos)
                return notes[i].substr(notes[i].size() - std::string("group=0/member/").size()) == "group=0/member/";
        }
        return false;
    };
    QVERIFY(QTest::qWaitFor(returned, 5000));
    _drop();
}

void tst_StandinGroups::endingAGroupCanFail()
{
    _call("8200052");
    _client.setAnswer(kEndGroupSlot, 0, [](IOrvaSDKCallbacks *cb) {
        ZeBaseResult result;
        result.code = 4501;
        cb->onEndDynamicGroupResult(result);
    });
    _client.engine->endGroup("m-8200052", "8200052");
    QVERIFY(_waitForNote("end group 4501"));
    _client.clearAnswer(kEndGroupSlot);
    _drop();
}

void tst_StandinGroups::countsLevelsAndLiveNotices()
{
    _call("8200052");
    QVERIFY(_waitForNote("conf hold=4 content=2"));
    QVERIFY(_index("property onHold=1") >= 0);
    QVERIFY(_index("conf hold=3 content=0") >= 0);
    QVERIFY(_index("conf hold=3 content=2") > _index("conf hold=3 content=0"));
    // Levels go out as the scenario gives them, out-of-range ones included.
    QVERIFY(_waitForNote("level -1"));
    QVERIFY(_index("level 7") >= 0 && _index("level 7") < _index("level -1"));
    QVERIFY(_index("live 0 end 8200052 7@vemora.test") >= 0);
    QVERIFY(_index("cloud config {\"meeting\":{\"showFecc\":\"true\"}}") >= 0);
    _drop();
}

void tst_StandinGroups::meetingWithoutTheKeys()
{
    _call("8200053");
    QVERIFY(_waitForNote("property onHold=0"));
    QVERIFY(_waitForNote("conf hold=0 content=0"));
    QVERIFY(_startingWith("mgmt").size() == 1);
    QCOMPARE(_startingWith("mgmt").front(), std::string("mgmt spk=unmute mic=unmute fecc=on"));
    QVERIFY(_startingWith("level").empty());
    QVERIFY(_startingWith("live").empty());
    _drop();
}

void tst_StandinGroups::_groupComesWithTheSecondKey()
{
    // The group entry waits for the second key of the keypad, a request the service has no work
    // for; a level 100 ms after each key shows that the first key has gone by.
    _dial();
    QVERIFY(_waitForNote("level 4"));
    QCOMPARE(_containing(kCuedGroup), 0);
    QCOMPARE(_index("level 5"), -1);
    _dial();
    QVERIFY(_waitForNote("level 5"));
    QCOMPARE(_containing(kCuedGroup), 1);
}

void tst_StandinGroups::cuedEntriesWaitForTheirRequest()
{
    _call(kCuedMeeting);
    _groupComesWithTheSecondKey();
    if (QTest::currentTestFailed())
        return;

    // The content count waits for the end of the group, whatever time has passed.
    QCOMPARE(_containing("content=3"), 0);
    _client.engine->endGroup("m-8200055", kCuedMeeting);
    QVERIFY(_waitForNote("conf hold=0 content=3"));
    QVERIFY(_index("end group 0") < _index("conf hold=0 content=3"));
    _drop();
}

void tst_StandinGroups::eachCallCountsTheRequestsAnew()
{
    // A key while the call connects counts nothing: the first key of the connected call releases
    // only what waits for one key.
    _recorder.clear();
    _client.engine->makeCall(kCuedMeeting, "", ZeCallMode(0), "Tess", "", "", false, false);
    _dial();
    QVERIFY(QTest::qWaitFor([&] { return _recorder.sawCallState(ZeCallState_Connected); }, 5000));
    _dial();
    QVERIFY(_waitForNote("level 4"));
    QCOMPARE(_containing(kCuedGroup), 0);
    _drop();

    // In the next call the first key is again the first.
    _recorder.clearNotes();
    _call(kCuedMeeting);
    _groupComesWithTheSecondKey();
    if (QTest::currentTestFailed())
        return;
    _drop();
}

void tst_StandinGroups::contentSwitchesOutlastAParticipantsShare()
{
    _call("8200052");
    QVERIFY(_waitForNote("property live=1"));
    // A share starting and ending sends the property again: the meeting's switches stay on.
    for (bool on : {true, false}) {
        _recorder.clearNotes();
        _client.setRemoteContent("7@vemora.test", on);
        QVERIFY2(_waitForNote("property live=1"), on ? "share started" : "share ended");
        QVERIFY(_index("property onHold=1") >= 0);
        QVERIFY(_index("property live=0") < 0 && _index("property onHold=0") < 0);
    }
    _drop();
}

void tst_StandinGroups::encryptionTextFollowsTheMeeting_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("named") << "8200052" << "SM4";
    QTest::newRow("default") << "8200053" << "AES-256";
    QTest::newRow("none") << "8200054" << "";
}

void tst_StandinGroups::encryptionTextFollowsTheMeeting()
{
    QFETCH(QString, number);
    QFETCH(QString, text);
    const QByteArray n = number.toLatin1();
    _call(n.constData());
    const ZeStatistics *statistics = _client.engine->getStatistics();
    QVERIFY(statistics);
    QCOMPARE(QString::fromUtf8(statistics->encryptionName), text);
    _drop();
}

ZE_TEST_MAIN(tst_StandinGroups)
#include "tst_StandinGroups.moc"
