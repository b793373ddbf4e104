#include "StandinNoteRecorder.h"
#include "StandinTestClient.h"
#include "ZeTestMain.h"

#include <QTest>

#include <string>

using namespace OrvaSDK;

namespace {

const char kDemoAccount[] = "demo@vemora.test";
const char kDemoPassword[] = "Demo@2024";
// The quiz comes 45 s after the connection, the admission from the waiting room 5 s after it: a
// hundred times as fast, within half a second.
constexpr double kServiceTextsTimeFactor = 100;

// Notes the service's own words: the waiting room's notice and the tools' texts, by text id.
class ServiceTextRecorder : public StandinNoteRecorder
{
public:
    void onCallStateChanged(const ZeCallStateInfo &info) override
    {
        StandinNoteRecorder::onCallStateChanged(info);
        if (info.isOnHold)
            addNote(std::string("hold ") + info.holdText.c_str());
    }
    void onInteractiveToolInfoResult(const ZeInteractiveToolInfo &info) override
    {
        for (int32_t i = 0; i < info.texts.size(); ++i)
            addNote("tool " + std::to_string(info.texts[i].textId) + " " + info.texts[i].text.c_str());
    }
};

} // namespace

// The default scenario's service words, the waiting room's notice (the all-hands 8000003) and the
// quiz's prompt (the training 8000042), come in the language the client gave the engine.
class tst_StandinServiceTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void inTheClientsLanguage_data();
    void inTheClientsLanguage();

private:
    bool _waitForNote(const std::string &note)
    {
        return QTest::qWaitFor([&] { return _recorder.noteCount(note) >= 1; }, 5000);
    }
    void _callAndDrop(const char *number, const std::string &note);

    StandinTestClient _client;
    ServiceTextRecorder _recorder;
    ZeInitSettings _settings;
};

void tst_StandinServiceTexts::initTestCase()
{
    QString error;
    QVERIFY2(_client.load(&error), qPrintable(error));
    QCOMPARE(_client.engine->init(&_recorder, &_settings), 0);
    _client.setTimeFactor(kServiceTextsTimeFactor);
    _client.engine->login(kDemoAccount, kDemoPassword, "true");
    QVERIFY(QTest::qWaitFor([&] { return _recorder.count("onReportCapabilityResult") >= 1; }, 5000));
}

void tst_StandinServiceTexts::_callAndDrop(const char *number, const std::string &note)
{
    _recorder.clear();
    _client.engine->makeCall(number, "", ZeCallMode(0), "Demo User", "", "", false, false);
    QVERIFY2(_waitForNote(note), note.c_str());
    _recorder.clear();
    _client.engine->dropCall();
    QVERIFY(QTest::qWaitFor([&] { return _recorder.count("onCallStateChanged") >= 1; }, 5000));
}

void tst_StandinServiceTexts::inTheClientsLanguage_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<QString>("hold");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("Simplified Chinese") << QByteArray("zh_CN") << QStringLiteral("请稍候，主持人即将邀请您入会")
                                        << QStringLiteral("距答题结束还有{0}，请尽快作答。");
    QTest::newRow("English") << QByteArray("en_US") << QStringLiteral("Please wait, the host will let you in shortly")
                             << QStringLiteral("Time left: {0}. Please answer as soon as possible.");
    QTest::newRow("a language the service does not speak")
        << QByteArray("fr_FR") << QStringLiteral("Please wait, the host will let you in shortly")
        << QStringLiteral("Time left: {0}. Please answer as soon as possible.");
}

void tst_StandinServiceTexts::inTheClientsLanguage()
{
    QFETCH(QByteArray, language);
    QFETCH(QString, hold);
    QFETCH(QString, prompt);
    _client.engine->updateLocale(language.constData());
    _recorder.clearNotes();
    _callAndDrop("8000003", "hold " + hold.toStdString());
    _callAndDrop("8000042", "tool 3 " + prompt.toStdString());
}

ZE_TEST_MAIN(tst_StandinServiceTexts)
#include "tst_StandinServiceTexts.moc"
