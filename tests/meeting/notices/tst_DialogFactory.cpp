#include "DialogFactory.h"

#include "NoticeTestSupport.h"
#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "ZeApplicationObserver.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QTest>

using namespace NoticeTestSupport;

namespace {

// The meeting window's side: every report, in order.
class RecordingCallback : public IDialogCallback
{
public:
    QStringList reports;
    void onDialogClose(DialogStyle style) override { reports << QStringLiteral("close %1").arg(style); }
    void onDialogClicked(DialogStyle style, int sign) override
    {
        reports << QStringLiteral("click %1 %2").arg(style).arg(sign);
    }
};

constexpr int kEndConflictSlot = 58;
constexpr int kClose = -1; // the title-bar close button instead of a sign

} // namespace

// The notice dialog factory: each style's texts, buttons and size, what each button and the close
// button report, which dialogs stay held, and the end request of the conflicting meeting.
class tst_DialogFactory : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void dialogShowsItsNotice_data();
    void dialogShowsItsNotice();
    void answerIsReportedAndReleased_data();
    void answerIsReportedAndReleased();
    void conflictOkEndsTheConflictingMeeting();
    void cameraRequestKeepsTheCameraOffAtZero();
    void echoWarningFlagsFollowItsParent();
    void heldDialogIsShownAgainNotRebuilt();
    void deviceErrorHeightFollowsTheLanguage_data();
    void deviceErrorHeightFollowsTheLanguage();
    void destoryAndHideTouchOnlyTheirStyles();
    void destructorClosesEveryHeldDialog();
    void styleOutOfRangeDoesNothing();

private:
    // Shows `style` and presses `sign` (or the close button) once its modal run is up.
    void _answer(DialogFactory &factory, DialogStyle style, int sign, const QVariantMap &options = {},
                 QWidget *parent = nullptr, const std::function<void(ZeDialog *)> &look = nullptr);

    StandinTestClient _standin;
};

void tst_DialogFactory::initTestCase()
{
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));
    QCOMPARE(OrvaSdkAdaptor::getInstance()->init(ZeMeetingKitConfigs()), 0);
}

void tst_DialogFactory::_answer(DialogFactory &factory, DialogStyle style, int sign, const QVariantMap &options,
                                QWidget *parent, const std::function<void(ZeDialog *)> &look)
{
    whenModal([&factory, style, sign, look] {
        ZeDialog *dialog = factory.dialog(style);
        QVERIFY(dialog);
        if (look)
            look(dialog);
        if (sign == kClose)
            pressClose(dialog);
        else
            press(buttonWithSign(dialog, sign));
    });
    factory.create(style, parent, options);
}

void tst_DialogFactory::dialogShowsItsNotice_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QList<int>>("styles");
    QTest::addColumn<int>("height"); // 0: the dialog's own
    QTest::addColumn<QString>("shot");

    const QString onHold = QStringLiteral("会议室已设置\"需要主持人广播才能收看内容共享\"");
    QTest::newRow("echo") << 0 << QVariantMap{}
                          << QStringList{"检测到当前环境存在回声",
                                         "可能您离终端太近，麦克风和扬声器已自动关闭，请调整音量键或点击按钮开启声音。"}
                          << QStringList{"取消", "开启声音"} << QList<int>{0, 1} << 0 << "howling";
    QTest::newRow("camera required") << 1 << QVariantMap{}
                                     << QStringList{"提示", "入会提醒", "主持人已禁止关闭摄像头入会，请开启摄像头"}
                                     << QStringList{"取消", "开启摄像头"} << QList<int>{0, 1} << 0 << "forceCamera";
    QTest::newRow("on hold, host") << 2 << QVariantMap{{"isHost", true}}
                                   << QStringList{onHold + QStringLiteral("，请打开会控进行设置")}
                                   << QStringList{"取消", "去设置"} << QList<int>{0, 1} << 176 << "onHoldHost";
    QTest::newRow("on hold, participant") << 2 << QVariantMap{}
                                          << QStringList{onHold + QStringLiteral("，请等待主持人指定内容共享")}
                                          << QStringList{"知道了"} << QList<int>{1} << 176 << "onHold";
    QTest::newRow("camera request") << 3 << QVariantMap{}
                                    << QStringList{"主持人请求开启您的摄像头，是否马上开启?"}
                                    << QStringList{"保持关闭(10s)", "同意开启"} << QList<int>{0, 1} << 138
                                    << "muteVideoQuery";
    QTest::newRow("camera request, English") << 3 << QVariantMap{{"isEnUS", true}}
                                             << QStringList{"主持人请求开启您的摄像头，是否马上开启?"}
                                             << QStringList{"保持关闭(10s)", "同意开启"} << QList<int>{0, 1} << 178
                                             << "";
    QTest::newRow("not started") << 4 << QVariantMap{}
                                 << QStringList{"会议未开始", "主持人有另一场会议正在进行，请等待主持人开始会议后加入"}
                                 << QStringList{"知道了"} << QList<int>{1} << 0 << "canNotJoin";
    QTest::newRow("conflict") << 5
                              << QVariantMap{{"number", "9000001"}, {"title", "季度复盘"}, {"meetingid", "m-9"}}
                              << QStringList{"会议号：9000001", "会议主题：季度复盘"} << QStringList{"取消", "确定"}
                              << QList<int>{0, 1} << 0 << "conflict";
    QTest::newRow("camera access") << 6 << QVariantMap{} << QStringList{"允许访问您的摄像头"}
                                   << QStringList{"取消", "前往设置"} << QList<int>{0, 1} << 176 << "deviceError";
}

