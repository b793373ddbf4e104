#include "H5LoadWidget.h"
#include "H5Manager.h"
#include "OrvaSdkAdaptor.h"
#include "SSOLoginWebPage.h"
#include "SignOnAttempt.h"
#include "StandinTestClient.h"
#include "ThirdLoginWindow.h"
#include "WebTestSupport.h"
#include "ZeTestMain.h"
#include "ZeWebView.h"
#include "ZeWidgetShot.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QUrlQuery>

#include <memory>

using namespace OrvaSDK;
using namespace WebKitTestSupport;
using namespace WebTestSupport;

namespace {

constexpr int kSignOnRoadSSOLoginSlot = 22;

} // namespace

// The in-app sign-on road against the stand-in's identity-provider page: the enterprise's page in
// the dialog, its "登录", the callback the page catches and the sign-in, with identity providers
// that echo the program's state, the service's own state or none at all; the callback's forms as
// the page meets them; the callbacks that answer no attempt; and the answers that pages of other
// origins, which the provider's page leads to or holds in a frame, slip in.
class tst_SignOnRoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void inAppPageSignsTheEnterpriseAccountIn_data();
    void inAppPageSignsTheEnterpriseAccountIn();
    void callbackFormsOnTheSignOnPage_data();
    void callbackFormsOnTheSignOnPage();
    void callbacksThatAnswerNoAttempt_data();
    void callbacksThatAnswerNoAttempt();
    void signOnPageShowsNoLocalFile();
    void otherOriginsCannotAnswer_data();
    void otherOriginsCannotAnswer();

private:
    /// Opens the sign-on window and looks `domain` up: the enterprise's page in the in-app dialog.
    H5LoadWidget *_openSignOnPage(std::unique_ptr<ThirdLoginWindow> &window,
                                  const QString &domain = QStringLiteral("acme"));
    /// That no sign-on has been started since there were `signIns`, and that the user's attempt
    /// still waits for its answer, on its page in `window` (whose closings `closed` counts).
    void _expectAttemptWaits(ThirdLoginWindow *window, const QSignalSpy &closed, int signIns);

    StandinTestClient _standin;
    WebControls _controls;
    QString _otherTicket; // an unspent ticket of another account: the forger's own
};

void tst_SignOnRoad::initTestCase()
{
    QString error;
    MySchemeHandler::registerSchemes();
    QVERIFY2(ZeTestEnv::trustStandinWeb(&error), qPrintable(error));
    QVERIFY2(startSignedIn(&_standin, &_controls, &error), qPrintable(error));
    // As the program does at its start: the service's pages speak the client's language.
    OrvaSdkAdaptor::getInstance()->updateLocale(QStringLiteral("zh_CN"));
    H5Manager::init();
    _standin.inject([](IOrvaSDKCallbacks *cb) { cb->onLoginStateChanged(ZeLoginState_LoggedOut, ZeError(0), ZeAccountInfo()); });
    _standin.flush();
    // Whoever signs in at the identity provider gets a ticket of their own account: the one a
    // forger would slip into someone else's sign-on.
    QObject context;
    connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigGetSSOInfo, &context,
            [this](const ZeSSOInfo &info, const QString &) {
                _otherTicket =
                    QUrlQuery(QUrl(QString::fromUtf8(info.url.c_str()))).queryItemValue(QStringLiteral("ticket"));
            });
    OrvaSdkAdaptor::getInstance()->getSSOInfoWithEmail("globex");
    _standin.flush();
    QTRY_VERIFY_WITH_TIMEOUT(!_otherTicket.isEmpty(), 10000);
}

void tst_SignOnRoad::cleanup()
{
    SignOnAttempt::end();
    clearLog();
}

H5LoadWidget *tst_SignOnRoad::_openSignOnPage(std::unique_ptr<ThirdLoginWindow> &window, const QString &domain)
{
    window = std::make_unique<ThirdLoginWindow>(nullptr, QPoint(100, 100));
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("sso_login_btn")), Qt::LeftButton);
    window->findChild<QLineEdit *>(QStringLiteral("sso_lineedit"))->setText(domain);
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("continue_btn")), Qt::LeftButton);
    if (!QTest::qWaitFor([&window] { return window->signInPage() != nullptr; }, 10000))
        return nullptr;
    H5LoadWidget *page = window->signInPage();
    if (!QTest::qWaitFor([page, &domain] { return elementText(page->webView(), QStringLiteral("name")) == domain; },
                         20000))
        return nullptr;
    return page;
}

