#include "SideBarWindow.h"
#include "UILogImpl.h"
#include "ZeConfig.h"
#include "ZeWebView.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHostAddress>
#include <QImage>
#include <QScreen>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QWebEngineView>

namespace {

QStringList g_log;

void captureLine(const char *line)
{
    g_log << QString::fromUtf8(line);
}

// Serves one small live-management page on the loopback interface, so that the panel loads a
// real web address without the network.
class LocalPage : public QTcpServer
{
public:
    LocalPage()
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                socket->setParent(this);
                connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    // One request per connection; the page is the same for every path.
                    if (!socket->readAll().contains("\r\n\r\n"))
                        return;
                    const QByteArray body =
                        QStringLiteral("<html><head><title>直播管理</title></head><body style=\"background: rgb(36, "
                                       "41, 54); color: white; font: 16px sans-serif\">"
                                       "<h3>直播管理</h3><p>Live management</p></body></html>")
                            .toUtf8();
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nConnection: close\r\n"
                                  "Content-Length: "
                                  + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
            }
        });
    }
};

} // namespace

// The live side panel on the web engine: its package facts, what it loads and what it refuses.
class tst_SideBarWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void moduleFacts();
    void loadsAWebAddress();
    void failedLoadIsLogged();
    void loadsAPackagePage();
    void refusesWhatIsNotAWebAddress_data();
    void refusesWhatIsNotAWebAddress();
};

void tst_SideBarWindow::initTestCase()
{
    ZeLogSink::install(&captureLine);
}

void tst_SideBarWindow::init()
{
    g_log.clear();
}

void tst_SideBarWindow::moduleFacts()
{
    SideBarWindow panel;
    QCOMPARE(panel.moduleType(), 6);
    QCOMPARE(panel.extraQuery(), QString());
    QCOMPARE(panel.entry({{QStringLiteral("liveManage"), QStringLiteral("live/manage.html")},
                          {QStringLiteral("other"), QStringLiteral("x.html")}}),
             QStringLiteral("live/manage.html"));
    QCOMPARE(panel.entry({{QStringLiteral("other"), QStringLiteral("x.html")}}), QString());
    QCOMPARE(panel.entry({}), QString());
    QCOMPARE(panel.styleSheet(), QStringLiteral("background-color: rgb(36, 41, 54);"));
    QCOMPARE(panel.view()->parentWidget(), &panel);
    QVERIFY(panel.view()->page());
}

void tst_SideBarWindow::loadsAWebAddress()
{
    LocalPage page;
    QVERIFY(page.listen(QHostAddress::LocalHost));
    SideBarWindow panel;
    panel.resize(360, 600);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy loaded(panel.view(), &QWebEngineView::loadFinished);
    const QString address = QStringLiteral("http://127.0.0.1:%1/live/manage?meeting=8000001").arg(page.serverPort());
    panel.loadUrl(address);
    QVERIFY(loaded.wait(30000));
    QCOMPARE(loaded.at(0).at(0).toBool(), true);
    QCOMPARE(panel.view()->url(), QUrl(address));
    QTRY_COMPARE(panel.view()->title(), QStringLiteral("直播管理"));
    QVERIFY(!g_log.join(QLatin1Char('\n')).contains(QStringLiteral("failed")));
    // The page is dark: wait until the web engine has put it on the screen before the picture.
    const bool painted = QTest::qWaitFor(
        [&panel] {
            const QImage screen = QGuiApplication::primaryScreen()->grabWindow(panel.winId()).toImage();
            return !screen.isNull() && qGray(screen.pixel(screen.width() / 2, screen.height() / 2)) < 128;
        },
        10000);
    Q_UNUSED(painted)
    ZeWidgetShot::saveFromScreen(&panel, QStringLiteral("SideBarWindow"));
}

void tst_SideBarWindow::failedLoadIsLogged()
{
    // A port that was just free: nothing listens there any more.
    quint16 port = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    }
    SideBarWindow panel;
    panel.resize(360, 600);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QSignalSpy loaded(panel.view(), &QWebEngineView::loadFinished);
    panel.loadUrl(QStringLiteral("http://127.0.0.1:%1/live").arg(port));
    QVERIFY(loaded.wait(30000));
    QCOMPARE(loaded.at(0).at(0).toBool(), false);
    QVERIFY(g_log.contains(QStringLiteral("UI SideBarWindow loadUrl failed 0")));
}

void tst_SideBarWindow::loadsAPackagePage()
{
    // With the live package installed, the live manager address is one of its pages.
    const QString folder = QDir(ZeConfig::dynUpsDirectory()).filePath(QStringLiteral("6/1.0.0"));
    QVERIFY(QDir().mkpath(folder));
    QFile page(folder + QStringLiteral("/live-manage.html"));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<html><head><title>live package</title></head><body>live</body></html>");
    page.close();
    SideBarWindow panel;
    panel.resize(360, 600);
    panel.show();
    QSignalSpy loaded(panel.view(), &ZeWebView::sigLoadFinished);
    const QUrl address = QUrl::fromLocalFile(page.fileName());
    panel.loadUrl(address.toString());
    QVERIFY(loaded.wait(30000));
    QCOMPARE(loaded.at(0).at(0).toBool(), true);
    QCOMPARE(panel.view()->url(), address);
    QTRY_COMPARE(panel.view()->title(), QStringLiteral("live package"));
}

void tst_SideBarWindow::refusesWhatIsNotAWebAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("empty") << QString();
    QTest::newRow("words") << QStringLiteral("live management");
    QTest::newRow("javascript") << QStringLiteral("javascript:alert(1)");
    QTest::newRow("ftp") << QStringLiteral("ftp://live.vemora.test/manage");
    QTest::newRow("no host") << QStringLiteral("https:///manage");
    // Refused before anything is read, so the file need not exist.
    QTest::newRow("a local file: page") << QStringLiteral("file:///opt/live/manage.html");
}

void tst_SideBarWindow::refusesWhatIsNotAWebAddress()
{
    QFETCH(QString, address);
    SideBarWindow panel;
    QSignalSpy loading(panel.view(), &QWebEngineView::loadStarted);
    g_log.clear(); // the view's own set-up lines
    panel.loadUrl(address);
    // Refused before the web engine sees it: one line, nothing loading.
    QCOMPARE(g_log.size(), 1);
    QVERIFY(g_log.first().startsWith(QStringLiteral("UI SideBarWindow loadUrl refused")));
    QVERIFY(panel.view()->url().isEmpty());
    QCOMPARE(loading.count(), 0);
}

ZE_TEST_MAIN(tst_SideBarWindow)
#include "tst_SideBarWindow.moc"
