#include "OpenGLDisplay.h"
#include "SDKVideoFrameWrapper.h"
#include "YUVDisplayLabel.h"
#include "YUVImageDisplay.h"
#include "ZeDirectRenderingProbe.h"
#include "ZeTestMain.h"
#include "ZeVideoFrameGeometry.h"
#include "ZeVideoRenderWidget.h"
#include "ZeWidgetShot.h"

#include <QOpenGLWidget>
#include <QPainter>
#include <QTest>

#include <cstdlib>
#include <cstring>

namespace {

// An I420 frame of flat planes: luma y, chroma u and v.
QSharedPointer<uint8_t> flatI420(int width, int height, uint8_t y, uint8_t u, uint8_t v)
{
    const int luma = width * height;
    QSharedPointer<uint8_t> data(new uint8_t[luma * 3 / 2], [](uint8_t *p) { delete[] p; });
    std::memset(data.data(), y, luma);
    std::memset(data.data() + luma, u, luma / 4);
    std::memset(data.data() + luma * 5 / 4, v, luma / 4);
    return data;
}

// An asymmetric frame: a white top-left quarter on black, so every turn and mirror puts the white
// block in another corner.
QSharedPointer<uint8_t> cornerI420(int width, int height)
{
    auto data = flatI420(width, height, 0, 128, 128);
    for (int row = 0; row < height / 2; ++row)
        std::memset(data.data() + row * width, 255, width / 2);
    return data;
}

// A malloc'd ARGB frame as the engine hands it over.
OrvaSDK::ZeVideoFrame argbFrame(int width, int height, int rotation, quint64 size = 0)
{
    OrvaSDK::ZeVideoFrame frame;
    frame.size = size ? size : quint64(width) * quint64(height) * 4;
    frame.data = static_cast<uint8_t *>(std::malloc(frame.size));
    std::memset(frame.data, 0x80, frame.size);
    frame.width = width;
    frame.height = height;
    frame.rotation = rotation;
    return frame;
}

// A frame whose every chroma sample differs from its neighbours, so that a pixel converted with
// another pair's sample shows another colour.
QSharedPointer<uint8_t> patternI420(int width, int height)
{
    const int luma = width * height;
    QSharedPointer<uint8_t> data(new uint8_t[luma * 3 / 2], [](uint8_t *p) { delete[] p; });
    for (int i = 0; i < luma; ++i)
        data.data()[i] = uint8_t(40 + (i * 13) % 170);
    for (int i = 0; i < luma / 2; ++i)
        data.data()[luma + i] = uint8_t((i * 71) % 256);
    return data;
}

// A malloc'd ARGB frame of distinct pixels, so that a pixel sampled from another place in the
// frame shows another colour; `alpha` in every pixel.
OrvaSDK::ZeVideoFrame patternArgbFrame(int width, int height, int rotation, uint alpha)
{
    OrvaSDK::ZeVideoFrame frame = argbFrame(width, height, rotation);
    auto *pixels = reinterpret_cast<QRgb *>(frame.data);
    for (int i = 0; i < width * height; ++i)
        pixels[i] = (alpha << 24) | (uint(i * 2654435761u) & 0xffffffu);
    return frame;
}

bool whiteAt(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y)) > 200;
}

} // namespace

// The frame-drawing widgets: the shared letterbox and turning rules, the painted and GPU push
// renderers on known frames, the painted label's drawing box, and the render host's hand-off.
class tst_VideoRenderers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void letterbox_data();
    void letterbox();
    void rotationIsTakenModuloFour();
    void imageDisplayConvertsFullRangeGrey();
    void imageDisplayTurnsAndMirrors_data();
    void imageDisplayTurnsAndMirrors();
    void imageDisplayPaintsThePictureOnAnyTarget_data();
    void imageDisplayPaintsThePictureOnAnyTarget();
    void pushRenderersDropDamagedFrames_data();
    void pushRenderersDropDamagedFrames();
    void openGLDisplayDrawsTheFrame();
    void labelDrawingBox_data();
    void labelDrawingBox();
    void labelPaintsTheFrameScaled_data();
    void labelPaintsTheFrameScaled();
    void labelFreesAndDropsShortFrames();
    void hostHandsPushedFramesOnlyToPushRenderers();
    void previewModeShowsTheChildLate_data();
    void previewModeShowsTheChildLate();
};

