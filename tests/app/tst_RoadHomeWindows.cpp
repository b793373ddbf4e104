#include "H5LoadWidget.h"
#include "HomeWidget.h"
#include "LoginWindow.h"
#include "MeetingWindow.h"
#include "ZeClientMain.h"
#include "ZeInProgramRun.h"
#include "ZeRoadCompleteSteps.h"
#include "ZeRoadFaultSteps.h"
#include "ZeRoadWindowReadiness.h"
#include "ZeScenarioWithoutRing.h"
#include "ZeShownWindowRecorder.h"
#include "ZeTestEnv.h"
#include "ZeTestModal.h"
#include "ZeTestWindowManager.h"
#include "ZeWebView.h"
#include "ZeWidgetShot.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStringList>
#include <QTest>

#include <cstdio>
#include <memory>

using namespace ZeRoadFaultSteps;
using namespace ZeRoadCompleteSteps;

// The windows of the signed-out side and of the home window that only a particular moment opens:
// a join link opened while nobody is signed in, the password the service has expired, the reminder
// of a scheduled meeting and its details page, the change of password under the strong rule and the
// avatar editor with a picture chosen in the file dialog. One start-up of the program against the
// stand-in's default scenario, with a reminder pushed soon after each sign-in; each window is seen
// on the screen and taken away again as a user does.
class tst_RoadHomeWindows : public QObject
{
    Q_OBJECT
public:
    static bool quitChosen;
    static bool endedTheProgram() { return quitChosen; }

private Q_SLOTS:
    void initTestCase();
    void joinLinkWhileSignedOut();
    void expiredPasswordReplacedAtSignIn();
    void scheduleReminderShowsItsDetails();
    void homeWindowsOpen_data();
    void homeWindowsOpen();
    void avatarFromAPictureOnDisk();
    void quit();

private:
    std::unique_ptr<ZeTestWindowManager> _wm;
    // The reminder comes a moment after the sign-in, modally, whatever step runs then: it is
    // watched for from before the sign-in, and its "Details" is clicked when it shows.
    QObject _reminderWatch;
    std::shared_ptr<bool> _reminderAnswered = std::make_shared<bool>(false);
};

bool tst_RoadHomeWindows::quitChosen = false;

namespace {

// The expired password of the stand-in's strong-rule account, and the one the road gives it.
const QString kHomeRoadSecureAccount = QStringLiteral("secure@vemora.test");
const QString kHomeRoadExpiredPassword = QStringLiteral("Secure@2024");
const QString kHomeRoadFreshPassword = QStringLiteral("Fresh#2025ok");

QWidget *homeRoadShown(const QString &className)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible() && ZeShownWindowRecorder::classOf(window) == className)
            return window;
    }
    return nullptr;
}

// The visible window of this class once it is exposed, photographed from the screen.
QWidget *homeRoadSee(const QString &className, int timeoutMs = kRoadWaitMs)
{
    QPointer<QWidget> window;
    if (!QTest::qWaitFor([&] { return (window = homeRoadShown(className)) != nullptr; }, timeoutMs)
        || !QTest::qWaitForWindowExposed(window))
        return nullptr;
    ZeWidgetShot::saveFromScreen(window, QStringLiteral("road_home_") + className);
    return window;
}

// Clicks the control of this name once it shows, enabled, in any window on the screen.
bool homeRoadClick(const QString &name, int timeoutMs = kRoadWaitMs)
{
    QPointer<QWidget> control;
    const bool shown = QTest::qWaitFor(
        [&] {
            const QWidgetList windows = QApplication::topLevelWidgets();
            for (QWidget *window : windows) {
                if (!window->isVisible())
                    continue;
                control = window->findChild<QWidget *>(name);
                if (control && control->isVisible() && control->isEnabled())
                    return true;
            }
            return false;
        },
        timeoutMs);
    if (!shown) {
        qWarning("not shown: %s", qPrintable(name));
        return false;
    }
    QTest::mouseClick(control, Qt::LeftButton);
    return true;
}

