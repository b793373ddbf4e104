#include "ErrorCodeHelper.h"
#include "HomeWidget.h"
#include "LoginWindow.h"
#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "ZeApplicationObserver.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeConfig.h"
#include "ZeMeetingKitConfigs.h"
#include "ZeTestMain.h"
#include "ZeTextFit.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeWidgetShot.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

using namespace OrvaSDK;

namespace {

constexpr int kRegisterSlot = 21;
constexpr int kSendCodeSlotLoginWindowAccountPages = 27;
constexpr int kCheckCodeSlot = 28;
constexpr int kResetSlot = 29;

template <class T = QWidget> T *childLoginWindowAccountPages(QWidget &w, const char *name)
{
    T *found = w.findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning("no widget %s", name);
    return found;
}

QString plainLoginWindowAccountPages(QLabel *label)
{
    return label->text().remove(QLatin1Char('\n')).remove(QLatin1Char(' '));
}

QString unspacedLoginWindowAccountPages(QString text)
{
    return text.remove(QLatin1Char(' '));
}

QString toastText()
{
    ZeToastDialog *toast = ZeToast::instance()->currentToast();
    return toast ? toast->textLabel()->text().remove(QLatin1Char('\n')) : QString();
}

QString visibleText(QLabel *label)
{
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText().remove(QChar(QChar::LineSeparator)).remove(QLatin1Char('\n'));
}

} // namespace

// Records the links handed to the system browser.
class BrowserSpy : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }
};

// The account pages of the login window against the stand-in engine: password recovery, the
// sign-up password rule, registration, the display-name filter and the agreement sentence.
class tst_LoginWindowAccountPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void recoveryRefusesBadAccounts_data();
    void recoveryRefusesBadAccounts();
    void recoveryNotice_data();
    void recoveryNotice();
    void recoveryNextDuringTheCountdown();
    void resendCountdown();
    void failedResendStaysOnItsPage();
    void codeLength_data();
    void codeLength();
    void signUpRule_data();
    void signUpRule();
    void resetSignsInWithTheNewPassword();
    void registrationRoad();
    void registrationRefusals();
    void registrationFailureToast_data();
    void registrationFailureToast();
    void takenPhoneStaysOnPageFive();
    void nameFilter_data();
    void nameFilter();
    void agreementLinks_data();
    void agreementLinks();
    void agreementLineBreaker_data();
    void agreementLineBreaker();
    void pagesInEnglish();

private:
    LoginWindow *_newWindow();
    void _setCloud(const QJsonObject &values);
    void _toRecoveryCodePage(LoginWindow &window, const QString &account, bool email);
    void _answerSendWith(int code);
    void _shot(LoginWindow &window, const QString &name);
    static int _ticksDone(const QString &text);
    StandinTestClient _standin;
    QPointer<LoginWindow> _window;
    QTemporaryDir _work;
    BrowserSpy _browser;
};

void tst_LoginWindowAccountPages::initTestCase()
{
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));
    QCOMPARE(OrvaSdkAdaptor::getInstance()->init(ZeMeetingKitConfigs()), 0);
    QVERIFY(QDir::setCurrent(_work.path()));
    for (const char *scheme : {"https", "http", "file"})
        QDesktopServices::setUrlHandler(QLatin1String(scheme), &_browser, "open");
}

void tst_LoginWindowAccountPages::init()
{
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), false);
    _setCloud({{"serviceLicenseUrl", "https://vemora.example/service?a=1&b=\"2\""},
               {"serviceLicenseEnUrl", "https://vemora.example/en/service"},
               {"privacyLicenseUrl", "https://vemora.example/privacy"},
               {"privacyLicenseEnUrl", "https://vemora.example/en/privacy"},
               {"showLicenseInfo", "false"}});
    _standin.reset();
    _standin.inject([](IOrvaSDKCallbacks *callbacks) {
        callbacks->onLoginStateChanged(ZeLoginState_LoggedOut, ZeError(0), ZeAccountInfo());
    });
    _standin.flush();
    QCoreApplication::processEvents();
    QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).close();
    QFile::remove(ZeConfig::databasePath());
    OrvaSdkAdaptor::getInstance()->userInfo.accountFlag13 = false;
    _browser.opened.clear();
}

void tst_LoginWindowAccountPages::cleanup()
{
    for (int slot : {kSendCodeSlotLoginWindowAccountPages, kRegisterSlot})
        _standin.clearAnswer(slot);
    delete _window.data();
    QList<QPointer<HomeWidget>> homes;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *home = qobject_cast<HomeWidget *>(widget))
            homes << home;
    }
    for (const QPointer<HomeWidget> &home : homes)
        delete home.data();
    OrvaSdkAdaptor::getInstance()->logout();
    _standin.flush();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_LoginWindowAccountPages::_setCloud(const QJsonObject &values)
{
    QFile file(_work.filePath(QStringLiteral("all_config.json")));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(values).toJson());
    file.close();
    ZeCloudConfigPresenter::shareInstance()->loadLocalJson();
}

LoginWindow *tst_LoginWindowAccountPages::_newWindow()
{
    _window = new LoginWindow(LoginWindow::CreatType_Logout);
    _window->show();
    if (!QTest::qWaitForWindowExposed(_window))
        qWarning("login window not exposed");
    return _window;
}

void tst_LoginWindowAccountPages::_answerSendWith(int code)
{
    _standin.setAnswer(kSendCodeSlotLoginWindowAccountPages, 0, [code](IOrvaSDKCallbacks *callbacks) {
        ZeBaseResult result;
        result.code = code;
        callbacks->onSendVerifyCodeShortMessageResult(result);
    });
}

