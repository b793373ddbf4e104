#include "ZeFramelessHelper.h"

#include "IZeUiCompat.h"
#include "ZeFramelessEvent.h"
#include "ZeFramelessHoster.h"
#include "ZeFramelessLog.h"
#include "ZeFramelessProbe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QScreen>
#include <QStyle>
#include <QSysInfo>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cmath>

#include <xcb/xcb.h>

namespace {
const char *const kHelperSystemOperate = "system_operate";
const char *const kOriginSize = "originSize";
const char *const kDisplayMode = "__ze_display_mode";
const char *const kDisplayModeDuplicate = "__ze_display_mode_duplicate";
const char *const kModeDuplicate = "display_mode_duplicate";
const char *const kModeExtend = "display_mode_extend";

// How close to an edge, in pixels, the cursor starts a resize.
constexpr int kEdgeMargin = 3;
// A maximised window is restored once its title has been dragged further than this (Manhattan).
constexpr int kRestoreDragDistance = 20;
// The window manager may maximise late; the request is repeated once it has had time to map.
constexpr int kMaximizeRepeatMs = 200;
// A new screen needs time before its position is known to Qt.
constexpr int kScreenAddedDelayMs = 500;
// Expose events come in bursts while outputs change; the layout is read once it has settled.
constexpr int kDisplayModeCheckMs = 1000;
constexpr int kScreenFixEffectMs = 100;

constexpr double kShadowWidth = 4.0;
constexpr double kBorderWidth = 0.5;
constexpr int kCornerRadius = 4;
const QColor kBorderGrey(102, 102, 102, 100);

bool containsGlobal(const QWidget *widget, const QPoint &globalPos)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()).contains(globalPos);
}

bool underOrContains(const QWidget *widget, const QPoint &globalPos)
{
    return widget->underMouse() || containsGlobal(widget, globalPos);
}

bool isTopLevelType(const QWidget *widget)
{
    // The bits that Qt::Window, Qt::Dialog, Qt::Popup and Qt::Tool are made of.
    return (int(widget->windowFlags()) & 0x0B) != 0;
}

QScreen *screenAtOrPrimary(const QPoint &pos)
{
    if (QScreen *screen = IZeUiCompat::screenAt(pos))
        return screen;
    return QGuiApplication::primaryScreen();
}

QString num(int value)
{
    return QString::number(value);
}
} // namespace

ZeFramelessHelper::ZeFramelessHelper(QObject *parent)
    : QObject(parent)
    , _attributes(ZEFL::FramelessAttributes(ZEFL::DefaultAttributes))
{}

ZeFramelessHelper::~ZeFramelessHelper()
{
    if (_signalsConnected && qApp) {
        disconnect(qApp, &QGuiApplication::screenAdded, this, &ZeFramelessHelper::onScreenAdded);
        disconnect(qApp, &QGuiApplication::screenRemoved, this, &ZeFramelessHelper::onScreenRemoved);
    }
}

// ---- attaching -----------------------------------------------------------------------------------

void ZeFramelessHelper::setHoster(QWidget *hoster)
{
    // Attaching the same window again would grow it by the effect a second time.
    if (hoster == _hoster)
        return;
    if (_hoster) {
        _hoster->removeEventFilter(this);
        if (_titleBar)
            _titleBar->removeEventFilter(this);
        if (QWindow *window = _hoster->windowHandle())
            disconnect(window, nullptr, this, nullptr);
        _trackScreen(nullptr);
    }
    _hoster = hoster;
    if (!hoster) {
        _titleBar = nullptr;
        _contentContainer = nullptr;
        return;
    }
    hoster->setAttribute(Qt::WA_StyledBackground);
    if (!hoster->windowFlags().testFlag(Qt::FramelessWindowHint))
        hoster->setWindowFlags(hoster->windowFlags() | Qt::FramelessWindowHint);
    setMoveEnable(_attributes.testFlag(ZEFL::Moveable));
    hoster->installEventFilter(this);
    _windowColor = hoster->palette().color(QPalette::Window);
    enableShadowEffect(_attributes.testFlag(ZEFL::Effect));
}

void ZeFramelessHelper::setTitleBar(QWidget *titleBar)
{
    if (_titleBar && _titleBar != _hoster)
        _titleBar->removeEventFilter(this);
    _titleBar = titleBar;
    if (!titleBar)
        return;
    titleBar->installEventFilter(this);
    titleBar->setAttribute(Qt::WA_MouseTracking);
    titleBar->setAttribute(Qt::WA_Hover);
    _titleBarStyleSheet = titleBar->styleSheet();
    refreshEffectState(isEffect());
}

void ZeFramelessHelper::setContentContainer(QWidget *container)
{
    _contentContainer = container;
    if (!container)
        return;
    _contentStyleSheet = container->styleSheet();
    refreshEffectState(isEffect());
}

void ZeFramelessHelper::setFramelessAttributes(ZEFL::FramelessAttributes attributes)
{
    _attributes = attributes;
}

void ZeFramelessHelper::setMoveEnable(bool on)
{
    _attributes.setFlag(ZEFL::Moveable, on);
    if (on && _hoster) {
        _hoster->setAttribute(Qt::WA_MouseTracking);
        _hoster->setAttribute(Qt::WA_Hover);
    }
}

void ZeFramelessHelper::setResizeEnable(bool on)
{
    _attributes.setFlag(ZEFL::Resizable, on);
}

void ZeFramelessHelper::setDblClickToMax(bool on)
{
    _attributes.setFlag(ZEFL::DblClkToMax, on);
}

void ZeFramelessHelper::addExcludeItem(QWidget *item)
{
    if (item && !_excludeItems.contains(item))
        _excludeItems.append(item);
}

void ZeFramelessHelper::addExcludeItems(const QSet<QWidget *> &items)
{
    for (QWidget *item : items)
        addExcludeItem(item);
}

void ZeFramelessHelper::removeExcludeItem(QWidget *item)
{
    _excludeItems.removeAll(item);
}

