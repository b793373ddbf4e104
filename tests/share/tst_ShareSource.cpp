#include "OrvaSdkAdaptor.h"
#include "ShareSource.h"
#include "StandinTestClient.h"
#include "ZeFundation.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"

#include <QDir>
#include <QTest>
#include <QtConcurrent/QtConcurrentRun>

// The share sources: the defaults of each kind, the engine's shareable windows as sources (read
// through the bridge from the stand-in engine, also from a pool thread) and the device-type words.
class tst_ShareSource : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void defaultsPerType_data();
    void defaultsPerType();
    void windowList_data();
    void windowList();
    void windowListOnAPoolThread();
    void deviceTypeWords_data();
    void deviceTypeWords();

private:
    StandinTestClient _standin;
};

void tst_ShareSource::initTestCase()
{
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));
    ZeMeetingKitConfigs configs;
    configs.logPath = QDir(ZeTestEnv::home()).filePath(QStringLiteral("logs"));
    QCOMPARE(OrvaSdkAdaptor::getInstance()->init(configs), 0);
}

void tst_ShareSource::cleanupTestCase()
{
    OrvaSdkAdaptor::getInstance()->shutdown();
}

void tst_ShareSource::defaultsPerType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("icon");
    QTest::newRow("empty") << 0 << QString() << QString();
    QTest::newRow("screen") << 1 << QString() << QString();
    QTest::newRow("region") << 2 << QStringLiteral("屏幕的部分区域") << QStringLiteral(":/res/meeting/regionCapture.png");
    QTest::newRow("whiteboard") << 3 << QStringLiteral("白板") << QStringLiteral(":/res/whiteboard/white_icon.png");
    QTest::newRow("media file") << 4 << QStringLiteral("音视频文件") << QStringLiteral(":/res/meeting/share_mediaFile.png");
    QTest::newRow("window") << 5 << QString() << QString();
    QTest::newRow("other video") << 6 << QStringLiteral("其他视频源")
                                 << QStringLiteral(":/res/meeting/share_otherMediaFile.png");
}

void tst_ShareSource::defaultsPerType()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QFETCH(QString, icon);
    const ShareSource source(static_cast<ShareSourceType>(type));
    QCOMPARE(int(source.type), type);
    QCOMPARE(source.name, name);
    QCOMPARE(source.icon, icon);
    QVERIFY(source.title.isEmpty());
    QVERIFY(source.url.isEmpty());
    QCOMPARE(source.id, quint64(0));
    QCOMPARE(source.handle, quint64(0));
    // A copy keeps every field.
    ShareSource copy;
    copy = source;
    QCOMPARE(copy.name, source.name);
    QCOMPARE(copy.icon, source.icon);
}

void tst_ShareSource::windowList_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<quint64>>("handles");
    QTest::newRow("no window") << QByteArray("[]") << QStringList() << QList<quint64>();
    QTest::newRow("null and empty titles")
        << QByteArray(R"([{"id":1,"title":null,"handle":11},{"id":2,"title":"","handle":12}])")
        << QStringList{QString(), QString()} << QList<quint64>{11, 12};
    QTest::newRow("same titles stay apart")
        << QByteArray(R"([{"id":1,"title":"终端","handle":21},{"id":2,"title":"终端","handle":22}])")
        << QStringList{QStringLiteral("终端"), QStringLiteral("终端")} << QList<quint64>{21, 22};
    QTest::newRow("markup and odd text kept as is")
        << QByteArray(R"([{"id":7,"title":"<b>Notes</b> &amp; \u00e9","handle":31}])")
        << QStringList{QStringLiteral("<b>Notes</b> &amp; \u00e9")} << QList<quint64>{31};
    // "Notes " followed by the bytes ff fe, which are not UTF-8.
    QTest::newRow("invalid UTF-8 becomes replacement characters")
        << QByteArray(R"([{"id":8,"titleBase64":"Tm90ZXMg//4=","handle":32}])")
        << QStringList{QStringLiteral("Notes \ufffd\ufffd")} << QList<quint64>{32};
}

void tst_ShareSource::windowList()
{
    QFETCH(QByteArray, json);
    QFETCH(QStringList, names);
    QFETCH(QList<quint64>, handles);
    QVERIFY(_standin.setAppWindows(json.constData()));
    // What the list held stays in front; nothing is merged or sorted.
    ShareSource kept(ShareSourceType_Whiteboard);
    QVector<ShareSource> list{kept};
    ZeFundation::GetWindowAppTopList(list);
    QCOMPARE(list.size(), names.size() + 1);
    QCOMPARE(list.first().name, kept.name);
    for (int i = 0; i < names.size(); ++i) {
        const ShareSource &window = list.at(i + 1);
        QCOMPARE(int(window.type), int(ShareSourceType_AppWindow));
        QCOMPARE(window.name, names.at(i));
        QCOMPARE(window.handle, handles.at(i));
        QVERIFY(window.title.isEmpty());
        QVERIFY(window.icon.isEmpty());
    }
    if (names.size() == 2)
        QVERIFY(list.at(1).id != list.at(2).id);
}

void tst_ShareSource::windowListOnAPoolThread()
{
    QVERIFY(_standin.setAppWindows(R"([{"id":5,"title":"Notes - 周计划","handle":51}])"));
    const QVector<ShareSource> windows = QtConcurrent::run([] {
                                             QVector<ShareSource> list;
                                             ZeFundation::GetWindowAppTopList(list);
                                             return list;
                                         }).result();
    QCOMPARE(windows.size(), 1);
    QCOMPARE(windows.first().name, QStringLiteral("Notes - 周计划"));
    QCOMPARE(windows.first().id, quint64(5));
    // A bad list is refused and the last one stays.
    QVERIFY(!_standin.setAppWindows("{\"id\":1}"));
    QVERIFY(!_standin.setAppWindows("[1, 2]"));
    QVector<ShareSource> again;
    ZeFundation::GetWindowAppTopList(again);
    QCOMPARE(again.size(), 1);
}

void tst_ShareSource::deviceTypeWords_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("number");
    const QList<QPair<const char *, int>> table = {
        {"SOFT", 1}, {"APP", 1}, {"ORVA", 2}, {"VIRTUALORVA", 2}, {"CONFERENCE", 3}, {"PSTN", 4},
        {"DESK", 6}, {"H323", 7}, {"TILDO", 8}, {"TVBOX", 9},   {"soft", 0},       {"", 0},
        {"SOFT ", 0},
    };
    for (const auto &row : table)
        QTest::newRow(row.first[0] ? row.first : "empty") << QString::fromLatin1(row.first) << row.second;
    QTest::newRow("null") << QString() << 0;
}

void tst_ShareSource::deviceTypeWords()
{
    QFETCH(QString, word);
    QFETCH(int, number);
    QCOMPARE(ZeFundation::GetDeviceTypebyType(word), number);
}

ZE_TEST_MAIN(tst_ShareSource)
#include "tst_ShareSource.moc"
