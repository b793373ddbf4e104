#include "MeetingControlManager.h"

#include "BusinessTextHelper.h"
#include "InteractiveToolH5WebEnginePage.h"
#include "InteractiveToolH5Window.h"
#include "MeetingNotifyWidget.h"
#include "ToolTestSupport.h"
#include "ZeTestMain.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeWidgetShot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace ToolTestSupport;

namespace {

// The meeting window's place for the strip: a window with the strip over its video.
class ToolsHostWindow : public QWidget
{
public:
    MeetingNotifyWidget *strip;
    ToolsHostWindow()
        : strip(new MeetingNotifyWidget(this, false))
    {
        setObjectName(QStringLiteral("video"));
        setStyleSheet(QStringLiteral("#video{background: #1C2331;}"));
        resize(960, 540);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(strip);
    }
};

QString hintLabel(MeetingNotifyWidget *strip)
{
    QWidget *item = strip->notifyItem(MeetingNotifyWidget::InteractiveToolNotify);
    if (!item)
        return QString();
    const QLabel *label = item->findChild<QLabel *>();
    return label ? label->text() : QString();
}

QAbstractButton *hintButton(MeetingNotifyWidget *strip)
{
    QWidget *item = strip->notifyItem(MeetingNotifyWidget::InteractiveToolNotify);
    if (!item)
        return nullptr;
    QAbstractButton *button = item->findChild<QAbstractButton *>(QStringLiteral("notifyTextButton"));
    return button && button->isVisibleTo(item) ? button : nullptr;
}

QString toastText()
{
    ZeToastDialog *toast = ZeToast::instance()->currentToast();
    if (!toast)
        return QString();
    QStringList texts;
    for (QLabel *label : toast->findChildren<QLabel *>())
        if (!label->text().isEmpty())
            texts << label->text();
    return texts.join(QLatin1Char('|'));
}

// Whether the alert's rich message shows `time` in blue; the dialog breaks long lines by itself,
// inside tags too.
bool blueTime(QString message, const QString &time)
{
    return message.remove(QRegularExpression(QStringLiteral("\\s")))
        .contains(QStringLiteral("<fontcolor=\"#3876FF\">%1</font>").arg(time));
}

SeenAlert *fresh(SeenAlert *seen)
{
    *seen = SeenAlert();
    return seen;
}

void tickCountdown(MeetingControlManager *manager)
{
    QVERIFY(manager->countdownTimer());
    QMetaObject::invokeMethod(manager->countdownTimer(), "timeout");
}

} // namespace

// The interactive tool manager against the stand-in engine: tool records injected through the
// engine reach it through the bridge, alerts are answered from inside their modal runs, the
// countdown is driven through its timer object.
class tst_MeetingControlManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void ignoredRecords_data();
    void ignoredRecords();
    void startsAndReports_data();
    void startsAndReports();
    void alertContents_data();
    void alertContents();
    void pushedTextsAndCountdown();
    void countdownEnds();
    void dismissedQuizStopsCountdownSignInKeepsIt();
    void quizRoad();
    void voteAndEvaluationRoads();
    void pageAddresses_data();
    void pageAddresses();
    void signInResults_data();
    void signInResults();
    void signInSubmissionAndLateResult();
    void onHold();
    void clearAllWhileAlertOpen();

private:
    QWidget *_alert() const;
    void _send(const ToolMessage &message) { sendTool(&_standin, message); }
    void _wait(SeenAlert *seen) { QTRY_VERIFY_WITH_TIMEOUT(seen->seen, kToolWaitMs); }

    StandinTestClient _standin;
    WebKitTestSupport::WebControls _controls;
    int _port = 0;
    std::unique_ptr<ToolsHostWindow> _host;
    QPointer<MeetingControlManager> _manager;
};

QWidget *tst_MeetingControlManager::_alert() const
{
    return _manager ? _manager->alertDialog() : nullptr;
}

void tst_MeetingControlManager::initTestCase()
{
    QString error;
    QVERIFY2(startTools(&_standin, &_controls, &error), qPrintable(error));
    _port = _controls.port();
}

void tst_MeetingControlManager::init()
{
    _host = std::make_unique<ToolsHostWindow>();
    _host->show();
    QVERIFY(QTest::qWaitForWindowExposed(_host.get()));
    _manager = new MeetingControlManager(_host->strip, nullptr);
    connect(_host->strip, &MeetingNotifyWidget::sigNotifyBtnClicked, _manager.data(),
            [this](MeetingNotifyWidget::NotifyType type) {
                if (type == MeetingNotifyWidget::InteractiveToolNotify)
                    _manager->commonHintBtnAction();
            });
    enterMeeting(kToolMeetingId);
    QTRY_VERIFY(!_manager->isProcessing(SignInAlert)); // the named event arrives through the queue
    QCoreApplication::processEvents();
    WebKitTestSupport::clearLog();
}

void tst_MeetingControlManager::cleanup()
{
    if (_manager) {
        _manager->clearAll();
        delete _manager.data();
    }
    QuickApplication::publishEvent("sigMediaOnhold", Qt::AutoConnection, false);
    QCoreApplication::processEvents();
    _host.reset();
}

