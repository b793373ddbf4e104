#include "StandinNoteRecorder.h"
#include "StandinTestClient.h"
#include "ZeTestMain.h"

#include <QTest>

#include <algorithm>

using namespace OrvaSDK;

namespace {

// Also notes what the host's actions and the client configuration bring.
class HostActionsRecorder : public StandinNoteRecorder
{
public:
    void onModifyNameAuthority(const char *meetingId, bool changeable) override
    {
        addNote(std::string("rename ") + meetingId + (changeable ? " allowed" : " forbidden"));
    }
    void onConfMgmtChanged(const ZeConfMgmtInfo &info) override
    {
        addNote(std::string("management ") + info.muteMic.c_str() + (info.disableMute ? " hand" : " free"));
    }
    void onClientConfigResult(const ZeClientConfigResult &result) override
    {
        StandinRecorder::onClientConfigResult(result);
        addNote(std::string("requests to speak ") + (result.flag6 ? "on" : "off"));
    }
};

} // namespace

// Runs with RTCSDK_STANDIN_SCENARIO naming scenario_host_actions.json.
class tst_StandinHostActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void clientConfigurationTurnsRequestsToSpeakOn();
    void hostAllowsRenamingThenMutesBehindARaisedHand();

private:
    bool _waitForNote(const std::string &note)
    {
        return QTest::qWaitFor(
            [&] {
                const std::vector<std::string> notes = _recorder.notes();
                return std::find(notes.begin(), notes.end(), note) != notes.end();
            },
            5000);
    }

    StandinTestClient _client;
    HostActionsRecorder _recorder;
    ZeInitSettings _settings;
};

void tst_StandinHostActions::initTestCase()
{
    QVERIFY(!qgetenv("RTCSDK_STANDIN_SCENARIO").isEmpty());
    QString error;
    QVERIFY2(_client.load(&error), qPrintable(error));
    QCOMPARE(_client.engine->init(&_recorder, &_settings), 0);
    _client.engine->autoLogin("tester", "T3st!pass", true);
    QVERIFY(QTest::qWaitFor([&] { return _recorder.count("onLoginStateChanged") >= 1; }, 5000));
}

void tst_StandinHostActions::clientConfigurationTurnsRequestsToSpeakOn()
{
    _client.engine->getClientConfig("");
    QVERIFY(_waitForNote("requests to speak on"));
}

void tst_StandinHostActions::hostAllowsRenamingThenMutesBehindARaisedHand()
{
    _client.engine->makeCall("8200001", "", ZeCallMode(0), "Tess", "", "", false, false);
    QVERIFY(_waitForNote("management mute hand"));
    // The rename permission, for this meeting, came before the mute, and the connect's own
    // management record left the microphone free.
    const std::vector<std::string> notes = _recorder.notes();
    const auto rename = std::find(notes.begin(), notes.end(), std::string("rename m-8200001 allowed"));
    const auto connected = std::find(notes.begin(), notes.end(), std::string("management unmute free"));
    const auto mute = std::find(notes.begin(), notes.end(), std::string("management mute hand"));
    QVERIFY(rename != notes.end() && connected != notes.end());
    QVERIFY(connected < rename && rename < mute);
    _client.engine->dropCall();
}

ZE_TEST_MAIN(tst_StandinHostActions)
#include "tst_StandinHostActions.moc"
