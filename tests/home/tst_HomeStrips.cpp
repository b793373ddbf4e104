#include "DialogContext.h"
#include "HomeNoticeHelpers.h"
#include "HomeTestSession.h"
#include "HomeWidget.h"
#include "OrvaSdkAdaptor.h"
#include "Ui_HomeWidget.h"
#include "UpgradeDialog.h"
#include "UpgradeTestSupport.h"
#include "ZeConfig.h"
#include "ZeEngineNetworkSource.h"
#include "ZeNetworkDetector.h"
#include "ZeTestMain.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeWidgetShot.h"
#include "upgrade_detail_dialog.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

using namespace HomeNoticeHelpers;

namespace {

struct Strip
{
    QWidget *strip;
    QWidget *inner;
    QPushButton *icon;
    QPushButton *text;
};

QList<Strip> stripsOf(HomeWidget *home)
{
    Ui_HomeWidget *ui = home->form();
    return {{ui->warningWidgetP1, ui->widget_p1_warning, ui->bt_version_tip1, ui->bt_p1_warning},
            {ui->warningWidgetP2, ui->widget_p2_warning, ui->bt_version_tip2, ui->bt_p2_warning},
            {ui->warningWidgetP3, ui->widget_p3_warning, ui->bt_version_tip3, ui->bt_p3_warning},
            {ui->warningWidgetP4, ui->widget_p4_warning, ui->bt_version_tip4, ui->bt_p4_warning}};
}

int loggedCount(const QString &text)
{
    int count = 0;
    for (const QString &line : HomeTestSession::log())
        count += line.contains(text) ? 1 : 0;
    return count;
}

// The service's version record: `version` newer than the running 3.10.0 is offered, a running
// version below `minVersion` must upgrade.
constexpr int kUpgradeCheckSlot = 90;

OrvaSDK::ZeUpgradeCheckResult upgradeRecord(const char *version, int minVersion)
{
    OrvaSDK::ZeUpgradeCheckResult record;
    record.version = version;
    record.minVersionNumber = minVersion;
    record.packageName = "com.vemora.linuxclient_3.10.1_amd64.deb";
    record.sha256 = "00";
    return record;
}

} // namespace

// The home window's warning strips (the network warning and the upgrade hint of the dialog
// context), the silent upgrade check and the result of the log upload after a meeting, with the
// demo account signed in to the stand-in engine.
class tst_HomeStrips : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void offlineAndOnlineLooks();
    void networkLossFromTheEngine();
    void aiPageKeepsItsStripHidden();
    void offeredUpgradeShowsTheHint();
    void repeatedChecksAnswerOnce();
    void downloadState_data();
    void downloadState();
    void silentCheck_data();
    void silentCheck();
    void uploadResult_data();
    void uploadResult();
    // Last: the forced upgrade ends in a quit, which tells the application's services to let go.
    void forcedUpgradeDimsTheWindow();

private:
    void _makeHome();
    /// The service answers the following checks with `version` (see upgradeRecord).
    void _setCheckAnswer(const char *version, int minVersion);
    /// A home window's check answered so, handled when this returns.
    void _answerHomeCheck(const char *version, int minVersion);

    HomeTestSession _session;
    QPointer<HomeWidget> _home;
    ZeEngineNetworkSource _networkSource; // the engine's reports reach the detector, as in the program
};

void tst_HomeStrips::initTestCase()
{
    QString error;
    QVERIFY2(_session.start(&error), qPrintable(error));
    ZeNetworkDetector::setSource(&_networkSource);
    DialogContext::init();
}

void tst_HomeStrips::cleanupTestCase()
{
    _session.standin.clearAnswer(kUpgradeCheckSlot);
    DialogContext::close();
    ZeNetworkDetector::setSource(nullptr);
    _session.finish();
}