void tst_VideoRenderers::letterbox_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QSize>("view");
    QTest::addColumn<QRectF>("quad");
    QTest::newRow("same aspect: full quad") << QSize(1280, 720) << 1 << 1 << 0 << QSize(640, 360)
                                            << QRectF(QPointF(-1, -1), QPointF(1, 1));
    QTest::newRow("16:9 in 4:3: bars above and below")
        << QSize(1280, 720) << 1 << 1 << 0 << QSize(400, 300) << QRectF(QPointF(-1, -0.75), QPointF(1, 0.75));
    QTest::newRow("turned 16:9 is 9:16: bars left and right")
        << QSize(1280, 720) << 1 << 1 << 1 << QSize(1600, 900)
        << QRectF(QPointF(-0.31640625, -1), QPointF(0.31640625, 1));
    QTest::newRow("pixel aspect 2:1 widens") << QSize(640, 720) << 2 << 1 << 0 << QSize(1280, 720)
                                             << QRectF(QPointF(-1, -1), QPointF(1, 1));
    QTest::newRow("aspect denominator 0 counts as 1") << QSize(1280, 720) << 1 << 0 << 0 << QSize(640, 360)
                                                      << QRectF(QPointF(-1, -1), QPointF(1, 1));
    QTest::newRow("view of height 0 counts as 1") << QSize(100, 100) << 1 << 1 << 0 << QSize(100, 0)
                                                  << QRectF(QPointF(-0.01, -1), QPointF(0.01, 1));
}

void tst_VideoRenderers::letterbox()
{
    QFETCH(QSize, frame);
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(int, rotation);
    QFETCH(QSize, view);
    QFETCH(QRectF, quad);
    const QRectF got = ZeVideoFrameGeometry::letterbox(frame.width(), frame.height(), numerator, denominator,
                                                       rotation, view.width(), view.height());
    QVERIFY2(qAbs(got.left() - quad.left()) < 1e-4 && qAbs(got.top() - quad.top()) < 1e-4
                 && qAbs(got.right() - quad.right()) < 1e-4 && qAbs(got.bottom() - quad.bottom()) < 1e-4,
             qPrintable(QStringLiteral("got %1,%2 %3,%4").arg(got.left()).arg(got.top()).arg(got.right()).arg(got.bottom())));
}

void tst_VideoRenderers::rotationIsTakenModuloFour()
{
    for (int rotation : {-3, -1, 4, 5, 7, 1 << 30}) {
        const int expected = ((rotation % 4) + 4) % 4;
        QCOMPARE(ZeVideoFrameGeometry::normalRotation(rotation), expected);
        QCOMPARE(ZeVideoFrameGeometry::textureCoordinates(rotation, true),
                 ZeVideoFrameGeometry::textureCoordinates(expected, true));
    }
}

void tst_VideoRenderers::imageDisplayConvertsFullRangeGrey()
{
    // Full range like the shader: Y passes unchanged when U and V are centred.
    YUVImageDisplay display;
    display.resize(64, 36);
    for (uint8_t y : {uint8_t(0), uint8_t(16), uint8_t(128), uint8_t(235), uint8_t(255)}) {
        display.requestRender(flatI420(64, 36, y, 128, 128), 64 * 36 * 3 / 2, 64, 36, 1, 1, 0, false);
        const QRgb pixel = display.picture().pixel(10, 10);
        QVERIFY2(qAbs(qRed(pixel) - y) <= 1 && qAbs(qGreen(pixel) - y) <= 1 && qAbs(qBlue(pixel) - y) <= 1,
                 qPrintable(QStringLiteral("Y %1 gave %2,%3,%4").arg(y).arg(qRed(pixel)).arg(qGreen(pixel)).arg(qBlue(pixel))));
    }
    // The kept picture is reused for frames of the same size.
    const uchar *bits = display.picture().constBits();
    display.requestRender(flatI420(64, 36, 90, 128, 128), 64 * 36 * 3 / 2, 64, 36, 1, 1, 0, false);
    QCOMPARE(display.picture().constBits(), bits);
    QCOMPARE(display.pictureRect(), QRect(0, 0, 64, 36));
}

