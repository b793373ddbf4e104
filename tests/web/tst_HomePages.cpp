#include "AddressBookPage.h"
#include "FolderPage.h"
#include "H5Manager.h"
#include "ImageButton.h"
#include "MyLiveH5Window.h"
#include "MyLivePage.h"
#include "MyMeetingsPage.h"
#include "NoticeCenterWeb.h"
#include "WebTestSupport.h"
#include "ZeCloudConfigPresenter.h"
#include "ZeDownloadSaver.h"
#include "ZeHomePageAddress.h"
#include "ZeTestMain.h"
#include "ZeWebView.h"
#include "ZeWidgetShot.h"
#include "livePlayerWideget.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

using namespace WebKitTestSupport;
using namespace WebTestSupport;

namespace {

void setHomeCloudValues(const QJsonObject &values)
{
    const QByteArray json = QJsonDocument(QJsonObject{{"meeting", values}}).toJson(QJsonDocument::Compact);
    OrvaSDK::ZeCloudConfigResult result;
    result.text = OrvaSDK::ZeString(json.constData(), json.size());
    ZeCloudConfigPresenter::shareInstance()->onCloudConfigResult(result);
}

// The page shows the scenario once its script has run and the bridge answered.
bool homePageReady(ZeWebView *view)
{
    return QTest::qWaitFor(
        [view] {
            return runScript(view, QStringLiteral("(function(){var e=document.getElementById('bridge');"
                                                  "return !!e && e.getAttribute('data-ready')==='true';})()"))
                .toBool();
        },
        20000);
}

struct HomePageHost
{
    explicit HomePageHost(QWidget *page)
    {
        page->setParent(&window);
        window.resize(900, 560);
        page->resize(window.size());
        window.show();
    }
    QWidget window;
};

} // namespace

// The home window's web pages against the stand-in's packages, signed in as the demo account:
// the addresses they build, the links their pages hand on, the live road through the live window
// and the player, the folder's callbacks, the notice pages' messages and the invitation-code save.
class tst_HomePages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void meetingsAddress_data();
    void meetingsAddress();
    void watchedKeysReloadOncePerKey();
    void scheduleLinksJoinAndHost();
    void contactsCallWithoutLoggingThePassword();
    void contactsKeepTheBridgeAfterALinkThatShowsNoPage_data();
    void contactsKeepTheBridgeAfterALinkThatShowsNoPage();
    void liveRoadThroughTheLiveWindow();
    void playbackAndPreviewShowOnlyTheServicesPages();
    void folderRefreshRunsOnlyPlainCallbacks();
    void noticeTextReachesThePageUnchanged();
    void announcementReportsItsHeight();
    void invitationCodesSaved();

private:
    StandinTestClient _standin;
    WebControls _controls;
};

void tst_HomePages::initTestCase()
{
    QString error;
    QVERIFY2(startServiceWithPackages(&_standin, &_controls, &error), qPrintable(error));
    // The home window asks for the live domain after a sign-in; the live pages' links need it.
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    bridge->getLiveDomainUrl();
    QTRY_VERIFY(!bridge->liveDomainUrl().isEmpty());
    H5Manager::init();
}

void tst_HomePages::init()
{
    clearLog();
    ZeHomePageAddress::setRestrictionReader({});
    setHomeCloudValues(QJsonObject{{"showCreateMeeting", "true"}, {"enableMeetingShare", "true"},
                                   {"showContact", "true"}, {"showLiveRecord", "true"}, {"enableShareLive", "true"}});
}

void tst_HomePages::meetingsAddress_data()
{
    QTest::addColumn<QString>("create");
    QTest::addColumn<bool>("restricted");
    QTest::addColumn<QString>("expectedTail");
    QTest::newRow("all on") << "true" << false << "";
    QTest::newRow("capital True is off") << "True" << false << "&hideCreateMeeting=true";
    QTest::newRow("empty is off, restricted") << "" << true << "&hideScheduleCreate=true&hideCreateMeeting=true";
}

