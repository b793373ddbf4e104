#include "IMBubbleView.h"
#include "IMManager.h"
#include "IMWebView.h"
#include "IMWindow.h"
#include "OrvaSdkAdaptor.h"
#include "QuickApplication.h"
#include "ZEQUICKEVENT.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeTestMain.h"
#include "ZeWidgetShot.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>

// The chat manager's own decisions, with a local page (no server): when chat loads, shows, hides
// and closes, what the permission does, the unread count, the bubble and where the chat window
// goes. The page's own bridge is tested with the service's page in tst_IMWebView.
class tst_IMManager : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void openTwiceShowsThenHides();
    void hidePublishesBothChanges();
    void emptyAddressWaitsForTheNextConfiguration();
    void loadWhileRunningDoesNotReload();
    void enabled_data();
    void enabled();
    void switchedOffCloses_data();
    void switchedOffCloses();
    void waiterSwitchAloneDoesNotReload();
    void samePermissionTwiceChangesNothing();
    void exitMeetingResetsTheMeeting();
    void chatWindowGoesToTheRightEdge();

    void chatWindowKeepsClearOfItsCompanion_data();
    void chatWindowKeepsClearOfItsCompanion();
    void messageWhileShownIsNotCounted();
    void messageWithoutBubble_data();
    void messageWithoutBubble();
    void bubbleSitsAboveThePoint_data();
    void bubbleSitsAboveThePoint();
    void laterMessageRestartsTheBubbleTimer();
    void bubbleHides_data();
    void bubbleHides();
    void bubbleFollowsTheToolbar();
    void bubbleClickOpensChat();
    void withdrawalCountsOnlyUnreadMessages();
    void textThatIsNotJsonIsStillAMessage();
};

namespace {

// The manager's named events as they arrive.
class IMManagerEvents : public QObject
{
    Q_OBJECT
public:
    IMManagerEvents()
    {
        for (const QString &name : {ZEQUICKEVENT::sigIMUnreadCountDidChanged, ZEQUICKEVENT::sigIMPermissionDidChanged,
                                    ZEQUICKEVENT::sigHandleShowIMBubbleView})
            QuickApplication::subscibeEvent(this, name.toLatin1());
    }
    ~IMManagerEvents() override { QuickApplication::UnsubscribeEvent(this); }
    QList<int> unread;
    QList<QVariantMap> permissions;
    int bubbles = 0;
public Q_SLOTS:
    void on_sigIMUnreadCountDidChanged(int count) { unread << count; }
    void on_sigIMPermissionDidChanged(QVariantMap info) { permissions << info; }
    void on_sigHandleShowIMBubbleView(bool) { ++bubbles; }
};

const char *const kImTestMeeting = "m-manager-1";

QVariantMap imTestConfig(const QString &url = QStringLiteral("data:text/html,<title>chat</title>"))
{
    return {{"url", url},          {"isHost", "false"},        {"isHold", "false"},     {"id", "windows:10001"},
            {"meetingNumber", "6000001"}, {"meetingId", kImTestMeeting}, {"mpvc", ""}, {"version", "3.2.1.45"}};
}

OrvaSDK::ZeIMPermission imTestPermission(const QString &meetingId, const QString &chat, const QString &second,
                                         const QString &waiter)
{
    OrvaSDK::ZeIMPermission record; // its texts are copies
    const QByteArray id = meetingId.toUtf8(), c = chat.toUtf8(), s = second.toUtf8(), w = waiter.toUtf8();
    record.meetingId = id.constData();
    record.chatSwitch = c.constData();
    record.secondChatSwitch = s.constData();
    record.waiterChatToHost = w.constData();
    return record;
}

QString imTestMessage(const QString &msgId, int chatType = 0, int msgType = 0, const QString &content = "hello")
{
    return QStringLiteral(R"({"msgId":"%1","fromName":"Alice","chatType":%2,"msgType":%3,"content":"%4"})")
        .arg(msgId)
        .arg(chatType)
        .arg(msgType)
        .arg(content);
}

// Named events arrive queued.
void imTestDeliverEvents()
{
    QCoreApplication::processEvents();
}

// Chat configured for the test meeting, allowed, and loaded (hidden).
void imTestRunChat()
{
    IMManager *chat = IMManager::instance();
    chat->configMeeting(imTestConfig());
    chat->onUpdatePermission(imTestPermission(kImTestMeeting, "on", "", "on"));
    chat->loadIM();
}

// The meeting window under the bubble: a dark top level.
class ImTestHost : public QWidget
{
public:
    ImTestHost()
    {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, QColor(0x1A, 0x1E, 0x29));
        setPalette(palette);
        setAutoFillBackground(true);
        setGeometry(100, 100, 960, 600);
        show();
    }
};

} // namespace

