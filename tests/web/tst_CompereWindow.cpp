#include "CompereWindow.h"
#include "WebTestSupport.h"
#include "ZeConfig.h"
#include "ZeTestMain.h"
#include "ZeTestModal.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeWebView.h"
#include "ZeWidgetShot.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLibrary>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>
#include <QWebEngineView>

#include <cmath>
#include <limits>
#include <memory>

#include <unistd.h>

using namespace WebKitTestSupport;
using namespace WebTestSupport;

namespace {

// The engine's log request in the stand-in's journal.
constexpr int kConsoleLogSlot = 140;

// Where the members page took its list from: "live", "scenario" or "unreachable".
QString consoleRosterSource(CompereWindow *console)
{
    return runScript(console->webView(), QStringLiteral("(function(){var e=document.getElementById('members');"
                                                        "return e ? e.getAttribute('data-roster') : '';})()"))
        .toString();
}

// What the save dialog was asked and what it answers.
struct ConsoleSaveDialog
{
    QStringList proposed;
    QString answer;
    void install()
    {
        CompereWindow::setSaveDialog([this](QWidget *, const QString &, const QString &path) {
            proposed << path;
            return answer;
        });
    }
};

QByteArray consoleFileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool consoleWriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

// The host console against the stand-in's console pages (package type 4): the meeting number it
// belongs to, loads while a load runs, addresses without a host, the package page it names, the
// page's minimum size, and saving the reports the page exports.
class tst_CompereWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void hostNumber_data();
    void hostNumber();
    void secondLoadWhileLoadingOnlyKeepsTheAddress();
    void shownPageIsKeptForItsMeeting_data();
    void shownPageIsKeptForItsMeeting();
    void addressWithoutHostIsNotLoaded_data();
    void addressWithoutHostIsNotLoaded();
    void entry_data();
    void entry();
    void membersAndDesktopPages();
    void membersFollowTheCallsRoster();
    void membersWithoutTheServiceAreNotShownAsLive_data();
    void membersWithoutTheServiceAreNotShownAsLive();
    void membersWithoutAServiceAddressSaySo();
    void minimumSize_data();
    void minimumSize();
    void exportFileName_data();
    void exportFileName();
    void exportLinkDownloadsAndSaves();
    void cancelledSaveDeletesTheDownload();
    void otherDownloadsAndFailuresAreNotSaved();
    void exportNameCannotLeaveTheChosenFolder();
    void saveThatCannotBeWrittenKeepsTheOldFile_data();
    void saveThatCannotBeWrittenKeepsTheOldFile();
    void localExportsOnlyFromTheDataFolder();
    void saveDialogOpensInTheDownloadFolder();

private:
    QString _console(const QString &number) const;
    QString _export(const QString &path) const;
    // Downloads `url` through a console and waits for the engine's result; the downloaded file.
    QString _downloadThrough(CompereWindow *console, const QString &url);

    StandinTestClient _standin;
    WebControls _controls;
    StandinSetDownloadOutcomeFunction _setOutcome = nullptr;
    ConsoleSaveDialog _dialog;
    QTemporaryDir _targets;
};

void tst_CompereWindow::initTestCase()
{
    QString error;
    QVERIFY2(startServiceWithPackages(&_standin, &_controls, &error), qPrintable(error));
    QLibrary library(QStringLiteral("librtcsdk.so"));
    _setOutcome = reinterpret_cast<StandinSetDownloadOutcomeFunction>(library.resolve("standinSetDownloadOutcome"));
    QVERIFY(_setOutcome);
    QVERIFY(QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)));
    QVERIFY(_targets.isValid());
}

void tst_CompereWindow::init()
{
    clearLog();
    _dialog = ConsoleSaveDialog();
    _dialog.install();
}

void tst_CompereWindow::cleanup()
{
    CompereWindow::setSaveDialog(nullptr);
}

QString tst_CompereWindow::_console(const QString &number) const
{
    return serviceAddress(_controls, QStringLiteral("meeting.vemora.localhost"),
                          QStringLiteral("/members?conferenceNo=%1&securityKey=sk-demo-10001").arg(number));
}

QString tst_CompereWindow::_export(const QString &path) const
{
    return serviceAddress(_controls, QStringLiteral("meeting.vemora.localhost"), path);
}

