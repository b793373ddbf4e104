#include "FakeFramelessProbe.h"
#include "ILogPrinter.h"
#include "ZeCombineMoveWindowEvent.h"
#include "ZeFramelessDialog.h"
#include "ZeFramelessEvent.h"
#include "ZeFramelessHelper.h"
#include "ZeFramelessWidget.h"
#include "ZeTestMain.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHoverEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {
// A frameless window with a 40-pixel title bar over a content area, recording the hooks the kit calls.
class TestWindow : public ZeFramelessWidget
{
public:
    explicit TestWindow(bool attach = true)
    {
        setObjectName(QStringLiteral("testWindow"));
        titleBar = new QWidget(this);
        titleBar->setObjectName(QStringLiteral("titleBar"));
        titleBar->setFixedHeight(40);
        closeButton = new QPushButton(QStringLiteral("x"), titleBar);
        closeButton->setFixedSize(30, 30);
        auto *titleLayout = new QHBoxLayout(titleBar);
        titleLayout->setContentsMargins(0, 0, 0, 0);
        titleLayout->addStretch();
        titleLayout->addWidget(closeButton);
        content = new QWidget(this);
        content->setObjectName(QStringLiteral("content"));
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        layout->addWidget(titleBar);
        layout->addWidget(content, 1);
        if (attach)
            setTitleBar(titleBar);
    }

    ZeFramelessHelper *helper() const { return framelessHelper(); }

    void onTitleDoubleClicked(bool left) override { doubleClicks.append(left); }
    void onWindowStateChanged(QFlags<Qt::WindowState> states) override { stateChanges.append(states); }
    bool onDormancyStateChanged(bool dormant) override
    {
        dormancyCalls.append(dormant);
        return handlesDormancy;
    }
    void showMaximized() override
    {
        ++maximizeCalls;
        ZeFramelessWidget::showMaximized();
    }
    void showNormal() override
    {
        ++normalCalls;
        ZeFramelessWidget::showNormal();
    }

    QWidget *titleBar = nullptr;
    QPushButton *closeButton = nullptr;
    QWidget *content = nullptr;
    QList<bool> doubleClicks;
    QList<Qt::WindowStates> stateChanges;
    QList<bool> dormancyCalls;
    bool handlesDormancy = false;
    int maximizeCalls = 0;
    int normalCalls = 0;
};

// Records the kit's announcements of coming window states.
class EventRecorder : public QObject
{
public:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() >= QEvent::Type(ZeFramelessEvent::FE_CombineMoveWindow)
            && event->type() <= QEvent::Type(ZeFramelessEvent::FE_ShowNormal))
            types.append(int(event->type()));
        return false;
    }
    QList<int> types;
};

class RecordingPrinter : public ILogPrinter
{
public:
    RecordingPrinter(QStringList *lines, int *deletions)
        : _lines(lines)
        , _deletions(deletions)
    {}
    ~RecordingPrinter() override { ++*_deletions; }
    void logPrint(const QString &text) override { _lines->append(text); }

private:
    QStringList *_lines;
    int *_deletions;
};

void hoverTo(QWidget *window, const QPoint &global)
{
    QCursor::setPos(global);
    QTRY_COMPARE(QCursor::pos(), global);
    const QPoint local = window->mapFromGlobal(global);
    QHoverEvent hover(QEvent::HoverMove, local, local);
    QCoreApplication::sendEvent(window, &hover);
}

void pressAt(QWidget *window, const QPoint &global, Qt::MouseButton button = Qt::LeftButton)
{
    QCursor::setPos(global);
    QTRY_COMPARE(QCursor::pos(), global);
    QMouseEvent press(QEvent::MouseButtonPress, window->mapFromGlobal(global), global, button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
}

void releaseAt(QWidget *window, const QPoint &global)
{
    QMouseEvent release(QEvent::MouseButtonRelease, window->mapFromGlobal(global), global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}
} // namespace

// The frameless helper without a window manager: hit tests, edges, the kit's own resizing and moving,
// window-state requests, the effect and its painting inputs, placement, sleep and logging.
class tst_ZeFramelessHelper : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void defaultAttributes();
    void edges_data();
    void edges();
    void pressOnEdgeInsideTitleResizes();
    void resizeFollowsCursor_data();
    void resizeFollowsCursor();
    void resizeStopsAtMinimum();
    void hoverSetsResizeCursorExceptOverExcludeItem();
    void manualMoveWhenWindowManagerMoveUnusable_data();
    void manualMoveWhenWindowManagerMoveUnusable();
    void titleHitTest_data();
    void titleHitTest();
    void doubleClick_data();
    void doubleClick();
    void maximizeRequestAnnouncesAndAddsQtStateLater();
    void restoreRightAfterMaximizeWins();
    void windowStateRequestsAnnounceTheirType_data();
    void windowStateRequestsAnnounceTheirType();
    void windowStateChangeDisablesInteraction();
    void dragTitleOfMaximizedWindowRestores_data();
    void dragTitleOfMaximizedWindowRestores();
    void notResizableWindowIsFixedAtShow();
    void effectByComposition_data();
    void effectByComposition();
    void fixedSizeWindowStillGrowsForEffect();
    void maximizedWindowHidesEffect();
    void effectRoundsTitleAndContentCorners();
    void helperIsInertUntilAttached();
    void roundCornerStyleSheet_data();
    void roundCornerStyleSheet();
    void readStyleSheet();
    void placement_data();
    void placement();
    void moveToScreenCenterOnSameScreen();
    void dialogCentresWithoutParent();
    void fixWindowPositionKeepsBottomRight();
    void dormancy_data();
    void dormancy();
    void logPrinterOwnershipAndLines();
    void combineMoveEvent();
    void destroyedWindowLeavesHelperInert();

private:
    std::unique_ptr<TestWindow> _window;
    void showWindow(TestWindow *window, const QRect &geometry);
};