void tst_SignOnRoad::_expectAttemptWaits(ThirdLoginWindow *window, const QSignalSpy &closed, int signIns)
{
    QCoreApplication::sendPostedEvents();
    _standin.flush();
    QCOMPARE(_standin.requestCount(kSignOnRoadSSOLoginSlot), signIns);
    QCOMPARE(closed.count(), 0);
    QVERIFY(SignOnAttempt::isPending());
    QVERIFY(window->signInPage() && window->signInPage()->isVisible());
}

void tst_SignOnRoad::inAppPageSignsTheEnterpriseAccountIn_data()
{
    QTest::addColumn<QString>("domain");
    QTest::addColumn<QString>("pageState"); // the state the page shows: "program", "service" or ""
    QTest::newRow("a provider that echoes the program's state") << "acme" << "program";
    QTest::newRow("a provider that echoes no state") << "plain" << "";
    QTest::newRow("the service's own state") << "stateful" << "service";
}

void tst_SignOnRoad::inAppPageSignsTheEnterpriseAccountIn()
{
    QFETCH(QString, domain);
    QFETCH(QString, pageState);
    QSignalSpy logins(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigLoginResult);
    std::unique_ptr<ThirdLoginWindow> window;
    H5LoadWidget *page = _openSignOnPage(window, domain);
    QVERIFY(page);
    QSignalSpy closed(window.get(), &ThirdLoginWindow::sigThirdLoginWindowClose);
    QVERIFY(qobject_cast<SSOLoginWebPage *>(page->webView()->page()));
    _standin.flush();
    const int signIns = _standin.requestCount(kSignOnRoadSSOLoginSlot);
    // The page's own state: the program's random one, the service's as it sent it, or none.
    const QString shownState = QUrlQuery(page->webView()->url()).queryItemValue(QStringLiteral("state"));
    if (pageState == QLatin1String("program"))
        QCOMPARE(shownState.size(), 32);
    else if (pageState == QLatin1String("service"))
        QVERIFY2(shownState.startsWith(QLatin1String("svc-")), qPrintable(shownState));
    else
        QVERIFY(shownState.isEmpty());
    if (!shownState.isEmpty())
        QCOMPARE(SignOnAttempt::state(), shownState);
    // A window list names the page window: the identity provider's page title once it has one,
    // the sign-on window's own before.
    QVERIFY(!page->windowTitle().isEmpty());
    QTRY_COMPARE(page->windowTitle(), page->webView()->title());
    QCOMPARE(page->windowTitle(), QStringLiteral("登录：") + domain);
    // Empty fields stay on the page.
    clickElement(page->webView(), QStringLiteral("signin"));
    QTRY_COMPARE(elementText(page->webView(), QStringLiteral("message")), QStringLiteral("请输入账号和密码"));
    if (domain == QLatin1String("acme"))
        ZeWidgetShot::saveFromScreen(page, QStringLiteral("SignOnRoad_idp_page"));
    runScript(page->webView(), QStringLiteral("document.getElementById('account').value = 'sso.user';"
                                              "document.getElementById('password').value = 'secret'; true"));
    clickElement(page->webView(), QStringLiteral("signin"));
    QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, 20000);
    qInfo().noquote() << logged(QStringLiteral("sso: onThirdLogin")).value(0);
    QCOMPARE(closed.first().at(0).toBool(), true);
    _standin.flush();
    QCOMPARE(_standin.requestCount(kSignOnRoadSSOLoginSlot), signIns + 1);
    const QJsonObject args = QJsonDocument::fromJson(_standin.lastArguments(kSignOnRoadSSOLoginSlot)).object();
    QVERIFY(args.value(QStringLiteral("text1")).toString().startsWith(QLatin1Char('t')));
    QCOMPARE(args.value(QStringLiteral("text2")).toString(), QStringLiteral("1"));
    QTRY_VERIFY_WITH_TIMEOUT(!logins.isEmpty() && logins.last().at(0).value<ZeLoginState>() == ZeLoginState_LoggedIn,
                             10000);
    const ZeAccountInfo info = logins.last().at(2).value<ZeAccountInfo>();
    QCOMPARE(QString::fromUtf8(info.callUri.c_str()), QStringLiteral("10101@vemora.test"));
    // The ticket is spent: the same answer signs nobody in again.
    OrvaSdkAdaptor::getInstance()->SSOLogin(args.value(QStringLiteral("text1")).toString().toUtf8().constData(), "1");
    QTRY_VERIFY_WITH_TIMEOUT(logins.last().at(0).value<ZeLoginState>() == ZeLoginState_LoggedOut, 10000);
    QCOMPARE(logins.last().at(1).toInt(), 4104);
    // The log names no ticket.
    const QStringList leaks = logged(args.value(QStringLiteral("text1")).toString());
    QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(QLatin1Char('\n'))));
}