void ZeFramelessHelper::addIncludeItem(QWidget *item)
{
    if (item && !_includeItems.contains(item))
        _includeItems.append(item);
}

void ZeFramelessHelper::addIncludeItems(const QSet<QWidget *> &items)
{
    for (QWidget *item : items)
        addIncludeItem(item);
}

void ZeFramelessHelper::removeIncludeItem(QWidget *item)
{
    _includeItems.removeAll(item);
}

bool ZeFramelessHelper::isMoving() const
{
    return _state.testFlag(FS_Moving);
}

bool ZeFramelessHelper::isTestResizing() const
{
    return _state.testFlag(FS_Resizing) || _state.testFlag(FS_TestEdge);
}

bool ZeFramelessHelper::isResizable() const
{
    return _attributes.testFlag(ZEFL::Resizable) && _hoster && _hoster->minimumWidth() < _hoster->maximumWidth()
           && _hoster->minimumHeight() < _hoster->maximumHeight();
}

bool ZeFramelessHelper::isSystemDormancy() const
{
    return _state.testFlag(FS_SystemDormancy);
}

ZeFramelessHoster *ZeFramelessHelper::_hosterInterface() const
{
    return _hoster ? dynamic_cast<ZeFramelessHoster *>(_hoster.data()) : nullptr;
}

// ---- events --------------------------------------------------------------------------------------

bool ZeFramelessHelper::eventFilter(QObject *watched, QEvent *event)
{
    if (!_hoster)
        return false;
    if (watched == _hoster) {
        switch (event->type()) {
        case QEvent::WindowStateChange:
            _onWindowStateChange();
            break;
        case QEvent::MouseButtonPress:
            _onPress(static_cast<QMouseEvent *>(event));
            break;
        case QEvent::HoverMove:
            _onHoverMove(static_cast<QHoverEvent *>(event));
            break;
        case QEvent::MouseButtonRelease:
            _onRelease(static_cast<QMouseEvent *>(event));
            break;
        case QEvent::Show:
            _onShow();
            break;
        case QEvent::Resize:
            if (_state.testFlag(FS_Moving)) {
                if (_effectShown)
                    fixScreenChangedEffect(true);
            } else if (_state.testFlag(FS_CallMoveFuncToScreenChanged)) {
                fixMoveResizeFuncToScreen();
            }
            break;
        default:
            break;
        }
    }
    // The title bar may be the window itself; then its events take both paths.
    if (_titleBar && watched == _titleBar)
        return _onTitleBarEvent(event);
    return false;
}

int ZeFramelessHelper::edgesAt(const QPoint &globalPos) const
{
    if (!_hoster)
        return 0;
    const int dx = globalPos.x() - _hoster->x();
    const int dy = globalPos.y() - _hoster->y();
    const int w = _hoster->width();
    const int h = _hoster->height();
    int edges = 0;
    if (dx <= kEdgeMargin)
        edges |= EdgeLeft;
    // The topmost row is left to the title bar.
    if (dy >= 1 && dy <= kEdgeMargin)
        edges |= EdgeTop;
    if (dx >= w - kEdgeMargin)
        edges |= EdgeRight;
    if (dy >= h - kEdgeMargin)
        edges |= EdgeBottom;
    return edges;
}

void ZeFramelessHelper::_onPress(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    _pressPos = event->localPos().toPoint();
    _state |= FS_Pressed;
    const QPoint globalPos = event->screenPos().toPoint();
    if (isResizable()) {
        const int edges = edgesAt(globalPos);
        if (edges != 0) {
            _edges = edges;
            _state |= FS_Resizing;
        }
    }
    if (!isTestResizing() && _attributes.testFlag(ZEFL::Moveable) && _titleHitTest(globalPos)) {
        _state |= FS_Moving;
        if (!_isSystemMoveUsable()) {
            _savedCursor = _hoster->cursor();
            _closedHandShown = true;
            _hoster->setCursor(Qt::ClosedHandCursor);
        }
    }
}

void ZeFramelessHelper::_onHoverMove(QHoverEvent *event)
{
    if (_state.testFlag(FS_Disable) || _state.testFlag(FS_RestoreWindowByTitle))
        return;
    if (_state.testFlag(FS_Pressed)) {
        if (isTestResizing()) {
            _updateCursorShape();
            _resizeTowards(QCursor::pos());
            event->ignore();
        } else if (_state.testFlag(FS_Moving)) {
            _moveStep();
            event->ignore();
        }
        return;
    }
    if (!isResizable())
        return;
    const QPoint cursorPos = QCursor::pos();
    if (_overExcludeItem(cursorPos)) {
        if (_state.testFlag(FS_TestEdge))
            _restoreCursor();
        return;
    }
    // The window's own cursor is kept once, when the cursor first comes onto an edge.
    if (!isTestResizing())
        _savedCursor = _hoster->cursor();
    _edges = edgesAt(cursorPos);
    if (_edges != 0) {
        _state |= FS_TestEdge;
        event->ignore();
    } else {
        _state &= ~FS_TestEdge;
    }
    _updateCursorShape();
}

void ZeFramelessHelper::_onRelease(QMouseEvent *event)
{
    _state &= ~(FS_Pressed | FS_SystemToScreenChanged);
    if (_hoster->property(kHelperSystemOperate).toBool()) {
        // The synthetic release could not be sent: this real one ends the window manager's move.
        _state &= ~FS_Moving;
        _hoster->setProperty(kHelperSystemOperate, QVariant());
        event->ignore();
        return;
    }
    if (_state.testFlag(FS_Moving))
        fixWindowPosition();
    if (_closedHandShown) {
        _closedHandShown = false;
        _restoreCursor();
    }
    _state &= ~FS_RestoreWindowByTitle;
    _resetResizing();
    _state &= ~FS_Moving;
    if (_state.testFlag(FS_FixedScreenChangedEffect)) {
        fixScreenChangedEffect(false);
        forceUpdateResize();
    }
}

