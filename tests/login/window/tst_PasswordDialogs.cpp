#include "ImageButton.h"
#include "LoginAccountStore.h"
#include "OrvaSdkAdaptor.h"
#include "PassWordDialog.h"
#include "RePasswordDialog.h"
#include "SimPlePasswordDialog.h"
#include "StandinTestClient.h"
#include "ZeApplicationObserver.h"
#include "ZeMeetingKitConfigs.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>

namespace {

constexpr int kChangePasswordSlot = 30;

template <class T = QWidget>
T *childPasswordDialogs(QWidget &w, const char *name)
{
    T *found = w.findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning("no widget %s", name);
    return found;
}

// The object names of one settings dialog, so that both run through the same cases.
struct Names
{
    const char *current, *currentError, *fresh, *freshError, *verify, *verifyError, *ok;
};
const Names kStrong{"mainCurPasswordEntry", "labelCurPassword2",       "mainNewPasswordEntry",   "labelNewPassword2",
                    "mainVerifyPasswordEntry", "labelVerifyPassword2", "generalChangepwdOKButton"};
const Names kSimple{"le_cur", "lb_cur2", "le_new", "lb_new2", "le_ver", "lb_ver2", "bt_ok"};

UserInfo &user()
{
    return OrvaSdkAdaptor::getInstance()->userInfo;
}

} // namespace

// The change-password dialogs of the settings page and the forced change at sign-in: the two
// password rules, what the fields enable and show, which request goes out, and which result each
// dialog takes as its own.
class tst_PasswordDialogs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void strengthRule_data();
    void strengthRule();
    void simpleRule_data();
    void simpleRule();
    void fieldsEnableAndErrorLines_data();
    void fieldsEnableAndErrorLines();
    void confirmSendsTheChange();
    void resultTextsAndPairing_data();
    void resultTextsAndPairing();
    void successUpdatesTheSignInPassword();
    void rePasswordTexts();
    void rePasswordRequestForms_data();
    void rePasswordRequestForms();
    void rePasswordChecksAndKeys();
    void rePasswordCancel();
    void shots();
    void formKeepsOffTheEdgesWithOneFocus_data();
    void formKeepsOffTheEdgesWithOneFocus();

private:
    QJsonObject _lastChange() const;
    StandinTestClient _standin;
};

void tst_PasswordDialogs::initTestCase()
{
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));
    QCOMPARE(OrvaSdkAdaptor::getInstance()->init(ZeMeetingKitConfigs()), 0);
}

void tst_PasswordDialogs::init()
{
    // Results of an earlier case's requests must not reach this case's dialogs.
    _standin.flush();
    QCoreApplication::processEvents();
    user().loginText1 = QStringLiteral("demo@vemora.test");
    user().loginText2 = QStringLiteral("Demo@2024");
    user().accountFlag13 = false;
    user().clearLoginCacheOnExit = false;
}

QJsonObject tst_PasswordDialogs::_lastChange() const
{
    return QJsonDocument::fromJson(_standin.lastArguments(kChangePasswordSlot)).object();
}

void tst_PasswordDialogs::strengthRule_data()
{
    QTest::addColumn<bool>("strong");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("passes");
    QTest::newRow("7 units") << false << "Abcde12" << false;
    QTest::newRow("8 units") << false << "Abcdef12" << true;
    QTest::newRow("64 units") << false << QString("Ab1") + QString(61, 'x') << true;
    QTest::newRow("65 units") << false << QString("Ab1") + QString(62, 'x') << false;
    QTest::newRow("no digit") << false << "Abcdefgh" << false;
    QTest::newRow("no upper") << false << "abcdef12" << false;
    QTest::newRow("no lower") << false << "ABCDEF12" << false;
    QTest::newRow("weak rule ignores others") << false << "Ab 1é!cd" << true;
    QTest::newRow("strong needs a fourth class") << true << "Abcdef12" << false;
    QTest::newRow("strong with punctuation") << true << "Abcdef1!" << true;
    QTest::newRow("strong, a space is no class") << true << "Abcdef1 " << false;
    QTest::newRow("strong, non-ASCII letter counts") << true << "Abcdef1é" << true;
    QTest::newRow("strong, 65 units") << true << QString("Ab1!") + QString(61, 'x') << false;
}

