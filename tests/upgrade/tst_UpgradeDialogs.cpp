#include "DialogContext.h"
#include "HomeNoticeHelpers.h"
#include "UpgradeDialog.h"
#include "UpgradeTestSupport.h"
#include "ZeApp.h"
#include "ZeApplicationObserver.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeTestMain.h"
#include "ZeTools.h"
#include "ZeWidgetShot.h"
#include "login_upgrade_manager.h"
#include "upgrade_detail_dialog.h"

#include <QLabel>
#include <QLayout>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

namespace {

template <typename T> T *part(QWidget *dialog, const char *name)
{
    T *found = dialog->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s in the dialog", name);
    return found;
}

QString labelText(QWidget *dialog, const char *name)
{
    return part<QLabel>(dialog, name)->text();
}

bool shown(QWidget *dialog, const char *name)
{
    return part<QWidget>(dialog, name)->isVisibleTo(dialog);
}

// Counts the close events a widget gets: `close` sends one, `reject` does not.
class CloseCounter : public QObject
{
public:
    int closes = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        closes += event->type() == QEvent::Close ? 1 : 0;
        return false;
    }
};

// What a click on the main button did: "upgrade" (the signal alone), "reject", "close", "none".
QString okOutcome(UpgradeDialog *dialog, QSignalSpy &spy)
{
    spy.clear();
    CloseCounter counter;
    dialog->installEventFilter(&counter);
    QTest::mouseClick(part<QPushButton>(dialog, "bt_ok"), Qt::LeftButton);
    dialog->removeEventFilter(&counter);
    if (spy.size() == 1 && dialog->isVisible())
        return QStringLiteral("upgrade");
    if (!spy.isEmpty())
        return QStringLiteral("upgrade and more");
    if (!dialog->isVisible())
        return counter.closes > 0 ? QStringLiteral("close") : QStringLiteral("reject");
    return QStringLiteral("none");
}

} // namespace

// The two upgrade dialogs as the dialog context uses them: each look's texts, controls and main
// button action, the buttons' signals, the download progress and the in-app upgrade switch.
class tst_UpgradeDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void compactLooks_data();
    void compactLooks();
    void forcedOfferCannotBePostponed();
    void compactButtons();
    void compactOpensTheDownloadPage_data();
    void compactOpensTheDownloadPage();
    void detailLooks_data();
    void detailLooks();
    void detailButtons();
    void detailFailureAndBack();
    void englishLooks();
};

void tst_UpgradeDialogs::initTestCase()
{
    ZeCloudConfigPresenter::shareInstance();
    HomeNoticeHelpers::setCloud({});
}

void tst_UpgradeDialogs::cleanup()
{
    login_upgrade_manager::getInstance()->setIsForceUpgrade(false);
    DialogContext::getInstance()->setHideUpdateDialog(false);
    HomeNoticeHelpers::setCloud({});
}

void tst_UpgradeDialogs::compactLooks_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("versionLine");
    QTest::addColumn<bool>("downloadArea");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<bool>("cancelShown");
    QTest::addColumn<QString>("cancel");
    const QString own = QStringLiteral("版本号：") + ZeApp::appVersion();
    const QString offered = QStringLiteral("版本号：3.10.1");
    QTest::newRow("0 latest") << 1 << 0 << QString() << "您的应用已是新版本" << own << false << "知道了"
                              << "reject" << false << "稍后提示";
    QTest::newRow("1 new version") << 0 << 1 << "3.10.1"
                                   << "检测到新版本" << offered << false << "立即更新"
                                   << "upgrade" << true << "稍后提示";
    QTest::newRow("2 forced") << 1 << 2 << "3.10.1"
                              << "您当前版本过低，请安装新版本" << offered << false << "立即更新"
                              << "upgrade" << true << "稍后提示";
    QTest::newRow("3 downloading") << 1 << 3 << "3.10.1"
                                   << "下载中..." << offered << true << "立即更新"
                                   << "none" << false << "稍后提示";
    QTest::newRow("4 downloaded") << 3 << 4 << "3.10.1"
                                  << "下载完成" << offered << false << "确定"
                                  << "upgrade" << false << "稍后提示";
    QTest::newRow("5 download failed") << 3 << 5 << "3.10.1"
                                       << "下载失败" << offered << false << "确定"
                                       << "close" << false << "重试";
    // The two silent looks keep the texts the look before left, and give the button nothing.
    QTest::newRow("6 install failed") << 4 << 6 << "3.10.1"
                                      << "下载完成" << offered << false << "确定"
                                      << "none" << true << "稍后提示";
    QTest::newRow("7 download page") << 1 << 7 << QString() << "检测到新版本" << own << false << "立即更新"
                                     << "none" << true << "稍后提示";
}

