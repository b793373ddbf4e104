#include "AboutDialog.h"
#include "HomeWidget.h"
#include "LoginMenu.h"
#include "LoginWindow.h"
#include "QuitHintDialog.h"
#include "UpgradeDialog.h"
#include "UpgradeTestSupport.h"
#include "UpgradingDialog.h"
#include "ZeClientMain.h"
#include "ZeConfig.h"
#include "ZeInProgramRun.h"
#include "ZeRoadFaultSteps.h"
#include "ZeRoadText.h"
#include "ZeScenarioWithoutRing.h"
#include "ZeTestEnv.h"
#include "ZeWidgetShot.h"
#include "upgrade_detail_dialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdio>

using namespace ZeRoadFaultSteps;
using UpgradeTestSupport::ModalDriver;

namespace {

// What the run was given, set up by `main` before the program starts.
struct RoadSetup
{
    QString road;          ///< "home", "about", "latest", "corrupt" or "broken" (ZE_UPGRADE_ROAD)
    QString packageName;   ///< the offered package's file name
    QString argumentsFile; ///< where the fake installer writes its arguments
    QString releaseFile;   ///< the fake installer ends once this exists
};

RoadSetup &setup()
{
    static RoadSetup value;
    return value;
}

void roadShot(QWidget *window, const char *name)
{
    ZeWidgetShot::saveFromScreen(window, QStringLiteral("upgrade_road_") + setup().road + QLatin1Char('_')
                                             + QLatin1String(name));
}

void release()
{
    QFile file(setup().releaseFile);
    if (file.open(QIODevice::WriteOnly))
        file.write("go");
}

} // namespace

// The user's roads to the client upgrade through the program's own start-up, in this process,
// against the stand-in (offering 3.10.1 unless the road is "latest") with a fake installer:
// "home": signed in, the home window's silent check fetches the package and shows its hint; the
// hint opens the detail dialog in its downloaded look, whose button installs, and the hint's
// confirmation ends the program. "about": from the login window's menu the about dialog checks,
// downloads with progress and installs. "latest": the about dialog answers that the client is the
// latest. What the program did is checked after its function has returned.
class tst_UpgradeRoad : public QObject
{
    Q_OBJECT
public:
    static bool quitByTheUpgrade;
    static bool quitFromTheTray;
    static bool endedTheProgram() { return quitByTheUpgrade || quitFromTheTray; }

private Q_SLOTS:
    void road();

private:
    void _homeRoad();
    void _aboutRoad();
    void _latestRoad();
    void _failedDownloadRoad();
    /// The installing dialog and the hint that ends the program, answered by `driver`.
    static void _answerTheInstallation(ModalDriver &driver, QString *hint);
};

bool tst_UpgradeRoad::quitByTheUpgrade = false;
bool tst_UpgradeRoad::quitFromTheTray = false;

void tst_UpgradeRoad::_answerTheInstallation(ModalDriver &driver, QString *hint)
{
    driver
        .on<UpgradingDialog>([](UpgradingDialog *dialog) {
            roadShot(dialog, "installing");
            release();
        })
        .on<QuitHintDialog>([hint](QuitHintDialog *dialog) {
            *hint = dialog->contentText();
            roadShot(dialog, "installed");
            quitByTheUpgrade = true;
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("bt_ok")), Qt::LeftButton);
        });
}

void tst_UpgradeRoad::road()
{
    if (setup().road == QLatin1String("home"))
        _homeRoad();
    else if (setup().road == QLatin1String("about"))
        _aboutRoad();
    else if (setup().road == QLatin1String("latest"))
        _latestRoad();
    else
        _failedDownloadRoad();
}

