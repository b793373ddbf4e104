#include "BusinessTextHelper.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeTestMain.h"

#include <QStringList>
#include <QTest>

using OrvaSDK::ZeInteractiveToolInfo;

namespace {

QStringList &kTextLogLines()
{
    static QStringList lines;
    return lines;
}

ZeInteractiveToolInfo textRecord(uint32_t errorCode, const QList<QPair<uint32_t, QString>> &texts)
{
    ZeInteractiveToolInfo info;
    info.errorCode = errorCode;
    info.isSupported = 1;
    info.texts.resize(int32_t(texts.size()));
    for (int i = 0; i < texts.size(); ++i) {
        info.texts[i].textId = texts.at(i).first;
        info.texts[i].text = texts.at(i).second.toUtf8().constData();
    }
    return info;
}

} // namespace

// The store of the tools' pushed texts and its time formats. The store lives for the process, so
// each case uses text types of its own.
class tst_BusinessTextHelper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void missingKeyLogsTheMap();
    void storesPushedTexts();
    void timeFormats_data();
    void timeFormats();
    void textWithoutTime_data();
    void textWithoutTime();
    void informativeRichText_data();
    void informativeRichText();
};

void tst_BusinessTextHelper::initTestCase()
{
    ZeLogSink::install([](const char *line) { kTextLogLines() << QString::fromUtf8(line); });
}

void tst_BusinessTextHelper::storesPushedTexts()
{
    BusinessTextHelper *store = BusinessTextHelper::instance();
    store->writeDataFrom(textRecord(0, {{3, QStringLiteral("还有{0}结束")}, {5, QString()}}), 102);
    QCOMPARE(store->getTextWith(102, 3, QStringLiteral("default")), QStringLiteral("还有{0}结束"));
    // A pushed empty text is what the service wants shown: no default.
    QCOMPARE(store->getTextWith(102, 5, QStringLiteral("default")), QString());
    // A later push of the same key replaces it; another type keeps its own.
    store->writeDataFrom(textRecord(0, {{3, QStringLiteral("新的")}}), 102);
    QCOMPARE(store->getTextWith(102, 3, QStringLiteral("default")), QStringLiteral("新的"));
    QCOMPARE(store->getTextWith(103, 3, QStringLiteral("default")), QStringLiteral("default"));
    // A record with an error, or without texts, leaves the store alone.
    store->writeDataFrom(textRecord(7, {{3, QStringLiteral("错误")}}), 102);
    store->writeDataFrom(textRecord(0, {}), 102);
    QCOMPARE(store->getTextWith(102, 3, QStringLiteral("default")), QStringLiteral("新的"));
}

void tst_BusinessTextHelper::missingKeyLogsTheMap()
{
    // The first lookup of the process runs on an empty store: its map is an empty object.
    kTextLogLines().clear();
    BusinessTextHelper *store = BusinessTextHelper::instance();
    QCOMPARE(store->getTextWith(901, 4, QStringLiteral("签到")), QStringLiteral("签到"));
    QVERIFY2(kTextLogLines().last().endsWith(QStringLiteral("getTextWith not found key = 901-4, _contentMap = {}")),
             qPrintable(kTextLogLines().join('\n')));
    store->writeDataFrom(textRecord(0, {{1, QStringLiteral("签\"到")}}), 902);
    kTextLogLines().clear();
    store->getTextWith(902, 2, QString());
    QCOMPARE(kTextLogLines().size(), 1);
    QVERIFY(kTextLogLines().first().contains(QStringLiteral("not found key = 902-2, _contentMap = {")));
    // The map is JSON: a quote inside a text is escaped.
    QVERIFY(kTextLogLines().first().contains(QStringLiteral("\"902-1\":\"签\\\"到\"")));
}

void tst_BusinessTextHelper::timeFormats_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("full");
    QTest::addColumn<QString>("shown");
    QTest::newRow("59") << 59 << "00:00:59" << "00:59";
    QTest::newRow("125") << 125 << "00:02:05" << "02:05";
    QTest::newRow("3600") << 3600 << "01:00:00" << "01:00:00";
    QTest::newRow("3725") << 3725 << "01:02:05" << "01:02:05";
    QTest::newRow("360000") << 360000 << "100:00:00" << "100:00:00";
    QTest::newRow("a time already past") << -5 << "00:00:00" << "00:00";
}

void tst_BusinessTextHelper::timeFormats()
{
    QFETCH(int, seconds);
    QFETCH(QString, full);
    QFETCH(QString, shown);
    QCOMPARE(BusinessTextHelper::instance()->getMMSSFromSS(seconds), full);
    QCOMPARE(BusinessTextHelper::instance()->getTimeStrFromSeconds(seconds), shown);
}

void tst_BusinessTextHelper::textWithoutTime_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("middle") << "距签到结束还有{0}，请点击下方按钮，完成签到。" << "请点击下方按钮，完成签到。";
    QTest::newRow("end") << "距签到结束还有{0}" << "";
    QTest::newRow("none") << "请签到" << "请签到";
    QTest::newRow("two marks") << "a{0},b{0}c" << "b";
}

void tst_BusinessTextHelper::textWithoutTime()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(BusinessTextHelper::instance()->getTextWithoutTime(text), expected);
}

void tst_BusinessTextHelper::informativeRichText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("expected");
    QTest::newRow("with the time") << "还有05:00" << "05:00" << "<p>还有<font color=\"#3876FF\">05:00</font></p>";
    QTest::newRow("without it") << "请签到" << "05:00" << "<p>请签到</p>";
}

void tst_BusinessTextHelper::informativeRichText()
{
    QFETCH(QString, text);
    QFETCH(QString, time);
    QFETCH(QString, expected);
    QCOMPARE(BusinessTextHelper::instance()->getInformativeRichText(text, time), expected);
}

ZE_TEST_MAIN(tst_BusinessTextHelper)
#include "tst_BusinessTextHelper.moc"
