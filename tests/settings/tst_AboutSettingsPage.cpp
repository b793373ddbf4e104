#include "AboutSettingsPage.h"
#include "DialogContext.h"
#include "HomeTestSession.h"
#include "HomeWidget.h"
#include "SettingsTestSupport.h"
#include "Ui_HomeWidget.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeImageView.h"
#include "ZeTestMain.h"
#include "ZeTextBrowser.h"
#include "ZeTools.h"
#include "ZeWidgetShot.h"
#include "ui_AboutSettingsPage.h"

#include <QDesktopServices>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

namespace {

constexpr int kAboutDownloadSlot = 185;
const char kAboutLogo[] = "https://logo.vemora.test/acme/logo.png?v=2";

} // namespace

// Receives the addresses the desktop is asked to open.
class AboutUrlSink : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }
};

// The about settings page inside the signed-in home window.
class tst_AboutSettingsPage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void upgradeButtonFollowsItsKey_data();
    void upgradeButtonFollowsItsKey();
    void copyrightLine_data();
    void copyrightLine();
    void linksPerLanguage_data();
    void linksPerLanguage();
    void linksOpenOnlyHttpsPages();
    void builtInAndCustomLogo();
    void builtInLogoSpellsTheName();
    void upgradeLookFollowsTheDialogContext();
    void licenceViewerIsCentred();
    void screenshots();

private:
    Ui_AboutSettingsPage *ui() const { return _page->form(); }
    void _show();
    HomeTestSession _session;
    QPointer<HomeWidget> _home;
    QPointer<AboutSettingsPage> _page;
    AboutUrlSink _sink;
};

void tst_AboutSettingsPage::initTestCase()
{
    QString error;
    QVERIFY2(_session.start(&error), qPrintable(error));
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &_sink, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &_sink, "open");
}

void tst_AboutSettingsPage::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    _session.finish();
}

void tst_AboutSettingsPage::init()
{
    ZeCache::instance()->set(QString(), ZeCacheKey::logoUrl());
    _home = SettingsTestSupport::showSettings(_session);
    QVERIFY(_home);
    _page = _home->findChild<AboutSettingsPage *>();
    QVERIFY(_page);
    _sink.opened.clear();
}

void tst_AboutSettingsPage::cleanup()
{
    delete _home;
    _session.settle();
}

void tst_AboutSettingsPage::_show()
{
    QTest::mouseClick(_home->form()->ckbt_set, Qt::LeftButton);
    QTest::mouseClick(_home->form()->ckbt_set_about, Qt::LeftButton);
    QTRY_VERIFY(_page->isVisible());
}

void tst_AboutSettingsPage::upgradeButtonFollowsItsKey_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("shown");
    QTest::newRow("true") << "true" << true;
    QTest::newRow("other letter case") << "True" << false;
    QTest::newRow("false") << "false" << false;
}

void tst_AboutSettingsPage::upgradeButtonFollowsItsKey()
{
    QFETCH(QString, value);
    QFETCH(bool, shown);
    SettingsTestSupport::setCloudValues({{"showAppUpgrade", value}});
    QCOMPARE(!ui()->bt_up->isHidden(), shown);
    SettingsTestSupport::setCloudValues({{"showAppUpgrade", "true"}});
}

void tst_AboutSettingsPage::copyrightLine_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("shown");
    // The About dialog's line: both name the edition's company.
    const QString builtIn =
        QStringLiteral("Copyright © %1 Vemora Technologies. All rights reserved.").arg(ZeTools::getCurrentYear());
    QTest::newRow("own type, no text: built-in line") << "vemoraCopyRight" << "" << builtIn;
    QTest::newRow("own type with a text") << "vemoraCopyRight" << "© ACME" << "© ACME";
    QTest::newRow("custom type, no text: empty") << "customCopyRight" << "" << "";
    QTest::newRow("custom type with a text") << "customCopyRight" << "© ACME" << "© ACME";
}

void tst_AboutSettingsPage::copyrightLine()
{
    QFETCH(QString, type);
    QFETCH(QString, content);
    QFETCH(QString, shown);
    SettingsTestSupport::setCloudValues({{"copyRightContentType", type}, {"copyRightContent", content}});
    QCOMPARE(ui()->label_company->text(), shown);
    // A page made now starts with the built-in line whatever the cloud holds.
    AboutSettingsPage fresh;
    QCOMPARE(fresh.form()->label_company->text(), AboutSettingsPage::builtInCopyright());
    SettingsTestSupport::setCloudValues({{"copyRightContentType", "vemoraCopyRight"}, {"copyRightContent", ""}});
}

