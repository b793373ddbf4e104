#include "FeedbackSettingsPage.h"
#include "HomeTestSession.h"
#include "HomeWidget.h"
#include "ManagerSettingPage.h"
#include "SettingsTestSupport.h"
#include "Ui_HomeWidget.h"
#include "ZeApplicationObserver.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeDialog.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"
#include "ui_FeedbackSettingsPage.h"
#include "ui_ManagerSettingPage.h"

#include <QDesktopServices>
#include <QLabel>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

constexpr int kFeedbackLogUploadSlot = 141;

} // namespace

// Receives the addresses the desktop is asked to open.
class FeedbackUrlSink : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }
};

// The feedback and management settings pages inside the signed-in home window.
class tst_FeedbackManagerPages : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void submitFollowsTheText();
    void commentHintIsFainterThanAComment();
    void uploadSendsOneLineAndClearsOnSuccess();
    void failureKeepsTheComment();
    void uploadWithoutOutcomeTimesOut();
    void toastsClearOfTheTexts_data();
    void toastsClearOfTheTexts();
    void contactLines_data();
    void contactLines();
    void callDialog_data();
    void callDialog();
    void consoleAddress_data();
    void consoleAddress();
    void screenshots();

private:
    Ui_FeedbackSettingsPage *ui() const { return _page->form(); }
    HomeTestSession _session;
    QPointer<HomeWidget> _home;
    QPointer<FeedbackSettingsPage> _page;
    FeedbackUrlSink _sink;
    std::unique_ptr<QTemporaryFile> _installSettings;
};

void tst_FeedbackManagerPages::initTestCase()
{
    // The program has its application observer from its start, before any window.
    ZeApplicationObserver::instance();
    QString error;
    QVERIFY2(_session.start(&error), qPrintable(error));
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &_sink, "open");
}

void tst_FeedbackManagerPages::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    _session.finish();
}

void tst_FeedbackManagerPages::init()
{
    _home = SettingsTestSupport::showSettings(_session, [](HomeWidget *home) -> QAbstractButton * { return home->form()->ckbt_set_feedback; });
    QVERIFY(_home);
    _page = _home->findChild<FeedbackSettingsPage *>();
    QVERIFY(_page);
    QTRY_VERIFY(_page->isVisible());
    _sink.opened.clear();
}

void tst_FeedbackManagerPages::cleanup()
{
    _session.standin.clearAnswer(kFeedbackLogUploadSlot);
    delete _home;
    _session.settle();
    qunsetenv("VEMORA_INSTALL_SETTINGS");
    _installSettings.reset();
}

void tst_FeedbackManagerPages::submitFollowsTheText()
{
    QVERIFY(!ui()->pushButton->isEnabled());
    QTest::keyClicks(ui()->textEdit, QStringLiteral(" "));
    QVERIFY(ui()->pushButton->isEnabled());
    ui()->textEdit->clear();
    QVERIFY(!ui()->pushButton->isEnabled());
}

void tst_FeedbackManagerPages::commentHintIsFainterThanAComment()
{
    // An empty box with a disabled submit button must not look as if a comment were written.
    QVERIFY(ui()->textEdit->toPlainText().isEmpty());
    QVERIFY(!ui()->textEdit->placeholderText().isEmpty());
    const QPalette palette = ui()->textEdit->palette();
    const QColor hint = palette.color(QPalette::Active, QPalette::PlaceholderText);
    QVERIFY2(hint.alpha() < palette.color(QPalette::Active, QPalette::Text).alpha(),
             qPrintable(hint.name(QColor::HexArgb)));
}

