#include "CompereWindow.h"
#include "HomeWidget.h"
#include "IMBubbleView.h"
#include "IMManager.h"
#include "IMWebView.h"
#include "IMWindow.h"
#include "LoginWindow.h"
#include "MeetingWindow.h"
#include "MenuButton.h"
#include "ShareMoreWidget.h"
#include "ShareScreen_SuspendedWindow.h"
#include "ShareToolbar.h"
#include "ShareToolbarInfoWidget.h"
#include "VideoCell.h"
#include "ZeClientMain.h"
#include "ZeInProgramRun.h"
#include "ZeRoadFaultSteps.h"
#include "ZeRoadText.h"
#include "ZeShareSelectionCell.h"
#include "ZeShareSelectionWidget.h"
#include "ZeTestEnv.h"
#include "ZeTestWindowManager.h"
#include "ZeToolBarButton.h"
#include "ZeWebView.h"
#include "ZeWidgetShot.h"

#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWebEnginePage>

#include <cstdio>
#include <memory>

using namespace ZeRoadFaultSteps;

namespace {

// The weekly review's scripted events: the first chat message at 8 s, Bob's leave at 45 s.
constexpr int kRoadWaitMs = 60000;

ZeToolBarButton *toolbarButton(MeetingWindow *meeting, ZeToolBarButton::ZeToolBarButtonType type)
{
    const QList<ZeToolBarButton *> buttons = meeting->findChildren<ZeToolBarButton *>();
    for (ZeToolBarButton *button : buttons) {
        if (button->type() == type && button->isVisibleTo(meeting))
            return button;
    }
    return nullptr;
}

QRect globalRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// Where an element of the page lies on the screen, from its box in the page.
QRect pageElementRect(QWebEngineView *view, const QString &selector)
{
    const QJsonArray box =
        QJsonDocument::fromJson(pageAnswer(view->page(),
                                           QStringLiteral("(function () { var r = document.querySelector('%1')"
                                                          ".getBoundingClientRect(); return JSON.stringify("
                                                          "[r.left, r.top, r.width, r.height]); })()")
                                               .arg(selector))
                                    .toString()
                                    .toUtf8())
            .array();
    if (box.size() != 4)
        return QRect();
    const double zoom = view->zoomFactor();
    return QRect(view->mapToGlobal(QPoint(int(box.at(0).toDouble() * zoom), int(box.at(1).toDouble() * zoom))),
                 QSize(int(box.at(2).toDouble() * zoom), int(box.at(3).toDouble() * zoom)));
}

// The console page's roster: where it came from, then the first cell of each row.
QString consoleRows(CompereWindow *console)
{
    return pageAnswer(console->webView()->page(),
                      QStringLiteral("(function () { var e = document.getElementById('members');"
                                     " return e ? e.getAttribute('data-roster') + ':' + "
                                     "Array.from(document.querySelectorAll('#members tr'))"
                                     ".map(function (r) { return r.cells[0].textContent; }).join('|') : ''; })()"))
        .toString();
}

} // namespace

// The meeting's windows beside each other, through the program's own start-up in this process
// under a window manager, in the stand-in's weekly review (8000001): the host console lists the
// call's participants within a moment of the click; the chat's message bubble over the toolbar
// covers none of its buttons; the console drops Bob when he leaves; full screen keeps the strip of small
// pictures under the title bar whole; and the share bar's chat, opened while the floating window
// stands in for the minimised meeting window, and the floating window leave each other's input
// free. Each step saves a screenshot.
class tst_RoadMeetingWindows : public QObject
{
    Q_OBJECT
public:
    static bool quitChosen;
    static bool endedTheProgram() { return quitChosen; }

private Q_SLOTS:
    void initTestCase();
    void signInAndJoin();
    void consoleListsTheCall();
    void chatBubbleLeavesTheToolbarClear();
    void consoleDropsTheLeaver();
    void fullScreenKeepsTheStrip();
    void shareBarChatBesideTheFloatingWindow();
    void leaveAndQuit();

private:
    CompereWindow *_openConsole() const;
    static void _closeConsole(CompereWindow *console);
    static void shot(QWidget *window, const char *name)
    {
        ZeWidgetShot::saveFromScreen(window, QStringLiteral("road_meeting_windows_") + QLatin1String(name));
    }