void tst_HomePages::meetingsAddress()
{
    QFETCH(QString, create);
    QFETCH(bool, restricted);
    QFETCH(QString, expectedTail);
    setHomeCloudValues(QJsonObject{{"showCreateMeeting", create}});
    ZeHomePageAddress::setRestrictionReader([restricted] { return restricted; });
    MyMeetingsPage page;
    page.reloadPage();
    const QString base = QString::fromUtf8(OrvaSdkAdaptor::getInstance()->serverConfig().text3.c_str());
    QVERIFY(base.contains(QLatin1String("zh-CN")));
    // The language replaces "zh-CN"; the capability words close the address.
    QString expected = base;
    expected.replace(QLatin1String("zh-CN"), ZeHomePageAddress::language(true));
    expected += expectedTail + QStringLiteral("&abilities=") + ZeHomePageAddress::abilities();
    QCOMPARE(page.address(), OrvaSdkAdaptor::getInstance()->convertUrlToCustomWithCK(expected, true));
    QVERIFY(page.address().contains(QLatin1String("&abilities=%5B")));
}

void tst_HomePages::watchedKeysReloadOncePerKey()
{
    MyMeetingsPage meetings;
    auto *live = new MyLivePage;
    HomePageHost host(live);
    FolderPage folder;
    const auto reloads = [](const char *what) { return logged(QString::fromLatin1(what)).size(); };
    // Pages nobody opened hold no web view and follow no change: they load as they are then.
    setHomeCloudValues(QJsonObject{{"showContact", "false"}});
    QCOMPARE(reloads("MyMeetingsPage::reloadPage"), 0);
    QCOMPARE(reloads("FolderPage::updatePage"), 0);
    QVERIFY(!meetings.findChild<ZeWebView *>());
    QVERIFY(!live->findChild<ZeWebView *>());
    QVERIFY(!folder.findChild<ZeWebView *>());

    // Opened once, each follows its watched keys, once per key changed.
    meetings.reloadPage();
    live->reloadPage();
    folder.updatePage(false);
    QVERIFY(meetings.findChild<ZeWebView *>() && live->findChild<ZeWebView *>() && folder.findChild<ZeWebView *>());
    clearLog();
    setHomeCloudValues(QJsonObject{{"showContact", "true"}, {"enableMeetingShare", "false"}, {"showLiveRecord", "true"}});
    QCOMPARE(reloads("MyMeetingsPage::reloadPage"), 2);
    QCOMPARE(reloads("MyLivePage::reloadPage"), 0); // "showContact" waits for the next visit
    QCOMPARE(reloads("FolderPage::updatePage"), 1);
    QVERIFY(!folder.address().contains(QLatin1String("&hideContact=true")));
    QVERIFY(meetings.address().contains(QLatin1String("&hideMeetingShare=true&abilities=")));
    setHomeCloudValues(QJsonObject{{"showLiveRecord", "false"}});
    QCOMPARE(reloads("MyLivePage::reloadPage"), 1);
    QVERIFY(live->address().contains(QLatin1String("&hideLiveRecord=true")));
    QCOMPARE(reloads("MyMeetingsPage::reloadPage"), 2);
}

void tst_HomePages::scheduleLinksJoinAndHost()
{
    auto *page = new MyMeetingsPage;
    HomePageHost host(page);
    QSignalSpy joins(page, &MyMeetingsPage::sigMeetingStart);
    QSignalSpy consoles(page, &MyMeetingsPage::sigCompereStart);
    page->reloadPage();
    QVERIFY(homePageReady(page->webView()));
    ZeWidgetShot::saveFromScreen(&host.window, QStringLiteral("HomePages_schedule"));
    clickElement(page->webView(), QStringLiteral("join-0"));
    QTRY_COMPARE(joins.size(), 1);
    QCOMPARE(joins.at(0).at(0).toString(), QStringLiteral("8000001"));
    QVERIFY(!joins.at(0).at(1).toString().isEmpty());
    QVERIFY(!joins.at(0).at(2).toString().isEmpty());
    clickElement(page->webView(), QStringLiteral("host-0"));
    QTRY_COMPARE(consoles.size(), 1);
    QCOMPARE(consoles.at(0).at(1).toString(), QStringLiteral("8000001"));
    QVERIFY(page->linkHandled());
    // The page stays where it was: a details route and the links left it in place.
    clickElement(page->webView(), QStringLiteral("details-0"));
    QTRY_VERIFY(page->webView()->url().fragment().startsWith(QLatin1String("/details")));
    QVERIFY(page->webView()->isVisible());
}

