#include "ErrorCodeHelper.h"
#include "HomeWidget.h"
#include "KickoutDialog.h"
#include "LoginAccountStore.h"
#include "LoginWindow.h"
#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeConfig.h"
#include "ZeMeetingKitConfigs.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QStackedWidget>
#include <QCheckBox>
#include <QPointer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>

#include <functional>

#include <memory>

using namespace OrvaSDK;

namespace {

constexpr int kLoginSlot = 14;
constexpr int kLogoutSlot = 25;
constexpr int kEnterpriseSlot = 33;
constexpr int kRoomConfigSlot = 41;

template <class T = QWidget>
T *child(QWidget &w, const char *name)
{
    T *found = w.findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning("no widget %s", name);
    return found;
}

// What the service answers to the next password sign-in: a failed login with a code, an
// error-message text and a login kind.
struct Failure
{
    int code = 0;
    std::string message;
    std::string kind;
};

KickoutDialog *shownKickoutDialog()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *d = qobject_cast<KickoutDialog *>(w); d && d->isVisible())
            return d;
    return nullptr;
}

} // namespace

// The sign-in road of the login window against the stand-in engine: the request, the remembered
// account and the bridge's user record after a success, the failure texts, the kick-out dialog.
class tst_LoginWindowSignIn : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void demoAccountSignsIn();
    void failureTexts_data();
    void failureTexts();
    void repeatedFailuresShowTheHint();
    void passwordPolicyAnswersOpenTheForcedChange();
    void newbiePassesTheForcedChange();
    void kickoutReasons_data();
    void kickoutReasons();
    void kickoutNeverForStartOrLogout();
    void kickoutAcceptSignsInAgain();
    void kickoutRunsOnce();

private:
    void _answerLoginWith(const Failure &failure);
    void _signIn(LoginWindow &window, const QString &account, const QString &password);
    StandinTestClient _standin;
    QPointer<LoginWindow> _window; // a window that handed over deletes itself
};

void tst_LoginWindowSignIn::initTestCase()
{
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));
    QCOMPARE(OrvaSdkAdaptor::getInstance()->init(ZeMeetingKitConfigs()), 0);
}

void tst_LoginWindowSignIn::init()
{
    _standin.reset();
    // The bridge repeats its last login report on request: start each case from a plain sign-out.
    _standin.inject([](IOrvaSDKCallbacks *callbacks) {
        callbacks->onLoginStateChanged(ZeLoginState_LoggedOut, ZeError(0), ZeAccountInfo());
    });
    _standin.flush();
    QCoreApplication::processEvents();
    QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).close();
    QFile::remove(ZeConfig::databasePath());
    ZeCache::instance()->remove(ZeCacheKey::autoLoginStatus());
}

void tst_LoginWindowSignIn::cleanup()
{
    _standin.clearAnswer(kLoginSlot);
    delete _window.data();
    // A sign-in that completed handed over to a home window; it must not carry into the next case.
    QList<QPointer<HomeWidget>> homes;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *home = qobject_cast<HomeWidget *>(widget))
            homes << home;
    }
    for (const QPointer<HomeWidget> &home : homes)
        delete home.data();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_LoginWindowSignIn::_answerLoginWith(const Failure &failure)
{
    _standin.setAnswer(kLoginSlot, 0, [failure](IOrvaSDKCallbacks *callbacks) {
        ZeAccountInfo info;
        info.text16 = ZeString(failure.message.c_str());
        info.text17 = ZeString(failure.kind.c_str());
        callbacks->onLoginStateChanged(ZeLoginState_LoggedOut, ZeError(failure.code), info);
    });
}

void tst_LoginWindowSignIn::_signIn(LoginWindow &window, const QString &account, const QString &password)
{
    child<QComboBox>(window, "tv_account")->setEditText(account);
    child<QLineEdit>(window, "tv_password")->setText(password);
    child<QPushButton>(window, "bt_login")->click();
}