void tst_DialogFactory::dialogShowsItsNotice()
{
    QFETCH(int, style);
    QFETCH(QVariantMap, options);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, buttons);
    QFETCH(QList<int>, styles);
    QFETCH(int, height);
    QFETCH(QString, shot);

    RecordingCallback callback;
    DialogFactory factory(&callback);
    QStringList seenLabels, seenButtons;
    QList<int> seenStyles;
    int seenMin = -1, seenMax = -1;
    _answer(factory, DialogStyle(style), kClose, options, nullptr, [&](ZeDialog *dialog) {
        seenLabels = visibleLabelTexts(dialog);
        seenLabels << dialog->windowTitle();
        seenButtons = buttonTexts(dialog);
        seenStyles = buttonStyles(dialog);
        seenMin = dialog->minimumHeight();
        seenMax = dialog->maximumHeight();
        if (!shot.isEmpty())
            ZeWidgetShot::save(dialog, QStringLiteral("DialogFactory_%1").arg(shot));
    });
    // The dialog wraps long lines to its width: compare without the breaks it puts in.
    const auto unwrapped = [](QString text) { return text.remove(QLatin1Char('\n')).remove(QLatin1Char(' ')); };
    const QString shown = unwrapped(seenLabels.join(QLatin1Char('|')));
    for (const QString &label : labels)
        QVERIFY2(shown.contains(unwrapped(label)), qPrintable(shown));
    QCOMPARE(seenButtons, buttons);
    QCOMPARE(seenStyles, styles);
    if (height) {
        QCOMPARE(seenMin, height);
        QCOMPARE(seenMax, height);
    }
    factory.destory(DialogStyleOnHold);
}

void tst_DialogFactory::answerIsReportedAndReleased_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QVariantMap>("options");
    QTest::addColumn<int>("sign");
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<bool>("held");

    QTest::newRow("echo: cancel") << 0 << QVariantMap{} << 0 << QStringList{"click 0 0"} << false;
    QTest::newRow("echo: unmute") << 0 << QVariantMap{} << 1 << QStringList{"click 0 1"} << false;
    // Released, so that a later echo is asked about again.
    QTest::newRow("echo: close") << 0 << QVariantMap{} << kClose << QStringList{} << false;
    QTest::newRow("camera required: turn on") << 1 << QVariantMap{} << 1 << QStringList{"click 1 1"} << false;
    QTest::newRow("camera required: close") << 1 << QVariantMap{} << kClose << QStringList{"close 1"} << false;
    QTest::newRow("on hold, host: assign") << 2 << QVariantMap{{"isHost", true}} << 1 << QStringList{"click 2 1"}
                                           << true;
    QTest::newRow("on hold, host: cancel") << 2 << QVariantMap{{"isHost", true}} << 0 << QStringList{} << true;
    QTest::newRow("on hold, host: close") << 2 << QVariantMap{{"isHost", true}} << kClose << QStringList{} << true;
    QTest::newRow("on hold, participant: ok") << 2 << QVariantMap{} << 0 << QStringList{} << true;
    QTest::newRow("camera request: keep off") << 3 << QVariantMap{} << 0 << QStringList{"click 3 0"} << false;
    QTest::newRow("camera request: agree") << 3 << QVariantMap{} << 1 << QStringList{"click 3 1"} << false;
    QTest::newRow("camera request: close") << 3 << QVariantMap{} << kClose << QStringList{} << true;
    QTest::newRow("not started: ok") << 4 << QVariantMap{} << 0 << QStringList{"click 4 0"} << false;
    QTest::newRow("not started: close") << 4 << QVariantMap{} << kClose << QStringList{"close 4"} << false;
    QTest::newRow("conflict: cancel") << 5 << QVariantMap{} << 0 << QStringList{"click 5 0"} << false;
    QTest::newRow("conflict: close") << 5 << QVariantMap{} << kClose << QStringList{"close 5"} << false;
    QTest::newRow("camera access: cancel") << 6 << QVariantMap{} << 0 << QStringList{"click 6 0"} << false;
    QTest::newRow("camera access: to set") << 6 << QVariantMap{} << 1 << QStringList{"click 6 1"} << false;
    QTest::newRow("camera access: close") << 6 << QVariantMap{} << kClose << QStringList{} << true;
}