void tst_SignOnRoad::callbacksThatAnswerNoAttempt_data()
{
    QTest::addColumn<QString>("how");   // "page": the sign-on page goes there; "relay": another page's link
    QTest::addColumn<QString>("state"); // "{state}" for the attempt's own
    QTest::addColumn<bool>("closeFirst"); // the user closes the sign-on page before
    QTest::addColumn<QString>("refusal");
    QTest::newRow("the page, a made-up state") << "page" << "0123456789abcdef0123456789abcdef" << false
                                              << "without the state of the open attempt";
    QTest::newRow("another page, no state") << "relay" << "" << false << "only the attempt's own sign-on page";
    QTest::newRow("another page, a made-up state") << "relay" << "ffeeddccbbaa99887766554433221100" << false
                                                   << "without the state of the open attempt";
    QTest::newRow("the right state after the page was closed") << "relay" << "{state}" << true
                                                                << "no sign-on of this window waits";
}

// The callback that signs in answers the attempt the sign-on window began, while it is open: a
// link with the service's own one-time code, but another state, one without a state that the
// attempt's own page did not catch, or one that comes after the user closed the sign-on page,
// signs nobody in.
void tst_SignOnRoad::callbacksThatAnswerNoAttempt()
{
    QFETCH(QString, how);
    QFETCH(QString, state);
    QFETCH(bool, closeFirst);
    QFETCH(QString, refusal);
    std::unique_ptr<ThirdLoginWindow> window;
    H5LoadWidget *page = _openSignOnPage(window);
    QVERIFY(page);
    QSignalSpy closed(window.get(), &ThirdLoginWindow::sigThirdLoginWindowClose);
    _standin.flush();
    const int signIns = _standin.requestCount(kSignOnRoadSSOLoginSlot);
    // The service's ticket for this sign-on: a code the service would take.
    const QUrlQuery address(page->webView()->url());
    const QString ticket = address.queryItemValue(QStringLiteral("ticket"));
    QVERIFY(!ticket.isEmpty());
    QCOMPARE(address.queryItemValue(QStringLiteral("state")), SignOnAttempt::state());
    state.replace(QLatin1String("{state}"), SignOnAttempt::state());
    QString link = QStringLiteral("vemora://thridauth?code=%1&type=1").arg(ticket);
    if (!state.isEmpty())
        link += QStringLiteral("&state=") + state;
    if (closeFirst) {
        QTest::mouseClick(page->findChild<QPushButton *>(QStringLiteral("bt_close")), Qt::LeftButton);
        QVERIFY(!page->isVisible());
        QVERIFY(!SignOnAttempt::isPending());
    }
    if (how == QLatin1String("page"))
        runScript(page->webView(), QStringLiteral("location.href = '%1'; true").arg(link));
    else
        Q_EMIT H5Manager::getInstance()->sigThirdLogin(link);
    QTRY_VERIFY_WITH_TIMEOUT(!logged(refusal).isEmpty(), 20000);
    _standin.flush();
    QCOMPARE(_standin.requestCount(kSignOnRoadSSOLoginSlot), signIns);
    QCOMPARE(closed.count(), 0);
    // The attempt the user left open still waits for its answer, on the page that stays.
    QCOMPARE(SignOnAttempt::isPending(), !closeFirst);
    if (!closeFirst) {
        QVERIFY(window->signInPage() && window->signInPage()->isVisible());
        QCOMPARE(QUrlQuery(page->webView()->url()).queryItemValue(QStringLiteral("ticket")), ticket);
    }
    // Neither the ticket nor the state reaches the log.
    QVERIFY(logged(ticket).isEmpty());
    QVERIFY(logged(SignOnAttempt::state().isEmpty() ? QStringLiteral("\x01") : SignOnAttempt::state()).isEmpty());
}

