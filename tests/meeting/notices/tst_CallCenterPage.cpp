#include "AvatorRotataAnimationWidget.h"
#include "CallCenterPageView.h"
#include "CallCenterWebView.h"
#include "CallCenterWebViewDelegate.h"
#include "MeetingStateWidget.h"

#include "NoticeTestSupport.h"
#include "OrvaSdkAdaptor.h"
#include "StandinTestClient.h"
#include "ZeTestMain.h"
#include "ZeWebOrigin.h"
#include "ZeWidgetShot.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

using namespace NoticeTestSupport;

namespace {

// The meeting window's side of the call-centre page, as small as the page needs.
class TestMeetingWindow : public QWidget, public CallCenterWebViewDelegate
{
public:
    TestMeetingWindow() : panel(new MeetingStateWidget(this))
    {
        resize(676, 613);
        panel->resize(676, 613);
        panel->setCCCConfig(this);
    }
    void destoryCallCenterView() override
    {
        calls << QStringLiteral("destoryCallCenterView");
        panel->setMeetingState(MeetingStateWidget::None);
    }
    void hideWebView() override
    {
        calls << QStringLiteral("hideWebView");
        panel->setMeetingState(MeetingStateWidget::None);
    }
    void showWebView() override
    {
        calls << QStringLiteral("showWebView");
        panel->setMeetingState(MeetingStateWidget::CallCenter);
    }
    MeetingStateWidget *panel;
    QStringList calls;
};

constexpr int kLogSlot = 140;

// The page's hide and close delays are real one-second timers. On a loaded machine the test can
// lose the processor for longer than that while it waits for the web engine, and the delays would
// expire before the test looks at them; this filter holds their expiry back, and fire() lets the
// test expire them when it chooses.
class HeldDelays : public QObject
{
public:
    HeldDelays() { QCoreApplication::instance()->installEventFilter(this); }
    ~HeldDelays() override { QCoreApplication::instance()->removeEventFilter(this); }

    void fire(QObject *timer)
    {
        _firing = true;
        fireTimers(timer);
        _firing = false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (_firing || event->type() != QEvent::Timer || !qobject_cast<QTimer *>(watched))
            return false;
        const QString name = watched->objectName();
        return name == QLatin1String("hideTimer") || name == QLatin1String("destroyTimer");
    }

private:
    bool _firing = false;
};

// The web engine paints on its own schedule: give the page its first frame before the picture,
// without failing when the software renderer is slow.
void waitForPagePaint(QWidget *window)
{
    const bool painted = QTest::qWaitFor(
        [window] {
            const QImage screen = QGuiApplication::primaryScreen()->grabWindow(window->winId()).toImage();
            return !screen.isNull() && qGray(screen.pixel(screen.width() / 2, screen.height() / 2)) < 128;
        },
        10000);
    Q_UNUSED(painted)
}

} // namespace

// The call-centre page: a test page reaches every bridge slot through the web channel, the
// delegate hears of it (the close a second later), a reload clears the loaded flag, and only
// trusted addresses are loaded or navigated to. The stand-alone widget does the same.
class tst_CallCenterPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void pageReachesEveryBridgeSlot();
    void reloadClearsTheLoadedFlag();
    void untrustedAddressIsNotLoaded_data();
    void untrustedAddressIsNotLoaded();
    void trustedOrigins_data();
    void trustedOrigins();
    void navigationToAForeignOriginIsRefused();
    void oneSpinnerAtATime();
    void standAloneViewHostsAPage();
    void standInCallCentrePageOverHttps();

private:
    QStringList _bridgeLogLines() const;

    QTemporaryDir _dir;
    StandinTestClient _standin;
    HeldDelays _delays;
};

void tst_CallCenterPage::initTestCase()
{
    QVERIFY(_dir.isValid());
    QString trustError;
    QVERIFY2(ZeTestEnv::trustStandinWeb(&trustError), qPrintable(trustError));
    qputenv("RTCSDK_STANDIN_JOURNAL", QFile::encodeName(_dir.filePath(QStringLiteral("journal.jsonl"))));
    QString error;
    QVERIFY2(_standin.load(&error), qPrintable(error));
    QCOMPARE(OrvaSdkAdaptor::getInstance()->init(ZeMeetingKitConfigs()), 0);
    QVERIFY(registerMeetingKit());
    captureLog();
    // Signed in, so that the server configuration names the service's hosts.
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->login(std::string("demo@vemora.test"), std::string("Demo@2024"));
    QTRY_VERIFY(!bridge->serverConfig().text10.isEmpty());
}

