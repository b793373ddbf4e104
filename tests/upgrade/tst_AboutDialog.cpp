#include "AboutDialog.h"
#include "HomeNoticeHelpers.h"
#include "UpgradeState.h"
#include "UpgradeTestSupport.h"
#include "ZeApplicationObserver.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeTestMain.h"
#include "ZeTextBrowser.h"
#include "ZeTools.h"
#include "ZeWidgetShot.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

template <typename T> T *partAboutDialog(QWidget *dialog, const char *name)
{
    T *found = dialog->findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s in the about dialog", name);
    return found;
}

bool shownAboutDialog(QWidget *dialog, const char *name)
{
    return partAboutDialog<QWidget>(dialog, name)->isVisibleTo(dialog);
}

QString text(QWidget *dialog, const char *name)
{
    return partAboutDialog<QLabel>(dialog, name)->text();
}

QString builtInCopyright()
{
    return QStringLiteral("Copyright © %1 Vemora Technologies. All rights reserved.").arg(ZeTools::getCurrentYear());
}

QString link(const QString &address, const char *label)
{
    return QStringLiteral("<a href=\"%1\"><span style=\"text-decoration:none; color: #3876FF\" >").arg(address)
           + QString::fromUtf8(label);
}

// The dialog lays itself out again after it is shownAboutDialog (the check button's width): the picture is
// taken once that has happened.
void shot(QWidget *dialog, const char *name)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
    ZeWidgetShot::save(dialog, QLatin1String(name));
}

} // namespace

// The about dialog: what the cloud keys show, the copyright line, the agreement links by language
// and the https rule, the upgrade row's looks, the logo and the licence viewer it opens.
class tst_AboutDialog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void cloudKeysShowParts_data();
    void cloudKeysShowParts();
    void copyright_data();
    void copyright();
    void agreementLinks();
    void upgradeRow();
    void logoAndSizes();
    void licenceViewer();
    void englishLooks();

private:
    std::unique_ptr<AboutDialog> _dialog;
};

void tst_AboutDialog::initTestCase()
{
    ZeCloudConfigPresenter::shareInstance();
}

void tst_AboutDialog::init()
{
    // Values stay until a result names them again: every test starts from the keys' defaults.
    HomeNoticeHelpers::setCloud({{QStringLiteral("serviceLicenseUrl"), QStringLiteral("https://www.vemora.test/s")},
                                 {QStringLiteral("privacyLicenseUrl"), QStringLiteral("https://www.vemora.test/p")},
                                 {QStringLiteral("showAppUpgrade"), QStringLiteral("true")},
                                 {QStringLiteral("showCopyRightInfo"), QStringLiteral("true")},
                                 {QStringLiteral("showLicenseInfo"), QStringLiteral("true")},
                                 {QStringLiteral("copyRightContentType"), QStringLiteral("vemoraCopyRight")},
                                 {QStringLiteral("copyRightContent"), QString()}});
    _dialog = std::make_unique<AboutDialog>(nullptr);
    _dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(_dialog.get(), kZeTestWaitMs));
}

void tst_AboutDialog::cleanup()
{
    _dialog.reset();
    ZeCache::instance()->remove(ZeCacheKey::logoUrl());
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true);
}

void tst_AboutDialog::cloudKeysShowParts_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<bool>("visible");
    const QStringList button{QStringLiteral("bt_up")};
    const QStringList copyright{QStringLiteral("label_company")};
    const QStringList links{QStringLiteral("link_server"), QStringLiteral("label_6"), QStringLiteral("link_private")};
    QTest::newRow("upgrade on") << "showAppUpgrade"
                                << "true" << button << true;
    QTest::newRow("upgrade off") << "showAppUpgrade"
                                 << "false" << button << false;
    QTest::newRow("upgrade capitalised") << "showAppUpgrade"
                                         << "True" << button << false;
    QTest::newRow("copyright on") << "showCopyRightInfo"
                                  << "true" << copyright << true;
    QTest::newRow("copyright off") << "showCopyRightInfo"
                                   << "false" << copyright << false;
    QTest::newRow("licences on") << "showLicenseInfo"
                                 << "true" << links << true;
    QTest::newRow("licences off") << "showLicenseInfo"
                                  << "0" << links << false;
}

void tst_AboutDialog::cloudKeysShowParts()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QStringList, parts);
    QFETCH(bool, visible);
    HomeNoticeHelpers::setCloud({{key, value}});
    for (const QString &name : parts)
        QCOMPARE(shownAboutDialog(_dialog.get(), qPrintable(name)), visible);
    // The state line stays as it was.
    QVERIFY(!shownAboutDialog(_dialog.get(), "lb_up"));
}

