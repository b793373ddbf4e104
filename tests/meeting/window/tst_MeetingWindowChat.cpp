#include "IMBubbleView.h"
#include "IMManager.h"
#include "IMWebView.h"
#include "IMWindow.h"
#include "MeetingCallFixture.h"
#include "MeetingSettings.h"
#include "MeetingWindow.h"
#include "OrvaSdkAdaptor.h"
#include "ZeApp.h"
#include "ZeTestEnv.h"
#include "ZeTestMain.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeToolBarButton.h"
#include "ZeToolBarController.h"
#include "VideoCell.h"
#include "ZeUiCompat.h"
#include "ZeWidgetShot.h"

#include <QCoreApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QList>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QUrlQuery>
#include <QWebEnginePage>

#include <algorithm>
#include <memory>

namespace {

QString chatToastText()
{
    ZeToastDialog *toast = ZeToast::instance()->currentToast();
    return toast && toast->isVisible() && toast->textLabel() ? toast->textLabel()->text() : QString();
}

bool chatPageShown(IMWebView *view)
{
    if (!view || QUrl(view->url()).host() != QLatin1String("im.vemora.localhost"))
        return false;
    // A late answer (after the wait gave up) writes into the shared state, not into this frame.
    const auto state = std::make_shared<QString>();
    const auto done = std::make_shared<bool>(false);
    view->page()->runJavaScript(QStringLiteral("document.documentElement.getAttribute('data-bridge')"),
                                [state, done](const QVariant &value) {
                                    *state = value.toString();
                                    *done = true;
                                });
    if (!QTest::qWaitFor([done] { return *done; }, 2000))
        return false;
    return *state == QLatin1String("connected");
}

// Hands a message to the page's conversation, which reports it through the page bridge.
void chatReceive(IMWebView *view, const QString &msgId, const QString &content)
{
    const QJsonObject record{{"sequence", 1},        {"msgType", 0},       {"msgId", msgId},
                             {"from", "10002@vemora.test"}, {"to", ""},    {"fromName", "Alice Wang"},
                             {"toName", ""},         {"sendtime", 1700000000123.0}, {"content", content},
                             {"chatType", 0},        {"withdraw", 0}};
    const QByteArray json = QJsonDocument(QJsonObject{{"t", QString::fromUtf8(QJsonDocument(record).toJson(
                                                                QJsonDocument::Compact))}})
                                .toJson(QJsonDocument::Compact);
    view->page()->runJavaScript(QStringLiteral("window.standinChat.receive(%1)")
                                    .arg(QString::fromUtf8(json.mid(5, json.size() - 6))));
}

} // namespace

// Chat from the main meeting window against the stand-in and its chat page: the page loads hidden
// when the call connects, a message raises the bubble above the toolbar's "more" button and counts
// on its badge, the bubble opens the chat window against the screen's right edge, and the host's
// switch closes chat with a notice while its window is shown.
class tst_MeetingWindowChat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();

    void chatPageNamesTheMeeting_data();
    void chatPageNamesTheMeeting();
    void messageRaisesTheBubbleAndTheBubbleOpensChat();
    void bubbleStaysOffTheOpenMoreMenu();
    void hostSwitchesChatOff_data();
    void hostSwitchesChatOff();

private:
    IMWebView *_connectAndWaitForChat(const QString &number);
    QLabel *_badge() const { return _fixture.toolButton(ZeToolBarButton::TypeMore)->badgeLabel(); }

    MeetingCallFixture _fixture;
};

void tst_MeetingWindowChat::initTestCase()
{
    QString error;
    QVERIFY2(ZeTestEnv::trustStandinWeb(&error), qPrintable(error));
    QVERIFY2(_fixture.start(&error), qPrintable(error));
}

void tst_MeetingWindowChat::cleanup()
{
    QVERIFY(_fixture.finish());
}

