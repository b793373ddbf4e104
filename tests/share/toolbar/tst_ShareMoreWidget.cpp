#include "ShareMoreWidget.h"
#include "ZeTestMain.h"
#include "ZeTools.h"
#include "ZeWidgetShot.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// The share toolbar's more menu: a choice hides it before it reports, greyed entries still
// report, the unread badge's texts, transparency and geometry, and its place on every show.
class tst_ShareMoreWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void choiceHidesThenReports_data();
    void choiceHidesThenReports();
    void greyedEntryStillReports();
    void unknownOptionChangesNothing();
    void badge_data();
    void badge();
    void zeroKeepsThePlace();
};

void tst_ShareMoreWidget::choiceHidesThenReports_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("text");
    QTest::newRow("settings") << 9 << "设置";
    QTest::newRow("keypad") << 10 << "键盘";
    QTest::newRow("hang up") << 11 << "挂断";
    QTest::newRow("chat") << 12 << "聊天";
}

void tst_ShareMoreWidget::choiceHidesThenReports()
{
    QFETCH(int, option);
    QFETCH(QString, text);
    ShareMoreWidget menu;
    QVERIFY(menu.isHidden());
    menu.showWithAnchor(QPoint(100, 80));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QCOMPARE(menu.pos(), QPoint(100, 80));
    auto *entry = menu.findChild<QPushButton *>(QStringLiteral("button_%1").arg(option));
    QVERIFY(entry);
    QCOMPARE(entry->text(), text);
    bool hiddenWhenReported = false;
    QSignalSpy clicks(&menu, &ShareMoreWidget::click);
    connect(&menu, &ShareMoreWidget::click, this, [&] { hiddenWhenReported = menu.isHidden(); });
    QTest::mouseClick(entry, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(int(clicks.first().at(0).value<ShareMoreOption>()), option);
    QVERIFY(hiddenWhenReported);
}

void tst_ShareMoreWidget::greyedEntryStillReports()
{
    ShareMoreWidget menu;
    menu.setEnable(ShareMoreOption_Chat, false);
    auto *chat = menu.findChild<QPushButton *>(QStringLiteral("button_12"));
    QVERIFY(chat->styleSheet().contains(QLatin1String("color:#99FFFFFF;")));
    QVERIFY(!chat->styleSheet().contains(QLatin1String(":hover")));
    menu.showWithAnchor(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    ZeWidgetShot::save(&menu, QStringLiteral("ShareMoreWidget_chat_greyed"));
    QSignalSpy clicks(&menu, &ShareMoreWidget::click);
    QTest::mouseClick(chat, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    menu.setEnable(ShareMoreOption_Chat, true);
    QVERIFY(chat->styleSheet().contains(QLatin1String("color:#FFFFFF;")));
}

void tst_ShareMoreWidget::unknownOptionChangesNothing()
{
    ShareMoreWidget menu;
    const auto entries = menu.findChildren<QPushButton *>();
    QStringList before;
    for (const QPushButton *entry : entries)
        before << entry->styleSheet();
    menu.setEnable(ShareMoreOption(13), false);
    QStringList after;
    for (const QPushButton *entry : entries)
        after << entry->styleSheet();
    QCOMPARE(after, before);
}

void tst_ShareMoreWidget::badge_data()
{
    QTest::addColumn<uint>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("1") << 1u << "1";
    QTest::newRow("99") << 99u << "99";
    QTest::newRow("100") << 100u << "···";
}

void tst_ShareMoreWidget::badge()
{
    QFETCH(uint, count);
    QFETCH(QString, text);
    ShareMoreWidget menu;
    menu.updateMessageNumber(count);
    QLabel *badge = menu.badge();
    QCOMPARE(badge->text(), text);
    QVERIFY(badge->styleSheet().contains(QLatin1String("background-color:#EF3737;")));
    const auto *chat = menu.findChild<QPushButton *>(QStringLiteral("button_12"));
    menu.showWithAnchor(QPoint(20, 20));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    // Placed again on the show, with the entry where the layout finally put it.
    const QRect entry(chat->mapTo(&menu, QPoint(0, 0)), chat->size());
    const int textWidth = ZeTools::horizontalAdvance(badge->fontMetrics(), text);
    QCOMPARE(badge->geometry(),
             QRect(entry.right() - textWidth - 22, entry.top() + (entry.height() - 18) / 2, textWidth + 12, 18));
    QVERIFY(badge->testAttribute(Qt::WA_TransparentForMouseEvents));
    ZeWidgetShot::save(&menu, QStringLiteral("ShareMoreWidget_badge_%1").arg(count));
}

void tst_ShareMoreWidget::zeroKeepsThePlace()
{
    ShareMoreWidget menu;
    menu.showWithAnchor(QPoint(20, 20));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    menu.updateMessageNumber(100);
    const QRect shown = menu.badge()->geometry();
    menu.updateMessageNumber(0);
    QCOMPARE(menu.badge()->text(), QStringLiteral("···"));
    QCOMPARE(menu.badge()->geometry(), shown);
    QVERIFY(menu.badge()->isVisible());
    QVERIFY(menu.badge()->styleSheet().contains(QLatin1String("color:#00FFFFFF;")));
}

ZE_TEST_MAIN(tst_ShareMoreWidget)
#include "tst_ShareMoreWidget.moc"
