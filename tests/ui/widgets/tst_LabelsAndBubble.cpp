#include "BaseLabel.h"
#include "ZeApplicationObserver.h"
#include "ZeBubbleWidget.h"
#include "ZeLabelTicker.h"
#include "ZeSystemInfo.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Counts the ticks of its own timer, so that a test knows on which tick something happened.
class CountingTicker : public ZeLabelTicker
{
public:
    using ZeLabelTicker::ZeLabelTicker;
    int ticks = 0;

protected:
    void timerEvent(QTimerEvent *event) override
    {
        if (isTicking())
            ++ticks;
        ZeLabelTicker::timerEvent(event);
    }
};

// The first tick on which distance = ticks * step exceeds textWidth + labelWidth - 1.
int ticksToFinish(int textWidth, int labelWidth, int step)
{
    return (textWidth + labelWidth - 1) / step + 1;
}

} // namespace

// The copy menu label, the caption ticker and the tip bubble.
class tst_LabelsAndBubble : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void copyNeedsASelection();
    void selectAllThenCopyTakesTheWholeText();
    void menuFollowsTheLanguage_data();
    void menuFollowsTheLanguage();
    void tickerFinishesWhenTheTextHasPassed_data();
    void tickerFinishesWhenTheTextHasPassed();
    void tickerStepIsClamped_data();
    void tickerStepIsClamped();
    void hidingStopsTheTimerButNotTheRun();
    void tickerParameters_data();
    void tickerParameters();
    void bubblePointerAndSize();
    void bubbleVariants();
};

void tst_LabelsAndBubble::initTestCase()
{
    // Probe answers of an ordinary processor: the ticker's step stays the caller's.
    ZeSystemInfo::setProbeSource([](const QString &) { return QByteArray(); });
}

void tst_LabelsAndBubble::copyNeedsASelection()
{
    BaseLabel label;
    label.setText(QStringLiteral("会议号：8000001"));
    label.setTextInteractionFlags(Qt::TextSelectableByMouse);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label));
    const QList<QAction *> actions = label.contextMenu()->actions();
    QCOMPARE(actions.size(), 3);
    QCOMPARE(actions.at(0), label.copyAction());
    QVERIFY(actions.at(1)->isSeparator());
    QCOMPARE(actions.at(2), label.selectAllAction());
    QCOMPARE(label.copyAction()->shortcut(), QKeySequence(QKeySequence::Copy));
    QCOMPARE(label.copyAction()->shortcutContext(), Qt::ApplicationShortcut);

    bool copyEnabled = true;
    bool selectAllEnabled = false;
    bool menuShown = false;
    QTimer::singleShot(0, &label, [&] {
        QMenu *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        menuShown = menu == label.contextMenu();
        copyEnabled = label.copyAction()->isEnabled();
        selectAllEnabled = label.selectAllAction()->isEnabled();
        if (menu)
            menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), label.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&label, &event);
    QVERIFY(menuShown);
    QVERIFY(!copyEnabled);
    QVERIFY(selectAllEnabled);
}

void tst_LabelsAndBubble::selectAllThenCopyTakesTheWholeText()
{
    BaseLabel label;
    label.setText(QStringLiteral("会议主题：产品评审"));
    label.setTextInteractionFlags(Qt::TextSelectableByMouse);
    QApplication::clipboard()->clear();
    label.selectAllAction()->trigger();
    QVERIFY(label.hasSelectedText());
    QCOMPARE(label.selectedText(), label.text());
    label.copyAction()->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("会议主题：产品评审"));
}

void tst_LabelsAndBubble::menuFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("copy");
    QTest::addColumn<QString>("selectAll");
    QTest::newRow("English") << QStringLiteral("en_US") << QStringLiteral("Copy\tCtrl+C")
                             << QStringLiteral("Select All\tCtrl+A");
    QTest::newRow("traditional Chinese") << QStringLiteral("zh_TW") << QStringLiteral("複製\tCtrl+C")
                                         << QStringLiteral("選擇全部\tCtrl+A");
    QTest::newRow("simplified Chinese") << QStringLiteral("zh_CN") << QStringLiteral("复制\tCtrl+C")
                                        << QStringLiteral("选择全部\tCtrl+A");
}

