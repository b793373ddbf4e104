#include "AudioModeDialog.h"
#include "MeetingMuteRequestDialog.h"
#include "NoticeTestSupport.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace NoticeTestSupport;

namespace {

const QString kRequest = QStringLiteral("主持人希望您解除静音");

QLabel *prompt(const MeetingMuteRequestDialog &dialog)
{
    return dialog.findChild<QLabel *>(QStringLiteral("label"));
}

QVariantMap request()
{
    return {{QStringLiteral("meetingId"), QStringLiteral("9001")},
            {QStringLiteral("confUri"), QStringLiteral("9001@vemora")},
            {QStringLiteral("uri"), QStringLiteral("8000001@vemora")},
            {QStringLiteral("encryption"), 1}};
}

} // namespace

// The host's unmute request (its countdown, what acceptance reports, a second request while one
// counts) and the voice-mode notice's texts by type.
class tst_MeetingMuteRequestDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void countdownShowsTheLastFiveSecondsThenLapses();
    void unmuteReportsTheLoadedRequest();
    void secondRequestRestartsWithOneTimer();
    void cancelAndCloseLeaveTheCountdownRunning();
    void voiceModeTexts_data();
    void voiceModeTexts();
    void voiceModeButtonsClose();
    void shots();
};

void tst_MeetingMuteRequestDialog::initTestCase()
{
    QVERIFY(registerMeetingKit());
}

void tst_MeetingMuteRequestDialog::countdownShowsTheLastFiveSecondsThenLapses()
{
    MeetingMuteRequestDialog dialog;
    QSignalSpy unmute(&dialog, &MeetingMuteRequestDialog::sgUnmute);
    dialog.loadMuteData(request());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTimer *timer = dialog.countdownTimer();
    QVERIFY(timer && timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    QCOMPARE(prompt(dialog)->text(), kRequest);

    fireTimers(timer, 54);
    QCOMPARE(prompt(dialog)->text(), kRequest);
    fireTimers(timer);
    QCOMPARE(prompt(dialog)->text(),
             QStringLiteral("<font color = black>%1</font><font color = blue>（5s）</font>").arg(kRequest));
    fireTimers(timer, 4);
    QCOMPARE(prompt(dialog)->text(),
             QStringLiteral("<font color = black>%1</font><font color = blue>（1s）</font>").arg(kRequest));
    QVERIFY(dialog.isVisible());

    QPointer<QTimer> lapsed = timer;
    fireTimers(timer);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(prompt(dialog)->text(), kRequest);
    QVERIFY(!dialog.countdownTimer());
    QTRY_VERIFY(lapsed.isNull());
    QCOMPARE(unmute.count(), 0);
}

void tst_MeetingMuteRequestDialog::unmuteReportsTheLoadedRequest()
{
    MeetingMuteRequestDialog dialog;
    QSignalSpy unmute(&dialog, &MeetingMuteRequestDialog::sgUnmute);
    dialog.loadMuteData(request());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("bt_ok")), Qt::LeftButton);
    QCOMPARE(unmute.count(), 1);
    QCOMPARE(unmute.at(0).at(0).toMap(), request());
    // The owner closes it; the dialog itself stays and keeps counting.
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.countdownTimer()->isActive());

    // An empty request is handed back as it came.
    dialog.loadMuteData(QVariantMap());
    dialog.onMuteRequestAction();
    QCOMPARE(unmute.at(1).at(0).toMap(), QVariantMap());
}

void tst_MeetingMuteRequestDialog::secondRequestRestartsWithOneTimer()
{
    MeetingMuteRequestDialog dialog;
    dialog.loadMuteData(request());
    fireTimers(dialog.countdownTimer(), 57);
    QVERIFY(prompt(dialog)->text().contains(QStringLiteral("（3s）")));

    QVariantMap second = request();
    second.insert(QStringLiteral("meetingId"), QStringLiteral("9002"));
    dialog.loadMuteData(second);
    QCOMPARE(prompt(dialog)->text(), kRequest);
    QCOMPARE(dialog.findChildren<QTimer *>().size(), 1);
    fireTimers(dialog.countdownTimer(), 55);
    QVERIFY(prompt(dialog)->text().contains(QStringLiteral("（5s）")));

    QSignalSpy unmute(&dialog, &MeetingMuteRequestDialog::sgUnmute);
    dialog.onMuteRequestAction();
    QCOMPARE(unmute.at(0).at(0).toMap().value(QStringLiteral("meetingId")).toString(), QStringLiteral("9002"));
}