void tst_LoginWindowAccountPages::_shot(LoginWindow &window, const QString &name)
{
    QCoreApplication::processEvents();
    QVERIFY(!ZeWidgetShot::save(&window, name).isEmpty());
}

void tst_LoginWindowAccountPages::_toRecoveryCodePage(LoginWindow &window, const QString &account, bool email)
{
    childLoginWindowAccountPages<QToolButton>(window, "bt_forgetCode")->click();
    window.hideEmailFindCodePage(!email);
    childLoginWindowAccountPages<QLineEdit>(window, "phoneNum")->setText(account);
    childLoginWindowAccountPages<QPushButton>(window, "bt_next")->click();
    QTRY_COMPARE(childLoginWindowAccountPages<QStackedWidget>(window, "stackedWidget")->currentIndex(), 4);
    // Tests drive the resend countdown themselves.
    window.findChild<QTimer *>(QStringLiteral("findPasswordTimer"))->stop();
    // The enterprise's answer to the page's question arrives before the test goes on.
    _standin.flush();
    QCoreApplication::processEvents();
}

int tst_LoginWindowAccountPages::_ticksDone(const QString &text)
{
    // A real tick may have come before the test stopped the timer.
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\d+)s")).match(text);
    return m.hasMatch() ? 60 - m.captured(1).toInt() : 0;
}

void tst_LoginWindowAccountPages::recoveryRefusesBadAccounts_data()
{
    QTest::addColumn<bool>("email");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    QTest::newRow("e-mail, empty") << true << ""
                                   << "请输入邮箱";
    QTest::newRow("e-mail, malformed") << true << "demo@vemora"
                                       << "邮箱格式错误";
    QTest::newRow("phone, empty") << false << ""
                                  << "手机号输入有误，请检查后重新输入";
}

void tst_LoginWindowAccountPages::recoveryRefusesBadAccounts()
{
    QFETCH(bool, email);
    QFETCH(QString, typed);
    QFETCH(QString, text);
    LoginWindow &window = *_newWindow();
    childLoginWindowAccountPages<QToolButton>(window, "bt_forgetCode")->click();
    window.hideEmailFindCodePage(!email);
    QCOMPARE(childLoginWindowAccountPages<QLabel>(window, "label_findCode")->text(),
             email ? QStringLiteral("邮箱号找回密码") : QStringLiteral("手机号找回密码"));
    QCOMPARE(childLoginWindowAccountPages<QWidget>(window, "widget_11")->isHidden(), email);
    childLoginWindowAccountPages<QLineEdit>(window, "phoneNum")->setText(typed);
    const int before = _standin.requestCount(kSendCodeSlotLoginWindowAccountPages);
    childLoginWindowAccountPages<QPushButton>(window, "bt_next")->click();
    auto *line = childLoginWindowAccountPages<QLabel>(window, "label_phoneNum");
    QVERIFY(!line->isHidden());
    QCOMPARE(plainLoginWindowAccountPages(line), unspacedLoginWindowAccountPages(text));
    QVERIFY(line->styleSheet().contains(QLatin1String("rgb(239, 41, 41)")));
    QCOMPARE(_standin.requestCount(kSendCodeSlotLoginWindowAccountPages), before);
    QCOMPARE(childLoginWindowAccountPages<QStackedWidget>(window, "stackedWidget")->currentIndex(), 3);
    if (!email)
        _shot(window, QStringLiteral("LoginWindow-page3"));
    // Back leaves e-mail mode first, and the login page from phone mode.
    childLoginWindowAccountPages<QPushButton>(window, "bt_back_2")->click();
    QCOMPARE(childLoginWindowAccountPages<QStackedWidget>(window, "stackedWidget")->currentIndex(), email ? 3 : 0);
}

void tst_LoginWindowAccountPages::recoveryNotice_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("email");
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<int>("channel");
    const QString e22 = QStringLiteral("abcdefghij@vemora.test");  // 22 characters
    const QString e23 = QStringLiteral("abcdefghijk@vemora.test"); // 23 characters
    QTest::newRow("22-character e-mail") << "zh_CN" << true << e22 << "已向 " + e22 + " 发送验证码信息" << e22 << 1;
    QTest::newRow("23-character e-mail") << "zh_CN" << true << e23 << "已向 abcdefghijk...vemora.test 发送验证码信息"
                                         << e23 << 1;
    QTest::newRow("e-mail in English") << "en_US" << true << e23 << "The verification code has been sent " << e23 << 1;
    QTest::newRow("phone") << "zh_CN" << false << "13800000000"
                           << "已向 +86-13800000000 发送验证码短信"
                           << "+86-13800000000" << 0;
}

void tst_LoginWindowAccountPages::recoveryNotice()
{
    QFETCH(QString, language);
    QFETCH(bool, email);
    QFETCH(QString, account);
    QFETCH(QString, notice);
    QFETCH(QString, sent);
    QFETCH(int, channel);
    ZeApplicationObserver::instance()->setUpNewTranslator(language, false);
    LoginWindow &window = *_newWindow();
    _answerSendWith(0);
    const int asked = _standin.requestCount(33);
    _toRecoveryCodePage(window, account, email);
    const QJsonObject args = QJsonDocument::fromJson(_standin.lastArguments(kSendCodeSlotLoginWindowAccountPages)).object();
    QCOMPARE(args.value("phone").toString(), sent);
    QCOMPARE(args.value("type").toInt(), 1);
    QCOMPARE(args.value("channel").toInt(), channel);
    QCOMPARE(childLoginWindowAccountPages<QLabel>(window, "label_notice")->text(), notice);
    // The enterprise's rule is asked for the account as typed.
    QVERIFY(_standin.waitForRequest(33, asked + 1, 5000));
    QCOMPARE(QJsonDocument::fromJson(_standin.lastArguments(33)).object().value("account").toString(), account);
    QCOMPARE(childLoginWindowAccountPages<QLineEdit>(window, "lineEdit_newCode")->echoMode(), QLineEdit::Password);
    if (!email)
        _shot(window, QStringLiteral("LoginWindow-page4"));
}