void tst_IMManager::initTestCase()
{
    // The toolbar setting is the user's.
    ZeCache::instance()->initWithUserId(5001);
}

void tst_IMManager::init()
{
    IMManager *chat = IMManager::instance();
    chat->exitMeeting();
    chat->setShareJoinMeeting(false);
    chat->on_sigMeetingwindowMin(false);
    chat->on_sigMediaOnhold(false);
    chat->on_sigMeetingwindowHideView(true);
    ZeCache::instance()->set(true, ZeCacheKey::alwaysShowToolbar());
}

void tst_IMManager::cleanup()
{
    IMManager::instance()->exitMeeting();
    IMManager::instance()->on_sigMeetingwindowHideView(true);
    QTRY_VERIFY(!IMManager::instance()->bubbleView());
}

void tst_IMManager::openTwiceShowsThenHides()
{
    IMManager *chat = IMManager::instance();
    chat->configMeeting(imTestConfig());
    chat->onUpdatePermission(imTestPermission(kImTestMeeting, "on", "", "on"));
    chat->openIMWebView();
    QCOMPARE(chat->getDisplayState(), IMDisplayShown);
    QCOMPARE(chat->getUnreadCount(), 0u);
    QVERIFY(chat->imWindow() && chat->imWindow()->isVisible());

    chat->openIMWebView();
    QTRY_COMPARE(chat->getDisplayState(), IMDisplayMinimized);
    QVERIFY(!chat->imWindow()->isVisible());
}

void tst_IMManager::hidePublishesBothChanges()
{
    imTestRunChat();
    IMManager *chat = IMManager::instance();
    chat->show();
    IMManagerEvents events;
    chat->hide();
    // Hidden by the command, then minimised by the window's report.
    QTRY_COMPARE(chat->getDisplayState(), IMDisplayMinimized);
    QTRY_COMPARE(events.unread, (QList<int>{0, 0}));
}

void tst_IMManager::emptyAddressWaitsForTheNextConfiguration()
{
    IMManager *chat = IMManager::instance();
    QSignalSpy loaded(chat, &IMManager::sigIMLoadHost);
    chat->configMeeting(imTestConfig(QString()));
    chat->onUpdatePermission(imTestPermission(kImTestMeeting, "on", "", "on"));
    chat->loadIM();
    QVERIFY(chat->isLoadPending());
    QVERIFY(!chat->imWindow());
    QCOMPARE(chat->getDisplayState(), IMDisplayClosed);

    chat->configMeeting(imTestConfig());
    QVERIFY(!chat->isLoadPending());
    QCOMPARE(chat->getDisplayState(), IMDisplayLoaded);
    QVERIFY(chat->imWindow());
    QCOMPARE(loaded.size(), 1);
    QTRY_VERIFY(chat->imWindow()->webView()->url().startsWith(QLatin1String("data:text/html,")));
}

void tst_IMManager::loadWhileRunningDoesNotReload()
{
    IMManager *chat = IMManager::instance();
    QSignalSpy loaded(chat, &IMManager::sigIMLoadHost);
    imTestRunChat();
    QCOMPARE(loaded.size(), 1);
    IMWindow *window = chat->imWindow();
    chat->loadIM();
    chat->openIMWebView();
    QCOMPARE(loaded.size(), 1);
    QCOMPARE(chat->imWindow(), window);
}

void tst_IMManager::enabled_data()
{
    QTest::addColumn<QString>("configured"); // "" no configuration
    QTest::addColumn<QString>("permitted");  // the permission's meeting; "" none
    QTest::addColumn<QString>("chat");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("waiter");
    QTest::addColumn<bool>("messaged");
    QTest::addColumn<int>("enabled");
    QTest::addColumn<bool>("waiterChat");

    QTest::newRow("nothing known") << "" << "" << "" << "" << "" << false << 0 << false;
    QTest::newRow("this meeting, on") << kImTestMeeting << kImTestMeeting << "on" << "" << "on" << false << 1 << true;
    QTest::newRow("the second switch") << kImTestMeeting << kImTestMeeting << "off" << "on" << "on" << false << 1
                                       << true;
    QTest::newRow("this meeting, off") << kImTestMeeting << kImTestMeeting << "off" << "off" << "on" << false << 0
                                       << false;
    QTest::newRow("switches are exact") << kImTestMeeting << kImTestMeeting << "On" << "ON " << "on" << false << 0
                                        << false;
    QTest::newRow("waiter switch off") << kImTestMeeting << kImTestMeeting << "on" << "" << "off" << false << 1
                                       << false;
    QTest::newRow("another meeting's") << kImTestMeeting << "m-other" << "off" << "" << "on" << false << 2 << false;
    QTest::newRow("none for this meeting yet") << kImTestMeeting << "" << "" << "" << "" << false << 2 << false;
    QTest::newRow("a message came") << kImTestMeeting << kImTestMeeting << "on" << "" << "off" << true << 1 << true;
}