void tst_VideoRenderers::imageDisplayTurnsAndMirrors_data()
{
    // The source's white block is its top-left quarter; where it lands on screen:
    QTest::addColumn<int>("rotation");
    QTest::addColumn<bool>("mirror");
    QTest::addColumn<QPoint>("whiteCorner"); // 0 or 1 for left/right, top/bottom
    QTest::newRow("0") << 0 << false << QPoint(0, 0);
    QTest::newRow("0 mirrored") << 0 << true << QPoint(1, 0);
    QTest::newRow("1 (clockwise)") << 1 << false << QPoint(1, 0);
    QTest::newRow("1 mirrored") << 1 << true << QPoint(0, 0);
    QTest::newRow("2") << 2 << false << QPoint(1, 1);
    QTest::newRow("2 mirrored") << 2 << true << QPoint(0, 1);
    QTest::newRow("3") << 3 << false << QPoint(0, 1);
    QTest::newRow("3 mirrored") << 3 << true << QPoint(1, 1);
}

void tst_VideoRenderers::imageDisplayTurnsAndMirrors()
{
    QFETCH(int, rotation);
    QFETCH(bool, mirror);
    QFETCH(QPoint, whiteCorner);
    YUVImageDisplay display;
    display.resize(200, 200);
    display.show();
    QVERIFY(QTest::qWaitForWindowExposed(&display));
    display.requestRender(cornerI420(80, 80), 80 * 80 * 3 / 2, 80, 80, 1, 1, rotation, mirror);
    const QImage shot = display.grab().toImage();
    for (int cx = 0; cx < 2; ++cx) {
        for (int cy = 0; cy < 2; ++cy) {
            const bool white = whiteAt(shot, 50 + cx * 100, 50 + cy * 100);
            QCOMPARE(white, QPoint(cx, cy) == whiteCorner);
        }
    }
    if (rotation == 1 && !mirror)
        ZeWidgetShot::save(&display, QStringLiteral("YUVImageDisplay-rotation1"));
}

void tst_VideoRenderers::imageDisplayPaintsThePictureOnAnyTarget_data()
{
    // A 32-bit image target is written straight from the frame, any other through the picture;
    // both must show what the picture holds, inside the painted part only.
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<int>("format");
    QTest::addColumn<QPoint>("offset"); // where the painted part lands in the target
    QTest::addColumn<QRect>("part");    // the part painted, in widget pixels; empty for all of it
    QTest::newRow("RGB32, whole") << QSize(64, 36) << int(QImage::Format_RGB32) << QPoint(0, 0) << QRect();
    QTest::newRow("premultiplied, offset")
        << QSize(64, 36) << int(QImage::Format_ARGB32_Premultiplied) << QPoint(5, 3) << QRect();
    QTest::newRow("ARGB32, odd part") << QSize(64, 36) << int(QImage::Format_ARGB32) << QPoint(2, 2)
                                      << QRect(7, 3, 21, 13);
    QTest::newRow("odd frame size") << QSize(63, 35) << int(QImage::Format_RGB32) << QPoint(1, 1) << QRect();
    QTest::newRow("one odd column") << QSize(64, 36) << int(QImage::Format_RGB32) << QPoint(0, 0) << QRect(9, 0, 1, 36);
    QTest::newRow("24-bit target") << QSize(64, 36) << int(QImage::Format_RGB888) << QPoint(4, 0)
                                   << QRect(3, 5, 30, 20);
}

