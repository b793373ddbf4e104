#pragma once

#include "ZEFL.h"

#include <QColor>
#include <QCursor>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QString>
#include <QWidget>

class ILogPrinter;
class QEvent;
class QHoverEvent;
class QMouseEvent;
class QScreen;
class ZeFramelessHoster;

/// The per-window engine of the frameless kit: dragging by the title bar through the window manager,
/// edge resizing, double-click maximise, window-state requests, screen, DPI, display-mode and sleep
/// handling, and the window's shadow or border. Made by the window's ZeFramelessHosterWrapper, without
/// a parent, and inert until setHoster attaches a window. It never owns the window, title bar, content
/// container or the exclude and include items. GUI thread only; its timers carry the helper as context.
class ZeFramelessHelper : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY(ZeFramelessHelper)
public:
    enum FramelessEffect {
        NoEffect = 1,
        Border = 2,      // a thin grey edge, for desktops that do not composite
        RoundCorner = 3, // a soft shadow and rounded corners on a translucent window
    };

    enum FramelessStateFlag : int {
        FS_NoState = 0,
        FS_Disable = 1,
        FS_Resizing = 2,
        FS_Moving = 4,
        FS_Pressed = 8,
        FS_TestEdge = 16,
        FS_EnterSizeMoveScreenChanged = 32,
        FS_CallMoveFuncToScreenChanged = 64,
        FS_RestoreWindowByTitle = 128,
        FS_SystemOperate = 256,
        FS_FixedScreenChangedEffect = 512,
        FS_CombineWindowStartMove = 1024,
        FS_SystemDormancy = 2048,
        FS_SystemToScreenChanged = 4096,
        FS_WMFullScreenHasBorder = 8192,
        FS_FixedWindowFullScreen = 16384,
    };
    Q_DECLARE_FLAGS(FramelessState, FramelessStateFlag)

    // Resize edges under the cursor or being dragged.
    enum Edge : int { EdgeTop = 1, EdgeLeft = 2, EdgeRight = 4, EdgeBottom = 8 };

    explicit ZeFramelessHelper(QObject *parent);
    ~ZeFramelessHelper() override;

    // Attaching. setHoster(nullptr) detaches the helper from its window.
    void setHoster(QWidget *hoster);
    void setTitleBar(QWidget *titleBar);
    void setContentContainer(QWidget *container);
    QWidget *hoster() const { return _hoster; }

    void setFramelessAttributes(ZEFL::FramelessAttributes attributes);
    ZEFL::FramelessAttributes framelessAttributes() const { return _attributes; }
    void setMoveEnable(bool on);
    void setResizeEnable(bool on);
    void setDblClickToMax(bool on);

    void addExcludeItem(QWidget *item);
    void addExcludeItems(const QSet<QWidget *> &items);
    void removeExcludeItem(QWidget *item);
    void addIncludeItem(QWidget *item);
    void addIncludeItems(const QSet<QWidget *> &items);
    void removeIncludeItem(QWidget *item);

    FramelessState framelessState() const { return _state; }
    bool isMoving() const;
    bool isTestResizing() const;
    bool isResizable() const;
    bool isSystemDormancy() const;
    // The resize edges (Edge bits) under a screen point of the attached window.
    int edgesAt(const QPoint &globalPos) const;

    // Minimise, maximise, full screen or (no flag) restore, through the window manager.
    void updateWindowState(Qt::WindowStates states);
    void sendFramelessEvent(int type) const;

    bool eventFilter(QObject *watched, QEvent *event) override;
    // Called first by the window's own event(); true when the event is consumed.
    bool handleHosterEvent(const QEvent *event);
    // The window's native events; never consumes them.
    bool nativeEvent(const QByteArray &eventType, void *message, long *result);

    // Screens, DPI, display mode and sleep.
    void moveToScreenCenter(QScreen *screen);
    void refreshScreenDisplayMode();
    void onScreenDisplayChanged();
    void onDormancyStateChanged(bool dormant);
    QSize dormancySize() const { return _dormancySize; }
    void fixScreenChangedEffect(bool fix);
    void fixMoveResizeFuncToScreen();
    void fixWindowPosition();
    void forceUpdateResize() const;

    // Shadow, border and rounded corners.
    void enableShadowEffect(bool on);
    void refreshEffectState(bool shown);
    void drawEffect() const;
    bool isEffect() const { return _effect != NoEffect; }
    FramelessEffect effect() const { return _effect; }
    bool isEffectShown() const { return _effectShown; }
    int shadowOffset() const;
    void setBackgroundColor(const QColor &color) { _backgroundColor = color; }
    void setTitleBarColor(const QColor &color) { _titleBarColor = color; }
    void roundCorner(QWidget *widget, ZEFL::RoundCornerDirects corners) const;

    static void setLoginPrinter(ILogPrinter *printer);
    static QString readStyleSheet(const QString &path);
    static QString roundCornerStyleSheet(const QWidget *widget, const QString &styleSheet, int radius,
                                         ZEFL::RoundCornerDirects corners);
    static int findStyleInsertIndex(const QString &styleSheet, const QString &selector);
    static void moveToFrameLessCenter(QWidget *widget, QWidget *over);
    // where: 0 top, 1 bottom, anything else centre.
    static void moveToFrameLessWidgetPosition(QWidget *widget, QWidget *over, int where);

