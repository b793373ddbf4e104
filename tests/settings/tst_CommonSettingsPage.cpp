#include "CommonSettingsPage.h"
#include "HomeTestSession.h"
#include "HomeWidget.h"
#include "OrvaSdkAdaptor.h"
#include "SettingsTestSupport.h"
#include "UIConfig.h"
#include "Ui_HomeWidget.h"
#include "ZeBubbleWidget.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeDialog.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"
#include "ui_CommonSettingsPage.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

namespace CommonSlots {
constexpr int netTest = 7;
constexpr int saveRouteCode = 9;
constexpr int deleteRouteCode = 10;
constexpr int updateProfile = 31;
constexpr int setLowPerfMode = 216;
} // namespace CommonSlots

} // namespace

// The general settings page inside the signed-in home window, against the stand-in engine.
class tst_CommonSettingsPage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void formBuildsTheTwelveSections();
    void retranslateOverwritesPageTexts();
    void filterName_data();
    void filterName();
    void typingCleansTheName();
    void nameAnswers_data();
    void nameAnswers();
    void unchangedOrShortNameIsNotSent();
    void emailStates_data();
    void emailStates();
    void emailChangeShowsTheDialogAndFollowsValidation();
    void emailButtonAfterEditingTheName();
    void hostRule_data();
    void hostRule();
    void serverChangeLogsOut();
    void routesAreNumberedAndTranslated();
    void routeChoiceAndFailures();
    void chosenRouteIsShownAfterAReload();
    void autoLoginText_data();
    void autoLoginText();
    void shareAudioKeepsTheOtherBits();
    void energySavingModeReachesTheEngine();
    void tipBubblesSitOverTheirButtons();
    void screenshots();

private:
    Ui_CommonSettingsPage *ui() const { return _page->form(); }
    HomeTestSession _session;
    QPointer<HomeWidget> _home;
    QPointer<CommonSettingsPage> _page;
};

void tst_CommonSettingsPage::initTestCase()
{
    QString error;
    QVERIFY2(_session.start(&error), qPrintable(error));
}

void tst_CommonSettingsPage::cleanupTestCase()
{
    _session.finish();
}

void tst_CommonSettingsPage::init()
{
    _home = SettingsTestSupport::showSettings(_session, [](HomeWidget *home) -> QAbstractButton * { return home->form()->ckbt_set_general; });
    QVERIFY(_home);
    _page = _home->commonSettingsPage();
    QTRY_VERIFY(_page->isVisible());
}

void tst_CommonSettingsPage::cleanup()
{
    _session.standin.clearAnswer(CommonSlots::updateProfile);
    _session.standin.clearAnswer(CommonSlots::saveRouteCode);
    delete _home;
    _session.settle();
}

void tst_CommonSettingsPage::formBuildsTheTwelveSections()
{
    const QStringList sections = {"widget_4", "widget_email", "widget_5",  "widget_6",  "widget_7",
                                  "widget_8", "widget_9",     "widget_10", "widget_11", "face_view",
                                  "widget_share_content", "widget_mode"};
    QWidget named;
    named.setObjectName(QStringLiteral("keptName"));
    Ui_CommonSettingsPage form;
    form.setupUi(&named);
    QCOMPARE(named.objectName(), QStringLiteral("keptName"));
    QCOMPARE(named.size(), QSize(877, 731));
    QVERIFY(form.scrollArea->widgetResizable());
    QLayout *column = form.scrollAreaWidgetContents->layout();
    QStringList order;
    for (int i = 0; i < column->count(); ++i) {
        if (QWidget *w = column->itemAt(i)->widget())
            order << w->objectName();
    }
    QCOMPARE(order, sections);
    QCOMPARE(form.et_name->minimumHeight(), 32);
    QCOMPARE(form.bt_change_email->minimumSize(), QSize(100, 32));
    QVERIFY(form.lb_symbol->font().bold());
}

