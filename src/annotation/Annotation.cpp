#include "Annotation.h"

#include "Annotation_ToolBar.h"
#include "OrvaSdkAdaptor.h"
#include "PaintUtil.h"
#include "UILogImpl.h"
#include "ZeUiCompat.h"

#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kAnnotationMinStepPx = 10;       // moves this small or smaller are not recorded
constexpr int kAnnotationLocalKeepMs = 1000;   // a viewer's own stroke until it is in the picture
constexpr int kAnnotationRepaintHoldMs = 1000; // a burst of clears repaints once a second
constexpr int kAnnotationCursorSize = 20;
constexpr float kAnnotationSpace = 1000.0f;    // the engine's normalised surface

float annotationPenWidthOf(int action)
{
    switch (action) {
    case AnnotationActionPencil: return 3.0f;
    case AnnotationActionHighlighter: return 18.0f;
    case AnnotationActionEraser: return 30.0f;
    default: return 0.0f;
    }
}

int annotationSendWidthOf(int type)
{
    return static_cast<int>(annotationPenWidthOf(type));
}

QCursor annotationCursor(const char *path, bool hotSpotCentre)
{
    const QPixmap picture = QPixmap(QLatin1String(path))
                                .scaled(kAnnotationCursorSize, kAnnotationCursorSize, Qt::KeepAspectRatio,
                                        Qt::FastTransformation);
    if (picture.isNull())
        return QCursor(Qt::CrossCursor);
    return hotSpotCentre ? QCursor(picture, picture.width() / 2, picture.height() / 2) : QCursor(picture, 3, 3);
}

QCursor annotationPenCursor()
{
    return annotationCursor(":/res/AnnotationBoard/mousepen.png", false);
}

QCursor annotationEraserCursor()
{
    return annotationCursor(":/res/AnnotationBoard/mouseeraser.png", true);
}

// Half-up rounding of an event position, as the stroke rules count pixels.
QPoint annotationEventPos(const QMouseEvent *event)
{
    const QPointF p = event->localPos();
    return QPoint(static_cast<int>(std::floor(p.x() + 0.5)), static_cast<int>(std::floor(p.y() + 0.5)));
}

// A colour text the painter may use: "#" and hexadecimal digits, of which the first six count.
bool annotationColorReadable(const QString &text, QColor *color)
{
    const QString name = text.left(7);
    if (name.size() < 2 || name.at(0) != QLatin1Char('#'))
        return false;
    for (int i = 1; i < name.size(); ++i) {
        if (!isxdigit(name.at(i).toLatin1()))
            return false;
    }
    *color = QColor(name);
    return color->isValid();
}

} // namespace

Annotation::Annotation(Annotation_ToolBar *toolBar, bool sharerMode, QWidget *parent, QPoint viewOffsetAtStart)
    : QWidget(parent)
    , viewOffset(viewOffsetAtStart)
    , _toolBar(toolBar)
    , _sharerMode(sharerMode)
    , _pen(QBrush(QColor(255, 102, 102)), 3, Qt::SolidLine)
{
    setObjectName(QStringLiteral("Annotation"));
    resize(400, 300);
    setWindowTitle(tr("标注"));
    setAttribute(Qt::WA_TranslucentBackground);
    qRegisterMetaType<AnnotationAction>("AnnotationAction");
    qRegisterMetaType<AnnotationColor>("AnnotationColor");
    qRegisterMetaType<ZEUI::UILine>("ZEUI::UILine");
    if (_toolBar) {
        connect(_toolBar, &Annotation_ToolBar::sigAnnotationAction, this, &Annotation::recvAction);
        connect(_toolBar, &Annotation_ToolBar::sigAnnotationColor, this, &Annotation::recvColor);
    }
    OrvaSdkAdaptor *bridge = OrvaSdkAdaptor::getInstance();
    connect(bridge, &OrvaSdkAdaptor::sigAnnotationReceiveLine, this, &Annotation::onAnnotationRecvLine);
    connect(bridge, &OrvaSdkAdaptor::sigAnnotationClean, this, &Annotation::onAnnotationClean);
    connect(bridge, &OrvaSdkAdaptor::sigAnnotationLineRecvFeedback, this, &Annotation::onAnnotationLineRecvFeedback);
    if (_sharerMode)
        setCursor(annotationPenCursor());
    _updateMouseThrough();
}