void tst_HomeStrips::_setCheckAnswer(const char *version, int minVersion)
{
    const std::string offered = version;
    _session.standin.setAnswer(kUpgradeCheckSlot, 0, [offered, minVersion](OrvaSDK::IOrvaSDKCallbacks *cb) {
        cb->onUpgradeCheckResult(upgradeRecord(offered.c_str(), minVersion));
    });
}

void tst_HomeStrips::_answerHomeCheck(const char *version, int minVersion)
{
    _setCheckAnswer(version, minVersion);
    const QString handled = QStringLiteral("onUpgradeCheckResult do sth. after check");
    const int before = loggedCount(handled);
    DialogContext::getInstance()->upgradeVersionCheck(UpgradeCheckFromHome);
    QTRY_COMPARE(loggedCount(handled), before + 1);
}

void tst_HomeStrips::_makeHome()
{
    _home = new HomeWidget(nullptr);
    _home->show();
    QVERIFY(QTest::qWaitForWindowExposed(_home));
    _session.settle();
    HomeTestSession::clearLog();
}

void tst_HomeStrips::init()
{
    if (QTest::currentTestFunction() != QByteArray("silentCheck"))
        _makeHome();
}

void tst_HomeStrips::cleanup()
{
    // Nothing newer: the context forgets the offer; the answer marks it postponed, which is cleared.
    _answerHomeCheck("0.0.0", 0);
    DialogContext::getInstance()->setHideUpdateDialog(false);
    delete _home;
    setCloud({});
    _session.settle();
}

void tst_HomeStrips::offlineAndOnlineLooks()
{
    _home->onNetworkStateChanged(false);
    QVERIFY(HomeTestSession::logged(QStringLiteral("onNetworkStateChanged show warning disconnected")));
    QVERIFY(_home->warningShown());
    for (const Strip &s : stripsOf(_home)) {
        QVERIFY2(!s.strip->isHidden(), qPrintable(s.strip->objectName()));
        QCOMPARE(s.strip->height(), 30);
        QCOMPARE(s.text->text(), QStringLiteral("无法连接服务器，请检查网络设置"));
        QVERIFY(!s.text->isEnabled());
        QCOMPARE(s.text->styleSheet(), QStringLiteral("background-color: rgba(255, 99, 99, 0.0); color: #F94B4B;"));
        QCOMPARE(s.inner->styleSheet(), QStringLiteral("background-color: rgba(255, 99, 99, 0.13);"));
        QCOMPARE(s.icon->styleSheet(), QStringLiteral("QPushButton{border:none;background:transparent;}"));
        QCOMPARE(s.icon->cursor().shape(), Qt::ArrowCursor);
    }
    ZeWidgetShot::save(_home, QStringLiteral("home-strips-offline"));
    // Each detail dialog that opens is counted and closed.
    int opened = 0;
    UpgradeTestSupport::ModalDriver driver;
    const auto closeDetail = [&opened](upgrade_detail_dialog *dialog) {
        ++opened;
        dialog->reject();
    };
    driver.on<upgrade_detail_dialog>(closeDetail).on<upgrade_detail_dialog>(closeDetail);
    // The red icon leads nowhere.
    QTest::mouseClick(stripsOf(_home).first().icon, Qt::LeftButton);
    _session.settle();
    QCOMPARE(opened, 0);

    // Back online: blue, and hidden again since no upgrade hint is due.
    _home->onNetworkStateChanged(true);
    for (const Strip &s : stripsOf(_home)) {
        QCOMPARE(s.text->text(), QStringLiteral("发现新版本，立即更新！"));
        QVERIFY(s.text->isEnabled());
        QCOMPARE(s.text->styleSheet(), QStringLiteral("background-color: rgba(206,226,255,0.0); color: #3876FF;"));
        QCOMPARE(s.inner->styleSheet(), QStringLiteral("background-color: rgba(206,226,255,0.37);"));
        QCOMPARE(s.icon->cursor().shape(), Qt::PointingHandCursor);
    }
    QTRY_VERIFY(!_home->warningShown());
    for (const Strip &s : stripsOf(_home))
        QVERIFY(s.strip->isHidden());
    QVERIFY(HomeTestSession::logged(QStringLiteral("onShowUpgradTipsView show:0")));

    _home->onShowUpgradTipsView(true);
    ZeWidgetShot::save(_home, QStringLiteral("home-strips-online"));
    // One click opens one upgrade dialog, though the icon was connected twice.
    QTest::mouseClick(stripsOf(_home).first().icon, Qt::LeftButton);
    QCOMPARE(opened, 1);
    QTest::mouseClick(stripsOf(_home).at(2).text, Qt::LeftButton);
    QCOMPARE(opened, 2);
}

