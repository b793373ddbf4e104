#include "HomeWidget.h"
#include "LoginWindow.h"
#include "MeetingWindow.h"
#include "ZeApplicationObserver.h"
#include "ZeClientMain.h"
#include "ZeDialog.h"
#include "ZeInProgramRun.h"
#include "ZeRoadFaultSteps.h"
#include "ZeRoadText.h"
#include "ZeShownWindowRecorder.h"
#include "ZeTestEnv.h"
#include "ZeTestWindowManager.h"
#include "ZeWidgetShot.h"
#include "joinmeetingwithurl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <memory>

using namespace ZeRoadFaultSteps;

namespace {

// A meeting's call and a later start of the program take a while on a loaded runner.
constexpr int kTrayRoadWaitMs = 40000;

// The road's variant: "login" ends the program from the sign-in window, "home" from the home
// window.
QString roadVariant()
{
    const QString variant = qEnvironmentVariable("ZE_WITHOUT_TRAY_ROAD");
    return variant.isEmpty() ? QStringLiteral("login") : variant;
}

QString journalPath()
{
    return qEnvironmentVariable("RTCSDK_STANDIN_JOURNAL");
}

// A later start of the program with a link, as the desktop starts it; true once it handed the link
// to this run and ended. This run's private runtime folder (ZeTestEnv) holds the one-instance
// socket, so the link reaches this run and no other.
bool laterStartWith(const QString &link)
{
    QProcess later;
    later.setProcessChannelMode(QProcess::ForwardedChannels);
    later.start(ZeTestEnv::buildDir() + QStringLiteral("/bin/vemora-client"), {link});
    if (!QTest::qWaitFor([&later] { return later.state() == QProcess::NotRunning; }, kTrayRoadWaitMs)) {
        later.kill();
        later.waitForFinished();
        return false;
    }
    return later.exitStatus() == QProcess::NormalExit && later.exitCode() == 0;
}

// The join window once it is on the screen, photographed there.
joinmeetingwithurl *seeJoinWindow(const QString &shotName)
{
    QPointer<joinmeetingwithurl> join;
    if (!QTest::qWaitFor([&join] { return (join = visibleWindow<joinmeetingwithurl>()) != nullptr; }, kTrayRoadWaitMs)
        || !QTest::qWaitForWindowExposed(join))
        return nullptr;
    ZeWidgetShot::saveFromScreen(join, QStringLiteral("road_without_tray_") + shotName);
    return join;
}

// The meeting window of a guest's join, once its call is connected.
MeetingWindow *guestMeeting(const QString &number)
{
    QPointer<MeetingWindow> meeting;
    const bool connected = QTest::qWaitFor(
        [&] {
            meeting = visibleWindow<MeetingWindow>();
            auto *title = findIn<QLabel>(meeting, "tv_meeting_number");
            auto *toolbar = findIn<QWidget>(meeting, "bottom_bar");
            return title && toolbar && title->text().contains(number) && toolbar->isVisible();
        },
        kTrayRoadWaitMs);
    return connected ? meeting.data() : nullptr;
}

// Leaves a guest's meeting by its toolbar: the sign-in window comes back.
LoginWindow *leaveAsGuest(const QPointer<MeetingWindow> &meeting)
{
    auto *button = findIn<QWidget>(meeting, "toolbarButton_9");
    if (!button)
        return nullptr;
    QTest::mouseClick(button, Qt::LeftButton);
    if (!gone(meeting))
        return nullptr;
    LoginWindow *login = nullptr;
    if (!QTest::qWaitFor([&login] { return (login = visibleWindow<LoginWindow>()) != nullptr; }, kTrayRoadWaitMs))
        return nullptr;
    return login;
}

// Answers the link's sign-in question, once it shows, with the button of this text. The question
// runs its own loop inside the join that asked it, so the answer comes from a timer; it is not
// modal, and shows over the join window's place.
std::shared_ptr<bool> answerLinkQuestion(const QString &buttonText)
{
    auto answered = std::make_shared<bool>(false);
    auto *poll = new QTimer(qApp);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answered, buttonText] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            auto *question = qobject_cast<ZeDialog *>(window);
            if (!question || !question->isVisible() || !question->windowHandle()
                || !question->windowHandle()->isExposed())
                continue;
            QAbstractButton *button = visibleButton(question, buttonText);
            if (!button)
                continue;
            ZeWidgetShot::saveFromScreen(question, QStringLiteral("road_without_tray_02_link_question"));
            *answered = true;
            poll->deleteLater();
            QTest::mouseClick(button, Qt::LeftButton);
            return;
        }
    });
    poll->start();
    return answered;
}

} // namespace

// The program on a desktop without a tray (the test's display has none), through its own start-up
// in this process under a window manager. Signed out: a join link while nobody is signed in opens
// the join window centred on its screen, which joins by itself; a link whose sign-in the user
// declines leaves the join window open, and a number typed into it is joined with its button;
// after each meeting the sign-in window is back where the user left it. Then a close button ends
// the program, since nothing would bring a hidden window back: the sign-in window's, or (variant
// "home") the home window's after a sign-in.
class tst_RoadWithoutTray : public QObject
{
    Q_OBJECT
public:
    static bool closeChosen;
    static bool endedTheProgram() { return closeChosen; }

private Q_SLOTS:
    void initTestCase();
    void joinLinkWhileSignedOut();
    void numberTypedIntoTheJoinWindow();
    void closeButtonEndsTheProgram();

private:
    std::unique_ptr<ZeTestWindowManager> _wm;
    QPoint _loginPlace; // where the user left the sign-in window
};