void tst_VideoRenderers::imageDisplayPaintsThePictureOnAnyTarget()
{
    QFETCH(QSize, frame);
    QFETCH(int, format);
    QFETCH(QPoint, offset);
    QFETCH(QRect, part);
    YUVImageDisplay display;
    display.resize(frame);
    const int bytes = int(ZeVideoFrameGeometry::i420Size(frame.width(), frame.height()));
    display.requestRender(patternI420(frame.width(), frame.height()), bytes, frame.width(), frame.height(), 1, 1, 0,
                          false);
    const QRect painted = part.isEmpty() ? display.rect() : part;
    QImage target(frame + QSize(10, 10), QImage::Format(format));
    const QColor untouched(255, 0, 255);
    target.fill(untouched);
    display.render(&target, offset, QRegion(painted));
    // The picture is asked for only now: before, the paint had no converted picture to copy.
    const QImage picture = display.picture();
    for (int y = 0; y < target.height(); ++y) {
        for (int x = 0; x < target.width(); ++x) {
            // The painted part's top-left corner lands at the offset.
            const QPoint inWidget = QPoint(x, y) - offset + painted.topLeft();
            const QRgb expected = painted.contains(inWidget) ? picture.pixel(inWidget) : untouched.rgb();
            if (target.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, not %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(target.pixel(x, y), 8, 16)
                                     .arg(expected, 8, 16)));
        }
    }
    // The frame's odd last row and column have no chroma of their own and are black.
    if (frame.width() % 2 == 1)
        QCOMPARE(qGray(picture.pixel(frame.width() - 1, 0)), 0);
}

void tst_VideoRenderers::pushRenderersDropDamagedFrames_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("bytes");
    QTest::newRow("width 0") << 0 << 36 << 64 * 36 * 3 / 2;
    QTest::newRow("negative height") << 64 << -36 << 64 * 36 * 3 / 2;
    QTest::newRow("one byte short") << 64 << 36 << 64 * 36 * 3 / 2 - 1;
    QTest::newRow("no bytes") << 64 << 36 << 0;
}

void tst_VideoRenderers::pushRenderersDropDamagedFrames()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, bytes);
    YUVImageDisplay painted;
    painted.resize(64, 36);
    const auto good = flatI420(64, 36, 200, 128, 128);
    painted.requestRender(good, 64 * 36 * 3 / 2, 64, 36, 1, 1, 0, false);
    // A damaged frame leaves the last good picture as it was.
    painted.requestRender(flatI420(64, 36, 10, 128, 128), bytes, width, height, 1, 1, 0, false);
    QVERIFY(qGray(painted.picture().pixel(5, 5)) > 190);

    OpenGLDisplay gpu;
    gpu.requestRender(flatI420(64, 36, 10, 128, 128), bytes, width, height, 1, 1, 0, false);
    QVERIFY(!gpu.holdsFrame());
}

void tst_VideoRenderers::openGLDisplayDrawsTheFrame()
{
    if (!ZeDirectRenderingProbe::canCreateContext())
        QSKIP("no OpenGL context can be made here; the painted renderer covers this path");
    OpenGLDisplay display;
    display.resize(320, 240); // 4:3
    display.show();
    QVERIFY(QTest::qWaitForWindowExposed(&display));
    // Grey 16:9 frame: bars above and below, grey in the middle.
    display.requestRender(flatI420(320, 180, 128, 128, 128), 320 * 180 * 3 / 2, 320, 180, 1, 1, 0, false);
    QImage image = display.grabFramebuffer();
    QCOMPARE(image.size(), QSize(320, 240));
    QVERIFY(qAbs(qGray(image.pixel(160, 120)) - 128) <= 3);
    QCOMPARE(qGray(image.pixel(160, 5)), 0);
    QCOMPARE(qGray(image.pixel(160, 234)), 0);
    ZeWidgetShot::save(&display, QStringLiteral("OpenGLDisplay-letterbox"));

    // A new frame of the same size reuses the textures; a new size re-specifies them.
    const int specified = display.textureSpecifications();
    display.requestRender(cornerI420(320, 180), 320 * 180 * 3 / 2, 320, 180, 1, 1, 0, false);
    image = display.grabFramebuffer();
    QCOMPARE(display.textureSpecifications(), specified);
    QVERIFY(whiteAt(image, 40, 60));   // the white top-left quarter
    QVERIFY(!whiteAt(image, 280, 60)); // right half dark
    display.requestRender(cornerI420(160, 160), 160 * 160 * 3 / 2, 160, 160, 1, 1, 1, true);
    image = display.grabFramebuffer();
    QCOMPARE(display.textureSpecifications(), specified + 1);
    // Turned clockwise and mirrored: the white quarter is back in the top-left of the square.
    QVERIFY(whiteAt(image, 110, 50));
    QVERIFY(!whiteAt(image, 210, 190));
    display.clearDraw();
    QVERIFY(!display.holdsFrame());
}