void tst_CommonSettingsPage::retranslateOverwritesPageTexts()
{
    ui()->error_label->setText(QStringLiteral("page text"));
    SettingsTestSupport::switchLanguage(QStringLiteral("en_US"));
    QCOMPARE(ui()->error_label->text(), QStringLiteral("TextLabel"));
    QCOMPARE(ui()->bt_set_proxy->text(), QStringLiteral("Set Up Proxy"));
    QCOMPARE(ui()->cb_alwaysShowToolbar->text(), QStringLiteral("Always show meeting controls"));
    QCOMPARE(ui()->tv_title_host->text(), QStringLiteral("Set up server"));
    // The e-mail title is the page's, set again after the form's text.
    QCOMPARE(ui()->tv_title_email->text(), QStringLiteral("Email not validated"));
    SettingsTestSupport::switchLanguage(QStringLiteral("zh_CN"));
    QCOMPARE(ui()->bt_set_proxy->text(), QStringLiteral("设置代理"));
    QCOMPARE(ui()->tv_title_email->text(), QStringLiteral("邮箱（未验证）"));
}

void tst_CommonSettingsPage::filterName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("enterpriseRule");
    QTest::addColumn<QString>("defaultRule");
    QTest::addColumn<QString>("filtered");
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::newRow("built-in, emoji removed") << QString("Ann" + emoji) << "" << "" << "Ann";
    QTest::newRow("built-in, inverted question mark removed") << QString::fromUtf8("Ann\xC2\xBF") << "" << ""
                                                               << "Ann";
    QTest::newRow("built-in, CJK, full-width and Latin kept")
        << QString::fromUtf8("张三 Ｚｈａｎｇ-Ann") << "" << "" << QString::fromUtf8("张三 Ｚｈａｎｇ-Ann");
    QTest::newRow("engine rule keeps lower case and digits") << "Ab1-c" << "a-z;0-9;" << "" << "b1c";
    QTest::newRow("enterprise rule before the default one") << "ab12" << "0-9" << "a-z" << "12";
    QTest::newRow("default rule when the enterprise has none") << "ab12" << "" << "a-z" << "ab";
    QTest::newRow("escapes in the engine rule") << "ab12" << "\\u0061-\\u007a" << "" << "ab";
    QTest::newRow("a rule matching the empty text does not stall") << "Ab1c" << "a-z]*|[b" << "" << "bc";
}

void tst_CommonSettingsPage::filterName()
{
    QFETCH(QString, name);
    QFETCH(QString, enterpriseRule);
    QFETCH(QString, defaultRule);
    QFETCH(QString, filtered);
    QCOMPARE(CommonSettingsPage::filterName(name, enterpriseRule, defaultRule), filtered);
}

void tst_CommonSettingsPage::typingCleansTheName()
{
    QLineEdit *name = ui()->et_name;
    name->clear();
    QTest::keyClicks(name, QStringLiteral(" Ann"));
    QCOMPARE(name->text(), QStringLiteral("Ann"));
    QVERIFY(ui()->lb_symbol->isHidden()); // trimming alone shows no note
    name->setFocus();
    // An emoji arrives as one key event with its text, as an input method delivers it.
    QKeyEvent emoji(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("\xF0\x9F\x98\x80"));
    QCoreApplication::sendEvent(name, &emoji);
    QCOMPARE(name->text(), QStringLiteral("Ann"));
    QVERIFY(ui()->lb_symbol->isVisible());
    QCOMPARE(ui()->lb_symbol->text(), QStringLiteral("不支持输入表情和特殊符号"));
    QVERIFY(_page->symbolTimer()->isActive());
    QCOMPARE(_page->symbolTimer()->interval(), 3000);
    SettingsTestSupport::fire(_page->symbolTimer());
    QVERIFY(ui()->lb_symbol->isHidden());
    QVERIFY(ui()->lb_symbol->text().isEmpty());

    name->clear();
    QTest::keyClicks(name, QString(41, QLatin1Char('a')));
    QCOMPARE(name->text().size(), 40);
}