void tst_UpgradeDialogs::compactLooks()
{
    QFETCH(int, before);
    QFETCH(int, type);
    QFETCH(QString, version);
    QFETCH(QString, title);
    QFETCH(QString, versionLine);
    QFETCH(bool, downloadArea);
    QFETCH(QString, ok);
    QFETCH(QString, outcome);
    QFETCH(bool, cancelShown);
    QFETCH(QString, cancel);
    UpgradeDialog dialog;
    QSignalSpy upgrade(&dialog, &UpgradeDialog::sgUpgradeClick);
    dialog.setCustomDialogStyle(UpgradeDialogType(before), QStringLiteral("3.10.1"));
    dialog.setCustomDialogStyle(UpgradeDialogType(type), version);
    dialog.onDownloadPercent(37);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, kZeTestWaitMs));
    QCOMPARE(dialog.currentType(), UpgradeDialogType(type));
    QCOMPARE(labelText(&dialog, "lb_title"), title);
    QCOMPARE(labelText(&dialog, "lb_version"), versionLine);
    QCOMPARE(shown(&dialog, "dlWidget"), downloadArea);
    QCOMPARE(shown(&dialog, "btWidget"), !downloadArea);
    QCOMPARE(part<QPushButton>(&dialog, "bt_ok")->text(), ok);
    QCOMPARE(shown(&dialog, "bt_cancel"), cancelShown);
    QCOMPARE(part<QPushButton>(&dialog, "bt_cancel")->text(), cancel);
    QCOMPARE(part<QProgressBar>(&dialog, "downloadProgressBar")->value(), 37);
    // The buttons are as wide as their texts need.
    for (const char *name : {"bt_ok", "bt_cancel"}) {
        QPushButton *button = part<QPushButton>(&dialog, name);
        const QFontMetrics metrics(button->font());
        QCOMPARE(button->width(), ZeTools::horizontalAdvance(metrics, button->text()) + metrics.lineSpacing());
    }
    ZeWidgetShot::save(&dialog, QStringLiteral("upgrade-compact-%1").arg(type));
    if (downloadArea)
        return; // the main button is not on screen
    QCOMPARE(okOutcome(&dialog, upgrade), outcome);
    if (outcome == QLatin1String("upgrade"))
        QCOMPARE(upgrade.first().first().value<UpgradeDialogType>(), UpgradeDialogType(type));
}

void tst_UpgradeDialogs::forcedOfferCannotBePostponed()
{
    login_upgrade_manager::getInstance()->setIsForceUpgrade(true);
    UpgradeDialog dialog;
    dialog.show();
    for (int type = UpgradeDialogTypeLatest; type <= UpgradeDialogTypeOpenUrl; ++type) {
        dialog.setCustomDialogStyle(UpgradeDialogType(type), QStringLiteral("3.10.1"));
        QVERIFY2(!shown(&dialog, "bt_cancel"), qPrintable(QString::number(type)));
    }
    dialog.setCustomDialogStyle(UpgradeDialogTypeForce, QStringLiteral("3.10.1"));
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, kZeTestWaitMs));
    ZeWidgetShot::save(&dialog, QStringLiteral("upgrade-compact-forced"));
    // The detail dialog does not ask for the flag.
    upgrade_detail_dialog detail;
    detail.setCustomDialogStyle(UpgradeDialogTypeNewVersion, QStringLiteral("3.10.1"), QString());
    QVERIFY(shown(&detail, "bt_later"));
}

