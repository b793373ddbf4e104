#include "IShareEffectiveArea.h"
#include "ShareItemFocusWidget.h"
#include "ZeTestCompositor.h"
#include "ZeTestMain.h"
#include "XUtils.h"
#include "ZeTestPointer.h"
#include "ZeTestWindowManager.h"
#include "ZeWidgetShot.h"
#include "annotationdelegate.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QRegion>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QX11Info>

#include <memory>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/shape.h>

namespace {

// The frame's input shape as the X server holds it.
QRegion serverInputShape(const QWidget *window)
{
    int count = 0;
    int ordering = 0;
    XRectangle *rects = XShapeGetRectangles(QX11Info::display(), window->winId(), ShapeInput, &count, &ordering);
    QRegion region;
    for (int i = 0; i < count; ++i)
        region += QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
    if (rects)
        XFree(rects);
    return region;
}

QRegion barsRegion(int w, int h)
{
    QRegion region;
    for (const QRect &bar : ShareItemFocusWidget::inputBars(w, h))
        region += bar;
    return region;
}

bool overrideRedirect(const QWidget *window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(QX11Info::display(), window->winId(), &attributes) && attributes.override_redirect;
}


// Bottom-to-top position of a top-level window among the root's children.
int stackingIndex(Window topLevel)
{
    Display *display = QX11Info::display();
    Window root = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    int index = -1;
    if (XQueryTree(display, QX11Info::appRootWindow(), &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i) {
            if (children[i] == topLevel)
                index = int(i);
        }
    }
    if (children)
        XFree(children);
    return index;
}

// A window below the frame that counts the presses it gets.
class PressTarget : public QWidget
{
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        QWidget::mousePressEvent(event);
    }
};

// The share toolbar as the frame sees it: the upper half reacts to the mouse.
class FakeToolbar : public QWidget, public IShareEffectiveArea
{
public:
    FakeToolbar()
    {
        // Like the share toolbar: above the shared windows, out of the window manager's hands.
        setWindowFlags(Qt::SubWindow | Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint
                       | Qt::WindowStaysOnTopHint);
        setMouseTracking(true);
    }
    QRect effectiveArea() const override { return QRect(0, 0, width(), height() / 2); }
    QList<QPoint> moves;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::MouseMove)
            moves << static_cast<QMouseEvent *>(event)->pos();
        return QWidget::event(event);
    }
};

// Counts the presses a widget receives, for the frame's own bars.
class PressCounter : public QObject
{
public:
    int presses = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// The frame around a shared screen or region on a real X server with a window manager and a
// compositing manager: its flags and colours, the region frame's input shape (clicks inside reach
// the windows below), its drag and resize, its reports, DPI changes and the mouse moves it hands
// to the share toolbar.
class tst_ShareItemFocusWidget : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void defaultGeometryAndRegion();
    void flags_data();
    void flags();
    void coloursAndOverlayPerState();
    void appShareNeverPaints();
    void regionInputShapeLetsClicksThrough();
    void dragReportsOnceOnRelease();
    void resizeKeepsTheInputShape();
    void dpiChangeNudgesTheFrame_data();
    void dpiChangeNudgesTheFrame();
    void movesReachTheToolbarArea();
    void onHoldTipIsPlainText();
    void closeReachesTheOverlay();

private:
    std::unique_ptr<ShareItemFocusWidget> _show(bool adjustable, bool appShare = false);
    // Shows a region frame and waits until the X server lets the pointer reach its bars.
    bool _showRegionFrame();

    ZeTestWindowManager _wm;
    ZeTestCompositor _compositor;
    std::unique_ptr<ShareItemFocusWidget> _frame;
};

void tst_ShareItemFocusWidget::initTestCase()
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
    if (!ZeTestCompositor::isRunning() && !ZeTestCompositor::isInstalled())
        ZE_SKIP_OR_FAIL_UNDER_CI("xcompmgr is not installed");
    QVERIFY(_wm.ensureRunning());
    QVERIFY(_compositor.ensureRunning());
    QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1920, 1080));
}

void tst_ShareItemFocusWidget::cleanupTestCase()
{
    QVERIFY(_compositor.stop());
    _wm.stop();
}

void tst_ShareItemFocusWidget::cleanup()
{
    ZeTestPointer::button(false);
    _frame.reset();
}

std::unique_ptr<ShareItemFocusWidget> tst_ShareItemFocusWidget::_show(bool adjustable, bool appShare)
{
    auto frame = std::make_unique<ShareItemFocusWidget>(nullptr, adjustable, appShare);
    if (!adjustable)
        frame->setGeometry(QGuiApplication::primaryScreen()->geometry());
    frame->show();
    return frame;
}

