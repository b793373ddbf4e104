#include "LoadingView.h"
#include "OrvaSdkAdaptor.h"
#include "WebKitTestSupport.h"
#include "WebLoadFailView.h"
#include "ZeConfig.h"
#include "ZeTestMain.h"
#include "ZeWebEnginePage.h"
#include "ZeWebView.h"
#include "ZeWidgetShot.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QFile>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWebEngineSettings>
#include <QWheelEvent>

#include <signal.h>

using namespace WebKitTestSupport;

namespace {

// What the zoom lock and the file dialog are, seen from a test.
class OpenView : public ZeWebView
{
public:
    using ZeWebView::ZeWebView;
    bool filter(QObject *watched, QEvent *event) { return eventFilter(watched, event); }
};

class OpenPage : public ZeWebEnginePage
{
public:
    using ZeWebEnginePage::ZeWebEnginePage;
    QStringList choose(const QStringList &types) { return chooseFiles(FileSelectionMode::FileSelectOpen, {}, types); }
};

struct Host
{
    Host()
    {
        window.resize(640, 420);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        view = new OpenView(&window);
        layout->addWidget(view);
        window.show();
    }
    QWidget window;
    OpenView *view = nullptr;
};

// An address on the loopback interface where nothing listens any more.
QUrl refusedAddress()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return QUrl(QStringLiteral("http://127.0.0.1:%1/page").arg(probe.serverPort()));
}

// The load has ended with the failure panel over the view, in its place, and the spinner gone.
bool endedInTheFailurePanel(const ZeWebView *view)
{
    const WebLoadFailView *panel = view->loadFailView();
    return !view->isLoadInProgress() && !view->loadingView()->isVisible() && panel && panel->isVisible()
        && panel->geometry() == view->geometry();
}

// Answers every request with a small page, whatever host it was asked under: the same server is
// then two sites, "127.0.0.1" and "localhost".
struct SmallPageServer : LoopbackPageServer
{
    SmallPageServer()
        : LoopbackPageServer([](const QByteArray &, QByteArray *) {
              return QByteArrayLiteral("<!DOCTYPE html><title>small</title><p>small page</p>");
          })
    {
    }
    QUrl address(const QString &host, const QString &path) const
    {
        return QUrl(QStringLiteral("http://%1:%2/%3").arg(host).arg(serverPort()).arg(path));
    }
};

// The parent of a process, 0 when it cannot be read.
qint64 parentOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // The command name, in parentheses, may hold blanks: the state and the parent follow it.
    return text.mid(text.lastIndexOf(')') + 2).split(' ').value(1).toLongLong();
}

// Makes a pending single-shot timer fire on the next turn instead of after its interval.
void fireSoon(QTimer *timer)
{
    timer->start(0);
}

} // namespace

// The web view base's own behaviour, without the stand-in's certificate authority: the spinner
// and failure panel, the link filter, the page's file dialog, certificate errors, the developer
// menu, the zoom lock, the reload after the render process died and the one renderer of the pages.
class tst_WebKitViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void spinnerStopThenStartKeepsTurning();
    void spinnerStopWhileIdleStartsNoTimer();
    void spinnerFollowsItsParentsSize();
    void failurePanelTextsAndRetranslation();
    void linkFilter_data();
    void linkFilter();
    void linkOfAForeignPageEmitsNothing();
    void blankAndEmptyLoadsShowNoSpinner_data();
    void blankAndEmptyLoadsShowNoSpinner();
    void failedServerLoadShowsTheFailurePanel();
    void unansweredLoadEndsInTheFailurePanel();
    void ignoredFailureStillReportsTheEnd();
    void interceptedLoadEndIsIgnored();
    void parentlessViewReportsTheEndOnly();
    void untrustedCertificateIsRefused();
    void chooseFiles_data();
    void chooseFiles();
    void developerMenuOnlyWithTheSwitch();
    void ctrlWheelDoesNotZoom();
    void renderProcessKilledReloadsOnce();
    void pagesShareOneRenderer();

private:
    StandinTestClient _standin;
    WebControls _controls;
};

void tst_WebKitViews::initTestCase()
{
    QString error;
    // Signed in for the server configuration; the certificate authority stays untrusted here.
    QVERIFY2(startSignedIn(&_standin, &_controls, &error), qPrintable(error));
}

void tst_WebKitViews::init()
{
    clearLog();
}

