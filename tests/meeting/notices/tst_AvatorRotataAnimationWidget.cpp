#include "AvatorRotataAnimationWidget.h"

#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>

namespace {

// One turn step, as the widget's own timer delivers it.
void tick(AvatorRotataAnimationWidget &ring, int times)
{
    for (int i = 0; i < times; ++i) {
        QTimerEvent event(ring.timer()->timerId());
        QCoreApplication::sendEvent(ring.timer(), &event);
    }
}

QImage picture(AvatorRotataAnimationWidget &ring)
{
    return ring.grab().toImage();
}

} // namespace

// The ring: its angle runs 10 ... 360 and round again, it turns only while started, and the
// picture fills the widget.
class tst_AvatorRotataAnimationWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void angleRunsRoundInStepsOfTen_data();
    void angleRunsRoundInStepsOfTen();
    void stoppedRingIsDrawnUnturned();
    void pictureFillsAnySize();
};

void tst_AvatorRotataAnimationWidget::angleRunsRoundInStepsOfTen_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("angle");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("one") << 1 << 10;
    QTest::newRow("a full turn") << 36 << 360;
    QTest::newRow("past a full turn") << 37 << 10;
    QTest::newRow("two turns and a half") << 90 << 180;
}

void tst_AvatorRotataAnimationWidget::angleRunsRoundInStepsOfTen()
{
    QFETCH(int, ticks);
    QFETCH(int, angle);
    AvatorRotataAnimationWidget ring;
    QVERIFY(!ring.isRunning());
    ring.startCircle();
    QVERIFY(ring.isRunning());
    QCOMPARE(ring.timer()->interval(), 25);
    tick(ring, ticks);
    QCOMPARE(ring.angle(), angle);
}

void tst_AvatorRotataAnimationWidget::stoppedRingIsDrawnUnturned()
{
    AvatorRotataAnimationWidget fresh;
    fresh.resize(90, 90);
    const QImage unturned = picture(fresh);

    AvatorRotataAnimationWidget ring;
    ring.resize(90, 90);
    ring.startCircle();
    tick(ring, 9);
    QCOMPARE(ring.angle(), 90);
    const QImage turned = picture(ring);
    QVERIFY(turned != unturned);

    ring.stopCircel();
    QVERIFY(!ring.timer()->isActive());
    QCOMPARE(ring.angle(), 90);
    QCOMPARE(picture(ring), unturned);
    // Started again, it goes on from where it stopped.
    ring.startCircle();
    tick(ring, 1);
    QCOMPARE(ring.angle(), 100);
}

void tst_AvatorRotataAnimationWidget::pictureFillsAnySize()
{
    AvatorRotataAnimationWidget ring;
    ring.resize(160, 40);
    ring.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ring));
    const QImage image = picture(ring);
    // The ring's band touches all four edges of a non-square widget.
    const int midX = image.width() / 2, midY = image.height() / 2;
    QVERIFY(qAlpha(image.pixel(2, midY)) > 0);
    QVERIFY(qAlpha(image.pixel(image.width() - 3, midY)) > 0);
    QVERIFY(qAlpha(image.pixel(midX, 1)) > 0);
    QVERIFY(qAlpha(image.pixel(midX, image.height() - 2)) > 0);
    // ...and leaves its centre clear.
    QCOMPARE(qAlpha(image.pixel(midX, midY)), 0);
    ring.resize(90, 90);
    ZeWidgetShot::save(&ring, QStringLiteral("AvatorRotataAnimationWidget"));
}

ZE_TEST_MAIN(tst_AvatorRotataAnimationWidget)
#include "tst_AvatorRotataAnimationWidget.moc"
