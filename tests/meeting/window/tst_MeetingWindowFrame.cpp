#include "ImageButton.h"
#include "MeetingWindow.h"

#include "SubtitleBar.h"
#include "MeetingWindowTestSession.h"
#include "QuickApplication.h"
#include "UIConfig.h"
#include "ZeApplicationObserver.h"
#include "ZeAwakeEvent.h"
#include "ZeCache.h"
#include "ZeCacheKey.h"
#include "ZeEventBus.h"
#include "ZeMeetingDataProvider.h"
#include "ZeTestWindowManager.h"
#include "TestLayoutWindow.h"
#include "VideoCell.h"
#include "ZeToast.h"
#include "ZeToastDialog.h"
#include "ZeToolBar.h"
#include "ZeToolBarButton.h"
#include "ZeWidgetShot.h"

#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

// The window's frame through a real meeting: what construction builds and releases, maximise,
// restore, full screen and Escape under a window manager, fitting to a small screen, the suspended
// bars for both toolbar settings, and minimising to the floating window.
class tst_MeetingWindowFrame : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void form_data();
    void form();
    void lifecycle();
    void maximiseAndRestore();
    void fullScreenFromTheToolbar_data();
    void fullScreenFromTheToolbar();
    void screenFitting();
    void bars_data();
    void bars();
    void barsIgnoreWhatChangesNothing();
    void minimiseAndRestore();
    void noMinimiseWhileSharingToASecondScreen();

private:
    QWidget *child(const char *name) const;
    void setAlwaysShowToolbar(bool on);
    bool showState(Qt::WindowState state);
    /// The cells that show video lie wholly inside the video area, none cut at its edges.
    bool cellsInsideTheVideoArea() const;
    int largestCellWidth() const;

    MeetingWindowTestSession _session;
    ZeTestWindowManager _wm;
};

namespace {

const char *const kNamedEvents[] = {
    "sigSetMeetingwindowRecordAction", "sigHandleCloudRecordIdleState", "sigSetCloudRecordState",
    "sigIMUnreadCountDidChanged",      "sigIMPermissionDidChanged",     "sigHandleShowIMBubbleView",
    "sigIMPermissionResult",           "sigClientConfigResult",
};

// Receives the named event the floating window follows.
class MinimisedEvents : public QObject
{
    Q_OBJECT
public:
    MinimisedEvents() { QuickApplication::subscibeEvent(this, "sigMeetingwindowMin"); }
    ~MinimisedEvents() override { QuickApplication::UnsubscribeEvent(this); }
    QVector<bool> values;
public Q_SLOTS:
    void on_sigMeetingwindowMin(bool min) { values << min; }
};

QString shotName(const QString &base)
{
    return QStringLiteral("MeetingWindow_") + base;
}

} // namespace

void tst_MeetingWindowFrame::initTestCase()
{
    QString error;
    QVERIFY2(_session.start(&error), qPrintable(error));
    if (!_wm.ensureRunning())
        ZE_SKIP_OR_FAIL_UNDER_CI("no window manager could be started");
}

void tst_MeetingWindowFrame::cleanup()
{
    _session.close();
    setAlwaysShowToolbar(true);
}

QWidget *tst_MeetingWindowFrame::child(const char *name) const
{
    return _session.window()->findChild<QWidget *>(QString::fromLatin1(name));
}

void tst_MeetingWindowFrame::setAlwaysShowToolbar(bool on)
{
    ZeCache::instance()->set(on, ZeCacheKey::alwaysShowToolbar());
}

bool tst_MeetingWindowFrame::cellsInsideTheVideoArea() const
{
    const QWidget *area = child("video_holder");
    const QRect shown(area->mapToGlobal(QPoint(0, 0)), area->size());
    int cells = 0;
    for (const VideoCell *cell : area->findChildren<VideoCell *>()) {
        if (!cell->isVisible())
            continue;
        ++cells;
        if (!shown.contains(QRect(cell->mapToGlobal(QPoint(0, 0)), cell->size())))
            return false;
    }
    return cells > 1;
}

