#include "CallRecordItem.h"
#include "HomeWidget.h"
#include "LoginWindow.h"
#include "MeetingWindow.h"
#include "ZeApplication.h"
#include "ZeCallRecord.h"
#include "ZeClientMain.h"
#include "ZeDialog.h"
#include "ZeInProgramRun.h"
#include "ZeRoadFaultSteps.h"
#include "ZeRoadText.h"
#include "ZeScenarioWithoutRing.h"
#include "ZeTestEnv.h"
#include "ZeTestWindowManager.h"
#include "ZeVideoContainerWidget.h"
#include "ZeWidgetShot.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

// The road a user takes, through the program's own start-up (the function `main` calls), run in
// this process against the stand-in engine with a private home and a window manager. The test
// joins the program's event loop once the application object exists and works only as a user
// does: it finds widgets by their object names, types into them and clicks them. Every step saves a
// screenshot. The last step quits from the tray menu; the engine's journal must then show a clean
// shutdown, which is checked once the program's function has returned.
class tst_Road : public QObject
{
    Q_OBJECT
public:
    static bool quitChosen;
    static bool endedTheProgram() { return quitChosen; }

private Q_SLOTS:
    void initTestCase();
    void signInReachesTheHomeWindow();
    void joinFromTheJoinPageShowsTheMeeting();
    void toolbarMutesSwitchesLayoutAndGoesFullScreen();
    void linkDuringTheMeetingAsksThroughTheLeaveChooser();
    void hangUpReturnsHomeWithTheCallInTheHistory();
    void passwordMeetingJoinsAfterAWrongTry();
    void acceptedLinkLeavesForItsMeeting();
    void logOutGivesANewLoginWindow();
    void quitFromTheTrayMenu();

private:
    // Clicks the button with this text in the next modal message dialog, once it shows; the
    // dialog's texts go to `texts` when it is given.
    static void answerNextDialog(const QString &buttonText, const char *shotName, QStringList *texts = nullptr);
    static void shot(QWidget *window, const char *name);
    // Joins a number from the home window's join page.
    static MeetingWindow *joinFromHome(const QString &meetingNumber);
    // Types a password into the meeting window's password page and confirms it.
    static void enterPassword(MeetingWindow *meeting, const QString &password);
    // Hangs up through the toolbar (a participant is not asked); back at the home window.
    static void leave(MeetingWindow *meeting);
    // The home window's recent calls as the join page lists them, unfiltered by the number field.
    static QList<ZeCallRecord> historyRows();
    // The window's picture as the X server shows it (the video is drawn by OpenGL, which a
    // widget grab does not see).
    static QImage screenImage(QWidget *window);
    // The share of strongly coloured pixels in a picture (video, not the window's greys).
    static double colourfulShare(const QImage &picture);

    std::unique_ptr<ZeTestWindowManager> _wm;
    static int historyBeforeTheMeeting;
};

using ZeRoadFaultSteps::findIn;
using ZeRoadFaultSteps::visibleWindow;

bool tst_Road::quitChosen = false;
int tst_Road::historyBeforeTheMeeting = -1;

void tst_Road::answerNextDialog(const QString &buttonText, const char *shotName, QStringList *texts)
{
    auto *poll = new QTimer(qApp);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, poll,
                     [poll, buttonText, shotName, texts, last = QPointer<QWidget>(), polls = 0]() mutable {
                         QWidget *dialog = QApplication::activeModalWidget();
                         if (!dialog || !dialog->isVisible() || !dialog->windowHandle()
                             || !dialog->windowHandle()->isExposed())
                             return;
                         if (!ZeRoadFaultSteps::visibleButton(dialog, buttonText)) {
                             if (ZeRoadFaultSteps::giveUpOnModal(dialog, buttonText, last, polls))
                                 poll->deleteLater();
                             return;
                         }
                         const QList<QAbstractButton *> buttons = dialog->findChildren<QAbstractButton *>();
                         for (QAbstractButton *button : buttons) {
                             if (button->text() == buttonText && button->isVisible()) {
                                 ZeWidgetShot::save(
                                     dialog,
                                     QString::fromLatin1(shotName)); // a dialog just shown may not be on the screen yet
                                 poll->deleteLater();
                                 const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
                                 for (const QLabel *label : labels) {
                                     // As the user reads it: without the line breaks the
                                     // dialog puts in where a longer translation wraps.
                                     if (texts && label->isVisible())
                                         *texts << ZeRoadFaultSteps::readText(label);
                                 }
                                 QTest::mouseClick(button, Qt::LeftButton);
                                 return;
                             }
                         }
                     });
    poll->start();
}

