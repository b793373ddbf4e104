#include "YUVImageDisplay.h"

#include "ZeVideoFrameGeometry.h"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QSysInfo>

#include <libyuv/convert_argb.h>

#include <algorithm>
#include <cmath>

namespace {

// Converts `area` of a full-range I420 frame (frame pixels, inside its even-sized part) into `out`,
// the place of the area's top-left pixel in a 32-bit picture of `stride` bytes a row. libyuv pairs
// two rows and two columns with one chroma sample, counted from the pointers it is given: an area
// starting on an odd row or column takes that row or column alone, so that each pixel keeps the
// chroma sample of its own pair in the frame.
void convertArea(const uint8_t *frame, int frameWidth, int frameHeight, const QRect &area, uint8_t *out, int stride)
{
    const qint64 lumaSize = qint64(frameWidth) * frameHeight;
    const int chromaStride = frameWidth / 2;
    const uint8_t *u = frame + lumaSize;
    const uint8_t *v = u + lumaSize / 4;
    const auto rows = [&](int x, int y, int width, int height, uint8_t *to) {
        const qint64 chroma = qint64(y / 2) * chromaStride + x / 2;
        libyuv::J420ToARGB(frame + qint64(y) * frameWidth + x, frameWidth, u + chroma, chromaStride, v + chroma,
                           chromaStride, to, stride, width, height);
    };
    int x = area.left();
    int width = area.width();
    if (x % 2 == 1) {
        // The column's pair starts one to the left: convert the pair, keep its right pixel.
        for (int y = area.top(); y <= area.bottom(); ++y) {
            uint8_t pair[8];
            const qint64 chroma = qint64(y / 2) * chromaStride + (x - 1) / 2;
            libyuv::J420ToARGB(frame + qint64(y) * frameWidth + x - 1, frameWidth, u + chroma, chromaStride, v + chroma,
                               chromaStride, pair, 8, 2, 1);
            std::copy(pair + 4, pair + 8, out + qint64(y - area.top()) * stride);
        }
        ++x;
        --width;
        out += 4;
    }
    if (width < 1)
        return;
    int y = area.top();
    int height = area.height();
    if (y % 2 == 1) {
        rows(x, y, width, 1, out);
        ++y;
        --height;
        out += stride;
    }
    if (height > 0)
        rows(x, y, width, height, out);
}

} // namespace

