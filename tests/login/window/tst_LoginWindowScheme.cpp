#include "HomeWidget.h"
#include "LoginAccountStore.h"
#include "LoginWindow.h"
#include "OrvaSdkAdaptor.h"
#include "SignOnAttempt.h"
#include "StandinTestClient.h"
#include "UILogImpl.h"
#include "UIConfig.h"
#include "ZeAwakeEvent.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeConfig.h"
#include "ZeDialog.h"
#include "ZeEventBus.h"
#include "ZeMeetingCallWindow.h"
#include "ZeMeetingKitConfigs.h"
#include "ZeTestMain.h"
#include "ZeTestModal.h"
#include "ZeWidgetShot.h"
#include "ZeWindowController.h"
#include "joinmeetingwithurl.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSqlDatabase>
#include <QStackedWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <functional>

using namespace OrvaSDK;

namespace {

constexpr int kSSOLoginSlot = 22;
constexpr int kThirdPartyLoginSlot = 23;
constexpr int kGetClientConfigSlot = 36;
constexpr int kMakeCallSlot = 50;
constexpr int kAnomousLoginSlot = 18;
constexpr int kLoginWithExtIdSlot = 16;

// The three conditions of a call that a URL asked for before the sign-in was through.
enum Arrival { ServerConfig, Connected, ClientConfig };

QStringList g_schemeLog;

void captureSchemeLog(const char *line)
{
    g_schemeLog << QString::fromUtf8(line);
}

template <class T> QList<T *> shownWindows()
{
    QList<T *> found;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<T *>(widget); window && window->isVisible())
            found << window;
    return found;
}

ZeMeetingCallWindow *shownCallWindow()
{
    const QList<ZeMeetingCallWindow *> windows = shownWindows<ZeMeetingCallWindow>();
    return windows.isEmpty() ? nullptr : windows.first();
}

} // namespace

// URL-scheme requests and the meetings the login window places through the meeting facade: the
// call that waits for the sign-in's three reports, the privacy gate, external sign-in, server
// addresses from links, the join page's call and the end of a meeting placed here. Against the
// stand-in engine, with the meeting's main window registered as the program does.
class tst_LoginWindowScheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void pendingRequestIsCalledOnceInAnyOrder_data();
    void pendingRequestIsCalledOnceInAnyOrder();
    void linkMayMuteButNeverUnmute_data();
    void linkMayMuteButNeverUnmute();
    void automaticLoginPlacesTheRequestedCall();
    void privacyGateKeepsTheRequest();
    void externalAuthentication_data();
    void externalAuthentication();
    void signOnLinkWithoutAnAttemptIsRefused();
    void externalIdQuestionsStandOnTheScreen_data();
    void externalIdQuestionsStandOnTheScreen();
    void serverAddressFromALink_data();
    void serverAddressFromALink();
    void newerLinkWithdrawsTheOpenQuestion();
    void joinPageCallsAfterTheSignIn();
    void meetingEnd_data();
    void meetingEnd();
    void joinWithoutAnAccountLeavesTheLoginWindowInPlace();
    void numberTypedIntoTheJoinWindowIsCalled();
    // Last: the anonymous sign-in it needs stays for the rest of the run.
    void linkDuringAMeetingPlacedHereSignsInNoMore();

private:
    /// A login window of `type` that holds `url` as a request waiting for the automatic login.
    LoginWindow *_windowWithPendingRequest(const QString &url, LoginWindow::CreatType type);
    void _arrive(LoginWindow *window, Arrival arrival);
    QJsonObject _lastCall() const { return QJsonDocument::fromJson(_standin.lastArguments(kMakeCallSlot)).object(); }
    void _settle();
    bool _signIn();
    /// Presses the button of the next visible standard dialog once it shows.
    void _answerNextDialog(int sign, bool *asked);
    void _closeMeetings();

    StandinTestClient _standin;
    QPointer<LoginWindow> _window; // deletes itself once it handed over
    QString _serverName;
};

void tst_LoginWindowScheme::initTestCase()
{
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));
    ZeWindowController::setWindowMaker(ZeRenderGetOrigin_MeetingWindow, ZeMeetingCallWindow::maker());
    QCOMPARE(OrvaSdkAdaptor::getInstance()->init(ZeMeetingKitConfigs()), 0);
    _serverName = UIConfig::getInstance()->serverPort.serverName;
    ZeLogSink::install(&captureSchemeLog);
}

void tst_LoginWindowScheme::cleanupTestCase()
{
    // As the program's event loop ends: the home windows' web page goes before the application.
    QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection);
    _settle();
}

