#include "YUVImageDisplay.h"

#include "ZeVideoFrameGeometry.h"

#include <QPainter>
#include <QRegion>

#include <libyuv/convert_argb.h>

YUVImageDisplay::YUVImageDisplay(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool YUVImageDisplay::convert(const uint8_t *data, qint64 byteSize, int width, int height)
{
    if (!data || !ZeVideoFrameGeometry::acceptI420("YUVImageDisplay", width, height, byteSize))
        return false;
    // The picture is kept across frames; only a new frame size allocates.
    if (_picture.width() != width || _picture.height() != height) {
        // libyuv writes opaque B, G, R, A bytes: RGB32 lets the painter copy rows instead of
        // blending each pixel as it must for ARGB32.
        _picture = QImage(width, height, QImage::Format_RGB32);
        _picture.fill(Qt::black);
    }
    // The plane layout of the GPU renderer: quarter-size chroma planes right after the luma plane.
    // An odd last row or column has no chroma of its own and stays as it was.
    const qint64 lumaSize = qint64(width) * height;
    libyuv::J420ToARGB(data, width, data + lumaSize, width / 2, data + lumaSize * 5 / 4, width / 2, _picture.bits(),
                       int(_picture.bytesPerLine()), width - width % 2, height - height % 2);
    return true;
}

void YUVImageDisplay::requestRender(const QSharedPointer<uint8_t> &data, int byteSize, int width, int height,
                                    int aspectNumerator, int aspectDenominator, int rotation, bool mirror)
{
    if (!convert(data.data(), byteSize, width, height))
        return;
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

void YUVImageDisplay::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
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
        painter.drawImage(target.topLeft(), _picture);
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
    painter.drawImage(QRectF(QPointF(-box.width() / 2., -box.height() / 2.), box), _picture);
}