void tst_ZeFramelessHelper::init()
{
    FakeFramelessProbe::install(true, false);
}

void tst_ZeFramelessHelper::cleanup()
{
    _window.reset();
    ZeFramelessProbe::install(nullptr);
    ZeFramelessHelper::setLoginPrinter(nullptr);
}

void tst_ZeFramelessHelper::showWindow(TestWindow *window, const QRect &geometry)
{
    window->setGeometry(geometry);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    window->setGeometry(geometry);
    QTRY_COMPARE(window->geometry(), geometry);
}

void tst_ZeFramelessHelper::defaultAttributes()
{
    TestWindow window;
    QCOMPARE(unsigned(window.framelessAttributes()), 100u);
    QVERIFY(window.windowFlags().testFlag(Qt::FramelessWindowHint));

    ZeFramelessDialog dialog;
    QCOMPARE(unsigned(dialog.framelessAttributes()), 36u);
    // Any one of several bits counts.
    QVERIFY(
        dialog.testFramelessAttribute(ZEFL::FramelessAttribute(unsigned(ZEFL::Resizable) | unsigned(ZEFL::Effect))));
    QVERIFY(!dialog.testFramelessAttribute(
        ZEFL::FramelessAttribute(unsigned(ZEFL::Resizable) | unsigned(ZEFL::DblClkToMax))));
    dialog.setFramelessAttribute(ZEFL::Resizable, true);
    QCOMPARE(unsigned(dialog.framelessAttributes()), 38u);
}

void tst_ZeFramelessHelper::edges_data()
{
    QTest::addColumn<QPoint>("offset");
    QTest::addColumn<int>("edges");
    // On a 200 x 150 window.
    QTest::newRow("top row is no edge") << QPoint(100, 0) << 0;
    QTest::newRow("dy 1 is the top edge") << QPoint(100, 1) << int(ZeFramelessHelper::EdgeTop);
    QTest::newRow("dy 3 is the top edge") << QPoint(100, 3) << int(ZeFramelessHelper::EdgeTop);
    QTest::newRow("dy 4 is inside") << QPoint(100, 4) << 0;
    QTest::newRow("dx 3 is the left edge") << QPoint(3, 50) << int(ZeFramelessHelper::EdgeLeft);
    QTest::newRow("dx 4 is inside") << QPoint(4, 50) << 0;
    QTest::newRow("dx 197 is the right edge") << QPoint(197, 50) << int(ZeFramelessHelper::EdgeRight);
    QTest::newRow("dx 196 is inside") << QPoint(196, 50) << 0;
    QTest::newRow("bottom edge") << QPoint(100, 147) << int(ZeFramelessHelper::EdgeBottom);
    QTest::newRow("top-left corner") << QPoint(2, 2) << int(ZeFramelessHelper::EdgeTop | ZeFramelessHelper::EdgeLeft);
    QTest::newRow("bottom-right corner") << QPoint(198, 148)
                                         << int(ZeFramelessHelper::EdgeBottom | ZeFramelessHelper::EdgeRight);
}

void tst_ZeFramelessHelper::edges()
{
    QFETCH(QPoint, offset);
    QFETCH(int, edges);
    _window = std::make_unique<TestWindow>();
    _window->helper()->enableShadowEffect(false);
    _window->setResizeEnable(true);
    showWindow(_window.get(), QRect(300, 200, 200, 150));
    QCOMPARE(_window->helper()->edgesAt(_window->pos() + offset), edges);

    // A press there starts a resize exactly when it is an edge.
    pressAt(_window.get(), _window->pos() + offset);
    QCOMPARE(_window->helper()->framelessState().testFlag(ZeFramelessHelper::FS_Resizing), edges != 0);
    releaseAt(_window.get(), _window->pos() + offset);
    QCOMPARE(_window->helper()->framelessState(), ZeFramelessHelper::FramelessState());
}

void tst_ZeFramelessHelper::pressOnEdgeInsideTitleResizes()
{
    _window = std::make_unique<TestWindow>();
    _window->helper()->enableShadowEffect(false);
    _window->setResizeEnable(true);
    showWindow(_window.get(), QRect(300, 200, 300, 200));
    pressAt(_window.get(), _window->pos() + QPoint(2, 20)); // left edge, inside the title bar
    QVERIFY(_window->isTestResizing());
    QVERIFY(!_window->isMoving());
    releaseAt(_window.get(), QCursor::pos());

    pressAt(_window.get(), _window->pos() + QPoint(100, 20)); // title bar, away from the edges
    QVERIFY(_window->isMoving());
    QVERIFY(!_window->isTestResizing());
    releaseAt(_window.get(), QCursor::pos());
    QVERIFY(!_window->isMoving());
}