void tst_LoginWindowSignIn::demoAccountSignsIn()
{
    // The window hands over to the home window once the server configuration arrives and then
    // deletes itself, so it is not owned here.
    QPointer<LoginWindow> window = new LoginWindow(LoginWindow::CreatType_Start);
    window->show();
    child<QCheckBox>(*window, "cb_remember_password")->setChecked(true);
    child<QCheckBox>(*window, "cb_auto_login")->setChecked(true);
    _signIn(*window, QStringLiteral("demo@vemora.test"), QStringLiteral("Demo@2024"));
    const QJsonObject args = QJsonDocument::fromJson(_standin.lastArguments(kLoginSlot)).object();
    QCOMPARE(args.value("account").toString(), QStringLiteral("demo@vemora.test"));

    QTRY_VERIFY_WITH_TIMEOUT(_standin.requestCount(kRoomConfigSlot) >= 1, 10000);
    const UserInfo &user = OrvaSdkAdaptor::getInstance()->userInfo;
    QTRY_COMPARE(user.displayName, QStringLiteral("Demo User"));
    QCOMPARE(user.callUri, QStringLiteral("10001@vemora.test"));
    QCOMPARE(user.userId, qint64(10001));
    QCOMPARE(user.loginText1, QStringLiteral("demo@vemora.test"));
    QCOMPARE(user.loginText2, QStringLiteral("Demo@2024"));
    QVERIFY(!user.isHost && !user.isCochair);
    QCOMPARE(LoginAccountStore::load(), (QList<LoginAccountStore::Entry>{{"demo@vemora.test", "Demo@2024"}}));
    QCOMPARE(ZeCache::instance()->getString(ZeCacheKey::autoLoginStatus()), QStringLiteral("TRUE"));

    // The hand-over: the home window is shown and the login window is gone.
    QTRY_VERIFY_WITH_TIMEOUT(window.isNull(), 10000);
    QPointer<HomeWidget> home;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *candidate = qobject_cast<HomeWidget *>(widget))
            home = candidate;
    }
    QVERIFY(home);
    QTRY_VERIFY(home->isVisible());
    delete home.data();
    OrvaSdkAdaptor::getInstance()->logout();
    _standin.flush();
}

void tst_LoginWindowSignIn::failureTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    const QString hint = QStringLiteral("如果忘记密码请点击“忘记了”找回密码");
    const QString timeout = QStringLiteral("登录超时，请检查您的网络或者本机防火墙配置");
    const QString own = QStringLiteral("the server's own words");
    ErrorCodeHelper *errors = ErrorCodeHelper::instance();
    // The stand-in reports the dynamic-error capability, so a server text wins where allowed.
    QTest::newRow("28") << 28 << "" << own << "无法连接服务器，请稍后重试";
    QTest::newRow("5") << 5 << "" << own << timeout;
    QTest::newRow("1001 sso") << 1001 << "sso" << own << timeout;
    QTest::newRow("1001 plain") << 1001 << "" << "" << errors->apiResponseDescription(1001);
    QTest::newRow("1001 plain, server text") << 1001 << "" << own << own;
    QTest::newRow("5705") << 5705 << "" << own << "您的登录认证已经失效，请重新登录";
    QTest::newRow("4104 keeps its hint") << 4104 << "" << own << hint;
    QTest::newRow("1030") << 1030 << "" << "" << errors->apiResponseDescription(4103);
    QTest::newRow("4103") << 4103 << "" << "" << errors->apiResponseDescription(4103);
    QTest::newRow("4103, server text") << 4103 << "" << own << own;
    QTest::newRow("other") << 2013 << "" << "" << errors->apiResponseDescription(2013);
}

