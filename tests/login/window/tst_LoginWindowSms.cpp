#include "ErrorCodeHelper.h"
#include "HomeWidget.h"
#include "LoginAccountStore.h"
#include "LoginWindow.h"
#include "OrvaSdkAdaptor.h"
#include "PhoneAreaSelect.h"
#include "StandinTestClient.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeConfig.h"
#include "ZeMeetingKitConfigs.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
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
#include <QTimer>
#include <QToolButton>

using namespace OrvaSDK;

namespace {

constexpr int kLoginSlotLoginWindowSms = 14;
constexpr int kCodeLoginSlot = 15;
constexpr int kSendCodeSlot = 27;
constexpr int kRoomConfigSlotLoginWindowSms = 41;

template <class T = QWidget> T *childLoginWindowSms(QWidget &w, const char *name)
{
    T *found = w.findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning("no widget %s", name);
    return found;
}

QString plain(QLabel *label)
{
    // The wrapped lines carry a break and a blank; the comparison is of the words.
    return label->text().remove(QLatin1Char('\n')).remove(QLatin1Char(' '));
}

QString unspaced(QString text)
{
    return text.remove(QLatin1Char(' '));
}

} // namespace

// Sign-in by SMS code against the stand-in engine: the send button and its countdown, the one
// receiver of every code result, the login button, the pre-fill, two-step verification and the
// first-login profile of a new number.
class tst_LoginWindowSms : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void sendChecksTheNumber_data();
    void sendChecksTheNumber();
    void sendCountsDownSixtyTicks();
    void failedSendGivesTheButtonBack();
    void successTextGoesAfterTwoSeconds();
    void resultGoesToThePendingFlowOnly_data();
    void resultGoesToThePendingFlowOnly();
    void loginButtonRules_data();
    void loginButtonRules();
    void loginButtonAfterSwitchingTabs();
    void prefillFromTheAccount_data();
    void prefillFromTheAccount();
    void twoStepPageFromTheRecord_data();
    void twoStepPageFromTheRecord();
    void twoStepRefusesEmptyInput();
    void twoStepCodePageSendsAFiveDigitCode();
    void twoStepPasswordPageKeepsItsInput();
    void twoStepCountdownSurvivesAFailure();
    void bobSignsInFromTheAccountTab();
    void bobSignsInFromTheSmsTab();
    void newNumberSetsItsProfile();
    void profileBackClearsPhoneAndCode();
    void chosenCountryServesEveryLaterRequest();

private:
    LoginWindow *_newWindow();
    void _toSmsTab(LoginWindow &window);
    void _sendCode(LoginWindow &window, const QString &phone);
    void _answerSendWith(int code);
    void _answerLoginWith(int slot, int code, const QString &message);
    void _shot(LoginWindow &window, const QString &name);
    void _expectHome();
    StandinTestClient _standin;
    QPointer<LoginWindow> _window; // a window that handed over deletes itself
};

void tst_LoginWindowSms::initTestCase()
{
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));
    QCOMPARE(OrvaSdkAdaptor::getInstance()->init(ZeMeetingKitConfigs()), 0);
}

void tst_LoginWindowSms::init()
{
    _standin.reset();
    _standin.inject([](IOrvaSDKCallbacks *callbacks) {
        callbacks->onLoginStateChanged(ZeLoginState_LoggedOut, ZeError(0), ZeAccountInfo());
    });
    _standin.flush();
    QCoreApplication::processEvents();
    QSqlDatabase::database(QLatin1String(QSqlDatabase::defaultConnection), false).close();
    QFile::remove(ZeConfig::databasePath());
    ZeCache::instance()->remove(ZeCacheKey::autoLoginStatus());
}

void tst_LoginWindowSms::cleanup()
{
    for (int slot : {kLoginSlotLoginWindowSms, kCodeLoginSlot, kSendCodeSlot})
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

LoginWindow *tst_LoginWindowSms::_newWindow()
{
    _window = new LoginWindow(LoginWindow::CreatType_Logout);
    _window->show();
    if (!QTest::qWaitForWindowExposed(_window))
        qWarning("login window not exposed");
    return _window;
}

void tst_LoginWindowSms::_toSmsTab(LoginWindow &window)
{
    childLoginWindowSms<QPushButton>(window, "bt_verify_login")->click();
}

void tst_LoginWindowSms::_sendCode(LoginWindow &window, const QString &phone)
{
    childLoginWindowSms<QLineEdit>(window, "le_phone")->setText(phone);
    childLoginWindowSms<QPushButton>(window, "bt_send_verify_code")->click();
}

void tst_LoginWindowSms::_answerSendWith(int code)
{
    _standin.setAnswer(kSendCodeSlot, 0, [code](IOrvaSDKCallbacks *callbacks) {
        ZeBaseResult result;
        result.code = code;
        callbacks->onSendVerifyCodeShortMessageResult(result);
    });
}

void tst_LoginWindowSms::_answerLoginWith(int slot, int code, const QString &message)
{
    const std::string text = message.toStdString();
    _standin.setAnswer(slot, 0, [code, text](IOrvaSDKCallbacks *callbacks) {
        ZeAccountInfo info;
        info.text16 = ZeString(text.c_str());
        callbacks->onLoginStateChanged(ZeLoginState_LoggedOut, ZeError(code), info);
    });
}

void tst_LoginWindowSms::_shot(LoginWindow &window, const QString &name)
{
    QCoreApplication::processEvents();
    QVERIFY(!ZeWidgetShot::save(&window, name).isEmpty());
}

void tst_LoginWindowSms::_expectHome()
{
    // The window hands over once the server configuration arrives and then deletes itself.
    QTRY_VERIFY_WITH_TIMEOUT(_window.isNull(), 10000);
    const auto homeShown = [] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (qobject_cast<HomeWidget *>(widget) && widget->isVisible())
                return true;
        }
        return false;
    };
    QTRY_VERIFY(homeShown());
}