void tst_PasswordDialogs::strengthRule()
{
    QFETCH(bool, strong);
    QFETCH(QString, password);
    QFETCH(bool, passes);
    user().accountFlag13 = strong;
    QCOMPARE(PassWordDialog::passwordCheckIsStrong(password), passes);
}

void tst_PasswordDialogs::simpleRule_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("passes");
    QTest::newRow("letters and digit") << "Abcdef12" << true;
    QTest::newRow("listed symbols") << "Ab1-()&@?'\"#,/+!$%*~`^=_{}|[];:" << true;
    QTest::newRow("space") << "Abcd ef12" << false;
    QTest::newRow("non-ASCII letter") << "Abcdéf12" << false;
    QTest::newRow("too short") << "Abcde12" << false;
}

void tst_PasswordDialogs::simpleRule()
{
    QFETCH(QString, password);
    QFETCH(bool, passes);
    SimPlePasswordDialog dialog;
    childPasswordDialogs<QLineEdit>(dialog, "le_cur")->setText(QStringLiteral("Demo@2024"));
    childPasswordDialogs<QLineEdit>(dialog, "le_new")->setText(password);
    childPasswordDialogs<QLineEdit>(dialog, "le_ver")->setText(password);
    QCOMPARE(childPasswordDialogs(dialog, "bt_ok")->isEnabled(), passes);
}

void tst_PasswordDialogs::fieldsEnableAndErrorLines_data()
{
    QTest::addColumn<bool>("simple");
    QTest::newRow("strong dialog") << false;
    QTest::newRow("simple dialog") << true;
}

void tst_PasswordDialogs::fieldsEnableAndErrorLines()
{
    QFETCH(bool, simple);
    std::unique_ptr<QDialog> dialog(simple ? static_cast<QDialog *>(new SimPlePasswordDialog)
                                           : static_cast<QDialog *>(new PassWordDialog));
    const Names &n = simple ? kSimple : kStrong;
    auto *current = childPasswordDialogs<QLineEdit>(*dialog, n.current);
    auto *fresh = childPasswordDialogs<QLineEdit>(*dialog, n.fresh);
    auto *verify = childPasswordDialogs<QLineEdit>(*dialog, n.verify);
    auto *ok = childPasswordDialogs<QPushButton>(*dialog, n.ok);
    auto *freshError = childPasswordDialogs<QLabel>(*dialog, n.freshError);
    auto *verifyError = childPasswordDialogs<QLabel>(*dialog, n.verifyError);
    for (const char *line : {n.currentError, n.freshError, n.verifyError})
        QVERIFY(childPasswordDialogs(*dialog, line)->isHidden());
    QVERIFY(!ok->isEnabled());

    current->setText(QStringLiteral("whatever"));
    fresh->setText(QStringLiteral("weak"));
    verify->setText(QStringLiteral("weak"));
    QVERIFY(!ok->isEnabled()); // the rule fails
    QMetaObject::invokeMethod(fresh, "editingFinished");
    QVERIFY(!freshError->isHidden());
    QVERIFY(freshError->text().contains(QStringLiteral("8-16")));

    // Typing only hides lines: a passing password takes the rule line away.
    fresh->setText(QStringLiteral("Fresh@2025"));
    QVERIFY(freshError->isHidden());
    QVERIFY(ok->isEnabled()); // the mismatch does not matter for enabling
    QVERIFY(verifyError->isHidden());

    // Confirm with a mismatch shows only the mismatch line and sends nothing.
    const int before = _standin.requestCount(kChangePasswordSlot);
    verify->setText(QStringLiteral("fresh@2025"));
    ok->click();
    QVERIFY(!verifyError->isHidden());
    QVERIFY(freshError->isHidden());
    QCOMPARE(_standin.requestCount(kChangePasswordSlot), before);

    // The sign-in password again: enabled, but confirming shows the same-password line.
    fresh->setText(QStringLiteral("Demo@2024"));
    verify->setText(QStringLiteral("Demo@2024"));
    QVERIFY(ok->isEnabled());
    ok->click();
    QVERIFY(!freshError->isHidden());
    QCOMPARE(freshError->text(), QStringLiteral("您修改的密码与上次相同，请重新输入修改的密码"));
    QCOMPARE(_standin.requestCount(kChangePasswordSlot), before);

    // An empty confirmation disables the button.
    verify->clear();
    QVERIFY(!ok->isEnabled());
}

