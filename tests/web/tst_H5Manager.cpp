#include "H5LoadWidget.h"
#include "H5Manager.h"
#include "WebLoadFailView.h"
#include "WebTestSupport.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeTestMain.h"
#include "ZeWebView.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWebEngineProfile>

using namespace WebKitTestSupport;
using namespace WebTestSupport;

namespace {

// Records what the manager hands to the desktop's browser, per scheme.
class ManagerUrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }
};

struct ManagerPageHost
{
    ManagerPageHost()
    {
        window.resize(640, 420);
        auto *layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        view = new ZeWebView(&window);
        layout->addWidget(view);
        window.show();
    }
    QWidget window;
    ZeWebView *view = nullptr;
};

// The single-page window the manager makes by itself, found among the top-level widgets.
H5LoadWidget *findHiddenLoadWidget()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<H5LoadWidget *>(widget); window && !window->isVisible())
            return window;
    }
    return nullptr;
}

} // namespace

// The page manager at start-up and shutdown, its relays and its browser route, and page links
// from real pages through the default profile: the service's pages and package pages reach the
// windows, a foreign site's do not.
class tst_H5Manager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void installsTheHandlerForEverySchemeInOrder();
    void linksThroughTheProfile_data();
    void linksThroughTheProfile();
    void linksThroughRedirectsAndTheBridge_data();
    void linksThroughRedirectsAndTheBridge();
    void browserRouteOpensWebAddressesOnly_data();
    void browserRouteOpensWebAddressesOnly();
    void closeTwice();

private:
    StandinTestClient _standin;
    WebControls _controls;
};

void tst_H5Manager::initTestCase()
{
    QString error;
    QVERIFY2(startServiceWithPackages(&_standin, &_controls, &error), qPrintable(error));
    H5Manager::init();
}

void tst_H5Manager::init()
{
    clearLog();
}

void tst_H5Manager::installsTheHandlerForEverySchemeInOrder()
{
    const QStringList expected{QStringLiteral("vemora"),          QStringLiteral("vantio-call"),
                               QStringLiteral("vantio-controlmeeting"), QStringLiteral("vantio-open"),
                               QStringLiteral("vantio-controllive"), QStringLiteral("vantio-playback"),
                               QStringLiteral("vantio-close")};
    QCOMPARE(MySchemeHandler::schemes(), expected);
    H5Manager *manager = H5Manager::getInstance();
    MySchemeHandler *handler = manager->schemeHandler();
    QVERIFY(handler);
    QCOMPARE(handler->parent(), manager);
    // The first view of the process, made before the hidden single-page window, finds every
    // scheme on the profile: start-up leaves the profile alone until a view needs it.
    ZeWebView firstView;
    for (const QString &scheme : expected)
        QCOMPARE(QWebEngineProfile::defaultProfile()->urlSchemeHandler(scheme.toLatin1()), handler);
    // The hidden single-page window comes by itself a moment after start-up, in the plain form,
    // and a second start changes nothing.
    QTRY_VERIFY(findHiddenLoadWidget());
    QCOMPARE(findHiddenLoadWidget(), manager->loadWidget());
    QVERIFY(!manager->loadWidget()->closesWhenScheduleFinishes());
    QVERIFY(!manager->loadWidget()->isVisible());
    H5LoadWidget *first = manager->loadWidget();
    H5Manager::init();
    QCOMPARE(manager->schemeHandler(), handler);
    QCOMPARE(manager->loadWidget(), first);
}

void tst_H5Manager::linksThroughTheProfile_data()
{
    QTest::addColumn<QString>("page");   // "service", "package" or "foreign"
    QTest::addColumn<QString>("link");   // an element id of the page, or a link the page opens
    QTest::addColumn<QString>("meeting"); // the manager's meeting start, "" for none
    QTest::addColumn<QString>("console"); // the manager's console start, "" for none
    QTest::newRow("service page: join") << "service"
                                        << "join" << "8000001|s-8000001" << "";
    QTest::newRow("service page: host") << "service"
                                        << "host" << "" << "s-8000001|8000001|Weekly product review";
    QTest::newRow("package page: join") << "package"
                                        << "vemora://call?cCode=%2B86-&number=13900000000" << "+86-13900000000|"
                                        << "";
    QTest::newRow("package page: console") << "package"
                                           << "vantio-controlmeeting://open?conferenceRoomNumber=6000001&title=Room"
                                           << "" << "|6000001|Room";
    QTest::newRow("foreign page: join") << "foreign"
                                        << "join" << "" << "";
    QTest::newRow("foreign page: host") << "foreign"
                                        << "host" << "" << "";
    QTest::newRow("foreign page: console") << "foreign"
                                           << "control" << "" << "";
}