void tst_WebKitViews::spinnerStopThenStartKeepsTurning()
{
    QWidget parent;
    parent.resize(300, 200);
    LoadingView spinner(&parent);
    parent.show();
    spinner.startLoading();
    QVERIFY(spinner.isVisible());
    QCOMPARE(spinner.animation()->state(), QAbstractAnimation::Running);
    spinner.stopLoading();
    QVERIFY(!spinner.isVisible());
    QVERIFY(!spinner.isLoading());
    QPointer<QTimer> timer = spinner.stopTimer();
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 1000);
    spinner.startLoading(); // within the second
    QVERIFY(spinner.isVisible());
    fireSoon(timer);
    QTRY_VERIFY(!spinner.stopTimer());
    QCOMPARE(spinner.animation()->state(), QAbstractAnimation::Running);
    // Without a start in between the turning ends when the second is up.
    spinner.stopLoading();
    fireSoon(spinner.stopTimer());
    QTRY_COMPARE(spinner.animation()->state(), QAbstractAnimation::Stopped);
}

void tst_WebKitViews::spinnerStopWhileIdleStartsNoTimer()
{
    QWidget parent;
    LoadingView spinner(&parent);
    parent.show();
    spinner.show();
    spinner.stopLoading();
    QVERIFY(!spinner.isVisible());
    QVERIFY(!spinner.stopTimer());
    QVERIFY(spinner.findChildren<QTimer *>().isEmpty());
}

void tst_WebKitViews::spinnerFollowsItsParentsSize()
{
    QWidget parent;
    parent.resize(300, 200);
    LoadingView spinner(&parent);
    parent.show();
    QVERIFY(!spinner.isVisible());
    parent.resize(500, 260);
    QTRY_COMPARE(spinner.size(), QSize(500, 260));
    QCOMPARE(spinner.minimumSize(), QSize(500, 260));
}

void tst_WebKitViews::failurePanelTextsAndRetranslation()
{
    WebLoadFailView panel;
    panel.resize(640, 420);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto *tips = panel.findChild<QLabel *>(QStringLiteral("label_tips"));
    auto *desc = panel.findChild<QLabel *>(QStringLiteral("label_desc"));
    auto *refresh = panel.findChild<QPushButton *>(QStringLiteral("btn_refresh"));
    QVERIFY(tips && desc && refresh);
    QCOMPARE(tips->text(), QStringLiteral("页面加载失败"));
    QCOMPARE(desc->text(), QStringLiteral("别紧张，请刷新或退出重试"));
    QCOMPARE(refresh->text(), QStringLiteral("刷新"));
    QCOMPARE(refresh->size(), QSize(80, 32));
    QVERIFY(!panel.styleSheet().isEmpty());
    QVERIFY(!panel.findChild<QLabel *>(QStringLiteral("label_icon"))->pixmap(Qt::ReturnByValue).isNull());
    ZeWidgetShot::save(&panel, QStringLiteral("WebLoadFailView"));

    QSignalSpy clicked(&panel, &WebLoadFailView::sigRefreshBtnDidClicked);
    QTest::mouseClick(refresh, Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);

    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/translations/en_US.qm")));
    QVERIFY(QCoreApplication::installTranslator(&english));
    QTRY_COMPARE(tips->text(), QStringLiteral("Page load failed"));
    QCOMPARE(desc->text(), QStringLiteral("Don't worry. Please refresh or exit and try again"));
    QCOMPARE(refresh->text(), QStringLiteral("Refresh"));
    ZeWidgetShot::save(&panel, QStringLiteral("WebLoadFailView_en"));
    QCoreApplication::removeTranslator(&english);
    QTRY_COMPARE(tips->text(), QStringLiteral("页面加载失败"));
}

