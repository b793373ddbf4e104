#pragma once

#include "ZeVideoRender.h"

#include <QImage>
#include <QSharedPointer>
#include <QWidget>

class QPainter;
class QRegion;

/// The push renderer for machines without direct rendering: converts each I420 frame on the CPU
/// (full range, like the GPU shader) into one picture kept across frames, and paints it with the
/// same turning, mirroring and letterboxing as the GPU renderer. A frame shown upright at its own
/// size on a 32-bit raster target is converted straight into the target when painted, so that the
/// picture's memory is written once per frame instead of converted and then copied. GUI thread only.
class YUVImageDisplay : public QWidget, public ZeVideoRender
{
    Q_OBJECT
    Q_DISABLE_COPY(YUVImageDisplay)
public:
    explicit YUVImageDisplay(QWidget *parent = nullptr);

    void setVideoInfo(const QString &, bool, int, int) override {}
    void requestRender(const QSharedPointer<uint8_t> &data, int byteSize, int width, int height,
                       int aspectNumerator, int aspectDenominator, int rotation, bool mirror) override;
    void clearDraw() override;
    bool takesPushedFrames() const override { return true; }

    /// The converted picture, unturned; null before the first frame. Converts the kept frame first
    /// when painting went straight into the target.
    const QImage &picture() const;
    /// Where the picture lands in the widget (letterboxed), in widget pixels.
    QRect pictureRect() const;
    /// Converts one frame into the kept picture; false (and logged) for a damaged frame.
    bool convert(const uint8_t *data, qint64 byteSize, int width, int height);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    /// Keeps a picture of this size, allocating only when the size changes.
    void _keepPictureSize(int width, int height);
    /// Converts the kept frame's parts under `region` (widget pixels) straight into the painter's
    /// target; false, with nothing drawn, when the target is not a 32-bit image in plain pixels.
    bool _convertIntoTarget(QPainter &painter, const QRect &target, const QRegion &region) const;

    mutable QImage _picture;
    mutable bool _pictureCurrent = true; // false while the kept frame is newer than the picture
    QSharedPointer<uint8_t> _frame;      // the last good frame, shared with the sender
    bool _hasFrame = false;
    int _rotation = 0;
    int _aspectNumerator = 1;
    int _aspectDenominator = 1;
    bool _mirror = false;
};