void tst_HomeStrips::networkLossFromTheEngine()
{
    // A loss the engine reports turns the strips red once it has held (the detector's debounce).
    _session.inject([](OrvaSDK::IOrvaSDKCallbacks *cb) { cb->onNetworkStateChanged(false, "127.0.0.1"); });
    QTRY_VERIFY_WITH_TIMEOUT(_home->warningShown(), 15000);
    QCOMPARE(stripsOf(_home).first().text->text(), QStringLiteral("无法连接服务器，请检查网络设置"));
    _session.inject([](OrvaSDK::IOrvaSDKCallbacks *cb) { cb->onNetworkStateChanged(true, "127.0.0.1"); });
    QTRY_VERIFY_WITH_TIMEOUT(!_home->warningShown(), 15000);
    QCOMPARE(stripsOf(_home).first().text->text(), QStringLiteral("发现新版本，立即更新！"));
}

void tst_HomeStrips::aiPageKeepsItsStripHidden()
{
    _home->form()->outStackedWidget->setCurrentIndex(3);
    _home->onSetAiVideoChange();
    QVERIFY(_home->_inAIVideoSettingPage());
    _home->onNetworkStateChanged(false);
    const QList<Strip> strips = stripsOf(_home);
    QVERIFY(!strips.at(0).strip->isHidden());
    QVERIFY(!strips.at(1).strip->isHidden());
    QVERIFY(!strips.at(2).strip->isHidden());
    QVERIFY(strips.at(3).strip->isHidden());
    // Leaving the AI page for another settings page brings its strip back.
    _home->onSetCommonChange();
    QVERIFY(!strips.at(3).strip->isHidden());
}

void tst_HomeStrips::offeredUpgradeShowsTheHint()
{
    // Without in-app upgrade the hint needs no downloaded package.
    setCloud(
        {{QStringLiteral("ck"), QStringLiteral("acme")}, {QStringLiteral("WindowsUpgrade"), QStringLiteral("true")}});
    DialogContext *context = DialogContext::getInstance();
    context->setUserStartedDownload(true);
    // No newer version: nothing happens.
    Q_EMIT context->sigUpgradeVersionCheckResult(false);
    _session.settle();
    QVERIFY(!_home->warningShown());
    QVERIFY(context->userStartedDownload());

    _answerHomeCheck("3.10.1", 0);
    QVERIFY(!context->userStartedDownload());
    QTRY_VERIFY(_home->warningShown());
    for (const Strip &s : stripsOf(_home))
        QVERIFY(!s.strip->isHidden());
    QVERIFY(!_home->findChild<QWidget *>(QStringLiteral("cover"))->isVisible());

    // The detailed dialog's "later" hides the hint; its close asks again.
    Q_EMIT context->sigLoadUpgradeState(false);
    QVERIFY(HomeTestSession::logged(QStringLiteral("onLoadUpgradeState show warning !close 0")));
    QVERIFY(!_home->warningShown());
    Q_EMIT context->sigLoadUpgradeState(true);
    QTRY_VERIFY(_home->warningShown());
    // A postponed offer keeps the hint away.
    context->setHideUpdateDialog(true);
    Q_EMIT context->sigLoadUpgradeState(true);
    QTRY_VERIFY(!_home->warningShown());
}