void tst_WebKitViews::linkFilter_data()
{
    QTest::addColumn<QStringList>("registered");
    QTest::addColumn<bool>("registerVemora");
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("scheme");
    QTest::newRow("no strings") << QStringList() << false << "vemora://join?n=1" << -1 << "";
    QTest::newRow("substring, first registered wins")
        << QStringList{"meeting", "join"} << false << "https://x.vemora.localhost/join/meeting" << 0 << "meeting";
    QTest::newRow("web address without a match") << QStringList{"export"} << false << "https://x/list" << 1 << "";
    QTest::newRow("substring is case-sensitive") << QStringList{"Export"} << false << "https://x/export" << 1 << "";
    QTest::newRow("custom scheme, whole string") << QStringList{"vemora"} << false << "vemora://join?n=1" << 0
                                                 << "vemora";
    QTest::newRow("custom scheme is not a substring") << QStringList{"vemoraprv", "join"} << false
                                                      << "vemora://join?n=1" << 1 << "";
    QTest::newRow("register-vemora on") << QStringList{"openbrowser"} << true << "vemora://openbrowser?u=x" << 0
                                        << "openbrowser";
    QTest::newRow("register-vemora off") << QStringList{"openbrowser"} << false << "vemora://openbrowser?u=x" << 1
                                         << "";
    QTest::newRow("register-vemora off, scheme registered")
        << QStringList{"openbrowser", "vemora"} << false << "vemora://openbrowser?u=x" << 0 << "vemora";
    QTest::newRow("file address, substring") << QStringList{".xlsx"} << false << "file:///tmp/report.xlsx" << 0
                                             << ".xlsx";
    QTest::newRow("empty scheme, substring") << QStringList{"/vote/answer/export"} << false
                                             << "/vote/answer/export?id=3" << 0 << "/vote/answer/export";
}

void tst_WebKitViews::linkFilter()
{
    QFETCH(QStringList, registered);
    QFETCH(bool, registerVemora);
    QFETCH(QString, address);
    QFETCH(int, answer);
    QFETCH(QString, scheme);
    ZeWebView view;
    for (const QString &text : registered)
        view.registerScheme(text);
    if (!registered.isEmpty())
        view.registerScheme(registered.first()); // twice: kept once
    QCOMPARE(view.registeredSchemes().size(), registered.size());
    view.setRegisterVemora(registerVemora);
    QSignalSpy intercepted(&view, &ZeWebView::callScheme);
    // The program's own load, or an admitted page's link.
    QCOMPARE(view.handleUrl(QUrl(address), true), answer);
    QCOMPARE(intercepted.count(), scheme.isEmpty() ? 0 : 1);
    if (!scheme.isEmpty()) {
        QCOMPARE(intercepted.at(0).at(0).toUrl(), QUrl(address, QUrl::TolerantMode));
        QCOMPARE(intercepted.at(0).at(1).toString(), scheme);
    }
    // From anyone else the same link is stopped, and asks for nothing.
    QCOMPARE(view.handleUrl(QUrl(address), false), answer == 0 ? 0 : answer);
    QCOMPARE(intercepted.count(), scheme.isEmpty() ? 0 : 1);
}

void tst_WebKitViews::linkOfAForeignPageEmitsNothing()
{
    Host host;
    host.view->registerScheme(QStringLiteral("/openmeeting"));
    QSignalSpy intercepted(host.view, &ZeWebView::callScheme);
    QSignalSpy loaded(host.view, &QWebEngineView::loadFinished);
    host.view->setHtml(QStringLiteral("<p>elsewhere</p>"), QUrl(QStringLiteral("https://pages.elsewhere.localhost/")));
    QVERIFY(loaded.wait(20000));
    host.view->page()->runJavaScript(
        QStringLiteral("location.href = 'https://meeting.vemora.localhost/openmeeting?number=8000001';"));
    QTRY_VERIFY2(!logged(QStringLiteral("[ZeWebViewLog] link refused, scheme = /openmeeting, origin = "
                                        "https://pages.elsewhere.localhost"))
                      .isEmpty(),
                 qPrintable(allLog()));
    QCOMPARE(intercepted.count(), 0);

    // The program's own page may ask for the same action.
    loaded.clear();
    host.view->setHtml(QStringLiteral("<p>own</p>"), QUrl(QStringLiteral("qrc:/own/page.html")));
    QVERIFY(loaded.wait(20000));
    host.view->page()->runJavaScript(
        QStringLiteral("location.href = 'https://meeting.vemora.localhost/openmeeting?number=8000001';"));
    QTRY_COMPARE(intercepted.count(), 1);
    QCOMPARE(intercepted.at(0).at(1).toString(), QStringLiteral("/openmeeting"));
}

void tst_WebKitViews::blankAndEmptyLoadsShowNoSpinner_data()
{
    QTest::addColumn<QUrl>("address");
    QTest::newRow("about:blank") << QUrl(QStringLiteral("about:blank"));
    QTest::newRow("empty") << QUrl();
}