void tst_UpgradeDialogs::compactButtons()
{
    UpgradeDialog dialog;
    QSignalSpy closed(&dialog, &UpgradeDialog::sgCloseUpgrade);
    dialog.setCustomDialogStyle(UpgradeDialogTypeDownloading, QStringLiteral("3.10.1"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, kZeTestWaitMs));
    dialog.onDownloadPercent(101);
    dialog.onDownloadPercent(-1);
    QCOMPARE(part<QProgressBar>(&dialog, "downloadProgressBar")->value(), 0);
    dialog.onDownloadPercent(64);
    QCOMPARE(part<QProgressBar>(&dialog, "downloadProgressBar")->value(), 64);
    // The close button reports the downloading look, and the dialog is back in the offer's look
    // with the running version; hiding it is the context's part.
    QTest::mouseClick(part<QPushButton>(&dialog, "bt_close"), Qt::LeftButton);
    QCOMPARE(closed.size(), 1);
    QCOMPARE(closed.first().first().value<UpgradeDialogType>(), UpgradeDialogTypeDownloading);
    QCOMPARE(dialog.currentType(), UpgradeDialogTypeNewVersion);
    QCOMPARE(labelText(&dialog, "lb_title"), QStringLiteral("检测到新版本"));
    QCOMPARE(labelText(&dialog, "lb_version"), QStringLiteral("版本号：") + ZeApp::appVersion());
    QVERIFY(dialog.isVisible());

    // "Prompt later" postpones the offer.
    QTest::mouseClick(part<QPushButton>(&dialog, "bt_cancel"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(DialogContext::getInstance()->hideUpdateDialog());

    // A text set before the dialog was ever shown fits the title's width, as it will be shown.
    UpgradeDialog fresh;
    fresh.setCustomDialogStyle(UpgradeDialogTypeLatest, QString());
    fresh.setContent(QStringLiteral("已经是最新版本"));
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh, kZeTestWaitMs));
    QCOMPARE(labelText(&fresh, "lb_title"), QStringLiteral("已经是最新版本"));

    // A failed check's text is wrapped into the title's width.
    dialog.setCustomDialogStyle(UpgradeDialogTypeLatest, QString());
    dialog.setContent(QStringLiteral("检查更新失败，请稍后重试"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, kZeTestWaitMs));
    QCOMPARE(labelText(&dialog, "lb_title").remove(QLatin1Char('\n')), QStringLiteral("检查更新失败，请稍后重试"));
    ZeWidgetShot::save(&dialog, QStringLiteral("upgrade-compact-check-failed"));
}

void tst_UpgradeDialogs::compactOpensTheDownloadPage_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");
    QTest::newRow("offer") << 1 << QStringLiteral("https://www.vemora.test/download") << true;
    QTest::newRow("forced") << 2 << QStringLiteral("https://www.vemora.test/download") << true;
    QTest::newRow("not https") << 1 << QStringLiteral("file:///etc/passwd") << false;
    QTest::newRow("empty") << 1 << QString() << false;
}

void tst_UpgradeDialogs::compactOpensTheDownloadPage()
{
    QFETCH(int, type);
    QFETCH(QString, address);
    QFETCH(bool, opened);
    UpgradeTestSupport::UrlCatcher browser;
    HomeNoticeHelpers::setCloud({{QStringLiteral("ck"), QStringLiteral("acme")},
                                 {QStringLiteral("WindowsUpgrade"), QStringLiteral("true")},
                                 {QStringLiteral("WindowsAddress"), address}});
    UpgradeDialog dialog;
    QSignalSpy upgrade(&dialog, &UpgradeDialog::sgUpgradeClick);
    dialog.setCustomDialogStyle(UpgradeDialogType(type), QStringLiteral("3.10.1"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, kZeTestWaitMs));
    QTest::mouseClick(part<QPushButton>(&dialog, "bt_ok"), Qt::LeftButton);
    QVERIFY(!dialog.isVisible());
    QVERIFY(upgrade.isEmpty());
    QCOMPARE(browser.opened.size(), opened ? 1 : 0);
    if (opened)
        QCOMPARE(browser.opened.first(), QUrl(address));
}

void tst_UpgradeDialogs::detailLooks_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("downloadArea");
    QTest::addColumn<bool>("buttons");
    QTest::addColumn<QString>("later");
    QTest::addColumn<QString>("ok");
    QTest::addColumn<bool>("notes");
    QTest::addColumn<bool>("fixedSize");
    QTest::newRow("1 new version") << 1 << "新版本" << false << true << "稍后提示"
                                   << "立即更新" << true << false;
    QTest::newRow("3 downloading") << 3 << "下载中..." << true << false << "稍后提示"
                                   << "立即更新" << true << false;
    QTest::newRow("4 downloaded") << 4 << "下载完成" << false << true << "稍后提示"
                                  << "立即更新" << true << false;
    // The failed look's later button is its retry.
    QTest::newRow("5 download failed") << 5 << "下载失败" << false << true << "重试"
                                       << "确定" << false << true;
}

