#include "FakeFramelessProbe.h"
#include "IZeUiCompat.h"
#include "RootMessageSpy.h"
#include "XUtils.h"
#include "ZeTestMain.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QX11Info>

#include <memory>

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

// The X11 messages of frameless windows, checked field by field and, where it matters, as received on
// the root window. Xvfb runs no window manager here, so nothing acts on them.
class tst_XUtils : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void wmStateMessage_data();
    void wmStateMessage();
    void moveMessageCarriesPointerInDevicePixels();
    void releaseMessageFields();
    void toDevicePixels_data();
    void toDevicePixels();
    void unmaximizeSendsOneRemoveForBothAtoms();
    void minimizeSendsHiddenAndIconifiesEvenWhenOff();
    void moveReleasesThenAsksWindowManager();
    void sendersRefuseNullWidget();
    void inputShapeRects_data();
    void inputShapeRects();
    void inputShapeOnWindow();
    void hintsWithoutResize_data();
    void hintsWithoutResize();
    void disableResizeWritesHints();
    void nonX11FallsBackToQt();

private:
    std::unique_ptr<QWidget> _window;
};

void tst_XUtils::init()
{
    FakeFramelessProbe::install(true, false);
    _window = std::make_unique<QWidget>();
    _window->setWindowFlags(Qt::FramelessWindowHint);
    _window->setGeometry(100, 100, 300, 200);
    _window->show();
    QVERIFY(QTest::qWaitForWindowExposed(_window.get()));
}

void tst_XUtils::cleanup()
{
    _window.reset();
    ZeFramelessProbe::install(nullptr);
}

void tst_XUtils::wmStateMessage_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("on");
    QTest::addColumn<QByteArray>("first");
    QTest::addColumn<QByteArray>("second");
    QTest::newRow("maximise") << 0 << true << QByteArray("_NET_WM_STATE_MAXIMIZED_VERT")
                              << QByteArray("_NET_WM_STATE_MAXIMIZED_HORZ");
    QTest::newRow("unmaximise") << 0 << false << QByteArray("_NET_WM_STATE_MAXIMIZED_VERT")
                                << QByteArray("_NET_WM_STATE_MAXIMIZED_HORZ");
    QTest::newRow("full screen") << 1 << true << QByteArray("_NET_WM_STATE_FULLSCREEN") << QByteArray();
    QTest::newRow("leave full screen") << 1 << false << QByteArray("_NET_WM_STATE_FULLSCREEN") << QByteArray();
    QTest::newRow("minimise") << 2 << true << QByteArray("_NET_WM_STATE_HIDDEN") << QByteArray();
}

void tst_XUtils::wmStateMessage()
{
    QFETCH(int, kind);
    QFETCH(bool, on);
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    const XUtils::WmMessage message = kind == 0   ? XUtils::maximizeMessage(_window.get(), on)
                                      : kind == 1 ? XUtils::fullscreenMessage(_window.get(), on)
                                                  : XUtils::minimizeMessage(_window.get(), on);
    QCOMPARE(message.destination, QX11Info::appRootWindow(QX11Info::appScreen()));
    QCOMPARE(message.propagate, false);
    QCOMPARE(message.eventMask, 0x180000L);
    QCOMPARE(message.window, static_cast<unsigned long>(_window->winId()));
    QCOMPARE(message.messageType, XUtils::atom("_NET_WM_STATE"));
    QCOMPARE(message.format, 32);
    QCOMPARE(message.data[0], on ? 1L : 0L);
    QCOMPARE(message.data[1], long(XUtils::atom(first.constData())));
    QCOMPARE(message.data[2], second.isEmpty() ? 0L : long(XUtils::atom(second.constData())));
    QCOMPARE(message.data[3], 1L);
    QCOMPARE(message.data[4], 0L);
}