void tst_WebKitViews::blankAndEmptyLoadsShowNoSpinner()
{
    QFETCH(QUrl, address);
    Host host;
    QSignalSpy started(host.view, &ZeWebView::sigLoadStarted);
    host.view->load(address);
    QVERIFY(host.view->isLoadInProgress());
    QCOMPARE(started.count(), 0);
    QVERIFY(!host.view->loadingView());
}

void tst_WebKitViews::failedServerLoadShowsTheFailurePanel()
{
    Host host;
    QSignalSpy started(host.view, &ZeWebView::sigLoadStarted);
    QSignalSpy finished(host.view, &ZeWebView::sigLoadFinished);
    QSignalSpy refresh(host.view, &ZeWebView::sigLoadFailedRefresh);
    host.view->load(refusedAddress());
    QCOMPARE(started.count(), 1);
    QVERIFY(host.view->loadingView() && host.view->loadingView()->isVisible());
    QCOMPARE(host.view->loadingView()->parentWidget(), &host.window);
    QCOMPARE(host.view->loadingView()->geometry(), host.view->geometry());
    ZeWidgetShot::saveFromScreen(&host.window, QStringLiteral("ZeWebView_spinner"));
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QVERIFY(endedInTheFailurePanel(host.view));
    WebLoadFailView *panel = host.view->loadFailView();
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    ZeWidgetShot::saveFromScreen(&host.window, QStringLiteral("ZeWebView_failure"));
    QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("btn_refresh")), Qt::LeftButton);
    QCOMPARE(refresh.count(), 1);
    QVERIFY(!panel->isVisible());
}

void tst_WebKitViews::unansweredLoadEndsInTheFailurePanel()
{
    // A server that takes the connection and never answers.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    const QUrl address(QStringLiteral("http://127.0.0.1:%1/page").arg(silent.serverPort()));
    Host host;
    QSignalSpy finished(host.view, &ZeWebView::sigLoadFinished);
    auto *timeout = host.view->findChild<QTimer *>(QStringLiteral("webLoadTimeout"));
    QVERIFY(timeout);
    host.view->load(address);
    QVERIFY(timeout->isActive());
    QTRY_VERIFY(silent.hasPendingConnections());
    QVERIFY(host.view->isLoadInProgress() && host.view->loadingView()->isVisible());

    // The load's time runs out: the failure panel covers the view, never the engine's error page.
    timeout->stop();
    QSignalSpy engineEnds(host.view, &QWebEngineView::loadFinished);
    QVERIFY(QMetaObject::invokeMethod(timeout, "timeout"));
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QVERIFY(endedInTheFailurePanel(host.view));
    WebLoadFailView *panel = host.view->loadFailView();
    QVERIFY(!host.view->page()->settings()->testAttribute(QWebEngineSettings::ErrorPageEnabled));
    QVERIFY(!logged(QStringLiteral("ZeWebView::load no answer in 30 s, url = ") + address.toString()).isEmpty());
    // With no owner reloading it, the retry loads the address again; the stopped load's end,
    // which the engine reports after that, does not end the new one.
    QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("btn_refresh")), Qt::LeftButton);
    QVERIFY(!panel->isVisible());
    QVERIFY(host.view->isLoadInProgress() && timeout->isActive());
    QCOMPARE(logged(QStringLiteral("ZeWebView::load url = ") + address.toString()).size(), 2);
    QTRY_COMPARE(engineEnds.size(), 1);
    QVERIFY(host.view->isLoadInProgress() && timeout->isActive());
    QVERIFY(!panel->isVisible());
    QCOMPARE(finished.size(), 1);
}

void tst_WebKitViews::ignoredFailureStillReportsTheEnd()
{
    Host host;
    host.view->ignoreFailDisplay(true);
    QSignalSpy finished(host.view, &ZeWebView::sigLoadFinished);
    host.view->load(refusedAddress());
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QVERIFY(!host.view->loadFailView());
}

void tst_WebKitViews::interceptedLoadEndIsIgnored()
{
    Host host;
    host.view->registerScheme(QStringLiteral("/intercept-me"));
    QSignalSpy intercepted(host.view, &ZeWebView::callScheme);
    QSignalSpy finished(host.view, &ZeWebView::sigLoadFinished);
    host.view->load(QUrl(QStringLiteral("https://meeting.vemora.localhost/intercept-me?x=1")));
    QTRY_COMPARE(intercepted.count(), 1);
    QTRY_VERIFY(!logged(QStringLiteral("loadFinished request is rejected by scheme")).isEmpty());
    QCOMPARE(finished.count(), 0);
    QVERIFY(host.view->isRequestRejectedByScheme());
    QVERIFY(host.view->isLoadInProgress());
}