    std::unique_ptr<ZeTestWindowManager> _wm;
    QPointer<MeetingWindow> _meeting;
};

bool tst_RoadMeetingWindows::quitChosen = false;

void tst_RoadMeetingWindows::initTestCase()
{
    _wm = std::make_unique<ZeTestWindowManager>();
    if (!_wm->ensureRunning())
        ZE_SKIP_OR_FAIL_UNDER_CI("no window manager");
}

void tst_RoadMeetingWindows::signInAndJoin()
{
    QVERIFY(signInAsDemo());
    _meeting = joinFromHome(QStringLiteral("8000001"));
    QVERIFY(_meeting);
}

// The console's page loads hidden while the meeting starts, so that the click does not wait for a
// load of seconds: it is read before anything waits for the meeting's scripted events, while Bob
// is still in the call (he leaves 45 s in), however long the page took on a slow machine.
void tst_RoadMeetingWindows::consoleListsTheCall()
{
    QVERIFY(_meeting);
    const auto hiddenConsole = [] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            if (auto *console = qobject_cast<CompereWindow *>(window))
                return console;
        }
        return static_cast<CompereWindow *>(nullptr);
    };
    QTRY_VERIFY_WITH_TIMEOUT(hiddenConsole() && hiddenConsole()->isPageReady(), kRoadWaitMs);
    CompereWindow *console = _openConsole();
    QVERIFY(console);
    QVERIFY2(!console->isLoading(), "the click loaded the console's page again");
    // The service's roster of the call: the user and everyone who is in it.
    QTRY_VERIFY_WITH_TIMEOUT(consoleRows(console).startsWith(QStringLiteral("live:")), kRoadWaitMs);
    QVERIFY2(consoleRows(console).contains(QStringLiteral("Bob Li")), qPrintable(consoleRows(console)));
    QVERIFY2(consoleRows(console).contains(QStringLiteral("Demo User")), qPrintable(consoleRows(console)));
    shot(console, "02_console");
    _closeConsole(console);
}

void tst_RoadMeetingWindows::chatBubbleLeavesTheToolbarClear()
{
    QVERIFY(_meeting);
    IMManager *chat = IMManager::instance();
    // Held while it is looked at, then let run: its 3 s are short for a slow machine.
    const auto shownAndHeld = [chat] {
        if (!chat->bubbleView() || !chat->bubbleView()->isVisible() || !chat->bubbleTimer())
            return false;
        chat->bubbleTimer()->stop();
        return true;
    };
    QTRY_VERIFY_WITH_TIMEOUT(shownAndHeld(), kRoadWaitMs);
    const QRect bubble = globalRect(chat->bubbleView());
    // Above the "more" button, its arrow pointing at it, and over none of the toolbar's buttons.
    ZeToolBarButton *more = toolbarButton(_meeting, ZeToolBarButton::TypeMore);
    QVERIFY(more);
    QVERIFY(bubble.bottom() < globalRect(more).top());
    const QList<ZeToolBarButton *> buttons = _meeting->findChildren<ZeToolBarButton *>();
    for (const ZeToolBarButton *button : buttons) {
        if (button->isVisible())
            QVERIFY2(!bubble.intersects(globalRect(button)), qPrintable(button->title()));
    }
    shot(_meeting, "01_chat_bubble");
    chat->bubbleTimer()->start();
}