int tst_MeetingWindowFrame::largestCellWidth() const
{
    int widest = 0;
    for (const VideoCell *cell : child("video_holder")->findChildren<VideoCell *>()) {
        if (cell->isVisible())
            widest = qMax(widest, cell->width());
    }
    return widest;
}

bool tst_MeetingWindowFrame::showState(Qt::WindowState state)
{
    MeetingWindow *window = _session.window();
    switch (state) {
    case Qt::WindowMaximized:
        window->showMaximized();
        break;
    case Qt::WindowFullScreen:
        window->showFullScreen();
        break;
    default:
        window->showNormal();
        break;
    }
    return QTest::qWaitFor(
        [window, state] {
            const Qt::WindowStates now = window->windowState() & ~Qt::WindowActive;
            return state == Qt::WindowNoState ? now == Qt::WindowNoState : bool(now & state);
        },
        5000);
}

void tst_MeetingWindowFrame::form_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QSize>("maximum");
    const int any = QWIDGETSIZE_MAX;
    QTest::newRow("title bar") << "titlebar" << QSize(0, 32) << QSize(any, 32);
    QTest::newRow("network level") << "bt_net_level" << QSize(20, 20) << QSize(20, 20);
    QTest::newRow("lock") << "bt_lock" << QSize(20, 20) << QSize(20, 20);
    QTest::newRow("watermark button") << "bt_dark_watermark_show" << QSize(15, 15) << QSize(15, 15);
    QTest::newRow("minimise") << "bt_min" << QSize(32, 32) << QSize(32, 32);
    QTest::newRow("maximise") << "bt_max" << QSize(32, 32) << QSize(32, 32);
    QTest::newRow("close") << "bt_close" << QSize(32, 32) << QSize(32, 32);
    QTest::newRow("bottom bar holder") << "bottom_bar_holder" << QSize(0, 56) << QSize(any, 56);
    QTest::newRow("bottom bar") << "bottom_bar" << QSize(0, 56) << QSize(any, 56);
    QTest::newRow("side panel") << "wgt_sidebar" << QSize(0, 0) << QSize(360, any);
}

