#include "AboutDialog.h"
#include "ConfigurationManager.h"
#include "DialogContext.h"
#include "OrvaSdkAdaptor.h"
#include "UpgradeDialog.h"
#include "UpgradeFlowFixture.h"
#include "UpgradeState.h"
#include "UpgradeTestSupport.h"
#include "ZeNetworkDetector.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"
#include "login_upgrade_manager.h"
#include "upgrade_detail_dialog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using UpgradeTestSupport::ModalDriver;

namespace {

QString titleOf(QWidget *dialog)
{
    return dialog->findChild<QLabel *>(QStringLiteral("lb_title"))->text().remove(QLatin1Char('\n'));
}

void click(QWidget *dialog, const char *button)
{
    QTest::mouseClick(dialog->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton);
}

// What a modal dialog showed when it came up: its class, type and title.
struct Seen
{
    QString kind;
    int type = -1;
    QString title;
    QString version;
};

Seen seeWhat(QWidget *dialog)
{
    Seen seen;
    seen.title = titleOf(dialog);
    seen.version = dialog->findChild<QLabel *>(QStringLiteral("lb_version"))->text();
    if (auto *compact = qobject_cast<UpgradeDialog *>(dialog)) {
        seen.kind = QStringLiteral("compact");
        seen.type = compact->currentType();
    } else if (auto *detail = qobject_cast<upgrade_detail_dialog *>(dialog)) {
        seen.kind = QStringLiteral("detail");
        seen.type = detail->currentType();
    } else {
        seen.kind = QString::fromLatin1(dialog->metaObject()->className());
    }
    return seen;
}

bool isUpgradeDialog(QDialog *dialog)
{
    return qobject_cast<UpgradeDialog *>(dialog) || qobject_cast<upgrade_detail_dialog *>(dialog);
}

} // namespace

// The upgrade flow of the dialog context against the stand-in: the check and its origins, the
// rules that decide what a result offers, the about dialog's part, downloads with their progress,
// verification, stops and failures, logout and a lost network, and a forced upgrade held back by
// a meeting.
class tst_UpgradeFlow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void checkSendsTheWords();
    void offerDecisions_data();
    void offerDecisions();
    void manualChecks_data();
    void manualChecks();
    void resultWhileTheAboutDialogIsOpen_data();
    void resultWhileTheAboutDialogIsOpen();
    void latestAnswerEmptiesThePackageFolder();
    void climbingPackageNameIsRefused();
    void progressIsRelayedAndLoggedInSteps();
    void downloadEndsVerified();
    void backgroundDownloadFollowsThePostponement();
    void corruptDownloadIsRemoved();
    void stopFromTheDownloadingLook();
    void checkDuringADownloadShowsTheKnownAnswer();
    void logoutStopsTheDownload();
    void networkLossStopsTheDownload();
    // Last: ends in a quit.
    void forcedUpgradeWaitsForTheMeeting();

private:
    /// Opens the detail dialog through an about page check and starts the download from it; the
    /// driver's last step waits for the look `until` and closes the dialog.
    void _downloadFromTheDetailDialog(UpgradeDialogType until, Seen *seen);

    UpgradeFlowFixture _fx;
};

void tst_UpgradeFlow::initTestCase()
{
    QString error;
    QVERIFY2(_fx.start(&error), qPrintable(error));
    QVERIFY(_fx.reset());
}

void tst_UpgradeFlow::cleanupTestCase()
{
    _fx.finish();
}

void tst_UpgradeFlow::cleanup()
{
    QVERIFY(_fx.reset());
}