void tst_HomePages::contactsCallWithoutLoggingThePassword()
{
    auto *page = new AddressBookPage(QString::fromUtf8(OrvaSdkAdaptor::getInstance()->serverConfig().text4.c_str()));
    HomePageHost host(page);
    QSignalSpy calls(page, &AddressBookPage::sigMeetingStart);
    QSignalSpy loaded(page, &AddressBookPage::sigLoadFinished);
    page->refreshWeb();
    QVERIFY(page->address().contains(QLatin1String("lang=zh_CN")) || !page->address().contains(QLatin1String("zh-CN")));
    QVERIFY(homePageReady(page->webView()));
    QVERIFY(loaded.size() >= 1);
    ZeWidgetShot::saveFromScreen(&host.window, QStringLiteral("HomePages_contacts"));
    clickElement(page->webView(), QStringLiteral("call-0"));
    QTRY_COMPARE(calls.size(), 1);
    QCOMPARE(calls.at(0).at(0).toString(), QStringLiteral("+8613800000000"));
    QVERIFY(calls.at(0).at(3).toString().isEmpty());
    // Alice's room has password 1111 in the scenario; it reaches the signal, never the log.
    page->onOpenMyLiveH5Window(QStringLiteral("vemora://calluserroom?uid=10002&password=1111"));
    QCOMPARE(calls.size(), 2);
    QCOMPARE(calls.at(1).at(0).toString(), QStringLiteral("uid=10002"));
    QCOMPARE(calls.at(1).at(2).toString(), QStringLiteral("1111"));
    QVERIFY(!logged(QStringLiteral("onOpenMyLiveH5Window")).isEmpty());
    QVERIFY(!logged(QStringLiteral("onOpenMyLiveH5Window")).join(QLatin1Char('\n')).contains(QLatin1String("1111")));
}

void tst_HomePages::contactsKeepTheBridgeAfterALinkThatShowsNoPage_data()
{
    QTest::addColumn<QString>("path"); // on a foreign host
    QTest::newRow("an empty answer (204)") << "/no-content";
    QTest::newRow("a file download") << "/download";
}

// The contacts page follows a link to a foreign address that shows no page of its own: the bridge,
// withdrawn while the foreign answer was awaited, is handed back to the contacts page, which is
// still the one shown, and its later calls are answered.
void tst_HomePages::contactsKeepTheBridgeAfterALinkThatShowsNoPage()
{
    QFETCH(QString, path);
    auto *page = new AddressBookPage(QString::fromUtf8(OrvaSdkAdaptor::getInstance()->serverConfig().text4.c_str()));
    HomePageHost host(page);
    page->refreshWeb();
    QVERIFY(homePageReady(page->webView()));
    ZeWebView *view = page->webView();
    const QUrl shown = view->url();
    // What the page's own script gets for a bridge call: the length of the gateway text.
    const auto gatewayAnswer = [view] {
        runScript(view, QStringLiteral("window.gatewayAnswer = -1; qtBridge.getApiGatewayParams(function (g) {"
                                       " window.gatewayAnswer = (g || '').length; }); true"));
        int length = -1;
        (void)QTest::qWaitFor(
            [view, &length] { return (length = runScript(view, QStringLiteral("window.gatewayAnswer")).toInt()) >= 0; },
            20000);
        return length;
    };
    QVERIFY(gatewayAnswer() > 0);
    clearLog();
    const QString link = serviceAddress(_controls, QStringLiteral("pages.elsewhere.localhost"), path);
    QSignalSpy ended(view, &QWebEngineView::loadFinished);
    runScript(view, QStringLiteral("location.href = '%1'; true").arg(link));
    QTRY_VERIFY_WITH_TIMEOUT(!logged(QStringLiteral("page bridge withdrawn")).isEmpty(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), 20000);
    QCOMPARE(view->url(), shown);
    QVERIFY(gatewayAnswer() > 0);
    QVERIFY(logged(QStringLiteral("bridge call refused")).isEmpty());
}

