#include "ImageButton.h"
#include "NetTestDTDialog.h"
#include "NetTestDialog.h"
#include "ZeTestEnglish.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"
#include "ui_NetTestDTDialog.h"
#include "ui_NetTestDialog.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

// The network test dialog and its details, run as the general settings page runs them; the
// timers are driven through their objects.
class tst_NetTestDialogs : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void percentageByTicks_data();
    void percentageByTicks();
    void levels_data();
    void levels();
    void resultLinesAreWhole_data();
    void resultLinesAreWhole();
    void resultsEndTheRun_data();
    void resultsEndTheRun();
    void closeDuringTheTestStopsIt();
    void spinGoesOnAcrossRuns();
    void errorPage();
    void noAnswerEndsOnTheErrorPage();
    void languageChangeEmptiesTheResults();
    void details_data();
    void details();
    void detailsLanguageChange();

private:
    QWidget *_owner = nullptr; // the settings page's top-level window
};

namespace {

// One tick of a timer, as if it had run out.
void tickNetTest(QTimer *timer)
{
    QVERIFY(timer);
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
}

// Ends the modal run that is about to start, once the dialog is up.
void answerWhenShown(QDialog *dialog, std::function<void()> action)
{
    auto *poll = new QTimer(dialog);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, dialog, [dialog, poll, action] {
        if (!dialog->isVisible())
            return;
        poll->deleteLater();
        poll->stop();
        action();
    });
    poll->start();
}

// A translator that answers every text of a context with the same word.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QString::fromUtf8(sourceText).isEmpty() ? QString() : QStringLiteral("T");
    }
    bool isEmpty() const override { return false; }
};

} // namespace

void tst_NetTestDialogs::init()
{
    _owner = new QWidget(nullptr);
    _owner->resize(800, 600);
    _owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(_owner));
}

void tst_NetTestDialogs::cleanup()
{
    delete _owner;
    _owner = nullptr;
}

void tst_NetTestDialogs::percentageByTicks_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("shown");
    QTest::newRow("at the start, without a percent sign") << 0 << "0";
    for (const auto &row : QList<QPair<int, int>>{{1, 3},   {3, 10},  {20, 70}, {21, 71}, {30, 80}, {31, 80},
                                                  {50, 90}, {54, 90}, {55, 91}, {89, 98}, {90, 99}, {119, 99}})
        QTest::newRow(qPrintable(QStringLiteral("%1 s").arg(row.first))) << row.first << QStringLiteral("%1%").arg(row.second);
}

void tst_NetTestDialogs::percentageByTicks()
{
    QFETCH(int, ticks);
    QFETCH(QString, shown);
    NetTestDialog dialog(_owner);
    dialog.startNetTest(QStringLiteral("系统默认"));
    for (int i = 0; i < ticks; ++i)
        tickNetTest(dialog.progressTimer());
    QCOMPARE(dialog.tickCount(), ticks);
    QCOMPARE(dialog.form()->labelProgress->text(), shown);
    QCOMPARE(dialog.form()->stackedWidget->currentIndex(), 0);
    QCOMPARE(dialog.form()->lb_line->text(), QStringLiteral(": 系统默认"));
}

void tst_NetTestDialogs::levels_data()
{
    QTest::addColumn<int>("rx");
    QTest::addColumn<int>("tx");
    QTest::addColumn<QString>("rxWord");
    QTest::addColumn<QString>("txWord");
    QTest::newRow("0 and 3, each its own") << 0 << 3 << "非常好" << "较弱";
    QTest::newRow("1 and 2") << 1 << 2 << "较好" << "一般";
    QTest::newRow("4 and -1: the weakest") << 4 << -1 << "很弱" << "很弱";
    QTest::newRow("far out of range") << 1000 << -1000 << "很弱" << "很弱";
}