void tst_LoginWindowSms::sendChecksTheNumber_data()
{
    QTest::addColumn<QString>("account"); // typed on the account page first, for its country code
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("sent"); // empty: refused
    QTest::newRow("+86, 11 digits") << ""
                                    << "13800000000"
                                    << "+86-13800000000";
    QTest::newRow("+86, 10 digits") << ""
                                    << "1380000000"
                                    << "";
    QTest::newRow("+86, empty") << ""
                                << ""
                                << "";
    QTest::newRow("+44, any length") << "44-7700"
                                     << "12"
                                     << "+44-12";
    QTest::newRow("+44, empty goes with the prefix alone") << "44-7700"
                                                           << ""
                                                           << "+44-";
}

void tst_LoginWindowSms::sendChecksTheNumber()
{
    QFETCH(QString, account);
    QFETCH(QString, phone);
    QFETCH(QString, sent);
    LoginWindow &window = *_newWindow();
    childLoginWindowSms<QComboBox>(window, "tv_account")->setEditText(account);
    _toSmsTab(window);
    const int before = _standin.requestCount(kSendCodeSlot);
    _sendCode(window, phone);
    auto *line = childLoginWindowSms<QLabel>(window, "lb_verify_error");
    auto *send = childLoginWindowSms<QPushButton>(window, "bt_send_verify_code");
    if (sent.isEmpty()) {
        QCOMPARE(_standin.requestCount(kSendCodeSlot), before);
        QVERIFY(!line->isHidden());
        QCOMPARE(plain(line), unspaced(QStringLiteral("手机号输入有误，请重新输入")));
        QVERIFY(send->isEnabled());
        return;
    }
    QVERIFY(_standin.waitForRequest(kSendCodeSlot, before + 1, 5000));
    const QJsonObject args = QJsonDocument::fromJson(_standin.lastArguments(kSendCodeSlot)).object();
    QCOMPARE(args.value("phone").toString(), sent);
    QCOMPARE(args.value("type").toInt(), 0);
    QCOMPARE(args.value("channel").toInt(), 0);
    QCOMPARE(args.value("extra").toString(), QString());
    QVERIFY(!send->isEnabled());
    QCOMPARE(send->text(), QStringLiteral("60秒后可重新发送"));
    QCOMPARE(plain(line), QStringLiteral("验证码已发送"));
    QVERIFY(!line->isHidden());
    if (QTest::currentDataTag() == QByteArray("+86, 11 digits"))
        _shot(window, QStringLiteral("LoginWindow-sms"));
}

void tst_LoginWindowSms::sendCountsDownSixtyTicks()
{
    LoginWindow &window = *_newWindow();
    _toSmsTab(window);
    _sendCode(window, QStringLiteral("13800000000"));
    auto *send = childLoginWindowSms<QPushButton>(window, "bt_send_verify_code");
    auto *timer = window.findChild<QTimer *>(QStringLiteral("verifyCountdownTimer"));
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    for (int left = 59; left >= 1; --left) {
        window.onVerifyCountdown();
        QCOMPARE(send->text(), QString::number(left) + QStringLiteral("秒后可重新发送"));
        QVERIFY(!send->isEnabled());
    }
    window.onVerifyCountdown();
    QVERIFY(send->isEnabled());
    QCOMPARE(send->text(), QStringLiteral("发送验证码"));
    QVERIFY(!timer->isActive());
}

void tst_LoginWindowSms::failedSendGivesTheButtonBack()
{
    LoginWindow &window = *_newWindow();
    _toSmsTab(window);
    _answerSendWith(1000016);
    _sendCode(window, QStringLiteral("13800000000"));
    auto *send = childLoginWindowSms<QPushButton>(window, "bt_send_verify_code");
    auto *line = childLoginWindowSms<QLabel>(window, "lb_verify_error");
    const QString description = ErrorCodeHelper::instance()->apiResponseDescription(1000016);
    QTRY_COMPARE(plain(line), unspaced(description));
    QVERIFY(send->isEnabled());
    QCOMPARE(send->text(), QStringLiteral("发送验证码"));
    QVERIFY(!window.findChild<QTimer *>(QStringLiteral("verifyCountdownTimer"))->isActive());
    // A code sign-in after a failed send is refused before anything is sent.
    childLoginWindowSms<QLineEdit>(window, "le_verify")->setText(QStringLiteral("123456"));
    const int before = _standin.requestCount(kCodeLoginSlot);
    window.onLoginClicked();
    QCOMPARE(_standin.requestCount(kCodeLoginSlot), before);
    QCOMPARE(childLoginWindowSms<QStackedWidget>(window, "stackedWidget")->currentIndex(), 0);
}

