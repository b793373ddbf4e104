#include "YUVDisplayLabel.h"

#include "OrvaSdkAdaptor.h"
#include "UILogImpl.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QPainter>

#include <cstdlib>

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
    if (_scaled.size() != target.size())
        _scaled = QImage(target.size(), QImage::Format_RGB32);
    {
        // The painter's own scaling, as a paint of the whole label would do it into the window.
        QPainter painter(&_scaled);
        painter.drawImage(QRect(QPoint(0, 0), target.size()),
                          QImage(_frameData, _frameWidth, _frameHeight, _frameWidth * 4, QImage::Format_RGB32));
    }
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
    const bool opaque = isOpaque(QImage(_frameData, _frameWidth, _frameHeight, _frameWidth * 4, QImage::Format_ARGB32));
    setAttribute(Qt::WA_OpaquePaintEvent, drawingRect() == rect() && opaque);
    if (opaque)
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
    if (target.isEmpty())
        return;
    if (!_frameData) {
        QPainter painter(this);
        // Resized since the frame came, the label shows the kept picture at the new size until
        // the next frame, at most one tick later.
        if (_scaled.size() == target.size())
            painter.drawImage(target.topLeft(), _scaled);
        else
            painter.drawImage(target, _scaled);
        return;
    }
    const QImage image(_frameData, _frameWidth, _frameHeight, _frameWidth * 4, QImage::Format_ARGB32);
    if (image.isNull())
        return;
    QPainter painter(this);
    // A video picture is opaque. Scaled, a picture with an alpha channel of its own goes through
    // the painter's general path, which converts and blends every pixel it samples; the same bytes
    // read without the alpha channel are copied row by row, to the same pixels while every alpha
    // byte is 0xFF (looked at in the corners: a frame is one picture).
    if (isOpaque(image))
        painter.drawImage(target, QImage(_frameData, _frameWidth, _frameHeight, _frameWidth * 4, QImage::Format_RGB32));
    else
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
