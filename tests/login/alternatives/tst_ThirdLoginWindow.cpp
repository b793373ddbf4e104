#include "H5LoadWidget.h"
#include "H5Manager.h"
#include "OrvaSdkAdaptor.h"
#include "SSOLoginWebPage.h"
#include "SignOnAttempt.h"
#include "StandinTestClient.h"
#include "ThirdLoginWindow.h"
#include "UILogImpl.h"
#include "ZeApplicationObserver.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeMeetingKitConfigs.h"
#include "ZeTestMain.h"
#include "ZeTextFit.h"
#include "ZeWidgetShot.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QUrl>
#include <QUrlQuery>

#include <memory>

using namespace OrvaSDK;

namespace {

constexpr int kThirdSSOLoginSlot = 22;
constexpr int kThirdSSOInfoSlot = 32;
constexpr int kThirdProvidersSlot = 35;

// What the system browser was asked to open; the handler the test installs stands in for it.
class ThirdLoginBrowser : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }
};

// A page of the in-app dialog that exposes its navigation check.
class ThirdLoginProbePage : public SSOLoginWebPage
{
public:
    using SSOLoginWebPage::SSOLoginWebPage;
    bool navigate(const QUrl &url) { return acceptNavigationRequest(url, NavigationTypeLinkClicked, true); }
};

} // namespace

// The single-sign-on window against the stand-in: its pages, the lookups, and the callback link
// that only an attempt of its own may answer, with its state when it comes from outside the
// attempt's own page.
class tst_ThirdLoginWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void pagesAndTitles();
    void domainPageInEnglish();
    void providersBeforeAndAfterTheListOpened();
    void emailModeAndBack_data();
    void emailModeAndBack();
    void rememberBoxErasesTheDomain();
    void lookupFailureTexts_data();
    void lookupFailureTexts();
    void pageAddressesMustBeHttps_data();
    void pageAddressesMustBeHttps();
    void callbackDuringAnAttempt_data();
    void callbackDuringAnAttempt();
    void callbackIsRefusedWithoutAnAttempt_data();
    void callbackIsRefusedWithoutAnAttempt();
    void serviceStateIsKeptAndBound_data();
    void serviceStateIsKeptAndBound();
    void pageFilterCatchesTheCallbackInAnyCase_data();
    void pageFilterCatchesTheCallbackInAnyCase();

private:
    ThirdLoginWindow *_open();
    template <typename T> T *_child(const char *name) const
    {
        return _window->findChild<T *>(QLatin1String(name));
    }
    void _settle();
    /// Looks up the domain on the domain page; the browser road's page opens in `_browser`.
    void _lookUp(const QString &domain);
    QJsonObject _lastArguments(int slot) const;
    /// On the domain page, the service's answer to a lookup: the sign-on page at `address`, to be
    /// opened in the system browser.
    void _answerLookup(const QString &address);

    StandinTestClient _standin;
    std::unique_ptr<ThirdLoginWindow> _window;
    ThirdLoginBrowser _browser;
};

void tst_ThirdLoginWindow::initTestCase()
{
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));
    QCOMPARE(OrvaSdkAdaptor::getInstance()->init(ZeMeetingKitConfigs()), 0);
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &_browser, "open");
}

void tst_ThirdLoginWindow::init()
{
    _standin.reset();
    _browser.opened.clear();
    ZeCache::instance()->set(false, ZeCacheKey::ssoRememberDomain());
    ZeCache::instance()->set(QString(), ZeCacheKey::ssoLoginDomain());
    SignOnAttempt::end();
}

void tst_ThirdLoginWindow::cleanup()
{
    _window.reset();
    _settle();
}