// Watches for the window of this class and, once it is exposed, photographs it and clicks its
// button `answer`. Watching starts before whatever opens it: a modal window runs its own loop
// inside the code that opened it, which returns only once the window is answered. `done` tells
// when it was.
void homeRoadAnswerWhenShown(QObject *context, const QString &className, const QString &answer,
                             const std::shared_ptr<bool> &done)
{
    ZeTestModal::whenVisible(
        context, [className] { return homeRoadShown(className); },
        [className, answer, done](QWidget *shown) {
            QPointer<QWidget> window(shown);
            if (!QTest::qWaitForWindowExposed(window))
                return;
            ZeWidgetShot::saveFromScreen(window, QStringLiteral("road_home_") + className);
            QPointer<QWidget> button;
            if (QTest::qWaitFor(
                    [&] {
                        button = window ? window->findChild<QWidget *>(answer) : nullptr;
                        return button && button->isVisible() && button->isEnabled();
                    },
                    kRoadWaitMs)) {
                *done = true;
                QTest::mouseClick(button, Qt::LeftButton);
            }
        });
}

bool homeRoadGone(const QString &className)
{
    return QTest::qWaitFor([&] { return !homeRoadShown(className); }, kRoadWaitMs);
}

QString homeRoadJournal()
{
    return qEnvironmentVariable("RTCSDK_STANDIN_JOURNAL");
}

// A later start of the program with these arguments, as the desktop starts it for a link; true
// once it handed them over and ended. The private runtime folder of this run (ZeTestEnv) holds the
// one-instance socket, so the link reaches this run and no other program on the machine.
bool homeRoadLaterStart(const QStringList &arguments)
{
    QProcess later;
    later.setProcessChannelMode(QProcess::ForwardedChannels);
    later.start(ZeTestEnv::buildDir() + QStringLiteral("/bin/vemora-client"), arguments);
    if (!QTest::qWaitFor([&later] { return later.state() == QProcess::NotRunning; }, kRoadWaitMs)) {
        later.kill();
        later.waitForFinished();
        return false;
    }
    return later.exitStatus() == QProcess::NormalExit && later.exitCode() == 0;
}

} // namespace

void tst_RoadHomeWindows::initTestCase()
{
    _wm = std::make_unique<ZeTestWindowManager>();
    if (!_wm->ensureRunning())
        ZE_SKIP_OR_FAIL_UNDER_CI("no window manager");
}