void tst_IMManager::enabled()
{
    QFETCH(QString, configured);
    QFETCH(QString, permitted);
    QFETCH(QString, chat);
    QFETCH(QString, second);
    QFETCH(QString, waiter);
    QFETCH(bool, messaged);

    IMManager *manager = IMManager::instance();
    if (!configured.isEmpty())
        manager->configMeeting(imTestConfig());
    if (!permitted.isEmpty() || !chat.isEmpty())
        manager->onUpdatePermission(imTestPermission(permitted, chat, second, waiter));
    if (messaged)
        manager->onMessageFromH5(imTestMessage("m-1"));
    QTEST(manager->enableIM(), "enabled");
    QTEST(manager->enableWaiterChatToHost(), "waiterChat");
    // Allowed chat is loaded by the permission; a refused one is not.
    QCOMPARE(manager->getDisplayState() != IMDisplayClosed, manager->enableIM() != 0 && !configured.isEmpty()
                                                                 && !permitted.isEmpty());
}

void tst_IMManager::switchedOffCloses_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QVariantMap>("info");
    QTest::newRow("shown") << true << QVariantMap{{"flag", "show"}};
    QTest::newRow("hidden") << false << QVariantMap();
}

void tst_IMManager::switchedOffCloses()
{
    QFETCH(bool, shown);
    imTestRunChat();
    IMManager *chat = IMManager::instance();
    if (shown)
        chat->show();
    QPointer<IMWindow> window = chat->imWindow();
    IMManagerEvents events;
    chat->onUpdatePermission(imTestPermission(kImTestMeeting, "off", "off", "on"));
    QCOMPARE(chat->enableIM(), 0);
    QCOMPARE(chat->getDisplayState(), IMDisplayClosed);
    QVERIFY(!chat->imWindow());
    QTRY_VERIFY(!window);
    QTRY_COMPARE(events.permissions.size(), 1);
    QTEST(events.permissions.first(), "info");
    // Refused chat does not open.
    chat->openIMWebView();
    QCOMPARE(chat->getDisplayState(), IMDisplayClosed);
}

void tst_IMManager::waiterSwitchAloneDoesNotReload()
{
    imTestRunChat();
    IMManager *chat = IMManager::instance();
    chat->close();
    QSignalSpy loaded(chat, &IMManager::sigIMLoadHost);
    IMManagerEvents events;
    chat->onUpdatePermission(imTestPermission(kImTestMeeting, "on", "", "off"));
    QTRY_COMPARE(events.permissions.size(), 1);
    QCOMPARE(loaded.size(), 0);
    QCOMPARE(chat->getDisplayState(), IMDisplayClosed);
    // A change of a chat switch loads.
    chat->onUpdatePermission(imTestPermission(kImTestMeeting, "on", "on", "off"));
    QCOMPARE(loaded.size(), 1);
}

void tst_IMManager::samePermissionTwiceChangesNothing()
{
    imTestRunChat();
    IMManager *chat = IMManager::instance();
    chat->close();
    IMManagerEvents events;
    chat->onUpdatePermission(imTestPermission(kImTestMeeting, "on", "", "on"));
    imTestDeliverEvents();
    QVERIFY(events.permissions.isEmpty());
    QCOMPARE(chat->getDisplayState(), IMDisplayClosed);
}