void tst_UpgradeRoad::_homeRoad()
{
    HomeWidget *home = signInAsDemo();
    QVERIFY(home);
    // The silent check comes 3 s after the home window is made: its timer is fired now.
    QTimer *check = home->findChild<QTimer *>(QStringLiteral("silentUpgradeCheck"));
    QVERIFY(check);
    QCOMPARE(check->interval(), 3000);
    check->stop();
    QMetaObject::invokeMethod(check, "timeout", Qt::DirectConnection);
    // The package is fetched in the background; once verified the hint shows.
    QTRY_VERIFY_WITH_TIMEOUT(home->warningShown(), 30000);
    QAbstractButton *hint = nullptr;
    for (const char *name : {"bt_p1_warning", "bt_p2_warning", "bt_p3_warning", "bt_p4_warning"}) {
        auto *button = findIn<QAbstractButton>(home, name);
        if (button && button->isVisible())
            hint = button;
    }
    QVERIFY(hint);
    QCOMPARE(hint->text(), roadText(QStringLiteral("发现新版本，立即更新！")));
    roadShot(home, "hint");

    int detailType = -1;
    QString installed;
    ModalDriver driver;
    driver.on<upgrade_detail_dialog>([&detailType](upgrade_detail_dialog *dialog) {
        detailType = dialog->currentType();
        roadShot(dialog, "detail");
        QTest::mouseClick(visibleButton(dialog, roadText(QStringLiteral("立即更新"))), Qt::LeftButton);
    });
    _answerTheInstallation(driver, &installed);
    QTest::mouseClick(hint, Qt::LeftButton);
    QTRY_VERIFY(driver.finished());
    QCOMPARE(detailType, int(UpgradeDialogTypeDownLoaded));
    QCOMPARE(installed, roadText(QStringLiteral("升级安装完成，请重启客户端，点击确认将退出客户端")));
}

void tst_UpgradeRoad::_aboutRoad()
{
    LoginWindow *login = loginWindowAfterPrivacy();
    QVERIFY(login);
    roadShot(login, "login");
    auto *menu = login->findChild<LoginMenu *>();
    QVERIFY(menu);
    int shownPercent = 0;
    bool checked = false;
    QString installed;
    ModalDriver driver;
    driver
        .on<AboutDialog>([&checked](AboutDialog *dialog) {
            roadShot(dialog, "about");
            checked = true;
            QTest::mouseClick(findIn<QPushButton>(dialog, "bt_up"), Qt::LeftButton);
        })
        .on<UpgradeDialog>([](UpgradeDialog *dialog) {
            roadShot(dialog, "offer");
            QTest::mouseClick(visibleButton(dialog, roadText(QStringLiteral("立即更新"))), Qt::LeftButton);
        })
        .on<UpgradeDialog>(
            [](UpgradeDialog *dialog) {
                return dialog->currentType() == UpgradeDialogTypeDownloading
                       && findIn<QProgressBar>(dialog, "downloadProgressBar")->value() >= 30;
            },
            [&shownPercent](UpgradeDialog *dialog) {
                shownPercent = findIn<QProgressBar>(dialog, "downloadProgressBar")->value();
                roadShot(dialog, "downloading");
            });
    _answerTheInstallation(driver, &installed);
    // The menu's about entry (the entry itself belongs to the menu's own work).
    QTimer::singleShot(0, menu, [menu] { Q_EMIT menu->sigAboutActionTriggered(false); });
    QTRY_VERIFY_WITH_TIMEOUT(driver.finished(), 60000);
    QVERIFY(checked);
    QVERIFY(shownPercent >= 30);
    QCOMPARE(installed, roadText(QStringLiteral("升级安装完成，请重启客户端，点击确认将退出客户端")));
}