void ZeFramelessHelper::_onShow()
{
    _trackScreen(IZeUiCompat::screen(_hoster));
    _hoster->setAttribute(Qt::WA_Mapped);
    _connectScreenSignals();
    refreshEffectState(_effectShown);
    if (!(_attributes & (ZEFL::Resizable | ZEFL::WMMaximizedFullScreen)) && !IZeUiCompat::isSizeFixed(_hoster))
        IZeUiCompat::disableResize(_hoster);
}

void ZeFramelessHelper::_onWindowStateChange()
{
    if (ZeFramelessHoster *hoster = _hosterInterface())
        hoster->onWindowStateChanged(_hoster->windowState());
    if (!_hoster)
        return;
    const Qt::WindowStates states = _hoster->windowState();
    if (states & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) {
        _state |= FS_Disable;
        _resetResizing();
    } else {
        _state &= ~FS_Disable;
    }
    if (!(states & Qt::WindowFullScreen))
        _state &= ~(FS_WMFullScreenHasBorder | FS_FixedWindowFullScreen);
}

bool ZeFramelessHelper::_onTitleBarEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonDblClick:
        _onTitleDoubleClicked(static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton);
        event->ignore();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        _titlePressPos = static_cast<QMouseEvent *>(event)->screenPos().toPoint();
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonRelease:
        _titlePressPos = QPoint();
        break;
    case QEvent::MouseMove:
        if (_hoster->isMaximized() && _attributes.testFlag(ZEFL::DblClkToMax))
            _restoreFromMaximizedByDrag(static_cast<QMouseEvent *>(event));
        break;
    default:
        break;
    }
    return false;
}

void ZeFramelessHelper::_onTitleDoubleClicked(bool leftButton)
{
    ZeFramelessHoster *hoster = _hosterInterface();
    if (leftButton && _attributes.testFlag(ZEFL::DblClkToMax) && _titleHitTest(QCursor::pos())) {
        _state &= ~(FS_Moving | FS_Pressed);
        if (hoster) {
            if (!_hoster->isFullScreen() && !_hoster->isMaximized())
                hoster->showMaximized();
            else
                hoster->showNormal();
        }
    }
    if (hoster && _hoster)
        hoster->onTitleDoubleClicked(leftButton);
}

void ZeFramelessHelper::_restoreFromMaximizedByDrag(QMouseEvent *event)
{
    if (_titlePressPos.isNull())
        return;
    const QPoint c = event->screenPos().toPoint();
    if ((c - _titlePressPos).manhattanLength() <= kRestoreDragDistance)
        return;
    _titlePressPos = c;
    const bool wasMoving = _state.testFlag(FS_Moving);
    _state &= ~(FS_Resizing | FS_Moving);

    const QScreen *screen = IZeUiCompat::screen(_hoster);
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    const int screenLeft = screen ? screen->geometry().left() : 0;
    const int w = qMax(1, qRound(_hoster->width() * ratio));
    const QRect normal = _hoster->normalGeometry();
    const int nw = normal.width();
    const int nh = normal.height();
    const double r = double(c.x() - screenLeft) / w;
    int left;
    if (r < 0.25)
        left = _hoster->x();
    else if (r > 0.75)
        left = _hoster->x() + w - nw;
    else
        left = qRound(c.x() - double(nw) / w * (c.x() - screenLeft));
    const int top = c.y() - (_titleBar ? _titleBar->height() / 2 : 0);

    ZeFramelessHoster *hoster = _hosterInterface();
    if (!hoster)
        return;
    hoster->showNormal();
    if (!_hoster)
        return;
    _hoster->setGeometry(left, top, nw, nh);
    if (wasMoving)
        _state |= FS_Moving;
    _titlePressPos = QPoint();
    // A move of the kit's own continues from the restored window: the grab point is where the cursor
    // now is on it.
    _pressPos = c - QPoint(left, top);
    _moveStep();
}

bool ZeFramelessHelper::_titleHitTest(const QPoint &globalPos) const
{
    if (!_titleBar)
        return false;
    if (_titleBar == _hoster)
        return true;
    if (underOrContains(_titleBar, globalPos))
        return !_overExcludeItem(globalPos);
    for (const QPointer<QWidget> &item : _includeItems) {
        if (!item || !item->isVisible() || !underOrContains(item, globalPos))
            continue;
        const QList<QAbstractButton *> buttons = item->findChildren<QAbstractButton *>();
        for (const QAbstractButton *button : buttons) {
            if (button->isVisible() && underOrContains(button, globalPos))
                return false;
        }
        return true;
    }
    return false;
}

bool ZeFramelessHelper::_overExcludeItem(const QPoint &globalPos) const
{
    for (const QPointer<QWidget> &item : _excludeItems) {
        if (item && item->isVisible() && underOrContains(item, globalPos))
            return true;
    }
    return false;
}

void ZeFramelessHelper::_updateCursorShape()
{
    Qt::CursorShape shape = Qt::ArrowCursor;
    switch (_edges) {
    case EdgeLeft:
    case EdgeRight:
        shape = Qt::SizeHorCursor;
        break;
    case EdgeTop:
    case EdgeBottom:
        shape = Qt::SizeVerCursor;
        break;
    case EdgeTop | EdgeLeft:
    case EdgeBottom | EdgeRight:
        shape = Qt::SizeFDiagCursor;
        break;
    case EdgeTop | EdgeRight:
    case EdgeBottom | EdgeLeft:
        shape = Qt::SizeBDiagCursor;
        break;
    default:
        break;
    }
    if (shape == Qt::ArrowCursor) {
        // Off the edges the window's own cursor comes back; one without a cursor of its own gets the
        // arrow by having its cursor unset.
        _restoreCursor();
    } else {
        _hoster->setCursor(shape);
    }
}