void tst_UpgradeFlow::checkSendsTheWords()
{
    DialogContext::getInstance()->upgradeVersionCheck(UpgradeCheckFromHome);
    QTRY_COMPARE(_fx.requests(UpgradeFlowFixture::kCheckSlot) > 0, true);
    const QJsonObject words = _fx.session.lastArguments(UpgradeFlowFixture::kCheckSlot);
    const QString arch = ConfigurationManager::getInstance()->getCommonConfig()->packageArchitecture;
    QVERIFY(!arch.isEmpty());
    QCOMPARE(words.value(QStringLiteral("text1")).toString(), QStringLiteral("desktop_") + arch);
    QCOMPARE(words.value(QStringLiteral("text2")).toString(), QStringLiteral("release"));
    QCOMPARE(words.value(QStringLiteral("text3")).toString(), QStringLiteral("linux_qt"));
    QTRY_VERIFY(HomeTestSession::logged(QStringLiteral("onUpgradeCheckResult do sth. after check error: 0")));
}

void tst_UpgradeFlow::offerDecisions_data()
{
    // The running client is 3.10.0.23869.
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("minVersion");
    QTest::addColumn<bool>("offered");
    QTest::newRow("next release") << "3.10.1" << 0 << true;
    QTest::newRow("next build") << "3.10.0.23870" << 0 << true;
    QTest::newRow("same build") << "3.10.0.23869" << 0 << false;
    QTest::newRow("two parts") << "3.10" << 0 << false;
    QTest::newRow("older release") << "3.9.9" << 0 << false;
    QTest::newRow("no number") << "x" << 0 << false;
    // The minimum compares releases only: the running release is not below 3.10.0.
    QTest::newRow("minimum is the running release") << "3.10.0.23870" << 31000 << true;
}

void tst_UpgradeFlow::offerDecisions()
{
    QFETCH(QString, version);
    QFETCH(int, minVersion);
    QFETCH(bool, offered);
    DialogContext *context = DialogContext::getInstance();
    QSignalSpy result(context, &DialogContext::sigUpgradeVersionCheckResult);
    _fx.answerChecks(version.toStdString(), minVersion);
    QVERIFY(_fx.homeCheck());
    QCOMPARE(result.size(), offered ? 1 : 0);
    QCOMPARE(context->isNeedUpgrade(), offered);
    QVERIFY(!context->isForceUpgrade());
    QVERIFY(!login_upgrade_manager::getInstance()->isForceUpgrade());
    // Nothing newer: the offer counts as postponed.
    QCOMPARE(context->hideUpdateDialog(), !offered);
    if (offered)
        QCOMPARE(context->versionInfo().version, version);
}

void tst_UpgradeFlow::manualChecks_data()
{
    QTest::addColumn<int>("origin");
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("title");
    const QString none;
    const QString climbing = QStringLiteral("../../.config/autostart/x.desktop");
    QTest::newRow("no origin, offer") << 0 << "3.10.1" << 0 << none << "compact" << 1 << "检测到新版本";
    QTest::newRow("about dialog, offer") << 1 << "3.10.1" << 0 << none << "compact" << 1 << "检测到新版本";
    QTest::newRow("about page, offer") << 3 << "3.10.1" << 0 << none << "detail" << 1 << "新版本";
    QTest::newRow("about dialog, latest") << 1 << "0.0.0" << 0 << none << "compact" << 0 << "已经是最新版本";
    QTest::newRow("about page, latest") << 3 << "0.0.0" << 0 << none << "compact" << 0 << "已经是最新版本";
    QTest::newRow("about dialog, failed") << 1 << "3.10.1" << 1 << none << "compact" << 0 << "检查更新失败，请稍后重试";
    QTest::newRow("about page, climbing name")
        << 3 << "3.10.1" << 0 << climbing << "compact" << 0 << "检查更新失败，请稍后重试";
    // Checks nobody asked for show nothing when nothing is offered.
    QTest::newRow("no origin, latest") << 0 << "0.0.0" << 0 << none << QString() << -1 << QString();
    QTest::newRow("no origin, failed") << 0 << "3.10.1" << 1 << none << QString() << -1 << QString();
}