void tst_LoginWindowAccountPages::recoveryNextDuringTheCountdown()
{
    LoginWindow &window = *_newWindow();
    auto *pages = childLoginWindowAccountPages<QStackedWidget>(window, "stackedWidget");
    _toRecoveryCodePage(window, QStringLiteral("13800000000"), false);
    const int sent = _standin.requestCount(kSendCodeSlotLoginWindowAccountPages);
    childLoginWindowAccountPages<QPushButton>(window, "bt_back_3")->click();
    QCOMPARE(pages->currentIndex(), 3);
    // The same account while its code is fresh goes on without a new code.
    childLoginWindowAccountPages<QPushButton>(window, "bt_next")->click();
    QCOMPARE(pages->currentIndex(), 4);
    QCOMPARE(_standin.requestCount(kSendCodeSlotLoginWindowAccountPages), sent);
    // Another account asks again, countdown or not.
    childLoginWindowAccountPages<QPushButton>(window, "bt_back_3")->click();
    childLoginWindowAccountPages<QLineEdit>(window, "phoneNum")->setText(QStringLiteral("13800000001"));
    childLoginWindowAccountPages<QPushButton>(window, "bt_next")->click();
    QVERIFY(_standin.waitForRequest(kSendCodeSlotLoginWindowAccountPages, sent + 1, 5000));
    // Once the countdown has run out, the same account asks again too.
    QTRY_COMPARE(pages->currentIndex(), 4);
    for (int i = 0; i < 60; ++i)
        window.onTimerEvent();
    childLoginWindowAccountPages<QPushButton>(window, "bt_back_3")->click();
    childLoginWindowAccountPages<QPushButton>(window, "bt_next")->click();
    QVERIFY(_standin.waitForRequest(kSendCodeSlotLoginWindowAccountPages, sent + 2, 5000));
}

void tst_LoginWindowAccountPages::resendCountdown()
{
    LoginWindow &window = *_newWindow();
    _toRecoveryCodePage(window, QStringLiteral("13800000000"), false);
    auto *resend = childLoginWindowAccountPages<QToolButton>(window, "bt_resend");
    for (int left = 59 - _ticksDone(resend->text()); left >= 0; --left) {
        window.onTimerEvent();
        QCOMPARE(resend->text(), QString::number(left) + QStringLiteral("s后重新发送"));
        QVERIFY(!resend->isEnabled());
    }
    window.onTimerEvent();
    QCOMPARE(resend->text(), QStringLiteral("重新发送"));
    QVERIFY(resend->isEnabled());
    // A resend starts again from 60 with the account of the first request.
    const int sent = _standin.requestCount(kSendCodeSlotLoginWindowAccountPages);
    resend->click();
    QVERIFY(_standin.waitForRequest(kSendCodeSlotLoginWindowAccountPages, sent + 1, 5000));
    QCOMPARE(QJsonDocument::fromJson(_standin.lastArguments(kSendCodeSlotLoginWindowAccountPages)).object().value("phone").toString(),
             QStringLiteral("+86-13800000000"));
    window.onTimerEvent();
    QCOMPARE(resend->text(), QStringLiteral("59s后重新发送"));
}

void tst_LoginWindowAccountPages::failedResendStaysOnItsPage()
{
    LoginWindow &window = *_newWindow();
    _toRecoveryCodePage(window, QStringLiteral("13800000000"), false);
    for (int i = 0; i < 61; ++i)
        window.onTimerEvent();
    _answerSendWith(1000016);
    childLoginWindowAccountPages<QToolButton>(window, "bt_resend")->click();
    const QString description = unspacedLoginWindowAccountPages(ErrorCodeHelper::instance()->apiResponseDescription(1000016));
    QTRY_COMPARE(plainLoginWindowAccountPages(childLoginWindowAccountPages<QLabel>(window, "label_NewPasswordErr")), description);
    QVERIFY(plainLoginWindowAccountPages(childLoginWindowAccountPages<QLabel>(window, "lb_verify_error")) != description);
    QCOMPARE(childLoginWindowAccountPages<QStackedWidget>(window, "stackedWidget")->currentIndex(), 4);
    // The button comes back at the next tick.
    window.onTimerEvent();
    QVERIFY(childLoginWindowAccountPages<QToolButton>(window, "bt_resend")->isEnabled());
}

void tst_LoginWindowAccountPages::codeLength_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("sent");
    QTest::newRow("4") << "1234" << true;
    QTest::newRow("5") << "12345" << false;
    QTest::newRow("6") << "123456" << true;
}

void tst_LoginWindowAccountPages::codeLength()
{
    QFETCH(QString, code);
    QFETCH(bool, sent);
    LoginWindow &window = *_newWindow();
    _toRecoveryCodePage(window, QStringLiteral("13800000000"), false);
    childLoginWindowAccountPages<QLineEdit>(window, "lineEdit_verificationCode")->setText(code);
    childLoginWindowAccountPages<QLineEdit>(window, "lineEdit_newCode")->setText(QStringLiteral("Newpass12"));
    const int before = _standin.requestCount(kResetSlot);
    childLoginWindowAccountPages<QPushButton>(window, "bt_finish")->click();
    if (sent) {
        QVERIFY(_standin.waitForRequest(kResetSlot, before + 1, 5000));
        const QJsonObject args = QJsonDocument::fromJson(_standin.lastArguments(kResetSlot)).object();
        QCOMPARE(args.value("account").toString(), QStringLiteral("+86-13800000000"));
        QCOMPARE(args.value("code").toString(), code);
        QCOMPARE(args.value("channel").toInt(), 0);
    } else {
        QCOMPARE(_standin.requestCount(kResetSlot), before);
        QCOMPARE(toastText(), QStringLiteral("验证码不正确，请检查后重新输入"));
    }
}

