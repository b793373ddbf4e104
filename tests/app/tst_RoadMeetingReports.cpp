#include "HomeWidget.h"
#include "ImageButton.h"
#include "LoginWindow.h"
#include "MeetingWindow.h"
#include "MenuButton.h"
#include "ShareScreen_SuspendedWindow.h"
#include "ZeClientMain.h"
#include "ZeInProgramRun.h"
#include "ZeRoadFaultSteps.h"
#include "ZeRoadText.h"
#include "ZeShownWindowRecorder.h"
#include "ZeTestEnv.h"
#include "ZeTestModal.h"
#include "ZeTestWindowManager.h"
#include "ZeToolBarButton.h"
#include "ZeWidgetShot.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QToolButton>

#include <cstdio>
#include <memory>

using namespace ZeRoadFaultSteps;

namespace {

constexpr int kReportsWaitMs = 30000;

// The meeting the demo account hosts: a participant asks to speak a second in.
const char kReportsHostedMeeting[] = "8000171";
// Another host's meeting: the host makes the user co-host, lets participants rename themselves,
// then mutes everyone so that speaking needs a raised hand. All come from the service's one
// worker, in this order.
const char kReportsOthersMeeting[] = "8000172";

// The stand-in's default scenario with the two meetings of this road and the client
// configuration's requests-to-speak switch on; written into the run's home.
QString reportsScenario()
{
    QFile defaults(ZeTestEnv::sourceDir() + QStringLiteral("/standin/scenario/default.json"));
    if (!defaults.open(QIODevice::ReadOnly))
        return QString();
    QJsonObject scenario = QJsonDocument::fromJson(defaults.readAll()).object();
    QJsonObject client = scenario.value(QStringLiteral("clientConfig")).toObject();
    client.insert(QStringLiteral("applySpeak"), true);
    scenario.insert(QStringLiteral("clientConfig"), client);

    const auto object = [](const char *json) { return QJsonDocument::fromJson(json).object(); };
    const QJsonObject hosted = object(R"({
        "number": "8000171", "password": "", "subject": "Host's desk", "meetingId": "m-8000171",
        "hostAccount": "demo@vemora.test",
        "participants": [
            { "name": "Frank Li", "callUri": "10007@vemora.test", "camera": true, "microphone": false,
              "applySpeakAfterMs": 1000 }
        ]
    })");
    const QJsonObject others = object(R"({
        "number": "8000172", "password": "", "subject": "Town hall", "meetingId": "m-8000172",
        "host": "Evan Sun", "coChairAfterMs": 300, "renameAllowedAfterMs": 500, "handRaiseMuteAfterMs": 1000,
        "participants": [
            { "name": "Evan Sun", "callUri": "10006@vemora.test", "camera": true, "microphone": true }
        ]
    })");
    QJsonArray meetings = scenario.value(QStringLiteral("meetings")).toArray();
    meetings.append(hosted);
    meetings.append(others);
    scenario.insert(QStringLiteral("meetings"), meetings);

    const QString path = QDir::homePath() + QStringLiteral("/meeting-reports-scenario.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(scenario).toJson()) <= 0)
        return QString();
    return path;
}

// A visible top-level window of this class (as C++ knows it, so classes without Q_OBJECT too).
QWidget *reportsShownWindow(const QString &className)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible() && ZeShownWindowRecorder::classOf(window) == className)
            return window;
    }
    return nullptr;
}

// Clicks a floating window's button as the user does: on the image inside it.
void reportsClickMenuButton(MenuButton *button)
{
    auto *inner = button->findChild<ImageButton *>(QStringLiteral("button"));
    QTest::mouseClick(inner, Qt::LeftButton, {}, inner->rect().center());
}

} // namespace

// The windows the meeting window shows for what the host and the service do, through the
// program's own start-up against the stand-in: as host, the requests to speak behind the notice
// strip's "详情" and the notice of a recording the user started and stopped from the toolbar; as
// a participant of another host, "改名" of the more menu once the host allows renaming, and the
// raise-hand hint of the floating window's microphone once the host muted everyone. Each window is
// photographed from the screen and closed again; the shown-window records take note of them.
class tst_RoadMeetingReports : public QObject
{
    Q_OBJECT
public:
    static bool quitChosen;
    static bool endedTheProgram() { return quitChosen; }

private Q_SLOTS:
    void initTestCase();
    void signIn();
    void meetingShowsTheWindow_data();
    void meetingShowsTheWindow();
    void leaveAndQuit();

private:
    // One user action of a row (see the rows); false when its control never showed.
    bool act(const QString &action);
    // Joins this meeting from the home window, leaving the current one first.
    bool enter(const QString &number);
    bool leave();

