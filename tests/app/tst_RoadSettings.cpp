#include "HomeWidget.h"
#include "LoginWindow.h"
#include "MeetingWindow.h"
#include "ZeClientMain.h"
#include "ZeInProgramRun.h"
#include "ZeRoadFaultSteps.h"
#include "ZeRoadText.h"
#include "ZeScenarioWithoutRing.h"
#include "ZeTestEnv.h"
#include "ZeTestWindowManager.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeWidgetShot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QTest>
#include <QTextEdit>
#include <QUrl>

#include <cstdio>
#include <memory>

using namespace ZeRoadFaultSteps;

// Receives the addresses the program hands to the desktop.
class RoadSettingsUrlSink : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }
};

// The road through the home window's settings pages, through the program's own start-up in this
// process under a window manager, in a folder whose override file (all_config.json) makes the
// program fetch an enterprise's cloud configuration: a refused name, an e-mail change, the
// stand-in's routes, the audio tests and the about page as the demo user; then, signed in as the
// enterprise's administrator, a feedback upload and the call to the service desk from the
// enterprise's service line, the management entry and its console, and the logout back to the
// login window.
class tst_RoadSettings : public QObject
{
    Q_OBJECT
public:
    static bool quitChosen;
    static bool endedTheProgram() { return quitChosen; }

private Q_SLOTS:
    void initTestCase();
    void signIn();
    void generalPage();
    void audioPage();
    void aboutPage();
    void signInAsTheAdministrator();
    void feedbackPageCallsTheServiceDesk();
    void managementPage();
    void logoutAndQuit();

private:
    HomeWidget *_openSettings(const char *entry);
    LoginWindow *_logout(const char *shotName);
    static QString toastText();
    std::unique_ptr<ZeTestWindowManager> _wm;
    RoadSettingsUrlSink _sink;
};

bool tst_RoadSettings::quitChosen = false;

QString tst_RoadSettings::toastText()
{
    ZeToastDialog *toast = ZeToast::instance()->currentToast();
    return toast && toast->isVisible() ? toast->textLabel()->text() : QString();
}

HomeWidget *tst_RoadSettings::_openSettings(const char *entry)
{
    HomeWidget *home = visibleWindow<HomeWidget>();
    if (!home)
        return nullptr;
    auto *settings = findIn<QAbstractButton>(home, "ckbt_set");
    auto *page = findIn<QAbstractButton>(home, entry);
    if (!settings || !page)
        return nullptr;
    QTest::mouseClick(settings, Qt::LeftButton);
    if (!QTest::qWaitFor([page] { return page->isVisible(); }))
        return nullptr;
    QTest::mouseClick(page, Qt::LeftButton);
    return home;
}

LoginWindow *tst_RoadSettings::_logout(const char *shotName)
{
    HomeWidget *home = _openSettings("ckbt_set_general");
    if (!home)
        return nullptr;
    QPointer<HomeWidget> guard(home);
    auto *logout = findIn<QAbstractButton>(home, "bt_logout");
    if (!logout || !QTest::qWaitFor([logout] { return logout->isVisible(); }))
        return nullptr;
    const std::shared_ptr<ModalSeen> question =
        answerModal(roadText(QStringLiteral("确定"), "CommonSettingsPage"), QLatin1String(shotName));
    QTest::mouseClick(logout, Qt::LeftButton);
    if (!QTest::qWaitFor([&question] { return question->answered; }, 30000)
        || !QTest::qWaitFor([&guard] { return guard.isNull(); }, 30000))
        return nullptr;
    LoginWindow *login = nullptr;
    if (!QTest::qWaitFor([&login] { return (login = visibleWindow<LoginWindow>()) != nullptr; }, 30000))
        return nullptr;
    return login;
}

namespace {

// Moves the pointer along the label's middle until it turns into the hand over a link, and clicks
// there, as a user clicks a link in a line of text.
bool clickLink(QLabel *label)
{
    const QRect area = label->contentsRect();
    for (int x = area.left() + 1; x < area.right(); x += 2) {
        const QPoint at(x, area.center().y());
        QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(label->mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(label, &move);
        if (label->cursor().shape() == Qt::PointingHandCursor) {
            QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, at);
            return true;
        }
    }
    return false;
}

} // namespace

void tst_RoadSettings::initTestCase()
{
    _wm = std::make_unique<ZeTestWindowManager>();
    if (!_wm->ensureRunning())
        ZE_SKIP_OR_FAIL_UNDER_CI("no window manager");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &_sink, "open");
}

void tst_RoadSettings::signIn()
{
    QVERIFY(signInAsDemo());
}