void tst_ThirdLoginWindow::_settle()
{
    _standin.flush();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

QJsonObject tst_ThirdLoginWindow::_lastArguments(int slot) const
{
    return QJsonDocument::fromJson(_standin.lastArguments(slot)).object();
}

ThirdLoginWindow *tst_ThirdLoginWindow::_open()
{
    _window = std::make_unique<ThirdLoginWindow>(nullptr, QPoint(100, 100));
    _window->show();
    if (!QTest::qWaitForWindowExposed(_window.get()))
        return nullptr;
    _settle();
    return _window.get();
}

void tst_ThirdLoginWindow::_lookUp(const QString &domain)
{
    QTest::mouseClick(_child<QPushButton>("sso_login_btn"), Qt::LeftButton);
    _child<QLineEdit>("sso_lineedit")->setText(domain);
    QTest::mouseClick(_child<QPushButton>("continue_btn"), Qt::LeftButton);
    _settle();
}

void tst_ThirdLoginWindow::_answerLookup(const QString &address)
{
    QTest::mouseClick(_child<QPushButton>("sso_login_btn"), Qt::LeftButton);
    ZeSSOInfo info;
    const QByteArray url = address.toUtf8();
    info.url = url.constData();
    info.openType = 2;
    Q_EMIT OrvaSdkAdaptor::getInstance()->sigGetSSOInfo(info, QString());
}

void tst_ThirdLoginWindow::pagesAndTitles()
{
    QVERIFY(_open());
    auto *pages = _child<QStackedWidget>("stackedWidget");
    auto *subtitle = _child<QLabel>("subtitle");
    QCOMPARE(_window->windowTitle(), QStringLiteral("其他账号登录"));
    QVERIFY(!ZeWidgetShot::save(_window.get(), QStringLiteral("ThirdLoginWindow-choice")).isEmpty());
    QTest::mouseClick(_child<QPushButton>("third_login_btn"), Qt::LeftButton);
    QCOMPARE(pages->currentIndex(), 1);
    QCOMPARE(_window->windowTitle(), QStringLiteral("第三方登录"));
    QCOMPARE(subtitle->text(), QStringLiteral("请选择认证机构"));
    QTRY_COMPARE(_child<QLineEdit>("company_name_lineedit")->text(), QStringLiteral("Stand-in Identity"));
    QVERIFY(_child<QPushButton>("continue_btn")->isEnabled());
    QVERIFY(!ZeWidgetShot::save(_window.get(), QStringLiteral("ThirdLoginWindow-providers")).isEmpty());
    // Continue without touching the list opens the first provider's page in the browser.
    QTest::mouseClick(_child<QPushButton>("continue_btn"), Qt::LeftButton);
    QCOMPARE(_browser.opened.size(), 1);
    QCOMPARE(_browser.opened.first().host(), QStringLiteral("idp.elsewhere.localhost"));
    QVERIFY(SignOnAttempt::isPending());
    // The page carries the attempt's state: 128 random bits, new for every attempt.
    const QString state = QUrlQuery(_browser.opened.first()).queryItemValue(QStringLiteral("state"));
    QCOMPARE(state, SignOnAttempt::state());
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(state).hasMatch(), qPrintable(state));
    QCOMPARE(QUrlQuery(_browser.opened.first()).queryItemValue(QStringLiteral("provider")), QStringLiteral("standin"));
    QTest::mouseClick(_child<QPushButton>("continue_btn"), Qt::LeftButton);
    QCOMPARE(_browser.opened.size(), 2);
    QVERIFY(QUrlQuery(_browser.opened.last()).queryItemValue(QStringLiteral("state")) != state);
    QTest::mouseClick(_child<QPushButton>("back_btn_2"), Qt::LeftButton);
    QCOMPARE(pages->currentIndex(), 0);
    QVERIFY(!SignOnAttempt::isPending());
    QTest::mouseClick(_child<QPushButton>("sso_login_btn"), Qt::LeftButton);
    QCOMPARE(pages->currentIndex(), 2);
    QCOMPARE(_window->windowTitle(), QStringLiteral("SSO登录"));
    QVERIFY(!_child<QPushButton>("continue_btn")->isEnabled());
    QVERIFY(!ZeWidgetShot::save(_window.get(), QStringLiteral("ThirdLoginWindow-domain")).isEmpty());
    QSignalSpy closed(_window.get(), &ThirdLoginWindow::sigThirdLoginWindowClose);
    _child<QStackedWidget>("stackedWidget_2")->setCurrentIndex(0);
    QTest::mouseClick(_child<QPushButton>("back_btn"), Qt::LeftButton);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.first().at(0).toBool(), false);
}

