#include "ACEStatisticsDialog.h"
#include "AVDefaultGuideDialog.h"
#include "AVDefaultSettingDialog.h"
#include "FirstVideoDialog.h"
#include "ImageButton.h"
#include "ZEFL.h"
#include "ZeRejoinConfDialog.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <memory>

namespace {

QPushButton *button(QWidget *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QLatin1String(name));
}

// Runs `answer` once the modal dialog is on the screen.
void whenShown(QWidget *dialog, const std::function<void()> &answer)
{
    auto *poll = new QTimer(dialog);
    QObject::connect(poll, &QTimer::timeout, dialog, [poll, dialog, answer] {
        if (!dialog->isVisible())
            return;
        poll->stop();
        answer();
    });
    poll->start(5);
}

} // namespace

// The home window's small dialogs as real widgets: what each button reports and whether the
// dialog stays, the answer's delay of the defaults dialog, the modal result of the resume offer and
// the echo-canceller switch.
class tst_HomeDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void joiningDefaultsHintNamesItself();
    void guideButtons_data();
    void guideButtons();
    void settingDialogAnswers_data();
    void settingDialogAnswers();
    void settingDialogLoadsTheSwitches();
    void firstVideoChoice_data();
    void firstVideoChoice();
    void rejoinResult_data();
    void rejoinResult();
    void echoCancellerSwitch_data();
    void echoCancellerSwitch();
};

void tst_HomeDialogs::guideButtons_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("goSetting");
    QTest::addColumn<bool>("staysOpen");
    QTest::newRow("close button") << "bt_close" << false << true;
    QTest::newRow("cancel") << "bt_cancel" << false << true;
    QTest::newRow("go to settings") << "bt_gosetting" << true << false;
}

void tst_HomeDialogs::guideButtons()
{
    QFETCH(QString, name);
    QFETCH(bool, goSetting);
    QFETCH(bool, staysOpen);
    QWidget home;
    home.resize(1000, 640);
    home.show();
    auto *guide = new AVDefaultGuideDialog(&home);
    QSignalSpy spy(guide, &AVDefaultGuideDialog::sigGoSetting);
    guide->show();
    QVERIFY(QTest::qWaitForWindowExposed(guide));
    QVERIFY(!guide->framelessAttributes().testFlag(ZEFL::Moveable));
    if (goSetting)
        ZeWidgetShot::saveFromScreen(guide, QStringLiteral("home_av_default_guide"));
    QTest::mouseClick(button(guide, name.toLatin1().constData()), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), goSetting);
    QCOMPARE(guide->isVisible(), staysOpen);
}

void tst_HomeDialogs::settingDialogAnswers_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("answers");
    QTest::addColumn<bool>("saveToDB");
    QTest::newRow("confirm") << "bt_confirm" << true << true;
    QTest::newRow("not now") << "bt_cancel" << true << false;
    QTest::newRow("close button") << "bt_close" << false << false;
}

void tst_HomeDialogs::settingDialogAnswers()
{
    QFETCH(QString, name);
    QFETCH(bool, answers);
    QFETCH(bool, saveToDB);
    AVDefaultSettingDialog dialog;
    QSignalSpy spy(&dialog, &AVDefaultSettingDialog::sigAVDefaultSettingDidChanged);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (saveToDB)
        ZeWidgetShot::saveFromScreen(&dialog, QStringLiteral("home_av_default_setting"));
    dialog.findChild<QCheckBox *>(QStringLiteral("checkBox_video"))->click();
    QTest::mouseClick(button(&dialog, name.toLatin1().constData()), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    // The answer comes after the dialog has closed, never at once.
    QCOMPARE(spy.count(), 0);
    if (!answers) {
        // A dialog answered afterwards gets its answer; by then this one would have had its own.
        AVDefaultSettingDialog later;
        QSignalSpy laterSpy(&later, &AVDefaultSettingDialog::sigAVDefaultSettingDidChanged);
        later.show();
        QTest::mouseClick(button(&later, "bt_confirm"), Qt::LeftButton);
        QTRY_COMPARE(laterSpy.count(), 1);
        QCOMPARE(spy.count(), 0);
        return;
    }
    QTRY_COMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), true);
    QCOMPARE(spy.at(0).at(1).toBool(), false);
    QCOMPARE(spy.at(0).at(2).toBool(), saveToDB);
}