void tst_LoginWindowSms::successTextGoesAfterTwoSeconds()
{
    LoginWindow &window = *_newWindow();
    _toSmsTab(window);
    _sendCode(window, QStringLiteral("13800000000"));
    auto *message = window.findChild<QTimer *>(QStringLiteral("verifyMessageTimer"));
    QTRY_VERIFY(message->isActive());
    QCOMPARE(message->interval(), 2000);
    auto *line = childLoginWindowSms<QLabel>(window, "lb_verify_error");
    QVERIFY(!line->isHidden());
    const int height = line->height();
    message->stop();
    QMetaObject::invokeMethod(message, "timeout", Qt::DirectConnection);
    QVERIFY(line->isHidden());
    QCOMPARE(plain(line), QStringLiteral("验证码错误"));
    // Repeated messages of one line keep one height instead of growing each time.
    _sendCode(window, QStringLiteral("1380000000"));
    QCOMPARE(line->height(), height);
}

void tst_LoginWindowSms::resultGoesToThePendingFlowOnly_data()
{
    QTest::addColumn<QString>("flow");
    QTest::addColumn<QString>("line"); // the one line that must show the failure
    QTest::newRow("recovery") << "recovery"
                              << "label_phoneNum";
    QTest::newRow("registration") << "registration"
                                  << "label_register1_info";
    QTest::newRow("two-step") << "two-step"
                              << "lb_tsvc_error";
    QTest::newRow("SMS sub-page") << "sms"
                                  << "lb_verify_error";
}

void tst_LoginWindowSms::resultGoesToThePendingFlowOnly()
{
    QFETCH(QString, flow);
    QFETCH(QString, line);
    LoginWindow &window = *_newWindow();
    auto *pages = childLoginWindowSms<QStackedWidget>(window, "stackedWidget");
    const char *lines[] = {"label_phoneNum", "label_register1_info", "lb_tsvc_error", "lb_verify_error"};
    for (const char *name : lines)
        childLoginWindowSms<QLabel>(window, name)->clear();
    if (flow == QLatin1String("two-step")) {
        // Bob's password alone asks for the second factor.
        childLoginWindowSms<QComboBox>(window, "tv_account")->setEditText(QStringLiteral("bob@vemora.test"));
        childLoginWindowSms<QLineEdit>(window, "tv_password")->setText(QStringLiteral("Bob@2024"));
        childLoginWindowSms<QPushButton>(window, "bt_login")->click();
        QTRY_COMPARE(pages->currentIndex(), 9);
        childLoginWindowSms<QLabel>(window, "lb_tsvc_error")->clear();
    }
    _answerSendWith(2036);
    if (flow == QLatin1String("recovery")) {
        childLoginWindowSms<QToolButton>(window, "bt_forgetCode")->click();
        childLoginWindowSms<QLineEdit>(window, "phoneNum")->setText(QStringLiteral("13800000000"));
        childLoginWindowSms<QPushButton>(window, "bt_next")->click();
    } else if (flow == QLatin1String("registration")) {
        childLoginWindowSms<QPushButton>(window, "join_resgister_btn")->click();
        childLoginWindowSms<QCheckBox>(window, "checkBox")->click();
        childLoginWindowSms<QLineEdit>(window, "le_register1_phonenum")->setText(QStringLiteral("13900000000"));
        childLoginWindowSms<QPushButton>(window, "bt_register1_next")->click();
    } else if (flow == QLatin1String("two-step")) {
        childLoginWindowSms<QToolButton>(window, "bt_tsvc_getCaptcha")->click();
    } else {
        _toSmsTab(window);
        _sendCode(window, QStringLiteral("13800000000"));
    }
    const QString description = unspaced(ErrorCodeHelper::instance()->apiResponseDescription(2036));
    QTRY_COMPARE(plain(childLoginWindowSms<QLabel>(window, qPrintable(line))), description);
    for (const char *name : lines) {
        if (line != QLatin1String(name))
            QVERIFY2(plain(childLoginWindowSms<QLabel>(window, name)) != description, name);
    }
    // Whatever flow it belonged to, a result arrived: the SMS sub-page's login button follows the
    // next edit of its fields.
    pages->setCurrentIndex(0);
    _toSmsTab(window);
    childLoginWindowSms<QLineEdit>(window, "le_verify")->setText(QStringLiteral("123456"));
    childLoginWindowSms<QLineEdit>(window, "le_phone")->setText(QStringLiteral("13800000000"));
    QVERIFY(childLoginWindowSms<QPushButton>(window, "bt_login")->isEnabled());
}

void tst_LoginWindowSms::loginButtonRules_data()
{
    QTest::addColumn<bool>("result");    // a code result arrived
    QTest::addColumn<QString>("edited"); // the field edited last
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("no result, phone edited") << false << "phone"
                                             << "13800000000"
                                             << "123456" << false;
    QTest::newRow("no result, code edited") << false << "code"
                                            << "13800000000"
                                            << "123456" << false;
    QTest::newRow("result, phone edited") << true << "phone"
                                          << "13800000000"
                                          << "123456" << true;
    QTest::newRow("result, code edited") << true << "code"
                                         << "13800000000"
                                         << "123456" << true;
    QTest::newRow("result, phone emptied") << true << "phone"
                                           << ""
                                           << "123456" << false;
    QTest::newRow("result, code emptied") << true << "code"
                                          << "13800000000"
                                          << "" << false;
    QTest::newRow("result, phone edited, no code") << true << "phone"
                                                   << "13800000000"
                                                   << "" << false;
    QTest::newRow("result, code edited, no phone") << true << "code"
                                                   << ""
                                                   << "123456" << false;
    QTest::newRow("result, custom name edited") << true << "name"
                                                << "13800000000"
                                                << "123456" << false;
}