void tst_ZeFramelessHelper::resizeFollowsCursor_data()
{
    QTest::addColumn<QPoint>("pressOffset");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QRect>("expected");
    // Window at (300, 200), 300 x 200: the dragged edge takes the cursor's coordinate.
    QTest::newRow("right edge outwards") << QPoint(298, 100) << QPoint(40, 0) << QRect(300, 200, 339, 200);
    QTest::newRow("bottom-right corner") << QPoint(298, 198) << QPoint(20, 30) << QRect(300, 200, 319, 229);
    QTest::newRow("left edge inwards") << QPoint(1, 100) << QPoint(50, 0) << QRect(351, 200, 249, 200);
    QTest::newRow("top edge upwards") << QPoint(150, 2) << QPoint(0, -20) << QRect(300, 182, 300, 218);
}

void tst_ZeFramelessHelper::resizeFollowsCursor()
{
    QFETCH(QPoint, pressOffset);
    QFETCH(QPoint, delta);
    QFETCH(QRect, expected);
    _window = std::make_unique<TestWindow>();
    _window->helper()->enableShadowEffect(false);
    _window->setResizeEnable(true);
    showWindow(_window.get(), QRect(300, 200, 300, 200));

    const QPoint start = _window->pos() + pressOffset;
    pressAt(_window.get(), start);
    QVERIFY(_window->isTestResizing());
    hoverTo(_window.get(), start + delta);
    QTRY_COMPARE(_window->geometry(), expected);
    releaseAt(_window.get(), QCursor::pos());
    QVERIFY(!_window->isTestResizing());
}

void tst_ZeFramelessHelper::resizeStopsAtMinimum()
{
    _window = std::make_unique<TestWindow>();
    _window->helper()->enableShadowEffect(false);
    _window->setResizeEnable(true);
    _window->setMinimumSize(150, 100);
    showWindow(_window.get(), QRect(300, 200, 300, 200));

    const QPoint start = _window->pos() + QPoint(1, 100);
    pressAt(_window.get(), start);
    QRect atMinimum;
    for (int step = 1; step <= 24; ++step) {
        hoverTo(_window.get(), start + QPoint(10 * step, 0));
        if (step == 16)
            atMinimum = _window->geometry();
    }
    // Once at its minimum the window keeps its left edge instead of travelling with the cursor.
    QCOMPARE(atMinimum.width(), 150);
    QCOMPARE(_window->geometry(), atMinimum);
    releaseAt(_window.get(), QCursor::pos());
}

void tst_ZeFramelessHelper::hoverSetsResizeCursorExceptOverExcludeItem()
{
    _window = std::make_unique<TestWindow>();
    _window->helper()->enableShadowEffect(false);
    _window->setResizeEnable(true);
    _window->setCursor(Qt::PointingHandCursor);
    showWindow(_window.get(), QRect(300, 200, 300, 200));

    hoverTo(_window.get(), _window->pos() + QPoint(298, 100));
    QVERIFY(_window->helper()->framelessState().testFlag(ZeFramelessHelper::FS_TestEdge));
    QCOMPARE(_window->cursor().shape(), Qt::SizeHorCursor);
    hoverTo(_window.get(), _window->pos() + QPoint(298, 198));
    QCOMPARE(_window->cursor().shape(), Qt::SizeFDiagCursor);
    hoverTo(_window.get(), _window->pos() + QPoint(150, 100));
    QVERIFY(!_window->helper()->framelessState().testFlag(ZeFramelessHelper::FS_TestEdge));

    // The close button sits at the title's right end; over it the window's own cursor comes back even
    // at the edge.
    _window->addExcludeItem(_window->closeButton);
    _window->closeButton->move(_window->titleBar->width() - _window->closeButton->width(), 5);
    hoverTo(_window.get(), _window->pos() + QPoint(298, 100));
    QCOMPARE(_window->cursor().shape(), Qt::SizeHorCursor);
    hoverTo(_window.get(), _window->closeButton->mapToGlobal(QPoint(_window->closeButton->width() - 2, 10)));
    QCOMPARE(_window->cursor().shape(), Qt::PointingHandCursor);
}

void tst_ZeFramelessHelper::manualMoveWhenWindowManagerMoveUnusable_data()
{
    QTest::addColumn<bool>("combineMove");
    QTest::addColumn<bool>("x11");
    QTest::newRow("kit moves by attribute") << true << true;
    QTest::newRow("window bypasses the window manager") << false << true;
    QTest::newRow("no X11, no window manager to move it") << false << false;
}

void tst_ZeFramelessHelper::manualMoveWhenWindowManagerMoveUnusable()
{
    QFETCH(bool, combineMove);
    QFETCH(bool, x11);
    FakeFramelessProbe::install(x11, false);
    _window = std::make_unique<TestWindow>();
    _window->helper()->enableShadowEffect(false);
    if (combineMove)
        _window->setFramelessAttribute(ZEFL::WMCombineStartMoved, true);
    else if (x11)
        _window->setWindowFlag(Qt::X11BypassWindowManagerHint, true);
    showWindow(_window.get(), QRect(300, 200, 300, 200));

    const QPoint start = _window->pos() + QPoint(100, 20);
    pressAt(_window.get(), start);
    QVERIFY(_window->isMoving());
    hoverTo(_window.get(), start + QPoint(30, 25));
    QTRY_COMPARE(_window->pos(), QPoint(330, 225));
    QCOMPARE(_window->cursor().shape(), Qt::ClosedHandCursor);
    releaseAt(_window.get(), QCursor::pos());
    QVERIFY(!_window->isMoving());
    QCOMPARE(_window->cursor().shape(), Qt::ArrowCursor);
}