QString tst_CompereWindow::_downloadThrough(CompereWindow *console, const QString &url)
{
    QString downloaded;
    QObject context;
    connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigDownloadResult, &context,
            [&downloaded, url](const OrvaSDK::ZeDownloadStatusInfo &info) {
                if (QString::fromUtf8(info.url.c_str()) == url)
                    downloaded = QString::fromUtf8(info.filePath.c_str()) + QLatin1Char('|');
            });
    console->saveFile(url);
    if (!QTest::qWaitFor([&downloaded] { return !downloaded.isEmpty(); }, 20000))
        return QString();
    // Both receivers ran: the console's connection came first.
    downloaded.chop(1);
    return downloaded;
}

void tst_CompereWindow::hostNumber_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("number");
    QTest::newRow("conferenceNo") << QStringLiteral("conferenceNo=1234&securityKey=k") << QStringLiteral("1234");
    QTest::newRow("encoded") << QStringLiteral("conferenceNo=12%2034") << QStringLiteral("12 34");
    QTest::newRow("only number") << QStringLiteral("number=1234") << QString();
    QTest::newRow("empty address") << QString() << QString();
}

void tst_CompereWindow::hostNumber()
{
    QFETCH(QString, query);
    QFETCH(QString, number);
    CompereWindow console;
    QCOMPARE(console.getHostNumber(), QString());
    const QString address =
        query.isEmpty() ? QString() : _export(QStringLiteral("/members?") + query);
    console.loadCompere(QStringLiteral("t"), address, true);
    QCOMPARE(console.getHostNumber(), number);
    QVERIFY(!console.isVisible());
}

void tst_CompereWindow::secondLoadWhileLoadingOnlyKeepsTheAddress()
{
    CompereWindow console;
    console.loadCompere(QStringLiteral("Weekly product review"), _console(QStringLiteral("8000001")), true);
    QVERIFY(console.isLoading());
    console.loadCompere(QStringLiteral("Demo User's room"), _console(QStringLiteral("6000001")), true);
    // The engine's log has the address without its key.
    _standin.flush();
    const QString line =
        QJsonDocument::fromJson(_standin.lastArguments(kConsoleLogSlot)).object().value(QStringLiteral("line")).toString();
    QVERIFY2(line.startsWith(QStringLiteral("CompereWindow::loadCompere - https://")), qPrintable(line));
    QVERIFY(line.contains(QStringLiteral("conferenceNo=6000001")));
    QVERIFY(!line.contains(QStringLiteral("sk-demo-10001")));
    QCOMPARE(console.getHostNumber(), QStringLiteral("6000001"));
    QCOMPARE(console.title(), QStringLiteral("Demo User's room"));
    QTRY_VERIFY(!console.isLoading());
    // The page shown is the first one, from the package, until a reload.
    const QUrl shown = console.webView()->url();
    QCOMPARE(shown.fileName(), QStringLiteral("members.html"));
    QCOMPARE(QUrlQuery(shown).queryItemValue(QStringLiteral("conferenceNo")), QStringLiteral("8000001"));
    console.reloadByError();
    QVERIFY(console.isLoading());
    QTRY_VERIFY(!console.isLoading());
    QCOMPARE(QUrlQuery(console.webView()->url()).queryItemValue(QStringLiteral("conferenceNo")),
             QStringLiteral("6000001"));
    QVERIFY(!allLog().contains(QStringLiteral("sk-demo-10001")));
}

void tst_CompereWindow::shownPageIsKeptForItsMeeting_data()
{
    // The query of the next click, beside the first one's for 8000001; the non-host's addresses
    // differ from one to the next in a random item.
    QTest::addColumn<QString>("next");
    QTest::addColumn<bool>("kept");
    const QString first = QStringLiteral("conferenceNo=8000001&securityKey=sk-demo-10001");
    QTest::newRow("the same address") << first << true;
    QTest::newRow("its items in another order") << QStringLiteral("securityKey=sk-demo-10001&conferenceNo=8000001")
                                                << true;
    QTest::newRow("a new random item") << first + QStringLiteral("&random=4242") << true;
    QTest::newRow("a new security key") << QStringLiteral("conferenceNo=8000001&securityKey=sk-demo-20002") << false;
    QTest::newRow("a new token") << first + QStringLiteral("&token=t-2") << false;
    QTest::newRow("the waiting room's tab") << first + QStringLiteral("&tab=waited") << false;
    QTest::newRow("another meeting") << QStringLiteral("conferenceNo=8000002&securityKey=sk-demo-10001") << false;
}

