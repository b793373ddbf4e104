#include "ZeTestMain.h"
#include "ZeWatermark.h"
#include "ZeWatermarkPrivate.h"
#include "ZeWidgetShot.h"

#include <QPainter>
#include <QTest>

#include <cmath>

namespace {

bool anyInk(const QImage &image, const QRect &area)
{
    const QRect box = area & image.rect();
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

QImage patternOf(ZeWatermark &mark)
{
    return mark.d()->watermarkPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// The watermark pattern: when it shows at all, when it is rebuilt, where its first copy sits and
// the rectangle it leaves clear.
class tst_ZeWatermark : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void emptyTextNeverShows();
    void onlyChangesMarkThePatternDirty();
    void firstCopySitsAtTheMargins();
    void filterMaskLeavesItsRectangleClear();
    void screenOfAnotherPixelRatioRebuilds();
};

void tst_ZeWatermark::emptyTextNeverShows()
{
    QWidget window;
    window.resize(400, 300);
    auto *mark = new ZeWatermark(&window);
    mark->resize(400, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    mark->show();
    QVERIFY(!mark->isVisible());
    mark->setVisible(true);
    QVERIFY(!mark->isVisible());
    QVERIFY(mark->d()->watermarkPixmap().isNull());
    mark->setWatermark(QStringLiteral("会议水印 1234"));
    mark->show();
    QVERIFY(mark->isVisible());
    QVERIFY(!mark->d()->watermarkPixmap().isNull());
}

void tst_ZeWatermark::onlyChangesMarkThePatternDirty()
{
    ZeWatermark mark;
    mark.resize(300, 200);
    mark.setWatermark(QStringLiteral("A"));
    patternOf(mark);
    QVERIFY(!mark.d()->dirty);
    mark.setWatermark(QStringLiteral("A"));
    mark.setRowSpacing(120);
    mark.setTextColor(QColor(255, 255, 255, 55));
    QVERIFY(!mark.d()->dirty);
    mark.setWatermark(QStringLiteral("B"));
    QVERIFY(mark.d()->dirty);
    patternOf(mark);
    mark.resize(301, 200);
    QVERIFY(mark.d()->dirty);
}

void tst_ZeWatermark::firstCopySitsAtTheMargins()
{
    // The requested family is not installed here; the copies are laid out from whatever font Qt
    // picked, so the expected place comes from that font's metrics.
    ZeWatermark mark;
    mark.resize(1920, 1080);
    mark.setWatermark(QStringLiteral("张三 zhangsan 8000001"));
    const QImage image = patternOf(mark);
    QCOMPARE(image.size(), QSize(1920, 1080));
    const QFontMetrics metrics(mark.d()->font);
    const int tw = metrics.horizontalAdvance(mark.d()->text) + 2;
    const int th = metrics.height();
    const int a = qRound(th * 0.5 * 0.49999999999999994);
    const int x0 = 20 + a + 1;
    const int y0 = 1060;
    // Ink rises to the right of the first baseline origin ...
    const int rise = qRound(tw * 0.5);
    QVERIFY(anyInk(image, QRect(QPoint(x0, y0 - rise - th), QPoint(x0 + qRound(tw * 0.8660254037844387), y0))));
    // ... and nothing lies left of it near the bottom, or below the margin.
    QVERIFY(!anyInk(image, QRect(QPoint(0, y0 - th), QPoint(x0 - th, 1079))));
    QVERIFY(!anyInk(image, QRect(QPoint(0, y0 + th), QPoint(1919, 1079))));
    QWidget window;
    window.resize(960, 540);
    window.setStyleSheet(QStringLiteral("background-color: rgb(40, 70, 110);"));
    auto *shown = new ZeWatermark(&window);
    shown->resize(960, 540);
    shown->setWatermark(mark.d()->text);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ZeWidgetShot::save(&window, QStringLiteral("ZeWatermark-960x540"));
}

void tst_ZeWatermark::filterMaskLeavesItsRectangleClear()
{
    ZeWatermark mark;
    mark.resize(800, 450);
    mark.setRowSpacing(10);
    mark.setColumnSpacing(10);
    mark.setWatermark(QStringLiteral("WWWWWWWW"));
    const QRect corner(QPoint(0, 338), QPoint(199, 449));
    QVERIFY(!mark.isFilterMask());
    QVERIFY(anyInk(patternOf(mark), corner));
    mark.setFilterMask(corner);
    QVERIFY(mark.isFilterMask());
    const QImage masked = patternOf(mark);
    QVERIFY(!anyInk(masked, corner));
    QVERIFY(anyInk(masked, QRect(QPoint(200, 0), QPoint(799, 449))));
    mark.setFilterMask(QRect());
    QVERIFY(!mark.isFilterMask());
    QVERIFY(anyInk(patternOf(mark), corner));
}

void tst_ZeWatermark::screenOfAnotherPixelRatioRebuilds()
{
    ZeWatermark mark;
    mark.resize(200, 100);
    mark.setWatermark(QStringLiteral("ratio"));
    patternOf(mark);
    QEvent sameScreen(QEvent::ScreenChangeInternal);
    QCoreApplication::sendEvent(&mark, &sameScreen);
    QVERIFY(!mark.d()->dirty);
    // The cached pattern was made for another ratio than the widget's screen now has.
    mark.d()->pixmap.setDevicePixelRatio(2.0);
    QEvent otherScreen(QEvent::ScreenChangeInternal);
    QCoreApplication::sendEvent(&mark, &otherScreen);
    QVERIFY(mark.d()->dirty);
    QCOMPARE(mark.d()->watermarkPixmap().devicePixelRatioF(), mark.devicePixelRatioF());
}

ZE_TEST_MAIN(tst_ZeWatermark)
#include "tst_ZeWatermark.moc"
