#pragma once

#include "AnnotationAction.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QVector>

#include <functional>
#include <utility>

class Annotation;
class Annotation_ToolBar;
class QFileDialog;
class QTimer;
class QWidget;
class QWindow;

/// The sharer's side of annotation, owned by the frame around a shared screen, region or window.
/// It knows the shared area and monitor, holds the sharer's annotation switch, reports the
/// sharer's tool to the meeting window, saves the shared area as a picture (content capture
/// paused meanwhile) and keeps a sharer-mode overlay over the area once annotation is first
/// switched on, so that every participant's strokes are drawn on the screen and captured into
/// the shared content. GUI thread only.
class annotationdelegate : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(annotationdelegate)
public:
    /// `frame` is the share frame; the margins are those the frame draws (12 and 48).
    annotationdelegate(QWidget *frame, int sideBarWidth, int topBarWidth, bool appShare);
    ~annotationdelegate() override;

    /// Where the shared area is, in global logical pixels; the overlay follows it.
    void updateAnnotation(int x, int y, int width, int height);
    void updateMonitorName(const QString &name);
    /// At share start: whether a whole monitor is shared, whether annotation of shared content is
    /// enabled for the meeting, and the meeting window's annotation switch.
    void isMonitorShare(Annotation_ToolBar *toolBar, bool wholeMonitor, bool contentAnnotation, bool active);
    /// The service started or stopped keeping the shared content during the share. It decides who
    /// asks where a saved picture goes: the meeting window for a folder while it is kept, this
    /// delegate for a file otherwise, so that a save asks exactly one question.
    void setContentAnnotation(bool contentAnnotation);
    bool contentAnnotation() const { return _contentAnnotation; }
    /// Makes the overlay unless it exists, and switches it on when annotation is on.
    void createAnnotation(Annotation_ToolBar *toolBar);
    /// 0 sharing, 1 paused by the user: a paused capture is neither paused nor resumed by a save.
    void setContentPause(int state);
    /// The frame closes: an open file question goes away.
    void closeReady();
    /// Saves the shared area into `file` (an empty text saves nothing) and restores the tool bar.
    void setDualcontentAnnotationSaveInfos(const QString &file);
    /// True when the stacking changed.
    bool setAPPShareAnnotationOnTheTop(bool top);
    void setAppShareAnnotationLower();
    void isEnterShareToolBarZone(bool enter);
    void appShareMouseHandle(QPoint pos);
    void updateAppShareState(bool appShare);

    Annotation *overlay() const { return _overlay; }
    QRect area() const { return _area; }
    QString monitorName() const { return _monitorName; }
    int pauseState() const { return _pauseState; }
    int pauseCalls() const { return _pauseCalls; }
    bool isMonitorShared() const { return _wholeMonitor; }
    bool screenFound() const { return _wholeMonitor; }
    bool isClosed() const { return _closed; }
    bool isAppShare() const { return _appShare; }
    bool annotationOn() const { return _annotationOn; }
    int sharerTool() const { return _sharerTool; }
    int stacking() const { return _stacking; }
    bool inToolBarZone() const { return _inToolBarZone; }
    int sideBarWidth() const { return _sideBarWidth; }
    int topBarWidth() const { return _topBarWidth; }
    /// The open file question of a save from the overlay, else null.
    QFileDialog *fileQuestion() const;
    /// Runs while the program's own windows over the area are kept out of the picture a save takes.
    QTimer *pictureTimer() const { return _pictureTimer; }
    /// The folder the file question starts in: the stored choice, else the pictures folder.
    static QString annotationSaveDir();

Q_SIGNALS:
    void sigSponsorAnnotationAction(AnnotationAction action);
    void saveAnnotationDone();

public Q_SLOTS:
    void onAnnotationSwitch(bool on);
    void onAnnotationCellAction(AnnotationAction action);
    void timedelayNewAnnotation();
    void timedelayShowToolBar();

private:
    QImage _grabArea(bool relativeToScreen) const;
    /// Takes the picture of the area without the program's own windows over it (they are left out
    /// of what the participants see) and hands it to `done`, a moment later.
    void _takePicture(bool relativeToScreen, std::function<void(const QImage &)> done);
    void _showOwnWindows();
    void _saveFromOverlay();
    void _askWhereToSave(const QImage &picture);
    /// A question the program asks while the overlay is up is not drawn over.
    void _keepUnderModalQuestion(QWindow *focused);
    void _setOverlayFlags(bool onTop);
    void _writePicture(const QImage &picture, const QString &file) const;

    QPointer<QWidget> _frame;
    int _sideBarWidth = 12;
    int _topBarWidth = 48;
    bool _appShare = false;
    QRect _area;
    QString _monitorName;
    QPointer<Annotation_ToolBar> _toolBar;
    Annotation *_overlay = nullptr; // owned
    bool _wholeMonitor = false;
    bool _contentAnnotation = false;
    bool _annotationOn = false;
    bool _inToolBarZone = false;
    int _sharerTool = 0;
    int _stacking = 2;
    int _pauseState = 0;
    int _pauseCalls = 0;
    bool _closed = false;
    QPointer<QFileDialog> _fileQuestion;
    QTimer *_pictureTimer = nullptr;                  // child, made on first use
    std::function<void(const QImage &)> _pictureDone; // what the pending picture goes to
    bool _pictureRelativeToScreen = false;
    // Taken off the screen for the picture, each with the mask and opacity it had.
    struct HiddenWindow {
        QPointer<QWidget> window;
        QRegion mask;
        qreal opacity = 1.0;
    };
    QVector<HiddenWindow> _hiddenWindows;
};