void tst_IMManager::exitMeetingResetsTheMeeting()
{
    IMManager *chat = IMManager::instance();
    QWidget first, second;
    first.winId();
    second.winId();
    chat->attachWindow(&first);
    chat->attachWindow(&second);
    QCOMPARE(chat->attachedWindow(), &first);
    imTestRunChat();
    chat->onMessageFromH5(imTestMessage("m-1"));
    QVERIFY(chat->enableWaiterChatToHost());

    chat->exitMeeting();
    QCOMPARE(chat->getDisplayState(), IMDisplayClosed);
    QCOMPARE(chat->getUnreadCount(), 0u);
    QVERIFY(!chat->imWindow());
    QVERIFY(!chat->attachedWindow());
    QCOMPARE(chat->enableIM(), 0);
    QVERIFY(!chat->enableWaiterChatToHost());
    chat->attachWindow(&second);
    QCOMPARE(chat->attachedWindow(), &second);
}

void tst_IMManager::chatWindowGoesToTheRightEdge()
{
    IMManager *chat = IMManager::instance();
    ImTestHost host;
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    chat->attachWindow(&host);
    imTestRunChat();
    chat->show();
    IMWindow *window = chat->imWindow();
    const QRect area = QGuiApplication::primaryScreen()->geometry();
    const QPoint edge(area.right() + 1 - window->width(), area.top() + (area.height() - window->height()) / 2);
    QCOMPARE(window->pos(), edge);

    // Placed once; a move by the user stays until the meeting window changes screens.
    window->move(10, 10);
    chat->hide();
    chat->show();
    QCOMPARE(window->pos(), QPoint(10, 10));
    Q_EMIT host.windowHandle()->screenChanged(QGuiApplication::primaryScreen());
    chat->hide();
    chat->show();
    QCOMPARE(window->pos(), edge);
}

void tst_IMManager::chatWindowKeepsClearOfItsCompanion_data()
{
    // A window as the floating window is, near the bottom-right corner (its first place), or
    // higher up, where the chat window finds no room above it.
    QTest::addColumn<bool>("companionFirst");
    QTest::addColumn<int>("fromBottom"); // the companion's top above the screen's bottom
    QTest::addColumn<bool>("above");
    QTest::newRow("chat after the floating window: above it") << true << 277 << true;
    QTest::newRow("the floating window after chat: above it") << false << 277 << true;
    QTest::newRow("no room above: to its left") << true << 700 << false;
}