void tst_LoginWindowAccountPages::signUpRule_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("strong");
    QTest::addColumn<bool>("passes");
    QTest::newRow("8 characters") << "Abcdefg1" << false << true;
    QTest::newRow("7 characters") << "Abcdef1" << false << false;
    QTest::newRow("16 characters") << "Abcdefghijklmno1" << false << true;
    QTest::newRow("17 characters") << "Abcdefghijklmnop1" << false << false;
    QTest::newRow("no capital") << "abcdefg1" << false << false;
    QTest::newRow("no small letter") << "ABCDEFG1" << false << false;
    QTest::newRow("no digit") << "Abcdefgh" << false << false;
    QTest::newRow("other characters allowed") << "Abc defg1中" << false << true;
    QTest::newRow("strong without symbol") << "Abcdefg1" << true << false;
    QTest::newRow("strong with backslash") << "Abcdefg1\\" << true << true;
    QTest::newRow("strong with colon") << "Abcdefg1:" << true << true;
    QTest::newRow("strong, full-width symbol is none") << "Abcdefg1！" << true << false;
}

void tst_LoginWindowAccountPages::signUpRule()
{
    QFETCH(QString, password);
    QFETCH(bool, strong);
    QFETCH(bool, passes);
    LoginWindow &window = *_newWindow();
    _toRecoveryCodePage(window, QStringLiteral("13800000000"), false);
    OrvaSdkAdaptor::getInstance()->userInfo.accountFlag13 = strong;
    Q_EMIT window.sigPasswordSecurityDidChanged();
    QCOMPARE(childLoginWindowAccountPages<QLineEdit>(window, "lineEdit_newCode")->placeholderText(),
             strong ? QStringLiteral("8-16位数字、大小写字母和字符组成")
                    : QStringLiteral("密码由8~16位数字、大小写字母组成"));
    childLoginWindowAccountPages<QLineEdit>(window, "lineEdit_verificationCode")->setText(QStringLiteral("12345"));
    childLoginWindowAccountPages<QLineEdit>(window, "lineEdit_newCode")->setText(password);
    const int before = _standin.requestCount(kResetSlot);
    childLoginWindowAccountPages<QPushButton>(window, "bt_finish")->click();
    auto *error = childLoginWindowAccountPages<QLabel>(window, "label_NewPasswordErr");
    // With a five-character code a passing password gets the code toast, a failing one the rule.
    QCOMPARE(_standin.requestCount(kResetSlot), before);
    if (passes) {
        QVERIFY(error->text().isEmpty());
        QCOMPARE(toastText(), QStringLiteral("验证码不正确，请检查后重新输入"));
    } else {
        QCOMPARE(plainLoginWindowAccountPages(error), unspacedLoginWindowAccountPages(strong ? QStringLiteral("8-16位数字、大小写字母和字符组成")
                                               : QStringLiteral("密码由8~16位数字、大小写字母组成")));
    }
}

void tst_LoginWindowAccountPages::resetSignsInWithTheNewPassword()
{
    LoginWindow &window = *_newWindow();
    _toRecoveryCodePage(window, QStringLiteral("13800000000"), false);
    childLoginWindowAccountPages<QLineEdit>(window, "lineEdit_verificationCode")->setText(QStringLiteral("000000"));
    childLoginWindowAccountPages<QLineEdit>(window, "lineEdit_newCode")->setText(QStringLiteral("Fresh2025x"));
    childLoginWindowAccountPages<QPushButton>(window, "bt_finish")->click();
    // A wrong code is the service's refusal, told as a toast.
    QTRY_COMPARE(toastText(), ErrorCodeHelper::instance()->apiResponseDescription(2034));
    childLoginWindowAccountPages<QLineEdit>(window, "lineEdit_verificationCode")->setText(QStringLiteral("123456"));
    childLoginWindowAccountPages<QPushButton>(window, "bt_finish")->click();
    QTRY_COMPARE(OrvaSdkAdaptor::getInstance()->userInfo.displayName, QStringLiteral("Demo User"));
    QTRY_VERIFY_WITH_TIMEOUT(_window.isNull(), 10000);
    cleanup();

    // The new password signs in; the old one no longer does.
    LoginWindow &again = *_newWindow();
    childLoginWindowAccountPages<QComboBox>(again, "tv_account")->setEditText(QStringLiteral("demo@vemora.test"));
    childLoginWindowAccountPages<QLineEdit>(again, "tv_password")->setText(QStringLiteral("Demo@2024"));
    childLoginWindowAccountPages<QPushButton>(again, "bt_login")->click();
    QTRY_VERIFY(!childLoginWindowAccountPages<QLabel>(again, "label_login_error")->isHidden());
    childLoginWindowAccountPages<QLineEdit>(again, "tv_password")->setText(QStringLiteral("Fresh2025x"));
    childLoginWindowAccountPages<QPushButton>(again, "bt_login")->click();
    QTRY_VERIFY_WITH_TIMEOUT(_window.isNull(), 10000);
    QCOMPARE(OrvaSdkAdaptor::getInstance()->userInfo.displayName, QStringLiteral("Demo User"));
}

