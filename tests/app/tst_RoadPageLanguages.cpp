#include "AddressBookPage.h"
#include "CompereWindow.h"
#include "FolderPage.h"
#include "H5LoadWidget.h"
#include "IMManager.h"
#include "IMWebView.h"
#include "IMWindow.h"
#include "MyLivePage.h"
#include "MyMeetingsPage.h"
#include "NoticeCenterWeb.h"
#include "ThirdLoginWindow.h"
#include "ZePictureCheck.h"
#include "ZeRoadCompleteSteps.h"
#include "ZeRoadFaultSteps.h"
#include "ZeRoadRuns.h"
#include "ZeRoadText.h"
#include "ZeRoadWindowReadiness.h"
#include "ZeTestWindowManager.h"
#include "ZeToolBarButton.h"
#include "ZeWebView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <cstdio>
#include <functional>
#include <memory>

using namespace ZeRoadFaultSteps;
using namespace ZeRoadCompleteSteps;

// The service's pages in the language the program runs in, through the program's own start-up
// against the stand-in: the sign-on provider's page, the home window's contacts, folder, notices,
// my meetings and live pages, and in a meeting the chat and the participants. A run in English
// finds no Chinese character on any of them but in what the scenario itself wrote (names,
// subjects, messages), and finds the page's English words; a run in Chinese finds its Chinese
// words. Each row runs the program once, in a process of its own, in its language.
namespace {

bool roadInEnglish()
{
    return ZeRoadText::language() == QLatin1String("en_US");
}

// What the page shows the user, less what the scenario wrote (the elements marked "data-scenario"):
// the page's own words.
QString pageOwnWords(QWebEngineView *view)
{
    return pageScript(view, QStringLiteral("(function () {"
                                           "  var text = document.body ? document.body.innerText : '';"
                                           "  document.querySelectorAll('[data-scenario]').forEach(function (e) {"
                                           "    var own = e.innerText.trim();"
                                           "    if (own) text = text.split(own).join(' ');"
                                           "  });"
                                           "  return text;"
                                           "})()"))
        .toString();
}

// The page speaks the run's language: it shows its word for the run's language, and, in English,
// no Chinese character outside the scenario's own data. False with the page's words in `why`.
bool pageSpeaksTheLanguage(QWebEngineView *view, const QString &english, const QString &chinese, QString *why)
{
    const QString word = roadInEnglish() ? english : chinese;
    QString words;
    const bool shown = QTest::qWaitFor(
        [&] {
            words = pageOwnWords(view);
            return words.contains(word);
        },
        kRoadWaitMs);
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    const bool foreign = roadInEnglish() && words.contains(han);
    *why = QStringLiteral("%1 (looked for \"%2\"): %3")
               .arg(foreign ? QStringLiteral("Chinese in an English run") : QStringLiteral("word not shown"), word,
                    words.simplified());
    return shown && !foreign;
}

// Photographs `window` once the page of `view` shows on the screen: its script has run before the
// engine paints it, and a home window's picture is ready (its side bar) without the page.
void pageShot(QWidget *window, QWidget *view, const char *name)
{
    ZeRoadWindowReadiness::awaitPicture(window);
    const bool painted = QTest::qWaitFor(
        [window, view] {
            const QImage picture = ZePictureCheck::screenPicture(window);
            const QRect area = ZePictureCheck::areaIn(view);
            return !picture.isNull() && (1.0 - ZePictureCheck::mostCommonShare(picture, area)) * area.width() * area.height() > 300;
        },
        kRoadWaitMs);
    if (!painted)
        std::fprintf(stderr, "the page of %s did not show on the screen\n", name);
    ZeWidgetShot::saveFromScreen(window, QStringLiteral("road_languages_%1_%2")
                                             .arg(roadInEnglish() ? QStringLiteral("en") : QStringLiteral("zh"),
                                                  QLatin1String(name)));
}

// The road's steps, each starting where the one before it left the user.
class PageLanguagesRun : public QObject
{
    Q_OBJECT
public:
    static bool quitChosen;
    static bool endedTheProgram() { return quitChosen; }

private Q_SLOTS:
    void signOnProvidersPage();
    void homePages();
    void chatAndParticipants();
    void quitFromTheTrayMenu();
};

bool PageLanguagesRun::quitChosen = false;

// The sign-in window's other ways in, single sign-on with an enterprise: its identity provider's
// page in the program's window; the account entered there signs the user in.
void PageLanguagesRun::signOnProvidersPage()
{
    QPointer<LoginWindow> login = loginWindowAfterPrivacy();
    QVERIFY(login);
    auto *otherWays = findIn<QAbstractButton>(login, "bt_other_login");
    QVERIFY(otherWays);
    QTRY_VERIFY(otherWays->isVisible());
    QTest::mouseClick(otherWays, Qt::LeftButton);
    ThirdLoginWindow *third = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((third = visibleWindow<ThirdLoginWindow>()) != nullptr, kRoadWaitMs);
    QTest::mouseClick(findIn<QPushButton>(third, "sso_login_btn"), Qt::LeftButton);
    auto *enterprise = findIn<QLineEdit>(third, "sso_lineedit");
    QVERIFY(enterprise);
    QTRY_VERIFY(enterprise->isVisible());
    QTest::keyClicks(enterprise, QStringLiteral("acme"));
    QTest::mouseClick(findIn<QPushButton>(third, "continue_btn"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(third->signInPage() && third->signInPage()->isVisible(), kRoadWaitMs);
    ZeWebView *page = third->signInPage()->webView();
    QVERIFY(pageShows(page));
    QString why;
    QVERIFY2(pageSpeaksTheLanguage(page, QStringLiteral("Sign in"), QStringLiteral("登录"), &why), qPrintable(why));
    // The page's title is the window's.
    QTRY_COMPARE(third->signInPage()->windowTitle(),
                 roadInEnglish() ? QStringLiteral("Sign in: acme") : QStringLiteral("登录：acme"));
    pageShot(third->signInPage(), page, "sign_on");
    pageScript(page, QStringLiteral("document.getElementById('account').value = 'sso.user';"
                                    "document.getElementById('password').value = 'secret';"
                                    "document.getElementById('signin').click(); true"));
    QVERIFY(waitForHome());
}

// The home window's entries and their pages, the notice centre in a window of its own.
void PageLanguagesRun::homePages()
{
    HomeWidget *home = visibleWindow<HomeWidget>();
    QVERIFY(home);
    struct Entry
    {
        const char *buttons[2]; ///< the entry, after the one that shows it (or null)
        const char *name;
        std::function<ZeWebView *()> view;
        const char *english;
        const char *chinese;
    };
    const auto viewOf = [home](auto *page) { return page ? page->webView() : nullptr; };
    const Entry entries[] = {
        {{"ckbt_conf_me", nullptr}, "my_meetings", [=] { return viewOf(home->findChild<MyMeetingsPage *>()); },
         "My meetings", "我的会议"},
        {{"ckbt_adress", nullptr}, "contacts", [=] { return viewOf(home->findChild<AddressBookPage *>()); }, "Call",
         "呼叫"},
        {{"ckbt_folder", nullptr}, "folder", [=] { return viewOf(home->findChild<FolderPage *>()); }, "My recordings",
         "我的录制"},
        {{"ckbt_conf", "ckbt_conf_live"}, "live", [=] { return viewOf(home->findChild<MyLivePage *>()); }, "Manage",
         "管理"},
    };
    for (const Entry &entry : entries) {
        for (const char *name : entry.buttons) {
            if (!name)
                continue;
            auto *button = findIn<QAbstractButton>(home, name);
            QVERIFY2(button, name);
            QTRY_VERIFY(button->isVisible());
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QTRY_VERIFY2_WITH_TIMEOUT(entry.view() && entry.view()->isVisible(), entry.name, kRoadWaitMs);
        QVERIFY2(pageShows(entry.view()), entry.name);
        QString why;
        QVERIFY2(pageSpeaksTheLanguage(entry.view(), QString::fromUtf8(entry.english), QString::fromUtf8(entry.chinese),
                                       &why),
                 qPrintable(QLatin1String(entry.name) + QStringLiteral(": ") + why));
        pageShot(home, entry.view(), entry.name);
    }

    auto *notices = findIn<QAbstractButton>(home, "ckbt_notice");
    QVERIFY(notices);
    QTest::mouseClick(notices, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(home->noticeCenterWindow() && home->noticeCenterWindow()->isVisible(), kRoadWaitMs);
    NoticeCenterWeb *centre = home->noticeCenterWindow();
    QVERIFY(pageShows(centre->webView()));
    QString why;
    QVERIFY2(pageSpeaksTheLanguage(centre->webView(), QStringLiteral("Notices"), QStringLiteral("消息中心"), &why),
             qPrintable(why));
    pageShot(centre, centre->webView(), "notices");
    centre->close();
    QTRY_VERIFY(!centre->isVisible());
}

// The weekly review, whose participants write in the chat: the chat window after Bob's private
// message and one of the user's own, and the participants window from the toolbar.
void PageLanguagesRun::chatAndParticipants()
{
    // Back to the join page, where the home pages' tour left the live page.
    HomeWidget *home = visibleWindow<HomeWidget>();
    QVERIFY(home);
    auto *joinEntry = findIn<QAbstractButton>(home, "ckbt_conf_join");
    QVERIFY(joinEntry);
    QTRY_VERIFY(joinEntry->isVisible());
    QTest::mouseClick(joinEntry, Qt::LeftButton);
    QPointer<MeetingWindow> meeting = joinFromHome(QStringLiteral("8000001"));
    QVERIFY(meeting);
    QTRY_VERIFY_WITH_TIMEOUT(IMManager::instance()->imWindow(), kRoadWaitMs);
    QVERIFY(clickMoreMenuRow(meeting, "bt_chat"));
    IMWindow *chat = IMManager::instance()->imWindow();
    QTRY_VERIFY(chat->isVisible());
    QWebEngineView *view = chat->webView();
    // Bob's private message comes 15 s into the call.
    QTRY_VERIFY_WITH_TIMEOUT(pageScript(view, QStringLiteral("!!document.querySelector('.message .private')")).toBool(),
                             kRoadWaitMs);
    pageScript(view, QStringLiteral("document.getElementById('input').value = 'See you on Friday';"
                                    "document.getElementById('send').click(); true"));
    QString why;
    QVERIFY2(pageSpeaksTheLanguage(view, QStringLiteral("Send"), QStringLiteral("发送"), &why), qPrintable(why));
    const QString own = roadInEnglish() ? QStringLiteral("Me") : QStringLiteral("我");
    QCOMPARE(pageScript(view, QStringLiteral("document.querySelector('.message.own .who').textContent")).toString(), own);
    pageShot(chat, view, "chat");

    ZeToolBarButton *participants = toolButton(meeting, ZeToolBarButton::TypeParticipants);
    QVERIFY(participants);
    QTest::mouseClick(participants, Qt::LeftButton);
    CompereWindow *console = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((console = visibleWindow<CompereWindow>()) != nullptr, kRoadWaitMs);
    QVERIFY(pageShows(console->webView()));
    QVERIFY2(pageSpeaksTheLanguage(console->webView(), QStringLiteral("Camera"), QStringLiteral("摄像头"), &why),
             qPrintable(why));
    pageShot(console, console->webView(), "participants");
    QTest::mouseClick(console->findChild<QWidget *>(QStringLiteral("bt_close")), Qt::LeftButton);
    QTRY_VERIFY(!console->isVisible());
    QVERIFY(hangUp(meeting));
}

void PageLanguagesRun::quitFromTheTrayMenu()
{
    QVERIFY2(quitFromTray(quitChosen), "the tray menu has no Exit entry");
}

} // namespace

class tst_RoadPageLanguages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void road_data();
    void road();

private:
    std::unique_ptr<ZeTestWindowManager> _wm;
};

void tst_RoadPageLanguages::initTestCase()
{
    _wm = std::make_unique<ZeTestWindowManager>();
    if (!_wm->ensureRunning())
        ZE_SKIP_OR_FAIL_UNDER_CI("no window manager");
    QString error;
    QVERIFY2(ZeTestEnv::trustStandinWeb(&error), qPrintable(error));
}

void tst_RoadPageLanguages::road_data()
{
    // The program takes its first language from the system locale; one without a table of its own
    // ("C") is the program's source language, Chinese.
    QTest::addColumn<QByteArray>("locale");
    QTest::newRow("English") << QByteArray("en_US.UTF-8");
    QTest::newRow("Chinese") << QByteArray("C.UTF-8");
}

void tst_RoadPageLanguages::road()
{
    QFETCH(QByteArray, locale);
    const QString home = ZeRoadRuns::makeHome(QStringLiteral("page_languages_") + QLatin1String(QTest::currentDataTag()));
    QVERIFY(!home.isEmpty());
    // The run's environment is this process's, taken when it starts; this process's own comes back
    // after it.
    struct Kept
    {
        const char *name;
        bool set;
        QByteArray value;
    };
    const Kept kept[] = {{"LANG", qEnvironmentVariableIsSet("LANG"), qgetenv("LANG")},
                         {"LC_ALL", qEnvironmentVariableIsSet("LC_ALL"), qgetenv("LC_ALL")}};
    for (const Kept &variable : kept)
        qputenv(variable.name, locale);
    const bool passed = ZeRoadRuns::runsPass(
        home, {{"signOnProvidersPage", "homePages", "chatAndParticipants", "quitFromTheTrayMenu"}},
        QTest::currentDataTag());
    for (const Kept &variable : kept) {
        if (variable.set)
            qputenv(variable.name, variable.value);
        else
            qunsetenv(variable.name);
    }
    QVERIFY(passed);
}

int main(int argc, char *argv[])
{
    return ZeRoadRuns::tableMain<PageLanguagesRun, tst_RoadPageLanguages>(argc, argv, "ROAD PASSED");
}

#include "tst_RoadPageLanguages.moc"