void tst_RoadSettings::generalPage()
{
    HomeWidget *home = _openSettings("ckbt_set_general");
    QVERIFY(home);
    QWidget *general = findIn<QWidget>(home, "CommonSettingsPage");
    QVERIFY(general);
    auto *name = findIn<QLineEdit>(home, "et_name");
    QVERIFY(name);
    QTRY_VERIFY(name->isVisible());
    // Every section the default cloud switches allow.
    for (const char *section : {"widget_4", "widget_email", "widget_5", "widget_8", "widget_9", "widget_11",
                                "widget_share_content", "widget_mode"})
        QVERIFY2(findIn<QWidget>(general, section)->isVisible(), section);
    const QString accepted = name->text();
    name->setFocus();
    name->setText(QStringLiteral("Administrator"));
    Q_EMIT name->editingFinished();
    QTRY_COMPARE(toastText(), roadText(QStringLiteral("无法使用该名称，请重新输入")));
    QCOMPARE(name->text(), accepted);
    shot(home, "road_settings_01_refused_name");

    auto *email = findIn<QLineEdit>(home, "et_email");
    QVERIFY(email);
    email->setText(QStringLiteral("demo.road@vemora.test"));
    const std::shared_ptr<ModalSeen> confirm =
        answerModal(roadText(QStringLiteral("确定"), "CommonSettingsPage"), QStringLiteral("settings_email"));
    QTest::mouseClick(findIn<QWidget>(home, "bt_change_email"), Qt::LeftButton);
    QTRY_VERIFY(confirm->answered);
    QCOMPARE(findIn<QLabel>(home, "tv_title_email")->text(), roadText(QStringLiteral("邮箱（未验证）")));

    auto *routes = findIn<QComboBox>(home, "cob_route");
    QVERIFY(routes);
    QTRY_COMPARE(routes->count(), 4);
    // Chinese writes the number and the site right after the prefix; a Latin prefix takes blanks.
    QCOMPARE(routes->itemText(3),
             ZeRoadText::chineseRun() ? QStringLiteral("自有线路3:Acme HQ-外网")
                                      : roadText(QStringLiteral("自有线路")) + QStringLiteral(" 3: Acme HQ-")
                                            + roadText(QStringLiteral("外网")));
    shot(home, "road_settings_02_general");
}

void tst_RoadSettings::audioPage()
{
    HomeWidget *home = _openSettings("ckbt_set_audio");
    QVERIFY(home);
    auto *speakers = findIn<QComboBox>(home, "cb_speaker");
    QVERIFY(speakers);
    QTRY_VERIFY(speakers->isVisible() && speakers->count() > 1);
    QVERIFY(findIn<QComboBox>(home, "cb_mic")->count() > 1);
    auto *speakerTest = findIn<QAbstractButton>(home, "pb_speaker_check");
    QTest::mouseClick(speakerTest, Qt::LeftButton);
    auto *bar = findIn<QProgressBar>(home, "pb_volume_out");
    QTRY_VERIFY(bar->value() > 0);
    shot(home, "road_settings_03_audio_test");
    QTest::mouseClick(speakerTest, Qt::LeftButton);
    QCOMPARE(bar->value(), 0);
}

void tst_RoadSettings::aboutPage()
{
    HomeWidget *home = _openSettings("ckbt_set_about");
    QVERIFY(home);
    auto *version = findIn<QLabel>(home, "label_ver");
    QTRY_VERIFY(version->isVisible());
    QVERIFY(version->text().startsWith(roadText(QStringLiteral("版本号: "), "AboutSettingsPage")));
    QVERIFY(findIn<QWidget>(home, "logo_view")->isVisible());
    QVERIFY(findIn<QLabel>(home, "link_server_2")
                ->text()
                .contains(roadText(QStringLiteral("《服务协议》"), "AboutSettingsPage")));
    auto *check = findIn<QAbstractButton>(home, "bt_up");
    QVERIFY(check && check->isVisible());
    const int checks = ZeInProgramRun::journalNames(qEnvironmentVariable("RTCSDK_STANDIN_JOURNAL"))
                           .count(QStringLiteral("upgradeCheck"));
    shot(home, "road_settings_04_about");
    // Nothing newer is offered: the dialog context says so in its modal notice.
    const std::shared_ptr<ModalSeen> latest =
        answerModal(roadText(QStringLiteral("知道了"), "UpgradeDialog"), QStringLiteral("settings_latest"));
    QTest::mouseClick(check, Qt::LeftButton);
    QTRY_VERIFY(ZeInProgramRun::journalNames(qEnvironmentVariable("RTCSDK_STANDIN_JOURNAL"))
                    .count(QStringLiteral("upgradeCheck"))
                > checks);
    // The dialog context reports the check's end; the page looks normal again.
    QTRY_VERIFY_WITH_TIMEOUT(latest->answered, 30000);
    QTRY_VERIFY(check->isEnabled());
}

