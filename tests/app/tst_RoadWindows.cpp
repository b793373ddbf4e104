#include "HomeWidget.h"
#include "LoginWindow.h"
#include "MeetingWindow.h"
#include "OrvaSdkAdaptor.h"
#include "ZeClientMain.h"
#include "ZeInProgramRun.h"
#include "ZeRoadFaultSteps.h"
#include "ZeRoadText.h"
#include "ZeRoadWindowReadiness.h"
#include "ZeScenarioWithoutRing.h"
#include "ZeShownWindowRecorder.h"
#include "ZeTestEnv.h"
#include "ZeTestModal.h"
#include "ZeTestWindowManager.h"
#include "ZeWidgetShot.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidgetAction>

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
    void signInWindowOpensTheirWindows_data();
    void signInWindowOpensTheirWindows();
    void joinPageOffersRegistration();
    void expiredPasswordAsksForANewOne();
    void signIn();
    void homeTitleBarOpensTheDebugWindows_data();
    void homeTitleBarOpensTheDebugWindows();
    void homeButtonsOpenTheirWindows_data();
    void homeButtonsOpenTheirWindows();
    void joinTheMeeting();
    void meetingButtonsOpenTheirWindows_data();
    void meetingButtonsOpenTheirWindows();
    void audioOptionsTipShowsItsBubble();
    void leaveTheMeeting();
    void meetingReportsOpenTheirWindows_data();
    void meetingReportsOpenTheirWindows();
    void quit();

private:
    // A visible top-level window of this class (as C++ knows it, so classes without Q_OBJECT too).
    static QWidget *shownWindow(const QString &className);
    // Clicks the control of this name once it shows, enabled, in any window on the screen. A name
    // "menu:<context>:<text>" picks the entry of that (translated) text from the menu on the screen.
    static bool clickShown(const QString &name, int timeoutMs = 5000);
    // Watches for the window of this class: once it is on the screen it is photographed and closed,
    // or its button `answer` is clicked once that shows. Watching starts before the clicks that
    // open it, as a modal window holds the click until it is answered. `done` tells when it was.
    static void closeWhenShown(QObject *context, const QString &className, const std::shared_ptr<bool> &done,
                               const QString &answer = QString());
    // Waits for the window of this class, photographs it from the screen and closes it.
    static bool seeAndClose(const QString &className, int timeoutMs = 10000);
    // Clicks the controls in their order and waits until the window of this class was seen and
    // closed (or answered).
    static bool clickAndClose(const QStringList &clicks, const QString &className, const QString &answer = QString(),
                              int timeoutMs = 10000);

    std::unique_ptr<ZeTestWindowManager> _wm;
    QPointer<MeetingWindow> _meeting;
    int _invitationRecords = 0; // the service's answers with the meeting's invitation record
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

bool tst_RoadWindows::clickShown(const QString &name, int timeoutMs)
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
    }, timeoutMs);
    if (!shown)
        return false;
    QTest::mouseClick(control, Qt::LeftButton);
    return true;
}

namespace {

// The text of a menu entry as the user reads it: entries made of a label show the label's text.
QString roadWindowsEntryText(const QAction *action)
{
    if (const auto *entry = qobject_cast<const QWidgetAction *>(action)) {
        if (const auto *label = qobject_cast<const QLabel *>(entry->defaultWidget()))
            return label->text();
    }
    return action->text();
}

// Picks the entry "menu:<context>:<source text>" from the next menu that opens. The menu runs its
// own loop inside the click that opened it: the entry is picked from a timer, and triggered once
// the menu has closed and that click returned, as a menu does.
void roadWindowsPickWhenOpen(QObject *context, const QString &token, const std::shared_ptr<bool> &picked)
{
    const QStringList parts = token.split(QLatin1Char(':'));
    const QString text = QCoreApplication::translate(qPrintable(parts.value(1)), qPrintable(parts.value(2)));
    ZeTestModal::whenVisible(
        context, [] { return qobject_cast<QMenu *>(QApplication::activePopupWidget()); },
        [text, picked](QWidget *widget) {
            auto *menu = static_cast<QMenu *>(widget);
            const QList<QAction *> actions = menu->actions();
            for (QAction *action : actions) {
                if (roadWindowsEntryText(action) == text) {
                    QTimer::singleShot(0, action, [action] { action->trigger(); });
                    *picked = true;
                }
            }
            menu->close();
        });
}

} // namespace