void tst_MeetingWindowFrame::form()
{
    QFETCH(QString, name);
    QFETCH(QSize, minimum);
    QFETCH(QSize, maximum);
    QVERIFY(_session.open());
    MeetingWindow *window = _session.window();
    QCOMPARE(window->objectName(), QStringLiteral("MeetingWindow"));
    // The window can never be made smaller than its size at construction: the form's 960 x 628
    // (and the frameless border around it).
    QCOMPARE(window->minimumSize(), window->size());
    QVERIFY(window->minimumWidth() >= 960 && window->minimumHeight() >= 628);
    auto *widget = window->findChild<QWidget *>(name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(widget->minimumSize(), minimum);
    QCOMPARE(widget->maximumSize(), maximum);
    // The video stack fills video_holder; the toolbar sits in bottom_bar.
    QVERIFY(child("video_holder")->layout());
    QCOMPARE(child("video_holder")->layout()->count(), 3);
    QVERIFY(child("bottom_bar")->findChild<ZeToolBar *>());
    QVERIFY(child("bt_info_show")->isHidden());
    // The caption bar lies over the video, hidden while no caption is stored.
    auto *captions = child("video_holder")->findChild<SubtitleBar *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(captions);
    QVERIFY(captions->isHidden());
}

void tst_MeetingWindowFrame::lifecycle()
{
    QMap<QByteArray, bool> before;
    for (const char *name : kNamedEvents)
        before.insert(name, QuickApplication::hasSubscribers(name));

    QVERIFY(_session.open());
    QPointer<MeetingWindow> window = _session.window();
    QCOMPARE(window->windowTitle(), UIConfig::getInstance()->getAppName());
    QVERIFY(ZeApplication::instance()->systemRequiredFlags() & ZeSystemInfo::MeetingRequired);
    for (const char *name : kNamedEvents)
        QVERIFY2(QuickApplication::hasSubscribers(name), name);

    // The window is on the event bus for the URL-scheme requests: a plain activation is refused.
    MeetingWindowTestSession::clearLog();
    ZeAwakeEvent activate(QStringLiteral("vemora://"), ZeAwakeActivate);
    ZeEventBus::instance()->postEvent(&activate);
    QTRY_VERIFY(MeetingWindowTestSession::logged(QStringLiteral("ignored request of kind 1")));

    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    ZeWidgetShot::saveFromScreen(window, shotName("before_call"));

    _session.close();
    QVERIFY(!window);
    QVERIFY(!(ZeApplication::instance()->systemRequiredFlags() & ZeSystemInfo::MeetingRequired));
    for (const char *name : kNamedEvents)
        QCOMPARE(QuickApplication::hasSubscribers(name), before.value(name));
    // A request after the window went reaches nobody.
    ZeAwakeEvent late(QStringLiteral("vemora://"), ZeAwakeActivate);
    MeetingWindowTestSession::clearLog();
    ZeEventBus::instance()->postEvent(&late);
    _session.settle();
    QVERIFY(!MeetingWindowTestSession::logged(QStringLiteral("ignored request")));
}

void tst_MeetingWindowFrame::maximiseAndRestore()
{
    QVERIFY(_session.open());
    QVERIFY(_session.join());
    MeetingWindow *window = _session.window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    auto *max = static_cast<ImageButton *>(child("bt_max"));
    QSignalSpy restoreRequests(window, &MeetingWindow::sigWindowsMaxOrNormal);

    // Escape in a normal window does nothing.
    window->activateWindow();
    QTest::keyClick(window, Qt::Key_Escape);
    QCOMPARE(restoreRequests.count(), 0);

    QTest::mouseClick(max, Qt::LeftButton);
    // The bar hides at once, the window maximises a moment later.
    QVERIFY(!child("bottom_bar_holder")->isVisible());
    QVERIFY(!window->isMaximized());
    QTRY_VERIFY_WITH_TIMEOUT(window->isMaximized(), 5000);
    QTRY_COMPARE(max->icon(), QStringLiteral(":/res/meeting/ic_meeting_over.png"));
    ZeWidgetShot::saveFromScreen(window, shotName("maximised"));

    // Escape restores a maximised window through the same road as the button.
    QTest::keyClick(window, Qt::Key_Escape);
    QCOMPARE(restoreRequests.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isMaximized(), 5000);
    QTRY_COMPARE(max->icon(), QStringLiteral(":/res/meeting/meeting_max.png"));
    ZeWidgetShot::saveFromScreen(window, shotName("normal"));
}

void tst_MeetingWindowFrame::fullScreenFromTheToolbar_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("enter");
    QTest::addColumn<QString>("leave");
    QTest::newRow("Chinese") << "zh_CN"
                             << "全屏"
                             << "取消全屏";
    QTest::newRow("English") << "en_US"
                             << "Full Screen"
                             << "Restore";
}

// The toolbar's button takes the window to full screen and back, and its title says what it does
// next: "full screen" for a window that is not, "restore" for one that is.
void tst_MeetingWindowFrame::fullScreenFromTheToolbar()
{
    QFETCH(QString, language);
    QFETCH(QString, enter);
    QFETCH(QString, leave);
    ZeApplicationObserver::instance()->setUpNewTranslator(language, true);
    const auto chinese =
        qScopeGuard([] { ZeApplicationObserver::instance()->setUpNewTranslator(QStringLiteral("zh_CN"), true); });
    QVERIFY(_session.open());
    QVERIFY(_session.join());
    MeetingWindow *window = _session.window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QWidget *holder = child("bottom_bar_holder");
    QTRY_VERIFY(holder->isVisible());
    ZeToolBar *toolBar = child("bottom_bar")->findChild<ZeToolBar *>();
    QVERIFY(toolBar);
    const auto title = [toolBar] {
        ZeToolBarButton *button = toolBar->button(ZeToolBarButton::TypeFullScreen);
        return button ? button->title() : QString();
    };
    QCOMPARE(title(), enter);

    window->toolBarClickEvent(ZeToolBarButton::TypeFullScreen);
    QVERIFY(!child("bottom_bar_holder")->isVisible());
    QVERIFY(!window->isFullScreen());
    QTRY_VERIFY_WITH_TIMEOUT(window->isFullScreen(), 5000);
    QTRY_VERIFY(!child("bt_min")->isVisible());
    // Between the title bar and the toolbar the area is wider than the pictures' 16:9: once the
    // speaker is laid out for it, the strip of small pictures above the speaker starts below the
    // title bar, not above the screen's edge.
    QTRY_VERIFY(largestCellWidth() > window->width() / 2);
    QVERIFY(cellsInsideTheVideoArea());
    ZeWidgetShot::saveFromScreen(window, shotName("full_screen"));

    // From full screen the same button goes back at once: the bar is not hidden for a delay.
    QTRY_VERIFY(holder->isVisible());
    ZeWidgetShot::save(toolBar, shotName("full_screen_toolbar_" + language));
    QTRY_COMPARE(title(), leave);
    window->toolBarClickEvent(ZeToolBarButton::TypeFullScreen);
    QVERIFY(holder->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!window->isFullScreen(), 5000);
    QTRY_VERIFY(child("bt_min")->isVisible());
    QTRY_COMPARE(title(), enter);
    ZeWidgetShot::save(toolBar, shotName("windowed_toolbar_" + language));
}

