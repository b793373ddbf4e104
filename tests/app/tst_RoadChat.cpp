#include "IMManager.h"
#include "IMWebView.h"
#include "IMWindow.h"
#include "MeetingWindow.h"
#include "ZeClientMain.h"
#include "ZeInProgramRun.h"
#include "ZeRoadFaultSteps.h"
#include "ZeRoadText.h"
#include "ZeTestEnv.h"
#include "ZeTestWindowManager.h"
#include "ZeToolBarButton.h"
#include "ZeWidgetShot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>

#include <cstdio>
#include <memory>

using namespace ZeRoadFaultSteps;

namespace {

// Receives the desktop's file opening instead of the desktop, so that nothing starts a viewer.
class RoadChatDesktop : public QObject
{
    Q_OBJECT
public:
    RoadChatDesktop() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~RoadChatDesktop() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QList<QUrl> opened;
public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }
};

// The page's conversation in 8000001 runs from its load: Alice at 8 s, Bob privately at 15 s,
// Chen's file at 25 s.
constexpr int kRoadChatScenarioMs = 40000;

} // namespace

// The road through chat in the stand-in's "Weekly product review" (8000001), through the program's
// own start-up in this process under a window manager: the page loads hidden when the call
// connects, its messages raise the bubble above the "more" button and count on its badge, the
// bubble opens the chat window at the screen's right edge, a file of the conversation downloads and
// opens, and the "more" menu's chat entry hides and shows the window.
class tst_RoadChat : public QObject
{
    Q_OBJECT
public:
    static bool quitChosen;
    static bool endedTheProgram() { return quitChosen; }

private Q_SLOTS:
    void initTestCase();
    void signInAndJoin();
    void messagesRaiseTheBubbleAndCount();
    void bubbleOpensTheChatWindow();
    void fileOfTheConversationOpens();
    void moreMenuHidesAndShowsChat();
    void leaveAndQuit();

private:
    QLabel *_badge() const;
    QWidget *_bubble() const { return findIn<QWidget>(_meeting, "IMBubbleView"); }
    bool _bubbleShownAndHeld() const;
    static void shotOf(QWidget *window, const char *name)
    {
        if (window)
            ZeWidgetShot::saveFromScreen(window, QStringLiteral("road_chat_") + QLatin1String(name));
    }

    std::unique_ptr<ZeTestWindowManager> _wm;
    std::unique_ptr<RoadChatDesktop> _desktop;
    QPointer<MeetingWindow> _meeting;
};

bool tst_RoadChat::quitChosen = false;

QLabel *tst_RoadChat::_badge() const
{
    auto *more = findIn<ZeToolBarButton>(_meeting, "toolbarButton_1");
    return more ? more->badgeLabel() : nullptr;
}

// The bubble is shown, and its 3 s are held until the road lets them run: a slow machine takes
// longer than that over what the road reads and clicks.
bool tst_RoadChat::_bubbleShownAndHeld() const
{
    QWidget *bubble = _bubble();
    if (!bubble || !bubble->isVisible())
        return false;
    auto *timer = IMManager::instance()->findChild<QTimer *>(QStringLiteral("imBubbleTimer"));
    if (!timer)
        return false;
    timer->stop();
    return true;
}

void tst_RoadChat::initTestCase()
{
    _wm = std::make_unique<ZeTestWindowManager>();
    if (!_wm->ensureRunning())
        ZE_SKIP_OR_FAIL_UNDER_CI("no window manager");
    _desktop = std::make_unique<RoadChatDesktop>();
}

void tst_RoadChat::signInAndJoin()
{
    QVERIFY(signInAsDemo());
    _meeting = joinFromHome(QStringLiteral("8000001"));
    QVERIFY(_meeting);
    // Loaded hidden.
    QTRY_VERIFY_WITH_TIMEOUT(IMManager::instance()->imWindow(), 30000);
    QVERIFY(!IMManager::instance()->imWindow()->isVisible());
}