void tst_WebKitViews::parentlessViewReportsTheEndOnly()
{
    ZeWebView view;
    QSignalSpy started(&view, &ZeWebView::sigLoadStarted);
    QSignalSpy finished(&view, &ZeWebView::sigLoadFinished);
    view.load(refusedAddress());
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QCOMPARE(started.count(), 0);
    QVERIFY(!view.loadingView());
    QVERIFY(!view.loadFailView());
}

void tst_WebKitViews::untrustedCertificateIsRefused()
{
    Host host;
    QSignalSpy finished(host.view, &ZeWebView::sigLoadFinished);
    const QString address = serviceAddress(_controls, QStringLiteral("meeting.vemora.localhost"), QStringLiteral("/probe.html"));
    host.view->load(QUrl(address));
    QVERIFY(finished.wait(30000));
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QCOMPARE(logged(QStringLiteral("certificateError")).size(), 1);
    QVERIFY(logged(QStringLiteral("certificateError")).first().contains(
        QStringLiteral("url = https://meeting.vemora.localhost:%1").arg(_controls.port())));
    QVERIFY(host.view->title() != QLatin1String("probe"));
}

void tst_WebKitViews::chooseFiles_data()
{
    QTest::addColumn<QStringList>("types");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("filter");
    QTest::newRow("one image/*") << QStringList{"image/*"} << "/tmp/a.png" << "选择图片"
                                 << "Images (*.png *.xpm *.jpg *.gif)";
    QTest::newRow("one other type") << QStringList{"image/png"} << "/tmp/a.png" << "选择文件" << "";
    QTest::newRow("two types") << QStringList{"image/*", "text/plain"} << "/tmp/a.txt" << "选择文件" << "";
    QTest::newRow("no type") << QStringList() << "/tmp/a.bin" << "选择文件" << "";
    QTest::newRow("cancelled") << QStringList{"image/*"} << "" << "选择图片" << "Images (*.png *.xpm *.jpg *.gif)";
}

void tst_WebKitViews::chooseFiles()
{
    QFETCH(QStringList, types);
    QFETCH(QString, answer);
    QFETCH(QString, title);
    QFETCH(QString, filter);
    ZeWebView view;
    OpenPage page(&view);
    QStringList asked;
    ZeWebEnginePage::setFileDialog([&](const QString &t, const QString &f) {
        asked << t << f;
        return answer;
    });
    const QStringList chosen = page.choose(types);
    ZeWebEnginePage::setFileDialog({});
    QCOMPARE(asked, (QStringList{title, filter}));
    // A cancelled dialog chooses no file, not one without a name.
    QCOMPARE(chosen, answer.isEmpty() ? QStringList() : QStringList{answer});
    QCOMPARE(page.webView(), &view);
}

void tst_WebKitViews::developerMenuOnlyWithTheSwitch()
{
    Host host;
    QSignalSpy loaded(host.view, &QWebEngineView::loadFinished);
    host.view->setHtml(QStringLiteral("<body style='height:100%'><p>menu</p></body>"), QUrl(QStringLiteral("qrc:/own/")));
    QVERIFY(loaded.wait(20000));
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    QWidget *renderer = nullptr;
    QTRY_VERIFY(renderer = host.view->focusProxy());
    const QPoint inside = renderer->rect().center();
    // The page asks for its menu on a right click; the engine's own menu never shows.
    QTest::mouseClick(renderer, Qt::RightButton, Qt::NoModifier, inside);
    QTRY_VERIFY(!logged(QStringLiteral("contextMenuEvent isWebViewDebuggingEnabled = 0")).isEmpty());
    QVERIFY(!host.view->contextMenu()->isVisible());
    QVERIFY(!QApplication::activePopupWidget());

    ZeConfig::enableWebViewDebugging();
    QTest::mouseClick(renderer, Qt::RightButton, Qt::NoModifier, inside);
    QMenu *menu = host.view->contextMenu();
    QTRY_VERIFY(menu->isVisible());
    QStringList texts;
    for (QAction *action : menu->actions())
        texts << action->text();
    QCOMPARE(texts, (QStringList{"浏览器打开", "刷新", "Open Dev Tool", "Close Dev Tool"}));
    ZeWidgetShot::saveFromScreen(menu, QStringLiteral("ZeWebView_developerMenu"));
    menu->hide();
    menu->actions().at(2)->trigger();
    QWebEngineView *tools = host.view->devToolsView();
    QVERIFY(tools && tools->isVisible());
    QCOMPARE(tools->windowTitle(), QStringLiteral("Dev Tools"));
    const int width = int(0.7 * host.view->screen()->geometry().width());
    QCOMPARE(tools->size(), QSize(width, int(0.6 * width)));
    // It asks the engine's debugging front page, which this test does not open.
    QTRY_VERIFY(!logged(QStringLiteral("_devToolWebView loadFinished success = ")).isEmpty());
    menu->actions().at(3)->trigger();
    QVERIFY(!tools->isVisible());
}