void tst_RoadWindows::closeWhenShown(QObject *context, const QString &className, const std::shared_ptr<bool> &done,
                                     const QString &answer)
{
    ZeTestModal::whenVisible(
        context, [className] { return shownWindow(className); },
        [className, done, answer](QWidget *shown) {
            QPointer<QWidget> window(shown);
            if (!QTest::qWaitForWindowExposed(window))
                return;
            // A window whose content comes later (a page, the first figures) shows it first.
            ZeRoadWindowReadiness::awaitPicture(window);
            if (!window)
                return;
            ZeWidgetShot::saveFromScreen(window, QStringLiteral("road_windows_") + className);
            if (!window)
                return;
            if (answer.isEmpty()) {
                window->close();
                *done = true;
                return;
            }
            // The answer may wait for the service (a test's result).
            QPointer<QWidget> button;
            if (QTest::qWaitFor(
                    [&] {
                        button = window ? window->findChild<QWidget *>(answer) : nullptr;
                        return button && button->isVisible() && button->isEnabled();
                    },
                    30000)) {
                *done = true;
                QTest::mouseClick(button, Qt::LeftButton);
            }
        });
}

bool tst_RoadWindows::seeAndClose(const QString &className, int timeoutMs)
{
    return clickAndClose({}, className, QString(), timeoutMs);
}

bool tst_RoadWindows::clickAndClose(const QStringList &clicks, const QString &className, const QString &answer,
                                    int timeoutMs)
{
    QObject context;
    auto done = std::make_shared<bool>(false);
    closeWhenShown(&context, className, done, answer);
    for (int i = 0; i < clicks.size(); ++i) {
        // A menu entry is picked inside the click that opens the menu.
        auto picked = std::make_shared<bool>(true);
        if (clicks.value(i + 1).startsWith(QLatin1String("menu:"))) {
            *picked = false;
            roadWindowsPickWhenOpen(&context, clicks.at(i + 1), picked);
        }
        if (!clickShown(clicks.at(i))) {
            qWarning("not shown: %s", qPrintable(clicks.at(i)));
            return false;
        }
        if (!*picked) {
            qWarning("no menu entry %s", qPrintable(clicks.at(i + 1)));
            return false;
        }
        if (clicks.value(i + 1).startsWith(QLatin1String("menu:")))
            ++i;
    }
    if (!QTest::qWaitFor([&] { return *done; }, timeoutMs))
        return false;
    // A window that was closed is gone from the screen; an answered one goes its own way.
    return !answer.isEmpty() || QTest::qWaitFor([&] { return !shownWindow(className); });
}

void tst_RoadWindows::initTestCase()
{
    _wm = std::make_unique<ZeTestWindowManager>();
    if (!_wm->ensureRunning())
        ZE_SKIP_OR_FAIL_UNDER_CI("no window manager");
}

void tst_RoadWindows::signInWindowOpensTheirWindows_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("answer");
    QTest::newRow("server settings") << QStringList{QStringLiteral("bt_more"), QStringLiteral("menu:LoginMenu:设置服务器")}
                                     << QStringLiteral("ServerConfigDialog") << QString();
    QTest::newRow("proxy settings") << QStringList{QStringLiteral("bt_more"), QStringLiteral("menu:LoginMenu:设置代理")}
                                    << QStringLiteral("ProxyDialog") << QString();
    // Its back button returns to the sign-in window.
    QTest::newRow("single sign-on") << QStringList{QStringLiteral("bt_other_login")} << QStringLiteral("ThirdLoginWindow")
                                    << QStringLiteral("back_btn");
}

void tst_RoadWindows::signInWindowOpensTheirWindows()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, window);
    QFETCH(QString, answer);
    LoginWindow *login = loginWindowAfterPrivacy();
    QVERIFY(login);
    QVERIFY2(clickAndClose(clicks, window, answer), qPrintable(window));
    QTRY_VERIFY(login->isVisible());
}

void tst_RoadWindows::joinPageOffersRegistration()
{
    LoginWindow *login = loginWindowAfterPrivacy();
    QVERIFY(login);
    QVERIFY(clickShown(QStringLiteral("bt_join_meeting")));
    auto *number = findIn<QLineEdit>(login, "tv_meeting_number");
    auto *name = findIn<QLineEdit>(login, "tv_display_name");
    QVERIFY(number && name);
    number->clear();
    QTest::keyClicks(number, QStringLiteral("8000001"));
    name->clear();
    QTest::keyClicks(name, QStringLiteral("Road"));
    // Joining from the sign-in window needs an account: the registration offers one, and its
    // back button returns to the sign-in window.
    QVERIFY(clickAndClose({QStringLiteral("bt_join_meeting_2")}, QStringLiteral("RegisterWithPhone"),
                          QStringLiteral("back_button")));
    QTRY_VERIFY(login->isVisible());
    QVERIFY(clickShown(QStringLiteral("bt_back")));
}