void tst_CompereWindow::shownPageIsKeptForItsMeeting()
{
    QFETCH(QString, next);
    QFETCH(bool, kept);
    const auto address = [this](const QString &query) { return _export(QStringLiteral("/members?") + query); };
    const auto marked = [](CompereWindow &console) {
        return runScript(console.webView(), QStringLiteral("window.loadedBefore === true")).toBool();
    };
    // Loaded hidden, as the meeting has its console load when it names it.
    CompereWindow console;
    console.loadCompere(QStringLiteral("Weekly product review"),
                        address(QStringLiteral("conferenceNo=8000001&securityKey=sk-demo-10001")), true);
    QTRY_VERIFY(console.isPageReady());
    QVERIFY(!console.isVisible());
    QVERIFY(runScript(console.webView(), QStringLiteral("window.loadedBefore = true")).toBool());
    // The click: the page of the same address shows as it is, any other loads.
    console.loadCompere(QStringLiteral("Weekly product review"), address(next), false);
    QVERIFY(console.isVisible());
    QCOMPARE(console.isLoading(), !kept);
    QCOMPARE(console.getHostNumber(), QUrlQuery(next).queryItemValue(QStringLiteral("conferenceNo")));
    QTRY_VERIFY(console.isPageReady());
    QCOMPARE(marked(console), kept);
    QCOMPARE(QUrlQuery(console.webView()->url()).queryItemValue(QStringLiteral("securityKey")),
             QUrlQuery(next).queryItemValue(QStringLiteral("securityKey")));
    // The next click with that address keeps the page it loaded: one load per new address.
    QVERIFY(runScript(console.webView(), QStringLiteral("window.loadedBefore = true")).toBool());
    console.loadCompere(QStringLiteral("Weekly product review"), address(next), false);
    QVERIFY(!console.isLoading());
    QVERIFY(marked(console));
    // A page that was taken away loads again.
    console.reset();
    QVERIFY(!console.isPageReady());
    console.loadCompere(QStringLiteral("Weekly product review"), address(next), false);
    QVERIFY(console.isLoading());
}

void tst_CompereWindow::addressWithoutHostIsNotLoaded_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("empty") << QString();
    QTest::newRow("local file") << QStringLiteral("file:///tmp/members.html?conferenceNo=1");
    QTest::newRow("relative") << QStringLiteral("members?conferenceNo=1");
}

void tst_CompereWindow::addressWithoutHostIsNotLoaded()
{
    QFETCH(QString, address);
    CompereWindow console;
    const QString subject = QStringLiteral("一个很长很长的会议名称，它比两百个像素还要宽得多，但标题栏容得下");
    console.loadCompere(subject, address, false);
    QVERIFY(!console.isLoading());
    QVERIFY(QTest::qWaitForWindowExposed(&console));
    // The title has the bar's room between its margin and its buttons, not a fixed width.
    auto *title = console.findChild<QLabel *>(QStringLiteral("lb_title"));
    QTRY_COMPARE(title->text(), subject);
    QVERIFY(title->toolTip().isEmpty());
    const QString longer = subject.repeated(4);
    console.loadCompere(longer, address, false);
    QTRY_VERIFY(title->text().endsWith(QChar(0x2026)));
    QCOMPARE(title->toolTip(), longer);
    QVERIFY(title->fontMetrics().horizontalAdvance(title->text()) <= title->contentsRect().width());
    QVERIFY(title->fontMetrics().horizontalAdvance(title->text()) > title->contentsRect().width() - 40);
    // Named as the console it is, whatever list its page shows.
    QCOMPARE(console.windowTitle(), QStringLiteral("会控台"));
    QVERIFY(console.webView()->url().isEmpty());
}

void tst_CompereWindow::entry_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("redirect");
    QTest::addColumn<QString>("page");
    QTest::newRow("members address") << QStringLiteral("members?conferenceNo=1") << QString()
                                     << QStringLiteral("members.html");
    QTest::newRow("host address") << QStringLiteral("host?number=1") << QString() << QStringLiteral("desktop.html");
    QTest::newRow("redirect wins") << QStringLiteral("members?conferenceNo=1") << QStringLiteral("desktop")
                                   << QStringLiteral("desktop.html");
    QTest::newRow("redirect to a page the package lacks") << QStringLiteral("members?conferenceNo=1")
                                                          << QStringLiteral("vote") << QString();
}