void tst_LoginWindowSignIn::failureTexts()
{
    QFETCH(int, code);
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QFETCH(QString, text);
    _window = new LoginWindow(LoginWindow::CreatType_Logout);
    _window->show();
    _answerLoginWith({code, message.toStdString(), kind.toStdString()});
    _signIn(*_window, QStringLiteral("demo@vemora.test"), QStringLiteral("Wrong@2024"));
    auto *error = child<QLabel>(*_window, "label_login_error");
    QTRY_VERIFY(!error->isHidden());
    QCOMPARE(error->text().remove(QLatin1Char('\n')), text);
    QCOMPARE(child<QStackedWidget>(*_window, "stackedWidget")->currentIndex(), 0);
}

void tst_LoginWindowSignIn::repeatedFailuresShowTheHint()
{
    _window = new LoginWindow(LoginWindow::CreatType_Logout);
    LoginWindow &window = *_window;
    window.show();
    auto *error = child<QLabel>(window, "label_login_error");
    const QString hint = QStringLiteral("如果忘记密码请点击“忘记了”找回密码");
    const QString own = ErrorCodeHelper::instance()->apiResponseDescription(2001);
    struct Step
    {
        const char *account;
        int code;
        bool hinted;
    };
    // The third 2001 in a row for one account shows the hint; another account starts again; with
    // the hint active a later 28 for that account shows the hint too.
    const Step steps[] = {{"a@vemora.test", 2001, false}, {"a@vemora.test", 2001, false},
                          {"b@vemora.test", 2001, false}, {"a@vemora.test", 2001, false},
                          {"a@vemora.test", 2001, false}, {"a@vemora.test", 2001, true},
                          {"a@vemora.test", 28, true}};
    int answered = 0;
    for (const Step &s : steps) {
        _answerLoginWith({s.code, "", ""});
        error->clear();
        _signIn(window, QLatin1String(s.account), QStringLiteral("Wrong@2024"));
        QVERIFY(_standin.waitForRequest(kLoginSlot, ++answered, 5000));
        QTRY_VERIFY(!error->text().isEmpty());
        const QString shown = error->text().remove(QLatin1Char('\n'));
        QVERIFY2(s.hinted ? shown == hint : shown != hint, qPrintable(QString::fromLatin1(s.account) + ": " + shown));
        if (!s.hinted && s.code == 2001)
            QCOMPARE(shown, own);
    }
}

void tst_LoginWindowSignIn::passwordPolicyAnswersOpenTheForcedChange()
{
    _window = new LoginWindow(LoginWindow::CreatType_Logout);
    _window->show();
    _answerLoginWith({2040, "", ""});
    // Two enterprise answers: the forced change opens twice, one after the other.
    _standin.setAnswer(kEnterpriseSlot, 0, [](IOrvaSDKCallbacks *callbacks) {
        callbacks->onGetEnterpriseConfigResult(true);
        callbacks->onGetEnterpriseConfigResult(true);
    });
    int dialogs = 0;
    QTimer closer;
    connect(&closer, &QTimer::timeout, this, [&dialogs] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->inherits("RePasswordDialog")) {
                ++dialogs;
                w->close();
            }
        }
    });
    closer.start(20);
    _signIn(*_window, QStringLiteral("secure@vemora.test"), QStringLiteral("Secure@2024"));
    QTRY_COMPARE(dialogs, 2);
    closer.stop();
    _standin.clearAnswer(kEnterpriseSlot);
    QVERIFY(OrvaSdkAdaptor::getInstance()->userInfo.accountFlag13);
    QVERIFY(child(*_window, "label_login_error")->isHidden());
}