void tst_XUtils::moveMessageCarriesPointerInDevicePixels()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QPoint origin = screen->geometry().topLeft();
    const XUtils::WmMessage message = XUtils::moveMessage(_window.get(), screen, origin + QPoint(150, 120));
    QCOMPARE(message.messageType, XUtils::atom("_NET_WM_MOVERESIZE"));
    QCOMPARE(message.destination, QX11Info::appRootWindow(QX11Info::appScreen()));
    QCOMPARE(message.window, static_cast<unsigned long>(_window->winId()));
    QCOMPARE(message.sendEvent, true);
    QCOMPARE(message.propagate, false);
    QCOMPARE(message.eventMask, 0x180000L);
    QCOMPARE(message.format, 32);
    QCOMPARE(message.data[0], long(origin.x() + 150)); // ratio 1 under Xvfb
    QCOMPARE(message.data[1], long(origin.y() + 120));
    QCOMPARE(message.data[2], 8L); // move
    QCOMPARE(message.data[3], 1L); // button 1
    QCOMPARE(message.data[4], 0L);
}

void tst_XUtils::releaseMessageFields()
{
    const QPoint global = _window->mapToGlobal(QPoint(40, 30));
    const XUtils::ReleaseMessage message =
        XUtils::buttonReleaseMessage(_window.get(), QGuiApplication::primaryScreen(), global);
    QCOMPARE(message.destination, static_cast<unsigned long>(_window->winId()));
    QCOMPARE(message.window, static_cast<unsigned long>(_window->winId()));
    QCOMPARE(message.propagate, true);
    QCOMPARE(message.eventMask, 8L); // ButtonReleaseMask
    QCOMPARE(message.serial, 0UL);
    QCOMPARE(message.sendEvent, true);
    QCOMPARE(message.root, QX11Info::appRootWindow(QX11Info::appScreen()));
    QCOMPARE(message.subwindow, 0UL);
    QCOMPARE(message.time, QX11Info::appTime());
    QCOMPARE(QPoint(message.x, message.y), QPoint(40, 30));
    QCOMPARE(QPoint(message.xRoot, message.yRoot), global);
    QCOMPARE(message.state, 0U);
    QCOMPARE(message.button, 0U);
    QCOMPARE(message.sameScreen, true);
}

void tst_XUtils::toDevicePixels_data()
{
    QTest::addColumn<QPoint>("logical");
    QTest::addColumn<QPoint>("origin");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QPoint>("device");
    QTest::newRow("ratio 1 keeps the point") << QPoint(2020, 100) << QPoint(1920, 0) << 1.0 << QPoint(2020, 100);
    QTest::newRow("ratio 2 on a right-hand screen") << QPoint(2020, 100) << QPoint(1920, 0) << 2.0 << QPoint(2120, 200);
    QTest::newRow("halves round away from zero") << QPoint(1, 3) << QPoint(0, 0) << 1.5 << QPoint(2, 5);
    QTest::newRow("left of the origin, halves away from zero")
        << QPoint(-1, -3) << QPoint(0, 0) << 1.5 << QPoint(-2, -5);
}

void tst_XUtils::toDevicePixels()
{
    QFETCH(QPoint, logical);
    QFETCH(QPoint, origin);
    QFETCH(double, ratio);
    QFETCH(QPoint, device);
    QCOMPARE(XUtils::toDevicePixels(logical, origin, ratio), device);
    if (ratio == 2.0)
        QCOMPARE(XUtils::fromDevicePixels(device, origin, ratio), logical);
}

void tst_XUtils::unmaximizeSendsOneRemoveForBothAtoms()
{
    // Qt's own showMaximized marks the widget maximised without a window manager.
    FakeFramelessProbe::install(false, false);
    _window->showMaximized();
    QVERIFY(_window->isMaximized());
    FakeFramelessProbe::install(true, false);

    RootMessageSpy spy;
    QVERIFY(spy.isValid());
    spy.clear();
    IZeUiCompat::showNormal(_window.get());
    QVERIFY(!_window->isMaximized());
    // Without a window manager announcing _NET_WM_STATE support, Qt sends none of its own.
    const unsigned long stateAtom = XUtils::atom("_NET_WM_STATE");
    QTRY_COMPARE(spy.messages(stateAtom).size(), 1);
    const RootMessageSpy::Message message = spy.messages(stateAtom).first();
    QCOMPARE(message.window, static_cast<unsigned long>(_window->winId()));
    QCOMPARE(message.data[0], 0L);
    QCOMPARE(message.data[1], long(XUtils::atom("_NET_WM_STATE_MAXIMIZED_VERT")));
    QCOMPARE(message.data[2], long(XUtils::atom("_NET_WM_STATE_MAXIMIZED_HORZ")));
    QCOMPARE(message.data[3], 1L);
}