    std::unique_ptr<ZeTestWindowManager> _wm;
    QPointer<MeetingWindow> _meeting;
    QString _number;
};

bool tst_RoadMeetingReports::quitChosen = false;

bool tst_RoadMeetingReports::act(const QString &action)
{
    const QStringList parts = action.split(QLatin1Char(':'));
    const QString kind = parts.size() > 1 ? parts.first() : QString();
    if (kind == QLatin1String("title")) {
        // Waits until the toolbar button reads this title: the service's answer has arrived.
        return QTest::qWaitFor(
            [&] {
                auto *button = findIn<ZeToolBarButton>(_meeting, qPrintable(parts.at(1)));
                return button && button->title() == roadText(parts.at(2));
            },
            kReportsWaitMs);
    }
    if (kind == QLatin1String("floating")) {
        ShareScreen_SuspendedWindow *floating = nullptr;
        if (!QTest::qWaitFor([&] { return (floating = visibleWindow<ShareScreen_SuspendedWindow>()) != nullptr; },
                             kReportsWaitMs))
            return false;
        reportsClickMenuButton(parts.at(1) == QLatin1String("mic") ? floating->micButton() : floating->restoreButton());
        return true;
    }
    QWidget *control = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] {
            if (!_meeting)
                return false;
            if (kind == QLatin1String("notify")) {
                // The notice strip's buttons share one name; the user tells them by their text.
                const QList<QToolButton *> buttons =
                    _meeting->findChildren<QToolButton *>(QStringLiteral("notifyTextButton"));
                control = nullptr;
                for (QToolButton *button : buttons) {
                    if (button->isVisible() && button->text() == roadText(parts.at(1)))
                        control = button;
                }
            } else {
                control = _meeting->findChild<QWidget *>(action);
                // The more menu is a window of its own.
                const QWidgetList windows = QApplication::topLevelWidgets();
                for (QWidget *window : windows) {
                    if (!control && window->isVisible())
                        control = window->findChild<QWidget *>(action);
                }
            }
            return control && control->isVisible() && control->isEnabled();
        },
        kReportsWaitMs);
    if (!shown)
        return false;
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
    return true;
}

bool tst_RoadMeetingReports::enter(const QString &number)
{
    if (_number == number && _meeting)
        return true;
    if (_meeting && !leave())
        return false;
    HomeWidget *home = waitForHome();
    if (!home)
        return false;
    // The join page of the home window's meetings.
    if (auto *meetings = findIn<QAbstractButton>(home, "ckbt_conf"))
        QTest::mouseClick(meetings, Qt::LeftButton);
    if (auto *join = findIn<QAbstractButton>(home, "ckbt_conf_join"))
        QTest::mouseClick(join, Qt::LeftButton);
    _meeting = joinFromHome(number);
    _number = number;
    return _meeting;
}

bool tst_RoadMeetingReports::leave()
{
    // Back from the floating window first.
    if (ShareScreen_SuspendedWindow *floating = visibleWindow<ShareScreen_SuspendedWindow>()) {
        reportsClickMenuButton(floating->restoreButton());
        if (!QTest::qWaitFor([this] { return _meeting && _meeting->isVisible() && !_meeting->isMinimized(); },
                             kReportsWaitMs))
            return false;
    }
    // The host is asked whether to leave or to end the meeting.
    std::shared_ptr<ModalSeen> chooser;
    if (_number == QLatin1String(kReportsHostedMeeting))
        chooser = answerModal(roadText(QStringLiteral("离开会议")), QStringLiteral("reports_leave_") + _number);
    const bool home = hangUp(_meeting);
    _number.clear();
    return home && (!chooser || chooser->answered);
}

void tst_RoadMeetingReports::initTestCase()
{
    _wm = std::make_unique<ZeTestWindowManager>();
    if (!_wm->ensureRunning())
        ZE_SKIP_OR_FAIL_UNDER_CI("no window manager");
}

void tst_RoadMeetingReports::signIn()
{
    QVERIFY(signInAsDemo());
}