void tst_SignOnRoad::callbackFormsOnTheSignOnPage_data()
{
    QTest::addColumn<QString>("link"); // where the identity provider's page goes
    QTest::addColumn<bool>("signsIn");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("type");
    QTest::newRow("code and type") << "vemora://thridauth?code=abc&type=2" << true << "abc" << "2";
    QTest::newRow("no type") << "vemora://thridauth?code=abc" << true << "abc" << "";
    QTest::newRow("a second equals sign") << "vemora://thridauth?code=a=b&type=2" << true << "a" << "2";
    QTest::newRow("a repeated item") << "vemora://thridauth?code=x&code=y&type=2" << true << "y" << "2";
    QTest::newRow("a second question mark") << "vemora://thridauth?code=abc&type=2?x=1" << true << "abc" << "2";
    QTest::newRow("a capital A") << "vemora://thridAuth?code=abc" << true << "abc" << "";
    // Stopped and reported, split at the whole text's first "?"; only the link itself answers.
    QTest::newRow("inside the query of a web address")
        << "https://idp.elsewhere.localhost:{port}/cb?to=vemora://thridAuth?code=abc&type=2" << false << "" << "";
}

// The callback links of the service's form, without a state, as the identity provider's page in
// the sign-on dialog goes to them: the page catches each, and the sign-on window starts the
// engine's sign-on with the code and the type as the link has them and closes, signed in.
void tst_SignOnRoad::callbackFormsOnTheSignOnPage()
{
    QFETCH(QString, link);
    QFETCH(bool, signsIn);
    QFETCH(QString, code);
    QFETCH(QString, type);
    std::unique_ptr<ThirdLoginWindow> window;
    H5LoadWidget *page = _openSignOnPage(window);
    QVERIFY(page);
    auto *signOnPage = qobject_cast<SSOLoginWebPage *>(page->webView()->page());
    QVERIFY(signOnPage);
    QSignalSpy closed(window.get(), &ThirdLoginWindow::sigThirdLoginWindowClose);
    QSignalSpy reported(signOnPage, &SSOLoginWebPage::sigSSOLoginSuccess);
    _standin.flush();
    const int signIns = _standin.requestCount(kSignOnRoadSSOLoginSlot);
    link.replace(QLatin1String("{port}"), QString::number(page->webView()->url().port()));
    runScript(page->webView(), QStringLiteral("location.href = '%1'; true").arg(link));
    QTRY_COMPARE_WITH_TIMEOUT(reported.count(), 1, 20000);
    if (!signsIn) {
        QCOMPARE(reported.first().at(0).toMap().value(QStringLiteral("to")).toString(),
                 QStringLiteral("vemora://thridAuth"));
        _expectAttemptWaits(window.get(), closed, signIns);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, 20000);
    QCOMPARE(closed.first().at(0).toBool(), true);
    _standin.flush();
    QCOMPARE(_standin.requestCount(kSignOnRoadSSOLoginSlot), signIns + 1);
    const QJsonObject args = QJsonDocument::fromJson(_standin.lastArguments(kSignOnRoadSSOLoginSlot)).object();
    QCOMPARE(args.value(QStringLiteral("text1")).toString(), code);
    QCOMPARE(args.value(QStringLiteral("text2")).toString(), type);
    QVERIFY(!SignOnAttempt::isPending());
}

// The sign-on dialog shows no local file, as no page of the program does: neither when the identity
// provider's page goes there (which the web engine refuses as well) nor when its view is asked to
// load one.
void tst_SignOnRoad::signOnPageShowsNoLocalFile()
{
    std::unique_ptr<ThirdLoginWindow> window;
    H5LoadWidget *page = _openSignOnPage(window);
    QVERIFY(page);
    const QUrl shown = page->webView()->url();
    runScript(page->webView(), QStringLiteral("location.href = 'file:///etc/passwd'; true"));
    QTRY_VERIFY_WITH_TIMEOUT(!logged(QStringLiteral("Not allowed to load local resource")).isEmpty(), 20000);
    page->loadUrl(QUrl::fromLocalFile(QStringLiteral("/etc/passwd")));
    QTRY_VERIFY_WITH_TIMEOUT(!logged(QStringLiteral("refused a file outside the web packages")).isEmpty(), 20000);
    // A round trip through the page: the same document answers.
    QCOMPARE(elementText(page->webView(), QStringLiteral("name")), QStringLiteral("acme"));
    QCOMPARE(page->webView()->url(), shown);
    const QString body = runScript(page->webView(), QStringLiteral("document.body.textContent")).toString();
    QVERIFY(!body.contains(QLatin1String("root:")));
    QVERIFY(SignOnAttempt::isPending());
}

