#include "ImageButton.h"
#include "NetWorkDataShow.h"
#include "NetworkCellWidget.h"
#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"
#include "ui_NetWorkDataShow.h"

#include <QHeaderView>
#include <QLabel>
#include <QMutex>
#include <QPointer>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <deque>
#include <initializer_list>
#include <string>

using OrvaSDK::ZeArray;
using OrvaSDK::ZeAudioStreamStatistics;
using OrvaSDK::ZeStatistics;
using OrvaSDK::ZeVideoStreamStatistics;

// The call statistics window with records made here (the table's rules, names, sums, the scroll
// position) and without an engine (a tick without a record keeps the table), its timer driven
// through its object.
class tst_NetWorkDataShow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void rowsWithoutContent();
    void contentSection();
    void receivedAudioRow_data();
    void receivedAudioRow();
    void receivedNames_data();
    void receivedNames();
    void oddRecordsAreShownAsGiven();
    void scrollPositionIsKept();
    void cellsAreKeptWhileTheRowsStay();
    void refreshRunsOnlyWhileShown();
    void tickWithoutRecordKeepsTheTable();
    void closeEmitsOnceAndStops();

private:
    const char *_keep(const QByteArray &text);
    std::deque<QByteArray> _texts; // the records' texts
};

namespace {

// One tick of a timer, as if it had run out.
void tickStatistics(QTimer *timer)
{
    QVERIFY(timer);
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
}

QStringList g_log;
QMutex g_logLock;

void captureStatisticsLog(const char *line)
{
    QMutexLocker locker(&g_logLock);
    g_log << QString::fromUtf8(line);
}

int loggedCount(const QString &fragment)
{
    QMutexLocker locker(&g_logLock);
    return int(std::count_if(g_log.begin(), g_log.end(), [&](const QString &l) { return l.contains(fragment); }));
}

ZeAudioStreamStatistics audio(const char *codec, const char *name, int kbps)
{
    ZeAudioStreamStatistics stream;
    stream.codecName = codec;
    stream.participantName = name;
    stream.bitrateKbps = kbps;
    return stream;
}

ZeVideoStreamStatistics video(const char *codec, const char *name, int kbps, int fps, const char *resolution)
{
    ZeVideoStreamStatistics stream;
    stream.codecName = codec;
    stream.participantName = name;
    stream.bitrateKbps = kbps;
    stream.frameRateFps = fps;
    stream.resolutionText = resolution;
    return stream;
}

template <typename T>
void setStreams(ZeArray<T> &array, std::initializer_list<T> streams)
{
    array.resize(int32_t(streams.size()));
    int i = 0;
    for (const T &stream : streams)
        array[i++] = stream;
}

ZeStatistics probe()
{
    ZeStatistics s;
    s.rttMs = 35;
    s.rxBandwidthKbps = 4096;
    s.txBandwidthKbps = 2048;
    s.rxLossPercent = 1;
    s.txLossPercent = 2;
    s.rxJitterMs = 4;
    s.txJitterMs = 6;
    s.encryptionName = "AES-256";
    return s;
}

NetworkCellWidget *cell(QTableWidget *table, int row, int column)
{
    return qobject_cast<NetworkCellWidget *>(table->cellWidget(row, column));
}

// The texts of a row, cell by cell, as the spans place them ("" where a span covers a column).
QStringList rowTexts(QTableWidget *table, int row)
{
    QStringList texts;
    for (int column = 0; column < table->columnCount(); ++column) {
        NetworkCellWidget *c = cell(table, row, column);
        texts << (c ? c->text() : QString());
    }
    return texts;
}

int rowOf(QTableWidget *table, const QString &firstCell)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        if (cell(table, row, 0) && cell(table, row, 0)->text() == firstCell)
            return row;
    }
    return -1;
}

} // namespace

const char *tst_NetWorkDataShow::_keep(const QByteArray &text)
{
    _texts.push_back(text);
    return _texts.back().constData();
}

void tst_NetWorkDataShow::initTestCase()
{
    // No engine in this test: the bridge answers no statistics record, and log lines go here.
    ZeLogSink::install(&captureStatisticsLog);
}

void tst_NetWorkDataShow::init()
{
    QMutexLocker locker(&g_logLock);
    g_log.clear();
}

