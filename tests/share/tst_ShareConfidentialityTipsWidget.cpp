#include "ShareConfidentialityTipsWidget.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// One second of the countdown, without waiting for it.
void tick(ShareConfidentialityTipsWidget *warning)
{
    QTimer *timer = warning->countdownTimer();
    QVERIFY(timer && timer->isActive());
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

} // namespace

// The safety warning before a share: its countdown, its button that works only after it, and its
// place under the picker.
class tst_ShareConfidentialityTipsWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void countdownThenConfirm();
    void placedUnderTheAnchor_data();
    void placedUnderTheAnchor();
};

void tst_ShareConfidentialityTipsWidget::countdownThenConfirm()
{
    auto warning = std::make_unique<ShareConfidentialityTipsWidget>(nullptr, nullptr);
    warning->show();
    QVERIFY(QTest::qWaitForWindowExposed(warning.get()));
    QVERIFY(warning->isModal());
    auto *button = warning->findChild<QPushButton *>(QStringLiteral("confirmBtn"));
    auto *content = warning->findChild<QLabel *>(QStringLiteral("contentLabel"));
    QVERIFY(content->text().contains(QStringLiteral("<font color = #ff6666 >")));
    QVERIFY(content->text().contains(QStringLiteral("财务转账")));
    QCOMPARE(warning->countdownTimer()->interval(), 1000);
    QVERIFY(warning->styleSheet().contains(QStringLiteral("rgba(56, 118, 255, 0.3)")));
    ZeWidgetShot::saveFromScreen(warning.get(), QStringLiteral("share_warning_counting"));

    QSignalSpy confirmed(warning.get(), &ShareConfidentialityTipsWidget::confirm);
    for (int seconds = 5; seconds >= 1; --seconds) {
        QCOMPARE(button->text(), QStringLiteral("知道了(%1s)").arg(seconds));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(confirmed.count(), 0);
        tick(warning.get());
    }
    QCOMPARE(button->text(), QStringLiteral("知道了"));
    QCOMPARE(warning->remainingSeconds(), 0);
    // The countdown is over: its timer is gone and the button takes its full colour.
    QTRY_VERIFY(!warning->findChild<QTimer *>(QStringLiteral("countdownTimer")));
    QVERIFY(!warning->countdownTimer());
    QVERIFY(warning->styleSheet().contains(QStringLiteral("rgba(56, 118, 255, 1)")));
    QVERIFY(!warning->styleSheet().contains(QStringLiteral("##<qlineargradient>##")));
    ZeWidgetShot::saveFromScreen(warning.get(), QStringLiteral("share_warning_ready"));
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(confirmed.count(), 1);
    // Escape does not close it: only the meeting window does, after the confirmation.
    QTest::keyClick(warning.get(), Qt::Key_Escape);
    QVERIFY(warning->isVisible());
}

void tst_ShareConfidentialityTipsWidget::placedUnderTheAnchor_data()
{
    QTest::addColumn<QRect>("anchor");
    QTest::newRow("picker in the middle") << QRect(502, 212, 916, 656);
    QTest::newRow("odd width") << QRect(101, 50, 333, 200);
}

void tst_ShareConfidentialityTipsWidget::placedUnderTheAnchor()
{
    QFETCH(QRect, anchor);
    QWidget picker;
    picker.setGeometry(anchor);
    ShareConfidentialityTipsWidget warning(nullptr, &picker);
    const QRect area = picker.geometry();
    const int x = int(float((area.left() + area.right()) / 2) - float(warning.width()) / 2.0F);
    QCOMPARE(warning.pos(), QPoint(x, area.top() + 30));
    // Showing it keeps the place.
    warning.show();
    QVERIFY(QTest::qWaitForWindowExposed(&warning));
    QCOMPARE(warning.pos(), QPoint(x, area.top() + 30));
}

ZE_TEST_MAIN(tst_ShareConfidentialityTipsWidget)
#include "tst_ShareConfidentialityTipsWidget.moc"
