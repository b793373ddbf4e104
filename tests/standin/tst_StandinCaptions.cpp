#include "StandinNoteRecorder.h"
#include "StandinTestClient.h"
#include "ZeTestMain.h"

#include <QString>
#include <QTest>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

using namespace OrvaSDK;

namespace {

const char kListenerAccount[] = "demo@vemora.test";
const char kListenerPassword[] = "Demo@2024";
const char kBriefing[] = "8000051";
const char kChannelConfig[] = R"({"confNo":"8000051","languageId":3,"meetingId":"m-8000051","originalEnable":true})";
// The scenario's timers run this many times as fast: each cue's few seconds become tens of
// milliseconds, the caption lines come every 15 ms.
constexpr double kTimeFactor = 100;

bool hasIdeograph(const QString &text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
}

// One caption line as the engine sent it.
struct CaptionLine
{
    QString speakerId;
    QString text;
    QString translated;
    int textLanguage = 0;
    int translatedLanguage = 0;
};

// Notes the caption and interpretation records in arrival order, one line each, and keeps the
// caption lines themselves.
class CaptionRecorder : public StandinNoteRecorder
{
public:
    void onAICaptionInfoChanged(const ZeAICaptionInfo &info) override
    {
        {
            std::lock_guard<std::mutex> lock(_linesMutex);
            _lines.push_back(CaptionLine{
                QString::fromUtf8(info.speakerId.c_str()), QString::fromUtf8(info.text.c_str()),
                QString::fromUtf8(info.translatedText.c_str()), info.textLanguage, info.translatedLanguage});
        }
        addNote("line");
    }
    std::vector<CaptionLine> lines() const
    {
        std::lock_guard<std::mutex> lock(_linesMutex);
        return _lines;
    }
    void clearLines()
    {
        std::lock_guard<std::mutex> lock(_linesMutex);
        _lines.clear();
    }
    void onConfCaptionChanged(const ZeConfCaption &caption) override
    {
        addNote(std::string("caption ") + caption.actionstr.c_str());
    }
    void onTranslatioWSMessageRecieved(const ZeTranlationSource &message) override
    {
        addNote("interpretation " + std::to_string(message.type) + " " + std::to_string(message.listenerLanguageId));
    }

private:
    mutable std::mutex _linesMutex;
    std::vector<CaptionLine> _lines;
};

} // namespace

// The default scenario's interpreted briefing: its interpretation messages and the end of its
// conference caption wait for the listener's steps instead of the clock, so that a slow client meets
// them in the same order as a fast one.
class tst_StandinCaptions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void messagesFollowTheListenersSteps();
    void eachCallCountsAnew();
    void linesComeInTheLanguageTheyClaim_data();
    void linesComeInTheLanguageTheyClaim();

private:
    void _call();
    void _drop();
    bool _waitForNote(const std::string &note, int count = 1)
    {
        return QTest::qWaitFor([&] { return _recorder.noteCount(note) >= count; }, 5000);
    }
    // Time passes in the scenario: the caption lines run on the scenario's clock, and `lines` of
    // them take longer than any cue's delay.
    bool _waitForLines(int lines) { return _waitForNote("line", _recorder.noteCount("line") + lines); }

    StandinTestClient _client;
    CaptionRecorder _recorder;
    ZeInitSettings _settings;
};

void tst_StandinCaptions::initTestCase()
{
    QString error;
    QVERIFY2(_client.load(&error), qPrintable(error));
    QCOMPARE(_client.engine->init(&_recorder, &_settings), 0);
}

void tst_StandinCaptions::init()
{
    _client.reset();
    _client.setTimeFactor(kTimeFactor);
    _client.engine->login(kListenerAccount, kListenerPassword, "true");
    QVERIFY(QTest::qWaitFor([&] { return _recorder.count("onReportCapabilityResult") >= 1; }, 5000));
    _recorder.clear();
    _recorder.clearNotes();
}

void tst_StandinCaptions::_call()
{
    _recorder.clear();
    _client.engine->makeCall(kBriefing, "", ZeCallMode(0), "Demo User", "", "", false, false);
    QVERIFY(QTest::qWaitFor([&] { return _recorder.sawCallState(ZeCallState_Connected); }, 5000));
}

void tst_StandinCaptions::_drop()
{
    _recorder.clear();
    _client.engine->dropCall();
    QVERIFY(QTest::qWaitFor([&] { return _recorder.count("onCallStateChanged") >= 1; }, 5000));
}