void tst_CompereWindow::entry()
{
    QFETCH(QString, address);
    QFETCH(QString, redirect);
    QFETCH(QString, page);
    CompereWindow console;
    console.loadCompere(QString(), address, true);
    QMap<QString, QVariant> entries{{QStringLiteral("members"), QStringLiteral("members.html")},
                                    {QStringLiteral("desktop"), QStringLiteral("desktop.html")},
                                    {QStringLiteral("redirectPageName"), redirect}};
    QCOMPARE(console.entry(entries), page);
    QCOMPARE(console.moduleType(), 4);
}

void tst_CompereWindow::membersAndDesktopPages()
{
    CompereWindow console;
    console.setMinimumSize(200, 200);
    console.loadCompere(QStringLiteral("Weekly product review"), _console(QStringLiteral("8000001")), false);
    QVERIFY(QTest::qWaitForWindowExposed(&console));
    QTRY_COMPARE(console.webView()->title(), QStringLiteral("members 1.0.0"));
    QTRY_VERIFY(elementText(console.webView(), QStringLiteral("members")).contains(QStringLiteral("Chen Hao")));
    QVERIFY(elementText(console.webView(), QStringLiteral("subject")).contains(QStringLiteral("Weekly product review")));
    // The page learns the service host from the query, and asks for its minimum size.
    const QString serviceHost = QString::fromUtf8(OrvaSdkAdaptor::getInstance()->serverConfig().serviceHost.c_str());
    QCOMPARE(QUrlQuery(console.webView()->url()).queryItemValue(QStringLiteral("host"), QUrl::FullyDecoded), serviceHost);
    QTRY_COMPARE(console.minimumSize(), QSize(960, 680));
    QVERIFY(console.webView()->isVisible());
    ZeWidgetShot::saveFromScreen(&console, QStringLiteral("CompereWindow_members"));

    clickElement(console.webView(), QStringLiteral("toDesktop"));
    QTRY_COMPARE(console.webView()->url().fileName(), QStringLiteral("desktop.html"));
    QTRY_COMPARE(console.webView()->title(), QStringLiteral("desktop 1.0.0"));
    QVERIFY(QUrlQuery(console.webView()->url()).hasQueryItem(QStringLiteral("from")));
    QTRY_VERIFY(elementText(console.webView(), QStringLiteral("subject")).contains(QStringLiteral("Weekly")));
    ZeWidgetShot::saveFromScreen(&console, QStringLiteral("CompereWindow_desktop"));
    clickElement(console.webView(), QStringLiteral("toMembers"));
    QTRY_COMPARE(console.webView()->url().fileName(), QStringLiteral("members.html"));
}

void tst_CompereWindow::membersFollowTheCallsRoster()
{
    CompereWindow console;
    console.loadCompere(QStringLiteral("Weekly product review"), _console(QStringLiteral("8000001")), false);
    QVERIFY(QTest::qWaitForWindowExposed(&console));
    const auto roster = [&console] { return consoleRosterSource(&console); };
    const auto names = [&console] { return elementText(console.webView(), QStringLiteral("members")); };
    // Outside a call the page lists the meeting's participants as the service plans them, and
    // says that they are not who is in a call.
    QTRY_COMPARE(roster(), QStringLiteral("scenario"));
    QVERIFY(names().contains(QStringLiteral("Bob Li")));
    QVERIFY(!names().contains(QStringLiteral("Demo User")));
    QVERIFY(elementText(console.webView(), QStringLiteral("rosterNote")).contains(QStringLiteral("not a live list")));

    // In the call it lists who is in it, the user first, and follows a leave: the scenario's
    // timers run twenty times as fast, so that Bob leaves about two seconds after the connect.
    QVERIFY(_standin.setTimeFactor);
    _standin.setTimeFactor(20);
    const auto restore = qScopeGuard([this] {
        _standin.engine->dropCall();
        _standin.setTimeFactor(1);
    });
    _standin.engine->makeCall("8000001", "", OrvaSDK::ZeCallMode_Normal, "Demo User", "", "", false, false);
    QTRY_COMPARE(roster(), QStringLiteral("live"));
    QVERIFY2(names().startsWith(QStringLiteral("Demo User")), qPrintable(names()));
    QVERIFY(elementText(console.webView(), QStringLiteral("rosterNote")).isEmpty());
    QTRY_VERIFY2(!names().contains(QStringLiteral("Bob Li")), qPrintable(names()));
    QVERIFY(names().contains(QStringLiteral("Alice Wang")));
    ZeWidgetShot::saveFromScreen(&console, QStringLiteral("CompereWindow_members_in_the_call"));
}