void tst_Road::shot(QWidget *window, const char *name)
{
    if (window)
        ZeWidgetShot::saveFromScreen(window, QString::fromLatin1(name));
}

QList<ZeCallRecord> tst_Road::historyRows()
{
    QList<ZeCallRecord> rows;
    auto *view = findIn<QAbstractItemView>(visibleWindow<HomeWidget>(), "tvw_cdr");
    auto *filter = view ? qobject_cast<QSortFilterProxyModel *>(view->model()) : nullptr;
    QAbstractItemModel *model = filter ? filter->sourceModel() : nullptr;
    for (int row = 0; model && row < model->rowCount(); ++row)
        rows << model->index(row, 0).data(CallRecordItem::RecordRole).value<ZeCallRecord>();
    return rows;
}

double tst_Road::colourfulShare(const QImage &picture)
{
    if (picture.isNull())
        return 0;
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    qint64 colourful = 0;
    for (int y = 0; y < image.height(); y += 4) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); x += 4) {
            const int r = qRed(line[x]);
            const int g = qGreen(line[x]);
            const int b = qBlue(line[x]);
            if (qMax(r, qMax(g, b)) - qMin(r, qMin(g, b)) > 100)
                ++colourful;
        }
    }
    return double(colourful) / (double((image.width() + 3) / 4) * double((image.height() + 3) / 4));
}

QImage tst_Road::screenImage(QWidget *window)
{
    QScreen *screen = window->screen();
    const QRect area(window->mapToGlobal(QPoint(0, 0)), window->size());
    return screen->grabWindow(0, area.x(), area.y(), area.width(), area.height()).toImage();
}

void tst_Road::initTestCase()
{
    _wm = std::make_unique<ZeTestWindowManager>();
    if (!_wm->ensureRunning())
        ZE_SKIP_OR_FAIL_UNDER_CI("no window manager");
}

void tst_Road::signInReachesTheHomeWindow()
{
    // The cloud asks for the privacy notice: the user accepts it first.
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::activeModalWidget() || visibleWindow<LoginWindow>(), 30000);
    if (QWidget *notice = QApplication::activeModalWidget()) {
        shot(notice, "road_01_privacy");
        auto *agree = findIn<QAbstractButton>(notice, "bt_agree");
        QVERIFY(agree);
        QTest::mouseClick(agree, Qt::LeftButton);
    }
    LoginWindow *login = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((login = visibleWindow<LoginWindow>()) != nullptr, 30000);
    QVERIFY(QTest::qWaitForWindowExposed(login));
    QPointer<LoginWindow> guard(login);
    auto *account = findIn<QComboBox>(login, "tv_account");
    auto *password = findIn<QLineEdit>(login, "tv_password");
    auto *button = findIn<QAbstractButton>(login, "bt_login");
    QVERIFY(account && password && button);
    QTest::mouseClick(account->lineEdit(), Qt::LeftButton);
    account->lineEdit()->selectAll();
    QTest::keyClicks(account->lineEdit(), QStringLiteral("demo@vemora.test"));
    QTest::mouseClick(password, Qt::LeftButton);
    QTest::keyClicks(password, QStringLiteral("Demo@2024"));
    shot(login, "road_02_login");
    QTRY_VERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);

    HomeWidget *home = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((home = visibleWindow<HomeWidget>()) != nullptr, 30000);
    QVERIFY(QTest::qWaitForWindowExposed(home));
    QTRY_VERIFY(!guard || !guard->isVisible());
    shot(home, "road_03_home");
}