void tst_UpgradeFlow::manualChecks()
{
    QFETCH(int, origin);
    QFETCH(QString, version);
    QFETCH(int, code);
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(int, type);
    QFETCH(QString, title);
    DialogContext *context = DialogContext::getInstance();
    QSignalSpy states(context, &DialogContext::sigUpgradeState);
    _fx.answerChecks(version.toStdString(), 0, code, name.toStdString());
    QList<Seen> seen;
    ModalDriver driver;
    driver.on<QDialog>(&isUpgradeDialog, [&seen](QDialog *dialog) {
        seen << seeWhat(dialog);
        dialog->reject();
    });
    const auto from = UpgradeCheckFromType(origin);
    if (from == UpgradeCheckFromNone)
        context->upgradeVersionCheck(from);
    else
        context->onUpgradeCheckClicked(from);
    QTRY_VERIFY(HomeTestSession::logged(QStringLiteral("onUpgradeCheckResult do sth. after check")));
    _fx.session.settle();
    if (kind.isEmpty()) {
        QVERIFY(seen.isEmpty());
        QCOMPARE(driver.remaining(), 1);
        return;
    }
    QTRY_VERIFY(driver.finished());
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first().kind, kind);
    QCOMPARE(seen.first().type, type);
    QCOMPARE(seen.first().title, title);
    if (kind == QLatin1String("detail") || type == 1)
        QVERIFY(seen.first().version.endsWith(QStringLiteral("3.10.1")));
    // A manual check reports that it runs, and every check ends idle.
    QVERIFY(!states.isEmpty());
    if (from != UpgradeCheckFromNone)
        QCOMPARE(states.first().first().toInt(), int(UpgradeStateChecking));
    QCOMPARE(states.last().first().toInt(), int(UpgradeStateIdle));
    QCOMPARE(context->isNeedUpgrade(), code == 0 && name.isEmpty() && type == 1);
}

void tst_UpgradeFlow::resultWhileTheAboutDialogIsOpen_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("aboutResult");
    QTest::addColumn<QString>("title");
    QTest::newRow("offer") << 0 << 6 << "检测到新版本";
    QTest::newRow("failed") << 1 << 0 << "检查更新失败，请稍后重试";
}

void tst_UpgradeFlow::resultWhileTheAboutDialogIsOpen()
{
    QFETCH(int, code);
    QFETCH(int, aboutResult);
    QFETCH(QString, title);
    DialogContext *context = DialogContext::getInstance();
    AboutDialog *about = context->aboutDialog();
    _fx.answerChecks("3.10.1", 0, code);
    bool rowWasBusy = false;
    bool aboutClosedFirst = false;
    Seen seen;
    ModalDriver driver;
    driver
        .on<AboutDialog>([&rowWasBusy](AboutDialog *dialog) {
            click(dialog, "bt_up");
            rowWasBusy = !dialog->findChild<QPushButton *>(QStringLiteral("bt_up"))->isEnabled();
        })
        .on<QDialog>(&isUpgradeDialog, [&](QDialog *dialog) {
            aboutClosedFirst = !about->isVisible();
            seen = seeWhat(dialog);
            dialog->reject();
        });
    context->onAboutExec();
    QVERIFY(driver.finished());
    QVERIFY(rowWasBusy);
    QVERIFY(aboutClosedFirst);
    QCOMPARE(seen.kind, QStringLiteral("compact"));
    QCOMPARE(seen.title, title);
    QVERIFY(HomeTestSession::logged(QStringLiteral("Upgrade: onAboutExec aboutExec:%1").arg(aboutResult)));
    // The row is usable again for the next opening.
    QVERIFY(about->findChild<QPushButton *>(QStringLiteral("bt_up"))->isEnabled());
    QVERIFY(!about->findChild<QLabel *>(QStringLiteral("lb_up"))->isVisibleTo(about));
}

void tst_UpgradeFlow::latestAnswerEmptiesThePackageFolder()
{
    QVERIFY(QDir().mkpath(_fx.packageFolder() + QStringLiteral("/kept")));
    QFile stale(_fx.packageFolder() + QStringLiteral("/com.vemora.linuxclient_3.9.0_amd64.deb"));
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.close();
    _fx.answerChecks("0.0.0");
    QVERIFY(_fx.homeCheck());
    QVERIFY(!stale.exists());
    QVERIFY(QDir(_fx.packageFolder() + QStringLiteral("/kept")).exists());
    QVERIFY(HomeTestSession::logged(QStringLiteral("Upgrade: _actionAfterCheckResult remove old dir")));
}

