#include "YUVDisplayLabel.h"

#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <cstring>

namespace {
constexpr int kPollIntervalMs = 40;

// Whether the corner pixels of a 32-bit ARGB picture are opaque.
bool isOpaque(const QImage &image)
{
    const int last = image.width() - 1;
    for (const int y : {0, image.height() - 1}) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        if (qAlpha(row[0]) != 0xFF || qAlpha(row[last]) != 0xFF)
            return false;
    }
    return true;
}

// The same for the engine's bytes as they come (rows of `width` pixels): a picture made only to look
// at four pixels would cost an allocation a frame.
bool isOpaque(const uint8_t *pixels, int width, int height)
{
    const auto *rows = reinterpret_cast<const QRgb *>(pixels);
    const qsizetype last = qsizetype(height - 1) * width;
    return qAlpha(rows[0]) == 0xFF && qAlpha(rows[width - 1]) == 0xFF && qAlpha(rows[last]) == 0xFF
           && qAlpha(rows[last + width - 1]) == 0xFF;
}

// Makes the outermost rows and columns of a 32-bit picture transparent.
void clearBorder(QImage &image)
{
    const int last = image.width() - 1;
    const qsizetype stride = image.bytesPerLine();
    uchar *bits = image.bits(); // once: each scanLine() call would check for sharing again
    std::memset(bits, 0, size_t(stride));
    std::memset(bits + (image.height() - 1) * stride, 0, size_t(stride));
    for (int y = 1; y < image.height() - 1; ++y) {
        auto *row = reinterpret_cast<QRgb *>(bits + y * stride);
        row[0] = 0;
        row[last] = 0;
    }
}
} // namespace

YUVDisplayLabel::YUVDisplayLabel(QWidget *parent)
    : QLabel(parent)
    , _pollTimer(this)
{
    _pollTimer.setTimerType(Qt::PreciseTimer);
    _pollTimer.setInterval(kPollIntervalMs);
    connect(&_pollTimer, &QTimer::timeout, this, &YUVDisplayLabel::onTimeOutEvent);
}

YUVDisplayLabel::~YUVDisplayLabel()
{
    _releaseFrame();
}

void YUVDisplayLabel::setVideoInfo(const QString &sourceId, bool isContent, int width, int height)
{
    _sourceId = sourceId;
    _sourceIdUtf8 = sourceId.toUtf8();
    _contentFlag = isContent;
    _hintWidth = width;
    _hintHeight = height;
}

void YUVDisplayLabel::_releaseFrame()
{
    std::free(_frameData);
    _frameData = nullptr;
    _scaledCurrent = false;
}

void YUVDisplayLabel::_scaleFrame()
{
    const QRect target = drawingRect();
    if (target.isEmpty())
        return;
    // The frame is scaled by the painter with the window's own transform, shifted by whole device
    // pixels, so that every pixel comes out as painting the frame into the window would make it.
    // The painter fills the box's device rectangle, its edges rounded to the nearest pixel.
    const QRect pixels = _deviceTransform.mapRect(QRectF(target)).toRect();
    if (pixels.isEmpty())
        return;
    if (_picture.size() != pixels.size())
        _picture = QImage(pixels.size(), QImage::Format_ARGB32_Premultiplied);
    else
        _picture.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    // The painter leaves at most an edge of that rectangle (where its sampling would run past the
    // frame's last pixel): left transparent, such a pixel leaves the window's pixel under it as it is.
    clearBorder(_picture);
    _scalePainter.begin(&_picture);
    _scalePainter.setTransform(_deviceTransform * QTransform::fromTranslate(-pixels.x(), -pixels.y()));
    _scalePainter.drawImage(QRectF(target),
                            QImage(_frameData, _frameWidth, _frameHeight, _frameWidth * 4, QImage::Format_RGB32));
    _scalePainter.end();
    // Painted to its corners, the picture is opaque and its bytes are those of an opaque picture:
    // read as such, the paint copies its rows.
    if (isOpaque(_picture))
        _picture.reinterpretAsFormat(QImage::Format_RGB32);
    _pictureOrigin = pixels.topLeft();
    _pictureBox = target;
    _pictureTransform = _deviceTransform;
    std::free(_frameData);
    _frameData = nullptr;
    _scaledCurrent = true;
}

void YUVDisplayLabel::_keepInStep()
{
    // Every label ticks on the same 40 ms steps of the monotonic clock, whenever it was shown: the
    // frames of all cells then come in one pass of the event loop and the window repaints them
    // together, once a tick, not once for each cell. A tick that came late is put back in step;
    // one that came a little early (timers keep whole milliseconds) counts as on its step, so
    // that no second tick follows it at once.
    const int next =
        kPollIntervalMs - int(QDeadlineTimer::current(Qt::PreciseTimer).deadline() % kPollIntervalMs);
    const int interval = _pollTimer.isActive() && next < kPollIntervalMs / 2 ? next + kPollIntervalMs : next;
    if (_pollTimer.interval() != interval)
        _pollTimer.setInterval(interval);
}