void tst_LoginWindowSignIn::newbiePassesTheForcedChange()
{
    _window = new LoginWindow(LoginWindow::CreatType_Logout);
    _window->show();
    child<QCheckBox>(*_window, "cb_remember_password")->setChecked(true);
    // The forced change opens modally: fill it in from inside its loop.
    bool filled = false;
    QTimer filler;
    connect(&filler, &QTimer::timeout, this, [&filled] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (filled || !w->isVisible() || !w->inherits("RePasswordDialog"))
                continue;
            filled = true;
            w->findChild<QLineEdit *>(QStringLiteral("le_newPassword"))->setText(QStringLiteral("Fresh@2025"));
            w->findChild<QLineEdit *>(QStringLiteral("le_checkPassword"))->setText(QStringLiteral("Fresh@2025"));
            w->findChild<QPushButton *>(QStringLiteral("bt_ok"))->click();
        }
    });
    filler.start(20);
    _signIn(*_window, QStringLiteral("newbie@vemora.test"), QStringLiteral("Newbie@2024"));
    QTRY_VERIFY_WITH_TIMEOUT(filled, 10000);
    // The change succeeds, the account is saved with the new password and signs in again with it.
    QTRY_VERIFY_WITH_TIMEOUT(_standin.requestCount(kRoomConfigSlot) >= 1, 10000);
    filler.stop();
    QCOMPARE(LoginAccountStore::load().first(), qMakePair(QStringLiteral("newbie@vemora.test"), QStringLiteral("Fresh@2025")));
    QVERIFY(!OrvaSdkAdaptor::getInstance()->userInfo.mustChangePassword());
    QCOMPARE(OrvaSdkAdaptor::getInstance()->userInfo.loginText2, QStringLiteral("Fresh@2025"));
    OrvaSdkAdaptor::getInstance()->logout();
    _standin.flush();
}

void tst_LoginWindowSignIn::kickoutReasons_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("text");
    const QString elsewhere = QStringLiteral(
        "您的账号在另一地点登录，您被迫下线，如果这不是您本人的操作，那么您的密码很可能已经泄露，建议您修改密码。");
    QTest::newRow("4000") << 4000 << "网络异常，请稍后重试";
    QTest::newRow("4001") << 4001 << elsewhere;
    QTest::newRow("4006") << 4006 << elsewhere;
    QTest::newRow("4022") << 4022 << "您的登录认证已经失效，请重新登录";
    QTest::newRow("4999") << 4999 << "您的登录认证已经失效，请重新登录";
}

// The dialog waits on the window's kick-out timer; tests fire the timer themselves and act on
// the dialog from inside its modal loop.
QTimer *kickoutTimer(LoginWindow &window)
{
    return window.findChild<QTimer *>(QStringLiteral("kickoutTimer"));
}