void tst_RoadMeetingWindows::consoleDropsTheLeaver()
{
    QVERIFY(_meeting);
    CompereWindow *console = _openConsole();
    QVERIFY(console);
    // Bob leaves 45 s into the call: his row goes, the others stay.
    QTRY_VERIFY_WITH_TIMEOUT(!consoleRows(console).contains(QStringLiteral("Bob Li")), kRoadWaitMs);
    QVERIFY2(consoleRows(console).contains(QStringLiteral("Alice Wang")), qPrintable(consoleRows(console)));
    shot(console, "03_console_after_a_leave");
    _closeConsole(console);
}

CompereWindow *tst_RoadMeetingWindows::_openConsole() const
{
    ZeToolBarButton *participants = toolbarButton(_meeting, ZeToolBarButton::TypeParticipants);
    if (!participants)
        return nullptr;
    QTest::mouseClick(participants, Qt::LeftButton);
    CompereWindow *console = nullptr;
    return QTest::qWaitFor([&console] { return (console = visibleWindow<CompereWindow>()) != nullptr; }, kRoadWaitMs)
               ? console
               : nullptr;
}

void tst_RoadMeetingWindows::_closeConsole(CompereWindow *console)
{
    QTest::mouseClick(console->findChild<QWidget *>(QStringLiteral("bt_close")), Qt::LeftButton);
    QTRY_VERIFY(!console->isVisible());
}

void tst_RoadMeetingWindows::fullScreenKeepsTheStrip()
{
    QVERIFY(_meeting);
    QWidget *area = findIn<QWidget>(_meeting, "video_holder");
    QVERIFY(area);
    const auto cells = [area] {
        QList<VideoCell *> shown;
        const QList<VideoCell *> all = area->findChildren<VideoCell *>();
        for (VideoCell *cell : all) {
            if (cell->isVisible())
                shown << cell;
        }
        return shown;
    };
    const auto speakerWidth = [&cells] {
        int widest = 0;
        for (const VideoCell *cell : cells())
            widest = qMax(widest, cell->width());
        return widest;
    };
    const int windowed = speakerWidth();
    ZeToolBarButton *full = toolbarButton(_meeting, ZeToolBarButton::TypeFullScreen);
    QVERIFY(full);
    QTest::mouseClick(full, Qt::LeftButton);
    QTRY_VERIFY(_meeting->isFullScreen());
    // Once the window covers its screen and the speaker is laid out for it, every picture, the
    // strip's above the speaker among them, lies wholly in the video area under the title bar.
    QTRY_COMPARE(_meeting->frameGeometry(), _meeting->screen()->geometry());
    QTRY_VERIFY(speakerWidth() > windowed && cells().size() > 1);
    const QRect video = globalRect(area);
    // The title bar lies over the top of the video area in full screen: the strip starts below it.
    const auto titleBar = [this, video]() -> QWidget * {
        if (auto *bar = findIn<QWidget>(_meeting, "titlebar"); bar && bar->isVisible())
            return bar;
        const QWidgetList widgets = QApplication::allWidgets();
        for (QWidget *widget : widgets) {
            if (widget->objectName() == QLatin1String("titlebar") && widget->isVisible()
                && widget->window()->screen() == _meeting->screen() && globalRect(widget).top() == video.top())
                return widget;
        }
        return nullptr;
    };
    // A title bar that hid itself covers nothing.
    const QWidget *title = titleBar();
    const int top = title ? globalRect(title).bottom() : video.top() - 1;
    for (const VideoCell *cell : cells()) {
        const QRect shown = globalRect(cell);
        QVERIFY2(video.contains(shown) && shown.top() > top,
                 qPrintable(QStringLiteral("a picture at %1, the title bar ends at %2").arg(shown.top()).arg(top)));
    }
    shot(_meeting, "04_full_screen");
    QTest::mouseClick(toolbarButton(_meeting, ZeToolBarButton::TypeFullScreen), Qt::LeftButton);
    QTRY_VERIFY(!_meeting->isFullScreen());
}