void tst_HomeStrips::repeatedChecksAnswerOnce()
{
    // Every question connects the answer again; merged, each answer reaches the window once (a
    // doubled one would pass the awaited count at once).
    const QString answered = QStringLiteral("onShowUpgradTipsView show:0");
    _home->onNetworkStateChanged(true);
    QTRY_COMPARE(loggedCount(answered), 1);
    _home->onNetworkStateChanged(true);
    QTRY_COMPARE(loggedCount(answered), 2);
    _home->onLoadUpgradeState(true);
    QTRY_COMPARE(loggedCount(answered), 3);
    _session.settle();
    QCOMPARE(loggedCount(answered), 3);
}

void tst_HomeStrips::downloadState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("needUpgrade");
    QTest::addColumn<bool>("shown");
    QTest::newRow("verified package, hint due") << 2 << true << true;
    QTest::newRow("verified package, no hint due") << 2 << false << false;
    QTest::newRow("still downloading") << 1 << true << false;
}

void tst_HomeStrips::downloadState()
{
    QFETCH(int, state);
    QFETCH(bool, needUpgrade);
    QFETCH(bool, shown);
    setCloud(
        {{QStringLiteral("ck"), QStringLiteral("acme")}, {QStringLiteral("WindowsUpgrade"), QStringLiteral("true")}});
    _answerHomeCheck(needUpgrade ? "3.10.1" : "0.0.0", 0);
    // The offer's own hint is answered first and put away.
    if (needUpgrade)
        QTRY_VERIFY(HomeTestSession::logged(QStringLiteral("onShowUpgradTipsView show:1")));
    _home->onShowUpgradTipsView(false);
    HomeTestSession::clearLog();
    Q_EMIT DialogContext::getInstance()->sigDownloadState(state);
    QCOMPARE(_home->warningShown(), shown);
    QCOMPARE(HomeTestSession::logged(QStringLiteral("onDownloadState show warning 1")), shown);
}

void tst_HomeStrips::silentCheck_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("showAppUpgrade");
    QTest::addColumn<bool>("checks");
    QTest::newRow("own key, upgrade switched off") << QStringLiteral("vemora") << QStringLiteral("false") << true;
    QTest::newRow("private key, switched off") << QStringLiteral("vemora-private") << QStringLiteral("false") << true;
    QTest::newRow("other key, switched on") << QStringLiteral("acme") << QStringLiteral("true") << true;
    QTest::newRow("other key, switched off") << QStringLiteral("acme") << QStringLiteral("false") << false;
    QTest::newRow("other key, switch absent") << QStringLiteral("acme") << QString() << false;
}

void tst_HomeStrips::silentCheck()
{
    QFETCH(QString, key);
    QFETCH(QString, showAppUpgrade);
    QFETCH(bool, checks);
    QMap<QString, QString> cloud{{QStringLiteral("ck"), key},
                                 {QStringLiteral("WindowsUpgrade"), QStringLiteral("true")}};
    cloud.insert(QStringLiteral("showAppUpgrade"), showAppUpgrade);
    setCloud(cloud);
    HomeTestSession::clearLog();
    _home = new HomeWidget(nullptr);
    QVERIFY(HomeTestSession::logged(QStringLiteral("home app upgrade showAppUpgrade:%1, windowUpgrade:1, ck:%2")
                                        .arg(showAppUpgrade == QLatin1String("true") ? 1 : 0)
                                        .arg(key)));
    const QList<QTimer *> due = timers(_home, "silentUpgradeCheck");
    QCOMPARE(due.size(), checks ? 1 : 0);
    if (!checks)
        return;
    QCOMPARE(due.first()->interval(), 3000);
    fire(due.first());
    QVERIFY(HomeTestSession::logged(QStringLiteral("upgradeVersionCheck from:2")));

    // The condition is asked again when the time has come.
    delete _home;
    HomeTestSession::clearLog();
    _home = new HomeWidget(nullptr);
    setCloud(
        {{QStringLiteral("ck"), QStringLiteral("acme")}, {QStringLiteral("showAppUpgrade"), QStringLiteral("false")}});
    fire(timers(_home, "silentUpgradeCheck").first());
    QVERIFY(!HomeTestSession::logged(QStringLiteral("upgradeVersionCheck from:2")));
}