// In a call, while the service does not answer the page, the page lists nobody as in the call
// and says why; once the service answers again it lists the call with the user. The page is the
// local package's, so it is there without the service.
void tst_CompereWindow::membersWithoutTheServiceAreNotShownAsLive_data()
{
    QTest::addColumn<QString>("locale"); // the page's language, named in its address
    QTest::addColumn<QString>("said");   // what its note says while the service does not answer
    QTest::newRow("Chinese") << "zh-CN" << QStringLiteral("无法加载成员：服务没有响应");
    QTest::newRow("English") << "en-US" << QStringLiteral("The participants could not be loaded");
}

void tst_CompereWindow::membersWithoutTheServiceAreNotShownAsLive()
{
    QFETCH(QString, locale);
    QFETCH(QString, said);
    QLibrary library(QStringLiteral("librtcsdk.so"));
    const auto setDown = reinterpret_cast<StandinSetWebServerDownFunction>(library.resolve("standinSetWebServerDown"));
    QVERIFY(setDown);
    _standin.engine->makeCall("8000001", "", OrvaSDK::ZeCallMode_Normal, "Demo User", "", "", false, false);
    setDown(true);
    const auto restore = qScopeGuard([this, setDown] {
        setDown(false);
        _standin.engine->dropCall();
    });
    CompereWindow console;
    console.loadCompere(QStringLiteral("Weekly product review"),
                        _console(QStringLiteral("8000001")) + QStringLiteral("&locale=") + locale, false);
    QVERIFY(QTest::qWaitForWindowExposed(&console));
    const auto roster = [&console] { return consoleRosterSource(&console); };
    const auto names = [&console] { return elementText(console.webView(), QStringLiteral("members")); };
    QTRY_COMPARE_WITH_TIMEOUT(roster(), QStringLiteral("unreachable"), 15000);
    QVERIFY2(names().isEmpty(), qPrintable(names()));
    const QString note = elementText(console.webView(), QStringLiteral("rosterNote"));
    QVERIFY2(note.contains(said), qPrintable(note));
    ZeWidgetShot::saveFromScreen(&console, QStringLiteral("CompereWindow_members_unreachable_") + locale);

    setDown(false);
    QTRY_COMPARE_WITH_TIMEOUT(roster(), QStringLiteral("live"), 15000);
    QVERIFY2(names().startsWith(QStringLiteral("Demo User")), qPrintable(names()));
    QVERIFY(elementText(console.webView(), QStringLiteral("rosterNote")).isEmpty());
}

// The package page opened without the service's address ("host") cannot tell who is in a call:
// it lists nobody as if they were, and says why.
void tst_CompereWindow::membersWithoutAServiceAddressSaySo()
{
    QUrl page = QUrl::fromLocalFile(QDir(ZeConfig::dynUpsDirectory()).filePath(QStringLiteral("4/1.0.0/members.html")));
    page.setQuery(QStringLiteral("conferenceNo=8000001&locale=en-US"));
    QWebEngineView view;
    view.resize(960, 680);
    view.show();
    QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
    view.load(page);
    QVERIFY(loaded.wait(20000));
    QTRY_COMPARE(
        runScript(&view, QStringLiteral("document.getElementById('members').getAttribute('data-roster')")).toString(),
        QStringLiteral("unreachable"));
    QVERIFY(elementText(&view, QStringLiteral("members")).isEmpty());
    QVERIFY(elementText(&view, QStringLiteral("rosterNote")).contains(QStringLiteral("no service address")));
}

void tst_CompereWindow::minimumSize_data()
{
    QTest::addColumn<float>("width");
    QTest::addColumn<float>("height");
    QTest::addColumn<QSize>("expected");
    const QSize unchanged(300, 200);
    QTest::newRow("fractions are cut") << 960.9f << 680.2f << QSize(960, 680);
    QTest::newRow("negative") << -1.0f << 680.0f << unchanged;
    QTest::newRow("not a number") << std::numeric_limits<float>::quiet_NaN() << 680.0f << unchanged;
    QTest::newRow("infinite") << 960.0f << std::numeric_limits<float>::infinity() << unchanged;
    QTest::newRow("beyond any window") << 1e12f << 680.0f << unchanged;
}