void tst_MeetingControlManager::ignoredRecords_data()
{
    QTest::addColumn<int>("errorCode");
    QTest::addColumn<int>("isSupported");
    QTest::addColumn<int>("messageType");
    QTest::addColumn<QString>("meetingId");
    QTest::addColumn<QString>("showType");
    QTest::addColumn<QString>("logLine");
    QTest::newRow("error") << 7 << 1 << 0 << kToolMeetingId << "" << "onInteractiveToolInfoResult, error = 7";
    QTest::newRow("unsupported") << 0 << 0 << 0 << kToolMeetingId << "" << "onInteractiveToolInfoResult, is not supported";
    QTest::newRow("other display closes") << 0 << 1 << 3 << kToolMeetingId << "voteResultShow"
                                          << "receive RESULT_SHOW_CLOSE message";
    QTest::newRow("unknown message") << 0 << 1 << 9 << kToolMeetingId << "" << "";
    QTest::newRow("publish of another meeting")
        << 0 << 1 << 2 << "m-other" << "" << "handleAnswerWsMsg meetingId:m-other _meetingId:m-tools";
    QTest::newRow("an empty id is not the meeting's") << 0 << 1 << 2 << "" << "" << "handleAnswerWsMsg meetingId: _meetingId:m-tools";
}

void tst_MeetingControlManager::ignoredRecords()
{
    QFETCH(int, errorCode);
    QFETCH(int, isSupported);
    QFETCH(int, messageType);
    QFETCH(QString, meetingId);
    QFETCH(QString, showType);
    QFETCH(QString, logLine);
    ToolMessage message;
    message.errorCode = uint32_t(errorCode);
    message.isSupported = isSupported;
    message.messageType = uint32_t(messageType);
    message.businessType = 3;
    message.meetingId = meetingId;
    message.showType = showType;
    message.url = toolPage(_port, QStringLiteral("quiz"));
    _send(message);
    // A start that follows shows, so the ignored record was handled before it.
    ToolMessage next;
    next.toolKind = 1;
    next.businessType = 2;
    SeenAlert seen;
    answerNextAlert(this, [this] { return _alert(); }, &seen, kAlertCloseButton);
    _send(next);
    _wait(&seen);
    QCOMPARE(seen.name, QStringLiteral("MeetingControlAlert1"));
    if (!logLine.isEmpty())
        QVERIFY2(!WebKitTestSupport::logged(logLine).isEmpty(), qPrintable(WebKitTestSupport::allLog()));
}

void tst_MeetingControlManager::startsAndReports_data()
{
    QTest::addColumn<int>("toolKind");
    QTest::addColumn<int>("businessType");
    QTest::addColumn<int>("alert");
    QTest::addColumn<QString>("report");
    QTest::newRow("sign-in") << 1 << 5 << int(SignInAlert) << "signIn";
    QTest::newRow("quiz") << 2 << 3 << int(QuizAlert) << "answer";
    QTest::newRow("vote") << 3 << 0 << int(VoteAlert) << "vote";
    QTest::newRow("evaluation") << 4 << 1 << int(EvaluationAlert) << "evaluation";
    QTest::newRow("sign-in by text type") << 0 << 2 << int(SignInAlert) << "signIn";
    QTest::newRow("quiz by text type") << 0 << 3 << int(QuizAlert) << "answer";
    QTest::newRow("evaluation by text type") << 0 << 1 << int(EvaluationAlert) << "evaluation";
    QTest::newRow("vote by text type") << 0 << 0 << int(VoteAlert) << "vote";
    QTest::newRow("unknown tool is a sign-in, unreported") << 7 << 2 << int(SignInAlert) << "";
}