void tst_UpgradeDialogs::detailLooks()
{
    QFETCH(int, type);
    QFETCH(QString, title);
    QFETCH(bool, downloadArea);
    QFETCH(bool, buttons);
    QFETCH(QString, later);
    QFETCH(QString, ok);
    QFETCH(bool, notes);
    QFETCH(bool, fixedSize);
    upgrade_detail_dialog dialog;
    // Notes are shown as they are, markup included.
    const QString text = QStringLiteral("1. 会议中可以<b>举手</b>发言\n2. 修复了已知问题\n3. Faster sign-in");
    dialog.setCustomDialogStyle(UpgradeDialogType(type), QStringLiteral("3.10.1"), text);
    dialog.onDownloadPercent(42);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, kZeTestWaitMs));
    QCOMPARE(dialog.currentType(), UpgradeDialogType(type));
    QCOMPARE(labelText(&dialog, "lb_title"), title);
    QCOMPARE(labelText(&dialog, "lb_version"), QStringLiteral("版本号:3.10.1"));
    QCOMPARE(shown(&dialog, "dlWidget"), downloadArea);
    QCOMPARE(shown(&dialog, "upgradeBtnWidget"), buttons);
    QVERIFY(!part<QWidget>(&dialog, "bt_later")->isHidden());
    QCOMPARE(part<QPushButton>(&dialog, "bt_later")->text(), later);
    QCOMPARE(part<QPushButton>(&dialog, "bt_ok")->text(), ok);
    QCOMPARE(shown(&dialog, "pl_note"), notes);
    QCOMPARE(shown(&dialog, "horizontalSlider"), notes);
    QCOMPARE(part<QPlainTextEdit>(&dialog, "pl_note")->toPlainText(), text);
    QCOMPARE(part<QProgressBar>(&dialog, "dlProgressBar")->value(), 42);
    QCOMPARE(dialog.layout()->sizeConstraint(), fixedSize ? QLayout::SetFixedSize : QLayout::SetDefaultConstraint);
    // The buttons do not move when the progress bar hides.
    QVERIFY(part<QWidget>(&dialog, "dlWidget")->sizePolicy().retainSizeWhenHidden());
    if (fixedSize)
        QTRY_COMPARE(dialog.size(), dialog.sizeHint());
    ZeWidgetShot::save(&dialog, QStringLiteral("upgrade-detail-%1").arg(type));
}

void tst_UpgradeDialogs::detailButtons()
{
    upgrade_detail_dialog dialog;
    QSignalSpy ok(&dialog, &upgrade_detail_dialog::sgOKClickAction);
    QSignalSpy later(&dialog, &upgrade_detail_dialog::sgLaterClickAction);
    QSignalSpy closed(&dialog, &upgrade_detail_dialog::sgCloseClickAction);
    dialog.setCustomDialogStyle(UpgradeDialogTypeDownLoaded, QStringLiteral("3.10.1"), QString());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, kZeTestWaitMs));
    // Each button reports the current look and leaves the dialog open.
    QTest::mouseClick(part<QPushButton>(&dialog, "bt_ok"), Qt::LeftButton);
    QTest::mouseClick(part<QPushButton>(&dialog, "bt_later"), Qt::LeftButton);
    dialog.onDownloadPercent(30);
    QTest::mouseClick(part<QPushButton>(&dialog, "bt_close"), Qt::LeftButton);
    for (QSignalSpy *spy : {&ok, &later, &closed}) {
        QCOMPARE(spy->size(), 1);
        QCOMPARE(spy->first().first().value<UpgradeDialogType>(), UpgradeDialogTypeDownLoaded);
    }
    QVERIFY(dialog.isVisible());
    QVERIFY(DialogContext::getInstance()->hideUpdateDialog());
    QCOMPARE(part<QProgressBar>(&dialog, "dlProgressBar")->value(), 0);

    // Without in-app upgrade the offer opens the download page, reports 7 and closes.
    UpgradeTestSupport::UrlCatcher browser;
    HomeNoticeHelpers::setCloud({{QStringLiteral("ck"), QStringLiteral("acme")},
                                 {QStringLiteral("WindowsUpgrade"), QStringLiteral("true")},
                                 {QStringLiteral("WindowsAddress"), QStringLiteral("https://www.vemora.test/d")}});
    ok.clear();
    dialog.setCustomDialogStyle(UpgradeDialogTypeNewVersion, QStringLiteral("3.10.1"), QString());
    QTest::mouseClick(part<QPushButton>(&dialog, "bt_ok"), Qt::LeftButton);
    QCOMPARE(ok.size(), 1);
    QCOMPARE(ok.first().first().value<UpgradeDialogType>(), UpgradeDialogTypeOpenUrl);
    QCOMPARE(browser.opened, QList<QUrl>{QUrl(QStringLiteral("https://www.vemora.test/d"))});
    QVERIFY(!dialog.isVisible());
    // Other looks report themselves, in-app upgrade or not.
    dialog.setCustomDialogStyle(UpgradeDialogTypeDownloadFailed, QStringLiteral("3.10.1"), QString());
    dialog.show();
    QTest::mouseClick(part<QPushButton>(&dialog, "bt_ok"), Qt::LeftButton);
    QCOMPARE(ok.last().first().value<UpgradeDialogType>(), UpgradeDialogTypeDownloadFailed);
}