void tst_UpgradeFlow::climbingPackageNameIsRefused()
{
    // What the name would reach from the package folder, and a file in the folder itself.
    const QString outside = QDir::cleanPath(_fx.packageFolder() + QStringLiteral("/../../.config/autostart/x.desktop"));
    QVERIFY(QDir().mkpath(QFileInfo(outside).path()));
    QFile target(outside);
    QVERIFY(target.open(QIODevice::WriteOnly));
    target.write("[Desktop Entry]\n");
    target.close();
    QFile inside(_fx.packageFolder() + QStringLiteral("/kept.deb"));
    QVERIFY(inside.open(QIODevice::WriteOnly));
    inside.close();

    const int downloads = _fx.requests(UpgradeFlowFixture::kDownloadSlot);
    DialogContext *context = DialogContext::getInstance();
    QSignalSpy result(context, &DialogContext::sigUpgradeVersionCheckResult);
    _fx.answerChecks("3.10.1", 0, 0, "../../.config/autostart/x.desktop");
    QVERIFY(_fx.homeCheck());
    QVERIFY(HomeTestSession::logged(QStringLiteral("refused a result whose package name is not a plain file name")));
    QVERIFY(result.isEmpty());
    QVERIFY(!context->isNeedUpgrade());
    QVERIFY(!context->versionInfo().packageName.contains(QLatin1Char('/')));
    // A background download asked for now fetches nothing: nothing is offered.
    context->beginDownloadAction(context->isNeedUpgrade(), true);
    _fx.session.settle();
    QCOMPARE(_fx.requests(UpgradeFlowFixture::kDownloadSlot), downloads);
    QCOMPARE(target.size(), qint64(16));
    QVERIFY(inside.exists());
    QFile::remove(outside);
}

void tst_UpgradeFlow::progressIsRelayedAndLoggedInSteps()
{
    DialogContext *context = DialogContext::getInstance();
    QSignalSpy percent(context, &DialogContext::sigDownloadPercent);
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    for (double value : {0.0, 3.0, 4.9, 5.0})
        Q_EMIT bridge->sigUpgradeDownloadPercent(value);
    QCOMPARE(percent.size(), 4);
    QList<int> values;
    for (const QList<QVariant> &signal : qAsConst(percent))
        values << signal.first().toInt();
    QCOMPARE(values, (QList<int>{0, 3, 4, 5}));
    int logged = 0;
    for (const QString &line : HomeTestSession::log())
        logged += line.contains(QLatin1String("Upgrade: onDownloadPercent")) ? 1 : 0;
    QCOMPARE(logged, 1);
    QVERIFY(HomeTestSession::logged(QStringLiteral("Upgrade: onDownloadPercent 5.000000")));
    QVERIFY(context->isDownloading());
    Q_EMIT bridge->sigUpgradeDownloadResult(1, QStringLiteral("download stopped"));
    QVERIFY(!context->isDownloading());
}

void tst_UpgradeFlow::_downloadFromTheDetailDialog(UpgradeDialogType until, Seen *seen)
{
    DialogContext *context = DialogContext::getInstance();
    int offered = -1;
    ModalDriver driver;
    // Steps never stop half-way: a dialog left open would hold the test.
    driver
        .on<upgrade_detail_dialog>([&offered](upgrade_detail_dialog *dialog) {
            offered = dialog->currentType();
            click(dialog, "bt_ok");
        })
        .on<upgrade_detail_dialog>([until](upgrade_detail_dialog *dialog) { return dialog->currentType() == until; },
                                   [seen](upgrade_detail_dialog *dialog) {
                                       *seen = seeWhat(dialog);
                                       ZeWidgetShot::save(dialog, QStringLiteral("flow-detail-%1").arg(seen->type));
                                       click(dialog, "bt_close");
                                   });
    context->onUpgradeCheckClicked(UpgradeCheckFromAboutPage);
    QTRY_VERIFY(driver.finished());
    QCOMPARE(offered, int(UpgradeDialogTypeNewVersion));
}