void tst_MeetingControlManager::startsAndReports()
{
    QFETCH(int, toolKind);
    QFETCH(int, businessType);
    QFETCH(int, alert);
    QFETCH(QString, report);
    const int reports = _standin.requestCount(kEventReportSlot);
    ToolMessage message;
    message.toolKind = uint32_t(toolKind);
    message.businessType = uint32_t(businessType);
    SeenAlert seen;
    answerNextAlert(this, [this] { return _alert(); }, &seen, kAlertCloseButton);
    _send(message);
    _wait(&seen);
    QCOMPARE(seen.name, QStringLiteral("MeetingControlAlert%1").arg(alert));
    if (report.isEmpty()) {
        // The stand-in handles requests in order: a later request shows none came before it.
        OrvaSdkAdaptor::getInstance()->log(QStringLiteral("after the start"));
        QTRY_VERIFY(_standin.requestCount(kEngineLogSlot) > 0);
        QCOMPARE(_standin.requestCount(kEventReportSlot), reports);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(_standin.requestCount(kEventReportSlot), reports + 1, kToolWaitMs);
    const QJsonObject args = QJsonDocument::fromJson(_standin.lastArguments(kEventReportSlot)).object();
    QCOMPARE(args.value("text1").toString(), QStringLiteral("sta-msgCallback"));
    QCOMPARE(args.value("text2").toString(), report);
    QCOMPARE(args.value("text3").toString(), QString());
}

void tst_MeetingControlManager::alertContents_data()
{
    QTest::addColumn<int>("messageType");
    QTest::addColumn<int>("toolKind");
    QTest::addColumn<int>("businessType");
    QTest::addColumn<qlonglong>("endUtcTime");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("texts"); // title, subtitle, plain message
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QList<int>>("styles");
    // 2023-11-14 22:13:20 UTC; the ended alerts show it in local time.
    const qlonglong end = 1700000000000LL;
    const QString at = QDateTime::fromMSecsSinceEpoch(end).toLocalTime().toString(QStringLiteral("HH:mm:ss"));
    const QString at12 = QDateTime::fromMSecsSinceEpoch(end).toLocalTime().toString(QStringLiteral("hh:mm:ss"));
    const QList<int> one{1};
    const QList<int> two{0, 1};
    QTest::newRow("sign-in") << 0 << 1 << 2 << 0LL << "MeetingControlAlert1"
                             << QStringList{"签到", "主持人发起签到：", "请点击下方按钮，完成签到。"}
                             << QStringList{"签到"} << one;
    QTest::newRow("sign-in ended") << 1 << 0 << 2 << end << "MeetingControlAlert2"
                                   << QStringList{"签到", "签到已结束：", QStringLiteral("主持人已在%1结束签到。").arg(at)}
                                   << QStringList{"关闭"} << one;
    QTest::newRow("quiz") << 0 << 2 << 3 << 0LL << "MeetingControlAlert4"
                          << QStringList{"答题", "主持人发起答题：", "请点击下方按钮，完成答题。"}
                          << QStringList{"关闭", "开始答题"} << two;
    QTest::newRow("quiz ended") << 1 << 0 << 3 << end << "MeetingControlAlert5"
                                << QStringList{"答题", "答题已结束", QStringLiteral("主持人在%1结束答题").arg(at)}
                                << QStringList{"知道了"} << one;
    QTest::newRow("quiz results") << 2 << 0 << 3 << 0LL << "MeetingControlAlert6"
                                  << QStringList{"答题结果", "主持人公布答题结果：", "请点击下方按钮，查看答题结果。"}
                                  << QStringList{"关闭", "查看结果"} << two;
    QTest::newRow("evaluation") << 0 << 4 << 1 << 0LL << "MeetingControlAlert7"
                                << QStringList{"评价", "主持人发起评价：", "请点击下方按钮，完成评价。"}
                                << QStringList{"关闭", "开始评价"} << two;
    QTest::newRow("evaluation ended, no time") << 1 << 4 << 1 << 0LL << "MeetingControlAlert8"
                                               << QStringList{"评价", "评价已结束", "主持人结束了评价"}
                                               << QStringList{"知道了"} << one;
    QTest::newRow("evaluation ended") << 1 << 0 << 6 << end << "MeetingControlAlert8"
                                      << QStringList{"评价", "评价已结束", QStringLiteral("主持人在%1结束评价").arg(at)}
                                      << QStringList{"知道了"} << one;
    QTest::newRow("vote") << 0 << 3 << 0 << 0LL << "MeetingControlAlert10"
                          << QStringList{"投票", "主持人发起投票：", "请点击下方按钮，完成投票"}
                          << QStringList{"关闭", "开始投票"} << two;
    QTest::newRow("vote ended") << 1 << 2 << 0 << end << "MeetingControlAlert11"
                                << QStringList{"投票", "投票已结束", QStringLiteral("主持人在%1结束投票").arg(at12)}
                                << QStringList{"知道了"} << one;
    QTest::newRow("vote results") << 2 << 0 << 0 << 0LL << "MeetingControlAlert12"
                                  << QStringList{"投票结果", "主持人公布投票结果", "请点击下方按钮，查看投票结果。"}
                                  << QStringList{"关闭", "查看结果"} << two;
}

void tst_MeetingControlManager::alertContents()
{
    QFETCH(int, messageType);
    QFETCH(int, toolKind);
    QFETCH(int, businessType);
    QFETCH(qlonglong, endUtcTime);
    QFETCH(QString, name);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, buttons);
    QFETCH(QList<int>, styles);
    ToolMessage message;
    message.messageType = uint32_t(messageType);
    message.toolKind = uint32_t(toolKind);
    message.businessType = uint32_t(businessType);
    message.endUtcTime = endUtcTime;
    SeenAlert seen;
    answerNextAlert(this, [this] { return _alert(); }, &seen, 0);
    _send(message);
    _wait(&seen);
    QCOMPARE(seen.name, name);
    // The dialog breaks a long message into lines by itself.
    QCOMPARE((QStringList{seen.title, seen.subTitle, seen.plainMessage.remove(QRegularExpression(QStringLiteral("\\s")))}),
             texts);
    QCOMPARE(seen.buttons, buttons);
    QCOMPARE(seen.styles, styles);
}