void tst_LoginWindowAccountPages::registrationRoad()
{
    LoginWindow &window = *_newWindow();
    auto *pages = childLoginWindowAccountPages<QStackedWidget>(window, "stackedWidget");
    childLoginWindowAccountPages<QPushButton>(window, "bt_register")->click();
    QCOMPARE(pages->currentIndex(), 5);
    QCOMPARE(childLoginWindowAccountPages<QLineEdit>(window, "le_register1_countrycode")->text(), QStringLiteral("+86"));
    _shot(window, QStringLiteral("LoginWindow-page5"));
    childLoginWindowAccountPages<QLineEdit>(window, "le_register1_phonenum")->setText(QStringLiteral("13900000077"));
    childLoginWindowAccountPages<QPushButton>(window, "bt_register1_next")->click();
    QTRY_COMPARE(pages->currentIndex(), 6);
    QCOMPARE(childLoginWindowAccountPages<QLabel>(window, "lb_register2_notice")->text(), QStringLiteral("已向+86-13900000077发送验证码短信"));
    QJsonObject args = QJsonDocument::fromJson(_standin.lastArguments(kSendCodeSlotLoginWindowAccountPages)).object();
    QCOMPARE(args.value("phone").toString(), QStringLiteral("+86-13900000077"));
    QCOMPARE(args.value("type").toInt(), 2);
    auto *timer = window.findChild<QTimer *>(QStringLiteral("registerTimer"));
    QVERIFY(timer->isActive());
    timer->stop();
    auto *resend = childLoginWindowAccountPages<QPushButton>(window, "bt_register2_resend");
    const int done = _ticksDone(resend->text());
    window.onTimerEvent();
    QCOMPARE(resend->text(), QString::number(59 - done) + QStringLiteral("s后重新发送"));
    QVERIFY(!resend->isEnabled());
    _shot(window, QStringLiteral("LoginWindow-page6"));

    // A wrong code stays on page 6 with the service's description.
    auto *code = childLoginWindowAccountPages<QLineEdit>(window, "le_register2_verificationcode");
    code->setText(QStringLiteral("111111"));
    childLoginWindowAccountPages<QPushButton>(window, "bt_register2_next")->click();
    QTRY_COMPARE(plainLoginWindowAccountPages(childLoginWindowAccountPages<QLabel>(window, "lb_register2__warning")),
                 unspacedLoginWindowAccountPages(ErrorCodeHelper::instance()->apiResponseDescription(2034)));
    code->setText(QStringLiteral("246810"));
    childLoginWindowAccountPages<QPushButton>(window, "bt_register2_next")->click();
    QTRY_COMPARE(pages->currentIndex(), 7);
    args = QJsonDocument::fromJson(_standin.lastArguments(kCheckCodeSlot)).object();
    QCOMPARE(args.value("account").toString(), QStringLiteral("+86-13900000077"));
    _shot(window, QStringLiteral("LoginWindow-page7"));

    childLoginWindowAccountPages<QLineEdit>(window, "le_register3_name")->setText(QStringLiteral("Rita Reg"));
    childLoginWindowAccountPages<QLineEdit>(window, "le_register3_code")->setText(QStringLiteral("Regist3r"));
    childLoginWindowAccountPages<QLineEdit>(window, "le_register3_email")->setText(QStringLiteral("rita@vemora.test"));
    childLoginWindowAccountPages<QPushButton>(window, "bt_register3_finish")->click();
    QVERIFY(!childLoginWindowAccountPages<QPushButton>(window, "bt_register3_finish")->isEnabled());
    QTRY_COMPARE(OrvaSdkAdaptor::getInstance()->userInfo.displayName, QStringLiteral("Rita Reg"));
    args = QJsonDocument::fromJson(_standin.lastArguments(kRegisterSlot)).object();
    QCOMPARE(args.value("text1").toString(), QStringLiteral("rita@vemora.test"));
    QCOMPARE(args.value("phone").toString(), QStringLiteral("+86-13900000077"));
    QCOMPARE(args.value("code").toString(), QStringLiteral("246810"));
    QTRY_VERIFY_WITH_TIMEOUT(_window.isNull(), 10000);
}

void tst_LoginWindowAccountPages::registrationRefusals()
{
    LoginWindow &window = *_newWindow();
    auto *pages = childLoginWindowAccountPages<QStackedWidget>(window, "stackedWidget");
    childLoginWindowAccountPages<QPushButton>(window, "bt_register")->click();
    childLoginWindowAccountPages<QLineEdit>(window, "le_register1_phonenum")->setText(QStringLiteral("13900000078"));
    childLoginWindowAccountPages<QPushButton>(window, "bt_register1_next")->click();
    QTRY_COMPARE(pages->currentIndex(), 6);
    childLoginWindowAccountPages<QLineEdit>(window, "le_register2_verificationcode")->setText(QStringLiteral("246810"));
    childLoginWindowAccountPages<QPushButton>(window, "bt_register2_next")->click();
    QTRY_COMPARE(pages->currentIndex(), 7);
    auto *warning = childLoginWindowAccountPages<QLabel>(window, "bt_register3_warning");
    const int before = _standin.requestCount(kRegisterSlot);
    struct Case
    {
        const char *password;
        const char *email;
        const char *text;
    };
    const Case cases[] = {{"weakpass", "", "密码由8-16位数字、大小写字母组成"}, {"Regist3r", "rita@", "邮件格式错误"}};
    for (const Case &c : cases) {
        childLoginWindowAccountPages<QLineEdit>(window, "le_register3_code")->setText(QLatin1String(c.password));
        childLoginWindowAccountPages<QLineEdit>(window, "le_register3_email")->setText(QLatin1String(c.email));
        childLoginWindowAccountPages<QPushButton>(window, "bt_register3_finish")->click();
        QCOMPARE(plainLoginWindowAccountPages(warning), QString::fromUtf8(c.text));
        QVERIFY(childLoginWindowAccountPages<QPushButton>(window, "bt_register3_finish")->isEnabled());
    }
    QCOMPARE(_standin.requestCount(kRegisterSlot), before);
    // Back goes 7 -> 6 -> 5; leaving page 6 stops its countdown.
    childLoginWindowAccountPages<QPushButton>(window, "bt_register3_back")->click();
    QCOMPARE(pages->currentIndex(), 6);
    childLoginWindowAccountPages<QPushButton>(window, "bt_register2_back")->click();
    QCOMPARE(pages->currentIndex(), 5);
    QVERIFY(!window.findChild<QTimer *>(QStringLiteral("registerTimer"))->isActive());

    QCOMPARE(childLoginWindowAccountPages<QPushButton>(window, "bt_register2_resend")->text(), QStringLiteral("发送"));
}