void tst_LoginWindowSms::loginButtonRules()
{
    QFETCH(bool, result);
    QFETCH(QString, edited);
    QFETCH(QString, phone);
    QFETCH(QString, code);
    QFETCH(bool, enabled);
    LoginWindow &window = *_newWindow();
    _toSmsTab(window);
    if (result) {
        _sendCode(window, QStringLiteral("13800000000"));
        QTRY_VERIFY(window.findChild<QTimer *>(QStringLiteral("verifyMessageTimer"))->isActive());
    }
    auto *phoneField = childLoginWindowSms<QLineEdit>(window, "le_phone");
    auto *codeField = childLoginWindowSms<QLineEdit>(window, "le_verify");
    // Put both texts in place, then make the named field's edit the last one.
    phoneField->setText(phone + QLatin1Char('0'));
    codeField->setText(code + QLatin1Char('0'));
    phoneField->setText(phone);
    codeField->setText(code);
    if (edited == QLatin1String("phone")) {
        phoneField->setText(phone + QLatin1Char('1'));
        phoneField->setText(phone);
    } else if (edited == QLatin1String("name")) {
        // The edition hides the custom name; its edit never enables the button by itself.
        childLoginWindowSms<QPushButton>(window, "bt_login")->setEnabled(false);
        childLoginWindowSms<QLineEdit>(window, "le_custom_name")->setText(QStringLiteral("Name"));
    }
    QCOMPARE(childLoginWindowSms<QPushButton>(window, "bt_login")->isEnabled(), enabled);
}

void tst_LoginWindowSms::loginButtonAfterSwitchingTabs()
{
    LoginWindow &window = *_newWindow();
    auto *login = childLoginWindowSms<QPushButton>(window, "bt_login");
    _toSmsTab(window);
    childLoginWindowSms<QLineEdit>(window, "le_verify")->setText(QStringLiteral("123456"));
    childLoginWindowSms<QLineEdit>(window, "le_phone")->setText(QStringLiteral("13800000000"));
    childLoginWindowSms<QPushButton>(window, "bt_account_login")->click();
    _toSmsTab(window);
    QVERIFY(!login->isEnabled()); // no code result yet
    childLoginWindowSms<QPushButton>(window, "bt_send_verify_code")->click();
    QTRY_VERIFY(window.findChild<QTimer *>(QStringLiteral("verifyMessageTimer"))->isActive());
    childLoginWindowSms<QPushButton>(window, "bt_account_login")->click();
    QVERIFY(!login->isEnabled()); // the account page has no account and password
    _toSmsTab(window);
    QVERIFY(login->isEnabled());
}

void tst_LoginWindowSms::prefillFromTheAccount_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("prefix");
    const QString n = QStringLiteral("13812345678");
    QTest::newRow("N") << n << n << "+86"
                       << "+86-";
    QTest::newRow("86-N") << "86-" + n << n << "+86"
                          << "+86-";
    QTest::newRow("+86-N") << "+86-" + n << n << "+86"
                           << "+86-";
    QTest::newRow("-N") << "-" + n << n << "+86"
                        << "+86-";
    QTest::newRow("44-N") << "44-" + n << n << "+44"
                          << "+44-";
    // A "+" number without "-" is split by the country table's first matching code.
    QTest::newRow("+86N") << "+86" + n << n
                          << "+86"
                          << "+86-";
    QTest::newRow("e-mail clears the phone") << "demo@vemora.test"
                                             << ""
                                             << "+1"
                                             << "+1-";
    QTest::newRow("empty changes nothing") << ""
                                           << "999"
                                           << "+1"
                                           << "+1-";
}

void tst_LoginWindowSms::prefillFromTheAccount()
{
    QFETCH(QString, account);
    QFETCH(QString, phone);
    QFETCH(QString, country);
    QFETCH(QString, prefix);
    LoginWindow &window = *_newWindow();
    auto *phoneField = childLoginWindowSms<QLineEdit>(window, "le_phone");
    auto *accountBox = childLoginWindowSms<QComboBox>(window, "tv_account");
    // A country code of before: the account "+1-5" read once on the SMS sub-page.
    accountBox->setEditText(QStringLiteral("1-5"));
    _toSmsTab(window);
    childLoginWindowSms<QPushButton>(window, "bt_account_login")->click();
    phoneField->setText(QStringLiteral("999"));
    accountBox->setEditText(account);
    _toSmsTab(window);
    QCOMPARE(phoneField->text(), phone);
    QCOMPARE(childLoginWindowSms<QLineEdit>(window, "le_select_countryCode")->text(), country);
    QCOMPARE(window.getAreacodeString(), prefix);
}

