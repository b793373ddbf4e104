#pragma once

#include "ZeVideoRender.h"

#include <QImage>
#include <QWidget>

/// The push renderer for machines without direct rendering: converts each I420 frame on the CPU
/// (full range, like the GPU shader) into one picture kept across frames, and paints it with the
/// same turning, mirroring and letterboxing as the GPU renderer.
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

    /// The converted picture, unturned; null before the first frame and after clearDraw().
    const QImage &picture() const { return _picture; }
    /// Where the picture lands in the widget (letterboxed), in widget pixels.
    QRect pictureRect() const;
    /// Converts one frame into the kept picture; false (and logged) for a damaged frame.
    bool convert(const uint8_t *data, qint64 byteSize, int width, int height);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage _picture;
    bool _hasFrame = false;
    int _rotation = 0;
    int _aspectNumerator = 1;
    int _aspectDenominator = 1;
    bool _mirror = false;
};