void tst_VideoRenderers::labelDrawingBox_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<QSize>("label");
    QTest::addColumn<QRect>("box");
    QTest::addColumn<QSize>("wrapped");
    QTest::newRow("rotation 3: 9:16 box, centred, full height")
        << QSize(1280, 720) << 3 << QSize(800, 400) << QRect(287, 0, 225, 400) << QSize(720, 1280);
    QTest::newRow("wider frame fills the label") << QSize(1920, 1080) << 0 << QSize(400, 300)
                                                 << QRect(0, 0, 400, 300) << QSize(1920, 1080);
    QTest::newRow("narrower frame: side bars") << QSize(640, 480) << 0 << QSize(800, 300)
                                               << QRect(200, 0, 400, 300) << QSize(640, 480);
    QTest::newRow("rotation 1 swaps the sizes") << QSize(640, 360) << 1 << QSize(320, 320)
                                                << QRect(70, 0, 180, 320) << QSize(360, 640);
}

void tst_VideoRenderers::labelDrawingBox()
{
    QFETCH(QSize, frame);
    QFETCH(int, rotation);
    QFETCH(QSize, label);
    QFETCH(QRect, box);
    QFETCH(QSize, wrapped);
    YUVDisplayLabel view;
    view.resize(label);
    QVERIFY(view.showFrame(argbFrame(frame.width(), frame.height(), rotation)));
    QCOMPARE(view.frameSize(), wrapped);
    QCOMPARE(view.drawingRect(), box);
}

void tst_VideoRenderers::labelPaintsTheFrameScaled_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<uint>("alpha");
    QTest::addColumn<QSize>("label");
    QTest::addColumn<QSize>("resizedTo"); // the label's size when painted; empty for unchanged
    QTest::addColumn<qreal>("scale");     // device pixels per point, as QT_SCALE_FACTOR sets them
    QTest::addColumn<QPoint>("offset");   // where the label lies in what it is painted into
    QTest::addColumn<bool>("paintedBefore"); // whether the label was painted before the frame came
    const QPoint origin;
    const QPoint off(241, 135); // at 1.25 a quarter pixel off the device grid, as in the gallery
    QTest::newRow("gallery cell: 640x360 into 192x108")
        << QSize(640, 360) << 0 << 0xffu << QSize(192, 108) << QSize() << 1.0 << origin << true;
    QTest::newRow("stretched to the full height")
        << QSize(640, 360) << 0 << 0xffu << QSize(190, 125) << QSize() << 1.0 << origin << true;
    QTest::newRow("narrower frame between bars")
        << QSize(640, 480) << 0 << 0xffu << QSize(400, 180) << QSize() << 1.0 << origin << true;
    QTest::newRow("enlarged") << QSize(64, 36) << 0 << 0xffu << QSize(333, 201) << QSize() << 1.0 << origin << true;
    QTest::newRow("turned source, 9:16 box")
        << QSize(640, 360) << 1 << 0xffu << QSize(320, 240) << QSize() << 1.0 << origin << true;
    QTest::newRow("frame with alpha")
        << QSize(640, 360) << 0 << 0x80u << QSize(192, 108) << QSize() << 1.0 << origin << true;
    QTest::newRow("first frame before any paint")
        << QSize(640, 360) << 0 << 0xffu << QSize(192, 108) << QSize() << 1.25 << off << false;
    QTest::newRow("resized before the paint")
        << QSize(640, 360) << 0 << 0xffu << QSize(192, 108) << QSize(384, 216) << 1.0 << origin << true;
    QTest::newRow("scaled 1.25: gallery cell off the grid")
        << QSize(640, 360) << 0 << 0xffu << QSize(240, 135) << QSize() << 1.25 << off << true;
    QTest::newRow("scaled 1.25: between bars")
        << QSize(640, 480) << 0 << 0xffu << QSize(401, 181) << QSize() << 1.25 << QPoint(3, 7) << true;
    QTest::newRow("scaled 1.5: enlarged")
        << QSize(64, 36) << 0 << 0xffu << QSize(333, 201) << QSize() << 1.5 << QPoint(1, 1) << true;
    QTest::newRow("scaled 1.25: frame with alpha")
        << QSize(640, 360) << 0 << 0x80u << QSize(240, 135) << QSize() << 1.25 << off << true;
}