void tst_HomePages::liveRoadThroughTheLiveWindow()
{
    auto *page = new MyLivePage;
    HomePageHost host(page);
    QSignalSpy managerUrls(page, &MyLivePage::sigSetLiveManagerUrl);
    QSignalSpy starts(page, &MyLivePage::sigLiveStart);
    QSignalSpy controls(page, &MyLivePage::sigMyLiveOpenMeetingControl);
    page->reloadPage();
    QVERIFY(homePageReady(page->webView()));
    QVERIFY(QUrlQuery(page->webView()->url()).hasQueryItem(QStringLiteral("h")));
    ZeWidgetShot::saveFromScreen(&host.window, QStringLiteral("HomePages_live"));

    clickElement(page->webView(), QStringLiteral("manage-0"));
    QTRY_VERIFY(page->liveWindow());
    MyLiveH5Window *window = page->liveWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The frameless kit may add its one-pixel border.
    QVERIFY(qAbs(window->width() - 1260) <= 2 && qAbs(window->height() - 562) <= 2);
    QVERIFY(homePageReady(window->webView()));
    QTRY_VERIFY(managerUrls.size() >= 1);
    const QString managerUrl = managerUrls.last().at(0).toString();
    QVERIFY(managerUrl.contains(QLatin1String("&securityKey=sk-demo-10001")));
    QVERIFY(!allLog().contains(QLatin1String("sk-demo-10001")));
    ZeWidgetShot::saveFromScreen(window, QStringLiteral("HomePages_liveWindow"));

    clickElement(window->webView(), QStringLiteral("control"));
    QTRY_COMPARE(controls.size(), 1);
    QCOMPARE(QUrlQuery(QUrl(controls.at(0).at(0).toString())).queryItemValue(QStringLiteral("confNo")),
             QStringLiteral("8000061"));
    clickElement(window->webView(), QStringLiteral("start"));
    QTRY_COMPARE(starts.size(), 1);
    QCOMPARE(starts.at(0).at(0).toString(), QStringLiteral("8000061"));
    QCOMPARE(starts.at(0).at(1).toString(), QStringLiteral("61"));
    QCOMPARE(starts.at(0).at(2).toString(), managerUrl);
    QTRY_VERIFY(!window->isVisible());

    // Without "livingNo" nothing starts; another action keeps the live id out.
    page->onEnterMyLiveMeeting(QStringLiteral("vantio-call://orvaaction/?orvaNumber=1&liveId=5&action=start"));
    page->onEnterMyLiveMeeting(QStringLiteral("vantio-call://orvaaction/?livingNo=9&liveId=5&action=watch"));
    QCOMPARE(starts.size(), 2);
    QCOMPARE(starts.at(1).at(1).toString(), QString());

    // The user's close reports the end before the window goes.
    QSignalSpy ends(page, &MyLivePage::sigSSetLiveEnd);
    page->liveWindow()->form().bt_close->click();
    QCOMPARE(ends.size(), 1);
    QTRY_VERIFY(!page->liveWindow());
}

void tst_HomePages::playbackAndPreviewShowOnlyTheServicesPages()
{
    auto *page = new MyLivePage;
    HomePageHost host(page);
    page->reloadPage();
    QVERIFY(homePageReady(page->webView()));
    clickElement(page->webView(), QStringLiteral("playback-0"));
    QTRY_VERIFY2(page->playerWindow(), qPrintable(logged(QStringLiteral("layback")).join(QLatin1Char('\n'))));
    livePlayerWideget *player = page->playerWindow();
    QVERIFY(QTest::qWaitForWindowExposed(player));
    QVERIFY(homePageReady(player->webView()));
    QCOMPARE(player->webView()->url().path(), QStringLiteral("/playback/61"));
    ZeWidgetShot::saveFromScreen(player, QStringLiteral("HomePages_player"));
    // A second playback reuses the player.
    page->onMyLivePlayback(QStringLiteral("vantio-playback://orvaaction/?m=")
                           + serviceAddress(_controls, QStringLiteral("live.vemora.localhost"), QStringLiteral("/playback/61")));
    QCOMPARE(page->playerWindow(), player);
    QPointer<livePlayerWideget> guard(player);
    player->form().bt_close->click();
    QTRY_VERIFY(!guard);
    QVERIFY(!page->playerWindow());

    // Worst input: a preview or playback of a page elsewhere opens nothing.
    const QString foreign =
        serviceAddress(_controls, QStringLiteral("pages.elsewhere.localhost"), QStringLiteral("/index.html"));
    page->onMyLivePlayback(QStringLiteral("vantio-playback://orvaaction/?m=") + foreign);
    QVERIFY(!page->playerWindow());
    H5Manager *manager = H5Manager::getInstance();
    manager->onVideoPreview(foreign + QStringLiteral("?customWidth=800&customHeight=450"));
    QVERIFY(!manager->previewWindow());
    QVERIFY(!logged(QStringLiteral("refused a preview address")).isEmpty());

    manager->onVideoPreview(serviceAddress(_controls, QStringLiteral("live.vemora.localhost"),
                                           QStringLiteral("/preview/?liveId=61&customWidth=800&customHeight=450")));
    QVERIFY(manager->previewWindow());
    QCOMPARE(manager->previewWindow()->size(), QSize(800, 450));
    manager->previewWindow()->setCustomWidth(5000);
    QVERIFY(manager->previewWindow()->width() <= 1920);
    QTRY_VERIFY(manager->previewWindow()->isVisible());
    manager->closeLive();
    QVERIFY(!manager->previewWindow());
}