void tst_LoginWindowAccountPages::registrationFailureToast_data()
{
    QTest::addColumn<bool>("showMessage");
    QTest::addColumn<QString>("text");
    // The stand-in reports the dynamic-error capability, so the flag decides.
    QTest::newRow("server's words") << true << "the server's own words";
    QTest::newRow("description") << false << ErrorCodeHelper::instance()->apiResponseDescription(2032);
}

void tst_LoginWindowAccountPages::registrationFailureToast()
{
    QFETCH(bool, showMessage);
    QFETCH(QString, text);
    LoginWindow &window = *_newWindow();
    auto *pages = childLoginWindowAccountPages<QStackedWidget>(window, "stackedWidget");
    childLoginWindowAccountPages<QPushButton>(window, "bt_register")->click();
    childLoginWindowAccountPages<QLineEdit>(window, "le_register1_phonenum")->setText(QStringLiteral("13900000079"));
    childLoginWindowAccountPages<QPushButton>(window, "bt_register1_next")->click();
    QTRY_COMPARE(pages->currentIndex(), 6);
    childLoginWindowAccountPages<QLineEdit>(window, "le_register2_verificationcode")->setText(QStringLiteral("246810"));
    childLoginWindowAccountPages<QPushButton>(window, "bt_register2_next")->click();
    QTRY_COMPARE(pages->currentIndex(), 7);
    _standin.setAnswer(kRegisterSlot, 0, [showMessage](IOrvaSDKCallbacks *callbacks) {
        ZeNewRegisterResult result;
        result.code = 2032;
        result.message = "the server's own words";
        result.showMessage = showMessage;
        callbacks->onRegisterNewUserError(result);
    });
    childLoginWindowAccountPages<QLineEdit>(window, "le_register3_code")->setText(QStringLiteral("Regist3r"));
    auto *finish = childLoginWindowAccountPages<QPushButton>(window, "bt_register3_finish");
    finish->click();
    QVERIFY(!finish->isEnabled());
    QTRY_VERIFY(finish->isEnabled());
    QCOMPARE(toastText(), text);
    QCOMPARE(pages->currentIndex(), 7);
}

void tst_LoginWindowAccountPages::takenPhoneStaysOnPageFive()
{
    LoginWindow &window = *_newWindow();
    childLoginWindowAccountPages<QPushButton>(window, "bt_register")->click();
    childLoginWindowAccountPages<QLineEdit>(window, "le_register1_phonenum")->setText(QStringLiteral("13800000000"));
    childLoginWindowAccountPages<QPushButton>(window, "bt_register1_next")->click();
    auto *info = childLoginWindowAccountPages<QLabel>(window, "label_register1_info");
    QTRY_COMPARE(plainLoginWindowAccountPages(info), unspacedLoginWindowAccountPages(ErrorCodeHelper::instance()->apiResponseDescription(2032)));
    QVERIFY(!info->isHidden());
    QCOMPARE(childLoginWindowAccountPages<QStackedWidget>(window, "stackedWidget")->currentIndex(), 5);
    // Back clears the page.
    childLoginWindowAccountPages<QPushButton>(window, "bt_register1_back")->click();
    QCOMPARE(childLoginWindowAccountPages<QStackedWidget>(window, "stackedWidget")->currentIndex(), 0);
    QVERIFY(childLoginWindowAccountPages<QLineEdit>(window, "le_register1_phonenum")->text().isEmpty());
    QVERIFY(info->isHidden());
}

void tst_LoginWindowAccountPages::nameFilter_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("serverList");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("message");
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80"); // an emoji, outside every range
    QTest::newRow("page 7, emoji") << "le_register3_name"
                                   << ""
                                   << "Ann" + smile << "Ann" << true;
    QTest::newRow("page 7, only emoji") << "le_register3_name"
                                        << "" << smile + smile << "" << true;
    QTest::newRow("page 7, two inner spaces stay") << "le_register3_name"
                                                   << ""
                                                   << "Ann  Lee"
                                                   << "Ann  Lee" << false;
    QTest::newRow("page 7, Chinese") << "le_register3_name"
                                     << ""
                                     << "张三"
                                     << "张三" << false;
    QTest::newRow("page 10, two inner spaces become one") << "lineEdit_setupPersonalInfo_name"
                                                          << ""
                                                          << "Ann  Lee"
                                                          << "Ann Lee" << false;
    QTest::newRow("page 10, emoji") << "lineEdit_setupPersonalInfo_name"
                                    << "" << smile + "Ann"
                                    << "Ann" << true;
    QTest::newRow("server list") << "le_register3_name"
                                 << "\\u0041-\\u005A;\\u0030-\\u0039;"
                                 << "Ab1 C2中"
                                 << "A1C2" << true;
    QTest::newRow("server list, nothing removed") << "lineEdit_setupPersonalInfo_name"
                                                  << "\\u0041-\\u005A;\\u0030-\\u0039;"
                                                  << "AB12"
                                                  << "AB12" << false;
    QTest::newRow("join page, emoji") << "tv_display_name"
                                      << ""
                                      << "Ann" + smile << "Ann" << true;
    QTest::newRow("join page, plainLoginWindowAccountPages") << "tv_display_name"
                                      << ""
                                      << "Ann Lee"
                                      << "Ann Lee" << false;
}