// The lines the bridge slots wrote into the engine's log, in order.
QStringList tst_CallCenterPage::_bridgeLogLines() const
{
    QFile journal(_dir.filePath(QStringLiteral("journal.jsonl")));
    if (!journal.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QByteArray &line : journal.readAll().split('\n')) {
        const QJsonObject request = QJsonDocument::fromJson(line).object();
        const QString text = request.value("args").toObject().value("line").toString();
        if (request.value("slot").toInt() == kLogSlot && text.startsWith(QLatin1String("MEthod is")))
            lines << text;
    }
    return lines;
}

void tst_CallCenterPage::pageReachesEveryBridgeSlot()
{
    TestMeetingWindow window;
    window.show();
    MeetingStateWidget *panel = window.panel;
    const int logsBefore = _bridgeLogLines().size();
    panel->loadCCCUrl(QStringLiteral("qrc:/callcenter/bridge.html"));
    QTRY_VERIFY_WITH_TIMEOUT(panel->isCallCenterLoaded(), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(window.calls, (QStringList{"showWebView", "hideWebView"}), 20000);
    // The page asked to be closed; the meeting window hears of it only when its second is up.
    QTimer *destroyTimer = panel->findChild<QTimer *>(QStringLiteral("destroyTimer"));
    QTRY_VERIFY(destroyTimer = panel->findChild<QTimer *>(QStringLiteral("destroyTimer")));
    QVERIFY(destroyTimer->isActive());
    QCOMPARE(destroyTimer->interval(), 1000);
    QCOMPARE(window.calls.size(), 2);
    _delays.fire(destroyTimer);
    QCOMPARE(window.calls.last(), QStringLiteral("destoryCallCenterView"));
    QVERIFY(!panel->isVisible());

    QTRY_COMPARE(_bridgeLogLines().mid(logsBefore),
                 (QStringList{"MEthod is hideLoading", "MEthod is showWebview", "MEthod is webLog",
                              "MEthod is hideWebview", "MEthod is operator()"}));
    // The page reached the six calls and nothing of the panel itself.
    QCOMPARE(panel->callCenterView()->title(), QStringLiteral("reached:"));
    for (const QString &line : logLines())
        QVERIFY2(!line.contains(QLatin1String("private page text")), qPrintable(line));
}

void tst_CallCenterPage::reloadClearsTheLoadedFlag()
{
    TestMeetingWindow window;
    window.show();
    MeetingStateWidget *panel = window.panel;
    CallCenterPageView *view = panel->callCenterView();
    // Before any load, page 3 shows only the background.
    panel->setMeetingState(MeetingStateWidget::CallCenter);
    QVERIFY(!view->isVisible());
    panel->showWebview();
    QVERIFY(!view->isVisible());
    QCOMPARE(window.calls, QStringList{"showWebView"});

    panel->loadCCCUrl(QStringLiteral("qrc:/callcenter/plain.html"));
    QTRY_VERIFY_WITH_TIMEOUT(panel->isCallCenterLoaded(), 20000);
    QVERIFY(view->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    waitForPagePaint(&window);
    QVERIFY(!ZeWidgetShot::saveFromScreen(panel, QStringLiteral("MeetingStateWidget_callcentre")).isEmpty());

    bool loadedAtStart = true;
    connect(view, &QWebEngineView::loadStarted, panel, [&] { loadedAtStart = panel->isCallCenterLoaded(); });
    QSignalSpy finished(view, &QWebEngineView::loadFinished);
    panel->hideWebview();
    view->reload();
    QVERIFY(finished.wait(20000));
    QVERIFY(!loadedAtStart);
    QVERIFY(panel->isCallCenterLoaded());
}

void tst_CallCenterPage::untrustedAddressIsNotLoaded_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("plain http") << "http://meeting.vemora.localhost/ccc";
    QTest::newRow("foreign https host") << "https://pages.elsewhere.localhost/ccc";
    QTest::newRow("local file") << "file:///etc/passwd";
    QTest::newRow("javascript") << "javascript:alert(1)";
    QTest::newRow("user info before a host") << "https://meeting.vemora.localhost@pages.elsewhere.localhost/";
    QTest::newRow("does not parse") << "https://[broken/ccc";
    QTest::newRow("empty") << "";
}

void tst_CallCenterPage::untrustedAddressIsNotLoaded()
{
    QFETCH(QString, address);
    TestMeetingWindow window;
    CallCenterWebView standAlone(nullptr, &window);
    logLines().clear();
    QSignalSpy started(window.panel->callCenterView(), &QWebEngineView::loadStarted);
    QSignalSpy standAloneStarted(standAlone.view(), &QWebEngineView::loadStarted);
    window.panel->loadCCCUrl(address);
    standAlone.loadUrl(address);
    QVERIFY(window.panel->callCenterView()->url().isEmpty());
    QVERIFY(standAlone.view()->url().isEmpty());
    QCOMPARE(logLines().filter(QStringLiteral("address refused")).size(), 2);
    QCoreApplication::processEvents();
    QVERIFY(started.isEmpty());
    QVERIFY(standAloneStarted.isEmpty());
}

void tst_CallCenterPage::trustedOrigins_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("service host") << "https://meeting.vemora.localhost/ccc?x=1" << true;
    QTest::newRow("host letter case") << "https://MEETING.vemora.localhost/ccc" << true;
    QTest::newRow("another service host") << "https://im.vemora.localhost/" << true;
    QTest::newRow("sub-domain is another host") << "https://evil.meeting.vemora.localhost/" << false;
    QTest::newRow("look-alike suffix") << "https://meeting.vemora.localhost.elsewhere.localhost/" << false;
    QTest::newRow("http on a service host") << "http://meeting.vemora.localhost/" << false;
    QTest::newRow("websocket scheme") << "wss://im.vemora.localhost/ws" << false;
    QTest::newRow("own page") << "qrc:/callcenter/plain.html" << true;
    QTest::newRow("own page, three slashes") << "qrc:///callcenter/plain.html" << true;
    QTest::newRow("qrc with a host") << "qrc://foreign/plain.html" << false;
    QTest::newRow("data page") << "data:text/html,<p>x</p>" << false;
}

