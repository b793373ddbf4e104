#include "MeetingShareFixture.h"
#include "MeetingWindow.h"
#include "ShareItemFocusWidget.h"
#include "ZeTestPointer.h"
#include "ZeWidgetShot.h"
#include "annotationdelegate.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QX11Info>

#include <cmath>

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

namespace {

using namespace MeetingShareSlots;

// Where a window really is on the X server, in device pixels.
QRect serverGeometry(const QWidget *window)
{
    Display *display = QX11Info::display();
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window->winId(), QX11Info::appRootWindow(), 0, 0, &x, &y, &child);
    Window root = 0;
    int unusedX = 0;
    int unusedY = 0;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    XGetGeometry(display, window->winId(), &root, &unusedX, &unusedY, &width, &height, &border, &depth);
    return QRect(x, y, int(width), int(height));
}

int inputRectangles(const QWidget *window)
{
    int count = 0;
    int ordering = 0;
    XRectangle *rects = XShapeGetRectangles(QX11Info::display(), window->winId(), ShapeInput, &count, &ordering);
    if (rects)
        XFree(rects);
    return count;
}

// The report as edges, in the order the engine is handed them.
struct Edges
{
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
};

Edges reportedEdges(const QJsonObject &report)
{
    return {report.value(QStringLiteral("top")).toInt(), report.value(QStringLiteral("bottom")).toInt(),
            report.value(QStringLiteral("left")).toInt(), report.value(QStringLiteral("right")).toInt()};
}

// The clear inside of the frame on the screen: within the painted bars (half of each bar lies
// inside the window: 6 on the sides and the bottom, 24 on top, logical pixels).
Edges insideOnTheScreen(const QRect &device, qreal ratio)
{
    return {device.top() + int(std::lround(24 * ratio)), device.bottom() - int(std::lround(6 * ratio)),
            device.left() + int(std::lround(6 * ratio)), device.right() - int(std::lround(6 * ratio))};
}

bool near(const Edges &a, const Edges &b)
{
    return std::abs(a.top - b.top) <= 1 && std::abs(a.bottom - b.bottom) <= 1 && std::abs(a.left - b.left) <= 1
           && std::abs(a.right - b.right) <= 1;
}

QString text(const Edges &e)
{
    return QStringLiteral("top %1 bottom %2 left %3 right %4").arg(e.top).arg(e.bottom).arg(e.left).arg(e.right);
}

} // namespace

// The share of a part of the screen at the device pixel ratio the test runs at (1, 1.25 and 1.5
// through QT_SCALE_FACTOR): the capture request of the frame's default place, the frame itself, and
// a drag of the frame, which pauses the capture and hands the engine the region under the frame's
// clear inside in device pixels.
class tst_MeetingWindowShareRegion : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void startsWithTheDefaultFrame();
    void dragPausesAndReportsTheRegion();

private:
    qreal _ratio = 1;
    MeetingShareFixture _fixture;
};

void tst_MeetingWindowShareRegion::initTestCase()
{
    QString error;
    QVERIFY2(_fixture.start(&error), qPrintable(error));
    _ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    const QByteArray scale = qgetenv("QT_SCALE_FACTOR");
    QCOMPARE(_ratio, scale.isEmpty() ? 1.0 : scale.toDouble());
}

void tst_MeetingWindowShareRegion::cleanupTestCase()
{
    _fixture.stop();
}

void tst_MeetingWindowShareRegion::cleanup()
{
    ZeTestPointer::button(false);
    _fixture.close();
}