void tst_HomePages::folderRefreshRunsOnlyPlainCallbacks()
{
    auto *page = new FolderPage(QString::fromUtf8(OrvaSdkAdaptor::getInstance()->serverConfig().text5.c_str()));
    HomePageHost host(page);
    QSignalSpy loaded(page, &FolderPage::sigLoadFinished);
    page->updatePage(true);
    QVERIFY(page->address().endsWith(QLatin1String("&sort=cleanTime")));
    QVERIFY(homePageReady(page->webView()));
    QVERIFY(loaded.size() >= 1);
    QVERIFY(elementText(page->webView(), QStringLiteral("list")).contains(QStringLiteral("产品发布会")));
    ZeWidgetShot::saveFromScreen(&host.window, QStringLiteral("HomePages_folder"));
    clickElement(page->webView(), QStringLiteral("refresh"));
    QTRY_COMPARE(elementText(page->webView(), QStringLiteral("refreshed")), QStringLiteral("1"));
    // Worst input and another page's request: nothing runs.
    page->onNoticeParentCallback(QString(), QStringLiteral("alert(1);refreshList"), QStringLiteral("folder"));
    page->onNoticeParentCallback(QString(), QStringLiteral("refreshList"), QStringLiteral("other"));
    page->onNoticeParentCallback(QString(), QStringLiteral("refreshList()"), QStringLiteral("folder"));
    QTRY_COMPARE(elementText(page->webView(), QStringLiteral("refreshed")), QStringLiteral("2"));
    QVERIFY(!logged(QStringLiteral("not a plain function name")).isEmpty());
}

