#pragma once

#include "ZeMediaRecords.h"
#include "ZeVideoRender.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTimer>
#include <QTransform>

/// Draws a source without direct rendering: every 40 ms while visible it pulls the source's latest
/// picture from the engine as 32-bit ARGB pixels (already turned) and paints it at full height.
/// An opaque frame is scaled once, as it comes, into a picture in the window's device pixels (its
/// scale factor and the label's place, learnt from the last paint), kept across frames, and the
/// engine's buffer goes back at once: each paint then copies the picture's rows into the window,
/// and the engine's next frame reuses memory that is still in the cache.
class YUVDisplayLabel : public QLabel, public ZeVideoRender
{
    Q_OBJECT
    Q_DISABLE_COPY(YUVDisplayLabel)
public:
    explicit YUVDisplayLabel(QWidget *parent = nullptr);
    ~YUVDisplayLabel() override;

    void setVideoInfo(const QString &sourceId, bool isContent, int width, int height) override;

    bool isPolling() const { return _pollTimer.isActive(); }
    /// True while a frame is shown: its bytes, or the picture scaled from them.
    bool holdsFrame() const { return _frameData != nullptr || _scaledCurrent; }
    QSize frameSize() const { return {_frameWidth, _frameHeight}; }
    /// Takes over a pulled frame (its malloc'd bytes) and repaints; frees and drops a damaged one.
    bool showFrame(const OrvaSDK::ZeVideoFrame &frame);
    /// Where the held frame is drawn in the label; empty when nothing is drawn.
    QRect drawingRect() const;

public Q_SLOTS:
    void onTimeOutEvent();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void _releaseFrame();
    // Scales the opaque frame in `_frameData` into `_picture` with `_deviceTransform`, as painting
    // it into the window would, and frees the frame.
    void _scaleFrame();
    void _keepInStep();

    QString _sourceId;
    QByteArray _sourceIdUtf8; // what each pull hands the engine, encoded once
    bool _contentFlag = false;
    int _hintWidth = 0;
    int _hintHeight = 0;
    QTimer _pollTimer;
    uint8_t *_frameData = nullptr; // malloc'd by the engine, ours until freed
    int _frameWidth = 0;
    int _frameHeight = 0;
    int _rotation = 0;
    QImage _picture;               // the last opaque frame in device pixels; reused across frames
    QPainter _scalePainter;        // scales each frame into `_picture`, made once, not per frame
    QPoint _pictureOrigin;         // where `_picture` lies in the device
    QRect _pictureBox;             // the drawing box `_picture` was scaled into
    QTransform _pictureTransform;  // the transform `_picture` was scaled with
    QTransform _deviceTransform;   // the label's points to the window's pixels, at the last paint
    bool _deviceTransformKnown = false;
    bool _scaledCurrent = false; // whether `_picture` shows the current frame
};
