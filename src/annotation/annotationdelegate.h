#pragma once

#include "AnnotationAction.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

class Annotation_ToolBar;
class QWidget;

/// The sharer's annotation overlay over a shared screen or region, driven by the frame around the
/// share, which owns it. For now it keeps what it is given (the shared area in logical pixels, the
/// monitor, the pause state, whether the overlay was closed) and draws nothing: no overlay window
/// is made, so no action is ever reported. GUI thread only.
class annotationdelegate : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(annotationdelegate)
public:
    /// `frame` is the focus frame (also the parent); the bar widths are those the frame draws.
    annotationdelegate(QWidget *frame, int sideBarWidth, int topBarWidth, bool appShare);
    ~annotationdelegate() override;

    /// Where the shared area is, in global logical pixels.
    void updateAnnotation(int x, int y, int width, int height);
    void updateMonitorName(const QString &name);
    /// The share is a screen or region: the tool bar the overlay would use, whether the shared
    /// screen was found, the content-live flag and whether annotation is switched on.
    void isMonitorShare(Annotation_ToolBar *toolBar, bool screenFound, bool contentLive, bool active);
    /// 0 sharing, 1 paused.
    void setContentPause(int state);
    /// The frame closes: the overlay goes with it.
    void closeReady();

    QRect area() const { return _area; }
    QString monitorName() const { return _monitorName; }
    int pauseState() const { return _pauseState; }
    int pauseCalls() const { return _pauseCalls; }
    bool isMonitorShared() const { return _monitorShare; }
    bool screenFound() const { return _screenFound; }
    bool isClosed() const { return _closed; }
    bool isAppShare() const { return _appShare; }
    int sideBarWidth() const { return _sideBarWidth; }
    int topBarWidth() const { return _topBarWidth; }

Q_SIGNALS:
    void sigSponsorAnnotationAction(AnnotationAction action);

private:
    QPointer<QWidget> _frame;
    int _sideBarWidth = 12;
    int _topBarWidth = 48;
    bool _appShare = false;
    QRect _area;
    QString _monitorName;
    QPointer<Annotation_ToolBar> _toolBar;
    bool _monitorShare = false;
    bool _screenFound = false;
    bool _contentLive = false;
    bool _active = false;
    int _pauseState = 0;
    int _pauseCalls = 0;
    bool _closed = false;
};