// Joining through a link needs no account: the sign-in window makes the join window for the link,
// which joins by itself a moment later; the end of that meeting brings the sign-in window back.
void tst_RoadHomeWindows::joinLinkWhileSignedOut()
{
    QVERIFY(loginWindowAfterPrivacy());
    QVERIFY(homeRoadLaterStart({QStringLiteral("vemora://joinmeeting?number=8000001&displayName=Guest")}));
    // It joins by itself a second after it was made: its form is read at once.
    QPointer<QWidget> join = homeRoadSee(QStringLiteral("joinmeetingwithurl"));
    QVERIFY(join);
    auto *name = findIn<QLineEdit>(join, "nameEdit");
    QVERIFY(name);
    QCOMPARE(name->text(), QStringLiteral("Guest"));
    QPointer<MeetingWindow> meeting;
    QTRY_VERIFY_WITH_TIMEOUT((meeting = visibleWindow<MeetingWindow>()) != nullptr, kRoadWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(findIn<QWidget>(meeting, "bottom_bar") && findIn<QWidget>(meeting, "bottom_bar")->isVisible(),
                             kRoadWaitMs);
    QCOMPARE(ZeInProgramRun::lastJournalArgs(homeRoadJournal(), QStringLiteral("anomousLogin"))
                 .value(QStringLiteral("displayName"))
                 .toString(),
             QStringLiteral("Guest"));
    QVERIFY(findIn<QWidget>(meeting, "toolbarButton_9"));
    QTest::mouseClick(findIn<QWidget>(meeting, "toolbarButton_9"), Qt::LeftButton);
    QVERIFY(gone(meeting));
    QVERIFY(homeRoadGone(QStringLiteral("joinmeetingwithurl")));
    QVERIFY(loginWindowAfterPrivacy());
}

// The strong-rule account's password has expired: the sign-in asks for a new one, which must meet
// the rule, and then signs in with it.
void tst_RoadHomeWindows::expiredPasswordReplacedAtSignIn()
{
    LoginWindow *login = loginWindowAfterPrivacy();
    QVERIFY(login);
    QObject context;
    auto replaced = std::make_shared<bool>(false);
    // The dialog runs its own loop inside the sign-in's answer: it is filled in from a poll.
    ZeTestModal::whenVisible(
        &context, [] { return homeRoadShown(QStringLiteral("RePasswordDialog")); },
        [replaced](QWidget *shown) {
            QPointer<QWidget> dialog(shown);
            if (!QTest::qWaitForWindowExposed(dialog))
                return;
            ZeWidgetShot::saveFromScreen(dialog, QStringLiteral("road_home_RePasswordDialog"));
            auto *fresh = findIn<QLineEdit>(dialog, "le_newPassword");
            auto *again = findIn<QLineEdit>(dialog, "le_checkPassword");
            auto *ok = findIn<QPushButton>(dialog, "bt_ok");
            if (!fresh || !again || !ok)
                return;
            QTest::keyClicks(fresh, kHomeRoadFreshPassword);
            QTest::keyClicks(again, kHomeRoadFreshPassword);
            *replaced = ok->isEnabled();
            QTest::mouseClick(ok, Qt::LeftButton);
        });
    homeRoadAnswerWhenShown(&_reminderWatch, QStringLiteral("ScheduleMeetingDialog"), QStringLiteral("detail_button"),
                            _reminderAnswered);
    QVERIFY(typeAndSignIn(login, kHomeRoadSecureAccount, kHomeRoadExpiredPassword));
    QTRY_VERIFY_WITH_TIMEOUT(*replaced, kRoadWaitMs);
    // Only the replaced password signs in: the expired one is refused until then.
    QVERIFY(waitForHome(kRoadWaitMs));
    QVERIFY(ZeInProgramRun::journalNames(homeRoadJournal()).contains(QStringLiteral("changePassword")));
}

// The service reminds of the meeting about to begin; its details page comes from the service, and
// closing the page ends the reminder too.
void tst_RoadHomeWindows::scheduleReminderShowsItsDetails()
{
    QVERIFY(waitForHome());
    QTRY_VERIFY_WITH_TIMEOUT(*_reminderAnswered, kRoadWaitMs);
    auto *details = qobject_cast<H5LoadWidget *>(homeRoadSee(QStringLiteral("H5LoadWidget")));
    QVERIFY(details);
    // A page window of its own: the page type of the sign-on window's dialog is that window's only.
    QVERIFY(!details->webView()->page()->inherits("SSOLoginWebPage"));
    QVERIFY(pageShows(details->webView()));
    QTRY_COMPARE_WITH_TIMEOUT(
        pageScript(details->webView(), QStringLiteral("document.getElementById('number').textContent")).toString(),
        QStringLiteral("8000001"), kRoadWaitMs);
    completeShot(details, "home_schedule_details");
    // The page can be there before the window's first look at it.
    ZeRoadWindowReadiness::awaitPicture(details);
    QVERIFY(homeRoadClick(QStringLiteral("bt_corner_close")));
    QVERIFY(homeRoadGone(QStringLiteral("H5LoadWidget")));
    QVERIFY(homeRoadGone(QStringLiteral("ScheduleMeetingDialog")));
}

void tst_RoadHomeWindows::homeWindowsOpen_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("closer");
    // The strong rule of the account's enterprise picks the dialog with the rule's checks.
    QTest::newRow("change password") << QStringList{QStringLiteral("ckbt_set"), QStringLiteral("ckbt_set_general"),
                                                    QStringLiteral("bt_change_pwd")}
                                     << QStringLiteral("PassWordDialog") << QStringLiteral("generalChangepwdCancelButton");
    // The avatar's card: the picture on it opens the editor with the current picture.
    QTest::newRow("avatar editor") << QStringList{QStringLiteral("avatarButton"), QStringLiteral("btn_info_head")}
                                   << QStringLiteral("EditUserHeadWidget") << QStringLiteral("btn_cancel");
}

void tst_RoadHomeWindows::homeWindowsOpen()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, window);
    QFETCH(QString, closer);
    QVERIFY(waitForHome());
    QObject context;
    auto closed = std::make_shared<bool>(false);
    homeRoadAnswerWhenShown(&context, window, closer, closed);
    for (const QString &name : qAsConst(clicks))
        QVERIFY2(homeRoadClick(name), qPrintable(name));
    QTRY_VERIFY_WITH_TIMEOUT(*closed, kRoadWaitMs);
    QVERIFY(homeRoadGone(window));
}