void tst_CallCenterPage::trustedOrigins()
{
    QFETCH(QString, address);
    QFETCH(bool, allowed);
    const QStringList hosts{"meeting.vemora.localhost", "im.vemora.localhost"};
    QCOMPARE(ZeWebOrigin::isTrusted(QUrl(address, QUrl::TolerantMode), hosts, QString()), allowed);
}

void tst_CallCenterPage::navigationToAForeignOriginIsRefused()
{
    TestMeetingWindow window;
    window.show();
    logLines().clear();
    CallCenterPageView *view = window.panel->callCenterView();
    window.panel->loadCCCUrl(QStringLiteral("qrc:/callcenter/navigate.html"));
    QTRY_VERIFY_WITH_TIMEOUT(!logLines().filter(QStringLiteral("navigation refused")).isEmpty(), 20000);
    QVERIFY(logLines().filter(QStringLiteral("navigation refused")).first().contains("foreign.example.test"));
    QCOMPARE(view->url(), QUrl(QStringLiteral("qrc:/callcenter/navigate.html")));
}

void tst_CallCenterPage::oneSpinnerAtATime()
{
    TestMeetingWindow window;
    window.show();
    MeetingStateWidget *panel = window.panel;
    panel->setMeetingState(MeetingStateWidget::CallCenter);
    panel->showLoading();
    AvatorRotataAnimationWidget *first = panel->loadingSpinner();
    QPointer<AvatorRotataAnimationWidget> firstGuard(first);
    panel->showLoading();
    AvatorRotataAnimationWidget *spinner = panel->loadingSpinner();
    QVERIFY(spinner != first);
    QTRY_VERIFY(firstGuard.isNull());
    QCOMPARE(spinner->geometry(), QRect(676 / 2 - 25, 613 / 2 - 25, 50, 50));
    QVERIFY(spinner->isRunning());
    QVERIFY(spinner->isVisible());
    QPointer<AvatorRotataAnimationWidget> guard(spinner);
    panel->hideLoading();
    QVERIFY(!panel->loadingSpinner());
    QTRY_VERIFY(guard.isNull());
    // Without a spinner, hiding only logs.
    panel->hideLoading();
}