void tst_CommonSettingsPage::nameAnswers_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<bool>("besideTheField");
    QTest::newRow("3069 without message") << 3069 << "" << "无法使用该名称，请重新输入" << true;
    QTest::newRow("3069 with message") << 3069 << "Name is reserved" << "Name is reserved" << false;
    QTest::newRow("other code without message") << 1000 << "" << "?" << false;
}

void tst_CommonSettingsPage::nameAnswers()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(QString, toast);
    QFETCH(bool, besideTheField);
    const QString accepted = OrvaSdkAdaptor::getInstance()->userInfo.displayName;
    if (code == 3069 && message.isEmpty()) {
        // The stand-in refuses this name by itself.
    } else {
        const QByteArray text = message.toUtf8();
        _session.standin.setAnswer(CommonSlots::updateProfile, 0, [code, text](OrvaSDK::IOrvaSDKCallbacks *cb) {
            OrvaSDK::ZeUpdateProfileResult result;
            result.code = code;
            result.text = text.constData();
            cb->onUpdateProfileResult(result);
        });
    }
    ui()->et_name->setText(QStringLiteral("Administrator"));
    Q_EMIT ui()->et_name->editingFinished();
    _session.settle();
    QTRY_COMPARE(ui()->et_name->text(), accepted);
    QCOMPARE(_session.lastArguments(CommonSlots::updateProfile).value("value").toString(),
             QStringLiteral("Administrator"));
    if (toast == QLatin1String("?"))
        QVERIFY(!SettingsTestSupport::toastText().isEmpty());
    else
        QCOMPARE(SettingsTestSupport::toastText(), toast);
    QWidget *shown = SettingsTestSupport::toastWidget();
    const QPoint field = ui()->et_name->mapTo(_page, QPoint(0, 0));
    QCOMPARE(shown->pos() == field + QPoint(205, -30), besideTheField);
    QVERIFY(!ui()->et_name->isEnabled());
    QVERIFY(_page->changeNameTimer()->isActive());
    QCOMPARE(OrvaSdkAdaptor::getInstance()->userInfo.displayName, accepted);
    SettingsTestSupport::fire(_page->changeNameTimer());
    QVERIFY(ui()->et_name->isEnabled());
}

void tst_CommonSettingsPage::unchangedOrShortNameIsNotSent()
{
    const int before = _session.requests(CommonSlots::updateProfile);
    const QString accepted = ui()->et_name->text();
    Q_EMIT ui()->et_name->editingFinished();
    ui()->et_name->setText(QStringLiteral("A"));
    Q_EMIT ui()->et_name->editingFinished();
    _session.settle();
    QCOMPARE(_session.requests(CommonSlots::updateProfile), before);
    QCOMPARE(ui()->et_name->text(), accepted);

    ui()->et_name->setText(QStringLiteral("Demo Renamed"));
    Q_EMIT ui()->et_name->editingFinished();
    _session.settle();
    QTRY_COMPARE(OrvaSdkAdaptor::getInstance()->userInfo.displayName, QStringLiteral("Demo Renamed"));
    ui()->et_name->setText(accepted);
    Q_EMIT ui()->et_name->editingFinished();
    _session.settle();
    QTRY_COMPARE(OrvaSdkAdaptor::getInstance()->userInfo.displayName, accepted);
}

void tst_CommonSettingsPage::emailStates_data()
{
    QTest::addColumn<QString>("email");
    QTest::addColumn<bool>("validated");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("button");
    QTest::newRow("set, validated") << "demo@vemora.test" << true << "邮箱（已验证）" << "修改";
    QTest::newRow("set, not validated") << "demo@vemora.test" << false << "邮箱（未验证）" << "验证";
    QTest::newRow("not set") << "" << false << "邮箱（未设置）" << "设置";
}

