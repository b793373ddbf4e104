#include "InteractiveToolH5Window.h"

#include "AnswerFinishedWidget.h"
#include "InteractiveToolH5WebEnginePage.h"
#include "ToolTestSupport.h"
#include "WebLoadFailView.h"
#include "ZeTestMain.h"
#include "ZeWebView.h"
#include "ZeWidgetShot.h"

#include <QDesktopServices>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>
#include <QWebEnginePage>

#include <memory>

using namespace ToolTestSupport;

namespace {

// Records the addresses the window hands to the system browser.
class ToolBrowserCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }
};

} // namespace

// The answer window with the stand-in's tool pages: the close routes a page navigates to, the
// answer panel, the page's end time, a failed load and navigations away from the tool's site.
class tst_InteractiveToolH5Window : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void routes_data();
    void routes();
    void quizPageAndAnswerPanel();
    void failedLoadAndRefresh();
    void navigationAwayIsRefused();

private:
    bool _loaded(const QString &titlePrefix);
    QString _title() const { return _window->webView()->page()->title(); }

    StandinTestClient _standin;
    WebKitTestSupport::WebControls _controls;
    int _port = 0;
    std::unique_ptr<InteractiveToolH5Window> _window;
};

void tst_InteractiveToolH5Window::initTestCase()
{
    QString error;
    QVERIFY2(startTools(&_standin, &_controls, &error), qPrintable(error));
    _port = _controls.port();
}

void tst_InteractiveToolH5Window::init()
{
    _window = std::make_unique<InteractiveToolH5Window>();
    WebKitTestSupport::clearLog();
}

void tst_InteractiveToolH5Window::cleanup()
{
    _window.reset();
}

bool tst_InteractiveToolH5Window::_loaded(const QString &titlePrefix)
{
    return QTest::qWaitFor([this, &titlePrefix] { return _title().startsWith(titlePrefix); }, kToolWaitMs);
}

void tst_InteractiveToolH5Window::routes_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QStringList>("signals"); // in order: hide, evaluation, quiz:<status>
    QTest::newRow("close result") << "vantio-close://closepublishanswer" << QStringList{"hide"};
    QTest::newRow("evaluation") << "vantio-close://submitevaluation" << QStringList{"evaluation"};
    QTest::newRow("answer") << "vantio-close://submitanswer" << QStringList{"quiz:0"};
    QTest::newRow("answer before the end") << "vantio-close://submitanswer/time=before" << QStringList{"quiz:1"};
    QTest::newRow("in capitals") << "VANTIO-CLOSE://SUBMITANSWER/TIME=BEFORE" << QStringList{"quiz:1"};
    QTest::newRow("no answer") << "vantio-close://nosubmitanswer" << QStringList{"quiz:2"};
    QTest::newRow("two routes in one") << "vantio-close://closepublishanswer?next=vantio-close://submitevaluation"
                                       << QStringList{"hide", "evaluation"};
}

void tst_InteractiveToolH5Window::routes()
{
    QFETCH(QString, route);
    QFETCH(QStringList, signals);
    _window->loadUrl(toolPage(_port, QStringLiteral("result")) + QStringLiteral("?questionnaireId=q-r&sk=secret-key"));
    _window->show();
    QVERIFY(_loaded(QStringLiteral("result|q-r")));
    QStringList seen;
    connect(_window.get(), &InteractiveToolH5Window::sigHideQuizWindow, this, [&seen] { seen << "hide"; });
    connect(_window.get(), &InteractiveToolH5Window::sigEvaluationDidSubmitted, this, [&seen] { seen << "evaluation"; });
    connect(_window.get(), &InteractiveToolH5Window::sigQuizDidSubmitted, this,
            [&seen](int status) { seen << QStringLiteral("quiz:%1").arg(status); });
    const QUrl before = _window->webView()->page()->url();
    _window->webView()->page()->runJavaScript(QStringLiteral("location.href = %1;").arg(
        QStringLiteral("\"") + route + QStringLiteral("\"")));
    QTRY_COMPARE_WITH_TIMEOUT(seen, signals, kToolWaitMs);
    // The route goes nowhere: the page stays, and the window stays shown until its owner acts.
    QVERIFY(_window->isVisible());
    QCOMPARE(_window->webView()->page()->url(), before);
    QVERIFY(_title().startsWith(QStringLiteral("result|q-r")));
    // The log shows the address up to its query only.
    QVERIFY(!WebKitTestSupport::logged(QStringLiteral("acceptNavigationRequest requestUrl: https://meeting.vemora.localhost:%1/tools/result").arg(_port)).isEmpty());
    QVERIFY(WebKitTestSupport::logged(QStringLiteral("secret-key")).isEmpty());
}

