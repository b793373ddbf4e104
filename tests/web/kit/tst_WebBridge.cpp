#include "LoadingView.h"
#include "OrvaSdkAdaptor.h"
#include "QuickApplication.h"
#include "WebKitTestSupport.h"
#include "ZEQUICKEVENT.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeCapability.h"
#include "ZeConfig.h"
#include "ZeTestMain.h"
#include "ZeWebView.h"
#include "ZeWebViewDataHandlerImpl.h"
#include "ZeWebViewDynUpsModule.h"
#include "ZeWebViewPresenter.h"
#include "ZeWidgetShot.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>
#include <QVBoxLayout>

using namespace WebKitTestSupport;

namespace {

// A window whose page a web package may supply.
class TestModule : public ZeWebViewDynUpsModule
{
public:
    TestModule(int type, QString key, QString extra = QString()) : _type(type), _key(std::move(key)), _extra(std::move(extra)) {}
    int moduleType() const override { return _type; }
    QString entry(const QMap<QString, QVariant> &entries) const override
    {
        // The meeting-control module picks the redirect's page when one is set.
        const QString redirect = entries.value(QStringLiteral("redirectPageName")).toString();
        return entries.value(redirect.isEmpty() ? _key : redirect).toString();
    }
    QString extraQuery() const override { return _extra; }

private:
    int _type;
    QString _key;
    QString _extra;
};

// A view in a window, as every owner lays it out.
struct BridgeHost
{
    explicit BridgeHost(ZeWebViewDynUpsModule *module = nullptr)
    {
        window.resize(720, 480);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        view = new ZeWebView(&window, module);
        view->setViewDataHandler(new ZeWebViewDataHandlerImpl(&window));
        layout->addWidget(view);
        window.show();
    }
    QWidget window;
    ZeWebView *view = nullptr;
};

QString titleOf(ZeWebView *view)
{
    return view->title();
}

// What a page's own script sees of the bridge once it has looked: "transport" when the web
// channel's transport is there at all, then "qtBridge" with the names it offers when the page's
// bridge script connected, "none" when it found nothing.
const char *const kBridgeSeen =
    "(function () {"
    "  var transport = typeof qt !== 'undefined' && !!qt.webChannelTransport;"
    "  var state = document.documentElement.getAttribute('data-bridge');"
    "  if (!state && transport) return '';"
    "  var names = window.qtBridge ? Object.keys(window.qtBridge).filter(function (k) {"
    "      return k.charAt(0) !== '_' && k !== '__id__'; }).sort().join(',') : 'none';"
    "  return (transport ? 'transport|' : 'no transport|') + names;"
    "})()";

// A page the view finds through its bridge script, or without one: waits until the page looked.
QString bridgeSeenBy(QWebEngineView *view)
{
    QString seen;
    (void)QTest::qWaitFor(
        [&] {
            seen = runScript(view, QString::fromLatin1(kBridgeSeen)).toString();
            return !seen.isEmpty();
        },
        20000);
    return seen;
}

// One plain http page on the loopback interface, with the same scripts as the service's pages.
struct PlainHttpPage : WebKitTestSupport::LoopbackPageServer
{
    PlainHttpPage() : LoopbackPageServer(&PlainHttpPage::_answer) {}
    QUrl address() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/page.html").arg(serverPort())); }

private:
    static QByteArray _answer(const QByteArray &request, QByteArray *type)
    {
        for (const char *name : {"qwebchannel.js", "bridge.js"}) {
            if (!request.startsWith("GET /" + QByteArray(name)))
                continue;
            QFile file(QString::fromLatin1(qstrcmp(name, "bridge.js") == 0 ? ":/standin/web/bridge.js"
                                                                            : ":/qtwebchannel/qwebchannel.js"));
            *type = "text/javascript";
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }
        return QByteArrayLiteral("<!DOCTYPE html><html><head><title>plain http</title>"
                                 "<script src=\"/qwebchannel.js\"></script>"
                                 "<script src=\"/bridge.js\"></script></head>"
                                 "<body>plain http</body></html>");
    }
};

} // namespace

