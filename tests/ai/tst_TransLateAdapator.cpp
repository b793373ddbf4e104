#include "MeetingTestEngine.h"
#include "OrvaSdkAdaptor.h"
#include "TransLateAdapator.h"
#include "ZeApplicationObserver.h"
#include "ZeTestMain.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

using namespace OrvaSDK;
using Translate::Language;
using Translate::TransLateAdapator;
using Translate::TranlationSource;

namespace {

enum {
    SendTranslationLanguageConfig = 167,
    SetAudioCompressLimit = 173,
    OpenLanguageChannel = 195,
    OpenLanguageTranslatorChanel = 196,
    ResetLanguageChannel = 197,
    RefeshTranslateConfig = 199,
    RefreshTranslatorConfig = 200,
};

constexpr int kPresent = std::numeric_limits<int>::min(); // a count that matches the entries

// An interpretation message as the engine sends it; the texts live as long as the object.
struct InterpretationMessage
{
    int type = 1;
    std::string translatorUri;
    std::vector<std::pair<int, std::pair<std::string, std::string>>> languages;
    int announced = kPresent; // the count the message claims
    int languageId = -1;
    bool originalEnable = false;
    std::string chineseName;
    std::string englishName;
    int first = -1;
    int second = -1;
    bool closeListenerChannel = false;
    bool isTranslator = false;

    void send(MeetingTestEngine &engine) const
    {
        const InterpretationMessage copy = *this;
        engine.inject([copy](IOrvaSDKCallbacks *cb) {
            ZeTranlationSource message;
            message.type = copy.type;
            message.interpreterUri = copy.translatorUri.c_str();
            const int present = int(copy.languages.size());
            const int count = copy.announced == kPresent ? present : copy.announced;
            message.languages.resize(std::max(count, present));
            for (int i = 0; i < message.languages.size(); ++i) {
                if (i < present) {
                    message.languages[i].languageId = copy.languages[size_t(i)].first;
                    message.languages[i].chineseName = copy.languages[size_t(i)].second.first.c_str();
                    message.languages[i].englishName = copy.languages[size_t(i)].second.second.c_str();
                } else {
                    message.languages[i].chineseName = nullptr;
                    message.languages[i].englishName = nullptr;
                }
            }
            // The engine's count is sent as it stands, even a negative one.
            message.languages.count = count;
            message.listenerLanguageId = copy.languageId;
            message.listenerOriginalSound = copy.originalEnable;
            message.listenerChineseName = copy.chineseName.c_str();
            message.listenerEnglishName = copy.englishName.c_str();
            message.interpreterFirstLanguageId = copy.first;
            message.interpreterSecondLanguageId = copy.second;
            message.closeListenerChannel = copy.closeListenerChannel;
            message.isInterpreter = copy.isTranslator;
            cb->onTranslatioWSMessageRecieved(message);
        });
    }
};

const std::vector<std::pair<int, std::pair<std::string, std::string>>> kBriefingLanguages = {
    {1, {"中文", "Chinese"}}, {2, {"英语", "English"}}, {3, {"日语", "Japanese"}}};

QStringList languageNames(const TranlationSource &translation)
{
    QStringList names;
    for (const Language &language : translation.languages)
        names << QStringLiteral("%1 %2/%3")
                     .arg(language.languageId)
                     .arg(QString::fromUtf8(language.chineseName), QString::fromUtf8(language.englishName));
    return names;
}

} // namespace

// The interpretation adapter between the service's messages, the listener's and interpreter's
// choices and the engine: what it keeps, what it sends and how it reads the service's answers.
class tst_TransLateAdapator : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void messageIsKept_data();
    void messageIsKept();
    void configurationText();
    void administratorsChoiceWaitsForTheAnswer();
    void answers_data();
    void answers();
    void microphoneIsSentAgain_data();
    void microphoneIsSentAgain();
    void resets();
    void languageTable_data();
    void languageTable();

private:
    MeetingTestEngine _engine;
};

void tst_TransLateAdapator::initTestCase()
{
    QString error;
    QVERIFY2(_engine.start(&error), qPrintable(error));
    ZeCallStateInfo call;
    call.number = "8000051";
    call.meetingId = "m-8000051";
    TransLateAdapator::getInstance()->setCallStateInfo(call);
    // The service's answers to a configuration are injected by the tests that read them.
    _engine.standin().setAnswer(SendTranslationLanguageConfig, 0, [](IOrvaSDKCallbacks *) {});
}