void tst_Road::joinFromTheJoinPageShowsTheMeeting()
{
    // The history has arrived (at least the own room and the service's earlier call) before the
    // meeting adds to it.
    QTRY_VERIFY_WITH_TIMEOUT(historyRows().size() >= 2, 30000);
    historyBeforeTheMeeting = historyRows().size();
    MeetingWindow *meeting = joinFromHome(QStringLiteral("8000001"));
    QVERIFY(meeting);
    shot(meeting, "road_05_outgoing");
    auto *title = findIn<QLabel>(meeting, "tv_meeting_number");
    auto *clock = findIn<QLabel>(meeting, "tv_meeting_time");
    QVERIFY(title && clock);
    QTRY_COMPARE_WITH_TIMEOUT(title->text(), QStringLiteral("Weekly product review(8000001)"), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(clock->text().startsWith(QStringLiteral("00:")), 30000);
    QTRY_VERIFY(findIn<QWidget>(meeting, "bottom_bar")->isVisible());
    // The participants' synthetic video shows: the stand-in paints each camera in its own strong
    // colour, and the picture moves, so the video area of two pictures taken apart differs.
    QTRY_VERIFY_WITH_TIMEOUT(colourfulShare(screenImage(meeting)) > 0.2, 10000);
    auto *videoArea = findIn<QWidget>(meeting, "video_holder");
    QVERIFY(videoArea);
    const QImage first = screenImage(videoArea);
    QTRY_VERIFY_WITH_TIMEOUT(screenImage(videoArea) != first, 10000);
    shot(meeting, "road_05_meeting");
}

MeetingWindow *tst_Road::joinFromHome(const QString &meetingNumber)
{
    HomeWidget *home = visibleWindow<HomeWidget>();
    auto *number = findIn<QLineEdit>(home, "et_meeting_number");
    auto *cameraOff = findIn<QCheckBox>(home, "cb_camera");
    auto *join = findIn<QAbstractButton>(home, "bt_join_meeting");
    if (!number || !cameraOff || !join || !QTest::qWaitFor([number] { return number->isVisible(); }))
        return nullptr;
    if (cameraOff->isChecked())
        QTest::mouseClick(cameraOff, Qt::LeftButton);
    QTest::mouseClick(number, Qt::LeftButton);
    number->selectAll();
    QTest::keyClicks(number, meetingNumber);
    if (!QTest::qWaitFor([join] { return join->isEnabled(); }))
        return nullptr;
    QTest::mouseClick(join, Qt::LeftButton);
    MeetingWindow *meeting = nullptr;
    if (!QTest::qWaitFor([&meeting] { return (meeting = visibleWindow<MeetingWindow>()) != nullptr; }, 30000))
        return nullptr;
    return QTest::qWaitForWindowExposed(meeting) ? meeting : nullptr;
}

void tst_Road::enterPassword(MeetingWindow *meeting, const QString &password)
{
    auto *field = findIn<QLineEdit>(meeting, "et_password");
    auto *confirm = findIn<QAbstractButton>(meeting, "bt_password_confirm");
    QVERIFY(field && confirm);
    QTRY_VERIFY_WITH_TIMEOUT(field->isVisible(), 30000);
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    QTest::keyClicks(field, password);
    QTRY_VERIFY(confirm->isEnabled() && confirm->isVisible());
    QTest::mouseClick(confirm, Qt::LeftButton);
}

void tst_Road::leave(MeetingWindow *meeting)
{
    QPointer<MeetingWindow> guard(meeting);
    auto *hangUp = findIn<QWidget>(meeting, "toolbarButton_9");
    QVERIFY(hangUp);
    // A participant leaves without a question; only a host is asked (end for all or leave).
    QTest::mouseClick(hangUp, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!guard || !guard->isVisible(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(visibleWindow<HomeWidget>() != nullptr, 30000);
}

void tst_Road::passwordMeetingJoinsAfterAWrongTry()
{
    MeetingWindow *meeting = joinFromHome(QStringLiteral("8000002"));
    QVERIFY(meeting);
    QPointer<MeetingWindow> guard(meeting);
    const int calls = ZeInProgramRun::journalCount(QStringLiteral("makeCall"));
    // Without its password the meeting asks for it; a wrong one asks again; "2468" joins.
    enterPassword(meeting, QStringLiteral("1111"));
    QTRY_VERIFY_WITH_TIMEOUT(ZeInProgramRun::journalCount(QStringLiteral("makeCall")) > calls, 10000);
    QVERIFY(guard);
    // The second prompt empties the field when the refusal arrives: typing before it would be lost.
    auto *field = findIn<QLineEdit>(meeting, "et_password");
    QVERIFY(field);
    QTRY_VERIFY_WITH_TIMEOUT(field->text().isEmpty(), 30000);
    shot(meeting, "road_08_password");
    enterPassword(meeting, QStringLiteral("2468"));
    auto *title = findIn<QLabel>(meeting, "tv_meeting_number");
    QVERIFY(title);
    QTRY_VERIFY_WITH_TIMEOUT(title->text().contains(QStringLiteral("8000002")), 30000);
    QTRY_VERIFY(findIn<QWidget>(meeting, "bottom_bar")->isVisible());
    shot(meeting, "road_08_joined");
    leave(meeting);
}

void tst_Road::acceptedLinkLeavesForItsMeeting()
{
    MeetingWindow *meeting = joinFromHome(QStringLiteral("8000001"));
    QVERIFY(meeting);
    QPointer<MeetingWindow> guard(meeting);
    auto *title = findIn<QLabel>(meeting, "tv_meeting_number");
    QVERIFY(title);
    QTRY_COMPARE_WITH_TIMEOUT(title->text(), QStringLiteral("Weekly product review(8000001)"), 30000);
    // The user leaves the running meeting for the link's: the same window calls the link's
    // meeting with the link's password.
    const int drops = ZeInProgramRun::journalCount(QStringLiteral("dropCall"));
    answerNextDialog(roadText(QStringLiteral("离开会议")), "road_08_link_leave");
    Q_EMIT ZeApplication::instance()->messageReceived(QStringLiteral("vemora://joinmeeting?number=8000002&pwd=2468"));
    QTRY_VERIFY_WITH_TIMEOUT(ZeInProgramRun::journalCount(QStringLiteral("dropCall")) > drops, 30000);
    QTRY_COMPARE(ZeInProgramRun::lastJournalArgs(QStringLiteral("makeCall")).value("number").toString(),
                 QStringLiteral("8000002"));
    QTRY_COMPARE_WITH_TIMEOUT(title->text(), QStringLiteral("Board meeting(8000002)"), 30000);
    QVERIFY(guard && guard->isVisible());
    // The new meeting's video shows in the same window.
    QTRY_VERIFY_WITH_TIMEOUT(colourfulShare(screenImage(meeting)) > 0.2, 10000);
    shot(meeting, "road_08_link_joined");
    leave(meeting);
}

void tst_Road::toolbarMutesSwitchesLayoutAndGoesFullScreen()
{
    MeetingWindow *meeting = visibleWindow<MeetingWindow>();
    QVERIFY(meeting);
    auto *microphone = findIn<QWidget>(meeting, "toolbarButton_8");
    QVERIFY(microphone);
    // Each click reaches the engine (the journal grows by the mute and the unmute request).
    const int before = ZeInProgramRun::journalCount(QStringLiteral("setMicMute"));
    QTest::mouseClick(microphone, Qt::LeftButton);
    QTRY_VERIFY(ZeInProgramRun::journalCount(QStringLiteral("setMicMute")) > before);
    shot(meeting, "road_06_muted");
    const int muted = ZeInProgramRun::journalCount(QStringLiteral("setMicMute"));
    QTest::mouseClick(microphone, Qt::LeftButton);
    QTRY_VERIFY(ZeInProgramRun::journalCount(QStringLiteral("setMicMute")) > muted);

    // The layout button steps between the speaker view and the gallery; each step asks the
    // engine for the new layout.
    auto *layoutButton = findIn<QWidget>(meeting, "toolbarButton_5");
    auto *video = meeting->findChild<ZeVideoContainerWidget *>();
    QVERIFY(layoutButton && video);
    QTRY_COMPARE(video->layoutMode(), 0);
    const auto requestedMode = [] {
        const QJsonArray requests =
            ZeInProgramRun::lastJournalArgs(QStringLiteral("changeLayout")).value("requests").toArray();
        return requests.isEmpty() ? -1 : requests.first().toObject().value("layoutMode").toInt(-1);
    };
    for (const int mode : {1, 0}) {
        const int requests = ZeInProgramRun::journalCount(QStringLiteral("changeLayout"));
        QTest::mouseClick(layoutButton, Qt::LeftButton);
        QTRY_COMPARE(video->layoutMode(), mode);
        QTRY_VERIFY(ZeInProgramRun::journalCount(QStringLiteral("changeLayout")) > requests);
        QCOMPARE(requestedMode(), mode);
        if (mode == 1)
            shot(meeting, "road_06_gallery");
    }

    auto *fullScreen = findIn<QWidget>(meeting, "toolbarButton_2");
    QVERIFY(fullScreen);
    QTest::mouseClick(fullScreen, Qt::LeftButton);
    QTRY_VERIFY(meeting->isFullScreen());
    shot(meeting, "road_06_full_screen");
    QTest::keyClick(meeting, Qt::Key_Escape);
    QTRY_VERIFY(!meeting->isFullScreen());
}

void tst_Road::linkDuringTheMeetingAsksThroughTheLeaveChooser()
{
    MeetingWindow *meeting = visibleWindow<MeetingWindow>();
    QVERIFY(meeting);
    auto *title = findIn<QLabel>(meeting, "tv_meeting_number");
    QVERIFY(title);
    const int calls = ZeInProgramRun::journalCount(QStringLiteral("makeCall"));
    const int drops = ZeInProgramRun::journalCount(QStringLiteral("dropCall"));
    // A later start hands a join link to the running program; the user keeps the meeting.
    QStringList texts;
    answerNextDialog(roadText(QStringLiteral("取消")), "road_06_link_chooser", &texts);
    Q_EMIT ZeApplication::instance()->messageReceived(QStringLiteral("vemora://joinmeeting?number=8000002&pwd=2468"));
    QTRY_VERIFY_WITH_TIMEOUT(!texts.isEmpty(), 30000);
    QVERIFY2(texts.contains(roadText(QStringLiteral("您已经在会议中，是否离开当前会议，加入新会议"))),
             qPrintable(texts.join('|')));
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(ZeInProgramRun::journalCount(QStringLiteral("dropCall")), drops);
    QCOMPARE(ZeInProgramRun::journalCount(QStringLiteral("makeCall")), calls);
    QCOMPARE(title->text(), QStringLiteral("Weekly product review(8000001)"));
    QVERIFY(meeting->isVisible());
}

void tst_Road::hangUpReturnsHomeWithTheCallInTheHistory()
{
    MeetingWindow *meeting = visibleWindow<MeetingWindow>();
    QVERIFY(meeting);
    leave(meeting);
    // The history is fetched again: the meeting just left is the newest call, made today.
    QTRY_COMPARE_WITH_TIMEOUT(historyRows().size(), historyBeforeTheMeeting + 1, 30000);
    const QList<ZeCallRecord> rows = historyRows();
    const auto newest = std::find_if(rows.begin(), rows.end(), [](const ZeCallRecord &r) { return r.callType != 3; });
    QVERIFY(newest != rows.end());
    QCOMPARE(newest->number, QStringLiteral("8000001"));
    QCOMPARE(newest->displayName, QStringLiteral("Weekly product review"));
    QCOMPARE(newest->callType, 0);
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d$")).match(newest->timeText).hasMatch()
                 || newest->timeText == roadText(QStringLiteral("昨天")),
             qPrintable(newest->timeText));
    shot(visibleWindow<HomeWidget>(), "road_07_home_again");
}

void tst_Road::logOutGivesANewLoginWindow()
{
    HomeWidget *home = visibleWindow<HomeWidget>();
    QVERIFY(home);
    QPointer<HomeWidget> guard(home);
    auto *settings = findIn<QAbstractButton>(home, "ckbt_set");
    QVERIFY(settings);
    QTest::mouseClick(settings, Qt::LeftButton);
    auto *general = findIn<QAbstractButton>(home, "ckbt_set_general");
    QVERIFY(general);
    QTRY_VERIFY(general->isVisible());
    QTest::mouseClick(general, Qt::LeftButton);
    auto *logout = findIn<QAbstractButton>(home, "bt_logout");
    QVERIFY(logout);
    QTRY_VERIFY(logout->isVisible());
    shot(home, "road_09_settings");
    answerNextDialog(roadText(QStringLiteral("确定"), "CommonSettingsPage"), "road_09_logout_question");
    QTest::mouseClick(logout, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!guard, 30000);
    LoginWindow *login = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((login = visibleWindow<LoginWindow>()) != nullptr, 30000);
    QVERIFY(QTest::qWaitForWindowExposed(login));
    shot(login, "road_09_login_again");
}

void tst_Road::quitFromTheTrayMenu()
{
    QAction *exit = nullptr;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (auto *menu = qobject_cast<QMenu *>(window)) {
            const QList<QAction *> actions = menu->actions();
            for (QAction *action : actions) {
                if (action->text() == roadText(QStringLiteral("退出")))
                    exit = action;
            }
        }
    }
    QVERIFY2(exit, "the tray menu has no Exit entry");
    quitChosen = true;
    exit->trigger();
}

int main(int argc, char *argv[])
{
    Q_UNUSED(argc)
    ZeTestEnv::setUp();
    const QString home = QDir::homePath();
    ZeInProgramRun::useJournal();
    // The default scenario without its ring a minute after sign-in, which on a slow machine would
    // come over whichever window the road is on then.
    if (ZeScenarioWithoutRing::use().isEmpty())
        return ZeInProgramRun::fail("cannot write the scenario"), 1;
    // The cloud configuration's local override, read from the working folder: the service asks for
    // the privacy notice.
    QDir::setCurrent(home);
    QFile cloud(home + QStringLiteral("/all_config.json"));
    if (!cloud.open(QIODevice::WriteOnly))
        return ZeInProgramRun::fail("cannot write the cloud file"), 1;
    cloud.write(QJsonDocument(QJsonObject{{QStringLiteral("showLicenseInfo"), QStringLiteral("true")}}).toJson());
    cloud.close();
    return ZeInProgramRun::runRoad<tst_Road>(argv[0], ZeInProgramRun::Shutdown::Checked);
}

#include "tst_Road.moc"
