#pragma once

#include "AnnotationAction.h"
#include "Annotation_ToolBar.h"
#include "UILine.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QPen>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QSet>
#include <QSize>
#include <QWidget>

#include <string>

class QTimer;

/// A transparent overlay laid over shared content, on which participants draw.
///
/// Viewer mode (over another participant's content cell, which owns it): a finished stroke is
/// normalised to the engine's 1000 x 1000 space and sent; the local copy stays about a second,
/// until the stroke comes back inside the shared picture. Received lines are ignored.
/// Sharer mode (over one's own shared screen area, owned by the share frame's delegate): the lines
/// every participant sends are drawn, together with the sharer's own strokes, and the screen
/// capture picks them up; nothing is sent.
///
/// Both modes follow the one shared tool bar for tool and colour. GUI thread only; the bridge's
/// line and clean signals arrive queued from engine threads.
class Annotation : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(Annotation)
public:
    Annotation(Annotation_ToolBar *toolBar, bool sharerMode, QWidget *parent, QPoint viewOffset);
    ~Annotation() override;

    /// Viewer binding: the content owner's call URI and whether received lines must target it.
    void setVideoCellContentInfo(const QString &callUri, bool filterByTarget, bool flag);
    /// Sharer binding; with `arrowOnly` it only shows the arrow cursor.
    void setShareItemFocusContentInfo(bool filterByTarget, bool arrowOnly);
    /// Fits the overlay to the picture inside its cell (letter- or pillar-boxing).
    void setContentGeometry(const QSize &cell, const QSize &content);
    /// Content pixels per overlay pixel, by which stroke widths are divided in viewer mode.
    void setRect(QRect cell, QRect content);
    void isToolbarHide(bool hide);
    void setCursorMouse();
    /// Sharer mode: true lets all mouse input through the overlay's window to what lies under it.
    void transparentMouseInputEvent(bool transparent);
    /// Sharer mode on a desktop without a compositing manager, where a window cannot be see-through:
    /// the overlay's window is cut to its strokes, and while it is to catch the mouse it takes the
    /// pointer, so that presses anywhere but on the program's own windows draw. Set before the
    /// overlay is first shown.
    void setCutToStrokes(bool on);
    bool cutToStrokes() const { return _cutToStrokes; }
    /// The part of the overlay that its window shows while cut to its strokes.
    QRegion shownRegion() const { return _shownRegion; }
    /// Cut to its strokes: whether the overlay asked for the pointer and got it.
    bool holdsPointer() const { return _pointerHeld; }
    void clearAllDrawdLines();
    void sendLineToSDK(ZEUI::UILine &line);
    void removeLastLocalDrawedLine();
    QPoint posHandle(QPoint pos) const { return pos; }

    bool sharerMode() const { return _sharerMode; }
    AnnotationAction action() const { return _action; }
    QString color() const { return _color; }
    float penWidth() const { return _penWidth; }
    float widthScale() const { return _widthScale; }
    QPoint contentOffset() const { return _contentOffset; }
    const QList<ZEUI::UILine> &lines() const { return _lines; }
    const ZEUI::UILine &currentLine() const { return _current; }

    // What the cell last handed over; kept for the cell's own checks.
    QString contentCallUri() const { return _contentUri; }
    bool matchContent() const { return _filterByTarget; }
    QSize viewSize() const { return _viewSize; }
    QSize contentSize() const { return _contentSize; }
    QRect viewRect() const { return _viewRect; }
    QRect contentRect() const { return _contentRect; }
    bool toolbarHidden() const { return _toolbarHidden; }
    int toolbarHideCount() const { return _toolbarHideCount; }
    Annotation_ToolBar *toolBar() const { return _toolBar; }

    /// Sharer mode: annotation is switched on; written by the share frame's delegate.
    bool annotating = false;
    /// A picture is being saved: the sharer's overlay paints no backdrop meanwhile.
    bool saving = false;
    /// Pan offset of zoomed content, written by the cell.
    QPoint viewOffset;
    /// Set by the cell while it sits in a dual-screen window.
    bool dualWindow = false;

Q_SIGNALS:
    void sigAnnotationRecvContentAction(AnnotationAction action);

public Q_SLOTS:
    void recvAction(AnnotationAction action);
    void recvColor(AnnotationColor color);
    void onAnnotationRecvLine(const ZEUI::UILine &line);
    void onAnnotationClean();
    void onAnnotationLineRecvFeedback(const std::string &id);
    void timedelayClearList();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void _takeToolFromBar(bool sharerCursors);
    void _applyTool(AnnotationAction action);
    void _resetCurrent();
    bool _preparePainter(QPainter &painter, const ZEUI::UILine &line);
    /// Replays `_lines` from `from` on, continuing the replay state of the lines before it.
    struct ReplayState
    {
        QHash<QString, QPoint> continuation;
        bool broken = false;
        int previousSeq = -1;
    };
    void _paintLines(QPainter &painter, int from, ReplayState &state);
    void _paintSharerLayer(QPainter &painter);
    void _dropLayer();
    void _updateSharerLayer();
    void _strokesChanged();
    void _updateMouseThrough();
    bool _drawingTool() const;
    // AnnotationCut.cpp: the window cut to the strokes, and the pointer it takes meanwhile.
    void _queueCut();
    void _applyCut();
    QRegion _currentStrokeRegion() const;
    void _applyPointer();
    void _releasePointer();

    QPointer<Annotation_ToolBar> _toolBar;
    const bool _sharerMode;
    bool _pressed = false;
    bool _repaintHeld = false;
    bool _filterByTarget = false;
    ZEUI::UILine _current;
    QList<ZEUI::UILine> _lines;
    QPen _pen;
    QString _contentUri;
    QString _color = QStringLiteral("#ff6666");
    AnnotationAction _action = AnnotationActionPencil;
    float _penWidth = 2.0f;
    float _widthScale = 1.0f;
    QPoint _contentOffset;
    QSet<QString> _badColorKeys; // keys whose unreadable colour was already logged
    // Sharer mode: received lines only accumulate until a clear, so those already painted stay
    // in a layer and a paint adds only the new ones; a replay of hundreds of strokes on every
    // paint would drop the overlay far below the screen's rate.
    QImage _layer;
    int _layerLines = 0;
    ReplayState _layerState;

    QSize _viewSize;
    QSize _contentSize;
    QRect _viewRect;
    QRect _contentRect;
    bool _toolbarHidden = false;
    int _toolbarHideCount = 0;

    bool _cutToStrokes = false;
    bool _cutQueued = false;
    bool _layerRegionStale = true;
    QRegion _layerRegion; // the painted pixels of the layer, in logical pixels
    QRegion _shownRegion;
    bool _pointerWanted = false;
    bool _pointerHeld = false;
    QTimer *_pointerTimer = nullptr; // child, made on first use
};