YUVImageDisplay::YUVImageDisplay(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void YUVImageDisplay::_keepPictureSize(int width, int height)
{
    // The picture is kept across frames; only a new frame size allocates.
    if (_picture.width() == width && _picture.height() == height)
        return;
    // libyuv writes opaque B, G, R, A bytes: RGB32 lets the painter copy rows instead of blending
    // each pixel as it must for ARGB32. An odd last row or column has no chroma of its own and
    // stays black.
    _picture = QImage(width, height, QImage::Format_RGB32);
    _picture.fill(Qt::black);
}

bool YUVImageDisplay::convert(const uint8_t *data, qint64 byteSize, int width, int height)
{
    if (!data || !ZeVideoFrameGeometry::acceptI420("YUVImageDisplay", width, height, byteSize))
        return false;
    _keepPictureSize(width, height);
    // The plane layout of the GPU renderer: quarter-size chroma planes right after the luma plane.
    convertArea(data, width, height, QRect(0, 0, width - width % 2, height - height % 2), _picture.bits(),
                int(_picture.bytesPerLine()));
    // What was converted here is the picture now, whatever frame was kept before.
    _frame.reset();
    _pictureCurrent = true;
    return true;
}

const QImage &YUVImageDisplay::picture() const
{
    if (!_pictureCurrent && _frame) {
        const int w = _picture.width();
        const int h = _picture.height();
        convertArea(_frame.data(), w, h, QRect(0, 0, w - w % 2, h - h % 2), _picture.bits(),
                    int(_picture.bytesPerLine()));
    }
    _pictureCurrent = true;
    return _picture;
}

void YUVImageDisplay::requestRender(const QSharedPointer<uint8_t> &data, int byteSize, int width, int height,
                                    int aspectNumerator, int aspectDenominator, int rotation, bool mirror)
{
    if (!data || !ZeVideoFrameGeometry::acceptI420("YUVImageDisplay", width, height, byteSize))
        return;
    // Converted when painted: straight into the target where it can be, else into the picture.
    _keepPictureSize(width, height);
    _frame = data;
    _pictureCurrent = false;
    _hasFrame = true;
    _rotation = ZeVideoFrameGeometry::normalRotation(rotation);
    _aspectNumerator = qMax(1, aspectNumerator);
    _aspectDenominator = qMax(1, aspectDenominator);
    _mirror = mirror;
    update();
}

void YUVImageDisplay::clearDraw()
{
    _hasFrame = false;
    // The sender's buffer goes back now; the picture keeps what it showed.
    picture();
    _frame.reset();
}

QRect YUVImageDisplay::pictureRect() const
{
    if (!_hasFrame)
        return {};
    const QRectF quad = ZeVideoFrameGeometry::letterbox(_picture.width(), _picture.height(), _aspectNumerator,
                                                        _aspectDenominator, _rotation, width(), height());
    // Normalised device coordinates (y up) to widget pixels (y down).
    const double w = width();
    const double h = height();
    const QRectF pixels(QPointF((quad.left() + 1.) / 2. * w, (1. - quad.bottom()) / 2. * h),
                        QPointF((quad.right() + 1.) / 2. * w, (1. - quad.top()) / 2. * h));
    return pixels.toAlignedRect() & rect();
}

bool YUVImageDisplay::_convertIntoTarget(QPainter &painter, const QRect &target, const QRegion &region) const
{
    // libyuv's B, G, R, A bytes are Qt's 32-bit pixels on a little-endian machine only.
    if (QSysInfo::ByteOrder != QSysInfo::LittleEndian || !_frame || !painter.paintEngine())
        return false;
    QPaintDevice *device = painter.paintEngine()->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return false;
    auto *image = static_cast<QImage *>(device);
    const QImage::Format format = image->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32
        && format != QImage::Format_ARGB32_Premultiplied)
        return false;
    // Whole device pixels only: a scaled or turned painter (a scaled desktop) draws the picture.
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxTranslate || !image->isDetached() || painter.opacity() < 1.
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const int dx = int(std::lround(transform.dx()));
    const int dy = int(std::lround(transform.dy()));
    if (!qFuzzyIsNull(transform.dx() - dx) || !qFuzzyIsNull(transform.dy() - dy))
        return false;

    const int w = _picture.width();
    const int h = _picture.height();
    const QRect converted(target.topLeft(), QSize(w - w % 2, h - h % 2));
    // The odd last row or column, which has no chroma of its own, stays black as in the picture.
    for (const QRect &odd : QRegion(target).subtracted(QRegion(converted)))
        painter.fillRect(odd, Qt::black);
    const QRect deviceArea = image->rect().translated(-dx, -dy);
    uint8_t *bits = image->bits();
    const int stride = int(image->bytesPerLine());
    for (const QRect &part : region.intersected(QRegion(converted & deviceArea))) {
        uint8_t *out = bits + qint64(part.top() + dy) * stride + qint64(part.left() + dx) * 4;
        convertArea(_frame.data(), w, h, part.translated(-target.topLeft()), out, stride);
    }
    return true;
}

void YUVImageDisplay::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect target = pictureRect();
    if (target.isEmpty()) {
        painter.fillRect(rect(), Qt::black);
        return;
    }
    if (_rotation == 0 && !_mirror && target.size() == _picture.size()) {
        // Only the letterbox bars are filled: filling under the picture would touch every pixel twice.
        for (const QRect &bar : QRegion(rect()).subtracted(QRegion(target)))
            painter.fillRect(bar, Qt::black);
        if (!_pictureCurrent && _convertIntoTarget(painter, target, event->region()))
            return;
        painter.drawImage(target.topLeft(), picture());
        return;
    }
    painter.fillRect(rect(), Qt::black);
    // Turn clockwise by quarter turns around the target's centre, then flip the turned picture.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(QRectF(target).center());
    if (_mirror)
        painter.scale(-1., 1.);
    painter.rotate(90. * _rotation);
    const bool turned = _rotation % 2 == 1;
    const QSizeF box = turned ? QSizeF(target.height(), target.width()) : QSizeF(target.size());
    painter.drawImage(QRectF(QPointF(-box.width() / 2., -box.height() / 2.), box), picture());
}

#include "moc_YUVImageDisplay.cpp"