Annotation::~Annotation()
{
    _releasePointer();
}

void Annotation::_takeToolFromBar(bool sharerCursors)
{
    AnnotationAction tool = _action;
    AnnotationColor colour = AnnotationColorRed;
    if (_toolBar)
        _toolBar->updateActionColor(tool, colour);
    recvColor(colour);
    if (tool < AnnotationActionClear) {
        _action = tool;
        if (tool != AnnotationActionMouse)
            _penWidth = annotationPenWidthOf(tool);
        if (sharerCursors) {
            if (tool == AnnotationActionEraser) {
                _penWidth = 25.0f; // the sharer's eraser is a little narrower than a viewer's
                setCursor(annotationEraserCursor());
            } else if (tool == AnnotationActionMouse) {
                setCursorMouse();
            } else {
                setCursor(annotationPenCursor());
            }
        }
    }
    _updateMouseThrough();
    Q_EMIT sigAnnotationRecvContentAction(tool < AnnotationActionClear || sharerCursors ? tool : _action);
}

void Annotation::setVideoCellContentInfo(const QString &callUri, bool filterByTarget, bool /*flag*/)
{
    _contentUri = callUri;
    _filterByTarget = filterByTarget;
    _takeToolFromBar(false);
}

void Annotation::setShareItemFocusContentInfo(bool filterByTarget, bool arrowOnly)
{
    _filterByTarget = filterByTarget;
    _contentUri = OrvaSdkAdaptor::getInstance()->getCallUri();
    if (arrowOnly) {
        setCursorMouse();
        return;
    }
    _takeToolFromBar(true);
}

void Annotation::setContentGeometry(const QSize &cell, const QSize &content)
{
    _viewSize = cell;
    _contentSize = content;
    const float cellW = static_cast<float>(cell.width());
    const float cellH = static_cast<float>(cell.height());
    const float cw = static_cast<float>(content.width());
    const float ch = static_cast<float>(content.height());
    float w = cellW;
    float h = cellH;
    if (content.width() > 0 && content.height() > 0) {
        const double ratio = static_cast<double>(content.width()) / static_cast<double>(content.height());
        // The threshold is the usual screen ratio, not the cell's own.
        if (ratio > 16.0 / 9.0) {
            w = cellW;
            h = cellW < cw ? ch / (cw / cellW) : cellW / static_cast<float>(ratio);
        } else {
            h = cellH;
            w = cellH < ch ? cw / (ch / cellH) : cellH * static_cast<float>(ratio);
        }
    }
    _contentOffset = QPoint(static_cast<int>(std::floor((cell.width() - static_cast<double>(w)) / 2.0 + 0.5)),
                            static_cast<int>(std::floor((cell.height() - static_cast<double>(h)) / 2.0 + 0.5)));
    move(_contentOffset);
    setFixedSize(static_cast<int>(w), static_cast<int>(h));
}

void Annotation::setRect(QRect cell, QRect content)
{
    _viewRect = cell;
    _contentRect = content;
    if (_sharerMode || content.height() < 1 || cell.height() == 0)
        return;
    if (content.width() / content.height() <= cell.width() / cell.height())
        _widthScale = static_cast<float>(content.height()) / static_cast<float>(cell.height());
    else
        _widthScale = static_cast<float>(content.width()) / static_cast<float>(cell.width());
}

void Annotation::isToolbarHide(bool hide)
{
    _toolbarHidden = hide;
    ++_toolbarHideCount;
    if (_toolBar)
        _toolBar->setVisible(!hide);
}

void Annotation::setCursorMouse()
{
    setCursor(Qt::ArrowCursor);
}

