#include "CloseMeetingAlert.h"

#include "NoticeTestSupport.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QPointer>
#include <QTest>

using namespace NoticeTestSupport;

// The leave and end chooser: each layout's texts and buttons, the answer of every button, no
// answer for the close button, and the log lines around the modal run.
class tst_CloseMeetingAlert : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void layoutShowsItsQuestion_data();
    void layoutShowsItsQuestion();
    void buttonGivesItsAnswer_data();
    void buttonGivesItsAnswer();
    void closeButtonAnswersNothing();
    void emptyCallbackOnlyCloses();
    void answerOutsideTheLayouts();
};

void tst_CloseMeetingAlert::initTestCase()
{
    captureLog();
}

void tst_CloseMeetingAlert::layoutShowsItsQuestion_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QList<int>>("styles");
    QTest::newRow("leave") << 0 << QStringList{"退出会议", "关闭窗口退出会议，是否确认"}
                           << QStringList{"取消", "确定"} << QList<int>{0, 1};
    QTest::newRow("host end") << 1
                              << QStringList{"离开会议", "离开会议前，您可以在会控中设置联席主持人继续主持会议"}
                              << QStringList{"取消", "结束全体会议", "离开会议"} << QList<int>{0, 0, 2};
    QTest::newRow("host leave") << 2
                                << QStringList{"离开会议", "离开会议前，您可以在会控中设置联席主持人继续主持会议"}
                                << QStringList{"取消", "离开会议"} << QList<int>{0, 2};
    QTest::newRow("join new") << 3 << QStringList{"加入会议", "您已经在会议中，是否离开当前会议，加入新会议"}
                              << QStringList{"取消", "离开会议"} << QList<int>{0, 1};
}

void tst_CloseMeetingAlert::layoutShowsItsQuestion()
{
    QFETCH(int, type);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, buttons);
    QFETCH(QList<int>, styles);
    CloseMeetingAlert alert;
    QStringList seenLabels, seenButtons;
    QList<int> seenStyles;
    whenModal([&] {
        seenLabels = visibleLabelTexts(&alert);
        seenButtons = buttonTexts(&alert);
        seenStyles = buttonStyles(&alert);
        ZeWidgetShot::save(&alert, QStringLiteral("CloseMeetingAlert_%1").arg(type));
        pressClose(&alert);
    });
    alert.showWithType(CloseMeetingAlertType(type), nullptr);
    for (const QString &label : labels)
        QVERIFY2(seenLabels.contains(label), qPrintable(seenLabels.join('|')));
    QCOMPARE(seenButtons, buttons);
    QCOMPARE(seenStyles, styles);
}

void tst_CloseMeetingAlert::buttonGivesItsAnswer_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("sign");
    QTest::addColumn<int>("answer");
    QTest::newRow("leave: cancel") << 0 << 0 << 0;
    QTest::newRow("leave: sure") << 0 << 1 << 1;
    QTest::newRow("host end: cancel") << 1 << 0 << 0;
    QTest::newRow("host end: end for all") << 1 << 1 << 2;
    QTest::newRow("host end: leave") << 1 << 2 << 1;
    QTest::newRow("host leave: cancel") << 2 << 0 << 0;
    QTest::newRow("host leave: leave") << 2 << 1 << 1;
    QTest::newRow("join new: cancel") << 3 << 0 << 0;
    QTest::newRow("join new: leave") << 3 << 1 << 1;
}

void tst_CloseMeetingAlert::buttonGivesItsAnswer()
{
    QFETCH(int, type);
    QFETCH(int, sign);
    QFETCH(int, answer);
    logLines().clear();
    QList<int> answers;
    bool closedBeforeAnswer = false;
    auto *alert = new CloseMeetingAlert;
    whenModal([&] { press(buttonWithSign(alert, sign)); });
    alert->showWithType(CloseMeetingAlertType(type), [&](CloseMeetingAlertClickedType clicked) {
        answers << int(clicked);
        closedBeforeAnswer = !alert->isVisible();
        logLines() << QStringLiteral("answer");
    });
    // The answer came once, from inside the modal run, after the dialog had closed.
    QCOMPARE(answers, QList<int>{answer});
    QVERIFY(closedBeforeAnswer);
    QCOMPARE(logLines().first(), QStringLiteral("UI showWithType enter"));
    QCOMPARE(logLines().last(), QStringLiteral("UI showWithType end"));
    QVERIFY(logLines().indexOf(QStringLiteral("answer")) < logLines().size() - 1);
    delete alert;
    QCOMPARE(logLines().last(), QStringLiteral("UI CloseMeetingAlert delloc"));
}

void tst_CloseMeetingAlert::closeButtonAnswersNothing()
{
    CloseMeetingAlert alert;
    int answers = 0;
    whenModal([&] { pressClose(&alert); });
    alert.showWithType(CloseMeetingAlertEnd, [&](CloseMeetingAlertClickedType) { ++answers; });
    QCOMPARE(answers, 0);
    QVERIFY(!alert.isVisible());
}

void tst_CloseMeetingAlert::emptyCallbackOnlyCloses()
{
    CloseMeetingAlert alert;
    whenModal([&] { press(buttonWithSign(&alert, 1)); });
    alert.showWithType(CloseMeetingAlertLeave, nullptr);
    QVERIFY(!alert.isVisible());
}

void tst_CloseMeetingAlert::answerOutsideTheLayouts()
{
    QCOMPARE(CloseMeetingAlert::answerFor(7, 1), CloseMeetingAlertClickedCancel);
    QCOMPARE(CloseMeetingAlert::answerFor(-1, 2), CloseMeetingAlertClickedCancel);
    QCOMPARE(CloseMeetingAlert::answerFor(7, 0), CloseMeetingAlertClickedCancel);
}

ZE_TEST_MAIN(tst_CloseMeetingAlert)
#include "tst_CloseMeetingAlert.moc"