void tst_PasswordDialogs::confirmSendsTheChange()
{
    PassWordDialog dialog;
    childPasswordDialogs<QLineEdit>(dialog, "mainCurPasswordEntry")->setText(QStringLiteral("Demo@2024"));
    childPasswordDialogs<QLineEdit>(dialog, "mainNewPasswordEntry")->setText(QStringLiteral("Fresh@2025"));
    childPasswordDialogs<QLineEdit>(dialog, "mainVerifyPasswordEntry")->setText(QStringLiteral("Fresh@2025"));
    const int before = _standin.requestCount(kChangePasswordSlot);
    QSignalSpy results(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigPasswordChange);
    childPasswordDialogs<QPushButton>(dialog, "generalChangepwdOKButton")->click();
    QVERIFY(_standin.waitForRequest(kChangePasswordSlot, before + 1, 5000));
    QTRY_COMPARE(results.count(), 1);
    const QJsonObject args = _lastChange();
    QCOMPARE(args.value("text1").toString(), QStringLiteral("demo@vemora.test"));
    QCOMPARE(args.value("text2").toString(), QStringLiteral("Demo@2024"));
    QCOMPARE(args.value("text3").toString(), QStringLiteral("Fresh@2025"));
    QCOMPARE(args.value("text4").toString(), QString());
}

void tst_PasswordDialogs::resultTextsAndPairing_data()
{
    QTest::addColumn<bool>("simple");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("strong, too often") << false << "1000016" << "您的操作过于频繁，请30分钟后再试";
    QTest::newRow("strong, too many wrong") << false << "1000017" << "密码输入错误次数过多，请30分钟后再试";
    QTest::newRow("strong, other") << false << "2013" << "密码输入有误，请重新输入";
    QTest::newRow("simple, too often") << true << "1000016" << "您的操作过于频繁，请30分钟后再试";
    QTest::newRow("simple, other") << true << "10000" << "密码输入有误，请重新输入";
}

void tst_PasswordDialogs::resultTextsAndPairing()
{
    QFETCH(bool, simple);
    QFETCH(QString, code);
    QFETCH(QString, text);
    std::unique_ptr<QDialog> dialog(simple ? static_cast<QDialog *>(new SimPlePasswordDialog)
                                           : static_cast<QDialog *>(new PassWordDialog));
    std::unique_ptr<QDialog> idle(simple ? static_cast<QDialog *>(new SimPlePasswordDialog)
                                         : static_cast<QDialog *>(new PassWordDialog));
    const Names &n = simple ? kSimple : kStrong;
    dialog->show();
    idle->show();
    childPasswordDialogs<QLineEdit>(*dialog, n.current)->setText(QStringLiteral("Wrong@2024"));
    childPasswordDialogs<QLineEdit>(*dialog, n.fresh)->setText(QStringLiteral("Fresh@2025"));
    childPasswordDialogs<QLineEdit>(*dialog, n.verify)->setText(QStringLiteral("Fresh@2025"));
    // The service answers this request with a failure of the row's code.
    _standin.setAnswer(kChangePasswordSlot, 0, [code](OrvaSDK::IOrvaSDKCallbacks *callbacks) {
        OrvaSDK::ZeBaseResult result;
        result.code = code.toInt();
        callbacks->onChangePasswordResult(result);
    });
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    QSignalSpy results(bridge, &OrvaSdkAdaptor::sigPasswordChange);
    childPasswordDialogs<QPushButton>(*dialog, n.ok)->click();
    QTRY_COMPARE(results.count(), 1);
    _standin.clearAnswer(kChangePasswordSlot);
    QCoreApplication::processEvents();
    auto *line = childPasswordDialogs<QLabel>(*dialog, n.currentError);
    QTRY_VERIFY(!line->isHidden());
    QCOMPARE(line->text(), text);
    QVERIFY(dialog->isVisible());
    // The dialog that sent nothing ignores the answer.
    QVERIFY(childPasswordDialogs(*idle, n.currentError)->isHidden());
    // A success for someone else's request closes neither.
    Q_EMIT bridge->sigPasswordChange(true, QStringLiteral("0"));
    QVERIFY(dialog->isVisible() && idle->isVisible());
}