void tst_ThirdLoginWindow::domainPageInEnglish()
{
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("en_US"), true);
    const bool opened = _open() != nullptr;
    if (opened)
        QTest::mouseClick(_child<QPushButton>("sso_login_btn"), Qt::LeftButton);
    const QString title = opened ? _window->windowTitle() : QString();
    const QString back = opened ? _child<QPushButton>("back_btn_2")->text() : QString();
    ZeTextFit::Measure placeholder;
    if (opened) {
        QVERIFY(!ZeWidgetShot::save(_window.get(), QStringLiteral("ThirdLoginWindow-domain_en")).isEmpty());
        _child<QLineEdit>("sso_lineedit")->setText(QStringLiteral("initech"));
        QTest::mouseClick(_child<QPushButton>("continue_btn"), Qt::LeftButton);
        QTRY_VERIFY(_child<QLabel>("error_label")->isVisible());
        QVERIFY(!ZeWidgetShot::save(_window.get(), QStringLiteral("ThirdLoginWindow-error_en")).isEmpty());
        QTest::mouseClick(_child<QPushButton>("search_btn"), Qt::LeftButton);
        QVERIFY(!ZeWidgetShot::save(_window.get(), QStringLiteral("ThirdLoginWindow-email_en")).isEmpty());
        placeholder = ZeTextFit::measure(_child<QLineEdit>("sso_lineedit"));
    }
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true);
    QVERIFY(opened);
    QCOMPARE(title, QStringLiteral("SSO Login"));
    QCOMPARE(back, QStringLiteral("Back"));
    // The e-mail mode's placeholder shows whole in the field.
    QCOMPARE(placeholder.text, QStringLiteral("Please enter your business email address"));
    QVERIFY2(!placeholder.cut(), qPrintable(QStringLiteral("needs %1, has %2").arg(placeholder.needed.width()).arg(placeholder.room.width())));
}

void tst_ThirdLoginWindow::providersBeforeAndAfterTheListOpened()
{
    // No answer at first: the drop-down opens empty; the later answer reaches it.
    _standin.setAnswer(kThirdProvidersSlot, 0, [](IOrvaSDKCallbacks *) {});
    QVERIFY(_open());
    QTest::mouseClick(_child<QPushButton>("third_login_btn"), Qt::LeftButton);
    QVERIFY(!_child<QPushButton>("continue_btn")->isEnabled());
    QTest::mouseClick(_child<QPushButton>("arrow_btn"), Qt::LeftButton);
    auto *list = _window->findChild<QListView *>(QStringLiteral("providerList"));
    QVERIFY(list && list->isVisible());
    QCOMPARE(list->model()->rowCount(), 0);
    std::vector<ZeThirdPlatformInfo> providers(2);
    providers[0].name = "First";
    providers[0].url = "https://idp.elsewhere.localhost/first";
    providers[1].name = "Second";
    providers[1].url = "https://idp.elsewhere.localhost/second";
    Q_EMIT OrvaSdkAdaptor::getInstance()->sigGetThirdCompanyInfo(providers);
    QCOMPARE(list->model()->rowCount(), 2);
    QCOMPARE(_child<QLineEdit>("company_name_lineedit")->text(), QStringLiteral("First"));
    QVERIFY(_child<QPushButton>("continue_btn")->isEnabled());
    QVERIFY(!ZeWidgetShot::save(_window.get(), QStringLiteral("ThirdLoginWindow-list")).isEmpty());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(1, 0)).center());
    QCOMPARE(_child<QLineEdit>("company_name_lineedit")->text(), QStringLiteral("Second"));
    QVERIFY(!list->isVisible());
    _standin.clearAnswer(kThirdProvidersSlot);
}