void tst_UpgradeFlow::downloadEndsVerified()
{
    DialogContext *context = DialogContext::getInstance();
    QSignalSpy states(context, &DialogContext::sigUpgradeState);
    QSignalSpy downloadState(context, &DialogContext::sigDownloadState);
    _fx.deliverDownload(false);
    Seen seen;
    _downloadFromTheDetailDialog(UpgradeDialogTypeDownLoaded, &seen);
    QCOMPARE(seen.title, QStringLiteral("下载完成"));
    QCOMPARE(context->upgradeDialog()->currentType(), UpgradeDialogTypeDownLoaded);
    QCOMPARE(context->getUpgradetype(), int(UpgradeStateFinished));
    QList<int> reported;
    for (const QList<QVariant> &signal : qAsConst(states))
        reported << signal.first().toInt();
    QVERIFY(reported.contains(UpgradeStateDownloading));
    QCOMPARE(reported.last(), int(UpgradeStateFinished));
    QCOMPARE(downloadState.size(), 1);
    QCOMPARE(downloadState.first().first().toInt(), 2);
    QCOMPARE(context->versionInfo().packagePath, _fx.packagePath());
    QVERIFY(context->isAppSha256Available());
    QVERIFY(!context->isDownloading());
    // The hint of the home window is due now.
    QVERIFY(context->needUpdateAppTipsVisible());
}

void tst_UpgradeFlow::backgroundDownloadFollowsThePostponement()
{
    DialogContext *context = DialogContext::getInstance();
    _fx.deliverDownload(false);
    Seen seen;
    _downloadFromTheDetailDialog(UpgradeDialogTypeDownLoaded, &seen);
    const int downloads = _fx.requests(UpgradeFlowFixture::kDownloadSlot);
    context->setHideUpdateDialog(false);
    // A verified package and an offer not postponed: nothing to fetch.
    context->beginDownloadAction(true, true);
    _fx.session.settle();
    QCOMPARE(_fx.requests(UpgradeFlowFixture::kDownloadSlot), downloads);
    // Postponed: the folder is emptied and the package fetched again.
    _fx.session.standin.clearAnswer(UpgradeFlowFixture::kDownloadSlot);
    context->setHideUpdateDialog(true);
    context->beginDownloadAction(true, true);
    QTRY_COMPARE(_fx.requests(UpgradeFlowFixture::kDownloadSlot), downloads + 1);
    QVERIFY(context->isDownloading());
    // A second call while it runs asks nothing more.
    context->beginDownloadAction(true, true);
    _fx.session.settle();
    QCOMPARE(_fx.requests(UpgradeFlowFixture::kDownloadSlot), downloads + 1);
    QTRY_VERIFY(QFile::exists(_fx.packagePath()));
    QVERIFY(QFileInfo(_fx.packagePath()).size() < _fx.packageBytes().size());
    // Not offered, or forced: never.
    OrvaSdkAdaptor::getInstance()->upgradeStopDownload();
    QTRY_VERIFY(!context->isDownloading());
    context->beginDownloadAction(false, true);
    _fx.session.settle();
    QCOMPARE(_fx.requests(UpgradeFlowFixture::kDownloadSlot), downloads + 1);
}

void tst_UpgradeFlow::corruptDownloadIsRemoved()
{
    DialogContext *context = DialogContext::getInstance();
    _fx.deliverDownload(true);
    Seen seen;
    _downloadFromTheDetailDialog(UpgradeDialogTypeDownloadFailed, &seen);
    QCOMPARE(seen.title, QStringLiteral("下载失败"));
    QCOMPARE(context->upgradeDialog()->currentType(), UpgradeDialogTypeDownloadFailed);
    QVERIFY(!QFile::exists(_fx.packagePath()));
    QVERIFY(!context->needUpdateAppTipsVisible());
    QVERIFY(!HomeTestSession::logged(QStringLiteral("onDpkgAction")));
}