void tst_PasswordDialogs::successUpdatesTheSignInPassword()
{
    // The remembered row keeps a password only when it held one before.
    LoginAccountStore::save(QStringLiteral("demo@vemora.test"), QStringLiteral("Demo@2024"));
    _standin.setAnswer(kChangePasswordSlot, 0, [](OrvaSDK::IOrvaSDKCallbacks *callbacks) {
        callbacks->onChangePasswordResult(OrvaSDK::ZeBaseResult());
    });
    PassWordDialog dialog;
    dialog.show();
    childPasswordDialogs<QLineEdit>(dialog, "mainCurPasswordEntry")->setText(QStringLiteral("Demo@2024"));
    childPasswordDialogs<QLineEdit>(dialog, "mainNewPasswordEntry")->setText(QStringLiteral("Fresh@2025"));
    childPasswordDialogs<QLineEdit>(dialog, "mainVerifyPasswordEntry")->setText(QStringLiteral("Fresh@2025"));
    childPasswordDialogs<QPushButton>(dialog, "generalChangepwdOKButton")->click();
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(user().loginText2, QStringLiteral("Fresh@2025"));
    QCOMPARE(LoginAccountStore::load().first().second, QStringLiteral("Fresh@2025"));

    LoginAccountStore::save(QStringLiteral("demo@vemora.test"), QString());
    SimPlePasswordDialog simple;
    simple.show();
    childPasswordDialogs<QLineEdit>(simple, "le_cur")->setText(QStringLiteral("Fresh@2025"));
    childPasswordDialogs<QLineEdit>(simple, "le_new")->setText(QStringLiteral("Third@2026"));
    childPasswordDialogs<QLineEdit>(simple, "le_ver")->setText(QStringLiteral("Third@2026"));
    childPasswordDialogs<QPushButton>(simple, "bt_ok")->click();
    QTRY_VERIFY(!simple.isVisible());
    _standin.clearAnswer(kChangePasswordSlot);
    QCOMPARE(user().loginText2, QStringLiteral("Third@2026"));
    QCOMPARE(LoginAccountStore::load().first().second, QString());
}

void tst_PasswordDialogs::rePasswordTexts()
{
    struct Case
    {
        bool strong;
        bool mustChange;
        const char *policyLine;
        const char *reasonLine;
    };
    const Case cases[] = {{true, false, "• 包含数字、大小写字母和符号", "管理员提高了密码的安全强度，重置密码后，才能登录"},
                          {false, true, "• 包含数字、大小写字母", "请修改初始密码"}};
    for (const Case &c : cases) {
        user().accountFlag13 = c.strong;
        user().clearLoginCacheOnExit = c.mustChange;
        RePasswordDialog dialog(QStringLiteral("a"), QStringLiteral("Old@2024"), QString(),
                                RePasswordDialog::PasswordLogin, false);
        QCOMPARE(childPasswordDialogs<QLabel>(dialog, "label_5")->text(), QString::fromUtf8(c.policyLine));
        QCOMPARE(childPasswordDialogs<QLabel>(dialog, "label_2")->text(), QString::fromUtf8(c.reasonLine));
        auto *fresh = childPasswordDialogs<QLineEdit>(dialog, "le_newPassword");
        fresh->setText(QStringLiteral("weakweak"));
        QMetaObject::invokeMethod(fresh, "editingFinished");
        QCOMPARE(childPasswordDialogs<QLabel>(dialog, "lb_err1")->text(),
                 c.strong ? QStringLiteral("密码必须由8-16位数字、大小写字母和字符组成")
                          : QStringLiteral("密码必须由8~16位数字、大小写字母组成"));
    }
}

void tst_PasswordDialogs::rePasswordRequestForms_data()
{
    QTest::addColumn<int>("loginType");
    QTest::addColumn<bool>("mustChange");
    QTest::addColumn<bool>("twoStep");
    QTest::addColumn<QString>("old");
    QTest::addColumn<QString>("code");
    QTest::newRow("password sign-in") << 0 << false << false << "Old@2024" << "";
    QTest::newRow("password, two-step, policy") << 0 << false << true << "Old@2024" << "";
    QTest::newRow("password, two-step, initial") << 0 << true << true << "Old@2024" << "654321";
    QTest::newRow("password, initial, no two-step") << 0 << true << false << "Old@2024" << "";
    QTest::newRow("code sign-in") << 1 << false << false << "" << "654321";
}