void tst_TransLateAdapator::init()
{
    TransLateAdapator::getInstance()->resetAdaptor();
    _engine.settle();
}

void tst_TransLateAdapator::messageIsKept_data()
{
    QTest::addColumn<int>("announced");
    QTest::addColumn<bool>("isTranslator");
    QTest::addColumn<bool>("originalEnable");
    QTest::addColumn<QStringList>("languages");
    const QStringList three = {"1 中文/Chinese", "2 英语/English", "3 日语/Japanese"};
    QTest::newRow("listener's offer") << kPresent << false << true << three;
    QTest::newRow("interpreter") << kPresent << true << false << three;
    // The count says 50 while three entries are present: three languages, nothing read past them.
    QTest::newRow("count says 50, three present") << 50 << false << true << three;
    QTest::newRow("negative count") << -5 << false << true << QStringList();
}

void tst_TransLateAdapator::messageIsKept()
{
    QFETCH(int, announced);
    QFETCH(bool, isTranslator);
    QFETCH(bool, originalEnable);
    QFETCH(QStringList, languages);
    TransLateAdapator *adapter = TransLateAdapator::getInstance();
    QSignalSpy changed(adapter, &TransLateAdapator::sigTranslationChanged);
    InterpretationMessage message;
    message.type = 1;
    message.translatorUri = "10002@vemora.test";
    message.languages = kBriefingLanguages;
    message.announced = announced;
    message.originalEnable = originalEnable;
    message.first = 1;
    message.second = 2;
    message.closeListenerChannel = true;
    message.isTranslator = isTranslator;
    message.send(_engine);
    QTRY_COMPARE(changed.count(), 1);
    const TranlationSource kept = adapter->getTranslation();
    QVERIFY(kept.valid);
    QCOMPARE(kept.type, 1);
    QCOMPARE(kept.translatorUri, QByteArray("10002@vemora.test"));
    QCOMPARE(languageNames(kept), languages);
    QCOMPARE(kept.originalLanguageId, 1);
    QCOMPARE(kept.translateLanguageId, 2);
    QVERIFY(kept.closeListenerChannel);
    QCOMPARE(kept.isTranslator, isTranslator);
    QCOMPARE(changed.at(0).at(1).toBool(), isTranslator);
    QCOMPARE(changed.at(0).at(0).value<TranlationSource>().languages.size(), languages.size());
    // The original sound the message keeps is what the next confirmation sends.
    QCOMPARE(adapter->getCloseOriginal(), !originalEnable);
}

void tst_TransLateAdapator::configurationText()
{
    TransLateAdapator *adapter = TransLateAdapator::getInstance();
    const int sent = _engine.count(SendTranslationLanguageConfig);
    const int opened = _engine.count(OpenLanguageChannel);
    adapter->confirmTranslateSetting(3, true, true);
    QCOMPARE(_engine.count(SendTranslationLanguageConfig), sent + 1);
    const QJsonObject args = _engine.last(SendTranslationLanguageConfig);
    QCOMPARE(args.value("text1").toString(), QStringLiteral("8000051"));
    QCOMPARE(args.value("text2").toString(), QStringLiteral("10001@vemora.test"));
    QCOMPARE(args.value("text3").toString(), QStringLiteral("m-8000051"));
    // Keys in ascending order, no spaces: the service compares the text.
    QCOMPARE(args.value("text4").toString(),
             QStringLiteral(R"({"confNo":"8000051","languageId":3,"meetingId":"m-8000051","originalEnable":false})"));
    QVERIFY(adapter->getCloseOriginal());
    // Opening asks for the channel at once with the microphone's state and the original sound.
    QCOMPARE(_engine.count(OpenLanguageChannel), opened + 1);
    QCOMPARE(_engine.last(OpenLanguageChannel),
             (QJsonObject{{"languageId", 3}, {"text", ""}, {"flag1", false}, {"flag2", true}}));
}