void tst_MeetingMuteRequestDialog::cancelAndCloseLeaveTheCountdownRunning()
{
    for (const char *button : {"bt_cancel", "bt_close"}) {
        MeetingMuteRequestDialog dialog;
        QSignalSpy unmute(&dialog, &MeetingMuteRequestDialog::sgUnmute);
        dialog.loadMuteData(request());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(dialog.findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
        QVERIFY2(!dialog.isVisible(), button);
        QVERIFY2(dialog.countdownTimer() && dialog.countdownTimer()->isActive(), button);
        fireTimers(dialog.countdownTimer(), 60);
        QVERIFY2(!dialog.countdownTimer(), button);
        QCOMPARE(unmute.count(), 0);
    }
}

void tst_MeetingMuteRequestDialog::voiceModeTexts_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("description");
    const QString limited = QStringLiteral("会议室已超出通话时长上限，转为语音模式，可联系管理员处理");
    const QString lifted = QStringLiteral("语音模式限制已解除，你可以开启摄像头");
    QTest::newRow("1: limited") << 1 << QStringLiteral("提示") << limited;
    QTest::newRow("0: lifted") << 0 << QStringLiteral("退出语音模式") << lifted;
    QTest::newRow("other: lifted") << 7 << QStringLiteral("退出语音模式") << lifted;
}

void tst_MeetingMuteRequestDialog::voiceModeTexts()
{
    QFETCH(int, type);
    QFETCH(QString, title);
    QFETCH(QString, description);
    AudioModeDialog dialog;
    // The texts are replaced, whatever came before.
    dialog.setDialogType(type == 1 ? AudioModeDialog::AudioModeLifted : AudioModeDialog::AudioModeLimited);
    dialog.setDialogType(AudioModeDialog::DialogType(type));
    QCOMPARE(dialog.getCurrentTitle(), title);
    QCOMPARE(dialog.getCurrentDesc(), description);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lb_title"))->text(), title);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lb_des"))->text(), description);
}

void tst_MeetingMuteRequestDialog::voiceModeButtonsClose()
{
    for (const char *button : {"bt_confirm", "bt_close"}) {
        AudioModeDialog dialog;
        dialog.setDialogType(AudioModeDialog::AudioModeLimited);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(dialog.isModal());
        QTest::mouseClick(dialog.findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
        QVERIFY2(!dialog.isVisible(), button);
        // Made once, shown again for the next change.
        dialog.setDialogType(AudioModeDialog::AudioModeLifted);
        dialog.show();
        QVERIFY(dialog.isVisible());
        dialog.close();
    }
}

void tst_MeetingMuteRequestDialog::shots()
{
    MeetingMuteRequestDialog mute;
    mute.loadMuteData(request());
    fireTimers(mute.countdownTimer(), 56);
    mute.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mute));
    QVERIFY(!ZeWidgetShot::save(&mute, QStringLiteral("MeetingMuteRequestDialog")).isEmpty());
    mute.close();

    for (int type : {1, 0}) {
        AudioModeDialog voice;
        voice.setDialogType(AudioModeDialog::DialogType(type));
        voice.show();
        QVERIFY(QTest::qWaitForWindowExposed(&voice));
        QVERIFY(!ZeWidgetShot::save(&voice, QStringLiteral("AudioModeDialog-%1").arg(type)).isEmpty());
        voice.close();
    }
}

ZE_TEST_MAIN(tst_MeetingMuteRequestDialog)
#include "tst_MeetingMuteRequestDialog.moc"