IMWebView *tst_MeetingWindowChat::_connectAndWaitForChat(const QString &number)
{
    if (!_fixture.call(number) || !_fixture.waitConnected())
        return nullptr;
    IMManager *chat = IMManager::instance();
    if (!QTest::qWaitFor([chat] { return chat->imWindow() && chatPageShown(chat->imWindow()->webView()); }, 30000))
        return nullptr;
    return chat->imWindow()->webView();
}

void tst_MeetingWindowChat::chatPageNamesTheMeeting_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("meetingId");
    QTest::addColumn<QString>("isHost"); // the own room's chat is the host's
    QTest::addColumn<QString>("isHold"); // connected into the waiting room
    QTest::addColumn<QString>("mpvc");   // absent when the meeting has none
    QTest::newRow("another host's meeting") << "8000001" << "m-8000001" << "false" << "false" << "mpvc-8000001";
    QTest::newRow("the own room") << "6000001" << QString() << "true" << "false" << QString();
    QTest::newRow("in the waiting room") << "8000003" << "m-8000003" << "false" << "true" << QString();
}

void tst_MeetingWindowChat::chatPageNamesTheMeeting()
{
    QFETCH(QString, number);
    QFETCH(QString, meetingId);
    QFETCH(QString, isHost);
    QFETCH(QString, isHold);
    QFETCH(QString, mpvc);
    // The waiting room's connection shows the waiting page, so only the call is waited for.
    QVERIFY(_fixture.call(number));
    IMManager *chat = IMManager::instance();
    QTRY_VERIFY_WITH_TIMEOUT(chat->imWindow() && chatPageShown(chat->imWindow()->webView()), 30000);
    // What the meeting window configured, as the page's address carries it to the service.
    const QUrl shown(chat->imWindow()->webView()->url());
    const QUrlQuery query(shown);
    QCOMPARE(shown.path(), QStringLiteral("/chat"));
    QVERIFY(!query.queryItemValue(QStringLiteral("securityKey")).isEmpty());
    QCOMPARE(query.queryItemValue(QStringLiteral("meetingNumber")), number);
    if (!meetingId.isEmpty())
        QCOMPARE(query.queryItemValue(QStringLiteral("meetingId")), meetingId);
    else
        QVERIFY(!query.queryItemValue(QStringLiteral("meetingId")).isEmpty());
    QCOMPARE(query.queryItemValue(QStringLiteral("isHost")), isHost);
    QCOMPARE(query.queryItemValue(QStringLiteral("isHold")), isHold);
    QCOMPARE(query.queryItemValue(QStringLiteral("id")),
             QStringLiteral("windows:%1").arg(OrvaSdkAdaptor::getInstance()->userInfoCopy().userId));
    QVERIFY(OrvaSdkAdaptor::getInstance()->userInfoCopy().userId != 0);
    QCOMPARE(query.queryItemValue(QStringLiteral("version")), ZeApp::appRealVersion());
    QCOMPARE(query.hasQueryItem(QStringLiteral("mpvc")), !mpvc.isEmpty());
    QCOMPARE(query.queryItemValue(QStringLiteral("mpvc")), mpvc);
    // The page is the meeting window's: it follows the window's screen.
    QCOMPARE(chat->attachedWindow(), static_cast<const QWidget *>(_fixture.window()));
}