void tst_LoginWindowAccountPages::nameFilter()
{
    QFETCH(QString, field);
    QFETCH(QString, serverList);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QFETCH(bool, message);
    LoginWindow &window = *_newWindow();
    window.onDefaultServerConfigRecvdata(serverList);
    auto *edit = childLoginWindowAccountPages<QLineEdit>(window, qPrintable(field));
    QLabel *line = nullptr;
    if (field == QLatin1String("tv_display_name")) {
        line = childLoginWindowAccountPages<QLabel>(window, "lb_joinmeeting_error");
        childLoginWindowAccountPages<QLineEdit>(window, "tv_meeting_number")->setText(QStringLiteral("8000001"));
        edit->setText(typed);
    } else {
        line = childLoginWindowAccountPages<QLabel>(window, field == QLatin1String("le_register3_name") ? "bt_register3_warning"
                                                                                 : "lb_setupPersonalInfo_error");
        line->setText(QStringLiteral("old"));
        edit->setText(typed);
        Q_EMIT edit->textEdited(typed);
    }
    QCOMPARE(edit->text(), result);
    if (message)
        QCOMPARE(plainLoginWindowAccountPages(line), QStringLiteral("不支持输入表情和特殊符号"));
    else if (field != QLatin1String("le_register3_name"))
        QVERIFY(line->text().isEmpty());
    if (field == QLatin1String("tv_display_name"))
        QCOMPARE(childLoginWindowAccountPages<QPushButton>(window, "bt_join_meeting_2")->isEnabled(), !result.isEmpty());
}

void tst_LoginWindowAccountPages::agreementLinks_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("privacy");
    QTest::addColumn<QStringList>("pieces");
    QTest::newRow("zh_CN") << "zh_CN"
                           << "https://vemora.example/service?a=1&b=\"2\""
                           << "https://vemora.example/privacy"
                           << QStringList{"我已阅读并同意", "《服务协议》", "和", "《隐私政策》"};
    QTest::newRow("en_US") << "en_US"
                           << "https://vemora.example/en/service"
                           << "https://vemora.example/en/privacy"
                           << QStringList{"I have read and agree to the", "Service Agreement", "and", "Privacy Policy"};
}

void tst_LoginWindowAccountPages::agreementLinks()
{
    QFETCH(QString, language);
    QFETCH(QString, service);
    QFETCH(QString, privacy);
    QFETCH(QStringList, pieces);
    ZeApplicationObserver::instance()->setUpNewTranslator(language, false);
    LoginWindow &window = *_newWindow();
    window.initSetupPersonalInfo();
    for (const char *name : {"lb_register1_1", "lb_setupPersonalInfo_policy"}) {
        auto *label = childLoginWindowAccountPages<QLabel>(window, name);
        QVERIFY(!label->openExternalLinks());
        QVERIFY(label->text().contains(QStringLiteral("href=\"%1\"").arg(service.toHtmlEscaped())));
        QVERIFY(label->text().contains(QStringLiteral("href=\"%1\"").arg(privacy.toHtmlEscaped())));
        const QString shown = visibleText(label).remove(QLatin1Char(' '));
        for (const QString &piece : pieces)
            QVERIFY2(shown.contains(unspacedLoginWindowAccountPages(piece)), qPrintable(piece + QLatin1String(" in ") + shown));
        QCOMPARE(shown, unspacedLoginWindowAccountPages(pieces.join(QString())));
        // The label wraps the sentence; a sentence of words is never broken inside one.
        QVERIFY(label->wordWrap());
        if (language == QLatin1String("en_US"))
            QVERIFY2(!label->text().contains(QLatin1String("<br/>")), qPrintable(label->text()));
        // A link reads on one line: a break of the label's lines may come before or after its
        // text, never within it.
        const QString text = label->text();
        for (int at = text.indexOf(QLatin1String("<a ")); at >= 0; at = text.indexOf(QLatin1String("<a "), at + 1)) {
            const int start = text.indexOf(QLatin1String("\">"), text.indexOf(QLatin1String("<span"), at)) + 2;
            QString words = text.mid(start, text.indexOf(QLatin1String("</span>"), start) - start).trimmed();
            while (words.startsWith(QLatin1String("<br/>")))
                words = words.mid(5).trimmed();
            while (words.endsWith(QLatin1String("<br/>")))
                words.chop(5);
            QVERIFY2(!words.isEmpty() && !words.contains(QLatin1String("<br/>")), qPrintable(words));
        }
    }
    auto *label = childLoginWindowAccountPages<QLabel>(window, "lb_register1_1");
    Q_EMIT label->linkActivated(service);
    QCOMPARE(_browser.opened, QList<QUrl>{QUrl(service)});
    // Only https pages open; anything else is refused.
    for (const char *other : {"http://vemora.example/service", "file:///etc/passwd", "javascript:alert(1)"})
        Q_EMIT label->linkActivated(QLatin1String(other));
    QCOMPARE(_browser.opened.size(), 1);
}