void Annotation::transparentMouseInputEvent(bool transparent)
{
    if (_cutToStrokes) {
        // Input never reaches past a window's cut, so the strokes alone would catch the mouse:
        // the window takes the pointer instead while it is to catch the mouse.
        ZeUiCompat::transparentInputEvent(winId(), {});
        _pointerWanted = !transparent;
        _applyPointer();
        return;
    }
    QList<QRect> rects;
    if (!transparent)
        rects.append(QRect(0, 0, width(), height()));
    ZeUiCompat::transparentInputEvent(winId(), rects);
}

void Annotation::_resetCurrent()
{
    _current = ZEUI::UILine();
    _current.color.clear();
}

void Annotation::clearAllDrawdLines()
{
    if (!_sharerMode)
        return;
    _resetCurrent();
    _lines.clear();
    _dropLayer();
    if (_cutToStrokes)
        _queueCut();
    if (!isVisible())
        return;
    if (!_repaintHeld) {
        update();
        _repaintHeld = true;
        QTimer::singleShot(kAnnotationRepaintHoldMs, this, [this] { _repaintHeld = false; });
    }
}

void Annotation::sendLineToSDK(ZEUI::UILine &line)
{
    if (_sharerMode)
        return;
    ZEUI::UILine copy = line;
    // Zoomed content that was panned: the stroke belongs where the picture really is.
    const int dx = _contentOffset.x() < viewOffset.x() ? viewOffset.x() - _contentOffset.x() : 0;
    const int dy = _contentOffset.y() < viewOffset.y() ? viewOffset.y() - _contentOffset.y() : 0;
    for (QPoint &p : copy.points)
        p += QPoint(dx, dy);
    if (width() > 0 && height() > 0)
        copy.mapping(kAnnotationSpace / static_cast<float>(width()), kAnnotationSpace / static_cast<float>(height()));
    const bool coloured = copy.type == AnnotationActionPencil || copy.type == AnnotationActionHighlighter;
    const QByteArray colour = coloured ? (copy.color + QStringLiteral("ff")).toUtf8() : QByteArrayLiteral("#00000000");
    const QByteArray target = _contentUri.toUtf8();
    const QByteArray id = QUuid::createUuid().toString(QUuid::Id128).toUtf8();
    std::vector<OrvaSDK::ZeLinePoint> pairs;
    pairs.reserve(static_cast<size_t>(copy.points.size()));
    for (const QPoint &p : qAsConst(copy.points))
        pairs.push_back(OrvaSDK::ZeLinePoint{p.x(), p.y()});
    OrvaSDK::ZeLine record;
    record.width = annotationSendWidthOf(copy.type);
    record.color = colour.constData();
    record.targetUri = target.constData();
    record.id = id.constData();
    record.points = pairs.data();
    record.pointCount = copy.points.size();
    record.finished = true;
    record.requestAll = false;
    OrvaSdkAdaptor::getInstance()->sendAnnotationLine(record);
}

void Annotation::removeLastLocalDrawedLine()
{
    if (_sharerMode || _lines.isEmpty())
        return;
    _lines.removeFirst();
    update();
}

void Annotation::recvAction(AnnotationAction action)
{
    switch (action) {
    case AnnotationActionMouse:
    case AnnotationActionPencil:
    case AnnotationActionHighlighter:
    case AnnotationActionEraser:
        _applyTool(action);
        Q_EMIT sigAnnotationRecvContentAction(action);
        break;
    case AnnotationActionClear:
        clearAllDrawdLines();
        OrvaSdkAdaptor::getInstance()->cleanAnnotation();
        update();
        if (_sharerMode) {
            QTimer::singleShot(kAnnotationRepaintHoldMs, this,
                               [this] { Q_EMIT sigAnnotationRecvContentAction(AnnotationActionClear); });
        }
        break;
    case AnnotationActionClose:
        if (_toolBar)
            _toolBar->hide();
        Q_EMIT sigAnnotationRecvContentAction(action);
        break;
    case AnnotationActionSavePicture:
        saving = true;
        Q_EMIT sigAnnotationRecvContentAction(action);
        break;
    default:
        Q_EMIT sigAnnotationRecvContentAction(action);
        break;
    }
}