void tst_H5Manager::linksThroughTheProfile()
{
    QFETCH(QString, page);
    QFETCH(QString, link);
    QFETCH(QString, meeting);
    QFETCH(QString, console);
    H5Manager *manager = H5Manager::getInstance();
    ZeCache::instance()->set(false, ZeCacheKey::useMicCameraMuteDefault());
    QStringList meetings;
    QStringList consoles;
    QList<bool> muteDefaultAtStart;
    QObject context;
    connect(manager, &H5Manager::sigMeetingStart, &context, [&](const QString &number, const QString &schedule) {
        meetings << number + QLatin1Char('|') + schedule;
        muteDefaultAtStart << ZeCache::instance()->getBool(ZeCacheKey::useMicCameraMuteDefault(), false);
    });
    connect(manager, &H5Manager::sigCompereStart, &context,
            [&](const QString &schedule, const QString &number, const QString &name) {
                consoles << QStringList{schedule, number, name}.join(QLatin1Char('|'));
            });
    QSignalSpy notices(manager, &H5Manager::sigOpenNotificationCenter);

    ManagerPageHost host;
    QUrl address;
    if (page == QLatin1String("service"))
        address = QUrl(serviceAddress(_controls, QStringLiteral("meeting.vemora.localhost"),
                                      QStringLiteral("/schedule/detail?id=s-8000001&securityKey=sk")));
    else if (page == QLatin1String("foreign"))
        address = QUrl(serviceAddress(_controls, QStringLiteral("pages.elsewhere.localhost"), QStringLiteral("/links.html")));
    else
        address = QUrl::fromLocalFile(
            QDir(QString::fromUtf8(OrvaSdkAdaptor::getInstance()
                                       ->getDynUpsModuleInfoWithType(OrvaSDK::ZeDynUpsModuleType(4), QString())
                                       .filePath.c_str()))
                .filePath(QStringLiteral("members.html")));
    QSignalSpy loaded(host.view, &QWebEngineView::loadFinished);
    host.view->load(address);
    QTRY_COMPARE(loaded.count(), 1);
    QVERIFY(loaded.first().first().toBool());
    const QString title = host.view->title();
    const QUrl shown = host.view->url();
    if (page == QLatin1String("service"))
        QTRY_COMPARE(elementText(host.view, QStringLiteral("title")), QStringLiteral("Weekly product review"));

    if (link.contains(QLatin1String("://")))
        runScript(host.view, QStringLiteral("location.href = '%1'; true").arg(link));
    else
        clickElement(host.view, link);

    if (page == QLatin1String("foreign")) {
        QTRY_VERIFY(!logged(QStringLiteral("refused a link of an untrusted page")).isEmpty());
    } else {
        QTRY_COMPARE(meetings.size() + consoles.size(), 1);
        QCOMPARE(meetings, meeting.isEmpty() ? QStringList() : QStringList{meeting});
        QCOMPARE(consoles, console.isEmpty() ? QStringList() : QStringList{console});
        if (!meeting.isEmpty())
            QCOMPARE(muteDefaultAtStart, QList<bool>{true});
    }
    // Nothing else was relayed, and the page stays where it was: the same document answers (a
    // round trip through the page, after the aborted request), without a failure panel.
    const QString marker = runScript(host.view, QStringLiteral("document.title")).toString();
    QCOMPARE(marker, title);
    QCOMPARE(meetings.size() + consoles.size(), page == QLatin1String("foreign") ? 0 : 1);
    QCOMPARE(notices.count(), 0);
    QCOMPARE(host.view->url(), shown);
    QVERIFY(!host.view->loadFailView() || !host.view->loadFailView()->isVisible());
}

void tst_H5Manager::linksThroughRedirectsAndTheBridge_data()
{
    QTest::addColumn<QString>("start");   // the address the program loads: host and path
    QTest::addColumn<QString>("moveOn");  // where the page's own script then sends it ("" to stay)
    QTest::addColumn<bool>("viaBridge");  // the page then writes a join link into the bridge's address
    QTest::addColumn<QString>("meeting"); // the manager's meeting start, "" for none
    const auto redirect = [this](const char *host, const char *number) {
        return serviceAddress(_controls, QLatin1String(host),
                              QStringLiteral("/redirect?to=") + QString::fromLatin1(QUrl::toPercentEncoding(
                                  QStringLiteral("vemora://call?number=%1").arg(QLatin1String(number)))));
    };
    const QString foreignProbe = serviceAddress(_controls, QStringLiteral("pages.elsewhere.localhost"),
                                                QStringLiteral("/probe.html"));
    const QString serviceProbe = serviceAddress(_controls, QStringLiteral("meeting.vemora.localhost"),
                                                QStringLiteral("/probe.html"));
    QTest::newRow("foreign page writes the bridge's address") << foreignProbe << "" << true << "";
    QTest::newRow("the program's load of a foreign redirect")
        << redirect("pages.elsewhere.localhost", "8000004") << "" << false << "";
    QTest::newRow("service page through a foreign redirect")
        << serviceProbe << redirect("pages.elsewhere.localhost", "8000005") << false << "";
    QTest::newRow("foreign page through a service redirect")
        << foreignProbe << redirect("meeting.vemora.localhost", "8000006") << false << "";
    QTest::newRow("the program's load of a service redirect")
        << redirect("meeting.vemora.localhost", "8000007") << "" << false << "8000007|";
    QTest::newRow("service page through a service redirect")
        << serviceProbe << redirect("meeting.vemora.localhost", "8000008") << false << "8000008|";
}

