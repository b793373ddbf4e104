#include "HomeWidget.h"
#include "LoginWindow.h"
#include "MeetingWindow.h"
#include "ZeClientMain.h"
#include "ZeInProgramRun.h"
#include "ZeRoadFaultSteps.h"
#include "ZeRoadText.h"
#include "ZeTestEnv.h"
#include "ZeTestWindowManager.h"
#include "ZeWidgetShot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTextDocumentFragment>

#include <cstdio>
#include <memory>

using namespace ZeRoadFaultSteps;

// The road through the meeting window's "more" menu and the breakout groups of the stand-in's
// "Breakout workshop" (8000052, hosted by the demo account), through the program's own start-up in
// this process under a window manager: the keypad's key reaches the engine, the waiting-room bubble
// and the network tip show, the group notices arrive as the scenario sends them, and the group is
// ended from the admin's "close" notice. The scenario's bubbles and levels run from the meeting's
// connection, its breakout round from the user's keypad key and end of the group, so the steps wait
// on what the user sees, never on a clock, and a slow run meets the round in the same order.
class tst_RoadMeetingMenus : public QObject
{
    Q_OBJECT
public:
    static bool quitChosen;
    static bool endedTheProgram() { return quitChosen; }

private Q_SLOTS:
    void initTestCase();
    void signInAndJoinTheWorkshop();
    void keypadKeyReachesTheEngine();
    void waitingRoomBubbleAndNetworkTip();
    void groupNoticesFollowTheScenarioAndTheAdminEndsTheGroup();
    void leaveAndQuit();

private:
    // A visible window that shows this text, read as the user reads it (rich text without its
    // markup).
    static QWidget *windowShowing(const QString &text);
    static void shotOf(QWidget *window, const char *name);

    std::unique_ptr<ZeTestWindowManager> _wm;
    QPointer<MeetingWindow> _meeting;
};

bool tst_RoadMeetingMenus::quitChosen = false;

namespace {

const char kMeetingNumber[] = "8000052";
// The scenario's last group report comes 30 s after the group is ended.
constexpr int kScenarioSpanMs = 60000;

} // namespace

QWidget *tst_RoadMeetingMenus::windowShowing(const QString &text)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (!window->isVisible())
            continue;
        const QList<QLabel *> labels = window->findChildren<QLabel *>();
        for (const QLabel *label : labels) {
            const QString shown = label->textFormat() == Qt::RichText
                                      ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                                      : readText(label);
            if (label->isVisible() && shown == text)
                return window;
        }
    }
    return nullptr;
}

void tst_RoadMeetingMenus::shotOf(QWidget *window, const char *name)
{
    if (window)
        ZeWidgetShot::saveFromScreen(window, QStringLiteral("road_menus_") + QLatin1String(name));
}

void tst_RoadMeetingMenus::initTestCase()
{
    _wm = std::make_unique<ZeTestWindowManager>();
    if (!_wm->ensureRunning())
        ZE_SKIP_OR_FAIL_UNDER_CI("no window manager");
}

void tst_RoadMeetingMenus::signInAndJoinTheWorkshop()
{
    QVERIFY(signInAsDemo());
    _meeting = joinFromHome(QString::fromLatin1(kMeetingNumber));
    QVERIFY(_meeting);
    shotOf(_meeting, "01_meeting");
}

void tst_RoadMeetingMenus::keypadKeyReachesTheEngine()
{
    QVERIFY(_meeting);
    auto *more = findIn<QWidget>(_meeting, "toolbarButton_1");
    QVERIFY(more);
    QTest::mouseClick(more, Qt::LeftButton);
    auto *menu = findIn<QWidget>(_meeting, "MeetingSettings");
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    shotOf(_meeting, "02_more_menu");
    QAbstractButton *keyboard = visibleButton(menu, roadText(QStringLiteral("键盘")));
    QVERIFY(keyboard);
    QTest::mouseClick(keyboard, Qt::LeftButton);
    QTRY_VERIFY(menu->isHidden());

    QWidget *keypad = nullptr;
    QTRY_VERIFY([&keypad] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (window->isVisible() && window->objectName() == QLatin1String("DtmfDialog"))
                keypad = window;
        }
        return keypad != nullptr;
    }());
    QVERIFY(QTest::qWaitForWindowExposed(keypad));
    QAbstractButton *five = visibleButton(keypad, QStringLiteral("5"));
    QVERIFY(five);
    QTest::mouseClick(five, Qt::LeftButton);
    // The key goes to the participant on the main picture.
    QTRY_COMPARE(ZeInProgramRun::lastJournalArgs(QStringLiteral("dialDtmf")).value(QStringLiteral("text3")).toString(),
                 QStringLiteral("5"));
    QCOMPARE(ZeInProgramRun::lastJournalArgs(QStringLiteral("dialDtmf")).value(QStringLiteral("callIndex")).toInt(), 0);
    QVERIFY(
        !ZeInProgramRun::lastJournalArgs(QStringLiteral("dialDtmf")).value(QStringLiteral("key")).toString().isEmpty());
    shotOf(keypad, "03_keypad");
    keypad->close();
}

