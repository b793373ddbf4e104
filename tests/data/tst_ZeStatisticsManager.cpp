#include "ZeJson.h"
#include "ZeStatisticsManager.h"
#include "ZeTestMain.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

namespace {

struct Record
{
    QString category;
    QString name;
    QString content;
};

// The manager with its sink opened up, so the records it builds can be read.
class RecordingManager : public ZeStatisticsManager
{
public:
    QList<Record> records;

protected:
    void _report(const QString &category, const QString &name, const QString &content) override
    {
        records.append({category, name, content});
    }
};

QVariantMap parseObject(const QString &text)
{
    bool ok = false;
    const QVariant value = ZeJson::parse(text.toUtf8(), &ok);
    return ok ? value.toMap() : QVariantMap();
}

} // namespace

class tst_ZeStatisticsManager : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void category_data();
    void category();
    void clickRecord();
    void clickIdsDiffer();
    void scheduleRecord();
    void confStatus_data();
    void confStatus();
    void valueAndVariantRecords();
    void instanceIsOne();
};

void tst_ZeStatisticsManager::category_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "oper-click";
    QTest::newRow("1") << 1 << "oper-setting";
    QTest::newRow("2") << 2 << "oper-confOperation";
    QTest::newRow("3") << 3 << "sta-confStatus";
    QTest::newRow("4") << 4 << "sta-msgCallback";
    QTest::newRow("5") << 5 << "";
    QTest::newRow("-1") << -1 << "";
}

void tst_ZeStatisticsManager::category()
{
    QFETCH(int, value);
    QFETCH(QString, text);
    QCOMPARE(ZeStatisticsManager::category(ZESTATSCAT(value)), text);
}

void tst_ZeStatisticsManager::clickRecord()
{
    RecordingManager manager;
    manager.report(QStringLiteral("schedule"));
    QCOMPARE(manager.records.size(), 1);
    const Record record = manager.records.first();
    QCOMPARE(record.category, QString("oper-click"));
    QCOMPARE(record.name, QString("schedule"));
    // Members in key order, as the JSON writer gives them.
    QVERIFY2(
        QRegularExpression("^\\{\"click\":\"button\",\"clickSeqId\":\"[0-9A-Z]{32}\",\"clickType\":\"schedule\"\\}$")
            .match(record.content)
            .hasMatch(),
        qPrintable(record.content));
}

void tst_ZeStatisticsManager::clickIdsDiffer()
{
    RecordingManager manager;
    QSet<QString> ids;
    for (int i = 0; i < 50; ++i) {
        manager.report(QStringLiteral("joinMeeting"));
        ids.insert(parseObject(manager.records.last().content).value("clickSeqId").toString());
    }
    QCOMPARE(ids.size(), 50);
}

void tst_ZeStatisticsManager::scheduleRecord()
{
    RecordingManager manager;
    manager.reportSchedule(QStringLiteral("9001"), true, false);
    QCOMPARE(manager.records.size(), 1);
    const Record record = manager.records.first();
    QCOMPARE(record.category, QString("oper-click"));
    QCOMPARE(record.name, QString("joinMeeting"));
    const QVariantMap outer = parseObject(record.content);
    QCOMPARE(outer.keys(), QStringList{"setting"});
    QCOMPARE(outer.value("setting").userType(), int(QMetaType::QString)); // JSON inside a string
    const QVariantMap inner = parseObject(outer.value("setting").toString());
    QCOMPARE(inner.value("clickType").toString(), QString("joinMeeting"));
    QCOMPARE(inner.value("ConferenceNo").toString(), QString("9001"));
    QCOMPARE(inner.value("audioMute"), QVariant(true));
    QCOMPARE(inner.value("videoMute"), QVariant(false));
}

void tst_ZeStatisticsManager::confStatus_data()
{
    QTest::addColumn<QList<int>>("joinTypes");
    QTest::addColumn<QString>("callType");
    QTest::addColumn<bool>("audioMute");
    QTest::addColumn<bool>("videoMute");
    // Stored defaults: audio muted, video on; state now: audio on, video muted.
    QTest::newRow("initial type") << QList<int>{} << "initiativeJoin" << true << false;
    QTest::newRow("initiative") << QList<int>{1, 0} << "initiativeJoin" << true << false;
    QTest::newRow("passive") << QList<int>{1} << "passiveJoin" << false << true;
    QTest::newRow("link") << QList<int>{2} << "ahrefJoin" << false << true;
    QTest::newRow("unknown value keeps the last") << QList<int>{1, 7} << "passiveJoin" << false << true;
}

void tst_ZeStatisticsManager::confStatus()
{
    QFETCH(QList<int>, joinTypes);
    QFETCH(QString, callType);
    QFETCH(bool, audioMute);
    QFETCH(bool, videoMute);

    RecordingManager manager;
    for (int type : joinTypes)
        manager.setJoinMeetingType(ZESTATS_JoinMeetingType(type));
    manager.reportConfStatus(true, false, false, true);
    QCOMPARE(manager.records.size(), 1);
    QCOMPARE(manager.records.first().category, QString("sta-confStatus"));
    QCOMPARE(manager.records.first().name, QString("callIn"));
    const QVariantMap map = parseObject(manager.records.first().content);
    QCOMPARE(map.value("appName").toString(), QString("qt"));
    QCOMPARE(map.value("callType").toString(), callType);
    QCOMPARE(map.value("audioMute"), QVariant(audioMute));
    QCOMPARE(map.value("videoMute"), QVariant(videoMute));
}

void tst_ZeStatisticsManager::valueAndVariantRecords()
{
    RecordingManager manager;
    manager.report(ZESTATSCAT_OperConfOperation, QStringLiteral("record"));
    manager.report(ZESTATSCAT_OperSetting, QStringLiteral("systemInfo"), QVariantMap{{"os", "linux"}, {"cores", 8}});
    QCOMPARE(manager.records.size(), 2);
    QCOMPARE(manager.records.at(0).category, QString("oper-confOperation"));
    QCOMPARE(manager.records.at(0).name, QString("record"));
    QCOMPARE(manager.records.at(0).content, QString());
    QCOMPARE(manager.records.at(1).category, QString("oper-setting"));
    QCOMPARE(manager.records.at(1).content, QString("{\"cores\":8,\"os\":\"linux\"}"));
}

void tst_ZeStatisticsManager::instanceIsOne()
{
    ZeStatisticsManager *first = ZeStatisticsManager::instance();
    QVERIFY(first);
    QCOMPARE(ZeStatisticsManager::instance(), first);
    first->report(QStringLiteral("hostMeeting")); // the real sink drops it
}

ZE_TEST_MAIN(tst_ZeStatisticsManager)
#include "tst_ZeStatisticsManager.moc"