void tst_RoadWindows::expiredPasswordAsksForANewOne()
{
    LoginWindow *login = loginWindowAfterPrivacy();
    QVERIFY(login);
    QObject context;
    auto asked = std::make_shared<bool>(false);
    closeWhenShown(&context, QStringLiteral("RePasswordDialog"), asked);
    // The stand-in's enterprise account whose password has expired.
    QVERIFY(typeAndSignIn(login, QStringLiteral("secure@vemora.test"), QStringLiteral("Secure@2024")));
    QTRY_VERIFY_WITH_TIMEOUT(*asked, 30000);
    QTRY_VERIFY(login->isVisible());
}

void tst_RoadWindows::signIn()
{
    QVERIFY(signInAsDemo());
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
    QTest::addColumn<QString>("answer");
    QTest::newRow("notice centre") << QStringList{QStringLiteral("ckbt_notice")} << QStringLiteral("NoticeCenterWeb") << QString();
    const QString start = QStringLiteral("ckbt_conf_sponsor");
    QTest::newRow("room link") << QStringList{start, QStringLiteral("bt_copy_join")}
                               << QStringLiteral("ConfJoinLinkDialog") << QString();
    QTest::newRow("link copied") << QStringList{start, QStringLiteral("bt_copy_join"), QStringLiteral("bt_copy")}
                                 << QStringLiteral("JoinMeetingNotice") << QString();
    QTest::newRow("room invitation") << QStringList{start, QStringLiteral("bt_copy_text")}
                                     << QStringLiteral("ConfJoinTextDialog") << QString();
    QTest::newRow("room QR code") << QStringList{start, QStringLiteral("shareByWechatBtn")}
                                  << QStringLiteral("ConfJoinWechatDialog") << QString();
    QTest::newRow("host console") << QStringList{QStringLiteral("ckbt_conf_host"), QStringLiteral("list_host_btn")}
                                  << QStringLiteral("CompereWindow") << QString();
    const QString general = QStringLiteral("ckbt_set_general");
    // The test's details button opens the figures once the result arrived.
    QTest::newRow("network test") << QStringList{QStringLiteral("ckbt_set"), general, QStringLiteral("bt_net_test")}
                                  << QStringLiteral("NetTestDialog") << QStringLiteral("generalNetTestButton0");
    QTest::newRow("network test figures") << QStringList{} << QStringLiteral("NetTestDTDialog") << QString();
    QTest::newRow("change password") << QStringList{general, QStringLiteral("bt_change_pwd")}
                                     << QStringLiteral("SimPlePasswordDialog") << QString();
    QTest::newRow("licence") << QStringList{QStringLiteral("ckbt_set"), QStringLiteral("ckbt_set_about"),
                                            QStringLiteral("bt_rightArrow")}
                             << QStringLiteral("ZeTextBrowser") << QString();
}

void tst_RoadWindows::homeButtonsOpenTheirWindows()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, window);
    QFETCH(QString, answer);
    QVERIFY(waitForHome());
    QVERIFY2(clickAndClose(clicks, window, answer, 30000), qPrintable(window));
}

void tst_RoadWindows::joinTheMeeting()
{
    QVERIFY(waitForHome());
    // Back from the settings to the meetings' pages.
    QVERIFY(clickShown(QStringLiteral("ckbt_conf")));
    QVERIFY(clickShown(QStringLiteral("ckbt_conf_join")));
    // The meeting's invitation record (its link, the dial-in numbers) comes a moment after the
    // call connects; the invitation is opened once it is there.
    connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigMeetingRoomInfoForInstant, this,
            [this] { ++_invitationRecords; });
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
    QTest::newRow("effects") << QStringList{more, QStringLiteral("bt_aivideo")} << QStringLiteral("AIVideoSetting");
    // The signal icon opens the call's figures on a double click.
    QTest::newRow("call statistics") << QStringList{QStringLiteral("bt_net_level"), QStringLiteral("bt_net_level")}
                                     << QStringLiteral("NetWorkDataShow");
}

void tst_RoadWindows::meetingButtonsOpenTheirWindows()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, window);
    QVERIFY(_meeting);
    if (window == QLatin1String("InviteLink"))
        QTRY_VERIFY(_invitationRecords > 0);
    QVERIFY2(clickAndClose(clicks, window), qPrintable(window));
}