void tst_MeetingWindowShareRegion::startsWithTheDefaultFrame()
{
    // The frame's default inside on the 1920 x 1080 screen, in device pixels, at each ratio.
    const QMap<qreal, QRect> expected{{1.0, QRect(555, 333, 808, 430)},
                                      {1.25, QRect(454, 282, 1010, 538)},
                                      {1.5, QRect(353, 230, 1212, 645)}};
    QVERIFY(expected.contains(_ratio));
    QVERIFY(_fixture.join());
    QVERIFY(_fixture.share(ShareSourceType_Region));

    const QJsonObject capture = _fixture.lastRequest(startContentCapture);
    QCOMPARE(capture.value(QStringLiteral("type")).toInt(), 0);
    const QJsonObject content = capture.value(QStringLiteral("content")).toObject();
    const QRect region(content.value(QStringLiteral("x")).toInt(), content.value(QStringLiteral("y")).toInt(),
                       content.value(QStringLiteral("width")).toInt(), content.value(QStringLiteral("height")).toInt());
    QCOMPARE(region, expected.value(_ratio));
    QVERIFY(content.value(QStringLiteral("fluencyFirst")).toBool());
    QCOMPARE(content.value(QStringLiteral("name")).toString(), QString());

    // The frame opens where the capture starts and can be moved and resized.
    QTRY_VERIFY(_fixture.window()->isMinimized());
    ShareItemFocusWidget *frame = _fixture.window()->shareFocusWidget();
    QVERIFY(frame);
    QVERIFY(frame->isAdjustable());
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    QCOMPARE(frame->geometry(), ShareItemFocusWidget::defaultPosition());
    ZeWidgetShot::saveFromScreen(frame, QStringLiteral("meeting_share_region_frame_%1").arg(_ratio * 100));

    // A second later the frame tells where it is: the region under its clear inside on the screen.
    const int reports = _fixture.session.requests(updateContentCaptureRegion);
    QMetaObject::invokeMethod(frame->firstReportTimer(), "timeout", Qt::DirectConnection);
    _fixture.session.settle();
    QCOMPARE(_fixture.session.requests(updateContentCaptureRegion), reports + 1);
    const QJsonObject report = _fixture.lastRequest(updateContentCaptureRegion);
    QCOMPARE(report.value(QStringLiteral("sourceId")).toString(), QGuiApplication::primaryScreen()->name());
    const Edges edges = reportedEdges(report);
    const Edges onScreen = insideOnTheScreen(serverGeometry(frame), _ratio);
    QVERIFY2(near(edges, onScreen), qPrintable(text(edges) + QStringLiteral(" against ") + text(onScreen)));
}

void tst_MeetingWindowShareRegion::dragPausesAndReportsTheRegion()
{
    QVERIFY(_fixture.join());
    QVERIFY(_fixture.share(ShareSourceType_Region));
    ShareItemFocusWidget *frame = _fixture.window()->shareFocusWidget();
    QVERIFY(frame);
    QVERIFY(QTest::qWaitForWindowExposed(frame));
    frame->firstReportTimer()->stop();
    // The X server lets the pointer reach the frame's bars only once their input shape is set.
    QTRY_VERIFY(inputRectangles(frame) > 0);
    const int pauses = _fixture.session.requests(pauseContentCapture);
    const int resumes = _fixture.session.requests(resumeContentCapture);
    const int reports = _fixture.session.requests(updateContentCaptureRegion);

    const QPoint grab = frame->geometry().topLeft() + QPoint(300, 20);
    QVERIFY(ZeTestPointer::moveTo(grab));
    QCoreApplication::processEvents();
    ZeTestPointer::button(true);
    QCoreApplication::processEvents();
    QVERIFY(ZeTestPointer::dragTo(grab, grab + QPoint(-150, 80)));
    // While it moves the capture pauses, so that the frame's old place is not sent meanwhile.
    QTRY_VERIFY(_fixture.session.requests(pauseContentCapture) > pauses);
    QCOMPARE(_fixture.session.requests(updateContentCaptureRegion), reports);
    ZeTestPointer::button(false);
    QTRY_COMPARE(_fixture.session.requests(updateContentCaptureRegion), reports + 1);
    QTRY_COMPARE(_fixture.session.requests(resumeContentCapture), resumes + 1);

    // The region handed over is the one under the frame's clear inside on the screen.
    QTRY_COMPARE(frame->pos(), ShareItemFocusWidget::defaultPosition().topLeft() + QPoint(-150, 80));
    const Edges edges = reportedEdges(_fixture.lastRequest(updateContentCaptureRegion));
    const Edges onScreen = insideOnTheScreen(serverGeometry(frame), _ratio);
    QVERIFY2(near(edges, onScreen), qPrintable(text(edges) + QStringLiteral(" against ") + text(onScreen)));
    QCOMPARE(frame->annotationDelegate()->area().topLeft(), frame->pos() + QPoint(6, 24));
}

MEETING_WINDOW_TEST_MAIN(tst_MeetingWindowShareRegion)
#include "tst_MeetingWindowShareRegion.moc"