void tst_UpgradeRoad::_latestRoad()
{
    LoginWindow *login = loginWindowAfterPrivacy();
    QVERIFY(login);
    auto *menu = login->findChild<LoginMenu *>();
    QVERIFY(menu);
    QString answer;
    ModalDriver driver;
    driver
        .on<AboutDialog>(
            [](AboutDialog *dialog) { QTest::mouseClick(findIn<QPushButton>(dialog, "bt_up"), Qt::LeftButton); })
        .on<UpgradeDialog>([&answer](UpgradeDialog *dialog) {
            answer = readText(findIn<QLabel>(dialog, "lb_title"));
            roadShot(dialog, "latest");
            QTest::mouseClick(visibleButton(dialog, roadText(QStringLiteral("知道了"), dialog)), Qt::LeftButton);
        });
    QTimer::singleShot(0, menu, [menu] { Q_EMIT menu->sigAboutActionTriggered(false); });
    QTRY_VERIFY(driver.finished());
    QCOMPARE(answer, roadText(QStringLiteral("已经是最新版本")));
    // Nothing is left open over the login window.
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QVERIFY2(quitFromTray(quitFromTheTray), "the tray menu has no Exit entry");
}

// "corrupt" (the downloaded package's hash does not match the offer's) and "broken" (the download
// breaks off half-way): from the about dialog the offer is taken, the dialog ends on "下载失败",
// and nothing is installed (checked after the program has ended).
void tst_UpgradeRoad::_failedDownloadRoad()
{
    LoginWindow *login = loginWindowAfterPrivacy();
    QVERIFY(login);
    auto *menu = login->findChild<LoginMenu *>();
    QVERIFY(menu);
    QString answer;
    ModalDriver driver;
    driver
        .on<AboutDialog>(
            [](AboutDialog *dialog) { QTest::mouseClick(findIn<QPushButton>(dialog, "bt_up"), Qt::LeftButton); })
        .on<UpgradeDialog>([](UpgradeDialog *dialog) {
            QTest::mouseClick(visibleButton(dialog, roadText(QStringLiteral("立即更新"))), Qt::LeftButton);
        })
        .on<UpgradeDialog>(
            [](UpgradeDialog *dialog) { return dialog->currentType() == UpgradeDialogTypeDownloadFailed; },
            [&answer](UpgradeDialog *dialog) {
                answer = readText(findIn<QLabel>(dialog, "lb_title"));
                roadShot(dialog, "failed");
                QTest::mouseClick(visibleButton(dialog, roadText(QStringLiteral("确定"), dialog)), Qt::LeftButton);
            });
    QTimer::singleShot(0, menu, [menu] { Q_EMIT menu->sigAboutActionTriggered(false); });
    QTRY_VERIFY_WITH_TIMEOUT(driver.finished(), 60000);
    QCOMPARE(answer, roadText(QStringLiteral("下载失败"), "UpgradeDialog"));
    QTRY_VERIFY(!QApplication::activeModalWidget());
    // What was downloaded is not kept to be offered for installing later.
    QTRY_VERIFY(!QFile::exists(ZeConfig::appPkgDirectory() + QLatin1Char('/') + setup().packageName));
    QVERIFY2(quitFromTray(quitFromTheTray), "the tray menu has no Exit entry");
}