void tst_AboutDialog::copyright_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("line");
    QTest::newRow("custom text") << "customCopyRight"
                                 << "© Acme"
                                 << "© Acme";
    QTest::newRow("custom, empty") << "customCopyRight" << QString() << QString();
    QTest::newRow("own, with text") << "vemoraCopyRight"
                                    << "© Vemora"
                                    << "© Vemora";
    QTest::newRow("own, empty") << "vemoraCopyRight" << QString() << builtInCopyright();
}

void tst_AboutDialog::copyright()
{
    QFETCH(QString, type);
    QFETCH(QString, content);
    QFETCH(QString, line);
    QCOMPARE(text(_dialog.get(), "label_company"), builtInCopyright());
    HomeNoticeHelpers::setCloud(
        {{QStringLiteral("copyRightContentType"), type}, {QStringLiteral("copyRightContent"), content}});
    QCOMPARE(text(_dialog.get(), "label_company"), line);
}

void tst_AboutDialog::agreementLinks()
{
    QCOMPARE(text(_dialog.get(), "link_server"), link(QStringLiteral("https://www.vemora.test/s"), "《服务协议》"));
    QCOMPARE(text(_dialog.get(), "link_private"), link(QStringLiteral("https://www.vemora.test/p"), "《隐私政策》"));
    QVERIFY(!partAboutDialog<QLabel>(_dialog.get(), "link_server")->openExternalLinks());
    // The type alone changing refreshes the line; so does a new address.
    HomeNoticeHelpers::setCloud({{QStringLiteral("copyRightContent"), QStringLiteral("© Acme")},
                                 {QStringLiteral("serviceLicenseUrl"), QStringLiteral("https://www.vemora.test/s2")}});
    QCOMPARE(text(_dialog.get(), "link_server"), link(QStringLiteral("https://www.vemora.test/s2"), "《服务协议》"));

    // Links open through the dialog, as https pages only.
    UpgradeTestSupport::UrlCatcher browser;
    Q_EMIT partAboutDialog<QLabel>(_dialog.get(), "link_server")->linkActivated(QStringLiteral("https://www.vemora.test/s2"));
    Q_EMIT partAboutDialog<QLabel>(_dialog.get(), "link_private")->linkActivated(QStringLiteral("file:///etc/passwd"));
    Q_EMIT partAboutDialog<QLabel>(_dialog.get(), "link_private")->linkActivated(QStringLiteral("http://www.vemora.test/p"));
    QCOMPARE(browser.opened, QList<QUrl>{QUrl(QStringLiteral("https://www.vemora.test/s2"))});

    // Traditional Chinese has its own texts; English takes the English addresses (an empty one is
    // the Chinese one: the cloud configuration falls back).
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_TW"), true);
    QTRY_COMPARE(text(_dialog.get(), "link_server"),
                 link(QStringLiteral("https://www.vemora.test/s2"), "《服務協議》"));
    QCOMPARE(text(_dialog.get(), "link_private"), link(QStringLiteral("https://www.vemora.test/p"), "《隱私政策》"));
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("en_US"), true);
    HomeNoticeHelpers::setCloud(
        {{QStringLiteral("serviceLicenseUrl"), QStringLiteral("https://www.vemora.test/s")},
         {QStringLiteral("serviceLicenseEnUrl"), QStringLiteral("https://www.vemora.test/en/s")},
         {QStringLiteral("privacyLicenseEnUrl"), QStringLiteral("https://www.vemora.test/en/p")}});
    QTRY_COMPARE(text(_dialog.get(), "link_server"),
                 link(QStringLiteral("https://www.vemora.test/en/s"), "Service Agreement"));
    QCOMPARE(text(_dialog.get(), "link_private"),
             link(QStringLiteral("https://www.vemora.test/en/p"), "Privacy Policy"));
}