void tst_AboutSettingsPage::linksPerLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("privacy");
    QTest::newRow("zh_CN") << "zh_CN" << "《服务协议》" << "《隐私政策》";
    QTest::newRow("en_US") << "en_US" << "Service Agreement" << "Privacy Policy";
}

void tst_AboutSettingsPage::linksPerLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, service);
    QFETCH(QString, privacy);
    SettingsTestSupport::setCloudValues({{"serviceLicenseUrl", "https://a.vemora.test/zh-service"},
                                         {"privacyLicenseUrl", "https://a.vemora.test/zh-privacy"},
                                         {"serviceLicenseEnUrl", "https://a.vemora.test/en-service"},
                                         {"privacyLicenseEnUrl", "https://a.vemora.test/en-privacy"}});
    SettingsTestSupport::switchLanguage(language);
    const QString prefix = language == QLatin1String("en_US") ? "en" : "zh";
    QVERIFY(ui()->link_server_2->text().endsWith(service));
    QVERIFY(ui()->link_server_2->text().contains(QStringLiteral("https://a.vemora.test/%1-service").arg(prefix)));
    QVERIFY(ui()->link_private_2->text().endsWith(privacy));
    QVERIFY(ui()->link_private_2->text().contains(QStringLiteral("https://a.vemora.test/%1-privacy").arg(prefix)));
}

void tst_AboutSettingsPage::linksOpenOnlyHttpsPages()
{
    SettingsTestSupport::setCloudValues({{"serviceLicenseUrl", "file:///etc/passwd"},
                                         {"privacyLicenseUrl", "https://a.vemora.test/privacy"}});
    QVERIFY(ui()->link_server_2->text().contains(QStringLiteral("file:///etc/passwd")));
    Q_EMIT ui()->link_server_2->linkActivated(QStringLiteral("file:///etc/passwd"));
    Q_EMIT ui()->link_private_2->linkActivated(QStringLiteral("https://a.vemora.test/privacy"));
    QCOMPARE(_sink.opened, QList<QUrl>{QUrl(QStringLiteral("https://a.vemora.test/privacy"))});
    QVERIFY(!ui()->link_server_2->openExternalLinks());
}

void tst_AboutSettingsPage::builtInAndCustomLogo()
{
    ZeImageView *logo = ui()->logo_view;
    const QPixmap builtIn(QStringLiteral(":/res/SettingsPage/ic_about_page_logo.png"));
    QCOMPARE(logo->size(), QSize(180, qRound(builtIn.height() * 180.0 / builtIn.width())));

    // While the page is hidden the address is only kept.
    const int downloads = _session.requests(kAboutDownloadSlot);
    OrvaSDK::ZeClientConfigResult result;
    result.customLogoUrl() = kAboutLogo;
    _page->onClientConfigCallback(result);
    QCOMPARE(ZeCache::instance()->getString(ZeCacheKey::logoUrl()), QString(kAboutLogo));
    QCOMPARE(logo->width(), 180);
    OrvaSDK::ZeClientConfigResult failed;
    failed.code = 1;
    failed.customLogoUrl() = "https://logo.vemora.test/other.png";
    _page->onClientConfigCallback(failed);
    QCOMPARE(ZeCache::instance()->getString(ZeCacheKey::logoUrl()), QString(kAboutLogo));

    _show();
    QCOMPARE(logo->size(), QSize(90, 28));
    QTRY_VERIFY(_session.requests(kAboutDownloadSlot) > downloads);
    QCOMPARE(_session.lastArguments(kAboutDownloadSlot).value("url").toString(),
             QStringLiteral("https://logo.vemora.test/acme/logo.png"));
    _session.settle();

    // A language change keeps the enterprise's logo.
    SettingsTestSupport::switchLanguage(QStringLiteral("en_US"));
    QCOMPARE(logo->size(), QSize(90, 28));
}

