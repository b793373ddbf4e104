#include "EditUserProfileWidget.h"

#include "UILogImpl.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

#include <algorithm>
#include <cstdlib>

namespace {

// Zoom buttons move in tenths; repeated additions may miss 2.0 by a rounding error, which the
// last step corrects by landing on the bound itself.
constexpr double kZoomStep = 0.1;

} // namespace

EditUserProfileWidget::EditUserProfileWidget(QWidget *parent)
    : BaseWidget(parent, false, false)
{
    setFixedSize(kSide, kSide);
    setAttribute(Qt::WA_Hover);
    installEventFilter(this);
}

EditUserProfileWidget::~EditUserProfileWidget() = default;

void EditUserProfileWidget::onLoadImage(QString path)
{
    _picturePath = path;
    _loadAvatarPixmap(path);
    if (!_picture.isNull()) {
        const int w = _picture.width();
        const int h = _picture.height();
        QSize target(kSide, kSide);
        // Single precision, as the fitting has always been computed: the shorter side becomes the
        // square's side and the longer one follows.
        if (w > h)
            target = QSize(int(float(w) / (float(h) / float(kSide))), kSide);
        else if (w < h)
            target = QSize(kSide, int(float(h) / (float(w) / float(kSide))));
        _picture = _picture.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        _baseWidth = _picture.width();
        _baseHeight = _picture.height();
    }
    _onPresetImage();
}

void EditUserProfileWidget::onZoomInImage()
{
    if (_zoom + kZoomStep <= kMaxZoom)
        _zoom += kZoomStep;
    else if (_zoom < kMaxZoom)
        _zoom = kMaxZoom;
    else
        return;
    _lastChange = ZoomIn;
    _updateImgFromRect();
}

void EditUserProfileWidget::onZoomOutImage()
{
    if (_zoom - kZoomStep >= kMinZoom) {
        _zoom -= kZoomStep;
        _lastChange = ZoomOut;
        _updateImgFromRect();
    } else if (_zoom > kMinZoom) {
        _lastChange = ZoomOut;
        _onPresetImage();
    }
}

void EditUserProfileWidget::onZoomValueChanged(double value)
{
    const double zoom = value / 100 + 1;
    if (zoom < kMinZoom || zoom > kMaxZoom)
        return;
    _lastChange = zoom < _zoom ? ZoomOut : ZoomIn;
    _zoom = zoom;
    _updateImgFromRect();
}

bool EditUserProfileWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this) {
        if (event->type() == QEvent::HoverEnter)
            setCursor(Qt::SizeAllCursor);
        else if (event->type() == QEvent::HoverLeave)
            setCursor(Qt::ArrowCursor);
    }
    return BaseWidget::eventFilter(watched, event);
}

void EditUserProfileWidget::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    _lastX = qRound(event->localPos().x());
    _lastY = qRound(event->localPos().y());
    _pressed = true;
}

void EditUserProfileWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    _pressed = false;
    _dx = 0;
    _dy = 0;
}

void EditUserProfileWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!_pressed)
        return;
    const int x = qRound(event->localPos().x());
    const int y = qRound(event->localPos().y());
    _dx = x - _lastX;
    _dy = y - _lastY;
    _lastX = x;
    _lastY = y;
    // Each step moves the picture once, here; painting may run any number of times per step.
    _ox += _dx;
    _oy += _dy;
    _lastChange = Drag;
    _updateImgFromRect();
}

void EditUserProfileWidget::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    if (_picture.isNull())
        return;

    const int scaledWidth = int(_baseWidth * _zoom);
    const int scaledHeight = int(_baseHeight * _zoom);
    if (_lastChange == ZoomIn || _lastChange == ZoomOut) {
        // Scaling the file again at each zoom step keeps the picture sharp; drags reuse it.
        _loadAvatarPixmap(_picturePath);
        _picture = _picture.scaled(scaledWidth, scaledHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        _lastChange = None;
    }
    _ox = _clampOffset(_ox, scaledWidth, _square.width());
    _oy = _clampOffset(_oy, scaledHeight, _square.height());

    const int half = kSide / 2;
    const QPoint destination(std::max(_ox + half - scaledWidth / 2, 0), std::max(_oy + half - scaledHeight / 2, 0));
    const QPoint source(std::max(scaledWidth / 2 - half - _ox, 0), std::max(scaledHeight / 2 - half - _oy, 0));
    const int width = std::min({kSide, scaledWidth - source.x(), kSide - destination.x()});
    const int height = std::min({kSide, scaledHeight - source.y(), kSide - destination.y()});
    if (width > 0 && height > 0)
        painter.drawTiledPixmap(QRect(destination, QSize(width, height)), _picture, source);
}

void EditUserProfileWidget::_onPresetImage()
{
    _zoom = kMinZoom;
    _updateImgFromRect();
}

void EditUserProfileWidget::_updateImgFromRect()
{
    update();
    Q_EMIT sigImgFromRect();
}

void EditUserProfileWidget::_loadAvatarPixmap(const QString &path)
{
    if (!QFile::exists(path)) {
        UILogImpl("UI", 2, "%s file not exists! avatarPath = %s", "_loadAvatarPixmap", path.toUtf8().constData());
        return;
    }
    QPixmap picture;
    // Files under the cache folder carry no suffix, so their format comes from their contents.
    if (path.contains(QDir::currentPath() + QDir::separator() + QStringLiteral("cache"))) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            picture.loadFromData(file.readAll());
    } else {
        picture.load(path);
    }
    // A file that does not decode leaves the canvas as it was rather than blank.
    if (picture.isNull()) {
        UILogImpl("UI", 1, "%s not a picture: %s", "_loadAvatarPixmap", path.toUtf8().constData());
        return;
    }
    _picture = picture;
}

int EditUserProfileWidget::_clampOffset(int offset, int scaled, int side)
{
    const int bound = side / 2 + scaled / 2 - side;
    if (std::abs(offset) < bound)
        return offset;
    return offset <= 0 ? -bound : bound;
}

#include "moc_EditUserProfileWidget.cpp"
