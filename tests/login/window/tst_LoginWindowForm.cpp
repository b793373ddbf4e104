#include "LoginMenu.h"
#include "LoginWindow.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QTranslator>

namespace {

template <class T = QWidget>
T *childLoginWindowForm(QWidget &window, const char *name)
{
    T *w = window.findChild<T *>(QLatin1String(name));
    if (!w)
        qWarning("no widget %s", name);
    return w;
}

QString textOf(QWidget *w)
{
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->placeholderText();
    return {};
}

} // namespace

// The login window as it stands after it is built: its form, the edition switches that override
// the cloud keys, and the cloud keys that arrive later. No engine is loaded: every request is a
// no-op, so nothing but the window's own code changes the form.
class tst_LoginWindowForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pagesByIndex();
    void stateAfterBuild();
    void englishTexts_data();
    void englishTexts();
    void cloudSwitches_data();
    void cloudSwitches();
    void linkSeparatorFollowsBothLinks();
    void licenseSwitchGatesTheAgreementButtons();
    void editionOverridesTheCloudAtStart();
    void oneMenuAfterScreenChanges();
    void shots();
};

void tst_LoginWindowForm::pagesByIndex()
{
    LoginWindow window(LoginWindow::CreatType_Start);
    auto *stack = childLoginWindowForm<QStackedWidget>(window, "stackedWidget");
    const QStringList pages{"page_3",          "page_9",          "page_10",
                            "page_forgrtCode_1", "page_forgetCode_2", "page_register_1",
                            "page_register_2", "page_register_3", "page_twoStepVerify_Pwd",
                            "page_twoStepVerify_Captcha", "page_setupPersonalInfo"};
    QCOMPARE(stack->count(), pages.size());
    for (int i = 0; i < pages.size(); ++i)
        QCOMPARE(stack->widget(i)->objectName(), pages.at(i));
    auto *inner = childLoginWindowForm<QStackedWidget>(window, "account_verify_stackw");
    QCOMPARE(inner->count(), 2);
    QCOMPARE(inner->widget(0)->objectName(), QStringLiteral("page_account"));
    QCOMPARE(inner->widget(1)->objectName(), QStringLiteral("page_verify"));
}

void tst_LoginWindowForm::stateAfterBuild()
{
    LoginWindow window(LoginWindow::CreatType_Logout);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The form is 320 x 428; the frameless kit may add its border around it. Either way the window
    // cannot be resized.
    QVERIFY(window.width() - 320 <= 2 && window.height() - 428 <= 2);
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(childLoginWindowForm(window, "trueWidget")->width(), 320);
    QCOMPARE(childLoginWindowForm<QStackedWidget>(window, "stackedWidget")->currentIndex(), 0);
    QCOMPARE(childLoginWindowForm<QStackedWidget>(window, "account_verify_stackw")->currentIndex(), 0);
    QVERIFY(childLoginWindowForm<QPushButton>(window, "bt_account_login")->isChecked());
    QVERIFY(!childLoginWindowForm(window, "bt_login")->isEnabled());
    for (const char *hidden : {"lb_left_top_corner", "widget_19", "label_login_error", "lb_verify_error",
                               "wgt_privacy", "widget_24", "le_custom_name"})
        QVERIFY2(childLoginWindowForm(window, hidden)->isHidden(), hidden);
    // The standard edition shows the SMS tab, the forgot link and the country code.
    for (const char *shown : {"bt_verify_login", "bt_forgetCode", "le_select_countryCode", "login_linelabel"})
        QVERIFY2(!childLoginWindowForm(window, shown)->isHidden(), shown);
    QVERIFY(childLoginWindowForm(window, "wgt_privacy")->sizePolicy().retainSizeWhenHidden());
    QVERIFY(childLoginWindowForm(window, "bt_register")->sizePolicy().retainSizeWhenHidden());

    auto *password = childLoginWindowForm<QLineEdit>(window, "tv_password");
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    QCOMPARE(password->maxLength(), 32767);
    auto *account = childLoginWindowForm<QComboBox>(window, "tv_account");
    QVERIFY(account->isEditable());
    QCOMPARE(account->lineEdit()->metaObject()->className(), "BaseLineEdit");
    QCOMPARE(account->lineEdit()->placeholderText(), QStringLiteral("手机号/邮箱"));
    QCOMPARE(account->lineEdit()->palette().color(QPalette::Active, QPalette::PlaceholderText), QColor(57, 57, 70, 153));

    // Validators: digits only for the phone and the code, the meeting-number pattern on the join page.
    struct Case
    {
        const char *field;
        QString text;
        bool accepted;
    };
    const Case cases[] = {{"le_phone", "13800000000", true},  {"le_phone", "138-0000", false},
                          {"le_verify", "123456", true},      {"le_verify", "12a", false},
                          {"tv_meeting_number", "8000001", true}, {"tv_meeting_number", "80 00", false},
                          {"le_tsvc_captcha", "1234", true},   {"phoneNum", "+86", false}};
    for (const Case &c : cases) {
        auto *edit = childLoginWindowForm<QLineEdit>(window, c.field);
        QVERIFY2(edit->validator(), c.field);
        QString text = c.text;
        int pos = 0;
        QCOMPARE(edit->validator()->validate(text, pos) == QValidator::Acceptable, c.accepted);
    }
}