void tst_CompereWindow::minimumSize()
{
    QFETCH(float, width);
    QFETCH(float, height);
    QFETCH(QSize, expected);
    CompereWindow console;
    console.setMinimumSize(300, 200);
    console.setMinSize(width, height);
    QCOMPARE(console.minimumSize(), expected);
}

void tst_CompereWindow::exportFileName_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QString>("name");
    const QString url = QStringLiteral("https://meeting.example/vote/sign/export?conferenceNo=1");
    QTest::newRow("quoted") << QStringLiteral("\"签到表.xlsx\"") << url << QStringLiteral("签到表.xlsx");
    QTest::newRow("plain") << QStringLiteral("votes.xls") << url << QStringLiteral("votes.xls");
    QTest::newRow("opening quote only") << QStringLiteral("\"votes.xls") << url << QStringLiteral("votes.xls");
    QTest::newRow("path") << QStringLiteral("\"../../.config/autostart/x.desktop\"") << url
                          << QStringLiteral("x.desktop");
    QTest::newRow("backslashes") << QStringLiteral("..\\..\\evil.xlsx") << url << QStringLiteral("evil.xlsx");
    QTest::newRow("control characters") << QStringLiteral("a\nb\tc\x01.xlsx") << url << QStringLiteral("abc.xlsx");
    QTest::newRow("parent folder only: the address's name") << QStringLiteral("\"..\"") << url
                                                            << QStringLiteral("export");
    QTest::newRow("no name: the address's name") << QString() << QStringLiteral("https://m.example/files/r%201.xlsx?x=1")
                                                 << QStringLiteral("r 1.xlsx");
    QTest::newRow("nothing at all") << QStringLiteral("/") << QStringLiteral("https://m.example/")
                                    << QStringLiteral("export.xlsx");
    QTest::newRow("hidden") << QStringLiteral("\".bashrc\"") << url << QStringLiteral("bashrc");
    QTest::newRow("right-to-left override") << QStringLiteral("votes\u202Exslx.exe") << url
                                            << QStringLiteral("votesxslx.exe");
    QTest::newRow("304 characters, extension kept") << QString(299, QLatin1Char('v')) + QStringLiteral(".xlsx") << url
                                                    << QString(250, QLatin1Char('v')) + QStringLiteral(".xlsx");
    QTest::newRow("124 Chinese characters") << QString(124, QChar(0x4E2D)) << url << QString(85, QChar(0x4E2D));
    QTest::newRow("a long address name") << QString() << QStringLiteral("https://m.example/") + QString(300, QLatin1Char('r'))
                                         << QString(255, QLatin1Char('r'));
}

void tst_CompereWindow::exportFileName()
{
    QFETCH(QString, server);
    QFETCH(QString, url);
    QFETCH(QString, name);
    QCOMPARE(CompereWindow::exportFileName(server, url), name);
}

void tst_CompereWindow::exportLinkDownloadsAndSaves()
{
    CompereWindow console;
    console.loadCompere(QStringLiteral("Weekly product review"), _console(QStringLiteral("8000001")), false);
    QVERIFY(QTest::qWaitForWindowExposed(&console));
    QTRY_COMPARE(console.webView()->title(), QStringLiteral("members 1.0.0"));
    const QUrl page = console.webView()->url();
    const QString target = _targets.filePath(QStringLiteral("sign.xlsx"));
    _dialog.answer = target;
    QString downloaded;
    QObject context;
    connect(OrvaSdkAdaptor::getInstance(), &OrvaSdkAdaptor::sigDownloadResult, &context,
            [&downloaded](const OrvaSDK::ZeDownloadStatusInfo &info) { downloaded = QString::fromUtf8(info.filePath.c_str()); });

    // The title comes with the page's head; the link gets its address from the page's script,
    // which a loaded machine runs a moment later.
    QTRY_VERIFY(runScript(console.webView(), QStringLiteral("(function(){var e=document.getElementById('exportSign');"
                                                           "return !!e && e.href.indexOf('/vote/sign/export') >= 0;})()"))
                    .toBool());
    clickElement(console.webView(), QStringLiteral("exportSign"));
    QTRY_COMPARE(_dialog.proposed.size(), 1);
    // The server's quoted name, in the download folder, in the page's language: the console's
    // address names none here, and the client gave the engine none, so the page speaks English.
    QCOMPARE(_dialog.proposed.first(), QStandardPaths::writableLocation(QStandardPaths::DownloadLocation)
                                           + QStringLiteral("/Sign-ins.xlsx"));
    QCOMPARE(console.exportAddress(),
             _export(QStringLiteral("/vote/sign/export?conferenceNo=8000001&locale=en-US")));
    QVERIFY(consoleFileBytes(target).startsWith("report\t"));
    QVERIFY(consoleFileBytes(target).contains("Sign-ins.xlsx"));
    // The downloaded copy went with the save; the page did not navigate.
    QVERIFY(!downloaded.isEmpty());
    QVERIFY(!QFileInfo::exists(downloaded));
    QCOMPARE(console.webView()->url(), page);
    QVERIFY(console.webView()->isVisible());
}