void runKickoutDialog(LoginWindow &window, const std::function<void(KickoutDialog *)> &act)
{
    QTimer *timer = kickoutTimer(window);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    timer->stop();
    QTimer::singleShot(0, &window, [act] { act(shownKickoutDialog()); });
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

void tst_LoginWindowSignIn::kickoutReasons()
{
    QFETCH(int, reason);
    QFETCH(QString, text);
    _window = new LoginWindow(LoginWindow::CreatType_Kickout);
    _window->setKickoutByAuthFail(ZeKickOutReason(reason));
    _window->show();
    // The signed-out report of the kick-out (state 3, error 0) starts the dialog's timer.
    OrvaSdkAdaptor::getInstance()->getLoginState();
    QTRY_VERIFY(kickoutTimer(*_window)->isActive());
    QVERIFY(!shownKickoutDialog());
    QString shown;
    bool openAfterEscape = false;
    runKickoutDialog(*_window, [&](KickoutDialog *dialog) {
        QVERIFY(dialog);
        shown = dialog->findChild<QLabel *>(QStringLiteral("label"))->text();
        // The title's close button carries its 12 px icon, which the button loads when it first
        // paints: the picture is taken after that, from the screen.
        auto *icon = dialog->findChild<QWidget *>(QStringLiteral("closeButton"))
                         ->findChild<QLabel *>(QStringLiteral("imageLabel"));
        QVERIFY(icon);
        QTRY_VERIFY(!icon->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY2(icon->isVisible() && icon->height() >= 12, qPrintable(QString::number(icon->height())));
        ZeWidgetShot::saveFromScreen(dialog, QStringLiteral("KickoutDialog_%1").arg(reason));
        QTest::keyClick(dialog, Qt::Key_Escape);
        openAfterEscape = dialog->isVisible();
        dialog->findChild<QPushButton *>(QStringLiteral("generalSnconflictOKButton"))->click();
    });
    QCOMPARE(shown, text);
    QVERIFY(openAfterEscape);
    QVERIFY(!shownKickoutDialog());
    QCOMPARE(_standin.requestCount(kLoginSlot), 0); // "OK" does not sign in
}

void tst_LoginWindowSignIn::kickoutNeverForStartOrLogout()
{
    for (auto kind : {LoginWindow::CreatType_Start, LoginWindow::CreatType_Logout}) {
        LoginWindow window(kind);
        window.setKickoutByAuthFail(ZeKickOutReason_SignedInElsewhere);
        window.showKeepAliveTimeOutTips();
        QSignalSpy reports(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigLoginResult);
        OrvaSdkAdaptor::getInstance()->getLoginState();
        QTRY_COMPARE(reports.count(), 1);
        QCoreApplication::processEvents();
        QVERIFY(!kickoutTimer(window)->isActive());
    }
}

void tst_LoginWindowSignIn::kickoutAcceptSignsInAgain()
{
    _window = new LoginWindow(LoginWindow::CreatType_Kickout);
    LoginWindow &window = *_window;
    window.setKickoutByAuthFail(ZeKickOutReason_KeepAliveTimeOut);
    window.show();
    child<QComboBox>(window, "tv_account")->setEditText(QStringLiteral("demo@vemora.test"));
    child<QLineEdit>(window, "tv_password")->setText(QStringLiteral("Demo@2024"));
    _answerLoginWith({4104, "", ""});
    window.showKeepAliveTimeOutTips();
    runKickoutDialog(window, [](KickoutDialog *dialog) {
        QVERIFY(dialog);
        dialog->findChild<QPushButton *>(QStringLiteral("generalReLoginButton"))->click();
    });
    QVERIFY(_standin.waitForRequest(kLoginSlot, 1, 10000));
    const QJsonObject args = QJsonDocument::fromJson(_standin.lastArguments(kLoginSlot)).object();
    QCOMPARE(args.value("account").toString(), QStringLiteral("demo@vemora.test"));
    // The window counts as a start window now: the failure shows no dialog again.
    QTRY_VERIFY(!child(window, "label_login_error")->isHidden());
    QVERIFY(!kickoutTimer(window)->isActive());
}

void tst_LoginWindowSignIn::kickoutRunsOnce()
{
    _window = new LoginWindow(LoginWindow::CreatType_Kickout);
    _window->setKickoutByAuthFail(ZeKickOutReason_KeepAliveTimeOut);
    _window->show();
    // The keep-alive notice and the signed-out report both ask for the dialog; and a request
    // while the dialog is up is dropped too.
    QSignalSpy reports(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigLoginResult);
    _window->showKeepAliveTimeOutTips();
    OrvaSdkAdaptor::getInstance()->getLoginState();
    QTRY_COMPARE(reports.count(), 1);
    QCoreApplication::processEvents();
    int runs = 0;
    connect(kickoutTimer(*_window), &QTimer::timeout, this, [&runs] { ++runs; });
    runKickoutDialog(*_window, [this](KickoutDialog *dialog) {
        QVERIFY(dialog);
        _window->showKeepAliveTimeOutTips();
        QVERIFY(!kickoutTimer(*_window)->isActive());
        dialog->reject();
    });
    QCOMPARE(runs, 1);
    QVERIFY(!kickoutTimer(*_window)->isActive());
}

ZE_TEST_MAIN(tst_LoginWindowSignIn)
#include "tst_LoginWindowSignIn.moc"