void tst_CommonSettingsPage::emailStates()
{
    QFETCH(QString, email);
    QFETCH(bool, validated);
    QFETCH(QString, title);
    QFETCH(QString, button);
    UserInfo &user = OrvaSdkAdaptor::getInstance()->userInfo;
    const UserInfo kept = user;
    user.email = email;
    user.setEmailValidated(validated);
    _page->commonSettingViewAppear();
    QCOMPARE(ui()->tv_title_email->text(), title);
    QCOMPARE(ui()->bt_change_email->text(), button);
    if (!email.isEmpty())
        QCOMPARE(ui()->et_email->text(), email);
    user = kept;
}

void tst_CommonSettingsPage::emailChangeShowsTheDialogAndFollowsValidation()
{
    const int before = _session.requests(CommonSlots::updateProfile);
    ui()->et_email->setText(QStringLiteral("not an address"));
    QTest::mouseClick(ui()->bt_change_email, Qt::LeftButton);
    QCOMPARE(SettingsTestSupport::toastText(), QStringLiteral("邮箱格式有误"));
    QCOMPARE(_session.requests(CommonSlots::updateProfile), before);

    ui()->et_email->setText(QStringLiteral("alice@vemora.test"));
    QTest::mouseClick(ui()->bt_change_email, Qt::LeftButton);
    _session.settle();
    QTRY_COMPARE(SettingsTestSupport::toastText(), QStringLiteral("邮箱已存在，请重新输入"));

    int height = 0;
    SettingsTestSupport::answerDialog(this, 1, [&height](ZeDialog *dialog) {
        height = dialog->height();
        ZeWidgetShot::save(dialog, QStringLiteral("settings_common_email_dialog_zh_CN"));
    });
    ui()->et_email->setText(QStringLiteral("demo.new@vemora.test"));
    QTest::mouseClick(ui()->bt_change_email, Qt::LeftButton);
    _session.settle();
    QTRY_COMPARE(height, 176);
    QCOMPARE(OrvaSdkAdaptor::getInstance()->userInfo.email, QStringLiteral("demo.new@vemora.test"));
    QCOMPARE(ui()->tv_title_email->text(), QStringLiteral("邮箱（未验证）"));

    _session.inject([](OrvaSDK::IOrvaSDKCallbacks *cb) { cb->onUserHasValidateEmail(); });
    QTRY_COMPARE(ui()->tv_title_email->text(), QStringLiteral("邮箱（已验证）"));

    SettingsTestSupport::switchLanguage(QStringLiteral("en_US"));
    SettingsTestSupport::answerDialog(this, 1, [&height](ZeDialog *dialog) {
        height = dialog->height();
        ZeWidgetShot::save(dialog, QStringLiteral("settings_common_email_dialog_en_US"));
    });
    ui()->et_email->setText(QStringLiteral("demo@vemora.test"));
    QTest::mouseClick(ui()->bt_change_email, Qt::LeftButton);
    _session.settle();
    QTRY_COMPARE(height, 196);
}

void tst_CommonSettingsPage::emailButtonAfterEditingTheName()
{
    // Leaving the name field towards the e-mail button sends both; each answer goes to its own
    // field, so the name's success is no e-mail success and the e-mail dialog comes once.
    const QString accepted = ui()->et_name->text();
    int dialogs = 0;
    SettingsTestSupport::answerDialog(this, 1, [&dialogs](ZeDialog *) { ++dialogs; });
    ui()->et_email->setText(QStringLiteral("demo@vemora.test"));
    ui()->et_name->setFocus();
    ui()->et_name->setText(QStringLiteral("Demo Edited"));
    QTest::mouseClick(ui()->bt_change_email, Qt::LeftButton);
    Q_EMIT ui()->et_name->editingFinished();
    _session.settle();
    QTRY_COMPARE(OrvaSdkAdaptor::getInstance()->userInfo.displayName, QStringLiteral("Demo Edited"));
    QTRY_COMPARE(dialogs, 1);
    QCOMPARE(ui()->et_name->text(), QStringLiteral("Demo Edited"));
    ui()->et_name->setText(accepted);
    Q_EMIT ui()->et_name->editingFinished();
    _session.settle();
    QTRY_COMPARE(OrvaSdkAdaptor::getInstance()->userInfo.displayName, accepted);
}