void tst_RoadSettings::signInAsTheAdministrator()
{
    LoginWindow *login = _logout("road_settings_demo_logout");
    QVERIFY(login);
    QVERIFY(typeAndSignIn(login, QStringLiteral("admin@vemora.test"), QStringLiteral("Admin@2024")));
    QVERIFY(waitForHome());
}

void tst_RoadSettings::feedbackPageCallsTheServiceDesk()
{
    HomeWidget *home = _openSettings("ckbt_set_feedback");
    QVERIFY(home);
    // The page's control names are its form's own: look inside the page.
    QWidget *page = findIn<QWidget>(home, "FeedbackSettingsPage");
    QVERIFY(page);
    auto *comment = findIn<QTextEdit>(page, "textEdit");
    QTRY_VERIFY(comment->isVisible());
    comment->setFocus();
    QTest::keyClicks(comment, QStringLiteral("The road works"));
    auto *submit = findIn<QAbstractButton>(page, "pushButton");
    QVERIFY(submit);
    QTRY_VERIFY(submit->isEnabled());
    QTest::mouseClick(submit, Qt::LeftButton);
    QVERIFY(!comment->isEnabled());
    // The stand-in answers after a second; success empties the box.
    QTRY_VERIFY_WITH_TIMEOUT(comment->toPlainText().isEmpty(), 10000);
    shot(home, "road_settings_05_feedback");

    // The enterprise's cloud configuration, which the program fetched after the sign-in, names its
    // video service number; the user clicks it in the service line.
    auto *line = findIn<QLabel>(page, "videoservice_label");
    QVERIFY(line);
    QTRY_VERIFY(line->isVisible() && line->text().contains(QStringLiteral(">4000001</a>")));
    const std::shared_ptr<ModalSeen> call =
        answerModal(roadText(QStringLiteral("确定"), "FeedbackSettingsPage"), QStringLiteral("settings_call"));
    QVERIFY2(clickLink(line), "no link in the service line");
    QTRY_VERIFY(call->answered);
    // The page asks by the service's number, but its English question has a wording of its own
    // that names none.
    const QString question =
        ZeRoadText::language() == QLatin1String("en_US")
            ? QStringLiteral("Do you want to call customer service for consulting?")
            : roadText(QStringLiteral("呼叫视频客服"), "FeedbackSettingsPage") + QStringLiteral("4000001?");
    QVERIFY2(call->texts.contains(question), qPrintable(call->texts.join(QLatin1Char('|'))));
    QPointer<MeetingWindow> meeting;
    QTRY_VERIFY_WITH_TIMEOUT((meeting = visibleWindow<MeetingWindow>()) != nullptr, 30000);
    ZeWidgetShot::saveFromScreen(meeting, QStringLiteral("road_settings_06_service_desk"));
    QVERIFY(hangUp(meeting));
}

void tst_RoadSettings::managementPage()
{
    // The administrator's settings list has the management entry.
    HomeWidget *home = _openSettings("ckbt_set_manager");
    QVERIFY(home);
    QVERIFY(findIn<QWidget>(home, "ckbt_set_manager")->isVisible());
    auto *enter = findIn<QAbstractButton>(home, "enter_button");
    QTRY_VERIFY(enter->isVisible());
    QTest::mouseClick(enter, Qt::LeftButton);
    QCOMPARE(_sink.opened.value(0), QUrl(QStringLiteral("https://console.vemora.test/console")));
    shot(home, "road_settings_07_management");
}

void tst_RoadSettings::logoutAndQuit()
{
    QVERIFY(_logout("settings_logout"));
    QVERIFY2(quitFromTray(quitChosen), "the tray menu has no Exit entry");
}

int main(int argc, char *argv[])
{
    Q_UNUSED(argc)
    ZeTestEnv::setUp();
    ZeInProgramRun::useJournal();
    // The default scenario without its ring a minute after sign-in, which on a slow machine would
    // come over whichever window the road is on then.
    if (ZeScenarioWithoutRing::use().isEmpty())
        return ZeInProgramRun::fail("cannot write the scenario"), 1;
    // The installation's override file, in the folder the program starts in: it makes the program
    // ask the engine for the enterprise's cloud configuration after an enterprise sign-in.
    const QString folder = QDir::homePath() + QStringLiteral("/installation");
    QDir().mkpath(folder);
    QFile overrides(folder + QStringLiteral("/all_config.json"));
    if (!overrides.open(QIODevice::WriteOnly) || overrides.write(R"({"service":{"showServiceVideo":"true"}})") < 0) {
        ZeInProgramRun::fail("the override file could not be written");
        return 1;
    }
    overrides.close();
    QDir::setCurrent(folder);
    return ZeInProgramRun::runRoad<tst_RoadSettings>(argv[0], ZeInProgramRun::Shutdown::Unchecked);
}

#include "tst_RoadSettings.moc"