// Who asked for a link decides, however it reached the handler: the program's own load and the
// service's pages start meetings, through redirects too; a page from elsewhere, a redirect from
// one, and a page writing into the bridge start nothing.
void tst_H5Manager::linksThroughRedirectsAndTheBridge()
{
    QFETCH(QString, start);
    QFETCH(QString, moveOn);
    QFETCH(bool, viaBridge);
    QFETCH(QString, meeting);
    H5Manager *manager = H5Manager::getInstance();
    QStringList meetings;
    QObject context;
    connect(manager, &H5Manager::sigMeetingStart, &context, [&](const QString &number, const QString &schedule) {
        meetings << number + QLatin1Char('|') + schedule;
    });
    ManagerPageHost host;
    QSignalSpy loaded(host.view, &QWebEngineView::loadFinished);
    host.view->load(QUrl(start));
    QTRY_VERIFY_WITH_TIMEOUT(!loaded.isEmpty(), 20000);
    // A probe page has looked for its bridge once its bridge script marked the page.
    const QString looked = QStringLiteral("document.documentElement.getAttribute('data-bridge') || ''");
    if (start.endsWith(QLatin1String("/probe.html")))
        QTRY_VERIFY_WITH_TIMEOUT(!runScript(host.view, looked).toString().isEmpty(), 20000);
    if (viaBridge) {
        // The bridge of a page from elsewhere is no way into the view: there is none.
        const QString found = runScript(host.view, QStringLiteral("(function () {"
                                                                  "  if (!window.qtBridge) return 'none';"
                                                                  "  qtBridge.url = 'vemora://call?number=8000003';"
                                                                  "  return 'bridge'; })()"))
                                  .toString();
        QCOMPARE(found, QStringLiteral("none"));
    }
    if (!moveOn.isEmpty())
        runScript(host.view, QStringLiteral("location.href = '%1'; true").arg(moveOn));
    if (meeting.isEmpty()) {
        if (!viaBridge)
            QTRY_VERIFY_WITH_TIMEOUT(!logged(QStringLiteral("MySchemeHandler refused a link")).isEmpty(), 20000);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(meetings.size(), 1, 20000);
        QCOMPARE(meetings, QStringList{meeting});
    }
    // A round trip through the page: nothing more came meanwhile.
    runScript(host.view, QStringLiteral("true"));
    QCOMPARE(meetings, meeting.isEmpty() ? QStringList() : QStringList{meeting});
    // The refusals name no number.
    for (const QString &line : logged(QStringLiteral("refused a link")))
        QVERIFY2(!line.contains(QLatin1String("800000")), qPrintable(line));
}

void tst_H5Manager::browserRouteOpensWebAddressesOnly_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << QStringLiteral("https://example.com/download?id=1") << true;
    QTest::newRow("http") << QStringLiteral("http://example.com/a") << true;
    QTest::newRow("local file") << QStringLiteral("file:///etc/passwd") << false;
    QTest::newRow("script") << QStringLiteral("javascript:alert(1)") << false;
    QTest::newRow("our own scheme") << QStringLiteral("vemora://call?number=1") << false;
    QTest::newRow("web address without host") << QStringLiteral("https:///path") << false;
    QTest::newRow("ftp") << QStringLiteral("ftp://example.com/a") << false;
    QTest::newRow("empty") << QString() << false;
}

void tst_H5Manager::browserRouteOpensWebAddressesOnly()
{
    QFETCH(QString, address);
    QFETCH(bool, opened);
    ManagerUrlRecorder recorder;
    const QStringList schemes{QStringLiteral("https"),      QStringLiteral("http"),   QStringLiteral("file"),
                              QStringLiteral("javascript"), QStringLiteral("vemora"), QStringLiteral("ftp")};
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &recorder, "open");
    H5Manager *manager = H5Manager::getInstance();
    QSignalSpy relayed(manager, &H5Manager::sigFileDownloadUrl);
    QSignalSpy meetings(manager, &H5Manager::sigMeetingStart);
    const QString link =
        QStringLiteral("vemora://openbrowser?url=") + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(address.toUtf8().toBase64())));
    QVERIFY(manager->schemeHandler()->handle(QUrl(link), QUrl(QStringLiteral("https://meeting.vemora.localhost"))));
    QCOMPARE(recorder.opened, opened ? QList<QUrl>{QUrl(address)} : QList<QUrl>());
    QCOMPARE(relayed.count(), 0);
    QCOMPARE(meetings.count(), 0);
    for (const QString &scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
}

void tst_H5Manager::closeTwice()
{
    H5Manager *manager = H5Manager::getInstance();
    QPointer<H5LoadWidget> window = manager->loadWidget();
    QVERIFY(window);
    H5Manager::close();
    QVERIFY(!manager->loadWidget());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!window);
    H5Manager::close();
    QCOMPARE(logged(QStringLiteral("H5Manager::close")).size(), 1);
    // The handler stays installed for the pages that remain.
    QCOMPARE(QWebEngineProfile::defaultProfile()->urlSchemeHandler("vemora"), manager->schemeHandler());
}

ZE_TEST_MAIN(tst_H5Manager)
#include "tst_H5Manager.moc"