void tst_LoginWindowScheme::init()
{
    _standin.reset();
    _standin.inject([](IOrvaSDKCallbacks *callbacks) {
        callbacks->onLoginStateChanged(ZeLoginState_LoggedOut, ZeError(0), ZeAccountInfo());
    });
    _settle();
    QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).close();
    QFile::remove(ZeConfig::databasePath());
    ZeCache *cache = ZeCache::instance();
    cache->remove(ZeCacheKey::autoLoginStatus());
    cache->set(false, ZeCacheKey::cameraMuteDefault());
    cache->set(false, ZeCacheKey::micMuteDefault());
    cache->set(true, ZeCacheKey::privacyDisplayed());
    OrvaSdkAdaptor::getInstance()->userInfo.displayName.clear();
    ZeEventBus::instance()->clearPendingEvent(ZeAwakeEvent::EventType);
    SignOnAttempt::end();
    g_schemeLog.clear();
}

void tst_LoginWindowScheme::cleanup()
{
    _standin.clearAnswer(kGetClientConfigSlot);
    _closeMeetings();
    delete _window.data();
    QList<QPointer<QWidget>> others;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (qobject_cast<HomeWidget *>(widget) || qobject_cast<joinmeetingwithurl *>(widget)
            || qobject_cast<LoginWindow *>(widget))
            others << widget;
    for (const QPointer<QWidget> &widget : others)
        delete widget.data();
    UIConfig::getInstance()->serverPort.serverName = _serverName;
    OrvaSdkAdaptor::getInstance()->setSchemeKickout(false);
    _settle();
}

void tst_LoginWindowScheme::_settle()
{
    _standin.flush();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_LoginWindowScheme::_closeMeetings()
{
    // A meeting still open ends as the engine ends it: the window reports the disconnect.
    if (!shownWindows<ZeMeetingCallWindow>().isEmpty() || _standin.requestCount(kMakeCallSlot) > 0) {
        OrvaSdkAdaptor::getInstance()->dropCall();
        _settle();
    }
}

LoginWindow *tst_LoginWindowScheme::_windowWithPendingRequest(const QString &url, LoginWindow::CreatType type)
{
    _window = new LoginWindow(type);
    _window->show();
    // The automatic login is under way: the request waits for the hand-over.
    QTimer *autoLogin = _window->findChild<QTimer *>(QStringLiteral("autoLoginTimer"));
    if (!autoLogin)
        return nullptr;
    // The test delivers the sign-in's reports itself: the engine keeps its client configuration.
    _standin.setAnswer(kGetClientConfigSlot, 0, [](IOrvaSDKCallbacks *) {});
    autoLogin->start(60000);
    ZeAwakeEvent request(url, ZeAwakeJoinMeeting);
    ZeEventBus::instance()->pendingEvent(&request);
    _settle();
    autoLogin->stop();
    return _window;
}

void tst_LoginWindowScheme::_arrive(LoginWindow *window, Arrival arrival)
{
    switch (arrival) {
    case ServerConfig:
        window->onServerConfig(ZeServerConfig());
        break;
    case Connected:
        window->onWSConnectionChanged(true, QString());
        break;
    case ClientConfig:
        window->onClientConfigCallback(ZeClientConfigResult());
        break;
    }
    _settle();
}

void tst_LoginWindowScheme::_answerNextDialog(int sign, bool *asked)
{
    // Ends with the row's window: a row that asks nothing must not leave it to answer the next row.
    auto *poll = new QTimer(_window);
    connect(poll, &QTimer::timeout, poll, [poll, sign, asked] {
        for (ZeDialog *dialog : shownWindows<ZeDialog>()) {
            poll->stop();
            poll->deleteLater();
            *asked = true;
            Q_EMIT dialog->clickedButton(sign);
            return;
        }
    });
    poll->start(20);
}

void tst_LoginWindowScheme::pendingRequestIsCalledOnceInAnyOrder_data()
{
    QTest::addColumn<QList<int>>("order");
    QTest::newRow("server, connection, client") << QList<int>{ServerConfig, Connected, ClientConfig};
    QTest::newRow("server, client, connection") << QList<int>{ServerConfig, ClientConfig, Connected};
    QTest::newRow("connection, server, client") << QList<int>{Connected, ServerConfig, ClientConfig};
    QTest::newRow("connection, client, server") << QList<int>{Connected, ClientConfig, ServerConfig};
    QTest::newRow("client, server, connection") << QList<int>{ClientConfig, ServerConfig, Connected};
    QTest::newRow("client, connection, server") << QList<int>{ClientConfig, Connected, ServerConfig};
}

void tst_LoginWindowScheme::pendingRequestIsCalledOnceInAnyOrder()
{
    QFETCH(QList<int>, order);
    LoginWindow *window = _windowWithPendingRequest(
        QStringLiteral("vemora://joinmeeting?number=8000001&pwd=2468&displayName=Alice&topic=Review"),
        LoginWindow::CreatType_Logout);
    QVERIFY(window);
    const int calls = _standin.requestCount(kMakeCallSlot);
    for (int i = 0; i < order.size(); ++i) {
        _arrive(window, Arrival(order.at(i)));
        QCOMPARE(_standin.requestCount(kMakeCallSlot), calls + (i == order.size() - 1 ? 1 : 0));
    }
    const QJsonObject call = _lastCall();
    QCOMPARE(call.value("number").toString(), QStringLiteral("8000001"));
    QCOMPARE(call.value("password").toString(), QStringLiteral("2468"));
    QCOMPARE(call.value("displayName").toString(), QStringLiteral("Alice"));
    QCOMPARE(call.value("callMode").toInt(), int(ZeCallMode_Normal));
    // No home window while the link's meeting runs; the login window waits hidden.
    QVERIFY(_window);
    QVERIFY(!_window->isVisible());
    QVERIFY(shownWindows<HomeWidget>().isEmpty());
    QTRY_VERIFY(shownCallWindow());
    // Later reports place nothing more.
    _arrive(window, ServerConfig);
    _arrive(window, Connected);
    _arrive(window, ClientConfig);
    QCOMPARE(_standin.requestCount(kMakeCallSlot), calls + 1);
}

void tst_LoginWindowScheme::linkMayMuteButNeverUnmute_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("cameraDefault");
    QTest::addColumn<bool>("micDefault");
    QTest::addColumn<bool>("cameraOff");
    QTest::addColumn<bool>("micMuted");
    QTest::addColumn<int>("callMode");
    QTest::newRow("no choice: the stored defaults") << "" << true << false << true << false << 0;
    QTest::newRow("link mutes both") << "&autoVideoMute=true&autoAudioMute=true" << false << false << true << true << 0;
    QTest::newRow("link cannot unmute") << "&autoVideoMute=false&autoAudioMute=false" << true << true << true << true
                                        << 0;
    // A content-only call sends neither camera nor microphone.
    QTest::newRow("content only") << "&contentOnlyMode=true" << false << false << true << true << 6;
}