void tst_RoadMeetingReports::meetingShowsTheWindow_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("message"); // a text the window shows, where its class does not tell
    // An action names a control to click, in the meeting window or a window over it; or
    // "notify:<text>" the notice strip's button of that text; "title:<button>:<text>" waits for a
    // toolbar button's title; "floating:mic" and "floating:restore" click the floating window's.
    // Toolbar buttons are named after their kind: 1 "more", 6 record, 8 microphone.
    const QString hosted = QString::fromLatin1(kReportsHostedMeeting);
    const QString others = QString::fromLatin1(kReportsOthersMeeting);
    QTest::newRow("requests to speak") << hosted << QStringList{QStringLiteral("notify:详情")}
                                       << QStringLiteral("ApplyRequesetDetailDialog") << QString();
    QTest::newRow("recording ended") << hosted
                                     << QStringList{QStringLiteral("toolbarButton_6"),
                                                    QStringLiteral("title:toolbarButton_6:停止录制"),
                                                    QStringLiteral("toolbarButton_6")}
                                     << QStringLiteral("recordFinishNotice") << QString();
    // A co-host change is told by the meeting's own question dialog (the co-host dialog of the
    // dialog context is never run).
    QTest::newRow("co-host") << others << QStringList{} << QStringLiteral("ZeDialog")
                             << roadText(QStringLiteral("主持人设置您为联席主持人"));
    // The host's mute arrives after the rename permission: once the microphone offers a raised
    // hand, the more menu offers the rename.
    QTest::newRow("rename") << others
                            << QStringList{QStringLiteral("title:toolbarButton_8:举手发言"),
                                           QStringLiteral("toolbarButton_1"), QStringLiteral("bt_modifyName")}
                            << QStringLiteral("ZeModifyNameDialog") << QString();
    QTest::newRow("raise hand") << others
                                << QStringList{QStringLiteral("title:toolbarButton_8:举手发言"),
                                               QStringLiteral("bt_min"), QStringLiteral("floating:mic")}
                                << QStringLiteral("HandupDialog") << QString();
}

void tst_RoadMeetingReports::meetingShowsTheWindow()
{
    QFETCH(QString, number);
    QFETCH(QStringList, actions);
    QFETCH(QString, window);
    QFETCH(QString, message);
    // The last meeting is left before the watching starts: its leave asks its own questions.
    if (_meeting && _number != number)
        QVERIFY(leave());

    // Watched from before the join and the clicks: a modal window holds the code that opened it
    // (a click, or the report that arrived while the join waited) until it ends.
    QObject context;
    auto seen = std::make_shared<bool>(false);
    auto texts = std::make_shared<QStringList>();
    ZeTestModal::whenVisible(
        &context, [window] { return reportsShownWindow(window); },
        [window, seen, texts](QWidget *shown) {
            QPointer<QWidget> guard(shown);
            if (!QTest::qWaitForWindowExposed(guard))
                return;
            ZeWidgetShot::saveFromScreen(guard, QStringLiteral("road_reports_") + window);
            const QList<QLabel *> labels = guard->findChildren<QLabel *>();
            for (QLabel *label : labels)
                *texts << readText(label);
            *seen = true;
            guard->close();
        });
    QVERIFY2(enter(number), qPrintable(number));
    for (const QString &action : qAsConst(actions))
        QVERIFY2(act(action), qPrintable(action));
    QTRY_VERIFY2_WITH_TIMEOUT(*seen, qPrintable(window), kReportsWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!reportsShownWindow(window), kReportsWaitMs);
    if (!message.isEmpty())
        QVERIFY2(texts->contains(message), qPrintable(texts->join(QLatin1Char('|'))));
}

void tst_RoadMeetingReports::leaveAndQuit()
{
    QVERIFY(leave());
    QVERIFY2(quitFromTray(quitChosen), "the tray menu has no Exit entry");
}

int main(int argc, char *argv[])
{
    Q_UNUSED(argc)
    ZeTestEnv::setUp();
    ZeInProgramRun::useJournal();
    const QString scenario = reportsScenario();
    if (scenario.isEmpty()) {
        std::fprintf(stderr, "FAIL! the road's scenario could not be written\n");
        return 1;
    }
    qputenv("RTCSDK_STANDIN_SCENARIO", scenario.toUtf8());
    return ZeInProgramRun::runRoad<tst_RoadMeetingReports>(argv[0], ZeInProgramRun::Shutdown::Checked);
}

#include "tst_RoadMeetingReports.moc"