void tst_ZeFramelessHelper::titleHitTest_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("moves");
    QTest::newRow("title bar") << "title" << true;
    QTest::newRow("exclude item in the title bar") << "exclude" << false;
    QTest::newRow("content") << "content" << false;
    QTest::newRow("include item in the content") << "include" << true;
    QTest::newRow("button inside an include item") << "includeButton" << false;
}

void tst_ZeFramelessHelper::titleHitTest()
{
    QFETCH(QString, where);
    QFETCH(bool, moves);
    _window = std::make_unique<TestWindow>();
    _window->helper()->enableShadowEffect(false);
    auto *dragArea = new QLabel(QStringLiteral("drag"), _window->content);
    dragArea->setGeometry(10, 10, 120, 60);
    auto *dragButton = new QPushButton(QStringLiteral("b"), dragArea);
    dragButton->setGeometry(80, 10, 30, 30);
    auto *excluded = new QLabel(QStringLiteral("no drag"), _window->titleBar);
    excluded->setGeometry(10, 5, 60, 30);
    _window->addExcludeItem(excluded);
    _window->addIncludeItem(dragArea);
    showWindow(_window.get(), QRect(300, 200, 300, 200));

    QPoint global;
    if (where == "title")
        global = _window->titleBar->mapToGlobal(QPoint(150, 20));
    else if (where == "exclude")
        global = excluded->mapToGlobal(QPoint(20, 10));
    else if (where == "content")
        global = _window->content->mapToGlobal(QPoint(200, 100));
    else if (where == "include")
        global = dragArea->mapToGlobal(QPoint(20, 20));
    else
        global = dragButton->mapToGlobal(QPoint(10, 10));
    pressAt(_window.get(), global);
    QCOMPARE(_window->isMoving(), moves);
    releaseAt(_window.get(), global);
}

void tst_ZeFramelessHelper::doubleClick_data()
{
    QTest::addColumn<int>("buttonValue");
    QTest::addColumn<bool>("dblClkToMax");
    QTest::addColumn<int>("maximizeCalls");
    QTest::newRow("left button maximises") << int(Qt::LeftButton) << true << 1;
    QTest::newRow("right button only reports") << int(Qt::RightButton) << true << 0;
    QTest::newRow("attribute off only reports") << int(Qt::LeftButton) << false << 0;
}

void tst_ZeFramelessHelper::doubleClick()
{
    QFETCH(int, buttonValue);
    const auto button = Qt::MouseButton(buttonValue);
    QFETCH(bool, dblClkToMax);
    QFETCH(int, maximizeCalls);
    _window = std::make_unique<TestWindow>();
    _window->helper()->enableShadowEffect(false);
    _window->setDblClickToMax(dblClkToMax);
    showWindow(_window.get(), QRect(300, 200, 300, 200));

    const QPoint local(150, 20);
    QCursor::setPos(_window->titleBar->mapToGlobal(local));
    QTRY_COMPARE(QCursor::pos(), _window->titleBar->mapToGlobal(local));
    QMouseEvent dbl(QEvent::MouseButtonDblClick, local, _window->titleBar->mapToGlobal(local), button, button,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(_window->titleBar, &dbl);
    QCOMPARE(_window->doubleClicks, QList<bool>{button == Qt::LeftButton});
    QCOMPARE(_window->maximizeCalls, maximizeCalls);
    QCOMPARE(_window->normalCalls, 0);
}

void tst_ZeFramelessHelper::maximizeRequestAnnouncesAndAddsQtStateLater()
{
    _window = std::make_unique<TestWindow>();
    _window->setDblClickToMax(true);
    showWindow(_window.get(), QRect(300, 200, 300, 200));
    EventRecorder recorder;
    _window->installEventFilter(&recorder);

    _window->showMaximized();
    QCOMPARE(recorder.types, QList<int>{ZeFramelessEvent::FE_ShowMaximized});
    // No window manager acts on the message; the kit adds the Qt state itself after its repeat.
    QVERIFY(!_window->isMaximized());
    QTRY_VERIFY(_window->isMaximized());
    QVERIFY(!_window->helper()->isEffectShown());
    QCOMPARE(_window->contentsMargins(), QMargins());
}

void tst_ZeFramelessHelper::restoreRightAfterMaximizeWins()
{
    _window = std::make_unique<TestWindow>();
    showWindow(_window.get(), QRect(300, 200, 300, 200));
    TestWindow marker;
    showWindow(&marker, QRect(700, 200, 300, 200));

    _window->showMaximized();
    _window->showNormal();
    // The marker's maximise repeat was started later with the same delay, so it fires after the
    // window's would have.
    marker.showMaximized();
    QTRY_VERIFY(marker.isMaximized());
    QVERIFY(!_window->isMaximized());
}

void tst_ZeFramelessHelper::windowStateRequestsAnnounceTheirType_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<int>("type");
    QTest::newRow("minimise") << int(Qt::WindowMinimized) << int(ZeFramelessEvent::FE_ShowMinimized);
    QTest::newRow("full screen") << int(Qt::WindowFullScreen) << int(ZeFramelessEvent::FE_ShowFullScreen);
    QTest::newRow("normal") << int(Qt::WindowNoState) << int(ZeFramelessEvent::FE_ShowNormal);
}