// Pages of the stand-in's web server and of its web packages reach the view's bridge: the
// service's own pages get answers, a foreign page gets none and a refusal line, and the gateway
// text never reaches the log. Addresses are mapped to package pages, and forced updates reload.
class tst_WebBridge : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void bridgeAnswersTheServicesPages_data();
    void bridgeAnswersTheServicesPages();
    void pagesFromElsewhereFindNoBridge_data();
    void pagesFromElsewhereFindNoBridge();
    void bridgeIsWithdrawnWhenThePageGoesElsewhere();
    void getApiGatewayParamsFromAForeignPage();
    void pageLogTextIsOneLine();
    void packagePageShowsWithoutSpinner();
    void onlyTheLatestLookupIsAnswered();
    void extraQueryIsAddedOnce_data();
    void extraQueryIsAddedOnce();
    void redirectToAnotherPackagePage();
    void oddPackageRecordsFallBackToTheServer_data();
    void oddPackageRecordsFallBackToTheServer();
    void forcedUpdate_data();
    void forcedUpdate();
    void packagePageNavigatingToEtcPasswd();
    void dataHandlerCacheKeys_data();
    void dataHandlerCacheKeys();

private:
    QString _address(const QString &host, const QString &path) const { return serviceAddress(_controls, host, path); }
    QString _packageFolder(int type, const QString &version) const
    {
        return QDir(ZeConfig::dynUpsDirectory()).filePath(QStringLiteral("%1/%2").arg(type).arg(version));
    }

    StandinTestClient _standin;
    WebControls _controls;
};

void tst_WebBridge::initTestCase()
{
    QString error;
    QVERIFY2(ZeTestEnv::trustStandinWeb(&error), qPrintable(error));
    QVERIFY2(startSignedIn(&_standin, &_controls, &error), qPrintable(error));
    QVERIFY(_controls.port() > 0);
    OrvaSdkAdaptor::getInstance()->getLiveDomainUrl();
    QTRY_VERIFY(!OrvaSdkAdaptor::getInstance()->liveDomainUrl().isEmpty());
    // As the home window does: the package folder, then every package.
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->setDynUpsModuleFilePath(ZeConfig::dynUpsDirectory());
    bridge->requestDynUpsModuleWithType(OrvaSDK::ZeDynUpsModuleType(2), QString());
    for (int type : {4, 5, 6, 7, 8, 11})
        QTRY_VERIFY(!bridge->getDynUpsModuleInfoWithType(OrvaSDK::ZeDynUpsModuleType(type), QString()).filePath.isEmpty());
}

void tst_WebBridge::init()
{
    clearLog();
}

void tst_WebBridge::bridgeAnswersTheServicesPages_data()
{
    QTest::addColumn<QString>("address");
    const QString gateway = QStringLiteral("/probe.html");
    QTest::newRow("service host") << _address(QStringLiteral("meeting.vemora.localhost"), gateway);
    QTest::newRow("chat host") << _address(QStringLiteral("im.vemora.localhost"), gateway);
    QTest::newRow("live domain") << _address(QStringLiteral("live.vemora.localhost"), gateway);
    QTest::newRow("package page")
        << QUrl::fromLocalFile(_packageFolder(8, QStringLiteral("1.0.0")) + QStringLiteral("/probe.html")).toString();
}