void tst_CompereWindow::cancelledSaveDeletesTheDownload()
{
    CompereWindow console;
    _dialog.answer.clear();
    // Named in the language the export's address asks for.
    const QString downloaded =
        _downloadThrough(&console, _export(QStringLiteral("/vote/v1/vote/export?conferenceNo=1&locale=zh-CN")));
    QVERIFY(!downloaded.isEmpty());
    QCOMPARE(_dialog.proposed.size(), 1);
    QVERIFY(_dialog.proposed.first().endsWith(QStringLiteral("/投票.xlsx")));
    QVERIFY(!QFileInfo::exists(downloaded));
}

void tst_CompereWindow::otherDownloadsAndFailuresAreNotSaved()
{
    CompereWindow console;
    _dialog.answer = _targets.filePath(QStringLiteral("never.xlsx"));
    // Another requester's finished download.
    console.saveFile(_export(QStringLiteral("/evaluation/export?conferenceNo=1")));
    OrvaSDK::ZeDownloadStatusInfo other;
    other.state = 2;
    other.url = "https://meeting.vemora.localhost/avatar.png";
    other.filePath = "/tmp/avatar.png";
    Q_EMIT OrvaSdkAdaptor::getInstance()->sigDownloadResult(other);
    // A failed download of the console's own export is only logged.
    const QString failing = _export(QStringLiteral("/inspection/export?conferenceNo=1"));
    _setOutcome(failing.toUtf8().constData(), 4, nullptr);
    const QString downloaded = _downloadThrough(&console, failing);
    QTRY_VERIFY(!logged(QStringLiteral("onDownloadResult download failed, status=4")).isEmpty());
    QVERIFY(downloaded.isEmpty() || !QFileInfo::exists(downloaded));
    // Not a web address: refused before any download.
    console.saveFile(QStringLiteral("ftp://meeting.vemora.localhost/vote/sign/export"));
    QVERIFY(!logged(QStringLiteral("refused an export that is not a web address")).isEmpty());
    QApplication::processEvents();
    QVERIFY(_dialog.proposed.isEmpty());
    QVERIFY(!QFileInfo::exists(_dialog.answer));
}

void tst_CompereWindow::exportNameCannotLeaveTheChosenFolder()
{
    const QString home = QDir::homePath();
    const QString autostart = home + QStringLiteral("/.config/autostart/x.desktop");
    const QString url = _export(QStringLiteral("/vote/answer/export?conferenceNo=1"));
    _setOutcome(url.toUtf8().constData(), 2, "\"../../.config/autostart/x.desktop\"");
    // The user takes the proposed name as it is.
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    _dialog.answer = downloads + QStringLiteral("/x.desktop");
    CompereWindow console;
    QVERIFY(!_downloadThrough(&console, url).isEmpty());
    QCOMPARE(_dialog.proposed, QStringList{downloads + QStringLiteral("/x.desktop")});
    QVERIFY(QFileInfo::exists(downloads + QStringLiteral("/x.desktop")));
    QVERIFY(!QFileInfo::exists(autostart));
}

void tst_CompereWindow::saveThatCannotBeWrittenKeepsTheOldFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("no room for a temporary name beside it") << QStringLiteral("long name");
    QTest::newRow("read-only folder") << QStringLiteral("read-only folder");
}