void tst_RoadMeetingWindows::shareBarChatBesideTheFloatingWindow()
{
    QVERIFY(_meeting);
    ZeToolBarButton *share = toolbarButton(_meeting, ZeToolBarButton::TypeShare);
    QVERIFY(share);
    QTest::mouseClick(share, Qt::LeftButton);
    ZeShareSelectionWidget *picker = _meeting->sharePicker();
    QVERIFY(picker && QTest::qWaitForWindowExposed(picker));
    QTRY_VERIFY(!picker->isFetchingApps());
    QVERIFY(!picker->sources().isEmpty() && picker->sources().first().type == ShareSourceType_Screen);
    QTest::mouseClick(picker->tile(0), Qt::LeftButton);
    QTest::mouseClick(picker->findChild<QPushButton *>(QStringLiteral("shareButton")), Qt::LeftButton);
    QTRY_VERIFY(_meeting->shareToolbar() && _meeting->shareToolbar()->isVisible());
    // The meeting window minimises; the floating window stands in for it.
    ShareScreen_SuspendedWindow *floating = nullptr;
    QTRY_VERIFY((floating = visibleWindow<ShareScreen_SuspendedWindow>()) != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(floating));

    // The share bar's more menu, its chat entry.
    ShareToolbar *bar = _meeting->shareToolbar();
    QTest::mouseClick(bar->button(0), Qt::LeftButton);
    ShareMoreWidget *menu = bar->moreWidget();
    QVERIFY(menu && QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu->findChild<QPushButton *>(QStringLiteral("button_12")), Qt::LeftButton);
    IMWindow *chat = nullptr;
    QTRY_VERIFY((chat = IMManager::instance()->imWindow()) && chat->isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(chat));
    auto *view = chat->findChild<IMWebView *>();
    QVERIFY(view);
    QTRY_VERIFY(pageAnswer(view->page(), QStringLiteral("!!document.getElementById('send')")).toBool());

    // Neither covers the other: the chat's input and send button and the floating window's
    // buttons are all in sight.
    QTRY_VERIFY(!chat->frameGeometry().intersects(floating->frameGeometry()));
    const QRect input = pageElementRect(view, QStringLiteral("#input"));
    const QRect send = pageElementRect(view, QStringLiteral("#send"));
    QVERIFY(!input.isEmpty() && !send.isEmpty());
    QVERIFY(!floating->frameGeometry().intersects(input));
    QVERIFY(!floating->frameGeometry().intersects(send));
    QVERIFY(!chat->frameGeometry().intersects(globalRect(floating->restoreButton())));
    // The floating window keeps its place near the screen's bottom-right corner.
    const QSize screen = floating->screen()->size();
    QCOMPARE(floating->pos(), QPoint(screen.width() - 260, screen.height() - 277));
    shot(chat, "05_chat_beside_the_floating_window");
    shot(floating, "06_floating_window");

    chat->hide();
    QTest::mousePress(bar->infoWidget()->stopButton(), Qt::LeftButton);
    QTRY_VERIFY(!_meeting->isMinimized() && _meeting->isVisible());
}

void tst_RoadMeetingWindows::leaveAndQuit()
{
    QVERIFY(hangUp(_meeting));
    QVERIFY2(quitFromTray(quitChosen), "the tray menu has no Exit entry");
}

int main(int argc, char *argv[])
{
    Q_UNUSED(argc)
    ZeTestEnv::setUp();
    // The chat page comes from the stand-in's web server, and the console asks it for its roster.
    if (!ZeInProgramRun::trustStandinWeb())
        return 1;
    ZeInProgramRun::useJournal();
    QDir::setCurrent(QDir::homePath());
    return ZeInProgramRun::runRoad<tst_RoadMeetingWindows>(argv[0], ZeInProgramRun::Shutdown::Unchecked);
}

#include "tst_RoadMeetingWindows.moc"