void tst_ThirdLoginWindow::emailModeAndBack_data()
{
    QTest::addColumn<bool>("remember");
    QTest::addColumn<QString>("restored");
    QTest::newRow("remembering") << true << "acme";
    QTest::newRow("not remembering") << false << "";
}

void tst_ThirdLoginWindow::emailModeAndBack()
{
    QFETCH(bool, remember);
    QFETCH(QString, restored);
    ZeCache::instance()->set(remember, ZeCacheKey::ssoRememberDomain());
    ZeCache::instance()->set(QStringLiteral("acme"), ZeCacheKey::ssoLoginDomain());
    QVERIFY(_open());
    QTest::mouseClick(_child<QPushButton>("sso_login_btn"), Qt::LeftButton);
    QTest::mouseClick(_child<QPushButton>("search_btn"), Qt::LeftButton);
    auto *field = _child<QLineEdit>("sso_lineedit");
    QVERIFY(_child<QPushButton>("search_btn")->isHidden());
    QCOMPARE(field->placeholderText(), QStringLiteral("请输入您企业的电子邮件"));
    // An e-mail lookup that succeeds fills the domain without starting the domain lookup.
    field->setText(QStringLiteral("someone@acme.vemora.test"));
    QTest::mouseClick(_child<QPushButton>("continue_btn"), Qt::LeftButton);
    QTRY_COMPARE(field->text(), QStringLiteral("acme"));
    QVERIFY(!_child<QPushButton>("search_btn")->isHidden());
    _settle();
    QCOMPARE(_standin.requestCount(kThirdSSOInfoSlot), 1);
    QTest::mouseClick(_child<QPushButton>("search_btn"), Qt::LeftButton);
    QTest::mouseClick(_child<QPushButton>("back_btn_2"), Qt::LeftButton);
    QCOMPARE(_child<QStackedWidget>("stackedWidget")->currentIndex(), 2);
    QCOMPARE(field->text(), restored);
    QCOMPARE(_child<QPushButton>("continue_btn")->isEnabled(), !restored.isEmpty());
}

void tst_ThirdLoginWindow::rememberBoxErasesTheDomain()
{
    ZeCache *cache = ZeCache::instance();
    cache->set(QStringLiteral("acme"), ZeCacheKey::ssoLoginDomain());
    QVERIFY(_open());
    QTest::mouseClick(_child<QPushButton>("sso_login_btn"), Qt::LeftButton);
    QTest::mouseClick(_child<QCheckBox>("checkBox"), Qt::LeftButton);
    QVERIFY(cache->getString(ZeCacheKey::ssoLoginDomain()).isEmpty());
    QVERIFY(cache->getBool(ZeCacheKey::ssoRememberDomain(), false));
    // An e-mail typed as domain is remembered, then refused without a lookup.
    _child<QLineEdit>("sso_lineedit")->setText(QStringLiteral("a.b+c@acme.vemora.test"));
    QTest::mouseClick(_child<QPushButton>("continue_btn"), Qt::LeftButton);
    QCOMPARE(cache->getString(ZeCacheKey::ssoLoginDomain()), QStringLiteral("a.b+c@acme.vemora.test"));
    QCOMPARE(_child<QLabel>("error_label")->text(), QStringLiteral("企业域名不存在，请重新输入"));
    _settle();
    QCOMPARE(_standin.requestCount(kThirdSSOInfoSlot), 0);
}

void tst_ThirdLoginWindow::lookupFailureTexts_data()
{
    QTest::addColumn<bool>("emailMode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown domain") << false << "initech" << "企业域名不存在，请重新输入";
    QTest::newRow("unknown e-mail") << true << "x@initech.test" << "未找到匹配域名";
    QTest::newRow("not an e-mail") << true << ".x@initech.test" << "未找到匹配域名";
}