void tst_DialogFactory::answerIsReportedAndReleased()
{
    QFETCH(int, style);
    QFETCH(QVariantMap, options);
    QFETCH(int, sign);
    QFETCH(QStringList, reports);
    QFETCH(bool, held);

    RecordingCallback callback;
    QPointer<ZeDialog> dialog;
    {
        DialogFactory factory(&callback);
        _answer(factory, DialogStyle(style), sign, options, nullptr,
                [&dialog](ZeDialog *shown) { dialog = shown; });
        QCOMPARE(callback.reports, reports);
        QCOMPARE(factory.isCreated(DialogStyle(style)), held);
        QVERIFY(!dialog->isVisible());
        if (!held) {
            QTRY_VERIFY(dialog.isNull());
            QVERIFY(!factory.dialog(DialogStyle(style)));
        }
    }
    // Whatever the factory still held went with it.
    QTRY_VERIFY(dialog.isNull());
}

void tst_DialogFactory::conflictOkEndsTheConflictingMeeting()
{
    RecordingCallback callback;
    DialogFactory factory(&callback);
    const int before = _standin.requestCount(kEndConflictSlot);
    _answer(factory, DialogStyleConflictMeeting, 1, {{"number", "9000001"}, {"meetingid", "m-会议-9"}});
    QVERIFY(callback.reports.isEmpty());
    QVERIFY(!factory.isCreated(DialogStyleConflictMeeting));
    QCOMPARE(_standin.requestCount(kEndConflictSlot), before + 1);
    const QJsonObject args = QJsonDocument::fromJson(_standin.lastArguments(kEndConflictSlot)).object();
    QCOMPARE(args.value("meetingId").toString(), QStringLiteral("m-会议-9"));

    // Without the option the request still goes, with an empty id.
    _answer(factory, DialogStyleConflictMeeting, 1);
    QCOMPARE(_standin.requestCount(kEndConflictSlot), before + 2);
    QCOMPARE(QJsonDocument::fromJson(_standin.lastArguments(kEndConflictSlot)).object().value("meetingId").toString(),
             QString());
}

void tst_DialogFactory::cameraRequestKeepsTheCameraOffAtZero()
{
    RecordingCallback callback;
    DialogFactory factory(&callback);
    QStringList titles;
    whenModal([&] {
        ZeDialogButton *keepOff = buttonWithSign(factory.dialog(DialogStyleMuteVideoQuery), 0);
        QCOMPARE(keepOff->width(), 111);
        // The request is hidden meanwhile; the countdown goes on.
        factory.hide(DialogStyleMuteVideoQuery);
        QVERIFY(factory.isCreated(DialogStyleMuteVideoQuery));
        for (int second = 0; second < 10; ++second) {
            titles << keepOff->text();
            fireTimers(keepOff);
        }
    });
    factory.create(DialogStyleMuteVideoQuery, nullptr);
    QCOMPARE(titles.first(), QStringLiteral("保持关闭(10s)"));
    QCOMPARE(titles.last(), QStringLiteral("保持关闭(1s)"));
    QCOMPARE(callback.reports, QStringList{"click 3 0"});
    QVERIFY(!factory.isCreated(DialogStyleMuteVideoQuery));
}

void tst_DialogFactory::echoWarningFlagsFollowItsParent()
{
    RecordingCallback callback;
    DialogFactory factory(&callback);
    Qt::WindowFlags withoutParent;
    _answer(factory, DialogStyleHowlingDetected, 0, {}, nullptr,
            [&](ZeDialog *dialog) { withoutParent = dialog->windowFlags(); });
    QCOMPARE(int(withoutParent), 0x40c0b);

    QWidget window;
    window.resize(400, 300);
    window.show();
    Qt::WindowFlags withParent;
    _answer(factory, DialogStyleHowlingDetected, 0, {}, &window,
            [&](ZeDialog *dialog) { withParent = dialog->windowFlags(); });
    QVERIFY(!(withParent & Qt::X11BypassWindowManagerHint));
    QVERIFY(!(withParent & Qt::WindowStaysOnTopHint));

    Qt::WindowFlags onHold;
    _answer(factory, DialogStyleOnHold, 0, {}, &window, [&](ZeDialog *dialog) { onHold = dialog->windowFlags(); });
    QVERIFY(onHold & Qt::WindowStaysOnTopHint);
}