void tst_TransLateAdapator::administratorsChoiceWaitsForTheAnswer()
{
    // Until the service answers, the administrator's choice is only configured, not opened.
    const int sent = _engine.count(SendTranslationLanguageConfig);
    const int opened = _engine.count(OpenLanguageChannel);
    InterpretationMessage message;
    message.type = 2;
    message.languages = kBriefingLanguages;
    message.languageId = 2;
    message.originalEnable = true;
    message.chineseName = "英语";
    message.englishName = "English";
    message.send(_engine);
    QTRY_COMPARE(_engine.count(SendTranslationLanguageConfig), sent + 1);
    QCOMPARE(_engine.last(SendTranslationLanguageConfig).value("text4").toString(),
             QStringLiteral(R"({"confNo":"8000051","languageId":2,"meetingId":"m-8000051","originalEnable":true})"));
    const TranlationSource kept = TransLateAdapator::getInstance()->getTranslation();
    QCOMPARE(kept.languageId, 2);
    QCOMPARE(kept.chineseName, QByteArray("英语"));
    QCOMPARE(kept.englishName, QByteArray("English"));
    _engine.settle();
    QCOMPARE(_engine.count(OpenLanguageChannel), opened);
}

void tst_TransLateAdapator::answers_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("success");
    QTest::addColumn<int>("openedId"); // -100: nothing opened
    QTest::newRow("engine code") << 3 << R"({"code":0,"data":{"languageId":3}})" << false << -100;
    QTest::newRow("empty") << 0 << "" << false << -100;
    QTest::newRow("not JSON") << 0 << "gateway timeout" << false << -100;
    QTest::newRow("JSON, not an object") << 0 << "[0]" << false << -100;
    QTest::newRow("service refuses") << 0 << R"({"code":1})" << false << -100;
    QTest::newRow("success") << 0 << R"({"code":0,"data":{"languageId":3}})" << true << 3;
    QTest::newRow("success, channel off") << 0 << R"({"code":0,"data":{"languageId":-1}})" << true << -1;
}

void tst_TransLateAdapator::answers()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(bool, success);
    QFETCH(int, openedId);
    TransLateAdapator *adapter = TransLateAdapator::getInstance();
    QSignalSpy config(adapter, &TransLateAdapator::sigTranslationConfig);
    const int opened = _engine.count(OpenLanguageChannel);
    // The answer comes from the engine through the bridge.
    const std::string textUtf8 = text.toStdString();
    _engine.inject([code, textUtf8](IOrvaSDKCallbacks *cb) {
        ZeTranslationLanguageConfigResult result;
        result.code = code;
        result.text = textUtf8.c_str();
        cb->onTranslationLanguageConfigResult(result);
    });
    QTRY_COMPARE(config.count(), 1);
    QCOMPARE(config.at(0).at(0).toBool(), success);
    if (openedId == -100) {
        QCOMPARE(_engine.count(OpenLanguageChannel), opened);
    } else {
        QCOMPARE(_engine.count(OpenLanguageChannel), opened + 1);
        QCOMPARE(_engine.last(OpenLanguageChannel).value("languageId").toInt(), openedId);
    }
}

void tst_TransLateAdapator::microphoneIsSentAgain_data()
{
    QTest::addColumn<bool>("isTranslator");
    QTest::addColumn<int>("slot");
    QTest::newRow("listener") << false << int(RefeshTranslateConfig);
    QTest::newRow("interpreter") << true << int(RefreshTranslatorConfig);
}

void tst_TransLateAdapator::microphoneIsSentAgain()
{
    QFETCH(bool, isTranslator);
    QFETCH(int, slot);
    InterpretationMessage message;
    message.languages = kBriefingLanguages;
    message.isTranslator = isTranslator;
    message.originalEnable = false;
    message.send(_engine);
    QTRY_COMPARE(TransLateAdapator::getInstance()->getTranslation().isTranslator, isTranslator);
    const int other = _engine.count(slot == RefeshTranslateConfig ? RefreshTranslatorConfig : RefeshTranslateConfig);
    const int before = _engine.count(slot);
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->setMicMute(true, true);
    QCOMPARE(_engine.count(slot), before + 1);
    if (isTranslator)
        QCOMPARE(_engine.last(slot), (QJsonObject{{"flag", true}}));
    else
        QCOMPARE(_engine.last(slot), (QJsonObject{{"flag1", true}, {"flag2", true}}));
    bridge->setMicMute(false, true);
    QCOMPARE(_engine.count(slot), before + 2);
    QCOMPARE(_engine.count(slot == RefeshTranslateConfig ? RefreshTranslatorConfig : RefeshTranslateConfig), other);
}