bool tst_ShareItemFocusWidget::_showRegionFrame()
{
    _frame = _show(true);
    if (!QTest::qWaitForWindowExposed(_frame.get()))
        return false;
    _frame->firstReportTimer()->stop();
    return QTest::qWaitFor([this] { return serverInputShape(_frame.get()) == barsRegion(_frame->width(), _frame->height()); });
}

void tst_ShareItemFocusWidget::defaultGeometryAndRegion()
{
    QCOMPARE(ShareItemFocusWidget::defaultPosition(), QRect(549, 309, 820, 460));
    QCOMPARE(ShareItemFocusWidget::defauleRegion(), QRect(555, 333, 808, 430));
    _frame = _show(true);
    QVERIFY(QTest::qWaitForWindowExposed(_frame.get()));
    QCOMPARE(_frame->geometry(), QRect(549, 309, 820, 460));
    // The first report waits a second, then tells where the inside is.
    QSignalSpy reports(_frame.get(), &ShareItemFocusWidget::focusWidgetRectDidChanged);
    QVERIFY(_frame->firstReportTimer()->isActive());
    QCOMPARE(_frame->firstReportTimer()->interval(), 1000);
    QMetaObject::invokeMethod(_frame->firstReportTimer(), "timeout", Qt::DirectConnection);
    QCOMPARE(reports.count(), 1);
    QCOMPARE(reports.first().at(0).toString(), QGuiApplication::primaryScreen()->name());
    QCOMPARE(reports.first().at(1).toRect(), QRect(QPoint(555, 333), QPoint(1362, 762)));
    QCOMPARE(_frame->annotationDelegate()->area(), QRect(555, 333, 808, 430));
    ZeWidgetShot::saveFromScreen(_frame.get(), QStringLiteral("share_frame_region"));
}

void tst_ShareItemFocusWidget::flags_data()
{
    QTest::addColumn<bool>("adjustable");
    QTest::addColumn<bool>("appShare");
    QTest::addColumn<int>("flags");
    QTest::newRow("screen") << false << false << 265234;
    QTest::newRow("region") << true << false << 265234;
    QTest::newRow("application window") << false << true << 3090;
}