void Annotation::_applyTool(AnnotationAction action)
{
    _action = action;
    if (action != AnnotationActionMouse)
        _penWidth = annotationPenWidthOf(action);
    if (_sharerMode) {
        if (action == AnnotationActionMouse)
            setCursorMouse();
        else if (action == AnnotationActionEraser)
            setCursor(annotationEraserCursor());
        else
            setCursor(annotationPenCursor());
    }
    _updateMouseThrough();
}

bool Annotation::_drawingTool() const
{
    return _action >= AnnotationActionPencil && _action <= AnnotationActionEraser;
}

void Annotation::_updateMouseThrough()
{
    // A viewer's overlay with the mouse tool must leave clicks, double-clicks and panning to the
    // cell beneath; the sharer's overlay window is switched by its delegate instead.
    if (!_sharerMode)
        setAttribute(Qt::WA_TransparentForMouseEvents, !_drawingTool());
}

void Annotation::recvColor(AnnotationColor color)
{
    const char *text = annotationColorText(color);
    if (*text)
        _color = QLatin1String(text);
}

void Annotation::onAnnotationRecvLine(const ZEUI::UILine &line)
{
    if (_filterByTarget && line.targetUri != _contentUri)
        return;
    if (!_sharerMode)
        return;
    _lines.append(line);
    _lines.last().mapping(static_cast<float>(width()) / kAnnotationSpace, static_cast<float>(height()) / kAnnotationSpace);
    _strokesChanged();
}

void Annotation::onAnnotationClean()
{
    if (_sharerMode)
        clearAllDrawdLines();
}

void Annotation::onAnnotationLineRecvFeedback(const std::string & /*id*/)
{
    // The engine acknowledges a stroke id; nothing is retried, so there is nothing to do.
}

void Annotation::timedelayClearList()
{
    _lines.clear();
    _dropLayer();
    _strokesChanged();
}

void Annotation::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || (_sharerMode && !annotating) || !_drawingTool())
        return;
    _pressed = true;
    _current = ZEUI::UILine();
    _current.type = _action;
    _current.color = _color;
    _current.finished = false;
    _current.width = static_cast<int>(_penWidth);
}

void Annotation::mouseMoveEvent(QMouseEvent *event)
{
    if (!_pressed)
        return;
    const QPoint pos = annotationEventPos(event);
    if (!_current.points.isEmpty()) {
        const QPoint last = _current.points.last();
        if (std::abs(pos.x() - last.x()) <= kAnnotationMinStepPx && std::abs(pos.y() - last.y()) <= kAnnotationMinStepPx)
            return;
    }
    _current.points.append(posHandle(pos));
    _strokesChanged();
}

void Annotation::mouseReleaseEvent(QMouseEvent *event)
{
    if (!_pressed)
        return;
    _pressed = false;
    _current.finished = true;
    _current.points.append(posHandle(annotationEventPos(event)));
    _lines.append(_current);
    sendLineToSDK(_current);
    _resetCurrent();
    QTimer::singleShot(kAnnotationLocalKeepMs, this, &Annotation::removeLastLocalDrawedLine);
    _strokesChanged();
}

bool Annotation::_preparePainter(QPainter &painter, const ZEUI::UILine &line)
{
    if (line.type == 0 || line.points.isEmpty())
        return false;
    const bool eraser = line.type == AnnotationActionEraser;
    if (eraser && !_sharerMode)
        return false;
    QColor colour(255, 255, 255, 1);
    if (!eraser) {
        if (!annotationColorReadable(line.color, &colour)) {
            if (!_badColorKeys.contains(line.lineKey)) {
                _badColorKeys.insert(line.lineKey);
                UILogImpl("UI", 1, "[PAINT] %s drops a line with the colour text \"%s\"", "preparePainter",
                          line.color.left(16).toUtf8().constData());
            }
            return false;
        }
        colour.setAlpha(255);
    }
    painter.setCompositionMode(eraser ? QPainter::CompositionMode_Clear
                                      : line.type == AnnotationActionHighlighter ? QPainter::CompositionMode_Source
                                                                                 : QPainter::CompositionMode_SourceOver);
    // A cut window shows a pixel whole or not at all: soft edges would show the window's ground.
    painter.setRenderHint(QPainter::Antialiasing, !_cutToStrokes);
    qreal w = _sharerMode ? line.width / devicePixelRatioF() : line.width / static_cast<qreal>(_widthScale);
    if (std::abs(w) < 0.00001)
        w = 1.0;
    _pen.setWidthF(w);
    _pen.setColor(colour);
    _pen.setCapStyle(Qt::RoundCap);
    _pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(_pen);
    if (eraser) {
        // Erased pixels become almost transparent white rather than holes in the window.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setPen(_pen);
    }
    return true;
}