void ZeFramelessHelper::_restoreCursor()
{
    if (!_hoster)
        return;
    if (_savedCursor.shape() == Qt::ArrowCursor)
        _hoster->unsetCursor();
    else
        _hoster->setCursor(_savedCursor);
}

void ZeFramelessHelper::_resizeTowards(const QPoint &p)
{
    const QRect geometry = _hoster->geometry();
    int left = geometry.left();
    int top = geometry.top();
    int right = geometry.right();
    int bottom = geometry.bottom();
    const bool atMinHeight = geometry.height() <= _hoster->minimumHeight() + 1;
    const bool atMinWidth = geometry.width() <= _hoster->minimumWidth() + 1;
    // An edge stays once the window is at its minimum and the cursor pushes further inwards, so the
    // window does not start to travel.
    if (_edges & EdgeTop) {
        if (!(p.y() >= top && atMinHeight))
            top = p.y();
    }
    if (_edges & EdgeBottom) {
        if (!(atMinHeight && p.y() <= bottom))
            bottom = p.y();
    }
    if (_edges & EdgeLeft) {
        if (!(p.x() >= left && atMinWidth))
            left = p.x();
    }
    if (_edges & EdgeRight) {
        if (!(atMinWidth && p.x() <= right))
            right = p.x();
    }
    _hoster->setGeometry(QRect(QPoint(left, top), QPoint(right, bottom)));
}

bool ZeFramelessHelper::_isSystemMoveUsable() const
{
    return IZeUiCompat::isSupportSystemMove(_hoster) && !_attributes.testFlag(ZEFL::WMCombineStartMoved);
}

void ZeFramelessHelper::_moveStep()
{
    if (_isSystemMoveUsable() && IZeUiCompat::startSystemMove(_hoster))
        return;
    if (!_closedHandShown) {
        _savedCursor = _hoster->cursor();
        _closedHandShown = true;
    }
    _hoster->setCursor(Qt::ClosedHandCursor);
    // The grab point stays under the cursor. Taken from the cursor rather than the event: an event
    // delivered while the kit has just moved the window (restoring it from maximised) still carries
    // positions relative to the old geometry.
    _hoster->move(QCursor::pos() - _pressPos);
}

void ZeFramelessHelper::_resetResizing()
{
    if (isTestResizing())
        _restoreCursor();
    _pressPos = QPoint();
    _titlePressPos = QPoint();
    _edges = 0;
    _state &= ~(FS_Resizing | FS_TestEdge);
}

// ---- window states -------------------------------------------------------------------------------

void ZeFramelessHelper::sendFramelessEvent(int type) const
{
    if (!_hoster)
        return;
    QEvent event(static_cast<QEvent::Type>(type));
    QCoreApplication::sendEvent(_hoster, &event);
}

void ZeFramelessHelper::updateWindowState(Qt::WindowStates states)
{
    if (!_hoster)
        return;
    // A later request wins: the maximise repeat must not undo a restore that came in meanwhile.
    const unsigned int request = ++_stateRequests;
    if (states & Qt::WindowMaximized) {
        sendFramelessEvent(ZeFramelessEvent::FE_ShowMaximized);
        refreshEffectState(false);
        IZeUiCompat::showMaximized(_hoster);
        QTimer::singleShot(kMaximizeRepeatMs, this, [this, request]() {
            if (!_hoster || request != _stateRequests)
                return;
            IZeUiCompat::showMaximized(_hoster);
            _hoster->setWindowState(_hoster->windowState() | Qt::WindowMaximized);
        });
        _logWindowState(" showMaximized ");
    } else if (states & Qt::WindowFullScreen) {
        sendFramelessEvent(ZeFramelessEvent::FE_ShowFullScreen);
        refreshEffectState(false);
        IZeUiCompat::showFullScreen(_hoster);
        _logWindowState(" showFullScreen ");
    } else if (states & Qt::WindowMinimized) {
        sendFramelessEvent(ZeFramelessEvent::FE_ShowMinimized);
        IZeUiCompat::showMinimized(_hoster);
        _logWindowState(" showMinimized ");
    } else {
        sendFramelessEvent(ZeFramelessEvent::FE_ShowNormal);
        refreshEffectState(true);
        IZeUiCompat::showNormal(_hoster);
        _logWindowState(" showNormal ");
    }
}

void ZeFramelessHelper::_logWindowState(const char *what) const
{
    if (_hoster)
        ZeFramelessLog::print(_hoster->objectName() + QLatin1String(what));
}

// ---- screens, DPI, display mode, sleep -----------------------------------------------------------

void ZeFramelessHelper::_trackScreen(QScreen *screen)
{
    if (_trackedScreen == screen)
        return;
    if (_trackedScreen)
        disconnect(_trackedScreen, &QScreen::logicalDotsPerInchChanged, this,
                   &ZeFramelessHelper::onLogicalDotsPerInchChanged);
    _trackedScreen = screen;
    if (screen)
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, &ZeFramelessHelper::onLogicalDotsPerInchChanged);
}

void ZeFramelessHelper::_connectScreenSignals()
{
    if (_signalsConnected || !_hoster)
        return;
    QWindow *window = _hoster->windowHandle();
    if (!window)
        return;
    connect(window, &QWindow::screenChanged, this, &ZeFramelessHelper::onScreenChanged);
    connect(qApp, &QGuiApplication::screenAdded, this, &ZeFramelessHelper::onScreenAdded);
    connect(qApp, &QGuiApplication::screenRemoved, this, &ZeFramelessHelper::onScreenRemoved);
    _signalsConnected = true;
}