void tst_HomeDialogs::settingDialogLoadsTheSwitches()
{
    AVDefaultSettingDialog dialog;
    QSignalSpy video(&dialog, &AVDefaultSettingDialog::sigVideoMuteDidChanged);
    QSignalSpy audio(&dialog, &AVDefaultSettingDialog::sigAudioMuteDidChanged);
    QSignalSpy answer(&dialog, &AVDefaultSettingDialog::sigAVDefaultSettingDidChanged);
    dialog.loadAVDefaultSettingFromJoinMeetingPage(true, false);
    QVERIFY(dialog.findChild<QCheckBox *>(QStringLiteral("checkBox_video"))->isChecked());
    QVERIFY(!dialog.findChild<QCheckBox *>(QStringLiteral("checkBox_mic"))->isChecked());
    // Only the box that changed reports.
    QCOMPARE(video.count(), 1);
    QCOMPARE(video.at(0).at(0).toBool(), true);
    QCOMPARE(audio.count(), 0);
    dialog.show();
    QTest::mouseClick(button(&dialog, "bt_confirm"), Qt::LeftButton);
    QTRY_COMPARE(answer.count(), 1);
    QCOMPARE(answer.at(0).at(0).toBool(), true);
    QCOMPARE(answer.at(0).at(1).toBool(), false);
}

void tst_HomeDialogs::firstVideoChoice_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("onlyCloseCover");
    QTest::newRow("close the offer") << "bt_close" << true;
    QTest::newRow("start the call") << "bt_call188" << false;
}

void tst_HomeDialogs::firstVideoChoice()
{
    QFETCH(QString, name);
    QFETCH(bool, onlyCloseCover);
    FirstVideoDialog dialog;
    QSignalSpy spy(&dialog, &FirstVideoDialog::sigCall188);
    QVERIFY(dialog.isModal());
    whenShown(&dialog, [&dialog, name] {
        if (name == QLatin1String("bt_call188"))
            ZeWidgetShot::saveFromScreen(&dialog, QStringLiteral("home_first_video"));
        QTest::mouseClick(button(&dialog, name.toLatin1().constData()), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), 1);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), onlyCloseCover);
}

void tst_HomeDialogs::rejoinResult_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("rejoin");
    QTest::newRow("join now") << "okBtn" << true;
    QTest::newRow("cancel") << "cancelBtn" << false;
    QTest::newRow("closed otherwise") << "close" << false;
}

void tst_HomeDialogs::rejoinResult()
{
    QFETCH(QString, how);
    QFETCH(bool, rejoin);
    QWidget container;
    ZeRejoinConfDialog dialog;
    QVERIFY(dialog.windowFlags().testFlag(Qt::SubWindow));
    whenShown(&dialog, [&dialog, how] {
        if (how == QLatin1String("okBtn"))
            ZeWidgetShot::saveFromScreen(&dialog, QStringLiteral("home_rejoin_dialog"));
        if (how == QLatin1String("close"))
            dialog.close();
        else
            QTest::mouseClick(button(&dialog, how.toLatin1().constData()), Qt::LeftButton);
    });
    QCOMPARE(dialog.modalFromContainer(container), rejoin);
}

void tst_HomeDialogs::echoCancellerSwitch_data()
{
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enables");
    QTest::newRow("confirmed, ticked") << true << "sureButton" << true;
    QTest::newRow("confirmed, unticked") << false << "sureButton" << false;
    QTest::newRow("closed, ticked") << true << "closeButton" << false;
}

void tst_HomeDialogs::echoCancellerSwitch()
{
    QFETCH(bool, ticked);
    QFETCH(QString, name);
    QFETCH(bool, enables);
    ACEStatisticsDialog dialog(nullptr, QStringLiteral("/no/such/folder"));
    // Exactly sub-window, frameless and system menu; Qt adds the window bit to a dialog without
    // a parent.
    QCOMPARE(int(dialog.windowFlags() & ~Qt::Window), 0x2812);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Aec 调试开关窗口"));
    auto *notice = dialog.findChild<QTextEdit *>(QStringLiteral("textEdit"));
    QVERIFY(!notice->isEnabled());
    const QStringList lines = notice->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 5);
    QVERIFY(lines.at(2).contains(QStringLiteral("（保存路径：/no/such/folder/AEDumper）")));
    QSignalSpy spy(&dialog, &ACEStatisticsDialog::sigEnableAudioDump);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    if (enables)
        ZeWidgetShot::saveFromScreen(&dialog, QStringLiteral("home_ace_dialog_notice"));
    dialog.findChild<QCheckBox *>(QStringLiteral("checkBox"))->setChecked(ticked);
    QTest::mouseClick(button(&dialog, name.toLatin1().constData()), Qt::LeftButton);
    QCOMPARE(spy.count(), enables ? 1 : 0);
    QVERIFY(!dialog.isVisible());
}

void tst_HomeDialogs::joiningDefaultsHintNamesItself()
{
    QWidget home;
    auto *guide = new AVDefaultGuideDialog(&home);
    QCOMPARE(guide->windowTitle(), guide->findChild<QLabel *>(QStringLiteral("lb_title"))->text());
    QVERIFY(guide->windowTitle() != QLatin1String("Form"));
}

ZE_TEST_MAIN(tst_HomeDialogs)
#include "tst_HomeDialogs.moc"