void tst_ShareItemFocusWidget::flags()
{
    QFETCH(bool, adjustable);
    QFETCH(bool, appShare);
    QFETCH(int, flags);
    PressTarget below;
    below.setGeometry(100, 100, 400, 300);
    below.show();
    QVERIFY(QTest::qWaitForWindowExposed(&below));
    _frame = _show(adjustable, appShare);
    // Qt adds the window bit to a top-level window, and a frame that lets every click through is
    // transparent for input as a whole.
    const Qt::WindowFlags added = Qt::Window | Qt::WindowTransparentForInput;
    QCOMPARE(int(_frame->windowFlags() & ~added), flags);
    QCOMPARE(_frame->windowFlags().testFlag(Qt::WindowTransparentForInput), !adjustable);
    QVERIFY(_frame->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(QTest::qWaitForWindowExposed(_frame.get()));
    // The window manager leaves it alone, and it stays above the shared windows.
    QVERIFY(overrideRedirect(_frame.get()));
    QTRY_VERIFY(stackingIndex(XUtils::rootChildOf(_frame->winId())) > stackingIndex(XUtils::rootChildOf(below.winId())));
}

void tst_ShareItemFocusWidget::coloursAndOverlayPerState()
{
    _frame = _show(false);
    QVERIFY(QTest::qWaitForWindowExposed(_frame.get()));
    annotationdelegate *overlay = _frame->annotationDelegate();
    const auto edgeColour = [this] { return _frame->grab().toImage().pixelColor(2, _frame->height() / 2); };
    QCOMPARE(_frame->frameColor(), QColor(QStringLiteral("#2394DC")));
    QCOMPARE(edgeColour(), QColor(QStringLiteral("#2394DC")));
    // The inside stays clear.
    QCOMPARE(_frame->grab().toImage().pixelColor(_frame->width() / 2, _frame->height() / 2).alpha(), 0);
    ZeWidgetShot::saveFromScreen(_frame.get(), QStringLiteral("share_frame_screen_blue"));

    _frame->updateState(ShareItemFocusState_Paused);
    QCOMPARE(_frame->frameColor(), QColor(QStringLiteral("#ECA330")));
    QCOMPARE(edgeColour(), QColor(QStringLiteral("#ECA330")));
    QCOMPARE(overlay->pauseState(), 1);
    QCOMPARE(overlay->pauseCalls(), 1);
    ZeWidgetShot::saveFromScreen(_frame.get(), QStringLiteral("share_frame_screen_orange"));
    // The same state again changes nothing.
    _frame->updateState(ShareItemFocusState_Paused);
    QCOMPARE(overlay->pauseCalls(), 1);
    // A state the frame does not know is kept and painted like a pause; the overlay hears nothing.
    _frame->updateState(static_cast<ShareItemFocusState>(5));
    QCOMPARE(int(_frame->state()), 5);
    QCOMPARE(_frame->frameColor(), QColor(QStringLiteral("#ECA330")));
    QCOMPARE(overlay->pauseCalls(), 1);
    _frame->updateState(ShareItemFocusState_Sharing);
    QCOMPARE(overlay->pauseState(), 0);
    QCOMPARE(overlay->pauseCalls(), 2);
    QCOMPARE(edgeColour(), QColor(QStringLiteral("#2394DC")));
}

void tst_ShareItemFocusWidget::appShareNeverPaints()
{
    _frame = std::make_unique<ShareItemFocusWidget>(nullptr, false, true);
    QVERIFY(!_frame->isVisible());
    _frame->resize(300, 200);
    const QImage image = _frame->grab().toImage();
    for (const QPoint &p : {QPoint(2, 100), QPoint(150, 2), QPoint(150, 100), QPoint(297, 197)})
        QCOMPARE(image.pixelColor(p).alpha(), 0);
    _frame->setContentOnHoldTips(QStringLiteral("Alice"), QStringLiteral("正在共享"));
    QVERIFY(!_frame->contentOnHoldTip());
}

void tst_ShareItemFocusWidget::regionInputShapeLetsClicksThrough()
{
    PressTarget below;
    below.setGeometry(ShareItemFocusWidget::defaultPosition().adjusted(-40, -40, 40, 40));
    below.show();
    QVERIFY(QTest::qWaitForWindowExposed(&below));
    _frame = _show(true);
    QVERIFY(QTest::qWaitForWindowExposed(_frame.get()));
    QTRY_COMPARE(serverInputShape(_frame.get()), barsRegion(820, 460));
    PressCounter framePresses;
    _frame->installEventFilter(&framePresses);

    // Inside the frame the click reaches the window below.
    const QPoint inside = _frame->geometry().center();
    QVERIFY(ZeTestPointer::moveTo(inside));
    ZeTestPointer::button(true);
    ZeTestPointer::button(false);
    QTRY_COMPARE(below.presses, 1);
    QCOMPARE(framePresses.presses, 0);
    // On a bar the frame takes it.
    QVERIFY(ZeTestPointer::moveTo(_frame->geometry().topLeft() + QPoint(400, 20)));
    ZeTestPointer::button(true);
    QTRY_COMPARE(framePresses.presses, 1);
    ZeTestPointer::button(false);
    QCOMPARE(below.presses, 1);
    // A screen frame lets every click through.
    auto screenFrame = _show(false);
    QVERIFY(QTest::qWaitForWindowExposed(screenFrame.get()));
    QTRY_VERIFY(serverInputShape(screenFrame.get()).isEmpty());
}

void tst_ShareItemFocusWidget::dragReportsOnceOnRelease()
{
    QVERIFY(_showRegionFrame());
    QSignalSpy willMove(_frame.get(), &ShareItemFocusWidget::focusWidgetWillMove);
    QSignalSpy reports(_frame.get(), &ShareItemFocusWidget::focusWidgetRectDidChanged);
    // Away from where the click test pressed, so that a quick run does not make a double click.
    const QPoint grab = _frame->geometry().topLeft() + QPoint(200, 20);
    QVERIFY(ZeTestPointer::moveTo(grab));
    ZeTestPointer::button(true);
    QCoreApplication::processEvents();
    QVERIFY(ZeTestPointer::dragTo(grab, grab + QPoint(-200, 100)));
    QTRY_VERIFY(willMove.count() > 0);
    QCOMPARE(reports.count(), 0);
    ZeTestPointer::button(false);
    QTRY_COMPARE(reports.count(), 1);
    // The window reaches its place when the window manager has moved it, in its own time.
    QTRY_COMPARE(_frame->geometry().topLeft(), QPoint(349, 409));
    const QRect moved = _frame->geometry();
    QCOMPARE(reports.first().at(1).toRect(),
             QRect(QPoint(moved.left() + 6, moved.top() + 24), QPoint(moved.right() - 6, moved.bottom() - 6)));
    QCOMPARE(_frame->annotationDelegate()->area().topLeft(), QPoint(355, 433));
}

void tst_ShareItemFocusWidget::resizeKeepsTheInputShape()
{
    QVERIFY(_showRegionFrame());
    const QPoint corner = _frame->geometry().bottomRight() - QPoint(2, 2);
    QVERIFY(ZeTestPointer::moveTo(corner));
    QCoreApplication::processEvents();
    ZeTestPointer::button(true);
    QCoreApplication::processEvents();
    QVERIFY(ZeTestPointer::dragTo(corner, corner + QPoint(60, 40)));
    ZeTestPointer::button(false);
    // The corner follows the pointer.
    QTRY_COMPARE(_frame->geometry().bottomRight(), corner + QPoint(60, 40));
    QCOMPARE(_frame->size(), QSize(878, 498));
    QTRY_COMPARE(serverInputShape(_frame.get()), barsRegion(878, 498));
    // It never gets smaller than its minimum.
    _frame->resize(100, 100);
    QCOMPARE(_frame->size(), QSize(400, 248));
}

void tst_ShareItemFocusWidget::dpiChangeNudgesTheFrame_data()
{
    QTest::addColumn<bool>("adjustable");
    QTest::newRow("region moves by a pixel and reports") << true;
    QTest::newRow("screen shrinks by a pixel") << false;
}

void tst_ShareItemFocusWidget::dpiChangeNudgesTheFrame()
{
    QFETCH(bool, adjustable);
    _frame = _show(adjustable);
    QVERIFY(QTest::qWaitForWindowExposed(_frame.get()));
    _frame->firstReportTimer()->stop();
    const QRect before = _frame->geometry();
    QSignalSpy reports(_frame.get(), &ShareItemFocusWidget::focusWidgetRectDidChanged);
    QScreen *screen = QGuiApplication::primaryScreen();
    QMetaObject::invokeMethod(screen, "logicalDotsPerInchChanged", Qt::DirectConnection,
                              Q_ARG(qreal, screen->logicalDotsPerInch()));
    if (adjustable) {
        QTRY_COMPARE(_frame->pos(), before.topLeft() + QPoint(1, 1));
        QVERIFY(reports.count() >= 1);
    } else {
        QTRY_COMPARE(_frame->size(), before.size() - QSize(1, 1));
    }
}

void tst_ShareItemFocusWidget::movesReachTheToolbarArea()
{
    // Only the region frame takes mouse input; the toolbar lies over its top bar.
    QVERIFY(_showRegionFrame());
    FakeToolbar toolbar;
    toolbar.setGeometry(QRect(_frame->pos() + QPoint(300, 5), QSize(300, 60)));
    toolbar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toolbar));
    _frame->nextResponseWidget(&toolbar);
    const auto moveOnFrame = [this, &toolbar](const QPoint &local) {
        QMouseEvent move(QEvent::MouseMove, local, _frame->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(_frame.get(), &move);
        QCoreApplication::sendPostedEvents(&toolbar, QEvent::MouseMove);
    };
    moveOnFrame(QPoint(350, 20)); // over the toolbar's upper half
    QCOMPARE(toolbar.moves, QList<QPoint>({QPoint(350, 20)}));
    moveOnFrame(QPoint(350, 50)); // over its lower half, which does not react
    moveOnFrame(QPoint(100, 20)); // away from the toolbar
    QCOMPARE(toolbar.moves.size(), 1);
    // A widget that is not a share toolbar gets nothing.
    QWidget plain;
    plain.setGeometry(toolbar.geometry());
    _frame->nextResponseWidget(&plain);
    moveOnFrame(QPoint(350, 20));
    QCOMPARE(toolbar.moves.size(), 1);
}

