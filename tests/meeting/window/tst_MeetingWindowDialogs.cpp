#include "ErrorCodeHelper.h"
#include "MeetingCallFixture.h"
#include "MeetingStateWidget.h"
#include "MeetingWindow.h"
#include "NoticeTestSupport.h"
#include "OrvaSdkAdaptor.h"
#include "ZeDialog.h"
#include "ZeDialogButton.h"
#include "ZeMeetingWindow.h"
#include "ZeTestMain.h"
#include "ZeToastDialog.h"
#include "ZeToolBarButton.h"
#include "ZeWidgetShot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonObject>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using namespace OrvaSDK;
using namespace NoticeTestSupport;

namespace {

// How a row answers its dialog besides pressing a button of that sign.
constexpr int kClose = -1;     // the title bar's close button
constexpr int kCountdown = -2; // nobody answers: the countdown runs out

// Request slots the answers send, beside those the fixture's engine names.
constexpr int kQueryConflict = 57;
constexpr int kEndConflict = 58;
constexpr int kReplyMuteAction = 189;

// The texts of the toasts shown while it lives. A toast that follows the end of a meeting lives on
// the window's strip and goes with the window, so it is read when it shows.
class ToastWatch : public QObject
{
public:
    ToastWatch() { qApp->installEventFilter(this); }
    ~ToastWatch() override { qApp->removeEventFilter(this); }
    QStringList texts;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *toast = qobject_cast<ZeToastDialog *>(object);
            if (toast && toast->textLabel())
                texts << toast->textLabel()->text();
        }
        return false;
    }
};

// The dialog's texts without the line breaks and blanks it wraps long lines with.
QString shownTexts(ZeDialog *dialog)
{
    QStringList texts = visibleLabelTexts(dialog);
    texts << dialog->windowTitle();
    return texts.join(QLatin1Char('|')).remove(QLatin1Char('\n')).remove(QLatin1Char(' '));
}

// What the user saw of the dialog and the engine's request counts at the moment of the answer.
struct DialogRun
{
    bool shown = false;
    QString texts;
    QStringList buttons;
    QMap<int, int> countsAtAnswer;
};

} // namespace

// The notice dialogs that end or change a call, raised by the main meeting window through the real
// facade, controller and bridge when the stand-in's meetings refuse a call or the host asks for the
// camera: each dialog's texts, the user's answer on its real button and what that answer does.
class tst_MeetingWindowDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void answerTakesEffect_data();
    void answerTakesEffect();
    void conflictServiceErrorsEndTheAttempt_data();
    void conflictServiceErrorsEndTheAttempt();

private:
    DialogRun _callAndAnswer(const QString &number, bool cameraOff, int answer, const QList<int> &slots,
                             const QString &shot);
    MeetingCallFixture _fixture;
};

void tst_MeetingWindowDialogs::initTestCase()
{
    QString error;
    QVERIFY2(_fixture.start(&error), qPrintable(error));
}

void tst_MeetingWindowDialogs::cleanup()
{
    _fixture.engine().standin().clearAnswer(kQueryConflict);
    _fixture.engine().standin().clearAnswer(kEndConflict);
    QVERIFY(_fixture.finish());
}

DialogRun tst_MeetingWindowDialogs::_callAndAnswer(const QString &number, bool cameraOff, int answer,
                                                   const QList<int> &slots, const QString &shot)
{
    DialogRun run;
    ModalAnswer modal([&](QWidget *widget) {
        auto *dialog = qobject_cast<ZeDialog *>(widget);
        if (!dialog)
            return;
        run.shown = true;
        run.texts = shownTexts(dialog);
        // The countdown's seconds run on their own clock: a button shows how many are left as "(Ns)".
        for (QString text : buttonTexts(dialog))
            run.buttons << text.replace(QRegularExpression(QStringLiteral("\\(\\d+s\\)$")), QStringLiteral("(Ns)"));
        if (!QTest::qWaitForWindowExposed(dialog))
            qWarning("the dialog was not exposed");
        if (!shot.isEmpty())
            ZeWidgetShot::saveFromScreen(_fixture.window(), QStringLiteral("meeting_dialog_") + shot);
        for (int slot : slots)
            run.countsAtAnswer[slot] = _fixture.engine().count(slot);
        // The user's click on the dialog's own button (the title bar's close button for kClose).
        QAbstractButton *button = answer == kClose ? dialog->findChild<QAbstractButton *>(QStringLiteral("closeBtn"))
                                  : answer == kCountdown ? nullptr
                                                         : buttonWithSign(dialog, answer);
        if (answer == kCountdown)
            fireTimers(buttonWithSign(dialog, 0), 10);
        else if (button)
            QTest::mouseClick(button, Qt::LeftButton);
        else
            qWarning("the dialog has no such button");
    });
    if (!_fixture.call(number, QString(), cameraOff))
        qWarning("the meeting window did not show");
    // The refusal comes after connecting, the host's request a moment after the meeting runs; an
    // attempt that ends without a question starts its finish timer or finishes.
    const auto over = [&modal, this] {
        auto *finish =
            _fixture.window() ? _fixture.window()->findChild<QTimer *>(QStringLiteral("finishTimer")) : nullptr;
        return modal.answered() || !_fixture.finishedReasons().isEmpty() || (finish && finish->isActive());
    };
    if (!QTest::qWaitFor(over, 10000))
        qWarning("no dialog came up");
    return run;
}