void tst_ZeFramelessHelper::windowStateRequestsAnnounceTheirType()
{
    QFETCH(int, request);
    QFETCH(int, type);
    _window = std::make_unique<TestWindow>();
    showWindow(_window.get(), QRect(300, 200, 300, 200));
    EventRecorder recorder;
    _window->installEventFilter(&recorder);
    QStringList lines;
    int deletions = 0;
    ZeFramelessHelper::setLoginPrinter(new RecordingPrinter(&lines, &deletions)); // owned by the kit
    lines.clear();

    _window->helper()->updateWindowState(Qt::WindowStates(request));
    QCOMPARE(recorder.types, QList<int>{type});
    const char *names[] = {"showNormal", "showMinimized", "", "", "showFullScreen"};
    const int index = request == Qt::WindowMinimized ? 1 : request == Qt::WindowFullScreen ? 4 : 0;
    QCOMPARE(lines, QStringList{QStringLiteral("[ZeFrameless] testWindow %1 ").arg(QLatin1String(names[index]))});
}

void tst_ZeFramelessHelper::windowStateChangeDisablesInteraction()
{
    FakeFramelessProbe::install(false, false);
    _window = std::make_unique<TestWindow>();
    _window->helper()->enableShadowEffect(false);
    _window->setResizeEnable(true);
    showWindow(_window.get(), QRect(300, 200, 300, 200));

    _window->showMaximized();
    QTRY_VERIFY(_window->helper()->framelessState().testFlag(ZeFramelessHelper::FS_Disable));
    QVERIFY(!_window->stateChanges.isEmpty());
    QVERIFY(_window->stateChanges.last().testFlag(Qt::WindowMaximized));
    // Hovering an edge of a maximised window does nothing.
    hoverTo(_window.get(), _window->pos() + QPoint(_window->width() - 2, 100));
    QVERIFY(!_window->isTestResizing());

    _window->showNormal();
    QTRY_VERIFY(!_window->helper()->framelessState().testFlag(ZeFramelessHelper::FS_Disable));
}

void tst_ZeFramelessHelper::dragTitleOfMaximizedWindowRestores_data()
{
    QTest::addColumn<int>("distance");
    QTest::addColumn<bool>("restores");
    QTest::newRow("20 pixels keep it maximised") << 20 << false;
    QTest::newRow("21 pixels restore it") << 21 << true;
}

void tst_ZeFramelessHelper::dragTitleOfMaximizedWindowRestores()
{
    QFETCH(int, distance);
    QFETCH(bool, restores);
    // Qt's own state calls, so the window is maximised at once without a window manager.
    FakeFramelessProbe::install(false, false);
    _window = std::make_unique<TestWindow>();
    _window->helper()->enableShadowEffect(false);
    _window->setDblClickToMax(true);
    showWindow(_window.get(), QRect(300, 200, 300, 200));
    _window->showMaximized();
    QVERIFY(_window->isMaximized());
    const int maximizedLeft = _window->x();

    // Grab the title in its left quarter (relative to the screen): the restored window keeps its left edge.
    const QPoint press = _window->titleBar->mapToGlobal(QPoint(10, 20));
    QMouseEvent down(QEvent::MouseButtonPress, QPoint(10, 20), press, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(_window->titleBar, &down);
    const QPoint moved = press + QPoint(distance - 5, 5);
    QCursor::setPos(moved);
    QTRY_COMPARE(QCursor::pos(), moved);
    QMouseEvent move(QEvent::MouseMove, _window->titleBar->mapFromGlobal(moved), moved, Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(_window->titleBar, &move);

    QCOMPARE(_window->isMaximized(), !restores);
    QCOMPARE(_window->normalCalls, restores ? 1 : 0);
    if (restores) {
        QCOMPARE(_window->size(), QSize(300, 200));
        QCOMPARE(_window->x(), maximizedLeft);
        QCOMPARE(_window->y(), moved.y() - _window->titleBar->height() / 2);
    }
}

void tst_ZeFramelessHelper::notResizableWindowIsFixedAtShow()
{
    FakeFramelessProbe::install(true, false);
    ZeFramelessDialog dialog;
    auto *title = new QWidget(&dialog);
    dialog.setTitleBar(title);
    dialog.resize(240, 160);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.minimumSize(), dialog.size());
    QCOMPARE(dialog.maximumSize(), dialog.size());

    // A window already fixed keeps its limits.
    ZeFramelessDialog fixed;
    fixed.setFixedSize(200, 100);
    fixed.setFramelessAttribute(ZEFL::Effect, false);
    fixed.setTitleBar(new QWidget(&fixed));
    fixed.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixed));
    QCOMPARE(fixed.size(), QSize(200, 100));
}