void tst_VideoRenderers::labelPaintsTheFrameScaled()
{
    // The label paints the frame as the window's painter scales it into the drawing box, at the
    // window's scale and place, whether the frame is kept or scaled when it came; only a label
    // resized since shows its last picture resized.
    QFETCH(QSize, frame);
    QFETCH(int, rotation);
    QFETCH(uint, alpha);
    QFETCH(QSize, label);
    QFETCH(QSize, resizedTo);
    QFETCH(qreal, scale);
    QFETCH(QPoint, offset);
    QFETCH(bool, paintedBefore);
    YUVDisplayLabel view;
    view.resize(label);
    const QRgb marker = 0xff123456;
    // A stand-in for the window's backing store: device pixels at `scale`, the label at `offset`.
    const QSize largest = label.expandedTo(resizedTo);
    const QSize device = (QSizeF(largest + QSize(offset.x(), offset.y()) + QSize(2, 2)) * scale).toSize();
    const auto blank = [&] {
        QImage image(device, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(marker);
        return image;
    };
    QImage painted = blank();
    const auto paint = [&] {
        painted = blank();
        view.render(&painted, offset, QRegion(), QWidget::RenderFlags());
    };
    if (paintedBefore)
        paint();
    const OrvaSDK::ZeVideoFrame pulled = patternArgbFrame(frame.width(), frame.height(), rotation, alpha);
    const QSize upright = rotation % 2 ? frame.transposed() : frame;
    // The engine's bytes as they came, before the label owns and may free them.
    const QImage bytes =
        QImage(pulled.data, upright.width(), upright.height(), upright.width() * 4,
               alpha == 0xffu ? QImage::Format_RGB32 : QImage::Format_ARGB32)
            .copy();
    QVERIFY(view.showFrame(pulled));
    QVERIFY(view.holdsFrame());
    if (!resizedTo.isEmpty())
        view.resize(resizedTo);
    const QRect box = view.drawingRect();
    QVERIFY(!box.isEmpty());

    paint();
    QImage expected = blank();
    {
        QPainter painter(&expected);
        painter.translate(offset);
        if (resizedTo.isEmpty()) {
            painter.drawImage(box, bytes);
        } else {
            // The picture scaled for the old size, at the new one.
            const QRect old(QPoint(), label);
            QImage before(label, QImage::Format_RGB32);
            QPainter(&before).drawImage(old, bytes);
            painter.drawImage(box, before);
        }
    }
    for (int y = 0; y < painted.height(); ++y) {
        for (int x = 0; x < painted.width(); ++x) {
            if (painted.pixel(x, y) != expected.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, not %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(painted.pixel(x, y), 8, 16)
                                     .arg(expected.pixel(x, y), 8, 16)));
        }
    }
    // The next frame is drawn at the label's size again.
    if (!resizedTo.isEmpty()) {
        QVERIFY(view.showFrame(patternArgbFrame(frame.width(), frame.height(), rotation, alpha)));
        paint();
        expected = blank();
        QPainter(&expected).drawImage(view.drawingRect(), bytes);
        QCOMPARE(painted, expected);
    }
}

