#include "StandinChatRecord.h"

#include "ZeTestMain.h"

#include <QObject>
#include <QString>
#include <QTest>

#include <string>
#include <vector>

namespace {

// A chat page's report of one line.
QByteArray chatReport(const char *meeting, const char *page, const char *id, const char *text)
{
    return QStringLiteral(R"({"meeting": "%1", "page": "%2", "lines": [{"id": "%3", "time": 1000, "name": "Alice",
                             "text": "%4"}]})")
        .arg(QLatin1String(meeting), QLatin1String(page), QLatin1String(id), QLatin1String(text))
        .toUtf8();
}

std::vector<std::string> recordTexts(const StandinChatRecord &record, const char *meeting)
{
    std::vector<std::string> result;
    for (const StandinChatRecord::Line &line : record.lines(meeting))
        result.push_back(line.text);
    return result;
}

} // namespace

// The service keeps a meeting's conversation while the meeting runs: once it ends for the user,
// nothing of it stays, not even what its page still had under way.
class tst_StandinChatRecord : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void endedMeetingIsForgotten_data();
    void endedMeetingIsForgotten();
};

void tst_StandinChatRecord::endedMeetingIsForgotten_data()
{
    QTest::addColumn<bool>("joinsAgain");  // a call to the meeting starts again
    QTest::addColumn<QByteArray>("late");  // the report that comes after the end
    QTest::addColumn<QStringList>("kept"); // meeting 1's record then
    QTest::newRow("the page's last report") << false << chatReport("1", "load-a", "m-2", "late") << QStringList();
    QTest::newRow("a recall of a forgotten line") << false << chatReport("1", "load-a", "m-1", "recalled") << QStringList();
    QTest::newRow("another join's page") << false << chatReport("1", "load-b", "m-1", "again") << QStringList{"again"};
    QTest::newRow("the kept page in the next call") << true << chatReport("1", "load-a", "m-2", "next")
                                                   << QStringList{"next"};
}

void tst_StandinChatRecord::endedMeetingIsForgotten()
{
    QFETCH(bool, joinsAgain);
    QFETCH(QByteArray, late);
    QFETCH(QStringList, kept);
    StandinChatRecord record;
    QString error;
    QVERIFY(record.add(chatReport("1", "load-a", "m-1", "hello"), &error));
    QVERIFY(record.add(chatReport("2", "load-c", "m-1", "elsewhere"), &error));
    QCOMPARE(recordTexts(record, "1"), std::vector<std::string>{"hello"});

    record.forget("1");
    QVERIFY(record.lines("1").empty());
    if (joinsAgain)
        record.begin("1");
    QVERIFY2(record.add(late, &error), qPrintable(error));
    std::vector<std::string> expected;
    for (const QString &text : kept)
        expected.push_back(text.toStdString());
    QCOMPARE(recordTexts(record, "1"), expected);
    // Another meeting's record is its own.
    QCOMPARE(recordTexts(record, "2"), std::vector<std::string>{"elsewhere"});
}

ZE_TEST_MAIN(tst_StandinChatRecord)
#include "tst_StandinChatRecord.moc"