void tst_LoginWindowAccountPages::agreementLineBreaker_data()
{
    QTest::addColumn<QString>("plainLoginWindowAccountPages");
    QTest::addColumn<int>("textWidth");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("broken");
    QTest::newRow("fits") << "ab#cd" << 50 << 100 << "ab#cd";
    QTest::newRow("zero width") << "ab#cd" << 50 << 0 << "ab#cd";
    // 10 pixels per character, 30 per line: three characters, the separator taking no room.
    // The second and fourth pieces are links, never split: a line ends before one, or takes it
    // whole when it begins the line.
    QTest::newRow("three per line, the link whole") << "abcd#efgh" << 90 << 30 << "abc<br/>d#<br/>efgh<br/>";
    // The registration page's sentence at a width that would cut both links in two.
    QTest::newRow("the registration sentence keeps its links whole")
        << QStringLiteral("我已阅读并同意#《服务协议》#和#《隐私政策》") << 240 << 110
        << QStringLiteral("我已阅读并同意#<br/>《服务协议》#和#<br/>《隐私政策》<br/>");
    // Narrower than one character: still one character per step, so the walk ends.
    QTest::newRow("narrower than a character") << "abc" << 300 << 20 << "a<br/>b<br/>c<br/>";
    QTest::newRow("zero average width") << "abcdef" << 3 << 2 << "abcdef";
}

void tst_LoginWindowAccountPages::agreementLineBreaker()
{
    QFETCH(QString, plainLoginWindowAccountPages);
    QFETCH(int, textWidth);
    QFETCH(int, width);
    QFETCH(QString, broken);
    QCOMPARE(LoginWindow::breakAgreementPieces(plainLoginWindowAccountPages, textWidth, width), broken);
}

void tst_LoginWindowAccountPages::pagesInEnglish()
{
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("en_US"), false);
    LoginWindow &window = *_newWindow();
    auto *pages = childLoginWindowAccountPages<QStackedWidget>(window, "stackedWidget");
    childLoginWindowAccountPages<QToolButton>(window, "bt_forgetCode")->click();
    _shot(window, QStringLiteral("LoginWindow-page3-en_US"));
    _toRecoveryCodePage(window, QStringLiteral("13800000000"), false);
    QCOMPARE(childLoginWindowAccountPages<QLabel>(window, "label_notice")->text(), QStringLiteral("Sent SMS code to +86-13800000000  "));
    _shot(window, QStringLiteral("LoginWindow-page4-en_US"));
    for (int page : {5, 6, 7, 8, 9, 10}) {
        if (page == 10)
            window.initSetupPersonalInfo();
        pages->setCurrentIndex(page);
        _shot(window, QStringLiteral("LoginWindow-page%1-en_US").arg(page));
    }
    pages->setCurrentIndex(0);
    childLoginWindowAccountPages<QPushButton>(window, "bt_verify_login")->click();
    childLoginWindowAccountPages<QLineEdit>(window, "le_phone")->setText(QStringLiteral("13800000000"));
    childLoginWindowAccountPages<QPushButton>(window, "bt_send_verify_code")->click();
    QCOMPARE(childLoginWindowAccountPages<QPushButton>(window, "bt_send_verify_code")->text(),
             QStringLiteral("60s Resend"));
    _shot(window, QStringLiteral("LoginWindow-sms-en_US"));

    // English puts a blank between the words and the number the code went to.
    pages->setCurrentIndex(0);
    childLoginWindowAccountPages<QPushButton>(window, "bt_register")->click();
    childLoginWindowAccountPages<QLineEdit>(window, "le_register1_phonenum")->setText(QStringLiteral("13900000077"));
    childLoginWindowAccountPages<QPushButton>(window, "bt_register1_next")->click();
    QTRY_COMPARE(pages->currentIndex(), 6);
    QCOMPARE(childLoginWindowAccountPages<QLabel>(window, "lb_register2_notice")->text(),
             QStringLiteral("Sent SMS code to +86-13900000077 "));
    _shot(window, QStringLiteral("LoginWindow-page6-sent-en_US"));
    // The profile page's placeholders show whole in their fields.
    window.onCheckVerifyCodeResult(0);
    QTRY_COMPARE(pages->currentIndex(), 7);
    for (const char *name : {"le_register3_name", "le_register3_code", "le_register3_email"}) {
        const ZeTextFit::Measure placeholder = ZeTextFit::measure(childLoginWindowAccountPages<QLineEdit>(window, name));
        QVERIFY2(placeholder.measured && !placeholder.cut(),
                 qPrintable(QStringLiteral("%1 needs %2, has %3").arg(placeholder.text).arg(placeholder.needed.width()).arg(placeholder.room.width())));
    }
    _shot(window, QStringLiteral("LoginWindow-page7-opened-en_US"));

    // A sign-in message of more lines than the form leaves room for: the window grows to show it
    // whole, and gives the height back as it goes.
    pages->setCurrentIndex(0);
    childLoginWindowAccountPages<QPushButton>(window, "bt_account_login")->click();
    const int formHeight = window.height();
    const QString message = QStringLiteral("The username or password is incorrect. If you forget the password, "
                                           "please find password in the login window.");
    window.setLoginErrorTips(message + QLatin1Char(' ') + message);
    auto *error = childLoginWindowAccountPages<QLabel>(window, "label_login_error");
    QTRY_VERIFY(error->isVisible());
    QTRY_VERIFY2(!ZeTextFit::measure(error).cut(), qPrintable(error->text()));
    QVERIFY(window.height() > formHeight);
    _shot(window, QStringLiteral("LoginWindow-error-en_US"));
    error->hide();
    QCOMPARE(window.height(), formHeight);
}

ZE_TEST_MAIN(tst_LoginWindowAccountPages)
#include "tst_LoginWindowAccountPages.moc"