void tst_CommonSettingsPage::hostRule_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<bool>("valid");
    QTest::newRow("no dot") << "localhost" << false;
    QTest::newRow("IPv4") << "10.0.0.1" << true;
    QTest::newRow("two labels") << "a.b" << true;
    QTest::newRow("256 characters") << QString(QString(250, QLatin1Char('a')) + ".b.c.d") << false;
    QTest::newRow("label starting with a hyphen") << "-a.b" << false;
    QTest::newRow("a path") << "a.b/x" << false;
}

void tst_CommonSettingsPage::hostRule()
{
    QFETCH(QString, host);
    QFETCH(bool, valid);
    QCOMPARE(CommonSettingsPage::isValidHost(host), valid);
}

void tst_CommonSettingsPage::serverChangeLogsOut()
{
    QSignalSpy logouts(_page.data(), &CommonSettingsPage::sigLogout);
    UIConfig *config = UIConfig::getInstance();
    const ServerPort kept = config->serverPort;
    ui()->et_host->setText(QStringLiteral("localhost"));
    QTest::mouseClick(ui()->bt_change_host, Qt::LeftButton);
    QCOMPARE(ui()->error_label->text(), QStringLiteral("服务器地址输入非法，请输入有效的地址或IP"));
    QVERIFY(ui()->error_label->isVisible());
    ui()->et_host->setText(QStringLiteral("meet.acme.test"));
    ui()->et_http_port->clear();
    QTest::mouseClick(ui()->bt_change_host, Qt::LeftButton);
    QCOMPARE(ui()->error_label->text(), QStringLiteral("端口号输入错误"));
    QCOMPARE(logouts.count(), 0);

    ui()->et_http_port->setText(QStringLiteral("x"));
    ui()->et_https_port->setText(QStringLiteral("0"));
    const int before = _session.requests(HomeTestSlots::logout);
    QTest::mouseClick(ui()->bt_change_host, Qt::LeftButton);
    QCOMPARE(logouts.count(), 1);
    QVERIFY(ui()->error_label->isHidden());
    QCOMPARE(config->serverPort.serverName, QStringLiteral("meet.acme.test"));
    QCOMPARE(config->serverPort.httpPort, QStringLiteral("x"));
    QVERIFY(config->isNeedUpdateServer());
    QTRY_COMPARE(_session.requests(HomeTestSlots::logout), before + 1);
    config->setNeedUpdateServer(false);
    config->serverPort = kept;
    QVERIFY(_session.signIn());
}

void tst_CommonSettingsPage::routesAreNumberedAndTranslated()
{
    QComboBox *routes = ui()->cob_route;
    QTRY_COMPARE(routes->count(), 4);
    const QStringList zh = {"系统默认", "公共线路1:Beijing-外网", "公共线路2:Beijing-内网", "自有线路3:Acme HQ-外网"};
    const QStringList en = {"System Default", "Public Lines 1: Beijing-Internet", "Public Lines 2: Beijing-Intranet",
                            "Private Lines 3: Acme HQ-Internet"};
    const auto texts = [routes] {
        QStringList all;
        for (int i = 0; i < routes->count(); ++i)
            all << routes->itemText(i);
        return all;
    };
    QCOMPARE(texts(), zh);
    QCOMPARE(routes->currentIndex(), 0);
    QCOMPARE(routes->itemData(3).toString(), QStringLiteral("route-acme"));
    SettingsTestSupport::switchLanguage(QStringLiteral("en_US"));
    QCOMPARE(texts(), en);
}