void tst_MeetingControlManager::pushedTextsAndCountdown()
{
    // The co-chair notices are fixed texts without a title.
    for (const bool cochair : {true, false}) {
        SeenAlert seen;
        answerNextAlert(this, [this] { return _alert(); }, &seen, 0);
        _standin.inject([cochair](OrvaSDK::IOrvaSDKCallbacks *cb) { cb->onCoChairAuthorityChanged(cochair); });
        _wait(&seen);
        QCOMPARE(seen.name, QStringLiteral("MeetingControlAlert0"));
        QCOMPARE((QStringList{seen.title, seen.subTitle, seen.plainMessage, seen.buttons.join(',')}),
                 (QStringList{QString(), "联席主持人",
                              cochair ? "主持人设置您为联席主持人" : "主持人已收回了您的联席主持人权限", "知道了"}));
    }

    // A quiz with pushed texts and 90 seconds: the time is put into the pushed text, in blue, and
    // one tick later it reads one second less.
    ToolMessage quiz;
    quiz.toolKind = 2;
    quiz.businessType = 13;
    quiz.hasCountdown = true;
    quiz.remainingSeconds = 90;
    quiz.texts = {{1, QStringLiteral("课堂测验")}, {3, QStringLiteral("距答题结束还有{0}，请尽快作答。")},
                  {4, QStringLiteral("作答")}};
    SeenAlert seen;
    QString afterTick;
    answerNextAlert(this, [this] { return _alert(); }, &seen, kAlertCloseButton, [this, &afterTick](QWidget *d) {
        QVERIFY(!ZeWidgetShot::save(d, QStringLiteral("MeetingControlManager-quiz-alert")).isEmpty());
        tickCountdown(_manager);
        afterTick = labelText(d, "lb_msg_p1");
    });
    _send(quiz);
    _wait(&seen);
    QCOMPARE(seen.title, QStringLiteral("课堂测验"));
    // The dialog breaks long lines by itself, inside tags too.
    const QRegularExpression space(QStringLiteral("\\s"));
    QCOMPARE(seen.message.remove(space), QStringLiteral("<p>距答题结束还有<fontcolor=\"#3876FF\">01:30</font>，请尽快作答。</p>"));
    QCOMPARE(afterTick.remove(space), QStringLiteral("<p>距答题结束还有<fontcolor=\"#3876FF\">01:29</font>，请尽快作答。</p>"));
    QCOMPARE(seen.buttons, (QStringList{"关闭", "作答"}));

    // The same text pushed for a tool without countdown loses its time.
    ToolMessage plain = quiz;
    plain.hasCountdown = false;
    plain.texts = {{3, QStringLiteral("距答题结束还有{0}，请作答")}};
    answerNextAlert(this, [this] { return _alert(); }, fresh(&seen), kAlertCloseButton);
    _send(plain);
    _wait(&seen);
    QCOMPARE(seen.plainMessage, QStringLiteral("请作答"));
}

void tst_MeetingControlManager::countdownEnds()
{
    // Two seconds: the first tick shows 00:01, the second closes the alert and stops the countdown.
    ToolMessage quiz;
    quiz.toolKind = 2;
    quiz.businessType = 3;
    quiz.hasCountdown = true;
    quiz.remainingSeconds = 2;
    SeenAlert seen;
    QString afterFirst;
    answerNextAlert(this, [this] { return _alert(); }, &seen, kAlertLeaveOpen, [this, &afterFirst](QWidget *d) {
        tickCountdown(_manager);
        afterFirst = labelText(d, "lb_msg_p1");
        tickCountdown(_manager);
    });
    _send(quiz);
    _wait(&seen);
    QTRY_VERIFY(!_alert());
    QVERIFY(afterFirst.contains(QStringLiteral(">00:01<")));
    QVERIFY(!_manager->countdownTimer());
    QVERIFY(_manager->countdownText().isEmpty());
    QVERIFY(!_manager->answerWindow());

    // A countdown the service already missed ends at the first tick; the largest one just runs.
    for (const int seconds : {-5, 2147483647}) {
        quiz.remainingSeconds = seconds;
        QString afterTick;
        answerNextAlert(this, [this] { return _alert(); }, fresh(&seen), kAlertLeaveOpen, [this, &afterTick](QWidget *) {
            tickCountdown(_manager);
            afterTick = _manager->countdownText();
            if (_alert())
                _manager->clearAll(); // ends the modal run the test waits under
        });
        _send(quiz);
        _wait(&seen);
        QTRY_VERIFY(!_alert());
        if (seconds < 0) {
            QVERIFY(seen.message.contains(QStringLiteral(">00:00<")));
            QVERIFY(afterTick.isEmpty());
        } else {
            QVERIFY(seen.message.contains(QStringLiteral(">596523:14:07<")));
            QCOMPARE(afterTick, QStringLiteral("2147483646"));
        }
    }
}