void tst_StandinCaptions::messagesFollowTheListenersSteps()
{
    _call();
    // The caption comes by the clock; the channels only after the speakers' language was changed.
    QVERIFY(_waitForNote("caption add"));
    _client.engine->setAICaptionLanguage(ZeAICaptionLanguage(1));
    QVERIFY(_waitForLines(4));
    QCOMPARE(_recorder.noteCount("interpretation 1 -1"), 0);
    _client.engine->setAICaptionLanguage(ZeAICaptionLanguage(2));
    QVERIFY(_waitForNote("interpretation 1 -1"));

    // The administrator assigns English after the listener's own choice, then the caption ends
    // after the listener's answer to the assignment, and later the channel is turned off.
    QVERIFY(_waitForLines(4));
    QCOMPARE(_recorder.noteCount("interpretation 2 2"), 0);
    _client.engine->sendTranslationLanguageConfig(kBriefing, "10001@vemora.test", "m-8000051", kChannelConfig);
    QVERIFY(_waitForNote("interpretation 2 2"));
    QCOMPARE(_recorder.noteCount("caption cancel"), 0);
    _client.engine->sendTranslationLanguageConfig(
        kBriefing, "10001@vemora.test", "m-8000051",
        R"({"confNo":"8000051","languageId":2,"meetingId":"m-8000051","originalEnable":true})");
    QVERIFY(_waitForNote("caption cancel"));
    QVERIFY(_waitForNote("interpretation 2 -1"));
    const std::vector<std::string> notes = _recorder.notes();
    std::vector<std::string> order;
    for (const std::string &note : notes) {
        if (note != "line")
            order.push_back(note);
    }
    const std::vector<std::string> expected = {"caption add", "interpretation 1 -1", "interpretation 2 2",
                                               "caption cancel", "interpretation 2 -1"};
    QCOMPARE(order, expected);
    _drop();
}

void tst_StandinCaptions::eachCallCountsAnew()
{
    // A request of the call before counts nothing in the next one.
    _call();
    _client.engine->setAICaptionLanguage(ZeAICaptionLanguage(1));
    QVERIFY(_waitForLines(1));
    _drop();
    _recorder.clearNotes();
    _call();
    _client.engine->setAICaptionLanguage(ZeAICaptionLanguage(1));
    QVERIFY(_waitForLines(4));
    QCOMPARE(_recorder.noteCount("interpretation 1 -1"), 0);
    _client.engine->setAICaptionLanguage(ZeAICaptionLanguage(2));
    QVERIFY(_waitForNote("interpretation 1 -1"));
    _drop();
}

void tst_StandinCaptions::linesComeInTheLanguageTheyClaim_data()
{
    QTest::addColumn<int>("language"); // the language the client names as spoken
    QTest::newRow("Chinese") << int(ZeAICaptionLanguage_Chinese);
    QTest::newRow("English") << int(ZeAICaptionLanguage_English);
}

// The briefing's speakers take turns, Alice in Chinese and Bob in English; whoever speaks, each
// line comes in the language the engine says it heard, translated into the other, so that a
// client showing one language shows only that one.
void tst_StandinCaptions::linesComeInTheLanguageTheyClaim()
{
    QFETCH(int, language);
    _call();
    _recorder.clearLines();
    _client.engine->setAICaptionLanguage(ZeAICaptionLanguage(language));
    QVERIFY(_waitForLines(4));
    const std::vector<CaptionLine> lines = _recorder.lines();
    QVERIFY(lines.size() >= 4);
    const bool chinese = language == ZeAICaptionLanguage_Chinese;
    QStringList speakers;
    for (const CaptionLine &line : lines) {
        QCOMPARE(line.textLanguage, language);
        QCOMPARE(line.translatedLanguage,
                 chinese ? int(ZeAICaptionLanguage_English) : int(ZeAICaptionLanguage_Chinese));
        QVERIFY2(hasIdeograph(line.text) == chinese, qPrintable(line.text));
        QVERIFY2(hasIdeograph(line.translated) != chinese, qPrintable(line.translated));
        if (!speakers.contains(line.speakerId))
            speakers.append(line.speakerId);
    }
    QCOMPARE(speakers.size(), 2);
    _drop();
}

ZE_TEST_MAIN(tst_StandinCaptions)
#include "tst_StandinCaptions.moc"