void tst_UpgradeFlow::stopFromTheDownloadingLook()
{
    DialogContext *context = DialogContext::getInstance();
    const int stops = _fx.requests(UpgradeFlowFixture::kStopSlot);
    _fx.answerChecks("3.10.1");
    int typeWhenClosed = -1;
    int offered = -1;
    ModalDriver driver;
    driver
        .on<UpgradeDialog>([&offered](UpgradeDialog *dialog) {
            offered = dialog->currentType();
            click(dialog, "bt_ok");
        })
        .on<UpgradeDialog>(
            [context](UpgradeDialog *dialog) {
                return dialog->currentType() == UpgradeDialogTypeDownloading && context->isDownloading();
            },
            [&typeWhenClosed](UpgradeDialog *dialog) {
                ZeWidgetShot::save(dialog, QStringLiteral("flow-compact-downloading"));
                typeWhenClosed = dialog->currentType();
                click(dialog, "bt_close");
            });
    context->onUpgradeCheckClicked(UpgradeCheckFromAboutDialog);
    QTRY_VERIFY(driver.finished());
    QCOMPARE(offered, int(UpgradeDialogTypeNewVersion));
    QCOMPARE(typeWhenClosed, int(UpgradeDialogTypeDownloading));
    QTRY_COMPARE(_fx.requests(UpgradeFlowFixture::kStopSlot), stops + 1);
    QTRY_VERIFY(!context->isDownloading());
    QVERIFY(!QFile::exists(_fx.packagePath()));
    QCOMPARE(context->getUpgradetype(), int(UpgradeStateIdle));
    QVERIFY(HomeTestSession::logged(QStringLiteral("onUpgradeDownloadResult code:1 body:download stopped")));
}

void tst_UpgradeFlow::checkDuringADownloadShowsTheKnownAnswer()
{
    DialogContext *context = DialogContext::getInstance();
    QVERIFY(_fx.homeCheck()); // the scenario's offer, for the home window
    context->beginDownloadAction(true, true);
    QTRY_VERIFY(context->isDownloading());
    const int checks = _fx.requests(UpgradeFlowFixture::kCheckSlot);
    Seen seen;
    ModalDriver driver;
    driver.on<upgrade_detail_dialog>([&seen](upgrade_detail_dialog *dialog) {
        seen = seeWhat(dialog);
        dialog->reject();
    });
    // From the about dialog's row too: the answer comes in the detail dialog.
    context->onUpgradeCheckClicked(UpgradeCheckFromAboutDialog);
    QTRY_VERIFY(driver.finished());
    QCOMPARE(_fx.requests(UpgradeFlowFixture::kCheckSlot), checks);
    QCOMPARE(seen.type, int(UpgradeDialogTypeNewVersion));
    QVERIFY(seen.version.endsWith(QStringLiteral("3.10.1")));
    QCOMPARE(context->checkFrom(), UpgradeCheckFromAboutPage);
    QVERIFY(context->isDownloading());
}

void tst_UpgradeFlow::logoutStopsTheDownload()
{
    DialogContext *context = DialogContext::getInstance();
    QVERIFY(_fx.homeCheck());
    context->beginDownloadAction(true, true);
    QTRY_VERIFY(context->isDownloading());
    context->setHideUpdateDialog(true);
    QPointer<UpgradeDialog> before = context->upgradeDialog();
    const int stops = _fx.requests(UpgradeFlowFixture::kStopSlot);
    context->onLogout();
    QTRY_COMPARE(_fx.requests(UpgradeFlowFixture::kStopSlot), stops + 1);
    QTRY_VERIFY(!context->isDownloading());
    QVERIFY(!context->hideUpdateDialog());
    QVERIFY(!context->isNeedUpgrade());
    // The compact dialog is made anew (the stopped download's answer then gives it its failed
    // look, which the next offer replaces).
    QVERIFY(!before);
    QVERIFY(context->upgradeDialog());
    QVERIFY(!QFile::exists(_fx.packagePath()));
}