void tst_LoginWindowScheme::linkMayMuteButNeverUnmute()
{
    QFETCH(QString, query);
    QFETCH(bool, cameraDefault);
    QFETCH(bool, micDefault);
    QFETCH(bool, cameraOff);
    QFETCH(bool, micMuted);
    QFETCH(int, callMode);
    // The stored defaults are the signed-in user's.
    QVERIFY(_signIn());
    ZeCache::instance()->set(cameraDefault, ZeCacheKey::cameraMuteDefault());
    ZeCache::instance()->set(micDefault, ZeCacheKey::micMuteDefault());
    LoginWindow *window = _windowWithPendingRequest(QStringLiteral("vemora://joinmeeting?number=8000001") + query,
                                                    LoginWindow::CreatType_Logout);
    QVERIFY(window);
    const int calls = _standin.requestCount(kMakeCallSlot);
    _arrive(window, Connected);
    _arrive(window, ClientConfig);
    _arrive(window, ServerConfig);
    QCOMPARE(_standin.requestCount(kMakeCallSlot), calls + 1);
    QCOMPARE(_lastCall().value("cameraOff").toBool(), cameraOff);
    QCOMPARE(_lastCall().value("micMuted").toBool(), micMuted);
    QCOMPARE(_lastCall().value("callMode").toInt(), callMode);
    OrvaSdkAdaptor::getInstance()->logout();
}

bool tst_LoginWindowScheme::_signIn()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->userInfo.meetingRoomNumber.clear();
    bridge->login(std::string("demo@vemora.test"), std::string("Demo@2024"));
    const bool signedIn = QTest::qWaitFor(
        [bridge] {
            return bridge->loginState() == ZeLoginState_LoggedIn && !bridge->userInfo.meetingRoomNumber.isEmpty();
        },
        10000);
    _settle();
    return signedIn;
}

void tst_LoginWindowScheme::automaticLoginPlacesTheRequestedCall()
{
    QVERIFY(LoginAccountStore::save(QStringLiteral("demo@vemora.test"), QStringLiteral("Demo@2024")));
    ZeCache::instance()->set(QStringLiteral("TRUE"), ZeCacheKey::autoLoginStatus());
    _window = new LoginWindow(LoginWindow::CreatType_Start);
    _window->show();
    QTimer *autoLogin = _window->findChild<QTimer *>(QStringLiteral("autoLoginTimer"));
    QVERIFY(autoLogin && autoLogin->isActive());
    // The engine's first connection report reaches the first window, as at the program's start.
    _standin.inject([](IOrvaSDKCallbacks *callbacks) { callbacks->onNetworkStateChanged(true, "127.0.0.1"); });
    _settle();
    const int calls = _standin.requestCount(kMakeCallSlot);
    ZeAwakeEvent request(QStringLiteral("vemora://joinmeeting?number=8000001"), ZeAwakeJoinMeeting);
    ZeEventBus::instance()->pendingEvent(&request);
    _settle();
    QCOMPARE(_standin.requestCount(kMakeCallSlot), calls);
    // The timer's time is up: the stored account signs in, and the sign-in's reports place the call.
    autoLogin->stop();
    _window->onAutoLogin();
    QTRY_COMPARE_WITH_TIMEOUT(_standin.requestCount(kMakeCallSlot), calls + 1, 10000);
    QCOMPARE(_lastCall().value("number").toString(), QStringLiteral("8000001"));
    QCOMPARE(_lastCall().value("displayName").toString(), QStringLiteral("Demo User"));
    QTRY_VERIFY(shownCallWindow());
    _settle();
    QCOMPARE(_standin.requestCount(kMakeCallSlot), calls + 1);
    QVERIFY(shownWindows<HomeWidget>().isEmpty());

    // Leaving the meeting hands over to the home window, and the request is used up.
    QTest::mouseClick(shownCallWindow()->findChild<QPushButton *>(QStringLiteral("bt_hangup")), Qt::LeftButton);
    QTRY_VERIFY(!shownWindows<HomeWidget>().isEmpty());
    QTRY_VERIFY(!_window);
    QCOMPARE(_standin.requestCount(kMakeCallSlot), calls + 1);
    OrvaSdkAdaptor::getInstance()->logout();
}