void tst_AboutDialog::upgradeRow()
{
    AboutDialog *dialog = _dialog.get();
    QPushButton *check = partAboutDialog<QPushButton>(dialog, "bt_up");
    QSignalSpy clicked(dialog, &AboutDialog::sigUpButtonClicked);
    QTest::mouseClick(check, Qt::LeftButton);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.first().first().toInt(), 1);
    QVERIFY(!check->isEnabled());
    QVERIFY(shownAboutDialog(dialog, "lb_up"));
    dialog->onUpgradeStateChange(UpgradeStateChecking);
    QCOMPARE(text(dialog, "lb_up"), QStringLiteral("检测升级中"));
    shot(dialog, "about-checking");

    // Every other state puts the row back; a later percentage changes only the hidden text.
    for (int state : {UpgradeStateDownloading, UpgradeStateInstalling, UpgradeStateIdle}) {
        dialog->setCheck();
        dialog->onUpgradeStateChange(state);
        QVERIFY(check->isEnabled());
        QVERIFY(!shownAboutDialog(dialog, "lb_up"));
    }
    dialog->onDownloadPercent(37);
    QCOMPARE(text(dialog, "lb_up"), QStringLiteral("下载中: 37%"));
    QVERIFY(!shownAboutDialog(dialog, "lb_up"));
    dialog->onDownloadPercent(101);
    QCOMPARE(text(dialog, "lb_up"), QStringLiteral("下载中: 0%"));
    dialog->onDownloadPercent(-3);
    QCOMPARE(text(dialog, "lb_up"), QStringLiteral("下载中: 0%"));

    dialog->setDownloading();
    QCOMPARE(text(dialog, "lb_up"), QStringLiteral("下载中: "));
    dialog->setUpgrading();
    QCOMPARE(text(dialog, "lb_up"), QStringLiteral("安装中"));
    QVERIFY(!check->isEnabled());
    dialog->setPrivateConfHide();
    QVERIFY(!shownAboutDialog(dialog, "widget_3"));
}

void tst_AboutDialog::logoAndSizes()
{
    AboutDialog *dialog = _dialog.get();
    QCOMPARE(text(dialog, "label_ver"), QStringLiteral("版本号: 3.10.0.23869"));
    QCOMPARE(partAboutDialog<QWidget>(dialog, "label_pic")->size(), QSize(140, 29));
    QCOMPARE(partAboutDialog<QWidget>(dialog, "qt_icon")->size(), QSize(24, 18));
    QPushButton *check = partAboutDialog<QPushButton>(dialog, "bt_up");
    QCOMPARE(check->width(), ZeTools::horizontalAdvance(QFontMetrics(check->font()), check->text()) + 50);
    shot(dialog, "about-zh_CN");

    // A logo of the enterprise comes from its address, in a smaller frame.
    ZeCache::instance()->set(QStringLiteral("https://logo.vemora.test/acme.png"), ZeCacheKey::logoUrl());
    dialog->hide();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog, kZeTestWaitMs));
    QCOMPARE(partAboutDialog<QWidget>(dialog, "label_pic")->size(), QSize(90, 28));
}

void tst_AboutDialog::licenceViewer()
{
    AboutDialog *dialog = _dialog.get();
    // A right press on the licence label does nothing; a left press opens the viewer.
    QTest::mousePress(partAboutDialog<QLabel>(dialog, "label_about"), Qt::RightButton);
    QVERIFY(!dialog->licenceViewer());
    QTest::mousePress(partAboutDialog<QLabel>(dialog, "label_about"), Qt::LeftButton);
    QPointer<ZeTextBrowser> viewer = dialog->licenceViewer();
    QVERIFY(viewer);
    QVERIFY(QTest::qWaitForWindowExposed(viewer, kZeTestWaitMs));
    QCOMPARE(viewer->size(), QSize(420, 480));
    QCOMPARE(viewer->windowModality(), Qt::ApplicationModal);
    QVERIFY(viewer->text().startsWith(QStringLiteral("                   GNU LESSER GENERAL PUBLIC LICENSE")));
    QCOMPARE(QApplication::activeModalWidget(), viewer.data());
    ZeWidgetShot::save(viewer, QStringLiteral("licence-viewer"));
    QTest::mouseClick(viewer->findChild<QPushButton *>(QStringLiteral("bt_close")), Qt::LeftButton);
    QTRY_VERIFY(!viewer);
    QVERIFY(!dialog->licenceViewer());

    // The arrow opens a fresh one.
    QTest::mouseClick(partAboutDialog<QPushButton>(dialog, "bt_rightArrow"), Qt::LeftButton);
    viewer = dialog->licenceViewer();
    QVERIFY(viewer);
    viewer->close();
    QTRY_VERIFY(!viewer);
}

void tst_AboutDialog::englishLooks()
{
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("en_US"), true);
    QTRY_COMPARE(_dialog->windowTitle(), QStringLiteral("About"));
    QCOMPARE(partAboutDialog<QPushButton>(_dialog.get(), "bt_up")->text(), QStringLiteral("Check for Updates"));
    QVERIFY(text(_dialog.get(), "label_ver").startsWith(QStringLiteral("version number: ")));
    _dialog->hide();
    _dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(_dialog.get(), kZeTestWaitMs));
    shot(_dialog.get(), "about-en_US");
}

ZE_TEST_MAIN(tst_AboutDialog)
#include "tst_AboutDialog.moc"