void tst_XUtils::minimizeSendsHiddenAndIconifiesEvenWhenOff()
{
    RootMessageSpy spy;
    QVERIFY(spy.isValid());
    spy.clear();
    QVERIFY(XUtils::showMinimized(_window.get(), false));

    const unsigned long changeState = XUtils::atom("WM_CHANGE_STATE");
    QTRY_COMPARE(spy.messages(changeState).size(), 1);
    QCOMPARE(spy.messages(changeState).first().data[0], 3L); // IconicState
    const QList<RootMessageSpy::Message> state = spy.messages(XUtils::atom("_NET_WM_STATE"));
    QCOMPARE(state.size(), 1);
    QCOMPARE(state.first().data[0], 0L);
    QCOMPARE(state.first().data[1], long(XUtils::atom("_NET_WM_STATE_HIDDEN")));
}

void tst_XUtils::moveReleasesThenAsksWindowManager()
{
    RootMessageSpy spy;
    QVERIFY(spy.isValid());
    spy.clear();
    QCursor::setPos(_window->mapToGlobal(QPoint(20, 10)));
    QVERIFY(IZeUiCompat::startSystemMove(_window.get()));
    // The release went out, so the marker for "could not be sent" is gone again.
    QVERIFY(!_window->property("system_operate").isValid());
    const unsigned long moveResize = XUtils::atom("_NET_WM_MOVERESIZE");
    QTRY_COMPARE(spy.messages(moveResize).size(), 1);
    const RootMessageSpy::Message message = spy.messages(moveResize).first();
    QCOMPARE(message.window, static_cast<unsigned long>(_window->winId()));
    QCOMPARE(QPoint(int(message.data[0]), int(message.data[1])), QCursor::pos());
    QCOMPARE(message.data[2], 8L);
}

void tst_XUtils::sendersRefuseNullWidget()
{
    QVERIFY(!IZeUiCompat::startSystemMove(nullptr));
    QVERIFY(!IZeUiCompat::isSupportSystemMove(nullptr));
    QVERIFY(!XUtils::sendButtonReleaseEvent(nullptr, nullptr, QPoint()));
    QVERIFY(!XUtils::sendMoveEvent(nullptr, nullptr, QPoint()));
    QVERIFY(!XUtils::showMaximized(nullptr, true));
    QVERIFY(!XUtils::setInputShape(0, {}, 1.0));

    _window->setWindowFlag(Qt::X11BypassWindowManagerHint, true);
    QVERIFY(!IZeUiCompat::isSupportSystemMove(_window.get()));
}

void tst_XUtils::inputShapeRects_data()
{
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QRect>("scaled");
    QTest::newRow("ratio 1") << QRect(10, 10, 100, 50) << 1.0 << QRect(10, 10, 100, 50);
    QTest::newRow("ratio 2 scales position and size") << QRect(10, 15, 100, 50) << 2.0 << QRect(20, 30, 200, 100);
    QTest::newRow("ratio 1.5 truncates") << QRect(3, 3, 5, 5) << 1.5 << QRect(4, 4, 7, 7);
    QTest::newRow("beyond the 16-bit fields")
        << QRect(30000, -30000, 40000, 10) << 2.0 << QRect(32767, -32768, 65535, 20);
}

void tst_XUtils::inputShapeRects()
{
    QFETCH(QRect, rect);
    QFETCH(double, ratio);
    QFETCH(QRect, scaled);
    const QVector<QRect> result = XUtils::inputShapeRects({rect}, ratio);
    QCOMPARE(result.size(), 1);
    QCOMPARE(result.first(), scaled);
}