void tst_LabelsAndBubble::menuFollowsTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, copy);
    QFETCH(QString, selectAll);
    BaseLabel label;
    ZeApplicationObserver::instance()->setUpNewTranslator(language, true);
    QCOMPARE(ZeApplicationObserver::instance()->currentLanguage(), language);
    QTRY_COMPARE(label.copyAction()->text(), copy);
    QCOMPARE(label.selectAllAction()->text(), selectAll);
    // A label made afterwards starts in the current language.
    BaseLabel later;
    QCOMPARE(later.copyAction()->text(), copy);
}

void tst_LabelsAndBubble::tickerFinishesWhenTheTextHasPassed_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("caption") << QStringLiteral("主持人：欢迎大家参加本周的产品评审会议");
    QTest::newRow("empty text") << QString();
}

void tst_LabelsAndBubble::tickerFinishesWhenTheTextHasPassed()
{
    QFETCH(QString, text);
    CountingTicker ticker;
    ticker.resize(100, 24);
    ticker.setParam(QStringLiteral("Noto Sans CJK SC"), QStringLiteral("10"), QStringLiteral("255:255:255:255"),
                    QStringLiteral("10"), text);
    ticker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&ticker));
    const int textWidth = ticker.fontMetrics().horizontalAdvance(text);
    QSignalSpy finished(&ticker, &ZeLabelTicker::finish);
    ticker.start();
    ticker.start();
    QVERIFY(ticker.isRunning());
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(ticker.ticks, ticksToFinish(textWidth, 100, 10));
    QVERIFY(!ticker.isRunning());
    QVERIFY(!ticker.isTicking());
    QCOMPARE(ticker.scrolledDistance(), 0);
    QCOMPARE(ticker.getSText(), text);
}

void tst_LabelsAndBubble::tickerStepIsClamped_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("used");
    QTest::newRow("25 is used as 10") << QStringLiteral("25") << 10;
    QTest::newRow("negative is used as 0") << QStringLiteral("-3") << 0;
    QTest::newRow("not a number is 0") << QStringLiteral("fast") << 0;
}

void tst_LabelsAndBubble::tickerStepIsClamped()
{
    QFETCH(QString, step);
    QFETCH(int, used);
    CountingTicker ticker;
    ticker.resize(100, 24);
    ticker.setParam(QStringLiteral("Sans"), QStringLiteral("10"), QStringLiteral("0:0:0:255"), step,
                    QStringLiteral("字幕"));
    ticker.show();
    ticker.start();
    QTRY_VERIFY(ticker.ticks >= 2);
    QCOMPARE(ticker.step(), used);
    if (used == 0)
        QCOMPARE(ticker.scrolledDistance(), 0);
    ticker.stop();
    QVERIFY(!ticker.isTicking());
}

void tst_LabelsAndBubble::hidingStopsTheTimerButNotTheRun()
{
    ZeLabelTicker ticker;
    ticker.resize(200, 24);
    ticker.setTickerText(QStringLiteral("正在共享屏幕"));
    QCOMPARE(ticker.sizeHint(), ticker.fontMetrics().size(Qt::TextSingleLine, QStringLiteral("正在共享屏幕")));
    ticker.show();
    ticker.start();
    QVERIFY(ticker.isTicking());
    ticker.hide();
    QVERIFY(!ticker.isTicking());
    QVERIFY(ticker.isRunning());
    ticker.show();
    ticker.start();
    QVERIFY(!ticker.isTicking());
    ticker.stop();
    ticker.start();
    QVERIFY(ticker.isTicking());
    ticker.stop();
}

void tst_LabelsAndBubble::tickerParameters_data()
{
    QTest::addColumn<QString>("colors");
    QTest::addColumn<QString>("expected");
    QTest::newRow("four parts") << QStringLiteral("10:20:30:40") << QStringLiteral("rgba(10, 20, 30,40)");
    QTest::newRow("three parts fall back to red")
        << QStringLiteral("10:20:30") << QStringLiteral("rgba(255, 0, 0,255)");
    QTest::newRow("empty parts are parts") << QStringLiteral(":::") << QStringLiteral("rgba(, , ,)");
}