void tst_CallCenterPage::standAloneViewHostsAPage()
{
    TestMeetingWindow window;
    CallCenterWebView view(nullptr, &window);
    QCOMPARE(view.objectName(), QStringLiteral("CallCenterWebView"));
    QCOMPARE(view.size(), QSize(400, 300));
    QCOMPARE(view.layout()->indexOf(view.view()), 0);
    {
        // The spinner stays centred as the widget is resized.
        CallCenterWebView spinnerHost(nullptr, &window);
        spinnerHost.show();
        spinnerHost.showLoading();
        QCOMPARE(spinnerHost.loadingSpinner()->geometry(), QRect(200 - 25, 150 - 25, 50, 50));
        spinnerHost.resize(500, 360);
        QTRY_COMPARE(spinnerHost.loadingSpinner()->geometry(), QRect(250 - 25, 180 - 25, 50, 50));
    }
    view.showLoading();

    view.loadUrl(QStringLiteral("qrc:/callcenter/bridge.html"));
    // The page shows the widget, then asks to hide it and to close the view: both wait a second.
    QTRY_VERIFY_WITH_TIMEOUT(view.isVisible(), 20000);
    QTimer *hideTimer = nullptr;
    QTimer *destroyTimer = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((hideTimer = view.findChild<QTimer *>(QStringLiteral("hideTimer"))) &&
                                 (destroyTimer = view.findChild<QTimer *>(QStringLiteral("destroyTimer"))),
                             20000);
    QVERIFY(!view.loadingSpinner());
    QVERIFY(view.view()->isVisible());
    QCOMPARE(view.view()->title(), QStringLiteral("reached:"));
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    waitForPagePaint(&view);
    ZeWidgetShot::saveFromScreen(&view, QStringLiteral("CallCenterWebView"));
    QVERIFY(view.isVisible());
    QVERIFY(window.calls.isEmpty());
    _delays.fire(hideTimer);
    QVERIFY(!view.isVisible());
    _delays.fire(destroyTimer);
    QCOMPARE(window.calls, QStringList{"destoryCallCenterView"});
}

// The stand-in's own call-centre page, over HTTPS from its web server, steers the meeting
// window as the service's page does.
void tst_CallCenterPage::standInCallCentrePageOverHttps()
{
    TestMeetingWindow window;
    window.show();
    MeetingStateWidget *panel = window.panel;
    const QString page = QString::fromUtf8(OrvaSdkAdaptor::getInstance()->serverConfig().text10.c_str());
    QVERIFY(page.startsWith(QLatin1String("https://meeting.vemora.localhost:")));
    panel->loadCCCUrl(page + QStringLiteral("?uri=10001@vemora.test&customer_number=4000001&buttonType=windows"));
    QTRY_VERIFY_WITH_TIMEOUT(panel->isCallCenterLoaded(), 30000);
    QTRY_COMPARE_WITH_TIMEOUT(window.calls, QStringList{"showWebView"}, 30000);
    CallCenterPageView *view = panel->callCenterView();
    QTRY_COMPARE(view->title(), QStringLiteral("call-centre|shown"));
    QVERIFY(view->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    waitForPagePaint(&window);
    ZeWidgetShot::saveFromScreen(&window, QStringLiteral("MeetingStateWidget_standinCallCentre"));
    view->page()->runJavaScript(QStringLiteral("document.getElementById('hide').click();"));
    QTRY_COMPARE(window.calls, (QStringList{"showWebView", "hideWebView"}));
}

ZE_TEST_MAIN(tst_CallCenterPage)
#include "tst_CallCenterPage.moc"
