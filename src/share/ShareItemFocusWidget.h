#pragma once

#include "BaseFramelessWidget.h"
#include "ShareItemFocusState.h"

#include <QColor>
#include <QPointer>
#include <QRect>
#include <QString>

class QLabel;
class QTimer;
class annotationdelegate;

/// The coloured frame around what the local participant shares: a whole screen, or a region that
/// the user moves and resizes by the frame's bars. A transparent, frameless window above the
/// others; inside the frame the mouse reaches the windows below, so the user keeps working in the
/// shared area. It reports the region's inner rectangle (in global logical pixels), drives the
/// sharer's annotation overlay (which it owns), forwards mouse moves that fall on the share toolbar
/// to it, and shows the content-on-hold tip. The meeting window makes it when a screen or region
/// share has started and closes it (deferred deletion) when the share ends. GUI thread only.
class ShareItemFocusWidget : public BaseFramelessWidget
{
    Q_OBJECT
    Q_DISABLE_COPY(ShareItemFocusWidget)
public:
    /// Bar widths: 12 on the sides and the bottom, 48 on top of the region frame (12 otherwise).
    static constexpr int kSideBar = 12;
    static constexpr int kTopBar = 48;
    /// After this long a new region frame reports where it is.
    static constexpr int kFirstReportDelayMs = 1000;

    ShareItemFocusWidget(QWidget *parent, bool adjustable, bool appShare);
    ~ShareItemFocusWidget() override;

    /// Keeps a new state and repaints; 0 and 1 also reach the annotation overlay.
    void updateState(ShareItemFocusState state);
    ShareItemFocusState state() const { return _state; }
    QColor frameColor() const;
    /// The widget that gets the mouse moves falling on it (the share toolbar). Only a widget that
    /// implements IShareEffectiveArea gets any.
    void nextResponseWidget(QWidget *widget);
    QWidget *nextResponder() const { return _nextResponseWidget; }
    /// The tip inside the frame: the other participant's name (elided, as plain text) and a sentence.
    void setContentOnHoldTips(const QString &name, const QString &sentence);
    void hideContentOnHoldTips();
    QLabel *contentOnHoldTip() const { return _onHoldTip; }
    annotationdelegate *annotationDelegate() const { return _annotationDelegate; }
    bool isAdjustable() const { return _adjustable; }
    bool isAppShare() const { return _appShare; }
    /// The delay of the first region report.
    QTimer *firstReportTimer() const { return _firstReportTimer; }
    /// The input bars of a region frame of width `w` and height `h`, in logical pixels.
    static QList<QRect> inputBars(int w, int h);

    /// 820 x 460 centred on the primary screen.
    static QRect defaultPosition();
    /// The inside of the region frame at its default position.
    static QRect defauleRegion();

Q_SIGNALS:
    void focusWidgetWillMove();
    /// The screen the frame is on and the inside of the frame, in global logical pixels.
    void focusWidgetRectDidChanged(QString monitor, QRect rect);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void onLogicalDotsPerInchChanged() override;
    bool onScreenDisplayChanged(bool changed, QRect &geometry) override;

private:
    void _updateWidgetRegion(bool updateAnnotation);
    void _cutToBars();
    void _forwardMouseMove(QMouseEvent *event);

    annotationdelegate *_annotationDelegate = nullptr; // owned
    bool _appShare = false;
    bool _pressed = false;
    bool _adjustable = false;
    ShareItemFocusState _state = ShareItemFocusState_Sharing;
    QPointer<QWidget> _nextResponseWidget; // the share toolbar; not owned
    QLabel *_onHoldTip = nullptr;          // child, made on first use
    QTimer *_firstReportTimer = nullptr;
};