bool ZeFramelessHelper::handleHosterEvent(const QEvent *event)
{
    if (!_hoster || event->type() != QEvent::Resize)
        return false;
    if (_state.testFlag(FS_Moving) && _state.testFlag(FS_EnterSizeMoveScreenChanged)
        && _state.testFlag(FS_FixedScreenChangedEffect) && _attributes.testFlag(ZEFL::ScreenChangedFixedEffect)) {
        QTimer::singleShot(kScreenFixEffectMs, this, [this]() {
            if (_hoster)
                fixScreenChangedEffect(false);
        });
    }
    if (_state.testFlag(FS_CallMoveFuncToScreenChanged))
        return _putOriginSizeBack();
    if (_state.testFlag(FS_SystemToScreenChanged)) {
        _state &= ~FS_SystemToScreenChanged;
        const QSize oldSize = static_cast<const QResizeEvent *>(event)->oldSize();
        if (oldSize.width() >= 0 && oldSize.height() >= 0) {
            _hoster->resize(oldSize);
            QCoreApplication::postEvent(_hoster, new QResizeEvent(oldSize, QSize(-1, -1)));
            return true;
        }
    }
    return false;
}

bool ZeFramelessHelper::nativeEvent(const QByteArray &eventType, void *message, long *result)
{
    Q_UNUSED(result)
    if (!_hoster || !message || eventType != "xcb_generic_event_t")
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if ((event->response_type & ~0x80) == XCB_EXPOSE && QGuiApplication::screens().size() > 1)
        refreshScreenDisplayMode();
    return false;
}

void ZeFramelessHelper::onScreenChanged(QScreen *screen)
{
    if (!_hoster)
        return;
    if (_hoster->isVisible()) {
        if (_state.testFlag(FS_Moving)) {
            _state |= FS_EnterSizeMoveScreenChanged;
            if (!_attributes.testFlag(ZEFL::ScreenChangedFixedEffect) && _state.testFlag(FS_FixedScreenChangedEffect))
                fixScreenChangedEffect(false);
        } else if (!_state.testFlag(FS_CallMoveFuncToScreenChanged)) {
            _state |= FS_SystemToScreenChanged;
        }
    }
    if (_trackedScreen != screen)
        _trackScreen(IZeUiCompat::screen(_hoster));
    if (ZeFramelessHoster *hoster = _hosterInterface())
        hoster->onScreenChanged(screen);
}

void ZeFramelessHelper::onLogicalDotsPerInchChanged()
{
    if (_displayChangeIntercepted || !_hoster)
        return;
    if (_hoster->isVisible())
        forceUpdateResize();
    if (ZeFramelessHoster *hoster = _hosterInterface())
        hoster->onLogicalDotsPerInchChanged();
}

void ZeFramelessHelper::onScreenAdded(QScreen *screen)
{
    if (!_hoster)
        return;
    if (_hoster->isVisible()) {
        const QPointer<QScreen> added = screen;
        QTimer::singleShot(kScreenAddedDelayMs, this, [this, added]() {
            if (!_hoster || !added || IZeUiCompat::screenAt(_hoster->pos()) != added)
                return;
            if (QWindow *window = _hoster->windowHandle())
                window->setScreen(added);
        });
    }
    if (ZeFramelessHoster *hoster = _hosterInterface())
        hoster->onScreenAdded(screen);
}

void ZeFramelessHelper::onScreenRemoved(const QScreen *screen)
{
    if (!_hoster)
        return;
    if (_hoster->isVisible() && !IZeUiCompat::screenAt(_hoster->pos()))
        moveToScreenCenter(nullptr);
    if (ZeFramelessHoster *hoster = _hosterInterface())
        hoster->onScreenRemoved(screen);
}

void ZeFramelessHelper::moveToScreenCenter(QScreen *screen)
{
    if (!_hoster)
        return;
    if (!screen)
        screen = screenAtOrPrimary(_hoster->pos());
    if (!screen)
        return;
    const QSize size = _hoster->size();
    const QRect available = screen->availableGeometry();
    const QRect centred(available.left() + (available.width() - size.width()) / 2,
                        available.top() + (available.height() - size.height()) / 2, size.width(), size.height());
    if (screen != IZeUiCompat::screen(_hoster)) {
        // The new screen may have another scale; the size is put back on the resize that follows.
        _hoster->setProperty(kOriginSize, size);
        _state |= FS_CallMoveFuncToScreenChanged;
        if (_hoster->isVisible()) {
            _hoster->move(centred.topLeft());
            return;
        }
    }
    _hoster->setGeometry(centred);
}

void ZeFramelessHelper::fixMoveResizeFuncToScreen()
{
    _putOriginSizeBack();
}

bool ZeFramelessHelper::_putOriginSizeBack()
{
    if (!_hoster)
        return false;
    const QVariant stored = _hoster->property(kOriginSize);
    if (!stored.isValid()) {
        // Nothing left to put back (a drag already used it): stop watching resizes.
        _state &= ~FS_CallMoveFuncToScreenChanged;
        return false;
    }
    const QSize originSize = stored.toSize();
    if (_hoster->size() == originSize)
        return false;
    _hoster->setProperty(kOriginSize, QVariant());
    _state &= ~FS_CallMoveFuncToScreenChanged;
    _hoster->resize(originSize);
    QCoreApplication::postEvent(_hoster, new QResizeEvent(originSize, QSize(-1, -1)));
    return true;
}

void ZeFramelessHelper::fixWindowPosition()
{
    if (!_hoster)
        return;
    _state &= ~FS_EnterSizeMoveScreenChanged;
    const QVariant stored = _hoster->property(kOriginSize);
    if (!stored.isValid()) {
        _hoster->resize(_hoster->size());
        return;
    }
    _hoster->setProperty(kOriginSize, QVariant());
    _state &= ~FS_CallMoveFuncToScreenChanged;
    const QSize originSize = stored.toSize();
    const QRect geometry = _hoster->geometry();
    // Keep the bottom-right corner where the drag left it.
    _hoster->setGeometry(geometry.x() + geometry.width() - originSize.width(),
                         geometry.y() + geometry.height() - originSize.height(), originSize.width(),
                         originSize.height());
}

void ZeFramelessHelper::forceUpdateResize() const
{
    if (!_hoster)
        return;
    const QSize size = _hoster->size();
    _hoster->resize(size - QSize(1, 1));
    _hoster->resize(size);
}

