#include "PhoneAreaSelect.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>

// The country-code picker as its owners use it, while the country table is not in the resources.
class tst_PhoneAreaSelect : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void withoutTheTableNothingIsListedOrMatched();
    void outsidePressClosesAndIsSwallowed();
};

void tst_PhoneAreaSelect::withoutTheTableNothingIsListedOrMatched()
{
    PhoneAreaSelect picker(1, nullptr);
    QCOMPARE(picker.kind(), 1);
    QCOMPARE(picker.rowCount(), 0);
    for (const char *digits : {"", "1", "8613800000000", "+86"})
        QVERIFY(picker.matchCountryCode(QLatin1String(digits)).isEmpty());
    picker.resizeContent(276, 195);
    QCOMPARE(picker.size(), QSize(276, 195));
    QCOMPARE(picker.minimumSize(), QSize(276, 195));
    QCOMPARE(picker.maximumSize(), QSize(276, 195));
}

void tst_PhoneAreaSelect::outsidePressClosesAndIsSwallowed()
{
    QWidget owner;
    owner.resize(400, 400);
    auto *button = new QPushButton(QStringLiteral("elsewhere"), &owner);
    button->setGeometry(10, 350, 100, 30);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    auto *picker = new PhoneAreaSelect(0, nullptr);
    picker->setParent(&owner);
    picker->move(10, 10);
    picker->show();
    QVERIFY(picker->isVisible());
    QVERIFY(!ZeWidgetShot::save(&owner, QStringLiteral("PhoneAreaSelect-empty")).isEmpty());
    QSignalSpy clicked(button, &QPushButton::clicked);
    // A press over the picker passes on and leaves it open.
    QTest::mousePress(picker, Qt::LeftButton, {}, QPoint(20, 20));
    QVERIFY(picker->isVisible());
    QTest::mouseRelease(picker, Qt::LeftButton, {}, QPoint(20, 20));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!picker->isVisible());
    QCOMPARE(clicked.count(), 0);
    // Closed, it no longer watches the program's presses.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
}

ZE_TEST_MAIN(tst_PhoneAreaSelect)
#include "tst_PhoneAreaSelect.moc"