void tst_NetTestDialogs::levels()
{
    QFETCH(int, rx);
    QFETCH(int, tx);
    QFETCH(QString, rxWord);
    QFETCH(QString, txWord);
    NetTestDialog dialog(_owner);
    dialog.startNetTest(QStringLiteral("公共线路1:Beijing-外网"));
    dialog.setNetTestResult(rx, tx);
    Ui_NetTestDialog *ui = dialog.form();
    QCOMPARE(ui->stackedWidget->currentIndex(), 1);
    QCOMPARE(ui->labelDownResult->text(), rxWord);
    QCOMPARE(ui->labelUpResult->text(), txWord);
    QVERIFY(!ui->labelImageDown->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!ui->labelImageUp->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(!dialog.spinTimer()->isActive() && !dialog.progressTimer()->isActive());
    if (rx == 0) {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        ZeWidgetShot::saveFromScreen(&dialog, QStringLiteral("net_test_result"));
    }
}

// Each result line shows whole: where the words fit (Chinese) the columns keep their 70 px margins
// and 83 px between them; longer words (English) take the room from both.
void tst_NetTestDialogs::resultLinesAreWhole_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("rx");
    QTest::addColumn<int>("tx");
    QTest::newRow("Chinese, the best") << false << 0 << 0;
    QTest::newRow("Chinese, the weakest") << false << 4 << 4;
    QTest::newRow("English, the best") << true << 0 << 0;
    QTest::newRow("English, the weakest") << true << 4 << 4;
    QTest::newRow("English, best and weakest") << true << 0 << 4;
}

void tst_NetTestDialogs::resultLinesAreWhole()
{
    QFETCH(bool, english);
    QFETCH(int, rx);
    QFETCH(int, tx);
    const ZeTestEnglish inEnglish(english);
    QVERIFY(inEnglish.ready());
    NetTestDialog dialog(_owner);
    dialog.startNetTest(QStringLiteral("公共线路1"));
    dialog.setNetTestResult(rx, tx);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Ui_NetTestDialog *ui = dialog.form();
    QTRY_VERIFY(ui->labelUpResult->width() > 0);
    for (QLabel *label : {ui->labelTextDown, ui->labelDownResult, ui->labelTextUp, ui->labelUpResult}) {
        // Its whole text in its width, and the label whole inside the dialog.
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        const QRect inDialog(label->mapTo(&dialog, QPoint()), label->size());
        QVERIFY2(needed <= label->width() && dialog.rect().contains(inDialog),
                 qPrintable(QStringLiteral("\"%1\" needs %2 px, has %3 at %4")
                                .arg(label->text())
                                .arg(needed)
                                .arg(label->width())
                                .arg(inDialog.x())));
    }
    if (!english) {
        QCOMPARE(ui->columnsLayout->contentsMargins().left(), 70);
        QCOMPARE(ui->columnsLayout->contentsMargins().right(), 70);
        QCOMPARE(ui->columnsLayout->spacing(), 83);
    }
    ZeWidgetShot::saveFromScreen(&dialog, QStringLiteral("net_test_result_%1_%2_%3")
                                              .arg(english ? QStringLiteral("en") : QStringLiteral("zh"))
                                              .arg(rx)
                                              .arg(tx));
}

void tst_NetTestDialogs::resultsEndTheRun_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("see the details") << "generalNetTestButton0" << 2;
    QTest::newRow("test again") << "generalNetTestButton1" << 1;
    QTest::newRow("close") << "closeButton" << 0;
}

