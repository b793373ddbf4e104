#include "FakeFramelessProbe.h"
#include "ZeFramelessHelper.h"
#include "ZeFramelessWidget.h"
#include "ZeTestMain.h"
#include "ZeTestWindowManager.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>
#include <QX11Info>

#include <memory>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

namespace {
// A frameless window with a 40-pixel title bar, resizable and maximisable by double-click.
class WmWindow : public ZeFramelessWidget
{
public:
    WmWindow()
    {
        setObjectName(QStringLiteral("wmWindow"));
        titleBar = new QWidget(this);
        titleBar->setFixedHeight(40);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(titleBar);
        layout->addStretch(1);
        setFramelessAttribute(ZEFL::Resizable, true);
        setFramelessAttribute(ZEFL::DblClkToMax, true);
        setFramelessAttribute(ZEFL::Effect, false);
        setTitleBar(titleBar);
    }
    ZeFramelessHelper *helper() const { return framelessHelper(); }
    QWidget *titleBar = nullptr;
};

// Real pointer input through the X server, so that the window manager sees the same pointer the
// window does.
void pointerTo(const QPoint &global)
{
    Display *display = QX11Info::display();
    XTestFakeMotionEvent(display, -1, global.x(), global.y(), CurrentTime);
    XFlush(display);
    QTRY_COMPARE(QCursor::pos(), global);
}

void button(bool down)
{
    Display *display = QX11Info::display();
    XTestFakeButtonEvent(display, 1, down ? True : False, CurrentTime);
    XFlush(display);
}

// Where the window really is on the screen. During a move the window manager moves its frame and
// tells the client only when the move ends, so Qt's position lags until then.
QPoint onScreenPosition(const QWidget *window)
{
    Display *display = QX11Info::display();
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window->winId(), QX11Info::appRootWindow(), 0, 0, &x, &y, &child);
    return QPoint(x, y);
}

// Moves the pointer in small steps, as a hand would, letting each step be delivered.
void dragTo(const QPoint &from, const QPoint &to)
{
    constexpr int steps = 10;
    for (int i = 1; i <= steps; ++i) {
        pointerTo(from + (to - from) * i / steps);
        QCoreApplication::processEvents();
    }
}
} // namespace

// The frameless kit against a real window manager (openbox, started on the test's display when none
// runs): the title drags the window through _NET_WM_MOVERESIZE, edges resize it, and a double-click
// maximises and restores it through _NET_WM_STATE.
class tst_ZeFramelessWm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void dragByTitleMovesWindow();
    void edgesResize_data();
    void edgesResize();
    void doubleClickMaximizesAndRestores();

private:
    ZeTestWindowManager _wm;
    std::unique_ptr<WmWindow> _window;
};

void tst_ZeFramelessWm::initTestCase()
{
    if (!QX11Info::isPlatformX11())
        ZE_SKIP_OR_FAIL_UNDER_CI("needs an X11 display");
    int eventBase = 0;
    int errorBase = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(QX11Info::display(), &eventBase, &errorBase, &major, &minor))
        ZE_SKIP_OR_FAIL_UNDER_CI("the X server has no XTEST extension");
    if (!ZeTestWindowManager::isRunning() && !ZeTestWindowManager::isOpenboxInstalled())
        ZE_SKIP_OR_FAIL_UNDER_CI("openbox is not installed");
    QVERIFY(_wm.ensureRunning());
}

void tst_ZeFramelessWm::cleanupTestCase()
{
    _wm.stop();
}

void tst_ZeFramelessWm::init()
{
    FakeFramelessProbe::install(true, false);
    _window = std::make_unique<WmWindow>();
    _window->setGeometry(200, 150, 400, 300);
    _window->show();
    QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
    QTRY_COMPARE(_window->size(), QSize(400, 300));
}

void tst_ZeFramelessWm::cleanup()
{
    button(false);
    _window.reset();
    ZeFramelessProbe::install(nullptr);
}