void tst_LoginWindowScheme::privacyGateKeepsTheRequest()
{
    ZeCloudConfigResult config;
    config.text = R"({"login":{"showLicenseInfo":"true"}})";
    ZeCloudConfigPresenter::shareInstance()->onCloudConfigResult(config);
    QCOMPARE(ZeCloudConfigPresenter::shareInstance()->getValue(QStringLiteral("showLicenseInfo")),
             QStringLiteral("true"));
    ZeCache::instance()->set(false, ZeCacheKey::privacyDisplayed());
    _window = new LoginWindow(LoginWindow::CreatType_Logout);
    _window->show();
    ZeAwakeEvent request(QStringLiteral("vemora://joinmeeting?number=8000001&displayName=Bob"), ZeAwakeJoinMeeting);
    ZeEventBus::instance()->postEvent(&request);
    _settle();
    // Nothing happens before the notice was accepted.
    QVERIFY(shownWindows<joinmeetingwithurl>().isEmpty());
    QVERIFY(_window->isVisible());

    ZeCache::instance()->set(true, ZeCacheKey::privacyDisplayed());
    _window->reHandleSchema();
    _settle();
    QCOMPARE(shownWindows<joinmeetingwithurl>().size(), 1);
    QVERIFY(!_window->isVisible());

    config.text = R"({"login":{"showLicenseInfo":"false"}})";
    ZeCloudConfigPresenter::shareInstance()->onCloudConfigResult(config);
}

void tst_LoginWindowScheme::externalAuthentication_data()
{
    QTest::addColumn<QString>("personId");
    QTest::addColumn<bool>("thirdParty");
    QTest::addColumn<QString>("state"); // "attempt": the attempt's own, "" for none, else as given
    QTest::newRow("a person") << "p-7" << true << "attempt";
    QTest::newRow("the text null") << "null" << false << "attempt";
    QTest::newRow("none") << "" << false << "attempt";
    QTest::newRow("another state") << "p-7" << true << "0123456789abcdef0123456789abcdef";
    QTest::newRow("no state") << "" << false << "";
}

void tst_LoginWindowScheme::externalAuthentication()
{
    QFETCH(QString, personId);
    QFETCH(bool, thirdParty);
    QFETCH(QString, state);
    _window = new LoginWindow(LoginWindow::CreatType_Logout);
    _window->show();
    // The sign-on this program started waits for the provider's answer.
    (void)SignOnAttempt::begin(QUrl(QStringLiteral("https://idp.elsewhere.localhost/signin.html")));
    const int sso = _standin.requestCount(kSSOLoginSlot);
    const int third = _standin.requestCount(kThirdPartyLoginSlot);
    QString url = QStringLiteral("vemora://thridauth?code=c-1&type=wx");
    if (!personId.isEmpty())
        url += QStringLiteral("&personId=") + personId;
    if (!state.isEmpty())
        url += QStringLiteral("&state=") + (state == QLatin1String("attempt") ? SignOnAttempt::state() : state);
    ZeAwakeEvent request(url, ZeAwakeThirdLogin);
    ZeEventBus::instance()->postEvent(&request);
    if (state != QLatin1String("attempt")) {
        // Not the answer to this program's attempt: nobody signs in, and the attempt still waits.
        QTRY_VERIFY(!g_schemeLog.filter(QStringLiteral("refused a sign-on callback without the state")).isEmpty());
        _settle();
        QCOMPARE(_standin.requestCount(kSSOLoginSlot), sso);
        QCOMPARE(_standin.requestCount(kThirdPartyLoginSlot), third);
        QVERIFY(SignOnAttempt::isPending());
        QVERIFY(!g_schemeLog.join(QLatin1Char('\n')).contains(SignOnAttempt::state()));
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(_standin.requestCount(kSSOLoginSlot) + _standin.requestCount(kThirdPartyLoginSlot),
                              sso + third + 1, 10000);
    QCOMPARE(_standin.requestCount(kThirdPartyLoginSlot), third + (thirdParty ? 1 : 0));
    const QJsonObject args =
        QJsonDocument::fromJson(_standin.lastArguments(thirdParty ? kThirdPartyLoginSlot : kSSOLoginSlot)).object();
    QVERIFY2(QJsonDocument(args).toJson().contains("c-1"), QJsonDocument(args).toJson().constData());
    // The answer is taken once: the same link again is not asked for.
    QVERIFY(!SignOnAttempt::isPending());
}

// A sign-on callback nobody asked for (no sign-on of this program waits) signs nobody in, moves
// the client to no server and is logged without its values.
void tst_LoginWindowScheme::signOnLinkWithoutAnAttemptIsRefused()
{
    UIConfig::getInstance()->serverPort.serverName = QStringLiteral("private.example.test");
    _window = new LoginWindow(LoginWindow::CreatType_Logout);
    _window->show();
    auto *pages = _window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QVERIFY(pages);
    const int page = pages->currentIndex();
    const int sso = _standin.requestCount(kSSOLoginSlot);
    const int third = _standin.requestCount(kThirdPartyLoginSlot);
    ZeAwakeEvent request(QStringLiteral("vemora://thridauth?code=c-secret&type=wx&personId=p-7"), ZeAwakeThirdLogin);
    ZeEventBus::instance()->pendingEvent(&request);
    _settle();
    QCOMPARE(pages->currentIndex(), page);
    QCOMPARE(UIConfig::getInstance()->serverPort.serverName, QStringLiteral("private.example.test"));
    const QStringList refusals = g_schemeLog.filter(QStringLiteral("refused a sign-on link"));
    QCOMPARE(refusals.size(), 1);
    for (const QString &line : g_schemeLog)
        QVERIFY2(!line.contains(QLatin1String("c-secret")) && !line.contains(QLatin1String("p-7")), qPrintable(line));
    QCOMPARE(_standin.requestCount(kSSOLoginSlot), sso);
    QCOMPARE(_standin.requestCount(kThirdPartyLoginSlot), third);
}

void tst_LoginWindowScheme::externalIdQuestionsStandOnTheScreen_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Chinese") << "zh_CN";
    QTest::newRow("English") << "en_US";
}