void tst_MeetingWindowDialogs::answerTakesEffect_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("cameraOff");
    QTest::addColumn<QStringList>("texts"); // each shown in the dialog
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<int>("answer");       // a button's sign, kClose or kCountdown
    QTest::addColumn<QVariantMap>("sent"); // slot -> {"count": requests sent by the answer, last arguments...}
    QTest::addColumn<QString>("outcome");  // "left", "connected", "camera on", "camera off"
    QTest::addColumn<QString>("shot");

    const auto sent = [](int count, QVariantMap args = {}) {
        args.insert(QStringLiteral("count"), count);
        return args;
    };
    const QString makeCall = QString::number(MeetingTestEngine::MakeCall);
    const QString endConflict = QString::number(kEndConflict);
    const QString reply = QString::number(kReplyMuteAction);
    const QString videoMute = QString::number(MeetingTestEngine::SetVideoMute);

    const QStringList camera{"提示", "入会提醒", "主持人已禁止关闭摄像头入会，请开启摄像头"};
    const QStringList cameraButtons{"取消", "开启摄像头"};
    QTest::newRow("camera required: turn it on and join")
        << "8000007" << true << camera << cameraButtons << 1
        << QVariantMap{{makeCall, sent(1, {{"number", "8000007"}, {"cameraOff", false}})}} << "connected"
        << "camera_required";
    QTest::newRow("camera required: cancel")
        << "8000007" << true << camera << cameraButtons << 0 << QVariantMap{{makeCall, sent(0)}} << "left"
        << "";
    QTest::newRow("camera required: close")
        << "8000007" << true << camera << cameraButtons << kClose << QVariantMap{{makeCall, sent(0)}} << "left"
        << "";

    const QStringList notStarted{"会议未开始", "主持人有另一场会议正在进行，请等待主持人开始会议后加入"};
    QTest::newRow("not started: ok") << "8000011" << false << notStarted << QStringList{"知道了"} << 0
                                     << QVariantMap{{makeCall, sent(0)}} << "left"
                                     << "not_started";
    QTest::newRow("not started: close") << "8000011" << false << notStarted << QStringList{"知道了"} << kClose
                                        << QVariantMap{{makeCall, sent(0)}} << "left"
                                        << "";

    // The service's answer to the conflict query fills the dialog.
    const QStringList conflictButtons{"取消", "确定"};
    QTest::newRow("conflict: end the other meeting and join")
        << "8000012" << false << QStringList{"会议号：9000012", "会议主题：季度复盘"} << conflictButtons << 1
        << QVariantMap{{endConflict, sent(1, {{"meetingId", "m-9000012"}})},
                       {makeCall, sent(1, {{"number", "8000012"}, {"cameraOff", false}, {"micMuted", false}})}}
        << "connected"
        << "conflict";
    const QStringList kept{"会议号：9000013", "会议主题：Boardreview"};
    QTest::newRow("conflict: cancel") << "8000013" << false << kept << conflictButtons << 0
                                      << QVariantMap{{endConflict, sent(0)}, {makeCall, sent(0)}} << "left"
                                      << "";
    QTest::newRow("conflict: close") << "8000013" << false << kept << conflictButtons << kClose
                                     << QVariantMap{{endConflict, sent(0)}, {makeCall, sent(0)}} << "left"
                                     << "";

    const QStringList request{"主持人请求开启您的摄像头，是否马上开启?"};
    const QStringList requestButtons{"保持关闭(Ns)", "同意开启"};
    QTest::newRow("host asks for the camera: agree")
        << "8000014" << true << request << requestButtons << 1
        << QVariantMap{{reply, sent(1, {{"accept", true}, {"text", ""}})}, {videoMute, sent(1, {{"mute", false}})}}
        << "camera on"
        << "camera_request";
    const QVariantMap refused{{reply, sent(1, {{"accept", false}, {"text", "reject.unmute.video"}})},
                              {videoMute, sent(0)}};
    QTest::newRow("host asks for the camera: keep it off")
        << "8000014" << true << request << requestButtons << 0 << refused << "camera off"
        << "";
    QTest::newRow("host asks for the camera: nobody answers")
        << "8000014" << true << request << requestButtons << kCountdown << refused << "camera off"
        << "";
}