void tst_ThirdLoginWindow::lookupFailureTexts()
{
    QFETCH(bool, emailMode);
    QFETCH(QString, text);
    QFETCH(QString, error);
    QVERIFY(_open());
    QTest::mouseClick(_child<QPushButton>("sso_login_btn"), Qt::LeftButton);
    if (emailMode)
        QTest::mouseClick(_child<QPushButton>("search_btn"), Qt::LeftButton);
    _child<QLineEdit>("sso_lineedit")->setText(text);
    QTest::mouseClick(_child<QPushButton>("continue_btn"), Qt::LeftButton);
    auto *label = _child<QLabel>("error_label");
    QTRY_COMPARE(label->text(), error);
    QVERIFY(label->isVisible());
    QVERIFY(!SignOnAttempt::isPending());
    if (!emailMode)
        QVERIFY(!ZeWidgetShot::save(_window.get(), QStringLiteral("ThirdLoginWindow-error")).isEmpty());
}

void tst_ThirdLoginWindow::pageAddressesMustBeHttps_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://idp.elsewhere.localhost/signin.html" << true;
    QTest::newRow("a file") << "file:///etc/passwd" << false;
    QTest::newRow("plain http") << "http://idp.elsewhere.localhost/signin.html" << false;
    QTest::newRow("no host") << "https:///signin.html" << false;
}

void tst_ThirdLoginWindow::pageAddressesMustBeHttps()
{
    QFETCH(QString, address);
    QFETCH(bool, opened);
    QVERIFY(_open());
    _answerLookup(address);
    QCOMPARE(_browser.opened.size(), opened ? 1 : 0);
    QCOMPARE(SignOnAttempt::isPending(), opened);
}

void tst_ThirdLoginWindow::callbackDuringAnAttempt_data()
{
    QTest::addColumn<QString>("link"); // "{state}": the attempt's state
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("type");
    QTest::newRow("code and type") << "vemora://thridauth?code=abc&type=2&state={state}" << "abc" << "2";
    QTest::newRow("no type") << "vemora://thridauth?code=abc&state={state}" << "abc" << "";
    QTest::newRow("second equals sign") << "vemora://thridauth?code=a=b&type=2&state={state}" << "a" << "2";
    QTest::newRow("repeated item") << "vemora://thridauth?code=x&code=y&state={state}&type=2" << "y" << "2";
    QTest::newRow("second question mark") << "vemora://thridauth?code=abc&state={state}&type=2?x=1" << "abc" << "2";
}

void tst_ThirdLoginWindow::callbackDuringAnAttempt()
{
    QFETCH(QString, link);
    QFETCH(QString, code);
    QFETCH(QString, type);
    QVERIFY(_open());
    _lookUp(QStringLiteral("globex"));
    QCOMPARE(_browser.opened.size(), 1);
    QVERIFY(SignOnAttempt::isPending());
    link.replace(QLatin1String("{state}"), SignOnAttempt::state());
    QSignalSpy closed(_window.get(), &ThirdLoginWindow::sigThirdLoginWindowClose);
    Q_EMIT H5Manager::getInstance()->sigThirdLogin(link);
    QCOMPARE(closed.count(), 1);
    QCOMPARE(closed.first().at(0).toBool(), true);
    _settle();
    QCOMPARE(_standin.requestCount(kThirdSSOLoginSlot), 1);
    QCOMPARE(_lastArguments(kThirdSSOLoginSlot).value(QStringLiteral("text1")).toString(), code);
    QCOMPARE(_lastArguments(kThirdSSOLoginSlot).value(QStringLiteral("text2")).toString(), type);
    // One answer per attempt: the same link again, while the sign-in runs or after it, is refused.
    Q_EMIT H5Manager::getInstance()->sigThirdLogin(link);
    _settle();
    QCOMPARE(_standin.requestCount(kThirdSSOLoginSlot), 1);
    QCOMPARE(closed.count(), 1);
}