// A picture on disk chosen in the file dialog the editor opens, and saved: the service keeps it as
// the account's avatar and the editor closes.
void tst_RoadHomeWindows::avatarFromAPictureOnDisk()
{
    const QString picture = QDir::homePath() + QStringLiteral("/Pictures/me.png");
    QVERIFY(QDir().mkpath(QDir::homePath() + QStringLiteral("/Pictures")));
    QImage image(96, 96, QImage::Format_RGB32);
    image.fill(QColor(56, 118, 255));
    QVERIFY(image.save(picture));

    QVERIFY(waitForHome());
    QVERIFY(homeRoadClick(QStringLiteral("avatarButton")));
    QVERIFY(homeRoadClick(QStringLiteral("btn_info_head")));
    QPointer<QWidget> editor = homeRoadSee(QStringLiteral("EditUserHeadWidget"));
    QVERIFY(editor);
    QObject context;
    auto chosen = std::make_shared<bool>(false);
    // The dialog runs its own loop inside the click: the file is typed in from a poll, as a user
    // types its path and presses Enter.
    ZeTestModal::whenVisible(
        &context, [] { return qobject_cast<QFileDialog *>(QApplication::activeModalWidget()); },
        [chosen, picture](QWidget *shown) {
            QPointer<QWidget> dialog(shown);
            if (!QTest::qWaitForWindowExposed(dialog))
                return;
            ZeWidgetShot::saveFromScreen(dialog, QStringLiteral("road_home_file_dialog"));
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!name)
                return;
            name->setFocus();
            name->clear();
            QTest::keyClicks(name, picture);
            *chosen = true;
            QTest::keyClick(name, Qt::Key_Return);
        });
    QVERIFY(homeRoadClick(QStringLiteral("btn_upload")));
    QTRY_VERIFY_WITH_TIMEOUT(*chosen, kRoadWaitMs);
    QTRY_VERIFY(!qobject_cast<QFileDialog *>(QApplication::activeModalWidget()));
    QVERIFY(editor && editor->isVisible());
    ZeWidgetShot::saveFromScreen(editor, QStringLiteral("road_home_EditUserHeadWidget_chosen"));
    QVERIFY(homeRoadClick(QStringLiteral("btn_save")));
    QVERIFY(homeRoadGone(QStringLiteral("EditUserHeadWidget")));
    const QJsonObject upload = ZeInProgramRun::lastJournalArgs(homeRoadJournal(), QStringLiteral("updateProfile"));
    // The editor closes only on the service's success; what it sent is the cut picture.
    QCOMPARE(upload.value(QStringLiteral("type")).toInt(), 2);
    QVERIFY(!upload.value(QStringLiteral("value")).toString().isEmpty());
}

void tst_RoadHomeWindows::quit()
{
    QVERIFY2(quitFromTray(quitChosen), "the tray menu has no Exit entry");
}

namespace {

// The reminder of a scheduled meeting, pushed a second after each sign-in (the anonymous one of the
// link included, which has no home window to show it).
void pushReminder(QJsonObject &scenario)
{
    scenario.insert(QStringLiteral("scheduleNotifications"),
                    QJsonArray{QJsonObject{{QStringLiteral("afterLoginMs"), 1000},
                                           {QStringLiteral("title"), QStringLiteral("Weekly product review")},
                                           {QStringLiteral("number"), QStringLiteral("8000001")},
                                           {QStringLiteral("scheduleId"), QStringLiteral("s-8000001")},
                                           {QStringLiteral("host"), QStringLiteral("Alice Wang")},
                                           {QStringLiteral("startsInMs"), 300000},
                                           {QStringLiteral("durationMs"), 3600000}}});
}

} // namespace

int main(int argc, char *argv[])
{
    Q_UNUSED(argc)
    ZeTestEnv::setUp();
    ZeInProgramRun::useJournal();
    if (ZeScenarioWithoutRing::use(pushReminder).isEmpty()) {
        ZeInProgramRun::fail("the scenario could not be written");
        return 1;
    }
    // The details page comes from the stand-in's web server, under its own authority.
    if (!ZeInProgramRun::trustStandinWeb())
        return 1;
    return ZeInProgramRun::runRoad<tst_RoadHomeWindows>(argv[0], ZeInProgramRun::Shutdown::Checked);
}

#include "tst_RoadHomeWindows.moc"
