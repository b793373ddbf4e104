#include "HomeWidget.h"
#include "LoginWindow.h"
#include "MeetingWindow.h"
#include "ZeClientMain.h"
#include "ZeInProgramRun.h"
#include "ZeRoadFaultSteps.h"
#include "ZeShownWindowRecorder.h"
#include "ZeTestEnv.h"
#include "ZeTestWindowManager.h"
#include "ZeWidgetShot.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QStringList>
#include <QTest>

#include <cstdio>
#include <memory>

using namespace ZeRoadFaultSteps;

// The windows that no other road opens, each opened through the program's own start-up by
// clicking its real opener, as a user finds it: the home window's title bar, bell and start page,
// and the meeting window's toolbar and "more" menu. Each window is seen on the screen and closed
// again; the shown-window records (see windows.txt) take note of them.
class tst_RoadWindows : public QObject
{
    Q_OBJECT
public:
    static bool quitChosen;
    static bool endedTheProgram() { return quitChosen; }

private Q_SLOTS:
    void initTestCase();
    void signIn();
    void homeTitleBarOpensTheDebugWindows_data();
    void homeTitleBarOpensTheDebugWindows();
    void homeButtonsOpenTheirWindows_data();
    void homeButtonsOpenTheirWindows();
    void joinTheMeeting();
    void meetingButtonsOpenTheirWindows_data();
    void meetingButtonsOpenTheirWindows();
    void leaveAndQuit();

private:
    // A visible top-level window of this class (as C++ knows it, so classes without Q_OBJECT too).
    static QWidget *shownWindow(const QString &className);
    // Clicks the control of this name once it shows, enabled, in any window on the screen.
    static bool clickShown(const QString &name);
    // Waits for the window of this class, photographs it from the screen and closes it.
    static bool seeAndClose(const QString &className);

    std::unique_ptr<ZeTestWindowManager> _wm;
    QPointer<MeetingWindow> _meeting;
};

bool tst_RoadWindows::quitChosen = false;

QWidget *tst_RoadWindows::shownWindow(const QString &className)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible() && ZeShownWindowRecorder::classOf(window) == className)
            return window;
    }
    return nullptr;
}

bool tst_RoadWindows::clickShown(const QString &name)
{
    QWidget *control = nullptr;
    const bool shown = QTest::qWaitFor([&] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (!window->isVisible())
                continue;
            control = window->objectName() == name ? window : window->findChild<QWidget *>(name);
            if (control && control->isVisible() && control->isEnabled())
                return true;
        }
        return false;
    });
    if (!shown)
        return false;
    QTest::mouseClick(control, Qt::LeftButton);
    return true;
}

bool tst_RoadWindows::seeAndClose(const QString &className)
{
    QPointer<QWidget> window;
    if (!QTest::qWaitFor([&] { return (window = shownWindow(className)) != nullptr; })
        || !QTest::qWaitForWindowExposed(window))
        return false;
    ZeWidgetShot::saveFromScreen(window, QStringLiteral("road_windows_") + className);
    window->close();
    return QTest::qWaitFor([&] { return !window || !window->isVisible(); });
}

void tst_RoadWindows::initTestCase()
{
    _wm = std::make_unique<ZeTestWindowManager>();
    if (!_wm->ensureRunning())
        ZE_SKIP_OR_FAIL_UNDER_CI("no window manager");
}

void tst_RoadWindows::signIn()
{
    LoginWindow *login = loginWindowAfterPrivacy();
    QVERIFY(login);
    QVERIFY(typeAndSignIn(login, demoAccount(), demoPassword()));
    QVERIFY(waitForHome());
}

void tst_RoadWindows::homeTitleBarOpensTheDebugWindows_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("window");
    QTest::newRow("left button") << int(Qt::LeftButton) << QStringLiteral("ZeDebugWidget");
    QTest::newRow("right button") << int(Qt::RightButton) << QStringLiteral("ACEStatisticsDialog");
}

void tst_RoadWindows::homeTitleBarOpensTheDebugWindows()
{
    QFETCH(int, button);
    QFETCH(QString, window);
    HomeWidget *home = waitForHome();
    QVERIFY(home);
    auto *title = findIn<QWidget>(home, "title");
    QVERIFY(title);
    // Beside the buttons, where the title bar is only a bar.
    QTest::mouseDClick(title, Qt::MouseButton(button), Qt::NoModifier, QPoint(title->width() / 2, title->height() / 2));
    QVERIFY2(seeAndClose(window), qPrintable(window));
}