void tst_SignOnRoad::otherOriginsCannotAnswer_data()
{
    QTest::addColumn<QString>("domain");
    // How the identity provider's page goes on (onward.html): "link", "redirect", "refresh",
    // "script", "frame" (the test clicks in the frame), "open"; "self" for the page itself.
    QTest::addColumn<QString>("onward");
    // Where to: "{attacker}", "{idp}", "{code}" (the forger's ticket, "{own}": the page's own) and
    // "{callback}" (its callback without a state, encoded for a query; "{callback2}" encoded twice)
    // are filled in.
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("refusal"); // what the log says; empty: the callback signs in

    const QString answer = QStringLiteral("{attacker}/answer.html?code={code}&how=");
    const QString elsewhere = QStringLiteral("showed a document of another origin than the sign-on's, origin = "
                                             "https://attacker.elsewhere.localhost:");
    const QString window = QStringLiteral("refused a window of its own for the sign-on page");
    const QString server = QStringLiteral("a server of another origin than the sign-on's redirected the sign-on page "
                                          "there, origin = https://attacker.elsewhere.localhost:");
    const QString requester = QStringLiteral("a document or frame of another origin than the sign-on's asked for it");
    const QString serviceState = QStringLiteral("carried the service's own state");
    QTest::newRow("a link the user follows") << "acme" << "link" << answer + "script" << elsewhere;
    QTest::newRow("the provider's redirect") << "acme" << "redirect" << answer + "script" << elsewhere;
    QTest::newRow("a meta refresh, twice") << "acme" << "refresh" << answer + "refresh" << elsewhere;
    QTest::newRow("a script's location.href") << "acme" << "script" << answer + "script" << elsewhere;
    QTest::newRow("a frame that sends the top window on")
        << "acme" << "frame" << "{attacker}/frame.html?top={attacker}/answer.html%3Fhow%3Dscript%26code%3D{code}"
        << elsewhere;
    QTest::newRow("a frame that sends the top window to the callback")
        << "acme" << "frame" << "{attacker}/frame.html?top={callback}" << requester + ", origin = https://attacker";
    QTest::newRow("a frame that sends the top window through the provider's redirect")
        << "acme" << "frame" << "{attacker}/frame.html?top={idp}/redirect%3Fto%3D{callback2}"
        << requester + ", origin = https://attacker";
    QTest::newRow("a data: frame that sends the top window to the callback")
        << "acme" << "frame"
        << "data:text/html,<button id=go style='width:100%;height:100%' "
           "onclick=\"top.location.href='vemora:'+'//thridauth?code={code}&type=1'\">Go</button>"
        << requester;
    // A frame never answers, whoever's it is.
    QTest::newRow("a frame of the other site that goes there itself") << "acme" << "frame" << answer + "script"
                                                                      << "a frame inside the sign-on page went there";
    QTest::newRow("a frame of the provider's that goes there itself")
        << "acme" << "frame" << "{idp}/onward.html?how=script&to={callback}"
        << "a frame inside the sign-on page went there";
    QTest::newRow("a form") << "acme" << "script" << answer + "form" << elsewhere;
    QTest::newRow("a window of the provider's page") << "acme" << "open" << answer + "script" << window;
    QTest::newRow("a window of the other site's page") << "acme" << "script" << answer + "open" << window;
    QTest::newRow("an address rewritten in the history") << "acme" << "script" << answer + "history" << elsewhere;
    QTest::newRow("the other site's redirect") << "acme" << "link" << "{attacker}/redirect?to={callback}" << server;
    QTest::newRow("through the provider's redirect, then away")
        << "acme" << "redirect" << "{attacker}/redirect?to={callback}" << server;
    QTest::newRow("the other site through the provider's redirect")
        << "acme" << "script" << answer + "through&via={idp}" << elsewhere;
    QTest::newRow("a blob: document of the other site") << "acme" << "script" << answer + "blob" << elsewhere;
    QTest::newRow("a data: document") << "acme" << "script" << answer + "data"
                                      << "showed a document of another origin than the sign-on's, origin = data:";
    QTest::newRow("an address with the service's state, the other site")
        << "stateful" << "script" << answer + "script" << serviceState;
    QTest::newRow("an address with the service's state, the provider's page")
        << "stateful" << "self" << "{callback}" << serviceState;
    // The sign-on's own server answers with the callback: that is the provider's answer.
    QTest::newRow("the provider's own redirect to its callback")
        << "acme" << "redirect" << "vemora://thridauth?code={own}&type=1" << "";
}