void tst_IMManager::chatWindowKeepsClearOfItsCompanion()
{
    QFETCH(bool, companionFirst);
    QFETCH(int, fromBottom);
    QFETCH(bool, above);
    IMManager *chat = IMManager::instance();
    ImTestHost host;
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    chat->attachWindow(&host);
    imTestRunChat();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget companion(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
    companion.setGeometry(area.right() + 1 - 260, area.bottom() + 1 - fromBottom, 240, 177);
    chat->keepClearOf(&companion);
    if (companionFirst) {
        companion.show();
        chat->show();
    } else {
        chat->show();
        companion.show();
    }
    IMWindow *window = chat->imWindow();
    QVERIFY(window);
    QTRY_VERIFY(!window->frameGeometry().intersects(companion.frameGeometry()));
    QVERIFY(area.contains(window->frameGeometry()));
    if (above) {
        QCOMPARE(window->frameGeometry().bottom() + 8 + 1, companion.frameGeometry().top());
        QCOMPARE(window->frameGeometry().right(), area.right());
    } else {
        QCOMPARE(window->frameGeometry().right() + 8 + 1, companion.frameGeometry().left());
    }
    chat->hide();
}

void tst_IMManager::messageWhileShownIsNotCounted()
{
    imTestRunChat();
    IMManager *chat = IMManager::instance();
    chat->onMessageFromH5(imTestMessage("m-1"));
    chat->show();
    const ZeChatMessage before = chat->lastMessage();
    IMManagerEvents events;
    chat->onMessageFromH5(imTestMessage("m-2"));
    imTestDeliverEvents();
    QCOMPARE(chat->getUnreadCount(), 0u);
    QVERIFY(events.unread.isEmpty());
    QCOMPARE(events.bubbles, 0);
    QCOMPARE(chat->lastMessage().msgId, before.msgId);
}

void tst_IMManager::messageWithoutBubble_data()
{
    QTest::addColumn<QString>("reason");
    QTest::newRow("meeting window minimised") << "minimised";
    QTest::newRow("media on hold") << "hold";
    QTest::newRow("joined for sharing") << "share";
    QTest::newRow("nothing in the way") << "";
}

void tst_IMManager::messageWithoutBubble()
{
    QFETCH(QString, reason);
    IMManager *chat = IMManager::instance();
    chat->setShareJoinMeeting(reason == QLatin1String("share"));
    imTestRunChat();
    if (reason == QLatin1String("minimised"))
        QuickApplication::publishEvent(ZEQUICKEVENT::sigMeetingwindowMin.toLatin1(), Qt::AutoConnection, true);
    if (reason == QLatin1String("hold"))
        QuickApplication::publishEvent(ZEQUICKEVENT::sigMediaOnhold.toLatin1(), Qt::AutoConnection, true);
    imTestDeliverEvents();
    IMManagerEvents events;
    chat->onMessageFromH5(imTestMessage("m-1"));
    imTestDeliverEvents();
    QCOMPARE(chat->getUnreadCount(), 1u);
    QCOMPARE(events.unread.last(), 1);
    QCOMPARE(events.bubbles, reason.isEmpty() ? 1 : 0);
    QCOMPARE(chat->lastMessage().msgId, QStringLiteral("m-1"));
}

void tst_IMManager::bubbleSitsAboveThePoint_data()
{
    QTest::addColumn<bool>("alwaysShown");
    QTest::addColumn<int>("lift"); // of the bubble's height
    // Wholly above the point, the toolbar's edge, either way: half of it would lie over the
    // buttons beside "more" of a toolbar that stays.
    QTest::newRow("toolbar always shown") << true << 1;
    QTest::newRow("toolbar hides itself") << false << 1;
}

void tst_IMManager::bubbleSitsAboveThePoint()
{
    QFETCH(bool, alwaysShown);
    QFETCH(int, lift);
    ZeCache::instance()->set(alwaysShown, ZeCacheKey::alwaysShowToolbar());
    ImTestHost host;
    imTestRunChat();
    IMManager *chat = IMManager::instance();
    chat->onMessageFromH5(imTestMessage("m-1", 1, 0, "hello<br>there"));
    const QPoint point(700, 560);
    chat->showIMBubbleView(&host, point, true);
    IMBubbleView *bubble = chat->bubbleView();
    QVERIFY(bubble && bubble->isVisible());
    QCOMPARE(bubble->parentWidget(), &host);
    QCOMPARE(bubble->pos(), QPoint(point.x(), point.y() - bubble->height() / lift));
    QCOMPARE(bubble->nameLabel()->text(), QStringLiteral("Alice"));
    QCOMPARE(bubble->contentLabel()->text(), QStringLiteral("hello..."));
    if (alwaysShown) {
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        ZeWidgetShot::save(&host, QStringLiteral("IMManager-bubble-over-meeting"));
    }
}

void tst_IMManager::laterMessageRestartsTheBubbleTimer()
{
    ImTestHost host;
    imTestRunChat();
    IMManager *chat = IMManager::instance();
    chat->onMessageFromH5(imTestMessage("m-1"));
    chat->showIMBubbleView(&host, QPoint(500, 500), true);
    QTimer *timer = chat->findChild<QTimer *>(QStringLiteral("imBubbleTimer"));
    QVERIFY(timer && timer == chat->bubbleTimer());
    QVERIFY(timer->isActive() && timer->isSingleShot());
    QCOMPARE(timer->interval(), 3000);

    // Held where it stands: the next message starts the bubble's time again.
    timer->stop();
    chat->onMessageFromH5(imTestMessage("m-2", 0, 1));
    chat->showIMBubbleView(&host, QPoint(500, 500), true);
    QCOMPARE(chat->bubbleTimer(), timer);
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 3000);
    QCOMPARE(chat->bubbleView()->contentLabel()->text(), QStringLiteral("[图片]"));

    QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    QVERIFY(!timer->isActive());
    QTRY_VERIFY(!chat->bubbleView());
}

void tst_IMManager::bubbleHides_data()
{
    QTest::addColumn<QString>("event");
    QTest::addColumn<bool>("hides");
    QTest::newRow("the more button") << "more" << true;
    QTest::newRow("another toolbar button") << "other" << false;
    QTest::newRow("the meeting window hides its views") << "hideView" << true;
}

void tst_IMManager::bubbleHides()
{
    QFETCH(QString, event);
    ImTestHost host;
    imTestRunChat();
    IMManager *chat = IMManager::instance();
    chat->onMessageFromH5(imTestMessage("m-1"));
    chat->showIMBubbleView(&host, QPoint(500, 500), true);
    QPointer<IMBubbleView> bubble = chat->bubbleView();
    if (event == QLatin1String("more") || event == QLatin1String("other"))
        QuickApplication::publishEvent(ZEQUICKEVENT::sigToolBarClickEvent.toLatin1(), Qt::AutoConnection,
                                       event == QLatin1String("more") ? 1 : 2);
    else
        QuickApplication::publishEvent(ZEQUICKEVENT::sigMeetingwindowHideView.toLatin1(), Qt::AutoConnection, true);
    imTestDeliverEvents();
    QFETCH(bool, hides);
    if (hides) {
        QVERIFY(!chat->bubbleView());
        QTRY_VERIFY(!bubble);
    } else {
        QCOMPARE(chat->bubbleView(), bubble.data());
    }
}