void tst_ZeFramelessHelper::effectByComposition_data()
{
    QTest::addColumn<bool>("composition");
    QTest::addColumn<int>("effect");
    QTest::addColumn<QSize>("grown");
    QTest::addColumn<int>("margin");
    QTest::addColumn<bool>("translucent");
    QTest::newRow("shadow when composited")
        << true << int(ZeFramelessHelper::RoundCorner) << QSize(408, 308) << 4 << true;
    QTest::newRow("border without composition")
        << false << int(ZeFramelessHelper::Border) << QSize(401, 301) << 1 << false;
}

void tst_ZeFramelessHelper::effectByComposition()
{
    QFETCH(bool, composition);
    QFETCH(int, effect);
    QFETCH(QSize, grown);
    QFETCH(int, margin);
    QFETCH(bool, translucent);
    FakeFramelessProbe::install(true, composition);
    _window = std::make_unique<TestWindow>(false);
    _window->resize(400, 300);
    _window->setTitleBar(_window->titleBar); // attaches with the Effect attribute

    QCOMPARE(int(_window->helper()->effect()), effect);
    QCOMPARE(_window->size(), grown);
    QCOMPARE(_window->contentsMargins(), QMargins(margin, margin, margin, margin));
    QCOMPARE(_window->testAttribute(Qt::WA_TranslucentBackground), translucent);
    QCOMPARE(_window->shadowOffset(), margin);
    QCOMPARE(_window->contentWidth(), grown.width() - 2 * margin);

    _window->enableShadowEffect(false);
    QCOMPARE(_window->size(), QSize(400, 300));
    QCOMPARE(_window->contentsMargins(), QMargins());
    QCOMPARE(int(_window->helper()->effect()), int(ZeFramelessHelper::NoEffect));
    QCOMPARE(_window->shadowOffset(), 0);
    QVERIFY(!_window->testFramelessAttribute(ZEFL::Effect));
}

void tst_ZeFramelessHelper::fixedSizeWindowStillGrowsForEffect()
{
    FakeFramelessProbe::install(true, true);
    _window = std::make_unique<TestWindow>(false);
    _window->setFixedSize(400, 300);
    _window->setTitleBar(_window->titleBar);
    QCOMPARE(_window->size(), QSize(408, 308));
    QCOMPARE(_window->contentWidth(), 400);
}

void tst_ZeFramelessHelper::maximizedWindowHidesEffect()
{
    FakeFramelessProbe::install(false, true);
    _window = std::make_unique<TestWindow>();
    showWindow(_window.get(), QRect(300, 200, 408, 308));
    QCOMPARE(_window->contentsMargins(), QMargins(4, 4, 4, 4));
    _window->showMaximized();
    QVERIFY(!_window->helper()->isEffectShown());
    QCOMPARE(_window->contentsMargins(), QMargins());
    QVERIFY(!_window->titleBar->styleSheet().contains(QLatin1String("radius:4px")));
    _window->showNormal();
    QVERIFY(_window->helper()->isEffectShown());
    QCOMPARE(_window->contentsMargins(), QMargins(4, 4, 4, 4));
}

void tst_ZeFramelessHelper::effectRoundsTitleAndContentCorners()
{
    FakeFramelessProbe::install(true, true);
    _window = std::make_unique<TestWindow>(false);
    _window->titleBar->setStyleSheet(QStringLiteral("#titleBar {\nbackground:red;\n}"));
    _window->setContentContainer(_window->content);
    _window->setTitleBar(_window->titleBar);
    const QString title = _window->titleBar->styleSheet();
    QVERIFY(title.contains(QLatin1String("border-top-left-radius:4px;")));
    QVERIFY(title.contains(QLatin1String("border-top-right-radius:4px;")));
    QVERIFY(!title.contains(QLatin1String("bottom")));
    // The content below a title bar meets the window's bottom corners.
    const QString content = _window->content->styleSheet();
    QVERIFY(content.contains(QLatin1String("border-bottom-left-radius:4px;")));
    QVERIFY(content.contains(QLatin1String("border-bottom-right-radius:4px;")));
    QVERIFY(!content.contains(QLatin1String("top-left")));

    // Refreshing starts from the original style sheets, so declarations do not pile up.
    _window->helper()->refreshEffectState(true);
    _window->helper()->refreshEffectState(true);
    QCOMPARE(_window->titleBar->styleSheet(), title);
}

void tst_ZeFramelessHelper::helperIsInertUntilAttached()
{
    _window = std::make_unique<TestWindow>(false);
    _window->resize(300, 200);
    _window->showMaximized();
    _window->enableShadowEffect(true);
    _window->moveToScreenCenter(nullptr);
    QCOMPARE(_window->size(), QSize(300, 200));
    QCOMPARE(int(_window->helper()->effect()), int(ZeFramelessHelper::NoEffect));
    QCOMPARE(_window->maximizeCalls, 1);
    QVERIFY(!_window->windowFlags().testFlag(Qt::FramelessWindowHint));
}