// A link that signs in with an external identity, while the program runs the link's sign-in with
// no window shown: the question whether to sign in as the link's user, then the notice that the
// service refused the identity, both in the middle of the screen (neither hidden window is a place
// to stand over); Escape closes the notice as its button does.
void tst_LoginWindowScheme::externalIdQuestionsStandOnTheScreen()
{
    QFETCH(QString, language);
    QTranslator english;
    if (language == QLatin1String("en_US")) {
        QVERIFY(english.load(QStringLiteral(":/translations/en_US.qm")));
        QCoreApplication::installTranslator(&english);
    }
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->setSDKSchemeLoginStatus(true); // the program was started by the link
    _standin.setAnswer(kLoginWithExtIdSlot, 0, [](IOrvaSDKCallbacks *callbacks) {
        callbacks->onLoginStateChanged(ZeLoginState_LoggedOut, ZeError(10104), ZeAccountInfo());
    });
    _window = new LoginWindow(LoginWindow::CreatType_Logout);
    const auto shownWith = [](const char *text) {
        return [text]() -> QWidget * {
            for (ZeDialog *dialog : shownWindows<ZeDialog>()) {
                const QLabel *message = dialog->findChild<QLabel *>(QStringLiteral("lb_msg_p5"));
                if (message && message->text().contains(QLatin1String(text)))
                    return dialog;
            }
            return nullptr;
        };
    };
    QRect question;
    QRect notice;
    QString text;
    bool escaped = false;
    // Both run modally, the notice inside the login result: each is looked at from within its loop.
    ZeTestModal::whenVisible(_window, shownWith("Guest"), [&](QWidget *widget) {
        auto *dialog = static_cast<ZeDialog *>(widget);
        question = dialog->frameGeometry();
        ZeWidgetShot::save(dialog, QStringLiteral("LoginWindow_externalIdQuestion_") + language);
        Q_EMIT dialog->clickedButton(1); // signs in as the link's user
    });
    ZeTestModal::whenVisible(_window, shownWith("externalId"), [&](QWidget *widget) {
        auto *dialog = static_cast<ZeDialog *>(widget);
        notice = dialog->frameGeometry();
        text = dialog->findChild<QLabel *>(QStringLiteral("lb_msg_p5"))->text();
        ZeWidgetShot::save(dialog, QStringLiteral("LoginWindow_externalIdNotice_") + language);
        QTest::keyClick(dialog, Qt::Key_Escape);
        escaped = !dialog->isVisible();
        if (!escaped)
            Q_EMIT dialog->clickedButton(0); // so that the test goes on to fail
    });
    ZeAwakeEvent request(QStringLiteral("vemora://joinmeeting?number=8000001&displayName=Guest&externalId=e1"
                                        "&externalUserId=u1"),
                         ZeAwakeJoinMeeting);
    // Kept for the join window, made for the link after it came, as the program's intake does.
    ZeEventBus::instance()->pendingEvent(&request);
    QTRY_VERIFY(!notice.isNull());
    QCoreApplication::removeTranslator(&english);
    _standin.clearAnswer(kLoginWithExtIdSlot);
    bridge->setSDKSchemeLoginStatus(false);
    QCOMPARE(_standin.requestCount(kLoginWithExtIdSlot), 1);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QRect &placed : {question, notice}) {
        QVERIFY2(available.contains(placed), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(placed.x()).arg(placed.y())
                                                            .arg(placed.width()).arg(placed.height())));
        QVERIFY((placed.center() - available.center()).manhattanLength() <= 2);
    }
    QCOMPARE(text.contains(QLatin1String("check")), language == QLatin1String("en_US"));
    QVERIFY2(escaped, "Escape left the notice open");
    // As its button does: the login window comes back.
    QTRY_VERIFY(_window && _window->isVisible());
}