void tst_FeedbackManagerPages::uploadSendsOneLineAndClearsOnSuccess()
{
    ui()->textEdit->setPlainText(QStringLiteral("first\nsecond\t third"));
    QTest::mouseClick(ui()->pushButton, Qt::LeftButton);
    QCOMPARE(SettingsTestSupport::toastText(), QStringLiteral("日志上传中"));
    QVERIFY(!ui()->textEdit->isEnabled());
    QVERIFY(!ui()->pushButton->isEnabled());
    QCOMPARE(ui()->textEdit->toPlainText(), QStringLiteral("first\nsecond\t third"));
    QCOMPARE(_session.lastArguments(kFeedbackLogUploadSlot).value("text").toString(),
             QStringLiteral("firstsecond\t third"));
    // The stand-in answers after a second.
    QTRY_COMPARE(SettingsTestSupport::toastText(), QStringLiteral("上传成功"));
    QVERIFY(ui()->textEdit->toPlainText().isEmpty());
    QVERIFY(!ui()->textEdit->isEnabled());
    QVERIFY(_page->reenableTimer()->isActive());
    QCOMPARE(_page->reenableTimer()->interval(), 2000);
    SettingsTestSupport::fire(_page->reenableTimer());
    QVERIFY(ui()->textEdit->isEnabled());

    // An outcome of an upload started elsewhere changes nothing.
    _page->reenableTimer()->stop();
    _session.inject([](OrvaSDK::IOrvaSDKCallbacks *cb) { cb->onLogUploadResult(OrvaSDK::ZeLogUploadResult()); });
    QVERIFY(!_page->reenableTimer()->isActive());
}

void tst_FeedbackManagerPages::toastsClearOfTheTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Chinese") << QStringLiteral("zh_CN");
    QTest::newRow("English") << QStringLiteral("en_US");
}

void tst_FeedbackManagerPages::toastsClearOfTheTexts()
{
    QFETCH(QString, language);
    SettingsTestSupport::switchLanguage(language);
    const auto chinese = qScopeGuard([] { SettingsTestSupport::switchLanguage(QStringLiteral("zh_CN")); });
    ui()->textEdit->setPlainText(QStringLiteral("A comment"));
    QTest::mouseClick(ui()->pushButton, Qt::LeftButton);
    // The upload's notice and then its outcome, each over the page, lie clear of the comment, the
    // button and every contact line, and inside the page.
    for (const char *source : {"日志上传中", "上传成功"}) {
        const QString text = QCoreApplication::translate("FeedbackSettingsPage", source);
        QTRY_COMPARE(SettingsTestSupport::toastText(), text);
        QWidget *toast = SettingsTestSupport::toastWidget();
        QTRY_VERIFY(toast->isVisible());
        const QRect placed(toast->mapTo(_page, QPoint(0, 0)), toast->size());
        ZeWidgetShot::saveFromScreen(_home, QStringLiteral("settings_feedback_toast_%1_%2").arg(language, qstrcmp(source, "上传成功") == 0 ? QStringLiteral("done") : QStringLiteral("uploading")));
        QVERIFY2(_page->rect().contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height())));
        for (QWidget *line : std::initializer_list<QWidget *>{ui()->textEdit, ui()->pushButton, ui()->label, ui()->label_2,
                                                             ui()->videoservice_label, ui()->label_4, ui()->label_3}) {
            if (!line->isVisible())
                continue;
            const QRect taken(line->mapTo(_page, QPoint(0, 0)), line->size());
            QVERIFY2(!placed.intersects(taken),
                     qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 under the toast at %6,%7 %8x%9")
                                    .arg(line->objectName()).arg(taken.x()).arg(taken.y()).arg(taken.width())
                                    .arg(taken.height()).arg(placed.x()).arg(placed.y()).arg(placed.width())
                                    .arg(placed.height())));
        }
    }
}

void tst_FeedbackManagerPages::failureKeepsTheComment()
{
    _session.standin.setAnswer(kFeedbackLogUploadSlot, 0, [](OrvaSDK::IOrvaSDKCallbacks *cb) {
        OrvaSDK::ZeLogUploadResult result;
        result.code = 500;
        cb->onLogUploadResult(result);
    });
    ui()->textEdit->setPlainText(QStringLiteral("keep me"));
    QTest::mouseClick(ui()->pushButton, Qt::LeftButton);
    QTRY_COMPARE(SettingsTestSupport::toastText(), QStringLiteral("上传失败"));
    QCOMPARE(ui()->textEdit->toPlainText(), QStringLiteral("keep me"));
    SettingsTestSupport::fire(_page->reenableTimer());
    QVERIFY(ui()->textEdit->isEnabled());
    QVERIFY(ui()->pushButton->isEnabled());
}

