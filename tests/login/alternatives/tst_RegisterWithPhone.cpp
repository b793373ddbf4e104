#include "OrvaSdkAdaptor.h"
#include "PhoneAreaSelect.h"
#include "RegisterWithPhone.h"
#include "StandinTestClient.h"
#include "ZeApplicationObserver.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeMeetingKitConfigs.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

using namespace OrvaSDK;

namespace {

constexpr int kRegisterCodeLoginSlot = 15;
constexpr int kRegisterNewUserSlot = 21;
constexpr int kRegisterSendCodeSlot = 27;

void registerCloud(const QJsonObject &values)
{
    const QByteArray json = QJsonDocument(QJsonObject{{QStringLiteral("meeting"), values}}).toJson();
    ZeCloudConfigResult config;
    config.text = json.constData();
    ZeCloudConfigPresenter::shareInstance()->onCloudConfigResult(config);
}

class RegisterBrowser : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }
};

} // namespace

// The phone registration window against the stand-in: the number it sends, the countdown, the
// registration or code login it makes, and what the outcome does to it.
class tst_RegisterWithPhone : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void windowListNamesIt();
    void initTestCase();
    void init();
    void cleanup();
    void phoneNumberRule_data();
    void phoneNumberRule();
    void fieldsTakeDigitsOnly();
    void countdownFollowsItsTimer();
    void numberWithAnAccountSignsInAndAChangeAsksAgain();
    void registrationSignsInAndDeletesTheWindow();
    void failedOutcomeShowsItsText_data();
    void failedOutcomeShowsItsText();
    void agreementLinksPerLanguage_data();
    void agreementLinksPerLanguage();
    void leavingReportsTheCorner_data();
    void leavingReportsTheCorner();
    void pickerSetsTheAreaCode();

private:
    RegisterWithPhone *_open();
    template <typename T> T *_child(const char *name) const
    {
        return _window->findChild<T *>(QLatin1String(name));
    }
    void _settle();
    QJsonObject _last(int slot) const { return QJsonDocument::fromJson(_standin.lastArguments(slot)).object(); }

    StandinTestClient _standin;
    QPointer<RegisterWithPhone> _window;
    RegisterBrowser _browser;
};

void tst_RegisterWithPhone::initTestCase()
{
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));
    QCOMPARE(OrvaSdkAdaptor::getInstance()->init(ZeMeetingKitConfigs()), 0);
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &_browser, "open");
}

void tst_RegisterWithPhone::init()
{
    _standin.reset();
    _standin.inject([](IOrvaSDKCallbacks *cb) { cb->onLoginStateChanged(ZeLoginState_LoggedOut, ZeError(0), ZeAccountInfo()); });
    _settle();
    _browser.opened.clear();
}

void tst_RegisterWithPhone::cleanup()
{
    delete _window.data();
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true);
    _settle();
}