void tst_LoginWindowScheme::serverAddressFromALink_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("answer"); // -1: no question expected
    QTest::addColumn<QString>("server");
    QTest::newRow("confirmed") << "accessServer=meet.example.test" << 1 << "meet.example.test";
    QTest::newRow("declined") << "accessServer=meet.example.test" << 0 << "";
    QTest::newRow("not a host name") << "accessServer=evil.test/../x" << -1 << "";
    QTest::newRow("port out of range") << "accessServer=meet.example.test&httpsPort=70000" << -1 << "";
}

void tst_LoginWindowScheme::serverAddressFromALink()
{
    QFETCH(QString, query);
    QFETCH(int, answer);
    QFETCH(QString, server);
    const QString before = UIConfig::getInstance()->serverPort.serverName;
    _window = new LoginWindow(LoginWindow::CreatType_Logout);
    _window->show();
    bool asked = false;
    _answerNextDialog(answer < 0 ? 0 : answer, &asked);
    ZeAwakeEvent request(QStringLiteral("vemora://joinmeeting?") + query, ZeAwakeJoinMeeting);
    ZeEventBus::instance()->postEvent(&request);
    if (answer >= 0)
        QTRY_VERIFY(asked);
    _settle();
    QCOMPARE(asked, answer >= 0);
    QCOMPARE(UIConfig::getInstance()->serverPort.serverName, server.isEmpty() ? before : server);
}

// Links handed over one after another while the first one's question is open, as the scheme
// intake hands them: one question at a time, and each answer goes to the link it asked about.
void tst_LoginWindowScheme::newerLinkWithdrawsTheOpenQuestion()
{
    _window = new LoginWindow(LoginWindow::CreatType_Logout);
    _window->show();
    QPointer<ZeDialog> first;
    QPointer<ZeDialog> second;
    QStringList asked;
    int mostOpen = 0;
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        const QList<ZeDialog *> open = shownWindows<ZeDialog>();
        mostOpen = qMax(mostOpen, open.size());
        for (ZeDialog *dialog : open) {
            // Marked, not compared by address: a new dialog may take a deleted one's place.
            if (dialog->property("zeAsked").toBool())
                continue;
            dialog->setProperty("zeAsked", true);
            asked << dialog->findChild<QLabel *>(QStringLiteral("lb_msg_p5"))->text();
            if (asked.size() == 1) {
                first = dialog;
                ZeAwakeEvent newer(QStringLiteral("vemora://joinmeeting?accessServer=b.example.test"),
                                   ZeAwakeJoinMeeting);
                ZeEventBus::instance()->pendingEvent(&newer);
            } else {
                second = dialog;
                Q_EMIT dialog->clickedButton(1);
            }
            return;
        }
        // A question still open once the newer one was answered is declined, so the run ends.
        if (second && first && first->isVisible())
            Q_EMIT first->clickedButton(0);
    });
    poll.start(10);
    ZeAwakeEvent request(QStringLiteral("vemora://joinmeeting?accessServer=a.example.test"), ZeAwakeJoinMeeting);
    ZeEventBus::instance()->pendingEvent(&request);
    QTRY_COMPARE(asked.size(), 2);
    _settle();
    QTRY_VERIFY(shownWindows<ZeDialog>().isEmpty());
    poll.stop();
    QCOMPARE(mostOpen, 1);
    QCOMPARE(asked.size(), 2);
    QVERIFY2(asked.at(0).contains(QLatin1String("a.example.test")), qPrintable(asked.at(0)));
    QVERIFY2(asked.at(1).contains(QLatin1String("b.example.test")), qPrintable(asked.at(1)));
    QCOMPARE(g_schemeLog.filter(QStringLiteral("a newer link closed the open question")).size(), 1);
    QCOMPARE(UIConfig::getInstance()->serverPort.serverName, QStringLiteral("b.example.test"));
}

