#include "Annotation.h"

#include "ZeUiCompat.h"

#include <QApplication>
#include <QBitmap>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygon>
#include <QTimer>
#include <QTransform>

// The sharer's overlay on a desktop without a compositing manager. A window there cannot be
// see-through: whatever it leaves transparent shows black. So the overlay's window is cut to the
// pixels its strokes cover (an X bounding shape), the share staying visible and live around them.
// Input never reaches past a window's cut, so while the overlay is to catch the mouse it takes the
// pointer instead: presses on the program's own windows (the tool bar, the share bar, questions)
// still go to them, every other press and move draws.

namespace {

// The pointer is taken again this often while it is wanted: a popup of the program takes it for
// itself and gives it back to nobody when it closes, and the press that chose the pen (on the
// program's own window) holds it until its release.
constexpr int kAnnotationPointerKeepMs = 200;

// A region a window cannot show: a window cut to nothing is cut to a pixel outside it (an empty
// region would be no cut at all).
QRegion annotationNothingShown()
{
    return QRegion(-1, -1, 1, 1);
}

} // namespace

void Annotation::setCutToStrokes(bool on)
{
    _cutToStrokes = on;
    setAttribute(Qt::WA_TranslucentBackground, !on);
    if (!on) {
        _releasePointer();
        clearMask();
        return;
    }
    // Cut before it is first shown, so that it never covers the share whole.
    _shownRegion = QRegion();
    setMask(annotationNothingShown());
    _queueCut();
}

void Annotation::_queueCut()
{
    if (_cutQueued)
        return;
    _cutQueued = true;
    // After the paint: the layer holds the new strokes by then.
    QMetaObject::invokeMethod(this, [this] { _applyCut(); }, Qt::QueuedConnection);
}

QRegion Annotation::_currentStrokeRegion() const
{
    const QVector<QPoint> &points = _current.points;
    // The eraser's stroke is drawn nowhere: it takes pixels away.
    if (points.isEmpty() || _current.type == 0 || _current.type == AnnotationActionEraser)
        return QRegion();
    const qreal ratio = devicePixelRatioF();
    const qreal width = qMax<qreal>(1.0, _current.width / (ratio > 0 ? ratio : 1.0)) + 2.0;
    QPainterPath path(points.first());
    for (int i = 1; i < points.size(); ++i)
        path.lineTo(points.at(i));
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath outline = stroker.createStroke(path);
    outline.addEllipse(QPointF(points.first()), width / 2, width / 2); // a press without a move is a dot
    return QRegion(outline.toFillPolygon().toPolygon(), Qt::WindingFill);
}

void Annotation::_applyCut()
{
    _cutQueued = false;
    if (!_cutToStrokes)
        return;
    _updateSharerLayer();
    if (_layerRegionStale) {
        _layerRegionStale = false;
        _layerRegion = QRegion();
        if (!_layer.isNull()) {
            _layerRegion = QRegion(QBitmap::fromImage(_layer.createAlphaMask()));
            const qreal ratio = _layer.devicePixelRatio();
            if (!qFuzzyCompare(ratio, 1.0) && ratio > 0)
                _layerRegion = QTransform::fromScale(1.0 / ratio, 1.0 / ratio).map(_layerRegion);
        }
    }
    const QRegion shown = _layerRegion.united(_currentStrokeRegion()).intersected(rect());
    if (shown == _shownRegion)
        return;
    _shownRegion = shown;
    setMask(shown.isEmpty() ? annotationNothingShown() : shown);
}

void Annotation::_applyPointer()
{
    if (!_pointerWanted || !isVisible()) {
        _releasePointer();
        return;
    }
    if (!_pointerTimer) {
        _pointerTimer = new QTimer(this);
        _pointerTimer->setObjectName(QStringLiteral("pointerTimer"));
        _pointerTimer->setInterval(kAnnotationPointerKeepMs);
        connect(_pointerTimer, &QTimer::timeout, this, &Annotation::_applyPointer);
    }
    _pointerTimer->start();
    // A popup holds the pointer while it is open, and a held button keeps it where it was pressed.
    if (QApplication::activePopupWidget() || QApplication::mouseButtons() != Qt::NoButton)
        return;
    _pointerHeld = ZeUiCompat::grabPointer(winId());
}

void Annotation::_releasePointer()
{
    if (_pointerTimer)
        _pointerTimer->stop();
    if (!_pointerHeld)
        return;
    _pointerHeld = false;
    // The program's popup holds the pointer now, if one is open: it is not taken from it.
    if (!QApplication::activePopupWidget())
        ZeUiCompat::ungrabPointer();
}