void tst_FeedbackManagerPages::uploadWithoutOutcomeTimesOut()
{
    _session.standin.setAnswer(kFeedbackLogUploadSlot, 0, {});
    ui()->textEdit->setPlainText(QStringLiteral("lost on the way"));
    QTest::mouseClick(ui()->pushButton, Qt::LeftButton);
    _session.settle();
    QTimer *timeout = _page->uploadTimeoutTimer();
    QVERIFY(timeout->isActive());
    QCOMPARE(timeout->interval(), 60000);
    SettingsTestSupport::fire(timeout);
    QCOMPARE(SettingsTestSupport::toastText(), QStringLiteral("上传失败"));
    QCOMPARE(ui()->textEdit->toPlainText(), QStringLiteral("lost on the way"));
    SettingsTestSupport::fire(_page->reenableTimer());
    QVERIFY(ui()->textEdit->isEnabled());
    // A late success is not taken for this upload.
    _session.inject([](OrvaSDK::IOrvaSDKCallbacks *cb) { cb->onLogUploadResult(OrvaSDK::ZeLogUploadResult()); });
    QCOMPARE(ui()->textEdit->toPlainText(), QStringLiteral("lost on the way"));
    QVERIFY(!_page->reenableTimer()->isActive());
}

void tst_FeedbackManagerPages::contactLines_data()
{
    QTest::addColumn<QString>("showVideo");
    QTest::addColumn<bool>("entry");
    QTest::addColumn<QString>("showPhone");
    QTest::addColumn<bool>("videoShown");
    QTest::addColumn<bool>("phoneShown");
    QTest::newRow("both on") << "true" << true << "true" << true << true;
    QTest::newRow("video key on, entry off") << "true" << false << "false" << false << false;
    QTest::newRow("video key in other case") << "True" << true << "true" << false << true;
}

void tst_FeedbackManagerPages::contactLines()
{
    QFETCH(QString, showVideo);
    QFETCH(bool, entry);
    QFETCH(QString, showPhone);
    QFETCH(bool, videoShown);
    QFETCH(bool, phoneShown);
    ZeCache::instance()->set(entry, ZeCacheKey::uiconfigVideoServiceEntry());
    SettingsTestSupport::setCloudValues({{"showServiceVideo", showVideo},
                                         {"showServicePhone", showPhone},
                                         {"servicePhoneNumber", "400-100-2000"}});
    _page->onRefreshFeatures(); // as a client configuration answer does
    QCOMPARE(!ui()->videoservice_label->isHidden(), videoShown);
    QCOMPARE(!ui()->label_4->isHidden(), phoneShown);
    QCOMPARE(ui()->label_4->text(), QStringLiteral("电话客服：400-100-2000"));
    SettingsTestSupport::switchLanguage(QStringLiteral("en_US"));
    QCOMPARE(ui()->label_4->text(), QStringLiteral("Customer hotline: 400-100-2000"));
    ZeCache::instance()->set(true, ZeCacheKey::uiconfigVideoServiceEntry());
}

void tst_FeedbackManagerPages::callDialog_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("subtitle");
    QTest::newRow("zh_CN, the service desk") << "zh_CN" << "4000001" << "呼叫视频客服4000001?";
    QTest::newRow("en_US names no number") << "en_US" << "4000001"
                                           << "Do you want to call customer service for consulting?";
    QTest::newRow("empty number: the built-in one") << "zh_CN" << "" << "呼叫视频客服10001?";
}

