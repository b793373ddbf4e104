#include "ZeMenuItem.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString kListIcon = QStringLiteral(":/res/Common/title_min.png");
const QString kHoverIcon = QStringLiteral(":/res/Common/line_edit_clear.png");
const QString kSelectedIcon = QStringLiteral(":/res/dialog/dialog-succes.png");

QVector<ZeMenuItemContent> threeStates()
{
    return {
        {QStringLiteral("list-loop"), QStringLiteral("列表循环"), QStringLiteral("#393946"), kListIcon},
        {QStringLiteral("ignored"), QStringLiteral("列表循环 "), QStringLiteral("#3876FF"), kHoverIcon},
        {QStringLiteral("ignored"), QStringLiteral("列表循环  "), QStringLiteral("#53bbff"), kSelectedIcon},
    };
}

QPushButton *titleOf(ZeMenuItem &item)
{
    return item.findChild<QPushButton *>(QStringLiteral("title"));
}

QLabel *iconOf(ZeMenuItem &item)
{
    return item.findChild<QLabel *>(QStringLiteral("icon"));
}

void sendZeMenuItem(ZeMenuItem &item, QEvent::Type type)
{
    QEvent event(type);
    QApplication::sendEvent(&item, &event);
}

} // namespace

// A pop-up menu row: its look per state, hover changes ignored while selected, presses reported
// with the first content's payload.
class tst_ZeMenuItem : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void statesChangeTheLook();
    void selectedRowIgnoresHover();
    void titleButtonPressIsDeliveredLater();
    void emptyTextKeepsTheTitleAndMissingIconHidesIt();
    void stateWithoutContentChangesNothing();
    void sizeSpaceAndMargins();
};

void tst_ZeMenuItem::statesChangeTheLook()
{
    ZeMenuItem item(threeStates());
    item.show();
    QVERIFY(QTest::qWaitForWindowExposed(&item));
    ZeWidgetShot::save(&item, QStringLiteral("ZeMenuItem_normal"));
    QCOMPARE(item.state(), ZeMenuItemNormal);
    QCOMPARE(titleOf(item)->text(), QStringLiteral("列表循环"));
    QCOMPARE(titleOf(item)->styleSheet(), QStringLiteral("font-size:12px;color: #393946;"));
    QCOMPARE(iconOf(item)->pixmap(Qt::ReturnByValue).size(), QSize(16, 16));

    sendZeMenuItem(item, QEvent::Enter);
    QCOMPARE(item.state(), ZeMenuItemHover);
    QCOMPARE(titleOf(item)->styleSheet(), QStringLiteral("font-size:12px;color: #3876FF;"));
    sendZeMenuItem(item, QEvent::Leave);
    QCOMPARE(item.state(), ZeMenuItemNormal);

    QSignalSpy pressed(&item, &ZeMenuItem::pressed);
    QTest::mousePress(&item, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QCOMPARE(item.state(), ZeMenuItemSelected);
    QCOMPARE(titleOf(item)->styleSheet(), QStringLiteral("font-size:12px;color: #53bbff;"));
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.at(0).at(0).value<QVariant>().toString(), QStringLiteral("list-loop"));
}

void tst_ZeMenuItem::selectedRowIgnoresHover()
{
    ZeMenuItem item(threeStates());
    item.setSelected(true);
    sendZeMenuItem(item, QEvent::Enter);
    QCOMPARE(item.state(), ZeMenuItemSelected);
    sendZeMenuItem(item, QEvent::Leave);
    QCOMPARE(item.state(), ZeMenuItemSelected);
    item.setSelected(false);
    QCOMPARE(item.state(), ZeMenuItemNormal);
    sendZeMenuItem(item, QEvent::Enter);
    QCOMPARE(item.state(), ZeMenuItemHover);
}

void tst_ZeMenuItem::titleButtonPressIsDeliveredLater()
{
    ZeMenuItem item(threeStates());
    item.show();
    QVERIFY(QTest::qWaitForWindowExposed(&item));
    QSignalSpy pressed(&item, &ZeMenuItem::pressed);
    QTest::mousePress(titleOf(item), Qt::LeftButton);
    QCOMPARE(pressed.count(), 0);
    QTRY_COMPARE(pressed.count(), 1);
    QCOMPARE(item.state(), ZeMenuItemSelected);
    QTest::mouseRelease(titleOf(item), Qt::LeftButton);
}

void tst_ZeMenuItem::emptyTextKeepsTheTitleAndMissingIconHidesIt()
{
    QVector<ZeMenuItemContent> contents{
        {42, QStringLiteral("随机播放"), QStringLiteral("#393946"), QString()},
        {0, QString(), QStringLiteral("#3876FF"), kHoverIcon},
    };
    ZeMenuItem item(contents);
    item.show();
    QVERIFY(iconOf(item)->isHidden());
    sendZeMenuItem(item, QEvent::Enter);
    QCOMPARE(titleOf(item)->text(), QStringLiteral("随机播放"));
    // The picture goes into the hidden label, which stays hidden.
    QVERIFY(!iconOf(item)->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(iconOf(item)->isHidden());
    QSignalSpy pressed(&item, &ZeMenuItem::pressed);
    QTest::mousePress(&item, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    QCOMPARE(pressed.at(0).at(0).value<QVariant>().toInt(), 42);
}

void tst_ZeMenuItem::stateWithoutContentChangesNothing()
{
    ZeMenuItem item({{1, QStringLiteral("单曲循环"), QStringLiteral("#393946"), kListIcon}});
    sendZeMenuItem(item, QEvent::Enter);
    QCOMPARE(item.state(), ZeMenuItemNormal);
    item.setSelected(true);
    QCOMPARE(item.state(), ZeMenuItemNormal);
    item.setContent(ZeMenuItemSelected, {1, QStringLiteral("单曲循环"), QStringLiteral("#53bbff"), kListIcon});
    // Stored, not shown, until the state is entered.
    QCOMPARE(titleOf(item)->styleSheet(), QStringLiteral("font-size:12px;color: #393946;"));
    item.setSelected(true);
    QCOMPARE(item.state(), ZeMenuItemSelected);
    QCOMPARE(titleOf(item)->styleSheet(), QStringLiteral("font-size:12px;color: #53bbff;"));
}

void tst_ZeMenuItem::sizeSpaceAndMargins()
{
    ZeMenuItem item(threeStates());
    item.setIconSize(24, 24);
    QCOMPARE(iconOf(item)->size(), QSize(24, 24));
    QCOMPARE(iconOf(item)->pixmap(Qt::ReturnByValue).size(), QSize(24, 24));
    item.setMargin(4, 6, 8, 10);
    QCOMPARE(item.layout()->contentsMargins(), QMargins(0, 4, 0, 8));
    QCOMPARE(item.findChild<QWidget *>(QStringLiteral("widget"))->layout()->contentsMargins(), QMargins(10, 0, 6, 0));
    item.show();
    QVERIFY(QTest::qWaitForWindowExposed(&item));
    const int gapBefore = titleOf(item)->x() - iconOf(item)->geometry().right();
    item.setSpace(4);
    QTRY_COMPARE(titleOf(item)->x() - iconOf(item)->geometry().right(), gapBefore - 8);

    ZeMenuItem bare({{0, QStringLiteral("顺序播放"), QStringLiteral("#393946"), QString()}});
    bare.setIconSize(20, 20);
    QCOMPARE(iconOf(bare)->size(), QSize(20, 20));
    QVERIFY(iconOf(bare)->pixmap(Qt::ReturnByValue).isNull());
}

ZE_TEST_MAIN(tst_ZeMenuItem)
#include "tst_ZeMenuItem.moc"