void tst_CompereWindow::saveThatCannotBeWrittenKeepsTheOldFile()
{
    QFETCH(QString, kind);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString target;
    if (kind == QLatin1String("long name")) {
        // The name fills what the file system allows: the temporary beside it cannot be made.
        target = folder.filePath(QString(250, QLatin1Char('r')) + QStringLiteral(".xlsx"));
    } else {
        if (::geteuid() == 0)
            QSKIP("the superuser writes into read-only folders");
        target = folder.filePath(QStringLiteral("report.xlsx"));
    }
    QVERIFY(consoleWriteFile(target, "the old report"));
    if (kind != QLatin1String("long name"))
        QVERIFY(QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner));
    _dialog.answer = target;
    CompereWindow console;
    console.show();
    QVERIFY(QTest::qWaitForWindowExposed(&console));
    const QString downloaded =
        _downloadThrough(&console, _export(QStringLiteral("/vote/sign/export?conferenceNo=2")));
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!downloaded.isEmpty());
    QCOMPARE(consoleFileBytes(target), QByteArray("the old report"));
    // The download stays where the engine put it, and the user is told.
    QVERIFY(QFileInfo::exists(downloaded));
    QVERIFY(!logged(QStringLiteral("save failed")).isEmpty());
    QTRY_VERIFY(ZeToast::instance()->currentToast());
    QCOMPARE(ZeToast::instance()->currentToast()->findChild<QLabel *>()->text(), QStringLiteral("保存失败"));
    ZeWidgetShot::saveFromScreen(&console, QStringLiteral("CompereWindow_save_failed"));
    QFile::remove(downloaded);
}

void tst_CompereWindow::localExportsOnlyFromTheDataFolder()
{
    const QString inside = QDir(ZeConfig::appDataDirectory()).filePath(QStringLiteral("local-report.xlsx"));
    QVERIFY(consoleWriteFile(inside, "local report"));
    const QString target = _targets.filePath(QStringLiteral("local.xlsx"));
    _dialog.answer = target;
    CompereWindow console;
    console.saveFile(QUrl::fromLocalFile(inside).toString());
    QCOMPARE(_dialog.proposed.size(), 1);
    QVERIFY(_dialog.proposed.first().endsWith(QStringLiteral("/local-report.xlsx")));
    QCOMPARE(consoleFileBytes(target), QByteArray("local report"));
    QVERIFY(QFileInfo::exists(inside));

    // Any other local file is refused without asking.
    const QString outside = _targets.filePath(QStringLiteral("elsewhere.xlsx"));
    QVERIFY(consoleWriteFile(outside, "not ours"));
    _dialog.proposed.clear();
    console.saveFile(QUrl::fromLocalFile(outside).toString());
    console.saveFile(QStringLiteral("file:///etc/hostname"));
    QVERIFY(_dialog.proposed.isEmpty());
    QCOMPARE(logged(QStringLiteral("ignored a local file outside the application data folder")).size(), 2);
}

// A new account has no download folder yet: the file dialog opens in the folder its proposal
// names, which is made for it, not in the program's working folder.
void tst_CompereWindow::saveDialogOpensInTheDownloadFolder()
{
    const QString downloads = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    QVERIFY(downloads.startsWith(QDir::homePath() + QLatin1Char('/'))); // the test's own home
    QVERIFY(QDir(downloads).removeRecursively());
    const auto remake = qScopeGuard([downloads] { QDir().mkpath(downloads); });
    CompereWindow::setSaveDialog(nullptr);
    struct Seen
    {
        QString folder;
        QStringList selected;
        bool folderExists = false;
    };
    const auto seen = std::make_shared<Seen>();
    ZeTestModal::whenVisible(
        this,
        ZeTestModal::visibleWindow<QFileDialog>,
        [seen](QWidget *shown) {
            auto *dialog = static_cast<QFileDialog *>(shown);
            seen->folder = dialog->directory().absolutePath();
            seen->selected = dialog->selectedFiles();
            seen->folderExists = QFileInfo(seen->folder).isDir();
            if (QTest::qWaitForWindowExposed(dialog))
                ZeWidgetShot::save(dialog, QStringLiteral("compere_export_save_dialog"));
            dialog->reject();
        });
    CompereWindow console;
    const QString downloaded =
        _downloadThrough(&console, _export(QStringLiteral("/vote/sign/export?conferenceNo=1&locale=en-US")));
    QVERIFY(!downloaded.isEmpty());
    QTRY_VERIFY(!seen->folder.isEmpty());
    QCOMPARE(seen->folder, downloads);
    QVERIFY(seen->folderExists);
    QCOMPARE(seen->selected, QStringList{downloads + QStringLiteral("/Sign-ins.xlsx")});
    // Cancelled: the downloaded copy goes.
    QVERIFY(!QFileInfo::exists(downloaded));
}

ZE_TEST_MAIN(tst_CompereWindow)
#include "tst_CompereWindow.moc"