// A page of another origin that the identity provider's page leads to (by a link, a redirect, a
// refresh, a script, a frame) or that lies in a frame of it cannot answer the sign-on without its
// state, however it sends the page to the program's callback with a ticket of another account:
// each way is refused, with the reason in the log, and the attempt stays open. Nor can anyone
// answer an attempt without a state when the service's address carried one. The provider's own
// server still can.
void tst_SignOnRoad::otherOriginsCannotAnswer()
{
    QFETCH(QString, domain);
    QFETCH(QString, onward);
    QFETCH(QString, to);
    QFETCH(QString, refusal);
    std::unique_ptr<ThirdLoginWindow> window;
    H5LoadWidget *page = _openSignOnPage(window, domain);
    QVERIFY(page);
    QSignalSpy closed(window.get(), &ThirdLoginWindow::sigThirdLoginWindowClose);
    _standin.flush();
    const int signIns = _standin.requestCount(kSignOnRoadSSOLoginSlot);
    const QUrl shown = page->webView()->url();
    const QString port = QString::number(shown.port());
    const QString ownTicket = QUrlQuery(shown).queryItemValue(QStringLiteral("ticket"));
    const QString callback = QStringLiteral("vemora://thridauth?code=%1&type=1").arg(_otherTicket);
    const QString encodedCallback = QString::fromLatin1(QUrl::toPercentEncoding(callback));
    to.replace(QLatin1String("{callback2}"), QString::fromLatin1(QUrl::toPercentEncoding(encodedCallback)))
        .replace(QLatin1String("{callback}"), encodedCallback)
        .replace(QLatin1String("{attacker}"), QStringLiteral("https://attacker.elsewhere.localhost:") + port)
        .replace(QLatin1String("{idp}"), QStringLiteral("https://idp.elsewhere.localhost:") + port)
        .replace(QLatin1String("{code}"), _otherTicket)
        .replace(QLatin1String("{own}"), ownTicket);
    clearLog();
    if (onward == QLatin1String("self")) {
        runScript(page->webView(), QStringLiteral("location.href = decodeURIComponent('%1'); true").arg(to));
    } else {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("how"), onward);
        query.addQueryItem(QStringLiteral("to"), QString::fromLatin1(QUrl::toPercentEncoding(to)));
        runScript(page->webView(), QStringLiteral("location.href = '/onward.html?%1'; true").arg(query.toString()));
    }
    if (onward == QLatin1String("link")) {
        QTRY_VERIFY_WITH_TIMEOUT(page->webView()->url().path() == QLatin1String("/onward.html"), 20000);
        QTRY_VERIFY(!elementText(page->webView(), QStringLiteral("onward")).isEmpty());
        clickElement(page->webView(), QStringLiteral("onward"));
    } else if (onward == QLatin1String("frame")) {
        // A frame that goes on by itself is refused as it goes; one with a button is clicked as a
        // user does: a frame of another origin moves the top window only on the user's gesture.
        const auto frameLoaded = [page] {
            return runScript(page->webView(),
                             QStringLiteral("document.body ? document.body.getAttribute('data-frame') : ''"))
                       .toString()
                == QLatin1String("loaded");
        };
        QTRY_VERIFY_WITH_TIMEOUT(!logged(refusal).isEmpty() || frameLoaded(), 20000);
        if (logged(refusal).isEmpty()) {
            QWidget *surface = page->webView()->focusProxy();
            QVERIFY(surface);
            QTest::mouseClick(surface, Qt::LeftButton, {}, surface->rect().center());
        }
    }
    if (refusal.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, 20000);
        qInfo().noquote() << logged(QStringLiteral("sso: onThirdLogin")).value(0);
        _standin.flush();
        QCOMPARE(_standin.requestCount(kSignOnRoadSSOLoginSlot), signIns + 1);
        const QJsonObject args = QJsonDocument::fromJson(_standin.lastArguments(kSignOnRoadSSOLoginSlot)).object();
        QCOMPARE(args.value(QStringLiteral("text1")).toString(), ownTicket);
        return;
    }
    QTRY_VERIFY2_WITH_TIMEOUT(!logged(refusal).isEmpty(), qPrintable(allLog()), 20000);
    qInfo().noquote() << logged(refusal).constFirst();
    _expectAttemptWaits(window.get(), closed, signIns);
    QVERIFY(logged(SignOnAttempt::state()).isEmpty());
}

ZE_TEST_MAIN(tst_SignOnRoad)
#include "tst_SignOnRoad.moc"