void tst_UpgradeFlow::networkLossStopsTheDownload()
{
    DialogContext *context = DialogContext::getInstance();
    const int stops = _fx.requests(UpgradeFlowFixture::kStopSlot);
    _fx.answerChecks("3.10.1");
    bool lost = false;
    ModalDriver driver;
    driver.on<upgrade_detail_dialog>([](upgrade_detail_dialog *dialog) { click(dialog, "bt_ok"); })
        .on<upgrade_detail_dialog>(
            [context](upgrade_detail_dialog *) {
                return context->getUpgradetype() == UpgradeStateDownloading && context->isDownloading();
            },
            [&lost](upgrade_detail_dialog *dialog) {
                // Online again changes nothing; offline stops the download.
                Q_EMIT ZeNetworkDetector::instance()->sigNetworkStateChanged(true);
                Q_EMIT ZeNetworkDetector::instance()->sigNetworkStateChanged(false);
                lost = true;
                dialog->reject();
            });
    context->onUpgradeCheckClicked(UpgradeCheckFromAboutPage);
    QTRY_VERIFY(driver.finished());
    QVERIFY(lost);
    QTRY_COMPARE(_fx.requests(UpgradeFlowFixture::kStopSlot), stops + 1);
    QTRY_VERIFY(!context->isDownloading());
    QCOMPARE(context->detailDialog()->currentType(), UpgradeDialogTypeDownloadFailed);
    // Not downloading: a loss asks for nothing.
    Q_EMIT ZeNetworkDetector::instance()->sigNetworkStateChanged(false);
    _fx.session.settle();
    QCOMPARE(_fx.requests(UpgradeFlowFixture::kStopSlot), stops + 1);
}

void tst_UpgradeFlow::forcedUpgradeWaitsForTheMeeting()
{
    DialogContext *context = DialogContext::getInstance();
    context->setMeetingWindowShowState(true);
    _fx.answerChecks("3.10.1", 31001);
    ModalDriver driver;
    Seen seen;
    bool cancelShown = true;
    driver.on<UpgradeDialog>([&](UpgradeDialog *dialog) {
        seen = seeWhat(dialog);
        cancelShown = dialog->findChild<QPushButton *>(QStringLiteral("bt_cancel"))->isVisibleTo(dialog);
        ZeWidgetShot::save(dialog, QStringLiteral("flow-compact-forced"));
        click(dialog, "bt_close");
    });
    QVERIFY(_fx.homeCheck());
    // Held back while the meeting shows: no dialog, no dimming.
    QVERIFY(HomeTestSession::logged(QStringLiteral("meetingwindow is show ,upgrad close")));
    QCOMPARE(driver.remaining(), 1);
    QTimer *timer = context->forcedUpgradeTimer();
    QVERIFY(!timer->isActive());
    context->setMeetingWindowShowState(false);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 2000);
    QVERIFY(timer->isSingleShot());
    // The dialog comes when the timer fires; closing a forced upgrade quits the client.
    QVERIFY(UpgradeTestSupport::quitRequested([timer] {
        timer->stop();
        QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
    }));
    QVERIFY(driver.finished());
    QCOMPARE(seen.type, int(UpgradeDialogTypeForce));
    QCOMPARE(seen.title, QStringLiteral("您当前版本过低，请安装新版本"));
    QVERIFY(!cancelShown);
    QVERIFY(context->isForceUpgrade());
    QVERIFY(login_upgrade_manager::getInstance()->isForceUpgrade());
    // Once: the next meeting's end brings nothing.
    context->setMeetingWindowShowState(true);
    context->setMeetingWindowShowState(false);
    QVERIFY(!timer->isActive());
}

ZE_TEST_MAIN(tst_UpgradeFlow)
#include "tst_UpgradeFlow.moc"