void tst_RoadMeetingMenus::waitingRoomBubbleAndNetworkTip()
{
    QVERIFY(_meeting);
    // The scenario puts three people in the waiting room 5 s after the connection.
    QWidget *bubble = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((bubble = findIn<QWidget>(_meeting, "WaitingRoomBubbleView")) && bubble->isVisible(),
                             kScenarioSpanMs);
    // A second later two participants' content is held back: its bubble points at the same
    // button and queues above the waiting room's instead of covering it.
    QWidget *held = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((held = findIn<QWidget>(_meeting, "contentOnHoldBubble")) && held->isVisible(),
                             kScenarioSpanMs);
    const auto onScreen = [](const QWidget *widget) { return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()); };
    QVERIFY(bubble->isVisible());
    QVERIFY(!onScreen(held).intersects(onScreen(bubble)));
    shotOf(_meeting, "04_waiting_room_bubble");

    // The pointer on the network icon shows its tip, and leaving takes it away.
    auto *network = findIn<QWidget>(_meeting, "bt_net_level");
    QVERIFY(network);
    QTest::mouseMove(network);
    QWidget *tip = nullptr;
    QTRY_VERIFY((tip = findIn<QWidget>(_meeting, "networkTips")) && tip->isVisible());
    // The scenario's level is good until 12 s and poor after.
    const QString tipText = findIn<QLabel>(tip, "lb_tips") ? findIn<QLabel>(tip, "lb_tips")->text() : QString();
    QVERIFY2(tipText == roadText(QStringLiteral("网络连接正常")) || tipText == roadText(QStringLiteral("网络质量不佳")),
             qPrintable(tipText));
    shotOf(_meeting, "05_network_tip");
    QTest::mouseMove(_meeting, _meeting->rect().center());
    QTRY_VERIFY(!findIn<QWidget>(_meeting, "networkTips"));
}

void tst_RoadMeetingMenus::groupNoticesFollowTheScenarioAndTheAdminEndsTheGroup()
{
    QVERIFY(_meeting);
    // Entered 6 s after the keypad's key and made admin at the same moment: one enter notice with the
    // admin's right.
    QWidget *notice = nullptr;
    const QString group = QStringLiteral("Room A");
    const QString enteredAsAdmin =
        QTextDocumentFragment::fromHtml(
            roadText(QStringLiteral("您已加入“%1”，且拥有<font color=\"#3876FF\">分组管理员</font>的权限")).arg(group))
            .toPlainText();
    const QString entered = roadText(QStringLiteral("您已加入“%1”")).arg(group);
    QTRY_VERIFY_WITH_TIMEOUT((notice = windowShowing(enteredAsAdmin)) != nullptr, kScenarioSpanMs);
    shotOf(notice, "06_group_entered_as_admin");
    QAbstractButton *understood = visibleButton(notice, roadText(QStringLiteral("知道了"), "GroupHandler"));
    QVERIFY(understood);
    QTest::mouseClick(understood, Qt::LeftButton);
    QTRY_VERIFY(!windowShowing(enteredAsAdmin));

    // The admin's hang-up asks first; the group goes back to the main meeting.
    auto *hangUp = findIn<QWidget>(_meeting, "toolbarButton_9");
    QVERIFY(hangUp);
    QTest::mouseClick(hangUp, Qt::LeftButton);
    QWidget *question = nullptr;
    QTRY_VERIFY((question = windowShowing(roadText(QStringLiteral("确定结束分组讨论返回主会议？")))) != nullptr);
    shotOf(question, "07_close_question");
    QAbstractButton *endGroup = visibleButton(question, roadText(QStringLiteral("小组返回主会议")));
    QVERIFY(endGroup);
    QTest::mouseClick(endGroup, Qt::LeftButton);
    QTRY_COMPARE(ZeInProgramRun::lastJournalArgs(QStringLiteral("endGroup")).value(QStringLiteral("text2")).toString(),
                 QString::fromLatin1(kMeetingNumber));
    QVERIFY(_meeting);
    QTRY_VERIFY_WITH_TIMEOUT(windowShowing(roadText(QStringLiteral("分组讨论结束，您已返回主会议"))), kScenarioSpanMs);
    shotOf(windowShowing(roadText(QStringLiteral("分组讨论结束，您已返回主会议"))), "08_back_in_the_main_meeting");

    // The scenario goes on from the end of the group: the group again 10 s later, now without the
    // right, and its end 30 s after.
    QTRY_VERIFY_WITH_TIMEOUT(windowShowing(entered), kScenarioSpanMs);
    shotOf(windowShowing(entered), "09_group_entered");
    QTRY_VERIFY_WITH_TIMEOUT(windowShowing(roadText(QStringLiteral("分组讨论结束，您已返回主会议"))), kScenarioSpanMs);
    QVERIFY(_meeting);
}

void tst_RoadMeetingMenus::leaveAndQuit()
{
    QVERIFY(_meeting);
    // The host of the main meeting is asked, modally, whether to leave or end it for everyone.
    auto *hangUp = findIn<QWidget>(_meeting, "toolbarButton_9");
    QVERIFY(hangUp);
    const std::shared_ptr<ModalSeen> chooser =
        answerModal(roadText(QStringLiteral("离开会议")), QStringLiteral("menus_10_leave"));
    QTest::mouseClick(hangUp, Qt::LeftButton);
    QTRY_VERIFY(chooser->answered);
    QVERIFY2(chooser->texts.contains(roadText(QStringLiteral("离开会议前，您可以在会控中设置联席主持人继续主持会议"))),
             qPrintable(chooser->texts.join(QLatin1Char('|'))));
    QVERIFY(gone(_meeting));
    QVERIFY(waitForHome());
    QVERIFY2(quitFromTray(quitChosen), "the tray menu has no Exit entry");
}

int main(int argc, char *argv[])
{
    Q_UNUSED(argc)
    ZeTestEnv::setUp();
    const QString home = QDir::homePath();
    ZeInProgramRun::useJournal();
    return ZeInProgramRun::runRoad<tst_RoadMeetingMenus>(argv[0], ZeInProgramRun::Shutdown::Checked);
}

#include "tst_RoadMeetingMenus.moc"