void tst_VideoRenderers::labelFreesAndDropsShortFrames()
{
    // Frames are malloc'd by the engine and owned by the label: a damaged one is freed at once,
    // a good one when the next arrives or the label hides (the sanitizer build checks the frees).
    YUVDisplayLabel view;
    view.resize(320, 180);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QVERIFY(view.isPolling());
    QVERIFY(!view.showFrame(argbFrame(32, 18, 0, 32 * 18 * 4 - 1)));
    QVERIFY(!view.showFrame(argbFrame(0, 18, 0, 64)));
    QVERIFY(!view.holdsFrame());
    QVERIFY(view.showFrame(argbFrame(32, 18, 0)));
    QVERIFY(view.showFrame(argbFrame(64, 36, 0)));
    QCOMPARE(view.frameSize(), QSize(64, 36));
    // Without a source nothing is pulled and the held frame is let go.
    view.onTimeOutEvent();
    QVERIFY(!view.holdsFrame());
    QVERIFY(view.showFrame(argbFrame(64, 36, 0)));
    view.hide();
    QVERIFY(!view.isPolling());
    QVERIFY(!view.holdsFrame());
}

void tst_VideoRenderers::hostHandsPushedFramesOnlyToPushRenderers()
{
    SDKVideoFrameWrapper frame;
    frame.data = flatI420(64, 36, 255, 128, 128);
    frame.size = 64 * 36 * 3 / 2;
    frame.width = 64;
    frame.height = 36;
    frame.aspectNumerator = frame.aspectDenominator = 1;

    ZeVideoRenderWidget pullHost;
    pullHost.initRender(true);
    QVERIFY(pullHost.renderChild());
    pullHost.requestRender(frame, false); // ignored, no crash
    QCOMPARE(pullHost.renderId(), quint64(reinterpret_cast<quintptr>(&pullHost)));

    ZeVideoRenderWidget pushHost;
    auto *display = new YUVImageDisplay;
    pushHost.adoptRender(display, display);
    pushHost.requestRender(frame, false);
    QVERIFY(!display->picture().isNull());
    QVERIFY(qGray(display->picture().pixel(1, 1)) > 250);
}

void tst_VideoRenderers::previewModeShowsTheChildLate_data()
{
    QTest::addColumn<bool>("previewLocked");
    QTest::addColumn<bool>("previewOn");
    QTest::addColumn<bool>("late");
    QTest::newRow("settings preview in preview mode") << false << true << true;
    QTest::newRow("settings preview out of preview mode") << false << false << false;
    QTest::newRow("meeting cell in preview mode") << true << true << false;
}

void tst_VideoRenderers::previewModeShowsTheChildLate()
{
    QFETCH(bool, previewLocked);
    QFETCH(bool, previewOn);
    QFETCH(bool, late);
    QWidget window;
    window.resize(200, 120);
    auto *host = new ZeVideoRenderWidget(&window);
    host->initRender(previewLocked);
    host->resize(200, 120);
    host->setLocalPreviewMode(true);
    host->setLocalPreviewMode(previewOn);
    QCOMPARE(host->refreshParent(), late);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(host->renderChild()->isVisible(), !late);
    if (late)
        QTRY_VERIFY(host->renderChild()->isVisible());
    QCOMPARE(host->renderChild()->geometry(), QRect(0, 0, 200, 120));
}

ZE_TEST_MAIN(tst_VideoRenderers)
#include "tst_VideoRenderers.moc"
