#include "MeetingCallFixture.h"

#include "CloseMeetingAlert.h"
#include "DialogFactory.h"
#include "ErrorCodeHelper.h"
#include "MeetingStateWidget.h"
#include "MeetingWindow.h"
#include "NoticeTestSupport.h"
#include "OrvaSdkAdaptor.h"
#include "ZeApplicationObserver.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeDialog.h"
#include "ZeMeetingWindow.h"
#include "ZeTestMain.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeToolBarButton.h"
#include "ZeWidgetShot.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>

using namespace OrvaSDK;

namespace {

QString toastTextMeetingWindowCallLeave()
{
    ZeToastDialog *toast = ZeToast::instance()->currentToast();
    return toast && toast->textLabel() ? toast->textLabel()->text() : QString();
}

// What a leave chooser showed and how it was answered.
struct ChooserRun
{
    bool shown = false;
    QStringList buttons;
    int height = 0;
};

} // namespace

// How the main meeting window ends a meeting: every disconnect the engine reports, the leave and
// end chooser by the user's role, the close button, and the end of a meeting while a question is
// open.
class tst_MeetingWindowCallLeave : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void disconnectReasons_data();
    void disconnectReasons();
    void fourthWrongPasswordFinishes();
    void chooserByRole_data();
    void chooserByRole();
    void cancelledChooserKeepsTheMeeting();
    void englishChooserHeight();
    void meetingEndsWhileTheChooserIsOpen();

private:
    void _connect(const QString &number, const QString &password = QString());
    void _disconnect(int code, const QString &key, const QString &text = QString());
    ChooserRun _hangUpAndAnswer(int sign, bool fromCloseButton = false);
    MeetingCallFixture _fixture;
};

void tst_MeetingWindowCallLeave::initTestCase()
{
    QString error;
    QVERIFY2(_fixture.start(&error), qPrintable(error));
}

void tst_MeetingWindowCallLeave::cleanup()
{
    QVERIFY(_fixture.finish());
}

void tst_MeetingWindowCallLeave::_connect(const QString &number, const QString &password)
{
    QVERIFY(_fixture.call(number, password));
    QVERIFY(_fixture.waitConnected());
}

void tst_MeetingWindowCallLeave::_disconnect(int code, const QString &key, const QString &text)
{
    const std::string reason = key.toStdString();
    const std::string description = text.toStdString();
    _fixture.engine().inject([code, reason, description](IOrvaSDKCallbacks *cb) {
        ZeCallStateInfo info;
        info.callState = ZeCallState_Disconnected;
        info.sdkError = code;
        info.disconnectReason = reason.c_str();
        info.errorDesc = description.c_str();
        info.number = "8000002";
        info.numberType = "CONFERENCE";
        cb->onCallStateChanged(info);
    });
}

void tst_MeetingWindowCallLeave::disconnectReasons_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("page");      // -1: the pages stay hidden
    QTest::addColumn<QString>("toast"); // "=call": the service's text for the code and key
    QTest::addColumn<int>("delay");     // the finish timer's delay; 0: no finish
    QTest::addColumn<QString>("reason");

    const QString service = QStringLiteral("=call");
    QTest::newRow("wrong password") << 1005 << "InvalidConfPasswd" << "" << int(MeetingStateWidget::Password) << ""
                                    << 0 << "";
    QTest::newRow("locked, code first") << 1010 << "SIG:491" << "" << int(MeetingStateWidget::Password) << "" << 0
                                        << "";
    QTest::newRow("busy key") << 0 << "SIG:491" << "" << -1 << service << 3000 << "call_disconnected";
    QTest::newRow("busy code") << 1002 << "" << "" << -1 << service << 3000 << "call_disconnected";
    QTest::newRow("no key") << 0 << "" << "" << -1 << "号码不正确" << 3000 << "call_disconnected";
    QTest::newRow("ended by the service") << 0 << "SIG:422" << "" << -1 << "" << 3000 << "SIG:422";
    QTest::newRow("left, conference") << 0 << "STATE:200" << "" << -1 << "" << 1000 << "STATE:200";
    QTest::newRow("other key, its text") << 0 << "SIG:496" << "Time is up" << -1 << "Time is up" << 2000 << "SIG:496";
    QTest::newRow("other key, table text") << 0 << "SIG:496" << "" << -1 << "=table" << 2000 << "SIG:496";
}