void tst_HomePages::noticeTextReachesThePageUnchanged()
{
    NoticeCenterWeb window;
    window.loadNotice(QStringLiteral("消息中心"), NoticeUrlType_List);
    QCOMPARE(QUrl(window.pageUrl()).fragment(), QString());
    QVERIFY(!allLog().contains(QLatin1String("sk-demo-10001")));
    const QString firstR = QUrlQuery(QUrl(window.pageUrl())).queryItemValue(QStringLiteral("r"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(homePageReady(window.webView()));
    QSignalSpy opened(&window, &NoticeCenterWeb::onReceiveH5Msg);
    // Worst input: a text that closes the script string and calls a function.
    const QString desc = QString::fromUtf8("it's \\ a\r\nb\u2028'); window.hacked = 1; ('");
    const QString notice = QString::fromUtf8(QJsonDocument(QJsonObject{{"msgType", 13}, {"msgTitle", "维护通知"},
                                                                       {"msgDesc", desc}})
                                                 .toJson(QJsonDocument::Compact));
    window.sendMessage(notice);
    QTRY_COMPARE(runScript(window.webView(), QStringLiteral("document.documentElement.getAttribute('data-last-message')"))
                     .toString(),
                 NoticeCenterWeb::mapReceiveMsg(notice, 0));
    QCOMPARE(runScript(window.webView(), QStringLiteral("String(window.hacked)")).toString(), QStringLiteral("undefined"));
    ZeWidgetShot::saveFromScreen(&window, QStringLiteral("HomePages_noticeCentre"));
    clickElement(window.webView(), QStringLiteral("open-0"));
    QTRY_COMPARE(opened.size(), 1);
    window.loadNotice(QStringLiteral("消息中心"), NoticeUrlType_List);
    QVERIFY(QUrlQuery(QUrl(window.pageUrl())).queryItemValue(QStringLiteral("r")) != firstR
            || QUrlQuery(QUrl(window.pageUrl())).hasQueryItem(QStringLiteral("r")));
}

void tst_HomePages::announcementReportsItsHeight()
{
    NoticeCenterWeb popup;
    QSignalSpy heights(H5Manager::getInstance(), &H5Manager::sigAnnouncementWebHeight);
    popup.loadNotice(QStringLiteral("公告"), NoticeUrlType_Announcement);
    QVERIFY(popup.pageUrl().endsWith(QLatin1String("#/announcement")));
    const QString notice = QStringLiteral(R"({"msgType":5,"msgTitle":"新会议室","msgDesc":"每个账号都有第二个云会议室。",)"
                                          R"("extra":"{\"showType\":\"1\",\"imgUrls\":[]}"})");
    popup.resize(420, popup.getWidgetHeight(notice, 0));
    popup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&popup));
    QVERIFY(homePageReady(popup.webView()));
    popup.sendMessage(notice);
    QTRY_COMPARE(heights.size(), 1);
    QVERIFY(heights.at(0).at(0).toInt() > 0);
    ZeWidgetShot::saveFromScreen(&popup, QStringLiteral("HomePages_announcement"));

    NoticeCenterWeb detail;
    detail.loadNotice(QStringLiteral("公告"), NoticeUrlType_Detail);
    QVERIFY(detail.pageUrl().endsWith(QLatin1String("#/detail")));
    detail.show();
    QVERIFY(QTest::qWaitForWindowExposed(&detail));
    QVERIFY(homePageReady(detail.webView()));
    detail.sendMessage(notice);
    QTRY_VERIFY(elementText(detail.webView(), QStringLiteral("list")).contains(QStringLiteral("新会议室")));
    ZeWidgetShot::saveFromScreen(&detail, QStringLiteral("HomePages_noticeDetail"));
}

void tst_HomePages::invitationCodesSaved()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString target = folder.filePath(QStringLiteral("codes.txt"));
    QString answer = target;
    QStringList proposed;
    ZeDownloadSaver::setSaveDialog([&](QWidget *, const QString &, const QString &path) {
        proposed << path;
        return answer;
    });
    auto *page = new MyLivePage;
    HomePageHost host(page);
    page->reloadPage();
    QVERIFY(homePageReady(page->webView()));
    clickElement(page->webView(), QStringLiteral("codes-0"));
    QTRY_VERIFY(QFile::exists(target));
    QVERIFY2(proposed.last().endsWith(QStringLiteral("/邀请码-61.txt")), qPrintable(proposed.last()));
    {
        QFile saved(target);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().contains("A1B2C3"));
    }
    // Saved again over the old file; then cancelled: the downloaded copy goes.
    QFile::resize(target, 1);
    page->onDownloadInvitationCodes(
        serviceAddress(_controls, QStringLiteral("live.vemora.localhost"), QStringLiteral("/live/liveVideo/61/liveinvitationcodes")));
    QTRY_VERIFY(QFileInfo(target).size() > 1);
    answer.clear();
    const int asked = proposed.size();
    page->onDownloadInvitationCodes(
        serviceAddress(_controls, QStringLiteral("live.vemora.localhost"), QStringLiteral("/live/liveVideo/61/liveinvitationcodes")));
    QTRY_COMPARE(proposed.size(), asked + 1);
    QVERIFY(!QFile::exists(QDir(ZeConfig::appDataDirectory()).filePath(QStringLiteral("邀请码-61.txt"))));
    // A failed save keeps the old file and says so.
    answer = folder.filePath(QStringLiteral("missing/dir/codes.txt"));
    page->onDownloadInvitationCodes(
        serviceAddress(_controls, QStringLiteral("live.vemora.localhost"), QStringLiteral("/live/liveVideo/61/liveinvitationcodes")));
    QTRY_VERIFY(!logged(QStringLiteral("rename failed")).isEmpty());
    ZeDownloadSaver::setSaveDialog({});
}

ZE_TEST_MAIN(tst_HomePages)
#include "tst_HomePages.moc"