void tst_ThirdLoginWindow::callbackIsRefusedWithoutAnAttempt_data()
{
    QTest::addColumn<QString>("before"); // what the user did before the link came
    QTest::addColumn<QString>("link");   // "{state}": the attempt's state
    QTest::newRow("no page opened") << "" << "vemora://thridauth?code=abc&type=2&state=";
    QTest::newRow("back after the page") << "back" << "vemora://thridauth?code=abc&type=2&state={state}";
    QTest::newRow("another scheme") << "page" << "x-vemora://thridauth?code=abc&type=2&state={state}";
    QTest::newRow("inside a query") << "page"
                                    << "https://evil.test/?next=vemora://thridauth?code=abc&type=2&state={state}";
    QTest::newRow("another state") << "page"
                                   << "vemora://thridauth?code=abc&type=2&state=00112233445566778899aabbccddeeff";
    QTest::newRow("no state") << "page" << "vemora://thridauth?code=abc&type=2";
    QTest::newRow("empty state") << "page" << "vemora://thridauth?code=abc&type=2&state=";
    QTest::newRow("the state in another case") << "page" << "vemora://thridauth?code=abc&type=2&state={STATE}";
}

void tst_ThirdLoginWindow::callbackIsRefusedWithoutAnAttempt()
{
    QFETCH(QString, before);
    QFETCH(QString, link);
    QVERIFY(_open());
    if (!before.isEmpty())
        _lookUp(QStringLiteral("globex"));
    const QString state = SignOnAttempt::state();
    link.replace(QLatin1String("{state}"), state).replace(QLatin1String("{STATE}"), state.toUpper());
    if (before == QLatin1String("back"))
        QTest::mouseClick(_child<QPushButton>("back_btn_2"), Qt::LeftButton);
    QSignalSpy closed(_window.get(), &ThirdLoginWindow::sigThirdLoginWindowClose);
    Q_EMIT H5Manager::getInstance()->sigThirdLogin(link);
    _settle();
    QCOMPARE(closed.count(), 0);
    QCOMPARE(_standin.requestCount(kThirdSSOLoginSlot), 0);
    // A link that was not the answer leaves the attempt waiting for the answer.
    QCOMPARE(SignOnAttempt::isPending(), before == QLatin1String("page"));
}

void tst_ThirdLoginWindow::serviceStateIsKeptAndBound_data()
{
    QTest::addColumn<QString>("address"); // the sign-on page's address as the service sent it
    QTest::addColumn<QString>("state");   // the attempt's state; "{random}": one of the program's own
    QTest::addColumn<QString>("link");    // the callback from the system browser; "{state}": the attempt's
    QTest::addColumn<bool>("signsIn");
    const QString page = QStringLiteral("https://idp.elsewhere.localhost/signin.html?enterprise=x&ticket=t1");
    QTest::newRow("the service's state answers") << page + "&state=svc-1" << "svc-1"
                                                 << "vemora://thridauth?code=t1&type=2&state=svc-1" << true;
    QTest::newRow("an encoded state, echoed encoded") << page + "&state=a%2Bb%2F%3D" << "a+b/="
                                                      << "vemora://thridauth?code=t1&type=2&state=a%2Bb%2F%3D" << true;
    QTest::newRow("another state") << page + "&state=svc-1" << "svc-1"
                                   << "vemora://thridauth?code=t1&type=2&state=svc-2" << false;
    QTest::newRow("no state from the system browser") << page + "&state=svc-1" << "svc-1"
                                                      << "vemora://thridauth?code=t1&type=2" << false;
    QTest::newRow("an empty state is replaced") << page + "&state=" << "{random}"
                                                << "vemora://thridauth?code=t1&type=2&state={state}" << true;
}