void tst_WebKitViews::ctrlWheelDoesNotZoom()
{
    Host host;
    QVERIFY(QTest::qWaitForWindowExposed(&host.window));
    QWidget *renderer = host.view->focusProxy();
    QTRY_VERIFY(renderer = host.view->focusProxy());
    const auto wheel = [](Qt::KeyboardModifiers modifiers) {
        return QWheelEvent(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, modifiers,
                           Qt::NoScrollPhase, false);
    };
    QWheelEvent ctrl = wheel(Qt::ControlModifier);
    QWheelEvent ctrlShift = wheel(Qt::ControlModifier | Qt::ShiftModifier);
    QWheelEvent plain = wheel(Qt::NoModifier);
    QVERIFY(host.view->filter(renderer, &ctrl));
    QVERIFY(!host.view->filter(renderer, &ctrlShift));
    QVERIFY(!host.view->filter(renderer, &plain));
}

void tst_WebKitViews::renderProcessKilledReloadsOnce()
{
    Host host;
    QSignalSpy loaded(host.view, &QWebEngineView::loadFinished);
    host.view->setHtml(QStringLiteral("<title>alive</title><p>render me</p>"), QUrl(QStringLiteral("qrc:/own/")));
    QVERIFY(loaded.wait(20000));
    qint64 pid = 0;
    QTRY_VERIFY((pid = host.view->page()->renderProcessPid()) > 0);
    loaded.clear();
    QVERIFY(::kill(pid_t(pid), SIGKILL) == 0);
    QTRY_VERIFY(!logged(QStringLiteral("ZeWebView::renderProcessTerminated")).isEmpty());
    // The reload may have finished while the log was looked at: the spy counts it either way.
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 20000);
    QTRY_VERIFY(host.view->page()->renderProcessPid() > 0);
    QVERIFY(host.view->page()->renderProcessPid() != pid);
    QCOMPARE(logged(QStringLiteral("Render process exited with code")).size(), 1);
}

void tst_WebKitViews::pagesShareOneRenderer()
{
    SmallPageServer server;
    QVERIFY(server.isListening());
    struct Page
    {
        QUrl address;
        Host host;
    };
    Page pages[] = {{server.address(QStringLiteral("127.0.0.1"), QStringLiteral("first")), {}},
                    {server.address(QStringLiteral("127.0.0.1"), QStringLiteral("second")), {}},
                    {server.address(QStringLiteral("localhost"), QStringLiteral("other-site")), {}}};
    qint64 renderers[3] = {};
    for (int i = 0; i < 3; ++i) {
        QSignalSpy loaded(pages[i].host.view, &QWebEngineView::loadFinished);
        pages[i].host.view->load(pages[i].address);
        QVERIFY(loaded.wait(20000));
        QCOMPARE(loaded.at(0).at(0).toBool(), true);
        QTRY_VERIFY((renderers[i] = pages[i].host.view->page()->renderProcessPid()) > 0);
    }
    // One renderer for the pages, of one site or of two.
    QCOMPARE(renderers[1], renderers[0]);
    QCOMPARE(renderers[2], renderers[0]);
    // Where the sandbox is off the renderers are started directly, not through the zygote.
    const bool sandboxOff = qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX");
    QCOMPARE(parentOf(renderers[0]) == QCoreApplication::applicationPid(), sandboxOff);
}

ZE_TEST_MAIN(tst_WebKitViews)
#include "tst_WebKitViews.moc"