void tst_DialogFactory::heldDialogIsShownAgainNotRebuilt()
{
    RecordingCallback callback;
    DialogFactory factory(&callback);
    ZeDialog *first = nullptr;
    _answer(factory, DialogStyleOnHold, 0, {}, nullptr, [&](ZeDialog *dialog) { first = dialog; });
    QVERIFY(factory.isCreated(DialogStyleOnHold));
    // The options of a later call are ignored while the dialog is held: still the participant's.
    QStringList buttons;
    _answer(factory, DialogStyleOnHold, 0, {{"isHost", true}}, nullptr, [&](ZeDialog *dialog) {
        QCOMPARE(dialog, first);
        buttons = buttonTexts(dialog);
    });
    QCOMPARE(buttons, QStringList{"知道了"});
    QVERIFY(callback.reports.isEmpty());
    // Only destroying it lets a fresh one reflect the host flag.
    factory.destory(DialogStyleOnHold);
    QVERIFY(!factory.isCreated(DialogStyleOnHold));
    _answer(factory, DialogStyleOnHold, 1, {{"isHost", true}});
    QCOMPARE(callback.reports, QStringList{"click 2 1"});
}

void tst_DialogFactory::deviceErrorHeightFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("height");
    QTest::newRow("en_US") << "en_US" << 196;
    QTest::newRow("en-US") << "en-US" << 196;
    QTest::newRow("letter case differs") << "en_us" << 176;
    QTest::newRow("other English") << "en_GB" << 176;
    QTest::newRow("Chinese") << "zh_CN" << 176;
    QTest::newRow("empty") << "" << 176;
}

void tst_DialogFactory::deviceErrorHeightFollowsTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, height);
    QCOMPARE(DialogFactory::deviceErrorHeightFor(language), height);
}

void tst_DialogFactory::destoryAndHideTouchOnlyTheirStyles()
{
    RecordingCallback callback;
    DialogFactory factory(&callback);
    _answer(factory, DialogStyleMuteVideoQuery, kClose);
    _answer(factory, DialogStyleDeviceError, kClose);
    _answer(factory, DialogStyleOnHold, 0);
    for (DialogStyle style : {DialogStyleMuteVideoQuery, DialogStyleDeviceError, DialogStyleForceOnCamera})
        factory.destory(style);
    factory.hide(DialogStyleOnHold);
    factory.hide(DialogStyleDeviceError);
    QVERIFY(factory.isCreated(DialogStyleMuteVideoQuery));
    QVERIFY(factory.isCreated(DialogStyleDeviceError));
    QVERIFY(factory.isCreated(DialogStyleOnHold));
    factory.destory(DialogStyleOnHold);
    QVERIFY(!factory.isCreated(DialogStyleOnHold));
    // Nothing held: nothing to do.
    factory.destory(DialogStyleOnHold);
    factory.destory(DialogStyleHowlingDetected);
    QVERIFY(callback.reports.isEmpty());
}

void tst_DialogFactory::destructorClosesEveryHeldDialog()
{
    RecordingCallback callback;
    QList<QPointer<ZeDialog>> held;
    {
        DialogFactory factory(&callback);
        for (DialogStyle style : {DialogStyleOnHold, DialogStyleMuteVideoQuery, DialogStyleDeviceError}) {
            _answer(factory, style, kClose);
            held << factory.dialog(style);
        }
        factory.dialog(DialogStyleOnHold)->show();
    }
    for (const QPointer<ZeDialog> &dialog : held)
        QTRY_VERIFY(dialog.isNull());
    QVERIFY(callback.reports.isEmpty());
}

void tst_DialogFactory::styleOutOfRangeDoesNothing()
{
    RecordingCallback callback;
    DialogFactory factory(&callback);
    factory.create(DialogStyle(7), nullptr);
    factory.create(DialogStyle(-1), nullptr);
    QVERIFY(!factory.isCreated(DialogStyle(7)));
    QVERIFY(!QApplication::activeModalWidget());
}

ZE_TEST_MAIN(tst_DialogFactory)
#include "tst_DialogFactory.moc"