void tst_ZeFramelessHelper::roundCornerStyleSheet_data()
{
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<int>("corners");
    QTest::addColumn<QString>("expected");
    const QString topLeft = QStringLiteral("border-top-left-radius:4px;\n");
    QTest::newRow("empty style sheet gets a rule for the object")
        << QString() << int(ZEFL::LeftTop) << QStringLiteral("#bar {\n") + topLeft + "}";
    QTest::newRow("bare declarations move into the rule")
        << QStringLiteral("color:red;") << int(ZEFL::LeftTop)
        << QStringLiteral("#bar {\n") + topLeft + QStringLiteral("color:red;\n}");
    QTest::newRow("rule ending with a line break")
        << QStringLiteral("#bar {\ncolor:red;\n}") << int(ZEFL::LeftTop)
        << QStringLiteral("#bar {\ncolor:red;\n") + topLeft + QStringLiteral("\n}");
    QTest::newRow("All writes four corners in order")
        << QString() << int(ZEFL::All)
        << QStringLiteral("#bar {\nborder-top-left-radius:4px;\nborder-bottom-left-radius:4px;\n"
                          "border-top-right-radius:4px;\nborder-bottom-right-radius:4px;\n}");
    QTest::newRow("All counts with any corner")
        << QString() << int(ZEFL::RightBottom | ZEFL::All)
        << QStringLiteral("#bar {\nborder-top-left-radius:4px;\nborder-bottom-left-radius:4px;\n"
                          "border-top-right-radius:4px;\nborder-bottom-right-radius:4px;\n}");
    QTest::newRow("class selector") << QStringLiteral("QLabel { color:red; }") << int(ZEFL::RightTop)
                                    << QStringLiteral("QLabel { color:red;\nborder-top-right-radius:4px;\n }");
    QTest::newRow("compact rule keeps its last declaration") << QStringLiteral("#bar{color:red}") << int(ZEFL::LeftTop)
                                                             << QStringLiteral("#bar{color:red;\n") + topLeft + "}";
    QTest::newRow("rule without a closing brace is left alone")
        << QStringLiteral("#bar { color:red;") << int(ZEFL::LeftTop) << QStringLiteral("#bar { color:red;");
}

void tst_ZeFramelessHelper::roundCornerStyleSheet()
{
    QFETCH(QString, styleSheet);
    QFETCH(int, corners);
    QFETCH(QString, expected);
    QLabel label;
    label.setObjectName(QStringLiteral("bar"));
    QCOMPARE(ZeFramelessHelper::roundCornerStyleSheet(&label, styleSheet, 4, ZEFL::RoundCornerDirects(corners)),
             expected);
}

void tst_ZeFramelessHelper::readStyleSheet()
{
    QCOMPARE(ZeFramelessHelper::readStyleSheet(QStringLiteral(":/stylesheet/missing.qss")), QString());
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("style.qss")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QString text = QStringLiteral("QLabel { color: red; } /* \u4f1a\u8bae */\n");
    file.write(text.toUtf8());
    file.close();
    QCOMPARE(ZeFramelessHelper::readStyleSheet(file.fileName()), text);

    _window = std::make_unique<TestWindow>();
    _window->setFramelessStyleSheet(file.fileName());
    QCOMPARE(_window->styleSheet(), text);
}

void tst_ZeFramelessHelper::placement_data()
{
    QTest::addColumn<bool>("withReference");
    QTest::addColumn<int>("where");
    QTest::newRow("centre over a window") << true << 2;
    QTest::newRow("top of a window") << true << 0;
    QTest::newRow("bottom of a window") << true << 1;
    QTest::newRow("top of the screen") << false << 0;
    QTest::newRow("bottom of the screen") << false << 1;
    QTest::newRow("centre of the screen") << false << 5;
}