void tst_UpgradeDialogs::detailFailureAndBack()
{
    upgrade_detail_dialog dialog;
    dialog.setCustomDialogStyle(UpgradeDialogTypeNewVersion, QStringLiteral("3.10.1"), QStringLiteral("notes"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog, kZeTestWaitMs));
    const QSize offered = dialog.size();
    dialog.setCustomDialogStyle(UpgradeDialogTypeDownloadFailed, QStringLiteral("3.10.1"), QString());
    // Without notes the failed dialog shrinks to its contents.
    QTRY_VERIFY(dialog.height() < offered.height());
    dialog.setCustomDialogStyle(UpgradeDialogTypeNewVersion, QStringLiteral("3.10.1"), QStringLiteral("notes"));
    QVERIFY(shown(&dialog, "pl_note"));
    QVERIFY(shown(&dialog, "horizontalSlider"));
    QCOMPARE(part<QPushButton>(&dialog, "bt_later")->text(), QStringLiteral("稍后提示"));
    QCOMPARE(dialog.layout()->sizeConstraint(), QLayout::SetDefaultConstraint);
    QCOMPARE(dialog.minimumSize(), QSize(520, 342));
    QCOMPARE(dialog.maximumHeight(), 352);
    QTRY_VERIFY(dialog.height() >= 342);
}

// Both offers in English: their titles and buttons, and the version after its caption's blank.
void tst_UpgradeDialogs::englishLooks()
{
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("en_US"), true);
    const auto chinese =
        qScopeGuard([] { ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true); });
    UpgradeDialog compact;
    compact.setCustomDialogStyle(UpgradeDialogTypeNewVersion, QStringLiteral("3.10.1"));
    compact.show();
    QVERIFY(QTest::qWaitForWindowExposed(&compact, kZeTestWaitMs));
    QCOMPARE(labelText(&compact, "lb_title"), QStringLiteral("New version detected"));
    QCOMPARE(labelText(&compact, "lb_version"), QStringLiteral("Software Version: 3.10.1"));
    QCOMPARE(part<QPushButton>(&compact, "bt_ok")->text(), QStringLiteral("Update immediately"));
    QCOMPARE(part<QPushButton>(&compact, "bt_cancel")->text(), QStringLiteral("Prompt later"));
    ZeWidgetShot::save(&compact, QStringLiteral("upgrade-compact-1-en_US"));

    upgrade_detail_dialog detail;
    detail.setCustomDialogStyle(UpgradeDialogTypeNewVersion, QStringLiteral("3.10.1"),
                                QStringLiteral("1. Faster sign-in"));
    detail.show();
    QVERIFY(QTest::qWaitForWindowExposed(&detail, kZeTestWaitMs));
    QCOMPARE(labelText(&detail, "lb_version"), QStringLiteral("version number: 3.10.1"));
    QCOMPARE(part<QPushButton>(&detail, "bt_ok")->text(), QStringLiteral("Update immediately"));
    QCOMPARE(part<QPushButton>(&detail, "bt_later")->text(), QStringLiteral("Prompt later"));
    ZeWidgetShot::save(&detail, QStringLiteral("upgrade-detail-1-en_US"));
}

ZE_TEST_MAIN(tst_UpgradeDialogs)
#include "tst_UpgradeDialogs.moc"