void tst_IMManager::bubbleFollowsTheToolbar()
{
    ImTestHost host;
    imTestRunChat();
    IMManager *chat = IMManager::instance();
    chat->onMessageFromH5(imTestMessage("m-1"));
    chat->showIMBubbleView(&host, QPoint(500, 500), true);
    IMBubbleView *bubble = chat->bubbleView();
    QuickApplication::publishEvent(ZEQUICKEVENT::sigHandleMeetingWindowBubblePos.toLatin1(), Qt::AutoConnection,
                                   QPoint(300, 400), ZEMK::ZeMeetingBubble_None);
    imTestDeliverEvents();
    QCOMPARE(bubble->pos(), QPoint(500, 500 - bubble->height()));
    QuickApplication::publishEvent(ZEQUICKEVENT::sigHandleMeetingWindowBubblePos.toLatin1(), Qt::AutoConnection,
                                   QPoint(300, 400), ZEMK::ZeMeetingBubble_IM);
    imTestDeliverEvents();
    QCOMPARE(bubble->pos(), QPoint(300, 400 - bubble->height()));
}

void tst_IMManager::bubbleClickOpensChat()
{
    ImTestHost host;
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    imTestRunChat();
    IMManager *chat = IMManager::instance();
    chat->onMessageFromH5(imTestMessage("m-1"));
    chat->onMessageFromH5(imTestMessage("m-2"));
    chat->showIMBubbleView(&host, QPoint(500, 500), true);
    QPointer<IMBubbleView> bubble = chat->bubbleView();
    IMManagerEvents events;
    QTest::mouseClick(bubble.data(), Qt::LeftButton, {}, QPoint(20, 20));
    QTRY_VERIFY(!bubble);
    QCOMPARE(chat->getDisplayState(), IMDisplayShown);
    QCOMPARE(chat->getUnreadCount(), 0u);
    QVERIFY(chat->imWindow()->isVisible());
    QTRY_VERIFY(!events.unread.isEmpty());
    QCOMPARE(events.unread.last(), 0);
    // No bubble while chat is shown.
    chat->showIMBubbleView(&host, QPoint(500, 500), true);
    QVERIFY(!chat->bubbleView()->isVisible());
}

void tst_IMManager::withdrawalCountsOnlyUnreadMessages()
{
    imTestRunChat();
    IMManager *chat = IMManager::instance();
    chat->onMessageFromH5(imTestMessage("m-read"));
    chat->show();
    chat->hide();
    QTRY_COMPARE(chat->getDisplayState(), IMDisplayMinimized);
    chat->onMessageFromH5(imTestMessage("m-unread"));
    QCOMPARE(chat->getUnreadCount(), 1u);

    const QString withdrawn = QStringLiteral(R"({"msgId":"%1","fromName":"Alice","withdraw":1})");
    chat->onWithdrawMsg(withdrawn.arg("m-read"));
    QCOMPARE(chat->getUnreadCount(), 1u);
    QCOMPARE(chat->lastMessage().withdraw, 1);
    chat->onWithdrawMsg(withdrawn.arg("m-unread"));
    QCOMPARE(chat->getUnreadCount(), 0u);
    chat->onWithdrawMsg(withdrawn.arg("m-unread"));
    QCOMPARE(chat->getUnreadCount(), 0u);
}

void tst_IMManager::textThatIsNotJsonIsStillAMessage()
{
    ImTestHost host;
    imTestRunChat();
    IMManager *chat = IMManager::instance();
    IMManagerEvents events;
    chat->onMessageFromH5(QStringLiteral("{not json"));
    imTestDeliverEvents();
    QCOMPARE(chat->getUnreadCount(), 1u);
    QCOMPARE(events.bubbles, 1);
    chat->showIMBubbleView(&host, QPoint(500, 500), true);
    QVERIFY(chat->bubbleView()->isVisible());
    QCOMPARE(chat->bubbleView()->nameLabel()->text(), QString());
}

ZE_TEST_MAIN(tst_IMManager)
#include "tst_IMManager.moc"