void tst_PasswordDialogs::rePasswordRequestForms()
{
    QFETCH(int, loginType);
    QFETCH(bool, mustChange);
    QFETCH(bool, twoStep);
    QFETCH(QString, old);
    QFETCH(QString, code);
    user().clearLoginCacheOnExit = mustChange;
    RePasswordDialog dialog(QStringLiteral("newbie@vemora.test"), QStringLiteral("Old@2024"),
                            QStringLiteral("654321"), RePasswordDialog::LoginType(loginType), twoStep);
    childPasswordDialogs<QLineEdit>(dialog, "le_newPassword")->setText(QStringLiteral("Fresh@2025"));
    childPasswordDialogs<QLineEdit>(dialog, "le_checkPassword")->setText(QStringLiteral("Fresh@2025"));
    const int before = _standin.requestCount(kChangePasswordSlot);
    childPasswordDialogs<QPushButton>(dialog, "bt_ok")->click();
    QVERIFY(_standin.waitForRequest(kChangePasswordSlot, before + 1, 5000));
    const QJsonObject args = _lastChange();
    QCOMPARE(args.value("text1").toString(), QStringLiteral("newbie@vemora.test"));
    QCOMPARE(args.value("text2").toString(), old);
    QCOMPARE(args.value("text3").toString(), QStringLiteral("Fresh@2025"));
    QCOMPARE(args.value("text4").toString(), code);
}