void tst_LoginWindowSms::twoStepPageFromTheRecord_data()
{
    QTest::addColumn<bool>("smsTab");
    QTest::addColumn<QString>("account"); // as typed
    QTest::addColumn<QString>("record");  // the failure's error message
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("country");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("account tab, number in the record") << false << "bob@vemora.test"
                                                       << "{\"account\":\"+44-7700900123\"}" << 9 << "+44"
                                                       << "7700900123"
                                                       << "+44-";
    QTest::newRow("account tab, no number, phone typed") << false << "13900000001"
                                                         << "{}" << 9 << "+86"
                                                         << "13900000001"
                                                         << "+86-";
    QTest::newRow("account tab, no number, e-mail typed") << false << "bob@vemora.test"
                                                          << "{}" << 9 << "+86"
                                                          << ""
                                                          << "+86-";
    QTest::newRow("account tab, no JSON") << false << "+44-7700900123"
                                          << "not json" << 9 << "+44"
                                          << "7700900123"
                                          << "+44-";
    QTest::newRow("SMS tab, number in the record") << true << ""
                                                   << "{\"account\":\"+86-13800000002\"}" << 8 << "+86"
                                                   << "13800000002"
                                                   << "+86-";
    QTest::newRow("SMS tab, no number") << true << ""
                                        << "{}" << 8 << "+86"
                                        << "13800000002"
                                        << "+86-";
}

void tst_LoginWindowSms::twoStepPageFromTheRecord()
{
    QFETCH(bool, smsTab);
    QFETCH(QString, account);
    QFETCH(QString, record);
    QFETCH(int, page);
    QFETCH(QString, country);
    QFETCH(QString, number);
    QFETCH(QString, prefix);
    LoginWindow &window = *_newWindow();
    auto *pages = childLoginWindowSms<QStackedWidget>(window, "stackedWidget");
    if (smsTab) {
        _answerLoginWith(kCodeLoginSlot, 2043, record);
        _toSmsTab(window);
        _sendCode(window, QStringLiteral("13800000002"));
        QTRY_VERIFY(window.findChild<QTimer *>(QStringLiteral("verifyMessageTimer"))->isActive());
        childLoginWindowSms<QLineEdit>(window, "le_verify")->setText(QStringLiteral("112233"));
    } else {
        _answerLoginWith(kLoginSlotLoginWindowSms, 2043, record);
        childLoginWindowSms<QComboBox>(window, "tv_account")->setEditText(account);
        childLoginWindowSms<QLineEdit>(window, "tv_password")->setText(QStringLiteral("Bob@2024"));
    }
    childLoginWindowSms<QPushButton>(window, "bt_login")->click();
    QTRY_COMPARE(pages->currentIndex(), page);
    const char *prefixOfPage = page == 9 ? "le_tsvc_" : "le_tsvp_";
    auto *countryField = childLoginWindowSms<QLineEdit>(window, qPrintable(prefixOfPage + QStringLiteral("countryCode")));
    QCOMPARE(countryField->text(), country);
    QVERIFY(!countryField->isEnabled());
    QCOMPARE(childLoginWindowSms<QLineEdit>(window, qPrintable(prefixOfPage + QStringLiteral("account")))->text(), number);
    QCOMPARE(window.getAreacodeString(), prefix);
    QVERIFY(childLoginWindowSms<QLabel>(window, "lb_tsvc_error")->isHidden());
    QVERIFY(childLoginWindowSms<QLabel>(window, "lb_tsvp_error")->isHidden());
}

void tst_LoginWindowSms::twoStepRefusesEmptyInput()
{
    LoginWindow &window = *_newWindow();
    auto *pages = childLoginWindowSms<QStackedWidget>(window, "stackedWidget");
    // Page 9 with an e-mail account and a record without number: no account to send to.
    _answerLoginWith(kLoginSlotLoginWindowSms, 2043, QStringLiteral("{}"));
    childLoginWindowSms<QComboBox>(window, "tv_account")->setEditText(QStringLiteral("bob@vemora.test"));
    childLoginWindowSms<QLineEdit>(window, "tv_password")->setText(QStringLiteral("Bob@2024"));
    childLoginWindowSms<QPushButton>(window, "bt_login")->click();
    QTRY_COMPARE(pages->currentIndex(), 9);
    const int codeLogins = _standin.requestCount(kCodeLoginSlot);
    const int sends = _standin.requestCount(kSendCodeSlot);
    childLoginWindowSms<QToolButton>(window, "bt_tsvc_getCaptcha")->click();
    QCOMPARE(_standin.requestCount(kSendCodeSlot), sends);
    childLoginWindowSms<QPushButton>(window, "bt_tsvc_login")->click();
    QCOMPARE(plain(childLoginWindowSms<QLabel>(window, "lb_tsvc_error")), QStringLiteral("请输入手机号"));
    childLoginWindowSms<QLineEdit>(window, "le_tsvc_account")->setText(QStringLiteral("13800000002"));
    childLoginWindowSms<QPushButton>(window, "bt_tsvc_login")->click();
    QCOMPARE(plain(childLoginWindowSms<QLabel>(window, "lb_tsvc_error")), QStringLiteral("请输入验证码"));
    QCOMPARE(_standin.requestCount(kCodeLoginSlot), codeLogins);
    _shot(window, QStringLiteral("LoginWindow-page9"));

    // Page 8 without a password.
    pages->setCurrentIndex(8);
    const int logins = _standin.requestCount(kLoginSlotLoginWindowSms);
    childLoginWindowSms<QPushButton>(window, "bt_tsvp_login")->click();
    QCOMPARE(plain(childLoginWindowSms<QLabel>(window, "lb_tsvp_error")), QStringLiteral("请输入密码"));
    QCOMPARE(_standin.requestCount(kLoginSlotLoginWindowSms), logins);
}