void tst_RegisterWithPhone::_settle()
{
    _standin.flush();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

RegisterWithPhone *tst_RegisterWithPhone::_open()
{
    _window = new RegisterWithPhone(nullptr, QPoint(0, 0), QStringLiteral("New Person"));
    _window->show();
    if (!QTest::qWaitForWindowExposed(_window.data()))
        return nullptr;
    return _window;
}

void tst_RegisterWithPhone::phoneNumberRule_data()
{
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<bool>("sent");
    QTest::newRow("+86 with 11 digits") << "+86" << "13900000001" << true;
    QTest::newRow("+86 with 10 digits") << "+86" << "1390000000" << false;
    QTest::newRow("+44 with 10 digits") << "+44" << "7700900123" << true;
}

void tst_RegisterWithPhone::phoneNumberRule()
{
    QFETCH(QString, area);
    QFETCH(QString, digits);
    QFETCH(bool, sent);
    QVERIFY(_open());
    _child<QPushButton>("areacode_number_button")->setText(area);
    QTest::keyClicks(_child<QLineEdit>("phone_lineedit"), digits);
    QTest::mouseClick(_child<QPushButton>("sendcode_button"), Qt::LeftButton);
    _settle();
    QCOMPARE(_standin.requestCount(kRegisterSendCodeSlot), sent ? 1 : 0);
    auto *error = _child<QLabel>("error_label");
    if (sent) {
        QCOMPARE(_last(kRegisterSendCodeSlot).value(QStringLiteral("phone")).toString(), area + "-" + digits);
        QCOMPARE(_last(kRegisterSendCodeSlot).value(QStringLiteral("type")).toInt(), 2);
        QCOMPARE(error->text(), QStringLiteral(" "));
    } else {
        QCOMPARE(error->text(), QStringLiteral("请输入正确的手机号码"));
    }
}

void tst_RegisterWithPhone::fieldsTakeDigitsOnly()
{
    QVERIFY(_open());
    for (const char *name : {"phone_lineedit", "verification_lineedit"}) {
        auto *field = _child<QLineEdit>(name);
        QTest::keyClicks(field, QStringLiteral("1a2-b3"));
        QCOMPARE(field->text(), QStringLiteral("123"));
    }
}

void tst_RegisterWithPhone::countdownFollowsItsTimer()
{
    QVERIFY(_open());
    QTest::keyClicks(_child<QLineEdit>("phone_lineedit"), QStringLiteral("13900000001"));
    auto *send = _child<QPushButton>("sendcode_button");
    QTest::mouseClick(send, Qt::LeftButton);
    QCOMPARE(send->text(), QStringLiteral("60s后重新发送"));
    QVERIFY(!send->isEnabled());
    QTimer *timer = _window->countdownTimer();
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    QMetaObject::invokeMethod(timer, "timeout");
    QCOMPARE(send->text(), QStringLiteral("59s后重新发送"));
    QVERIFY(!ZeWidgetShot::save(_window.data(), QStringLiteral("RegisterWithPhone-countdown")).isEmpty());
    for (int tick = 0; tick < 59; ++tick)
        QMetaObject::invokeMethod(timer, "timeout");
    QCOMPARE(send->text(), QStringLiteral("发送验证码"));
    QVERIFY(send->isEnabled());
    QVERIFY(!timer->isActive());
}

void tst_RegisterWithPhone::numberWithAnAccountSignsInAndAChangeAsksAgain()
{
    QVERIFY(_open());
    // The demo account's number: the registration code request answers 2032.
    QTest::keyClicks(_child<QLineEdit>("phone_lineedit"), QStringLiteral("13800000000"));
    QTest::mouseClick(_child<QPushButton>("sendcode_button"), Qt::LeftButton);
    QTRY_COMPARE(_standin.requestCount(kRegisterSendCodeSlot), 2);
    QCOMPARE(_last(kRegisterSendCodeSlot).value(QStringLiteral("type")).toInt(), 0);
    QCOMPARE(_last(kRegisterSendCodeSlot).value(QStringLiteral("phone")).toString(), QStringLiteral("+86-13800000000"));
    QVERIFY(!_window->needsRegistration());
    // Another number is asked about anew.
    QTest::keyClick(_child<QLineEdit>("phone_lineedit"), Qt::Key_Backspace);
    QVERIFY(_window->needsRegistration());
    QTest::keyClicks(_child<QLineEdit>("phone_lineedit"), QStringLiteral("0"));
    _window->updateUI();
    QTest::mouseClick(_child<QPushButton>("sendcode_button"), Qt::LeftButton);
    QTRY_VERIFY(!_window->needsRegistration());
    // The verify button signs in with the code, even an empty one; the window waits in view.
    QTest::mouseClick(_child<QPushButton>("verification_button"), Qt::LeftButton);
    QVERIFY(_window->isVisible());
    QVERIFY(!_child<QPushButton>("verification_button")->isEnabled());
    _settle();
    QCOMPARE(_standin.requestCount(kRegisterCodeLoginSlot), 1);
    QCOMPARE(_standin.requestCount(kRegisterNewUserSlot), 0);
    QCOMPARE(_last(kRegisterCodeLoginSlot).value(QStringLiteral("code")).toString(), QString());
    // The empty code fails: the window takes input again and says why.
    QTRY_VERIFY(_child<QPushButton>("verification_button")->isEnabled());
    QVERIFY(!_child<QLabel>("error_label")->text().trimmed().isEmpty());
}

void tst_RegisterWithPhone::registrationSignsInAndDeletesTheWindow()
{
    QVERIFY(_open());
    QTest::keyClicks(_child<QLineEdit>("phone_lineedit"), QStringLiteral("13900000077"));
    QTest::mouseClick(_child<QPushButton>("sendcode_button"), Qt::LeftButton);
    _settle();
    QTest::keyClicks(_child<QLineEdit>("verification_lineedit"), QStringLiteral("246810"));
    QTest::mouseClick(_child<QPushButton>("verification_button"), Qt::LeftButton);
    _settle();
    QCOMPARE(_standin.requestCount(kRegisterNewUserSlot), 1);
    const QJsonObject args = _last(kRegisterNewUserSlot);
    QCOMPARE(args.value(QStringLiteral("phone")).toString(), QStringLiteral("+86-13900000077"));
    QCOMPARE(args.value(QStringLiteral("displayName")).toString(), QStringLiteral("New Person"));
    QCOMPARE(args.value(QStringLiteral("code")).toString(), QStringLiteral("246810"));
    QTRY_VERIFY(_window.isNull());
    QCOMPARE(OrvaSdkAdaptor::getInstance()->userInfo.loginText1, QStringLiteral("+86-13900000077"));
    QVERIFY(OrvaSdkAdaptor::getInstance()->userInfo.loginText2.isEmpty());
}

void tst_RegisterWithPhone::failedOutcomeShowsItsText_data()
{
    QTest::addColumn<bool>("registration"); // a registration error, else a login result
    QTest::addColumn<bool>("ability18");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("serverText");
    QTest::newRow("login failed") << false << false << "" << 4104 << false;
    QTest::newRow("server text with ability 18") << true << true << "服务器说不行" << 2034 << true;
    QTest::newRow("server text without ability 18") << true << false << "服务器说不行" << 2034 << false;
    QTest::newRow("empty server text") << true << true << "" << 2034 << false;
}

void tst_RegisterWithPhone::failedOutcomeShowsItsText()
{
    QFETCH(bool, registration);
    QFETCH(bool, ability18);
    QFETCH(QString, message);
    QFETCH(int, code);
    QFETCH(bool, serverText);
    QVERIFY(_open());
    _standin.inject([ability18](IOrvaSDKCallbacks *cb) {
        // An empty list would leave the last one in force.
        ZeCapabilityResult result;
        result.abilities.resize(1);
        result.abilities[0] = ZeAbilityType(ability18 ? 18 : 2);
        cb->onReportCapabilityResult(result);
    });
    _settle();
    QTest::mouseClick(_child<QPushButton>("verification_button"), Qt::LeftButton);
    _settle();
    const QByteArray text = message.toUtf8();
    if (registration) {
        ZeNewRegisterResult result;
        result.code = code;
        result.message = text.constData();
        Q_EMIT OrvaSdkAdaptor::getInstance()->sigRegisterNewUserError(result);
    } else {
        Q_EMIT OrvaSdkAdaptor::getInstance()->sigLoginResult(ZeLoginState_LoggedOut, code, ZeAccountInfo());
    }
    auto *error = _child<QLabel>("error_label");
    QVERIFY(_child<QPushButton>("verification_button")->isEnabled());
    QVERIFY(!error->text().trimmed().isEmpty());
    QCOMPARE(error->text() == message, serverText);
}

void tst_RegisterWithPhone::agreementLinksPerLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("service");
    QTest::newRow("simplified") << "zh_CN" << "https://meeting.vemora.localhost/service";
    QTest::newRow("traditional") << "zh_TW" << "https://meeting.vemora.localhost/service";
    QTest::newRow("English") << "en_US" << "https://meeting.vemora.localhost/service-en";
}