void tst_PasswordDialogs::rePasswordChecksAndKeys()
{
    RePasswordDialog dialog(QStringLiteral("a"), QStringLiteral("Old@2024"), QString(),
                            RePasswordDialog::PasswordLogin, false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *fresh = childPasswordDialogs<QLineEdit>(dialog, "le_newPassword");
    auto *check = childPasswordDialogs<QLineEdit>(dialog, "le_checkPassword");
    auto *ok = childPasswordDialogs<QPushButton>(dialog, "bt_ok");
    auto *err1 = childPasswordDialogs<QLabel>(dialog, "lb_err1");
    auto *err2 = childPasswordDialogs<QLabel>(dialog, "lb_err2");
    QSignalSpy outcome(&dialog, &RePasswordDialog::sgPasswordChange);

    // Both fields hold the old password: enabled, but confirming names the sameness and sends nothing.
    fresh->setText(QStringLiteral("Old@2024"));
    QVERIFY(!err1->isHidden());
    check->setText(QStringLiteral("Old@2024"));
    QVERIFY(ok->isEnabled());
    const int before = _standin.requestCount(kChangePasswordSlot);
    ok->click();
    QCOMPARE(err1->text(), QStringLiteral("您修改的密码与上次相同，请重新输入修改的密码"));

    // A weak new password is named as soon as the confirmation field takes the focus.
    check->clear();
    fresh->setText(QStringLiteral("weak"));
    QVERIFY(err1->isHidden());
    QFocusEvent focusIn(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(check, &focusIn);
    QVERIFY(!err1->isHidden());
    QCOMPARE(err1->text(), QStringLiteral("密码必须由8~16位数字、大小写字母组成"));

    // A good password with another confirmation shows only the mismatch line.
    fresh->setText(QStringLiteral("Fresh@2025"));
    check->setText(QStringLiteral("Fresh@2026"));
    ok->click();
    QVERIFY(err1->isHidden());
    QVERIFY(!err2->isHidden());
    QCOMPARE(_standin.requestCount(kChangePasswordSlot), before);

    // Escape and the keypad's Enter do nothing; Return confirms.
    check->setText(QStringLiteral("Fresh@2025"));
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QTest::keyClick(&dialog, Qt::Key_Enter);
    QVERIFY(dialog.isVisible());
    QCOMPARE(_standin.requestCount(kChangePasswordSlot), before);
    _standin.setAnswer(kChangePasswordSlot, 0, [](OrvaSDK::IOrvaSDKCallbacks *callbacks) {
        OrvaSDK::ZeBaseResult failed;
        failed.code = 2013;
        callbacks->onChangePasswordResult(failed);
    });
    QTest::keyClick(&dialog, Qt::Key_Return);
    QTRY_COMPARE(outcome.count(), 1);
    _standin.clearAnswer(kChangePasswordSlot);
    QCOMPARE(outcome.at(0).at(0).toBool(), false);
    QCOMPARE(outcome.at(0).at(1).toString(), QStringLiteral("Fresh@2025"));
    QCOMPARE(outcome.at(0).at(2).toString(), QStringLiteral("a"));
    QVERIFY(dialog.isVisible()); // a failure leaves the dialog as it was

    // Each eye switch changes only its own field.
    childPasswordDialogs<QCheckBox>(dialog, "cb_newSwitch")->click();
    QCOMPARE(fresh->echoMode(), QLineEdit::Normal);
    QCOMPARE(check->echoMode(), QLineEdit::Password);
    childPasswordDialogs<QCheckBox>(dialog, "cb_checkSwitch")->click();
    childPasswordDialogs<QCheckBox>(dialog, "cb_newSwitch")->click();
    QCOMPARE(fresh->echoMode(), QLineEdit::Password);
    QCOMPARE(check->echoMode(), QLineEdit::Normal);

    // Another dialog's result is not this dialog's outcome.
    Q_EMIT OrvaSdkAdaptor::getInstance()->sigPasswordChange(true, QStringLiteral("0"));
    QCOMPARE(outcome.count(), 1);
    QVERIFY(dialog.isVisible());
}

void tst_PasswordDialogs::rePasswordCancel()
{
    struct Case
    {
        bool mustChange;
        bool logsOut;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        user().clearLoginCacheOnExit = c.mustChange;
        const int logouts = _standin.requestCount(25);
        RePasswordDialog dialog(QStringLiteral("a"), QStringLiteral("Old@2024"), QString(),
                                RePasswordDialog::PasswordLogin, false);
        dialog.show();
        childPasswordDialogs<QPushButton>(dialog, "bt_cancel")->click();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        if (c.logsOut)
            QVERIFY(_standin.waitForRequest(25, logouts + 1, 5000));
        else
            QCOMPARE(_standin.requestCount(25), logouts);
    }
    // The close button only closes, even for an account that must change its password.
    user().clearLoginCacheOnExit = true;
    const int logouts = _standin.requestCount(25);
    RePasswordDialog dialog(QStringLiteral("a"), QStringLiteral("Old@2024"), QString(), RePasswordDialog::PasswordLogin,
                            false);
    dialog.show();
    // The close button must show its picture, not be an empty hot spot.
    auto *closeButton = childPasswordDialogs<ImageButton>(dialog, "bt_close");
    QVERIFY(!closeButton->actualIconSize().isEmpty());
    QVERIFY(!closeButton->icon().isEmpty());
    closeButton->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(_standin.requestCount(25), logouts);
}

void tst_PasswordDialogs::shots()
{
    PassWordDialog strong;
    strong.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strong));
    childPasswordDialogs<QLineEdit>(strong, "mainNewPasswordEntry")->setText(QStringLiteral("weak"));
    QMetaObject::invokeMethod(childPasswordDialogs(strong, "mainNewPasswordEntry"), "editingFinished");
    QVERIFY(!ZeWidgetShot::save(&strong, QStringLiteral("PassWordDialog")).isEmpty());
    SimPlePasswordDialog simple;
    simple.show();
    QVERIFY(QTest::qWaitForWindowExposed(&simple));
    QVERIFY(!ZeWidgetShot::save(&simple, QStringLiteral("SimPlePasswordDialog")).isEmpty());
    user().clearLoginCacheOnExit = true;
    RePasswordDialog forced(QStringLiteral("a"), QStringLiteral("Old@2024"), QString(), RePasswordDialog::PasswordLogin,
                            false);
    forced.show();
    QVERIFY(QTest::qWaitForWindowExposed(&forced));
    QVERIFY(!ZeWidgetShot::save(&forced, QStringLiteral("RePasswordDialog")).isEmpty());

    // The rule's heading and its lines read as one list in English.
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("en_US"), true);
    const auto chinese =
        qScopeGuard([] { ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true); });
    user().accountFlag13 = true;
    RePasswordDialog english(QStringLiteral("a"), QStringLiteral("Old@2024"), QString(),
                             RePasswordDialog::PasswordLogin, false);
    english.show();
    QVERIFY(QTest::qWaitForWindowExposed(&english));
    QCOMPARE(childPasswordDialogs<QLabel>(english, "label_5")->text(),
             QStringLiteral("• Contains A-Z, a-z, 0-9 and symbols"));
    QVERIFY(!ZeWidgetShot::save(&english, QStringLiteral("RePasswordDialog_en_US")).isEmpty());
}

