#include "AddressBookPage.h"
#include "AudioPageDialog.h"
#include "FolderPage.h"
#include "H5LoadWidget.h"
#include "InviteLink.h"
#include "MeetingSettings.h"
#include "MyMeetingsPage.h"
#include "NetTestDialog.h"
#include "NoticeCenterWeb.h"
#include "ThirdLoginWindow.h"
#include "WebLoadFailView.h"
#include "ZeAIVideoSetting.h"
#include "ZeRoadCompleteSteps.h"
#include "ZeRoadFaultSteps.h"
#include "ZeRoadRuns.h"
#include "ZeRoadText.h"
#include "ZeRoadWindowReadiness.h"
#include "ZeTestWindowManager.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeToolBarButton.h"
#include "ZeWebView.h"
#include "ui_NetTestDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QUrlQuery>

#include <memory>

using namespace ZeRoadFaultSteps;
using namespace ZeRoadCompleteSteps;

// The complete road: every window and page a user reaches through the program's own start-up
// against the stand-in, by clicking the openers a user clicks. Each row of the table runs the
// program in a process of its own (a row that restarts runs it twice in one home), so that one
// road's state never carries into the next and each process stays short.
namespace {

// The road's steps, each starting where the one before it on the row's list left the user.
class RoadCompleteRun : public QObject
{
    Q_OBJECT
public:
    static bool quitChosen;
    static bool endedTheProgram() { return quitChosen; }

private Q_SLOTS:
    void signIn();
    void meetingMoreMenu();
    void homePages();
    void networkTest();
    void answerAVote();
    void signInBySingleSignOn();
    void registerANewNumber();
    void turnTheJoinSoundOff();
    void joinSoundStaysOff();
    void quitFromTheTrayMenu();
};

bool RoadCompleteRun::quitChosen = false;

void RoadCompleteRun::signIn()
{
    QPointer<LoginWindow> login;
    QVERIFY(signInAsDemo(&login));
    QVERIFY(gone(login));
}

// In a meeting: the invitation window's copy puts the invitation on the clipboard, and the "more"
// menu opens the settings dialog and the virtual background panel.
void RoadCompleteRun::meetingMoreMenu()
{
    QPointer<MeetingWindow> meeting = joinFromHome(QStringLiteral("8000001"));
    QVERIFY(meeting);

    ZeToolBarButton *invite = toolButton(meeting, ZeToolBarButton::TypeInvite);
    QVERIFY(invite);
    QApplication::clipboard()->clear();
    QTest::mouseClick(invite, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(meeting->inviteLinkWindow() && meeting->inviteLinkWindow()->isVisible(), kRoadWaitMs);
    InviteLink *link = meeting->inviteLinkWindow();
    QVERIFY(QTest::qWaitForWindowExposed(link));
    auto *copy = findIn<QPushButton>(link, "btn_copy");
    QVERIFY(copy);
    // The copy reads the meeting's record, which the window may still be waiting for.
    QTRY_VERIFY_WITH_TIMEOUT(
        (QTest::mouseClick(copy, Qt::LeftButton),
         QApplication::clipboard()->text(QClipboard::Clipboard).contains(QStringLiteral("8000001"))),
        kRoadWaitMs);
    QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("Weekly product review")));
    QTRY_COMPARE(toastText(), roadText(QStringLiteral("邀请信息已复制到剪切板中"), "InviteLink"));
    completeShot(link, "invitation");
    link->close();
    QTRY_VERIFY(!link->isVisible());

    QVERIFY(clickMoreMenuRow(meeting, "bt_setting"));
    QTRY_VERIFY_WITH_TIMEOUT(meeting->audioPageDialog() && meeting->audioPageDialog()->isVisible(), kRoadWaitMs);
    AudioPageDialog *settings = meeting->audioPageDialog();
    QVERIFY(QTest::qWaitForWindowExposed(settings));
    completeShot(settings, "meeting_settings");
    settings->close();
    QTRY_VERIFY(!settings->isVisible());

    QVERIFY(clickMoreMenuRow(meeting, "bt_aivideo"));
    QTRY_VERIFY_WITH_TIMEOUT(meeting->aiVideoWidget() && meeting->aiVideoWidget()->isVisible(), kRoadWaitMs);
    QPointer<ZeAIVideoSetting> effects = meeting->aiVideoWidget();
    QVERIFY(QTest::qWaitForWindowExposed(effects));
    QVERIFY(!effects->openedFromHomeSettings());
    completeShot(effects, "meeting_virtual_background");
    effects->hide();