void tst_RoadWindows::homeButtonsOpenTheirWindows_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("window");
    QTest::newRow("notice centre") << QStringList{QStringLiteral("ckbt_notice")} << QStringLiteral("NoticeCenterWeb");
    const QString start = QStringLiteral("ckbt_conf_sponsor");
    QTest::newRow("room link") << QStringList{start, QStringLiteral("bt_copy_join")}
                               << QStringLiteral("ConfJoinLinkDialog");
    QTest::newRow("link copied") << QStringList{start, QStringLiteral("bt_copy_join"), QStringLiteral("bt_copy")}
                                 << QStringLiteral("JoinMeetingNotice");
    QTest::newRow("room invitation") << QStringList{start, QStringLiteral("bt_copy_text")}
                                     << QStringLiteral("ConfJoinTextDialog");
    QTest::newRow("room QR code") << QStringList{start, QStringLiteral("shareByWechatBtn")}
                                  << QStringLiteral("ConfJoinWechatDialog");
    QTest::newRow("licence") << QStringList{QStringLiteral("ckbt_set"), QStringLiteral("ckbt_set_about"),
                                            QStringLiteral("bt_rightArrow")}
                             << QStringLiteral("ZeTextBrowser");
}

void tst_RoadWindows::homeButtonsOpenTheirWindows()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, window);
    QVERIFY(waitForHome());
    for (const QString &name : qAsConst(clicks))
        QVERIFY2(clickShown(name), qPrintable(name));
    QVERIFY2(seeAndClose(window), qPrintable(window));
}

void tst_RoadWindows::joinTheMeeting()
{
    QVERIFY(waitForHome());
    // Back from the settings to the meetings' pages.
    QVERIFY(clickShown(QStringLiteral("ckbt_conf")));
    QVERIFY(clickShown(QStringLiteral("ckbt_conf_join")));
    _meeting = joinFromHome(QStringLiteral("8000001"));
    QVERIFY(_meeting);
}

void tst_RoadWindows::meetingButtonsOpenTheirWindows_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("window");
    // The toolbar's buttons are named after their kind: 1 "more", 12 "invite".
    const QString more = QStringLiteral("toolbarButton_1");
    QTest::newRow("invitation") << QStringList{QStringLiteral("toolbarButton_12")} << QStringLiteral("InviteLink");
    QTest::newRow("audio options") << QStringList{more, QStringLiteral("bt_setting")}
                                   << QStringLiteral("AudioPageDialog");
    QTest::newRow("face recognition") << QStringList{more, QStringLiteral("bt_face")}
                                      << QStringLiteral("FaceOptionsDialog");
    QTest::newRow("chat") << QStringList{more, QStringLiteral("bt_chat")} << QStringLiteral("IMWindow");
}

void tst_RoadWindows::meetingButtonsOpenTheirWindows()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, window);
    QVERIFY(_meeting);
    for (const QString &name : qAsConst(clicks))
        QVERIFY2(clickShown(name), qPrintable(name));
    QVERIFY2(seeAndClose(window), qPrintable(window));
}

void tst_RoadWindows::leaveAndQuit()
{
    QVERIFY(_meeting);
    QVERIFY(hangUp(_meeting));
    QAction *exit = trayExit();
    QVERIFY2(exit, "the tray menu has no Exit entry");
    quitChosen = true;
    exit->trigger();
}

int main(int argc, char *argv[])
{
    Q_UNUSED(argc)
    ZeTestEnv::setUp();
    const QString journal = QDir::homePath() + QStringLiteral("/journal.jsonl");
    qputenv("RTCSDK_STANDIN_JOURNAL", journal.toUtf8());
    qAddPreRoutine(ZeInProgramRun::join<tst_RoadWindows>);

    char *programArgv[] = {argv[0], nullptr};
    const int status = zeClientMain(1, programArgv);

    bool ok = ZeInProgramRun::testStatus<tst_RoadWindows>() == 0 || ZeInProgramRun::fail("the road test failed");
    ok = (tst_RoadWindows::quitChosen || ZeInProgramRun::fail("the road did not reach the tray's Exit")) && ok;
    ok = (status == 0 || ZeInProgramRun::fail("the exit status is not 0")) && ok;
    const QStringList names = ZeInProgramRun::journalNames(journal);
    ok = (names.contains(QStringLiteral("shutdown")) || ZeInProgramRun::fail("the engine was not shut down")) && ok;
    // The shutdown watchdog ends a hanging shutdown with status 0 too: only this line counts as a pass.
    if (ok)
        std::fprintf(stderr, "ROAD PASSED\n");
    std::fflush(stderr);
    return ok ? 0 : 1;
}

#include "tst_RoadWindows.moc"