int main(int argc, char *argv[])
{
    Q_UNUSED(argc)
    ZeTestEnv::setUp();
    RoadSetup &run = setup();
    run.road = qEnvironmentVariable("ZE_UPGRADE_ROAD", QStringLiteral("home"));
    const QString home = QDir::homePath();
    const QString journal = home + QStringLiteral("/journal.jsonl");
    qputenv("RTCSDK_STANDIN_JOURNAL", journal.toUtf8());
    QDir::setCurrent(home);
    run.argumentsFile = home + QStringLiteral("/installer-arguments.txt");
    run.releaseFile = home + QStringLiteral("/installer-release");
    if (run.road != QLatin1String("latest")) {
        QString error;
        const QString deb = UpgradeTestSupport::buildPackage(home, UpgradeTestSupport::packageName(),
                                                             UpgradeTestSupport::offeredVersion(), &error);
        if (deb.isEmpty())
            return ZeInProgramRun::fail(qPrintable(error)), 1;
        run.packageName = QFileInfo(deb).fileName();
        const QJsonObject offer{
            {QStringLiteral("version"), UpgradeTestSupport::offeredVersion()},
            {QStringLiteral("packageName"), run.packageName},
            {QStringLiteral("packageFile"), run.packageName},
            {QStringLiteral("releaseNote"),
             QJsonObject{{QStringLiteral("en-US"), QStringLiteral("1. Raise your hand to speak in a meeting\n2. Known issues fixed")},
                         {QStringLiteral("zh-CN"), QStringLiteral("1. 会议中可以举手发言\n2. 修复了已知问题")}}},
            {QStringLiteral("downloadMs"), 1500}};
        QJsonObject fault = offer;
        if (run.road == QLatin1String("corrupt"))
            fault.insert(QStringLiteral("corrupt"), true);
        if (run.road == QLatin1String("broken"))
            fault.insert(QStringLiteral("downloadError"),
                         QJsonObject{{QStringLiteral("code"), 1},
                                     {QStringLiteral("body"), QStringLiteral("connection reset")},
                                     {QStringLiteral("atPercent"), 50}});
        const QString scenario = UpgradeTestSupport::writeScenario(home, fault);
        if (scenario.isEmpty())
            return ZeInProgramRun::fail("cannot write the scenario"), 1;
        qputenv("RTCSDK_STANDIN_SCENARIO", QFile::encodeName(scenario));
    } else if (ZeScenarioWithoutRing::use().isEmpty()) {
        // Without an offer: the default scenario, without its ring a minute after sign-in as above.
        return ZeInProgramRun::fail("cannot write the scenario"), 1;
    }
    const QString installer = UpgradeTestSupport::writeFakeInstaller(home, run.argumentsFile, 0, run.releaseFile);
    qputenv("VEMORA_INSTALL_COMMAND", QFile::encodeName(installer));
    qAddPreRoutine(ZeInProgramRun::join<tst_UpgradeRoad>);

    char *programArgv[] = {argv[0], nullptr};
    const int status = zeClientMain(1, programArgv);

    bool ok = ZeInProgramRun::testStatus<tst_UpgradeRoad>() == 0 || ZeInProgramRun::fail("the road test failed");
    ok = (tst_UpgradeRoad::endedTheProgram() || ZeInProgramRun::fail("the road did not end the program")) && ok;
    ok = (status == 0 || ZeInProgramRun::fail("the exit status is not 0")) && ok;
    const QStringList names = ZeInProgramRun::journalNames(journal);
    ok = (names.contains(QStringLiteral("shutdown")) || ZeInProgramRun::fail("the engine was not shut down")) && ok;
    ok = (names.contains(QStringLiteral("upgradeCheck")) || ZeInProgramRun::fail("no version check")) && ok;
    if (run.road == QLatin1String("latest") || run.road == QLatin1String("corrupt")
        || run.road == QLatin1String("broken")) {
        ok = (!QFile::exists(run.argumentsFile) || ZeInProgramRun::fail("an installer ran")) && ok;
    } else {
        // The privileged command as the user's desktop would run it: the package tool, its install
        // option and the package in the client's package folder.
        const QStringList expected{QStringLiteral("/usr/bin/dpkg"), QStringLiteral("-i"),
                                   ZeConfig::appPkgDirectory() + QLatin1Char('/') + run.packageName};
        ok = (UpgradeTestSupport::readLines(run.argumentsFile) == expected
              || ZeInProgramRun::fail("the installer was not given the package"))
             && ok;
        ok = (names.contains(QStringLiteral("upgradeDownload")) || ZeInProgramRun::fail("no download")) && ok;
    }
    if (ok)
        std::fprintf(stderr, "UPGRADE ROAD PASSED\n");
    std::fflush(stderr);
    return ok ? 0 : 1;
}

#include "tst_UpgradeRoad.moc"