void tst_NetTestDialogs::resultsEndTheRun()
{
    QFETCH(QString, button);
    QFETCH(int, result);
    NetTestDialog dialog(_owner);
    dialog.startNetTest(QStringLiteral("系统默认"));
    answerWhenShown(&dialog, [&dialog, button] {
        dialog.setNetTestResult(0, 1);
        QTest::mouseClick(dialog.findChild<QPushButton *>(button), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), result);
    QVERIFY(!dialog.isVisible());
    QVERIFY(!dialog.spinTimer()->isActive() && !dialog.progressTimer()->isActive());
}

void tst_NetTestDialogs::closeDuringTheTestStopsIt()
{
    NetTestDialog dialog(_owner);
    dialog.startNetTest(QStringLiteral("系统默认"));
    answerWhenShown(&dialog, [&dialog] {
        tickNetTest(dialog.spinTimer()); // the picture comes with the first turn
        ZeWidgetShot::saveFromScreen(&dialog, QStringLiteral("net_test_testing"));
        QTest::mouseClick(dialog.form()->closeButton, Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), 0);
    QVERIFY(!dialog.spinTimer()->isActive() && !dialog.progressTimer()->isActive());
    // The backdrop over the owner went with the dialog.
    const auto backdrops = [this] {
        int count = 0;
        for (QWidget *child : _owner->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            count += child->isWindow() ? 0 : 1;
        return count;
    };
    QTRY_COMPARE(backdrops(), 0);
}

void tst_NetTestDialogs::spinGoesOnAcrossRuns()
{
    NetTestDialog first(_owner);
    first.startNetTest(QStringLiteral("系统默认"));
    QCOMPARE(first.spinTimer()->interval(), 15);
    const int start = NetTestDialog::spinAngle();
    for (int i = 0; i < 3; ++i)
        tickNetTest(first.spinTimer());
    const int afterFirst = (start + 15) % 365;
    QCOMPARE(NetTestDialog::spinAngle(), afterFirst);
    QVERIFY(!first.form()->lb_net_test->pixmap(Qt::ReturnByValue).isNull());
    first.setNetTestResult(0, 0);

    // Another run, even of another dialog, turns on from there; the percentage starts anew.
    NetTestDialog second(_owner);
    second.startNetTest(QStringLiteral("系统默认"));
    QCOMPARE(second.form()->labelProgress->text(), QStringLiteral("0"));
    tickNetTest(second.spinTimer());
    QCOMPARE(NetTestDialog::spinAngle(), (afterFirst + 5) % 365);
    // The angle runs 5 to 360, then 0.
    while (NetTestDialog::spinAngle() != 360)
        tickNetTest(second.spinTimer());
    tickNetTest(second.spinTimer());
    QCOMPARE(NetTestDialog::spinAngle(), 0);
    tickNetTest(second.spinTimer());
    QCOMPARE(NetTestDialog::spinAngle(), 5);
}

void tst_NetTestDialogs::errorPage()
{
    NetTestDialog dialog(_owner);
    dialog.startNetTest(QStringLiteral("系统默认"));
    dialog.setNetTestError();
    Ui_NetTestDialog *ui = dialog.form();
    QCOMPARE(ui->stackedWidget->currentIndex(), 2);
    // The timers run on until the owner's next start, which begins at tick 0.
    QVERIFY(dialog.progressTimer()->isActive());
    answerWhenShown(&dialog, [&dialog, ui] {
        ZeWidgetShot::saveFromScreen(&dialog, QStringLiteral("net_test_error"));
        QTest::mouseClick(ui->btn_ReTest, Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), 1);
    tickNetTest(dialog.progressTimer());
    dialog.startNetTest(QStringLiteral("系统默认"));
    QCOMPARE(dialog.tickCount(), 0);
    QCOMPARE(ui->stackedWidget->currentIndex(), 0);
    QVERIFY(dialog.progressTimer()->isActive() && dialog.spinTimer()->isActive());
}

void tst_NetTestDialogs::noAnswerEndsOnTheErrorPage()
{
    NetTestDialog dialog(_owner);
    QSignalSpy timedOut(&dialog, &NetTestDialog::sigNetTestTimeout);
    dialog.startNetTest(QStringLiteral("系统默认"));
    for (int i = 0; i < 119; ++i)
        tickNetTest(dialog.progressTimer());
    QCOMPARE(timedOut.count(), 0);
    QCOMPARE(dialog.form()->stackedWidget->currentIndex(), 0);
    tickNetTest(dialog.progressTimer());
    QCOMPARE(timedOut.count(), 1);
    QCOMPARE(dialog.form()->stackedWidget->currentIndex(), 2);
    QVERIFY(!dialog.spinTimer()->isActive() && !dialog.progressTimer()->isActive());
    // A late result still replaces the page.
    dialog.setNetTestResult(2, 2);
    QCOMPARE(dialog.form()->stackedWidget->currentIndex(), 1);

    // An error that came in time is no lost answer, however long its page stays up.
    dialog.startNetTest(QStringLiteral("系统默认"));
    dialog.setNetTestError();
    for (int i = 0; i < 130; ++i)
        tickNetTest(dialog.progressTimer());
    QCOMPARE(timedOut.count(), 1);
}

void tst_NetTestDialogs::languageChangeEmptiesTheResults()
{
    NetTestDialog dialog(_owner);
    dialog.startNetTest(QStringLiteral("公共线路1"));
    tickNetTest(dialog.progressTimer());
    tickNetTest(dialog.spinTimer());
    dialog.setNetTestResult(0, 1);
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(dialog.form()->labelTextDown->text(), QStringLiteral("T"));
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    Ui_NetTestDialog *ui = dialog.form();
    QCOMPARE(ui->labelProgress->text(), QStringLiteral("0"));
    QCOMPARE(ui->lb_line->text(), QStringLiteral("系统默认"));
    QVERIFY(ui->labelDownResult->text().isEmpty() && ui->labelUpResult->text().isEmpty());
    QVERIFY(ui->labelImageDown->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(ui->labelImageUp->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(ui->lb_net_test->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(dialog.windowTitle().isEmpty());
}

void tst_NetTestDialogs::details_data()
{
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QStringList>("receive"); // bandwidth, loss, jitter, round trip, out of order
    QTest::addColumn<QStringList>("send");
    const QString perMille = QString(QChar(0x2030));
    QTest::newRow("fractions dropped")
        << QList<double>{0.4, 5.8, 2.9, 1.2, 2, 0, 38.9, 41}
        << QStringList{"2048K", "2%", "0ms", "38ms", "2" + perMille}
        << QStringList{"2048K", "1%", "5ms", "41ms", "0" + perMille};
    QTest::newRow("negative values toward zero")
        << QList<double>{-1.5, -0.5, -2.9, 0, 0, -7.7, 0, 0}
        << QStringList{"2048K", "-2%", "-1ms", "0ms", "0" + perMille}
        << QStringList{"2048K", "0%", "0ms", "0ms", "-7" + perMille};
    QTest::newRow("beyond an int") << QList<double>{1e12, qQNaN(), 0, 0, 0, 0, -1e12, 0}
                                   << QStringList{"2048K", "0%", "2147483647ms", "-2147483648ms", "0" + perMille}
                                   << QStringList{"2048K", "0%", "0ms", "0ms", "0" + perMille};
}

void tst_NetTestDialogs::details()
{
    QFETCH(QList<double>, values);
    QFETCH(QStringList, receive);
    QFETCH(QStringList, send);
    NetTestDTDialog dialog(_owner);
    dialog.setNetTestResult(values.at(0), values.at(1), values.at(2), values.at(3), values.at(4), values.at(5),
                            values.at(6), values.at(7));
    Ui_NetTestDTDialog *ui = dialog.form();
    QCOMPARE((QStringList{ui->lb_bw->text(), ui->lb_Net->text(), ui->lb_Dih->text(), ui->lb_Time->text(),
                          ui->lb_out->text()}),
             receive);
    QCOMPARE((QStringList{ui->lb_bw_2->text(), ui->lb_Net_2->text(), ui->lb_Dih_2->text(), ui->lb_Time_2->text(),
                          ui->lb_out_2->text()}),
             send);
    if (QTest::currentDataTag() == QLatin1String("fractions dropped")) {
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        ZeWidgetShot::saveFromScreen(&dialog, QStringLiteral("net_test_details"));
        QTest::mouseClick(ui->closeButton, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
    }
}

void tst_NetTestDialogs::detailsLanguageChange()
{
    NetTestDTDialog dialog(_owner);
    dialog.setNetTestResult(1, 2, 3, 4, 5, 6, 7, 8);
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    Ui_NetTestDTDialog *ui = dialog.form();
    QCOMPARE(ui->label_12->text(), QStringLiteral("T"));
    QCOMPARE(ui->titleLabel->text(), QStringLiteral("T"));
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(ui->label_12->text(), QStringLiteral("测试带宽"));
    for (QLabel *value : {ui->lb_bw, ui->lb_Net, ui->lb_Dih, ui->lb_Time, ui->lb_out, ui->lb_bw_2, ui->lb_Net_2,
                          ui->lb_Dih_2, ui->lb_Time_2, ui->lb_out_2})
        QVERIFY(value->text().isEmpty());
    QVERIFY(dialog.windowTitle().isEmpty());
    // The table helper centres what it puts.
    QTableWidget table(2, 2);
    NetTestDTDialog::changeTableItem(&table, 1, 1, QStringLiteral("9ms"));
    QCOMPARE(table.item(1, 1)->text(), QStringLiteral("9ms"));
    QCOMPARE(table.item(1, 1)->textAlignment(), int(Qt::AlignCenter));
}

ZE_TEST_MAIN(tst_NetTestDialogs)

#include "tst_NetTestDialogs.moc"