// A join link while nobody is signed in: the join window shows centred on its screen in the login
// window's stead, signs in as a guest by itself, and the login window comes back where it was.
void tst_LoginWindowScheme::joinWithoutAnAccountLeavesTheLoginWindowInPlace()
{
    _window = new LoginWindow(LoginWindow::CreatType_Logout);
    _window->show();
    QVERIFY(QTest::qWaitForWindowExposed(_window));
    _window->move(140, 90);
    const QPoint place = _window->pos();
    const int signIns = _standin.requestCount(kAnomousLoginSlot);
    ZeAwakeEvent request(QStringLiteral("vemora://joinmeeting?number=8000001&displayName=R3Vlc3Q="),
                         ZeAwakeJoinMeeting);
    ZeEventBus::instance()->pendingEvent(&request);
    _settle();
    QPointer<joinmeetingwithurl> join = shownWindows<joinmeetingwithurl>().value(0);
    QVERIFY(join);
    QVERIFY(!_window->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(join));
    QVERIFY((join->geometry().center() - join->screen()->geometry().center()).manhattanLength() <= 2);
    ZeWidgetShot::save(join, QStringLiteral("login_scheme_join_window"));
    QTRY_COMPARE(_standin.requestCount(kAnomousLoginSlot), signIns + 1);
    QTRY_VERIFY(!join);
    QCOMPARE(_window->pos(), place);
    QTRY_VERIFY(shownCallWindow());
    QCOMPARE(_lastCall().value("number").toString(), QStringLiteral("8000001"));
}

// The link's sign-in was declined; the user types another number into the join window and joins:
// that number is the one called, as a guest under the form's name.
void tst_LoginWindowScheme::numberTypedIntoTheJoinWindowIsCalled()
{
    _window = new LoginWindow(LoginWindow::CreatType_Logout);
    _window->show();
    bool asked = false;
    _answerNextDialog(0, &asked);
    ZeAwakeEvent request(
        QStringLiteral("vemora://joinmeeting?number=8000001&displayName=R3Vlc3Q=&loginPath=/sso&loginToken=tk9"),
        ZeAwakeJoinMeeting);
    ZeEventBus::instance()->pendingEvent(&request);
    _settle();
    QTRY_VERIFY(asked);
    QPointer<joinmeetingwithurl> join;
    QTRY_VERIFY((join = shownWindows<joinmeetingwithurl>().value(0)) != nullptr);
    const int signIns = _standin.requestCount(kAnomousLoginSlot);
    auto *number = join->findChild<QLineEdit *>(QStringLiteral("meetingNumberlineEdit"));
    number->selectAll();
    QTest::keyClicks(number, QStringLiteral("8000003"));
    QTest::mouseClick(join->findChild<QPushButton *>(QStringLiteral("joinMeetingButton")), Qt::LeftButton);
    QTRY_COMPARE(_standin.requestCount(kAnomousLoginSlot), signIns + 1);
    QTRY_VERIFY(shownCallWindow());
    const QJsonObject call = _lastCall();
    QCOMPARE(call.value("number").toString(), QStringLiteral("8000003"));
    QCOMPARE(call.value("displayName").toString(), QStringLiteral("Guest"));
}

// A meeting joined without an account through a link: further links are the meeting window's
// (it asks whether to leave); the login window starts no join window and no sign-in under it.
void tst_LoginWindowScheme::linkDuringAMeetingPlacedHereSignsInNoMore()
{
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->anomousLogin("Guest", false);
    _settle();
    LoginWindow *window =
        _windowWithPendingRequest(QStringLiteral("vemora://joinmeeting?number=8000001"), LoginWindow::CreatType_Logout);
    QVERIFY(window);
    _arrive(window, Connected);
    _arrive(window, ClientConfig);
    _arrive(window, ServerConfig);
    QTRY_VERIFY(shownCallWindow());
    const int anonymous = _standin.requestCount(kAnomousLoginSlot);
    for (const char *number : {"8000002", "8000003"}) {
        ZeAwakeEvent request(QStringLiteral("vemora://joinmeeting?number=") + QLatin1String(number), ZeAwakeJoinMeeting);
        ZeEventBus::instance()->pendingEvent(&request);
        _settle();
    }
    bool joinWindow = false;
    for (QWidget *widget : QApplication::topLevelWidgets())
        joinWindow = joinWindow || qobject_cast<joinmeetingwithurl *>(widget);
    QVERIFY(!joinWindow);
    QCOMPARE(g_schemeLog.filter(QStringLiteral("a meeting runs: the link is left to its window")).size(), 2);
    QCOMPARE(_standin.requestCount(kAnomousLoginSlot), anonymous);
    // The meeting ends here, so that the next test starts without one.
    QPointer<ZeMeetingCallWindow> callWindow = shownCallWindow();
    bridge->dropCall();
    QTRY_VERIFY(!callWindow);
    _settle();
}

