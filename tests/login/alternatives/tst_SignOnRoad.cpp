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

#include <memory>

using namespace OrvaSDK;
using namespace WebKitTestSupport;
using namespace WebTestSupport;

namespace {

constexpr int kSignOnRoadSSOLoginSlot = 22;

} // namespace

// The in-app sign-on road against the stand-in's identity-provider page: the enterprise's page in
// the dialog, its "登录", the callback through the program's scheme handler and the sign-in.
class tst_SignOnRoad : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void inAppPageSignsTheEnterpriseAccountIn();

private:
    StandinTestClient _standin;
    WebControls _controls;
};

void tst_SignOnRoad::initTestCase()
{
    QString error;
    MySchemeHandler::registerSchemes();
    QVERIFY2(ZeTestEnv::trustStandinWeb(&error), qPrintable(error));
    QVERIFY2(startSignedIn(&_standin, &_controls, &error), qPrintable(error));
    H5Manager::init();
    H5LoadWidget::setPageMaker([](ZeWebView *view) -> ZeWebEnginePage * { return new SSOLoginWebPage(view); });
    _standin.inject([](IOrvaSDKCallbacks *cb) { cb->onLoginStateChanged(ZeLoginState_LoggedOut, ZeError(0), ZeAccountInfo()); });
    _standin.flush();
}

void tst_SignOnRoad::cleanup()
{
    SignOnAttempt::end();
}

void tst_SignOnRoad::inAppPageSignsTheEnterpriseAccountIn()
{
    auto window = std::make_unique<ThirdLoginWindow>(nullptr, QPoint(100, 100));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QSignalSpy closed(window.get(), &ThirdLoginWindow::sigThirdLoginWindowClose);
    QSignalSpy logins(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigLoginResult);
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("sso_login_btn")), Qt::LeftButton);
    window->findChild<QLineEdit *>(QStringLiteral("sso_lineedit"))->setText(QStringLiteral("acme"));
    QTest::mouseClick(window->findChild<QPushButton *>(QStringLiteral("continue_btn")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(window->signInPage(), 10000);
    H5LoadWidget *page = window->signInPage();
    QVERIFY(qobject_cast<SSOLoginWebPage *>(page->webView()->page()));
    QTRY_COMPARE_WITH_TIMEOUT(elementText(page->webView(), QStringLiteral("name")), QStringLiteral("acme"), 20000);
    // Empty fields stay on the page.
    clickElement(page->webView(), QStringLiteral("signin"));
    QTRY_COMPARE(elementText(page->webView(), QStringLiteral("message")), QStringLiteral("请输入账号和密码"));
    ZeWidgetShot::saveFromScreen(page, QStringLiteral("SignOnRoad_idp_page"));
    runScript(page->webView(), QStringLiteral("document.getElementById('account').value = 'sso.user';"
                                              "document.getElementById('password').value = 'secret'; true"));
    clickElement(page->webView(), QStringLiteral("signin"));
    QTRY_COMPARE_WITH_TIMEOUT(closed.count(), 1, 20000);
    QCOMPARE(closed.first().at(0).toBool(), true);
    _standin.flush();
    QCOMPARE(_standin.requestCount(kSignOnRoadSSOLoginSlot), 1);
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

ZE_TEST_MAIN(tst_SignOnRoad)
#include "tst_SignOnRoad.moc"