void tst_LoginWindowForm::englishTexts_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("english");
    QTest::newRow("register") << "bt_register" << "Register";
    QTest::newRow("login") << "bt_login" << "Login";
    QTest::newRow("join link, trailing blank") << "bt_join_meeting" << "Join";
    QTest::newRow("join button, leading blank") << "bt_join_meeting_2" << "Join The Meeting";
    QTest::newRow("join title") << "lb_join" << "Join The Meeting";
    QTest::newRow("signing in") << "label_loging"
                                << "Logging in…";
    QTest::newRow("account tab") << "bt_account_login"
                                 << "Account password";
    QTest::newRow("sms tab") << "bt_verify_login"
                             << "Verification code";
    QTest::newRow("remember") << "cb_remember_password" << "Remember me";
    QTest::newRow("forgot") << "bt_forgetCode" << "Forgot?";
    QTest::newRow("recovery next reads Next") << "bt_finish" << "Next";
    QTest::newRow("number placeholder") << "tv_meeting_number" << "Enter Terminal ID / Meeting ID";
    QTest::newRow("privacy policy") << "lb_personal_policy" << "Privacy Policy";
    QTest::newRow("ipv6 supported") << "lb_ipv6" << "Supports";
    QTest::newRow("domain ok") << "bt_quickModifyHost" << "OK";
    QTest::newRow("two-step title") << "lb_tsvp_title" << "Two-Step Verification";
    QTest::newRow("get code") << "bt_tsvc_getCaptcha" << "Get Code";
    QTest::newRow("profile title") << "lb_setupPersonalInfo_title" << "Set Up Your Profile";
    QTest::newRow("two-step tips") << "lb_tsvc_tips"
                                   << "Your administrator has raised password security: verify your phone to log in";
}

void tst_LoginWindowForm::englishTexts()
{
    QFETCH(QString, widget);
    QFETCH(QString, english);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(":/translations/en_US.qm")));
    QCoreApplication::installTranslator(&translator);
    LoginWindow window(LoginWindow::CreatType_Start);
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(textOf(childLoginWindowForm(window, qPrintable(widget))), english);
}

void tst_LoginWindowForm::cloudSwitches_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("smsTab");
    QTest::addColumn<bool>("accountTab");
    QTest::newRow("both") << "allowVerificationLogin,allowAccountPasswordLogin" << true << true;
    QTest::newRow("account only") << "allowAccountPasswordLogin" << false << true;
    QTest::newRow("sms only") << "allowVerificationLogin" << true << false;
    QTest::newRow("neither") << "anything else" << false << false;
    QTest::newRow("case matters") << "allowverificationlogin" << false << false;
}

void tst_LoginWindowForm::cloudSwitches()
{
    QFETCH(QString, value);
    QFETCH(bool, smsTab);
    QFETCH(bool, accountTab);
    LoginWindow window(LoginWindow::CreatType_Start);
    window.onCloudConfigChanged({{QStringLiteral("allowLoginType"), value}});
    QCOMPARE(!childLoginWindowForm(window, "bt_verify_login")->isHidden(), smsTab);
    QCOMPARE(!childLoginWindowForm(window, "bt_account_login")->isHidden(), accountTab);
}

void tst_LoginWindowForm::linkSeparatorFollowsBothLinks()
{
    LoginWindow window(LoginWindow::CreatType_Start);
    QWidget *line = childLoginWindowForm(window, "line_label");
    struct Step
    {
        const char *key;
        const char *value;
        bool lineShown;
    };
    const Step steps[] = {{"allowThirdCountLogin", "true", true},  {"allowAnonymousConference", "true", true},
                          {"allowAnonymousConference", "no", false}, {"allowThirdCountLogin", "false", false},
                          {"allowAnonymousConference", "true", false}, {"allowThirdCountLogin", "true", true}};
    window.onCloudConfigChanged({{"allowThirdCountLogin", "true"}, {"allowAnonymousConference", "true"}});
    for (const Step &s : steps) {
        window.onCloudConfigChanged({{QLatin1String(s.key), QLatin1String(s.value)}});
        QCOMPARE(!line->isHidden(), s.lineShown);
    }
}

