#include "CompereWindow.h"
#include "ImageButton.h"
#include "WebTestSupport.h"
#include "ZeTestMain.h"
#include "ZeTestWindowManager.h"
#include "ZeWebView.h"
#include "ZeWidgetShot.h"

#include <QTest>
#include <QX11Info>

using namespace WebKitTestSupport;
using namespace WebTestSupport;

// The host console's full-screen links and its close button under a window manager (only a
// managed window stays maximised), with the stand-in's console page.
class tst_CompereWindowWm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void fullAndNormalScreenLinks();
    void closingWhileMaximisedRestoresFirst();

private:
    void _openConsole(CompereWindow *console);

    ZeTestWindowManager _wm;
    StandinTestClient _standin;
    WebControls _controls;
};

void tst_CompereWindowWm::initTestCase()
{
    if (!QX11Info::isPlatformX11())
        ZE_SKIP_OR_FAIL_UNDER_CI("needs an X11 display");
    if (!ZeTestWindowManager::isRunning() && !ZeTestWindowManager::isOpenboxInstalled())
        ZE_SKIP_OR_FAIL_UNDER_CI("openbox is not installed");
    QVERIFY(_wm.ensureRunning());
    QString error;
    QVERIFY2(startServiceWithPackages(&_standin, &_controls, &error), qPrintable(error));
}

void tst_CompereWindowWm::cleanupTestCase()
{
    _wm.stop();
}

void tst_CompereWindowWm::_openConsole(CompereWindow *console)
{
    console->loadCompere(QStringLiteral("Weekly product review"),
                         serviceAddress(_controls, QStringLiteral("meeting.vemora.localhost"),
                                        QStringLiteral("/members?conferenceNo=8000001&securityKey=sk-demo-10001")),
                         false);
    QVERIFY(QTest::qWaitForWindowExposed(console));
    QTRY_COMPARE(console->webView()->title(), QStringLiteral("members 1.0.0"));
    QTRY_VERIFY(!console->isLoading());
}

void tst_CompereWindowWm::fullAndNormalScreenLinks()
{
    CompereWindow console;
    _openConsole(&console);
    const QUrl page = console.webView()->url();
    const QSize normal = console.size();
    auto *maximize = console.findChild<ImageButton *>(QStringLiteral("bt_maximize"));
    QVERIFY(maximize);
    QCOMPARE(maximize->icon(), QStringLiteral(":/res/meeting/meeting_max.png"));

    clickElement(console.webView(), QStringLiteral("fullscreen"));
    QTRY_VERIFY(console.isMaximized());
    QTRY_VERIFY(console.width() > 1000);
    QCOMPARE(maximize->icon(), QStringLiteral(":/res/meeting/ic_meeting_over.png"));
    // The page has its new width before the picture is taken.
    QTRY_VERIFY(runScript(console.webView(), QStringLiteral("window.innerWidth")).toInt() > 1000);
    ZeWidgetShot::saveFromScreen(&console, QStringLiteral("CompereWindow_full_screen"));
    // Again: a maximised window stays maximised; the link itself never navigates.
    clickElement(console.webView(), QStringLiteral("fullscreen"));
    QVERIFY(console.isMaximized());
    QCOMPARE(console.webView()->url(), page);

    clickElement(console.webView(), QStringLiteral("normalscreen"));
    QTRY_VERIFY(!console.isMaximized());
    QTRY_COMPARE(console.size(), normal);
    QCOMPARE(maximize->icon(), QStringLiteral(":/res/meeting/meeting_max.png"));
    clickElement(console.webView(), QStringLiteral("normalscreen"));
    QVERIFY(!console.isMaximized());
    QCOMPARE(console.webView()->url(), page);
    QVERIFY(console.webView()->isVisible());

    // A maximise by the window manager changes the icon too.
    console.setWindowState(Qt::WindowMaximized);
    QTRY_COMPARE(maximize->icon(), QStringLiteral(":/res/meeting/ic_meeting_over.png"));
    console.setWindowState(Qt::WindowNoState);
    QTRY_COMPARE(maximize->icon(), QStringLiteral(":/res/meeting/meeting_max.png"));
}

void tst_CompereWindowWm::closingWhileMaximisedRestoresFirst()
{
    CompereWindow console;
    _openConsole(&console);
    const QSize normal = console.size();
    console.onMaxButtonClicked();
    QTRY_VERIFY(console.isMaximized());
    QTest::mouseClick(console.findChild<ImageButton *>(QStringLiteral("bt_close")), Qt::LeftButton);
    QTRY_VERIFY(!console.isVisible());
    QVERIFY(!console.isMaximized());
    QVERIFY(!console.isLoading());
    // The next show is the normal window, with its page kept.
    console.loadCompere(QStringLiteral("Weekly product review"), console.address(), false);
    QVERIFY(QTest::qWaitForWindowExposed(&console));
    QVERIFY(!console.isMaximized());
    QTRY_COMPARE(console.size(), normal);
}

ZE_TEST_MAIN(tst_CompereWindowWm)
#include "tst_CompereWindowWm.moc"