void tst_MeetingWindowCallLeave::disconnectReasons()
{
    QFETCH(int, code);
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(int, page);
    QFETCH(QString, toast);
    QFETCH(int, delay);
    QFETCH(QString, reason);

    _connect(QStringLiteral("8000002"), QStringLiteral("2468"));
    _disconnect(code, key, text);
    if (page >= 0) {
        QTRY_VERIFY(_fixture.stateWidget()->isVisible());
        QCOMPARE(_fixture.statePage(), page);
    } else {
        QVERIFY(!_fixture.stateWidget()->isVisible());
    }
    if (toast == QLatin1String("=call"))
        toast = ErrorCodeHelper::instance()->callResponseDescription(code, key);
    else if (toast == QLatin1String("=table"))
        toast = ErrorCodeHelper::instance()->description(key).replace(QLatin1Char('\n'), QStringLiteral(" \n"));
    if (!toast.isEmpty())
        QCOMPARE(toastTextMeetingWindowCallLeave(), toast);

    auto *finish = _fixture.window()->findChild<QTimer *>(QStringLiteral("finishTimer"));
    if (delay == 0) {
        QVERIFY(!finish || !finish->isActive());
        QVERIFY(_fixture.finishedReasons().isEmpty());
        return;
    }
    QVERIFY(finish);
    QVERIFY(finish->isActive());
    QCOMPARE(finish->interval(), delay);
    QVERIFY(_fixture.finishedReasons().isEmpty());
    NoticeTestSupport::fireTimers(finish);
    QCOMPARE(_fixture.finishedReasons(), QStringList{reason});
    QCOMPARE(_fixture.storedEndReason(), reason);
    QTRY_VERIFY(_fixture.windowGone());
}

void tst_MeetingWindowCallLeave::fourthWrongPasswordFinishes()
{
    _connect(QStringLiteral("8000002"), QStringLiteral("2468"));
    for (int attempt = 1; attempt <= 3; ++attempt) {
        _disconnect(1005, QStringLiteral("InvalidConfPasswd"));
        QTRY_VERIFY(_fixture.stateWidget()->isVisible());
        QCOMPARE(_fixture.statePage(), int(MeetingStateWidget::Password));
        QVERIFY2(_fixture.finishedReasons().isEmpty(), qPrintable(QString::number(attempt)));
    }
    _disconnect(1005, QStringLiteral("InvalidConfPasswd"));
    QCOMPARE(_fixture.finishedReasons(), QStringList{QStringLiteral("call_disconnected")});
}

ChooserRun tst_MeetingWindowCallLeave::_hangUpAndAnswer(int sign, bool fromCloseButton)
{
    ChooserRun run;
    ModalAnswer answer([&run, sign](QWidget *modal) {
        auto *chooser = qobject_cast<CloseMeetingAlert *>(modal);
        if (!chooser)
            return;
        run.shown = true;
        run.buttons = NoticeTestSupport::buttonTexts(chooser);
        run.height = chooser->height();
        const QString kind = run.buttons.size() == 3 ? QStringLiteral("end_for_all")
                             : run.buttons.value(1) == QStringLiteral("确定") ? QStringLiteral("leave")
                                                                            : QStringLiteral("host_leave");
        ZeWidgetShot::save(chooser, QStringLiteral("meeting_call_chooser_") + kind);
        NoticeTestSupport::press(NoticeTestSupport::buttonWithSign(chooser, sign));
    });
    if (fromCloseButton)
        _fixture.window()->findChild<QAbstractButton *>(QStringLiteral("bt_close"))->click();
    else
        _fixture.window()->toolBarClickEvent(ZeToolBarButton::TypeHangUp);
    // The hang-up asks from the window's next turn of the event loop; without a question the
    // meeting ends instead.
    if (!QTest::qWaitFor([&run, this] { return run.shown || !_fixture.finishedReasons().isEmpty(); }))
        qWarning("neither a chooser nor the end of the meeting");
    return run;
}