void tst_LoginWindowSms::twoStepCodePageSendsAFiveDigitCode()
{
    LoginWindow &window = *_newWindow();
    auto *pages = childLoginWindowSms<QStackedWidget>(window, "stackedWidget");
    childLoginWindowSms<QComboBox>(window, "tv_account")->setEditText(QStringLiteral("bob@vemora.test"));
    childLoginWindowSms<QLineEdit>(window, "tv_password")->setText(QStringLiteral("Bob@2024"));
    childLoginWindowSms<QPushButton>(window, "bt_login")->click();
    QTRY_COMPARE(pages->currentIndex(), 9);
    auto *captcha = childLoginWindowSms<QLineEdit>(window, "le_tsvc_captcha");
    captcha->setFocus();
    QTest::keyClicks(captcha, QStringLiteral("12345"));
    QCOMPARE(captcha->text(), QStringLiteral("12345"));
    const int before = _standin.requestCount(kCodeLoginSlot);
    childLoginWindowSms<QPushButton>(window, "bt_tsvc_login")->click();
    QVERIFY(_standin.waitForRequest(kCodeLoginSlot, before + 1, 5000));
    const QJsonObject args = QJsonDocument::fromJson(_standin.lastArguments(kCodeLoginSlot)).object();
    QCOMPARE(args.value("account").toString(), QStringLiteral("+86-13800000002"));
    QCOMPARE(args.value("code").toString(), QStringLiteral("12345"));
    // The wrong code fails on page 9 with its description.
    auto *error = childLoginWindowSms<QLabel>(window, "lb_tsvc_error");
    QTRY_COMPARE(plain(error), unspaced(ErrorCodeHelper::instance()->apiResponseDescription(4103)));
    QVERIFY(!error->isHidden());
    QCOMPARE(pages->currentIndex(), 9);
}

void tst_LoginWindowSms::twoStepPasswordPageKeepsItsInput()
{
    // A wrong password fails on page 8 and keeps what was typed.
    LoginWindow &window = *_newWindow();
    auto *pages = childLoginWindowSms<QStackedWidget>(window, "stackedWidget");
    _toSmsTab(window);
    _sendCode(window, QStringLiteral("13800000002"));
    QTRY_VERIFY(window.findChild<QTimer *>(QStringLiteral("verifyMessageTimer"))->isActive());
    childLoginWindowSms<QLineEdit>(window, "le_verify")->setText(QStringLiteral("112233"));
    childLoginWindowSms<QPushButton>(window, "bt_login")->click();
    QTRY_COMPARE(pages->currentIndex(), 8);
    auto *password = childLoginWindowSms<QLineEdit>(window, "le_tsvp_pwd");
    password->setText(QStringLiteral("Wrong@2024"));
    childLoginWindowSms<QPushButton>(window, "bt_tsvp_login")->click();
    QCOMPARE(OrvaSdkAdaptor::getInstance()->getLoginType(), OrvaSdkAdaptor::LoginTypeVerifyCode);
    auto *pwdError = childLoginWindowSms<QLabel>(window, "lb_tsvp_error");
    QTRY_COMPARE(plain(pwdError), unspaced(ErrorCodeHelper::instance()->apiResponseDescription(4104)));
    QCOMPARE(pages->currentIndex(), 8);
    QCOMPARE(password->text(), QStringLiteral("Wrong@2024"));
    _shot(window, QStringLiteral("LoginWindow-page8"));
}

void tst_LoginWindowSms::twoStepCountdownSurvivesAFailure()
{
    LoginWindow &window = *_newWindow();
    auto *pages = childLoginWindowSms<QStackedWidget>(window, "stackedWidget");
    childLoginWindowSms<QComboBox>(window, "tv_account")->setEditText(QStringLiteral("bob@vemora.test"));
    childLoginWindowSms<QLineEdit>(window, "tv_password")->setText(QStringLiteral("Bob@2024"));
    childLoginWindowSms<QPushButton>(window, "bt_login")->click();
    QTRY_COMPARE(pages->currentIndex(), 9);
    _answerSendWith(1000016);
    auto *send = childLoginWindowSms<QToolButton>(window, "bt_tsvc_getCaptcha");
    send->click();
    const QJsonObject args = QJsonDocument::fromJson(_standin.lastArguments(kSendCodeSlot)).object();
    QCOMPARE(args.value("phone").toString(), QStringLiteral("+86-13800000002"));
    QCOMPARE(args.value("type").toInt(), 0);
    QTRY_COMPARE(plain(childLoginWindowSms<QLabel>(window, "lb_tsvc_error")),
                 unspaced(ErrorCodeHelper::instance()->apiResponseDescription(1000016)));
    // The failure leaves the countdown running (a real tick may have come meanwhile).
    auto *timer = window.findChild<QTimer *>(QStringLiteral("twoStepCountdownTimer"));
    QVERIFY(timer->isActive());
    timer->stop();
    QVERIFY(!send->isEnabled());
    const QRegularExpressionMatch shown =
        QRegularExpression(QStringLiteral("^(\\d+)秒后可重新发送$")).match(send->text());
    QVERIFY2(shown.hasMatch() && shown.captured(1).toInt() >= 50, qPrintable(send->text()));
    for (int left = shown.captured(1).toInt() - 1; left >= 1; --left)
        window.onTwoStepVerifyCountdown();
    QCOMPARE(send->text(), QStringLiteral("1秒后可重新发送"));
    QVERIFY(!send->isEnabled());
    window.onTwoStepVerifyCountdown();
    QVERIFY(send->isEnabled());
    QCOMPARE(send->text(), QStringLiteral("发送验证码"));
    QVERIFY(!timer->isActive());
}

