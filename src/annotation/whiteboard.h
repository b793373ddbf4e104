#pragma once

#include "BaseFramelessWidget.h"
#include "UILine.h"

#include <QImage>
#include <QMap>
#include <QPen>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QSize>
#include <QString>
#include <QVector>

class ImageButton;
class OrvaSdkAdaptor;
class QFileDialog;
class QLabel;
class QScreen;
class QTimer;
class paint_toolbar_notice;
class whiteboard_tool;

/// The whiteboard: a frameless top-level window in which every participant of the meeting draws
/// on one shared board. Strokes go into an off-screen canvas that a repaint only copies; the
/// user's strokes are sent to the engine whole on release, normalised to the 1000 x 1000 stroke
/// space of the whole window, and the other participants' strokes arrive in chunks that continue
/// each other by key. Shortly after the first show the engine is asked for every stroke that
/// exists already. The canvas is rebuilt from the stored strokes when its size or screen changes.
///
/// The meeting window makes it without a parent when a whiteboard share starts and deletes it when
/// the engine reports the end; a close through the window system is ignored. GUI thread only.
class whiteboard : public BaseFramelessWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(whiteboard)
public:
    explicit whiteboard(QWidget *parent = nullptr);
    ~whiteboard() override;

    /// The title: the sharer's name and "sharing whiteboard".
    void changeTitleName(const QString &name);
    /// Whether this participant may close the whiteboard for everybody.
    void setWhiteboardEnabled(bool enabled);
    /// The folder the save dialog opens in; a folder that does not exist is refused and logged.
    void setSavePicturePath(const QString &path);
    QString savePicturePath() const { return _savePicturePath; }
    /// Shows the window; with `activate` it is raised and activated half a second later.
    void showAndActive(bool activate);

    // What tests and the meeting window look at.
    const QImage &canvas() const { return _canvas; }
    whiteboard_tool *tool() const { return _whiteboardTool; }
    paint_toolbar_notice *closeNotice() const;
    QLabel *titleLabel() const { return _label; }
    int toolWidth() const { return _toolWidth; }
    QString toolColor() const { return _toolColor; }
    bool waitingForLines() const { return _waitingForLines; }
    /// The canvas point of a window position (the origin the mouse uses).
    QPoint canvasPointAt(const QPoint &windowPos) const;
    /// The window position at which the canvas is drawn.
    QPoint canvasOrigin() const;
    /// The stored points of every finished local stroke, then of every received stroke by key, as
    /// the canvas holds them now.
    QVector<QVector<QPoint>> storedPoints() const;

Q_SIGNALS:
    /// The user confirmed closing and the engine was told to stop; the window stays until the
    /// engine reports the end.
    void closewhiteboard();

public Q_SLOTS:
    void onWhiteboardRecvLine(ZEUI::UILine line);
    void onWhiteboardClean();
    void onCloseWhiteboard();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void onScreenChanged(const QScreen *screen) override;

private Q_SLOTS:
    void onSendAction(int num);
    void onSendColor(int num);
    void onSavePicture();
    void onClose();

private:
    /// A stroke as the canvas keeps it: its points now, and the points and scale it was stored
    /// with, so that every rebuild maps from the stored points and truncates only once.
    struct StoredLine
    {
        ZEUI::UILine line;
        QVector<QPoint> storedPoints;
        QSize reference; ///< the canvas size the stored points belong to
    };

    void _buildForm();
    void init();
    void initImage();
    void reset();
    /// Sets the pen for a stroke; false when the colour text is not one (nothing is drawn).
    bool changePenColor(int width, const QString &color);
    void sendLineToSDK(ZEUI::UILine &line);
    void getAllLines();
    /// Draws the stored strokes into a rebuilt canvas; `rescale` maps them to its new size.
    void redrawLocalLines(QPainter &painter, bool rescale);
    void redrawRecvLines(QPainter &painter, bool rescale);
    void _redrawLine(QPainter &painter, StoredLine &stored, bool rescale);
    void _paintSegment(const QPoint &from, const QPoint &to, int width, const QString &color);
    void _setToolCursor();
    void _placeTool();
    void _updateMaxIcon();
    static ZEUI::UILine _emptyLine();

    QWidget *_title = nullptr;
    QLabel *_label = nullptr;
    ImageButton *_min = nullptr;
    ImageButton *_max = nullptr;
    ImageButton *_cancel = nullptr;
    QWidget *_paint = nullptr;

    whiteboard_tool *_whiteboardTool = nullptr;     // owned
    QPointer<paint_toolbar_notice> _closeNotice;    // owned; released later with the window
    bool _overTitleBar = false;
    bool _isDrawing = false;
    bool _needClean = false;
    bool _resized = false;
    bool _screenSwitched = false;
    bool _whiteboardEnabled = true;
    bool _waitingForLines = true;
    bool _repaintAtOnce = true;
    bool _savingPicture = false;
    int _lastCanvasWidth = 0;
    int _lastCanvasHeight = 0;
    int _toolWidth = 2;
    QString _toolColor = QStringLiteral("#2081bf");
    ZEUI::UILine _currentLine;
    QVector<StoredLine> _localLines;
    QMap<QString, QVector<StoredLine>> _recvLines;
    QImage _canvas;
    qreal _pixelRatio = 1.0;
    QPen _boardPen;
    QMap<QString, QPoint> _lastRecvPoints;
    QSet<QString> _badColorKeys; ///< keys whose colour text was refused, logged once each
    QPointer<QFileDialog> _saveDialog;
    OrvaSdkAdaptor *_bridge = nullptr;
    QString _savePicturePath;
    QTimer *_activateTimer = nullptr;
    QTimer *_requestTimer = nullptr;
    QTimer *_repaintTimer = nullptr;
};