void tst_RegisterWithPhone::agreementLinksPerLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, service);
    ZeApplicationObserver::instance()->setUpNewTranslator(language, true);
    registerCloud({{QStringLiteral("serviceLicenseUrl"), QStringLiteral("https://meeting.vemora.localhost/service")},
                   {QStringLiteral("privacyLicenseUrl"), QStringLiteral("https://meeting.vemora.localhost/privacy")},
                   {QStringLiteral("serviceLicenseEnUrl"), QStringLiteral("https://meeting.vemora.localhost/service-en")},
                   {QStringLiteral("privacyLicenseEnUrl"), QStringLiteral("file:///etc/passwd")},
                   {QStringLiteral("showLicenseInfo"), QStringLiteral("false")}});
    QVERIFY(_open());
    auto *agreement = _child<QLabel>("agreement_label");
    QVERIFY(agreement->isHidden());
    registerCloud({{QStringLiteral("showLicenseInfo"), QStringLiteral("true")}});
    QVERIFY(!agreement->isHidden());
    QVERIFY(agreement->text().contains(QStringLiteral("href=\"%1\"").arg(service)));
    Q_EMIT agreement->linkActivated(service);
    QCOMPARE(_browser.opened, QList<QUrl>{QUrl(service)});
    // An address that is not https with a host is refused.
    Q_EMIT agreement->linkActivated(QStringLiteral("file:///etc/passwd"));
    QCOMPARE(_browser.opened.size(), 1);
}