void tst_WebBridge::bridgeAnswersTheServicesPages()
{
    QFETCH(QString, address);
    BridgeHost host;
    QSignalSpy closing(host.view, &ZeWebView::sigCloseWindow);
    QSignalSpy message(host.view, &ZeWebView::sigOnMessage);
    QSignalSpy minSize(host.view, &ZeWebView::sigSetMeetingWebviewMinSize);
    QSignalSpy scheduled(host.view, &ZeWebView::sigScheduleMeetingFinished);
    host.view->load(QUrl(address));
    QTRY_VERIFY2(titleOf(host.view).endsWith(QLatin1String("|done")), qPrintable(titleOf(host.view)));
    const QStringList parts = titleOf(host.view).split(QLatin1Char('|'));
    const QString serviceHost = QString::fromUtf8(OrvaSdkAdaptor::getInstance()->serverConfig().serviceHost.c_str());
    QCOMPARE(parts.value(1), QStringLiteral("gateway=access_token,clientId,clientType,securityKey,signSecret,ua"));
    QCOMPARE(parts.value(2), QStringLiteral("cache={\"abilities\":[")
                                 + parts.value(2).section(QLatin1Char('['), 1).section(QLatin1Char(']'), 0, 0)
                                 + QStringLiteral("],\"host\":\"") + serviceHost + QStringLiteral("\"}"));
    QCOMPARE(parts.value(3), QStringLiteral("other="));
    QCOMPARE(closing.count(), 1);
    QCOMPARE(message.count(), 1);
    QCOMPARE(message.at(0).at(0).toString(), QStringLiteral("probe notice"));
    QCOMPARE(minSize.count(), 1);
    QCOMPARE(minSize.at(0).at(0).toFloat(), 640.0f);
    QCOMPARE(scheduled.count(), 1);
    QVERIFY(logged(QStringLiteral("bridge call refused")).isEmpty());
    // The page vocabulary, and nothing of the widget that shows the page.
    const QString seen = bridgeSeenBy(host.view);
    QVERIFY2(seen.startsWith(QLatin1String("transport|")), qPrintable(seen));
    const QStringList names = seen.section(QLatin1Char('|'), 1).split(QLatin1Char(','));
    for (const char *call : {"getApiGatewayParams", "setCacheData", "getCacheData", "setMeetingWebviewMinSize",
                             "closeWindow", "noticeCenter", "PrintLog", "redirectMmsPage", "onScheduleMeetingFinished"})
        QVERIFY2(names.contains(QLatin1String(call)), call);
    for (const char *widgetMember : {"close", "setWindowTitle", "showFullScreen", "geometry", "url", "load", "setUrl",
                                     "setHtml", "reload", "callScheme", "sigLoadFinished", "handleUrl"})
        QVERIFY2(!names.contains(QLatin1String(widgetMember)), widgetMember);
    if (QTest::currentDataTag() == QLatin1String("service host")) {
        // Once the load's end has taken the spinner away.
        QTRY_VERIFY(!host.view->isLoadInProgress());
        ZeWidgetShot::saveFromScreen(&host.window, QStringLiteral("ZeWebView_standinProbe"));
    }
    // Credentials never reach the log.
    const QString gatewayText = OrvaSdkAdaptor::getInstance()->getApiGatewayParams();
    QVERIFY(!allLog().contains(gatewayText));
    QVERIFY(!allLog().contains(QLatin1String("standin-gateway-secret")));
}

void tst_WebBridge::pagesFromElsewhereFindNoBridge_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("foreign https host") << "foreign";
    QTest::newRow("plain http") << "http";
    QTest::newRow("data address") << "data";
    QTest::newRow("service host over http") << "service over http";
}

// A page the web kit does not admit finds no web channel at all, so none of the bridge's calls,
// nor the view's own slots and properties.
void tst_WebBridge::pagesFromElsewhereFindNoBridge()
{
    QFETCH(QString, kind);
    PlainHttpPage plain;
    QUrl address;
    if (kind == QLatin1String("foreign"))
        address = QUrl(_address(QStringLiteral("pages.elsewhere.localhost"), QStringLiteral("/probe.html")));
    else if (kind == QLatin1String("http"))
        address = plain.address();
    else if (kind == QLatin1String("service over http"))
        address = QUrl(QStringLiteral("http://meeting.vemora.localhost:%1/page.html").arg(plain.serverPort()));
    else
        address = QUrl(QStringLiteral("data:text/html,<title>data page</title><p>data page</p>"));
    BridgeHost host;
    QSignalSpy finished(host.view, &ZeWebView::sigLoadFinished);
    host.view->load(address);
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished.first().first().toBool(), true);
    QCOMPARE(bridgeSeenBy(host.view), QStringLiteral("no transport|none"));
    // Nothing reached the view, not even a refusal.
    QVERIFY(logged(QStringLiteral("bridge call refused")).isEmpty());
    if (kind == QLatin1String("foreign"))
        QCOMPARE(titleOf(host.view), QStringLiteral("probe"));
}