// A sign-on address that carries the service's own state is opened exactly as the service made it,
// and the attempt is bound to that state.
void tst_ThirdLoginWindow::serviceStateIsKeptAndBound()
{
    QFETCH(QString, address);
    QFETCH(QString, state);
    QFETCH(QString, link);
    QFETCH(bool, signsIn);
    QVERIFY(_open());
    _answerLookup(address);
    QCOMPARE(_browser.opened.size(), 1);
    QVERIFY(SignOnAttempt::isPending());
    if (state == QLatin1String("{random}")) {
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(SignOnAttempt::state()).hasMatch());
        QCOMPARE(QUrlQuery(_browser.opened.first()).queryItemValue(QStringLiteral("state")), SignOnAttempt::state());
    } else {
        QCOMPARE(SignOnAttempt::state(), state);
        QCOMPARE(_browser.opened.first().toString(QUrl::FullyEncoded), address);
    }
    QSignalSpy closed(_window.get(), &ThirdLoginWindow::sigThirdLoginWindowClose);
    Q_EMIT H5Manager::getInstance()->sigThirdLogin(link.replace(QLatin1String("{state}"), SignOnAttempt::state()));
    _settle();
    QCOMPARE(closed.count(), signsIn ? 1 : 0);
    QCOMPARE(_standin.requestCount(kThirdSSOLoginSlot), signsIn ? 1 : 0);
    QCOMPARE(SignOnAttempt::isPending(), !signsIn);
}

void tst_ThirdLoginWindow::pageFilterCatchesTheCallbackInAnyCase_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<QString>("item"); // "name=value" of what the caught link's query holds
    QTest::addColumn<bool>("answers"); // handed to the sign-on window as a callback
    // A parsed URL lower-cases its host: the page catches the link in whatever case it was written.
    QTest::newRow("capital A in the host") << "vemora://thridAuth?code=abc&state=s1" << false << "code=abc" << true;
    QTest::newRow("lower case") << "vemora://thridauth?code=abc&state=s1" << false << "state=s1" << true;
    QTest::newRow("ordinary page") << "https://idp.elsewhere.localhost/signin.html" << true << "" << false;
    // The query is split at the whole text's first "?"; only the link itself answers.
    QTest::newRow("inside a query") << "https://idp.elsewhere.localhost/cb?to=vemora://thridAuth?code=abc&type=2"
                                    << false << "to=vemora://thridAuth" << false;
    // Not even the identity provider's page shows a local file.
    QTest::newRow("a local file") << "file:///etc/passwd" << false << "" << false;
    QTest::newRow("a local file with the callback in it") << "file:///tmp/vemora://thridauth?code=abc" << false << ""
                                                          << false;
}

void tst_ThirdLoginWindow::pageFilterCatchesTheCallbackInAnyCase()
{
    QFETCH(QString, url);
    QFETCH(bool, goesOn);
    QFETCH(QString, item);
    QFETCH(bool, answers);
    QWidget view;
    ThirdLoginProbePage page(&view);
    QSignalSpy caught(&page, &SSOLoginWebPage::sigSSOLoginSuccess);
    QSignalSpy callbacks(&page, &SSOLoginWebPage::sigCallbackCaught);
    QCOMPARE(page.navigate(QUrl(url)), goesOn);
    QCOMPARE(caught.count(), item.isEmpty() ? 0 : 1);
    if (!item.isEmpty())
        QCOMPARE(caught.first().at(0).toMap().value(item.section(QLatin1Char('='), 0, 0)).toString(),
                 item.section(QLatin1Char('='), 1));
    QCOMPARE(callbacks.count(), answers ? 1 : 0);
    // The probe's main frame shows no document, so none of the sign-on's asked for the link.
    if (answers)
        QCOMPARE(callbacks.first().at(1).value<SSOLoginWebPage::Catch>(), SSOLoginWebPage::Catch::OtherDocument);
}

ZE_TEST_MAIN(tst_ThirdLoginWindow)
#include "tst_ThirdLoginWindow.moc"