void tst_RegisterWithPhone::leavingReportsTheCorner_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("toLogin");
    QTest::newRow("back") << "back_button" << false;
    QTest::newRow("close") << "btn_close" << false;
    QTest::newRow("login link") << "login_label" << true;
}

void tst_RegisterWithPhone::leavingReportsTheCorner()
{
    QFETCH(QString, how);
    QFETCH(bool, toLogin);
    QVERIFY(_open());
    QSignalSpy left(_window.data(), &RegisterWithPhone::gotoLogin);
    if (how == QLatin1String("login_label"))
        Q_EMIT _child<QLabel>("login_label")->linkActivated(QStringLiteral("login"));
    else
        QTest::mouseClick(_window->findChild<QPushButton *>(how), Qt::LeftButton);
    QCOMPARE(left.count(), 1);
    QCOMPARE(left.first().at(0).toBool(), toLogin);
    QCOMPARE(left.first().at(1).toPoint(), _window->frameGeometry().topLeft());
    QCOMPARE(left.first().at(2).toBool(), toLogin);
}

void tst_RegisterWithPhone::pickerSetsTheAreaCode()
{
    QVERIFY(_open());
    QTest::mouseClick(_child<QPushButton>("arrow_button"), Qt::LeftButton);
    PhoneAreaSelect *picker = _window->picker();
    QVERIFY(picker && picker->isVisible());
    QCOMPARE(picker->rowCount(), 227);
    QCOMPARE(picker->width(), _child<QFrame>("phonecontent_frame")->width());
    picker->selectCallback(1264, QStringLiteral("安圭拉岛"));
    QCOMPARE(_child<QPushButton>("areacode_number_button")->text(), QStringLiteral("+1264"));
}

void tst_RegisterWithPhone::windowListNamesIt()
{
    RegisterWithPhone *window = _open();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QCoreApplication::translate("RegisterWithPhone", "验证手机号码"));
}

ZE_TEST_MAIN(tst_RegisterWithPhone)
#include "tst_RegisterWithPhone.moc"