void ZeFramelessHelper::fixScreenChangedEffect(bool fix)
{
    if (!_hoster)
        return;
    if (fix) {
        if (_state.testFlag(FS_FixedScreenChangedEffect) || _effect != RoundCorner)
            return;
        if (_hoster->testAttribute(Qt::WA_TranslucentBackground))
            _hoster->setAttribute(Qt::WA_TranslucentBackground, false);
        if (_attributes.testFlag(ZEFL::ScreenChangedFixedEffect)) {
            refreshEffectState(false);
        } else {
            _effect = Border;
            _shadowWidth = kBorderWidth;
        }
        _state |= FS_FixedScreenChangedEffect;
        return;
    }
    if (!_state.testFlag(FS_FixedScreenChangedEffect))
        return;
    if (_attributes.testFlag(ZEFL::ScreenChangedFixedEffect)) {
        _hoster->setAttribute(Qt::WA_TranslucentBackground, true);
        refreshEffectState(true);
        _state &= ~FS_FixedScreenChangedEffect;
        return;
    }
    if (_state.testFlag(FS_Moving)) {
        // Still dragging: only relayout now, the shadow comes back on release.
        QTimer::singleShot(0, this, [this]() {
            if (!_hoster || !_state.testFlag(FS_FixedScreenChangedEffect))
                return;
            _hoster->setContentsMargins(0, 0, 0, 0);
            QCoreApplication::postEvent(_hoster, new QResizeEvent(_hoster->size(), QSize(-1, -1)));
        });
        return;
    }
    _hoster->setAttribute(Qt::WA_TranslucentBackground, true);
    _state &= ~FS_FixedScreenChangedEffect;
    _effect = RoundCorner;
    _shadowWidth = kShadowWidth;
    const int margin = int(kShadowWidth);
    _hoster->setContentsMargins(margin, margin, margin, margin);
}

void ZeFramelessHelper::refreshScreenDisplayMode()
{
    QTimer::singleShot(kDisplayModeCheckMs, this, [this]() { _checkDisplayMode(); });
}

void ZeFramelessHelper::_checkDisplayMode()
{
    QCoreApplication *app = QCoreApplication::instance();
    QScreen *primary = QGuiApplication::primaryScreen();
    if (!app || !primary)
        return;
    const QPoint origin = primary->geometry().topLeft();
    bool duplicated = false;
    const QList<QScreen *> screens = QGuiApplication::screens();
    const QList<QScreen *> siblings = primary->virtualSiblings();
    for (QScreen *screen : screens) {
        // A screen of another desktop (another X screen) starts at (0, 0) too, but shows its own
        // picture: only screens of the primary's desktop can mirror it.
        if (screen != primary && siblings.contains(screen) && screen->geometry().topLeft() == origin)
            duplicated = true;
    }
    const QString mode = app->property(kDisplayMode).toString();
    if (duplicated == (mode == QLatin1String(kModeDuplicate)))
        return;
    app->setProperty(kDisplayMode, QString::fromLatin1(duplicated ? kModeDuplicate : kModeExtend));
    app->setProperty(kDisplayModeDuplicate, duplicated ? QStringLiteral("true") : QStringLiteral("false"));
    QEvent changed(ZeFramelessEvent::eventType(ZeFramelessEvent::FE_DisplayModeChanged));
    QCoreApplication::sendEvent(app, &changed);
    ZeFramelessLog::print(QStringLiteral("display mode ") + mode + QStringLiteral(", isDuplicatedDisplayMode:")
                          + num(duplicated ? 1 : 0));
}

void ZeFramelessHelper::onScreenDisplayChanged()
{
    ZeFramelessHoster *hoster = _hosterInterface();
    if (!hoster)
        return;
    QScreen *screen = IZeUiCompat::screenAt(_hoster->pos());
    if (!screen) {
        ZeFramelessLog::print(QStringLiteral("onScreenDisplayChanged ") + _hoster->objectName()
                              + QStringLiteral(" screen at is null"));
        screen = IZeUiCompat::screen(_hoster);
    }
    if (!screen)
        return;
    bool changed = IZeUiCompat::isScreenGeometryChanged(screen);
    QRect geometry = IZeUiCompat::screenGeometry(screen);
    if (geometry.isNull())
        return;
    if (!changed && !_lastScreenGeometry.isNull() && _lastScreenGeometry != geometry)
        changed = true;
    // The first geometry seen is the one later checks compare with.
    if (changed || _lastScreenGeometry.isNull())
        _lastScreenGeometry = geometry;
    const QRect reported = geometry;
    _displayChangeIntercepted = hoster->onScreenDisplayChanged(changed, geometry);
    const QRect real = screen->geometry();
    ZeFramelessLog::print(
        QStringLiteral("onScreenDisplayChanged ") + (_hoster ? _hoster->objectName() : QString())
        + QStringLiteral(" name:") + screen->name() + QStringLiteral(" changed:") + num(changed ? 1 : 0)
        + QStringLiteral(" ratio:") + QString::number(screen->devicePixelRatio()) + QStringLiteral(" r(")
        + num(reported.x()) + "," + num(reported.y()) + "," + num(reported.width()) + "," + num(reported.height())
        + QStringLiteral(") g(") + num(real.x()) + "," + num(real.y()) + "," + num(real.width()) + ","
        + num(real.height()) + QStringLiteral(") intercept:") + num(_displayChangeIntercepted ? 1 : 0));
}