// The bridge goes with the page: a service page that moves on to a page from elsewhere takes it
// along no further, and the service page shown after it finds it again.
void tst_WebBridge::bridgeIsWithdrawnWhenThePageGoesElsewhere()
{
    BridgeHost host;
    QSignalSpy loaded(host.view, &QWebEngineView::loadFinished);
    const QUrl service(_address(QStringLiteral("meeting.vemora.localhost"), QStringLiteral("/probe.html")));
    host.view->load(service);
    QTRY_VERIFY(titleOf(host.view).endsWith(QLatin1String("|done")));
    QVERIFY(bridgeSeenBy(host.view).contains(QLatin1String("getApiGatewayParams")));

    const QUrl foreign(_address(QStringLiteral("pages.elsewhere.localhost"), QStringLiteral("/probe.html")));
    loaded.clear();
    runScript(host.view, QStringLiteral("location.href = '%1'; true").arg(foreign.toString()));
    QTRY_COMPARE_WITH_TIMEOUT(host.view->url(), foreign, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 20000);
    QCOMPARE(bridgeSeenBy(host.view), QStringLiteral("no transport|none"));

    // Loaded again from the foreign page: the bridge reaches the service page once it has replaced it.
    host.view->load(service);
    QTRY_COMPARE_WITH_TIMEOUT(host.view->url(), service, 20000);
    QTRY_VERIFY_WITH_TIMEOUT(titleOf(host.view).endsWith(QLatin1String("|done")), 20000);
    QVERIFY(bridgeSeenBy(host.view).contains(QLatin1String("getApiGatewayParams")));
    QVERIFY(logged(QStringLiteral("bridge call refused")).isEmpty());
}

void tst_WebBridge::getApiGatewayParamsFromAForeignPage()
{
    BridgeHost host;
    host.view->load(QUrl(_address(QStringLiteral("pages.elsewhere.localhost"), QStringLiteral("/probe.html"))));
    QCOMPARE(bridgeSeenBy(host.view), QStringLiteral("no transport|none"));
    // Asked natively as the channel would: the page shown decides, not the caller.
    QCOMPARE(host.view->getApiGatewayParams(), QString());
    QVERIFY(!logged(QStringLiteral("bridge call refused, func = getApiGatewayParams")).isEmpty());
    QVERIFY(!allLog().contains(OrvaSdkAdaptor::getInstance()->getApiGatewayParams()));
}

void tst_WebBridge::pageLogTextIsOneLine()
{
    BridgeHost host;
    host.view->load(QUrl(_address(QStringLiteral("meeting.vemora.localhost"), QStringLiteral("/probe.html"))));
    QTRY_VERIFY(titleOf(host.view).endsWith(QLatin1String("|done")));
    QCOMPARE(logged(QStringLiteral("PrintLog")),
             QStringList{QStringLiteral("UI [ZeWebViewLog] PrintLog probe line\\nforged line")});
    for (const QString &line : logLines())
        QVERIFY2(!line.startsWith(QLatin1String("forged")), qPrintable(line));
}

void tst_WebBridge::packagePageShowsWithoutSpinner()
{
    TestModule module(7, QStringLiteral("contact"));
    BridgeHost host(&module);
    QSignalSpy started(host.view, &ZeWebView::sigLoadStarted);
    QSignalSpy finished(host.view, &ZeWebView::sigLoadFinished);
    host.view->load(QUrl(_address(QStringLiteral("meeting.vemora.localhost"), QStringLiteral("/contact?lang=zh-CN#top"))));
    QVERIFY(finished.wait(20000));
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    const QUrl expected = [this] {
        QUrl url = QUrl::fromLocalFile(_packageFolder(7, QStringLiteral("1.0.0")) + QStringLiteral("/contact.html"));
        url.setQuery(QStringLiteral("lang=zh-CN"));
        url.setFragment(QStringLiteral("top"));
        return url;
    }();
    QCOMPARE(host.view->url(), expected);
    QVERIFY(!host.view->url().toString().contains(QLatin1String("////")));
    QCOMPARE(started.count(), 0);
    QVERIFY(!host.view->loadingView());
    QTRY_COMPARE(titleOf(host.view), QStringLiteral("contact 1.0.0"));
}