void YUVDisplayLabel::onTimeOutEvent()
{
    if (_pollTimer.isActive())
        _keepInStep();
    _releaseFrame();
    if (_sourceId.isEmpty())
        return;
    OrvaSDK::ZeVideoFrame frame;
    if (!OrvaSdkAdaptor::getInstance()->getVideoFrameUtf8(_sourceIdUtf8, _contentFlag, frame, OrvaSDK::ZeVideoFormat_ARGB))
        return;
    showFrame(frame);
}

bool YUVDisplayLabel::showFrame(const OrvaSDK::ZeVideoFrame &frame)
{
    if (!frame.data)
        return false;
    if (frame.width < 1 || frame.height < 1 || frame.size < quint64(frame.width) * quint64(frame.height) * 4) {
        UILogImpl("UI", 1, "%s drops a %d x %d frame of %llu bytes", "YUVDisplayLabel", frame.width, frame.height,
                  static_cast<unsigned long long>(frame.size));
        std::free(frame.data);
        return false;
    }
    _releaseFrame();
    _rotation = frame.rotation;
    _frameData = frame.data;
    const bool turned = frame.rotation == 1 || frame.rotation == 3;
    _frameWidth = turned ? frame.height : frame.width;
    _frameHeight = turned ? frame.width : frame.height;
    // A picture that covers the whole label hides what lies under it: the window then repaints
    // the label alone for each frame, not the video area and the cell beneath it first. (Where
    // it leaves side bars, or its pixels are not opaque, those show through as before.)
    const bool opaque = isOpaque(_frameData, _frameWidth, _frameHeight);
    setAttribute(Qt::WA_OpaquePaintEvent, drawingRect() == rect() && opaque);
    // Until the label has been painted once, where its pixels lie in the window is not known: the
    // frame is kept and painted as it is.
    if (opaque && _deviceTransformKnown)
        _scaleFrame();
    update();
    return true;
}

QRect YUVDisplayLabel::drawingRect() const
{
    if (!holdsFrame() || _frameWidth < 1 || _frameHeight < 1)
        return {};
    const int w = width();
    const int h = height();
    const QSize frame(_frameWidth, _frameHeight);
    // Only the drawing width is needed, so the sizes are scaled, never the picture.
    const QSize scaled = (_rotation == 1 || _rotation == 3) ? frame.scaled(h * 9 / 16, h, Qt::IgnoreAspectRatio)
                                                            : frame.scaled(w, h, Qt::KeepAspectRatio);
    if (scaled.isEmpty())
        return {};
    const int d = scaled.width();
    return QRect((w - d) / 2, 0, d, h);
}

void YUVDisplayLabel::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    const QRect target = drawingRect();
    QPainter painter(this);
    // The window's transform from the label's points to its device pixels (scale, place), which
    // the next frame is scaled with.
    const QTransform device = painter.deviceTransform();
    if (device.type() <= QTransform::TxScale) {
        _deviceTransform = device;
        _deviceTransformKnown = true;
    } else {
        _deviceTransformKnown = false;
    }
    if (target.isEmpty())
        return;
    if (!_frameData) {
        if (_pictureTransform == device && _pictureBox == target) {
            // The picture is in the window's pixels already: drawn without a scale, it is copied.
            painter.setWorldTransform(QTransform::fromTranslate(_pictureOrigin.x(), _pictureOrigin.y())
                                      * device.inverted());
            painter.drawImage(QPointF(), _picture);
        } else {
            // Moved or resized since the frame came, the label shows the kept picture in its new
            // box until the next frame, at most one tick later.
            painter.drawImage(QRectF(target), _picture);
        }
        return;
    }
    // A video picture is opaque. Scaled, a picture with an alpha channel of its own goes through
    // the painter's general path, which converts and blends every pixel it samples; the same bytes
    // read without the alpha channel are copied row by row, to the same pixels while every alpha
    // byte is 0xFF (looked at in the corners: a frame is one picture).
    const QImage image(_frameData, _frameWidth, _frameHeight, _frameWidth * 4,
                       isOpaque(_frameData, _frameWidth, _frameHeight) ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    if (!image.isNull())
        painter.drawImage(target, image);
}

void YUVDisplayLabel::showEvent(QShowEvent *event)
{
    QLabel::showEvent(event);
    if (!_pollTimer.isActive()) {
        update();
        _keepInStep();
        _pollTimer.start();
    }
}

void YUVDisplayLabel::hideEvent(QHideEvent *event)
{
    _pollTimer.stop();
    _releaseFrame();
    QLabel::hideEvent(event);
}

#include "moc_YUVDisplayLabel.cpp"