void tst_RoadChat::messagesRaiseTheBubbleAndCount()
{
    QVERIFY(_meeting);
    QTRY_VERIFY_WITH_TIMEOUT(_bubbleShownAndHeld(), kRoadChatScenarioMs);
    QPointer<QWidget> bubble = _bubble();
    QCOMPARE(readText(findIn<QLabel>(bubble, "lb_desc")), roadText(QStringLiteral("对所有人说：")));
    QVERIFY2(readText(findIn<QLabel>(bubble, "lb_content"))
                 .contains(roadText(QStringLiteral("[表情]"), "IMManager")),
             qPrintable(readText(findIn<QLabel>(bubble, "lb_content"))));
    QVERIFY(_badge());
    QTRY_COMPARE(_badge()->isVisible() ? _badge()->text() : QString(), QStringLiteral("1"));
    shotOf(_meeting, "01_bubble");
    // Its white body over the running video, as the screen shows it (the program once lacked the
    // bubble's style sheet, and the texts then stood bare on the picture).
    QWidget *body = findIn<QWidget>(bubble, "widget_container");
    QVERIFY(body);
    const QPoint corner = body->mapToGlobal(QPoint(body->width() - 4, 4));
    QScreen *screen = _meeting->screen();
    QTRY_COMPARE(QColor(screen->grabWindow(0, corner.x(), corner.y(), 1, 1).toImage().pixel(0, 0)), QColor(Qt::white));
    QVERIFY(bubble);
    QCOMPARE(findIn<QLabel>(bubble, "lb_name")->palette().color(QPalette::WindowText), QColor(56, 118, 255));
    // Gone after its time, let run again; Bob's private message raises it again and counts.
    IMManager::instance()->findChild<QTimer *>(QStringLiteral("imBubbleTimer"))->start();
    QTRY_VERIFY_WITH_TIMEOUT(!_bubble(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(_bubbleShownAndHeld(), kRoadChatScenarioMs);
    QCOMPARE(readText(findIn<QLabel>(_bubble(), "lb_desc")), roadText(QStringLiteral("对你说：")));
    QTRY_COMPARE(_badge()->text(), QStringLiteral("2"));
}

void tst_RoadChat::bubbleOpensTheChatWindow()
{
    QVERIFY(_meeting && _bubble());
    QTest::mouseClick(_bubble(), Qt::LeftButton, Qt::NoModifier, QPoint(60, 20));
    IMWindow *chat = IMManager::instance()->imWindow();
    QVERIFY(chat);
    QVERIFY(QTest::qWaitForWindowExposed(chat));
    QTRY_VERIFY(!_bubble());
    QTRY_VERIFY(!_badge()->isVisible());
    // Against the right edge of the meeting window's screen, vertically centred.
    const QRect area = _meeting->screen()->geometry();
    QTRY_COMPARE(chat->frameGeometry().right(), area.right());
    QVERIFY(qAbs(chat->geometry().center().y() - area.center().y()) <= 1);
    QTRY_VERIFY(pageAnswer(chat->webView()->page(), QStringLiteral("document.querySelectorAll('.message').length"))
                    .toInt()
                >= 2);
    shotOf(chat, "02_chat_window");
}

void tst_RoadChat::fileOfTheConversationOpens()
{
    IMWindow *chat = IMManager::instance()->imWindow();
    QVERIFY(chat && chat->isVisible());
    QWebEnginePage *page = chat->webView()->page();
    QTRY_VERIFY_WITH_TIMEOUT(pageAnswer(page, QStringLiteral("!!document.querySelector('.file .open')")).toBool(),
                             kRoadChatScenarioMs);
    // The page's own button, as the user clicks it.
    pageAnswer(page, QStringLiteral("document.querySelector('.file .open').click(); true"));
    QTRY_VERIFY_WITH_TIMEOUT(!_desktop->opened.isEmpty(), 20000);
    const QFileInfo opened(_desktop->opened.first().toLocalFile());
    QVERIFY2(opened.fileName().startsWith(QStringLiteral("report")) && opened.suffix() == QLatin1String("pdf"),
             qPrintable(opened.filePath()));
    QVERIFY(opened.isFile());
    // The page's own words are in the run's language; its state is the same in every one.
    QCOMPARE(pageAnswer(page, QStringLiteral("document.querySelector('.file .status').getAttribute('data-state')"))
                 .toString(),
             QStringLiteral("downloaded"));
    shotOf(chat, "03_file_downloaded");
}

void tst_RoadChat::moreMenuHidesAndShowsChat()
{
    QVERIFY(_meeting);
    IMWindow *chat = IMManager::instance()->imWindow();
    QVERIFY(chat && chat->isVisible());
    const auto chooseChat = [this] {
        auto *more = findIn<QWidget>(_meeting, "toolbarButton_1");
        QVERIFY(more);
        QTest::mouseClick(more, Qt::LeftButton);
        auto *menu = findIn<QWidget>(_meeting, "MeetingSettings");
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        auto *entry = findIn<QAbstractButton>(menu, "bt_chat");
        QVERIFY(entry && entry->isVisible() && entry->isEnabled());
        QTest::mouseClick(entry, Qt::LeftButton);
        QTRY_VERIFY(menu->isHidden());
    };
    chooseChat();
    QTRY_VERIFY(!chat->isVisible());
    chooseChat();
    QTRY_VERIFY(chat->isVisible());
}

void tst_RoadChat::leaveAndQuit()
{
    QVERIFY(_meeting);
    QVERIFY(hangUp(_meeting));
    // The meeting's end takes chat along.
    QTRY_VERIFY(!IMManager::instance()->imWindow());
    QVERIFY2(quitFromTray(quitChosen), "the tray menu has no Exit entry");
}

int main(int argc, char *argv[])
{
    Q_UNUSED(argc)
    ZeTestEnv::setUp();
    // The chat page comes from the stand-in's web server.
    if (!ZeInProgramRun::trustStandinWeb())
        return 1;
    ZeInProgramRun::useJournal();
    return ZeInProgramRun::runRoad<tst_RoadChat>(argv[0], ZeInProgramRun::Shutdown::Unchecked);
}

#include "tst_RoadChat.moc"