bool tst_RoadWithoutTray::closeChosen = false;

void tst_RoadWithoutTray::initTestCase()
{
    _wm = std::make_unique<ZeTestWindowManager>();
    if (!_wm->ensureRunning())
        ZE_SKIP_OR_FAIL_UNDER_CI("no window manager");
    QVERIFY2(!ZeApplicationObserver::hasSystemTray(), "the test's display shows a tray");
    LoginWindow *login = loginWindowAfterPrivacy();
    QVERIFY(login);
    // The user has put the sign-in window somewhere of their own.
    login->move(login->screen()->availableGeometry().topLeft() + QPoint(120, 80));
    QTRY_VERIFY(login->pos() != QPoint(0, 0));
    _loginPlace = login->pos();
}

void tst_RoadWithoutTray::joinLinkWhileSignedOut()
{
    if (roadVariant() != QLatin1String("login"))
        QSKIP("the home variant signs in");
    QVERIFY(laterStartWith(QStringLiteral("vemora://joinmeeting?number=8000001&displayName=Guest")));
    QPointer<joinmeetingwithurl> join = seeJoinWindow(QStringLiteral("01_join_window"));
    QVERIFY(join);
    const QPoint offCentre = join->frameGeometry().center() - join->screen()->geometry().center();
    QVERIFY2(offCentre.manhattanLength() <= 4,
             qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
    QVERIFY(!visibleWindow<LoginWindow>());
    // It joins by itself, as the guest the link names.
    QPointer<MeetingWindow> meeting = guestMeeting(QStringLiteral("8000001"));
    QVERIFY(meeting);
    QCOMPARE(ZeInProgramRun::lastJournalArgs(journalPath(), QStringLiteral("anomousLogin"))
                 .value(QStringLiteral("displayName"))
                 .toString(),
             QStringLiteral("Guest"));
    QVERIFY(gone(join));
    LoginWindow *login = leaveAsGuest(meeting);
    QVERIFY(login);
    QCOMPARE(login->pos(), _loginPlace);
}

void tst_RoadWithoutTray::numberTypedIntoTheJoinWindow()
{
    if (roadVariant() != QLatin1String("login"))
        QSKIP("the home variant signs in");
    // The link would sign in with its token: the user declines, and the join window stays.
    const std::shared_ptr<bool> declined = answerLinkQuestion(roadText(QStringLiteral("取消"), "LoginWindow"));
    QVERIFY(laterStartWith(
        QStringLiteral("vemora://joinmeeting?number=8000001&displayName=Guest&loginPath=/sso&loginToken=tk9")));
    QTRY_VERIFY_WITH_TIMEOUT(*declined, kTrayRoadWaitMs);
    QPointer<joinmeetingwithurl> join = seeJoinWindow(QStringLiteral("03_declined"));
    QVERIFY(join);
    auto *number = findIn<QLineEdit>(join, "meetingNumberlineEdit");
    auto *name = findIn<QLineEdit>(join, "nameEdit");
    auto *button = findIn<QAbstractButton>(join, "joinMeetingButton");
    QVERIFY(number && name && button);
    QTest::mouseClick(number, Qt::LeftButton);
    number->selectAll();
    QTest::keyClicks(number, QStringLiteral("8000044"));
    QTest::mouseClick(name, Qt::LeftButton);
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Typed Guest"));
    ZeWidgetShot::saveFromScreen(join, QStringLiteral("road_without_tray_04_typed"));
    QTest::mouseClick(button, Qt::LeftButton);
    QPointer<MeetingWindow> meeting = guestMeeting(QStringLiteral("8000044"));
    QVERIFY(meeting);
    QCOMPARE(ZeInProgramRun::lastJournalArgs(journalPath(), QStringLiteral("anomousLogin"))
                 .value(QStringLiteral("displayName"))
                 .toString(),
             QStringLiteral("Typed Guest"));
    ZeWidgetShot::saveFromScreen(meeting, QStringLiteral("road_without_tray_05_typed_meeting"));
    LoginWindow *login = leaveAsGuest(meeting);
    QVERIFY(login);
    QCOMPARE(login->pos(), _loginPlace);
}

void tst_RoadWithoutTray::closeButtonEndsTheProgram()
{
    QWidget *window = nullptr;
    if (roadVariant() == QLatin1String("home")) {
        LoginWindow *login = visibleWindow<LoginWindow>();
        QVERIFY(login);
        QVERIFY(typeAndSignIn(login, demoAccount(), demoPassword()));
        window = waitForHome();
    } else {
        window = visibleWindow<LoginWindow>();
    }
    QVERIFY(window);
    auto *close = findIn<QAbstractButton>(window, "bt_close");
    QVERIFY(close && close->isVisible());
    QSignalSpy ending(ZeApplicationObserver::instance(), &ZeApplicationObserver::onQuit);
    closeChosen = true;
    QTest::mouseClick(close, Qt::LeftButton);
    // The program ends as the tray's Exit would end it; a window that only hid would leave it
    // running with nothing on the screen.
    closeChosen = ending.count() == 1;
    QVERIFY2(closeChosen, "the close button left the program running without a window");
    QVERIFY(!window->isVisible());
}

int main(int argc, char *argv[])
{
    Q_UNUSED(argc)
    ZeTestEnv::setUp();
    ZeInProgramRun::useJournal();
    return ZeInProgramRun::runRoad<tst_RoadWithoutTray>(argv[0], ZeInProgramRun::Shutdown::Checked, "ROAD PASSED",
                                                        "the road did not reach the close button");
}

#include "tst_RoadWithoutTray.moc"
