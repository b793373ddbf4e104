#include "MeetingWindow.h"
#include "MeetingWindowTestSession.h"
#include "NetWorkDataShow.h"
#include "NetworkCellWidget.h"
#include "ZeDebugWidget.h"
#include "ZeMeetingWindowMakers.h"
#include "ZeWidgetShot.h"
#include "ui_ZeDebugWidget.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

// The program's road to the diagnostics windows in a meeting: the makers the program registers,
// the meeting window's gestures, and the windows' figures from the stand-in's running call.
class tst_DiagnosticsMeetingRoad : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void statisticsByNetLevelDoubleClick();
    void debugPanelByClockRightDoubleClick();

private:
    template <typename T>
    static T *topLevel();
    static QStringList tableTexts(QTableWidget *table);

    MeetingWindowTestSession _session;
};

namespace {

const char kMeeting[] = "8300001";
const char kSharerUri[] = "30002@vemora.test";
constexpr int kGetStatisticsSlot = 137;

} // namespace

template <typename T>
T *tst_DiagnosticsMeetingRoad::topLevel()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<T *>(widget))
            return found;
    }
    return nullptr;
}

QStringList tst_DiagnosticsMeetingRoad::tableTexts(QTableWidget *table)
{
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            if (auto *cell = qobject_cast<NetworkCellWidget *>(table->cellWidget(row, column)))
                texts << cell->text();
        }
    }
    return texts;
}

void tst_DiagnosticsMeetingRoad::initTestCase()
{
    QString error;
    QVERIFY2(_session.start(&error), qPrintable(error));
    registerMeetingWindowMakers();
    QVERIFY(_session.open());
    QVERIFY(_session.join(QString::fromLatin1(kMeeting)));
}

void tst_DiagnosticsMeetingRoad::cleanupTestCase()
{
    _session.close();
}

void tst_DiagnosticsMeetingRoad::statisticsByNetLevelDoubleClick()
{
    MeetingWindow *window = _session.window();
    qint64 now = 1000000;
    window->setClickClock([&now] { return now; });
    auto *net = window->findChild<QPushButton *>(QStringLiteral("bt_net_level"));
    QVERIFY(net);
    QTest::mouseClick(net, Qt::LeftButton);
    now += 200;
    QTest::mouseClick(net, Qt::LeftButton);

    QPointer<NetWorkDataShow> statistics = topLevel<NetWorkDataShow>();
    QVERIFY(statistics);
    QVERIFY(QTest::qWaitForWindowExposed(statistics));
    // The table fills at the first tick of its refresh timer.
    QVERIFY(statistics->refreshTimer() && statistics->refreshTimer()->isActive());
    QVERIFY(QMetaObject::invokeMethod(statistics->refreshTimer(), "timeout", Qt::DirectConnection));
    QStringList texts = tableTexts(statistics->table());
    QVERIFY2(texts.contains(QStringLiteral("AES-256")), qPrintable(texts.join(QLatin1Char('|'))));
    QVERIFY(texts.contains(QStringLiteral("王小明")));
    QVERIFY(texts.contains(QStringLiteral("Bob Li")));
    QVERIFY(!texts.contains(QStringLiteral("1280x720")));
    // Later double clicks while it is open make no second window.
    now += 100;
    QTest::mouseClick(net, Qt::LeftButton);
    now += 100;
    QTest::mouseClick(net, Qt::LeftButton);
    int windows = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        windows += qobject_cast<NetWorkDataShow *>(widget) && !widget->isHidden() ? 1 : 0;
    QCOMPARE(windows, 1);

    // Content shared by a participant shows up at the next tick.
    _session.standin.setRemoteContent(kSharerUri, true);
    _session.settle();
    const int asked = _session.requests(kGetStatisticsSlot);
    QVERIFY(QMetaObject::invokeMethod(statistics->refreshTimer(), "timeout", Qt::DirectConnection));
    QCOMPARE(_session.requests(kGetStatisticsSlot), asked + 1);
    texts = tableTexts(statistics->table());
    QVERIFY(texts.contains(QStringLiteral("1280x720")));
    ZeWidgetShot::save(statistics, QStringLiteral("diagnostics_meeting_statistics"));

    // A tick without a record keeps what is shown.
    _session.standin.setAnswer(kGetStatisticsSlot, 0, {});
    QVERIFY(QMetaObject::invokeMethod(statistics->refreshTimer(), "timeout", Qt::DirectConnection));
    QCOMPARE(tableTexts(statistics->table()), texts);
    _session.standin.clearAnswer(kGetStatisticsSlot);
    _session.standin.setRemoteContent(kSharerUri, false);

    // Closed by its own button, the meeting window deletes it and a new double click opens another.
    QTest::mouseClick(statistics->findChild<QPushButton *>(QStringLiteral("bt_close")), Qt::LeftButton);
    QTRY_VERIFY(!statistics);
    now += 5000;
    QTest::mouseClick(net, Qt::LeftButton);
    now += 200;
    QTest::mouseClick(net, Qt::LeftButton);
    QPointer<NetWorkDataShow> again = topLevel<NetWorkDataShow>();
    QVERIFY(again);
    QVERIFY(again->isVisible());
    again->close();
    QTRY_VERIFY(!again);
}

void tst_DiagnosticsMeetingRoad::debugPanelByClockRightDoubleClick()
{
    MeetingWindow *window = _session.window();
    auto *clock = window->findChild<QLabel *>(QStringLiteral("tv_meeting_time"));
    QVERIFY(clock);
    // A left double click opens nothing.
    QTest::mouseDClick(clock, Qt::LeftButton);
    QVERIFY(!topLevel<ZeDebugWidget>());

    QTest::mouseDClick(clock, Qt::RightButton);
    QPointer<ZeDebugWidget> panel = topLevel<ZeDebugWidget>();
    QVERIFY(panel);
    QVERIFY(QTest::qWaitForWindowExposed(panel));
    const QString roster = panel->form()->roster_text->toPlainText();
    QVERIFY2(roster.contains(QStringLiteral("王小明")), qPrintable(roster));
    QVERIFY(panel->form()->etc_text->toPlainText().contains(QStringLiteral("AES-256")));
    ZeWidgetShot::save(panel, QStringLiteral("diagnostics_meeting_debug_panel"));

    // Closing hides it; the next gesture shows the same panel, which goes with the meeting.
    panel->close();
    QVERIFY(!panel->isVisible());
    QTest::mouseDClick(clock, Qt::RightButton);
    QCOMPARE(topLevel<ZeDebugWidget>(), panel.data());
    QVERIFY(panel->isVisible());
    _session.close();
    QTRY_VERIFY(!panel);
}

MEETING_WINDOW_TEST_MAIN(tst_DiagnosticsMeetingRoad)
#include "tst_DiagnosticsMeetingRoad.moc"