public Q_SLOTS:
    void onScreenChanged(QScreen *screen);
    void onLogicalDotsPerInchChanged();
    void onScreenAdded(QScreen *screen);
    void onScreenRemoved(const QScreen *screen);

private:
    ZeFramelessHoster *_hosterInterface() const;
    void _onPress(QMouseEvent *event);
    void _onHoverMove(QHoverEvent *event);
    void _onRelease(QMouseEvent *event);
    void _onShow();
    void _onWindowStateChange();
    bool _onTitleBarEvent(QEvent *event);
    void _onTitleDoubleClicked(bool leftButton);
    void _restoreFromMaximizedByDrag(QMouseEvent *event);
    bool _titleHitTest(const QPoint &globalPos) const;
    bool _overExcludeItem(const QPoint &globalPos) const;
    void _updateCursorShape();
    void _restoreCursor();
    void _resizeTowards(const QPoint &globalPos);
    void _moveStep();
    bool _isSystemMoveUsable() const;
    void _resetResizing();
    bool _putOriginSizeBack();
    void _connectScreenSignals();
    void _trackScreen(QScreen *screen);
    void _checkDisplayMode();
    void _logWindowState(const char *what) const;

    QPointer<QWidget> _hoster;
    ZEFL::FramelessAttributes _attributes;
    FramelessState _state;
    FramelessEffect _effect = NoEffect;
    bool _effectShown = false;
    QPointer<QWidget> _contentContainer;
    QPointer<QWidget> _titleBar;
    QPoint _pressPos;      // window coordinates of the last left press
    QPoint _titlePressPos; // screen coordinates of the last press on the title bar; (0, 0) for none
    // Kept as guarded pointers so an item deleted without being removed is skipped, not touched.
    QList<QPointer<QWidget>> _excludeItems;
    QList<QPointer<QWidget>> _includeItems;
    QColor _backgroundColor = Qt::white;
    double _shadowWidth = 0;
    int _cornerRadius = 0;
    QString _titleBarStyleSheet;
    QString _contentStyleSheet;
    QColor _windowColor;
    QColor _titleBarColor = Qt::transparent;
    QCursor _savedCursor = QCursor(Qt::ArrowCursor);
    QPointer<QScreen> _trackedScreen;
    int _edges = 0;
    bool _closedHandShown = false; // the kit set the closed hand for a move of its own
    unsigned int _stateRequests = 0; // counts window-state requests
    bool _signalsConnected = false;
    QSize _dormancySize = QSize(-1, -1);
    bool _displayChangeIntercepted = false;
    QRect _lastScreenGeometry;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(ZeFramelessHelper::FramelessState)