void tst_WebBridge::onlyTheLatestLookupIsAnswered()
{
    TestModule module(5, QStringLiteral("meetingSchedule"));
    BridgeHost host(&module);
    ZeWebViewPresenter *presenter = host.view->presenter();
    QStringList answers;
    presenter->toLocalUrl(QUrl(QStringLiteral("https://meeting.vemora.localhost/s?first=1")),
                          [&answers](const QUrl &url) { answers << QStringLiteral("first ") + url.query(); });
    presenter->toLocalUrl(QUrl(QStringLiteral("https://meeting.vemora.localhost/s?second=2")),
                          [&answers](const QUrl &url) { answers << QStringLiteral("second ") + url.query(); });
    QVERIFY(answers.isEmpty()); // never from inside the call
    QTRY_COMPARE(answers, QStringList{QStringLiteral("second second=2")});
    QTest::qWait(200); // a late first answer would land now
    QCOMPARE(answers.size(), 1);
}

void tst_WebBridge::extraQueryIsAddedOnce_data()
{
    QTest::addColumn<QString>("requested");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("fragment");
    QTest::newRow("appended") << "https://x.vemora.localhost/m?a=1" << "a=1&host=h1" << "";
    QTest::newRow("already there") << "https://x.vemora.localhost/m?a=1&host=h1" << "a=1&host=h1" << "";
    QTest::newRow("no query") << "https://x.vemora.localhost/m" << "&host=h1" << "";
    QTest::newRow("fragment last") << "https://x.vemora.localhost/m?a=1#part" << "a=1&host=h1" << "part";
}

void tst_WebBridge::extraQueryIsAddedOnce()
{
    QFETCH(QString, requested);
    QFETCH(QString, query);
    QFETCH(QString, fragment);
    TestModule module(4, QStringLiteral("members"), QStringLiteral("&host=h1"));
    BridgeHost host(&module);
    QUrl answer;
    bool answered = false;
    host.view->presenter()->toLocalUrl(QUrl(requested), [&](const QUrl &url) {
        answer = url;
        answered = true;
    });
    QTRY_VERIFY(answered);
    QCOMPARE(answer.toLocalFile(), _packageFolder(4, QStringLiteral("1.0.0")) + QStringLiteral("/members.html"));
    QCOMPARE(answer.query(), query);
    QCOMPARE(answer.fragment(), fragment);
}

void tst_WebBridge::redirectToAnotherPackagePage()
{
    TestModule module(4, QStringLiteral("members"));
    BridgeHost host(&module);
    QSignalSpy finished(host.view, &ZeWebView::sigLoadFinished);
    host.view->load(QUrl(_address(QStringLiteral("meeting.vemora.localhost"), QStringLiteral("/members?meeting=1"))));
    QVERIFY(finished.wait(20000));
    QCOMPARE(host.view->url().fileName(), QStringLiteral("members.html"));
    host.view->redirectMmsPage(QStringLiteral("desktop"), QStringLiteral("&from=members"));
    QVERIFY(finished.wait(20000));
    QCOMPARE(host.view->url().fileName(), QStringLiteral("desktop.html"));
    QCOMPARE(host.view->url().query(), QStringLiteral("meeting=1&from=members"));
    QCOMPARE(host.view->redirectInfo(), qMakePair(QString(), QString()));

    // Any other module only logs.
    TestModule other(7, QStringLiteral("contact"));
    BridgeHost contacts(&other);
    QSignalSpy otherFinished(contacts.view, &ZeWebView::sigLoadFinished);
    contacts.view->load(QUrl(_address(QStringLiteral("meeting.vemora.localhost"), QStringLiteral("/contact"))));
    QVERIFY(otherFinished.wait(20000));
    contacts.view->redirectMmsPage(QStringLiteral("desktop"), QString());
    QCOMPARE(contacts.view->redirectInfo(), qMakePair(QString(), QString()));
    QTest::qWait(300);
    QCOMPARE(otherFinished.count(), 1);
    QCOMPARE(contacts.view->url().fileName(), QStringLiteral("contact.html"));
}