void tst_LoginWindowSms::bobSignsInFromTheAccountTab()
{
    LoginWindow &window = *_newWindow();
    auto *pages = childLoginWindowSms<QStackedWidget>(window, "stackedWidget");
    childLoginWindowSms<QCheckBox>(window, "cb_remember_password")->setChecked(true);
    childLoginWindowSms<QComboBox>(window, "tv_account")->setEditText(QStringLiteral("bob@vemora.test"));
    childLoginWindowSms<QLineEdit>(window, "tv_password")->setText(QStringLiteral("Bob@2024"));
    childLoginWindowSms<QPushButton>(window, "bt_login")->click();
    QTRY_COMPARE(pages->currentIndex(), 9);
    childLoginWindowSms<QToolButton>(window, "bt_tsvc_getCaptcha")->click();
    QTRY_COMPARE(plain(childLoginWindowSms<QLabel>(window, "lb_tsvc_error")), QStringLiteral("验证码已发送"));
    childLoginWindowSms<QLineEdit>(window, "le_tsvc_captcha")->setText(QStringLiteral("112233"));
    childLoginWindowSms<QPushButton>(window, "bt_tsvc_login")->click();
    QTRY_COMPARE(OrvaSdkAdaptor::getInstance()->userInfo.displayName, QStringLiteral("Bob Li"));
    // The password sign-in began it: its account and password are remembered.
    QTRY_COMPARE(LoginAccountStore::load(), (QList<LoginAccountStore::Entry>{{"bob@vemora.test", "Bob@2024"}}));
    _expectHome();
}

void tst_LoginWindowSms::bobSignsInFromTheSmsTab()
{
    LoginWindow &window = *_newWindow();
    auto *pages = childLoginWindowSms<QStackedWidget>(window, "stackedWidget");
    _toSmsTab(window);
    _sendCode(window, QStringLiteral("13800000002"));
    QTRY_VERIFY(window.findChild<QTimer *>(QStringLiteral("verifyMessageTimer"))->isActive());
    childLoginWindowSms<QLineEdit>(window, "le_verify")->setText(QStringLiteral("112233"));
    childLoginWindowSms<QPushButton>(window, "bt_login")->click();
    QTRY_COMPARE(pages->currentIndex(), 8);
    QCOMPARE(childLoginWindowSms<QLineEdit>(window, "le_tsvp_account")->text(), QStringLiteral("13800000002"));
    childLoginWindowSms<QLineEdit>(window, "le_tsvp_pwd")->setText(QStringLiteral("Bob@2024"));
    childLoginWindowSms<QPushButton>(window, "bt_tsvp_login")->click();
    QTRY_COMPARE(OrvaSdkAdaptor::getInstance()->userInfo.displayName, QStringLiteral("Bob Li"));
    QTRY_COMPARE(ZeCache::instance()->getString(ZeCacheKey::autoLoginStatus()), QStringLiteral("FALSE"));
    QVERIFY(LoginAccountStore::load().isEmpty());
    _expectHome();
}

void tst_LoginWindowSms::newNumberSetsItsProfile()
{
    LoginWindow &window = *_newWindow();
    auto *pages = childLoginWindowSms<QStackedWidget>(window, "stackedWidget");
    _toSmsTab(window);
    _sendCode(window, QStringLiteral("13900000123"));
    QTRY_VERIFY(window.findChild<QTimer *>(QStringLiteral("verifyMessageTimer"))->isActive());
    childLoginWindowSms<QLineEdit>(window, "le_verify")->setText(QStringLiteral("246810"));
    childLoginWindowSms<QPushButton>(window, "bt_login")->click();
    QTRY_COMPARE(pages->currentIndex(), 10);
    auto *name = childLoginWindowSms<QLineEdit>(window, "lineEdit_setupPersonalInfo_name");
    auto *password = childLoginWindowSms<QLineEdit>(window, "lineEdit__setupPersonalInfo_pwd");
    auto *error = childLoginWindowSms<QLabel>(window, "lb_setupPersonalInfo_error");
    QVERIFY(name->text().isEmpty() && password->text().isEmpty());
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    _shot(window, QStringLiteral("LoginWindow-page10"));

    childLoginWindowSms<QCheckBox>(window, "checkBox_2")->setChecked(true);
    // A weak password is refused before anything is sent.
    const int before = _standin.requestCount(21);
    password->setText(QStringLiteral("abcdefgh"));
    childLoginWindowSms<QPushButton>(window, "pushButton_setupPersonalInfo_ok")->click();
    QCOMPARE(plain(error), QStringLiteral("密码由8-16位数字、大小写字母组成"));
    QCOMPARE(_standin.requestCount(21), before);

    name->setText(QStringLiteral("New Number"));
    password->setText(QStringLiteral("Abcdefg1"));
    childLoginWindowSms<QPushButton>(window, "pushButton_setupPersonalInfo_ok")->click();
    QVERIFY(_standin.waitForRequest(21, before + 1, 5000));
    const QJsonObject args = QJsonDocument::fromJson(_standin.lastArguments(21)).object();
    QCOMPARE(args.value("text1").toString(), QString());
    QCOMPARE(args.value("phone").toString(), QStringLiteral("+86-13900000123"));
    QCOMPARE(args.value("displayName").toString(), QStringLiteral("New Number"));
    QCOMPARE(args.value("code").toString(), QStringLiteral("246810"));
    QTRY_COMPARE(OrvaSdkAdaptor::getInstance()->userInfo.displayName, QStringLiteral("New Number"));
    QTRY_COMPARE(ZeCache::instance()->getString(ZeCacheKey::autoLoginStatus()), QStringLiteral("FALSE"));
    _expectHome();
}

