#pragma once

#include "BaseWidget.h"

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

/// The avatar editor's canvas: a fixed 270 x 270 square in which a picture, fitted so that its
/// shorter side fills the square, is zoomed between 1.0 and 2.0 and dragged with the left button.
/// The picture always covers the whole square: every paint clamps the picture's offset. Each change
/// of the visible square is announced with `sigImgFromRect()`, on which the editor renders and
/// stores it. GUI thread only.
class EditUserProfileWidget : public BaseWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(EditUserProfileWidget)
public:
    static constexpr int kSide = 270;
    static constexpr double kMinZoom = 1.0;
    static constexpr double kMaxZoom = 2.0;

    explicit EditUserProfileWidget(QWidget *parent = nullptr);
    ~EditUserProfileWidget() override;

    /// Loads and fits a picture, with zoom back to 1.0. A missing file is logged and the canvas keeps
    /// what it shows.
    void onLoadImage(QString path);
    double getZoomValue() const { return _zoom; }
    void onZoomInImage();
    void onZoomOutImage();
    /// A slider position 0 ... 100 as zoom 1.0 ... 2.0; other values change nothing.
    void onZoomValueChanged(double value);

    /// Displacement of the picture's centre from the square's centre, as last clamped.
    QPoint offset() const { return QPoint(_ox, _oy); }
    /// The picture's size at zoom 1.0.
    QSize baseSize() const { return QSize(_baseWidth, _baseHeight); }
    QString picturePath() const { return _picturePath; }

Q_SIGNALS:
    void sigImgFromRect();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    enum LastChange {
        None = 0,
        ZoomIn = 1,
        ZoomOut = 2,
        Drag = 3,
    };
    void _onPresetImage();
    void _updateImgFromRect();
    void _loadAvatarPixmap(const QString &path);
    /// Keeps an offset within the range in which a picture of `scaled` pixels covers the square.
    static int _clampOffset(int offset, int scaled, int side);

    double _zoom = kMinZoom;
    QPixmap _picture;
    QString _picturePath;
    int _baseWidth = 0;
    int _baseHeight = 0;
    QRect _square{0, 0, kSide, kSide};
    int _dx = 0; // mouse movement between the last two events of a drag
    int _dy = 0;
    int _ox = 0;
    int _oy = 0;
    int _lastX = 0;
    int _lastY = 0;
    bool _pressed = false;
    LastChange _lastChange = None;
};
