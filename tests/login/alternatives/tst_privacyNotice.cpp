#include "ZeApplicationObserver.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeTestEnv.h"
#include "ZeTestRun.h"
#include "ZeWidgetShot.h"
#include "privacyNotice.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <cstdio>

namespace {

// Counts the addresses handed to the desktop's browser.
class BrowserSpy : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }
};

// Shows the notice as main does and clicks "Not Now"; with an argument, a callback reports first.
int runRefusal(bool withCallback)
{
    auto *notice = new privacyNotice(nullptr);
    notice->setAttribute(Qt::WA_DeleteOnClose);
    if (withCallback) {
        notice->setCallBack([](bool accepted) {
            std::printf("callback %s\n", accepted ? "true" : "false");
            std::fflush(stdout);
        });
    }
    notice->show();
    QTest::mouseClick(notice->findChild<QPushButton *>(QStringLiteral("bt_no")), Qt::LeftButton);
    std::printf("still running\n");
    return 0;
}

} // namespace

class tst_privacyNotice : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void shownOnlyWhenAskedAndNotAccepted_data();
    void shownOnlyWhenAskedAndNotAccepted();
    void agreementLinksFollowTheLanguage_data();
    void agreementLinksFollowTheLanguage();
    void onlyTheFourUrlKeysRebuildTheText();
    void linkOpensOnceInTheBrowser();
    void selectionIsUndone();
    void acceptStoresAndCallsBack();
    void refusalEndsTheProcessAtOnce_data();
    void refusalEndsTheProcessAtOnce();

private:
    void _setCloud(const QJsonObject &values);
    QTextBrowser *_browser() const { return _notice->findChild<QTextBrowser *>(QStringLiteral("textBrowser")); }

    QTemporaryDir _work;
    QPointer<privacyNotice> _notice;
    BrowserSpy _browserSpy;
};

void tst_privacyNotice::initTestCase()
{
    QVERIFY(QDir::setCurrent(_work.path()));
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &_browserSpy, "open");
}

void tst_privacyNotice::init()
{
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), false);
    _setCloud({{"serviceLicenseUrl", "https://vemora.example/service"},
               {"serviceLicenseEnUrl", "https://vemora.example/en/service"},
               {"privacyLicenseUrl", "https://vemora.example/privacy"},
               {"privacyLicenseEnUrl", "https://vemora.example/en/privacy"}});
    ZeCache::instance()->remove(ZeCacheKey::privacyDisplayed());
    _browserSpy.opened.clear();
}

void tst_privacyNotice::cleanup()
{
    delete _notice;
}

void tst_privacyNotice::_setCloud(const QJsonObject &values)
{
    QFile file(_work.filePath(QStringLiteral("all_config.json")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(values).toJson());
    file.close();
    ZeCloudConfigPresenter::shareInstance()->loadLocalJson();
}

void tst_privacyNotice::shownOnlyWhenAskedAndNotAccepted_data()
{
    QTest::addColumn<QString>("showLicenseInfo");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("loginType");
    QTest::addColumn<bool>("shown");
    QTest::newRow("asked, first use") << "true" << false << "default" << true;
    QTest::newRow("asked, accepted before") << "true" << true << "default" << false;
    QTest::newRow("upper-case TRUE is not asking") << "TRUE" << false << "default" << false;
    QTest::newRow("not asked") << "false" << false << "default" << false;
    QTest::newRow("no value") << "" << false << "default" << false;
    QTest::newRow("customer login type") << "true" << false << "ovik" << false;
}

void tst_privacyNotice::shownOnlyWhenAskedAndNotAccepted()
{
    QFETCH(QString, showLicenseInfo);
    QFETCH(bool, accepted);
    QFETCH(QString, loginType);
    QFETCH(bool, shown);
    QCOMPARE(privacyNotice::isNeeded(accepted, loginType, showLicenseInfo), shown);

    // The same through the store and the cloud configuration (the edition's login type is "default").
    if (loginType != QLatin1String("default"))
        return;
    _setCloud({{"showLicenseInfo", showLicenseInfo}});
    if (accepted)
        ZeCache::instance()->set(true, ZeCacheKey::privacyDisplayed());
    QCOMPARE(privacyNotice::isNeeded(), shown);
}

void tst_privacyNotice::agreementLinksFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("privacy");
    QTest::addColumn<int>("panelHeight");
    QTest::addColumn<QString>("thanks"); // a piece of the thanks text in that language
    QTest::newRow("zh_CN") << "zh_CN" << "https://vemora.example/service" << "https://vemora.example/privacy" << 324
                           << QStringLiteral("感谢您信任并使用Vemora");
    QTest::newRow("en_US") << "en_US" << "https://vemora.example/en/service" << "https://vemora.example/en/privacy"
                           << 354 << QStringLiteral("Thank you for trusting");
    QTest::newRow("zh_TW") << "zh_TW" << "https://vemora.example/service" << "https://vemora.example/privacy" << 324
                           << QStringLiteral("感謝您信任並使用Vemora");
}

