#include "DialogContext.h"
#include "HomeNoticeHelpers.h"
#include "HomeTestSession.h"
#include "HomeWidget.h"
#include "OrvaSdkAdaptor.h"
#include "Ui_HomeWidget.h"
#include "ZeConfig.h"
#include "ZeEngineNetworkSource.h"
#include "ZeNetworkDetector.h"
#include "ZeTestMain.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeWidgetShot.h"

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

const QString kDetailDialogLine = QStringLiteral("showDetailUpgradeDialog: no upgrade dialog in this version");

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
    void forcedUpgradeDimsTheWindow();
    void offeredUpgradeShowsTheHint();
    void repeatedChecksAnswerOnce();
    void downloadState_data();
    void downloadState();
    void silentCheck_data();
    void silentCheck();
    void uploadResult_data();
    void uploadResult();

private:
    void _makeHome();

    HomeTestSession _session;
    QPointer<HomeWidget> _home;
    ZeEngineNetworkSource _networkSource; // the engine's reports reach the detector, as in the program
};

void tst_HomeStrips::initTestCase()
{
    QString error;
    QVERIFY2(_session.start(&error), qPrintable(error));
    ZeNetworkDetector::setSource(&_networkSource);
}

void tst_HomeStrips::cleanupTestCase()
{
    ZeNetworkDetector::setSource(nullptr);
    _session.finish();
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
    DialogContext::getInstance()->setCheckOutcome(false, false);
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
    // The red icon leads nowhere.
    QTest::mouseClick(stripsOf(_home).first().icon, Qt::LeftButton);
    QCOMPARE(loggedCount(kDetailDialogLine), 0);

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
    QCOMPARE(loggedCount(kDetailDialogLine), 1);
    QTest::mouseClick(stripsOf(_home).at(2).text, Qt::LeftButton);
    QCOMPARE(loggedCount(kDetailDialogLine), 2);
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

void tst_HomeStrips::forcedUpgradeDimsTheWindow()
{
    DialogContext *context = DialogContext::getInstance();
    context->setCheckOutcome(true, true);
    Q_EMIT context->sigUpgradeVersionCheckResult(true);
    QVERIFY(
        HomeTestSession::logged(QStringLiteral("Upgrade: onUpgradeVersionCheckResult needUpgrade:1 isForceUpgrade:1")));
    QWidget *cover = _home->findChild<QWidget *>(QStringLiteral("cover"));
    QVERIFY(cover->isVisible());
    _session.settle();
    QVERIFY(!_home->warningShown());
    QVERIFY(!HomeTestSession::logged(QStringLiteral("onShowUpgradTipsView")));
}

void tst_HomeStrips::offeredUpgradeShowsTheHint()
{
    DialogContext *context = DialogContext::getInstance();
    context->setUserStartedDownload(true);
    // No newer version: nothing happens.
    Q_EMIT context->sigUpgradeVersionCheckResult(false);
    _session.settle();
    QVERIFY(!_home->warningShown());
    QVERIFY(context->userStartedDownload());

    context->setCheckOutcome(true, false);
    Q_EMIT context->sigUpgradeVersionCheckResult(true);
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
    // Every check connects the answer again; merged, each answer reaches the window once.
    _home->onNetworkStateChanged(true);
    _home->onNetworkStateChanged(true);
    _home->onLoadUpgradeState(true);
    _session.settle();
    QTRY_COMPARE(loggedCount(QStringLiteral("onShowUpgradTipsView show:0")), 3);
    _session.settle();
    QCOMPARE(loggedCount(QStringLiteral("onShowUpgradTipsView show:0")), 3);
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
    DialogContext *context = DialogContext::getInstance();
    context->setCheckOutcome(needUpgrade, false);
    Q_EMIT context->sigDownloadState(state);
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

ZE_TEST_MAIN(tst_HomeStrips)
#include "tst_HomeStrips.moc"