void tst_ZeFramelessHelper::placement()
{
    QFETCH(bool, withReference);
    QFETCH(int, where);
    QWidget reference;
    reference.setGeometry(200, 150, 600, 400);
    reference.show();
    QVERIFY(QTest::qWaitForWindowExposed(&reference));
    QTRY_COMPARE(reference.pos(), QPoint(200, 150));
    QWidget toast(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    toast.resize(200, 40);

    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QWidget *over = withReference ? &reference : nullptr;
    ZeFramelessHelper::moveToFrameLessWidgetPosition(&toast, over, where);
    const QRect area = withReference ? QRect(reference.mapToGlobal(QPoint(0, 0)), reference.size()) : screen;
    QCOMPARE(toast.x(), area.left() + (area.width() - 200) / 2);
    const int expectedY = where == 0   ? area.top() + (withReference ? 0 : 50)
                          : where == 1 ? area.top() + area.height() - 40 - 50
                                       : area.top() + (area.height() - 40) / 2;
    QCOMPARE(toast.y(), expectedY);

    if (withReference && where == 2) {
        ZeFramelessHelper::moveToFrameLessCenter(&toast, &reference);
        QCOMPARE(toast.pos(), area.topLeft() + QPoint(200, 180));
        // A child is placed relative to its parent.
        QWidget child(&reference);
        child.resize(100, 50);
        ZeFramelessHelper::moveToFrameLessCenter(&child, &reference);
        QCOMPARE(child.pos(), QPoint(250, 175));
    }
}

void tst_ZeFramelessHelper::moveToScreenCenterOnSameScreen()
{
    _window = std::make_unique<TestWindow>();
    showWindow(_window.get(), QRect(10, 10, 300, 200));
    _window->moveToScreenCenter(nullptr);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QTRY_COMPARE(_window->geometry(), QRect(available.left() + (available.width() - 300) / 2,
                                            available.top() + (available.height() - 200) / 2, 300, 200));
    QVERIFY(!_window->property("originSize").isValid());
}

void tst_ZeFramelessHelper::dialogCentresWithoutParent()
{
    ZeFramelessDialog dialog;
    dialog.setTitleBar(&dialog);
    dialog.resize(300, 200);
    dialog.move(0, 0);
    dialog.moveToCenter(nullptr);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize size = dialog.size();
    QCOMPARE(dialog.pos(), QPoint(available.left() + (available.width() - size.width()) / 2,
                                  available.top() + (available.height() - size.height()) / 2));

    QWidget owner;
    owner.setGeometry(100, 100, 501, 401);
    dialog.moveToCenter(&owner);
    QCOMPARE(dialog.pos(), owner.mapToGlobal(QPoint(0, 0))
                               + QPoint(qRound((501 - size.width()) / 2.0), qRound((401 - size.height()) / 2.0)));
}

void tst_ZeFramelessHelper::fixWindowPositionKeepsBottomRight()
{
    _window = std::make_unique<TestWindow>();
    _window->helper()->enableShadowEffect(false);
    showWindow(_window.get(), QRect(300, 200, 400, 300));
    _window->setProperty("originSize", QSize(300, 250));
    _window->helper()->fixWindowPosition();
    QTRY_COMPARE(_window->geometry(), QRect(400, 250, 300, 250));
    QVERIFY(!_window->property("originSize").isValid());
    // Later resizes are the window's own again.
    _window->resize(320, 260);
    QTRY_COMPARE(_window->size(), QSize(320, 260));
}

void tst_ZeFramelessHelper::dormancy_data()
{
    QTest::addColumn<bool>("windowHandles");
    QTest::addColumn<bool>("storedSize");
    QTest::newRow("kit minimises and restores") << false << true;
    QTest::newRow("window handles sleep itself") << true << true;
    QTest::newRow("no stored size uses the normal geometry") << false << false;
}

void tst_ZeFramelessHelper::dormancy()
{
    QFETCH(bool, windowHandles);
    QFETCH(bool, storedSize);
    FakeFramelessProbe::install(false, false);
    _window = std::make_unique<TestWindow>();
    _window->helper()->enableShadowEffect(false);
    _window->handlesDormancy = windowHandles;
    showWindow(_window.get(), QRect(300, 200, 320, 240));

    if (storedSize) {
        _window->helper()->onDormancyStateChanged(true);
        QVERIFY(_window->isSystemDormancy());
        QCOMPARE(_window->isMinimized(), !windowHandles);
        QCOMPARE(_window->dormancySize(), windowHandles ? QSize(-1, -1) : QSize(320, 240));
    }
    _window->helper()->onDormancyStateChanged(false);
    QVERIFY(!_window->isSystemDormancy());
    QCOMPARE(_window->dormancyCalls.last(), false);
    QCOMPARE(_window->normalCalls, windowHandles ? 0 : 1);
    QVERIFY(!_window->isMinimized());
    QTRY_COMPARE(_window->size(), QSize(320, 240));
}

void tst_ZeFramelessHelper::logPrinterOwnershipAndLines()
{
    QStringList lines;
    int deletions = 0;
    ZeFramelessHelper::setLoginPrinter(new RecordingPrinter(&lines, &deletions)); // owned by the kit
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().startsWith(QLatin1String("[ZeFrameless] frameless version 3.10.0.20240620, host name:")));
    QVERIFY(lines.first().contains(QLatin1String(", device pixel ratio 1, scale factor ratio:")));

    QStringList second;
    ZeFramelessHelper::setLoginPrinter(new RecordingPrinter(&second, &deletions)); // owned by the kit
    QCOMPARE(deletions, 1);
    QCOMPARE(second.size(), 1);

    ZeFramelessHelper::setLoginPrinter(nullptr);
    QCOMPARE(deletions, 2);
    // Without a printer the kit's lines are dropped.
    _window = std::make_unique<TestWindow>();
    _window->showMinimized();
    QCOMPARE(second.size(), 1);
}

void tst_ZeFramelessHelper::combineMoveEvent()
{
    ZeCombineMoveWindowEvent event(QPoint(5, 6), true);
    QCOMPARE(int(event.type()), 1998);
    event.addWindowInfo(7, QRect(1, 2, 3, 4));
    event.addWindowInfo(ZeCombineMoveWindowEvent::WindowInfo{9, QRect(5, 6, 7, 8)});
    const QList<ZeCombineMoveWindowEvent::WindowInfo> infos = event.windowInfos();
    QCOMPARE(infos.size(), 2);
    QCOMPARE(infos.at(0).windowId, 7ULL);
    QCOMPARE(infos.at(1).rect, QRect(5, 6, 7, 8));
    QCOMPARE(event.point(), QPoint(5, 6));
    QVERIFY(event.isMoving());
}

void tst_ZeFramelessHelper::destroyedWindowLeavesHelperInert()
{
    _window = std::make_unique<TestWindow>();
    showWindow(_window.get(), QRect(300, 200, 300, 200));
    _window->showMaximized(); // leaves the 200 ms repeat pending
    QPointer<ZeFramelessHelper> helper = _window->helper();
    _window.reset();
    QVERIFY(helper);
    QVERIFY(!helper->hoster());
    QTRY_VERIFY(!helper); // released with deleteLater, its timer gone with it
}

ZE_TEST_MAIN(tst_ZeFramelessHelper)
#include "tst_ZeFramelessHelper.moc"