void tst_XUtils::inputShapeOnWindow()
{
    Display *display = QX11Info::display();
    const Window window = _window->winId();
    const auto inputRects = [display, window]() {
        int count = 0;
        int ordering = 0;
        XRectangle *rects = XShapeGetRectangles(display, window, ShapeInput, &count, &ordering);
        QList<QRect> result;
        for (int i = 0; i < count; ++i)
            result.append(QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height));
        if (rects)
            XFree(rects);
        return result;
    };

    IZeUiCompat::transparentInputEvent(_window->winId(), {QRect(10, 10, 100, 50)});
    QCOMPARE(inputRects(), QList<QRect>{QRect(10, 10, 100, 50)});

    IZeUiCompat::transparentInputEvent(_window->winId(), {});
    QVERIFY(inputRects().isEmpty());
}

void tst_XUtils::hintsWithoutResize_data()
{
    QTest::addColumn<QVector<long>>("hints");
    QTest::addColumn<QVector<long>>("expected");
    // flags, functions, decorations, input mode, status
    QTest::newRow("all functions and decorations") << QVector<long>{0, 1, 1, 0, 0} << QVector<long>{3, 44, 26, 0, 0};
    QTest::newRow("frameless window: decorations off, functions unset")
        << QVector<long>{2, 0, 0, 0, 0} << QVector<long>{3, 32, 0, 0, 0};
    QTest::newRow("resize function and handle removed")
        << QVector<long>{3, 2 | 4 | 8, 4 | 8, 0, 0} << QVector<long>{3, 4 | 8 | 32, 8, 0, 0};
}

void tst_XUtils::hintsWithoutResize()
{
    QFETCH(QVector<long>, hints);
    QFETCH(QVector<long>, expected);
    XUtils::MotifHints in;
    std::copy(hints.begin(), hints.end(), in.begin());
    const XUtils::MotifHints out = XUtils::hintsWithoutResize(in);
    QCOMPARE(QVector<long>(out.begin(), out.end()), expected);
}

void tst_XUtils::disableResizeWritesHints()
{
    QVERIFY(XUtils::disableResize(_window.get()));
    Display *display = QX11Info::display();
    const Atom hintsAtom = XUtils::atom("_MOTIF_WM_HINTS");
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    QCOMPARE(XGetWindowProperty(display, _window->winId(), hintsAtom, 0, 5, False, AnyPropertyType, &type, &format,
                                &count, &remaining, &data),
             Success);
    QVERIFY(data);
    const long *values = reinterpret_cast<const long *>(data);
    const long functions = values[1];
    const long flags = values[0];
    XFree(data);
    QCOMPARE(count, 5UL);
    QVERIFY(flags & 1);
    QVERIFY(!(functions & 2)); // no resizing
    QVERIFY(functions & 32);   // closing stays
}

void tst_XUtils::nonX11FallsBackToQt()
{
    FakeFramelessProbe::install(false, false);
    RootMessageSpy spy;
    spy.clear();

    IZeUiCompat::showMaximized(_window.get());
    QVERIFY(_window->isMaximized()); // Qt's own call, at once
    IZeUiCompat::showNormal(_window.get());
    QVERIFY(!_window->isMaximized());
    IZeUiCompat::showFullScreen(_window.get());
    QVERIFY(_window->isFullScreen());
    IZeUiCompat::showNormal(_window.get());
    IZeUiCompat::showMinimized(_window.get());
    QVERIFY(_window->isMinimized());

    // Whole-window click-through is the one input shape Qt can give.
    IZeUiCompat::transparentInputEvent(_window->winId(), {});
    QVERIFY(_window->windowHandle()->flags().testFlag(Qt::WindowTransparentForInput));

    // No X11 message of the kit's went out.
    QVERIFY(spy.messages(XUtils::atom("_NET_WM_STATE")).isEmpty());
    QVERIFY(spy.messages(XUtils::atom("WM_CHANGE_STATE")).isEmpty());
}

ZE_TEST_MAIN(tst_XUtils)
#include "tst_XUtils.moc"