    QVERIFY(hangUp(meeting));
    // The panel goes with its meeting.
    QTRY_VERIFY(!effects);
}

// The home window's left entries show their service pages: my meetings, the address book and the
// folder in the window, the notice centre in a window of its own.
void RoadCompleteRun::homePages()
{
    HomeWidget *home = visibleWindow<HomeWidget>();
    QVERIFY(home);
    struct Entry
    {
        const char *button;
        const char *shotName;
        std::function<ZeWebView *()> view;
    };
    const Entry entries[] = {
        {"ckbt_conf_me", "my_meetings",
         [home] {
             auto *page = home->findChild<MyMeetingsPage *>();
             return page ? page->webView() : nullptr;
         }},
        {"ckbt_adress", "address_book",
         [home] {
             auto *page = home->findChild<AddressBookPage *>();
             return page ? page->webView() : nullptr;
         }},
        {"ckbt_folder", "folder",
         [home] {
             auto *page = home->findChild<FolderPage *>();
             return page ? page->webView() : nullptr;
         }},
    };
    for (const Entry &entry : entries) {
        auto *button = findIn<QAbstractButton>(home, entry.button);
        QVERIFY2(button, entry.button);
        QTRY_VERIFY(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY2_WITH_TIMEOUT(entry.view() && entry.view()->isVisible(), entry.button, kRoadWaitMs);
        QVERIFY2(pageShows(entry.view()), entry.button);
        completeShot(home, entry.shotName);
    }

    auto *notices = findIn<QAbstractButton>(home, "ckbt_notice");
    QVERIFY(notices);
    QTest::mouseClick(notices, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(home->noticeCenterWindow() && home->noticeCenterWindow()->isVisible(), kRoadWaitMs);
    NoticeCenterWeb *centre = home->noticeCenterWindow();
    QVERIFY(QTest::qWaitForWindowExposed(centre));
    QVERIFY(pageShows(centre->webView()));
    // The page's script has run; its first paint comes a moment later.
    ZeRoadWindowReadiness::awaitPicture(centre);
    completeShot(centre, "notice_centre");
    centre->close();
    QTRY_VERIFY(!centre->isVisible());
}

// The general settings page's network test shows the engine's levels.
void RoadCompleteRun::networkTest()
{
    HomeWidget *home = openSettingsPage("ckbt_set_general");
    QVERIFY(home);
    auto *start = findIn<QAbstractButton>(home, "bt_net_test");
    QVERIFY(start);
    QTRY_VERIFY(start->isVisible());
    const std::shared_ptr<NetTestSeen> seen = watchNetTest(NetTestSeen::ResultPage);
    QTest::mouseClick(start, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(seen->done, kRoadWaitMs);
    QVERIFY2(seen->page == NetTestSeen::ResultPage, qPrintable(seen->texts.join(QLatin1Char('|'))));
    QVERIFY2(seen->texts.filter(roadText(QStringLiteral("网络接收:"))).size() == 1,
             qPrintable(seen->texts.join(QLatin1Char('|'))));
    QVERIFY(!QApplication::activeModalWidget() || !qobject_cast<NetTestDialog *>(QApplication::activeModalWidget()));
}

// The tools' meeting starts a vote: its alert's "开始投票" opens the vote's page in the tool's
// window, and the page's submit reaches the window as an answer.
void RoadCompleteRun::answerAVote()
{
    QPointer<MeetingWindow> meeting = joinFromHome(QLatin1String(kToolsMeeting));
    QVERIFY(meeting);
    QPointer<InteractiveToolH5Window> vote = startVote(meeting);
    QVERIFY(vote);
    QVERIFY(QTest::qWaitForWindowExposed(vote));
    QVERIFY(pageShows(vote->webView()));
    // The page's title names its questionnaire and the seconds left.
    QTRY_VERIFY_WITH_TIMEOUT(
        QRegularExpression(QStringLiteral("^vote\\|q-vote-42\\|\\d+$")).match(vote->webView()->title()).hasMatch(),
        kRoadWaitMs);
    completeShot(vote, "vote");
    // The submit sends the page to the close route, which ends its load as refused: the windows
    // page's picture of the vote is taken before, while the page shows its question (the page can
    // be ready before the window's first look at its exposed content).
    ZeRoadWindowReadiness::awaitPicture(vote);
    QSignalSpy answered(vote.data(), &InteractiveToolH5Window::sigQuizDidSubmitted);
    pageScript(vote->webView(), QStringLiteral("document.getElementById('submit').click(); true"));
    QTRY_COMPARE_WITH_TIMEOUT(answered.size(), 1, kRoadWaitMs);
    QCOMPARE(pageScript(vote->webView(), QStringLiteral("document.getElementById('sent').getAttribute('data-route')"))
                 .toString(),
             QStringLiteral("vantio-close://submitanswer"));
    QVERIFY(hangUp(meeting));
    // The tool's window goes with its meeting.
    QTRY_VERIFY(!vote || !vote->isVisible());
}

// Single sign-on from the login window's other ways in: the enterprise's name, its identity
// provider's page in the program's dialog, the account entered there, and the home window.
void RoadCompleteRun::signInBySingleSignOn()
{
    QPointer<LoginWindow> login = loginWindowAfterPrivacy();
    QVERIFY(login);
    auto *otherWays = findIn<QAbstractButton>(login, "bt_other_login");
    QVERIFY(otherWays);
    QTRY_VERIFY(otherWays->isVisible());
    QTest::mouseClick(otherWays, Qt::LeftButton);
    ThirdLoginWindow *third = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((third = visibleWindow<ThirdLoginWindow>()) != nullptr, kRoadWaitMs);
    QVERIFY(QTest::qWaitForWindowExposed(third));
    auto *sso = findIn<QPushButton>(third, "sso_login_btn");
    QVERIFY(sso);
    QTest::mouseClick(sso, Qt::LeftButton);
    auto *enterprise = findIn<QLineEdit>(third, "sso_lineedit");
    QVERIFY(enterprise);
    QTRY_VERIFY(enterprise->isVisible());
    QTest::keyClicks(enterprise, QStringLiteral("acme"));
    completeShot(third, "single_sign_on");
    QTest::mouseClick(findIn<QPushButton>(third, "continue_btn"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(third->signInPage() && third->signInPage()->isVisible(), kRoadWaitMs);
    ZeWebView *page = third->signInPage()->webView();
    QVERIFY(page->page()->inherits("SSOLoginWebPage"));
    // The enterprise's page carries the sign-on attempt's state, which its answer brings back.
    QTRY_VERIFY_WITH_TIMEOUT(QUrlQuery(page->url()).queryItemValue(QStringLiteral("state")).size() == 32, kRoadWaitMs);
    QVERIFY(pageShows(page));
    QTRY_COMPARE_WITH_TIMEOUT(pageScript(page, QStringLiteral("document.getElementById('name').textContent")).toString(),
                              QStringLiteral("acme"), kRoadWaitMs);
    completeShot(third->signInPage(), "single_sign_on_page");
    // Signing in takes the page away: its picture first.
    ZeRoadWindowReadiness::awaitPicture(third->signInPage());
    pageScript(page, QStringLiteral("document.getElementById('account').value = 'sso.user';"
                                    "document.getElementById('password').value = 'secret';"
                                    "document.getElementById('signin').click(); true"));
    QVERIFY(waitForHome());
}

// Registration of a number the service does not know, from the login window: the number and the
// agreement, the code the service sent, a name and a password, and the new account is signed in.
void RoadCompleteRun::registerANewNumber()
{
    QPointer<LoginWindow> login = loginWindowAfterPrivacy();
    QVERIFY(login);
    const auto field = [&login](const char *name) {
        auto *edit = findIn<QLineEdit>(login, name);
        return edit && QTest::qWaitFor([edit] { return edit->isVisible(); }) ? edit : nullptr;
    };
    const auto click = [&login](const char *name) {
        auto *button = findIn<QAbstractButton>(login, name);
        if (!button || !QTest::qWaitFor([button] { return button->isVisible() && button->isEnabled(); }))
            return false;
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    };
    QVERIFY(click("bt_register"));
    QLineEdit *phone = field("le_register1_phonenum");
    QVERIFY(phone);
    QTest::keyClicks(phone, QStringLiteral("13900000088"));
    auto *agreement = findIn<QAbstractButton>(login, "checkBox");
    if (agreement && agreement->isVisible() && !agreement->isChecked())
        QTest::mouseClick(agreement, Qt::LeftButton, {}, QPoint(4, agreement->height() / 2));
    completeShot(login, "register_number");
    QVERIFY(click("bt_register1_next"));

    QLineEdit *code = field("le_register2_verificationcode");
    QVERIFY(code);
    QTest::keyClicks(code, QStringLiteral("246810"));
    completeShot(login, "register_code");
    QVERIFY(click("bt_register2_next"));

    QLineEdit *name = field("le_register3_name");
    QVERIFY(name);
    QTest::keyClicks(name, QStringLiteral("New Person"));
    QLineEdit *password = field("le_register3_code");
    QVERIFY(password);
    QTest::keyClicks(password, QStringLiteral("Newpass2024"));
    completeShot(login, "register_profile");
    QVERIFY(click("bt_register3_finish"));
    QVERIFY(waitForHome());
}

// The general settings page's join sound, switched off in one run of the program ...
void RoadCompleteRun::turnTheJoinSoundOff()
{
    HomeWidget *home = openSettingsPage("ckbt_set_general");
    QVERIFY(home);
    auto *sound = findIn<QCheckBox>(home, "cb_enter_sound");
    QVERIFY(sound);
    QTRY_VERIFY(sound->isVisible());
    QVERIFY(sound->isChecked());
    QTest::mouseClick(sound, Qt::LeftButton, {}, QPoint(4, sound->height() / 2));
    QTRY_VERIFY(!sound->isChecked());
}

// ... is still off in the next run, signed in anew.
void RoadCompleteRun::joinSoundStaysOff()
{
    HomeWidget *home = openSettingsPage("ckbt_set_general");
    QVERIFY(home);
    auto *sound = findIn<QCheckBox>(home, "cb_enter_sound");
    QVERIFY(sound);
    QTRY_VERIFY(sound->isVisible());
    QVERIFY(!sound->isChecked());
    for (QWidget *up = sound->parentWidget(); up; up = up->parentWidget()) {
        if (auto *scroll = qobject_cast<QScrollArea *>(up)) {
            scroll->ensureWidgetVisible(sound);
            break;
        }
    }
    completeShot(home, "general_settings_after_restart");
}

void RoadCompleteRun::quitFromTheTrayMenu()
{
    QVERIFY2(quitFromTray(quitChosen), "the tray menu has no Exit entry");
}

} // namespace

class tst_RoadComplete : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void road_data();
    void road();

private:
    std::unique_ptr<ZeTestWindowManager> _wm;
};

void tst_RoadComplete::initTestCase()
{
    _wm = std::make_unique<ZeTestWindowManager>();
    if (!_wm->ensureRunning())
        ZE_SKIP_OR_FAIL_UNDER_CI("no window manager");
    QString error;
    QVERIFY2(ZeTestEnv::trustStandinWeb(&error), qPrintable(error));
}

void tst_RoadComplete::road_data()
{
    QTest::addColumn<QList<QStringList>>("runs");
    QTest::newRow("invitation settings and virtual background from a meeting")
        << QList<QStringList>{{"signIn", "meetingMoreMenu", "quitFromTheTrayMenu"}};
    QTest::newRow("home window's pages") << QList<QStringList>{{"signIn", "homePages", "quitFromTheTrayMenu"}};
    QTest::newRow("network test") << QList<QStringList>{{"signIn", "networkTest", "quitFromTheTrayMenu"}};
    QTest::newRow("single sign-on") << QList<QStringList>{{"signInBySingleSignOn", "quitFromTheTrayMenu"}};
    QTest::newRow("new number registered") << QList<QStringList>{{"registerANewNumber", "quitFromTheTrayMenu"}};
    QTest::newRow("setting kept over a restart")
        << QList<QStringList>{{"signIn", "turnTheJoinSoundOff", "quitFromTheTrayMenu"},
                              {"signIn", "joinSoundStaysOff", "quitFromTheTrayMenu"}};
    QTest::newRow("vote answered") << QList<QStringList>{{"signIn", "answerAVote", "quitFromTheTrayMenu"}};
}

void tst_RoadComplete::road()
{
    QFETCH(QList<QStringList>, runs);
    // Only the vote's row joins the tools' meeting; its vote comes at once.
    const QString home = ZeRoadRuns::makeHome(
        QStringLiteral("complete_") + QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'), voteSoon);
    QVERIFY(!home.isEmpty());
    QVERIFY(ZeRoadRuns::runsPass(home, runs, QTest::currentDataTag()));
}

int main(int argc, char *argv[])
{
    return ZeRoadRuns::tableMain<RoadCompleteRun, tst_RoadComplete>(argc, argv);
}

#include "tst_RoadComplete.moc"