void tst_MeetingWindowFrame::screenFitting()
{
    QVERIFY(_session.open());
    MeetingWindow *window = _session.window();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QRect area = window->screen()->availableGeometry();

    window->resize(area.width() + 300, area.height() + 200);
    QTRY_VERIFY(window->width() > area.width());
    window->onGeometryChanged();
    QTRY_VERIFY_WITH_TIMEOUT(window->minimumSize() == area.size() && window->maximumSize() == area.size(), 5000);

    // Once the window fits again the limits are lifted.
    QTRY_VERIFY(window->size() == area.size());
    window->onGeometryChanged();
    QCOMPARE(window->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    QCOMPARE(window->minimumSize(), QSize(0, 0));
}

void tst_MeetingWindowFrame::bars_data()
{
    QTest::addColumn<bool>("alwaysShow");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("titleInLayout");
    QTest::addColumn<bool>("barInLayout");
    QTest::addColumn<bool>("inset"); // the floating bar keeps off the shadow
    QTest::newRow("always shown, normal") << true << int(Qt::WindowNoState) << true << true << false;
    QTest::newRow("always shown, maximised") << true << int(Qt::WindowMaximized) << true << true << false;
    QTest::newRow("always shown, full screen") << true << int(Qt::WindowFullScreen) << true << true << false;
    QTest::newRow("floating, normal") << false << int(Qt::WindowNoState) << true << false << true;
    QTest::newRow("floating, maximised") << false << int(Qt::WindowMaximized) << true << false << false;
    QTest::newRow("floating, full screen") << false << int(Qt::WindowFullScreen) << false << false << false;
}

void tst_MeetingWindowFrame::bars()
{
    QFETCH(bool, alwaysShow);
    QFETCH(int, state);
    QFETCH(bool, titleInLayout);
    QFETCH(bool, barInLayout);
    QFETCH(bool, inset);
    setAlwaysShowToolbar(alwaysShow);
    QVERIFY(_session.open());
    QVERIFY(_session.join());
    MeetingWindow *window = _session.window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(showState(Qt::WindowState(state)));
    window->refreshFullScreenToolbarView();

    QWidget *title = child("titlebar");
    QWidget *holder = child("bottom_bar_holder");
    QWidget *call = child("wgt_call");
    QTRY_COMPARE(holder->parentWidget() == call, barInLayout);
    const auto *rootLayout = window->layout();
    QTRY_COMPARE(rootLayout->indexOf(title) == 0, titleInLayout);
    QCOMPARE(title->parentWidget(), static_cast<QWidget *>(window));
    if (!titleInLayout)
        QTRY_COMPARE(title->geometry(), QRect(0, 0, window->width(), 32));
    if (!barInLayout) {
        const int s = inset ? window->shadowOffset() : 0;
        QTRY_COMPARE(holder->geometry(), QRect(s, window->height() - 56 - s, window->width() - 2 * s, 56));
    }
    // The call is connected: the bar shows wherever it is once the toolbar asks for it.
    window->toolBarVisible(true);
    QTRY_VERIFY(holder->isVisible());
    ZeWidgetShot::saveFromScreen(window, shotName(QStringLiteral("bars_%1_%2")
                                                       .arg(alwaysShow ? "shown" : "floating")
                                                       .arg(state == Qt::WindowNoState     ? "normal"
                                                            : state == Qt::WindowMaximized ? "maximised"
                                                                                            : "full_screen")));
}

void tst_MeetingWindowFrame::barsIgnoreWhatChangesNothing()
{
    setAlwaysShowToolbar(false);
    QVERIFY(_session.open());
    QVERIFY(_session.join());
    MeetingWindow *window = _session.window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QWidget *holder = child("bottom_bar_holder");
    QTRY_VERIFY(holder->parentWidget() != child("wgt_call"));
    window->toolBarVisible(true);
    QTRY_VERIFY(holder->isVisible());

    // An unchanged rectangle neither moves nor shows the bar.
    const QRect placed = holder->geometry();
    holder->hide();
    window->onMeetingWindowSizeStateChanged(MeetingWindowChangedParam{1, window->size()});
    QCOMPARE(holder->geometry(), placed);
    QVERIFY(!holder->isVisible());

    // A resize report without a size, and a state report in full screen, change nothing.
    holder->move(placed.topLeft() + QPoint(5, 5));
    window->onMeetingWindowSizeStateChanged(MeetingWindowChangedParam{1, QSize(0, 600)});
    QCOMPARE(holder->pos(), placed.topLeft() + QPoint(5, 5));
    QVERIFY(showState(Qt::WindowFullScreen));
    _session.settle();
    holder->move(1, 1);
    window->onMeetingWindowSizeStateChanged(MeetingWindowChangedParam{0, QSize()});
    QCOMPARE(holder->pos(), QPoint(1, 1));
}

void tst_MeetingWindowFrame::minimiseAndRestore()
{
    QVERIFY(_session.open());
    QVERIFY(_session.join());
    MeetingWindow *window = _session.window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    MinimisedEvents published;

    // The window minimises a moment after the click; the floating window is told it stands in.
    QTest::mouseClick(child("bt_min"), Qt::LeftButton);
    QVERIFY(!window->isMinimized());
    QTRY_COMPARE(published.values, QVector<bool>{true});
    QTRY_VERIFY_WITH_TIMEOUT(window->isMinimized(), 5000);
    QVERIFY(_session.controller()->testMeetingPendState(MPS_MainMinimized));
    QVERIFY(TestLayoutWindow::journal.contains(QStringLiteral("float:state:11")));
    QVERIFY(!TestLayoutWindow::journal.contains(QStringLiteral("dual:state:11")));

    // The floating window hands back: every window hears the restore and a new layout is asked for.
    const int layoutsBefore = _session.requests(MeetingWindowSlots::changeLayout);
    window->onMeetingSateChanged(MS_RestoreMainFromFloating);
    QTRY_COMPARE(published.values, (QVector<bool>{true, false}));
    QVERIFY(!_session.controller()->testMeetingPendState(MPS_MainMinimized));
    QVERIFY(TestLayoutWindow::journal.contains(QStringLiteral("dual:state:20")));
    QTRY_VERIFY(_session.requests(MeetingWindowSlots::changeLayout) > layoutsBefore);
}

void tst_MeetingWindowFrame::noMinimiseWhileSharingToASecondScreen()
{
    QVERIFY(_session.open());
    QVERIFY(_session.join());
    MeetingWindow *window = _session.window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    _session.data()->shareInfo()->shareState = 2;
    _session.data()->dualWindowInfo()->displayMode = 3;
    MinimisedEvents published;

    QTest::mouseClick(child("bt_min"), Qt::LeftButton);
    QVERIFY(ZeToast::instance()->currentToast());
    _session.settle();
    QVERIFY(published.values.isEmpty());
    QVERIFY(!window->isMinimized());
    _session.data()->shareInfo()->shareState = 0;
    _session.data()->dualWindowInfo()->displayMode = 4;
}

MEETING_WINDOW_TEST_MAIN(tst_MeetingWindowFrame)

#include "tst_MeetingWindowFrame.moc"