void tst_PasswordDialogs::formKeepsOffTheEdgesWithOneFocus_data()
{
    QTest::addColumn<bool>("simple");
    QTest::addColumn<QString>("language");
    QTest::newRow("strong dialog, Chinese") << false << QStringLiteral("zh_CN");
    QTest::newRow("simple dialog, Chinese") << true << QStringLiteral("zh_CN");
    QTest::newRow("strong dialog, English") << false << QStringLiteral("en_US");
    QTest::newRow("simple dialog, English") << true << QStringLiteral("en_US");
}

void tst_PasswordDialogs::formKeepsOffTheEdgesWithOneFocus()
{
    QFETCH(bool, simple);
    QFETCH(QString, language);
    ZeApplicationObserver::instance()->setUpNewTranslator(language, true);
    std::unique_ptr<QDialog> dialog(simple ? static_cast<QDialog *>(new SimPlePasswordDialog)
                                           : static_cast<QDialog *>(new PassWordDialog));
    const Names &n = simple ? kSimple : kStrong;
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // A window list names it as its title bar does.
    auto *title = childPasswordDialogs<QLabel>(*dialog, simple ? "lb_title" : "titleLabel");
    QCOMPARE(dialog->windowTitle(), title->text());

    // Labels, fields and buttons keep off the left and right edges of the white panel.
    QWidget *panel = childPasswordDialogs(*dialog, "trueWidget");
    const char *labels[] = {simple ? "lb_cur" : "labelCurPassword", simple ? "lb_new" : "labelNewPassword",
                            simple ? "lb_ver" : "labelVerifyPassword"};
    for (const char *name : labels) {
        const QRect place(childPasswordDialogs(*dialog, name)->mapTo(panel, QPoint(0, 0)), QSize(1, 1));
        QVERIFY2(place.left() >= 9, name);
    }
    for (const char *name : {n.current, n.fresh, n.verify, n.ok}) {
        QWidget *control = childPasswordDialogs(*dialog, name);
        const QRect place(control->mapTo(panel, QPoint(0, 0)), control->size());
        QVERIFY2(place.left() >= 9 && panel->width() - 1 - place.right() >= 9, name);
    }
    QWidget *cancel = childPasswordDialogs(*dialog, simple ? "bt_cancel" : "generalChangepwdCancelButton");
    QVERIFY(panel->width() - 1 - QRect(cancel->mapTo(panel, QPoint(0, 0)), cancel->size()).right() >= 9);

    // The field that takes the typing has the blue border; the one under the pointer only a tint.
    auto *current = childPasswordDialogs<QLineEdit>(*dialog, n.current);
    auto *fresh = childPasswordDialogs<QLineEdit>(*dialog, n.fresh);
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    current->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY(current->hasFocus());
    fresh->setAttribute(Qt::WA_UnderMouse, true);
    fresh->update();
    const QColor focused = current->grab().toImage().pixelColor(0, current->height() / 2);
    const QColor hovered = fresh->grab().toImage().pixelColor(0, fresh->height() / 2);
    QCOMPARE(focused, QColor(0x38, 0x76, 0xFF));
    QVERIFY2(hovered != focused, qPrintable(hovered.name()));
    ZeWidgetShot::save(dialog.get(), QStringLiteral("%1_%2").arg(simple ? "SimPlePasswordDialog" : "PassWordDialog",
                                                               language));
    fresh->setAttribute(Qt::WA_UnderMouse, false);
    ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true);
}

ZE_TEST_MAIN(tst_PasswordDialogs)
#include "tst_PasswordDialogs.moc"