void tst_privacyNotice::agreementLinksFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, service);
    QFETCH(QString, privacy);
    QFETCH(int, panelHeight);
    QFETCH(QString, thanks);
    ZeApplicationObserver::instance()->setUpNewTranslator(language, false);
    QCOMPARE(ZeApplicationObserver::instance()->currentLanguage(), language);
    _notice = new privacyNotice(nullptr);
    _notice->setAttribute(Qt::WA_TranslucentBackground);
    _notice->setWindowFlags(Qt::FramelessWindowHint);
    _notice->show();
    QVERIFY(QTest::qWaitForWindowExposed(_notice));

    const QString html = _browser()->toHtml();
    QVERIFY2(html.contains(QStringLiteral("href=\"%1\"").arg(service)), qPrintable(html));
    QVERIFY2(html.contains(QStringLiteral("href=\"%1\"").arg(privacy)), qPrintable(html));
    QVERIFY(_notice->findChild<QLabel *>(QStringLiteral("label_2"))->text().contains(thanks));
    QCOMPARE(_notice->findChild<QWidget *>(QStringLiteral("truewidget"))->height(), panelHeight);
    // The window grows with the taller English panel: its buttons stay whole inside it.
    QCOMPARE(_notice->size(), QSize(524, panelHeight + 4));
    for (const char *name : {"bt_no", "bt_agree"}) {
        const QWidget *button = _notice->findChild<QWidget *>(QLatin1String(name));
        QVERIFY(button);
        const QRect inWindow(button->mapTo(_notice, QPoint()), button->size());
        QVERIFY2(_notice->rect().contains(inWindow), name);
    }
    QVERIFY(!ZeWidgetShot::save(_notice, QStringLiteral("privacyNotice_") + language).isEmpty());
}

void tst_privacyNotice::onlyTheFourUrlKeysRebuildTheText()
{
    _notice = new privacyNotice(nullptr);
    const QString before = _browser()->toHtml();
    _notice->onCloudConfigChanged({{QStringLiteral("showLicenseInfo"), QStringLiteral("https://elsewhere.example")}});
    QCOMPARE(_browser()->toHtml(), before);

    // One changed key rebuilds the whole text; an empty address still leaves the link's text.
    _notice->onCloudConfigChanged({{QStringLiteral("privacyLicenseUrl"), QString()}});
    const QString after = _browser()->toHtml();
    QVERIFY(after.contains(QStringLiteral("href=\"https://vemora.example/service\"")));
    QVERIFY(!after.contains(QStringLiteral("https://vemora.example/privacy")));
    QVERIFY(_browser()->toPlainText().contains(QStringLiteral("《隐私政策》")));
}

void tst_privacyNotice::linkOpensOnceInTheBrowser()
{
    _notice = new privacyNotice(nullptr);
    // Rebuilt several times, the text still has one connection to the browser.
    _setCloud({{"serviceLicenseUrl", "https://vemora.example/service2"}});
    _setCloud({{"serviceLicenseUrl", "https://vemora.example/service3"}});
    const QString before = _browser()->toHtml();
    Q_EMIT _browser()->anchorClicked(QUrl(QStringLiteral("https://vemora.example/service3")));
    QCOMPARE(_browserSpy.opened, QList<QUrl>{QUrl(QStringLiteral("https://vemora.example/service3"))});
    QCOMPARE(_browser()->toHtml(), before);
}

void tst_privacyNotice::selectionIsUndone()
{
    _notice = new privacyNotice(nullptr);
    _notice->show();
    _browser()->selectAll();
    QVERIFY(!_browser()->textCursor().hasSelection());
}

void tst_privacyNotice::acceptStoresAndCallsBack()
{
    QList<bool> answers;
    _notice = new privacyNotice(nullptr);
    _notice->setAttribute(Qt::WA_DeleteOnClose);
    _notice->setCallBack([&answers](bool accepted) { answers << accepted; });
    _notice->show();
    QVERIFY(QTest::qWaitForWindowExposed(_notice));
    QTest::mouseClick(_notice->findChild<QPushButton *>(QStringLiteral("bt_agree")), Qt::LeftButton);
    QCOMPARE(answers, QList<bool>{true});
    QVERIFY(ZeCache::instance()->getBool(ZeCacheKey::privacyDisplayed(), false));
    QTRY_VERIFY(!_notice); // closed and deleted

    // Without a callback the acceptance is still stored.
    ZeCache::instance()->remove(ZeCacheKey::privacyDisplayed());
    _notice = new privacyNotice(nullptr);
    _notice->show();
    QTest::mouseClick(_notice->findChild<QPushButton *>(QStringLiteral("bt_agree")), Qt::LeftButton);
    QVERIFY(ZeCache::instance()->getBool(ZeCacheKey::privacyDisplayed(), false));
    QVERIFY(!_notice->isVisible());
}

void tst_privacyNotice::refusalEndsTheProcessAtOnce_data()
{
    QTest::addColumn<bool>("withCallback");
    QTest::newRow("with callback") << true;
    QTest::newRow("without callback") << false;
}

void tst_privacyNotice::refusalEndsTheProcessAtOnce()
{
    QFETCH(bool, withCallback);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ZE_PRIVACY_REFUSE"), withCallback ? QStringLiteral("callback") : QStringLiteral("1"));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(), QStringList());
    QVERIFY(process.waitForFinished(30000));
    // Killed, not ended: nothing ran after the click.
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    const QByteArray output = process.readAllStandardOutput();
    QCOMPARE(output, withCallback ? QByteArray("callback false\n") : QByteArray());
    QVERIFY(!ZeCache::instance()->getBool(ZeCacheKey::privacyDisplayed(), false));
}

int main(int argc, char *argv[])
{
    // The refusing child shares the test's private home; it is killed before it could clean up.
    const bool refusal = qEnvironmentVariableIsSet("ZE_PRIVACY_REFUSE");
    if (!refusal)
        ZeTestEnv::setUp();
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (refusal)
        return runRefusal(qgetenv("ZE_PRIVACY_REFUSE") == "callback");
    tst_privacyNotice test;
    return ZeTestRun::exec(&test, argc, argv);
}

#include "tst_privacyNotice.moc"