void tst_ShareItemFocusWidget::onHoldTipIsPlainText()
{
    _frame = _show(false);
    const QString name = QStringLiteral("<b>Alice</b> <img src=x>");
    _frame->setContentOnHoldTips(name, QStringLiteral("正在共享内容"));
    QLabel *tip = _frame->contentOnHoldTip();
    QVERIFY(tip && tip->isVisible());
    QCOMPARE(tip->textFormat(), Qt::PlainText);
    QCOMPARE(tip->text(), name + QStringLiteral("正在共享内容"));
    // A long name is cut to 200 pixels.
    const QString longName(80, QLatin1Char('W'));
    _frame->setContentOnHoldTips(longName, QStringLiteral("正在共享内容"));
    QVERIFY(tip->text().startsWith(QStringLiteral("WWW")));
    QVERIFY(tip->text().contains(QChar(0x2026)));
    _frame->hideContentOnHoldTips();
    QVERIFY(!tip->isVisible());
}

void tst_ShareItemFocusWidget::closeReachesTheOverlay()
{
    _frame = _show(true);
    QPointer<annotationdelegate> overlay = _frame->annotationDelegate();
    _frame->close();
    QVERIFY(overlay->isClosed());
    _frame.reset();
    QVERIFY(!overlay);
}

ZE_TEST_MAIN(tst_ShareItemFocusWidget)
#include "tst_ShareItemFocusWidget.moc"