void tst_TransLateAdapator::resets()
{
    TransLateAdapator *adapter = TransLateAdapator::getInstance();
    InterpretationMessage message;
    message.languages = kBriefingLanguages;
    message.isTranslator = true;
    message.send(_engine);
    QTRY_VERIFY(adapter->getTranslation().valid);
    adapter->setAudioCompressLimit(0.8f);
    QCOMPARE(_engine.last(SetAudioCompressLimit), (QJsonObject{{"value", 0}, {"limit", 0.8f}}));

    // The listener's reset keeps what the service said; only the channel and the limit go.
    const int resets = _engine.count(ResetLanguageChannel);
    adapter->reset();
    QCOMPARE(_engine.count(ResetLanguageChannel), resets + 1);
    QCOMPARE(_engine.last(ResetLanguageChannel), (QJsonObject{{"flag", false}}));
    QCOMPARE(adapter->getlimit(), 0.5f);
    QVERIFY(adapter->getTranslation().valid);
    QVERIFY(adapter->getTranslation().isTranslator);

    // The meeting's end forgets the message as well.
    QSignalSpy changed(adapter, &TransLateAdapator::sigTranslationChanged);
    adapter->resetAdaptor();
    QCOMPARE(_engine.count(ResetLanguageChannel), resets + 2);
    QCOMPARE(_engine.last(ResetLanguageChannel), (QJsonObject{{"flag", true}}));
    QVERIFY(!adapter->getTranslation().valid);
    QVERIFY(!adapter->getTranslation().isTranslator);
    QVERIFY(adapter->getTranslation().languages.isEmpty());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(adapter->getLastLanguageId(), -1);
}

void tst_TransLateAdapator::languageTable_data()
{
    QTest::addColumn<QByteArray>("englishName");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("area");
    QTest::newRow("chinese") << QByteArray("Chinese") << "china1" << 1;
    QTest::newRow("english, any case") << QByteArray("ENGLISH") << "us1" << 2;
    QTest::newRow("arabic") << QByteArray("Arabic") << "arab2" << 3;
    QTest::newRow("german") << QByteArray("German") << "germany" << 4;
    QTest::newRow("russian") << QByteArray("Russian") << "russia2" << 5;
    QTest::newRow("french") << QByteArray("French") << "france1" << 6;
    QTest::newRow("korean") << QByteArray("Korean") << "korea1" << 7;
    QTest::newRow("japanese") << QByteArray("Japanese") << "janpan1" << 8;
    QTest::newRow("spanish") << QByteArray("Spanish") << "spanish3" << 9;
    QTest::newRow("italian") << QByteArray("Italian") << "italy1" << 10;
    QTest::newRow("outside the table") << QByteArray("Swahili") << "" << 0;
    QTest::newRow("no name") << QByteArray() << "" << 0;
}

void tst_TransLateAdapator::languageTable()
{
    QFETCH(QByteArray, englishName);
    QFETCH(QString, picture);
    QFETCH(int, area);
    const Language language{12, QByteArray("某语言"), englishName};
    QCOMPARE(TransLateAdapator::getImageName(language), picture);
    QCOMPARE(TransLateAdapator::languageArea(language), area);
    QCOMPARE(TransLateAdapator::imageNameOfArea(area), picture);
    // Every flag of the table is in the resource tree.
    if (!picture.isEmpty())
        QVERIFY2(QFile::exists(TransLateAdapator::flagPicture(language)), qPrintable(picture));

    // The shown name follows the interface language.
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("en_US"), true);
    const QString english = TransLateAdapator::displayName(language);
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true);
    QCOMPARE(english, QString::fromUtf8(englishName));
    QCOMPARE(TransLateAdapator::displayName(language), QStringLiteral("某语言"));
}

ZE_TEST_MAIN(tst_TransLateAdapator)
#include "tst_TransLateAdapator.moc"