void tst_MeetingWindowCallLeave::chooserByRole_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("closeButton");
    QTest::addColumn<QStringList>("buttons"); // empty: no chooser
    QTest::addColumn<int>("sign");
    QTest::addColumn<int>("dropSlot"); // 51 leave, 52 end for all

    QTest::newRow("participant: no question") << "8000001" << false << QStringList() << 0 << 51;
    QTest::newRow("host of the own room: end for all")
        << "6000001" << false << QStringList{"取消", "结束全体会议", "离开会议"} << 1 << 52;
    QTest::newRow("host of the own room: leave")
        << "6000001" << false << QStringList{"取消", "结束全体会议", "离开会议"} << 2 << 51;
    QTest::newRow("host closing the window: plain leave") << "6000001" << true << QStringList{"取消", "确定"} << 1
                                                          << 51;
    QTest::newRow("host of another meeting") << "8000008" << false << QStringList{"取消", "离开会议"} << 1 << 51;
}

void tst_MeetingWindowCallLeave::chooserByRole()
{
    QFETCH(QString, number);
    QFETCH(bool, closeButton);
    QFETCH(QStringList, buttons);
    QFETCH(int, sign);
    QFETCH(int, dropSlot);

    _connect(number);
    // The member report (endpoint count) and the host authority have arrived.
    QTRY_VERIFY(_fixture.toolButton(ZeToolBarButton::TypeParticipants)->title().endsWith(QLatin1String("(3)"))
                || number == QLatin1String("8000001"));
    _fixture.engine().settle();
    const int drops = _fixture.engine().count(dropSlot);
    const ChooserRun run = _hangUpAndAnswer(sign, closeButton);
    QCOMPARE(run.buttons, buttons);
    QTRY_COMPARE(_fixture.engine().count(dropSlot), drops + 1);
    if (dropSlot == 52) {
        const QJsonObject args = _fixture.engine().last(52);
        QCOMPARE(args.value("text2").toString(), number);
    }
    QTRY_COMPARE(_fixture.finishedReasons(), QStringList{QStringLiteral("STATE:200")});
    QCOMPARE(_fixture.storedEndReason(), QStringLiteral("STATE:200"));
}

void tst_MeetingWindowCallLeave::cancelledChooserKeepsTheMeeting()
{
    _connect(QStringLiteral("6000001"));
    QTRY_VERIFY(_fixture.toolButton(ZeToolBarButton::TypeParticipants)->title().endsWith(QLatin1String("(3)")));
    const int drops = _fixture.engine().count(MeetingTestEngine::DropCall);
    const ChooserRun run = _hangUpAndAnswer(0);
    QVERIFY(run.shown);
    _fixture.engine().settle();
    QCOMPARE(_fixture.engine().count(MeetingTestEngine::DropCall), drops);
    QVERIFY(_fixture.finishedReasons().isEmpty());
    QCOMPARE(_fixture.storedEndReason(), QStringLiteral("user hangup"));
}

void tst_MeetingWindowCallLeave::englishChooserHeight()
{
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("en_US"), true);
    _connect(QStringLiteral("6000001"));
    const ChooserRun run = _hangUpAndAnswer(0, true);
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true);
    QVERIFY(run.shown);
    QCOMPARE(run.height, 188);
}

void tst_MeetingWindowCallLeave::meetingEndsWhileTheChooserIsOpen()
{
    _connect(QStringLiteral("6000001"));
    QTRY_VERIFY(_fixture.toolButton(ZeToolBarButton::TypeParticipants)->title().endsWith(QLatin1String("(3)")));
    bool shown = false;
    ModalAnswer answer([this, &shown](QWidget *modal) {
        shown = qobject_cast<CloseMeetingAlert *>(modal) != nullptr;
        // The service ends the meeting; its delayed end closes the open chooser.
        _disconnect(0, QStringLiteral("SIG:422"));
        auto *finish = _fixture.window()->findChild<QTimer *>(QStringLiteral("finishTimer"));
        if (finish)
            NoticeTestSupport::fireTimers(finish);
    });
    _fixture.window()->toolBarClickEvent(ZeToolBarButton::TypeHangUp);
    QTRY_VERIFY(shown);
    QCOMPARE(_fixture.finishedReasons(), QStringList{QStringLiteral("SIG:422")});
    QTRY_VERIFY(_fixture.windowGone());
}

ZE_TEST_MAIN(tst_MeetingWindowCallLeave)
#include "tst_MeetingWindowCallLeave.moc"