void tst_NetWorkDataShow::rowsWithoutContent()
{
    ZeStatistics s = probe();
    setStreams(s.peopleStats.audioRxStreams, {audio("OPUS", "Alice", 32), audio("G722", "Bob", 64)});
    setStreams(s.peopleStats.audioTxStreams, {audio("OPUS", "Demo User", 40)});
    setStreams(s.peopleStats.videoRxStreams, {video("H264", _keep(QByteArray("张伟").toBase64()), 700, 15, "640x360")});
    setStreams(s.peopleStats.videoTxStreams, {video("H264", "Demo User", 500, 15, "1280x720")});

    NetWorkDataShow window;
    window.resize(981, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTableWidget *table = window.table();
    QCOMPARE(table->columnCount(), 6);
    QCOMPARE(table->rowCount(), 0); // empty until the first tick
    window.showStatistics(s);

    const QList<QStringList> expected{
        {"网络探测", "", "", "", "", ""},
        {"通道名称", "网络带宽(kbps)", "使用带宽(kbps)", "丢包率(%)", "往返延时(ms)", "抖动(ms)"},
        {"发送 ", "2048", "540", "2", "35", "6"},
        {"接收 ", "4096", "796", "1", "35", "4"},
        {"媒体加密", "", "", "", "", ""},
        {"加密算法", "", "", "AES-256", "", ""},
        {"与会者", "", "", "", "", ""},
        {"名称", "通道名称", "编解码器", "分辨率 ", "帧率(fps)", "码率(kbps)"},
        {"", "音频接收 ", "G722", "----", "----", "64"},
        {"Demo User", "音频发送 ", "OPUS", "----", "----", "40"},
        {"张伟", "视频接收 ", "H264", "640x360", "15", "700"},
        {"Demo User", "视频发送 ", "H264", "1280x720", "15", "500"},
    };
    QCOMPARE(table->rowCount(), expected.size());
    for (int row = 0; row < expected.size(); ++row)
        QCOMPARE(rowTexts(table, row), expected.at(row));

    // Titles span the row, uncentred and without lines; the cells draw the grid.
    for (int row : {0, 4, 6}) {
        QCOMPARE(table->columnSpan(row, 0), 6);
        QCOMPARE(cell(table, row, 0)->type(), NetworkCellWidget::Title);
        QVERIFY(!(cell(table, row, 0)->findChild<QLabel *>()->alignment() & Qt::AlignHCenter));
    }
    QCOMPARE(table->columnSpan(5, 0), 3);
    QCOMPARE(table->columnSpan(5, 3), 3);
    QCOMPARE(cell(table, 5, 0)->type(), NetworkCellWidget::HeaderFirst);
    QCOMPARE(cell(table, 5, 3)->type(), NetworkCellWidget::Header);
    QCOMPARE(cell(table, 1, 0)->type(), NetworkCellWidget::HeaderFirst);
    QCOMPARE(cell(table, 1, 5)->type(), NetworkCellWidget::Header);
    QCOMPARE(cell(table, 2, 0)->type(), NetworkCellWidget::RowFirst);
    QCOMPARE(cell(table, 2, 1)->type(), NetworkCellWidget::Row);
    QVERIFY(cell(table, 2, 1)->findChild<QLabel *>()->alignment() & Qt::AlignHCenter);
    QCOMPARE(table->verticalHeader()->defaultSectionSize(), 40);
    ZeWidgetShot::save(&window, QStringLiteral("statistics_without_content"));
}

void tst_NetWorkDataShow::contentSection()
{
    ZeStatistics s = probe();
    setStreams(s.contentStats.audioRxStreams, {audio("OPUS", "", 48), audio("AAC", "", 48)});
    setStreams(s.contentStats.audioTxStreams, {audio("OPUS", "", 20)});
    setStreams(s.contentStats.videoRxStreams, {video("H264", "", 900, 15, "1280x720")});
    setStreams(s.contentStats.videoTxStreams, {video("H265", "", 800, 10, "1920x1080")});
    setStreams(s.peopleStats.videoRxStreams, {video("H264", _keep(QByteArray("Alice").toBase64()), 600, 25, "640x360")});

    NetWorkDataShow window;
    window.resize(981, 700);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.showStatistics(s);
    QTableWidget *table = window.table();
    const int title = rowOf(table, QStringLiteral("内容分享"));
    QCOMPARE(title, 4);
    QCOMPARE(rowTexts(table, title + 1), (QStringList{"通道名称", "", "Codec", "分辨率 ", "帧率(fps)", "码率(kbps)"}));
    QCOMPARE(table->columnSpan(title + 1, 0), 2);
    // On equal rates the later received content audio counts.
    QCOMPARE(rowTexts(table, title + 2), (QStringList{"音频接收 ", "", "AAC", "----", "----", "48"}));
    QCOMPARE(table->columnSpan(title + 2, 0), 2);
    QCOMPARE(rowTexts(table, title + 3), (QStringList{"音频发送 ", "", "OPUS", "----", "----", "20"}));
    QCOMPARE(rowTexts(table, title + 4), (QStringList{"视频接收 ", "", "H264", "1280x720", "15", "900"}));
    QCOMPARE(rowTexts(table, title + 5), (QStringList{"视频发送 ", "", "H265", "1920x1080", "10", "800"}));
    QCOMPARE(rowTexts(table, title + 6).first(), QStringLiteral("媒体加密"));
    // Every stream counts into the used bandwidth, the content's too.
    QCOMPARE(rowTexts(table, 2).at(2), QStringLiteral("820"));
    QCOMPARE(rowTexts(table, 3).at(2), QStringLiteral("1596"));
    ZeWidgetShot::save(&window, QStringLiteral("statistics_with_content"));
}

void tst_NetWorkDataShow::receivedAudioRow_data()
{
    QTest::addColumn<QList<int>>("rates");
    QTest::addColumn<int>("shown"); // the index of the stream shown, -1: no row
    QTest::newRow("64 over 32") << QList<int>{32, 64} << 1;
    QTest::newRow("equal rates: the first") << QList<int>{64, 64} << 0;
    QTest::newRow("none above 0: the first") << QList<int>{0, 0, 0} << 0;
    QTest::newRow("one stream") << QList<int>{24} << 0;
    QTest::newRow("no stream") << QList<int>{} << -1;
}

void tst_NetWorkDataShow::receivedAudioRow()
{
    QFETCH(QList<int>, rates);
    QFETCH(int, shown);
    ZeStatistics s = probe();
    s.peopleStats.audioRxStreams.resize(rates.size());
    for (int i = 0; i < rates.size(); ++i)
        s.peopleStats.audioRxStreams[i] = audio(_keep("codec" + QByteArray::number(i)), "", rates.at(i));
    NetWorkDataShow window;
    window.showStatistics(s);
    QTableWidget *table = window.table();
    int rows = 0;
    for (int row = 0; row < table->rowCount(); ++row) {
        if (rowTexts(table, row).at(1) != QStringLiteral("音频接收 "))
            continue;
        ++rows;
        QCOMPARE(rowTexts(table, row).at(2), QStringLiteral("codec%1").arg(shown));
    }
    QCOMPARE(rows, shown < 0 ? 0 : 1);
}

void tst_NetWorkDataShow::receivedNames_data()
{
    QTest::addColumn<QByteArray>("received");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Base64 of a UTF-8 name") << QByteArray("张伟 (Zhang)").toBase64() << QStringLiteral("张伟 (Zhang)");
    QTest::newRow("cut at its zero byte") << QByteArray("Ann\0tail", 8).toBase64() << QStringLiteral("Ann");
    QTest::newRow("not Base64: as received") << QByteArray("not*base64") << QStringLiteral("not*base64");
    QTest::newRow("markup, not Base64") << QByteArray("<img src=\"file:///etc/hosts\">")
                                        << QStringLiteral("<img src=\"file:///etc/hosts\">");
    QTest::newRow("markup in Base64") << QByteArray("<b>Bold</b>").toBase64() << QStringLiteral("<b>Bold</b>");
    QTest::newRow("empty") << QByteArray() << QString();
}

void tst_NetWorkDataShow::receivedNames()
{
    QFETCH(QByteArray, received);
    QFETCH(QString, shown);
    ZeStatistics s = probe();
    setStreams(s.peopleStats.videoRxStreams, {video("H264", _keep(received), 600, 25, "640x360")});
    NetWorkDataShow window;
    window.showStatistics(s);
    QTableWidget *table = window.table();
    const int row = table->rowCount() - 1;
    QCOMPARE(rowTexts(table, row).at(1), QStringLiteral("视频接收 "));
    NetworkCellWidget *name = cell(table, row, 0);
    QCOMPARE(name->text(), shown);
    // Names are never read as markup.
    QCOMPARE(name->findChild<QLabel *>()->textFormat(), Qt::PlainText);
}

void tst_NetWorkDataShow::oddRecordsAreShownAsGiven()
{
    // Null texts read as empty, counts below 1 as no streams.
    ZeStatistics s = probe();
    s.encryptionName = nullptr;
    setStreams(s.peopleStats.videoTxStreams, {video(nullptr, nullptr, 100, 15, nullptr)});
    setStreams(s.contentStats.videoRxStreams, {video("H264", "", 1, 1, "")});
    s.contentStats.videoRxStreams.count = -3;
    NetWorkDataShow window;
    window.showStatistics(s);
    QTableWidget *table = window.table();
    QCOMPARE(rowOf(table, QStringLiteral("内容分享")), -1);
    QCOMPARE(rowTexts(table, rowOf(table, QStringLiteral("加密算法"))).at(3), QString());
    QCOMPARE(rowTexts(table, table->rowCount() - 1), (QStringList{"", "视频发送 ", "", "", "15", "100"}));
    s.contentStats.videoRxStreams.count = 1; // the array frees what it holds
}

void tst_NetWorkDataShow::scrollPositionIsKept()
{
    ZeStatistics s = probe();
    s.peopleStats.videoRxStreams.resize(40);
    for (int i = 0; i < 40; ++i)
        s.peopleStats.videoRxStreams[i] = video("H264", _keep(QByteArray::number(i).toBase64()), 500, 15, "640x360");
    NetWorkDataShow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.showStatistics(s);
    QScrollBar *bar = window.table()->verticalScrollBar();
    QVERIFY2(bar->maximum() > 10, qPrintable(QString::number(bar->maximum())));
    const int middle = bar->maximum() / 2;
    bar->setValue(middle);
    window.showStatistics(s);
    QCOMPARE(bar->value(), middle);
}

void tst_NetWorkDataShow::cellsAreKeptWhileTheRowsStay()
{
    ZeStatistics s = probe();
    setStreams(s.peopleStats.videoRxStreams, {video("H264", _keep(QByteArray("Ann").toBase64()), 500, 15, "640x360")});
    NetWorkDataShow window;
    window.showStatistics(s);
    QTableWidget *table = window.table();
    const int last = table->rowCount() - 1;
    QPointer<NetworkCellWidget> rate = cell(table, last, 5);
    QVERIFY(rate);
    QCOMPARE(rate->text(), QStringLiteral("500"));

    // New figures and a new name in the same rows: the same cells, new texts.
    setStreams(s.peopleStats.videoRxStreams, {video("H265", _keep(QByteArray("Bo").toBase64()), 640, 30, "1280x720")});
    s.rttMs = 99;
    window.showStatistics(s);
    QCOMPARE(cell(table, last, 5), rate.data());
    QCOMPARE(rowTexts(table, last), (QStringList{"Bo", "视频接收 ", "H265", "1280x720", "30", "640"}));
    QCOMPARE(rowTexts(table, rowOf(table, QStringLiteral("发送 "))).at(4), QStringLiteral("99"));

    // Another stream: the rows change and every cell is made anew, spans and borders included.
    setStreams(s.peopleStats.videoRxStreams, {video("H264", "", 1, 1, ""), video("H264", "", 2, 2, "")});
    setStreams(s.contentStats.videoRxStreams, {video("H264", "", 3, 3, "1280x720")});
    window.showStatistics(s);
    QTRY_VERIFY(!rate);
    QCOMPARE(table->rowCount(), last + 1 + 4);
    const int content = rowOf(table, QStringLiteral("内容分享"));
    QVERIFY(content > 0);
    QCOMPARE(table->columnSpan(content + 1, 0), 2);
    QCOMPARE(cell(table, content + 1, 0)->type(), NetworkCellWidget::HeaderFirst);
}

void tst_NetWorkDataShow::refreshRunsOnlyWhileShown()
{
    NetWorkDataShow window;
    QVERIFY(!window.refreshTimer() || !window.refreshTimer()->isActive());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTimer *timer = window.refreshTimer();
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    window.hide();
    QVERIFY(!timer->isActive());
    window.show();
    QVERIFY(timer->isActive());
}

void tst_NetWorkDataShow::tickWithoutRecordKeepsTheTable()
{
    ZeStatistics s = probe();
    setStreams(s.peopleStats.audioTxStreams, {audio("OPUS", "Demo User", 40)});
    NetWorkDataShow window;
    window.showStatistics(s);
    QTableWidget *table = window.table();
    const int rows = table->rowCount();
    QWidget *first = table->cellWidget(2, 1);
    // Two ticks without a record: nothing changes, one line says so.
    QTimer *timer = nullptr;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    timer = window.refreshTimer();
    tickStatistics(timer);
    tickStatistics(timer);
    QCOMPARE(table->rowCount(), rows);
    QCOMPARE(table->cellWidget(2, 1), first);
    QCOMPARE(loggedCount(QStringLiteral("the engine gave no call statistics")), 1);
}

void tst_NetWorkDataShow::closeEmitsOnceAndStops()
{
    NetWorkDataShow window;
    QSignalSpy closed(&window, &NetWorkDataShow::closeNetWorkDataShow);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::mouseClick(window.form()->bt_close, Qt::LeftButton);
    QVERIFY(!window.isVisible());
    QCOMPARE(closed.count(), 1);
    QVERIFY(!window.refreshTimer()->isActive());
    // The owner closes it once more before deleting it.
    window.close();
    QCOMPARE(closed.count(), 1);
}

ZE_TEST_MAIN(tst_NetWorkDataShow)

#include "tst_NetWorkDataShow.moc"