void tst_CommonSettingsPage::routeChoiceAndFailures()
{
    QComboBox *routes = ui()->cob_route;
    QTRY_COMPARE(routes->count(), 4);
    routes->setCurrentIndex(2);
    QTRY_COMPARE(_session.lastArguments(CommonSlots::saveRouteCode).value("routeCode").toString(),
                 QStringLiteral("route-bj-intranet"));
    const int deletes = _session.requests(CommonSlots::deleteRouteCode);
    routes->setCurrentIndex(0);
    QTRY_COMPARE(_session.requests(CommonSlots::deleteRouteCode), deletes + 1);

    _session.standin.setAnswer(CommonSlots::saveRouteCode, 0, [](OrvaSDK::IOrvaSDKCallbacks *cb) {
        OrvaSDK::ZeBaseResult result;
        result.code = 1000;
        cb->onSaveRouteCodeResult(result);
    });
    routes->setCurrentIndex(3);
    _session.settle();
    QTRY_VERIFY(!SettingsTestSupport::toastText().isEmpty());
    QCOMPARE(SettingsTestSupport::toastWidget()->parentWidget(), _page.data());
}

void tst_CommonSettingsPage::chosenRouteIsShownAfterAReload()
{
    const auto reload = [this] {
        delete _home;
        _session.settle();
        _home = SettingsTestSupport::showSettings(
            _session, [](HomeWidget *home) -> QAbstractButton * { return home->form()->ckbt_set_general; });
        _page = _home ? _home->commonSettingsPage() : nullptr;
        return _page != nullptr;
    };
    QComboBox *routes = ui()->cob_route;
    QTRY_COMPARE(routes->count(), 4);
    routes->setCurrentIndex(2);
    QTRY_COMPARE(_session.lastArguments(CommonSlots::saveRouteCode).value("routeCode").toString(),
                 QStringLiteral("route-bj-intranet"));
    // The engine's route list names no current route: the page shows the user's choice anyway.
    QVERIFY(reload());
    routes = ui()->cob_route;
    QTRY_COMPARE(routes->count(), 4);
    QCOMPARE(routes->currentIndex(), 2);
    QCOMPARE(routes->currentText(), QStringLiteral("公共线路2:Beijing-内网"));
    // The shot once the route row has its place: shown, and laid out in the page.
    QTRY_VERIFY(routes->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    ZeWidgetShot::save(_home, QStringLiteral("settings_general_route_kept"));
    // Back to the system default, which a reload shows as well.
    routes->setCurrentIndex(0);
    QVERIFY(reload());
    routes = ui()->cob_route;
    QTRY_COMPARE(routes->count(), 4);
    QCOMPARE(routes->currentIndex(), 0);
}

void tst_CommonSettingsPage::autoLoginText_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("checked");
    QTest::newRow("TRUE") << "TRUE" << true;
    QTest::newRow("the off text") << "FLASE" << false;
    QTest::newRow("lower case") << "true" << false;
}

void tst_CommonSettingsPage::autoLoginText()
{
    QFETCH(QString, stored);
    QFETCH(bool, checked);
    ZeCache *cache = ZeCache::instance();
    cache->set(stored, ZeCacheKey::autoLoginStatus());
    CommonSettingsPage page;
    QCOMPARE(page.form()->cb_auto_login->isChecked(), checked);
    page.form()->cb_auto_login->click();
    QCOMPARE(cache->getString(ZeCacheKey::autoLoginStatus()), QString(checked ? "FLASE" : "TRUE"));
}

void tst_CommonSettingsPage::shareAudioKeepsTheOtherBits()
{
    ZeCache *cache = ZeCache::instance();
    cache->set(6, ZeCacheKey::shareContentOptions());
    _page->commonSettingViewAppear();
    QVERIFY(!ui()->cb_share_capture_audio->isChecked());
    _page->commonSettingViewAppear(); // a second refresh adds no second connection
    ui()->cb_share_capture_audio->click();
    QCOMPARE(cache->getInt32(ZeCacheKey::shareContentOptions(), 0), 7);
    ui()->cb_share_capture_audio->click();
    QCOMPARE(cache->getInt32(ZeCacheKey::shareContentOptions(), 0), 6);
}