void tst_InteractiveToolH5Window::quizPageAndAnswerPanel()
{
    QCOMPARE(_window->size(), QSize(700, 460));
    QCOMPARE(_window->getTitle(), QStringLiteral("投票"));
    _window->setTitle(QStringLiteral("答题"));
    const QString address = toolPage(_port, QStringLiteral("quiz")) + QStringLiteral("?questionnaireId=q-quiz");
    _window->loadUrl(address);
    _window->show();
    QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
    QVERIFY(_loaded(QStringLiteral("quiz|q-quiz")));
    QTRY_VERIFY_WITH_TIMEOUT(_window->webView()->isVisible() && !_window->webView()->isLoadInProgress(), kToolWaitMs);
    QVERIFY(!ZeWidgetShot::saveFromScreen(_window.get(), QStringLiteral("InteractiveToolH5Window-quiz")).isEmpty());

    // The page's end time: its answer is only logged.
    _window->setEndTime(QStringLiteral("1700000000000"));
    QTRY_VERIFY_WITH_TIMEOUT(!WebKitTestSupport::logged(QStringLiteral("operator(), js result: ok")).isEmpty(), kToolWaitMs);
    QTRY_VERIFY(_title().endsWith(QStringLiteral("|ended")));

    // Submitted before the deadline: the next show has the panel in place of the page.
    QSignalSpy quiz(_window.get(), &InteractiveToolH5Window::sigQuizDidSubmitted);
    _window->webView()->page()->runJavaScript(QStringLiteral("location.href = 'vantio-close://submitanswer/time=before';"));
    QTRY_COMPARE_WITH_TIMEOUT(quiz.count(), 1, kToolWaitMs);
    QCOMPARE(quiz.first().first().toInt(), 1);
    QTest::mouseClick(_window->findChild<QWidget *>(QStringLiteral("bt_closed")), Qt::LeftButton);
    QVERIFY(!_window->isVisible());
    _window->loadUrl(address); // the same quiz: nothing reloads, the panel stays
    _window->show();
    QVERIFY(_window->answerPanel()->isVisible());
    QVERIFY(!_window->webView()->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
    QVERIFY(!ZeWidgetShot::saveFromScreen(_window.get(), QStringLiteral("InteractiveToolH5Window-answer-panel")).isEmpty());

    // Status 0 or 2 afterwards clears it; the next show hides the panel.
    Q_EMIT _window->toolPage()->sigQuizDidSubmitted(2);
    _window->hide();
    _window->show();
    QVERIFY(!_window->answerPanel()->isVisible());
}

void tst_InteractiveToolH5Window::failedLoadAndRefresh()
{
    // Nothing listens on the port after the stand-in's: the load fails and the page hides.
    const QString address = QStringLiteral("https://meeting.vemora.localhost:1/tools/quiz?questionnaireId=q-f");
    QSignalSpy finished(_window->webView(), &ZeWebView::sigLoadFinished);
    _window->loadUrl(address);
    _window->show();
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), kToolWaitMs);
    QCOMPARE(finished.last().first().toBool(), false);
    QVERIFY(!_window->webView()->isVisible());
    QVERIFY(_window->webView()->loadFailView());
    // Refresh loads the current address again.
    finished.clear();
    Q_EMIT _window->webView()->sigLoadFailedRefresh();
    QTRY_VERIFY_WITH_TIMEOUT(!finished.isEmpty(), kToolWaitMs);
    // Asked for again; the view shows no engine error page, so its own address stays empty.
    QCOMPARE(_window->webView()->page()->requestedUrl().toString(), address);
}

void tst_InteractiveToolH5Window::navigationAwayIsRefused()
{
    ToolBrowserCatcher browser;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "open");
    _window->loadUrl(toolPage(_port, QStringLiteral("vote")) + QStringLiteral("?questionnaireId=q-v&localEndtime=18446744073709551615"));
    _window->show();
    QVERIFY(_loaded(QStringLiteral("vote|q-v|none")));
    const QString away = QStringLiteral("https://pages.elsewhere.localhost:%1/index.html").arg(_port);
    _window->webView()->page()->runJavaScript(QStringLiteral("location.href = '%1';").arg(away));
    QTRY_COMPARE_WITH_TIMEOUT(browser.opened.size(), 1, kToolWaitMs);
    QCOMPARE(browser.opened.first().toString(), away);
    QVERIFY(_title().startsWith(QStringLiteral("vote|q-v")));
    // The tool's own site stays reachable.
    _window->webView()->page()->runJavaScript(
        QStringLiteral("location.href = '%1?questionnaireId=q-e';").arg(toolPage(_port, QStringLiteral("evaluation"))));
    QVERIFY(_loaded(QStringLiteral("evaluation|q-e")));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

ZE_TEST_MAIN(tst_InteractiveToolH5Window)
#include "tst_InteractiveToolH5Window.moc"