void tst_LoginWindowScheme::joinPageCallsAfterTheSignIn()
{
    _window = new LoginWindow(LoginWindow::CreatType_Logout);
    _window->show();
    _window->onJoinMeetingChange();
    _window->findChild<QLineEdit *>(QStringLiteral("tv_meeting_number"))->setText(QStringLiteral("8000001"));
    _window->findChild<QLineEdit *>(QStringLiteral("tv_display_name"))->setText(QStringLiteral("Guest"));
    _window->findChild<QCheckBox *>(QStringLiteral("cb_camera"))->setChecked(true);
    _window->findChild<QCheckBox *>(QStringLiteral("cb_mic"))->setChecked(false);
    QPushButton *join = _window->findChild<QPushButton *>(QStringLiteral("bt_join_meeting_2"));
    QVERIFY(join->isEnabled());
    join->click();
    const int calls = _standin.requestCount(kMakeCallSlot);
    // The registration signed the user in; the server configuration completes the sign-in.
    _window->onServerConfig(ZeServerConfig());
    _settle();
    QCOMPARE(_standin.requestCount(kMakeCallSlot), calls + 1);
    const QJsonObject call = _lastCall();
    QCOMPARE(call.value("number").toString(), QStringLiteral("8000001"));
    QCOMPARE(call.value("displayName").toString(), QStringLiteral("Guest"));
    QCOMPARE(call.value("password").toString(), QString());
    QCOMPARE(call.value("cameraOff").toBool(), true);
    QCOMPARE(call.value("micMuted").toBool(), false);
    QCOMPARE(call.value("callMode").toInt(), int(ZeCallMode_Normal));
    QVERIFY(!_window->isVisible());
    QTRY_VERIFY(shownCallWindow());
    ZeWidgetShot::saveFromScreen(shownCallWindow(), QStringLiteral("meeting_call_window_from_login"));
    // The meeting's end closes the facade made here and hands over to the home window.
    QPointer<ZeMeetingCallWindow> callWindow = shownCallWindow();
    OrvaSdkAdaptor::getInstance()->dropCall();
    QTRY_VERIFY(!callWindow);
    QTRY_VERIFY(!shownWindows<HomeWidget>().isEmpty());
    QTRY_VERIFY(!_window);
}

void tst_LoginWindowScheme::meetingEnd_data()
{
    QTest::addColumn<bool>("anonymous");
    QTest::addColumn<bool>("schemeKickout");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("requestKept");
    QTest::addColumn<bool>("loginShown");
    QTest::addColumn<bool>("homeShown");
    QTest::addColumn<bool>("joinWindowKept");
    QTest::newRow("signed in") << false << false << "STATE:200" << false << false << true << false;
    QTest::newRow("signed in, kicked out by a link") << false << true << "SIG:491" << false << true << false << false;
    QTest::newRow("anonymous, left") << true << false << "STATE:200" << false << true << false << false;
    QTest::newRow("anonymous, ended otherwise") << true << false << "SIG:491" << true << true << false << false;
    QTest::newRow("anonymous, out of minutes") << true << false << "CHARGE:628" << true << false << false << true;
}

void tst_LoginWindowScheme::meetingEnd()
{
    QFETCH(bool, anonymous);
    QFETCH(bool, schemeKickout);
    QFETCH(QString, reason);
    QFETCH(bool, requestKept);
    QFETCH(bool, loginShown);
    QFETCH(bool, homeShown);
    QFETCH(bool, joinWindowKept);
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    if (anonymous)
        bridge->anomousLogin("Guest", false);
    else
        bridge->login(std::string("demo@vemora.test"), std::string("Demo@2024"));
    _settle();
    QCOMPARE(bridge->isAnomousLogin(), anonymous);
    LoginWindow *window =
        _windowWithPendingRequest(QStringLiteral("vemora://joinmeeting?number=8000001"), LoginWindow::CreatType_Logout);
    QVERIFY(window);
    _arrive(window, Connected);
    _arrive(window, ClientConfig);
    _arrive(window, ServerConfig);
    QTRY_VERIFY(shownCallWindow());
    QPointer<ZeMeetingCallWindow> callWindow = shownCallWindow();
    bridge->setSchemeKickout(schemeKickout);

    window->onMeetingEnd(reason);
    _settle();
    QTRY_VERIFY(!callWindow);
    QCOMPARE(bool(_window) && _window->isVisible(), loginShown);
    if (homeShown)
        QTRY_VERIFY(!_window);
    QCOMPARE(!shownWindows<HomeWidget>().isEmpty(), homeShown);
    bool joinWindow = false;
    for (QWidget *widget : QApplication::topLevelWidgets())
        joinWindow = joinWindow || qobject_cast<joinmeetingwithurl *>(widget);
    QCOMPARE(joinWindow, joinWindowKept);
    QVERIFY(!bridge->getSchemeKickoutStatus());
    // A request that was kept reaches the next window that asks for it.
    bool delivered = false;
    struct Probe : QObject
    {
        bool *seen;
        explicit Probe(bool *s)
            : seen(s)
        {}
        bool event(QEvent *e) override
        {
            if (int(e->type()) == ZeAwakeEvent::EventType)
                *seen = true;
            return QObject::event(e);
        }
    } probe(&delivered);
    ZeEventBus::instance()->requestPending(&probe, {ZeAwakeEvent::EventType});
    QCoreApplication::sendPostedEvents(&probe);
    ZeEventBus::instance()->unRegister(&probe);
    QCOMPARE(delivered, requestKept);
    if (!anonymous)
        bridge->logout();
}

ZE_TEST_MAIN(tst_LoginWindowScheme)
#include "tst_LoginWindowScheme.moc"
