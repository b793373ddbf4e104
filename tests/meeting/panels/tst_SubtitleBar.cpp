#include "SubtitleBar.h"
#include "ZeLabelTicker.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

const QColor kText(255, 255, 255);
const QColor kBackground(30, 90, 200);

// A video area stand-in that holds the bar as the meeting window's video frame does.
struct Area
{
    QWidget window;
    SubtitleBar *bar = nullptr;
    Area()
    {
        window.resize(800, 800);
        QPalette palette = window.palette();
        palette.setColor(QPalette::Window, QColor(40, 44, 52));
        window.setPalette(palette);
        window.setAutoFillBackground(true);
        bar = new SubtitleBar(&window);
        bar->hide();
    }
};

} // namespace

// The caption bar: where each caption goes, how it is written, and the scrolling that repeats.
class tst_SubtitleBar : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placement_data();
    void placement();
    void fontSizes_data();
    void fontSizes();
    void staticCaptionStopsTheScrolling();
    void scrollingRestartsOnShowResizeAndEnd();
    void announcesVisibility();
    void fixedHeightAndMouseTransparent();
};

void tst_SubtitleBar::placement_data()
{
    QTest::addColumn<int>("location");
    QTest::addColumn<bool>("scroll");
    QTest::addColumn<QPoint>("expected");
    // An area 600 high whose top is at y 100, left at x 20.
    QTest::newRow("top") << 0 << false << QPoint(20, 100);
    QTest::newRow("middle") << 1 << false << QPoint(20, 375);
    QTest::newRow("bottom") << 2 << true << QPoint(20, 650);
    QTest::newRow("unknown place: stays") << 3 << false << QPoint(7, 9);
}

void tst_SubtitleBar::placement()
{
    QFETCH(int, location);
    QFETCH(bool, scroll);
    QFETCH(QPoint, expected);
    Area area;
    area.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area.window));
    area.bar->move(7, 9);
    const QString text = scroll ? QStringLiteral("欢迎参加本周产品评审会议 Welcome to the weekly product review")
                                : QStringLiteral("欢迎参加本周产品评审会议 Welcome");
    area.bar->startSubtitle(location, scroll, 1, 760, 600, kText, kBackground, text, QPoint(20, 100));
    QVERIFY(area.bar->isVisible());
    QCOMPARE(area.bar->pos(), expected);
    QCOMPARE(area.bar->size(), QSize(760, 50));
    ZeWidgetShot::save(&area.window,
                       QStringLiteral("SubtitleBar-%1").arg(QString::fromLatin1(QTest::currentDataTag())));
}

void tst_SubtitleBar::fontSizes_data()
{
    QTest::addColumn<int>("sizeCode");
    QTest::addColumn<int>("pointSize");
    QTest::newRow("small") << 0 << 18;
    QTest::newRow("medium") << 1 << 22;
    QTest::newRow("large") << 2 << 26;
    QTest::newRow("unknown code: default size") << 5 << QFont().pointSize();
}

void tst_SubtitleBar::fontSizes()
{
    QFETCH(int, sizeCode);
    QFETCH(int, pointSize);
    Area area;
    area.bar->startSubtitle(0, true, sizeCode, 600, 400, kText, kBackground, QStringLiteral("text"), QPoint());
    QCOMPARE(area.bar->ticker()->font().pointSize(), pointSize);
    QCOMPARE(area.bar->label()->font().pointSize(), pointSize);
}

void tst_SubtitleBar::staticCaptionStopsTheScrolling()
{
    Area area;
    area.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area.window));
    area.bar->startSubtitle(0, true, 0, 600, 400, kText, kBackground, QStringLiteral("scrolling"), QPoint());
    QTRY_VERIFY(area.bar->ticker()->scrolledDistance() > 0);
    area.bar->startSubtitle(2, false, 0, 600, 400, QColor(255, 220, 0), QColor(0, 0, 0), QStringLiteral("静态字幕"),
                            QPoint());
    QVERIFY(!area.bar->ticker()->isVisible());
    QVERIFY(!area.bar->ticker()->isTicking());
    QVERIFY(area.bar->label()->isVisible());
    QCOMPARE(area.bar->label()->text(), QStringLiteral("静态字幕"));
    QCOMPARE(area.bar->label()->palette().color(area.bar->label()->foregroundRole()), QColor(255, 220, 0));
}

void tst_SubtitleBar::scrollingRestartsOnShowResizeAndEnd()
{
    Area area;
    area.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area.window));
    ZeLabelTicker *ticker = area.bar->ticker();
    area.bar->startSubtitle(0, true, 0, 200, 400, kText, kBackground, QStringLiteral("go"), QPoint());
    QTRY_VERIFY(ticker->scrolledDistance() > 10);
    // A resize starts the text again from the right edge.
    area.bar->resize(300, 50);
    QVERIFY(ticker->scrolledDistance() < 10);
    QTRY_VERIFY(ticker->scrolledDistance() > 10);
    area.bar->hide();
    area.bar->show();
    QVERIFY(ticker->scrolledDistance() < 10);
    QVERIFY(ticker->isTicking());
    // When the text has left the bar it comes round again.
    QSignalSpy finished(ticker, &ZeLabelTicker::finish);
    QVERIFY(finished.wait(10000));
    QVERIFY(ticker->isTicking());
}

void tst_SubtitleBar::announcesVisibility()
{
    Area area;
    area.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area.window));
    QSignalSpy visible(area.bar, &SubtitleBar::visibleChanged);
    area.bar->startSubtitle(1, false, 0, 600, 400, kText, kBackground, QStringLiteral("caption"), QPoint());
    area.bar->hide();
    QCOMPARE(visible.count(), 2);
    QCOMPARE(visible.at(0).at(0).toBool(), true);
    QCOMPARE(visible.at(1).at(0).toBool(), false);
}

void tst_SubtitleBar::fixedHeightAndMouseTransparent()
{
    SubtitleBar bar;
    bar.resize(500, 200);
    QCOMPARE(bar.height(), 50);
    QVERIFY(bar.testAttribute(Qt::WA_TransparentForMouseEvents));
}

ZE_TEST_MAIN(tst_SubtitleBar)
#include "tst_SubtitleBar.moc"