void tst_FeedbackManagerPages::callDialog()
{
    QFETCH(QString, language);
    QFETCH(QString, number);
    QFETCH(QString, subtitle);
    SettingsTestSupport::switchLanguage(language);
    SettingsTestSupport::setCloudValues({{"serviceVideoNumber", number}, {"showServiceVideo", "true"}});
    const QString called = number.isEmpty() ? QStringLiteral("10001") : number;
    QVERIFY(ui()->videoservice_label->text().contains(QStringLiteral(">%1</a>").arg(called)));
    // The home window would place the call; this test checks what the page asks for.
    disconnect(_page.data(), &FeedbackSettingsPage::sigMeetingStart, _home.data(), nullptr);
    QSignalSpy calls(_page.data(), &FeedbackSettingsPage::sigMeetingStart);
    ZeCache::instance()->set(false, ZeCacheKey::useMicCameraMuteDefault());
    QString shown;
    SettingsTestSupport::answerDialog(this, 1, [&shown, language](ZeDialog *dialog) {
        for (QLabel *label : dialog->findChildren<QLabel *>()) {
            if (label->isVisible() && label->text().contains(QLatin1Char('?')))
                shown = label->text();
        }
        ZeWidgetShot::save(dialog, QStringLiteral("settings_feedback_call_%1").arg(language));
    });
    Q_EMIT ui()->videoservice_label->linkActivated(QStringLiteral("https://www.vemora.com"));
    QCOMPARE(shown, subtitle);
    QCOMPARE(calls.count(), 1);
    QCOMPARE(calls.at(0).at(0).toString(), called);
    QVERIFY(ZeCache::instance()->getBool(ZeCacheKey::useMicCameraMuteDefault(), false));
    QVERIFY(_sink.opened.isEmpty());
    SettingsTestSupport::setCloudValues({{"serviceVideoNumber", "4000001"}});
}

void tst_FeedbackManagerPages::consoleAddress_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QString>("address");
    QTest::newRow("default host") << QByteArray() << "https://console.vemora.test/console";
    QTest::newRow("installation host") << QByteArray("[web]\nconsoleHost=admin.acme.test\n")
                                       << "https://admin.acme.test/console";
    QTest::newRow("a host with a path is refused") << QByteArray("[web]\nconsoleHost=evil.test/x?y\n") << "";
}

void tst_FeedbackManagerPages::consoleAddress()
{
    QFETCH(QByteArray, settings);
    QFETCH(QString, address);
    if (!settings.isEmpty()) {
        _installSettings = std::make_unique<QTemporaryFile>();
        QVERIFY(_installSettings->open());
        _installSettings->write(settings);
        _installSettings->flush();
        qputenv("VEMORA_INSTALL_SETTINGS", _installSettings->fileName().toLocal8Bit());
    }
    QCOMPARE(ManagerSettingPage::consoleAddress(), address);
    ManagerSettingPage *page = _home->findChild<ManagerSettingPage *>();
    QVERIFY(page);
    for (int click = 1; click <= 2; ++click) {
        page->form()->enter_button->click();
        QCOMPARE(_sink.opened.size(), address.isEmpty() ? 0 : click);
    }
    if (!address.isEmpty())
        QCOMPARE(_sink.opened.last(), QUrl(address));
}

void tst_FeedbackManagerPages::screenshots()
{
    ManagerSettingPage *manager = _home->findChild<ManagerSettingPage *>();
    for (const char *language : {"zh_CN", "en_US"}) {
        SettingsTestSupport::switchLanguage(QLatin1String(language));
        QTest::mouseClick(_home->form()->ckbt_set_feedback, Qt::LeftButton);
        QTRY_VERIFY(_page->isVisible());
        QVERIFY(!ZeWidgetShot::save(_home, QStringLiteral("settings_feedback_%1").arg(language)).isEmpty());
        // The management page is shown the way its entry shows it, whatever the account's right.
        _home->findChild<QStackedWidget *>(QStringLiteral("setStackedWidget"))->setCurrentWidget(manager);
        QTRY_VERIFY(manager->isVisible());
        QVERIFY(!ZeWidgetShot::save(_home, QStringLiteral("settings_manager_%1").arg(language)).isEmpty());
    }
}

ZE_TEST_MAIN(tst_FeedbackManagerPages)
#include "tst_FeedbackManagerPages.moc"