void tst_LabelsAndBubble::tickerParameters()
{
    QFETCH(QString, colors);
    QFETCH(QString, expected);
    ZeLabelTicker ticker;
    ticker.setParam(QStringLiteral("Noto Sans"), QStringLiteral("14"), colors, QStringLiteral("2"),
                    QStringLiteral("字幕"));
    QCOMPARE(ticker.styleSheet(),
             QStringLiteral("background-color: rgb(0, 0, 0);\ncolor: %1;\nfont: 14pt \"Noto Sans\";").arg(expected));
    QCOMPARE(ticker.step(), 2);
}

void tst_LabelsAndBubble::bubblePointerAndSize()
{
    ZeBubbleWidget bubble(QStringLiteral("不显示"), nullptr, ZeBubbleWidget::BottomCentred);
    auto *label = bubble.findChild<QLabel *>(QStringLiteral("text_label"));
    QCOMPARE(label->text(), QStringLiteral("会议中共享内容以独立窗口弹出"));
    bubble.setText(QStringLiteral("静音"));
    const QSize small = bubble.size();
    QCOMPARE(small, bubble.sizeHint());
    bubble.setText(QStringLiteral("开启后，入会时将自动打开摄像头，离开会议时关闭"));
    QVERIFY(bubble.size() != small);
    QCOMPARE(bubble.size(), bubble.sizeHint());
    bubble.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bubble));
    QVERIFY(qobject_cast<QGraphicsDropShadowEffect *>(bubble.graphicsEffect()));
    ZeWidgetShot::saveFromScreen(&bubble, QStringLiteral("ZeBubbleWidget_bottom"));

    const QRect frame = bubble.findChild<QFrame *>(QStringLiteral("content_frame"))->geometry();
    const int centre = bubble.width() / 2;
    const QPolygon pointer = bubble.pointerTriangle();
    QCOMPARE(pointer.size(), 3);
    QCOMPARE(pointer.at(0), QPoint(centre - 7, frame.y() + frame.height()));
    QCOMPARE(pointer.at(1), QPoint(centre, frame.y() + frame.height() + 10));
    QCOMPARE(pointer.at(2), QPoint(centre + 8, frame.y() + frame.height()));
    bubble.setStartPos(20);
    QCOMPARE(bubble.pointerTriangle().at(1).x(), centre + 20);
}

void tst_LabelsAndBubble::bubbleVariants()
{
    ZeBubbleWidget top(QString(), nullptr, ZeBubbleWidget::TopCentred);
    QCOMPARE(top.findChild<QGridLayout *>(QStringLiteral("gridLayout"))->contentsMargins(), QMargins(4, 8, 4, 4));
    top.setSingleLine(true);
    auto *label = top.findChild<QLabel *>(QStringLiteral("text_label"));
    QVERIFY(!label->wordWrap());
    QCOMPARE(label->styleSheet(), QStringLiteral("#text_label{background-color:#FAFBFD;border:none;"
                                                 "color: rgba(0, 0, 0, 0.6);font: 11px;}"));
    top.setSingleLine(false);
    QVERIFY(label->wordWrap());
    QVERIFY(label->styleSheet().contains(QLatin1String("font: 12px;")));
    top.setText(QStringLiteral("提示"));
    top.setStartPos(10);
    const QRect frame = top.findChild<QFrame *>(QStringLiteral("content_frame"))->geometry();
    QCOMPARE(top.pointerTriangle().at(1).y(), frame.y() - 4);

    ZeBubbleWidget start(QString(), nullptr, ZeBubbleWidget::TopAtStart);
    start.setStartPos(30);
    QCOMPARE(start.pointerTriangle(), QPolygon({QPoint(30, 6), QPoint(33, 0), QPoint(36, 6)}));
    ZeBubbleWidget none(QString(), nullptr, ZeBubbleWidget::TRIANGLETYPE(5));
    QVERIFY(none.pointerTriangle().isEmpty());
}

ZE_TEST_MAIN(tst_LabelsAndBubble)
#include "tst_LabelsAndBubble.moc"