void ZeFramelessHelper::onDormancyStateChanged(bool dormant)
{
    _state.setFlag(FS_SystemDormancy, dormant);
    ZeFramelessHoster *hoster = _hosterInterface();
    if (!hoster || hoster->onDormancyStateChanged(dormant) || !_hoster)
        return;
    const QString name = _hoster->objectName();
    const QSize size = _hoster->size();
    const bool visible = _hoster->isVisible();
    const bool minimized = _hoster->isMinimized();
    QString line = QStringLiteral("(system notify ) dormancy size changed: ") + num(dormant ? 1 : 0) + "," + name
                   + ",size:" + num(size.width()) + "," + num(size.height()) + ",isVisible: " + num(visible ? 1 : 0)
                   + ",isMinimized: " + num(minimized ? 1 : 0);
    if (dormant) {
        _dormancySize = size;
        if (visible)
            _hoster->QWidget::showMinimized();
        ZeFramelessLog::print(line);
        return;
    }
    QSize wake = _dormancySize;
    if (wake.width() <= 0 || wake.height() <= 0)
        wake = _hoster->normalGeometry().size();
    line += ",dormancy size:" + num(_dormancySize.width()) + "," + num(_dormancySize.height())
            + ",size:" + num(wake.width()) + "," + num(wake.height());
    ZeFramelessLog::print(line);
    if (!visible && !minimized)
        return;
    _hoster->resize(wake);
    hoster->showNormal();
    // The window comes back from sleep with a stale layout; a one-pixel round trip makes it run again.
    QTimer::singleShot(0, this, [this, wake]() {
        if (!_hoster)
            return;
        _hoster->resize(wake - QSize(1, 1));
        _hoster->resize(wake);
        ZeFramelessLog::print(QStringLiteral("(system notify ) ") + _hoster->objectName()
                              + QStringLiteral(" update resize (") + num(wake.width()) + "," + num(wake.height())
                              + ")");
    });
}

// ---- placement -----------------------------------------------------------------------------------

void ZeFramelessHelper::moveToFrameLessCenter(QWidget *widget, QWidget *over)
{
    if (!widget)
        return;
    if (over) {
        QPoint pos((over->width() - widget->width()) / 2, (over->height() - widget->height()) / 2);
        if (isTopLevelType(widget))
            pos += over->mapToGlobal(QPoint(0, 0));
        widget->move(pos);
        return;
    }
    const QScreen *screen = screenAtOrPrimary(widget->pos());
    if (!screen)
        return;
    widget->setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, widget->size(), screen->availableGeometry()));
}

void ZeFramelessHelper::moveToFrameLessWidgetPosition(QWidget *widget, QWidget *over, int where)
{
    if (!widget)
        return;
    // Keeps clear of panels at the screen's edge and of the reference widget's own bottom bar.
    constexpr int kEdgeGap = 50;
    if (over) {
        QPoint pos((over->width() - widget->width()) / 2, 0);
        if (where == 1)
            pos.setY(over->height() - widget->height() - kEdgeGap);
        else if (where != 0)
            pos.setY((over->height() - widget->height()) / 2);
        if (isTopLevelType(widget))
            pos += over->mapToGlobal(QPoint(0, 0));
        widget->move(pos);
        return;
    }
    const QScreen *screen = screenAtOrPrimary(widget->pos());
    if (!screen)
        return;
    const QRect g = screen->geometry();
    const int x = g.left() + (g.width() - widget->width()) / 2;
    int y = g.top() + (g.height() - widget->height()) / 2;
    if (where == 0)
        y = g.top() + kEdgeGap;
    else if (where == 1)
        y = g.top() + g.height() - widget->height() - kEdgeGap;
    widget->move(x, y);
}

// ---- effect --------------------------------------------------------------------------------------

void ZeFramelessHelper::enableShadowEffect(bool on)
{
    if (!_hoster)
        return;
    if (on) {
        _attributes |= ZEFL::Effect;
        int growth = 0;
        if (ZeFramelessProbe::current().isCompositionEnabled()) {
            _effect = RoundCorner;
            _cornerRadius = kCornerRadius;
            _shadowWidth = kShadowWidth;
            _hoster->setAttribute(Qt::WA_TranslucentBackground);
            growth = int(_shadowWidth * 2);
        } else {
            _effect = Border;
            _cornerRadius = 0;
            _shadowWidth = kBorderWidth;
            growth = 1;
        }
        const QSize target = _hoster->size() + QSize(growth, growth);
        _hoster->setMaximumSize(_hoster->maximumSize().expandedTo(target));
        _hoster->resize(target);
        refreshEffectState(true);
        return;
    }
    const int shrink = int(_shadowWidth * 2);
    _hoster->resize(_hoster->size() - QSize(shrink, shrink));
    _shadowWidth = 0;
    _attributes &= ~ZEFL::Effect;
    refreshEffectState(false);
    _effect = NoEffect;
}

void ZeFramelessHelper::refreshEffectState(bool shown)
{
    _effectShown = shown;
    if (!_hoster || _effect == NoEffect)
        return;
    if (_effect == RoundCorner) {
        const int radius = shown ? _cornerRadius : 0;
        if (_titleBar)
            _titleBar->setStyleSheet(
                roundCornerStyleSheet(_titleBar, _titleBarStyleSheet, radius, ZEFL::LeftTop | ZEFL::RightTop));
        if (_contentContainer) {
            // Below a separate title bar the content meets the window's bottom corners; alone it has all four.
            const bool belowTitleBar = _titleBar && _titleBar != _hoster && _titleBar != _contentContainer;
            const ZEFL::RoundCornerDirects corners =
                belowTitleBar ? (ZEFL::LeftBottom | ZEFL::RightBottom) : ZEFL::RoundCornerDirects(ZEFL::All);
            _contentContainer->setStyleSheet(
                roundCornerStyleSheet(_contentContainer, _contentStyleSheet, radius, corners));
        }
    }
    const int margin = shown ? int(std::lround(_shadowWidth)) : 0;
    _hoster->setContentsMargins(margin, margin, margin, margin);
}

int ZeFramelessHelper::shadowOffset() const
{
    return isEffect() ? int(std::lround(_shadowWidth)) : 0;
}