void tst_LoginWindowForm::licenseSwitchGatesTheAgreementButtons()
{
    LoginWindow window(LoginWindow::CreatType_Start);
    window.onCloudConfigChanged({{QStringLiteral("showLicenseInfo"), QStringLiteral("true")}});
    QVERIFY(!childLoginWindowForm(window, "wgt_privacy")->isHidden());
    QVERIFY(!childLoginWindowForm(window, "bt_register1_next")->isEnabled());
    QVERIFY(!childLoginWindowForm(window, "pushButton_setupPersonalInfo_ok")->isEnabled());
    window.onCloudConfigChanged({{QStringLiteral("showLicenseInfo"), QStringLiteral("TRUE")}});
    QVERIFY(childLoginWindowForm(window, "wgt_privacy")->isHidden());
    QVERIFY(childLoginWindowForm(window, "bt_register1_next")->isEnabled());
    QVERIFY(childLoginWindowForm(window, "pushButton_setupPersonalInfo_ok")->isEnabled());
}

void tst_LoginWindowForm::editionOverridesTheCloudAtStart()
{
    // The cloud hides the forgot link and the SMS tab before the window is built; the edition's
    // switches run after the subscription and win at start; a later change of a key applies again.
    const QByteArray json = R"({"g":{"showLoginForgotPwd":"false","allowLoginType":"allowAccountPasswordLogin"}})";
    OrvaSDK::ZeCloudConfigResult result;
    result.text = OrvaSDK::ZeString(json.constData(), json.size());
    ZeCloudConfigPresenter::shareInstance()->onCloudConfigResult(result);
    QCOMPARE(ZeCloudConfigPresenter::shareInstance()->getValue(QStringLiteral("showLoginForgotPwd")),
             QStringLiteral("false"));

    LoginWindow window(LoginWindow::CreatType_Start);
    QVERIFY(!childLoginWindowForm(window, "bt_forgetCode")->isHidden());
    QVERIFY(!childLoginWindowForm(window, "bt_verify_login")->isHidden());
    window.onCloudConfigChanged({{QStringLiteral("showLoginForgotPwd"), QStringLiteral("false")}});
    QVERIFY(childLoginWindowForm(window, "bt_forgetCode")->isHidden());
    window.onCloudConfigChanged({{QStringLiteral("showLoginForgotPwd"), QStringLiteral("true")}});
    QVERIFY(!childLoginWindowForm(window, "bt_forgetCode")->isHidden());
}

void tst_LoginWindowForm::oneMenuAfterScreenChanges()
{
    struct Probe : LoginWindow
    {
        Probe()
            : LoginWindow(CreatType_Start)
        {
        }
        using LoginWindow::onLogicalDotsPerInchChanged;
        using LoginWindow::onScreenChanged;
    };
    Probe window;
    auto *more = childLoginWindowForm<QPushButton>(window, "bt_more");
    QVERIFY(more->menu());
    for (int i = 0; i < 3; ++i) {
        window.onLogicalDotsPerInchChanged();
        window.onScreenChanged(QGuiApplication::primaryScreen());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QCOMPARE(window.findChildren<LoginMenu *>().size(), 1);
    QCOMPARE(more->menu(), window.findChild<LoginMenu *>()->getMenu());
}

void tst_LoginWindowForm::shots()
{
    LoginWindow window(LoginWindow::CreatType_Start);
    window.onCloudConfigChanged({{"allowThirdCountLogin", "true"}, {"allowAnonymousConference", "true"},
                                 {"allowRegisterAccount", "true"}});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *stack = childLoginWindowForm<QStackedWidget>(window, "stackedWidget");
    for (int page : {0, 1, 2}) {
        stack->setCurrentIndex(page);
        QVERIFY(!ZeWidgetShot::save(&window, QStringLiteral("LoginWindow_page%1").arg(page)).isEmpty());
    }
    stack->setCurrentIndex(0);
    childLoginWindowForm<QStackedWidget>(window, "account_verify_stackw")->setCurrentIndex(1);
    QVERIFY(!ZeWidgetShot::save(&window, QStringLiteral("LoginWindow_page0_sms")).isEmpty());
}

ZE_TEST_MAIN(tst_LoginWindowForm)
#include "tst_LoginWindowForm.moc"