void tst_ZeFramelessWm::dragByTitleMovesWindow()
{
    const QPoint before = _window->pos();
    const QPoint grab = _window->titleBar->mapToGlobal(QPoint(200, 20));
    pointerTo(grab);
    button(true);
    QTRY_VERIFY(_window->isMoving());
    // The first motion hands the drag to the window manager (the kit's synthetic release ends its own
    // press), which then moves the window by the pointer's travel from there once it holds the pointer.
    const QPoint start = grab + QPoint(5, 5);
    pointerTo(start);
    QTRY_VERIFY(!_window->helper()->framelessState().testFlag(ZeFramelessHelper::FS_Pressed));
    const QPoint onScreen = onScreenPosition(_window.get());
    int nudge = 0;
    QVERIFY(QTest::qWaitFor(
        [&]() {
            pointerTo(start + QPoint(++nudge % 2 ? 2 : 0, 0));
            return onScreenPosition(_window.get()) != onScreen;
        },
        5000));
    const QPoint end = grab + QPoint(120, 90);
    dragTo(QCursor::pos(), end);
    button(false);

    QTRY_COMPARE(_window->pos(), before + end - start);
    QTRY_VERIFY(!_window->isMoving());
    const QPoint after = _window->pos();

    // With the button up the window no longer follows the pointer.
    dragTo(QCursor::pos(), QCursor::pos() + QPoint(-60, 40));
    QCoreApplication::processEvents();
    QCOMPARE(_window->pos(), after);
    QVERIFY(!_window->isMoving());
}

void tst_ZeFramelessWm::edgesResize_data()
{
    QTest::addColumn<QPoint>("pressOffset");
    QTest::addColumn<QPoint>("delta");
    QTest::addColumn<QSize>("expectedSize");
    // 400 x 300 window: the outer 3 pixels are edges (the top row excepted).
    QTest::newRow("right edge, 2 px in") << QPoint(397, 150) << QPoint(60, 0) << QSize(460, 300);
    QTest::newRow("bottom edge, 1 px in") << QPoint(200, 298) << QPoint(0, 50) << QSize(400, 350);
    QTest::newRow("bottom-right corner") << QPoint(398, 298) << QPoint(40, 30) << QSize(440, 330);
    QTest::newRow("left edge shrinks") << QPoint(2, 150) << QPoint(50, 0) << QSize(350, 300);
    QTest::newRow("4 px in is no edge") << QPoint(395, 150) << QPoint(60, 0) << QSize(400, 300);
}

void tst_ZeFramelessWm::edgesResize()
{
    QFETCH(QPoint, pressOffset);
    QFETCH(QPoint, delta);
    QFETCH(QSize, expectedSize);
    const QPoint press = _window->pos() + pressOffset;
    pointerTo(press);
    button(true);
    QTRY_VERIFY(_window->helper()->framelessState().testFlag(ZeFramelessHelper::FS_Pressed));
    QCOMPARE(_window->isTestResizing(), expectedSize != QSize(400, 300));
    dragTo(press, press + delta);
    button(false);
    QTRY_VERIFY(!_window->helper()->framelessState().testFlag(ZeFramelessHelper::FS_Pressed));
    // The dragged edge lands under the pointer, give or take the pixel it was grabbed at.
    QTRY_VERIFY(qAbs(_window->width() - expectedSize.width()) <= 3
                && qAbs(_window->height() - expectedSize.height()) <= 3);
    QVERIFY(!_window->isTestResizing());
}

void tst_ZeFramelessWm::doubleClickMaximizesAndRestores()
{
    const QRect normal = _window->geometry();
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint onTitle = _window->titleBar->mapToGlobal(QPoint(200, 20));
    pointerTo(onTitle);
    button(true);
    button(false);
    button(true);
    button(false);
    QTRY_VERIFY(_window->isMaximized());
    QTRY_COMPARE(_window->size(), available.size());

    pointerTo(_window->titleBar->mapToGlobal(QPoint(200, 20)));
    button(true);
    button(false);
    button(true);
    button(false);
    QTRY_VERIFY(!_window->isMaximized());
    QTRY_COMPARE(_window->size(), normal.size());
}

ZE_TEST_MAIN(tst_ZeFramelessWm)
#include "tst_ZeFramelessWm.moc"