void tst_RoadWindows::audioOptionsTipShowsItsBubble()
{
    QVERIFY(_meeting);
    QVERIFY(clickShown(QStringLiteral("toolbarButton_1")));
    QVERIFY(clickShown(QStringLiteral("bt_setting")));
    QPointer<QWidget> options;
    QTRY_VERIFY((options = shownWindow(QStringLiteral("AudioPageDialog"))) != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(options));
    // The tip beside the performance mode shows while the pointer is over it.
    auto *tip = options->findChild<QWidget *>(QStringLiteral("pb_perMode"));
    QVERIFY(tip);
    QTest::mouseMove(tip);
    QVERIFY(seeAndClose(QStringLiteral("ZeBubbleWidget")));
    options->close();
    QTRY_VERIFY(!options || !options->isVisible());
}

void tst_RoadWindows::leaveTheMeeting()
{
    QVERIFY(_meeting);
    QVERIFY(hangUp(_meeting));
}

void tst_RoadWindows::meetingReportsOpenTheirWindows_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QStringList>("windows");
    QTest::addColumn<bool>("host");
    QTest::addColumn<QStringList>("clicks");
    // The stand-in's hosted stand-up: the host asks the user, muted at once from the toolbar
    // (kind 8), to unmute at 12 s; the room's call time is used up at 20 s, and a call comes in at 25 s.
    QTest::newRow("hosted stand-up") << QStringLiteral("8000006")
                                     << QStringList{QStringLiteral("MeetingMuteRequestDialog"),
                                                    QStringLiteral("AudioModeDialog"),
                                                    QStringLiteral("InvitedCallingDialog")}
                                     << true
                                     << QStringList{QStringLiteral("toolbarButton_8")};
    // The breakout workshop's enterprise turns far-end camera control on 1.5 s in, which shows the
    // "more" menu's camera control entry for the participant who has the capability. Its breakout
    // round waits for a key of the keypad, which this row never presses: the host is no group
    // admin when it hangs up, however long the row takes.
    QTest::newRow("camera control") << QStringLiteral("8000052") << QStringList{QStringLiteral("ZeFECCDialog")} << true
                                    << QStringList{QStringLiteral("toolbarButton_1"),
                                                   QStringLiteral("bt_remoteContralCamera")};
    // The administrator makes the user the interpreter 3 s in.
    QTest::newRow("interpreter booth") << QStringLiteral("8000151") << QStringList{QStringLiteral("TranslatorDialog")}
                                       << false << QStringList{};
}

void tst_RoadWindows::meetingReportsOpenTheirWindows()
{
    QFETCH(QString, number);
    QFETCH(QStringList, windows);
    QFETCH(bool, host);
    QFETCH(QStringList, clicks);
    QVERIFY(waitForHome());
    QObject context;
    QList<std::shared_ptr<bool>> seen;
    for (const QString &window : qAsConst(windows)) {
        seen << std::make_shared<bool>(false);
        closeWhenShown(&context, window, seen.last());
    }
    QPointer<MeetingWindow> meeting = joinFromHome(number);
    QVERIFY(meeting);
    for (const QString &name : qAsConst(clicks))
        QVERIFY2(clickShown(name, 30000), qPrintable(name));
    for (int i = 0; i < windows.size(); ++i) {
        const std::shared_ptr<bool> done = seen.at(i);
        QVERIFY2(QTest::qWaitFor([done] { return *done; }, 60000), qPrintable(windows.at(i)));
    }
    // The host is asked whether to leave or to end the meeting.
    std::shared_ptr<ModalSeen> chooser;
    if (host)
        chooser = answerModal(roadText(QStringLiteral("离开会议")), QStringLiteral("windows_leave_") + number);
    QVERIFY(hangUp(meeting));
    QVERIFY(!chooser || chooser->answered);
}

void tst_RoadWindows::quit()
{
    QVERIFY2(quitFromTray(quitChosen), "the tray menu has no Exit entry");
}

int main(int argc, char *argv[])
{
    Q_UNUSED(argc)
    ZeTestEnv::setUp();
    ZeInProgramRun::useJournal();
    // The default scenario without its ring after sign-in (30 s at the road's time factor), which on
    // a slow machine would come over whichever window the road is on then; the call offered during
    // the hosted stand-up stays.
    if (ZeScenarioWithoutRing::use().isEmpty())
        return ZeInProgramRun::fail("cannot write the scenario"), 1;
    // The service's pages the windows open come from the stand-in's web server, under its own
    // authority, which a user's run trusts (scripts/run.sh): untrusted, each failed its check.
    if (!ZeInProgramRun::trustStandinWeb())
        return 1;
    return ZeInProgramRun::runRoad<tst_RoadWindows>(argv[0], ZeInProgramRun::Shutdown::Checked);
}

#include "tst_RoadWindows.moc"