void tst_MeetingWindowChat::messageRaisesTheBubbleAndTheBubbleOpensChat()
{
    IMWebView *view = _connectAndWaitForChat(QStringLiteral("8000001"));
    QVERIFY(view);
    IMManager *chat = IMManager::instance();
    // Loaded, not shown.
    QVERIFY(!chat->imWindow()->isVisible());
    QVERIFY(chat->enableIM() != 0);

    chatReceive(view, QStringLiteral("road-1"), QStringLiteral("大家好 /::)"));
    QTRY_VERIFY_WITH_TIMEOUT(chat->bubbleView() && chat->bubbleView()->isVisible(), 10000);
    // Held while it is looked at: its 3 s run out on a slow machine before the click below.
    chat->bubbleTimer()->stop();
    QPointer<IMBubbleView> bubble = chat->bubbleView();
    QCOMPARE(bubble->targetLabel()->text(), QStringLiteral("对所有人说："));
    QVERIFY2(bubble->contentLabel()->text().contains(QStringLiteral("[表情]")), qPrintable(bubble->contentLabel()->text()));
    QTRY_COMPARE(_badge()->isVisible() ? _badge()->text() : QString(), QStringLiteral("1"));

    // Over the "more" button: the arrow's tip (22 pixels from the bubble's left edge) at the
    // button's arrow position, the body above the bar, so that it covers none of its buttons
    // (more, full screen and invitation lie under its width).
    QWidget *more = _fixture.toolButton(ZeToolBarButton::TypeMore);
    const QRect moreRect(more->mapToGlobal(QPoint(0, 0)), more->size());
    const QRect bubbleRect(bubble->mapToGlobal(QPoint(0, 0)), bubble->size());
    QVERIFY2(moreRect.left() <= bubbleRect.left() + 22 && bubbleRect.left() + 22 <= moreRect.right(),
             qPrintable(QStringLiteral("arrow %1, more %2..%3").arg(bubbleRect.left() + 22).arg(moreRect.left()).arg(moreRect.right())));
    const QList<ZeToolBarButton *> buttons = _fixture.window()->findChildren<ZeToolBarButton *>();
    for (const ZeToolBarButton *button : buttons) {
        if (!button->isVisible())
            continue;
        const QRect buttonRect(button->mapToGlobal(QPoint(0, 0)), button->size());
        QVERIFY2(!bubbleRect.intersects(buttonRect),
                 qPrintable(QStringLiteral("the bubble covers the toolbar's button %1").arg(int(button->type()))));
    }

    // Over running video the body is white and its texts styled, as the screen shows them (the
    // meeting window's own style sheet once left the body transparent and the texts plain).
    const QPoint bodyPoint = bubble->mapToGlobal(QPoint(bubble->width() - 6, 6));
    const auto underBubble = [bodyPoint](QWidget *cell) {
        auto *video = qobject_cast<VideoCell *>(cell);
        return video && video->isVisible() && video->isVideoRenderVisible()
               && QRect(video->mapToGlobal(QPoint(0, 0)), video->size()).contains(bodyPoint);
    };
    const QList<QWidget *> widgets = _fixture.window()->findChildren<QWidget *>();
    QTRY_VERIFY(std::any_of(widgets.cbegin(), widgets.cend(), underBubble));
    QCOMPARE(bubble->nameLabel()->palette().color(QPalette::WindowText), QColor(56, 118, 255));
    QScreen *shown = _fixture.window()->screen();
    const auto screenColor = [shown](const QPoint &at) {
        return QColor(shown->grabWindow(0, at.x(), at.y(), 1, 1).toImage().pixel(0, 0));
    };
    QTRY_COMPARE(screenColor(bodyPoint), QColor(Qt::white));
    QCOMPARE(screenColor(bubble->mapToGlobal(QPoint(22, bubble->height() - 3))), QColor(Qt::white));
    ZeWidgetShot::saveFromScreen(_fixture.window()->topLevelWidget(), QStringLiteral("MeetingWindowChat-bubble"));

    // The bubble hides by its timer, which a second message restarts.
    chatReceive(view, QStringLiteral("road-2"), QStringLiteral("第二条消息"));
    QTRY_COMPARE(_badge()->text(), QStringLiteral("2"));
    QVERIFY(chat->bubbleTimer()->isActive());
    chat->bubbleTimer()->stop();

    // A click opens chat against the right edge of the meeting window's screen, centred.
    QVERIFY(bubble);
    QTest::mouseClick(bubble, Qt::LeftButton, Qt::NoModifier, bubble->rect().center());
    IMWindow *window = chat->imWindow();
    QTRY_VERIFY(window->isVisible());
    QVERIFY(!bubble || !bubble->isVisible());
    QTRY_VERIFY(!_badge()->isVisible());
    QCOMPARE(chat->getUnreadCount(), 0u);
    const QRect screen = ZeUiCompat::screenAt(_fixture.window()->topLevelWidget()->geometry().center())->availableGeometry();
    QCOMPARE(window->frameGeometry().right(), screen.right());
    QVERIFY(qAbs(window->frameGeometry().center().y() - screen.center().y()) <= 1);
    ZeWidgetShot::saveFromScreen(window, QStringLiteral("MeetingWindowChat-window"));
}