void tst_MeetingControlManager::dismissedQuizStopsCountdownSignInKeepsIt()
{
    ToolMessage quiz;
    quiz.toolKind = 2;
    quiz.businessType = 3;
    quiz.hasCountdown = true;
    quiz.remainingSeconds = 90;
    SeenAlert seen;
    answerNextAlert(this, [this] { return _alert(); }, &seen, kAlertCloseButton);
    _send(quiz);
    _wait(&seen);
    QTRY_COMPARE(hintLabel(_host->strip), QStringLiteral("答题进行中"));
    tickCountdown(_manager);
    QVERIFY(!_manager->countdownTimer());
    QVERIFY(_manager->countdownText().isEmpty());

    ToolMessage signIn;
    signIn.toolKind = 1;
    signIn.businessType = 2;
    signIn.hasCountdown = true;
    signIn.remainingSeconds = 30;
    answerNextAlert(this, [this] { return _alert(); }, fresh(&seen), kAlertCloseButton);
    _send(signIn);
    _wait(&seen);
    QVERIFY2(blueTime(seen.message, QStringLiteral("00:30")), qPrintable(seen.message));
    QTRY_COMPARE(hintLabel(_host->strip), QStringLiteral("签到进行中"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QVERIFY(!ZeWidgetShot::save(_host.get(), QStringLiteral("MeetingControlManager-strip-hint")).isEmpty());
    tickCountdown(_manager);
    QCOMPARE(_manager->countdownText(), QStringLiteral("29"));
    QVERIFY(_manager->countdownTimer());
    // The hint's button shows the sign-in again, with the time left.
    answerNextAlert(this, [this] { return _alert(); }, fresh(&seen), kAlertCloseButton);
    QTest::mouseClick(hintButton(_host->strip), Qt::LeftButton);
    _wait(&seen);
    QVERIFY(seen.message.contains(QStringLiteral(">00:29<")));
}

void tst_MeetingControlManager::quizRoad()
{
    ToolMessage quiz;
    quiz.toolKind = 2;
    quiz.businessType = 3;
    quiz.url = toolPage(_port, QStringLiteral("quiz"));
    quiz.resultUrl = toolPage(_port, QStringLiteral("result"));
    quiz.questionnaireId = QStringLiteral("q-road");
    SeenAlert seen;
    answerNextAlert(this, [this] { return _alert(); }, &seen, kAlertCloseButton);
    _send(quiz);
    _wait(&seen);
    QCOMPARE(_manager->quizStatus(), 1);
    // The hint opens the page (1 -> 2).
    QTRY_VERIFY(hintButton(_host->strip));
    QCOMPARE(hintLabel(_host->strip), QStringLiteral("答题进行中"));
    QTest::mouseClick(hintButton(_host->strip), Qt::LeftButton);
    QTRY_VERIFY(_manager->answerWindow() && _manager->answerWindow()->isVisible());
    QCOMPARE(_manager->quizStatus(), 2);
    InteractiveToolH5Window *window = _manager->answerWindow();
    QCOMPARE(window->getTitle(), QStringLiteral("答题"));
    QVERIFY(window->currentUrl().startsWith(quiz.url + QStringLiteral("?questionnaireId=q-road&h=")));
    QVERIFY(!hintButton(_host->strip));
    // Submitted before the end (2 -> 4); its close button leaves the hint.
    Q_EMIT window->toolPage()->sigQuizDidSubmitted(1);
    QCOMPARE(_manager->quizStatus(), 4);
    QTest::mouseClick(window->findChild<QWidget *>(QStringLiteral("bt_closed")), Qt::LeftButton);
    QVERIFY(!window->isVisible());
    QCOMPARE(hintLabel(_host->strip), QStringLiteral("答题进行中"));
    // The stop while the answer was sent closes everything and tells the end.
    ToolMessage stop = quiz;
    stop.messageType = 1;
    stop.toolKind = 0;
    stop.url.clear();
    answerNextAlert(this, [this] { return _alert(); }, fresh(&seen), 0);
    _send(stop);
    _wait(&seen);
    QCOMPARE(seen.name, QStringLiteral("MeetingControlAlert5"));
    QCOMPARE(_manager->quizStatus(), 0);
    QTRY_VERIFY(!_manager->answerWindow());
    // Results: "关闭" leaves the results hint, whose button opens the result page.
    ToolMessage publish = quiz;
    publish.messageType = 2;
    publish.toolKind = 0;
    answerNextAlert(this, [this] { return _alert(); }, fresh(&seen), 0);
    _send(publish);
    _wait(&seen);
    QCOMPARE(_manager->quizStatus(), 6);
    QTRY_COMPARE(hintLabel(_host->strip), QStringLiteral("答题结果公布中"));
    QTest::mouseClick(hintButton(_host->strip), Qt::LeftButton);
    QTRY_VERIFY(_manager->answerWindow());
    QCOMPARE(_manager->answerWindow()->getTitle(), QStringLiteral("答题结果"));
    QVERIFY(_manager->answerWindow()->currentUrl().startsWith(quiz.resultUrl + QStringLiteral("?questionnaireId=q-road&")));
    // The result page asks to be closed: the hint stays for results.
    Q_EMIT _manager->answerWindow()->toolPage()->sigHideQuizWindow();
    QCOMPARE(hintLabel(_host->strip), QStringLiteral("答题结果公布中"));
    // The result display closes: states and hint go.
    ToolMessage closed = quiz;
    closed.messageType = 3;
    closed.showType = QStringLiteral("answerResultShow");
    _send(closed);
    QTRY_VERIFY(!_host->strip->notifyItem(MeetingNotifyWidget::InteractiveToolNotify));
    QCOMPARE(_manager->quizStatus(), 0);
    QVERIFY(!_manager->answerWindow());
}

void tst_MeetingControlManager::voteAndEvaluationRoads()
{
    // Vote: "关闭" leaves the vote hint (1 -> 2); the vote stop ends it with its ended alert.
    ToolMessage vote;
    vote.toolKind = 3;
    vote.url = toolPage(_port, QStringLiteral("vote"));
    SeenAlert seen;
    answerNextAlert(this, [this] { return _alert(); }, &seen, 0);
    _send(vote);
    _wait(&seen);
    QCOMPARE(_manager->voteStatus(), 2);
    QTRY_COMPARE(hintLabel(_host->strip), QStringLiteral("投票进行中"));
    ToolMessage voteStop = vote;
    voteStop.messageType = 1;
    voteStop.toolKind = 2;
    answerNextAlert(this, [this] { return _alert(); }, fresh(&seen), 0);
    _send(voteStop);
    _wait(&seen);
    QCOMPARE(seen.name, QStringLiteral("MeetingControlAlert11"));
    QVERIFY(!_host->strip->notifyItem(MeetingNotifyWidget::InteractiveToolNotify));
    // Vote results with ✕ leave no hint.
    ToolMessage voteResult = vote;
    voteResult.messageType = 2;
    voteResult.toolKind = 0;
    answerNextAlert(this, [this] { return _alert(); }, fresh(&seen), kAlertCloseButton);
    _send(voteResult);
    _wait(&seen);
    QCOMPARE(seen.name, QStringLiteral("MeetingControlAlert12"));
    QCOMPARE(_manager->voteStatus(), 5);
    QVERIFY(!_host->strip->notifyItem(MeetingNotifyWidget::InteractiveToolNotify));

    // Evaluation: start button opens the page (2); submitted (3); hiding shows the evaluated hint
    // as a plain text item.
    ToolMessage evaluation;
    evaluation.toolKind = 4;
    evaluation.businessType = 1;
    evaluation.url = toolPage(_port, QStringLiteral("evaluation"));
    answerNextAlert(this, [this] { return _alert(); }, fresh(&seen), 1);
    _send(evaluation);
    _wait(&seen);
    QTRY_VERIFY(_manager->answerWindow());
    QCOMPARE(_manager->evaluationStatus(), 2);
    QCOMPARE(_manager->answerWindow()->getTitle(), QStringLiteral("评价"));
    Q_EMIT _manager->answerWindow()->toolPage()->sigEvaluationDidSubmitted();
    QCOMPARE(_manager->evaluationStatus(), 3);
    QTest::mouseClick(_manager->answerWindow()->findChild<QWidget *>(QStringLiteral("bt_closed")), Qt::LeftButton);
    QCOMPARE(hintLabel(_host->strip), QStringLiteral("评价进行中（已评价）"));
    QVERIFY(!hintButton(_host->strip));
}

void tst_MeetingControlManager::pageAddresses_data()
{
    QTest::addColumn<int>("toolKind");
    QTest::addColumn<bool>("countdown");
    QTest::addColumn<QString>("page");      // what the message names; "{port}" filled in
    QTest::addColumn<QString>("questionnaire");
    QTest::addColumn<QString>("head");      // the address up to the credentials
    QTest::addColumn<QString>("tail");      // what follows them
    QTest::newRow("quiz page") << 2 << false << "https://meeting.vemora.localhost:{port}/tools/quiz" << "q-7"
                               << "https://meeting.vemora.localhost:{port}/tools/quiz?questionnaireId=q-7&" << "";
    QTest::newRow("vote without countdown")
        << 3 << false << "https://meeting.vemora.localhost:{port}/tools/vote" << "q-8"
        << "https://meeting.vemora.localhost:{port}/tools/vote?questionnaireId=q-8&" << "&localEndtime=18446744073709551615";
    QTest::newRow("vote with 60 s at T") << 3 << true << "https://meeting.vemora.localhost:{port}/tools/vote" << "q-9"
                                         << "https://meeting.vemora.localhost:{port}/tools/vote?questionnaireId=q-9&"
                                         << "&localEndtime=1700000060000";
    QTest::newRow("an id with its own query") << 2 << false << "https://MEETING.vemora.localhost:{port}/tools/quiz" << "q&sk=x#y"
                                              << "https://MEETING.vemora.localhost:{port}/tools/quiz?questionnaireId=q%26sk%3Dx%23y&"
                                              << "";
    QTest::newRow("an address with a query") << 2 << false << "https://meeting.vemora.localhost:{port}/tools/quiz?lang=zh#top"
                                             << "q-10"
                                             << "https://meeting.vemora.localhost:{port}/tools/quiz?lang=zh&questionnaireId=q-10&"
                                             << "#top";
    QTest::newRow("another host") << 2 << false << "https://pages.elsewhere.localhost:{port}/tools/quiz" << "q-11" << "" << "";
    QTest::newRow("plain http") << 2 << false << "http://meeting.vemora.localhost:{port}/tools/quiz" << "q-12" << "" << "";
}

void tst_MeetingControlManager::pageAddresses()
{
    QFETCH(int, toolKind);
    QFETCH(bool, countdown);
    QFETCH(QString, page);
    QFETCH(QString, questionnaire);
    QFETCH(QString, head);
    QFETCH(QString, tail);
    const QString port = QString::number(_port);
    _manager->setClock([] { return 1700000000.4; });
    ToolMessage message;
    message.toolKind = uint32_t(toolKind);
    message.hasCountdown = countdown;
    message.remainingSeconds = 60;
    message.url = QString(page).replace(QStringLiteral("{port}"), port);
    message.questionnaireId = questionnaire;
    SeenAlert seen;
    answerNextAlert(this, [this] { return _alert(); }, &seen, 1);
    _send(message);
    _wait(&seen);
    const QString credentials = OrvaSdkAdaptor::getInstance()->getQuizH5UrlParam();
    QVERIFY(credentials.contains(QStringLiteral("&sk=")));
    if (head.isEmpty()) {
        // Nothing loads and no key leaves; the log names the address without its query.
        QVERIFY(!_manager->answerWindow());
        QTRY_COMPARE(toastText(), QStringLiteral("页面地址无效"));
        QVERIFY(!WebKitTestSupport::logged(QStringLiteral("refused url:") + message.url.section('?', 0, 0)).isEmpty());
        QVERIFY(WebKitTestSupport::logged(QStringLiteral("sk=")).isEmpty());
        return;
    }
    QTRY_VERIFY(_manager->answerWindow());
    QCOMPARE(_manager->answerWindow()->currentUrl(), QString(head).replace(QStringLiteral("{port}"), port) + credentials + tail);
    QVERIFY(WebKitTestSupport::logged(QStringLiteral("sk=")).isEmpty());
}

void tst_MeetingControlManager::signInResults_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<QString>("hint"); // the strip afterwards
    QTest::newRow("SUCCESS") << 0 << "SUCCESS" << "签到成功" << "签到进行中 (已签到)";
    QTest::newRow("VOTE_REPEAT") << 0 << "VOTE_REPEAT" << "您已重复签到" << "签到进行中 (已签到)";
    QTest::newRow("UNKNOWN_ERROR") << 0 << "UNKNOWN_ERROR" << "系统发生未知错误" << "签到进行中";
    QTest::newRow("INVALID_INPUT") << 0 << "INVALID_INPUT" << "签到参数有误，请稍后重试" << "签到进行中";
    QTest::newRow("INVALID_USER_ID") << 0 << "INVALID_USER_ID" << "无效的用户ID，请您重新登录Vemora客户端进行签到"
                                     << "签到进行中";
    QTest::newRow("INVALID_ENTERPRISE_ID") << 0 << "INVALID_ENTERPRISE_ID"
                                           << "无效的企业ID，请您重新登录Vemora客户端进行签到" << "签到进行中";
    QTest::newRow("INVALID_MEETING_ID") << 0 << "INVALID_MEETING_ID" << "无效的云会议号码，请稍后重试" << "签到进行中";
    QTest::newRow("SERVER_EXCEPTION") << 0 << "SERVER_EXCEPTION" << "服务器内部错误，请稍后重试" << "签到进行中";
    QTest::newRow("VOTE_NOT_FOUND") << 0 << "VOTE_NOT_FOUND" << "无效的签到，请稍后重试" << "签到进行中";
    QTest::newRow("VOTE_EXPIRED") << 0 << "VOTE_EXPIRED" << "签到已结束，请在主持人下次发起时再进行签到" << "签到进行中";
    QTest::newRow("VOTE_DELETED") << 0 << "VOTE_DELETED" << "签到已删除，请稍后重试" << "签到进行中";
    QTest::newRow("VOTE_INVALID") << 0 << "VOTE_INVALID" << "无效的签到，请稍后重试" << "签到进行中";
    QTest::newRow("lower case") << 0 << "success" << "系统发生未知错误" << "签到进行中";
    QTest::newRow("a failed request") << 5 << "SUCCESS" << "" << "签到进行中";
}

void tst_MeetingControlManager::signInResults()
{
    QFETCH(int, code);
    QFETCH(QString, result);
    QFETCH(QString, toast);
    QFETCH(QString, hint);
    ToolMessage signIn;
    signIn.toolKind = 1;
    signIn.businessType = 2;
    SeenAlert seen;
    answerNextAlert(this, [this] { return _alert(); }, &seen, kAlertCloseButton);
    _send(signIn);
    _wait(&seen);
    QTRY_COMPARE(hintLabel(_host->strip), QStringLiteral("签到进行中"));
    if (ZeToastDialog *old = ZeToast::instance()->currentToast())
        old->close();
    const QByteArray name = result.toUtf8();
    _standin.inject([code, name](OrvaSDK::IOrvaSDKCallbacks *cb) {
        OrvaSDK::ZeSubmitSignResult answer;
        answer.code = code;
        answer.result = name.constData();
        cb->onSignInResult(answer);
    });
    if (toast.isEmpty()) {
        // Dropped: a later record shows it was handled, and nothing changed.
        _standin.inject([](OrvaSDK::IOrvaSDKCallbacks *cb) { cb->onCoChairAuthorityChanged(true); });
        answerNextAlert(this, [this] { return _alert(); }, fresh(&seen), 0);
        _wait(&seen);
        QCOMPARE(toastText(), QString());
    } else {
        QTRY_COMPARE(toastText(), toast);
    }
    QCOMPARE(hintLabel(_host->strip), hint);
    QCOMPARE(hintButton(_host->strip) != nullptr, hint == QStringLiteral("签到进行中"));
    if (result == QLatin1String("SUCCESS") && code == 0) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QVERIFY(!ZeWidgetShot::save(_host.get(), QStringLiteral("MeetingControlManager-signed-in-toast")).isEmpty());
    }
}