void ZeFramelessHelper::drawEffect() const
{
    if (!_hoster)
        return;
    QPainter painter(_hoster);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRect rect = _hoster->rect();
    if (!_effectShown || _effect == NoEffect) {
        painter.fillRect(rect, _backgroundColor);
        return;
    }
    const double w = rect.width();
    const double h = rect.height();
    const int titleHeight = _titleBar ? _titleBar->height() : 0;
    if (_effect == Border) {
        const double m = _shadowWidth;
        painter.setPen(Qt::NoPen);
        painter.setBrush(kBorderGrey);
        painter.drawRect(rect);
        painter.fillRect(QRectF(m, m, w - 2 * m, h - 2 * m), _backgroundColor);
        if (_titleBar) {
            const QColor titleColor = _titleBar->palette().color(QPalette::Window);
            if (titleColor != _windowColor)
                painter.fillRect(QRectF(0, 0, w + 2 * m, titleHeight + 2 * m), titleColor);
        }
        return;
    }
    const int s = int(std::lround(_shadowWidth));
    const double radius = _cornerRadius;
    painter.setPen(Qt::NoPen);
    painter.setBrush(_backgroundColor);
    painter.drawRoundedRect(QRectF(s, s, w - 2 * s, h - 2 * s), radius, radius, Qt::AbsoluteSize);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < s; ++i) {
        // The rings fade outwards: 100, 50, 30, 14.
        const int alpha = i == 0 ? 100 : 100 - int(std::floor(50 * std::sqrt(double(i))));
        if (alpha <= 0)
            break;
        painter.setPen(QPen(QColor(102, 102, 102, alpha), 1, Qt::SolidLine));
        painter.drawRoundedRect(QRectF(s - i, s - i, w - 2 * s + 2 * i, h - 2 * s + 2 * i), radius, radius,
                                Qt::AbsoluteSize);
    }
    if (_titleBar && _titleBar != _hoster && _titleBarColor.alpha() != 0) {
        const QRectF band(s, s, w - 2 * s, titleHeight + 1);
        QPainterPath clip;
        clip.setFillRule(Qt::WindingFill);
        clip.addRoundedRect(band, radius, radius);
        // Square off the band's bottom corners: only the window's top corners are round.
        clip.addRect(band.left(), band.bottom() - radius, radius, radius);
        clip.addRect(band.right() - radius, band.bottom() - radius, radius, radius);
        painter.save();
        painter.setClipPath(clip);
        painter.setPen(Qt::NoPen);
        painter.fillRect(band, _titleBarColor);
        painter.restore();
    }
}

void ZeFramelessHelper::roundCorner(QWidget *widget, ZEFL::RoundCornerDirects corners) const
{
    if (!_hoster || !widget)
        return;
    widget->setStyleSheet(roundCornerStyleSheet(widget, widget->styleSheet(), _cornerRadius, corners));
}

QString ZeFramelessHelper::roundCornerStyleSheet(const QWidget *widget, const QString &styleSheet, int radius,
                                                 ZEFL::RoundCornerDirects corners)
{
    if (!widget)
        return styleSheet;
    const bool all = corners.testFlag(ZEFL::All);
    const QString value = QString::number(radius) + QStringLiteral("px;\n");
    QString declarations = QStringLiteral("\n");
    if (all || corners.testFlag(ZEFL::LeftTop))
        declarations += QStringLiteral("border-top-left-radius:") + value;
    if (all || corners.testFlag(ZEFL::LeftBottom))
        declarations += QStringLiteral("border-bottom-left-radius:") + value;
    if (all || corners.testFlag(ZEFL::RightTop))
        declarations += QStringLiteral("border-top-right-radius:") + value;
    if (all || corners.testFlag(ZEFL::RightBottom))
        declarations += QStringLiteral("border-bottom-right-radius:") + value;

    const auto insertAt = [&declarations](QString text, int index) {
        if (index <= 0)
            return text;
        // A last declaration without its ';' would swallow the first radius.
        int before = index - 1;
        while (before > 0 && text.at(before).isSpace())
            --before;
        const QChar last = text.at(before);
        text.insert(index, (last == QLatin1Char(';') || last == QLatin1Char('{')) ? declarations
                                                                                  : QStringLiteral(";") + declarations);
        return text;
    };

    const QString objectName = widget->objectName();
    if (objectName.isEmpty() || styleSheet.contains(objectName))
        return insertAt(styleSheet, findStyleInsertIndex(styleSheet, objectName));
    const QString className = QString::fromLatin1(widget->metaObject()->className());
    if (styleSheet.contains(className))
        return insertAt(styleSheet, findStyleInsertIndex(styleSheet, className));
    if (styleSheet.isEmpty())
        return QStringLiteral("#%1 {%2}").arg(objectName, declarations);
    return QStringLiteral("#%1 {%2}").arg(objectName, declarations + styleSheet + QStringLiteral("\n"));
}

int ZeFramelessHelper::findStyleInsertIndex(const QString &styleSheet, const QString &selector)
{
    const int start = styleSheet.indexOf(selector);
    if (start < 0)
        return 0;
    const int brace = styleSheet.indexOf(QLatin1Char('}'), start);
    if (brace <= 0)
        return 0;
    // Before the white space that closes the rule; right before the brace when there is none, since one
    // character earlier would split the rule's last declaration.
    return styleSheet.at(brace - 1).isSpace() ? brace - 1 : brace;
}

QString ZeFramelessHelper::readStyleSheet(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QTextStream stream(&file);
    stream.setCodec("UTF-8");
    return stream.readAll();
}

void ZeFramelessHelper::setLoginPrinter(ILogPrinter *printer)
{
    ZeFramelessLog::install(printer);
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    ZeFramelessLog::print(QStringLiteral("frameless version 3.10.0.20240620, host name:") + QSysInfo::machineHostName()
                          + QStringLiteral(", device pixel ratio ") + QString::number(ratio, 'g', 6)
                          + QStringLiteral(", scale factor ratio:")
                          + QString::fromLocal8Bit(qgetenv("QT_SCALE_FACTOR")));
}

#include "moc_ZeFramelessHelper.cpp"