// The bubble rises from the "more" button, where its menu opens: the open menu takes the bubble
// away, and a message while it is open is counted without a bubble over the menu.
void tst_MeetingWindowChat::bubbleStaysOffTheOpenMoreMenu()
{
    IMWebView *view = _connectAndWaitForChat(QStringLiteral("8000001"));
    QVERIFY(view);
    IMManager *chat = IMManager::instance();
    chatReceive(view, QStringLiteral("menu-1"), QStringLiteral("第一条消息"));
    QTRY_VERIFY_WITH_TIMEOUT(chat->bubbleView() && chat->bubbleView()->isVisible(), 10000);
    chat->bubbleTimer()->stop();

    QTest::mouseClick(_fixture.toolButton(ZeToolBarButton::TypeMore), Qt::LeftButton);
    MeetingSettings *menu = nullptr;
    QTRY_VERIFY((menu = _fixture.window()->findChild<MeetingSettings *>()) && menu->isVisible());
    QTRY_VERIFY(!chat->bubbleView() || !chat->bubbleView()->isVisible());

    chatReceive(view, QStringLiteral("menu-2"), QStringLiteral("第二条消息"));
    QTRY_COMPARE(chat->getUnreadCount(), 2u);
    QCoreApplication::processEvents();
    QVERIFY(menu->isVisible());
    QVERIFY(!chat->bubbleView() || !chat->bubbleView()->isVisible());
    ZeWidgetShot::saveFromScreen(_fixture.window()->topLevelWidget(), QStringLiteral("MeetingWindowChat-more-menu"));

    // Closed again, the next message has its bubble.
    QTest::mouseClick(_fixture.toolButton(ZeToolBarButton::TypeMore), Qt::LeftButton);
    QTRY_VERIFY(!menu->isVisible());
    chatReceive(view, QStringLiteral("menu-3"), QStringLiteral("第三条消息"));
    QTRY_VERIFY_WITH_TIMEOUT(chat->bubbleView() && chat->bubbleView()->isVisible(), 10000);
}

void tst_MeetingWindowChat::hostSwitchesChatOff_data()
{
    QTest::addColumn<bool>("shown");
    QTest::newRow("chat window shown") << true;
    QTest::newRow("chat window hidden") << false;
}

void tst_MeetingWindowChat::hostSwitchesChatOff()
{
    QFETCH(bool, shown);
    QVERIFY(_connectAndWaitForChat(QStringLiteral("8000041")));
    IMManager *chat = IMManager::instance();
    if (shown) {
        chat->openIMWebView();
        QTRY_VERIFY(chat->imWindow() && chat->imWindow()->isVisible());
    }
    // The host's switch, as the meeting's service sends it later on.
    _fixture.engine().inject([](OrvaSDK::IOrvaSDKCallbacks *cb) {
        OrvaSDK::ZeIMPermission permission;
        permission.chatSwitch = "off";
        permission.meetingId = "m-8000041";
        permission.secondChatSwitch = "off";
        permission.waiterChatToHost = "on";
        cb->onIMPermissionChanged(permission);
    });
    QTRY_COMPARE(chat->enableIM(), 0);
    QTRY_VERIFY(!chat->imWindow() || !chat->imWindow()->isVisible());
    if (shown)
        QTRY_COMPARE(chatToastText(), QStringLiteral("主持人已经关闭聊天权限"));
    else
        QVERIFY(chatToastText() != QStringLiteral("主持人已经关闭聊天权限"));
}

ZE_TEST_MAIN(tst_MeetingWindowChat)
#include "tst_MeetingWindowChat.moc"