void tst_AboutSettingsPage::builtInLogoSpellsTheName()
{
    _show();
    // Right of the badge the product's name is written: letters reach different heights (the
    // capital V above the e), where blocks standing in for a word would all start on one line.
    const QImage picture = ui()->logo_view->succeededPixmap().toImage();
    QVERIFY(!picture.isNull());
    QSet<int> tops;
    int darkColumns = 0;
    for (int x = picture.height() + picture.height() / 4; x < picture.width(); ++x) {
        for (int y = 0; y < picture.height(); ++y) {
            const QColor colour = picture.pixelColor(x, y);
            if (colour.alpha() > 200 && colour.lightness() < 100) {
                tops.insert(y);
                ++darkColumns;
                break;
            }
        }
    }
    QVERIFY2(darkColumns > picture.width() / 4, "no word right of the badge");
    QVERIFY2(tops.size() > 3, "the word mark is made of even blocks");
    ZeWidgetShot::save(ui()->logo_view, QStringLiteral("settings_about_logo"));
}

void tst_AboutSettingsPage::upgradeLookFollowsTheDialogContext()
{
    _show();
    QSignalSpy checks(_page.data(), &AboutSettingsPage::sigUpButtonClicked);
    // The home window's own connection would start a real check; the page's part is the signal.
    disconnect(_page.data(), &AboutSettingsPage::sigUpButtonClicked, DialogContext::getInstance(), nullptr);
    QTest::mouseClick(ui()->bt_up, Qt::LeftButton);
    QCOMPARE(checks.count(), 1);
    QCOMPARE(checks.at(0).at(0).value<UpgradeCheckFromType>(), UpgradeCheckFromAboutPage);
    QVERIFY(!ui()->bt_up->isEnabled());
    QVERIFY(ui()->lb_up->isVisible());
    Q_EMIT DialogContext::getInstance()->sigUpgradeState(1);
    QVERIFY(!ui()->bt_up->isEnabled());
    QCOMPARE(ui()->lb_up->text(), QStringLiteral("检查升级中"));
    Q_EMIT DialogContext::getInstance()->sigUpgradeState(2);
    QVERIFY(ui()->bt_up->isEnabled());
    QVERIFY(ui()->lb_up->isHidden());
    _page->setCheck();
    Q_EMIT DialogContext::getInstance()->sigLoadUpgradeState(true);
    QVERIFY(ui()->bt_up->isEnabled());
}

void tst_AboutSettingsPage::licenceViewerIsCentred()
{
    _show();
    QTest::mouseClick(ui()->label_about, Qt::LeftButton);
    QPointer<ZeTextBrowser> viewer = _page->licenceViewer();
    QVERIFY(viewer);
    QTRY_VERIFY(viewer->isVisible());
    QCOMPARE(viewer->size(), QSize(420, 480));
    const QPoint topLeft = _page->mapToGlobal(QPoint(0, 0));
    const QPoint centred(topLeft.x() + (_page->width() - 420) / 2, topLeft.y() + (_page->height() - 480) / 2);
    // The frameless viewer's own placement may round by a pixel.
    QVERIFY2((viewer->pos() - centred).manhattanLength() <= 2, qPrintable(QStringLiteral("%1,%2").arg(viewer->x()).arg(viewer->y())));
    QVERIFY(viewer->text().contains(QStringLiteral("GNU LESSER GENERAL PUBLIC LICENSE")));
    QVERIFY(!ZeWidgetShot::save(viewer, QStringLiteral("settings_about_licence")).isEmpty());
    viewer->close();
    QTRY_VERIFY(!viewer);
    ui()->bt_rightArrow->click();
    QVERIFY(_page->licenceViewer());
    _page->licenceViewer()->close();
}

void tst_AboutSettingsPage::screenshots()
{
    _show();
    for (const char *language : {"zh_CN", "en_US"}) {
        SettingsTestSupport::switchLanguage(QLatin1String(language));
        // The page was on the screen when the language changed: its button fits its new text,
        // and the logo keeps its picture's shape.
        QCOMPARE(ui()->bt_up->width(), ui()->bt_up->fontMetrics().horizontalAdvance(ui()->bt_up->text()) + 50);
        QCOMPARE(ui()->logo_view->size(), QSize(180, 37));
        QVERIFY(!ZeWidgetShot::save(_home, QStringLiteral("settings_about_%1").arg(language)).isEmpty());
    }
}

ZE_TEST_MAIN(tst_AboutSettingsPage)
#include "tst_AboutSettingsPage.moc"
