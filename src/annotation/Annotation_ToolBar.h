#pragma once

#include "AnnotationAction.h"
#include "BaseFramelessWidget.h"

#include <QPointer>

class ImageButton;
class QLabel;
class QTimer;
class QToolButton;
class paint_toolbar_color;
class paint_toolbar_notice;

/// The one floating annotation tool bar of the application: it chooses the tool (mouse, pencil,
/// highlighter, eraser), asks before clearing everybody's strokes, picks the colour from a small
/// popup, requests a picture and closes annotation. It only announces tool and colour numbers;
/// every overlay and meeting window reacts to them. Made once by AnnotationHandler. GUI thread
/// only.
class Annotation_ToolBar : public BaseFramelessWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(Annotation_ToolBar)
public:
    explicit Annotation_ToolBar(QWidget *parent = nullptr);
    ~Annotation_ToolBar() override;

    /// Fills in the current tool and colour (overlays ask when they bind).
    void updateActionColor(AnnotationAction &action, AnnotationColor &color) const;
    /// Gives the previous tool's button and label the normal look.
    void changeClickState();
    /// Back to pencil and red, announced as if chosen.
    void resumeAnnotationAction();
    /// Back to the mouse, announced.
    void resumeAnnotationMouse();

    AnnotationAction currentAction() const { return _current; }
    AnnotationColor currentColor() const { return _color; }
    bool clicksEnabled() const { return _clicksEnabled; }
    /// The colour popup once it was opened, else null.
    paint_toolbar_color *colorPopup() const { return _colorPopup; }
    /// The open clear question, else null.
    paint_toolbar_notice *clearNotice() const;
    /// The timer that re-enables the tool buttons after a click; tests fire it.
    QTimer *clickTimer() const { return _clickTimer; }

Q_SIGNALS:
    void sigAnnotationAction(AnnotationAction action);
    void sigAnnotationColor(AnnotationColor color);

public Q_SLOTS:
    void onRecvColorFlag(int num);
    /// Once a second: counts the colour popup down.
    void onTimerEvent();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct ToolColumn
    {
        QLabel *label = nullptr;
        QToolButton *button = nullptr;
    };

    ToolColumn _addColumn(const char *label, const char *button);
    void _onToolClicked(AnnotationAction action);
    void _onClean();
    void _dropNoticeLater();
    void _setToolLook(int action, bool selected);
    void _retranslate();
    /// The tool columns as wide as their titles need.
    void _fitColumns();
    void _showColorPopup();

    ToolColumn _columns[7];
    ImageButton *_closeButton = nullptr;
    AnnotationAction _current = AnnotationActionPencil;
    AnnotationAction _previous = AnnotationActionPencil;
    AnnotationColor _color = AnnotationColorRed;
    paint_toolbar_color *_colorPopup = nullptr; // owned; made on first hover
    QPointer<paint_toolbar_notice> _clearNotice; // owned while it exists
    int _popupCountdown = 0;
    bool _clicksEnabled = true;
    QTimer *_secondTimer = nullptr;
    QTimer *_clickTimer = nullptr;
};