void tst_MeetingWindowDialogs::answerTakesEffect()
{
    QFETCH(QString, number);
    QFETCH(bool, cameraOff);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, buttons);
    QFETCH(int, answer);
    QFETCH(QVariantMap, sent);
    QFETCH(QString, outcome);
    QFETCH(QString, shot);

    QList<int> slots;
    for (auto it = sent.cbegin(); it != sent.cend(); ++it)
        slots << it.key().toInt();
    const DialogRun run = _callAndAnswer(number, cameraOff, answer, slots, shot);
    QVERIFY(run.shown);
    for (const QString &text : texts)
        QVERIFY2(run.texts.contains(QString(text).remove(QLatin1Char(' '))), qPrintable(run.texts));
    QCOMPARE(run.buttons, buttons);

    if (outcome == QLatin1String("left")) {
        QTRY_COMPARE(_fixture.finishedReasons(), QStringList{QStringLiteral("STATE:200")});
        QCOMPARE(_fixture.storedEndReason(), QStringLiteral("STATE:200"));
        QTRY_VERIFY(_fixture.windowGone());
    } else if (outcome == QLatin1String("connected")) {
        QVERIFY(_fixture.waitConnected());
        QVERIFY(_fixture.finishedReasons().isEmpty());
    } else {
        const bool on = outcome == QLatin1String("camera on");
        QTRY_COMPARE(OrvaSdkAdaptor::getInstance()->isCameraClosed(), !on);
        QVERIFY(_fixture.finishedReasons().isEmpty());
        QVERIFY(!_fixture.stateWidget()->isVisible());
    }

    _fixture.engine().settle();
    for (auto it = sent.cbegin(); it != sent.cend(); ++it) {
        const int slot = it.key().toInt();
        QVariantMap expected = it.value().toMap();
        const int count = expected.take(QStringLiteral("count")).toInt();
        QVERIFY2(run.countsAtAnswer.contains(slot), qPrintable(it.key()));
        QCOMPARE(_fixture.engine().count(slot) - run.countsAtAnswer.value(slot), count);
        const QJsonObject args = _fixture.engine().last(slot);
        for (auto arg = expected.cbegin(); arg != expected.cend(); ++arg)
            QCOMPARE(args.value(arg.key()).toVariant(), arg.value());
    }
}

void tst_MeetingWindowDialogs::conflictServiceErrorsEndTheAttempt_data()
{
    QTest::addColumn<int>("slot"); // the request whose answer fails
    QTest::addColumn<bool>("asked");
    QTest::newRow("the conflict query fails") << kQueryConflict << false;
    QTest::newRow("ending the other meeting fails") << kEndConflict << true;
}

// Neither failure leaves the window waiting: the attempt ends, and the service's text for the code
// is seen before it does.
void tst_MeetingWindowDialogs::conflictServiceErrorsEndTheAttempt()
{
    QFETCH(int, slot);
    QFETCH(bool, asked);

    constexpr int kCode = 1001;
    if (slot == kQueryConflict) {
        _fixture.engine().standin().setAnswer(slot, 0, [](IOrvaSDKCallbacks *cb) {
            ZeMeetingConlictInfo info;
            info.code = kCode;
            cb->onGetMeetingConlictInfoResult(info);
        });
    } else {
        _fixture.engine().standin().setAnswer(slot, 0, [](IOrvaSDKCallbacks *cb) {
            ZeBaseResult result;
            result.code = kCode;
            cb->onEndMeetingConflictResult(result);
        });
    }
    const int calls = _fixture.engine().count(MeetingTestEngine::MakeCall);
    ToastWatch toasts;
    const DialogRun run = _callAndAnswer(QStringLiteral("8000013"), false, 1, {}, QString());
    QCOMPARE(run.shown, asked);
    // The text shows over the window, which stays for the toast's time and then leaves.
    QTRY_COMPARE(toasts.texts, QStringList{ErrorCodeHelper::instance()->apiResponseDescription(kCode)});
    QVERIFY(_fixture.finishedReasons().isEmpty());
    auto *finish = _fixture.window()->findChild<QTimer *>(QStringLiteral("finishTimer"));
    QVERIFY(finish && finish->isActive());
    QCOMPARE(finish->interval(), 2000);
    fireTimers(finish);
    QCOMPARE(_fixture.finishedReasons(), QStringList{QStringLiteral("STATE:200")});
    QCOMPARE(_fixture.storedEndReason(), QStringLiteral("STATE:200"));
    QCOMPARE(_fixture.engine().count(MeetingTestEngine::MakeCall), calls + 1);
    QTRY_VERIFY(_fixture.windowGone());
}

ZE_TEST_MAIN(tst_MeetingWindowDialogs)
#include "tst_MeetingWindowDialogs.moc"