void tst_MeetingControlManager::signInSubmissionAndLateResult()
{
    // The alert's button submits the current sign-in with its page and questionnaire.
    const int submissions = _standin.requestCount(kSubmitSignatureSlot);
    _standin.setAnswer(kSubmitSignatureSlot, 0, [](OrvaSDK::IOrvaSDKCallbacks *) {}); // the answer comes later
    ToolMessage signIn;
    signIn.toolKind = 0;
    signIn.businessType = 2;
    signIn.hasCountdown = true;
    signIn.remainingSeconds = 30;
    signIn.url = toolPage(_port, QStringLiteral("signin"));
    signIn.questionnaireId = QStringLiteral("q-sign-late");
    SeenAlert seen;
    answerNextAlert(this, [this] { return _alert(); }, &seen, 0, [](QWidget *d) {
        QVERIFY(!ZeWidgetShot::save(d, QStringLiteral("MeetingControlManager-sign-in-alert")).isEmpty());
    });
    _send(signIn);
    _wait(&seen);
    QVERIFY2(blueTime(seen.message, QStringLiteral("00:30")), qPrintable(seen.message));
    QTRY_COMPARE(_standin.requestCount(kSubmitSignatureSlot), submissions + 1);
    const QJsonObject args = QJsonDocument::fromJson(_standin.lastArguments(kSubmitSignatureSlot)).object();
    QCOMPARE(args.value("text1").toString(), signIn.url);
    QCOMPARE(args.value("text2").toString(), QStringLiteral("q-sign-late"));

    // The sign-in ends before the answer: its ended alert stays and no signed-in hint appears.
    ToolMessage stop = signIn;
    stop.messageType = 1;
    stop.endUtcTime = 1700000000000LL;
    bool stayed = false;
    bool noHint = false;
    answerNextAlert(this, [this] { return _alert(); }, fresh(&seen), 0, [this, &stayed, &noHint](QWidget *) {
        _standin.inject([](OrvaSDK::IOrvaSDKCallbacks *cb) {
            OrvaSDK::ZeSubmitSignResult answer;
            answer.result = "SUCCESS";
            cb->onSignInResult(answer);
        });
        QTRY_COMPARE(toastText(), QStringLiteral("签到成功"));
        stayed = _alert() && _alert()->isVisible();
        noHint = !_host->strip->notifyItem(MeetingNotifyWidget::InteractiveToolNotify);
    });
    _send(stop);
    _wait(&seen);
    QCOMPARE(seen.name, QStringLiteral("MeetingControlAlert2"));
    QVERIFY(stayed);
    QVERIFY(noHint);
    // With no sign-in current, the ended alert's button only closed it: nothing more was submitted.
    QTRY_VERIFY(!_alert());
    OrvaSdkAdaptor::getInstance()->log(QStringLiteral("after the ended sign-in"));
    QTRY_VERIFY(_standin.requestCount(kEngineLogSlot) > 0);
    QCOMPARE(_standin.requestCount(kSubmitSignatureSlot), submissions + 1);
    _standin.clearAnswer(kSubmitSignatureSlot);
}