void tst_LoginWindowSms::profileBackClearsPhoneAndCode()
{
    LoginWindow &window = *_newWindow();
    auto *pages = childLoginWindowSms<QStackedWidget>(window, "stackedWidget");
    _toSmsTab(window);
    _sendCode(window, QStringLiteral("13900000124"));
    QTRY_VERIFY(window.findChild<QTimer *>(QStringLiteral("verifyMessageTimer"))->isActive());
    childLoginWindowSms<QLineEdit>(window, "le_verify")->setText(QStringLiteral("246810"));
    childLoginWindowSms<QPushButton>(window, "bt_login")->click();
    QTRY_COMPARE(pages->currentIndex(), 10);
    childLoginWindowSms<QPushButton>(window, "button_setupPersonalInfo_back")->click();
    QCOMPARE(pages->currentIndex(), 0);
    QCOMPARE(childLoginWindowSms<QStackedWidget>(window, "account_verify_stackw")->currentIndex(), 1);
    QVERIFY(childLoginWindowSms<QLineEdit>(window, "le_phone")->text().isEmpty());
    QVERIFY(childLoginWindowSms<QLineEdit>(window, "le_verify")->text().isEmpty());
    QVERIFY(childLoginWindowSms<QLabel>(window, "lb_verify_error")->text().isEmpty());
    // The running send countdown ends at its next tick.
    auto *send = childLoginWindowSms<QPushButton>(window, "bt_send_verify_code");
    QVERIFY(!send->isEnabled());
    window.onVerifyCountdown();
    QVERIFY(send->isEnabled());
}

void tst_LoginWindowSms::chosenCountryServesEveryLaterRequest()
{
    LoginWindow &window = *_newWindow();
    _toSmsTab(window);
    auto *country = childLoginWindowSms<QLineEdit>(window, "le_select_countryCode");
    QTest::mouseClick(country, Qt::LeftButton);
    PhoneAreaSelect *picker = nullptr;
    for (PhoneAreaSelect *candidate : window.findChildren<PhoneAreaSelect *>()) {
        if (candidate->isVisible())
            picker = candidate;
    }
    QVERIFY(picker);
    QCOMPARE(picker->kind(), 0);
    QCOMPARE(picker->rowCount(), 227);
    QCOMPARE(picker->matchCountryCode(QStringLiteral("8613800000000")), QStringLiteral("86"));
    QVERIFY(picker->selectCallback);
    // A press outside the open picker (on the other tab, above it) closes it and does not reach
    // what was pressed.
    QTest::mouseClick(childLoginWindowSms<QPushButton>(window, "bt_account_login"), Qt::LeftButton);
    QVERIFY(!picker->isVisible());
    QCOMPARE(childLoginWindowSms<QStackedWidget>(window, "account_verify_stackw")->currentIndex(), 1);
    auto *send = childLoginWindowSms<QPushButton>(window, "bt_send_verify_code");
    const int sends = _standin.requestCount(kSendCodeSlot);
    childLoginWindowSms<QLineEdit>(window, "le_phone")->setText(QStringLiteral("7700900123"));

    // A chosen code serves the SMS sub-page and the recovery page alike.
    picker->selectCallback(44, QStringLiteral("United Kingdom"));
    QCOMPARE(country->text(), QStringLiteral("+44"));
    send->click();
    QVERIFY(_standin.waitForRequest(kSendCodeSlot, sends + 1, 5000));
    QCOMPARE(QJsonDocument::fromJson(_standin.lastArguments(kSendCodeSlot)).object().value("phone").toString(),
             QStringLiteral("+44-7700900123"));
    childLoginWindowSms<QStackedWidget>(window, "stackedWidget")->setCurrentIndex(3);
    childLoginWindowSms<QLineEdit>(window, "phoneNum")->setText(QStringLiteral("7700900123"));
    childLoginWindowSms<QPushButton>(window, "bt_next")->click();
    QVERIFY(_standin.waitForRequest(kSendCodeSlot, sends + 2, 5000));
    QCOMPARE(QJsonDocument::fromJson(_standin.lastArguments(kSendCodeSlot)).object().value("phone").toString(),
             QStringLiteral("+44-7700900123"));
}

ZE_TEST_MAIN(tst_LoginWindowSms)
#include "tst_LoginWindowSms.moc"