void Annotation::_paintLines(QPainter &painter, int from, ReplayState &state)
{
    for (int i = from; i < _lines.size(); ++i) {
        const ZEUI::UILine &line = _lines.at(i);
        if (state.previousSeq != -1 && state.previousSeq != line.seq)
            state.broken = true;
        state.previousSeq = line.seq;
        if (!_preparePainter(painter, line))
            continue;
        auto it = state.continuation.find(line.lineKey);
        if (it == state.continuation.end()) {
            state.continuation.insert(line.lineKey, ZEUI::PaintUtil::paint(painter, line, QPoint(-1, -1)));
        } else {
            *it = ZEUI::PaintUtil::paint(painter, line, state.broken ? QPoint(-1, -1) : *it);
            state.broken = false;
        }
    }
}

void Annotation::_dropLayer()
{
    _layerRegionStale = true;
    _layer = QImage();
    _layerLines = 0;
    _layerState = ReplayState();
}

void Annotation::_updateSharerLayer()
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (_layer.size() != pixels || !qFuzzyCompare(_layer.devicePixelRatio(), ratio) || _layerLines > _lines.size())
        _dropLayer();
    if (_layer.isNull()) {
        _layer = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        _layer.setDevicePixelRatio(ratio);
        _layer.fill(Qt::transparent);
    }
    if (_layerLines < _lines.size()) {
        QPainter layerPainter(&_layer);
        _paintLines(layerPainter, _layerLines, _layerState);
        _layerLines = _lines.size();
        _layerRegionStale = true;
    }
}

void Annotation::_paintSharerLayer(QPainter &painter)
{
    _updateSharerLayer();
    painter.drawImage(QPoint(0, 0), _layer);
}

void Annotation::_strokesChanged()
{
    update();
    // A window cut to nothing is not painted: the cut follows the strokes, not the paint.
    if (_cutToStrokes)
        _queueCut();
}

void Annotation::paintEvent(QPaintEvent * /*event*/)
{
    QPainter painter(this);
    // Alpha 1, not 0: a fully transparent window would let presses fall through to what is under it.
    if (!_cutToStrokes && (!_sharerMode || (_action != AnnotationActionMouse && !saving && annotating)))
        painter.fillRect(rect(), QColor(0, 0, 0, 1));
    if (_sharerMode) {
        _paintSharerLayer(painter);
    } else {
        ReplayState state;
        _paintLines(painter, 0, state);
    }
    if (_preparePainter(painter, _current)) {
        const QVector<QPoint> &points = _current.points;
        // A click without a move is a dot, as a received one-point line is.
        if (std::all_of(points.cbegin(), points.cend(), [&points](const QPoint &p) { return p == points.first(); }))
            painter.drawPoint(points.first());
        else
            painter.drawPolyline(points.constData(), points.size());
    }
    if (_cutToStrokes)
        _queueCut();
}

void Annotation::showEvent(QShowEvent *event)
{
    if (parentWidget())
        parentWidget()->installEventFilter(this);
    QWidget::showEvent(event);
    if (_cutToStrokes)
        _applyPointer();
}

void Annotation::hideEvent(QHideEvent *event)
{
    if (parentWidget())
        parentWidget()->removeEventFilter(this);
    // A window that is not on the screen holds no pointer.
    _releasePointer();
    QWidget::hideEvent(event);
}

bool Annotation::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            // While a drawing tool is chosen the content under the overlay must not react too.
            if (_drawingTool())
                return true;
            break;
        case QEvent::WindowActivate:
            raise();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_Annotation.cpp"