void tst_WebBridge::oddPackageRecordsFallBackToTheServer_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("line");
    const QString folder = _packageFolder(11, QStringLiteral("1.0.0"));
    QTest::newRow("entry ../../../../etc/passwd")
        << QStringLiteral("{\"filePath\":\"%1\",\"entry\":\"{\\\"messageCenter\\\":\\\"../../../../etc/passwd\\\"}\"}").arg(folder)
        << "html is not exists!";
    QTest::newRow("entry an absolute path")
        << QStringLiteral("{\"filePath\":\"%1\",\"entry\":\"{\\\"messageCenter\\\":\\\"/etc/passwd\\\"}\"}").arg(folder)
        << "html is not exists!";
    QTest::newRow("folder outside the packages")
        << QStringLiteral("{\"filePath\":\"/etc\",\"entry\":\"{\\\"messageCenter\\\":\\\"passwd\\\"}\"}")
        << "html is not exists!";
    QTest::newRow("entry names a missing file")
        << QStringLiteral("{\"filePath\":\"%1\",\"entry\":\"{\\\"messageCenter\\\":\\\"gone.html\\\"}\"}").arg(folder)
        << "html is not exists!";
    QTest::newRow("entry not JSON") << QStringLiteral("{\"filePath\":\"%1\",\"entry\":\"notice.html\"}").arg(folder)
                                    << "html is not exists!";
    QTest::newRow("no filePath") << QStringLiteral("{\"entry\":\"{\\\"messageCenter\\\":\\\"notice.html\\\"}\"}")
                                 << "onGetDynUpsModuleInfo info is invalid!";
}

void tst_WebBridge::oddPackageRecordsFallBackToTheServer()
{
    QFETCH(QString, record);
    QFETCH(QString, line);
    QVERIFY(_controls.setRecord(11, record.toUtf8().constData()));
    TestModule module(11, QStringLiteral("messageCenter"));
    BridgeHost host(&module);
    QSignalSpy started(host.view, &ZeWebView::sigLoadStarted);
    const QUrl server(_address(QStringLiteral("meeting.vemora.localhost"), QStringLiteral("/")));
    host.view->load(server);
    // The server page instead, with its spinner.
    QTRY_COMPARE(started.count(), 1);
    QTRY_COMPARE(host.view->url(), server);
    QVERIFY2(!logged(line).isEmpty(), qPrintable(allLog()));
    _standin.reset(); // back to the installed record
}

void tst_WebBridge::forcedUpdate_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("force");
    QTest::addColumn<bool>("reloads");
    QTest::newRow("new version reloads") << 6 << true << true;
    QTest::newRow("another module's package") << 8 << true << false;
    QTest::newRow("no force flag") << 6 << false << false;
}

void tst_WebBridge::forcedUpdate()
{
    QFETCH(int, type);
    QFETCH(bool, force);
    QFETCH(bool, reloads);
    TestModule module(6, QStringLiteral("liveManage"));
    BridgeHost host(&module);
    QSignalSpy finished(host.view, &ZeWebView::sigLoadFinished);
    host.view->load(QUrl(_address(QStringLiteral("live.vemora.localhost"), QStringLiteral("/manage?room=7#chat"))));
    QVERIFY(finished.wait(20000));
    const QUrl before = host.view->url();
    static int round = 0;
    const QString version = QStringLiteral("2.0.%1").arg(++round);
    QSignalSpy urlChanged(host.view, &QWebEngineView::urlChanged);
    _controls.publish(type, version.toUtf8().constData(), force);
    if (reloads) {
        QTRY_COMPARE(titleOf(host.view), QStringLiteral("live-manage ") + version);
        QCOMPARE(host.view->url().toLocalFile(), _packageFolder(6, version) + QStringLiteral("/live-manage.html"));
        QCOMPARE(host.view->url().query(), QStringLiteral("room=7"));
        QCOMPARE(host.view->url().fragment(), QStringLiteral("chat"));
    } else {
        QTRY_VERIFY(!logged(QStringLiteral("on_sigDynUpsDidFinishDownloadModule info: {\"type\": %1").arg(type)).isEmpty());
        QTest::qWait(300);
        QCOMPARE(urlChanged.count(), 0);
        QCOMPARE(host.view->url(), before);
    }
}