void tst_MeetingControlManager::onHold()
{
    // Entering hold closes the alert and the hint.
    ToolMessage quiz;
    quiz.toolKind = 2;
    quiz.businessType = 3;
    SeenAlert seen;
    answerNextAlert(this, [this] { return _alert(); }, &seen, kAlertLeaveOpen,
                    [](QWidget *) { QuickApplication::publishEvent("sigMediaOnhold", Qt::AutoConnection, true); });
    _send(quiz);
    _wait(&seen);
    QTRY_VERIFY(!_alert());
    QVERIFY(!_host->strip->notifyItem(MeetingNotifyWidget::InteractiveToolNotify));
    QCOMPARE(_manager->quizStatus(), 1); // the states stay
    // While on hold a start, a stop and a publish show nothing; the stop still ends the quiz.
    ToolMessage vote;
    vote.toolKind = 3;
    _send(vote);
    ToolMessage stop = quiz;
    stop.messageType = 1;
    _send(stop);
    ToolMessage publish = quiz;
    publish.messageType = 2;
    publish.toolKind = 0;
    _send(publish);
    OrvaSdkAdaptor::getInstance()->log(QStringLiteral("after the held messages"));
    QTRY_VERIFY(!WebKitTestSupport::logged(QStringLiteral("receive VOTE_ANSWER_PUBLISH message")).isEmpty());
    QCoreApplication::processEvents();
    QVERIFY(!_alert());
    QCOMPARE(_manager->quizStatus(), 0);
    QCOMPARE(_manager->voteStatus(), 0);
}

void tst_MeetingControlManager::clearAllWhileAlertOpen()
{
    ToolMessage signIn;
    signIn.toolKind = 1;
    signIn.businessType = 2;
    signIn.hasCountdown = true;
    signIn.remainingSeconds = 30;
    SeenAlert seen;
    answerNextAlert(this, [this] { return _alert(); }, &seen, kAlertLeaveOpen, [this](QWidget *) {
        _manager->clearAll();
        // The window's end releases the manager while its alert's modal run is still open.
        _manager->deleteLater();
    });
    _send(signIn);
    _wait(&seen);
    QTRY_VERIFY(!_manager);
    QVERIFY(!_host->strip->notifyItem(MeetingNotifyWidget::InteractiveToolNotify));
    QTRY_VERIFY([] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::none_of(windows.begin(), windows.end(),
                            [](QWidget *w) { return qobject_cast<ZeDialog *>(w) && w->isVisible(); });
    }());
}

ZE_TEST_MAIN(tst_MeetingControlManager)
#include "tst_MeetingControlManager.moc"