void tst_CommonSettingsPage::energySavingModeReachesTheEngine()
{
    ZeCache *cache = ZeCache::instance();
    cache->set(false, ZeCacheKey::perModeUserHaveBeenChecked());
    QTimer *push = _page->lowPerfTimer();
    QVERIFY(push->isSingleShot());
    QCOMPARE(push->interval(), 2000);
    const int before = _session.requests(CommonSlots::setLowPerfMode);
    SettingsTestSupport::fire(push);
    _session.settle();
    QCOMPARE(_session.requests(CommonSlots::setLowPerfMode), before + 1);

    _page->on_sigLowPerfMode(true);
    QVERIFY(ui()->cb_lowPerMode->isChecked());
    QVERIFY(cache->getBool(ZeCacheKey::perModeState(), false));
    QVERIFY(push->isActive());
    SettingsTestSupport::fire(push);
    _session.settle();
    QCOMPARE(_session.lastArguments(CommonSlots::setLowPerfMode).value("enable").toBool(), true);
    QVERIFY(!cache->getBool(ZeCacheKey::perModeUserHaveBeenChecked(), false));

    ui()->cb_lowPerMode->click();
    _session.settle();
    QVERIFY(cache->getBool(ZeCacheKey::perModeUserHaveBeenChecked(), false));
    QCOMPARE(_session.lastArguments(CommonSlots::setLowPerfMode).value("enable").toBool(), false);
}

void tst_CommonSettingsPage::tipBubblesSitOverTheirButtons()
{
    QScrollArea *scroll = ui()->scrollArea;
    scroll->ensureWidgetVisible(ui()->bt_lowPerModeInfo);
    QPushButton *button = ui()->bt_lowPerModeInfo;
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(button, &enter);
    ZeBubbleWidget *bubble = _page->tipBubble(2);
    QVERIFY(bubble);
    QVERIFY(bubble->isVisible());
    const QPoint global = button->mapToGlobal(QPoint(0, 0));
    QCOMPARE(bubble->pos(), QPoint(global.x() + button->width() / 2 - bubble->width() / 2,
                                   global.y() - bubble->height()));
    ZeWidgetShot::save(bubble, QStringLiteral("settings_common_bubble_mode"));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(button, &leave);
    QVERIFY(bubble->isHidden());
    QCoreApplication::sendEvent(button, &enter);
    QCOMPARE(_page->tipBubble(2), bubble);
    QCoreApplication::sendEvent(button, &leave);
}

void tst_CommonSettingsPage::screenshots()
{
    for (const char *language : {"zh_CN", "en_US"}) {
        SettingsTestSupport::switchLanguage(QLatin1String(language));
        ui()->scrollArea->ensureVisible(0, 0);
        QVERIFY(!ZeWidgetShot::save(_home, QStringLiteral("settings_common_%1").arg(language)).isEmpty());
        ui()->scrollArea->ensureWidgetVisible(ui()->widget_mode);
        QVERIFY(!ZeWidgetShot::save(_home, QStringLiteral("settings_common_%1_bottom").arg(language)).isEmpty());
    }
    const char *names[] = {"dual", "share", "mode"};
    QPushButton *buttons[] = {ui()->bt_dual_tips, ui()->bt_share_multi_window_tips, ui()->bt_lowPerModeInfo};
    for (int i = 0; i < 3; ++i) {
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(buttons[i], &enter);
        ZeWidgetShot::save(_page->tipBubble(i), QStringLiteral("settings_common_bubble_%1").arg(names[i]));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(buttons[i], &leave);
    }
}

ZE_TEST_MAIN(tst_CommonSettingsPage)
#include "tst_CommonSettingsPage.moc"