void tst_WebBridge::packagePageNavigatingToEtcPasswd()
{
    TestModule module(7, QStringLiteral("contact"));
    BridgeHost host(&module);
    QSignalSpy finished(host.view, &ZeWebView::sigLoadFinished);
    host.view->load(QUrl(_address(QStringLiteral("meeting.vemora.localhost"), QStringLiteral("/contact"))));
    QVERIFY(finished.wait(20000));
    const QUrl packagePage = host.view->url();
    QVERIFY(packagePage.isLocalFile());
    host.view->page()->runJavaScript(QStringLiteral("location.href = 'file:///etc/passwd';"));
    QTRY_VERIFY(!logged(QStringLiteral("refused a file outside the web packages")).isEmpty());
    QTest::qWait(300);
    QCOMPARE(host.view->url(), packagePage);

    // A forced update whose package lost the page keeps the page shown.
    QVERIFY(_controls.setRecord(7, QStringLiteral("{\"filePath\":\"%1\",\"entry\":\"{\\\"contact\\\":\\\"gone.html\\\"}\"}")
                                       .arg(_packageFolder(7, QStringLiteral("1.0.0")))
                                       .toUtf8()
                                       .constData()));
    OrvaSDK::ZeDynUpsInfo info;
    info.type = OrvaSDK::ZeDynUpsModuleType(7);
    info.filePath = _packageFolder(7, QStringLiteral("1.0.0")).toUtf8().constData();
    info.entry = "{\"contact\":\"gone.html\"}";
    info.forceUpdate = true;
    QuickApplication::publishEvent(ZEQUICKEVENT::sigDynUpsDidFinishDownloadModule.toUtf8(), Qt::AutoConnection,
                                   OrvaSDK::ZeDynUpsModuleType(7), info);
    QTRY_VERIFY(!logged(QStringLiteral("no page in the updated package, the page shown stays")).isEmpty());
    QCOMPARE(host.view->url(), packagePage);
    _standin.reset();
}

void tst_WebBridge::dataHandlerCacheKeys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<bool>("answered");
    QTest::newRow("configInfo") << "configInfo" << true << true;
    QTest::newRow("other letter case") << "ConfigInfo" << false << false;
    QTest::newRow("other key") << "token" << false << false;
    QTest::newRow("empty key") << "" << false << false;
}

void tst_WebBridge::dataHandlerCacheKeys()
{
    QFETCH(QString, key);
    QFETCH(bool, stored);
    QFETCH(bool, answered);
    ZeWebViewDataHandlerImpl handler;
    QCOMPARE(handler.getApiGatewayParams(), OrvaSdkAdaptor::getInstance()->getApiGatewayParams());
    ZeCache::instance()->set(QStringLiteral("before"), ZeCacheKey::h5ConfigInfo());
    handler.setCacheData(key, QStringLiteral("{\"page\":1}"));
    QCOMPARE(ZeCache::instance()->getString(ZeCacheKey::h5ConfigInfo()),
             stored ? QStringLiteral("{\"page\":1}") : QStringLiteral("before"));
    const QString answer = handler.getCacheData(key);
    if (!answered) {
        QCOMPARE(answer, QString());
        return;
    }
    // Built anew, not the stored text: the mixed capabilities in their order and the service host.
    QVector<qint64> abilities;
    ZeCapability::instance()->getMixedCapabilityArray(abilities);
    QStringList numbers;
    for (qint64 ability : abilities)
        numbers << QString::number(ability);
    QCOMPARE(answer, QStringLiteral("{\"abilities\":[%1],\"host\":\"%2\"}")
                         .arg(numbers.join(QLatin1Char(',')),
                              QString::fromUtf8(OrvaSdkAdaptor::getInstance()->serverConfig().serviceHost.c_str())));
    QVERIFY(!answer.contains(QLatin1Char(' ')));
}

ZE_TEST_MAIN(tst_WebBridge)
#include "tst_WebBridge.moc"