void tst_HomeStrips::uploadResult_data()
{
    QTest::addColumn<bool>("requested");
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<bool>("removed");
    QTest::newRow("requested, uploaded") << true << true << QStringLiteral("上传日志成功") << true;
    QTest::newRow("requested, failed") << true << false << QStringLiteral("上传日志失败") << false;
    QTest::newRow("asked elsewhere") << false << true << QString() << false;
}

void tst_HomeStrips::uploadResult()
{
    QFETCH(bool, requested);
    QFETCH(bool, success);
    QFETCH(QString, toast);
    QFETCH(bool, removed);
    const QString dumps = ZeConfig::AEDumperDirectory();
    QVERIFY(QDir().mkpath(dumps));
    QFile dump(dumps + QStringLiteral("/capture.pcm"));
    QVERIFY(dump.open(QIODevice::WriteOnly));
    dump.write("pcm");
    dump.close();
    const QString archive = ZeConfig::AEDumperZipDirectory();
    QFile zip(archive);
    QVERIFY(zip.open(QIODevice::WriteOnly));
    zip.write("zip");
    zip.close();
    if (requested)
        _home->autoUplodAudioLog();
    ZeToastDialog *before = ZeToast::instance()->currentToast();
    const int code = success ? 0 : 17;
    _session.inject([code](OrvaSDK::IOrvaSDKCallbacks *cb) {
        OrvaSDK::ZeLogUploadResult result;
        result.code = code;
        cb->onLogUploadResult(result);
    });
    ZeToastDialog *shown = ZeToast::instance()->currentToast();
    if (toast.isEmpty()) {
        QVERIFY(!shown || shown == before);
    } else {
        QVERIFY(shown);
        QCOMPARE(shown->textLabel()->text(), toast);
        QCOMPARE(shown->parentWidget(), _home.data());
    }
    QCOMPARE(QDir(dumps).exists(), !removed);
    QCOMPARE(QFile::exists(archive), !removed);
    // The request is answered once: a later result is not the window's.
    QPointer<ZeToastDialog> last = ZeToast::instance()->currentToast();
    _session.inject([](OrvaSDK::IOrvaSDKCallbacks *cb) { cb->onLogUploadResult(OrvaSDK::ZeLogUploadResult()); });
    QCOMPARE(ZeToast::instance()->currentToast(), last.data());
    QDir(dumps).removeRecursively();
    QFile::remove(archive);
}

void tst_HomeStrips::forcedUpgradeDimsTheWindow()
{
    // The forced upgrade's dialog finds the window dimmed without a hint; closed, the client quits.
    QWidget *cover = _home->findChild<QWidget *>(QStringLiteral("cover"));
    bool dimmed = false;
    bool hinted = true;
    UpgradeTestSupport::ModalDriver driver;
    driver.on<UpgradeDialog>([&](UpgradeDialog *dialog) {
        dimmed = cover->isVisible();
        hinted = _home->warningShown();
        dialog->reject();
    });
    _setCheckAnswer("3.10.1", 31100);
    QVERIFY(UpgradeTestSupport::quitRequested(
        [] { DialogContext::getInstance()->upgradeVersionCheck(UpgradeCheckFromHome); }));
    QVERIFY(
        HomeTestSession::logged(QStringLiteral("Upgrade: onUpgradeVersionCheckResult needUpgrade:1 isForceUpgrade:1")));
    QVERIFY(dimmed);
    QVERIFY(!hinted);
    QVERIFY(!HomeTestSession::logged(QStringLiteral("onShowUpgradTipsView")));
}

ZE_TEST_MAIN(tst_HomeStrips)
#include "tst_HomeStrips.moc"
